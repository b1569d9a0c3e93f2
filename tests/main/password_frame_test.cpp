/*
 * Checks that Return or Enter in the password box acts as ENTRA. A wrong password is refused and
 * the menus stay locked. While a password change is under way the key enters nothing. After the
 * change is confirmed, Enter unlocks the menus and hides the frame.
 */
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/password_frame.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class PasswordInvioTest : public DatiAvvio {};

TEST_F(PasswordInvioTest, EnterInThePasswordBoxPressesEntra)
{
    copiaDati(dati);
    Favvio &f = avvia();
    ASSERT_TRUE(avviato);
    FramePassword &p = *f.Frame3;
    f.show();
    // The menus count as usable when the File menu's action is enabled; it is read afresh on each
    // call.
    const auto menuFile = [&] { return f.menuPrincipale("mnFile")->menuAction()->isEnabled(); };

    dialogs->clear();
    p.TXTpassword->setText("sbagliata");
    QTest::keyClick(p.TXTpassword, Qt::Key_Return);
    EXPECT_EQ(dialogs->texts(), QStringList({"La password non è corretta. Riprova."}));
    EXPECT_FALSE(menuFile());

    // While the password is being changed ENTRA is hidden, and Enter enters nothing.
    dialogs->clear();
    p.CmdCambioPass->click();
    p.TXTpassword->setText("zuvoxa");
    QTest::keyClick(p.TXTpassword, Qt::Key_Return);
    EXPECT_FALSE(menuFile());
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    p.TXTverificaPass->setText("zuvoxa");
    p.CmdCambioPass->click();

    // The keypad Enter key is used here, so both Return and Enter are covered.
    QTest::keyClick(p.TXTpassword, Qt::Key_Enter);
    EXPECT_TRUE(menuFile());
    EXPECT_TRUE(p.isHidden());
}

} // namespace
