#pragma once

#include "shared/state.h"

#include <QStringList>
#include <optional>

namespace giudizi {

// The phrase tables of dbindicatori.mdb as the judgement windows read them, and how one area of
// phrases is read for the phrase lists.

// Rigid model, ModoDescrittori 1 to 6: classeAq1, classeAq2, classeAq3, classeBq1, classeBq2,
// classeBq3; "" for any other value.
QString TabellaRigida(qint16 modo);
// Exam judgements, ModoDescrittori 1 (interview) and 2 (final judgement): colloquioesame,
// finaleesame; "" for any other value.
QString TabellaEsame(qint16 modo);
// Flexible model, ModoDescrittori 1 to 3 and AreaCorrente 0 to 3: socioaffettiv, responsabilit,
// cognitivA or cognitivB followed by the variant; "" outside.
QString TabellaFlessibile(qint16 modo, qint16 area);

// The rows of area `area` (counted from 0: the rows whose tipo is area + 1) of a rigid or exam
// table, by ordine. Only areas 0 to 20 can be opened: for any other area nothing is opened.
Rst ApriAreaIndicatori(db::Database &dbIndicatori, const QString &tabella, qint16 area);
// The rows of a flexible table, by ordine.
Rst ApriDescrittoriFlessibili(db::Database &dbIndicatori, const QString &tabella);

// The area titles of a rigid or exam table: every non-empty area, in the order tipo, ordine; the
// title at position k stands for the rows whose tipo is k + 1. Nothing when the table has no rows.
struct TitoliTabella {
    int righe = 0; // rows of the whole table
    QStringList titoli;
};
std::optional<TitoliTabella> LeggiTitoli(db::Database &dbIndicatori, const QString &tabella);

// One area as the phrase lists show it. Reading stops at the first failure (no rows, a row without
// its phrase or its order, a record set that cannot be read): what was read before it stays, and
// rigaMancante is the position of the row being read (0 for an area without rows).
struct AreaLetta {
    std::optional<int> numIndicatori;
    std::optional<QString> inizio; // opening words of the first row, "" for none (rigid and exam)
    QStringList frasi;
    QStringList numeri; // beside each phrase: its position (rigid and exam) or its ordine (flexible)
    std::optional<int> rigaMancante;
};
// Rigid and exam tables: indicatore, opening words from inizio of the first row, positions 0, 1, ...
AreaLetta LeggiAreaIndicatori(const Rst &rst);
// Flexible tables: descrittori beside their ordine.
AreaLetta LeggiAreaDescrittori(const Rst &rst);

// The message for a reading that stopped at `riga`.
QString MessaggioRigaMancante(int riga);
// The message for a phrase table without rows or that cannot be opened.
QString MessaggioArchivioChiuso();

// Where the automatic advance goes after a phrase of area `area` of a list of `numAree` titles: the
// next area, or, after the last, back to area 0 with the phrase lists closed until an area is
// chosen or another pupil is shown.
struct PassoAvanzamento {
    qint16 area = 0;
    bool oltreUltima = false;
};
PassoAvanzamento AreaSuccessiva(qint16 area, int numAree);

} // namespace giudizi
