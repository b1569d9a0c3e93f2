/*
 * Builds the data the tests run on: empty or first-start database folders, class tables with their
 * pupils, tables and templates read from the source tree, and a school's print layout.
 * SharedStateTest opens four archives of its data folder into `m`, keeps printed output inside
 * that folder and routes dialogs to the test's backend while it lives. creaClasse sets the class
 * that ApriTermine and ValoreAlunno use when none is given, so it comes before them. Helpers that
 * read files report problems as gtest failures; TempDataFolder alone throws.
 */
#include "common/fixtures.h"

#include "common/office.h"
#include "classes/open_class.h"
#include "main/default_data.h"
#include "main/startup.h"
#include "shared/print_layout.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/word/template_source.h"
#include "shared/class_table.h"

TempDataFolder::TempDataFolder()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    // Each archive is created and closed at once, leaving only its empty file for a later open.
    for (const QString &nome : {archivi::Valutazioni, archivi::Scuola, archivi::Indicatori, archivi::Obiettivi,
                                archivi::MediaVoti})
        db::createDatabase(m_dir.filePath(nome))->close();
}

SharedStateTest::SharedStateTest()
    : m(dati.path())
{
    // Printing writes into the test's own data folder, never elsewhere.
    m.ImpostazioniSpool.outputFolder = dati.filePath(QStringLiteral("Stampe"));
    m.ImpostazioniSpool.office = UfficioDeiTest();
    // MediaVoti is made by TempDataFolder but not opened here.
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));
    m.DBIndicatori = db::openDatabase(m.percorsoDati(archivi::Indicatori));
    m.DBObiettivi = db::openDatabase(m.percorsoDati(archivi::Obiettivi));
    ui::Dialogs::instance().setBackend(dialogs);
}

SharedStateTest::~SharedStateTest()
{
    // A failure among printed documents may come from the office missing: name it.
    if (HasFailure())
        UfficioInstallato();
    // Cleared so that no later test reaches this test's dialog backend.
    ui::Dialogs::instance().setBackend(nullptr);
}

void creaClasse(Modscheda2 &m, const QString &nome, const QList<QVariantMap> &alunni)
{
    // Set first because CreaTabellaClasse takes the class name from `m`; each map then becomes one
    // record, its keys used as field names.
    m.NomeClasse = nome;
    CreaTabellaClasse(m);
    auto rs = m.DBValutazioni->openRecordset(nome);
    for (const QVariantMap &alunno : alunni) {
        rs->addNew();
        for (auto it = alunno.begin(); it != alunno.end(); ++it)
            rs->setValue(it.key(), it.value());
        rs->update();
    }
}

void CaricaTabellaSpedita(db::Database &database, const QString &archivio, const QString &tabella)
{
    // The CSV is read from defaults/<archivio>/<tabella>.csv under the source tree.
    const defaultdata::TableSource fonte = defaultdata::readTableSource(
        QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/defaults/") + archivio + QLatin1Char('/') + tabella
            + QStringLiteral(".csv"),
        tabella);
    database.createTable(fonte.name, fonte.fields);
    auto rs = database.openRecordset(fonte.name);
    for (const QVariantList &riga : fonte.rows) {
        rs->addNew();
        // Values go in by column position, in the order the file gives them.
        for (int i = 0; i < riga.size(); ++i)
            rs->setValue(i, riga[i]);
        rs->update();
    }
}

void ApriTermine(Modscheda2 &m, int termine)
{
    // The term is narrowed to 16 bits, then that term's rows of the current class are opened.
    m.NrTriQua = qint16(termine);
    m.RstAlunni = ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, termine);
}

void CopiaDatiIniziali(const QString &cartella, PreparaDati prepara)
{
    struct Modello {
        QTemporaryDir cartella;
        bool pronto = false;
    };
    // One prepared folder per `prepara`, kept for the whole test program, so each kind of
    // first-start data is built only once.
    static std::map<PreparaDati, Modello> modelli;
    // Checked before `operator[]`, which would insert the entry.
    const bool nuovo = !modelli.count(prepara);
    Modello &modello = modelli[prepara];
    if (nuovo) {
        Modscheda2 s(modello.cartella.path());
        const bool fatta =
            !PreparaCartellaDati(s, QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/defaults")).isEmpty();
        if (fatta && prepara)
            prepara(s);
        // A failed build is remembered: every later call with the same `prepara` fails the
        // assertion without trying again.
        modello.pronto = fatta;
    }
    ASSERT_TRUE(modello.pronto) << "the first-start data folder could not be made";
    QDir().mkpath(cartella);
    // Only top-level files are copied, and QFile::copy leaves any file already at the destination
    // untouched.
    for (const QString &file : QDir(modello.cartella.path()).entryList(QDir::Files))
        QFile::copy(QDir(modello.cartella.path()).filePath(file), QDir(cartella).filePath(file));
}

void ScriviLayoutSede(db::Database &dbScuola, const QString &alias, const QStringList &pagina2,
                      const QStringList &pagina3, int maxOpzionali)
{
    auto layout = dbScuola.openRecordset(QStringLiteral("StampaVoti"));
    layout->addNew();
    layout->setValue(QStringLiteral("aliasscuola"), alias);
    layout->setValue(QStringLiteral("numrighepag1"), pagina2.size());
    layout->setValue(QStringLiteral("numrighepag2"), pagina3.size());
    // Eleven slots per page; unused ones get "*". With three names for pagina2, slots 0–2 hold
    // them and 3–10 hold "*", while numrighepag1 is 3.
    for (int i = 0; i < 11; ++i) {
        layout->setValue(PrimoCampoPag2 + i, i < pagina2.size() ? pagina2[i] : QStringLiteral("*"));
        layout->setValue(PrimoCampoPag3 + i, i < pagina3.size() ? pagina3[i] : QStringLiteral("*"));
    }
    layout->setValue(QStringLiteral("p3r11"), QString::number(maxOpzionali));
    layout->update();
}

QVariant ValoreAlunno(Modscheda2 &m, const QString &cognome, int termine, const QString &campo, const QString &classe)
{
    // An empty `classe` falls back to the current class; the value comes from the record the
    // recordset stands on.
    auto rs = m.DBValutazioni->openRecordset(
        QStringLiteral("SELECT * FROM ") + db::quoteClassTable(classe.isEmpty() ? m.NomeClasse : classe)
            + QStringLiteral(" WHERE cognome = ? AND quadrimestre = ?"),
        {cognome, termine});
    return rs->value(campo);
}

void CopiaModelliSpediti(const QString &cartella)
{
    const QDir spediti(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));
    for (const QString &f : spediti.entryList({QStringLiteral("*.doc")}, QDir::Files))
        QFile::copy(spediti.filePath(f), QDir(cartella).filePath(f));
}

bool ScriviModelloCambiato(const QString &cartella, const QString &descrizione,
                           const QList<std::pair<QRegularExpression, QString>> &cambi)
{
    const QDir sorgenti(QStringLiteral(SCHEDE_SOURCE_DIR "/tools/templates"));
    const auto leggi = [&sorgenti](const QString &nome) -> std::optional<QString> {
        QFile f(sorgenti.filePath(nome));
        // A name holding '/' is refused, so sources are read only from the templates folder
        // itself.
        if (nome.contains(QLatin1Char('/')) || !f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(f.readAll());
    };
    std::optional<QString> testo = leggi(descrizione);
    EXPECT_TRUE(testo) << descrizione.toStdString();
    if (!testo)
        return false;
    // Replacements run in list order, each on the text the previous ones left.
    for (const auto &[cercato, nuovo] : cambi)
        testo->replace(cercato, nuovo);
    try {
        // `leggi` is handed over so that the description can pull in other sources of the same
        // folder.
        for (const word::GeneratedTemplate &t : word::buildTemplates(*testo, leggi)) {
            QFile f(QDir(cartella).filePath(t.fileName));
            // A failed open or short write stops at once; templates written before it stay in
            // `cartella`.
            if (!f.open(QIODevice::WriteOnly) || f.write(t.rtf) != t.rtf.size()) {
                ADD_FAILURE() << t.fileName.toStdString();
                return false;
            }
        }
    } catch (const word::TemplateSourceError &e) {
        ADD_FAILURE() << descrizione.toStdString() << ": " << e.what();
        return false;
    }
    return true;
}

void ConservaPdf(const QStringList &file)
{
    const QString cartella = qEnvironmentVariable("SCHEDE_PDF");
    if (cartella.isEmpty())
        return;
    QDir().mkpath(cartella);
    // A parameterised test's name holds "/".
    const QString prova = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                              .replace(QLatin1Char('/'), QLatin1Char('_'));
    // Numbered from 1: a test "Stampa/2" with two files gives Stampa_2_1.pdf and Stampa_2_2.pdf.
    for (int i = 0; i < file.size(); ++i)
        QFile::copy(file[i], QDir(cartella).filePath(QStringLiteral("%1_%2.pdf").arg(prova).arg(i + 1)));
}

QByteArray ImmagineRtf(int larghezza, int altezza, Qt::GlobalColor colore)
{
    // About a dot every half millimetre.
    QImage immagine(qMax(1, larghezza / 28), qMax(1, altezza / 28), QImage::Format_RGB32);
    immagine.fill(colore);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    immagine.save(&png, "PNG");
    // The PNG goes in as hex, while picwgoal/pichgoal keep the asked size, so the picture shows at
    // that size whatever its pixel count.
    return "{\\pict\\pngblip\\picw" + QByteArray::number(immagine.width()) + "\\pich"
         + QByteArray::number(immagine.height()) + "\\picwgoal" + QByteArray::number(larghezza) + "\\pichgoal"
         + QByteArray::number(altezza) + " " + png.data().toHex() + "}";
}
