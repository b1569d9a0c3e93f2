#pragma once

#include "shared/state.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// What the Word pages of the report card write into their templates, in the order they write it,
// as plain functions of the shared state. A Null value leaves the template's own text.

namespace print {

using Segnalibri = QList<QPair<QString, QVariant>>;

// A bookmark written empty (a Null value would leave the template's own text).
inline const QString Vuoto = QStringLiteral("");

// A field of the row a record set stands on; Null when there is no row or no such field.
QVariant CampoRiga(const Rst &rst, const QString &nome);

// The cover: school heading, pupil, class (a1 to a12, a20); turns AnnoScolastico into its label.
Segnalibri SegnalibriFrontespizio(Modscheda2 &m);
// The closing lines of the final term (a13, a15 to a18): builds TestoAmmissione.
Segnalibri SegnalibriChiusura(Modscheda2 &m);
// The five closing bookmarks emptied.
Segnalibri ChiusuraVuota();
// Whether the current term closes the year: quadrimester 2 or trimester 3.
bool TermineFinale(const Modscheda2 &m);

// The cover page: the template for the print mode and grade, and its bookmarks.
QString ModelloPag1(const Modscheda2 &m);
Segnalibri SegnalibriPag1(Modscheda2 &m);

// Town, ", " and the date of a term's row: the place-and-date line of the back page.
QString LuogoData(const Modscheda2 &m, const QVariant &data);

// A term's global judgement and its place-and-date line: the current term's from RstAlunni, an
// earlier term's from its row as the look-up left it ("*" twice for a missing row printed anyway).
struct Termine {
    QVariant giudizio;
    QVariant luogoData;
};
Termine TermineCorrente(const Modscheda2 &m);
Termine TerminePrecedente(const Modscheda2 &m, const Rst &riga, qint16 assente);

// The back page of quadrimesters and trimesters: template and bookmarks for the print mode and
// term. The earlier terms are read from RstPrimoTQ and RstSecondoTQ as the look-ups left them.
QString ModelloPag4Q(const Modscheda2 &m);
Segnalibri SegnalibriPag4Q(const Modscheda2 &m);
QString ModelloPag4T(const Modscheda2 &m);
Segnalibri SegnalibriPag4T(const Modscheda2 &m);

// The A3 outer side (page 4 left, the cover right).
QString ModelloPag1e4(const Modscheda2 &m, bool trimestri);
Segnalibri SegnalibriPag1e4Q(Modscheda2 &m);
Segnalibri SegnalibriPag1e4T(Modscheda2 &m);

} // namespace print
