#pragma once

#include "shared/admission_sentence.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Modscheda2;
namespace db {
class Recordset;
}
class QAbstractButton;

// Services that every window uses on the main window, the grade sheet, the judgement windows and
// the report-card print window. What needs a window's controls is applied by that window; these
// give it what to show.

// A button pressed from code: its clicked handlers run at once, also when the button is hidden or
// disabled, and the caller goes on when they return.
void PremiPulsante(QAbstractButton &pulsante);

// The nine top menus of the main window that the menu lock disables and enables, in this order.
const QStringList &MenuPrincipali();

// The menu lock has one owner, these two, which every window and frame asks. A window or frame that
// shows over the menus holds them (DisabilitaMenu with itself as `titolare`) and lets them go when it
// leaves (AbilitaMenu with the same `titolare`); the main window's password frame holds them while
// it waits. They are usable only when nothing holds them: no window's "Menù", close or end of work
// gives back menus that another still holds, and letting go of what one never held changes nothing.
void DisabilitaMenu(Modscheda2 &m, const void *titolare);
void AbilitaMenu(Modscheda2 &m, const void *titolare);

// The menus held by `titolare` (the window or frame a step opens) for as long as the step runs:
// unless the step keeps them held once its window shows (mantieni), every way out of it, a failure
// included, lets them go again when it was not holding them before, so that a step that fails
// never leaves grey menus and no window to leave by.
class MenuBloccati {
public:
    MenuBloccati(Modscheda2 &m, const void *titolare);
    ~MenuBloccati();
    MenuBloccati(const MenuBloccati &) = delete;
    MenuBloccati &operator=(const MenuBloccati &) = delete;
    void mantieni() { m_mantenuti = true; }

private:
    Modscheda2 &m;
    const void *m_titolare;
    bool m_tenutiPrima;
    bool m_mantenuti = false;
};

// A whole-class print under way (StampaTuttaClasse) for as long as the step that starts it runs:
// every way out of that step, a failure included, ends the run, so that a later print prints one
// pupil only. `interrotta`, when given, runs when the run ends otherwise than by the user's stop
// (the flag still set): a window puts its run button back there.
class CorsaDellaClasse {
public:
    explicit CorsaDellaClasse(Modscheda2 &m, std::function<void()> interrotta = {});
    ~CorsaDellaClasse();
    CorsaDellaClasse(const CorsaDellaClasse &) = delete;
    CorsaDellaClasse &operator=(const CorsaDellaClasse &) = delete;

private:
    Modscheda2 &m;
    std::function<void()> m_interrotta;
};

// A whole-class print that the program stops before the class's end (a failure, a printer that does
// not take the pages): the run's report names the pupils it did not reach, `seguenti` (those after
// the pupil it stopped on, NomiDopo) and him too when nothing of his was printed, and the run ends. Nothing is said when no class run is under way, or the user stopped it.
void CorsaFermata(Modscheda2 &m, const QStringList &seguenti);

// The pupil buttons: first, previous, next, last. Stepping past either end says so ("Questo è il
// primo", "Questo è l'ultimo") and stays on the end pupil; the result is false then.
enum class Spostamento { Primo, Precedente, Successivo, Ultimo };
bool SpostaAlunno(Modscheda2 &m, db::Recordset &alunni, Spostamento verso);

// Shows the main window again ("Menù" of a task window), when there is one.
void MostraFinestraPrincipale(Modscheda2 &m);

// The status line: GradoScuola, NomeClasse, the term ("2° QUADRIMESTRE") and the pupil.
QString TestoBarraStato(const Modscheda2 &m);
void AggiornaBarraStato(Modscheda2 &m);

// Takes the current row of RstAlunni as the current pupil: NomeAlunno and SessoAlunno (a missing sex
// is reported and stored as "F"), a missing nummatopz stored as 0; then the status line. A row that
// cannot be written keeps its empty fields and the pupil is taken with those values all the same.
void CaricaDatiAlunno(Modscheda2 &m);

// What a judgement window shows for the current row of RstAlunni: the pupil's name, and the
// judgement; none (Null or "*") means that the judgement box is emptied and the print window's
// Text1 keeps its text, while a judgement goes into both.
struct AlunnoScheda {
    QString nome;
    std::optional<QString> giudizio;
};
// Flexible model (Fscheda2).
AlunnoScheda DatiAlunnoScheda(Modscheda2 &m);
// Rigid model (FschedaRIGID): a row without a surname is reported and shown as "*".
AlunnoScheda DatiAlunnoSchedaRigid(Modscheda2 &m);

// The year-end part of the grade sheet, decided after the sheet is built (CreaFoglio) for the
// current row of RstAlunni: in the final term of the row's own quadrimestre the frame of the
// admission buttons shows and LabFinale carries the admission sentence after the opening of the
// site's grade; otherwise the frame hides and LabFinale stays empty. Label13 shows in primary
// schools only.
// LabFinale of the grade sheet: the opening of the site's grade followed by TestoAmmissione.
QString TestoLabFinale(const Modscheda2 &m);

struct PreparazioneFoglio {
    bool periodoFinale = false;
    QString labFinale;
    std::optional<EsitoAmmissione> esito; // of the admission sentence, in the final term
    bool mostraLabel13 = false;
};
PreparazioneFoglio PreparaFineAnnoFoglio(Modscheda2 &m);

// The report-card print button (CMDSTAMPA of the print window) for ModalitaStampa: its caption
// (none: it keeps the one it has) and whether the page-2 and page-3 subject lists (Label6, Label7)
// show. A mode outside 0 to 15 gives nothing, after telling the user that no print mode is chosen.
struct PulsanteStampa {
    std::optional<QString> didascalia;
    bool mostraElenchi = true;
};
std::optional<PulsanteStampa> ScegliPulsanteStampa(Modscheda2 &m);
