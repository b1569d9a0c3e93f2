/*
 * Builds and inspects the data the main-window tests run on. The constructor lays a temporary
 * home, a data folder and a backup folder inside one temporary directory, and routes every dialog
 * box to the scripted `dialogs`. `copiaDati` or `prepara` fill the data folder; `avvia` then loads
 * the main window from it, and `riavvia` rebuilds the state and loads it again. The remaining
 * helpers reopen the database files to count or dump rows, and two free functions judge whether
 * the user could still act.
 */
#include "main/main_fixture.h"

#include "common/fixtures.h"
#include "common/office.h"

#include "classes/class_frames.h"
#include "main/backup_frame.h"
#include "main/favvio.h"
#include "main/password.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "main/sites.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"
#include "shared/window_services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// Members are initialised in declaration order: `radice` exists before `dati` and `backup` take
// its path, `stato` is built on `dati`, and `m_home` keeps the real HOME before it is replaced
// below.
DatiAvvio::DatiAvvio()
    : dati(radice.filePath(QStringLiteral("perschedafine"))),
      backup(radice.filePath(QStringLiteral("TEMP/ZadizoreBackUp"))),
      stato(std::make_unique<Modscheda2>(dati)),
      m(stato.get()),
      m_home(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(radice.path()));
    // The state was made before HOME moved: its prints go to the temporary folder too.
    m->ImpostazioniSpool.outputFolder = radice.filePath(QStringLiteral("Stampe"));
    m->ImpostazioniSpool.office = UfficioDeiTest();
    // The folder is created empty here and is filled only when a test copies the data into it.
    QDir().mkpath(dati);
    ui::Dialogs::instance().setBackend(dialogs);
}

DatiAvvio::~DatiAvvio()
{
    // The state is destroyed first, so anything it does on teardown still sees the scripted
    // dialogs and the temporary home.
    stato.reset();
    ui::Dialogs::instance().setBackend(nullptr);
    qputenv("HOME", m_home);
}

QString DatiAvvio::sorgenti()
{
    // The path is fixed at build time by the source-tree macro.
    return QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/defaults");
}

void DatiAvvio::copiaDati(const QString &cartella)
{
    CopiaDatiIniziali(cartella);
}

void DatiAvvio::prepara()
{
    copiaDati(dati);
    m->DBValutazioni = db::openDatabase(m->percorsoDati(archivi::Valutazioni));
    m->DBScuola = db::openDatabase(m->percorsoDati(archivi::Scuola));
    m->DBIndicatori = db::openDatabase(m->percorsoDati(archivi::Indicatori));
    m->DBObiettivi = db::openDatabase(m->percorsoDati(archivi::Obiettivi));
}

Favvio &DatiAvvio::avvia()
{
    Favvio &favvio = m->finestra<Favvio>();
    favvio.impostaCartellaSorgenti(sorgenti());
    favvio.impostaCartellaBackup(backup);
    // The window is returned even when loading fails, so each test checks `avviato` itself.
    avviato = favvio.Form_Load();
    return favvio;
}

Favvio &DatiAvvio::avviaConAlunni(const QString &trimQuad, int termine)
{
    copiaDati(dati);
    // The database is opened for this one statement and dropped, so the window reads the chosen
    // term. With the defaults, every `scuola` row gets QUADRIMESTRE and 2.
    db::openDatabase(db::resolveFile(dati, archivi::Scuola))
        ->execute(QStringLiteral("UPDATE scuola SET trimquad = ?, nrtriqua = ?"), {trimQuad, termine});
    {
        // The block releases the database and recordset before `avvia` opens the same file.
        const db::DatabasePtr valutazioni = db::openDatabase(db::resolveFile(dati, archivi::Valutazioni));
        const Rst righe = valutazioni->openRecordset(QStringLiteral("1A_2026_27_ScuolaDiRiserva"));
        // This gives 3 terms × 3 surnames = 9 rows. Each `addNew`…`update` pair writes one row.
        for (int t = 1; t <= 3; ++t)
            for (const char *cognome : {"Verdi", "Bianchi", "Rossi"}) {
                righe->addNew();
                righe->setValue(QStringLiteral("cognome"), QString::fromLatin1(cognome));
                righe->setValue(QStringLiteral("nome"), QStringLiteral("Anna"));
                righe->setValue(QStringLiteral("sex"), QStringLiteral("F"));
                righe->setValue(QStringLiteral("quadrimestre"), t);
                righe->update();
            }
    }
    Favvio &f = avvia();
    f.Frame3->TXTpassword->setText(QStringLiteral("zuvoxa"));
    PremiPulsante(*f.Frame3->CmdEntra);
    f.show();
    // Boxes raised while entering are forgotten, so a test's checks see only boxes raised by its
    // own steps.
    dialogs->clear();
    return f;
}

Favvio &DatiAvvio::riavvia()
{
    // The new state is built before the old one is dropped, so the print settings (temporary
    // output folder, test office) can be copied over. With no previous state the new one keeps its
    // own.
    auto nuovo = std::make_unique<Modscheda2>(dati);
    if (stato)
        nuovo->ImpostazioniSpool = stato->ImpostazioniSpool;
    stato = std::move(nuovo);
    m = stato.get();
    dialogs->clear();
    return avvia();
}

void DatiAvvio::aggiungiSedeConClasse(const QString &alias, const QString &classe, const QString &grado)
{
    const DatiSede sede{QStringLiteral("ISTITUTO COMPRENSIVO"), QStringLiteral("SCUOLA ") + alias,
                        QStringLiteral("Via Roma 1, 00100 Roma"), QStringLiteral("Roma (RM)"),
                        QStringLiteral("Maria Bianchi"), QStringLiteral("QUADRIMESTRE"), grado, alias};
    // The hash is computed once per run because hashing is slow.
    static const QString password = HashPassword(QStringLiteral("zuvoxa"));
    AggiungiSede(*m->DBScuola, sede, password);
    // `CreaTabellaClasse` works on `m->NomeClasse`, so the name is swapped in for the call and
    // restored after it.
    const QString corrente = m->NomeClasse;
    m->NomeClasse = classe;
    CreaTabellaClasse(*m);
    m->NomeClasse = corrente;
    RegistraClasse(*m->DBScuola, classe, alias);
}

int DatiAvvio::righe(const QString &archivio, const QString &tabella, const QString &campo, const QString &valore)
{
    const db::DatabasePtr letto = db::openDatabase(db::resolveFile(dati, archivio));
    // Table and field are pasted into the SQL text; only the value is bound. COLLATE BINARY makes
    // "nord" not match "Nord".
    return letto->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? COLLATE BINARY").arg(tabella, campo), {valore})
        ->recordCount();
}

QString DatiAvvio::archivioDellaSede(const QString &alias)
{
    QStringList testo;
    // Each matching row adds all its fields, then the table name is added as a marker. A missing
    // file or table adds nothing, not even the name.
    const auto righe = [&](const QString &archivio, const QString &tabella, const QString &campo) {
        const QString file = db::resolveFile(dati, archivio);
        if (!QFileInfo::exists(file))
            return;
        const db::DatabasePtr letto = db::openDatabase(file);
        if (!letto->hasTable(tabella))
            return;
        const Rst r = letto->openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? COLLATE BINARY ORDER BY rowid").arg(tabella, campo), {alias});
        for (; !r->eof(); r->moveNext())
            for (int i = 0; i < r->fieldCount(); ++i)
                testo << r->value(i).toString();
        testo << tabella;
    };
    righe(archivi::Scuola, QStringLiteral("scuola"), QStringLiteral("aliassede"));
    righe(archivi::Scuola, QStringLiteral("Stampa"), QStringLiteral("aliasscuola"));
    righe(archivi::Scuola, QStringLiteral("StampaVoti"), QStringLiteral("aliasscuola"));
    righe(archivi::Scuola, QStringLiteral("TabClassi"), QStringLiteral("alias"));
    righe(archivi::MediaVoti, QStringLiteral("Medie"), QStringLiteral("aliasscuola"));
    righe(archivi::Indicatori, QStringLiteral("TabTrasvers"), QStringLiteral("alias"));
    const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
    const db::DatabasePtr valutazioni = db::openDatabase(db::resolveFile(dati, archivi::Valutazioni));
    QStringList classi;
    const Rst registro =
        scuola->openRecordset(QStringLiteral("SELECT classe FROM TabClassi WHERE alias = ? COLLATE BINARY"), {alias});
    for (; !registro->eof(); registro->moveNext())
        classi << registro->text(QStringLiteral("classe"));
    // Tables named after the site but not registered are also dumped. `nameAmong` keeps a
    // registered class from being listed twice.
    for (const QString &t : valutazioni->tableNames())
        if (AliasSedeDi(t) == alias && db::nameAmong(classi, t).isEmpty())
            classi << t;
    for (const QString &classe : classi) {
        testo << classe;
        // The class name is recorded even when its table is missing.
        if (!valutazioni->hasTable(classe))
            continue;
        const Rst r = valutazioni->openRecordset(
            QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quoteClassTable(classe)));
        for (; !r->eof(); r->moveNext())
            for (int i = 0; i < r->fieldCount(); ++i)
                testo << r->value(i).toString();
    }
    return testo.join(QLatin1Char(' '));
}

bool VoceRaggiungibile(const QAction &voce)
{
    if (!voce.isEnabled())
        return false;
    // An item inside a menu whose own action is disabled cannot be reached, however it is set
    // itself.
    for (const QObject *p = voce.parent(); p; p = p->parent())
        if (const auto *menu = qobject_cast<const QMenu *>(p); menu && !menu->menuAction()->isEnabled())
            return false;
    return true;
}

bool SiPuoProseguire(Favvio &principale)
{
    // Any other visible top-level window counts, apart from popup menus.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &principale && !w->inherits("QMenu"))
            return true;
    for (QWidget *frame : std::initializer_list<QWidget *>{principale.Frame2, principale.Frame3, principale.Frame6,
                                                           principale.Frame12, principale.Frame13})
        if (frame->isVisible())
            return true;
    // With no window or frame open, every top-level menu must be enabled. An empty menu bar yields
    // true.
    bool menu = true;
    for (QAction *a : principale.menuBar()->actions())
        menu = menu && a->isEnabled();
    return menu;
}
