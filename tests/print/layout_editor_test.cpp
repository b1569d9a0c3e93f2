/*
 * Tests the layout helpers and the FimpostaSTVoti editor for the grades card. The helpers give row
 * positions spread evenly, the default subject lists per school grade and row count, the count of
 * optional subjects and the on-screen position readings. The editor loads the StampaVoti row of
 * the site, changes row counts, opens a subject list panel and moves columns and rows in steps of
 * 0.345. The fixture creates a class of two pupils and opens term 1. `riga` reads the saved row
 * straight from the database, so tests can compare it before and after an action, while `campo`
 * reads the in-memory recordset.
 */
#include "print_fixture.h"

#include "common/screens.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/screen.h"
#include "print/fimpostastvoti.h"
#include "print/layout_lists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace print;

namespace {

class LayoutEditor : public PrintFixture {
protected:
    void SetUp() override
    {
        // Bianchi has 1 optional subject and Rossi has 3; Rossi's 3 exceeds the card's count and
        // triggers the warning when the panel closes.
        creaClasseStampa({{{"cognome", "Bianchi"}, {"nome", "Ada"}, {"nummatopz", 1}},
                          {{"cognome", "Rossi"}, {"nome", "Bo"}, {"nummatopz", 3}}});
        apriTermine(1);
        // Leaves Rossi as the current pupil; the panel test checks he is still current after the
        // panel closes.
        m.RstAlunni->moveLast();
    }

    QVariantList riga()
    {
        // Reads a fresh query rather than `m.RstStampaVoti`, so it shows what was really saved.
        auto rs = m.DBScuola->openRecordset("SELECT * FROM StampaVoti WHERE aliasscuola = ?", {m.AliasSede});
        QVariantList valori;
        for (int i = 0; i < rs->fieldCount(); ++i)
            valori << rs->value(i);
        return valori;
    }
    QVariant campo(const QString &nome) { return m.RstStampaVoti->value(nome); }

    FimpostaSTVoti &w = m.finestra<FimpostaSTVoti>();
};

} // namespace

TEST(LayoutLists, EvenRowsListsAndCounts)
{
    // Expected row tops for counts 2 to 10; for example 6 rows start at 16 and step by 14 up to
    // 86.
    const QList<QList<double>> attese = {{20, 86},
                                         {19, 53, 87},
                                         {18, 41, 64, 87},
                                         {17, 35, 53, 71, 89},
                                         {16, 30, 44, 58, 72, 86},
                                         {15, 27, 39, 51, 63, 75, 87},
                                         {14, 25, 36, 47, 58, 69, 80, 91},
                                         {13, 23, 33, 43, 53, 63, 73, 83, 93},
                                         {12, 21, 30, 39, 48, 57, 66, 75, 84, 93}};
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(RigheUniformi(n), attese[n - 2]) << n;

    // Default lists exist only for some grade and count pairs, and the grade name is matched
    // case-sensitively.
    EXPECT_FALSE(ElencoPredefinito("Scuola Primaria", 5));
    EXPECT_FALSE(ElencoPredefinito("Scuola Secondaria di I grado", 6));
    EXPECT_FALSE(ElencoPredefinito("scuola primaria", 8));
    EXPECT_EQ(ElencoPredefinito("Scuola Primaria", 10)->pagina3[3], "Religione Cattolica");
    const auto medie = ElencoPredefinito("Scuola Secondaria di I grado", 9);
    EXPECT_EQ(medie->pagina3[4], "Religione Cattolica");
    EXPECT_EQ(medie->pagina3.mid(5), (QStringList{"(Opzionale 1)", "(Opzionale 2)", "(Opzionale 3)", "(Opzionale 4)"}));
    // When a list exists, its page 2 and page 3 lists have the same length.
    for (const char *grado : {"Scuola Primaria", "Scuola Secondaria di I grado"})
        for (int n = 6; n <= 10; ++n)
            if (const auto e = ElencoPredefinito(grado, n)) {
                EXPECT_EQ(e->pagina2.size(), e->pagina3.size());
            }
    EXPECT_EQ(CatalogoMaterie().size(), 37);

    // Only the first n entries of each list count. The first call finds one "(Opzionale …)" in the
    // first 2 entries of the first list and one in the first entry of the second, giving 2. The
    // second call looks only at "Italiano", giving 0.
    EXPECT_EQ(ContaOpzionali({"(Opzionale 1)", "Italiano"}, 2, {"(Opzionale 3)"}, 1), 2);
    EXPECT_EQ(ContaOpzionali({"Italiano", "(Opzionale 1)"}, 1, {}, 0), 0);

    // A position of 25.0 reads 72 when truncated; 25.345, one step further, reads 74 when rounded.
    EXPECT_EQ(LetturaTroncata(25.0), 72);
    EXPECT_EQ(LetturaArrotondata(25.345), 74);
}

TEST_F(LayoutEditor, LoadThenSaveLeavesTheRowUnchanged)
{
    // Saving twice must leave the stored row unchanged byte for byte, so loading and saving are
    // exact inverses.
    const QVariantList prima = riga();
    w.Apri();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Labriga1[2]->text(), "Storia");
    EXPECT_FALSE(w.Labriga1[6]->isVisibleTo(&w));
    EXPECT_EQ(w.LabColonna[0]->text(), "1° Quadr");
    EXPECT_FALSE(w.LabColonna[4]->isVisibleTo(&w));
    EXPECT_DOUBLE_EQ(w.altoRiga(2, 0), 16.0);
    EXPECT_EQ(w.Combo2->currentText(), "6");
    w.SalvaPosizioni();
    EXPECT_EQ(riga(), prima);
    w.SalvaPosizioni();
    EXPECT_EQ(riga(), prima);

    // An empty position shows at the stripe's design place and stays empty.
    scriviLayout("riga14", QVariant());
    w.CaricaPosizioni();
    EXPECT_DOUBLE_EQ(w.altoRiga(2, 4), 55.03);
    w.SalvaPosizioni();
    EXPECT_TRUE(campo("riga14").isNull());
}

TEST_F(LayoutEditor, PrimaryPageTwoCountSix)
{
    m.GradoScuola = "Scuola Primaria";
    w.Apri();
    w.Combo2->setCurrentText("6");
    // Picking 6 rows spreads both pages with `RigheUniformi(6)` and stores each top minus 4.233;
    // for example row 0 is stored as 16 − 4.233 = 11.767.
    w.Combo2_Click();
    const QList<double> tops = {16, 30, 44, 58, 72, 86};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(w.altoRiga(2, i), tops[i]);
        EXPECT_DOUBLE_EQ(w.altoRiga(3, i), tops[i]);
        EXPECT_NEAR(campo(QString("riga1%1").arg(i)).toDouble(), tops[i] - 4.233, 1e-9);
        EXPECT_NEAR(campo(QString("riga2%1").arg(i)).toDouble(), tops[i] - 4.233, 1e-9);
    }
    EXPECT_EQ(w.Combo3->currentText(), "6");
    EXPECT_EQ(campo("p2r2"), "Storia, Cittadinanza e Costituzione");
    EXPECT_EQ(campo("p3r5"), "(Opzionale 1)");
    EXPECT_EQ(m.Religio, "no");
    // Changing the count only warns that the subject list must be synchronized through the panel.
    EXPECT_EQ(dialogs->texts(), QStringList{"poiché hai cambiato il N° di righe, DOVRAI cliccare su 'Togli, aggiungi "
                                            "discipline e/o modifica ordine' per sincronizzare tutto"});
}

TEST_F(LayoutEditor, PageThreeCannotExceedPageTwo)
{
    w.Apri();
    w.Combo2->setCurrentText("8");
    w.Combo2_Click();
    dialogs->clear();
    const QVariantList prima = riga();
    // Setting the text without the click handler leaves the count at 8; the page 3 check compares
    // against that value.
    w.Combo2->setCurrentText("3"); // shown, not picked: the count in force stays 8
    w.Combo3->setCurrentText("9");
    w.Combo3_Click();
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Attenzione: il numero di discipline di pagina 3 NON può essere"));
    // A page 3 count of 9 above page 2's 8 is refused: the combo goes back to 8 and nothing is
    // saved.
    EXPECT_EQ(w.Combo3->currentText(), "8");
    EXPECT_EQ(w.RigheP3, 8);
    EXPECT_EQ(riga(), prima);

    // A count of 6 is accepted and stored in "numrighepag2", while "numrighepag1" keeps page 2's
    // 8.
    w.Combo3->setCurrentText("6");
    w.Combo3_Click();
    EXPECT_EQ(campo("numrighepag2").toInt(), 6);
    EXPECT_EQ(campo("numrighepag1").toInt(), 8);
}

TEST_F(LayoutEditor, ListPanelKeepsMovesAndThePupil)
{
    w.Apri();
    // Column 1 is selected and moved one step right; the panel opened next must not undo that
    // move.
    emit w.LabColonna[1]->clicked();
    w.cmdADestra->click();
    const double col1 = campo("col1").toDouble();
    w.Command4->click();
    EXPECT_TRUE(w.Frame1->isVisibleTo(&w));
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_NEAR(campo("col1").toDouble(), col1 + 0.345, 1e-9);
    EXPECT_EQ(w.LabRiga[10]->text(), "Musica");
    EXPECT_FALSE(w.LabRiga[6]->isVisibleTo(&w));

    // Religion on page 3 only; the optional rows are counted on closing.
    emit w.LabRiga[11]->clicked();
    w.Combo1->setCurrentText("(Opzionale 2)");
    w.Combo1_Click();
    EXPECT_EQ(w.LabMatOpz->text(), "2");
    EXPECT_EQ(dialogs->texts().last(), "Prima di inserire '(Opzionale 2)' controlla se hai già inserito '(Opzionale 1)'");
    dialogs->clear();
    // Closing the panel writes the page 3 names and the religion setting "si" to both `m` and the
    // school record.
    w.Command5->click();
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
    EXPECT_EQ(campo("p3r1"), "(Opzionale 2)");
    EXPECT_EQ(campo("p3r11"), "1");
    EXPECT_EQ(m.Religio, "si");
    EXPECT_EQ(m.RstScuola->text("religio"), "si");
    EXPECT_NEAR(campo("col1").toDouble(), col1 + 0.345, 1e-9);
    // Rossi has 3 optional subjects, more than the card's 1.
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Attenzione: al momento risulta che nella classe " + Classe));
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Rossi");
}

TEST_F(LayoutEditor, AddedSubjectAndOptionalNames)
{
    w.Apri();
    w.Command4_Click();
    emit w.LabRiga[3]->clicked();
    // The added-subject entry shows `Text1`. The typed name is trimmed, shown on the row and
    // stored in "matnuova2".
    w.Combo1->setCurrentText("(Altra disciplina 2)");
    w.Combo1_Click();
    EXPECT_TRUE(w.Text1->isVisibleTo(&w));
    w.Text1->setText("  Latino ");
    w.Text1_Click();
    EXPECT_EQ(w.LabRiga[3]->text(), "Latino");
    EXPECT_EQ(campo("matnuova2"), "Latino");

    // Option 0 disables the offset box and saves 0 whatever was typed. Option 1 resets it to "0"
    // and reads "2.5 mm" as 2.5.
    w.Option3_Click(0);
    EXPECT_FALSE(w.Text1Y->isEnabled());
    w.Text1Y->setText("7");
    w.SalvaPosizioni();
    EXPECT_EQ(campo("opzposyyy").toDouble(), 0);
    w.Option3_Click(1);
    EXPECT_EQ(w.Text1Y->text(), "0");
    w.Text1Y->setText("2.5 mm");
    w.SalvaPosizioni();
    EXPECT_EQ(campo("opzposyyy").toDouble(), 2.5);
    EXPECT_EQ(campo("stampanomeopz").toInt(), 1);
}

// The click into the empty name box that starts the typing names nothing; the name typed is stored
// when the panel is closed or another row is chosen without the second click the label asks for.
TEST_F(LayoutEditor, AnAddedSubjectKeepsItsTypedName)
{
    struct Caso {
        const char *nome;
        int riga;
        QString voce;
        QString campo;
        std::function<void(FimpostaSTVoti &)> lascia;
    };
    // Each case leaves the typed name in a different way; the name must still reach the row field
    // and the matching "matnuova" field.
    const QList<Caso> casi = {
        {"panel closed", 2, "(Altra disciplina 1)", "matnuova1", [](FimpostaSTVoti &w) { w.Command5->click(); }},
        {"another row chosen", 12, "(Altra disciplina 2)", "matnuova2",
         [](FimpostaSTVoti &w) {
             emit w.LabRiga[0]->clicked();
             w.Command5->click();
         }},
    };
    w.Apri();
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        w.Command4->click();
        emit w.LabRiga[caso.riga]->clicked();
        w.Combo1->setCurrentText(caso.voce);
        w.Combo1_Click();
        EXPECT_TRUE(w.Text1->text().isEmpty());
        QTest::mouseClick(w.Text1, Qt::LeftButton);
        EXPECT_EQ(w.LabRiga[caso.riga]->text(), caso.voce);
        EXPECT_TRUE(campo(caso.campo).isNull());
        QTest::keyClicks(w.Text1, "Latino");
        caso.lascia(w);
        // List rows 10 and up belong to page 3, so row 12 is stored as "p3r2".
        const QString riga = caso.riga < 10 ? QString("p2r%1").arg(caso.riga) : QString("p3r%1").arg(caso.riga - 10);
        EXPECT_EQ(campo(riga), "Latino");
        EXPECT_EQ(campo(caso.campo), "Latino");
    }
}

TEST_F(LayoutEditor, MovingColumnsAndRows)
{
    // Column 0 is stored 8.467 below 25, so it reads 72; one step right makes it read 74 and adds
    // 0.345.
    scriviLayout("col0", 25.0 - 8.467);
    w.Apri();
    emit w.LabColonna[0]->clicked();
    EXPECT_EQ(w.LabOriz->text(), "72");
    w.cmdADestra->click();
    EXPECT_EQ(w.LabOriz->text(), "74");
    EXPECT_NEAR(*w.XColonne[0], 25.345 - 8.467, 1e-9);

    // All together: 6 rows on page 2, 4 on page 3; the rows beyond the counts stay.
    w.RigheP3 = 4;
    const double r5 = w.altoRiga(2, 5), r6 = w.altoRiga(2, 6), p3r4 = w.altoRiga(3, 4);
    w.cmdInAlto->click();
    EXPECT_NEAR(w.altoRiga(2, 5), r5 - 0.345, 1e-9);
    EXPECT_EQ(w.altoRiga(2, 6), r6);
    EXPECT_EQ(w.altoRiga(3, 4), p3r4);
    // The vertical reading is row 0's top times 2.9, rounded.
    EXPECT_EQ(w.LabVer1->text(), QString::number(qRound(w.altoRiga(2, 0) * 2.9)));

    // One at a time: "In alto" moves the page clicked, "In basso" both pages.
    w.Option1[0]->click();
    EXPECT_EQ(w.Labriga1[0]->sfondo(), FimpostaSTVoti::azzurro());
    emit w.LabRiga2[2]->clicked();
    const double p2 = w.altoRiga(2, 2), p3 = w.altoRiga(3, 2);
    w.cmdInAlto->click();
    EXPECT_EQ(w.altoRiga(2, 2), p2);
    EXPECT_NEAR(w.altoRiga(3, 2), p3 - 0.345, 1e-9);
    w.cmdInBasso->click();
    EXPECT_NEAR(w.altoRiga(2, 2), p2 + 0.345, 1e-9);
    EXPECT_NEAR(w.altoRiga(3, 2), p3, 1e-9);
}

TEST_F(LayoutEditor, FitsTheScreens)
{
    w.setWindowFlag(Qt::FramelessWindowHint); // see the print window's test
    w.Apri();
    // Checks both the main view and the list panel against the screen size; opening the panel must
    // not change the saved row.
    ControllaSchermo(w, "FimpostaSTVoti", [this] { ui::OccupaSchermo(w, 600); });
    const QVariantList prima = riga();
    w.Command4_Click();
    ControllaSchermo(w, "FimpostaSTVoti_elenco", [this] { ui::OccupaSchermo(w, 600); });
    EXPECT_EQ(w.LabRiga[10]->text(), "Musica");
    EXPECT_EQ(riga(), prima);
}
