/*
 * Copies the data folder's files into a backup folder one by one. Each file is written under a
 * temporary name beside its destination and renamed over it only when complete, so a stopped or
 * failed copy leaves the previous one whole. CopiaDiSicurezza runs the damage check first, then
 * copies databases through the database engine and templates as plain files. It collects missing
 * templates and per-file errors in an EsitoCopiaSicurezza, which MessaggioCopiaSicurezza turns
 * into text. RimuoviCopieInterrotte finds leftovers by the same naming rule.
 */
#include "main/backup.h"

#include "main/data_check.h"
#include "platform/db/database.h"
#include "platform/db/jet_convert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

// The first five names of FileDiSicurezza are databases: they are copied through db::copyDatabase,
// and a missing one is an error.
constexpr int NumeroArchivi = 5;

// A copy is made under this name beside its destination, and takes the destination's place only
// when complete.
QString provvisoria(const QString &destinazione)
{
    // Example: obiettivi.mdb is built as obiettivi.mdb.nuova in the same folder.
    return destinazione + QStringLiteral(".nuova");
}

// Replaces the destination with the finished copy in one step.
void sostituisci(const QString &copia, const QString &destinazione)
{
    // std::filesystem::rename replaces an existing destination file; its error_code is turned into
    // an exception for copia's caller.
    std::error_code errore;
    std::filesystem::rename(QFile::encodeName(copia).toStdString(), QFile::encodeName(destinazione).toStdString(),
                            errore);
    if (errore)
        throw std::runtime_error(errore.message());
}

void copia(const QString &origine, const QString &destinazione, bool archivio)
{
    const QString nuova = provvisoria(destinazione);
    // A leftover from an earlier run is removed first, because QFile::copy does not write over an
    // existing file.
    QFile::remove(nuova);
    try {
        if (archivio) {
            db::copyDatabase(origine, nuova);
        } else {
            QFile file(origine);
            if (!file.copy(nuova))
                throw std::runtime_error(file.errorString().toStdString());
        }
        sostituisci(nuova, destinazione);
    } catch (...) {
        QFile::remove(nuova);
        throw;
    }
}

} // namespace

const QStringList &FileDiSicurezza()
{
    static const QStringList nomi = {
        "Valutazioni.mdb", "DBindicatori.mdb", "obiettivi.mdb", "DBscuola.mdb", "MediaVoti.mdb", "ReligioneT.doc",
        "ReligioneQ.doc", "CertificazioneCompetenze.doc", "CertificazioneCompetenzeA3RV.doc",
        "CertificazioneCompetenzeA3-1.doc", "CertificazioneCompetenzeTrasv.doc",
        "CertificazioneCompetenzeTrasvA3-1.doc", "CertificazioneCompetenzeTrasvA3-2.doc",
        "CertificazioneCompetenzeTrasvA3RV.doc", "giudiziolibroneclassi1e2.doc", "giudiziolibroneelem.doc",
        "libronecompleto.doc", "libronecompletoTRIM.doc", "GiudizioOrientativo.rtf", "MODattestatoMEDIE.doc",
        "MODattestato.doc", "MODattestatofronteretro.doc", "MODattestatofronteretroElem.doc",
        "MODattestatoMedieT.doc", "MOdattestatoRV-TrimElem.doc", "MODattestatoSecPag.doc",
        "MODattestatoSecPagElem.doc", "ModattestatoTrimPag1.doc", "ModattestatoTrimPag2.doc", "Pag1e4Q.doc",
        "Pag1e4QMEDIE.doc", "Pag1e4T.doc", "Pag1e4TMEDIE.doc", "Pag1e4_T23.doc", "Pag1.doc", "Pag1MEDIE.doc",
        "PAG1_Q2_T3.doc", "Pag2_9T1e2e3.doc", "Pag2_7Q1e2.doc", "Pag2_10T1e2e3.doc", "Pag2_8T1e2e3.doc",
        "Pag2_6T1e2e3.doc", "Pag2_10Q1e2.doc", "Pag2_9Q1e2.doc", "Pag2_8Q1e2.doc", "Pag2_6Q1e2.doc",
        "Pag2_7T1e2e3.doc", "Pag2e3_8T1e2e3.doc", "Pag2e3_8Q1e2.doc", "Pag2e3_7T1e2e3.doc", "Pag2e3_10T1e2e3.doc",
        "Pag2e3_9T1e2e3.doc", "Pag2e3_6T1e2e3.doc", "Pag2e3_10Q1e2.doc", "Pag2e3_9Q1e2.doc", "Pag2e3_6Q1e2.doc",
        "Pag2e3_7Q1e2.doc", "Pag3_6T1e2e3.doc", "Pag3_7T1e2e3.doc", "Pag3_10Q1e2.doc", "Pag3_9Q1e2.doc",
        "Pag3_8Q1e2.doc", "Pag3_6Q1e2.doc", "Pag3_10T1e2e3.doc", "Pag3_9T1e2e3.doc", "Pag3_8T1e2e3.doc",
        "Pag3_7Q1e2.doc", "Pag4Q.doc", "Pag4_Q2.doc", "Pag4T.doc", "Pag4_T23.doc", "Pag4QMEDIE.doc",
        "Pag4TMEDIE.doc", "Pag1423_6Q.doc", "Pag1423_6Q2.doc", "Pag1423_6QMEDIE.doc", "Pag1423_7Q.doc",
        "Pag1423_7Q2.doc", "Pag1423_7QMEDIE.doc", "Pag1423_8Q.doc", "Pag1423_8Q2.doc", "Pag1423_8QMEDIE.doc",
        "Pag1423_9Q.doc", "Pag1423_9Q2.doc", "Pag1423_9QMEDIE.doc", "Pag1423_10Q.doc", "Pag1423_10Q2.doc",
        "Pag1423_10QMEDIE.doc", "Pag1423_T6.doc", "Pag1423_T7.doc", "Pag1423_T8.doc", "Pag1423_T9.doc",
        "Pag1423_T10.doc", "TabelloneA4.doc", "TabelloneA3.doc", "TabelloneesameA4.doc", "TabelloneesameA3.doc",
        "verbale_esame1e4.doc", "verbale_esame2e3.doc", "verbale_esameRV2.doc", "verbale_esame1e4blank.doc",
        "verbale_esame2e3blank.doc", "verbale_esameRV2blank.doc", "Verbale_prove_scritteRV2.doc",
        "Verbale_prove_scritte1e4.doc", "Verbale_prove_scritte2e3.doc",
    };
    return nomi;
}

QString CartellaBackupPredefinita()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("TEMP/ZadizoreBackUp"));
}

void RimuoviCopieInterrotte(const QString &cartellaBackup)
{
    const QDir backup(cartellaBackup);
    for (const QString &nome : FileDiSicurezza()) {
        const QString nuova = provvisoria(backup.filePath(nome));
        QFile::remove(nuova);
        QFile::remove(db::partialFile(nuova));
    }
}

EsitoCopiaSicurezza ControllaPrimaDellaCopia(const QString &cartellaDati)
{
    EsitoCopiaSicurezza esito;
    // Any error from the check makes riuscita false, and the added line tells the user that
    // nothing was touched.
    esito.errori = ArchiviInutilizzabili(cartellaDati);
    if (!esito.riuscita())
        esito.errori.append(QStringLiteral("Non è stato copiato nulla: la copia di sicurezza precedente è rimasta "
                                           "com'era."));
    return esito;
}

EsitoCopiaSicurezza CopiaDiSicurezza(const QString &cartellaDati, const QString &cartellaBackup)
{
    // A damaged database would take the place of its good copy: the previous backup stays whole.
    EsitoCopiaSicurezza esito = ControllaPrimaDellaCopia(cartellaDati);
    if (!esito.riuscita())
        return esito;
    // Only a backup folder that does not exist yet is built under .parziale; an existing one is
    // updated in place, file by file.
    const bool prima = !QFileInfo::exists(cartellaBackup);
    const QString cartella = prima ? cartellaBackup + QStringLiteral(".parziale") : cartellaBackup;
    if (prima)
        QDir(cartella).removeRecursively();
    if (!QDir().mkpath(cartella)) {
        esito.errori.append(QStringLiteral("impossibile creare la cartella %1").arg(cartella));
        return esito;
    }

    const QStringList &nomi = FileDiSicurezza();
    for (int i = 0; i < nomi.size(); ++i) {
        const bool archivio = i < NumeroArchivi;
        const QString origine = db::resolveFile(cartellaDati, nomi[i]);
        // A missing database counts as an error and a missing template only as mancanti; either
        // way the loop goes on to the next file.
        if (!QFileInfo::exists(origine)) {
            if (archivio)
                esito.errori.append(nomi[i] + QStringLiteral(": manca nella cartella dei dati"));
            else
                esito.mancanti.append(nomi[i]);
            continue;
        }
        // Each file has its own try, so one failed copy is recorded and the rest are still copied.
        try {
            copia(origine, QDir(cartella).filePath(nomi[i]), archivio);
        } catch (const std::exception &e) {
            esito.errori.append(nomi[i] + QStringLiteral(": ") + QString::fromStdString(e.what()));
        }
    }

    if (prima) {
        // The partial folder takes the final name only with no error at all. On any error, a
        // failed rename included, it is deleted, so the backup folder stays absent.
        if (esito.riuscita() && !QDir().rename(cartella, cartellaBackup))
            esito.errori.append(QStringLiteral("impossibile creare la cartella %1").arg(cartellaBackup));
        if (!esito.riuscita())
            QDir(cartella).removeRecursively();
    }
    return esito;
}

QString MessaggioCopiaSicurezza(const EsitoCopiaSicurezza &esito, const QString &cartellaDati,
                                const QString &cartellaBackup)
{
    const QString cartella = QDir::toNativeSeparators(cartellaBackup);
    QString testo = esito.riuscita()
                        ? QStringLiteral("Copia di sicurezza creata nella cartella %1.").arg(cartella)
                        : QStringLiteral("La copia di sicurezza nella cartella %1 non è riuscita:\n%2")
                              .arg(cartella, esito.errori.join(QLatin1Char('\n')));
    // Missing templates are reported in their own paragraph, even after a successful copy.
    if (!esito.mancanti.isEmpty())
        testo += QStringLiteral("\n\nNella cartella %1 mancano questi file, che quindi non sono stati copiati: %2.")
                     .arg(QDir::toNativeSeparators(cartellaDati), esito.mancanti.join(QStringLiteral(", ")));
    return testo;
}
