#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class Favvio;
class Modscheda2;

// The menu bar of the main window: its nine top menus, their items and submenus in display order.
struct VoceMenu {
    int livello;        // 1 a top menu, 2 one of its items, 3 an item of the submenu above it
    QString nome;       // the object name of the menu or item
    QString didascalia; // "-" for a separator
    bool sottomenu = false;
};
const QList<VoceMenu> &AlberoMenu();

// The two groups of variants of the judgement models: choosing an item of a group puts the check
// mark on it alone within its group.
const QStringList &VariantiRigide();
const QStringList &VariantiFlessibili();

// What choosing an item does, by item name; an item without a handler cannot be chosen. The items
// of the class and pupil menus but the two dates are connected by the class code, by name;
// "Parti con 'Avvio guidato'" is created unavailable and has none.
using GestoriVoci = QList<QPair<QString, std::function<void()>>>;
GestoriVoci GestoriGiudizi(Favvio &f, Modscheda2 &m);
GestoriVoci GestoriStampa(Favvio &f, Modscheda2 &m);
GestoriVoci GestoriFile(Favvio &f, Modscheda2 &m);

// Steps the handlers share.

// The class has a current pupil row to work on; otherwise the user is told and the item stops.
bool CiSonoAlunni(Modscheda2 &m);
// A class is open, with or without pupils (a site whose first class was not made yet has none);
// otherwise the user is told as for a class without pupils and the item stops.
bool ClasseAperta(Modscheda2 &m);
// The first pupil: RstAlunni to its first row, NomeAlunno from it, the selection saved and the
// status line rewritten.
void PrimoAlunno(Modscheda2 &m);
// The final-term gate: FlagComune set, then the term checked; true while FlagComune stays set.
bool PeriodoFinaleRaggiunto(Modscheda2 &m);
