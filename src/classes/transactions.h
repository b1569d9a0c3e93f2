#pragma once

#include "platform/db/database.h"

#include <QList>
#include <initializer_list>
#include <memory>
#include <vector>

// Runs the work inside one transaction on each of the databases, so that what it writes into them
// stays all together or not at all: a failure rolls every one of them back and reaches the caller.
// The databases commit one after the other in the order given; as a commit can still fail once an
// earlier one has gone through, each database but the last is first copied whole into memory and
// put back from that copy should a later commit fail. Name the largest database last: it is never
// copied.
template <class F> void InTransazione(std::initializer_list<db::Database *> archivi, F &&lavoro)
{
    const QList<db::Database *> elenco(archivi);
    std::vector<std::unique_ptr<db::KeptCopy>> copie;
    for (qsizetype i = 0; i + 1 < elenco.size(); ++i)
        copie.push_back(elenco.at(i)->keepCopy());
    qsizetype aperti = 0;
    qsizetype confermati = 0;
    try {
        for (; aperti < elenco.size(); ++aperti)
            elenco.at(aperti)->beginTransaction();
        lavoro();
        for (; confermati < elenco.size(); ++confermati)
            elenco.at(confermati)->commit();
    } catch (...) {
        for (qsizetype i = confermati; i < aperti; ++i)
            elenco.at(i)->rollback();
        for (qsizetype i = 0; i < confermati; ++i)
            copie.at(size_t(i))->putBack();
        throw;
    }
}
