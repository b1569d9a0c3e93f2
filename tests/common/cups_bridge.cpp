#include "common/cups_bridge.h"

#include <QList>
#include <optional>
#include <tuple>
#include <utility>
#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What follows an IPP request's eight-byte header (version, operation, request id): the operation
// attributes, opened by the charset libcups always sends first.
const QByteArray Attributi = QByteArray("\x01\x47\x00\x12", 4) + "attributes-charset";

bool scriviTutto(int fd, const char *dati, qsizetype quanti)
{
    while (quanti > 0) {
        const ssize_t scritti = ::write(fd, dati, size_t(quanti));
        if (scritti <= 0)
            return false;
        dati += scritti;
        quanti -= scritti;
    }
    return true;
}

// A socket listening on a free port of that address (127.0.0.1 unless told), and the port; -1 when
// there is none.
std::pair<int, int> inAscolto(in_addr_t indirizzoIp = htonl(INADDR_LOOPBACK))
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = indirizzoIp;
    socklen_t lunghezza = sizeof indirizzo;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&indirizzo), sizeof indirizzo) != 0 || ::listen(fd, 16) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&indirizzo), &lunghezza) != 0) {
        if (fd >= 0)
            ::close(fd);
        return {-1, 0};
    }
    return {fd, ntohs(indirizzo.sin_port)};
}

int versoIlSocket(const QByteArray &percorso)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    qstrncpy(indirizzo.sun_path, percorso.constData(), sizeof indirizzo.sun_path);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&indirizzo), sizeof indirizzo) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// An IPv4 address of this machine's but 127.0.0.1's, of an interface that is up.
std::optional<in_addr> DiRete()
{
    ifaddrs *interfacce = nullptr;
    if (::getifaddrs(&interfacce) != 0)
        return std::nullopt;
    std::optional<in_addr> trovato;
    for (const ifaddrs *i = interfacce; i && !trovato; i = i->ifa_next) {
        const bool acceso = (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK);
        if (acceso && i->ifa_addr && i->ifa_addr->sa_family == AF_INET)
            trovato = reinterpret_cast<const sockaddr_in *>(i->ifa_addr)->sin_addr;
    }
    ::freeifaddrs(interfacce);
    return trovato;
}

} // namespace

int PortaLibera()
{
    const auto [fd, porta] = inAscolto();
    if (fd >= 0)
        ::close(fd);
    return porta;
}

PonteDiRete::PonteDiRete(const QString &socket, qint64 scheduler) : m_socket(socket.toUtf8()), m_scheduler(scheduler)
{
    std::tie(m_ascolto, m_porta) = inAscolto();
    if (m_ascolto < 0 || ::pipe2(m_sveglia, O_CLOEXEC) != 0) {
        m_errore = QStringLiteral("il ponte verso il server di stampa non ascolta su 127.0.0.1");
        return;
    }
    if (const std::optional<in_addr> diRete = DiRete()) {
        std::tie(m_ascoltoDiRete, m_portaDiRete) = inAscolto(diRete->s_addr);
        m_ipDiRete = diRete->s_addr;
        char testo[INET_ADDRSTRLEN] = {};
        m_diRete = QString::fromLatin1(::inet_ntop(AF_INET, &*diRete, testo, sizeof testo));
    }
    m_filo = std::thread([this] { passa(); });
}

QString PonteDiRete::indirizzoDiRete() const
{
    return m_ascoltoDiRete < 0 ? QString() : QStringLiteral("%1:%2").arg(m_diRete).arg(m_portaDiRete);
}

PonteDiRete::~PonteDiRete()
{
    if (m_filo.joinable()) {
        [[maybe_unused]] const ssize_t svegliato = ::write(m_sveglia[1], "x", 1);
        m_filo.join();
    }
    for (const int fd : {m_ascolto, m_ascoltoDiRete, m_sveglia[0], m_sveglia[1]})
        if (fd >= 0)
            ::close(fd);
}

void PonteDiRete::fermaAl(int operazione, bool dopo)
{
    const std::lock_guard<std::mutex> chiuso(m_mutex);
    m_operazione = operazione;
    m_dopo = dopo;
    m_armato = false;
}

// Whether the bytes a client sent, of which the last `nuovi` are new, start a request that stops the
// scheduler.
bool PonteDiRete::ferma(const QByteArray &visto, qsizetype nuovi)
{
    const std::lock_guard<std::mutex> chiuso(m_mutex);
    for (qsizetype at = visto.indexOf(Attributi); at >= 0; at = visto.indexOf(Attributi, at + 1)) {
        if (at < 6 || at + Attributi.size() <= visto.size() - nuovi || m_operazione == 0)
            continue;
        const int operazione = (uchar(visto[at - 6]) << 8) | uchar(visto[at - 5]);
        if (m_armato || (operazione == m_operazione && !m_dopo)) {
            m_operazione = 0;
            return true;
        }
        m_armato = operazione == m_operazione;
    }
    return false;
}

void PonteDiRete::passa()
{
    struct Coppia {
        int cliente; // -1 once the client closed its side: the scheduler still reads what it sent
        int server;
        QByteArray coda; // the last bytes the client sent, where a request's start may begin
        bool diRete;     // come to the network address
    };
    // The scheduler, reached on its socket, takes only requests addressed to localhost: one to the
    // network address is readdressed. libcups writes a request's header in one piece, which the
    // bridge reads in one.
    const QByteArray ospiteDiRete = "\r\nHost: " + indirizzoDiRete().toLatin1() + "\r\n";
    const QByteArray ospiteLocale = "\r\nHost: localhost\r\n";
    QList<Coppia> coppie;
    for (;;) {
        // poll leaves the network listener out when there is none (-1).
        QList<pollfd> attesi = {{m_sveglia[0], POLLIN, 0}, {m_ascolto, POLLIN, 0}, {m_ascoltoDiRete, POLLIN, 0}};
        for (const Coppia &c : coppie)
            attesi << pollfd{c.cliente, POLLIN, 0} << pollfd{c.server, POLLIN, 0};
        if (::poll(attesi.data(), nfds_t(attesi.size()), -1) < 0)
            continue;
        if (attesi[0].revents)
            break;
        // A pair accepted below is polled from the next round on: this one acts only on those polled.
        const qsizetype sondate = (attesi.size() - 3) / 2;
        for (const qsizetype a : {1, 2}) {
            if (!(attesi[a].revents & POLLIN))
                continue;
            sockaddr_in da{};
            socklen_t lunghezza = sizeof da;
            const int cliente = ::accept4(attesi[a].fd, reinterpret_cast<sockaddr *>(&da), &lunghezza, SOCK_CLOEXEC);
            // At the network address, only this machine is let through to the scheduler.
            const bool diRete = a == 2;
            const bool ammesso = cliente >= 0 && (!diRete || da.sin_addr.s_addr == m_ipDiRete);
            const int server = ammesso ? versoIlSocket(m_socket) : -1;
            if (server >= 0)
                coppie.append({cliente, server, {}, diRete});
            else if (cliente >= 0)
                ::close(cliente);
        }
        QList<qsizetype> chiuse;
        for (qsizetype i = 0; i < sondate; ++i) {
            Coppia &c = coppie[i];
            char buffer[65536];
            if (attesi[3 + 2 * i].revents) {
                const ssize_t letti = ::read(c.cliente, buffer, sizeof buffer);
                if (letti > 0) {
                    const QByteArray visto = c.coda + QByteArray(buffer, letti);
                    if (ferma(visto, letti))
                        ::kill(pid_t(m_scheduler), SIGSTOP);
                    c.coda = visto.right(Attributi.size() + 8);
                }
                QByteArray dati(buffer, letti > 0 ? letti : 0);
                if (c.diRete)
                    dati.replace(ospiteDiRete, ospiteLocale);
                // As TCP does, the client's end closes only its way: the scheduler reads the rest.
                if (letti <= 0 || !scriviTutto(c.server, dati.constData(), dati.size())) {
                    ::shutdown(c.server, SHUT_WR);
                    ::close(c.cliente);
                    c.cliente = -1;
                }
            }
            if (attesi[4 + 2 * i].revents) {
                const ssize_t letti = ::read(c.server, buffer, sizeof buffer);
                if (letti <= 0)
                    chiuse.prepend(i);
                else if (c.cliente >= 0)
                    scriviTutto(c.cliente, buffer, letti);
            }
        }
        for (const qsizetype i : chiuse) {
            if (coppie[i].cliente >= 0)
                ::close(coppie[i].cliente);
            ::close(coppie[i].server);
            coppie.removeAt(i);
        }
    }
    for (const Coppia &c : coppie) {
        if (c.cliente >= 0)
            ::close(c.cliente);
        ::close(c.server);
    }
}
