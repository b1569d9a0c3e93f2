#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace giudizi {

// What the text of a judgement becomes on its way into the class table. Positions count from 0.

// The gender placeholder "#" becomes "o" for a boy and "a" for a girl, the sex read without regard
// to letter case; with any other sex every "#" stays. The first two characters are never looked at.
QString InserisciDesinenze(const QString &testo, const QString &sesso);

// The capitals of the flexible model: the first character, and the character two places after each
// full stop found from the third character on (the letter after the stop and its blank). The scan
// ends at a stop with nothing two places after it. Accented letters get their accented capitals.
QString InserisciMaiuscole(const QString &testo);

// The value stored for a judgement: its text, or "*" (no judgement) when it is empty.
QString ValoreGiudizio(const QString &testo);

// The admission judgement `giudizio` (as the admission window's box holds it) with what the rigid
// window composed for it, `composto`, so that the composition stands there once: it takes the place
// of the last one handed over, `consegnato` (none when none was), where the box still holds that one;
// where the box was edited by hand since, only what was composed after it is added; otherwise the
// whole composition goes after one blank ("*" for an empty one). Nothing when the box holds it as it
// is already.
std::optional<QString> GiudizioConComposto(const QString &giudizio, const std::optional<QString> &consegnato,
                                           const QString &composto);

// A punctuation mark of the flexible model joins the last word: the text without its outer blanks,
// the mark and one blank.
QString AggiungiPunteggiatura(const QString &testo, const QString &segno);

// The opening words of an exam area with every "*candidat*" in them replaced by the words for the
// candidate: "Il candidato" or "La candidata" (sex "M" or "F", exactly) when the last "*c" of the
// text stands at its start, "il candidato" or "la candidata" when it stands further on, nothing for
// any other sex.
QString ParoleCandidato(const QString &inizio, const QString &sesso);

// The exam vote words of the exam window's list, in order.
const QStringList &VotiEsame();
// What the vote box shows for a stored vote: the vote, or "Giudizio sintetico esame" when the
// field is Null, empty or "-".
QString VotoEsameMostrato(const QVariant &esame);

} // namespace giudizi
