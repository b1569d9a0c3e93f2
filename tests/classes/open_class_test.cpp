/*
 * Tests ApriCLASSE, which opens the class in NomeClasse on term NrTriQua, loads its rows into
 * RstAlunni, selects the first pupil and saves the class and term in RstScuola. It also tests the
 * list helpers ListaClassi, ListaAlunni and ClassiDellAnno, and the last-term check
 * ControllaSe2Qo3T. The cases cover a missing term falling back to term 1, an older table layout,
 * an empty class, a missing class rebuilt or replaced within its own site, and filtering by site
 * and year. The fixture creates both Nord and SedeNord, so a match on the name suffix alone would
 * wrongly pull SedeNord's classes into Nord.
 */
#include "classes_fixture.h"

#include "classes/class_lists.h"
#include "classes/open_class.h"
#include "platform/db/database.h"
#include "shared/class_table.h"

namespace {

class ApriClasseTest : public ClassiTest {
protected:
    ApriClasseTest()
    {
        sede("Nord");
        sede("SedeNord");
        usa("Nord");
    }
};

TEST_F(ApriClasseTest, OpensTheCurrentTermByCognomeOnItsFirstPupilAndSavesTheSelection)
{
    // The three pupils in term 2 plus Abate make four rows for term 2.
    classe("3A_2026_27_Nord", 3, {1, 2});
    riga("3A_2026_27_Nord", {{"cognome", "Abate"}, {"nome", "Ada"}, {"sex", "F"}, {"quadrimestre", 2}});
    m.NomeClasse = "3A_2026_27_Nord";
    m.NrTriQua = 2;
    ApriCLASSE(m);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    ASSERT_EQ(m.RstAlunni->recordCount(), 4);
    // "Abate" sorts before the generated "Alunno01" surnames, so ordering by cognome puts it
    // first.
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Abate");
    // NomeAlunno joins the cognome and nome with one space.
    EXPECT_EQ(m.NomeAlunno, "Abate Ada");
    EXPECT_EQ(m.SessoAlunno, "F");
    EXPECT_TRUE(m.RstAlunni->updatable());
    EXPECT_EQ(m.RstScuola->text("classe"), "3A_2026_27_Nord");
    // The opened class and term are written back into the school row, so they form the saved
    // selection.
    EXPECT_EQ(m.RstScuola->value("nrtriqua"), 2);
    EXPECT_EQ(m.CodiceAnno, "2026_27");
}

// The term is not left naming rows that are not the ones open: the class opens on term 1, which
// becomes the current term, and the selection saved says so.
TEST_F(ApriClasseTest, MissingTermOpensTermOneAsTheCurrentTermAfterTheMessage)
{
    const QString Trim3 = "Non hai ancora creato per la classe 1B_2026_27_Nord l'archivio relativo al 3° trimestre. "
                          "Per crearlo, va' al menù 'GESTIONE Alunni' --> 'Crea archivio per 2°T/Q e 3°T' (Prima però "
                          "assicurati di aver aggiornato i dati personali degli alunni, per il 1° T.)\n\n"
                          "Intanto la classe è aperta nel 1° trimestre.";
    const QString Quad2 = "Non hai ancora creato per la classe 1B_2026_27_Nord l'archivio relativo al 2° quadrimestre. "
                          "Per crearlo, va' al menù 'GESTIONE Alunni' --> 'Crea archivio per 2°T/Q e 3°T'  (Prima però "
                          "assicurati di aver aggiornato i dati personali degli alunni, per il 1° Q.)\n\n"
                          "Intanto la classe è aperta nel 1° quadrimestre.";
    // In the third case a quadrimester site has no term 3, so no message is shown, yet the class
    // still falls back to term 1.
    const struct {
        QString trimQuad;
        qint16 termine;
        QStringList messaggi;
    } casi[] = {
        {"TRIMESTRE", 3, {Trim3}},
        {"QUADRIMESTRE", 2, {Quad2}},
        {"QUADRIMESTRE", 3, {}},
    };
    // This class holds only term 1, with two pupils.
    classe("1B_2026_27_Nord", 2);
    for (const auto &caso : casi) {
        m.NomeClasse = "1B_2026_27_Nord";
        m.TrimQuad = caso.trimQuad;
        m.NrTriQua = caso.termine;
        dialogs->clear();
        ApriCLASSE(m);
        EXPECT_EQ(dialogs->texts(), caso.messaggi) << caso.trimQuad.toStdString() << caso.termine;
        EXPECT_EQ(m.NrTriQua, 1);
        EXPECT_EQ(m.RstScuola->value("nrtriqua").toInt(), 1);
        ASSERT_EQ(m.RstAlunni->recordCount(), 2);
        EXPECT_EQ(m.RstAlunni->value("quadrimestre"), 1);
        EXPECT_EQ(m.NomeAlunno, "Alunno01 Nome1");
        EXPECT_TRUE(m.RstAlunni->updatable());
    }
}

TEST_F(ApriClasseTest, OlderLayoutIsNoticedBelow84Fields)
{
    // The limit is 84 fields. The name comes from campi - 82, so 83 gives 1C, and only that table
    // raises the older-layout notice, while 84 (2C) and 85 (3C) open silently.
    for (int campi : {83, 84, 85}) {
        const QString nome = QStringLiteral("%1C_2026_27_Nord").arg(campi - 82);
        m.DBValutazioni->createTable(nome, CampiArchivioClasse().mid(0, campi));
        riga(nome, {{"cognome", "Rossi"}, {"nome", "Ugo"}, {"sex", "M"}, {"quadrimestre", 1}, {"nummatopz", 0}});
        m.NomeClasse = nome;
        dialogs->clear();
        ApriCLASSE(m);
        EXPECT_EQ(dialogs->texts().size(), campi == 83 ? 1 : 0) << campi;
        // The pupil still loads even when the layout notice is shown.
        EXPECT_EQ(m.NomeAlunno, "Rossi Ugo");
    }
    // Reopening the 83-field table shows the full text of the notice.
    m.NomeClasse = "1C_2026_27_Nord";
    dialogs->clear();
    ApriCLASSE(m);
    EXPECT_EQ(dialogs->texts(), QStringList({"L'archivio delle classi è quello di una versione precedente. "
                                             "Promuovendo ogni classe alla classe superiore, esso verrà "
                                             "automaticamente aggiornato."}));
}

TEST_F(ApriClasseTest, EmptyClassOpensWithoutAPupil)
{
    classe("2A_2026_27_Nord", 0);
    m.NomeClasse = "2A_2026_27_Nord";
    // A stale pupil name must be cleared when the class has no pupils.
    m.NomeAlunno = "Qualcuno";
    ApriCLASSE(m);
    EXPECT_EQ(m.RstAlunni->recordCount(), 0);
    EXPECT_TRUE(m.NomeAlunno.isEmpty());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// A class of SedeNord ends with "Nord" but is not a class of Nord.
TEST_F(ApriClasseTest, MissingClassIsRecoveredWithinItsOwnSiteOnly)
{
    // This class of another site must not be taken as a replacement.
    classe("2A_2026_27_SedeNord", 2);
    m.NomeClasse = "1A_2026_27_Nord";
    m.NrTriQua = 2;
    ApriCLASSE(m);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(dialogs->texts()[0], "ATTENZIONE: non è stato possibile aprire la classe 1A_2026_27_Nord perché alcuni "
                                   "dati si sono corrotti.. Verrà ricreata la stessa con un solo alunno che andrà "
                                   "successivamente aggiornata....");
    // The rebuilt class keeps its requested name and drops to term 1.
    EXPECT_EQ(m.NomeClasse, "1A_2026_27_Nord");
    EXPECT_EQ(m.NrTriQua, 1);
    ASSERT_EQ(m.RstAlunni->recordCount(), 1);
    // The class, section and year come from the name.
    EXPECT_EQ(m.RstAlunni->value("classe"), 1);
    EXPECT_EQ(m.RstAlunni->text("sezione"), "A");
    EXPECT_EQ(m.RstAlunni->text("anno"), "2026_27");
    EXPECT_EQ(m.RstAlunni->text("codice"), "ZZcodice1");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "zzCOGNOME1");
    // SedeNord's class keeps its own two rows.
    EXPECT_EQ(righe("2A_2026_27_SedeNord")->recordCount(), 2);

    // With another class of its own site, that one opens, on the current term.
    classe("3B_2025_26_Nord", 2, {1, 2});
    m.NomeClasse = "4A_2026_27_Nord";
    m.NrTriQua = 2;
    dialogs->clear();
    ApriCLASSE(m);
    EXPECT_EQ(m.NomeClasse, "3B_2025_26_Nord"); // the first class the register gives Nord
    // After 1A's table is dropped, 3B is Nord's only class, so the missing 4A leads to the message
    // about opening another class.
    m.DBValutazioni->dropTable("1A_2026_27_Nord");
    m.NomeClasse = "4A_2026_27_Nord";
    m.NrTriQua = 2;
    dialogs->clear();
    ApriCLASSE(m);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("ATTENZIONE: non è stato possibile aprire la classe 4A_2026_27_Nord "
                                               "perché alcuni dati si sono corrotti. Verrà aperta un'altra classe"));
    EXPECT_EQ(m.NomeClasse, "3B_2025_26_Nord");
    // AnnoCorso follows the class actually opened, which gives 3 for 3B.
    EXPECT_EQ(m.AnnoCorso, 3);
    EXPECT_EQ(m.RstAlunni->recordCount(), 2);
    EXPECT_EQ(m.RstAlunni->value("quadrimestre"), 2);
    EXPECT_EQ(m.RstScuola->text("classe"), "3B_2025_26_Nord");
    // When another class opens instead, the missing class is not rebuilt.
    EXPECT_FALSE(m.DBValutazioni->hasTable("4A_2026_27_Nord"));
}

TEST_F(ApriClasseTest, ClassListsHoldTheSitesClassesOfTheYear)
{
    classe("1A_2026_27_Nord", 1);
    classe("2A_2026_27_SedeNord", 1);
    classe("2B_2026_27_Nord", 1);
    classe("3A_2025_26_Nord", 1);
    m.CodiceAnno = "2026_27";
    // 2A of SedeNord and 3A of another year are left out.
    EXPECT_EQ(ListaClassi(m), QStringList({"1A_2026_27_Nord", "2B_2026_27_Nord"}));
    EXPECT_TRUE(m.FlagComune);
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // A year without classes of the site turns to the site's first class.
    m.CodiceAnno = "2027_28";
    m.NomeClasse = "2B_2026_27_Nord";
    EXPECT_EQ(ListaClassi(m), QStringList({"1A_2026_27_Nord"}));
    EXPECT_EQ(dialogs->texts(), QStringList({"Non ci sono altre classi del 2027_28. Il programma aprirà una classe di "
                                             "un altro Anno Scol."}));
    // The fallback changes both the class and CodiceAnno to those of the site's first class.
    EXPECT_EQ(m.NomeClasse, "1A_2026_27_Nord");
    EXPECT_EQ(m.CodiceAnno, "2026_27");
    EXPECT_EQ(m.NomeAlunno, "Alunno01 Nome1");

    m.NomeClasse = "2B_2026_27_Nord";
    EXPECT_EQ(ListaAlunni(m), QStringList({"Alunno01 Nome1"}));
    // The chooser's year search: the site's classes of the year, another site's left out, and the
    // current year unchanged.
    classe("4A_2024_25_SedeNord", 1);
    // The spaces around the year argument do not stop the match.
    EXPECT_EQ(ClassiDellAnno(m, " 2025_26 "), QStringList({"3A_2025_26_Nord"}));
    // The only 2024_25 class belongs to SedeNord, so the result is empty.
    EXPECT_EQ(ClassiDellAnno(m, "2024_25"), QStringList());
    EXPECT_EQ(m.CodiceAnno, "2026_27");
}

TEST_F(ApriClasseTest, LastTermGate)
{
    // Quadrimester term 1 and trimester term 2 are refused with a message and FlagComune set to
    // false. Quadrimester 2, trimester 3 and an empty TrimQuad pass silently.
    const struct {
        QString trimQuad;
        qint16 termine;
        QString messaggio;
    } casi[] = {
        {"QUADRIMESTRE", 1, "Devi passare al SECONDO quadrimestre..."},
        {"QUADRIMESTRE", 2, ""},
        {"TRIMESTRE", 2, "Devi passare al TERZO trimestre..."},
        {"TRIMESTRE", 3, ""},
        {"", 1, ""},
    };
    for (const auto &caso : casi) {
        m.TrimQuad = caso.trimQuad;
        m.NrTriQua = caso.termine;
        // FlagComune is set again before each case, so that each case reads the check's own
        // result.
        m.FlagComune = true;
        dialogs->clear();
        ControllaSe2Qo3T(m);
        EXPECT_EQ(m.FlagComune, caso.messaggio.isEmpty()) << caso.trimQuad.toStdString() << caso.termine;
        EXPECT_EQ(dialogs->texts(), caso.messaggio.isEmpty() ? QStringList() : QStringList({caso.messaggio}));
    }
}

} // namespace
