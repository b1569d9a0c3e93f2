/*
 * Runs a private CUPS scheduler for the tests and offers, through StampantiDiProva, ways to shape
 * its queues and read what they printed. The scheduler is made on first need and kept in a
 * function-local static until ChiudiStampantiDiProva; a failed start is kept too, so every later
 * call sees the same error. It serves three queues, Ufficio, Aula and Segreteria, whose shell
 * backend writes each job as a numbered PostScript file, and on request a driverless queue,
 * Diretta, backed by ippeveprinter on a private D-Bus. Changes made with cambia are undone by
 * azzera, which each StampantiDiProva runs on construction; lavori waits for a queue to drain and
 * summarises its output pages through ghostscript.
 */
#include "common/cups_server.h"

#include "common/cups_bridge.h"
#include "print/spool/process_group.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cups/cups.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

// Queue names: avvia makes the first three, and Diretta exists only once avviaDiretta has
// succeeded.
const QString StampantiDiProva::Ufficio = QStringLiteral("Ufficio");
const QString StampantiDiProva::Aula = QStringLiteral("Aula");
const QString StampantiDiProva::Segreteria = QStringLiteral("Segreteria");
const QString StampantiDiProva::Diretta = QStringLiteral("Diretta");

namespace {

// Where the program looks for a print system when no test gives it one: nothing is there.
QByteArray Nessuno()
{
    // Nothing in this file creates that folder, so libcups pointed at this socket finds no
    // scheduler.
    return QDir::temp().filePath(QStringLiteral("schede-nessun-sistema-di-stampa/cups.sock")).toUtf8();
}

// Driver source that ppdc compiles into generic.ppd; avvia refuses to start without it.
const char *const Driver = "/usr/share/cups/drv/sample.drv";
// Its helper folders are linked into the private ServerBin.
const char *const Filtri = "/usr/lib/cups";
// CUPS's own backend of network printers.
const char *const BackendIpp = "/usr/lib/cups/backend/ipp";

// What a printer does before it prints a job: it reports the state written in the file $stato (a
// printer-state-reasons keyword, as riporta() writes it) and holds the job while the file says so, a
// minute at most.
const QByteArray RiportaStato = R"sh(s="$(cat "$stato" 2>/dev/null)"
if [ -n "$s" ]; then
  trap 'echo "STATE: -$s" >&2; exit 0' TERM
  echo "STATE: +$s" >&2
  i=0
  while [ "$(cat "$stato" 2>/dev/null)" = "$s" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
  echo "STATE: -$s" >&2
fi
)sh";

// Writes each job into a file of its own, named by the job's number, in the folder its device names.
const QByteArray Backend = R"sh(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct cartella "Unknown" "Cartella"'; exit 0; }
stato="${DEVICE_URI#cartella:}.stato"
)sh" + RiportaStato + R"sh(out="${DEVICE_URI#cartella:}/$(printf %06d "$1").ps"
if [ $# -ge 6 ]; then cat "$6" > "$out.part"; else cat > "$out.part"; fi && mv "$out.part" "$out"
)sh";

// What ghostscript tells of each page as it prints it: its size, and the last Duplex and Tumble the
// job asked for.
const char *const Lettore = R"(/SchedeDuplex false def /SchedeTumble false def
/setpagedevice {
  dup /Duplex known { dup /Duplex get /SchedeDuplex exch store } if
  dup /Tumble known { dup /Tumble get /SchedeTumble exch store } if
  systemdict /setpagedevice get exec
} bind def
<< /EndPage {
  exch pop dup 2 ne {
    (PAGINA ) print currentpagedevice /PageSize get aload pop exch round cvi =only ( ) print round cvi =only
    ( ) print SchedeDuplex =only ( ) print SchedeTumble =only (\n) print flush
  } if 2 ne
} >> setpagedevice
)";

// What the printer simulator runs for each job, named by it: it prints for as many seconds as the
// file $0.durata says, none without it, and ends at once when the file goes.
const QByteArray ComandoDiretta = "#!/bin/sh\nstato=\"$0.stato\"\n" + RiportaStato + R"sh(d="$(cat "$0.durata" 2>/dev/null)"
i=0
while [ -n "$d" ] && [ -f "$0.durata" ] && [ $i -lt $((d * 10)) ]; do sleep 0.1; i=$((i + 1)); done
)sh";

// Owns one cupsd with its temporary folder and, once asked for, the TCP bridge, the private D-Bus
// and the printer simulator; the constructor does all the setup and keeps the outcome in m_errore.
class Scheduler {
public:
    Scheduler() { m_errore = avvia(); }
    ~Scheduler()
    {
        ::kill(pid_t(m_cupsd.processId()), SIGCONT);
        // The bridge goes before the scheduler it forwards to; then each child started with
        // print::inOwnGroup is handed to print::endGroup.
        m_ponte.reset();
        print::endGroup(m_cupsd);
        print::endGroup(m_simulatore);
        print::endGroup(m_bus);
    }

    const QString &errore() const { return m_errore; }
    // This path is both cupsd's Listen address and the CUPS_SERVER that comando and connessione
    // use.
    QString socket() const { return m_cartella.filePath(QStringLiteral("cups.sock")); }
    // Output folder of a file-backed queue; uri() makes it the queue's device, so the backend
    // writes there.
    QString uscita(const QString &coda) const { return m_cartella.filePath(QStringLiteral("uscita/") + coda); }
    QString lettore() const { return m_cartella.filePath(QStringLiteral("lettore.ps")); }
    qint64 pid() const { return m_cupsd.processId(); }
    const QStringList &code() const { return m_code; }
    // How long Diretta prints each job (ComandoDiretta).
    QString durata() const { return m_cartella.filePath(QStringLiteral("diretta.sh.durata")); }
    // The file whose state the queue's printer reports (RiportaStato).
    QString stato(const QString &coda) const
    {
        // Each file sits where its script looks: ComandoDiretta reads $0.stato beside diretta.sh,
        // and the backend reads its device folder plus .stato, so Ufficio gives
        // <folder>/uscita/Ufficio.stato.
        return coda == StampantiDiProva::Diretta ? m_cartella.filePath(QStringLiteral("diretta.sh.stato"))
                                                 : uscita(coda) + QStringLiteral(".stato");
    }

    // The bridge over TCP, made the first time; nullptr when it cannot listen.
    PonteDiRete *ponte()
    {
        // A bridge that failed to listen is kept, so each later call reports the same failure
        // again and returns nullptr.
        if (!m_ponte)
            m_ponte = std::make_unique<PonteDiRete>(socket(), pid());
        if (!m_ponte->errore().isEmpty()) {
            ADD_FAILURE() << m_ponte->errore().toStdString();
            return nullptr;
        }
        return m_ponte.get();
    }

    // Changes a queue with lpadmin, to be undone by ripristina().
    void cambia(const QString &coda, const QStringList &come, const QStringList &prima)
    {
        // The undo arguments are queued in call order, one entry per call, so two changes of the
        // same queue are undone in the order they were made.
        EXPECT_EQ(comando(QStringLiteral("lpadmin"), QStringList{QStringLiteral("-p"), coda} + come), QString());
        m_ripristini.append(QStringList{QStringLiteral("-p"), coda} + prima);
    }
    QString ripristina()
    {
        QString errore;
        // std::exchange empties the list before the commands run, so a failing undo is reported
        // once and not retried; the errors are concatenated.
        for (const QStringList &argomenti : std::exchange(m_ripristini, {}))
            errore += comando(QStringLiteral("lpadmin"), argomenti);
        return errore;
    }
    // The cartella scheme selects bin/backend/cartella, which strips the scheme to find the
    // folder.
    QString uri(const QString &coda) const { return QStringLiteral("cartella:") + uscita(coda); }

    // The printer simulator, its D-Bus and the queue Diretta, made the first time; "" or why not.
    QString avviaDiretta()
    {
        // Cached outcome: once Diretta is a queue or an error is stored, nothing is retried and
        // the same result comes back.
        if (m_code.contains(StampantiDiProva::Diretta) || !m_erroreDiretta.isEmpty())
            return m_erroreDiretta;
        m_erroreDiretta = faiDiretta();
        if (m_erroreDiretta.isEmpty())
            m_code.append(StampantiDiProva::Diretta);
        return m_erroreDiretta;
    }


    // Runs a CUPS command on this scheduler; "" or why it failed.
    QString comando(const QString &programma, const QStringList &argomenti) const
    {
        // Looks only in /usr/sbin and /usr/bin; a missing program is returned as the error instead
        // of run.
        const QString percorso =
            QStandardPaths::findExecutable(programma, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        if (percorso.isEmpty())
            return programma + QStringLiteral(" non è installato (scripts/setup lo installa)");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // CUPS_SERVER sends the command to this scheduler's socket instead of the system's;
        // LC_ALL=C keeps its messages in the C locale.
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(percorso, argomenti);
        // After 30 s the process is killed and waited for, so no child is left running.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return programma + QStringLiteral(" non è finito");
        }
        const QString detto = QString::fromLocal8Bit(p.readAll());
        // The merged output is returned only on a nonzero exit, prefixed by the program's name;
        // success gives an empty string.
        return p.exitCode() == 0 ? QString() : programma + QStringLiteral(": ") + detto;
    }

    // Opens a connection to it; nullptr when it does not answer.
    http_t *connessione() const
    {
        // A host that is a socket path makes libcups use the local domain socket, so port 0 goes
        // unused; the connection is blocking and unencrypted, with a 5 s timeout.
        return httpConnect2(socket().toUtf8().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5000,
                            nullptr);
    }

private:
    QString faiDiretta()
    {
        const QString simulatore =
            QStandardPaths::findExecutable(QStringLiteral("ippeveprinter"), {QStringLiteral("/usr/sbin")});
        const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (simulatore.isEmpty() || bus.isEmpty())
            return QStringLiteral("manca ippeveprinter o dbus-daemon (scripts/setup installa cups-ipp-utils e "
                                  "dbus-daemon)");
        // The simulator will not start without a D-Bus to announce itself on: one of its own, which
        // tells its address once it listens.
        const QString indirizzoBus = QStringLiteral("unix:path=") + m_cartella.filePath(QStringLiteral("bus"));
        print::inOwnGroup(m_bus, true);
        // --print-address writes the bus address to stdout once it listens, so the first readable
        // output marks it ready.
        m_bus.start(bus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                          QStringLiteral("--print-address"), QStringLiteral("--address=") + indirizzoBus});
        if (!m_bus.waitForReadyRead(20000))
            return QStringLiteral("dbus-daemon non parte: %1").arg(m_bus.errorString());
        const QString comandoDiretta = m_cartella.filePath(QStringLiteral("diretta.sh"));
        // Executable by all; its error is checked only after the spool folder is made and the port
        // is taken.
        const QString errore = scrivi(QStringLiteral("diretta.sh"), ComandoDiretta,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QDir(m_cartella.path()).mkpath(QStringLiteral("diretta"));
        // 0 when no port is free; PortaLibera closes its socket, leaving the port for the
        // simulator to bind.
        const int porta = PortaLibera();
        if (!errore.isEmpty())
            return errore;
        if (porta == 0)
            return QStringLiteral("nessuna porta libera su 127.0.0.1");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The simulator's system bus is the private one just started.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), indirizzoBus);
        m_simulatore.setProcessEnvironment(env);
        // Its log of every request goes to a file, never to a pipe that fills up.
        const QString log = m_cartella.filePath(QStringLiteral("log/diretta"));
        m_simulatore.setProcessChannelMode(QProcess::MergedChannels);
        // With merged channels, both stdout and stderr go to log/diretta, a folder avvia made.
        m_simulatore.setStandardOutputFile(log);
        print::inOwnGroup(m_simulatore, true);
        // -r off disables DNS-SD registration, -d is its spool, -c the command run for each job,
        // and -f the only format it accepts.
        m_simulatore.start(simulatore, {QStringLiteral("-r"), QStringLiteral("off"), QStringLiteral("-n"),
                                        QStringLiteral("localhost"), QStringLiteral("-p"), QString::number(porta),
                                        QStringLiteral("-d"), m_cartella.filePath(QStringLiteral("diretta")),
                                        QStringLiteral("-c"), comandoDiretta, QStringLiteral("-f"),
                                        QStringLiteral("application/pdf"), QStringLiteral("Diretta")});
        QElapsedTimer attesa;
        attesa.start();
        // Polls every 50 ms until a TCP connection succeeds; a simulator that exits, or 20 s
        // without an answer, returns the log as the error.
        for (;;) {
            if (http_t *http = httpConnect2("localhost", porta, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000,
                                            nullptr)) {
                httpClose(http);
                break;
            }
            if (m_simulatore.state() == QProcess::NotRunning || attesa.elapsed() > 20000) {
                QFile detto(log);
                detto.open(QIODevice::ReadOnly);
                return QStringLiteral("ippeveprinter non risponde: %1").arg(QString::fromLocal8Bit(detto.readAll()));
            }
            QThread::msleep(50);
        }
        // -m everywhere builds the queue from the printer's own IPP attributes, and -E enables it
        // and lets it accept jobs.
        return comando(QStringLiteral("lpadmin"),
                       {QStringLiteral("-p"), StampantiDiProva::Diretta, QStringLiteral("-E"), QStringLiteral("-v"),
                        QStringLiteral("ipp://localhost:%1/ipp/print").arg(porta), QStringLiteral("-m"),
                        QStringLiteral("everywhere")});
    }


    QString scrivi(const QString &nome, const QByteArray &testo, QFile::Permissions permessi = {})
    {
        QFile f(m_cartella.filePath(nome));
        // A short write counts as failure; permissions are set only when some were given.
        if (!f.open(QIODevice::WriteOnly) || f.write(testo) != testo.size())
            return QStringLiteral("non si scrive %1").arg(f.fileName());
        f.close();
        if (permessi)
            f.setPermissions(permessi);
        return QString();
    }

    QString avvia()
    {
        // Steps in order: prerequisites, folders and links, configuration files, the PPDs, cupsd,
        // then the three queues; the message of the first failing step is the result.
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd non è installato (scripts/setup installa cups-daemon)");
        // All prerequisites are checked before anything is written.
        for (const char *necessario :
             {Driver, "/usr/lib/cups/filter/pdftops", "/usr/lib/cups/filter/pstops", BackendIpp})
            if (!QFile::exists(QString::fromLatin1(necessario)))
                return QStringLiteral("manca %1 (scripts/setup installa cups-filters e cups-core-drivers)")
                    .arg(QString::fromLatin1(necessario));
        if (QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty())
            return QStringLiteral("ghostscript non è installato");
        if (!m_cartella.isValid())
            return QStringLiteral("non si crea la cartella del server di stampa");
        // The filters run as the user lp when the scheduler runs as root: they go through it.
        QFile::setPermissions(m_cartella.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                     | QFile::ExeOther);
        QDir base(m_cartella.path());
        // Folders named by cups-files.conf below; making spool/tmp also makes spool.
        for (const char *d : {"root", "spool/tmp", "cache", "state", "log", "bin/backend", "ppd"})
            base.mkpath(QString::fromLatin1(d));
        // Helper folders of the system's CUPS are linked into the private bin, and absent ones are
        // skipped; bin/backend stays a real folder, so it can hold the cartella script next to a
        // link to the ipp backend.
        for (const char *d : {"filter", "daemon", "notifier", "monitor", "driver", "cgi-bin"}) {
            const QString da = QDir(QString::fromLatin1(Filtri)).filePath(QString::fromLatin1(d));
            if (QFile::exists(da))
                QFile::link(da, base.filePath(QStringLiteral("bin/") + QString::fromLatin1(d)));
        }
        const QFile::Permissions eseguibile = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // Errors accumulate with +=, so the single check after the configuration files stops on
        // any of them.
        QString errore = scrivi(QStringLiteral("bin/backend/cartella"), Backend, eseguibile);
        QFile::link(QString::fromLatin1(BackendIpp), base.filePath(QStringLiteral("bin/backend/ipp")));
        errore += scrivi(QStringLiteral("lettore.ps"), Lettore);
        for (const QString &coda : {StampantiDiProva::Ufficio, StampantiDiProva::Aula, StampantiDiProva::Segreteria}) {
            base.mkpath(uscita(coda));
            // Output folders are writable by everyone, since the backend may run as a user other
            // than the test's.
            QFile::setPermissions(uscita(coda), eseguibile | QFile::WriteGroup | QFile::WriteOther);
        }
        // SystemGroup takes the effective group, or root when it has no name; a run that is not
        // root also names its own user and group as User and Group.
        const bool root = ::geteuid() == 0;
        const group *gruppo = ::getgrgid(::getegid());
        const passwd *utente = ::getpwuid(::geteuid());
        QByteArray file = "ServerRoot " + base.filePath("root").toUtf8() + "\nStateDir " + base.filePath("state").toUtf8()
                        + "\nCacheDir " + base.filePath("cache").toUtf8() + "\nRequestRoot "
                        + base.filePath("spool").toUtf8() + "\nTempDir " + base.filePath("spool/tmp").toUtf8()
                        + "\nServerBin " + base.filePath("bin").toUtf8() + "\nErrorLog "
                        + base.filePath("log/error_log").toUtf8() + "\nAccessLog " + base.filePath("log/access_log").toUtf8()
                        + "\nPageLog " + base.filePath("log/page_log").toUtf8() + "\nPrintcap " + base.filePath("printcap").toUtf8()
                        + "\nFileDevice Yes\n";
        file += "SystemGroup " + QByteArray(gruppo ? gruppo->gr_name : "root") + "\n";
        if (!root && utente)
            file += "User " + QByteArray(utente->pw_name) + "\nGroup " + QByteArray(gruppo ? gruppo->gr_name : "") + "\n";
        errore += scrivi(QStringLiteral("root/cups-files.conf"), file);
        // cupsd listens only on the private socket; the default policy lets everyone do
        // everything, while the password policy asks for Basic authentication to submit or
        // validate a job.
        errore += scrivi(QStringLiteral("root/cupsd.conf"),
                         "Listen " + socket().toUtf8()
                             + "\nLogLevel warn\nWebInterface No\nBrowsing Off\nDefaultShared No\n"
                               "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
                               // A queue that prints only for who gives a password.
                               "<Policy password>\n  <Limit Create-Job Print-Job Print-URI Validate-Job Send-Document>\n"
                               "    AuthType Basic\n    Require valid-user\n    Order deny,allow\n  </Limit>\n"
                               "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        if (!errore.isEmpty())
            return errore;

        // CUPS's generic PostScript driver, and the same with A4 alone.
        QProcess ppdc;
        // ppdc writes one PPD per printer of the driver source into ppd; only generic.ppd is used.
        ppdc.start(QStringLiteral("ppdc"), {QStringLiteral("-d"), base.filePath(QStringLiteral("ppd")),
                                            QString::fromLatin1(Driver)});
        if (!ppdc.waitForFinished(30000) || ppdc.exitCode() != 0)
            return QStringLiteral("ppdc non fa il driver PostScript generico (scripts/setup installa cups-ppdc): %1")
                .arg(QString::fromLocal8Bit(ppdc.readAllStandardError()));
        const QString generico = base.filePath(QStringLiteral("ppd/generic.ppd"));
        QFile ppd(generico);
        if (!ppd.open(QIODevice::ReadOnly))
            return QStringLiteral("ppdc non ha fatto generic.ppd");
        // Matches an option line of a paper keyword, with an optional localization prefix, and
        // captures the choice: *PageSize Letter/US Letter is dropped and *PageSize A4/A4 is kept.
        static const QRegularExpression formato(
            QStringLiteral("^\\*(?:\\w+\\.)?(?:PageSize|PageRegion|ImageableArea|PaperDimension) (\\w+)/"));
        // Any default of those keywords is rewritten, so *DefaultPageSize: Letter becomes
        // *DefaultPageSize: A4.
        static const QRegularExpression predefinito(
            QStringLiteral("^\\*Default(PageSize|PageRegion|ImageableArea|PaperDimension): .*$"));
        QByteArray soloA4;
        for (const QByteArray &riga : ppd.readAll().split('\n')) {
            const QString r = QString::fromLatin1(riga);
            const QRegularExpressionMatch m = formato.match(r);
            if (m.hasMatch() && m.captured(1) != QLatin1String("A4"))
                continue;
            // Lines that match no paper option, defaults included, are kept; r is copied because
            // replace changes its string in place.
            soloA4 += QString(r).replace(predefinito, QStringLiteral("*Default\\1: A4")).toLatin1() + '\n';
        }
        errore = scrivi(QStringLiteral("ppd/soloA4.ppd"), soloA4);
        if (!errore.isEmpty())
            return errore;

        // -f keeps cupsd in the foreground as the QProcess child; -c and -s name the two files
        // written above.
        print::inOwnGroup(m_cupsd, true);
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), base.filePath(QStringLiteral("root/cupsd.conf")),
                              QStringLiteral("-s"), base.filePath(QStringLiteral("root/cups-files.conf"))});
        if (!m_cupsd.waitForStarted())
            return QStringLiteral("cupsd non parte: %1").arg(m_cupsd.errorString());
        QElapsedTimer attesa;
        attesa.start();
        // Same wait as for the simulator: 50 ms steps for up to 20 s, ending early if cupsd exits,
        // with its output and error_log as the error.
        for (;;) {
            if (http_t *http = connessione()) {
                httpClose(http);
                break;
            }
            if (m_cupsd.state() == QProcess::NotRunning || attesa.elapsed() > 20000) {
                QFile log(base.filePath(QStringLiteral("log/error_log")));
                log.open(QIODevice::ReadOnly);
                return QStringLiteral("cupsd non risponde: %1%2")
                    .arg(QString::fromLocal8Bit(m_cupsd.readAll()), QString::fromLocal8Bit(log.readAll()));
            }
            QThread::msleep(50);
        }
        struct Coda {
            // A reference to the static names, which outlive this function.
            const QString &nome;
            const char *ppd;
            QStringList opzioni;
        };
        // Ufficio uses the generic driver with Option1 set, Aula offers A4 alone, and Segreteria
        // is Ufficio defaulting to long-edge duplex.
        const Coda code[] = {
            {StampantiDiProva::Ufficio, "ppd/generic.ppd", {"Option1=True", "PageSize=A4"}},
            {StampantiDiProva::Aula, "ppd/soloA4.ppd", {"PageSize=A4"}},
            {StampantiDiProva::Segreteria, "ppd/generic.ppd", {"Option1=True", "PageSize=A4", "Duplex=DuplexNoTumble"}},
        };
        for (const Coda &c : code) {
            QStringList argomenti = {QStringLiteral("-p"), c.nome, QStringLiteral("-E"), QStringLiteral("-v"),
                                     uri(c.nome), QStringLiteral("-P"),
                                     base.filePath(QString::fromLatin1(c.ppd))};
            for (const QString &o : c.opzioni)
                argomenti << QStringLiteral("-o") << o;
            // The first queue lpadmin fails on ends the start; queues made before it are already
            // in m_code.
            if (const QString e = comando(QStringLiteral("lpadmin"), argomenti); !e.isEmpty())
                return e;
            m_code.append(c.nome);
        }
        return QString();
    }

    // Removed with its contents when the scheduler is destroyed.
    QTemporaryDir m_cartella{QDir::temp().filePath(QStringLiteral("schede-cups-XXXXXX"))};
    QProcess m_cupsd;
    QString m_errore;
    QStringList m_code;
    QList<QStringList> m_ripristini;
    std::unique_ptr<PonteDiRete> m_ponte;
    QProcess m_bus;
    QProcess m_simulatore;
    QString m_erroreDiretta;
};

std::unique_ptr<Scheduler> &IlScheduler()
{
    // Lives from the first Avviato to ChiudiStampantiDiProva or program exit, shared by every
    // test.
    static std::unique_ptr<Scheduler> scheduler;
    return scheduler;
}

Scheduler *Avviato()
{
    // Made on the first call only; a scheduler that failed to start stays, so every later call
    // returns nullptr without retrying.
    if (!IlScheduler())
        IlScheduler() = std::make_unique<Scheduler>();
    return IlScheduler()->errore().isEmpty() ? IlScheduler().get() : nullptr;
}

// The jobs of the queue not yet printed or given up.
int Attivi(const Scheduler &s, const QString &coda)
{
    // -1 without a connection; otherwise the count of pending, held and processing jobs, as
    // CUPS_WHICHJOBS_ACTIVE selects.
    http_t *http = s.connessione();
    if (!http)
        return -1;
    cups_job_t *lavori = nullptr;
    const int n = cupsGetJobs2(http, &lavori, coda.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(n, lavori);
    httpClose(http);
    return n;
}

QString Carta(int larghezza, int altezza)
{
    // Sizes are in points, with three points of slack and either orientation: 842 x 595 gives A4,
    // and 612 x 792 gives 612x792.
    const auto circa = [](int a, int b) { return std::abs(a - b) <= 3; };
    const int corto = std::min(larghezza, altezza);
    const int lungo = std::max(larghezza, altezza);
    if (circa(corto, 595) && circa(lungo, 842))
        return QStringLiteral("A4");
    if (circa(corto, 842) && circa(lungo, 1191))
        return QStringLiteral("A3");
    return QStringLiteral("%1x%2").arg(larghezza).arg(altezza);
}

// A job's pages as the printer takes them.
QString Lavoro(const Scheduler &s, const QString &file)
{
    QProcess gs;
    // Runs lettore.ps before the job, so each page prints one PAGINA line; after 60 s gs is killed
    // and whatever it printed so far is used.
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNODISPLAY"), QStringLiteral("-dNOPAUSE"),
                                    QStringLiteral("-dBATCH"), QStringLiteral("-dNOSAFER"), s.lettore(), file});
    if (!gs.waitForFinished(60000)) {
        gs.kill();
        gs.waitForFinished();
    }
    QStringList gruppi;
    QString ultima;
    int quante = 0;
    // Emits the current run of equal pages, and does nothing before the first page.
    const auto chiudi = [&] {
        if (quante > 0)
            gruppi << QStringLiteral("%1 x%2").arg(ultima).arg(quante);
    };
    for (const QString &riga : QString::fromLatin1(gs.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList p = riga.split(QLatin1Char(' '));
        // A PAGINA line has five fields: the word, then width, height, Duplex and Tumble; other
        // output is skipped.
        if (p.size() != 5 || p[0] != QLatin1String("PAGINA"))
            continue;
        // Duplex false means one side; with Duplex, Tumble true means the short edge and false the
        // long one.
        const QString lati = p[3] != QLatin1String("true") ? QStringLiteral("1 lato")
                             : p[4] == QLatin1String("true") ? QStringLiteral("2 lati corto")
                                                             : QStringLiteral("2 lati lungo");
        const QString pagina = Carta(p[1].toInt(), p[2].toInt()) + QLatin1Char(' ') + lati;
        // Consecutive equal pages form one group: three simplex A4 pages then two long-edge duplex
        // A4 pages give "A4 1 lato x3, A4 2 lati lungo x2".
        if (pagina != ultima) {
            chiudi();
            ultima = pagina;
            quante = 0;
        }
        ++quante;
    }
    chiudi();
    return gruppi.isEmpty() ? QStringLiteral("nessuna pagina leggibile") : gruppi.join(QStringLiteral(", "));
}

} // namespace

StampantiDiProva::StampantiDiProva()
{
    // On failure only the error is reported; every method checks Avviato again, so each does
    // nothing.
    if (!Avviato()) {
        ADD_FAILURE() << "the tests' print system does not start: " << IlScheduler()->errore().toStdString();
        return;
    }
    azzera();
}

void StampantiDiProva::azzera()
{
    Scheduler *s = Avviato();
    if (!s)
        return;
    ::kill(pid_t(s->pid()), SIGCONT);
    cupsSetServer(s->socket().toUtf8().constData());
    const QStringList &code = s->code();
    // Removing the state and duration files releases jobs held by RiportaStato or ComandoDiretta.
    for (const QString &coda : code)
        QFile::remove(s->stato(coda));
    QFile::remove(s->durata());
    // cancel -a -x purges every job, then every queue is enabled and accepting and Ufficio becomes
    // the default, before the queued cambia changes are undone.
    for (const auto &[programma, argomenti] :
         {std::pair(QStringLiteral("cancel"), QStringList{QStringLiteral("-a"), QStringLiteral("-x")}),
          std::pair(QStringLiteral("cupsenable"), code), std::pair(QStringLiteral("cupsaccept"), code),
          std::pair(QStringLiteral("lpadmin"), QStringList{QStringLiteral("-d"), Ufficio})}) {
        if (const QString e = s->comando(programma, argomenti); !e.isEmpty())
            ADD_FAILURE() << e.toStdString();
    }
    if (const QString e = s->ripristina(); !e.isEmpty())
        ADD_FAILURE() << e.toStdString();
    // Only the file-backed queues have output folders to empty.
    for (const QString &coda : {Ufficio, Aula, Segreteria}) {
        QDir uscita(s->uscita(coda));
        for (const QString &f : uscita.entryList(QDir::Files))
            uscita.remove(f);
    }
}

StampantiDiProva::~StampantiDiProva()
{
    riprendi();
    // Libcups is pointed at the socket path where no scheduler runs, so later code finds no print
    // system unless a test sets one.
    cupsSetServer(Nessuno().constData());
}

bool StampantiDiProva::pronte() const
{
    return Avviato() != nullptr;
}

void StampantiDiProva::predefinita(const QString &coda)
{
    if (Scheduler *s = Avviato(); s) {
        EXPECT_EQ(s->comando(QStringLiteral("lpadmin"), {QStringLiteral("-d"), coda}), QString());
    }
}

void StampantiDiProva::nessunaPredefinita()
{
    // CUPS forgets its default only with the printer: a queue of a moment is made the default and removed.
    Scheduler *s = Avviato();
    if (!s)
        return;
    const QString provvisoria = QStringLiteral("Provvisoria");
    // Made without -E: the queue is never enabled, only named the default and then deleted.
    EXPECT_EQ(s->comando(QStringLiteral("lpadmin"), {QStringLiteral("-p"), provvisoria, QStringLiteral("-v"),
                                                     QStringLiteral("cartella:") + s->uscita(provvisoria)}),
              QString());
    EXPECT_EQ(s->comando(QStringLiteral("lpadmin"), {QStringLiteral("-d"), provvisoria}), QString());
    EXPECT_EQ(s->comando(QStringLiteral("lpadmin"), {QStringLiteral("-x"), provvisoria}), QString());
}

void StampantiDiProva::ferma(const QString &coda, const QString &motivo)
{
    QStringList argomenti = {coda};
    // With a reason, cupsdisable gets -r so the queue reports it.
    if (!motivo.isEmpty())
        argomenti = QStringList{QStringLiteral("-r"), motivo, coda};
    if (Scheduler *s = Avviato(); s) {
        EXPECT_EQ(s->comando(QStringLiteral("cupsdisable"), argomenti), QString());
    }
}

void StampantiDiProva::rifiuta(const QString &coda)
{
    if (Scheduler *s = Avviato(); s) {
        EXPECT_EQ(s->comando(QStringLiteral("cupsreject"), {coda}), QString());
    }
}

void StampantiDiProva::lasciato(const QString &coda, const QString &mittente)
{
    if (Scheduler *s = Avviato(); s) {
        // -H indefinite holds the job; the schede-invio option carries the sender, and lettore.ps
        // serves as the document.
        EXPECT_EQ(s->comando(QStringLiteral("lp"), {QStringLiteral("-d"), coda, QStringLiteral("-H"),
                                                    QStringLiteral("indefinite"), QStringLiteral("-o"),
                                                    QStringLiteral("schede-invio=") + mittente, s->lettore()}),
                  QString());
    }
}

void StampantiDiProva::sospendi()
{
    // Stops the scheduler process; riprendi, azzera and the destructor resume it.
    if (Scheduler *s = Avviato(); s)
        ::kill(pid_t(s->pid()), SIGSTOP);
}

void StampantiDiProva::riprendi()
{
    if (Scheduler *s = Avviato(); s)
        ::kill(pid_t(s->pid()), SIGCONT);
}

void StampantiDiProva::perRete(Server server)
{
    if (PonteDiRete *ponte = Avviato() ? Avviato()->ponte() : nullptr; ponte) {
        // Disarms any stop that an earlier sospendiAlla left pending.
        ponte->fermaAl(0, false);
        const QString indirizzo = server == Server::QuestaMacchina ? ponte->indirizzo() : ponte->indirizzoDiRete();
        EXPECT_FALSE(indirizzo.isEmpty()) << "this machine has no network address but 127.0.0.1";
        cupsSetServer(indirizzo.toUtf8().constData());
    }
}

bool StampantiDiProva::conIndirizzoDiRete() const
{
    const PonteDiRete *ponte = Avviato() ? Avviato()->ponte() : nullptr;
    return ponte && !ponte->indirizzoDiRete().isEmpty();
}

void StampantiDiProva::sospendiAlla(Richiesta richiesta)
{
    if (PonteDiRete *ponte = Avviato() ? Avviato()->ponte() : nullptr; ponte)
        ponte->fermaAl(richiesta == Richiesta::DopoLAvvio ? IPP_OP_SET_JOB_ATTRIBUTES : IPP_OP_SEND_DOCUMENT,
                       richiesta != Richiesta::Documento);
}

void StampantiDiProva::senzaIndirizzo(const QString &coda)
{
    if (Scheduler *s = Avviato(); s) {
        // The .invalid domain never resolves, so the job cannot reach any printer.
        s->cambia(coda, {QStringLiteral("-v"), QStringLiteral("ipp://stampante-spenta.invalid/ipp/print")},
                  {QStringLiteral("-v"), s->uri(coda)});
    }
}

void StampantiDiProva::spenta(const QString &coda)
{
    if (Scheduler *s = Avviato(); s) {
        // A port just found free, with nothing listening on it, so connections are refused.
        const int porta = PortaLibera();
        EXPECT_NE(porta, 0) << "no free port on 127.0.0.1";
        s->cambia(coda, {QStringLiteral("-v"), QStringLiteral("ipp://127.0.0.1:%1/ipp/print").arg(porta)},
                  {QStringLiteral("-v"), s->uri(coda)});
    }
}

void StampantiDiProva::conPassword(const QString &coda)
{
    if (Scheduler *s = Avviato(); s) {
        // The password policy in cupsd.conf asks for Basic authentication to submit jobs.
        s->cambia(coda, {QStringLiteral("-o"), QStringLiteral("printer-op-policy=password")},
                  {QStringLiteral("-o"), QStringLiteral("printer-op-policy=default")});
    }
}

void StampantiDiProva::trattieneFinoAlRilascio(const QString &coda)
{
    if (Scheduler *s = Avviato(); s) {
        // Every new job is held until it is released.
        s->cambia(coda, {QStringLiteral("-o"), QStringLiteral("job-hold-until-default=indefinite")},
                  {QStringLiteral("-o"), QStringLiteral("job-hold-until-default=no-hold")});
    }
}

void StampantiDiProva::diretta()
{
    Scheduler *s = Avviato();
    if (!s)
        return;
    // A failed start is cached, so later calls report the same error; a successful one makes
    // Diretta the default.
    if (const QString e = s->avviaDiretta(); !e.isEmpty())
        ADD_FAILURE() << "the driverless printer does not start: " << e.toStdString();
    else
        predefinita(Diretta);
}

void StampantiDiProva::riporta(const QString &coda, const QString &stato)
{
    if (Scheduler *s = Avviato(); s) {
        QFile file(s->stato(coda));
        // The keyword makes the printer report +keyword and hold the job while the file still
        // holds it, for at most 600 checks of 0.1 s.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(stato.toUtf8()) == stato.toUtf8().size());
    }
}

void StampantiDiProva::stampaPer(int secondi)
{
    if (Scheduler *s = Avviato(); s) {
        QFile file(s->durata());
        // ComandoDiretta counts d × 10 steps of 0.1 s: 3 gives 30 steps, about three seconds per
        // job, and removing the file ends it early.
        const QByteArray testo = QByteArray::number(secondi);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(testo) == testo.size());
    }
}

int StampantiDiProva::inStampa(const QString &coda)
{
    Scheduler *s = Avviato();
    http_t *http = s ? s->connessione() : nullptr;
    if (!http)
        return -1;
    cups_job_t *lavori = nullptr;
    const int n = cupsGetJobs2(http, &lavori, coda.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    int stampando = 0;
    for (int i = 0; i < n; ++i)
        stampando += lavori[i].state == IPP_JSTATE_PROCESSING ? 1 : 0;
    cupsFreeJobs(n, lavori);
    httpClose(http);
    return stampando;
}

QStringList StampantiDiProva::lavori(const QString &coda)
{
    Scheduler *s = Avviato();
    if (!s)
        return {QStringLiteral("nessun server di stampa")};
    QElapsedTimer attesa;
    attesa.start();
    // Polls every 100 ms until no job is active, for at most two minutes, then reads whatever the
    // folder holds.
    while (Attivi(*s, coda) != 0) {
        if (attesa.elapsed() > 120000) {
            ADD_FAILURE() << coda.toStdString() << " has not printed its jobs in two minutes";
            break;
        }
        QThread::msleep(100);
    }
    QStringList lavori;
    const QDir uscita(s->uscita(coda));
    // Names are job numbers padded to six digits, so name order is job order (job 7 writes
    // 000007.ps); a .ps.part still being written is left out.
    for (const QString &f : uscita.entryList({QStringLiteral("*.ps")}, QDir::Files, QDir::Name))
        lavori << Lavoro(*s, uscita.filePath(f));
    return lavori;
}

int StampantiDiProva::trattenuti(const QString &coda)
{
    Scheduler *s = Avviato();
    // All active jobs count, held or not; -1 when the scheduler is down.
    return s ? Attivi(*s, coda) : -1;
}

void ChiudiStampantiDiProva()
{
    // Destroys the scheduler through its destructor; the next Avviato starts a new one.
    IlScheduler().reset();
}

void SenzaSistemaDiStampa()
{
    qputenv("CUPS_SERVER", Nessuno());
    // cupsSetServer(nullptr) drops the explicit server, so libcups falls back to CUPS_SERVER,
    // which now names the socket path where nothing runs.
    cupsSetServer(nullptr);
}
