#include "platform/ui/clickable_label.h"
#include "common/programs.h"
#include "grades/fgrigliavoti.h"
#include "grades/fstampafoglio.h"
#include "grades/grade_scale.h"
#include "grades_fixture.h"
#include "platform/db/recordset.h"
#include "print/stampanti.h"
#include "shared/window_services.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <map>

namespace {

const QString Secondaria = QStringLiteral("Scuola Secondaria di I grado");
const QString Consiglio = QStringLiteral("VISTA la valutazione del Consiglio di Classe, si attesta che ");

// An admitted pupil in the final term.
QVariantMap alunnoDiTerza(const QString &cognome, const QString &sesso, QVariantMap campi = {})
{
    campi["ammesso"] = "si";
    return RigaAlunno(cognome, sesso, 2, std::move(campi));
}

void premi(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

void digita(QLineEdit *casella, const QString &voto)
{
    casella->clear();
    QTest::keyClicks(casella, voto);
}

bool grigia(const QWidget *w)
{
    return w->styleSheet().contains(QStringLiteral("rgb(192, 192, 192)"));
}

class AveragesTest : public GradesTest {
protected:
    // The sheet of a pupil of the class, chosen as the menu chooses him.
    FStampaFoglio &foglioDi(const QString &cognome)
    {
        for (m.RstAlunni->moveFirst(); !m.RstAlunni->eof(); m.RstAlunni->moveNext())
            if (m.RstAlunni->text("cognome") == cognome)
                break;
        CaricaDatiAlunno(m);
        FStampaFoglio &f = m.finestra<FStampaFoglio>();
        PreparaStampaFoglio(m);
        return f;
    }

    // The grid's cells of a pupil, by heading.
    std::map<QString, QString> rigaGriglia(const QString &cognome)
    {
        FGrigliaVoti &g = m.finestra<FGrigliaVoti>();
        g.ScriviGrid();
        const QTableWidget &t = *g.MSFlexGrid1;
        std::map<QString, QString> celle;
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.item(r, 0)->text() == cognome)
                for (int c = 0; c < t.columnCount(); ++c)
                    celle[t.item(0, c)->text()] = t.item(r, c)->text();
        return celle;
    }
};

// A report-card layout and the subject taken out of the means on one pupil's sheet.
struct Disposizione {
    const char *nome;
    QStringList pagina2, pagina3;
    int opzionali;      // the most optional subjects a pupil takes
    QString esclusa;    // the subject, as the sheet of `suFoglioDi` names it
    QString suFoglioDi; // Alfieri takes every optional subject, Bruni none, Conti one
};

void PrintTo(const Disposizione &d, std::ostream *os)
{
    *os << d.nome;
}

class CriteriPerDisposizione : public AveragesTest, public ::testing::WithParamInterface<Disposizione> {};

// Pupils with and without optional subjects (the sheet closes up over the ones a pupil does not
// take), with religion, the alternative activity and neither: on every sheet the subject taken
// out stays out, the criteria frame shows it excluded, and the stored mean, the grid and the
// exam vote all count the same subjects.
TEST_P(CriteriPerDisposizione, ASubjectTakenOutStaysOutForEveryPupil)
{
    const Disposizione &d = GetParam();
    sede(Secondaria, "QUADRIMESTRE", d.pagina2, d.pagina3, d.opzionali);
    const QVariantMap opzionali = {{"nomeopz1", "Latino"}, {"nomeopz2", "Coro"}};
    QVariantMap alfieri = opzionali, conti = opzionali;
    alfieri.insert({{"econ", "sì"}, {"nummatopz", d.opzionali}});
    conti.insert({{"econ", "no"}, {"nummatopz", std::min(d.opzionali, 1)}});
    classe("3A_2008_09_Nord",
           {alunnoDiTerza("Alfieri", "M", alfieri), alunnoDiTerza("Bruni", "F", {{"econ", "AAIRC"}}),
            alunnoDiTerza("Conti", "M", conti)},
           2);

    FStampaFoglio &f = foglioDi(d.suFoglioDi);
    premi(f.CmdMedieVoti);
    int esclusa = -1;
    for (int i = 0; i < m.NrMaterie; ++i)
        if (f.Label25[i]->isVisible() && f.Label25[i]->text() == d.esclusa)
            esclusa = i;
    ASSERT_GE(esclusa, 0) << "no criteria label " << d.esclusa.toStdString();
    premi(f.Label25[esclusa]);
    premi(f.CmdOKmedie);

    const bool religione = d.esclusa == "Religione Cattolica";
    const int Voti[] = {9, 6, 10, 7, 8, 5}; // uneven, so that a row counted wrongly shows in the mean
    for (const QString cognome : {"Alfieri", "Bruni", "Conti"}) {
        SCOPED_TRACE(cognome.toStdString());
        foglioDi(cognome);
        premi(f.CmdMedieVoti);
        for (int i = 0; i < m.NrMaterie; ++i) {
            EXPECT_TRUE(f.Label25[i]->isVisible()) << i;
            EXPECT_EQ(grigia(f.Label25[i]), i == esclusa) << i << " " << f.Label25[i]->text().toStdString();
        }
        // The religion row outside the layout counts by its own label, as the frame shows it.
        const bool religioneFuori = grigia(f.Label25[m.NrMaterie]);
        premi(f.CmdOKmedie);

        // The rows that do not count get 4; every other row its own grade.
        const FoglioVoti &foglio = f.RigheFoglioVoti();
        double somma = 0;
        int contati = 0;
        for (int j = 0; j < foglio.righeUsate; ++j) {
            const QString materia = foglio.righe[j].materia;
            const bool fuori = foglio.righe[j].religioneAggiunta
                                   ? religioneFuori
                                   : materia == d.esclusa || (religione && materia == "Ora Alternativa");
            const int voto = fuori ? 4 : Voti[j % 6];
            digita(f.Text1[j], QString::number(voto));
            if (!fuori) {
                somma += voto;
                ++contati;
            }
        }
        premi(f.CmdSalvaVoti);
        const double media = somma / contati;
        EXPECT_NEAR(campo(cognome, 2, "media").toDouble(), media, 1e-5);
        EXPECT_TRUE(f.LabFinale->text().endsWith(
            QStringLiteral("con il seguente voto: %1. ").arg(VotoEsame(float(media)))))
            << f.LabFinale->text().toStdString();
        EXPECT_EQ(rigaGriglia(cognome)["media"], TestoMedia(media));
    }
}

const Disposizione Disposizioni[] = {
    {"OptionalSubjectBeforeBehaviourReligionOutside", {"Italiano", "Matematica"}, {"(Opzionale 1)", "Comportamento"}, 1,
     "Comportamento", "Alfieri"},
    {"TwoOptionalSubjectsOnBothPagesChosenWithoutThem", {"Italiano", "(Opzionale 1)", "Inglese"},
     {"(Opzionale 2)", "Musica", "Comportamento"}, 2, "Musica", "Bruni"},
    {"ReligionInsideAfterAnOptionalSubject", {"Italiano", "(Opzionale 1)", "Religione Cattolica"},
     {"Matematica", "Comportamento"}, 1, "Religione Cattolica", "Alfieri"},
    {"AnOptionalSubjectTakenOut", {"Italiano", "(Opzionale 1)", "(Opzionale 2)"}, {"Matematica"}, 2, "Latino",
     "Conti"},
    {"NoOptionalSubjectsReligionInside", {"Italiano", "Religione Cattolica"}, {"Matematica", "Comportamento"}, 0,
     "Matematica", "Conti"},
    {"NoOptionalSubjectsReligionOutside", {"Italiano", "Matematica"}, {"Comportamento"}, 0, "Comportamento",
     "Bruni"},
};

INSTANTIATE_TEST_SUITE_P(Disposizioni, CriteriPerDisposizione, ::testing::ValuesIn(Disposizioni),
                         [](const ::testing::TestParamInfo<Disposizione> &info) {
                             return std::string(info.param.nome);
                         });

// The criteria frame of a pupil without the optional subject shows every row of the layout, the
// one he does not take by the layout's name, so that each label stands for one subject.
TEST_F(AveragesTest, TheCriteriaFrameShowsTheLayoutsRowsOnEverySheet)
{
    sede(Secondaria, "QUADRIMESTRE", {"Italiano", "Matematica"}, {"(Opzionale 1)", "Comportamento"}, 1);
    classe("3A_2008_09_Nord",
           {alunnoDiTerza("Alfieri", "M", {{"nummatopz", 1}, {"nomeopz1", "Latino"}}), alunnoDiTerza("Bruni", "F")}, 2);
    for (const auto &[cognome, terza] : {std::pair{"Alfieri", "Latino"}, {"Bruni", "(Opzionale 1)"}}) {
        FStampaFoglio &f = foglioDi(cognome);
        premi(f.CmdMedieVoti);
        QStringList etichette;
        for (int i = 0; i < 6; ++i)
            etichette << (f.Label25[i]->isVisible() ? f.Label25[i]->text() : QString("-"));
        EXPECT_EQ(etichette, QStringList({"Italiano", "Matematica", terza, "Comportamento", "Religione/AAIRC", "-"}))
            << cognome;
        premi(f.CmdOKmedie);
    }
}

// After a save the sheet shows the sentence the certificate prints, with the vote of the mean
// just stored, whether the save button or the keypad's last key saved.
TEST_F(AveragesTest, TheAdmissionSentenceFollowsASave)
{
    sede(Secondaria, "QUADRIMESTRE", {"Italiano", "Matematica"}, {"Comportamento"});
    classe("3A_2008_09_Nord",
           {alunnoDiTerza("Rossi", "M", {{"econ", "no"}, {"ita", "6"}, {"mat", "6"}, {"compor", "6"}, {"media", 6}})},
           2);
    FStampaFoglio &f = foglioDi("Rossi");
    const QString frase =
        Consiglio + "l'alunno Rossi Luca  è stato ammesso all'esame di Stato con il seguente voto: %1. ";
    EXPECT_EQ(f.LabFinale->text(), frase.arg(6));

    for (int j = 0; j < 3; ++j)
        digita(f.Text1[j], "9");
    premi(f.CmdSalvaVoti);
    EXPECT_EQ(f.LabFinale->text(), frase.arg(9));

    premi(f.CmdInseriscoVoti);
    for (int j = 0; j < 3; ++j)
        premi(f.CmdVoto[2]); // "Otto"
    ASSERT_EQ(campo("Rossi", 2, "mat").toString(), "Otto");
    EXPECT_EQ(f.LabFinale->text(), frase.arg(8));
}

// A pupil without grades is admitted without a vote, however his mean of 0 came to be stored: by
// the grade grid, or by a save of a sheet of "*". A mean of "NV" grades is a vote of 0, and the
// certificate prints what the sheet says.
TEST_F(AveragesTest, NoGradeInTheMeanNoVoteInTheSentence)
{
    CopiaModelliSpediti(dati.path());
    m.ImpostazioniSpool.sendToPrinter = false;
    sede(Secondaria, "QUADRIMESTRE", {"Italiano", "Matematica"}, {"Comportamento"});
    m.DBScuola->execute("UPDATE scuola SET cittascuola = 'Firenze' WHERE aliassede = 'Nord'");
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Nord'");
    classe("3A_2008_09_Nord",
           {alunnoDiTerza("Bianchi", "F",
                          {{"econ", "sì"}, {"rel", "Buono"}, {"natoa", "Prato"}, {"data", QDate(2009, 6, 12)}})},
           2);
    const QString senzaVoto = Consiglio + "l'alunna Bianchi Anna  è stata ammessa all'esame di Stato.";

    EXPECT_EQ(rigaGriglia("Bianchi")["media"], "0");
    EXPECT_DOUBLE_EQ(campo("Bianchi", 2, "media").toDouble(), 0);
    EXPECT_FALSE(campo("Bianchi", 2, "media").isNull()); // the files keep what the grid stored
    FStampaFoglio &f = foglioDi("Bianchi");
    EXPECT_EQ(f.LabFinale->text(), senzaVoto);

    for (int j = 0; j < 3; ++j)
        digita(f.Text1[j], "*");
    premi(f.CmdSalvaVoti);
    ASSERT_EQ(campo("Bianchi", 2, "ita").toString(), "*");
    EXPECT_EQ(f.LabFinale->text(), senzaVoto);

    m.ModalitaStampa = 9;
    m.SceltaAttestato = UnaPaginaConReligione;
    premi(f.CMDSTAMPA);
    const QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = TestoPdf(pdf[0]).simplified();
    EXPECT_TRUE(testo.contains("l'alunna Bianchi Anna è stata ammessa all'esame di Stato. Ai fini della validità"))
        << testo.toStdString();
    EXPECT_FALSE(testo.contains("seguente voto")) << testo.toStdString();

    for (int j = 0; j < 3; ++j)
        digita(f.Text1[j], "NV");
    premi(f.CmdSalvaVoti);
    EXPECT_EQ(f.LabFinale->text(), Consiglio + "l'alunna Bianchi Anna  è stata ammessa all'esame di Stato con il "
                                               "seguente voto: 0. ");
}

} // namespace
