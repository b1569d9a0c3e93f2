#pragma once

#include "platform/printer/printer.h"
#include "print/print_text.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Modscheda2;

// The pages drawn on the printer over the school's own card or over sheets printed earlier: what a
// page prints is worked out from the state first (FoglioDisegnato), then drawn as one document.

namespace print {

struct StatoStampa;

// A text placed by its top-left corner, in millimetres.
struct VoceFoglio {
    QString testo;
    double x = 0;
    double y = 0;
    bool operator==(const VoceFoglio &) const = default;
};

// One sheet side: its set-up, the judgement blocks (each printed by PrintText) and then the
// placed texts, in the order they print.
struct FoglioDisegnato {
    int carta = printer::PaperA4;
    int orientamento = printer::Portrait;
    std::optional<QString> carattere; // font name, when the page sets it
    std::optional<bool> grassetto;    // weight, when the page sets it
    QList<PrintTextInput> giudizi;
    std::optional<double> dimensione; // font size of the placed texts, when the page sets it
    QList<VoceFoglio> voci;
    // Positions that were empty or not a number, by field name: their values are left out.
    QStringList posizioniVuote;
};

// Sets the printer up, prints the sheet and ends its document. A printer failure after the
// set-up still ends the document, then goes to the caller. Returns the judgement texts that run
// past their room: below the paper's edge, or into the next judgement down the sheet.
QStringList DisegnaFoglio(printer::Printer &stampante, const FoglioDisegnato &foglio);

// A stored position read as a number: none when it is empty or does not read as a number.
std::optional<double> Posizione(const QVariant &valore);
// Millimetres as the printer gets them: the double product handed over in single precision.
double Mm(double valore);

// Positions left out during a print run, named once each; after the run one message names them
// all for the layout editors.
class PosizioniVuote {
public:
    void aggiungi(const QStringList &campi);
    const QStringList &campi() const { return m_campi; }
    // Shows the message when something was left out, and starts again.
    void avvisa(Modscheda2 &m);

private:
    QStringList m_campi;
};
QString TestoPosizioniVuote(const QStringList &campi);

// What a page procedure works on: the shared state, the print window's per-run state, the printer,
// the judgement box's text and alignment (the pages of every term put each judgement in it in
// turn) and where the positions left out go. A judgement that runs past its room is named in the
// run's report.
struct ContestoPagina {
    Modscheda2 &m;
    StatoStampa &s;
    printer::Printer &stampante;
    QString Text1;
    int allineamento = 0;
    PosizioniVuote *vuote = nullptr;
    // Whether the page printed the box's text (a draft typed there), not a stored judgement.
    bool riquadroStampato = false;

    // Draws the sheet and notes what it left out.
    void disegna(const FoglioDisegnato &foglio);
};

// The message of the pages that print earlier terms, when they are run in the first term.
extern const QString TestoNonSeiNelSecondoPeriodo;
// How the run's report names the drawn page that carries the judgements.
extern const QString DocumentoGiudizio;

} // namespace print
