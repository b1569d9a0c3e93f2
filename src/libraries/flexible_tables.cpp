/*
 * Names and reads the phrase tables of the flexible model. A fixed list of four areas gives each
 * area's table stem, heading, label prefix and colour. Table names are built from the stem and the
 * variant. The rest gives the select for every row, the ordine for a row added in the grid, the
 * printed text of a variant and the help text. Every text built here ends its lines in CR LF.
 */
#include "libraries/flexible_tables.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"

#include <QStringList>

namespace libraries {

namespace {

const QString FineRigaFlessibili = QStringLiteral("\r\n");

} // namespace

const QList<AreaFlessibile> &AreeFlessibili()
{
    static const QList<AreaFlessibile> aree = {
        {QStringLiteral("socioaffettiv"), QStringLiteral("Socializzazione e Comportamento"), QStringLiteral("LabSA"),
         QColor(255, 224, 192)},
        {QStringLiteral("responsabilit"),
         QStringLiteral("Partecipazione, Impegno, Interesse, Abilità logiche e psicomotorie"), QStringLiteral("LabRES"),
         QColor(255, 192, 192)},
        {QStringLiteral("cognitivA"), QStringLiteral("Competenza linguistica, Conoscenze, Comprensione"),
         QStringLiteral("LabCOGA"), QColor(255, 192, 255)},
        {QStringLiteral("cognitivB"), QStringLiteral("Applicazione, Analisi, Sintesi, Valutazione e Profitto"),
         QStringLiteral("LabCOGB"), QColor(255, 128, 255)},
    };
    return aree;
}

QString TabellaDescrittori(int area, int modo)
{
    // `area` must be 0 to 3, the indexes at() accepts. Example: area 2, modo 3 gives "cognitivA3".
    return AreeFlessibili().at(area).radice + QString::number(modo);
}

QString QueryDescrittoriFlessibili(const QString &tabella)
{
    // Unlike the grid's view, there is no WHERE clause, so reserved rows come too.
    return QStringLiteral(" select * from %1  ORDER BY ordine ASC;").arg(tabella);
}

QVariantMap ValoriNuovoDescrittore(db::Database &dbIndicatori, const QString &tabella, const QVariantMap &digitati)
{
    // A typed ordine stands as typed, even one already present, as the help allows; the empty map
    // fills in nothing.
    if (!digitati.value(QStringLiteral("ordine")).isNull())
        return {};
    // The maximum covers only the rows the grid shows. Example: shown rows 0 to 7 plus a reserved
    // 200 give MAX 7, and the new row gets 8. An empty table gives Null, and the new row gets 0.
    const QVariant ultimo = dbIndicatori
                                .openRecordset(QStringLiteral("SELECT MAX(ordine) FROM %1 WHERE %2")
                                                   .arg(db::quoteIdentifier(tabella), CondizioneGrigliaFlessibile))
                                ->value(0);
    return {{QStringLiteral("ordine"), ultimo.isNull() ? 0 : ultimo.toInt() + 1}};
}

QString TestoStampaFlessibile(db::Database &dbIndicatori, int modo)
{
    static const QStringList titoli = {QStringLiteral("Griglia del primo trimestre-quadrimestre"),
                                       QStringLiteral("Griglia del secondo trimestre-quadrimestre"),
                                       QStringLiteral("Griglia del terzo trimestre")};
    // `modo` must be 1 to 3: modo 1 takes the first title.
    QString testo = titoli.at(modo - 1) + FineRigaFlessibili + FineRigaFlessibili;
    for (int area = 0; area < AreeFlessibili().size(); ++area) {
        if (area > 0)
            testo += FineRigaFlessibili + FineRigaFlessibili + FineRigaFlessibili;
        auto rst = dbIndicatori.openRecordset(QueryDescrittoriFlessibili(TabellaDescrittori(area, modo)));
        // The number printed is the running counter, so rows with ordine 0, 2 and 5 print as 0, 1
        // and 2. The query also reads the reserved rows, so they print too, after the others.
        for (int i = 0; !rst->eof(); rst->moveNext(), ++i)
            testo += QString::number(i) + QLatin1Char(' ') + rst->text(QStringLiteral("descrittori")) + FineRigaFlessibili;
    }
    return testo;
}

const QString &AiutoDescrittoriFlessibili()
{
    // The entries are joined with CR LF, and each empty QString becomes an empty line between
    // sections.
    static const QString testo = QStringList{
        QStringLiteral("Per MODIFICARE un descrittore:"),
        QStringLiteral("1. cliccare in una cella e scrivere il nuovo testo;"),
        QStringLiteral("2. per salvare la modifica, è sufficiente cliccare su un'altra cella."),
        QString(),
        QStringLiteral("Per ELIMINARE un descrittore:"),
        QStringLiteral("1. selezionare la riga intera, cliccando sul bordo sinistro;"),
        QStringLiteral("2. premere, sulla tastiera, il tasto 'Canc'"),
        QStringLiteral("3. Cliccare su 'Aggiusta l'ordine dei numeri'"),
        QString(),
        QStringLiteral("Per AGGIUNGERE un nuovo descrittore:"),
        QStringLiteral("1. andare nell'ultima riga (c'è un asterisco)"),
        QStringLiteral("2. scrivere il descrittore e il numero d'ordine (si può ripetere un numero già presente per "
                       "sistemarlo al posto giusto)."),
        QStringLiteral("3. Cliccare su una cella qualsiasi per salvare le modifiche"),
        QStringLiteral("4. Selezionando un'altra pagina e tornando a quella modificata, il descrittore verrà "
                       "sistemato nel giusto ordine"),
        QStringLiteral("5. Cliccare su 'Aggiusta l'ordine dei numeri'"),
    }.join(FineRigaFlessibili);
    return testo;
}

} // namespace libraries
