#include "common/write_failures.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/password.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "main/sites.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>

namespace {

// The ways into a site: the password given to new sites, and what a deletion leaves open.
class AccessoSedi : public DatiAvvio {
protected:
    bool menuSbloccati(Favvio &f) { return f.menuPrincipale(QStringLiteral("mnFile"))->menuAction()->isEnabled(); }
};

// The password given to new sites can always be typed whole into the password box: a setting the
// box cannot take is not used.
TEST_F(AccessoSedi, TheDefaultPasswordFitsThePasswordBox)
{
    QDir().mkpath(dati);
    const QList<std::pair<QString, QString>> casi = {
        {"", "zuvoxa"},
        {"  corta1  ", "corta1"},
        {"dieci12345", "dieci12345"},
        {"undici12345", "zuvoxa"},
        {"una password lunghissima", "zuvoxa"},
    };
    FramePassword frame;
    for (const auto &[impostata, attesa] : casi) {
        SCOPED_TRACE(impostata.toStdString());
        QSettings(dati + "/impostazioni.ini", QSettings::IniFormat).setValue("sedi/PasswordPredefinita", impostata);
        const QString password = PasswordPredefinita(dati);
        EXPECT_EQ(password, attesa);
        for (QLineEdit *casella : {frame.TXTpassword, frame.TXTverificaPass}) {
            casella->clear();
            QTest::keyClicks(casella, password);
            EXPECT_EQ(casella->text(), password);
        }
    }
}

// A deletion whose site went but whose averages or competence rows could not be removed: the site is
// told deleted, with what is left behind, and the user goes on in the site she was in.
TEST_F(AccessoSedi, ADeletionThatFailsAfterItsCommitIsToldAndLeavesTheUserInHerSite)
{
    struct Caso {
        QString sede;
        std::function<void()> guasta;
        QString archivio;
    };
    const QList<Caso> casi = {
        {"Nord",
         [&] {
             m->DBIndicatori->execute("INSERT INTO TabTrasvers (alias) VALUES ('Nord')");
             GuastaScrittura(*m->DBIndicatori, "TabTrasvers");
         },
         archivi::Indicatori},
        {"Sud",
         [&] {
             QFile file(m->percorsoDati(archivi::MediaVoti));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray(4096, 'x'));
         },
         archivi::MediaVoti},
    };
    Favvio &f = avviaConAlunni();
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.sede.toStdString());
        aggiungiSedeConClasse(caso.sede, "1A_2026_27_" + caso.sede);
        caso.guasta();
        f.mnEliminaScuola->trigger();
        f.Frame6->Combo2->setCurrentText(caso.sede);
        f.Combo2_Click();
        PremiPulsante(*f.Frame6->CmdOK);
        dialogs->clear();
        dialogs->answer(ui::Yes);
        f.Frame3->TXTpassword->setText("zuvoxa");
        PremiPulsante(*f.Frame3->CmdEntra);

        EXPECT_EQ(righe(archivi::Scuola, "scuola", "aliassede", caso.sede), 0);
        EXPECT_EQ(m->AliasSede, "ScuolaDiRiserva");
        EXPECT_TRUE(f.Frame3->isHidden());
        EXPECT_TRUE(menuSbloccati(f));
        const QStringList testi = dialogs->texts();
        ASSERT_EQ(testi.size(), 3) << testi.join('\n').toStdString();
        EXPECT_EQ(testi[1], "La sede è stata eliminata....");
        EXPECT_TRUE(testi[2].startsWith("La sede " + caso.sede
                                        + " è stata eliminata, ma le sue righe non sono state tolte da questi "
                                          "archivi, e una nuova sede con lo stesso nome le ritroverebbe:\n\n"
                                        + m->percorsoDati(caso.archivio) + ": "))
            << testi[2].toStdString();
        RiparaScrittura(*m->DBIndicatori);
    }
}

} // namespace
