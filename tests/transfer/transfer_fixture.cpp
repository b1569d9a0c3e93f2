/*
 * Builds the shared fixture for the transfer tests: a temporary root holding the data folder and a
 * folder standing for the removable medium, a Modscheda2 state on the data folder, and helpers
 * that make class tables, count registrations and write or read files. The constructor installs
 * the scripted dialogs first. It then copies the shipped data, adding the site Nord, opens the
 * four databases, and opens Nord's scuola row before reading the term type and grade from it. The
 * destructor destroys the state before detaching the dialogs.
 */
#include "transfer_fixture.h"

#include "common/fixtures.h"
#include "main/password.h"
#include "main/sites.h"
#include "platform/db/database.h"
#include "shared/class_table.h"

#include <QDir>
#include <QFile>

namespace {

// The shipped databases get the site "Nord".
void aggiungiNord(Modscheda2 &s)
{
    // Site data in the order DatiSede takes it; the last value, Nord, is the alias the fixture
    // makes current.
    const DatiSede sede{QStringLiteral("ISTITUTO COMPRENSIVO"), QStringLiteral("SCUOLA Nord"),
                        QStringLiteral("Via Roma 1"), QStringLiteral("Roma (RM)"), QStringLiteral("Maria Bianchi"),
                        QStringLiteral("QUADRIMESTRE"), QStringLiteral("Scuola Primaria"), QStringLiteral("Nord")};
    const db::DatabasePtr scuola = db::openDatabase(s.percorsoDati(archivi::Scuola));
    // The site is added with a hashed password, and then its row of print positions is created.
    AggiungiSede(*scuola, sede, HashPassword(QStringLiteral("zuvoxa")));
    CreaPosStampa(*scuola, QStringLiteral("Nord"));
}

} // namespace

QString FileJet(const QString &nome)
{
    // The folder is fixed at build time by SCHEDE_TESTDATA_DIR; the name is appended as given,
    // with no check that the file exists.
    return QStringLiteral(SCHEDE_TESTDATA_DIR "/jet/") + nome;
}

// Members are initialised in declaration order: radice comes before dati and supporto, which use
// it, and stato comes before m, which binds to *stato.
TrasferimentoTest::TrasferimentoTest()
    : dati(radice.filePath(QStringLiteral("perschedafine"))),
      supporto(radice.filePath(QStringLiteral("chiavetta"))),
      stato(std::make_unique<Modscheda2>(dati)),
      m(*stato)
{
    ui::Dialogs::instance().setBackend(dialogs);
    // The data is copied before any database is opened; aguiungiNord runs as the copy's callback.
    CopiaDatiIniziali(dati, aggiungiNord);
    QDir().mkpath(supporto);
    m.ImpostazioniSpool.outputFolder = radice.filePath(QStringLiteral("Stampe"));
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));
    m.DBIndicatori = db::openDatabase(m.percorsoDati(archivi::Indicatori));
    m.DBObiettivi = db::openDatabase(m.percorsoDati(archivi::Obiettivi));
    m.AliasSede = QStringLiteral("Nord");
    // The recordset stands on Nord's row, and the term type and grade are read from it.
    m.RstScuola = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE aliassede = ?"), {m.AliasSede});
    m.TrimQuad = m.RstScuola->text(QStringLiteral("trimquad"));
    m.GradoScuola = m.RstScuola->text(QStringLiteral("grado"));
    m.NrTriQua = 1;
}

TrasferimentoTest::~TrasferimentoTest()
{
    // The state is destroyed while the scripted backend is still installed; only then is the
    // backend removed.
    stato.reset();
    ui::Dialogs::instance().setBackend(nullptr);
}

void TrasferimentoTest::classe(const QString &nome, const QStringList &cognomi)
{
    // CreaTabellaClasse works on m.NomeClasse, so the name is set for the call and then put back,
    // leaving the open class unchanged.
    const QString corrente = m.NomeClasse;
    m.NomeClasse = nome;
    CreaTabellaClasse(m);
    m.NomeClasse = corrente;
    RegistraClasse(*m.DBScuola, nome, AliasSedeDi(nome));
    const auto righe = m.DBValutazioni->openRecordset(nome);
    for (int i = 0; i < cognomi.size(); ++i) {
        righe->addNew();
        // Codes are row indices as text, the surname doubles as the first name, and the section is
        // the second character of the name: "3B_..." gives "B".
        righe->setValue(QStringLiteral("codice"), QString::number(i));
        righe->setValue(QStringLiteral("cognome"), cognomi.at(i));
        righe->setValue(QStringLiteral("nome"), cognomi.at(i));
        righe->setValue(QStringLiteral("quadrimestre"), 1);
        righe->setValue(QStringLiteral("sezione"), nome.mid(1, 1));
        righe->update();
    }
}

int TrasferimentoTest::registrate(const QString &classe)
{
    // Gives 0 for a class never registered, and more than 1 if the same name was registered twice.
    return m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM TabClassi WHERE classe = ?"), {classe})
        ->recordCount();
}

QStringList TrasferimentoTest::cognomi(db::Database &archivio, const QString &tabella)
{
    QStringList elenco;
    const auto righe = archivio.openRecordset(tabella);
    for (righe->moveFirst(); !righe->eof(); righe->moveNext())
        elenco.append(righe->text(QStringLiteral("cognome")));
    return elenco;
}

QString TrasferimentoTest::scrivi(const QString &nome, const QByteArray &contenuto)
{
    // WriteOnly truncates an existing file; the result of open is not checked, and the QFile
    // closes when it goes out of scope.
    const QString percorso = QDir(supporto).filePath(nome);
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    f.write(contenuto);
    return percorso;
}

QByteArray TrasferimentoTest::leggi(const QString &percorso)
{
    // If the file cannot be opened, readAll returns an empty array.
    QFile f(percorso);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
