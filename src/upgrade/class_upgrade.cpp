/*
 * Brings the class tables of the evaluations archive and the scuola and Stampa tables up to the
 * current layout, only by adding fields or widening one. For each class table, `aggiornaClasse`
 * adds the layout fields it lacks and, when `esame` is narrower than the layout's, rebuilds the
 * table through `allargaEsame`, all in one transaction. The shared `PassaggioClassi` is updated
 * only after a table's transaction returns, so its counts describe committed changes.
 * `RigheClassi` turns those counts into report lines.
 */
#include "upgrade/class_upgrade.h"

#include "classes/transactions.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"

namespace {

// The fields older archives lack: the last 27 of the layout, in two blocks.
constexpr int PrimoCampoNuovo = 58;
// Layout positions from `PrimoCampoNuovo` up to here form the first block; from here to the end of
// the layout, the second.
constexpr int PrimoCampoSecondoBlocco = 64;

const QString CampoEsame = QStringLiteral("esame");

bool haCampoClasse(const QList<db::FieldDef> &campi, const QString &nome)
{
    for (const db::FieldDef &c : campi)
        if (c.name.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "1 classe", "3 classi".
QString quanteClassi(int n)
{
    return n == 1 ? QStringLiteral("1 classe") : QStringLiteral("%1 classi").arg(n);
}

// The layout's size for `esame`, or 0 when the layout has no such field, in which case no table is
// judged too narrow.
int dimensioneEsame()
{
    for (const db::FieldDef &c : CampiArchivioClasse())
        if (c.name == CampoEsame)
            return c.size;
    return 0;
}

// SQLite cannot change a column's declared size: the table is made again under a working name
// with the wider field, the rows copied with their identities, and the new table takes the name.
void allargaEsame(db::Database &valutazioni, const QString &tabella, QList<db::FieldDef> campi)
{
    // A fixed working name: if it is already present (for example, left by another program), the
    // rebuild stops instead of overwriting it.
    const QString provvisoria = QStringLiteral("aggiornamento_classe");
    if (valutazioni.hasTable(provvisoria))
        throw db::DbError(db::err::TableExists,
                          QStringLiteral("La tabella '%1' è già presente nell'archivio.").arg(provvisoria), provvisoria);
    QStringList colonne;
    for (db::FieldDef &c : campi) {
        if (c.name.compare(CampoEsame, Qt::CaseInsensitive) == 0)
            c.size = dimensioneEsame();
        colonne << db::quoteIdentifier(c.name);
    }
    valutazioni.createTable(provvisoria, campi);
    // Copying `rowid` along with the columns keeps each row's identity across the rebuild.
    valutazioni.execute(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3")
                            .arg(db::quoteIdentifier(provvisoria), colonne.join(QStringLiteral(", ")),
                                 db::quoteClassTable(tabella)));
    // These steps run inside the caller's transaction, so the drop and rename either both happen
    // or neither does.
    valutazioni.dropTable(tabella);
    valutazioni.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                            .arg(db::quoteIdentifier(provvisoria), db::quoteClassTable(tabella)));
}

bool esameStretto(const QList<db::FieldDef> &campi)
{
    for (const db::FieldDef &c : campi)
        if (c.name.compare(CampoEsame, Qt::CaseInsensitive) == 0)
            return c.type == db::FieldType::Text && c.size < dimensioneEsame();
    return false;
}

void aggiornaClasse(db::Database &valutazioni, const QString &tabella, PassaggioClassi &passaggio)
{
    const QList<db::FieldDef> &layout = CampiArchivioClasse();
    bool primo = false;
    bool secondo = false;
    bool allargato = false;
    InTransazione({&valutazioni}, [&] {
        QList<db::FieldDef> campi = valutazioni.fields(tabella);
        for (int i = PrimoCampoNuovo; i < layout.size(); ++i) {
            if (haCampoClasse(campi, layout[i].name))
                continue;
            valutazioni.addField(tabella, layout[i]);
            // Appended to the local list as well, so `esameStretto` and a rebuild in
            // `allargaEsame` see the fields just added.
            campi.append(layout[i]);
            (i < PrimoCampoSecondoBlocco ? primo : secondo) = true;
        }
        if (esameStretto(campi)) {
            allargaEsame(valutazioni, tabella, campi);
            allargato = true;
        }
    });
    // Each counter grows by at most one per table. For example, a table that gains three fields of
    // the first block adds 1 to `primoBlocco`.
    passaggio.primoBlocco += primo ? 1 : 0;
    passaggio.secondoBlocco += secondo ? 1 : 0;
    passaggio.esameAllargato += allargato ? 1 : 0;
}

// Adds the pair's missing fields with their start values, in one transaction.
void aggiornaCoppia(db::Database &scuola, const QString &nomeTabella,
                    const QList<std::pair<QString, int>> &coppia, QStringList &righe)
{
    // A missing table stops the whole step with the file path in the message, before any
    // transaction starts.
    const QString tabella = scuola.tableName(nomeTabella);
    if (tabella.isEmpty())
        throw db::DbError(db::err::TableNotFound,
                          QStringLiteral("Nel file %1 manca la tabella '%2'.").arg(scuola.path(), nomeTabella),
                          nomeTabella);
    QStringList nuove;
    InTransazione({&scuola}, [&] {
        const QList<db::FieldDef> campi = scuola.fields(tabella);
        for (const auto &[nome, iniziale] : coppia) {
            if (haCampoClasse(campi, nome)) {
                nuove << QStringLiteral("Il campo '%1' c'era già").arg(nome);
                continue;
            }
            // The new field is an integer, and the update right after gives every existing row the
            // start value. For example, each Stampa row gets `colloquiotop` = 3000.
            scuola.addField(tabella, db::IntegerField(nome));
            scuola.execute(QStringLiteral("UPDATE %1 SET %2 = ?")
                               .arg(db::quoteIdentifier(tabella), db::quoteIdentifier(nome)),
                           {iniziale});
            nuove << QStringLiteral("Ho aggiunto il campo '%1'").arg(nome);
        }
    });
    righe << nuove;
}

} // namespace

void AggiornaTabelleClassi(db::Database &valutazioni, PassaggioClassi &passaggio)
{
    const QStringList tabelle = valutazioni.tableNames();
    // `totale` counts every name passing `isClassTableName` before any table is changed, so after
    // a failure the report can set `completate` against it.
    for (const QString &tabella : tabelle)
        passaggio.totale += db::isClassTableName(tabella) ? 1 : 0;
    for (const QString &tabella : tabelle) {
        // Only tables that look like classes are visited. Those failing the stricter name rule are
        // listed in `escluse` and left unchanged.
        if (!SembraTabellaClasse(tabella))
            continue;
        if (!db::isClassTableName(tabella)) {
            passaggio.escluse << tabella;
            continue;
        }
        // `classi` grows before the work and `completate` after it, so after a throw `classi` is
        // one more than `completate`.
        ++passaggio.classi;
        aggiornaClasse(valutazioni, tabella, passaggio);
        ++passaggio.completate;
    }
}

QStringList RigheClassi(const PassaggioClassi &passaggio)
{
    QStringList righe;
    // The two block lines are always present; the widening line and the excluded tables follow
    // only when there is something to say.
    righe << (passaggio.primoBlocco > 0
                  ? QStringLiteral("Ho aggiunto all'archivio alunni un blocco di campi mancanti per %1")
                        .arg(quanteClassi(passaggio.primoBlocco))
                  : QStringLiteral("Nell'archivio alunni il primo blocco di campi era già presente"));
    righe << (passaggio.secondoBlocco > 0
                  ? QStringLiteral("Ho aggiunto all'archivio alunni un altro blocco di campi mancanti per %1")
                        .arg(quanteClassi(passaggio.secondoBlocco))
                  : QStringLiteral("Nell'archivio alunni il secondo blocco di campi era già presente"));
    if (passaggio.esameAllargato > 0)
        righe << QStringLiteral("Ho allargato a %1 caratteri il campo 'esame' per %2")
                     .arg(dimensioneEsame())
                     .arg(quanteClassi(passaggio.esameAllargato));
    for (const QString &tabella : passaggio.escluse)
        righe << QStringLiteral("La tabella '%1' ha il nome di una classe ma non lo è: l'ho lasciata com'era")
                     .arg(tabella);
    return righe;
}

void AggiornaScuola(db::Database &scuola, QStringList &righe)
{
    aggiornaCoppia(scuola, QStringLiteral("scuola"),
                   {{QStringLiteral("ordinecol6"), 0}, {QStringLiteral("ordinecol7"), 0}}, righe);
}

void AggiornaStampa(db::Database &scuola, QStringList &righe)
{
    aggiornaCoppia(scuola, QStringLiteral("Stampa"),
                   {{QStringLiteral("colloquiotop"), 3000}, {QStringLiteral("finaleesametop"), 500}}, righe);
}
