# Edits templates in the office, as a school's secretary does, and saves each as RTF.
#   python3 modifica_nell_ufficio.py PROFILE TEMPLATE OUTPUT EDIT... [-- TEMPLATE OUTPUT EDIT...]...
# Each EDIT is "riga:BOOKMARK" (the table row the bookmark stands in is deleted), "segnalibro:BOOKMARK"
# (the bookmark is deleted from the document's list of bookmarks), "paragrafo:BOOKMARK" (the line it
# stands in is deleted, its end too) or "riscrivi:BOOKMARK" (the line it stands in is typed again
# as it reads, over itself: the bookmarks in it are gone).
import os
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def value(name, content):
    p = PropertyValue()
    p.Name = name
    p.Value = content
    return p


profile = sys.argv[1]
jobs = []
group = []
for argument in sys.argv[2:] + ["--"]:
    if argument != "--":
        group.append(argument)
    elif group:
        jobs.append((group[0], group[1], group[2:]))
        group = []
pipe = "schede-modifica-%d" % os.getpid()
office = subprocess.Popen(["soffice", "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--headless",
                           "--invisible", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
                           "--accept=pipe,name=%s;urp;" % pipe])
try:
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    context = None
    for _ in range(1200):
        try:
            context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            break
        except Exception:
            time.sleep(0.1)
    if context is None:
        sys.exit("the office did not answer")
    desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    for template, output, edits in jobs:
        # An office that answers as it starts may still open nothing for a moment, on a busy machine.
        document = None
        for _ in range(300):
            document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(template)), "_blank", 0,
                                                    (value("Hidden", True),))
            if document is not None:
                break
            time.sleep(0.2)
        if document is None:
            sys.exit("the office did not open " + template)
        bookmarks = document.getBookmarks()
        for edit in edits:
            kind, name = edit.split(":", 1)
            anchor = bookmarks.getByName(name).getAnchor()
            if kind == "riga":
                row = int("".join(c for c in anchor.Cell.CellName if c.isdigit())) - 1
                anchor.TextTable.getRows().removeByIndex(row, 1)
            elif kind == "segnalibro":
                anchor.getText().removeTextContent(bookmarks.getByName(name))
            else:
                line = anchor.getText().createTextCursorByRange(anchor.getStart())
                line.gotoStartOfParagraph(False)
                line.gotoEndOfParagraph(True)
                if kind == "riscrivi":
                    line.setString(line.getString())
                else:
                    line.goRight(1, True)
                    line.setString("")
        document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(output)), (value("FilterName", "Rich Text Format"),))
        document.close(True)
    try:
        desktop.terminate()
    except Exception:
        pass  # the office ends as it answers
finally:
    try:
        office.wait(60)
    except subprocess.TimeoutExpired:
        office.kill()
