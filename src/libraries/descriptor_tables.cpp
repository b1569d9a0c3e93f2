/*
 * Serves the descriptor tables: their list with titles, the SQL that reads one, the values a new
 * grid row gets, a pass that renumbers a table's rows, the text of a grid, and the help shown to
 * the user. ValoriNuovoIndicatore has the shape of a ModelloTabella::ValoriRigaNuova callback.
 * ControllaIndicatori and TestoGrigliaIndicatori walk a db::Recordset from its first row; the
 * first groups consecutive rows by tipo, which matches the order QueryDescrittori reads them in.
 */
#include "libraries/descriptor_tables.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace libraries {

namespace {

// Every produced text ends its lines with CR LF.
const QString FineRiga = QStringLiteral("\r\n");
// Written into an empty area where a group needs a title.
const QString TitoloMancante = QStringLiteral("INSERIRE TITOLO");

bool vuoto(const QVariant &valore)
{
    // Null and empty text count alike.
    return valore.isNull() || valore.toString().isEmpty();
}

} // namespace

const QList<TabellaIndicatori> &TabelleIndicatori()
{
    // Built once on first call; each entry holds a table name and two descriptive texts.
    static const QList<TabellaIndicatori> tabelle = {
        {QStringLiteral("classeAq1"), QStringLiteral("descrittori del Livello 1 Modo 1"), QStringLiteral("del Livello 1 Modo 1")},
        {QStringLiteral("classeAq2"), QStringLiteral("descrittori del Livello 1 Modo 2"), QStringLiteral("del Livello 1 Modo 2")},
        {QStringLiteral("classeAq3"), QStringLiteral("descrittori del Livello 1 Modo 3"), QStringLiteral("del Livello 1 Modo 3")},
        {QStringLiteral("classeBq1"), QStringLiteral("descrittori del Livello 2 Modo 1"), QStringLiteral("del Livello 2 Modo 1")},
        {QStringLiteral("classeBq2"), QStringLiteral("descrittori del Livello 2 Modo 2"), QStringLiteral("del Livello 2 Modo 2")},
        {QStringLiteral("classeBq3"), QStringLiteral("descrittori del Livello 2 Modo 3"), QStringLiteral("del Livello 2 Modo 3")},
        {QStringLiteral("colloquioesame"), QStringLiteral("descrittori colloquio d'esame"), QStringLiteral("del colloquio d'esame")},
        {QStringLiteral("finaleesame"), QStringLiteral("descrittori g. finale d'esame"), QStringLiteral("del giudizio finale d'esame")},
    };
    return tabelle;
}

QString QueryDescrittori(const QString &tabella)
{
    // Rows grouped by tipo and ordered by ordine within each group; the table name is inserted as
    // given.
    return QStringLiteral(" select * from %1  ORDER BY tipo,ordine ASC;").arg(tabella);
}

QVariantMap ValoriNuovoIndicatore(db::Database &dbIndicatori, const QString &tabella, const QVariantMap &digitati)
{
    const QString nome = db::quoteIdentifier(tabella);
    QVariantMap valori;
    QVariant tipo = digitati.value(QStringLiteral("tipo"));
    // With tipo left empty, it takes the highest tipo among rows meeting CondizioneGrigliaRigida,
    // or 1 when there is none. One is added when the row starts a group, that is, when area was
    // typed or ordine was typed as 0. Example: highest tipo 4 and area typed gives 5.
    if (tipo.isNull()) {
        const QVariant ultimo = dbIndicatori
                                    .openRecordset(QStringLiteral("SELECT MAX(tipo) FROM %1 WHERE %2")
                                                       .arg(nome, CondizioneGrigliaRigida))
                                    ->value(0);
        const QVariant ordine = digitati.value(QStringLiteral("ordine"));
        const bool titolo = digitati.contains(QStringLiteral("area")) || (!ordine.isNull() && ordine.toInt() == 0);
        tipo = ultimo.isNull() ? 1 : ultimo.toInt() + (titolo ? 1 : 0);
        valori.insert(QStringLiteral("tipo"), tipo);
    }
    // With ordine left empty, it takes one past the highest ordine of that tipo, typed or
    // computed; it is 0 when the group has no rows yet.
    if (digitati.value(QStringLiteral("ordine")).isNull()) {
        const QVariant ultimo =
            dbIndicatori.openRecordset(QStringLiteral("SELECT MAX(ordine) FROM %1 WHERE tipo = ?").arg(nome), {tipo})
                ->value(0);
        valori.insert(QStringLiteral("ordine"), ultimo.isNull() ? 0 : ultimo.toInt() + 1);
    }
    return valori;
}

void ControllaIndicatori(db::Recordset &rst)
{
    // A recordset with no rows is left alone.
    if (rst.bof() && rst.eof())
        return;
    rst.moveFirst();
    const auto scrivi = [&rst](const QString &campo, const QVariant &valore) {
        // A row is put into edit mode once, and only when a value actually changes.
        if (rst.editMode() == db::Recordset::EditMode::None)
            rst.edit();
        rst.setValue(campo, valore);
    };
    const auto registra = [&rst] {
        // Only rows that were edited are written.
        if (rst.editMode() != db::Recordset::EditMode::None)
            rst.update();
    };

    // The first row is forced to open group 1 with ordine 0 and a title.
    if (rst.value(QStringLiteral("tipo")) != QVariant(1))
        scrivi(QStringLiteral("tipo"), 1);
    if (rst.value(QStringLiteral("ordine")) != QVariant(0))
        scrivi(QStringLiteral("ordine"), 0);
    if (vuoto(rst.value(QStringLiteral("area"))))
        scrivi(QStringLiteral("area"), TitoloMancante);
    registra();

    int k = 0;
    int precedente = 0; // position of the row before the current one
    QVariant tipoPrecedente = rst.value(QStringLiteral("tipo"));
    for (rst.moveNext(); !rst.eof(); rst.moveNext(), ++precedente) {
        const QVariant tipo = rst.value(QStringLiteral("tipo"));
        // A change of tipo, including between Null and a value, starts a new group.
        const bool nuovoGruppo = tipo.isNull() != tipoPrecedente.isNull() || tipo != tipoPrecedente;
        // ordine is renumbered 0, 1, 2 within each group.
        k = nuovoGruppo ? 0 : k + 1;
        if (rst.value(QStringLiteral("ordine")) != QVariant(k))
            scrivi(QStringLiteral("ordine"), k);
        if (nuovoGruppo && vuoto(rst.value(QStringLiteral("area"))))
            scrivi(QStringLiteral("area"), TitoloMancante + QString::number(precedente));
        registra();
        tipoPrecedente = tipo;
    }
}

QString TestoGrigliaIndicatori(db::Recordset &rst, const QString &titolo)
{
    // A heading line, then for each row: if it has an area, a blank line and the area with a
    // period, and then an indented inizio line if there is one; then ordine and indicatore on one
    // line.
    QString testo = QStringLiteral("     Griglia ") + titolo + FineRiga;
    if (rst.bof() && rst.eof())
        return testo;
    for (rst.moveFirst(); !rst.eof(); rst.moveNext()) {
        if (!vuoto(rst.value(QStringLiteral("area")))) {
            testo += FineRiga + rst.text(QStringLiteral("area")) + QStringLiteral(".") + FineRiga;
            if (!vuoto(rst.value(QStringLiteral("inizio"))))
                testo += QStringLiteral("     ") + rst.text(QStringLiteral("inizio")) + QStringLiteral("...") + FineRiga;
        }
        testo += rst.text(QStringLiteral("ordine")) + QLatin1Char(' ') + rst.text(QStringLiteral("indicatore")) + FineRiga;
    }
    return testo;
}

const QString &AiutoIndicatori()
{
    // Built once; the empty strings become blank lines once joined with CR LF.
    static const QString testo = QStringList{
        QStringLiteral("Per MODIFICARE un descrittore, o altro:"),
        QStringLiteral("1. cliccare in una cella e scrivere il nuovo testo;"),
        QStringLiteral("2. per salvare la modifica, è sufficiente cliccare su un'altra cella."),
        QString(),
        QStringLiteral("Per ELIMINARE un descrittore:"),
        QStringLiteral("1. selezionare la riga intera, cliccando sul bordo sinistro;"),
        QStringLiteral("2. premere il tasto 'Canc'"),
        QStringLiteral("3. aggiustare, nella colonna 'Ordine', l'ordine dei descrittori."),
        QString(),
        QStringLiteral("Per AGGIUNGERE un nuovo descrittore:"),
        QStringLiteral("1. andare nell'ultima riga (c'è un asterisco)"),
        QStringLiteral("2. scrivere il tipo, il numero d'ordine e il descrittore."),
        QStringLiteral("3. Se il numero d'ordine è 0 (zero), è OBBLIGATORIO scrivere, nella colonna 'Area', anche il "
                       "TITOLO del descrittore. Nella colonna 'Inizio', è invece facoltativo scrivere la frase d'inizio "
                       "comune ai descrittori del gruppo."),
        QStringLiteral("4. Cliccare su una cella qualsiasi per salvare le modifiche"),
        QString(),
        QStringLiteral("Per AGGIUNGERE una nuova AREA coi relativi descrittori:"),
        QStringLiteral("in una nuova riga, basta scrivere 0 (zero) nella colonna 'ordine' e il nome nella colonna "
                       "'area'. Poi si segue quanto scritto sopra."),
        QString(),
        QStringLiteral("DOPO LE MODIFICHE, Controllare i NUMERI NELLE COLONNE 'Tipo' e 'Ordine'. (I numeri della "
                       "colonna 'Tipo' assegnano i descrittori al gruppo indicato dal titolo."),
    }.join(FineRiga);
    return testo;
}

} // namespace libraries
