#include "common/screens.h"
#include "classes/class_frames.h"
#include "main/backup_frame.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "platform/ui/screen.h"
#include "shared/window_services.h"

#include <QAction>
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

} // namespace
