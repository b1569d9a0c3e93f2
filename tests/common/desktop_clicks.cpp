/*
 * Delivers a left click to a widget through its top-level window's handle, the way a desktop
 * would, rather than to the widget itself.
 */
#include "desktop_clicks.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

void ClicComeSulDesktop(QWidget &bersaglio, QPoint punto)
{
    QWindow *finestra = bersaglio.window()->windowHandle();
    ASSERT_NE(finestra, nullptr) << bersaglio.objectName().toStdString();
    // A null `punto` means the centre; the point is mapped through global coordinates into the
    // window's own.
    const QPoint dove =
        finestra->mapFromGlobal(bersaglio.mapToGlobal(punto.isNull() ? bersaglio.rect().center() : punto));
    QTest::mousePress(finestra, Qt::LeftButton, {}, dove);
    QTest::mouseMove(finestra, dove + QPoint(2, 1));
    QTest::mouseRelease(finestra, Qt::LeftButton, {}, dove + QPoint(2, 1));
}
