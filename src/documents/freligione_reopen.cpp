// The religion, orientation and diploma window while the databases are closed and opened again:
// what was typed and not saved stays, everything else is read again.

#include "documents/freligione.h"

#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/stored_text_box.h"

#include <utility>

void FReligione::archiviInChiusura()
{
    m_primaDellaChiusura.reset();
    // A hidden window shows its first pupil afresh when it opens again.
    if (!isVisible() || !m_alunno || !StaSullaRigaMostrata(m_alunno, m.NomeClasse, m.RstAlunni.get()))
        return;
    const CasellaArchivio *casella = CasellaDelModo();
    // In another window's purpose, showing the pupil again would serve none of the panels.
    if (!casella)
        return;
    m_primaDellaChiusura = PrimaDellaChiusura{*m_alunno, casella->allaChiusura()};
}

void FReligione::archiviRiaperti()
{
    std::optional<PrimaDellaChiusura> prima = std::exchange(m_primaDellaChiusura, std::nullopt);
    const db::Recordset *alunni = m.RstAlunni.get();
    // With no pupil to show, the window stays as it was: it saves nothing and prints nothing.
    if (!prima || !alunni || alunni->bof() || alunni->eof())
        return;
    // The prints take the pupil RstAlunni stands on and the advice in Text3: the window shows him,
    // found by key (the main window has put the rows back on him; an import may have put pupils
    // before him).
    const bool stessoAlunno = TornaSullAlunnoDellaClasse(m, prima->riga);
    try {
        Muovirst2();
    } catch (const std::exception &e) {
        m.Risposta = ui::MsgBox(QString::fromStdString(e.what()));
    }
    if (!prima->scritto)
        return;
    if (!stessoAlunno)
        DaiNonConservati(m, prima->riga.nomeAlunno(), {prima->scritto->daRestituire()},
                         PercheNonTornato(prima->riga, db::sameName(prima->riga.tabella, m.NomeClasse)
                                                           ? m.RstAlunni.get()
                                                           : nullptr));
    else if (CasellaArchivio *casella = CasellaDelModo())
        casella->rimetti(prima->scritto);
}
