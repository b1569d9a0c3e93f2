#pragma once

#include <QString>

class QApplication;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {

// A control named as the windows' code and the tests find it.
template <class W> W *Nominato(W *controllo, const QString &nome)
{
    controllo->setObjectName(nome);
    return controllo;
}

QPushButton *Pulsante(QWidget *genitore, const QString &nome, const QString &didascalia);
QLabel *Etichetta(QWidget *genitore, const QString &nome, const QString &testo = QString());
QGroupBox *Cornice(QWidget *genitore, const QString &nome, const QString &titolo = QString());
// Bold text, at `punti` points when given.
void Grassetto(QWidget *controllo, int punti = 0);

// Every label of the program shows its text as typed: a pupil called "<b>x</b>" reads so, never
// as formatting. Installed once on the application.
void TestoSempliceOvunque(QApplication &app);

// The standard buttons of message and input boxes in Italian ("Sì", "No", "Annulla").
void CaricaTraduzioneItaliana(QApplication &app);

} // namespace ui
