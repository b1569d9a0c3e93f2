#pragma once

#include <QString>
#include <functional>

class QWidget;

// Lays `finestra` out on a 1366×768 and on a 1920×1080 screen (`mostra` shows and places it as
// the program does; by default across the whole screen) and checks, on both, that the window and
// every control on show lie within the screen's usable area. With SCHEDE_SCREENSHOTS naming a
// folder, the pictures go there as <nome>_1366x768.png and <nome>_1920x1080.png.
void ControllaSchermo(QWidget &finestra, const QString &nome, const std::function<void()> &mostra = {});
