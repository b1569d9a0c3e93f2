/*
 * Checks run after the class-table upgrade, each appending its report lines to a caller's list.
 * Missing databases and tables are created from shipped CSV sources under `sorgenti`. `CreaFile`
 * builds a whole database under a working name and renames it over the target, so a half-built
 * file never takes the real name. Table changes run inside `InTransazione`. The lines describing
 * those changes are gathered in a local list and handed to the caller only after the transaction
 * returns, so a failure adds no lines from that step.
 */
#include "upgrade/checks.h"

#include "classes/transactions.h"
#include "main/default_data.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <filesystem>

namespace {

QString mostrato(const QString &percorso) { return QDir::toNativeSeparators(percorso); }

// Builds the source path `sorgenti/<database>/<tabella>.csv`; for example ("MediaVoti", "Medie")
// reads `MediaVoti/Medie.csv` under `sorgenti`.
defaultdata::TableSource sorgente(const QString &sorgenti, const QString &database, const QString &tabella)
{
    return defaultdata::readTableSource(
        QDir(sorgenti).filePath(database + QLatin1Char('/') + tabella + QStringLiteral(".csv")), tabella);
}

// Writes values by position up to the shorter of the two lists: extra values are ignored, and
// fields past the end of `valori` keep whatever `addNew` gives them.
void scriviRiga(db::Recordset &righe, const QList<db::FieldDef> &campi, const QVariantList &valori)
{
    righe.addNew();
    for (int i = 0; i < campi.size() && i < valori.size(); ++i)
        righe.setValue(campi[i].name, valori[i]);
    righe.update();
}

// A new database file built under a working name and put in place of `destinazione` only when
// complete; an existing file that cannot be written stays as it is and the failure is reported.
template <class F> void CreaFile(const QString &destinazione, F &&riempi)
{
    const QFileInfo esistente(destinazione);
    // Both the file's own writability and the owner-write bit must hold; either missing counts as
    // read-only, and the existing file is not touched.
    if (esistente.exists() && (!esistente.isWritable() || !(esistente.permissions() & QFileDevice::WriteOwner)))
        throw db::DbError(db::err::ReadOnly,
                          QStringLiteral("Il file %1 non si può modificare: è di sola lettura.").arg(mostrato(destinazione)));
    const QString nuovo = destinazione + QStringLiteral(".nuovo");
    // Clears a working file left by an earlier failed run, so `createDatabase` starts from
    // nothing.
    QFile::remove(nuovo);
    try {
        db::DatabasePtr archivio = db::createDatabase(nuovo);
        riempi(*archivio);
        // The archive is closed before the rename so the file is complete on disk when it takes
        // the target's name.
        archivio->close();
    } catch (...) {
        QFile::remove(nuovo);
        throw;
    }
    std::error_code errore;
    // `std::filesystem::rename` replaces an existing `destinazione` in one step; on failure the
    // working file is removed and the old file stays as it was.
    std::filesystem::rename(nuovo.toStdString(), destinazione.toStdString(), errore);
    if (errore) {
        QFile::remove(nuovo);
        throw db::DbError(db::err::ReadOnly,
                          QStringLiteral("Non è stato possibile sostituire il file %1.").arg(mostrato(destinazione)));
    }
}

// Field names are matched without regard to letter case, so "Y1" counts as present when looking
// for "y1".
bool haCampo(const QList<db::FieldDef> &campi, const QString &nome)
{
    for (const db::FieldDef &c : campi)
        if (c.name.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool Modificabile(db::Database &archivio, QStringList &righe)
{
    // A read-only archive is taken to be one in the older format; nothing in it is changed and the
    // caller skips the check that would alter it.
    if (!archivio.readOnly())
        return true;
    righe << QStringLiteral("Il file %1 è nel formato di una versione precedente del programma e non può essere "
                            "aggiornato: prima importalo col menù 'Update-Aggiorna' --> 'Importa classi OLD'.")
                 .arg(mostrato(archivio.path()));
    return false;
}

void RifaiDBexport(const QString &cartellaDati)
{
    // Works on a copy of the class layout, so widening `sezione` here leaves the shared layout
    // unchanged.
    QList<db::FieldDef> campi = CampiArchivioClasse();
    for (db::FieldDef &c : campi)
        if (c.name == QLatin1String("sezione"))
            c.size = 15;
    CreaFile(db::resolveFile(cartellaDati, QStringLiteral("dbEXPORT.mdb")),
             [&](db::Database &archivio) { archivio.createTable(QStringLiteral("3A_2000_01_Sede_N"), campi); });
}

void ControllaMediaVotiIn(const QString &cartellaDati, const QString &sorgenti, const QString &alias,
                          QStringList &righe)
{
    const QString percorso = db::resolveFile(cartellaDati, QStringLiteral("MediaVoti.mdb"));
    // An existing MediaVoti.mdb is left completely untouched, whatever its contents.
    if (QFileInfo::exists(percorso)) {
        righe << QStringLiteral("Il DB MediaVoti.mdb è OK.") << QStringLiteral(" ");
        return;
    }
    const defaultdata::TableSource medie = sorgente(sorgenti, QStringLiteral("MediaVoti"), QStringLiteral("Medie"));
    // `value(0)` yields an empty list when the source has no rows; `resize` then pads the row with
    // null values up to the field count, so every field has a slot.
    QVariantList riga = medie.rows.value(0);
    riga.resize(medie.fields.size());
    riga[0] = alias;
    // The averages count the first 17 rows of the grade sheet.
    for (int i = 0; i < medie.fields.size(); ++i)
        if (medie.fields[i].name == QLatin1String("y1"))
            riga[i] = QString(17, QLatin1Char('S'));
    // The table and its single row are built inside the working file, so a failure here leaves no
    // MediaVoti.mdb at all.
    CreaFile(percorso, [&](db::Database &archivio) {
        archivio.createTable(medie.name, medie.fields);
        scriviRiga(*archivio.openRecordset(medie.name), medie.fields, riga);
    });
    righe << QStringLiteral("Mancava il DB MediaVoti.mdb. Ho creato l'archivio nella cartella %1.").arg(mostrato(cartellaDati))
          << QStringLiteral(" ");
}

const QStringList &ModelliAttesi()
{
    // Built once on first call and shared by every later call.
    static const QStringList modelli = {
        "Pag1423_6Q.doc", "Pag1423_6QMEDIE.doc", "Pag1423_6Q2.doc", "Pag1423_7Q.doc", "Pag1423_7QMEDIE.doc",
        "Pag1423_7Q2.doc", "Pag1423_8Q.doc", "Pag1423_8QMEDIE.doc", "Pag1423_8Q2.doc", "Pag1423_9Q.doc",
        "Pag1423_9QMEDIE.doc", "Pag1423_9Q2.doc", "Pag1423_10Q.doc", "Pag1423_10QMEDIE.doc", "Pag1e4QMEDIE.doc",
        "Pag1MEDIE.doc", "Pag4QMEDIE.doc", "Pag1e4TMEDIE.doc", "Pag4TMEDIE.doc", "Pag1423_10Q2.doc",
        "Pag1423_T6.doc", "Pag1423_T7.doc", "Pag1423_T8.doc", "Pag1423_T9.doc", "Pag1423_T10.doc",
        "ReligioneT.doc", "ReligioneQ.doc", "GiudizioOrientativo.rtf", "giudiziolibroneclassi1e2.doc",
        "giudiziolibroneelem.doc", "CertificazioneCompetenzeTrasv.doc", "libronecompleto.doc", "TabelloneA4.doc",
        "TabelloneA3.doc", "CertificazioneCompetenzeA3RV.doc", "CertificazioneCompetenzeA3-1.doc",
        "CertificazioneCompetenzeTrasvA3-1.doc", "CertificazioneCompetenzeTrasvA3-2.doc",
        "CertificazioneCompetenzeTrasvA3RV.doc", "verbale_esame1e4.doc", "verbale_esame2e3.doc",
        "verbale_esameRV2.doc", "Verbale_prove_scritte1e4.doc", "Verbale_prove_scritte2e3.doc",
        "Verbale_prove_scritteRV2.doc", "TabelloneesameA4.doc", "TabelloneesameA3.doc", "libronecompletoTRIM.doc",
        "MODattestatoMEDIE.doc", "MODattestato.doc", "MODattestatofronteretro.doc",
        "MODattestatofronteretroElem.doc", "MODattestatoMedieT.doc", "MOdattestatoRV-TrimElem.doc",
        "MODattestatoSecPag.doc", "MODattestatoSecPagElem.doc", "ModattestatoTrimPag1.doc",
        "ModattestatoTrimPag2.doc", "Diplomaesame2.doc",
    };
    return modelli;
}

void ControllaFilesIn(const QString &cartellaDati, const QString &cartellaBackup, QStringList &righe)
{
    const QDir cartella(cartellaDati);
    if (!cartella.exists())
        throw db::DbError(db::err::FileNotFound,
                          QStringLiteral("La cartella %1 non esiste.").arg(mostrato(cartellaDati)));
    QSet<QString> presenti;
    // Both sides are lowered before comparing, so a file named "religioneq.DOC" satisfies
    // "ReligioneQ.doc".
    for (const QString &nome : cartella.entryList(QDir::Files))
        presenti.insert(nome.toLower());
    const QString dati = mostrato(cartella.absolutePath());
    for (const QString &modello : ModelliAttesi())
        if (!presenti.contains(modello.toLower()))
            righe << QStringLiteral("Manca il file %1: COPIALO nella cartella '%2'.").arg(modello, dati);
    const QString backup = mostrato(cartellaBackup);
    // The closing lines are appended even when no template is missing.
    righe << QString()
          << QStringLiteral("Gli eventuali documenti indicati sopra si possono copiare dalla copia di sicurezza, "
                            "nella cartella '%1', oppure reinstallando il programma.")
                 .arg(backup)
          << QStringLiteral("Per ogni file mancante, copia il file col suo nome. Esempio:")
          << QStringLiteral("copia '%1' nella cartella '%2'.")
                 .arg(mostrato(QDir(cartellaBackup).filePath(QStringLiteral("ReligioneQ.doc"))), dati)
          << QString();
}

void ControllaTabTrasversIn(db::Database &indicatori, const QString &sorgenti, const QStringList &sedi,
                            const QString &alias, QStringList &righe)
{
    const defaultdata::TableSource trasvers =
        sorgente(sorgenti, QStringLiteral("dbindicatori"), QStringLiteral("TabTrasvers"));
    // Holds the default texts by field position: the first shipped row, padded with nulls to the
    // field count, with position 0 replaced by the site alias.
    QVariantList difetti = trasvers.rows.value(0);
    difetti.resize(trasvers.fields.size());
    difetti[0] = alias;
    // The table as first made, and the fields each widening adds.
    const int creazione = 6;
    const int stadio1 = 12;
    QStringList nuove;
    InTransazione({&indicatori}, [&] {
        // An empty name is taken to mean the table is absent; otherwise the stored name is used
        // for every later call on it.
        QString tabella = indicatori.tableName(trasvers.name);
        if (tabella.isEmpty()) {
            tabella = trasvers.name;
            // A new table gets only the first `creazione` fields, so the two stages below add the
            // rest and fill in the site's row exactly as they do for an older table.
            indicatori.createTable(tabella, trasvers.fields.mid(0, creazione));
            nuove << QStringLiteral("Mancava la tabella 'TabTrasvers'. L'ho aggiunta a DBindicatori.");
        } else {
            nuove << QStringLiteral("In DBindicatori, c'era già la tabella 'TabTrasvers'.");
        }
        // Adds the missing fields among positions [da, a) and returns how many it added. When none
        // were missing, the site's row is not touched, so texts already edited by the user survive
        // a second run.
        const auto stadio = [&](int da, int a) {
            // The field list is read again for each stage because the first stage may have added
            // fields.
            QList<db::FieldDef> campi = indicatori.fields(tabella);
            int aggiunti = 0;
            for (int i = da; i < a; ++i)
                if (!haCampo(campi, trasvers.fields[i].name)) {
                    indicatori.addField(tabella, trasvers.fields[i]);
                    ++aggiunti;
                }
            if (aggiunti == 0)
                return 0;
            campi = indicatori.fields(tabella);
            const CondizioneSede suaRiga = RigheDellaSede(sedi, alias, QStringLiteral("alias"));
            auto sede = indicatori.openRecordset(
                QStringLiteral("select * from %1 where %2").arg(db::quoteIdentifier(tabella), suaRiga.sql), suaRiga.valori);
            if (sede->eof()) {
                // The site's row, as the certificate window makes it, before the stage's texts.
                sede->addNew();
                // A new row gets the earlier fields' defaults, but only for those the table really
                // has.
                for (int i = 0; i < da; ++i)
                    if (haCampo(campi, trasvers.fields[i].name))
                        sede->setValue(trasvers.fields[i].name, difetti[i]);
            } else {
                sede->edit();
            }
            // On an existing row, only this stage's fields are overwritten; earlier fields keep
            // their values.
            for (int i = da; i < a; ++i)
                sede->setValue(trasvers.fields[i].name, difetti[i]);
            sede->update();
            return aggiunti;
        };
        if (const int n = stadio(creazione, stadio1); n > 0)
            nuove << QStringLiteral("Nella tabella 'TabTrasvers' ho aggiunto altri %1 campi").arg(n);
        // The last line reports on the second stage alone. For example, when only the first stage
        // adds fields, both "altri 6 campi" and "numero adeguato" appear.
        if (const int n = stadio(stadio1, int(trasvers.fields.size())); n > 0)
            nuove << QStringLiteral("Nella tabella 'TabTrasvers' ho aggiunto altri %1 campi").arg(n);
        else
            nuove << QStringLiteral("La tabella 'TabTrasvers' aveva un numero adeguato di campi.");
    });
    righe << nuove;
}

bool ControllaTabellaIn(db::Database &archivio, const QString &sorgenti, const QString &cartellaSorgente,
                        const QString &tabella, const QString &cEraGia, const QString &aggiunta,
                        QStringList &righe)
{
    // An existing table is left as it is, even if its rows differ from the shipped ones.
    if (archivio.hasTable(tabella)) {
        righe << cEraGia;
        return false;
    }
    const defaultdata::TableSource contenuto = sorgente(sorgenti, cartellaSorgente, tabella);
    // Creation and every row share one transaction, so a failed insert leaves no partial table.
    InTransazione({&archivio}, [&] {
        archivio.createTable(contenuto.name, contenuto.fields);
        auto righeTabella = archivio.openRecordset(contenuto.name);
        for (const QVariantList &riga : contenuto.rows)
            scriviRiga(*righeTabella, contenuto.fields, riga);
    });
    righe << aggiunta;
    return true;
}
