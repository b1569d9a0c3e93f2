/*
 * Tests the dialog layer that every message and input box goes through. Dialogs::instance() holds
 * a backend that can be swapped: ScriptedDialogs records each box's text, title, buttons and icon
 * and answers without a window, while QtDialogs opens real Qt boxes. Tests that open real boxes
 * press a button from a zero-delay timer, which fires once the box's modal loop is running. They
 * then put a scripted backend back so that later tests never wait on a window. FinestraMessaggio
 * picks between a scrolling box and Qt's message box for the screen set with SimulaSchermo.
 */
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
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

    // A scripted answer is used by the next box only: the YesNoCancel box after it, given none,
    // returns its first button, Yes, just as the plain box returns OK.
    scripted->answer(No);
    EXPECT_EQ(MsgBox("Vuoi uscire?", Buttons::YesNo, Icon::Question), No);
    EXPECT_EQ(MsgBox("Riga 1\nRiga 2"), OK);
    EXPECT_EQ(MsgBox("Salvare?", Buttons::YesNoCancel), Yes);
    // The typed empty string must come back as empty and not as the default, while the next
    // InputBox, with nothing typed, gets its default.
    scripted->type("");
    EXPECT_EQ(InputBox("Data dello scrutinio", "Data", "10/06/2026"), "");
    EXPECT_EQ(InputBox("Data dello scrutinio", "Data", "10/06/2026"), "10/06/2026");

    EXPECT_EQ(scripted->texts(), QStringList({"Vuoi uscire?", "Riga 1\nRiga 2", "Salvare?", "Data dello scrutinio",
                                              "Data dello scrutinio"}));
    EXPECT_EQ(scripted->shown().first().buttons, Buttons::YesNo);
    // Index 3 is the first InputBox, whose second argument is recorded as the title.
    EXPECT_EQ(scripted->shown().at(3).title, "Data");
    // The listener ran before each of the five boxes, input boxes included.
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
    // With a delay of 0 the lambda runs only once the event loop turns, which first happens inside
    // the modal box, so the active modal widget is the box. An ASSERT in it leaves only the
    // lambda.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            pulsanti << b->text().remove(QLatin1Char('&'));
        testo = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        // Plain text is required so that the tags in the pupil's name are shown as characters, as
        // the next check confirms.
        EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->textFormat(), Qt::PlainText);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MsgBox("Vuoi salvare <b>Rossi</b>?", Buttons::YesNoCancel, Icon::Question), No);
    pulsanti.sort();
    EXPECT_EQ(pulsanti, QStringList({"Annulla", "No", "Sì"}));
    EXPECT_EQ(testo, "Vuoi salvare <b>Rossi</b>?");
    // Without this, any later test that shows a box would open a real window and wait for a click.
    Dialogs::instance().setBackend(std::make_shared<ScriptedDialogs>());
}

// A label showing data shows its characters: a pupil called "<b>x</b>" is not formatting.
TEST(Labels, ShowDataAsTyped)
{
    QLabel etichetta(QStringLiteral("<b>x</b><img src=\"y\">"));
    etichetta.show();
    // The format is checked after the label is shown and events are processed, so it is seen as it
    // stands on screen.
    QCoreApplication::processEvents();
    EXPECT_EQ(etichetta.textFormat(), Qt::PlainText);
    EXPECT_EQ(etichetta.text(), QStringLiteral("<b>x</b><img src=\"y\">"));
}

// A message as tall as a class's report (a note for each of 25 pupils, or 25 pupils to print again)
// scrolls in a box within the screen, its buttons in view, on the screens schools use; a short one
// stays Qt's message box. Its buttons answer as Qt's do.
TEST(Dialogs, AMessageTallerThanTheScreenScrollsWithItsButtonsInView)
{
    QStringList note, alunni;
    for (int i = 1; i <= 25; ++i) {
        note << QStringLiteral("La stampa di Alunno%1 Rossi occupa 3 pagine invece di 2: il modello Pag1423_8Q.doc è "
                               "più lungo del foglio, e le pagine in più sono state stampate su un altro foglio. "
                               "Accorciare il modello (meno righe, caratteri più piccoli) perché stia sulle due facciate.")
                    .arg(i);
        // Twenty-five short lines may or may not pass the screen's height, which is why this
        // text's case is Secondo.
        alunni << QStringLiteral("Alunno%1 Rossi: Pag1423_8Q.doc").arg(i);
    }
    enum class Scorre { No, Si, Secondo }; // Secondo: as the screen's height asks
    const struct {
        QString testo;
        Scorre scorre;
    } casi[] = {
        {QStringLiteral("Il documento è stato salvato in /home/a/Stampe/x.pdf."), Scorre::No},
        {note.join(QLatin1Char('\n')), Scorre::Si},
        {QStringLiteral("Stampati per intero: 0 alunni su 25. Da stampare di nuovo:\n") + alunni.join(QLatin1Char('\n')),
         Scorre::Secondo},
    };
    for (const auto &c : casi) {
        for (const QSize schermo : {QSize(1366, 768), QSize(1920, 1080)}) {
            const std::string quale = c.testo.left(30).toStdString() + " on " + std::to_string(schermo.height());
            const QRect area(QPoint(0, 0), schermo);
            // The box is sized against this simulated area; the empty QRect after each text's loop
            // ends the simulation.
            SimulaSchermo(area);
            const std::unique_ptr<QDialog> box = FinestraMessaggio(c.testo, Buttons::YesNo, Icon::Warning, QString());
            // Any box that is not a QMessageBox is taken to be the scrolling kind.
            const bool scorre = qobject_cast<QMessageBox *>(box.get()) == nullptr;
            if (c.scorre != Scorre::Secondo) {
                EXPECT_EQ(scorre, c.scorre == Scorre::Si) << quale;
            }
            box->show();
            QCoreApplication::processEvents();
            // The frame geometry includes the window's frame, so the whole window must lie within
            // the screen.
            EXPECT_TRUE(area.contains(box->frameGeometry())) << quale << ": " << box->frameGeometry().height();
            QStringList pulsanti;
            for (QAbstractButton *b : box->findChildren<QAbstractButton *>()) {
                if (!b->isVisible())
                    continue;
                pulsanti << b->text().remove(QLatin1Char('&'));
                // Each visible button's rectangle, mapped into the box's coordinates, must fall
                // inside the box, which puts it in view.
                EXPECT_TRUE(box->rect().contains(QRect(b->mapTo(box.get(), QPoint(0, 0)), b->size()))) << quale;
            }
            pulsanti.sort();
            EXPECT_EQ(pulsanti, QStringList({"No", "Sì"})) << quale;
            // Screenshots are saved only when SCHEDE_SCREENSHOTS names a folder. Each file is
            // named by text length and screen size.
            if (const QString cartella = qEnvironmentVariable("SCHEDE_SCREENSHOTS"); !cartella.isEmpty()) {
                QDir().mkpath(cartella);
                box->grab().save(QDir(cartella).filePath(
                    QStringLiteral("messaggio_%1_%2x%3.png").arg(c.testo.size()).arg(schermo.width()).arg(schermo.height())));
            }
            if (scorre) {
                const auto *testo = box->findChild<QPlainTextEdit *>();
                ASSERT_NE(testo, nullptr);
                // The scrolling box shows the text unchanged and does not let it be edited.
                EXPECT_EQ(testo->toPlainText(), c.testo);
                EXPECT_TRUE(testo->isReadOnly());
            }
        }
        SimulaSchermo(QRect());
        // As the user answers it.
        Dialogs::instance().setBackend(std::make_shared<QtDialogs>());
        QTimer::singleShot(0, [] {
            // The button is found by its caption, so the same click works in either kind of box.
            for (QAbstractButton *b : QApplication::activeModalWidget()->findChildren<QAbstractButton *>())
                if (b->text().remove(QLatin1Char('&')) == QLatin1String("No"))
                    b->click();
        });
        EXPECT_EQ(MsgBox(c.testo, Buttons::YesNo, Icon::Warning), No);
        Dialogs::instance().setBackend(std::make_shared<ScriptedDialogs>());
    }
}
