#include "main/old_import.h"

#include "platform/db/database.h"
#include "platform/db/jet_convert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What the start-up opens in each database.
QStringList tabelleNecessarie(const QString &archivio)
{
    if (archivio == QLatin1String("DBscuola.mdb"))
        return {"scuola", "ultsede", "TabClassi", "Stampa", "StampaVoti", "datibase"};
    if (archivio == QLatin1String("DBindicatori.mdb"))
        return {"classeAq1"};
    return {};
}

// Older sites' databases keep the password in clear in a narrow field: widened to hold its hash.
db::FieldDef adattaCampo(const QString &tabella, const db::FieldDef &campo)
{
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
    try {
        const db::DatabasePtr letto = db::openDatabase(origine);
        QStringList mancanti;
        for (const QString &tabella : tabelleNecessarie(archivio))
            if (!letto->hasTable(tabella))
                mancanti.append(tabella);
        letto->close();
        if (!mancanti.isEmpty())
            return QStringLiteral("non è l'archivio atteso (mancano le tabelle %1)").arg(mancanti.join(QStringLiteral(", ")));
    } catch (const std::exception &e) {
        return QStringLiteral("non è un archivio leggibile (%1)").arg(QString::fromStdString(e.what()));
    }
    try {
        db::copyDatabase(origine, copia, adattaCampo);
    } catch (const std::exception &e) {
        return QStringLiteral("non è stato possibile copiarlo (%1)").arg(QString::fromStdString(e.what()));
    }
    return {};
}

} // namespace

const QStringList &ArchiviVersionePrecedente()
{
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
    if (origine.trimmed().isEmpty()) {
        preparati.problemi.append(QStringLiteral("Non è stata indicata la cartella da cui importare."));
        return preparati;
    }
    preparati.cartella = std::make_unique<QTemporaryDir>(QDir(cartellaDati).filePath(QStringLiteral("importazione-XXXXXX")));
    if (!preparati.cartella->isValid()) {
        preparati.problemi.append(QStringLiteral("Impossibile preparare la cartella %1.").arg(preparati.cartella->path()));
        return preparati;
    }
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
        s.messoDaParte = preparati.cartella->filePath(archivio + QStringLiteral(".attuale"));
        if (QFileInfo::exists(s.attuale) && !QFile::rename(s.attuale, s.messoDaParte)) {
            ripristina();
            throw std::runtime_error(QStringLiteral("impossibile spostare %1").arg(s.attuale).toStdString());
        }
        fatti.append(s);
        if (!QFile::rename(preparati.cartella->filePath(archivio), s.attuale)) {
            ripristina();
            throw std::runtime_error(QStringLiteral("impossibile scrivere %1").arg(s.attuale).toStdString());
        }
        fatti.last().spostato = true;
    }
}
