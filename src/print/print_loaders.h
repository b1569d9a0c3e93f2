#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

class Modscheda2;

// What the report-card print window loads before its page procedures run, as plain functions over
// the shared state. Positions of the layout (StampaVoti) stay as stored: an empty one stays Null,
// and the pages skip it and say so.

namespace print {

// Editor units of the printed positions (table Stampa): 13.214 make a millimetre.
constexpr double UnitaPerMm = 13.214;

// Whole millimetres of a top or left edge, rounded down.
int MmDaUnita(double unita);
// The right margin of a judgement text, in millimetres, from the area's width.
int MargineDestroDaLarghezza(double larghezza);
// A cover item at print time, in millimetres (X and Y alike); on the A3 card the cover is the
// right half of the sheet and X gains 210 mm.
double CopertinaMm(double unita);
double CopertinaA3XMm(double unita);
// A left field of exactly 1 marks its item as not printed.
bool NonStampata(const QVariant &sinistra);
// The interview and final-judgement positions as the minutes editor shows them: "113 mm".
QString PosizioneEsame(double unita);
// An empty interview or final-judgement top (left so by the archive upgrade) reads as these.
constexpr double ColloquioTopVuoto = 3000;
constexpr double FinaleEsameTopVuoto = 500;
double PosizioneEsameLetta(const QVariant &campo, double seVuoto);

// The judgement area, in editor units, as the print window's AREAstampa holds it.
// The editor's other items are placed the same way.
struct AreaGiudizio {
    double sinistra = 0;
    double alto = 0;
    double larghezza = 0;
    double altezza = 675;
};

// The print window's per-run state.
struct StatoStampa {
    qint16 NumRigheTot = 0;
    std::array<QVariant, 6> ColonneVoti;   // col0 .. col5 as stored
    std::array<QVariant, 12> RigheVoti;    // riga10 .. riga19 in slots 0..9
    std::array<QVariant, 13> RigheVotiPag3; // riga20 .. riga29 rounded, slots 0..9
    QVariant NumRighePag1;
    QVariant ColonnaTQPag2;
    QVariant ColonnaTQPag3; // rounded
    float AltoTesto = 0;    // millimetres
    AreaGiudizio AREAstampa;
};

// The suffix of the judgement area's fields of term `termine` (1 to 3) in the site's Stampa row
// (al, sin, des): none for the first term, the term's number for the others.
QString SuffissoTermine(qint16 termine);
// The judgement area of term `termine` from the site's Stampa row, and what the judgement text
// prints from: AltoTesto, MargineSin, MargineDes, DimCarGiudizio; then ModalitaStampa from the
// site's row. A term outside 1 to 3, or an empty field, leaves the area where it stands.
void CaricaDatiScheda(Modscheda2 &m, StatoStampa &s, qint16 termine);
// The same derived values from an area as it stands (the minutes editor uses it too).
void ValoriDaArea(Modscheda2 &m, StatoStampa &s);

// The layout of the site (RstStampaVoti): columns, rows, the page-2 count, StampaNomeOpz and the
// current term's columns.
void CaricaOpzVoti(Modscheda2 &m, StatoStampa &s);

// The print window's title line for the purpose it was opened for; nothing for another purpose.
std::optional<QString> TitoloFinestraStampa(const Modscheda2 &m, const QString &scopo);

// The current pupil of RstAlunni as the print window shows him (MuoviRST): none when a primary
// pupil has no judgement, after saying so; a lower-secondary pupil without one gets " " stored.
// Loads the subject rows (for printing when the window prints the report card, `scopo` "Scheda")
// unless the mode prints only the judgement, and gives the two lists.
struct AlunnoStampa {
    QString nome;
    QString giudizio;
    QString elencoPag2;
    QString elencoPag3;
};
std::optional<AlunnoStampa> CaricaAlunnoStampa(Modscheda2 &m, const QString &scopo);
// The message of a primary pupil without a judgement.
QString TestoGiudizioMancante(const QString &nomeAlunno);
// True when the current row of RstAlunni has no judgement (Null, empty or "*").
bool GiudizioMancante(const Modscheda2 &m);

// The current pupil's term-1 (ApriMIORST1) or term-2 (ApriMioRST2) row into RstPrimoTQ or
// RstSecondoTQ and its values into the term's arrays; a missing row asks whether to go on with
// asterisks (AssenteTQ1/AssenteTQ2 = 1) or to stop (2).
void ApriMIORST1(Modscheda2 &m);
void ApriMioRST2(Modscheda2 &m);

} // namespace print
