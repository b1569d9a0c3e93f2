// Creating, promoting and deleting classes from the class frames of the main window.

#include "main/favvio.h"

#include "classes/class_frames.h"
#include "classes/delete_class.h"
#include "classes/new_class.h"
#include "classes/open_class.h"
#include "classes/promotion.h"
#include "main/site_frame.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/site_rows.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString giaInArchivio(const QString &nome)
{
    return QStringLiteral("Guarda che in archivio c'è già una classe con questo NOME.") +
           QStringLiteral("Se proprio devi aggiungere la ") + nome +
           QStringLiteral(" devi prima cancellare dall'archivio la vecchia ") + nome;
}

} // namespace

// A class of the site in use: its first one when it lists none.
void Favvio::mnNuovaClasse_Click()
{
    lasciaSedeNuova();
    apriNuovaClasse(Frame8->ComboCLASSI->count() == 0 ? m.AliasSede : QString());
}

void Favvio::mostraPrimaClasse()
{
    if (!m_sedeNuova)
        return;
    Frame7->impostaGrado(m_sedeNuova->grado);
    apriNuovaClasse(m_sedeNuova->alias);
}

void Favvio::apriNuovaClasse(const QString &primaClasseDi)
{
    Frame7->setTitle(primaClasseDi.isEmpty() ? QStringLiteral("Crea Nuova CLASSE")
                                             : QStringLiteral("Crea la prima CLASSE della sede ") + primaClasseDi);
    apriFrameClassi(Frame7, {}, primaClasseDi);
}

void Favvio::avvisaSedeSenzaClassi(const QString &sede)
{
    if (ApriRigaSede(*m.DBScuola, sede)->eof() || !ClassiRegistrateDellaSede(*m.DBScuola, sede).isEmpty())
        return;
    const QString come =
        StessaSede(sede, m.AliasSede)
            ? QStringLiteral("dal menù 'Gestione CLASSI' --> 'Crea Nuova Classe'")
            : QStringLiteral("scegliendo la sede dal menù 'Gestione SCUOLA' --> 'Seleziona altra Scuola o Sede': la "
                             "prima classe ti verrà chiesta appena entri");
    m.Risposta = ui::MsgBox(QStringLiteral("La sede %1 non ha ancora nessuna classe, e una sede resta in archivio solo "
                                           "quando ne ha almeno una: se chiudi il programma prima di averla creata, "
                                           "alla prossima apertura la sede %1 non ci sarà più, con i dati che vi hai "
                                           "scritto. Crea la prima classe %2.")
                                .arg(sede, come));
}

// The new site stays in the table without classes (the next start's reconciliation drops it, or it
// is picked from the list and asked for its first class then).
void Favvio::lasciaSedeNuova()
{
    if (!m_sedeNuova)
        return;
    m_sedeNuova.reset();
    if (m.ModoSede == QLatin1String("nuova"))
        m.ModoSede.clear();
    Frame7->impostaGrado(m.GradoScuola);
}

void Favvio::Combo5_Click()
{
    Frame7->CmdNuovaClasse->setEnabled(true);
}

// The class is made for the site the frame names: a new site's first class there, any other in the
// site in use, or not at all.
void Favvio::CmdNuovaClasse_Click()
{
    const bool primaClasse = m_sedeNuova && StessaSede(m_frameAperti.value(Frame2).primaClasseDi, m_sedeNuova->alias);
    if (primaClasse && ApriRigaSede(*m.DBScuola, m_sedeNuova->alias)->eof()) {
        m.Risposta = ui::MsgBox(QStringLiteral("La sede %1 non c'è più: la sua prima classe non è stata creata.")
                                    .arg(m_sedeNuova->alias));
        Annulla();
        return;
    }
    DatiNuovaClasse dati{Frame7->Combo5->currentText(), Frame7->Combo6->currentText(), Frame7->Combo4->currentText(), 0};
    const QString nome = NomeNuovaClasse(dati, primaClasse ? m_sedeNuova->alias : m.AliasSede);
    if (dati.ClasseNuova.isEmpty() || dati.SezioneNuova.isEmpty() || dati.AnnoNuovo.isEmpty() ||
        Frame7->Combo14->currentText().isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral(
            "Devi prima fornire tutte le informazioni richieste: classe, sezione, anno il numero di alunni."));
        return;
    }
    dati.NumeroAlunni = Intero16(Frame7->Combo14->currentText());
    if (const QString fuori = NomeFuoriSede(AliasSedi(*m.DBScuola), nome, primaClasse ? m_sedeNuova->alias : m.AliasSede);
        !fuori.isEmpty()) {
        m.Risposta = ui::MsgBox(fuori);
        return;
    }
    if (ControllaTAB(m, nome)) {
        m.Risposta = ui::MsgBox(giaInArchivio(nome));
        return;
    }

    // The windows open over the site in use go before the new site becomes the one in use.
    if (primaClasse) {
        if (!lasciaFinestreDellaSede(
                QStringLiteral("La prima classe della sede %1 non è stata creata").arg(m_sedeNuova->alias)))
            return;
    }
    const QString classePrecedente = m.NomeClasse;
    const QString sedePrecedente = m.AliasSede;
    const auto sedeInAttesa = m_sedeNuova;
    if (primaClasse)
        EntraSedeNuova();
    m.NomeClasse = nome;
    try {
        CreaClasse(m, dati);
    } catch (...) {
        m.NomeClasse = classePrecedente;
        if (primaClasse) {
            m_sedeNuova = sedeInAttesa;
            m.AliasSede = sedePrecedente;
            ApriSCUOLA();
        }
        throw;
    }

    if (primaClasse) {
        db::Recordset &sede = aperto(m.RstScuola);
        sede.edit();
        sede.setValue(QStringLiteral("classe"), m.NomeClasse);
        sede.update();
        ApriSCUOLA();
    } else {
        ::ApriCLASSE(m);
    }
    SalvaSituazione(m);
    AggiornaBarraStato(m);
    ListaClassi();
    chiudiFrame(Frame2);
}

void Favvio::mnSpostaAlun_Click()
{
    // What was picked on an earlier visit may belong to another site or year: the choice starts
    // afresh.
    for (QComboBox *combo : {Frame9->Combo7, Frame9->Combo9, Frame9->Combo8})
        combo->setCurrentIndex(-1);
    for (QLabel *etichetta : {Frame9->LabClasseSup, Frame9->LabSezSup, Frame9->LabAnnoSup})
        etichetta->clear();
    apriFrameClassi(Frame9);
}

void Favvio::Combo7_Click()
{
    const std::optional<int> classe = ClasseSuperiore(m, Frame9->Combo7->currentText());
    if (!classe) {
        Frame9->LabClasseSup->clear();
        Frame9->Combo7->setCurrentIndex(-1);
        return;
    }
    Frame9->LabClasseSup->setText(QLatin1Char(' ') + QString::number(*classe));
}

void Favvio::Combo9_Click()
{
    Frame9->LabSezSup->setText(Frame9->Combo9->currentText());
}

// The year picked becomes the current year with the promoted class, not before.
void Favvio::Combo8_Click()
{
    Frame9->LabAnnoSup->setText(Frame9->Combo8->currentText() + QLatin1Char('_') + m.AliasSede);
}

void Favvio::CmdTrasferClasse_Click()
{
    const QString classe = Rifila(Frame9->LabClasseSup->text());
    const QString sezione = Rifila(Frame9->LabSezSup->text());
    const QString anno = Rifila(Frame9->LabAnnoSup->text());
    if (classe.isEmpty() || sezione.isEmpty() || anno.isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Bisogna selezionare prima sia la classe, che la sezione e l'anno"));
        return;
    }
    const QString daPromuovere = Frame9->Combo7->currentText();
    if (StessoAnno(daPromuovere, Frame9->Combo8->currentText())) {
        m.Risposta = ui::MsgBox(QStringLiteral("Hai indicato lo stesso anno della classe attuale..."));
        return;
    }
    const QString nome = classe + sezione + QLatin1Char('_') + anno;
    if (const QString fuori = NomeFuoriSede(AliasSedi(*m.DBScuola), nome, m.AliasSede); !fuori.isEmpty()) {
        m.Risposta = ui::MsgBox(fuori);
        return;
    }
    if (ControllaTAB(m, nome)) {
        m.Risposta = ui::MsgBox(giaInArchivio(nome));
        return;
    }
    if (RigheDelTermine(*m.DBValutazioni, daPromuovere, 1) == 0) {
        m.Risposta = ui::MsgBox(QStringLiteral("La classe ") + daPromuovere + QStringLiteral(" non ha alunni nel 1° ") +
                                m.TrimQuad + QStringLiteral(": non c'è nessuno da spostare."));
        return;
    }

    const DatiNuovaClasse nuova{classe, sezione, anno.left(7), 0};
    const QString classePrecedente = m.NomeClasse;
    const qint16 terminePrecedente = m.NrTriQua;
    m.NomeClasse = nome;
    try {
        SPOSTAclasse(m, daPromuovere, nuova, Frame9->Option1[0]->isChecked());
    } catch (...) {
        m.NomeClasse = classePrecedente;
        m.NrTriQua = terminePrecedente;
        throw;
    }
    m.CodiceAnno = nuova.AnnoNuovo;
    ListaClassi();
    ListaAlunni();
    SalvaSituazione(m);
    AggiornaBarraStato(m);
    m.Risposta = ui::MsgBox(QStringLiteral("E' stato creato l'archivio della classe ") + m.NomeClasse +
                            QStringLiteral(" relativo al solo 1° ") + m.TrimQuad +
                            QStringLiteral(". Ora il programma lavora col nuovo anno scolastico. Se vuoi tornare "
                                           "all'anno precedente, vai al menù 'Gestione CLASSI' --> 'Passa ad altro "
                                           "Anno Scolastico'"));
    chiudiFrame(Frame2);
}

void Favvio::mnElimina_Click()
{
    apriFrameClassi(Frame4);
    Frame4->CmdEliminaclassi->setEnabled(false);
}

// Picking a class to delete does not make it the current class: only the deletion changes that.
void Favvio::Combo10_Click()
{
    Frame4->CmdEliminaclassi->setEnabled(true);
}

void Favvio::ultimaClasse()
{
    m.Risposta = ui::MsgBox(QStringLiteral("questa è l'ultima classe della sede ") + m.AliasSede +
                            QStringLiteral(". Potrà essere eliminata solo dopo che ne avrai aggiunta un'altra. "));
    Frame4->hide();
    chiudiFrame(Frame2);
}

// Deleting another class leaves the current class, its term and its pupil as they are. Deleting
// the current class closes its rows first, then opens the first class left in the list (of another
// year when none of this year is left).
void Favvio::CmdEliminaclassi_Click()
{
    const QString classe = Frame4->Combo10->currentText();
    if (NumeroClassiSede(m) < 2) {
        ultimaClasse();
        return;
    }
    m.Risposta =
        ui::MsgBox(QStringLiteral("Vuoi proprio ELIMINARE DEFINITIVAMENTE questa classe dall'archivio?"), ui::Buttons::YesNo);
    if (m.Risposta != ui::Yes)
        return;
    try {
        EliminaClasse(m, classe);
    } catch (const std::exception &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("La classe %1 non è stata eliminata: %2")
                                    .arg(classe, QString::fromStdString(e.what())));
        Frame4->hide();
        chiudiFrame(Frame2);
        return;
    }

    ListaClassi();
    // ListaClassi has opened a class itself when it had to turn to another year.
    if (!m.RstAlunni && Frame8->ComboCLASSI->count() > 0) {
        m.NomeClasse = Frame8->ComboCLASSI->itemText(0);
        ::ApriCLASSE(m);
    }
    SalvaSituazione(m);
    AggiornaBarraStato(m);
    Frame4->CmdEliminaclassi->setEnabled(false);
    Frame4->Combo10->show();
}
