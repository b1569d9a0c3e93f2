#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Database;
}

// A rigid or exam phrase table made for a test: rows of (tipo, ordine, area, inizio, indicatore),
// numbered from 0 in ID; a null QVariant stores Null.
void creaTabellaIndicatori(db::Database &dbIndicatori, const QString &nome, const QList<QVariantList> &righe);
// A flexible phrase table: rows of (ordine, descrittori).
void creaTabellaDescrittori(db::Database &dbIndicatori, const QString &nome, const QList<QVariantList> &righe);
