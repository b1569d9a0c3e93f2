#pragma once

#include <functional>

class QAbstractButton;
class QString;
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

// Whether the window works on the data of the site in use, as every window does but those over what
// the whole installation shares (the descriptor and objective libraries, the archives' report),
// which say so where they are made (NonDellaSede): those stay open when another site comes into use.
void NonDellaSede(QWidget &finestra);
bool DellaSede(const QWidget &finestra);

// The program, not its user, closes the window as its "Menù" leaves it (before another site comes
// into use). `motivo` says why: it opens the message in which the window gives back what was typed
// in it and not saved, which it cannot keep for when it opens again (ChiusaDalProgramma). True when
// the window went; one whose "Menù" kept it open (a save refused) stays.
bool ChiudiPerIlProgramma(QWidget &finestra, const QString &motivo);
// While the program closes the window: why; empty when its user closes it.
QString ChiusaDalProgramma(const QWidget &finestra);

// A window already open when its menu item is chosen again: it comes to the front as it is, and
// true is returned, so that the item keeps what was typed or moved in it; false when it is not
// open, and the item opens it.
bool PortaDavantiSeAperta(QWidget &finestra);
