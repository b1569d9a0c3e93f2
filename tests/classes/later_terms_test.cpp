/*
 * Tests how rows are created for the later terms, either for the open class through
 * CreaTerminiClasse or for every class of the site and year through CreaTerminiTutteLeClassi. The
 * fixture first opens the class on term 1 with ApriCLASSE and then clears its dialogs, so each
 * check sees only the messages of the creation step. termine counts the rows a class holds for one
 * term. The cases cover quadrimesters, which get term 2, and trimesters, which get terms 2 and 3.
 * They also cover a repeat run that only reports the existing archive, and the choice of classes
 * by register alias and year.
 */
#include "classes_fixture.h"

#include "classes/later_terms.h"
#include "classes/open_class.h"
#include "platform/db/database.h"

namespace {

// These are the notices shown when the later terms already exist; the two differ only in "Quad."
// and "Trim.".
const QString GiaCreatoQuad = "L'archivio era già stato creato. Se vuoi passare al Quad. successivo, vai al menù "
                              "'Gestione CLASSI' --> 'Passa ad altro Tri-Quadrimestre'...";
const QString GiaCreatoTrim = "L'archivio era già stato creato. Se vuoi passare al Trim. successivo, vai al menù "
                              "'Gestione CLASSI' --> 'Passa ad altro Tri-Quadrimestre'...";

class TerminiTest : public ClassiTest {
protected:
    // Opens the class on term 1 and discards whatever dialogs the opening raised.
    void apri(const QString &classe)
    {
        m.NomeClasse = classe;
        m.NrTriQua = 1;
        ApriCLASSE(m);
        dialogs->clear();
    }
    // Returns the record count of the class's rows filtered to term t.
    int termine(const QString &classe, int t) { return righe(classe, t)->recordCount(); }
};

TEST_F(TerminiTest, QuadrimestersGetTermTwoOnceAsACopyWithTheEvaluationStartedAfresh)
{
    sede("Nord", "QUADRIMESTRE", "Scuola Primaria");
    usa("Nord");
    classe("2A_2026_27_Nord", 3);
    riga("2A_2026_27_Nord", {{"cognome", "Bianchi"}, {"nome", "Ada"}, {"sex", "F"}, {"quadrimestre", 1},
                             {"nummatopz", 1}, {"nomeopz1", "Coro"}, {"nomeopz4", "Latino"}, {"nomeopz5", "Liceo"},
                             {"seclinstra", "Francese"}, {"econ", "no"}, {"giudizio", "Brava"}, {"ita", "9"},
                             {"ammesso", "no"}, {"assenze", 7}, {"residenza", "Roma"}, {"data", "10/06/2027"}});
    apri("2A_2026_27_Nord");

    CreaTerminiClasse(m);
    EXPECT_EQ(dialogs->texts(), QStringList({"E' stato creato l'archivio per il 2° Q, per la classe 2A_2026_27_Nord"}));
    // The three pupils from classe plus Bianchi give term 1 four rows, so term 2 must be a full
    // copy of four rows.
    ASSERT_EQ(termine("2A_2026_27_Nord", 2), 4);
    const Rst secondo = righe("2A_2026_27_Nord", 2);
    secondo->moveLast();
    // Personal and subject fields are copied, while the evaluation restarts: the term becomes 2,
    // giudizio "*", ammesso "si" and assenze 0, and the marks and date are emptied.
    const QVariantMap attesi = {
        {"cognome", "Bianchi"}, {"nome", "Ada"}, {"sex", "F"}, {"quadrimestre", 2}, {"giudizio", "*"},
        {"nummatopz", 1}, {"nomeopz1", "Coro"}, {"econ", "no"}, {"ammesso", "si"}, {"assenze", 0},
        {"residenza", "Roma"}, {"ita", QVariant()}, {"data", QVariant()},
        // A primary school takes neither the fourth optional subject, the advice nor a second language.
        {"nomeopz4", QVariant()}, {"nomeopz5", QVariant()}, {"seclinstra", QVariant()}};
    for (auto it = attesi.begin(); it != attesi.end(); ++it)
        EXPECT_EQ(secondo->value(it.key()), it.value()) << it.key().toStdString();

    // On a second run, term 2 is found present, so only the notice appears, term 2 is not
    // duplicated, and no term 3 is made for a quadrimester site.
    dialogs->clear();
    CreaTerminiClasse(m);
    EXPECT_EQ(dialogs->texts(), QStringList({GiaCreatoQuad}));
    EXPECT_EQ(termine("2A_2026_27_Nord", 2), 4);
    EXPECT_EQ(termine("2A_2026_27_Nord", 3), 0);
}

TEST_F(TerminiTest, TrimestersGetTermsTwoAndThreeAndOnlyWhatIsMissing)
{
    sede("Nord", "TRIMESTRE", "Scuola Secondaria di I grado");
    usa("Nord");
    // Two pupils plus Verdi give three rows in each later term.
    classe("1A_2026_27_Nord", 2);
    riga("1A_2026_27_Nord", {{"cognome", "Verdi"}, {"quadrimestre", 1}, {"nomeopz4", "Latino"},
                             {"seclinstra", "Spagnolo"}});
    apri("1A_2026_27_Nord");
    CreaTerminiClasse(m);
    EXPECT_EQ(dialogs->texts(),
              QStringList({"E' stato creato l'archivio per il 2° T e/o il 3° T, per la classe 1A_2026_27_Nord"}));
    EXPECT_EQ(termine("1A_2026_27_Nord", 2), 3);
    EXPECT_EQ(termine("1A_2026_27_Nord", 3), 3);
    const Rst terzo = righe("1A_2026_27_Nord", 3);
    terzo->moveLast();
    // Unlike the primary school case, a lower secondary school carries the fourth optional subject
    // and the second language into the copy.
    EXPECT_EQ(terzo->text("nomeopz4"), "Latino");
    EXPECT_EQ(terzo->text("seclinstra"), "Spagnolo");
    dialogs->clear();
    CreaTerminiClasse(m);
    EXPECT_EQ(dialogs->texts(), QStringList({GiaCreatoTrim}));
    EXPECT_EQ(termine("1A_2026_27_Nord", 3), 3);

    // A class with term 2 already gets only term 3.
    classe("1B_2026_27_Nord", 2, {1, 2});
    apri("1B_2026_27_Nord");
    CreaTerminiClasse(m);
    // The two existing term 2 rows are not doubled, and term 3 gets one row per pupil.
    EXPECT_EQ(termine("1B_2026_27_Nord", 2), 2);
    EXPECT_EQ(termine("1B_2026_27_Nord", 3), 2);
}

// Other sites, whatever their alias begins or ends with, other years and the "5Z_" tables are
// left alone; a class already done is passed over.
TEST_F(TerminiTest, AllClassesRunStaysWithinTheSiteAndTheYear)
{
    sede("Nord", "TRIMESTRE");
    sede("SedeNord", "TRIMESTRE");
    sede("Nordest", "TRIMESTRE");
    usa("Nord");
    // The run matches this year code, so 1A_2025_26_Nord counts as another year.
    m.CodiceAnno = "2026_27";
    classe("1A_2026_27_Nord", 2);
    classe("2A_2026_27_Nord", 1, {1, 2});
    classe("3A_2026_27_Nord", 0);
    classe("5Z_2026_27_Nord", 1);
    classe("1A_2025_26_Nord", 1);
    classe("1A_2026_27_SedeNord", 1);
    classe("1A_2026_27_Nordest", 1);
    CreaTerminiTutteLeClassi(m);
    EXPECT_EQ(dialogs->texts(), QStringList({"Sono stati creati gli archivi per il 2° ed il 3° T, per tutte le classi"}));
    EXPECT_EQ(termine("1A_2026_27_Nord", 2), 2);
    EXPECT_EQ(termine("1A_2026_27_Nord", 3), 2);
    // 2A already had term 2, so only term 3 is added, and each term keeps its single pupil.
    EXPECT_EQ(termine("2A_2026_27_Nord", 2), 1);
    EXPECT_EQ(termine("2A_2026_27_Nord", 3), 1);
    // An empty class gets no rows in either term.
    EXPECT_EQ(termine("3A_2026_27_Nord", 2), 0);
    for (const QString &altra : QStringList{"5Z_2026_27_Nord", "1A_2025_26_Nord", "1A_2026_27_SedeNord", "1A_2026_27_Nordest"})
        EXPECT_EQ(termine(altra, 2) + termine(altra, 3), 0) << altra.toStdString();

    dialogs->clear();
    // The repeat run must leave the counts of the classes already done unchanged.
    CreaTerminiTutteLeClassi(m);
    EXPECT_EQ(termine("1A_2026_27_Nord", 2), 2);
    EXPECT_EQ(termine("1A_2026_27_Nord", 3), 2);
}

// A class is the site's its register row names, whatever site its name carries: an older class of
// Nord saved under an unusual name gets its later terms with the others, one named after Sud but
// registered under Nord does too, and one named after Nord but registered under Sud does not.
TEST_F(TerminiTest, AllClassesRunTakesTheSitesClasses)
{
    sede("Nord");
    sede("Sud");
    usa("Nord");
    m.CodiceAnno = "2026_27";
    classe("1A_2026_27_2026_27_Nord", 2);
    classe("2A_2026_27_Nord", 2);
    classe("3A_2026_27_Sud", 2);
    m.DBScuola->execute("UPDATE TabClassi SET alias = 'Nord' WHERE classe = '1A_2026_27_2026_27_Nord'");
    m.DBScuola->execute("UPDATE TabClassi SET alias = 'Sud' WHERE classe = '2A_2026_27_Nord'");
    m.DBScuola->execute("UPDATE TabClassi SET alias = 'Nord' WHERE classe = '3A_2026_27_Sud'");
    CreaTerminiTutteLeClassi(m);
    EXPECT_EQ(termine("1A_2026_27_2026_27_Nord", 2), 2);
    // Its alias is Sud, so the Nord run skips it and it gets no term 2 rows.
    EXPECT_EQ(termine("2A_2026_27_Nord", 2), 0);
    EXPECT_EQ(termine("3A_2026_27_Sud", 2), 2);
}

} // namespace
