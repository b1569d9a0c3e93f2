#pragma once

#include "shared/shown_pupil.h"

#include <QString>
#include <optional>

class Modscheda2;
class QPlainTextEdit;

namespace giudizi {

class CasellaGiudizio;

// The global judgement (giudizio) of a window that writes it through RstAlunni, while the databases
// are closed and opened again. The main window puts RstAlunni back on the pupil it stood on: when
// that is the pupil shown, his box shows the judgement as the files now hold it, unless it holds
// text typed and not saved, which stays. Otherwise the window is left as it is, since its save
// refuses, says so and keeps the text.
class GiudizioAllaRiapertura {
public:
    // At chiusura: the pupil shown, `alunno`, and what `testo` holds beyond his stored judgement,
    // when RstAlunni stands on him; nothing otherwise.
    void Ricorda(Modscheda2 &m, const std::optional<RigaMostrata> &alunno, const QPlainTextEdit &testo);
    // At riapertura: true when RstAlunni stands again on the pupil remembered, whose judgement, or
    // what was typed, `casella` then shows (a text that reads the same is left alone, so that the
    // last insertion can still be undone).
    bool Rileggi(Modscheda2 &m, CasellaGiudizio &casella);

private:
    struct Prima {
        RigaMostrata riga;
        std::optional<QString> scritto;
    };
    std::optional<Prima> m_prima;
};

} // namespace giudizi
