#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ui;

TEST(Dialogs, ScriptedAnswersAreRecordedAndListenersRunFirst)
{
    auto scripted = std::make_shared<ScriptedDialogs>();
    Dialogs::instance().setBackend(scripted);
    QStringList events;
    const int id = Dialogs::instance().addBeforeShowListener([&] { events << "before"; });

    scripted->answer(No);
    EXPECT_EQ(MsgBox("Vuoi uscire?", Buttons::YesNo, Icon::Question), No);
    EXPECT_EQ(MsgBox("Riga 1\nRiga 2"), OK);
    EXPECT_EQ(MsgBox("Salvare?", Buttons::YesNoCancel), Yes);
    scripted->type("");
    EXPECT_EQ(InputBox("Data dello scrutinio", "Data", "10/06/2026"), "");
    EXPECT_EQ(InputBox("Data dello scrutinio", "Data", "10/06/2026"), "10/06/2026");

    EXPECT_EQ(scripted->texts(), QStringList({"Vuoi uscire?", "Riga 1\nRiga 2", "Salvare?", "Data dello scrutinio",
                                              "Data dello scrutinio"}));
    EXPECT_EQ(scripted->shown().first().buttons, Buttons::YesNo);
    EXPECT_EQ(scripted->shown().at(3).title, "Data");
    EXPECT_EQ(events.size(), 5);

    Dialogs::instance().removeBeforeShowListener(id);
    MsgBox("ok");
    EXPECT_EQ(events.size(), 5);
}

// The real boxes: Italian buttons, the text as typed, the pressed button's code returned.
TEST(Dialogs, QtBoxesSpeakItalianAndReturnThePressedButton)
{
    Dialogs::instance().setBackend(std::make_shared<QtDialogs>());
    QStringList pulsanti;
    QString testo;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            pulsanti << b->text().remove(QLatin1Char('&'));
        testo = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->textFormat(), Qt::PlainText);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MsgBox("Vuoi salvare <b>Rossi</b>?", Buttons::YesNoCancel, Icon::Question), No);
    pulsanti.sort();
    EXPECT_EQ(pulsanti, QStringList({"Annulla", "No", "Sì"}));
    EXPECT_EQ(testo, "Vuoi salvare <b>Rossi</b>?");
    Dialogs::instance().setBackend(std::make_shared<ScriptedDialogs>());
}

// A label showing data shows its characters: a pupil called "<b>x</b>" is not formatting.
TEST(Labels, ShowDataAsTyped)
{
    QLabel etichetta(QStringLiteral("<b>x</b><img src=\"y\">"));
    etichetta.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(etichetta.textFormat(), Qt::PlainText);
    EXPECT_EQ(etichetta.text(), QStringLiteral("<b>x</b><img src=\"y\">"));
}
