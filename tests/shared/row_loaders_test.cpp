/*
 * Checks the loaders that fill a pupil's subject and grade slots from the site layout.
 * CaricaMaterieAlunno builds the grade sheet, closing up the rows the pupil does not have.
 * CaricaMaterieStampa keeps one slot per layout row for printing. CaricaMaterieT1 and
 * CaricaMaterieT2 read earlier-term rows from RstPrimoTQ and RstSecondoTQ into print slots and
 * into sheet slots that follow the current pupil's rows. The slot arrays compared here hold eleven
 * entries, with "*" in unused ones, and a broken layout gives one of the two messages.
 */
#include "common/fixtures.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/print_layout.h"
#include "shared/row_loaders.h"
#include "tables.h"

using namespace db;

namespace {

// The grade-sheet loader shows this when a layout row has no name.
const QString Incongruente =
    "L'elenco delle discipline è incongruente o non è completo; devi andare al menù 'Gestione DISCIPLINE' --> "
    "'Modifica numero, nome e ordine delle discipline' e aggiornare l'elenco.";
// The print loader shows this for the same layout, which it still prints.
const QString Incompleto =
    "L'elenco delle discipline non è completo; dovrai andare al menù 'Gestione DISCIPLINE' --> 'Modifica numero, "
    "nome e ordine delle discipline' e aggiornare l'elenco.";

QStringList celle(const RigheScheda &righe)
{
    return QStringList(righe.begin(), righe.end());
}

// "a", "b" followed by "*" up to eleven slots.
QStringList attese(QStringList valori)
{
    // An empty list gives eleven stars.
    while (valori.size() < 11)
        valori << "*";
    return valori;
}

class RowLoadersTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        creaTabelleScuola(*m.DBScuola);
        aggiungiSede(*m.DBScuola, "Nord", "Scuola Primaria", "QUADRIMESTRE");
        // Page 2 has an optional placeholder between two subjects, and page 3 has a
        // second-language placeholder. The three pupils differ in optional subjects, second
        // language, missing grades, religion, admission and attendance.
        usaLayout({{"Italiano", "(Opzionale 1)", "Storia"}, {"(Seconda lingua comunitaria)", "Musica"}, "1"});
        creaClasse(m, "4B_2010_11_Nord",
                   {{{"cognome", "Bianchi"}, {"quadrimestre", 1}, {"nummatopz", 0}, {"ita", "8"}, {"sto", "7"},
                     {"seclinstra", "Francese"}, {"ls2", "6"}, {"emu", "9"}, {"rel", "Ottimo"}},
                    {{"cognome", "Rossi"}, {"quadrimestre", 1}, {"nummatopz", 1}, {"nomeopz1", "Teatro"},
                     {"opz1", "Buono"}, {"ita", "6"}, {"seclinstra", "Spagnolo"}, {"ls2", "7"}, {"emu", "8"},
                     {"ammesso", "no"}, {"frequenza", "si"}, {"rel", "Buono"}},
                    {{"cognome", "Verdi"}, {"quadrimestre", 1}, {"nummatopz", 1}, {"nomeopz1", "Coro"},
                     {"ita", "5"}, {"sto", "6"}, {"seclinstra", "Tedesco"}, {"emu", "7"}, {"ammesso", "si"},
                     {"frequenza", "no"}}});
        ApriTermine(m, 1);
    }

    // Replaces the site's only layout row and reloads the site and its print settings, so later
    // loads see the new rows.
    void usaLayout(const Layout &layout)
    {
        m.DBScuola->execute("DELETE FROM StampaVoti");
        scriviLayout(*m.DBScuola, "StampaVoti", "Nord", layout);
        apriSede(m, "Nord");
        CaricaImpostazioniStampa(m);
    }

    // Leaves the cursor at eof when no pupil has the surname.
    void vaiA(const QString &cognome)
    {
        m.RstAlunni->moveFirst();
        while (!m.RstAlunni->eof() && m.RstAlunni->text("cognome") != cognome)
            m.RstAlunni->moveNext();
    }

    // Opens the term-1 row of a pupil, who may differ from the current one.
    void apriPrimoTermine(const QString &cognome)
    {
        m.RstPrimoTQ = m.DBValutazioni->openRecordset(
            "SELECT * FROM " + quoteClassTable(m.NomeClasse) + " WHERE quadrimestre = 1 AND cognome = ?", {cognome});
    }
};

TEST_F(RowLoadersTest, GradeSheetClosesUpTheRowsThePupilHas)
{
    vaiA("Bianchi");
    // Bianchi has no optional subject, so that row is dropped and Storia moves up. The language
    // placeholder becomes his language.
    CaricaMaterieAlunno(m);
    EXPECT_EQ(celle(m.MaterieP2), attese({"Italiano", "Storia"}));
    EXPECT_EQ(celle(m.VotiP2), attese({"8", "7"}));
    EXPECT_EQ(celle(m.MaterieP3), attese({"Francese", "Musica"}));
    EXPECT_EQ(celle(m.VotiP3), attese({"6", "9"}));
    EXPECT_EQ(m.NrRighePag2, 2);
    EXPECT_EQ(m.NrRighePag3, 2);
    // Five layout rows plus 0 optional subjects minus 1 gives 4; Rossi, with one optional subject,
    // gets 5.
    EXPECT_EQ(m.NrRigheVoti, 5 + 0 - 1);

    vaiA("Rossi");
    CaricaMaterieAlunno(m);
    EXPECT_EQ(celle(m.MaterieP2), attese({"Italiano", "Teatro", "Storia"}));
    // Rossi's optional row shows his subject and grade, and his missing Storia grade is "*".
    EXPECT_EQ(celle(m.VotiP2), attese({"6", "Buono", "*"}));
    EXPECT_EQ(celle(m.MaterieP3), attese({"Spagnolo", "Musica"}));
    EXPECT_EQ(m.NrRighePag2, 3);
    EXPECT_EQ(m.NrRigheVoti, 5);
    EXPECT_EQ(m.StampaAmmesso, "no");
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(RowLoadersTest, PrintKeepsOneSlotPerLayoutRow)
{
    vaiA("Bianchi");
    CaricaMaterieStampa(m);
    // The placeholder row stays with a generic label, with "*" for a pupil who has no optional
    // subject.
    EXPECT_EQ(celle(m.MaterieP2), attese({"Italiano", "Attività Facoltativa - Opzionale", "Storia"}));
    EXPECT_EQ(celle(m.VotiP2), attese({"8", "*", "7"}));
    EXPECT_EQ(celle(m.MaterieP3), attese({"(Seconda lingua comunitaria: Francese)", "Musica"}));
    EXPECT_EQ(celle(m.VotiP3), attese({"6", "9"}));

    vaiA("Rossi");
    CaricaMaterieStampa(m);
    EXPECT_EQ(celle(m.MaterieP2), attese({"Italiano", "Attività Facoltativa - Opzionale", "Storia"}));
    // One optional subject prints as its name, a colon and the grade.
    EXPECT_EQ(celle(m.VotiP2), attese({"6", "Teatro: Buono", "*"}));

    vaiA("Verdi");
    CaricaMaterieStampa(m);
    // With no grade, only the name with a colon and a space is printed.
    EXPECT_EQ(celle(m.VotiP2), attese({"5", "Coro: ", "6"}));
    EXPECT_EQ(m.StampaFrequenza, "no");
}

TEST_F(RowLoadersTest, EmptyAdmissionAndAttendanceAreStoredAsYes)
{
    vaiA("Bianchi");
    CaricaMaterieStampa(m);
    // An empty admission and attendance become si in the state and are written back to Bianchi's
    // row, with the cursor left on him.
    EXPECT_EQ(m.StampaAmmesso, "si");
    EXPECT_EQ(m.StampaFrequenza, "si");
    EXPECT_EQ(valoreAlunno(m, "Bianchi", 1, "ammesso").toString(), "si");
    EXPECT_EQ(valoreAlunno(m, "Bianchi", 1, "frequenza").toString(), "si");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Bianchi");
}

TEST_F(RowLoadersTest, AFewerSubjectsPupilAfterAMoreSubjectsOneLeavesNoOldSlot)
{
    vaiA("Rossi");
    CaricaMaterieAlunno(m);
    apriPrimoTermine("Rossi");
    CaricaMaterieT1(m);
    // Slot 1 of Rossi's sheet is his optional subject.
    EXPECT_EQ(m.VotiFoglioTQ1[1], "Buono");

    usaLayout({{"Italiano", "(Opzionale 1)"}, {"Musica"}, "1"});
    vaiA("Bianchi");
    CaricaMaterieAlunno(m);
    EXPECT_EQ(celle(m.MaterieP2), attese({"Italiano"}));
    EXPECT_EQ(celle(m.VotiP3), attese({"9"}));
    apriPrimoTermine("Bianchi");
    CaricaMaterieT1(m);
    // Earlier-term print slots follow the layout, so the optional row is kept, holding "*".
    EXPECT_EQ(celle(m.Voti1P2), attese({"8", "*"}));
    // Bianchi's sheet is Italiano, Musica and then religion. Rossi's Buono, left from before, is
    // replaced by "*".
    EXPECT_EQ(QStringList(m.VotiFoglioTQ1.begin(), m.VotiFoglioTQ1.begin() + 4),
              QStringList({"8", "9", "Ottimo", "*"}));

    // A term-1 row that is missing fails, and leaves no slot of the pupil loaded before.
    apriPrimoTermine("Nessuno");
    EXPECT_THROW(CaricaMaterieT1(m), DbError);
    EXPECT_EQ(celle(m.Voti1P2), attese({}));
    EXPECT_EQ(m.VotiFoglioTQ1[0], "*");
}

TEST_F(RowLoadersTest, EarlierTermsKeepTheLayoutLabelAndRelabelTheCurrentTerm)
{
    vaiA("Rossi");
    apriPrimoTermine("Rossi");
    // Only page 3's first label is set, to the placeholder, so the relabelling of the current term
    // can be seen.
    m.MaterieP3.fill("*");
    m.MaterieP3[0] = "(Seconda lingua comunitaria)";
    CaricaMaterieT1(m);
    // The earlier term keeps the layout's placeholder label.
    EXPECT_EQ(celle(m.Materie1P3), attese({"(Seconda lingua comunitaria)", "Musica"}));
    EXPECT_EQ(celle(m.Voti1P3), attese({"7", "8"}));
    // The current term's label takes Rossi's language.
    EXPECT_EQ(m.MaterieP3[0], "(Seconda lingua comunitaria: Spagnolo)");
    // Rossi's sheet reads Italiano 6, Teatro Buono, Storia with no grade, Spagnolo 7, Musica 8.
    EXPECT_EQ(QStringList(m.VotiFoglioTQ1.begin(), m.VotiFoglioTQ1.begin() + 5),
              QStringList({"6", "Buono", "*", "7", "8"}));
    // The optional count comes from Rossi's row.
    EXPECT_EQ(m.NumMaterieOpz, 1);

    // There is no term filter, so Verdi's only row is read.
    m.RstSecondoTQ = m.DBValutazioni->openRecordset(
        "SELECT * FROM " + quoteClassTable(m.NomeClasse) + " WHERE cognome = ?", {"Verdi"});
    CaricaMaterieT2(m);
    EXPECT_EQ(celle(m.Voti2P2), attese({"5", "Coro: ", "6"}));
    // A missing optional grade is "Coro: " in the print slot but empty in the sheet slot.
    EXPECT_TRUE(m.VotiFoglioTQ2[1].isEmpty());
}

TEST_F(RowLoadersTest, PageWithoutRowsStaysEmpty)
{
    usaLayout({{}, {"Musica"}, "1"});
    // The row count is reset to 0 instead of staying at 7.
    m.NrRighePag2 = 7;
    vaiA("Bianchi");
    CaricaMaterieAlunno(m);
    EXPECT_EQ(celle(m.MaterieP2), attese({}));
    EXPECT_EQ(m.NrRighePag2, 0);
    EXPECT_EQ(celle(m.MaterieP3), attese({"Musica"}));
}

TEST_F(RowLoadersTest, RowWithoutNameStopsTheGradeSheetAndPrintsStarElsewhere)
{
    // Page 2's middle row is named "*".
    usaLayout({{"Italiano", "*", "Storia"}, {"Musica"}, "1"});
    vaiA("Bianchi");
    // This is set beforehand to show that page 3's count is reset to 0 even though page 3 is not
    // loaded.
    m.NrRighePag3 = 5;
    CaricaMaterieAlunno(m);
    EXPECT_EQ(dialogs->texts(), QStringList{Incongruente});
    EXPECT_EQ(celle(m.MaterieP2), attese({"Italiano"}));
    // The grade sheet stops at the nameless row: page 2 keeps Italiano and page 3 is not read.
    EXPECT_EQ(celle(m.MaterieP3), attese({}));
    EXPECT_EQ(m.NrRighePag2, 1);
    EXPECT_EQ(m.NrRighePag3, 0);

    dialogs->clear();
    m.RstStampaVoti->edit();
    // The grade-sheet loader writes a null name back as "*".
    m.RstStampaVoti->setValue("p2r1", QVariant());
    m.RstStampaVoti->update();
    CaricaMaterieAlunno(m);
    EXPECT_EQ(m.RstStampaVoti->text("p2r1"), "*");

    dialogs->clear();
    // The print loader warns but prints the "*" row, then goes on with Storia and page 3.
    CaricaMaterieStampa(m);
    EXPECT_EQ(dialogs->texts(), QStringList{Incompleto});
    EXPECT_EQ(celle(m.MaterieP2), attese({"Italiano", "*", "Storia"}));
    EXPECT_EQ(celle(m.VotiP2), attese({"8", "*", "7"}));
    EXPECT_EQ(celle(m.MaterieP3), attese({"Musica"}));
}

TEST_F(RowLoadersTest, ReligionGoesAfterTheLastPageThreeRowForCertificatesThatPrintIt)
{
    struct Caso {
        QString religio;
        int modalita;
        int scelta;
        bool stampata;
    };
    const Caso casi[] = {
        {"no", 9, UnaPaginaConReligione, true},   {"si", 9, UnaPaginaConReligione, false},
        {"no", 0, UnaPaginaConReligione, false},  {"si", 0, DuePagineConReligione, true},
        {"si", 0, FronteRetroConReligione, true}, {"no", 9, DuePagineSenzaReligione, false},
    };
    // Every case uses the same pupil and term-1 row; only the three settings change.
    vaiA("Bianchi");
    apriPrimoTermine("Bianchi");
    for (const Caso &c : casi) {
        m.Religio = c.religio;
        m.ModalitaStampa = qint16(c.modalita);
        m.SceltaAttestato = qint16(c.scelta);
        CaricaMaterieT1(m);
        // Slot 2 comes right after page 3's two rows. A case that prints nothing, run after one
        // that printed, must clear the Ottimo left behind.
        const QString atteso = c.stampata ? "Ottimo" : "*";
        EXPECT_EQ(m.Voti1P3[2], atteso) << c.religio.toStdString() << c.modalita << c.scelta;
    }
}

// Slot j of the earlier-term values is the subject the grade sheet shows in row j: the sheet
// closes up over the optional subjects the current pupil does not take and adds religion after
// its rows when the site keeps it outside the layout and the pupil takes it.
TEST_F(RowLoadersTest, EarlierTermSlotsFollowTheSheetRows)
{
    struct Caso {
        QString corrente;
        QString primo;
        QString religio;
        QString econ;
        QStringList slot;
    };
    // An econ of sì or AAIRC counts as taking religion, and no does not. With Religio si, religion
    // is part of the layout and is not added. In the crossed cases the slots follow the current
    // pupil's sheet and take the other pupil's earlier values, so Rossi's sheet filled with
    // Bianchi's values has "*" for the optional subject.
    const Caso casi[] = {
        {"Bianchi", "Bianchi", "no", "sì", {"8", "7", "6", "9", "Ottimo", "*"}},
        {"Bianchi", "Bianchi", "no", "AAIRC", {"8", "7", "6", "9", "Ottimo", "*"}},
        {"Bianchi", "Bianchi", "no", "no", {"8", "7", "6", "9", "*", "*"}},
        {"Bianchi", "Bianchi", "si", "sì", {"8", "7", "6", "9", "*", "*"}},
        {"Rossi", "Bianchi", "no", "sì", {"8", "*", "7", "6", "9", "Ottimo", "*"}},
        {"Bianchi", "Rossi", "no", "sì", {"6", "*", "7", "8", "Buono", "*"}},
    };
    for (const Caso &c : casi) {
        vaiA(c.corrente);
        m.RstAlunni->edit();
        // econ is written on the current pupil, so the choice follows him while the values come
        // from the earlier-term row.
        m.RstAlunni->setValue("econ", c.econ);
        m.RstAlunni->update();
        m.Religio = c.religio;
        // The certificate choice must not change the sheet slots.
        for (const int scelta : {UnaPaginaConReligione, DuePagineSenzaReligione}) {
            m.SceltaAttestato = qint16(scelta);
            apriPrimoTermine(c.primo);
            CaricaMaterieT1(m);
            EXPECT_EQ(QStringList(m.VotiFoglioTQ1.begin(), m.VotiFoglioTQ1.begin() + c.slot.size()), c.slot)
                << c.corrente.toStdString() << " " << c.primo.toStdString() << " " << c.religio.toStdString() << " "
                << c.econ.toStdString() << " " << scelta;
            m.RstSecondoTQ = m.DBValutazioni->openRecordset(
                "SELECT * FROM " + quoteClassTable(m.NomeClasse) + " WHERE cognome = ?", {c.primo});
            CaricaMaterieT2(m);
            // The second-term loader fills its sheet slots in the same way.
            EXPECT_EQ(QStringList(m.VotiFoglioTQ2.begin(), m.VotiFoglioTQ2.begin() + c.slot.size()), c.slot);
        }
    }
}

} // namespace
