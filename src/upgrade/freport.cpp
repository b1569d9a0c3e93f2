/*
 * The report window. It collects the upgrade's lines in `List1`, lists the data folder's files in
 * `File1`, and offers buttons to save, print or close. The check methods wrap the functions of
 * checks.h: each takes its database from `Modscheda2`, failing when it is not open. Each check
 * shows its lines only after the check has returned without throwing. `trailer` adds the school
 * data through `DatiScuola` and a closing REPORT line whose text `DatiScuola` sets in
 * `TestoComune`. The setters replace the source folder, backup folder, office program and printer
 * taken by the constructor.
 */
#include "upgrade/freport.h"

#include "main/backup.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "platform/printer/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/stampanti.h"
#include "shared/site_rows.h"
#include "shared/state.h"
#include "shared/window_services.h"
#include "upgrade/checks.h"
#include "upgrade/report_file.h"
#include "shared/window_events.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// How long the office may take to tell its version.
constexpr int AttesaVersioneMs = 20000;

// A missing or closed database stops the calling check with the database's name in the message.
db::Database &aperto(const db::DatabasePtr &archivio, const QString &nome)
{
    if (!archivio || !archivio->isOpen())
        throw db::DbError(db::err::FileNotFound, QStringLiteral("Il database %1 non è aperto.").arg(nome));
    return *archivio;
}

} // namespace

FReport::FReport(Modscheda2 &m)
    : List1(ui::Nominato(new QListWidget, QStringLiteral("List1"))),
      File1(ui::Nominato(new QListWidget, QStringLiteral("File1"))),
      Command3(ui::Pulsante(nullptr, QStringLiteral("Command3"), QStringLiteral("SALVA il Report"))),
      Command2(ui::Pulsante(nullptr, QStringLiteral("Command2"), QStringLiteral("STAMPA il Report"))),
      Command1(ui::Pulsante(nullptr, QStringLiteral("Command1"), QStringLiteral("Chiudi"))),
      m(m),
      m_sorgenti(CartellaSorgentiPredefinita(m.cartellaDati())),
      m_backup(CartellaBackupPredefinita()),
      m_ufficio(m.ImpostazioniSpool.officeProgram)
{
    setWindowTitle(QStringLiteral("Relazione sull'aggiornamento del programma"));
    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(List1, 1);
    auto *sotto = new QHBoxLayout;
    File1->setMaximumWidth(220);
    File1->setMaximumHeight(130);
    sotto->addWidget(File1);
    sotto->addStretch(1);
    for (QPushButton *p : {Command3, Command2, Command1})
        sotto->addWidget(p);
    sotto->addStretch(1);
    colonna->addLayout(sotto);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    ChiudiComeMenu(*this, *Command1);
    NonDellaSede(*this);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    ui::OccupaSchermo(*this);
    // The file list is filled as soon as the window is built; `ControllaFiles` fills it again
    // before checking.
    Form_Load();
}

void FReport::impostaCartellaSorgenti(const QString &cartella) { m_sorgenti = cartella; }
void FReport::impostaCartellaBackup(const QString &cartella) { m_backup = cartella; }
void FReport::impostaProgrammaUfficio(const QString &programma) { m_ufficio = programma; }
void FReport::impostaStampante(printer::Printer *stampante) { m_stampante = stampante; }

void FReport::aggiungiRiga(const QString &riga) { List1->addItem(riga); }

QStringList FReport::righe() const
{
    QStringList out;
    for (int i = 0; i < List1->count(); ++i)
        out << List1->item(i)->text();
    return out;
}

void FReport::Form_Load()
{
    File1->clear();
    File1->addItems(QDir(m.cartellaDati()).entryList(QDir::Files, QDir::Name));
    // `NumFile` counts the files listed in `File1`.
    NumFile = File1->count();
}

void FReport::AggiornaDBexport() { RifaiDBexport(m.cartellaDati()); }

void FReport::ControllaMediaVoti()
{
    QStringList nuove;
    ControllaMediaVotiIn(m.cartellaDati(), m_sorgenti, m.AliasSede, nuove);
    List1->addItems(nuove);
}

void FReport::ControllaFiles()
{
    Form_Load();
    QStringList nuove;
    ControllaFilesIn(m.cartellaDati(), m_backup, nuove);
    List1->addItems(nuove);
}

void FReport::ControllaTabTrasvers()
{
    db::Database &indicatori = aperto(m.DBIndicatori, QStringLiteral("dbindicatori.mdb"));
    QStringList nuove;
    if (Modificabile(indicatori, nuove))
        ControllaTabTrasversIn(indicatori, m_sorgenti, AliasSedi(aperto(m.DBScuola, QStringLiteral("DBscuola.mdb"))),
                               m.AliasSede, nuove);
    List1->addItems(nuove);
}

void FReport::ControllaObiettivi()
{
    db::Database &obiettivi = aperto(m.DBObiettivi, QStringLiteral("obiettivi.mdb"));
    QStringList nuove;
    if (Modificabile(obiettivi, nuove))
        ControllaTabellaIn(obiettivi, m_sorgenti, QStringLiteral("obiettivi"), QStringLiteral("obiettiviselelemprima"),
                           QStringLiteral("La tabella 'obiettiviselelemprima' c'era già."),
                           QStringLiteral("Mancava la tabella 'obiettiviselelemprima'. L'ho aggiunta al DB Obiettivi."),
                           nuove);
    List1->addItems(nuove);
}

void FReport::ControllaTabColloquio()
{
    db::Database &indicatori = aperto(m.DBIndicatori, QStringLiteral("dbindicatori.mdb"));
    QStringList nuove;
    if (Modificabile(indicatori, nuove))
        ControllaTabellaIn(indicatori, m_sorgenti, QStringLiteral("dbindicatori"), QStringLiteral("colloquioesame"),
                           QStringLiteral("La tabella 'colloquioesame' c'era già."),
                           QStringLiteral("Mancava la tabella 'colloquioesame'. L'ho aggiunta al DBindicatori."),
                           nuove);
    List1->addItems(nuove);
}

void FReport::ControllaTabFinaleEsame()
{
    db::Database &indicatori = aperto(m.DBIndicatori, QStringLiteral("dbindicatori.mdb"));
    QStringList nuove;
    bool creata = false;
    if (Modificabile(indicatori, nuove))
        creata = ControllaTabellaIn(indicatori, m_sorgenti, QStringLiteral("dbindicatori"),
                                    QStringLiteral("finaleesame"), QStringLiteral("La tabella 'finaleesame' c'era già."),
                                    QStringLiteral("Mancava la tabella 'finaleesame'. L'ho aggiunta al DBindicatori."),
                                    nuove);
    List1->addItems(nuove);
    // `trailer` runs after the last check, so the REPORT line closes the list.
    trailer();
    if (creata)
        trailer();
}

// If `DatiScuola` throws, the REPORT line is not added.
void FReport::trailer()
{
    DatiScuola();
    aggiungiRiga(QStringLiteral(" "));
    aggiungiRiga(QStringLiteral("REPORT ") + TestoComune + QStringLiteral(". Versione: ") + QStringLiteral(SCHEDE_VERSIONE));
}

QString FReport::versioneUfficio() const
{
    QProcess ufficio;
    // A program that fails to start also makes the wait below return false, so it too yields "non
    // disponibile".
    ufficio.start(m_ufficio, {QStringLiteral("--version")});
    if (!ufficio.waitForFinished(AttesaVersioneMs)) {
        ufficio.kill();
        // After a timeout the process is killed and awaited before the `QProcess` object goes
        // away.
        ufficio.waitForFinished();
        return QStringLiteral("non disponibile");
    }
    // Only the first line of standard output is kept. A crash, a non-zero exit code or an empty
    // line all count as no answer.
    const QString versione = QString::fromUtf8(ufficio.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (ufficio.exitStatus() != QProcess::NormalExit || ufficio.exitCode() != 0 || versione.isEmpty())
        return QStringLiteral("non disponibile");
    return versione;
}

int FReport::OperatingSystem()
{
    // Always returns 0; the answer is left in `NomeSistema`.
    NomeSistema = QSysInfo::prettyProductName();
    return 0;
}

void FReport::DatiScuola()
{
    aggiungiRiga(QStringLiteral(" "));
    // Stays at -1, shown as "non disponibile", when no pupil record set is open or it has no `sto`
    // field.
    int dimensione = -1;
    if (m.RstAlunni)
        if (const int sto = m.RstAlunni->fieldIndex(QStringLiteral("sto")); sto >= 0)
            dimensione = m.RstAlunni->field(sto).size;
    aggiungiRiga(QStringLiteral("Dimensione dei campi per i voti: ")
                 + (dimensione >= 0 ? QString::number(dimensione) : QStringLiteral("non disponibile")));
    aggiungiRiga(QStringLiteral(" "));
    // A `sto` shorter than 14 characters brings the warning; for example, a size of 10 shows it,
    // 14 does not.
    if (dimensione >= 0 && dimensione < 14)
        aggiungiRiga(QStringLiteral(
            "ATTENZIONE: ci sono in archivio delle classi antecedentiall'A.S. 2008-09 che non sono state 'Promosse' "
            "all'anno corrente. Essendo i loro dati conservati in tabelle diverse da quelle di Zezezavo, la stampa "
            "produrrà errori. Usare il menù Gestione Classi --> sposta alunni in classe superiore, per aggiornare le "
            "tabelle."));
    aggiungiRiga(QStringLiteral(" "));
    aggiungiRiga(QStringLiteral("Videoscrittura: ") + versioneUfficio());
    aggiungiRiga(QStringLiteral(" "));
    OperatingSystem();
    aggiungiRiga(QStringLiteral("Sistema Operativo: ") + NomeSistema);
    aggiungiRiga(QStringLiteral(" "));

    db::Database &scuola = aperto(m.DBScuola, QStringLiteral("DBscuola.mdb"));
    auto ultima = scuola.openRecordset(QStringLiteral("ultsede"));
    // An empty `ultsede` stops the report here, so neither the school data nor the REPORT line is
    // added.
    if (ultima->eof())
        throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("La tabella 'ultsede' è vuota."));
    TestoComune = ultima->text(QStringLiteral("ultimasede"));
    auto sede = ApriRigaSede(scuola, TestoComune);
    // With no row for the site, `TestoComune` stays just the alias and the `econ` instructions
    // below are left out.
    if (sede->eof())
        return;
    // For example, alias "A", grado "G" and city "C" give "A  G  C", with two spaces between the
    // parts.
    TestoComune += QStringLiteral("  ") + sede->text(QStringLiteral("grado")) + QStringLiteral("  ")
                   + sede->text(QStringLiteral("cittascuola"));
    aggiungiRiga(QStringLiteral(" "));
    aggiungiRiga(QStringLiteral("IMPORTANTE: ricordo che, con questa versione del programma, usando il menù "
                                "'Gestione ALUNNI' --> 'Aggiorna dati personali alunni'..."));
    aggiungiRiga(QStringLiteral("... BISOGNA inserire per ogni alunno, nella colonna 'econ':"));
    aggiungiRiga(QStringLiteral("   'sì' (con i accentata) per chi frequenta IRC, "));
    aggiungiRiga(QStringLiteral("   'AAIRC' per chi frequenta l'ora alternativa,"));
    aggiungiRiga(QStringLiteral("   'no' per chi non frequenta."));
}

void FReport::Command1_Click()
{
    hide();
    MostraFinestraPrincipale(m);
}

void FReport::Command2_Click()
{
    try {
        // A printer given through `impostaStampante` is used directly, without opening a print
        // job.
        if (m_stampante) {
            StampaReport(*m_stampante, righe());
            return;
        }
        // The job named "Report aggiornamento" stays open while the report is printed and ends
        // with this block.
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Report aggiornamento"));
        StampaReport(m.Stampa().printer(), righe());
    } catch (const printer::PrinterError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile stampare il report: ") + e.message());
    }
}

void FReport::Command3_Click()
{
    const QString percorso = PercorsoReport();
    const QFileInfo file(percorso);
    // The destination is shown before saving; a failure then shows a second message, whose answer
    // replaces the first in `Risposta`.
    m.Risposta = ui::MsgBox(QStringLiteral("Questo testo verrà salvato nella cartella %1, col nome '%2'")
                                .arg(QDir::toNativeSeparators(file.absolutePath()), file.fileName()));
    if (!SalvaReport(percorso, righe()))
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile salvare il report nel file %1.")
                                    .arg(QDir::toNativeSeparators(percorso)));
}
