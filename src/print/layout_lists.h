#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The report-card layout editor's rules as plain functions: the facsimile's offsets, the even row
// layout, the default subject lists and the count of optional-subject rows.

namespace print {

// The facsimile draws pages 2 and 3 at 1 : 2.9 in window millimetres; a stored column value is
// measured from the left edge of page 2, a row value from the top of its page.
constexpr double ScostamentoColonne = 8.467;
constexpr double ScostamentoRighe = 4.233;
constexpr double FattoreFacsimile = 2.9;
// One click of a move button: about one millimetre on the card.
constexpr double PassoFacsimile = 0.345;

// The tops (window millimetres) of n rows spaced evenly down a page, n from 2 to 10.
QList<double> RigheUniformi(int n);

// The default subject names of pages 2 and 3 for the school grade and page-2 count; none for a
// grade or count without a list.
struct ElencoMaterie {
    QStringList pagina2;
    QStringList pagina3;
};
std::optional<ElencoMaterie> ElencoPredefinito(const QString &gradoScuola, int righePag2);

// The 37 subject names of the catalogue, in order.
const QStringList &CatalogoMaterie();

// The optional-subject rows among the names in use ("(Opzi" at the start).
int ContaOpzionali(const QStringList &pagina2, int righePag2, const QStringList &pagina3, int righePag3);

// The reminder shown when an optional-subject row 2 to 4 is picked; none for the others.
std::optional<QString> PromemoriaOpzionale(const QString &nome);

// A read-out of a stripe position in card millimetres: the whole part or the nearest (halves to
// the even neighbour).
int LetturaTroncata(double posizioneFinestra);
int LetturaArrotondata(double posizioneFinestra);

} // namespace print
