#pragma once

#include "shared/shown_pupil.h"
#include "shared/stored_text_box.h"

#include <QString>
#include <functional>
#include <optional>

class Modscheda2;
class QPlainTextEdit;

namespace print {

// The global judgement that a window shows for the user to change before he prints it (the print
// window's Text1, the grade sheet's TxtGiudizio): a draft, never stored, that prints in place of the
// stored judgement. What it holds is a copy: the judgement windows store the judgement meanwhile. So
// the draft is kept only for the pupil it was typed for and over the judgement stored when the box
// showed it; otherwise the box shows the stored judgement and the user is given back what he typed,
// unless it was printed as it stands.
class BozzaGiudizio {
public:
    BozzaGiudizio() = default;
    explicit BozzaGiudizio(QPlainTextEdit *casella);

    CasellaArchivio &casella() { return m_casella; }
    const QPlainTextEdit &riquadro() const { return *m_testo; }
    bool scritta() const { return m_casella.scritta(); }

    // The box is about to show `prossimo` in place of `alunno`, the pupil it shows. A draft typed
    // for `alunno` is returned, to put back (rimetti) once the box shows him again, when `prossimo`
    // is he and his judgement, as stored now (`salvatoOra`, read only then), is the one the box
    // showed, or when the user says to keep it (`modo` Richiesto). Otherwise it is given back,
    // `motivo` saying why when the box goes to another pupil ("%1" stands for `alunno`).
    std::optional<QString> primaDiMostrare(Modscheda2 &m, const std::optional<RigaMostrata> &alunno,
                                           const std::optional<RigaMostrata> &prossimo, Salvataggio modo,
                                           const std::function<QString()> &salvatoOra, const QString &motivo);
    // After the box showed the pupil again: what primaDiMostrare kept is in it again, still typed.
    void rimetti(const std::optional<QString> &bozza);
    // Before a print of `alunno`, the pupil shown, whose judgement is stored as `salvatoOra`, or before
    // the window is left: whether the draft stays in the box (and prints). Not typed, or typed over a
    // judgement stored since and not kept (ConfrontoArchivio), the box shows the stored judgement.
    bool tieni(Modscheda2 &m, const RigaMostrata &alunno, Salvataggio modo, const QString &salvatoOra);
    // A page printed the draft as the box holds it: leaving it gives nothing back. A print whose
    // pages print the stored judgement leaves it unprinted.
    void stampata();
    // The window hidden ("Menù"): it keeps a draft typed for `alunno`, the pupil shown, while he is
    // still there; one typed over a judgement another window stored since is given back now, while
    // the user still sees the window, and the box shows the stored one.
    void allaChiusura(Modscheda2 &m, const std::optional<RigaMostrata> &alunno);

private:
    CasellaArchivio m_casella;
    QPlainTextEdit *m_testo = nullptr;
    QString m_stampata; // the draft as it was last printed
};

} // namespace print
