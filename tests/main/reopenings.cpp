/*
 * Test helpers that drive the program's reopen paths. Some fire a main-window menu action; others
 * build a changed copy of a database or of the data folder on disk and feed it back through the
 * program's import functions. ImportaClasse copies the live class rows into a new export archive,
 * reorders them, lets the caller change them, closes the archive, then imports it. CopiaLibreria
 * does the same for a library by copying its whole database file.
 */
#include "main/reopenings.h"

#include "main/backup.h"
#include "main/favvio.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/jet_convert.h"
#include "platform/db/recordset.h"
#include "shared/class_table.h"
#include "shared/state.h"
#include "transfer/class_archive.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QVariant>
#include <QVector>

namespace riaperture {

void CopiaDiSicurezzaDalMenu(Modscheda2 &m)
{
    // Emitting triggered(false) runs the menu item's connected slots as if the user had chosen it.
    emit m.finestra<Favvio>().voceMenu("mnSicurezza")->triggered(false);
}

void ImportaVersionePrecedente(Modscheda2 &m, const QString &dati, const std::function<void(const QString &)> &cambia)
{
    const QString vecchia = QDir(QDir::homePath()).filePath(QStringLiteral("Programmi/Zezezavo/perschedafine"));
    // The folder is removed and made again, so no file from an earlier run stays beside the new
    // copy.
    QDir(vecchia).removeRecursively();
    QDir().mkpath(vecchia);
    // Throwing stops the test before the caller changes or imports a partial copy.
    if (!CopiaDiSicurezza(dati, vecchia).riuscita())
        throw std::runtime_error("the copy of the data folder failed");
    cambia(vecchia);
    emit m.finestra<Favvio>().voceMenu("MnIndirizzi")->triggered(false);
}

void RiscriviAlContrario(db::Database &archivio, const QString &classe)
{
    QVector<QVector<QVariant>> righe;
    {
        // The recordset lives in its own block, so it is released before the DELETE below empties
        // the table.
        const Rst r = archivio.openRecordset(
            QStringLiteral("SELECT * FROM %1 ORDER BY cognome DESC, quadrimestre, rowid DESC")
                .arg(db::quoteClassTable(classe)));
        for (; !r->eof(); r->moveNext()) {
            QVector<QVariant> valori(r->fieldCount());
            for (int i = 0; i < valori.size(); ++i)
                valori[i] = r->value(i);
            righe << valori;
        }
    }
    // Values go back in by position, so the column order of SELECT * must match the table's
    // recordset order.
    archivio.execute(QStringLiteral("DELETE FROM %1").arg(db::quoteClassTable(classe)));
    const Rst nuove = archivio.openRecordset(classe);
    for (const QVector<QVariant> &valori : righe) {
        nuove->addNew();
        for (int i = 0; i < valori.size(); ++i)
            nuove->setValue(i, valori[i]);
        nuove->update();
    }
}

bool ImportaClasse(Modscheda2 &m, const QString &cartella, const QString &classe,
                   const std::function<void(db::Database &)> &cambia, const QString &nellArchivio)
{
    QDir().mkpath(cartella);
    const QString percorso = QDir(cartella).filePath(QStringLiteral("dbEXPORT.mdb"));
    // Any archive left by an earlier call is removed before a new one is created at the same path.
    QFile::remove(percorso);
    const QString nome = nellArchivio.isEmpty() ? classe : nellArchivio;
    {
        const db::DatabasePtr archivio = db::createDatabase(percorso);
        archivio->createTable(nome, CampiArchivioClasse());
        const Rst da = m.DBValutazioni->openRecordset(classe);
        const Rst a = archivio->openRecordset(nome);
        for (; !da->eof(); da->moveNext()) {
            a->addNew();
            // Only the fields in CampiArchivioClasse are copied, matched by name, so other columns
            // of the class table are left out.
            for (const db::FieldDef &campo : CampiArchivioClasse())
                a->setValue(campo.name, da->value(campo.name));
            a->update();
        }
        RiscriviAlContrario(*archivio, nome);
        cambia(*archivio);
        // The archive is closed before ImportaClassi reads the same folder.
        archivio->close();
    }
    return ImportaClassi(m, cartella, {nome});
}

namespace {

void CopiaLibreria(Modscheda2 &m, Libreria libreria, const QString &cartella,
                   const std::function<void(db::Database &)> &cambia)
{
    const bool obiettivi = libreria == Libreria::Obiettivi;
    QDir().mkpath(cartella);
    const QString copia = QDir(cartella).filePath(obiettivi ? archivi::Obiettivi : archivi::Indicatori);
    QFile::remove(copia);
    // The whole database file in use is copied, and `cambia` then edits only the copy.
    db::copyDatabase((obiettivi ? m.DBObiettivi : m.DBIndicatori)->path(), copia);
    {
        const db::DatabasePtr aperta = db::openDatabase(copia);
        cambia(*aperta);
        aperta->close();
    }
    ImportaLibreria(m, libreria, cartella);
}

} // namespace

void CopiaObiettivi(Modscheda2 &m, const QString &cartella, const std::function<void(db::Database &)> &cambia)
{
    CopiaLibreria(m, Libreria::Obiettivi, cartella, cambia);
}

void CopiaDescrittori(Modscheda2 &m, const QString &cartella, const std::function<void(db::Database &)> &cambia)
{
    CopiaLibreria(m, Libreria::Descrittori, cartella, cambia);
}

} // namespace riaperture
