/*
 * Decides whether a print mode may be used in the current term. RifiutoModalitaStampa maps the
 * mode and term numbers to a refusal message. ControllaModalitaStampa shows that message and tells
 * the caller whether to go on.
 */
#include "print/printer_pages/mode_check.h"

#include "platform/ui/dialogs.h"
#include "shared/state.h"

namespace print {

const QString TestoModalitaPrimoPeriodo = QStringLiteral(
    "La modalità di stampa attualmente selezionata NON è adeguata (è propria del 1° T/Q); vai al menù 'Opzioni "
    "STAMPA' --> 'Modalità di stampa' e modifica la scelta");
const QString TestoModalitaPeriodiSuccessivi = QStringLiteral(
    "La modalità di stampa attualmente selezionata NON è adeguata (non può essere utilizzata nel 1° T/Q); vai al "
    "menù 'Opzioni STAMPA' --> 'Modalità di stampa' e modifica la scelta");

// Modes 0 and 4 are refused after term 1; modes 1, 3, 11, 12, 14 and 15 are refused in term 1. Any
// other mode passes in any term. For example, mode 3 passes in term 2 but is refused in term 1.
std::optional<QString> RifiutoModalitaStampa(int modalita, int termine)
{
    switch (modalita) {
    case 0: case 4:
        if (termine > 1)
            return TestoModalitaPrimoPeriodo;
        break;
    case 1: case 3: case 11: case 12: case 14: case 15:
        if (termine == 1)
            return TestoModalitaPeriodiSuccessivi;
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool ControllaModalitaStampa(Modscheda2 &m)
{
    const auto testo = RifiutoModalitaStampa(m.ModalitaStampa, m.NrTriQua);
    if (testo)
        m.Risposta = ui::MsgBox(*testo);
    return !testo;
}

} // namespace print
