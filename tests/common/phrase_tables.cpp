/*
 * Creates phrase tables in a test database and fills them with parameterised inserts, binding
 * values in the order of the fields declared just above.
 */
#include "common/phrase_tables.h"

#include "platform/db/database.h"
#include "platform/db/fielddef.h"

void creaTabellaIndicatori(db::Database &dbIndicatori, const QString &nome, const QList<QVariantList> &righe)
{
    dbIndicatori.createTable(nome, {db::LongField("ID"), db::IntegerField("tipo"), db::IntegerField("ordine"),
                                    db::TextField("area", 50), db::TextField("inizio", 100),
                                    db::MemoField("indicatore")});
    // ID comes from this counter, so each row must hold the other five fields, in order, after it.
    int id = 0;
    for (const QVariantList &r : righe)
        dbIndicatori.execute(QStringLiteral("INSERT INTO [%1] VALUES (?, ?, ?, ?, ?, ?)").arg(nome),
                             QVariantList{id++} + r);
}

void creaTabellaDescrittori(db::Database &dbIndicatori, const QString &nome, const QList<QVariantList> &righe)
{
    dbIndicatori.createTable(nome, {db::IntegerField("ordine"), db::TextField("descrittori", 200)});
    // Rows are bound as given, so each must hold ordine then descrittori.
    for (const QVariantList &r : righe)
        dbIndicatori.execute(QStringLiteral("INSERT INTO [%1] VALUES (?, ?)").arg(nome), r);
}
