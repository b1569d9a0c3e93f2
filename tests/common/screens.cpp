/*
 * Lays a window out on two simulated screen sizes and checks, on each, that its frame lies inside
 * the screen and that each visible control lies inside the window. controllaSu handles one size:
 * it sets the simulated screen, places and shows the window, then checks its geometry.
 * ControllaSchermo runs controllaSu for both sizes, then passes ui::SimulaSchermo an empty
 * rectangle.
 */
#include "common/screens.h"

#include "platform/ui/screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void controllaSu(QWidget &finestra, const QString &nome, const QSize &schermo, const std::function<void()> &mostra)
{
    // The area starts at the origin, so on 1366x768 the frame must fit within x 0 to 1365 and y 0
    // to 767.
    const QRect area(QPoint(0, 0), schermo);
    ui::SimulaSchermo(area);
    if (mostra)
        mostra();
    else
        ui::OccupaSchermo(finestra);
    finestra.show();
    // Pending show and layout events run here, so the geometry read below is the one actually laid
    // out.
    QCoreApplication::processEvents();
    const std::string dove = QStringLiteral("%1 on %2x%3").arg(nome).arg(schermo.width()).arg(schermo.height()).toStdString();
    const QRect cornice = finestra.frameGeometry();
    EXPECT_TRUE(area.contains(cornice)) << dove << ": window " << cornice.width() << "x" << cornice.height() << " at "
                                        << cornice.x() << "," << cornice.y();
    for (QWidget *controllo : finestra.findChildren<QWidget *>()) {
        // Hidden controls and separate windows such as popups are skipped: only what is drawn
        // inside this window counts.
        if (!controllo->isVisibleTo(&finestra) || controllo->isWindow())
            continue;
        // mapTo gives the control's corner in window coordinates, so a control nested deep is
        // checked against the window itself and not against its parent.
        const QRect r(controllo->mapTo(&finestra, QPoint(0, 0)), controllo->size());
        EXPECT_TRUE(finestra.rect().contains(r))
            << dove << ": " << controllo->metaObject()->className() << " '" << controllo->objectName().toStdString()
            << "' at " << r.x() << "," << r.y() << " size " << r.width() << "x" << r.height()
            << " outside the window " << finestra.width() << "x" << finestra.height();
    }
    const QString cartella = qEnvironmentVariable("SCHEDE_SCREENSHOTS");
    if (!cartella.isEmpty()) {
        QDir().mkpath(cartella);
        const QString file = QDir(cartella).filePath(
            QStringLiteral("%1_%2x%3.png").arg(nome).arg(schermo.width()).arg(schermo.height()));
        EXPECT_TRUE(finestra.grab().save(file)) << file.toStdString();
    }
}

} // namespace

void ControllaSchermo(QWidget &finestra, const QString &nome, const std::function<void()> &mostra)
{
    controllaSu(finestra, nome, QSize(1366, 768), mostra);
    controllaSu(finestra, nome, QSize(1920, 1080), mostra);
    // Called once after both sizes, so the simulated screen does not carry over to later code.
    ui::SimulaSchermo(QRect());
}
