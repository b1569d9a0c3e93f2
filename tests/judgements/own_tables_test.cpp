#include "judgement_fixtures.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "platform/db/database.h"
#include "platform/ui/clickable_label.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The rigid, flexible and exam windows are opened beside one another on tables of their own; each
// keeps the table and the area it was opened on.
class OwnTables : public JudgementTest {
protected:
    OwnTables()
    {
        for (const char *tabella : {"classeAq1", "classeBq3"}) {
            const QString t = QString::fromLatin1(tabella).mid(6);
            creaTabellaIndicatori(*m.DBIndicatori, tabella,
                                  {{1, 0, t + " uno", {}, t + " prima"},
                                   {2, 0, t + " due", {}, t + " seconda"},
                                   {3, 0, t + " tre", {}, t + " terza"},
                                   {4, 0, t + " quattro", {}, t + " quarta"}});
        }
        for (const char *area : {"socioaffettiv", "responsabilit", "cognitivA", "cognitivB"})
            for (int modo : {1, 2})
                creaTabellaDescrittori(*m.DBIndicatori, area + QString::number(modo),
                                       {{0, area + QStringLiteral(" modo ") + QString::number(modo)}});
    }
};

TEST_F(OwnTables, RigidAndFlexibleWindowsOpenOnDifferentModesKeepTheirOwnTables)
{
    FschedaRIGID &rigida = apriRigida(6); // "descrittori: Livello 2 Modo 3"
    Fscheda2 &flessibile = apriFlessibile(1); // "descrittori: Modo 1"

    cliccaRiga(rigida.List3, 2);
    EXPECT_EQ(righe(rigida.List3), QStringList({"Bq3 uno", "Bq3 due", "Bq3 tre", "Bq3 quattro"}));
    EXPECT_EQ(righe(rigida.List1), QStringList{"Bq3 terza"});

    // The flexible window's area does not move the rigid window's advance.
    QTest::mouseClick(flessibile.Lab8[3], Qt::LeftButton);
    EXPECT_EQ(righe(flessibile.List1), QStringList{"cognitivB modo 1"});
    cliccaRiga(rigida.List1, 0);
    EXPECT_EQ(rigida.List3->currentRow(), 3);
    EXPECT_EQ(righe(rigida.List1), QStringList{"Bq3 quarta"});
    rigida.Cmdcancfrase->click();
    EXPECT_EQ(righe(rigida.List1), QStringList{"Bq3 terza"});

    // The rigid window opened again on another mode leaves the flexible one on its variant.
    apriRigida(1);
    QTest::mouseClick(flessibile.Lab8[0], Qt::LeftButton);
    EXPECT_EQ(righe(flessibile.List1), QStringList{"socioaffettiv modo 1"});
    apriFlessibile(2);
    EXPECT_EQ(righe(flessibile.List1), QStringList{"socioaffettiv modo 2"});
    cliccaRiga(rigida.List3, 1);
    EXPECT_EQ(righe(rigida.List1), QStringList{"Aq1 seconda"});
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join("\n").toStdString();
}

} // namespace
