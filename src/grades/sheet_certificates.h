#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The choices of the certificate print (print mode 9) of the grade sheet's print button, as
// plain functions: the layout questions and the certificate printer of each layout code.

// A layout question: its option lines in order, the input box's default, the codes it accepts
// (one character each) and the message of a rejected answer.
struct DomandaAttestato {
    QStringList opzioni;
    QString predefinita;
    QString codici;
    QString rifiuto;
};

enum class Domanda { A, B, C, D, E };
const DomandaAttestato &DomandaLayout(Domanda domanda);

// "Scrivi uno dei seguenti numeri:" and, for each option line, a carriage return, a line feed and
// the line.
QString TestoDomanda(const DomandaAttestato &domanda);

// The code of an answer: exactly one character, one of the question's codes; none otherwise
// ("6", "00", "a", "1 ").
std::optional<int> CodiceAttestato(const DomandaAttestato &domanda, const QString &risposta);

// The question of the quadrimester road: D (codes 0 to 5) when the site keeps religion outside the
// layout (Religio "no"), E (1, 3, 5) otherwise.
Domanda DomandaQuadrimestri(const QString &religio);

// The certificate printer of a quadrimester layout code: "CopiaPagellaDOC" for 0 and 1,
// "CopiaPagella2pagine" for 2 and 3, "CopiaPagella2pagineRV" for 4 and 5; none for another code.
std::optional<QString> StampanteQuadrimestri(int codice);
