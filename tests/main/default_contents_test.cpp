/*
 * Checks that the databases built from the shipped default sources in an empty folder hold the
 * tables, fields and rows the program reads. The fixture creates them before each test and opens
 * the school database. The tests then compare field names and types against a fixed list, check
 * the ordinals of the layout tables, fit the template rows to the card, and check the single rows
 * of the reserved site. Stored positions are scaled by constant factors before being checked
 * against page bounds.
 */
#include "main/default_data.h"

#include "platform/db/database.h"
#include "shared/print_layout.h"
#include "shared/state.h"
#include "shared/subjects.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using db::FieldType;

namespace {

// The shipped databases, created from their sources in an empty folder.
class DefaultContents : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from a freshly created folder; creati keeps the
    // names of the databases that were actually made, and the first test compares them.
    DefaultContents()
    {
        // SCHEDE_SOURCE_DIR must be a string macro defined at build time; it is joined to the
        // literal path by adjacent-literal concatenation.
        creati = defaultdata::createMissingDatabases(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/defaults"),
                                                     dati.path());
        scuola = db::openDatabase(dati.filePath(archivi::Scuola));
    }

    // Only the value is bound as a parameter, while the table and column are pasted into the SQL
    // text, so callers pass fixed names; no matching row leaves the recordset at eof(), which the
    // tests assert against.
    std::unique_ptr<db::Recordset> riga(const QString &tabella, const QString &chiave, const QString &valore)
    {
        return scuola->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabella, chiave), {valore});
    }

    // Members are destroyed in reverse order, so scuola is released before the temporary folder
    // holding its file is removed.
    QTemporaryDir dati;
    QStringList creati;
    db::DatabasePtr scuola;
};

// Alias of the one reserved site the shipped school database holds; the tests look it up in
// scuola, Stampa, StampaVoti, TabClassi, ultsede and Medie.
const QString Riserva = QStringLiteral("ScuolaDiRiserva");

// Numero accepts any numeric field type, while Intero16 requires FieldType::Integer exactly.
enum class Tipo { Testo, Numero, Intero16 };

struct Campo {
    QString tabella;
    QString nome;
    Tipo tipo;
    int dimensione = 0; // checked when given
};

// The list mixes fixed names with generated ones; StampaVoti and datibase each get the same 34
// fields (5 named, col0 to col5, riga10 to riga29, then 3 text fields).
QList<Campo> campiLetti()
{
    QList<Campo> c;
    for (const char *n : {"aliassede", "titolosc", "nomesc", "indirizzosc", "cittascuola", "dirigentesc", "trimquad",
                          "grado", "classe", "camponullo", "religio", "comport", "elmecon"})
        c.append({"scuola", n, Tipo::Testo});
    c.append({"scuola", "ultimasede", Tipo::Testo, 7});
    // ordinecol6 and ordinecol7 must be 16-bit integers, whereas ordinecol1 to ordinecol5 below
    // may be any numeric type.
    for (const char *n : {"nrtriqua", "stampacome", "qualita", "ordinecol6", "ordinecol7"})
        c.append({"scuola", n, Tipo::Intero16});
    for (int i = 1; i <= 5; ++i)
        c.append({"scuola", QStringLiteral("ordinecol%1").arg(i), Tipo::Numero});
    c.append({"ultsede", "ultimasede", Tipo::Testo});
    c.append({"ultsede", "vecchiaonuova", Tipo::Testo});
    c.append({"TabClassi", "classe", Tipo::Testo});
    c.append({"TabClassi", "alias", Tipo::Testo});

    c.append({"Stampa", "aliasscuola", Tipo::Testo});
    for (const char *n : {"sin", "des", "al", "sin2", "des2", "al2", "sin3", "des3", "al3", "DimCar", "val", "vsin",
                          "vdes", "vcar", "orientasin", "orientaal"})
        c.append({"Stampa", n, Tipo::Numero});
    // Each entry yields two fields, for example "ist" gives "istsin" and "istal".
    for (const char *voce : {"ist", "grado", "indiriz", "as", "alunno", "nato", "classe", "sezio", "promo", "luogo",
                             "citta"}) {
        c.append({"Stampa", QLatin1String(voce) + "sin", Tipo::Numero});
        c.append({"Stampa", QLatin1String(voce) + "al", Tipo::Numero});
    }
    c.append({"Stampa", "colloquiotop", Tipo::Intero16});
    c.append({"Stampa", "finaleesametop", Tipo::Intero16});

    for (const QString &tabella : QStringList{"StampaVoti", "datibase"}) {
        for (const char *n : {"numrighepag1", "numrighepag2", "riga211", "stampanomeopz", "opzposyyy"})
            c.append({tabella, n, Tipo::Numero});
        for (int k = 0; k <= 5; ++k)
            c.append({tabella, QStringLiteral("col%1").arg(k), Tipo::Numero});
        for (int i = 10; i <= 29; ++i)
            c.append({tabella, QStringLiteral("riga%1").arg(i), Tipo::Numero});
        for (const char *n : {"p3r11", "matnuova1", "matnuova2"})
            c.append({tabella, n, Tipo::Testo});
    }
    c.append({"StampaVoti", "aliasscuola", Tipo::Testo});
    c.append({"datibase", "tiposcuola", Tipo::Testo});
    return c;
}

bool numerico(FieldType t)
{
    return t == FieldType::Integer || t == FieldType::Long || t == FieldType::Single || t == FieldType::Double;
}

TEST_F(DefaultContents, EveryTableHasTheFieldsTheProgramReads)
{
    QStringList attesi = {archivi::Scuola, archivi::MediaVoti, archivi::Valutazioni, archivi::Indicatori,
                          archivi::Obiettivi};
    // Both lists are sorted case-insensitively in place, so the order in which the databases were
    // created does not matter.
    attesi.sort(Qt::CaseInsensitive);
    creati.sort(Qt::CaseInsensitive);
    EXPECT_EQ(creati, attesi);
    // This comparison is ordered, so the tables must also appear in exactly this order.
    EXPECT_EQ(scuola->tableNames(), QStringList({"scuola", "ultsede", "TabClassi", "Stampa", "StampaVoti", "datibase"}));

    for (const Campo &c : campiLetti()) {
        SCOPED_TRACE((c.tabella + "." + c.nome).toStdString());
        const QList<db::FieldDef> campi = scuola->fields(c.tabella);
        const auto f = std::find_if(campi.begin(), campi.end(), [&](const db::FieldDef &d) { return d.name == c.nome; });
        // A missing field ends the test here; SCOPED_TRACE names which table and field it was.
        ASSERT_NE(f, campi.end());
        switch (c.tipo) {
        case Tipo::Testo: EXPECT_EQ(f->type, FieldType::Text); break;
        case Tipo::Numero: EXPECT_TRUE(numerico(f->type)); break;
        case Tipo::Intero16: EXPECT_EQ(f->type, FieldType::Integer); break;
        }
        // A size of 0 means it is not checked; of the listed fields, only scuola.ultimasede asks
        // for 7.
        if (c.dimensione) {
            EXPECT_EQ(f->size, c.dimensione);
        }
    }

    const QList<db::FieldDef> medie = {
        db::TextField("aliasscuola", 50), db::DoubleField("ot"),    db::DoubleField("di"),
        db::DoubleField("bu"),            db::DoubleField("su"),    db::DoubleField("ns"),
        db::IntegerField("x1"),           db::IntegerField("x2"),   db::IntegerField("x3"),
        db::IntegerField("x4"),           db::IntegerField("x5"),   db::TextField("y1", 23),
        db::TextField("y2", 50)};
    auto mediaVoti = db::openDatabase(dati.filePath(archivi::MediaVoti));
    // The whole field list of Medie is compared, including order, types and the text sizes 50, 23
    // and 50.
    EXPECT_EQ(mediaVoti->fields("Medie"), medie);
    auto criteri = mediaVoti->openRecordset("SELECT * FROM Medie WHERE aliasscuola = ?", {Riserva});
    ASSERT_FALSE(criteri->eof());
    EXPECT_EQ(criteri->text("y1"), QString(20, QLatin1Char('S')));
}

TEST_F(DefaultContents, LayoutTablesHoldTheSubjectNamesAtTheirOrdinals)
{
    for (const QString &tabella : QStringList{"StampaVoti", "datibase"}) {
        SCOPED_TRACE(tabella.toStdString());
        // Field 0 is the key and fields 1 to 62 are the layout values compared at the end of this
        // test.
        ASSERT_EQ(scuola->fieldCount(tabella), 63);
        EXPECT_EQ(scuola->field(tabella, 0).name, tabella == "StampaVoti" ? "aliasscuola" : "tiposcuola");
        for (int i = 0; i <= 9; ++i) {
            EXPECT_EQ(scuola->field(tabella, PrimoCampoPag2 + i).name.toStdString(), "p2r" + std::to_string(i));
            EXPECT_EQ(scuola->field(tabella, PrimoCampoPag3 + i).name.toStdString(), "p3r" + std::to_string(i));
        }
    }

    // The reserved site's layout is the template of its grade and term system.
    auto layout = riga("StampaVoti", "aliasscuola", Riserva);
    auto modello = riga("datibase", "tiposcuola", "elemquad");
    ASSERT_FALSE(layout->eof());
    ASSERT_FALSE(modello->eof());
    // The loop starts at 1 to skip the key, whose name and value differ between the two tables.
    for (int campo = 1; campo <= 62; ++campo)
        EXPECT_EQ(layout->value(campo), modello->value(campo)) << layout->field(campo).name.toStdString();
}

// Rows counted, names known to the subject lookup, and positions on the card (a stored layout
// position is 2.9 mm on paper; page 2 is the left half of the open A3 sheet, page 3 the right).
TEST_F(DefaultContents, TemplateRowsFitTheCard)
{
    // The template rows are checked through Modscheda2: RstStampaVoti is swapped to each template
    // row in turn, and the subject lookup runs with MateriaCercata and NumMaterieOpz set
    // beforehand.
    Modscheda2 m(dati.path());
    const struct {
        const char *tipo;
        const char *grado;
        const char *termini;
        QList<int> colonnePag2, colonnePag3;
    } modelli[] = {
        {"elemtrim", "Scuola Primaria", "TRIMESTRE", {0, 1, 2}, {3, 4, 5}},
        {"elemquad", "Scuola Primaria", "QUADRIMESTRE", {0, 1}, {2, 3}},
        {"medtrim", "Scuola Secondaria di I grado", "TRIMESTRE", {0, 1, 2}, {3, 4, 5}},
        {"medquad", "Scuola Secondaria di I grado", "QUADRIMESTRE", {0, 1}, {2, 3}},
    };
    for (const auto &mod : modelli) {
        SCOPED_TRACE(mod.tipo);
        // For example "Scuola Primaria" with "QUADRIMESTRE" must map to the datibase key
        // "elemquad".
        ASSERT_EQ(TipoScuolaModello(mod.grado, mod.termini), mod.tipo);
        m.RstStampaVoti = riga("datibase", "tiposcuola", mod.tipo);
        const db::Recordset &r = *m.RstStampaVoti;
        ASSERT_FALSE(r.eof());
        // numrighepag1 counts the rows of card page 2 and numrighepag2 those of page 3.
        const int righe2 = r.value("numrighepag1").toInt(), righe3 = r.value("numrighepag2").toInt();
        EXPECT_LE(righe3, righe2);
        EXPECT_GE(righe2 + righe3, 11); // the Word pages have templates for 11 to 20 rows
        EXPECT_LE(righe2 + righe3, 20);

        int opzionali = 0;
        for (const auto &[primo, righe] : {std::pair{PrimoCampoPag2, righe2}, std::pair{PrimoCampoPag3, righe3}})
            for (int i = 0; i < RigheMassimePagina; ++i) {
                const QString nome = r.value(primo + i).toString();
                // Slots from the row count up to RigheMassimePagina must hold "*".
                if (i >= righe) {
                    EXPECT_EQ(nome, "*") << "row " << i << " past the count";
                    continue;
                }
                m.MateriaCercata = nome;
                m.NumMaterieOpz = 4;
                CercaVotoMateriaSu(m, nullptr);
                // The test counts a name as known when the lookup leaves VotoMateria null.
                EXPECT_TRUE(m.VotoMateria.isNull()) << "unknown subject " << nome.toStdString();
                opzionali += nome.startsWith("(Opzi");
            }
        // p3r11 holds, as text, the number of row names starting with "(Opzi" across both pages.
        EXPECT_EQ(r.value("p3r11").toString().toInt(), opzionali);
        EXPECT_EQ(r.value("riga211").toInt(), 0);

        const auto mm = [&](const QString &campo) { return r.value(campo).toDouble() * 2.9; };
        for (int k : mod.colonnePag2) { // the A4 pages print a value up to 18 mm right of its column
            const double x = mm(QStringLiteral("col%1").arg(k));
            // For example a stored col of 60 gives 174 mm, and 174 + 18 = 192 is under 200, so it
            // passes.
            EXPECT_TRUE(x > 0 && x + 18 < 200) << "col" << k;
        }
        for (int k : mod.colonnePag3) {
            const double x = mm(QStringLiteral("col%1").arg(k));
            EXPECT_TRUE(x > 210 && x < 400) << "col" << k;
        }
        // Page 1 reads riga10 upward and page 2 reads riga20 upward; each row must lie strictly
        // below the previous one and above 280 mm.
        for (const auto &[pagina, righe] : {std::pair{1, righe2}, std::pair{2, righe3}}) {
            double sopra = 0;
            for (int i = 0; i < righe; ++i) {
                const double y = mm(QStringLiteral("riga%1%2").arg(pagina).arg(i));
                EXPECT_TRUE(y > sopra && y < 280) << "page " << pagina + 1 << " row " << i;
                sopra = y;
            }
        }
    }
}

TEST_F(DefaultContents, ReservedSiteIsCompleteWithItsClassAndPositions)
{
    auto sede = scuola->openRecordset("scuola");
    ASSERT_EQ(sede->recordCount(), 1);
    EXPECT_EQ(sede->text("aliassede"), Riserva);
    for (int i = 0; i < sede->fieldCount(); ++i) {
        const QString campo = sede->field(i).name;
        // The names compare as strings, so ordinecol1 to ordinecol5 sort before "ordinecol6" and
        // may be null, while ordinecol6 and ordinecol7 may not.
        const bool colonnaImport = campo.startsWith("ordinecol") && campo < "ordinecol6"; // unset for a new site
        if (!colonnaImport) {
            EXPECT_FALSE(sede->value(i).isNull()) << campo.toStdString();
        }
    }
    EXPECT_EQ(sede->text("camponullo"), "zuvoxa");
    EXPECT_FALSE(riga("datibase", "tiposcuola", TipoScuolaModello(sede->text("grado"), sede->text("trimquad")))->eof());
    const QString classe = sede->text("classe");
    EXPECT_EQ(classe, "1A_2026_27_" + Riserva);
    // mid(3, 7) of "1A_2026_27_ScuolaDiRiserva" is "2026_27", which fits the size of 7 required
    // for ultimasede.
    EXPECT_EQ(sede->text("ultimasede"), classe.mid(3, 7));
    auto registro = scuola->openRecordset("TabClassi");
    ASSERT_EQ(registro->recordCount(), 1);
    EXPECT_EQ(registro->text("classe"), classe);
    EXPECT_EQ(registro->text("alias"), Riserva);
    auto ultima = scuola->openRecordset("ultsede");
    ASSERT_EQ(ultima->recordCount(), 1);
    EXPECT_EQ(ultima->text("ultimasede"), Riserva);

    // New sites copy the first Stampa row from its third field on; every copied position is a
    // number and lies on the page.
    ASSERT_LE(scuola->fieldCount("Stampa"), 51);
    auto stampa = scuola->openRecordset("Stampa");
    ASSERT_EQ(stampa->recordCount(), 1);
    // The key must be among the first two fields, so the copy from index 2 onward never includes
    // it.
    ASSERT_TRUE(stampa->field(0).name == "aliasscuola" || stampa->field(1).name == "aliasscuola");
    EXPECT_EQ(stampa->text("aliasscuola"), Riserva);
    for (int i = 2; i < stampa->fieldCount(); ++i)
        EXPECT_FALSE(stampa->value(i).isNull()) << stampa->field(i).name.toStdString();
    const auto giudizio = [&](const char *sin, const char *des, const char *al) {
        // Each stored value is divided by 13.214 and floored; the right margin is 210 minus the
        // scaled right edge. Both margins must be positive, their sum under 120, and the scaled al
        // under 250.
        const double margineSin = std::floor(stampa->value(sin).toDouble() / 13.214);
        const double margineDes = 210 - std::floor(stampa->value(des).toDouble() / 13.214);
        EXPECT_TRUE(margineSin > 0 && margineDes > 0 && margineSin + margineDes < 120) << sin;
        EXPECT_LT(stampa->value(al).toDouble() / 13.214, 250) << al;
    };
    giudizio("sin", "des", "al");
    giudizio("sin2", "des2", "al2");
    giudizio("sin3", "des3", "al3");
    giudizio("vsin", "vdes", "val");
    for (const char *voce : {"ist", "grado", "indiriz", "as", "alunno", "nato", "classe", "sezio", "promo", "luogo",
                             "citta"}) {
        const double x = stampa->value(QLatin1String(voce) + "sin").toDouble();
        const double y = stampa->value(QLatin1String(voce) + "al").toDouble();
        EXPECT_NE(x, 1) << voce; // 1 would mean "not printed"
        // Item positions are divided by 36.7 and scaled by 2.9; x must come out under 150 and y
        // under 280.
        EXPECT_TRUE(x / 36.7 * 2.9 < 150 && y / 36.7 * 2.9 < 280) << voce;
    }
}

} // namespace
