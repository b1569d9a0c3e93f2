// The grade sheet beside the windows that bring it to another pupil or print through it: a keypad
// entry begun on one pupil never goes on into another's rows, and a certificate printed from a
// judgement window leaves the sheet on screen as it was.

#include "main/windows_fixture.h"

#include "classes/class_frames.h"

#include <QComboBox>
#include <QGroupBox>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace foglio_accanto {

using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::flessibile;
using finestre_classe::foglio;
using finestre_classe::rigida;
using finestre_classe::stampa;
using finestre_classe::Uno;

class Tastierino;

// A way another window brings the sheet from Bianchi to Rossi: what is opened on Bianchi before the
// sheet, and the steps that then show Rossi's sheet.
struct Via {
    const char *nome;
    std::function<void(Tastierino &)> prima;
    std::function<void(Tastierino &)> porta;
};

void PrintTo(const Via &via, std::ostream *os)
{
    *os << via.nome;
}

class Tastierino : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Via> {
public:
    void voce(const QString &nome) { scegli(nome); }
    Modscheda2 &stato() { return *m; }
    Favvio &finestra() { return *principale; }
};

const Via Vie[] = {
    {"RigidWindowNextAndItsSheetButton", [](Tastierino &t) { t.voce("mnRL1M1"); },
     [](Tastierino &t) {
         PremiPulsante(*rigida(t.stato()).CmdSucc);
         PremiPulsante(*rigida(t.stato()).cmdStampaFoglio);
     }},
    {"FlexibleWindowNextAndItsSheetButton", [](Tastierino &t) { t.voce("mnFL1M1"); },
     [](Tastierino &t) {
         PremiPulsante(*flessibile(t.stato()).CmdSucc);
         PremiPulsante(*flessibile(t.stato()).cmdStampaFoglio);
     }},
    {"PupilChooserAndTheGradesItemAgain", [](Tastierino &) {},
     [](Tastierino &t) {
         t.voce("mnListaAlunni");
         QComboBox *alunni = t.finestra().Frame12->ComboALUNNI;
         const int i = alunni->findText("Rossi", Qt::MatchStartsWith);
         ASSERT_GE(i, 0);
         alunni->setCurrentIndex(i);
         emit alunni->activated(i);
         PremiPulsante(*t.finestra().Frame12->CmdAlunnoScelto);
         t.voce("mndiscipline");
     }},
    {"PrintWindowNextAndTheCertificateItem", [](Tastierino &t) { t.voce("mnSche"); },
     [](Tastierino &t) {
         PremiPulsante(*stampa(t.stato()).CmdSucc);
         t.voce("mnAttestato");
     }},
};

// Two keys pressed on Bianchi's sheet, then the sheet brought to Rossi and Bianchi's grades saved
// when it asks: the keypad is put away on Rossi's sheet, no box of his counts as keyed, and an entry
// begun there fills his rows from the first.
TEST_P(Tastierino, ASheetShownForAnotherPupilTakesNoKeyOfTheEntryBefore)
{
    prepara(13);
    GetParam().prima(*this);
    scegli("mndiscipline");
    FStampaFoglio &f = foglio(*m);
    ASSERT_EQ(f.LabAlunno->text(), "Bianchi Anna");
    const QString primo = f.RigheFoglioVoti().righe[0].campo, secondo = f.RigheFoglioVoti().righe[1].campo;
    PremiPulsante(*f.CmdInseriscoVoti);
    PremiPulsante(*f.CmdVoto[0]);
    PremiPulsante(*f.CmdVoto[1]);
    ASSERT_EQ(f.Label16->text(), f.Label7[2]->text());
    const QString diRossi = campo("Rossi", secondo);
    dialogs->clear();
    dialogs->answer(ui::Yes);

    GetParam().porta(*this);
    ASSERT_EQ(f.LabAlunno->text(), "Rossi Anna") << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi salvare le valutazioni di Bianchi Anna?"});
    EXPECT_EQ(campo("Bianchi", primo), "Dieci");
    EXPECT_EQ(campo("Bianchi", secondo), "Nove");
    EXPECT_FALSE(f.Frame2->isVisibleTo(&f));
    EXPECT_TRUE(f.CmdInseriscoVoti->isVisibleTo(&f));
    EXPECT_FALSE(f.Tastierino.spostamentoBloccato());
    for (int riga = 0; riga < 3; ++riga)
        EXPECT_FALSE(f.Tastierino.riempita(riga)) << riga;

    PremiPulsante(*f.CmdInseriscoVoti);
    PremiPulsante(*f.CmdVoto[2]);
    EXPECT_EQ(f.Text1[0]->text(), "Otto");
    EXPECT_EQ(f.Text1[1]->text(), diRossi);
    EXPECT_EQ(f.Label16->text(), f.Label7[1]->text());
}

INSTANTIATE_TEST_SUITE_P(DaUnAltraFinestra, Tastierino, ::testing::ValuesIn(Vie),
                         [](const ::testing::TestParamInfo<Via> &info) { return std::string(info.param.nome); });

// What the sheet shows on screen when a judgement window prints a certificate (mode 9) of Bianchi:
// Rossi's grades with one typed and not saved, or Bianchi's orientation advice typed and not saved.
enum class SulFoglio { AltroAlunno, Consiglio };

class AttestatoDalGiudizio : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<SulFoglio> {};

// The certificate is Bianchi's alone, printed from a sheet of its own, word for word and in place
// as the one printed while no sheet is on screen: the sheet on screen keeps its pupil, what it shows
// and what was typed in it, and asks nothing.
TEST_P(AttestatoDalGiudizio, LeavesTheSheetOnScreenAsItWas)
{
    prepara(9);
    scegli("mnRL1M1");
    ASSERT_EQ(rigida(*m).Label2->text(), "Bianchi Anna");
    int giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*rigida(*m).CMDSTAMPA);
    const QStringList senzaFoglio = stampatiDa(giaStampati);
    ASSERT_EQ(senzaFoglio.size(), 1) << dialogs->texts().join('\n').toStdString();
    FStampaFoglio &f = foglio(*m);
    ASSERT_FALSE(f.isVisible());
    QWidget *scritto = nullptr;
    if (GetParam() == SulFoglio::AltroAlunno) {
        scegli("mndiscipline");
        PremiPulsante(*f.CmdAlSEG);
        ASSERT_EQ(f.LabAlunno->text(), "Rossi Anna");
        f.Text1[0]->setText("Sette");
        scritto = f.Text1[0];
    } else {
        scegli("mngiudiziorient");
        ASSERT_TRUE(f.Frame1->isVisibleTo(&f));
        f.Text2->setPlainText("Liceo, scritto e non salvato");
        scritto = f.Text2;
    }
    const QString alunnoDelFoglio = f.LabAlunno->text();
    const QMap<QString, QString> archiviato = archivio();
    giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();

    rigida(*m).raise();
    PremiPulsante(*rigida(*m).CMDSTAMPA);

    const QStringList pdf = stampatiDa(giaStampati);
    EXPECT_EQ(alunniStampati(pdf), Uno) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_EQ(ParolePagine(pdf.first()), ParolePagine(senzaFoglio.first()));
    const QList<Parola> ora = parole(pdf.first()), prima = parole(senzaFoglio.first());
    ASSERT_EQ(ora.size(), prima.size());
    for (int i = 0; i < ora.size(); ++i) {
        EXPECT_EQ(ora[i].pagina, prima[i].pagina) << ora[i].testo.toStdString();
        EXPECT_NEAR(ora[i].x, prima[i].x, 0.01) << ora[i].testo.toStdString();
        EXPECT_NEAR(ora[i].y, prima[i].y, 0.01) << ora[i].testo.toStdString();
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.LabAlunno->text(), alunnoDelFoglio);
    EXPECT_EQ(f.Frame1->isVisibleTo(&f), GetParam() == SulFoglio::Consiglio);
    if (auto *voto = qobject_cast<QLineEdit *>(scritto))
        EXPECT_EQ(voto->text(), "Sette");
    else
        EXPECT_EQ(f.Text2->toPlainText(), "Liceo, scritto e non salvato");
    EXPECT_EQ(archivio(), archiviato);
}

INSTANTIATE_TEST_SUITE_P(ConIlFoglioAperto, AttestatoDalGiudizio,
                         ::testing::Values(SulFoglio::AltroAlunno, SulFoglio::Consiglio),
                         [](const ::testing::TestParamInfo<SulFoglio> &info) {
                             return std::string(info.param == SulFoglio::AltroAlunno ? "OnAnotherPupil"
                                                                                     : "OnTheAdvice");
                         });

} // namespace foglio_accanto
