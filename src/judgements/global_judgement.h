#pragma once

#include "shared/shown_pupil.h"
#include "shared/stored_text_box.h"

#include <QString>
#include <functional>
#include <optional>

class Modscheda2;
class QPlainTextEdit;
class QWidget;

namespace giudizi {

class CasellaGiudizio;

// The global judgement (giudizio) of the pupil a judgement window shows and saves through RstAlunni
// (the rigid-model and the flexible-model windows): the pupil, and what the box showed of his
// stored judgement. The windows are modeless, so another window may store his judgement while this
// one shows it: a save writes only what was typed or composed here (CasellaArchivio).
class GiudizioGlobale {
public:
    // `testo` and `casella`: the window's judgement box and its last insertion; `finestra`: the
    // window, whose title the messages name.
    GiudizioGlobale(Modscheda2 &m, QPlainTextEdit *testo, CasellaGiudizio &casella, const QWidget &finestra);

    const std::optional<RigaMostrata> &alunno() const { return m_alunno; }
    // Whether the user typed or composed in the box since it showed or stored the judgement.
    bool scritto() const { return m_archivio.scritta(); }

    // The pupil RstAlunni stands on becomes the pupil shown, his stored judgement the box's (empty
    // for none or "*"); the last insertion is forgotten.
    void mostraAlunnoCorrente();
    // The box, not typed in, shows the judgement as stored now (the window clicked on).
    void aggiornaDallArchivio();

    // The text to store made of what the box holds, with the sex of the pupil as his row holds it
    // now (endings, capitals).
    using Trasformazione = std::function<QString(const QString &testo, const QString &sesso)>;
    // RstAlunni brought back onto the pupil shown, then his judgement saved as ConfrontoArchivio
    // says: nothing written when nothing was typed (the box then shows the judgement stored now);
    // typed over a judgement another window stored since, the user is asked (`modo` Richiesto: the
    // window's own buttons, which also put the endings into the judgement stored now when it lacks
    // them) or given his text back (DiPassaggio). False when the pupil cannot be found or the row
    // cannot be written (the user has been told and the text stays).
    bool salva(Salvataggio modo, const Trasformazione &trasforma);
    // The window is left ("Menù", the close button): the judgement is saved as a move saves it. When
    // the pupil shown can no longer be found (removed or renamed in the register, or another class or
    // term chosen), what was typed for him is given back and the box shows nothing of his, so that
    // the window may go; false only when a save failed otherwise, the text staying in the window.
    bool lascia(const Trasformazione &trasforma);

    // A menu item is about to show in the window the pupil RstAlunni stands on. False: the box
    // holds what was typed for that same pupil, which stays (only the phrases change). Otherwise
    // the pupil is to be shown; what was typed for another pupil and not saved has been saved
    // (`salva`) when the user said so, or given back to him.
    bool daMostrareDalMenu(const std::function<bool()> &salva);

    // The databases closing, and opened again: the pupil shown found again as every window finds
    // him (RigaArchiviata), whatever row RstAlunni stands on, his box shows his judgement as the
    // files now hold it, or keeps what was typed and not saved, typed over the judgement it was typed
    // over; when he cannot be found, the window is left as it is, its save refusing and keeping the
    // text.
    // `delGiudizio` false: the box holds no judgement of his now (it composes another text), and is
    // left alone.
    void chiusura(bool delGiudizio);
    void riapertura();

private:
    Modscheda2 &m;
    CasellaGiudizio &m_casella;
    const QWidget &m_finestra;
    CasellaArchivio m_archivio;
    std::optional<RigaMostrata> m_alunno;
    struct PrimaDellaChiusura {
        RigaMostrata riga;
        std::optional<CasellaArchivio::Scritto> scritto;
    };
    std::optional<PrimaDellaChiusura> m_prima;
};

} // namespace giudizi
