/*
 * Sets up the world every class test starts from: HOME pointed at a temporary folder, a copy of
 * the shipped data folder in it, the four databases opened in the state m and a scripted dialog
 * backend. The helpers add sites, class tables with generated pupils and single rows, read rows
 * back and count register rows; avvia starts the main window on the same state and enters through
 * its password frame. The destructor undoes the process-wide changes, the dialog backend and HOME.
 */
#include "classes_fixture.h"

#include "common/fixtures.h"
#include "common/office.h"

#include "main/favvio.h"
#include "main/password_frame.h"
#include "main/password.h"
#include "main/sites.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"
#include "shared/window_services.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The shipped defaults in the source tree, which avvia gives the main window as its sources
// folder.
const QString Sorgenti = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/defaults");

} // namespace

// Members initialise in declaration order, so radice exists before dati names a folder in it and
// stato is built on dati; the real HOME is saved before being replaced.
ClassiTest::ClassiTest()
    : dati(radice.filePath(QStringLiteral("perschedafine"))),
      stato(std::make_unique<Modscheda2>(dati)),
      m(*stato),
      m_home(qgetenv("HOME"))
{
    // From here the user's home is the temporary root, so files the program puts in the home
    // folder, such as the backup folder, stay inside it.
    qputenv("HOME", QFile::encodeName(radice.path()));
    ui::Dialogs::instance().setBackend(dialogs);
    CopiaDatiIniziali(dati);
    m.ImpostazioniSpool.outputFolder = radice.filePath(QStringLiteral("Stampe"));
    m.ImpostazioniSpool.office = UfficioDeiTest();
    // Open before any test body runs, so tests can write rows directly before or without starting
    // the window.
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));
    m.DBIndicatori = db::openDatabase(m.percorsoDati(archivi::Indicatori));
    m.DBObiettivi = db::openDatabase(m.percorsoDati(archivi::Obiettivi));
}

ClassiTest::~ClassiTest()
{
    // The state, with its open databases, goes first; radice, declared first, is destroyed last,
    // after the folder's files are no longer in use.
    stato.reset();
    ui::Dialogs::instance().setBackend(nullptr);
    qputenv("HOME", m_home);
}

void ClassiTest::sede(const QString &alias, const QString &trimQuad, const QString &grado)
{
    const DatiSede dati{QStringLiteral("ISTITUTO COMPRENSIVO"), QStringLiteral("SCUOLA ") + alias,
                        QStringLiteral("Via Roma 1, 00100 Roma"), QStringLiteral("Roma (RM)"),
                        QStringLiteral("Maria Bianchi"), trimQuad, grado, alias};
    // Every site gets the same password, hashed once per process; avvia and the site tests type it
    // in as "zuvoxa".
    static const QString password = HashPassword(QStringLiteral("zuvoxa"));
    AggiungiSede(*m.DBScuola, dati, password);
    CreaPosStampa(*m.DBScuola, alias);
}

void ClassiTest::usa(const QString &alias)
{
    m.AliasSede = alias;
    // The site's scuola row becomes RstScuola, and its term type and grade are copied into the
    // state from it.
    m.RstScuola = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE aliassede = ?"), {alias});
    m.TrimQuad = m.RstScuola->text(QStringLiteral("trimquad"));
    m.GradoScuola = m.RstScuola->text(QStringLiteral("grado"));
    m.NrTriQua = 1;
}

void ClassiTest::classe(const QString &nome, int alunni, const QList<int> &termini)
{
    // CreaTabellaClasse takes its name from m.NomeClasse, so the wanted name is put there only for
    // that call and the current one restored.
    const QString corrente = m.NomeClasse;
    m.NomeClasse = nome;
    CreaTabellaClasse(m);
    m.NomeClasse = corrente;
    RegistraClasse(*m.DBScuola, nome, AliasSedeDi(nome));
    // Every term gets its own copy of every pupil: classe("1A_2026_27_Nord", 2, {1, 2}) gives four
    // rows, Alunno01 and Alunno02 in terms 1 and 2; surnames are padded to two digits so they sort
    // by number, and odd pupils are M, even F.
    for (int termine : termini)
        for (int i = 1; i <= alunni; ++i)
            riga(nome, {{"codice", QStringLiteral("C%1").arg(i)},
                        {"cognome", QStringLiteral("Alunno%1").arg(i, 2, 10, QLatin1Char('0'))},
                        {"nome", QStringLiteral("Nome%1").arg(i)},
                        {"sex", i % 2 ? "M" : "F"},
                        {"classe", AnnoCorsoDi(nome)},
                        {"sezione", nome.mid(1, 1)},
                        {"anno", CodiceAnnoDi(nome)},
                        {"alias", AliasSedeDi(nome)},
                        {"quadrimestre", termine},
                        {"econ", "sì"},
                        {"ita", "8"}});
}

// Only the given fields are set on the new row before it is written.
void ClassiTest::riga(const QString &tabella, const QVariantMap &valori)
{
    const auto righe = m.DBValutazioni->openRecordset(tabella);
    righe->addNew();
    for (auto it = valori.begin(); it != valori.end(); ++it)
        righe->setValue(it.key(), it.value());
    righe->update();
}

Rst ClassiTest::righe(const QString &tabella, int termine)
{
    // Class names start with a digit, so the table name is quoted before it goes into SQL.
    const QString tutte = QStringLiteral("SELECT * FROM ") + db::quoteClassTable(tabella);
    if (termine == 0)
        return m.DBValutazioni->openRecordset(tutte + QStringLiteral(" ORDER BY cognome ASC"));
    return m.DBValutazioni->openRecordset(tutte + QStringLiteral(" WHERE quadrimestre = ? ORDER BY cognome ASC"),
                                          {termine});
}

int ClassiTest::registrate(const QString &classe)
{
    // COLLATE BINARY compares letter case too, so a name differing only in case is not counted.
    return m.DBScuola
        ->openRecordset(QStringLiteral("SELECT * FROM TabClassi WHERE classe = ? COLLATE BINARY"), {classe})
        ->recordCount();
}

Favvio &ClassiTest::avvia(const QString &ultimaSede)
{
    // The last site is written before the window loads, so the window starts on it.
    if (!ultimaSede.isEmpty())
        m.DBScuola->execute(QStringLiteral("UPDATE ultsede SET ultimasede = ?"), {ultimaSede});
    // The backup folder under the temporary home is created before the window is given it.
    const QString backup = radice.filePath(QStringLiteral("TEMP/ZadizoreBackUp"));
    QDir().mkpath(backup);
    Favvio &favvio = m.finestra<Favvio>();
    favvio.impostaCartellaSorgenti(Sorgenti);
    favvio.impostaCartellaBackup(backup);
    EXPECT_TRUE(favvio.Form_Load());
    // Entered as the user does, with the site's password.
    favvio.Frame3->TXTpassword->setText(QStringLiteral("zuvoxa"));
    PremiPulsante(*favvio.Frame3->CmdEntra);
    return favvio;
}
