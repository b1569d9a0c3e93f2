/*
 * Test helpers that read indicator tables back as text lines, build and read one-row selection
 * tables and numbered objective lists, type into a GrigliaDati cell as a user would, and collect
 * what a recording printer received. The readers walk each recordset from openRecordset until eof,
 * and testo turns Null fields into "-". Grid typing relies on editorAperto to find the visible
 * QLineEdit that edit() opened. It ends by moving to another cell and processing pending events
 * before the test reads the model.
 */
#include "library_tables.h"

#include "libraries/data_grid.h"
#include "platform/printer/recording_device.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

QString testo(const QVariant &v)
{
    // Null prints as "-" so a missing field shows apart from an empty string; any other value goes
    // through QVariant::toString.
    return v.isNull() ? QStringLiteral("-") : v.toString();
}

} // namespace

QStringList righeIndicatori(db::Database &dbIndicatori, const QString &nome)
{
    QStringList out;
    // For example, tipo 1, ordine 2, a Null area, inizio "A" and indicatore "B" give "1 2 -|A|B".
    for (auto rs = dbIndicatori.openRecordset(nome); !rs->eof(); rs->moveNext())
        out.append(QStringLiteral("%1 %2 %3|%4|%5")
                       .arg(testo(rs->value("tipo")), testo(rs->value("ordine")), testo(rs->value("area")),
                            testo(rs->value("inizio")), testo(rs->value("indicatore"))));
    return out;
}

QStringList righeDescrittori(db::Database &dbIndicatori, const QString &nome)
{
    QStringList out;
    for (auto rs = dbIndicatori.openRecordset(nome); !rs->eof(); rs->moveNext())
        out.append(testo(rs->value("ordine")) + QLatin1Char(' ') + testo(rs->value("descrittori")));
    return out;
}

QStringList colonneSelezione(const QString &tabella)
{
    // 10 + 10 + 9 = 29 columns in table order, each later created as a memo field after ID.
    QStringList c = {"ita",  "ing",    "sto",    "geo",    "mat",    "sci",  "tec",  "mus",  "art",  "fis",
                     "rel",  "opz1",   "opz2",   "opz3",   "opz4",   "opz5", "info", "compor", "nuova1", "nuova2",
                     "nuova3", "coci", "ecit",   "estr",   "eamb",   "esal", "eali", "eaf",  "oraalt"};
    // Any name starting with obiettiviselmedie puts 2lc in the place of opz5, so the count stays
    // 29.
    if (tabella.startsWith("obiettiviselmedie"))
        c[c.indexOf("opz5")] = "2lc";
    // Only obiettiviselelemprima renames the last column; obiettiviselmedie3 keeps oraalt.
    if (tabella == "obiettiviselelemprima")
        c.last() = "oralt";
    return c;
}

void creaTabellaSelezione(db::Database &dbObiettivi, const QString &nome, const QVariantMap &valori)
{
    QList<db::FieldDef> campi = {db::LongField("ID")};
    for (const QString &c : colonneSelezione(nome))
        campi.append(db::MemoField(c));
    dbObiettivi.createTable(nome, campi);
    auto rs = dbObiettivi.openRecordset(nome);
    rs->addNew();
    rs->setValue("ID", 1);
    // Keys of valori are column names written into the single row; columns not among them are left
    // unset.
    for (auto it = valori.cbegin(); it != valori.cend(); ++it)
        rs->setValue(it.key(), it.value());
    rs->update();
}

void creaLista(db::Database &dbObiettivi, const QString &nome, const QStringList &obiettivi)
{
    dbObiettivi.createTable(nome, {db::LongField("ID"), db::MemoField("obiettivi")});
    // IDs count from 1 in list order, so obiettivi[0] gets ID 1; the two parameters bind to ID and
    // obiettivi in that order.
    for (int i = 0; i < obiettivi.size(); ++i)
        dbObiettivi.execute(QStringLiteral("INSERT INTO [%1] VALUES (?, ?)").arg(nome), {i + 1, obiettivi[i]});
}

QVariant valoreSelezione(db::Database &dbObiettivi, const QString &tabella, const QString &colonna)
{
    // Reads the row the fresh recordset stands on, the only one creaTabellaSelezione adds.
    return dbObiettivi.openRecordset(tabella)->value(colonna);
}

QLineEdit *editorAperto(libraries::GrigliaDati &griglia)
{
    // A closed editor lingers, hidden, until it is deleted.
    for (QLineEdit *e : griglia.viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            return e;
    return nullptr;
}

void scriviInCella(libraries::GrigliaDati &griglia, int riga, const QString &campo, const QString &testo,
                   int rigaDopo, const QString &campoDopo)
{
    griglia.vaiACella(riga, campo);
    // edit() opens the editor on the current index; editorAperto then finds it among the
    // viewport's children.
    griglia.edit(griglia.currentIndex());
    QLineEdit *editor = editorAperto(griglia);
    // A failed ASSERT returns from this helper only, not from the calling test; the field name
    // marks which cell failed.
    ASSERT_NE(editor, nullptr) << campo.toStdString();
    editor->selectAll();
    // selectAll makes the typed keys replace the old text; with empty testo no key is typed, so
    // Backspace deletes the selection instead.
    if (testo.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, testo);
    // Leaving the cell closes the editor as the user would; processEvents lets queued events run
    // before the caller reads the grid.
    griglia.vaiACella(rigaDopo, campoDopo);
    QApplication::processEvents();
}

QStringList colonnaGriglia(libraries::GrigliaDati &griglia, const QString &campo)
{
    QStringList out;
    libraries::ModelloTabella *modello = griglia.modello();
    // rowCount covers the trailing new row too; colonna maps the field name to its column index.
    for (int r = 0; r < modello->rowCount(); ++r)
        out.append(modello->index(r, modello->colonna(campo)).data().toString());
    return out;
}

QStringList righeStampate(const printer::RecordingDevice &dispositivo)
{
    QStringList out;
    // Texts come in document order, then page order, then the order within each page.
    for (const auto &documento : dispositivo.documents())
        for (const auto &pagina : documento.pages)
            for (const auto &voce : pagina.texts())
                out.append(voce.text);
    return out;
}
