// Every window the menus open, left by the title bar's close button, goes as its "Menù" goes: the
// main menus are usable again, the main window shows, and what "Menù" saves is saved.

#include "common/fixtures.h"
#include "classes/frmaggiornaalunni.h"
#include "grades/fstampafoglio.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "libraries/fobiettivi.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "print/fimpostastvoti.h"
#include "shared/window_services.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace chiusura {

const QString Classe = QStringLiteral("1A_2026_27_ScuolaDiRiserva");

// A menu item, what is typed or moved in the window it opens before it is closed (nothing by
// default), and the field of the pupil shown (Bianchi, the first) that "Menù" saves with what was
// typed, or a reading of the stored settings that "Menù" changes.
struct Voce {
    const char *voce;
    std::function<void(Modscheda2 &)> scrivi = {};
    const char *campo = nullptr;
    const char *valore = nullptr;
    std::function<QString(Modscheda2 &)> impostazioni = {};
};

// The site's report-card layout as stored.
QString Disposizione(Modscheda2 &m)
{
    const Rst riga = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM StampaVoti WHERE aliasscuola = ?"),
                                               {QStringLiteral("ScuolaDiRiserva")});
    QStringList valori;
    for (int i = 0; i < riga->fieldCount(); ++i)
        valori << riga->value(i).toString();
    return valori.join(QLatin1Char('|'));
}

void PrintTo(const Voce &v, std::ostream *os)
{
    *os << v.voce;
}

const Voce Voci[] = {
    {"mnexport"}, {"mnIMPORT"}, {"mnimpostanonsissi"}, {"mnexportDescritt"},
    {"mnTabAlunni", [](Modscheda2 &m) { m.finestra<frmAggiornaAlunni>().TxtResidenza->setText("Pisa"); }, "residenza",
     "Pisa"},
    {"mn2o3quqdtrim"},
    {"mndiscipline2",
     [](Modscheda2 &m) {
         FimpostaSTVoti &w = m.finestra<FimpostaSTVoti>();
         emit w.LabColonna[1]->clicked();
         w.cmdADestra->click();
     },
     nullptr, nullptr, Disposizione},
    {"obinscheda"},
    {"mnRL1M1",
     [](Modscheda2 &m) { m.finestra<FschedaRIGID>().RTextB1->setPlainText("Impegnat# e attent#."); }, "giudizio",
     "Impegnata e attenta."},
    {"mnFL1M1", [](Modscheda2 &m) { m.finestra<Fscheda2>().RTextB1->setPlainText("Serena."); }, "giudizio",
     "Serena."},
    {"mndiscipline", [](Modscheda2 &m) { m.finestra<FStampaFoglio>().Text1[0]->setText("9"); }, "ita", "9"},
    {"mnValRel"}, {"mngrigliadisc"}, {"mnAmmissione"}, {"mngiudizcolloqu"}, {"giudizfinale"},
    {"mngiudiziorient"}, {"mncertificazione"}, {"mnSche"}, {"mnStampaVerbale"}, {"mnGrigliaVoti"},
    {"mnstampaREL"}, {"mnCertifA4"}, {"mnCertifA3"}, {"mnstgiuorienta"}, {"libroneMin"}, {"libroneMax"},
    {"mnDiploma"}, {"mnSTdescritRig"}, {"mnSTdescritFles"}, {"mnstampadescritesame"}, {"mnModalità"},
    {"mnPosGiudizio"}, {"mnPosVerbale"}, {"mnprimapag"}, {"mnNewRigid"}, {"mnNewFlessibile"},
    {"mnColloquioagg"}, {"mnfinaleagg"},
};

// The items whose windows work on what every site shares: the descriptor and objective libraries.
const QStringList VociDelleLibrerie = {"obinscheda",  "mnSTdescritRig", "mnSTdescritFles", "mnstampadescritesame",
                                       "mnNewRigid",  "mnNewFlessibile", "mnColloquioagg", "mnfinaleagg"};

class ChiusuraComeMenu : public DatiAvvio, public ::testing::WithParamInterface<Voce> {
protected:
    // The program's windows on screen but the main one.
    QList<QWidget *> aperte(Favvio &f)
    {
        QList<QWidget *> finestre;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &f && !w->inherits("QMenu"))
                finestre << w;
        return finestre;
    }
};

TEST_P(ChiusuraComeMenu, TheCloseButtonLeavesTheWindowAsMenuDoes)
{
    const Voce &v = GetParam();
    Favvio &f = avviaConAlunni("QUADRIMESTRE", 2);
    ASSERT_NE(f.voceMenu(v.voce), nullptr);
    emit f.voceMenu(v.voce)->triggered(false);
    const QList<QWidget *> finestre = aperte(f);
    ASSERT_EQ(finestre.size(), 1) << dialogs->texts().join('\n').toStdString();
    QWidget &finestra = *finestre.first();
    const QString impostate = v.impostazioni ? v.impostazioni(*m) : QString();
    if (v.scrivi)
        v.scrivi(*m);

    EXPECT_TRUE(finestra.close() || !finestra.isVisible());

    EXPECT_FALSE(finestra.isVisible()) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(aperte(f).isEmpty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(m->MenuAbilitati);
    for (QAction *menu : f.menuBar()->actions())
        EXPECT_TRUE(menu->isEnabled()) << menu->objectName().toStdString();
    if (v.campo) {
        EXPECT_EQ(ValoreAlunno(*m, "Bianchi", 2, v.campo, Classe).toString(), v.valore);
    }
    if (v.impostazioni) {
        EXPECT_NE(v.impostazioni(*m), impostate);
    }
}

// While the password frame waits for another site's password, the same way out leaves the menus
// locked and the site in use as it was: the frame alone opens them.
TEST_P(ChiusuraComeMenu, WhileThePasswordFrameWaitsTheMenusStayLocked)
{
    const Voce &v = GetParam();
    Favvio &f = avviaConAlunni("QUADRIMESTRE", 2);
    aggiungiSedeConClasse("Nord", "1A_2026_27_Nord");
    emit f.voceMenu(v.voce)->triggered(false);
    const QList<QWidget *> finestre = aperte(f);
    ASSERT_EQ(finestre.size(), 1) << dialogs->texts().join('\n').toStdString();
    QWidget &finestra = *finestre.first();
    f.mnScegliSC->trigger();
    f.Frame6->Combo2->setCurrentText("Nord");
    f.Combo2_Click();
    PremiPulsante(*f.Frame6->CmdOK);
    ASSERT_FALSE(f.Frame3->isHidden());

    finestra.close();

    EXPECT_FALSE(m->MenuAbilitati);
    for (QAction *menu : f.menuBar()->actions())
        EXPECT_FALSE(menu->isEnabled()) << menu->objectName().toStdString();
    EXPECT_EQ(m->AliasSede, "ScuolaDiRiserva");
    EXPECT_FALSE(f.Frame3->isHidden());
}

// Another site entered through the password frame closes the window of the item as its "Menù" does,
// unless it works on a library, which stays open. The objectives editor, open beside, is left by its
// "Menù" first, which gives back no menus the item's window holds; a window that holds them keeps
// the user from the change, which closes it all the same whatever path it comes by, so its hold is
// let go here.
TEST_P(ChiusuraComeMenu, AChangeOfSiteLeavesOpenOnlyTheWindowsOverTheLibraries)
{
    const Voce &v = GetParam();
    Favvio &f = avviaConAlunni("QUADRIMESTRE", 2);
    aggiungiSedeConClasse("Nord", "1A_2026_27_Nord");
    emit f.voceMenu("obinscheda")->triggered(false);
    FObiettivi &accanto = m->finestra<FObiettivi>();
    emit f.voceMenu(v.voce)->triggered(false);
    QList<QWidget *> finestre = aperte(f);
    if (finestre.size() > 1)
        finestre.removeOne(&accanto);
    ASSERT_EQ(finestre.size(), 1) << dialogs->texts().join('\n').toStdString();
    QWidget &finestra = *finestre.first();
    if (&finestra != &accanto)
        accanto.Label2_Click();
    AbilitaMenu(*m, &finestra);
    ASSERT_TRUE(m->MenuAbilitati);

    f.mnScegliSC->trigger();
    f.Frame6->Combo2->setCurrentText("Nord");
    f.Combo2_Click();
    PremiPulsante(*f.Frame6->CmdOK);
    f.Frame3->TXTpassword->setText("zuvoxa");
    PremiPulsante(*f.Frame3->CmdEntra);

    EXPECT_EQ(m->AliasSede, "Nord") << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(finestra.isVisible(), VociDelleLibrerie.contains(v.voce));
}

INSTANTIATE_TEST_SUITE_P(Finestre, ChiusuraComeMenu, ::testing::ValuesIn(Voci),
                         [](const ::testing::TestParamInfo<Voce> &info) {
                             QString nome = QString::fromUtf8(info.param.voce);
                             return nome.replace(QChar(u'à'), QLatin1Char('a')).toStdString();
                         });

} // namespace chiusura
