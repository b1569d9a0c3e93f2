#include "platform/ui/dialogs.h"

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
