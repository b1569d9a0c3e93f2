/*
 * Turns a worked-out sheet into one printer document: the set-up, then each judgement block
 * through PrintText, then the placed texts, then endDoc. ContestoPagina::disegna links a sheet to
 * the print run. It hands the sheet's left-out positions to the run's PosizioniVuote and adds a
 * report note for each judgement that overran its room. PosizioniVuote gathers field names over
 * the whole run and names them in one message when avvisa is called. Posizione and Mm turn stored
 * values into the millimetres the printer is given.
 */
#include "print/printer_pages/drawn_sheet.h"

#include "platform/ui/dialogs.h"
#include "platform/word/document.h"
#include "print/stampanti.h"
#include "shared/state.h"

namespace print {

// The document name under which ContestoPagina::disegna files each overrun note in the spool.
const QString DocumentoGiudizio = QStringLiteral("pagina 4");

const QString TestoNonSeiNelSecondoPeriodo =
    QStringLiteral("Hai sbagliato la selezione delle opzioni di stampa.... Non sei nel 2°T/Q o 3°T");

namespace {

// Where a judgement's room on the sheet ends: at the paper's bottom edge, or where the next
// judgement down the sheet starts.
double fondoGiudizio(const FoglioDisegnato &foglio, const PrintTextInput &giudizio)
{
    // The paper height for the sheet's own size and orientation is the limit when no judgement
    // starts lower down.
    printer::PageSetup pagina;
    pagina.paperSize = foglio.carta;
    pagina.orientation = foglio.orientamento;
    double fondo = printer::pageHeightMm(pagina);
    // Only judgements starting strictly lower count, and qMin keeps the nearest: with judgements
    // at 40, 120 and 200 on A4 portrait, the one at 120 gets 200 and the one at 200 gets the paper
    // height.
    for (const PrintTextInput &altro : foglio.giudizi)
        if (altro.AltoTesto > giudizio.AltoTesto)
            fondo = qMin(fondo, altro.AltoTesto);
    return fondo;
}

} // namespace

QStringList DisegnaFoglio(printer::Printer &stampante, const FoglioDisegnato &foglio)
{
    QStringList troppoLunghi;
    // The set-up runs before the try, so a failure here reaches the caller without endDoc.
    stampante.setPaperSize(foglio.carta);
    stampante.setOrientation(foglio.orientamento);
    // Font name and weight change only when the sheet gives them; otherwise the printer keeps what
    // it had.
    if (foglio.carattere)
        stampante.setFontName(*foglio.carattere);
    if (foglio.grassetto)
        stampante.setFontBold(*foglio.grassetto);
    try {
        for (const PrintTextInput &giudizio : foglio.giudizi)
            if (PrintText(stampante, giudizio).Fondo > fondoGiudizio(foglio, giudizio))
                troppoLunghi << giudizio.text;
        // The size is set after the judgement blocks, so it reaches only the placed texts.
        if (foglio.dimensione)
            stampante.setFontSize(*foglio.dimensione);
        for (const VoceFoglio &voce : foglio.voci) {
            stampante.setCurrentX(voce.x);
            stampante.setCurrentY(voce.y);
            stampante.print(voce.testo);
        }
    } catch (...) {
        // What was drawn stays one document of its own, not the start of the next page's.
        try {
            stampante.endDoc();
        } catch (...) {
        }
        // A failure of endDoc inside the handler is swallowed, so the caller gets the first
        // failure.
        throw;
    }
    stampante.endDoc();
    return troppoLunghi;
}

std::optional<double> Posizione(const QVariant &valore)
{
    if (valore.isNull())
        return std::nullopt;
    bool ok = false;
    // A value that does not read as a number, such as "abc", gives none rather than 0.
    const double v = valore.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double Mm(double valore)
{
    // Rounding through float: 29.0 stays 29.0, but 0.1 becomes 0.10000000149011612.
    return double(float(valore));
}

void PosizioniVuote::aggiungi(const QStringList &campi)
{
    // Keeps the first-seen order and skips names already held, so a field missing for every pupil
    // is named once.
    for (const QString &c : campi)
        if (!m_campi.contains(c))
            m_campi << c;
}

QString TestoPosizioniVuote(const QStringList &campi)
{
    // The names are joined with ", ": {"col1", "riga13"} gives "...posizione di col1, riga13.
    // Inseriscila...".
    return QStringLiteral("Alcuni valori non sono stati stampati: nelle impostazioni di stampa della sede manca la "
                          "posizione di ")
           + campi.join(QStringLiteral(", "))
           + QStringLiteral(". Inseriscila dal menù 'Gestione DISCIPLINE' --> 'Modifica numero, nome e ordine' "
                            "(righe e colonne dei voti) o dal menù 'Gestione STAMPA' --> 'OPZIONI DI STAMPA' (prima pagina e "
                            "giudizi).");
}

void PosizioniVuote::avvisa(Modscheda2 &m)
{
    if (m_campi.isEmpty())
        return;
    const QString testo = TestoPosizioniVuote(m_campi);
    // The list is cleared before the message, so the next run starts empty; the user's answer
    // lands in m.Risposta.
    m_campi.clear();
    m.Risposta = ui::MsgBox(testo);
}

void ContestoPagina::disegna(const FoglioDisegnato &foglio)
{
    // With no collector the left-out positions are dropped silently.
    if (vuote)
        vuote->aggiungi(foglio.posizioniVuote);
    for (const QString &testo : DisegnaFoglio(stampante, foglio))
        m.Stampa().spool().addNote(m.NomeAlunno, DocumentoGiudizio, word::textCutNote(testo));
}

} // namespace print
