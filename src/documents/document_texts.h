#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// The texts that the religion note, the diploma and the end-of-year board put into their
// templates, worked out from the stored values without any window.
namespace documenti {

// The exam date in words: the day as the diploma writes it ("primo", "due" ... "trentuno"), the
// month's name ("Gennaio" ...) and the year in words ("Duemilaedieci").
struct DataInLettere {
    QString giorno;
    QString mese;
    QString anno;
};
DataInLettere CifreLettere(const QDate &data);
// Every year from 2000 to 2099 in words, after the pattern of the diploma's table ("Duemila",
// "e", the number as the day table writes it, "uno" for 1); any other year as its digits.
QString AnnoInLettere(int anno);

// Whether a school title opens with the word Istituto: its first nine characters, in capitals and
// without blanks at either end, read "ISTITUTO".
bool TitoloIstituto(const QString &titolosc);

// The admission result of a pupil on the end-of-year board ("Ammesso alla classe seconda" ...):
// every test compares the stored text exactly.
QString SeAmmessoOno(const QVariant &ammesso, const QVariant &sex, const QVariant &classe,
                     const QString &gradoScuola);

// The three-letter codes of the board's rows, in board order (33 rows; A4 uses the first 32).
const QStringList &CodiciRigheTabellone();

// The table of selected objectives for a grade and class year; "" when none fits.
QString TabellaObiettiviSelezionati(const QString &gradoScuola, int annoCorso);

} // namespace documenti
