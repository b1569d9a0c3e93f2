#include "main/data_lock.h"

#include "main/data_check.h"
#include "main/startup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace {

// The longest a copy starting may take between creating its lock file and writing its holder into
// it, with room for a loaded computer or a slow network folder.
constexpr qint64 AvvioDiUnaCopiaMs = 10000;

// An empty lock file of the last seconds, the one a copy starting has created and not written yet.
// Seconds either way: a shared folder's clock may run ahead of this computer's.
bool creatoDaUnaCopiaInAvvio(const QString &file)
{
    const QFileInfo info(file);
    return info.size() == 0 && qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) < AvvioDiUnaCopiaMs;
}

} // namespace

QString BloccoCartellaDati::NomeFile()
{
    return QStringLiteral("programma-aperto.lock");
}

BloccoCartellaDati::BloccoCartellaDati(const QString &cartellaDati)
{
    const QString cartella = QDir::toNativeSeparators(cartellaDati);
    if (!QDir().mkpath(cartellaDati)) {
        m_problema = QStringLiteral("Impossibile creare la cartella dei dati %1.").arg(cartella);
        return;
    }
    m_file = std::make_unique<QLockFile>(QDir(cartellaDati).filePath(NomeFile()));
    // A lock that names its holder is never given up for its age: taken by age, the lock of a copy
    // open since the morning on another computer of a shared folder would go to a start in the
    // afternoon.
    m_file->setStaleLockTime(0);
    if (m_file->tryLock(0))
        return;
    if (m_file->error() == QLockFile::LockFailedError) {
        qint64 processo = 0;
        QString computer;
        QString programma;
        TitolareBlocco titolare = TitolareBlocco::Ignoto;
        if (m_file->getLockInfo(&processo, &computer, &programma))
            titolare = computer.isEmpty() || computer == QSysInfo::machineHostName() ? TitolareBlocco::QuestoComputer
                                                                                     : TitolareBlocco::AltroComputer;
        else if (creatoDaUnaCopiaInAvvio(m_file->fileName()))
            titolare = TitolareBlocco::InAvvio;
        else if (prendiSenzaTitolare())
            return;
        m_problema = MessaggioCartellaOccupata(cartellaDati, computer, QFileInfo(m_file->fileName()).owner(), titolare);
    } else if (const QStringList bloccati = NonScrivibili(cartellaDati); !bloccati.isEmpty()) {
        m_problema = MessaggioNonScrivibili(bloccati, cartellaDati);
    } else {
        m_problema = QStringLiteral("Il programma non può partire: nella cartella dei dati %1 non riesce a creare il "
                                    "file %2, con cui impedisce che un'altra copia del programma apra gli stessi "
                                    "archivi. Controlla che sul disco ci sia spazio libero, poi riavvia il programma.")
                         .arg(cartella, NomeFile());
    }
    m_file.reset();
}

BloccoCartellaDati::~BloccoCartellaDati() = default;

// Takes over a lock file that names no holder. Qt takes a stale lock over holding the lock file
// beside it, named .rmlock: holding it too, of two starts on the same abandoned file only one
// removes it, and only while it is still the file judged, not the one the other has just created.
bool BloccoCartellaDati::prendiSenzaTitolare()
{
    QLockFile rimozione(m_file->fileName() + QStringLiteral(".rmlock"));
    return rimozione.tryLock(0) && !m_file->getLockInfo(nullptr, nullptr, nullptr) &&
           !creatoDaUnaCopiaInAvvio(m_file->fileName()) && m_file->removeStaleLockFile() && m_file->tryLock(0);
}

QString MessaggioCartellaOccupata(const QString &cartellaDati, const QString &computer, const QString &utente,
                                  TitolareBlocco titolare)
{
    const QString file = QDir::toNativeSeparators(QDir(cartellaDati).filePath(BloccoCartellaDati::NomeFile()));
    QString testo;
    QString continua =
        QStringLiteral("Continua a lavorare nella copia già aperta, oppure chiudila e riavvia il programma.");
    QString elimina;
    switch (titolare) {
    case TitolareBlocco::QuestoComputer:
    case TitolareBlocco::AltroComputer:
        testo = QStringLiteral("Il programma è già aperto su questa cartella");
        if (!computer.isEmpty())
            testo += QStringLiteral(", sul computer %1").arg(computer);
        if (!utente.isEmpty())
            testo += QStringLiteral(", dall'utente %1").arg(utente);
        if (titolare == TitolareBlocco::AltroComputer)
            elimina = QStringLiteral("Se su quel computer il programma non è più aperto (per esempio il computer si è "
                                     "spento senza chiuderlo), elimina il file %1 e riavvia il programma.")
                          .arg(file);
        break;
    case TitolareBlocco::InAvvio:
        // The file was created a moment ago: its owner is the user of the copy starting.
        testo = QStringLiteral("Un'altra copia del programma si sta aprendo su questa cartella");
        if (!utente.isEmpty())
            testo += QStringLiteral(", dall'utente %1").arg(utente);
        continua = QStringLiteral("Continua a lavorare nella copia che si sta aprendo.");
        elimina = QStringLiteral("Se fra qualche secondo il programma non risulta aperto su nessun computer, "
                                 "elimina il file %1 e riavvia il programma.")
                      .arg(file);
        break;
    case TitolareBlocco::Ignoto:
        // The owner of a file left behind tells nothing of who has the program open.
        testo =
            QStringLiteral("Il programma risulta già aperto su questa cartella, ma non si sa su quale computer");
        elimina = QStringLiteral("Se il programma non è aperto su nessun computer, elimina il file %1 e riavvia il "
                                 "programma.")
                      .arg(file);
        break;
    }
    testo += QStringLiteral(":\n%1\n\nDue copie aperte sugli stessi archivi cancellerebbero l'una il lavoro "
                            "dell'altra, perciò questa si chiude senza aver cambiato nulla. %2")
                 .arg(QDir::toNativeSeparators(cartellaDati), continua);
    if (!elimina.isEmpty())
        testo += QStringLiteral("\n\n") + elimina;
    return testo;
}
