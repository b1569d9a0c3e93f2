#include "main/reconciliation.h"

#include "main/password.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"
#include "shared/state.h"

#include <QSet>

namespace {

// Aliases are compared without regard to letter case.
QString chiave(const QString &alias)
{
    return alias.toCaseFolded();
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

// Pass 1 and pass 2 on the register read once; returns the register as it is then.
QList<RigaRegistro> allineaRegistro(db::Database &scuola, const QStringList &tabelle)
{
    QList<RigaRegistro> registro = leggiRegistro(scuola);
    QSet<QString> registrate;
    for (const RigaRegistro &r : registro)
        registrate.insert(r.classe);
    for (const QString &tabella : tabelle) {
        // A name outside the class-table rule is never a class: the start-up names it as ignored.
        if (!db::isClassTableName(tabella) || registrate.contains(tabella))
            continue;
        scuola.execute(QStringLiteral("INSERT INTO TabClassi (classe, alias) VALUES (?, ?)"),
                       {tabella, AliasSedeDi(tabella)});
        registro.append({-1, tabella, AliasSedeDi(tabella)});
        registrate.insert(tabella);
    }
    const QSet<QString> esistenti(tabelle.cbegin(), tabelle.cend());
    for (auto r = registro.begin(); r != registro.end();) {
        if (r->rowid < 0 || esistenti.contains(r->classe)) {
            ++r;
            continue;
        }
        elimina(scuola, QStringLiteral("TabClassi"), r->rowid);
        r = registro.erase(r);
    }
    return registro;
}

void eliminaSediSenzaClassi(db::Database &scuola, const QSet<QString> &aliasRegistrati)
{
    for (const auto &[rowid, alias] : aliasDelleRighe(scuola, QStringLiteral("scuola"), QStringLiteral("aliassede")))
        if (!aliasRegistrati.contains(chiave(alias)))
            elimina(scuola, QStringLiteral("scuola"), rowid);
}

// One row per start, as the layout rows of a site without classes have always gone.
void eliminaUnaRigaSenzaClassi(db::Database &scuola, const QString &tabella, const QSet<QString> &aliasRegistrati)
{
    for (const auto &[rowid, alias] : aliasDelleRighe(scuola, tabella, QStringLiteral("aliasscuola")))
        if (!aliasRegistrati.contains(chiave(alias))) {
            elimina(scuola, tabella, rowid);
            return;
        }
}

void creaSediMancanti(Modscheda2 &m, const QList<RigaRegistro> &registro)
{
    db::Database &scuola = *m.DBScuola;
    const auto sedi = scuola.openRecordset(QStringLiteral(" SELECT * FROM scuola"));
    QSet<QString> aliasSedi;
    for (const auto &sede : aliasDelleRighe(scuola, QStringLiteral("scuola"), QStringLiteral("aliassede")))
        aliasSedi.insert(chiave(sede.second));
    QString password; // hashed once, when a site is missing
    for (const RigaRegistro &registrata : registro) {
        const QString &alias = registrata.alias;
        if (aliasSedi.contains(chiave(alias)))
            continue;
        const QString &classe = registrata.classe;
        // The site takes the alias the register knows, so that the next start finds it again; the
        // grade comes from the class's first row, when it has one.
        QVariant grado;
        const auto righe = m.DBValutazioni->openRecordset(classe);
        if (!righe->eof() && righe->hasField(QStringLiteral("scuola")))
            grado = righe->value(QStringLiteral("scuola"));
        if (password.isEmpty())
            password = HashPassword(PasswordPredefinita(m.cartellaDati()));
        sedi->addNew();
        sedi->setValue(QStringLiteral("titolosc"), QStringLiteral("*"));
        sedi->setValue(QStringLiteral("nomesc"), QStringLiteral("*"));
        sedi->setValue(QStringLiteral("indirizzosc"), QStringLiteral("*"));
        sedi->setValue(QStringLiteral("cittascuola"), QStringLiteral("*"));
        sedi->setValue(QStringLiteral("camponullo"), password);
        sedi->setValue(QStringLiteral("trimquad"), QStringLiteral("QUADRIMESTRE"));
        sedi->setValue(QStringLiteral("nrtriqua"), 1);
        sedi->setValue(QStringLiteral("grado"), grado);
        sedi->setValue(QStringLiteral("dirigentesc"), QStringLiteral("*"));
        sedi->setValue(QStringLiteral("aliassede"), alias);
        sedi->setValue(QStringLiteral("classe"), classe);
        sedi->setValue(QStringLiteral("religio"), QStringLiteral("si"));
        sedi->setValue(QStringLiteral("comport"), QStringLiteral("si"));
        sedi->setValue(QStringLiteral("elmecon"), QStringLiteral("AttestatoCON"));
        sedi->setValue(QStringLiteral("stampacome"), 9);
        sedi->setValue(QStringLiteral("qualita"), -1);
        sedi->update();
        aliasSedi.insert(chiave(alias));
    }
}

} // namespace

void ConfrontaArchivi(Modscheda2 &m)
{
    db::Database &scuola = *m.DBScuola;
    scuola.beginTransaction();
    try {
        const QList<RigaRegistro> registro = allineaRegistro(scuola, m.DBValutazioni->tableNames());
        if (!registro.isEmpty()) {
            QSet<QString> aliasRegistrati;
            for (const RigaRegistro &r : registro)
                aliasRegistrati.insert(chiave(r.alias));
            eliminaSediSenzaClassi(scuola, aliasRegistrati);
            eliminaUnaRigaSenzaClassi(scuola, QStringLiteral("stampa"), aliasRegistrati);
            eliminaUnaRigaSenzaClassi(scuola, QStringLiteral("stampavoti"), aliasRegistrati);
            creaSediMancanti(m, registro);
        }
        scuola.commit();
    } catch (...) {
        scuola.rollback();
        throw;
    }
}
