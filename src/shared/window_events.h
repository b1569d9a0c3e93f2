#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

// What every window does alike with the events of its title bar and of the menus that open it.

// The title bar's close button leaves the window as its "Menù" does: what "Menù" saves is saved
// (or asked about), the main menus come back and the main window shows. The window closes when
// `menu` hid it; when "Menù" keeps it open (a save refused, a question answered so), it stays.
void ChiudiComeMenu(QWidget &finestra, std::function<void()> menu);
void ChiudiComeMenu(QWidget &finestra, QAbstractButton &menu);

// `azione` runs each time the window becomes the active one (the user clicks on it or comes back
// to it), so that it can show again what the other windows stored meanwhile.
void AllAttivazione(QWidget &finestra, std::function<void()> azione);

// A window already open when its menu item is chosen again: it comes to the front as it is, and
// true is returned, so that the item keeps what was typed or moved in it; false when it is not
// open, and the item opens it.
bool PortaDavantiSeAperta(QWidget &finestra);
