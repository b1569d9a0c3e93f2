#pragma once

#include <QString>
#include <QStringList>

// A print system of the tests' own: a CUPS scheduler started once for the test program, on a socket
// in a temporary folder, never the machine's. Its queues are made from CUPS's generic PostScript
// driver and print each job into a file of its own, which is read back as the printer takes it
// (ghostscript): each page's paper, and whether the job asked for both sides and to turn on the
// short edge. Outside a StampantiDiProva the program finds no print system at all.
//
// A machine without the scheduler, the driver or ghostscript fails the test that needs them, saying
// which is missing (scripts/setup installs them), never passes it; so does one without CUPS's
// printer simulator or D-Bus, for the tests of Diretta.
class StampantiDiProva {
public:
    // Office printers, as schools have them.
    static const QString Ufficio;    // A4 by default, A3 too, with its duplexer installed
    static const QString Aula;       // A4 only, one side only
    static const QString Segreteria; // A4 and A3, set to print both sides unless a job says otherwise
    // A driverless network printer, as CUPS sets one up from what the printer says of itself
    // (lpadmin -m everywhere), made with CUPS's printer simulator: see diretta().
    static const QString Diretta;

    // Every queue enabled and accepting, as it was made, Ufficio the default, no job left; the
    // program's print system pointed at the scheduler's socket for as long as this lives.
    StampantiDiProva();
    ~StampantiDiProva();
    StampantiDiProva(const StampantiDiProva &) = delete;
    StampantiDiProva &operator=(const StampantiDiProva &) = delete;

    // Whether the scheduler runs; the test has failed saying why when it does not.
    bool pronte() const;
    // The queues as at the start again.
    void azzera();

    void predefinita(const QString &coda);
    // The print system runs, but no printer is its default.
    void nessunaPredefinita();
    // As CUPS leaves a queue after a printer's error: it takes jobs and holds them.
    void ferma(const QString &coda, const QString &motivo = QString());
    // It takes no job.
    void rifiuta(const QString &coda);
    // A job held in the queue, as the program leaves one it was sending when the print system stopped
    // answering, marked with who sent it ("pid@host").
    void lasciato(const QString &coda, const QString &mittente);
    // The scheduler stops answering (its process stopped) and answers again.
    void sospendi();
    void riprendi();
    // From now on the program reaches the scheduler over TCP, as a school's print server, through a
    // bridge that can stop it the moment a request arrives: at 127.0.0.1, or at this machine's
    // network address, as a print server on another machine (the test fails when there is none: ask
    // conIndirizzoDiRete first).
    enum class Server { QuestaMacchina, AltraMacchina };
    void perRete(Server server = Server::QuestaMacchina);
    // Whether this machine has a network address but 127.0.0.1, for a print server of another machine.
    bool conIndirizzoDiRete() const;
    enum class Richiesta { Documento, DopoIlDocumento, DopoLAvvio };
    // Over TCP, the scheduler stops answering (as sospendi()) the moment the program sends it a
    // document, makes the request that follows one (the job's start), or the one after the start.
    void sospendiAlla(Richiesta richiesta);

    // The queue's printer is at a name the network does not know, as one switched off that no longer
    // answers to it.
    void senzaIndirizzo(const QString &coda);
    // The queue's printer is at an address where nothing listens (a free port of 127.0.0.1), as a
    // network printer switched off or unplugged: every connection to it is refused.
    void spenta(const QString &coda);
    // The queue prints only for who gives a password.
    void conPassword(const QString &coda);
    // The queue holds every job until someone releases it.
    void trattieneFinoAlRilascio(const QString &coda);
    // Diretta, started the first time, made the default.
    void diretta();
    // While it has a job, the queue's printer reports that state (a printer-state-reasons keyword,
    // "media-empty-error") and holds the job, until azzera(); "" prints every job at once.
    void riporta(const QString &coda, const QString &stato);

    // Diretta takes each job at once and prints it for that many seconds, as a printer still busy with
    // the run's other jobs, until azzera().
    void stampaPer(int secondi);
    // The jobs the queue is printing now: for Diretta, those its printer has not finished.
    int inStampa(const QString &coda);

    // What the queue printed since this began, one line a job, once it printed everything it took:
    // its pages as "<paper> <sides> x<pages>" ("A3 2 lati corto x6", "A4 1 lato x1"), groups of
    // like pages in order, joined by ", ".
    QStringList lavori(const QString &coda);
    // The jobs the queue holds without printing.
    int trattenuti(const QString &coda);
};

// The tests' main, first: the program finds no print system, the machine's never, but the one a test
// gives it. Last: the scheduler, if one was started, is stopped and its folder removed.
void SenzaSistemaDiStampa();
void ChiudiStampantiDiProva();
