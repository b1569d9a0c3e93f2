#pragma once

#include <QByteArray>
#include <QString>
#include <mutex>
#include <netinet/in.h>
#include <thread>

// A way to a CUPS scheduler over TCP, as a school reaches its print server: every connection to a
// port of 127.0.0.1, or of this machine's network address from this machine, is passed on to the
// scheduler's socket, byte for byte but the host a request names. It can stop the scheduler
// (SIGSTOP) the moment a request of a kind reaches it, before the scheduler reads any of it, as a
// print server that stops answering halfway through a job.
class PonteDiRete {
public:
    PonteDiRete(const QString &socket, qint64 scheduler);
    ~PonteDiRete();
    PonteDiRete(const PonteDiRete &) = delete;
    PonteDiRete &operator=(const PonteDiRete &) = delete;

    // "" when it listens, or why not.
    const QString &errore() const { return m_errore; }
    QString indirizzo() const { return QStringLiteral("127.0.0.1:%1").arg(m_porta); }
    // At this machine's network address, as a print server on another machine is reached; "" when
    // the machine has none but 127.0.0.1.
    QString indirizzoDiRete() const;

    // The next request of that IPP operation stops the scheduler; with `dopo`, the first request
    // after one of it.
    void fermaAl(int operazione, bool dopo);

private:
    void passa();
    bool ferma(const QByteArray &visto, qsizetype nuovi);

    QByteArray m_socket;
    qint64 m_scheduler;
    int m_ascolto = -1;
    int m_ascoltoDiRete = -1;
    in_addr_t m_ipDiRete = 0;
    QString m_diRete;
    int m_portaDiRete = 0;
    int m_sveglia[2] = {-1, -1};
    int m_porta = 0;
    QString m_errore;
    std::mutex m_mutex;
    int m_operazione = 0;
    bool m_dopo = false;
    bool m_armato = false;
    std::thread m_filo;
};

// A free port of 127.0.0.1, for a server about to listen on it; 0 when there is none.
int PortaLibera();
