#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QStringList>
#include <exception>
#include <initializer_list>
#include <memory>
#include <vector>

// Rethrows the error being handled with the reasons why databases that had committed were not put
// back added to its message.
[[noreturn]] inline void RilanciaConNonRimessi(const QStringList &nonRimessi)
{
    int numero = db::err::SqlError;
    QString messaggio;
    try {
        throw;
    } catch (const db::DbError &e) {
        numero = e.number();
        messaggio = e.message();
    } catch (const std::exception &e) {
        messaggio = QString::fromStdString(e.what());
    }
    throw db::DbError(numero, messaggio + QStringLiteral("\n\n") + nonRimessi.join(QLatin1Char('\n')));
}

// Runs the work inside one transaction on each of the databases, so that what it writes into them
// stays all together or not at all: a failure rolls every one of them back and reaches the caller.
// The databases commit one after the other in the order given; as a commit can still fail once an
// earlier one has gone through, each database but the last is first copied whole into memory and
// put back from that copy should a later commit fail. A copy is not put back over a file another
// program committed to since it was taken: that file keeps this work, and the error says so. Name
// the largest database last when the order leaves the choice: it is never copied. A null database (a
// file the work finds missing and leaves alone) takes no part.
//
// A program killed between two commits leaves the first database written and the second not; the
// next start's reconciliation (ConfrontaArchivi) then brings DBscuola.mdb into line with the class
// tables of Valutazioni.mdb. What that leaves, for each caller:
// - class creation, promotion, class import, pupil-list import ({DBScuola, DBValutazioni}): register
//   rows without their class tables (a class an import replaces keeps its old table and its row);
//   the reconciliation drops them, and the classes are as they were before the work.
// - class deletion ({DBScuola, DBValutazioni}): the class table without its register row; the
//   reconciliation registers it again under its site, which still has its row and password.
// - site deletion ({DBValutazioni, DBScuola}): the class tables gone, the site's rows still there;
//   the reconciliation drops the register rows, then the site's row and its print rows, as the
//   deletion would have. The other order would leave the classes without their site, and the
//   reconciliation would bring the site back with the shipped password.
// - new site ({DBScuola, MediaVoti}): the site without its averages row, which the averages window
//   adds when it first shows the site; the other order would leave a row for a site that does not
//   exist, and the next try at it a second one.
template <class F> void InTransazione(std::initializer_list<db::Database *> archivi, F &&lavoro)
{
    QList<db::Database *> elenco;
    for (db::Database *archivio : archivi)
        if (archivio)
            elenco.append(archivio);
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
        QStringList nonRimessi;
        for (qsizetype i = 0; i < confermati; ++i) {
            try {
                copie.at(size_t(i))->putBack();
            } catch (const db::DbError &e) {
                nonRimessi.append(e.message());
            }
        }
        if (!nonRimessi.isEmpty())
            RilanciaConNonRimessi(nonRimessi);
        throw;
    }
}
