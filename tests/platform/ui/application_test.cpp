#include "platform/db/dberror.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace ui;

// An error that escapes a handler the user started (a click, a key) reaches him as one message that
// names the command and the window, and the program goes on: the next event is handled as usual.
TEST(Applicazione, AnErrorThatEscapesAHandlerIsToldAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<Applicazione *>(QCoreApplication::instance()), nullptr);
    auto scripted = std::make_shared<ScriptedDialogs>();
    Dialogs::instance().setBackend(scripted);
    QWidget finestra;
    finestra.setWindowTitle("Giudizio di ammissione");
    auto *ultimo = new QPushButton(">>I", &finestra);
    auto *casella = new QLineEdit(&finestra);
    auto *disposizione = new QVBoxLayout(&finestra);
    disposizione->addWidget(ultimo);
    disposizione->addWidget(casella);
    int premuto = 0;
    QObject::connect(ultimo, &QPushButton::clicked, [&] {
        ++premuto;
        throw db::DbError(3167, "Il record è stato eliminato.");
    });
    QObject::connect(casella, &QLineEdit::textEdited, [] { throw std::runtime_error("valore non valido"); });
    finestra.show();

    QTest::mouseClick(ultimo, Qt::LeftButton);
    QTest::keyClick(casella, Qt::Key_A);
    QTest::mouseClick(ultimo, Qt::LeftButton);

    EXPECT_EQ(premuto, 2);
    ASSERT_EQ(scripted->texts().size(), 3);
    EXPECT_EQ(scripted->texts()[0],
              "Il comando «>>I» della finestra «Giudizio di ammissione» non è stato portato a termine per un errore: "
              "Il record è stato eliminato.\n\nIl programma continua: quello che hai scritto nelle finestre aperte è "
              "ancora lì.");
    EXPECT_TRUE(scripted->texts()[1].startsWith("L'operazione richiesta della finestra «Giudizio di ammissione» non è "
                                                "stata portata a termine per un errore: valore non valido"))
        << scripted->texts()[1].toStdString();
    EXPECT_EQ(scripted->shown()[0].icon, Icon::Critical);
    EXPECT_EQ(casella->text(), "a");
}

// The message names the command as the user read it when he pressed it, though its handler changed
// the caption before failing; and it says that typed text is still there only while its window is.
TEST(Applicazione, TheMessageNamesThePressedCaptionAndClaimsNothingOfAWindowClosed)
{
    auto scripted = std::make_shared<ScriptedDialogs>();
    Dialogs::instance().setBackend(scripted);
    QWidget finestra;
    finestra.setWindowTitle("Stampa della scheda");
    auto *corsa = new QPushButton("Stampo in sequenza tutta la classe", &finestra);
    auto *menu = new QPushButton("Menù", &finestra);
    auto *disposizione = new QVBoxLayout(&finestra);
    disposizione->addWidget(corsa);
    disposizione->addWidget(menu);
    QObject::connect(corsa, &QPushButton::clicked, [&] {
        corsa->setText("Interrompo la stampa della classe 1A");
        throw db::DbError(3021, "Il file Valutazioni.mdb è in uso da un altro programma.");
    });
    QObject::connect(menu, &QPushButton::clicked, [&] {
        finestra.hide();
        throw db::DbError(3021, "Il file DBscuola.mdb è in uso da un altro programma.");
    });
    finestra.show();

    QTest::mouseClick(corsa, Qt::LeftButton);
    QTest::mouseClick(menu, Qt::LeftButton);

    ASSERT_EQ(scripted->texts().size(), 2);
    EXPECT_EQ(scripted->texts()[0],
              "Il comando «Stampo in sequenza tutta la classe» della finestra «Stampa della scheda» non è stato portato "
              "a termine per un errore: Il file Valutazioni.mdb è in uso da un altro programma.\n\nIl programma "
              "continua: quello che hai scritto nelle finestre aperte è ancora lì.");
    EXPECT_EQ(scripted->texts()[1],
              "Il comando «Menù» della finestra «Stampa della scheda» non è stato portato a termine per un errore: Il "
              "file DBscuola.mdb è in uso da un altro programma.\n\nIl programma continua.");
}
