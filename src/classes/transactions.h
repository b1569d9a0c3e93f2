#pragma once

#include "platform/db/database.h"

#include <QList>
#include <initializer_list>

// Runs the work inside one transaction on each of the databases, so that what it writes into them
// stays all together or not at all: a failure rolls every one of them back and reaches the caller.
template <class F> void InTransazione(std::initializer_list<db::Database *> archivi, F &&lavoro)
{
    QList<db::Database *> aperti;
    try {
        for (db::Database *archivio : archivi) {
            archivio->beginTransaction();
            aperti.append(archivio);
        }
        lavoro();
        while (!aperti.isEmpty()) {
            aperti.last()->commit();
            aperti.removeLast();
        }
    } catch (...) {
        for (db::Database *archivio : aperti)
            archivio->rollback();
        throw;
    }
}
