#pragma once

// What the benchmarks share: ending with a message, counting a PDF's pages, opening the site the
// shipped data holds.

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/print_layout.h"
#include "shared/state.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fail(const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(what));
    std::exit(1);
}

inline int pages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype at = out.indexOf(QLatin1String("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// The shipped site "ScuolaDiRiserva" with its print settings, as the program opens a site.
inline void ApriSedeDiRiserva(Modscheda2 &m)
{
    m.AliasSede = QStringLiteral("ScuolaDiRiserva");
    m.RstScuola = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE aliassede = ?"), {m.AliasSede});
    m.GradoScuola = m.RstScuola->text(QStringLiteral("grado"));
    m.TrimQuad = m.RstScuola->text(QStringLiteral("trimquad"));
    m.RstStampa = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE aliasscuola = ?"), {m.AliasSede});
    CaricaImpostazioniStampa(m);
    m.QualitaStampa = qint16(m.RstScuola->value(QStringLiteral("qualita")).toInt());
}
