#include "common/screens.h"
#include "classes/class_frames.h"
#include "main/backup_frame.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "shared/window_services.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

class MainWindowScreenTest : public DatiAvvio {};

// The main window with each of its own frames on show, on the screens schools use: everything
// inside, and the site frame grown with a larger screen.
TEST_F(MainWindowScreenTest, FramesFitTheSmallScreenAndUseTheLargeOne)
{
    copiaDati(dati);
    Favvio &f = avvia();
    ASSERT_TRUE(avviato);
    ControllaSchermo(f, "Favvio_password");

    f.Frame3->TXTpassword->setText("zuvoxa");
    PremiPulsante(*f.Frame3->CmdEntra);
    f.mnModificaScuola->trigger();
    ASSERT_FALSE(f.Frame6->isHidden());
    EXPECT_EQ(f.Frame6->title(), "Dati della scuola o sede");
    QList<int> larghezze;
    for (const QRect &schermo : {QRect(0, 0, 1366, 768), QRect(0, 0, 1920, 1080)}) {
        ui::SimulaSchermo(schermo);
        ui::OccupaSchermo(f);
        larghezze.append(f.Frame6->width());
        EXPECT_GE(f.Frame6->height() * 10, f.centralWidget()->height() * 7) << schermo.width();
    }
    ui::SimulaSchermo({});
    EXPECT_GT(larghezze[1], larghezze[0] * 5 / 4);
    ControllaSchermo(f, "Favvio_sede");
    PremiPulsante(*f.Frame6->Command3);

    // A new site's first class, offered by the frame that names the site.
    f.mnNuovaSC->trigger();
    f.Frame6->Text6->setText("Ovest");
    f.Frame6->Text4->setText("Via Nuova 5, 00100 Roma");
    PremiPulsante(*f.Frame6->CmdOK);
    ASSERT_TRUE(f.Frame7->isVisibleTo(&f)) << dialogs->texts().join('\n').toStdString();
    ControllaSchermo(f, "Favvio_prima_classe");
    f.Annulla();

    f.Frame13->show();
    ControllaSchermo(f, "Favvio_backup");
    PremiPulsante(*f.Frame13->Command9);
    EXPECT_TRUE(f.Frame13->isHidden());
}

// The password frame that lets her name the site (the one the data names is gone) holds its list,
// the password box and its button within itself.
TEST_F(MainWindowScreenTest, ThePasswordFrameHoldsItsSiteList)
{
    prepara();
    aggiungiSedeConClasse("Nord", "1A_2026_27_Nord");
    m->DBScuola->execute("UPDATE ultsede SET ultimasede = 'Sparita'");
    ChiudiArchivi(*m);
    QDir().mkpath(backup);
    Favvio &f = avvia();
    ASSERT_TRUE(avviato);
    ASSERT_TRUE(f.Frame3->ComboSede->isVisibleTo(&f));
    ControllaSchermo(f, "Favvio_password_sedi");
    for (const QRect &schermo : {QRect(0, 0, 1366, 768), QRect(0, 0, 1920, 1080)}) {
        ui::SimulaSchermo(schermo);
        ui::OccupaSchermo(f);
        for (QWidget *w : std::initializer_list<QWidget *>{f.Frame3->ComboSede, f.Frame3->TXTpassword, f.Frame3->CmdEntra})
            EXPECT_TRUE(f.Frame3->rect().contains(w->geometry())) << schermo.width() << " " << w->objectName().toStdString();
    }
    ui::SimulaSchermo({});
}

} // namespace
