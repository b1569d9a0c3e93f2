# Edits a template in the office, as a school's secretary does, and saves it as RTF.
#   python3 modifica_nell_ufficio.py PROFILE TEMPLATE OUTPUT EDIT...
# Each EDIT is "riga:BOOKMARK" (the table row the bookmark stands in is deleted) or
# "segnalibro:BOOKMARK" (the bookmark is deleted from the document's list of bookmarks).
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


profile, template, output = sys.argv[1:4]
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
    document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(template)), "_blank", 0,
                                            (value("Hidden", True),))
    bookmarks = document.getBookmarks()
    for edit in sys.argv[4:]:
        kind, name = edit.split(":", 1)
        anchor = bookmarks.getByName(name).getAnchor()
        if kind == "riga":
            row = int("".join(c for c in anchor.Cell.CellName if c.isdigit())) - 1
            anchor.TextTable.getRows().removeByIndex(row, 1)
        else:
            anchor.getText().removeTextContent(bookmarks.getByName(name))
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
