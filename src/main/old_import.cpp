/*
 * Brings the four databases of an older installation into the data folder in two steps. First
 * PreparaArchiviPrecedenti checks each source file, copies it into a temporary folder inside the
 * data folder and collects one problem line per file that fails. If no problems came back,
 * SostituisciArchivi moves each current file aside into that same folder, moves the prepared copy
 * into its place and undoes every move if any step fails. Finally it writes a marker file.
 * RipristinaSostituzioneInterrotta treats a leftover import folder that has no marker as an
 * interrupted swap and moves the set-aside files back.
 */
#include "main/old_import.h"

#include "main/data_check.h"
#include "platform/db/database.h"
#include "platform/db/jet_convert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

// The suffix given to a current file set aside, for example "DBscuola.mdb.attuale" inside the
// import folder.
const QString MessoDaParte = QStringLiteral(".attuale");
// The marker's presence in the import folder means the swap finished and nothing is to be
// restored.
const QString Completata = QStringLiteral("completata");

// Older sites' databases keep the password in clear in a narrow field: widened to hold its hash.
db::FieldDef adattaCampo(const QString &tabella, const db::FieldDef &campo)
{
    // Only the text field camponullo of table scuola is changed, with names compared
    // case-insensitively. Every other field is copied with its own definition.
    if (tabella.compare(QLatin1String("scuola"), Qt::CaseInsensitive) == 0 &&
        campo.name.compare(QLatin1String("camponullo"), Qt::CaseInsensitive) == 0 && campo.type == db::FieldType::Text)
        return db::TextField(campo.name, 255);
    return campo;
}

// Why the file cannot be imported, or "" once its copy is ready.
QString prepara(const QString &origine, const QString &archivio, const QString &copia)
{
    const QFileInfo file(origine);
    if (!file.isFile())
        return QStringLiteral("il file non c'è");
    if (file.size() == 0)
        return QStringLiteral("il file è vuoto");
    // Opening and the table check share one try block, so any exception from reading becomes a
    // single problem text.
    try {
        const db::DatabasePtr letto = db::openDatabase(origine);
        QStringList mancanti;
        for (const QString &tabella : TabelleNecessarie(archivio))
            if (!letto->hasTable(tabella))
                mancanti.append(tabella);
        // The source is closed before it is copied.
        letto->close();
        if (!mancanti.isEmpty())
            return QStringLiteral("non è l'archivio atteso (mancano le tabelle %1)").arg(mancanti.join(QStringLiteral(", ")));
    } catch (const std::exception &e) {
        return QStringLiteral("non è un archivio leggibile (%1)").arg(QString::fromStdString(e.what()));
    }
    try {
        // adattaCampo is applied while copying, so the check below sees the widened field.
        db::copyDatabase(origine, copia, adattaCampo);
    } catch (const std::exception &e) {
        return QStringLiteral("non è stato possibile copiarlo (%1)").arg(QString::fromStdString(e.what()));
    }
    // The copy must pass the check the start-up makes, or the program would not start on it.
    const QString problema = ProblemaArchivio(copia, archivio);
    if (!problema.isEmpty())
        return QStringLiteral("la sua copia %1").arg(problema);
    // An empty string is the only success result; callers test it with isEmpty.
    return {};
}

} // namespace

const QStringList &ArchiviVersionePrecedente()
{
    // The swap and its rollback walk this list in order, so it fixes which files are set aside
    // first and restored last.
    static const QStringList nomi = {"Valutazioni.mdb", "DBindicatori.mdb", "obiettivi.mdb", "DBscuola.mdb"};
    return nomi;
}

QString CartellaVersionePrecedente()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Programmi/Zezezavo/perschedafine"));
}

ArchiviPreparati PreparaArchiviPrecedenti(const QString &origine, const QString &cartellaDati)
{
    ArchiviPreparati preparati;
    // Empty or blank input returns one problem and no folder. The caller must stop here, because
    // SostituisciArchivi uses the folder without checking it.
    if (origine.trimmed().isEmpty()) {
        preparati.problemi.append(QStringLiteral("Non è stata indicata la cartella da cui importare."));
        return preparati;
    }
    // QTemporaryDir replaces XXXXXX with a unique name and by default deletes the folder when
    // destroyed. The prepared copies and set-aside files therefore live only as long as the
    // returned ArchiviPreparati.
    preparati.cartella = std::make_unique<QTemporaryDir>(QDir(cartellaDati).filePath(QStringLiteral("importazione-XXXXXX")));
    if (!preparati.cartella->isValid()) {
        preparati.problemi.append(QStringLiteral("Impossibile preparare la cartella %1.").arg(preparati.cartella->path()));
        return preparati;
    }
    // A failing file does not stop the loop, so the user sees every problem at once.
    for (const QString &archivio : ArchiviVersionePrecedente()) {
        const QString file = db::resolveFile(origine, archivio);
        const QString problema = prepara(file, archivio, preparati.cartella->filePath(archivio));
        if (!problema.isEmpty())
            preparati.problemi.append(QStringLiteral("%1: %2.").arg(QDir::toNativeSeparators(file), problema));
    }
    return preparati;
}

void SostituisciArchivi(const ArchiviPreparati &preparati, const QString &cartellaDati)
{
    struct Sostituito {
        QString attuale;  // where the current file was and the prepared one goes
        QString messoDaParte;
        bool spostato = false;
    };
    QList<Sostituito> fatti;
    // Undoes the moves in reverse order. For each entry it deletes a copy already moved in, then
    // puts the set-aside file back in its place.
    const auto ripristina = [&] {
        for (auto it = fatti.rbegin(); it != fatti.rend(); ++it) {
            if (it->spostato)
                QFile::remove(it->attuale);
            if (QFileInfo::exists(it->messoDaParte))
                QFile::rename(it->messoDaParte, it->attuale);
        }
    };
    for (const QString &archivio : ArchiviVersionePrecedente()) {
        Sostituito s;
        s.attuale = db::resolveFile(cartellaDati, archivio);
        s.messoDaParte = preparati.cartella->filePath(archivio + MessoDaParte);
        // When no current file exists, nothing is set aside. The entry is still recorded, so a
        // later rollback removes the copy moved in.
        if (QFileInfo::exists(s.attuale) && !QFile::rename(s.attuale, s.messoDaParte)) {
            ripristina();
            throw std::runtime_error(QStringLiteral("impossibile spostare %1").arg(s.attuale).toStdString());
        }
        // The entry is recorded before the copy is moved in, so a failed move still brings the
        // set-aside file back.
        fatti.append(s);
        if (!QFile::rename(preparati.cartella->filePath(archivio), s.attuale)) {
            ripristina();
            throw std::runtime_error(QStringLiteral("impossibile scrivere %1").arg(s.attuale).toStdString());
        }
        fatti.last().spostato = true;
    }
    // From here the import counts as done, even if the program stops before its folder is removed.
    QFile fatta(preparati.cartella->filePath(Completata));
    // Opening for writing creates an empty marker, which is closed when the QFile goes out of
    // scope. If it cannot be created, all four files are swapped back.
    if (!fatta.open(QIODevice::WriteOnly)) {
        ripristina();
        throw std::runtime_error(
            QStringLiteral("impossibile scrivere nella cartella %1").arg(preparati.cartella->path()).toStdString());
    }
}

bool RipristinaSostituzioneInterrotta(const QString &cartellaImportazione, const QString &cartellaDati)
{
    // With the marker present the swap had finished, so the files are left as they are.
    if (QFileInfo::exists(QDir(cartellaImportazione).filePath(Completata)))
        return true;
    bool riuscito = true;
    for (const QString &archivio : ArchiviVersionePrecedente()) {
        const QString messoDaParte = QDir(cartellaImportazione).filePath(archivio + MessoDaParte);
        if (!QFileInfo::exists(messoDaParte))
            continue;
        // One step that also takes the place of a prepared file already moved in.
        std::error_code errore;
        // The error_code overload does not throw. A failure clears the result but the remaining
        // files are still restored.
        std::filesystem::rename(QFile::encodeName(messoDaParte).toStdString(),
                                QFile::encodeName(db::resolveFile(cartellaDati, archivio)).toStdString(), errore);
        if (errore)
            riuscito = false;
    }
    // True when every set-aside file was moved back, or when there were none.
    return riuscito;
}
