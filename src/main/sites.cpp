/*
 * Reads and writes the site rows of DBscuola, creates the rows a new site needs in Medie and
 * stampa, and deletes a site together with what belongs to it. DatiDellaSede and ScriviDatiSede
 * map a row to and from DatiSede, and AggiungiSede fills the fields those two leave out.
 * EliminaSede releases m's recordsets, then deletes the site's classes, its row and its print rows
 * in one transaction over both databases. Afterwards it clears the site's rows in MediaVoti and in
 * the indicators database one file at a time, collecting their failures as text.
 */
#include "main/sites.h"

#include "classes/transactions.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"
#include "shared/site_rows.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {

const QString TuttiIMedie = QString(20, QLatin1Char('S'));

// The rows of the site in a table keyed by site alias, when the table is there.
void eliminaRighe(db::Database &archivio, const QString &tabella, const CondizioneSede &righe)
{
    // A database that lacks the table is skipped; the table name is quoted and the condition's
    // values are passed as bound values.
    if (archivio.hasTable(tabella))
        archivio.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(db::quoteIdentifier(tabella), righe.sql),
                         righe.valori);
}

// The site's classes (SedeDellaClasse), their tables and every register row of theirs. A class whose
// rows name other sites too, its name not telling which of them is its own, may be theirs as well:
// it stays, and goes with them. Read while the site's row is still there; both databases stay in
// their transactions.
void eliminaClassi(db::Database &scuola, db::Database &valutazioni, const QString &sede)
{
    const QStringList sedi = AliasSedi(scuola);
    // A class counts as shared when its register rows name more than one present site and the
    // alias its name gives picks out none or several of them. Example: rows naming Nord and Sud,
    // with a name matching neither, make the class shared, so it is kept.
    const auto ancheDiAltre = [&](const QString &classe, const QList<ClasseRegistrata> &righe) {
        const QStringList nominate = SediDelRegistro(sedi, classe, righe);
        return nominate.size() > 1 && SediDelNome(nominate, AliasSedeDi(classe)).size() != 1;
    };
    const QStringList tabelle = valutazioni.tableNames();
    for (const auto &[classe, righe] : ClassiDelRegistro(RegistroClassi(scuola))) {
        // Classes owned by another site are skipped, compared through StessaSede.
        if (!StessaSede(SedeDellaClasse(sedi, classe, righe), sede) || ancheDiAltre(classe, righe))
            continue;
        // When Valutazioni has no table for the class, only its register rows are deleted.
        if (const QString tabella = db::nameAmong(tabelle, classe); !tabella.isEmpty())
            valutazioni.dropTable(tabella);
        scuola.execute(QStringLiteral("DELETE FROM TabClassi WHERE classe = ?"), {classe});
    }
}

} // namespace

DatiSede DatiDellaSede(const db::Recordset &riga)
{
    const auto testo = [&](const char *campo) { return riga.value(QLatin1String(campo)).toString(); };
    return {testo("titolosc"), testo("nomesc"), testo("indirizzosc"), testo("cittascuola"),
            testo("dirigentesc"), testo("trimquad"), testo("grado"), testo("aliassede")};
}

// aliassede is not written here, so an edited site keeps its alias; AggiungiSede sets it itself,
// trimmed.
void ScriviDatiSede(db::Recordset &riga, const DatiSede &dati)
{
    // The institution and the school name are stored in upper case, and every value passes through
    // Rifila first.
    riga.setValue(QStringLiteral("titolosc"), Rifila(dati.titolosc).toUpper());
    riga.setValue(QStringLiteral("nomesc"), Rifila(dati.nomesc).toUpper());
    riga.setValue(QStringLiteral("indirizzosc"), Rifila(dati.indirizzosc));
    riga.setValue(QStringLiteral("cittascuola"), Rifila(dati.cittascuola));
    riga.setValue(QStringLiteral("dirigentesc"), Rifila(dati.dirigentesc));
    riga.setValue(QStringLiteral("trimquad"), Rifila(dati.trimquad));
    riga.setValue(QStringLiteral("grado"), Rifila(dati.grado));
}

QStringList ListaScuole(db::Database &dbScuola)
{
    QStringList sedi = AliasSedi(dbScuola);
    sedi.removeOne(SedeTra(sedi, ScuolaDiRiserva));
    return sedi;
}

int NumeroSedi(db::Database &dbScuola)
{
    // Counts every row of scuola, the reserve site included, which ListaScuole leaves out.
    return dbScuola.openRecordset(QStringLiteral("select * from scuola"))->recordCount();
}

bool ControllaSedi(db::Database &dbScuola, const QString &alias)
{
    // The typed alias passes through Rifila, and SedeTra decides the match.
    return !SedeTra(AliasSedi(dbScuola), Rifila(alias)).isEmpty();
}

ControlloAlias ControllaAlias(const QString &alias)
{
    const QString testo = Rifila(alias);
    if (testo.isEmpty())
        return ControlloAlias::Vuoto;
    // Both the ordinary space and the no-break space (U+00A0) count, and this check comes before
    // isValidAlias. Example: " Sede Centro " becomes "Sede Centro" after Rifila and gives
    // ConSpazi.
    if (testo.contains(QLatin1Char(' ')) || testo.contains(QChar(0xA0)))
        return ControlloAlias::ConSpazi;
    return db::isValidAlias(testo) ? ControlloAlias::Valido : ControlloAlias::NonValido;
}

void AggiungiSede(db::Database &dbScuola, const DatiSede &dati, const QString &hashPassword)
{
    const auto scuola = dbScuola.openRecordset(QStringLiteral("scuola"));
    scuola->addNew();
    ScriviDatiSede(*scuola, dati);
    scuola->setValue(QStringLiteral("aliassede"), Rifila(dati.aliassede));
    // The caller supplies the hash, and it is stored as given.
    scuola->setValue(QStringLiteral("camponullo"), hashPassword);
    scuola->setValue(QStringLiteral("nrtriqua"), 1);
    scuola->setValue(QStringLiteral("religio"), QStringLiteral("no"));
    scuola->setValue(QStringLiteral("comport"), QStringLiteral("si"));
    scuola->setValue(QStringLiteral("elmecon"), QStringLiteral("AttestatoCON"));
    scuola->setValue(QStringLiteral("stampacome"), 0);
    scuola->setValue(QStringLiteral("qualita"), -1);
    scuola->update();
}

db::DatabasePtr ArchivioMedie(const QString &percorsoMediaVoti)
{
    if (!QFileInfo::exists(percorsoMediaVoti))
        return nullptr;
    db::DatabasePtr mediaVoti = db::openDatabase(percorsoMediaVoti);
    // Null both when the file is missing and when it lacks a Medie table, so callers test a single
    // pointer.
    return mediaVoti->hasTable(QStringLiteral("Medie")) ? mediaVoti : nullptr;
}

void AggiungiMedieSede(db::Database &mediaVoti, const QString &alias)
{
    const auto medie = mediaVoti.openRecordset(QStringLiteral("select * from Medie"));
    medie->addNew();
    medie->setValue(QStringLiteral("aliasscuola"), alias);
    medie->setValue(QStringLiteral("y1"), TuttiIMedie);
    medie->update();
}

void CreaPosStampa(db::Database &dbScuola, const QString &alias)
{
    const auto prima = dbScuola.openRecordset(QStringLiteral("select * from stampa"));
    const auto stampa = dbScuola.openRecordset(QStringLiteral("stampa"));
    stampa->addNew();
    stampa->setValue(QStringLiteral("aliasscuola"), alias);
    // When a first row exists, every field from index 2 on is copied from it, so the new site
    // starts with that row's values. With an empty table only the alias is set.
    if (!prima->eof())
        for (int campo = 2; campo < prima->fieldCount(); ++campo)
            stampa->setValue(campo, prima->value(campo));
    stampa->update();
}

std::unique_ptr<db::Recordset> RigaStampa(db::Database &dbScuola, const QString &sede)
{
    return ApriRigheDellaSede(dbScuola, QStringLiteral("Stampa"), QStringLiteral("aliasscuola"), dbScuola, sede);
}

void NuovoPosSTAMPA(Modscheda2 &m)
{
    CreaPosStampa(*m.DBScuola, m.AliasSede);
    // RstStampa is reopened on the site's rows so that it includes the one just added.
    m.RstStampa = RigaStampa(*m.DBScuola, m.AliasSede);
}

QString EliminaSede(Modscheda2 &m, const QString &alias)
{
    // Every recordset kept in m is released before any row under it is deleted.
    for (Rst *rst : {&m.RstAlunni, &m.RstScuola, &m.RstStampa, &m.RstStampaVoti, &m.RstPrimoTQ, &m.RstSecondoTQ,
                     &m.RstCertificazione})
        rst->reset();

    db::Database &scuola = *m.DBScuola;
    db::Database &valutazioni = *m.DBValutazioni;
    // Found before the row goes, while the site is still among the sites.
    const QStringList sedi = AliasSedi(scuola);
    const auto righe = [&](const QString &campo) { return RigheDellaSede(sedi, alias, campo); };
    // The class tables go first: a crash before the second commit leaves the site's rows without
    // classes, which the next start drops, never classes without their site (transactions.h).
    InTransazione({&valutazioni, &scuola}, [&] {
        eliminaClassi(scuola, valutazioni, alias);
        eliminaRighe(scuola, QStringLiteral("scuola"), RigaDellaSede(alias));
        eliminaRighe(scuola, QStringLiteral("Stampa"), righe(QStringLiteral("aliasscuola")));
        eliminaRighe(scuola, QStringLiteral("StampaVoti"), righe(QStringLiteral("aliasscuola")));
    });

    QStringList rimaste;
    // Each cleanup outside the transaction runs on its own. A failure is recorded as "file:
    // message" with the native path and does not stop the next cleanup.
    const auto elimina = [&](const QString &file, const std::function<void()> &lavoro) {
        try {
            lavoro();
        } catch (const std::exception &e) {
            rimaste.append(
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), QString::fromStdString(e.what())));
        }
    };
    const QString mediaVoti = m.percorsoDati(archivi::MediaVoti);
    // MediaVoti is opened only when its file exists; a missing Medie table is then skipped by
    // eliminaRighe.
    if (QFileInfo::exists(mediaVoti))
        elimina(mediaVoti, [&] {
            eliminaRighe(*db::openDatabase(mediaVoti), QStringLiteral("Medie"), righe(QStringLiteral("aliasscuola")));
        });
    // DBIndicatori may be absent, and its table keys sites by the field alias, not aliasscuola.
    if (m.DBIndicatori)
        elimina(m.DBIndicatori->path(), [&] {
            eliminaRighe(*m.DBIndicatori, QStringLiteral("TabTrasvers"), righe(QStringLiteral("alias")));
        });
    // Empty when both cleanups succeeded or were skipped; otherwise it holds one line per failed
    // file.
    return rimaste.join(QLatin1Char('\n'));
}
