// The certificate window and the pupil it shows: opened from the menus, found again by his key
// before every step, save and print, and his entries saved after the rules of the stored copies.

#include "documents/fcertificazione.h"

#include "documents/competence_logic.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/stored_text_box.h"
#include "shared/window_events.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace competenze;

// Gathers the stored-field boxes that belong to the shown pupil, in a fixed order: the level box
// of each row in use, in row order, then the exam vote, the subject areas, the weekly hours and
// the optional weekly hours. Rows not in use are left out, so their boxes never count as changes
// or get written.
QList<const CasellaArchivio *> FCertificazione::CaselleAlunno() const
{
    QList<const CasellaArchivio *> caselle;
    for (int i = 0; i < NumeroRighe; ++i)
        if (RigaInUso(i))
            caselle << &m_livelli[size_t(i)];
    caselle << &m_voto << &m_ambiti << &m_ore << &m_oreOpzionali;
    return caselle;
}

// Without a shown pupil this answers false, even if boxes hold typed text. Otherwise it is true as
// soon as one box from CaselleAlunno reports itself written. Descriptions are not counted here:
// DescrizioniModificate answers for them.
bool FCertificazione::Modificato() const
{
    if (!m_alunno)
        return false;
    for (const CasellaArchivio *c : CaselleAlunno())
        if (c->scritta())
            return true;
    return false;
}

// This does not look at m_alunno, because the descriptions are saved into the site row
// (RstTrasvers) and not into the pupil's row. Only rows in use count.
bool FCertificazione::DescrizioniModificate() const
{
    for (int i = 0; i < NumeroRighe; ++i)
        if (RigaInUso(i) && m_descrizioni[size_t(i)].scritta())
            return true;
    return false;
}

// StessaSede compares the site the window was loaded for with the site now chosen in the menu. On
// a mismatch the warning names both sites and the outcome phrase esito, for example NienteSalvato.
// It then returns false, so the caller stops before reading or writing anything.
bool FCertificazione::SullaSuaSede(const QString &esito)
{
    if (StessaSede(m_sede, m.AliasSede))
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("La certificazione delle competenze mostra la sede %1, ma dal menù è stata "
                                           "scelta la sede %2: %3. Riapri la finestra dal menù per lavorare sulla sede "
                                           "scelta.")
                                .arg(m_sede, m.AliasSede, esito),
                            ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

bool FCertificazione::Ritrova(const QString &esito)
{
    // The checks run in this order: a shown pupil, the site row open, then the same site as the
    // menu. The first check that fails ends the search.
    if (!m_alunno || !RstTrasvers || !SullaSuaSede(esito))
        return false;
    // Taken before the search, which may move the window to a neighbouring pupil and so change
    // m_alunno.
    const QString alunno = m_alunno->nomeAlunno();
    QStringList scritte;
    // Only the unsaved entries of the pupil are collected, as "name: text" lines. They are handed
    // to the search, so they can be given back if his row is not found.
    for (const Voce &v : NonSalvate())
        if (v.dellAlunno())
            scritte << v.daRestituire();
    const auto mostraIlVicino = [this] {
        MuoviRst4();
        SeguiAlunno(m, m_alunno);
    };
    // When his row is gone, the lambda shows the neighbouring row and makes it the program's
    // current pupil. The step that asked then stops.
    if (!RitrovaOMostraIlVicino(m, m.RstCertificazione, m_alunno, esito, mostraIlVicino, scritte))
        return false;
    try {
        // The row is read again into the window. The texts it could not keep are reported under
        // the pupil's name.
        const QStringList perdute = MostraRiga(*m.RstCertificazione, false);
        DaiTestiNonConservati(m, alunno, perdute,
                              QStringLiteral("Nel registro sono cambiate le attività opzionali di %1"));
    } catch (const db::DbError &e) {
        // A read error names the pupil, the database message and esito, and refuses the step.
        m.Risposta = ui::MsgBox(QStringLiteral("Non riesco a leggere la certificazione di ") + alunno
                                    + QStringLiteral(" (") + e.message() + QStringLiteral("): ") + esito
                                    + QLatin1Char('.'),
                                ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    return true;
}

bool FCertificazione::LasciaAlunno()
{
    // With nothing changed, the move goes on without asking. Answering No also lets it go on, and
    // the typed entries are left behind.
    if (!Modificato())
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("Non vuoi salvare?"), ui::Buttons::YesNo);
    // A save that refuses keeps the pupil and the changes on screen.
    return m.Risposta != ui::Yes || Salva(Salvataggio::DiPassaggio);
}

bool FCertificazione::Salva(Salvataggio modo)
{
    if (!m_alunno)
        return false;
    // The two checks on the form come before any database access, so a refusal here touches
    // nothing. A vote index below zero means no vote was chosen.
    if (VotoScelto < 0) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non hai indicato la valutazione dell'esame... Seleziona il voto e Salva."));
        return false;
    }
    if (Combo2->currentText().isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non hai indicato il nr. di ore settimanali... Seleziona le ore e Salva."));
        return false;
    }
    // The row is found and reread only after the form checks, so a refused save never reloads the
    // screen.
    if (!Ritrova(NienteSalvato))
        return false;
    // With the transversal rows switched on, an empty level is stored as "-" instead of as an
    // empty field.
    if (siono())
        for (int i = PrimaTrasversale; i < NumeroRighe; ++i)
            if (Label2[size_t(i)]->text().isEmpty())
                Label2[size_t(i)]->setText(QStringLiteral("-"));
    // Empty subject areas are stored as "*".
    if (Text1->text().isEmpty())
        Text1->setText(QStringLiteral("*"));
    // Conflicts are gathered under the pupil's name in the given mode. restituisci runs whether or
    // not the write succeeded.
    ConfrontoArchivio conflitti(m, m_alunno->nomeAlunno(), modo);
    const bool scritto = ScriviAlunno(conflitti, false);
    conflitti.restituisci();
    if (!scritto)
        return false;
    // The walk through the rows restarts only after a save that succeeded.
    RicominciaCammino();
    return true;
}

// In full mode every box goes through the conflict check against the field as it is stored now.
// With soloConflitti, which the print uses, only boxes typed in whose stored field has changed
// since it was loaded are considered.
bool FCertificazione::ScriviAlunno(ConfrontoArchivio &conflitti, bool soloConflitti)
{
    db::Recordset &r = *m.RstCertificazione;
    // Each write keeps its box, so that after the update the box can be told what was stored.
    struct Scrittura {
        CasellaArchivio *casella;
        QString campo;
        QVariant valore;
    };
    QList<Scrittura> scritture;
    // Returns true only when the field was queued. With intero the text goes in as a number: "30"
    // becomes 30, and text that is not a number becomes 0.
    const auto considera = [&](CasellaArchivio &c, const QString &campo, bool intero) {
        const QString salvato = r.text(campo);
        // For example, an untouched box is skipped. So is a box typed in whose field still holds
        // the value it was loaded with: nobody else wrote there, so the print leaves it alone.
        if (soloConflitti && (!c.scritta() || salvato == c.archiviato()))
            return false;
        if (!conflitti.daScrivere(c, salvato))
            return false;
        scritture.append({&c, campo, intero ? QVariant(c.testo().toInt()) : QVariant(c.testo())});
        return true;
    };
    try {
        for (int i = 0; i < NumeroRighe; ++i)
            if (RigaInUso(i))
                considera(m_livelli[size_t(i)], CampiLivello()[i], false);
        considera(m_voto, QStringLiteral("esame"), false);
        considera(m_ambiti, QStringLiteral("ambiti"), false);
        // Hours never stored are stored as shown, the hours last chosen.
        if (!considera(m_ore, QStringLiteral("oresett"), true) && !soloConflitti
            && r.value(QStringLiteral("oresett")).toInt() == 0 && Combo2->currentText().toInt() != 0)
            scritture.append({&m_ore, QStringLiteral("oresett"), Combo2->currentText().toInt()});
        considera(m_oreOpzionali, QStringLiteral("oreopzsett"), true);
        // Nothing queued counts as success and opens no edit.
        if (scritture.isEmpty())
            return true;
        // All queued fields go into one edit and one update, so a database error leaves the row as
        // it was. That is what the message says.
        r.edit();
        for (const Scrittura &s : scritture)
            r.setValue(s.campo, s.valore);
        r.update();
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile salvare le valutazioni di ") + LabAlun->text()
                                    + QStringLiteral(": non è stato salvato nulla.\n\n") + e.message(),
                                ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    // Boxes are marked saved only after the update, with the value as text: the integer 30 is kept
    // as "30".
    for (const Scrittura &s : scritture)
        s.casella->salvata(s.valore.toString());
    return true;
}

// On activation the description boxes are refreshed from the site row. Each aggiorna gets the
// stored text. The pupil's row is then shown again if it is still stored.
void FCertificazione::Attivata()
{
    if (!isVisible() || !RstTrasvers)
        return;
    try {
        // Rows 0 to 8, nine in all, always have a description field. The four transversal rows
        // have one only when they are switched on.
        for (int i = 0; i <= 8; ++i)
            m_descrizioni[size_t(i)].aggiorna(RstTrasvers->text(CampoDescrizione(i)));
        if (siono())
            for (int k = 0; k < 4; ++k)
                m_descrizioni[size_t(PrimaTrasversale + k)].aggiorna(
                    RstTrasvers->text(QStringLiteral("trasvers%1").arg(k + 1)));
        if (!m_alunno)
            return;
        // An empty result means no stored row was found for him, and the window stays as shown.
        const Rst riga = RigaArchiviata(m, *m_alunno);
        if (!riga)
            return;
        const QStringList perdute = MostraRiga(*riga, false);
        DaiTestiNonConservati(m, m_alunno->nomeAlunno(), perdute,
                              QStringLiteral("Nel registro sono cambiate le attività opzionali di %1"));
    } catch (const db::DbError &) {
        // What cannot be read now stays as shown; the next save or print reads it again.
    }
}

bool FCertificazione::PortaDavanti()
{
    // A false answer leaves the window untouched: it is not shown, not loaded, shows no pupil, or
    // shows a pupil outside the class and period chosen in the menu.
    if (!isVisible() || !caricata() || !m_alunno || !SuClasseEPeriodoScelti(m, *m_alunno))
        return false;
    // The A4/A3 choice is taken again from the shared flag each time the window is brought to the
    // front.
    ModelloA4 = m.FlagModello;
    // The program's current pupil is the one the window shows, as after its steps.
    SeguiAlunno(m, m_alunno);
    return PortaDavantiSeAperta(*this);
}

void FCertificazione::Apri()
{
    // Reopening an already visible window hands back what would be lost. If the window is no
    // longer loaded, the site descriptions are handed back too; if it is still loaded, only the
    // pupil's entries.
    if (isVisible()) {
        // Open on another class, term or site: what was entered there cannot be stored here.
        const bool altraSede = !caricata();
        QStringList scritte;
        for (const Voce &v : NonSalvate())
            if (altraSede || v.dellAlunno())
                scritte << v.daRestituire();
        DaiTestiNonConservati(m, LabAlun->text(), scritte,
                              QStringLiteral("La certificazione delle competenze si riapre sulla classe e sul periodo "
                                             "scelti dal menù"));
    }
    // A load that fails ends the opening, and the window is not shown.
    if (!caricata() && !Form_Load())
        return;
    ApriRstCERT();
    MuoviRst4();
    show();
    raise();
}
