#pragma once

#include <QVariant>

class Modscheda2;

enum class EsitoAmmissione {
    Composta,  // TestoAmmissione holds the sentence
    SenzaVoto, // admitted to the state exam, but no grade went into the row's media: no vote
    Nessuna,   // the row fits no case (ammesso, sex or classe): TestoAmmissione is empty
};

// Builds into TestoAmmissione the admission sentence of the current row of RstAlunni ("l'alunna "
// or "l'alunno ", NomeAlunno, and the tail for ammesso, sex, classe and GradoScuola); it starts in
// lower case, the callers put their own opening words before it.
EsitoAmmissione ComponiTestoAmmissione(Modscheda2 &m);

// The state-exam vote from the pupil's mean: the whole part, one more when the tenths (the mean
// times ten, halves to even) are above 4.
int VotoEsame(float media);
