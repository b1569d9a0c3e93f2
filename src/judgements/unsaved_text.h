#pragma once

#include "shared/shown_pupil.h"

#include <QString>
#include <QStringList>
#include <functional>

class Modscheda2;

namespace giudizi {

// A judgement window's menu item chosen again while the window holds what the user typed for
// `alunno` and did not save (`testo`: "what it is: the text"), when the window is about to show
// `daMostrare` instead ("Rossi Anna", "il giudizio finale di Bianchi Anna") in window `finestra`:
// the user is asked whether to save it, and `salva` saves it on Yes (false when it could not). What
// is not saved is given back to him. When another class or term has been chosen since, nothing can
// be saved for `alunno` and it is given back at once.
void SalvaPrimaDiLasciare(Modscheda2 &m, const QString &finestra, const QString &daMostrare, const RigaMostrata &alunno,
                          const QString &testo, const std::function<bool()> &salva);

} // namespace giudizi
