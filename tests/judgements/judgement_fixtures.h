#pragma once

#include "common/phrase_tables.h"
#include "common/printing.h"

#include "common/fixtures.h"

class Fesame;
class Fscheda2;
class FschedaRIGID;

#include <QListWidget>
#include <QStringList>
#include <QVariantMap>
#include <ostream>

// Texts in the failure messages of the tests.
// Small descriptor tables and a small class for the judgement windows.

// A test over a class "3A_2008_09_Nord" of three pupils, each with a row of term 1 and of term 2
// (quadrimesters): Bianchi Luca (M), Rossi Anna (F), Verdi Carla (F); RstAlunni on term 1, first
// pupil loaded.
class JudgementTest : public SharedStateTest {
protected:
    JudgementTest();

    // A field of a pupil's row, looked up by surname and term.
    QVariant valore(const QString &cognome, int termine, const QString &campo);
    void scrivi(const QString &cognome, int termine, const QString &campo, const QVariant &valore);
    void apriTermine(int termine);

    // What the main menu does to open each judgement window: "descrittori: Livello 1 Modo 1" to
    // "Livello 2 Modo 3" (rigid, modo 1 to 6), "descrittori: Modo 1" to "Modo 3" (flexible, modo 1
    // to 3), "Giudizio colloquio" and "Giudizio finale" (exam, modo 1 and 2). The window is shown.
    FschedaRIGID &apriRigida(qint16 modo);
    Fscheda2 &apriFlessibile(qint16 modo);
    Fesame &apriEsame(qint16 modo);

    // The reserved site and its report-card layout as the program ships them, so that the grade
    // sheet and the grade grid can be opened on the class.
    void preparaSede();
};

// A click of the mouse on line `riga` of a shown list.
void cliccaRiga(QListWidget *lista, int riga);
QStringList righe(const QListWidget *lista);
