// Times the program's start from the launch of its process to the password frame, with 60 and with
// 960 classes, in two ways taken in turns: after a run that ended normally (the check of every page
// of Valutazioni.mdb runs beside the password frame) and after one that did not (that check is made
// before, as every start made it before). The data is what a school gathers over the years: sites
// of 60 classes (15 a school year over four years), 25 pupils a class with two terms of grades and
// judgements.
//
//   startup_bench [runs] [folder]
//
// The data is made in a temporary folder, or in `folder` and kept there for the next run.

#include "bench_common.h"
#include "main/data_check.h"
#include "main/favvio.h"
#include "main/password.h"
#include "main/sites.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/ui/widgets.h"
#include "shared/class_table.h"
#include "shared/state.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

qint64 adesso()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The program as main() runs it, up to the password frame shown; prints the nanoseconds since the
// launch (given by the parent, on the same clock), then ends as a run that ends normally.
int avvio(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Schede di valutazione"));
    ui::CaricaTraduzioneItaliana(app);
    ui::TestoSempliceOvunque(app);
    const QString cartellaDati = QString::fromLocal8Bit(argv[2]);
    const qint64 lancio = QString::fromLatin1(argv[3]).toLongLong();

    Modscheda2 m(cartellaDati);
    Favvio *favvio = AvviaProgramma(m);
    if (!favvio)
        return 1;
    QCoreApplication::processEvents();
    const qint64 fatto = adesso() - lancio;
    std::printf("%lld\n", fatto);
    std::fflush(stdout);
    favvio->FineRegolare();
    return 0;
}

// A data folder as the first start makes it, with `classi` classes in sites of 60.
void preparaDati(const QString &cartella, int classi, const QString &sorgenti)
{
    Modscheda2 m(cartella);
    PreparaCartellaDati(m, sorgenti);
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));
    const QString password = HashPassword(PasswordPredefinita(cartella));

    // One class filled by the program's own record sets, then copied as a whole into the others.
    const QString modello = QStringLiteral("1A_2023_24_Modello");
    m.NomeClasse = modello;
    CreaTabellaClasse(m);
    {
        auto rs = m.DBValutazioni->openRecordset(modello);
        const QString giudizio = QStringLiteral("L'alunno partecipa con interesse alle attività proposte, rispetta le "
                                                "regole della convivenza e collabora con i compagni. ").repeated(7);
        for (int termine = 1; termine <= 2; ++termine)
            for (int i = 0; i < 25; ++i) {
                rs->addNew();
                rs->setValue(QStringLiteral("cognome"), QStringLiteral("Cognome%1").arg(i + 10));
                rs->setValue(QStringLiteral("nome"), QStringLiteral("Nome%1").arg(i));
                rs->setValue(QStringLiteral("sex"), i % 2 ? QStringLiteral("F") : QStringLiteral("M"));
                rs->setValue(QStringLiteral("quadrimestre"), termine);
                rs->setValue(QStringLiteral("data"), QDate(2024, 1, 30));
                rs->setValue(QStringLiteral("giudizio"), giudizio);
                for (const char *materia : {"ita", "sto", "geo", "mat", "sci", "ing", "ls2", "ear", "ete", "efi", "emu"})
                    rs->setValue(QLatin1String(materia), QStringLiteral("8"));
                rs->update();
            }
    }
    m.DBValutazioni->beginTransaction();
    m.DBScuola->beginTransaction();
    for (int sede = 0; sede < classi / 60; ++sede) {
        const QString alias = QStringLiteral("Sede%1").arg(sede + 1);
        AggiungiSede(*m.DBScuola,
                     {QStringLiteral("ISTITUTO COMPRENSIVO"), QStringLiteral("SCUOLA ") + alias,
                      QStringLiteral("Via Roma 1"), QStringLiteral("Roma"), QStringLiteral("Maria Bianchi"),
                      QStringLiteral("QUADRIMESTRE"), QStringLiteral("Scuola Secondaria di I grado"), alias},
                     password);
        for (int anno = 2023; anno <= 2026; ++anno)
            for (int corso = 1; corso <= 3; ++corso)
                for (QChar sezione : QStringLiteral("ABCDE")) {
                    const QString classe = QStringLiteral("%1%2_%3_%4_%5")
                                               .arg(corso)
                                               .arg(sezione)
                                               .arg(anno)
                                               .arg((anno + 1) % 100, 2, 10, QLatin1Char('0'))
                                               .arg(alias);
                    m.NomeClasse = classe;
                    CreaTabellaClasse(m);
                    m.DBValutazioni->execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
                                                 .arg(db::quoteClassTable(classe), db::quoteClassTable(modello)));
                    RegistraClasse(*m.DBScuola, classe, alias);
                }
        m.DBScuola->execute(QStringLiteral("UPDATE scuola SET classe = ? WHERE aliassede = ?"),
                            {QStringLiteral("2B_2026_27_") + alias, alias});
    }
    m.DBValutazioni->dropTable(modello);
    m.DBScuola->execute(QStringLiteral("UPDATE ultsede SET ultimasede = 'Sede1'"));
    m.DBValutazioni->commit();
    m.DBScuola->commit();
    m.DBValutazioni->execute(QStringLiteral("VACUUM"));
    ChiudiArchivi(m);
}

// Nanoseconds from the launch to the password frame, one run, after a run that ended normally or
// not.
qint64 misura(const QString &cartella, bool dopoChiusuraRegolare)
{
    if (!dopoChiusuraRegolare)
        UltimaChiusuraRegolare(cartella); // reads the record away, as a killed run leaves none
    QProcess figlio;
    figlio.setProgram(QCoreApplication::applicationFilePath());
    const qint64 lancio = adesso();
    figlio.setArguments({QStringLiteral("--avvio"), cartella, QString::number(lancio)});
    figlio.start();
    if (!figlio.waitForFinished(60000) || figlio.exitCode() != 0)
        fail(QStringLiteral("the start-up failed: ") + QString::fromLocal8Bit(figlio.readAllStandardError()));
    return QString::fromLatin1(figlio.readAllStandardOutput()).trimmed().toLongLong();
}

double mediana(QList<qint64> valori)
{
    std::sort(valori.begin(), valori.end());
    const qsizetype n = valori.size();
    return (n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2.0) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && qstrcmp(argv[1], "--avvio") == 0)
        return avvio(argc, argv);

    QCoreApplication app(argc, argv);
    const int prove = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 11;
    QTemporaryDir temporanea;
    const QString casa = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath() : temporanea.path();
    // The backup folder exists: no first backup at the start.
    QDir().mkpath(QDir(casa).filePath(QStringLiteral("TEMP/ZadizoreBackUp")));
    qputenv("HOME", QFile::encodeName(casa));
    QDir().mkpath(QDir(casa).filePath(QStringLiteral("dati")));
    const QString sorgenti =
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/perschedafine/defaults"));

    std::printf("cores %d, %d runs each\n", QThread::idealThreadCount(), prove);
    for (const int classi : {60, 960}) {
        const QString cartella = QDir(casa).filePath(QStringLiteral("dati/%1").arg(classi));
        if (!QFileInfo::exists(cartella)) {
            QDir().mkpath(cartella);
            preparaDati(cartella, classi, sorgenti);
        }
        misura(cartella, true); // the file cache warm, as at a school's second start of the day
        QList<qint64> regolare, interrotta;
        for (int i = 0; i < prove; ++i) {
            regolare.append(misura(cartella, true));
            interrotta.append(misura(cartella, false));
        }
        const auto riga = [](const char *come, const QList<qint64> &tempi) {
            std::printf("  %-44s %.3f s (min %.3f, max %.3f)\n", come, mediana(tempi),
                        *std::min_element(tempi.begin(), tempi.end()) / 1e9,
                        *std::max_element(tempi.begin(), tempi.end()) / 1e9);
        };
        std::printf("%d classes, Valutazioni.mdb %.1f MB\n", classi,
                    QFileInfo(db::resolveFile(cartella, archivi::Valutazioni)).size() / 1e6);
        riga("after a normal end (pages checked beside):", regolare);
        riga("after an interrupted run (pages checked first):", interrotta);
        std::printf("  ratio %.2f\n", mediana(interrotta) / mediana(regolare));
    }
    return 0;
}
