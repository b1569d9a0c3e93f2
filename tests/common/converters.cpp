/*
 * Builds fake converter programs and a canceller for tests of print preparation. StandInConverter
 * first renders a one-page PDF per marker into the folder, then writes an executable shell script,
 * program, that reads --outdir and the .rtf arguments, splits each RTF into numbered parts with
 * awk, picks for every part the first marker it contains, and copies or joins the chosen PDFs.
 * SleepingConverter only records its process id and sleeps. CancelsThePreparation polls the
 * top-level windows on a timer.
 */
#include "common/converters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QWidget>

StandInConverter::StandInConverter(const QString &folder, const QStringList &markers)
{
    QString tries;
    for (const QString &m : markers) {
        const QString pdf = QDir(folder).filePath(m + QStringLiteral(".pdf"));
        {
            // The writer and painter live in their own block, so the PDF is finished on disk
            // before the script that names it is written.
            QPdfWriter writer(pdf);
            QPainter painter(&writer);
            painter.drawText(QPointF(200, 400), QStringLiteral("DOCUMENTO ") + m);
        }
        // One shell test per marker, in marker order; found stops later markers once one matched,
        // so a part holding two markers gets the page of the first. grep -F takes the marker as
        // plain text.
        tries += QStringLiteral("    if [ -z \"$found\" ] && grep -q -F '%1' \"$parts/$p\"; then set -- \"$@\" '%2'; found=1; fi\n")
                     .arg(m, pdf);
    }
    program = QDir(folder).filePath(QStringLiteral("soffice-finto"));
    QFile f(program);
    f.open(QIODevice::WriteOnly);
    // set -- empties the positional arguments, which then collect one PDF per part; any part with
    // no marker clears whole, and that document gets no output. Example: parts holding A then B
    // give pdfunite A.pdf B.pdf <outdir>/<name>.pdf, while a single part is copied.
    f.write((QStringLiteral("#!/bin/sh\n"
                            "out=''; next=''; docs=''\n"
                            "for a in \"$@\"; do\n"
                            "  if [ -n \"$next\" ]; then out=\"$a\"; next=''; continue; fi\n"
                            "  case \"$a\" in --outdir) next=1 ;; *.rtf) docs=\"$docs $a\" ;; esac\n"
                            "done\n"
                            "parts=\"$0.parti\"\n"
                            "for f in $docs; do\n"
                            "  rm -rf \"$parts\"; mkdir \"$parts\"\n"
                            "  SEP='\\pgnrestart\\pard\\plain' awk -v dir=\"$parts\" '{ s = s $0 \"\\n\" } END { "
                            "sep = ENVIRON[\"SEP\"]; n = 0; while ((i = index(s, sep)) > 0) { "
                            "printf \"%s\", substr(s, 1, i - 1) > (dir \"/\" n); close(dir \"/\" n); n++; "
                            "s = substr(s, i + length(sep)) } printf \"%s\", s > (dir \"/\" n) }' \"$f\"\n"
                            "  set --; whole=1\n"
                            "  for p in $(ls \"$parts\" | sort -n); do\n"
                            "    found=''\n")
             + tries
             + QStringLiteral("    [ -n \"$found\" ] || whole=''\n"
                              "  done\n"
                              "  target=\"$out/$(basename \"$f\" .rtf).pdf\"\n"
                              "  if [ -z \"$whole\" ]; then continue; fi\n"
                              "  if [ $# -eq 1 ]; then cp \"$1\" \"$target\"; else pdfunite \"$@\" \"$target\"; fi\n"
                              "done\n"
                              "rm -rf \"$parts\"\n"))
                .toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QString SleepingConverter(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("soffice-fermo"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // exec makes sleep take over the shell's process, so the id written to <path>.pid is that of
    // the process still running.
    f.write(QStringLiteral("#!/bin/sh\necho $$ > \"%1.pid\"\nexec sleep 600\n").arg(path).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

CancelsThePreparation::CancelsThePreparation(std::function<bool()> when)
{
    // when() is evaluated only for a visible PreparazioneStampa window; each match adds two
    // entries to seen, title then document count, before its Annulla is clicked.
    QObject::connect(&m_timer, &QTimer::timeout, [this, when] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("PreparazioneStampa") || !w->isVisible() || !when())
                continue;
            seen.append(w->windowTitle());
            seen.append(w->findChild<QLabel *>(QStringLiteral("LblDocumenti"))->text());
            w->findChild<QPushButton *>(QStringLiteral("CmdAnnulla"))->click();
        }
    });
    // Every 50 ms for as long as this object lives, since the timer is its member.
    m_timer.start(50);
}
