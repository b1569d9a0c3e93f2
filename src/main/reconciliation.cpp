#include "main/reconciliation.h"

#include "main/password.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"
#include "shared/state.h"

namespace {

using db::Recordset;

bool stessoAlias(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool registrato(const QStringList &aliasRegistrati, const QString &alias)
{
    for (const QString &a : aliasRegistrati)
        if (stessoAlias(a, alias))
            return true;
    return false;
}

QStringList valoriCampo(Recordset &rs, const QString &campo)
{
    QStringList valori;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        valori.append(rs.text(campo));
    return valori;
}

// Pass 1 and pass 2; returns the aliases of the register.
QStringList allineaRegistro(db::Database &scuola, const QStringList &tabelle)
{
    const auto registro = scuola.openRecordset(QStringLiteral("select * from TabClassi"));
    const QStringList registrate = valoriCampo(*registro, QStringLiteral("classe"));
    for (const QString &tabella : tabelle) {
        // A name outside the class-table rule is never a class: the start-up names it as ignored.
        if (!db::isClassTableName(tabella) || registrate.contains(tabella))
            continue;
        registro->addNew();
        registro->setValue(QStringLiteral("alias"), AliasSedeDi(tabella));
        registro->setValue(QStringLiteral("classe"), tabella);
        registro->update();
    }
    // move(1) steps past a row just deleted, also the last one.
    for (registro->moveFirst(); !registro->eof(); registro->move(1))
        if (!tabelle.contains(registro->text(QStringLiteral("classe"))))
            registro->deleteRecord();
    return valoriCampo(*registro, QStringLiteral("alias"));
}

void eliminaSediSenzaClassi(db::Database &scuola, const QStringList &aliasRegistrati)
{
    const auto sedi = scuola.openRecordset(QStringLiteral("select * from scuola"));
    for (sedi->moveFirst(); !sedi->eof(); sedi->move(1))
        if (!registrato(aliasRegistrati, sedi->text(QStringLiteral("aliassede"))))
            sedi->deleteRecord();
}

// One row per start, as the layout rows of a site without classes have always gone.
void eliminaUnaRigaSenzaClassi(db::Database &scuola, const QString &tabella, const QStringList &aliasRegistrati)
{
    const auto righe = scuola.openRecordset(QStringLiteral("select * from ") + tabella);
    for (righe->moveFirst(); !righe->eof(); righe->moveNext())
        if (!registrato(aliasRegistrati, righe->text(QStringLiteral("aliasscuola")))) {
            righe->deleteRecord();
            return;
        }
}

void creaSediMancanti(Modscheda2 &m)
{
    db::Database &scuola = *m.DBScuola;
    const auto registro = scuola.openRecordset(QStringLiteral("select * from TabClassi"));
    const auto sedi = scuola.openRecordset(QStringLiteral(" SELECT * FROM scuola"));
    QStringList aliasSedi = valoriCampo(*sedi, QStringLiteral("aliassede"));
    QString password; // hashed once, when a site is missing
    for (registro->moveFirst(); !registro->eof(); registro->moveNext()) {
        const QString alias = registro->text(QStringLiteral("alias"));
        if (registrato(aliasSedi, alias))
            continue;
        const QString classe = registro->text(QStringLiteral("classe"));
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
        aliasSedi.append(alias);
    }
}

} // namespace

void ConfrontaArchivi(Modscheda2 &m)
{
    db::Database &scuola = *m.DBScuola;
    scuola.beginTransaction();
    try {
        const QStringList aliasRegistrati = allineaRegistro(scuola, m.DBValutazioni->tableNames());
        if (!aliasRegistrati.isEmpty()) {
            eliminaSediSenzaClassi(scuola, aliasRegistrati);
            eliminaUnaRigaSenzaClassi(scuola, QStringLiteral("stampa"), aliasRegistrati);
            eliminaUnaRigaSenzaClassi(scuola, QStringLiteral("stampavoti"), aliasRegistrati);
            creaSediMancanti(m);
        }
        scuola.commit();
    } catch (...) {
        scuola.rollback();
        throw;
    }
}
