#include "main/data_lock.h"

#include "main/data_check.h"
#include "main/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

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
    // Only a holder that no longer runs gives its lock up: taken by age, the lock of a copy open
    // since the morning on another computer of a shared folder would go to a start in the afternoon.
    m_file->setStaleLockTime(0);
    if (m_file->tryLock(0))
        return;
    if (m_file->error() == QLockFile::LockFailedError) {
        qint64 processo = 0;
        QString computer;
        QString programma;
        if (!m_file->getLockInfo(&processo, &computer, &programma))
            computer.clear();
        m_problema = MessaggioCartellaOccupata(cartellaDati, computer, QFileInfo(m_file->fileName()).owner(),
                                               !computer.isEmpty() && computer != QSysInfo::machineHostName());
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

QString MessaggioCartellaOccupata(const QString &cartellaDati, const QString &computer, const QString &utente,
                                  bool altroComputer)
{
    QString testo = QStringLiteral("Il programma è già aperto su questa cartella");
    if (!computer.isEmpty())
        testo += QStringLiteral(", sul computer %1").arg(computer);
    if (!utente.isEmpty())
        testo += QStringLiteral(", dall'utente %1").arg(utente);
    testo += QStringLiteral(":\n%1\n\nDue copie aperte sugli stessi archivi cancellerebbero l'una il lavoro "
                            "dell'altra, perciò questa si chiude senza aver cambiato nulla. Continua a lavorare "
                            "nella copia già aperta, oppure chiudila e riavvia il programma.")
                 .arg(QDir::toNativeSeparators(cartellaDati));
    if (altroComputer)
        testo += QStringLiteral("\n\nSe su quel computer il programma non è più aperto (per esempio il computer si è "
                                "spento senza chiuderlo), elimina il file %1 e riavvia il programma.")
                     .arg(QDir::toNativeSeparators(QDir(cartellaDati).filePath(BloccoCartellaDati::NomeFile())));
    return testo;
}
