#include "main/reconciliation.h"

#include "main/password.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"
#include "shared/site_rows.h"
#include "shared/state.h"

#include <QHash>
#include <QSet>
#include <functional>

namespace {

// A register row and a class table are one class when their names are (db::sameName).
QString chiave(const QString &nome)
{
    return db::foldedName(nome);
}

// A register row, known by its rowid (-1 for one added by this start).
struct RigaRegistro {
    qint64 rowid;
    QString classe;
    QString alias;
};

// The register, read in one statement.
QList<RigaRegistro> leggiRegistro(db::Database &scuola)
{
    QList<RigaRegistro> registro;
    const auto righe = scuola.openSnapshot(QStringLiteral("SELECT rowid, classe, alias FROM TabClassi ORDER BY rowid"));
    for (righe->moveFirst(); !righe->eof(); righe->moveNext())
        registro.append({righe->value(0).toLongLong(), righe->value(1).toString(), righe->value(2).toString()});
    return registro;
}

// The rowid and site alias of each row of a table, read in one statement, in table order.
QList<QPair<qint64, QString>> aliasDelleRighe(db::Database &scuola, const QString &tabella, const QString &campo)
{
    QList<QPair<qint64, QString>> righe;
    const auto letti = scuola.openSnapshot(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(campo, tabella));
    for (letti->moveFirst(); !letti->eof(); letti->moveNext())
        righe.append({letti->value(0).toLongLong(), letti->value(1).toString()});
    return righe;
}

void elimina(db::Database &scuola, const QString &tabella, qint64 rowid)
{
    scuola.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(tabella), {rowid});
}

// What the reconciliation would write, found by reading alone, so that a start with nothing to
// bring into line writes nothing.
struct Piano {
    QList<RigaRegistro> nuove;          // pass 1: class tables to register
    QList<qint64> registroSenzaTabella; // pass 2
    QList<qint64> sediSenzaClassi;      // pass 3
    QList<qint64> stampaSenzaClassi;    // passes 4 and 5: at most one row each
    QList<qint64> stampaVotiSenzaClassi;
    QList<RigaRegistro> sediMancanti;   // pass 6: one for each alias of a class of no site here
    QList<RigaRegistro> registroDaScrivere; // register rows that do not name their class's site as it is spelt

    bool vuoto() const
    {
        return nuove.isEmpty() && registroSenzaTabella.isEmpty() && sediSenzaClassi.isEmpty() &&
               stampaSenzaClassi.isEmpty() && stampaVotiSenzaClassi.isEmpty() && sediMancanti.isEmpty() &&
               registroDaScrivere.isEmpty();
    }
};

// The first row of the table whose site has no registered class, as one row per start has always
// gone.
QList<qint64> primaSenzaClassi(db::Database &scuola, const QString &tabella,
                               const std::function<bool(const QString &)> &senzaClassi)
{
    for (const auto &[rowid, alias] : aliasDelleRighe(scuola, tabella, QStringLiteral("aliasscuola")))
        if (senzaClassi(alias))
            return {rowid};
    return {};
}

// The alias of the site made for a class of no site here: the one its name carries among its rows'
// aliases, else its first row's, else its name's.
QString aliasDellaNuovaSede(const QString &classe, const QList<ClasseRegistrata> &righe)
{
    QStringList nominate;
    for (const ClasseRegistrata &r : righe)
        if (!r.alias.isEmpty() && SedeTra(nominate, r.alias).isEmpty())
            nominate.append(r.alias);
    if (nominate.isEmpty())
        return AliasSedeDi(classe);
    const QString delNome = SedeTra(nominate, AliasSedeDi(classe));
    return delNome.isEmpty() ? nominate.first() : delNome;
}

Piano pianifica(db::Database &scuola, const QStringList &tabelle)
{
    Piano piano;
    const QList<RigaRegistro> registro = leggiRegistro(scuola);
    QSet<QString> registrate;
    for (const RigaRegistro &r : registro)
        registrate.insert(chiave(r.classe));
    for (const QString &tabella : tabelle) {
        // A name outside the class-table rule is never a class: the start-up names it as ignored.
        if (!db::isClassTableName(tabella) || registrate.contains(chiave(tabella)))
            continue;
        piano.nuove.append({-1, tabella, AliasSedeDi(tabella)});
        registrate.insert(chiave(tabella));
    }
    QSet<QString> esistenti;
    for (const QString &tabella : tabelle)
        esistenti.insert(chiave(tabella));
    QList<RigaRegistro> restano;
    for (const RigaRegistro &r : registro) {
        if (esistenti.contains(chiave(r.classe)))
            restano.append(r);
        else
            piano.registroSenzaTabella.append(r.rowid);
    }
    restano += piano.nuove;
    // With an empty register the data is outside what the reconciliation can judge.
    if (restano.isEmpty())
        return piano;

    const QList<QPair<qint64, QString>> righeSedi =
        aliasDelleRighe(scuola, QStringLiteral("scuola"), QStringLiteral("aliassede"));
    QStringList sedi;
    for (const auto &riga : righeSedi)
        sedi.append(riga.second);
    QList<ClasseRegistrata> righeRestanti;
    for (const RigaRegistro &r : restano)
        righeRestanti.append({r.classe, r.alias});
    // Each class's site is settled here and stored in its register rows, spelt as the site's row, so
    // that a site made later under the name a row or the class carries never takes it. A class of no
    // site here gets one (an alias gets one site however many classes name it).
    QHash<QString, QString> sedeDellaClasse; // by the class's folded name
    QStringList nuoveSedi;
    for (const auto &[classe, righe] : ClassiDelRegistro(righeRestanti)) {
        QString sede = SedeDellaClasse(sedi, classe, righe);
        if (sede.isEmpty()) {
            const QString alias = aliasDellaNuovaSede(classe, righe);
            sede = SedeTra(nuoveSedi, alias);
            if (sede.isEmpty() && !alias.isEmpty()) {
                piano.sediMancanti.append({-1, classe, alias});
                nuoveSedi.append(alias);
                sede = alias;
            }
        }
        sedeDellaClasse.insert(chiave(classe), sede);
    }
    for (RigaRegistro &r : piano.nuove)
        r.alias = sedeDellaClasse.value(chiave(r.classe), r.alias);
    // Every site that a class's register row or name names (SediDelNome: as spelt, else every site
    // spelt so but for letter case) has a class: older data cannot tell a row spelt otherwise from
    // one a site that went left, nor which of two sites spelt alike but for letter case it means,
    // and dropping a site would lose its password and its values.
    QSet<QString> conClassi;
    for (const RigaRegistro &r : restano) {
        for (const QString &nome : {r.alias, AliasSedeDi(r.classe)})
            for (const QString &sede : SediDelNome(sedi, nome))
                conClassi.insert(sede);
        const QString sede = sedeDellaClasse.value(chiave(r.classe));
        if (r.rowid >= 0 && !sede.isEmpty() && r.alias != sede)
            piano.registroDaScrivere.append({r.rowid, r.classe, sede});
    }
    for (const auto &[rowid, alias] : righeSedi)
        if (!conClassi.contains(alias))
            piano.sediSenzaClassi.append(rowid);
    const auto senzaClassi = [&](const QString &alias) {
        const QString sede = SedeTra(sedi, alias);
        return sede.isEmpty() ? SedeTra(nuoveSedi, alias).isEmpty() : !conClassi.contains(sede);
    };
    piano.stampaSenzaClassi = primaSenzaClassi(scuola, QStringLiteral("stampa"), senzaClassi);
    piano.stampaVotiSenzaClassi = primaSenzaClassi(scuola, QStringLiteral("stampavoti"), senzaClassi);
    return piano;
}

// The site takes the alias the register knows, so that the next start finds it again; the grade
// comes from the class's first row, when it has one.
void creaSede(Modscheda2 &m, db::Recordset &sedi, const RigaRegistro &registrata, const QString &password)
{
    QVariant grado;
    const auto righe = m.DBValutazioni->openRecordset(registrata.classe);
    if (!righe->eof() && righe->hasField(QStringLiteral("scuola")))
        grado = righe->value(QStringLiteral("scuola"));
    sedi.addNew();
    sedi.setValue(QStringLiteral("titolosc"), QStringLiteral("*"));
    sedi.setValue(QStringLiteral("nomesc"), QStringLiteral("*"));
    sedi.setValue(QStringLiteral("indirizzosc"), QStringLiteral("*"));
    sedi.setValue(QStringLiteral("cittascuola"), QStringLiteral("*"));
    sedi.setValue(QStringLiteral("camponullo"), password);
    sedi.setValue(QStringLiteral("trimquad"), QStringLiteral("QUADRIMESTRE"));
    sedi.setValue(QStringLiteral("nrtriqua"), 1);
    sedi.setValue(QStringLiteral("grado"), grado);
    sedi.setValue(QStringLiteral("dirigentesc"), QStringLiteral("*"));
    sedi.setValue(QStringLiteral("aliassede"), registrata.alias);
    sedi.setValue(QStringLiteral("classe"), registrata.classe);
    sedi.setValue(QStringLiteral("religio"), QStringLiteral("si"));
    sedi.setValue(QStringLiteral("comport"), QStringLiteral("si"));
    sedi.setValue(QStringLiteral("elmecon"), QStringLiteral("AttestatoCON"));
    sedi.setValue(QStringLiteral("stampacome"), 9);
    sedi.setValue(QStringLiteral("qualita"), -1);
    sedi.update();
}

void esegui(Modscheda2 &m, const Piano &piano)
{
    db::Database &scuola = *m.DBScuola;
    for (const RigaRegistro &r : piano.nuove)
        scuola.execute(QStringLiteral("INSERT INTO TabClassi (classe, alias) VALUES (?, ?)"), {r.classe, r.alias});
    for (const RigaRegistro &r : piano.registroDaScrivere)
        scuola.execute(QStringLiteral("UPDATE TabClassi SET alias = ? WHERE rowid = ?"), {r.alias, r.rowid});
    for (const auto &[tabella, righe] : {std::pair{QStringLiteral("TabClassi"), &piano.registroSenzaTabella},
                                        std::pair{QStringLiteral("scuola"), &piano.sediSenzaClassi},
                                        std::pair{QStringLiteral("stampa"), &piano.stampaSenzaClassi},
                                        std::pair{QStringLiteral("stampavoti"), &piano.stampaVotiSenzaClassi}})
        for (const qint64 rowid : *righe)
            elimina(scuola, tabella, rowid);
    if (piano.sediMancanti.isEmpty())
        return;
    const auto sedi = scuola.openRecordset(QStringLiteral(" SELECT * FROM scuola"));
    const QString password = HashPassword(PasswordPredefinita(m.cartellaDati()));
    for (const RigaRegistro &registrata : piano.sediMancanti)
        creaSede(m, *sedi, registrata, password);
}

} // namespace

QStringList SediCheRestano(db::Database &dbScuola, const QStringList &tabelle)
{
    const QList<qint64> tolte = pianifica(dbScuola, tabelle).sediSenzaClassi;
    QStringList restano;
    for (const auto &[rowid, alias] : aliasDelleRighe(dbScuola, QStringLiteral("scuola"), QStringLiteral("aliassede")))
        if (!tolte.contains(rowid))
            restano.append(alias);
    return restano;
}

void ConfrontaArchivi(Modscheda2 &m)
{
    db::Database &scuola = *m.DBScuola;
    if (pianifica(scuola, m.DBValutazioni->tableNames()).vuoto())
        return;
    // Read again inside the transaction, which keeps another program's writes out until the commit.
    scuola.beginTransaction();
    try {
        esegui(m, pianifica(scuola, m.DBValutazioni->tableNames()));
        scuola.commit();
    } catch (...) {
        scuola.rollback();
        throw;
    }
}
