#include "common/office.h"
#include "common/programs.h"
#include "platform/printer/pdf_device.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/spool/print_spool.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

// Through LibreOffice: slow (seconds), so one run covers the whole road.

using namespace print;

namespace {

QByteArray hash(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class SpoolThroughLibreOffice : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UfficioInstallato());
        ui::Dialogs::instance().setBackend(dialogs);
        settings.outputFolder = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
    }
    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
    QTemporaryDir dir;
    SpoolSettings settings;
};

} // namespace

TEST_F(SpoolThroughLibreOffice, CoverFilledBetweenTwoDrawnPagesComesOutInOrder)
{
    const QString data = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine");
    const QByteArray before = hash(data + QStringLiteral("/Pag1.doc"));
    const QString field = QStringLiteral("{\\field{\\*\\fldinst PAGE}}");

    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    word::Application app(spool, data);
    {
        PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"));
        p.setCurrentX(20);
        p.setCurrentY(20);
        p.print(QStringLiteral("PAGINA DISEGNATA UNO"));
        p.endDoc();

        word::StampaModelloWord run(app);
        ASSERT_TRUE(run.open(QStringLiteral("PAG1.DOC")));
        const QList<QPair<QString, QVariant>> values = {
            {"a1", QStringLiteral("ISTITUTO COMPRENSIVO STATALE")},
            {"a2", QStringLiteral("“Giovanni Pascoli”")},
            {"a20", QStringLiteral("Scuola Primaria")},
            {"a3", QStringLiteral("Via Roma, 1 - Città di Castello")},
            {"a4", QStringLiteral("dell'alunno")},
            {"a5", QStringLiteral("2008 - 2009")},
            {"a6", QStringLiteral("D'Angelo Niccolò")},
            {"a7", QStringLiteral("o")},
            {"a8", QStringLiteral("Città di Castello")},
            {"a9", QDate(2000, 5, 3)},
            {"a10", QStringLiteral("o")},
            {"a11", QStringLiteral("3^")},
            {"a12", field},
            {"a13", QStringLiteral("L'alunno è stato ammesso alla classe successiva.")},
            {"a15", QStringLiteral("Città di Castello")},
            {"a16", QStringLiteral("lì  12/06/2009")},
            {"a17", QVariant()}, // no value: the template's own text stays
            {"a18", QStringLiteral(" Ai fini della validità dell’anno, l'alunno ha conseguito una frequenza "
                                   "di almeno tre quarti dell’orario annuale personalizzato.")},
        };
        for (const auto &v : values)
            run.write(v.first, v.second);
        EXPECT_TRUE(run.print());
        run.close();

        p.print(QStringLiteral("PAGINA DISEGNATA TRE"));
        p.endDoc();
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(spool.delivered().size(), 1);
    const QString pdf = spool.delivered()[0];
    EXPECT_TRUE(TestoPaginaPdf(pdf, 1).simplified().contains(QStringLiteral("PAGINA DISEGNATA UNO")));
    const QString cover = TestoPaginaPdf(pdf, 2).simplified();
    for (const QString &expected :
         {QStringLiteral("ISTITUTO COMPRENSIVO STATALE"), QStringLiteral("DOCUMENTO DI VALUTAZIONE"),
          QStringLiteral("dell'alunno"), QStringLiteral("Anno scolastico 2008 - 2009"),
          QStringLiteral("Cognome e nome: D'Angelo Niccolò"), QStringLiteral("Nato a Città di Castello il 03/05/2000"),
          QStringLiteral("Iscritto alla classe 3^ sezione ") + field,
          QStringLiteral("Città di Castello lì 12/06/2009"), QStringLiteral("Il Dirigente Scolastico"),
          QStringLiteral("validità dell’anno, l'alunno ha conseguito")})
        EXPECT_TRUE(cover.contains(expected)) << expected.toStdString() << "\n in: " << cover.toStdString();
    EXPECT_TRUE(TestoPaginaPdf(pdf, 3).simplified().contains(QStringLiteral("PAGINA DISEGNATA TRE")));
    EXPECT_TRUE(TestoPaginaPdf(pdf, 4).simplified().isEmpty());
    EXPECT_EQ(hash(data + QStringLiteral("/Pag1.doc")), before);
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
}

TEST_F(SpoolThroughLibreOffice, AOneShotOfficeThatHangsIsEndedWithItsLauncherAndNothingIsLeft)
{
    // Past this without a document the office is taken for hung: seconds here, not a minute.
    settings.officeLimits.startMs = 2000;
    PrintSpool spool(settings);
    // The office the launcher starts is stopped as soon as it appears, as one that hangs.
    const QString ours = QDir::temp().filePath(OfficeConverter::profilePrefix(QCoreApplication::applicationPid()));
    std::atomic<bool> stop{false};
    std::atomic<qint64> stopped{0};
    std::thread stopper([&] {
        while (!stop && stopped == 0) {
            for (const qint64 pid : UfficiSu(ours)) {
                if (RigaDiComando(pid).value(0).endsWith("soffice.bin")) {
                    ::kill(pid_t(pid), SIGSTOP);
                    stopped = pid;
                }
            }
            QThread::msleep(5);
        }
    });
    spool.addDocument("{\\rtf1 x}", QStringLiteral("Pag1.doc"));
    stop = true;
    stopper.join();
    ASSERT_GT(stopped, 0);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("LibreOffice non ha terminato la conversione in tempo.\n"
                                                           "Non è stato stampato nulla.")});
    EXPECT_TRUE(FinisceEntro(stopped, 5000));
    EXPECT_EQ(UfficiSu(ours), QList<qint64>());
}
