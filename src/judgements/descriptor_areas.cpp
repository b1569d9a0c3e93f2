/*
 * Maps the judgement modes to phrase-table names and reads those tables from the phrase database.
 * Each mode family picks a name from a fixed list and gives an empty name outside its range. The
 * open functions quote the table name as an identifier and bind the area as tipo. leggiArea walks
 * a record set row by row with a reader chosen per table kind, and it turns any DbError into the
 * position of the row where reading stopped. Callers therefore get partial lists together with a
 * message.
 */
#include "judgements/descriptor_areas.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"

#include <array>

namespace giudizi {

QString TabellaRigida(qint16 modo)
{
    static const std::array<QString, 6> tabelle = {
        QStringLiteral("classeAq1"), QStringLiteral("classeAq2"), QStringLiteral("classeAq3"),
        QStringLiteral("classeBq1"), QStringLiteral("classeBq2"), QStringLiteral("classeBq3"),
    };
    // modo counts from 1 while the array counts from 0; for example, modo 4 gives classeBq1.
    return modo >= 1 && modo <= 6 ? tabelle[modo - 1] : QString();
}

QString TabellaEsame(qint16 modo)
{
    if (modo == 1)
        return QStringLiteral("colloquioesame");
    if (modo == 2)
        return QStringLiteral("finaleesame");
    return {};
}

QString TabellaFlessibile(qint16 modo, qint16 area)
{
    static const std::array<QString, 4> radici = {
        QStringLiteral("socioaffettiv"), QStringLiteral("responsabilit"),
        QStringLiteral("cognitivA"), QStringLiteral("cognitivB"),
    };
    if (modo < 1 || modo > 3 || area < 0 || area > 3)
        return {};
    // area picks the root and modo is appended to it; for example, modo 2 with area 3 gives
    // cognitivB2.
    return radici[area] + QString::number(modo);
}

Rst ApriAreaIndicatori(db::Database &dbIndicatori, const QString &tabella, qint16 area)
{
    // tipo counts from 1, so area 0 reads the rows whose tipo is 1.
    if (area < 0 || area > 20)
        return nullptr;
    return dbIndicatori.openRecordset(
        QStringLiteral(" select * from %1 where tipo = ? ORDER BY ordine ASC;").arg(db::quoteIdentifier(tabella)),
        {area + 1});
}

Rst ApriDescrittoriFlessibili(db::Database &dbIndicatori, const QString &tabella)
{
    return dbIndicatori.openRecordset(
        QStringLiteral(" select * from %1  ORDER BY ordine ASC;").arg(db::quoteIdentifier(tabella)));
}

std::optional<TitoliTabella> LeggiTitoli(db::Database &dbIndicatori, const QString &tabella)
{
    const Rst rst = dbIndicatori.openRecordset(
        QStringLiteral("select * from  %1  ORDER BY tipo, ordine ASC").arg(db::quoteIdentifier(tabella)));
    // An empty table gives nothing rather than an empty title list.
    if (rst->recordCount() == 0)
        return std::nullopt;
    TitoliTabella t;
    t.righe = rst->recordCount();
    for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
        const QString area = rst->text(QStringLiteral("area"));
        // Every row with a non-empty area field adds one title, in tipo then ordine order, while
        // righe counts all rows.
        if (!area.isEmpty())
            t.titoli << area;
    }
    return t;
}

namespace {

// Reads the rows of an area in order until one fails; `leggiRiga` adds the row's entries.
template <class LeggiRiga> AreaLetta leggiArea(const Rst &rst, LeggiRiga leggiRiga)
{
    AreaLetta area;
    int riga = 0;
    try {
        db::Recordset &r = aperto(rst);
        r.moveLast();
        r.moveFirst();
        area.numIndicatori = r.recordCount();
        // An area with no rows is reported as a failure at row 0.
        if (r.eof())
            throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("Nessuna riga."));
        leggiRiga(r, area, riga);
        // riga advances with each row, so rigaMancante holds the position of the failing row. For
        // example, a null phrase in the third row gives 2.
        for (r.moveNext(), ++riga; !r.eof(); r.moveNext(), ++riga)
            leggiRiga(r, area, riga);
    } catch (const db::DbError &) {
        area.rigaMancante = riga;
    }
    return area;
}

// A field that must hold a value, as text.
QString richiesto(const db::Recordset &r, const QString &campo)
{
    const QVariant v = r.value(campo);
    // Only a null value fails; an empty string passes as it is.
    if (v.isNull())
        throw db::DbError(db::err::TypeMismatch, QStringLiteral("Campo vuoto."), campo);
    return v.toString();
}

} // namespace

AreaLetta LeggiAreaIndicatori(const Rst &rst)
{
    return leggiArea(rst, [](const db::Recordset &r, AreaLetta &area, int riga) {
        // The opening words come from row 0 before its phrase is checked, so they are kept even
        // when that row fails.
        if (riga == 0)
            area.inizio = r.text(QStringLiteral("inizio"));
        area.frasi << richiesto(r, QStringLiteral("indicatore"));
        area.numeri << QString::number(riga);
    });
}

AreaLetta LeggiAreaDescrittori(const Rst &rst)
{
    return leggiArea(rst, [](const db::Recordset &r, AreaLetta &area, int) {
        // Both fields are read before either is added, so a failing row adds neither and frasi and
        // numeri stay the same length.
        const QString frase = richiesto(r, QStringLiteral("descrittori"));
        const QString ordine = richiesto(r, QStringLiteral("ordine"));
        area.frasi << frase;
        area.numeri << ordine;
    });
}

QString MessaggioRigaMancante(int riga)
{
    return QStringLiteral("Attenzione: la lista degli indicatori non è completa perché, in fase di aggiornamento, "
                          "è stata lasciata vuota la riga ")
           + QString::number(riga)
           + QStringLiteral(". Bisogna tornare al menù Gestione DESCRITTORI e correggere l'errore");
}

QString MessaggioArchivioChiuso()
{
    return QStringLiteral("L'archivio, purtroppo, non si apre...");
}

PassoAvanzamento AreaSuccessiva(qint16 area, int numAree)
{
    // With numAree 3, area 0 goes to 1 and area 1 goes to 2. Area 2 goes to 0 with oltreUltima
    // set. With numAree 0, every area goes to 0 past the last.
    if (area + 1 <= numAree - 1)
        return {qint16(area + 1), false};
    return {0, true};
}

} // namespace giudizi
