#pragma once

#include <QHash>
#include <QString>

namespace print {

// What a bookmark of a shipped template prints, in the words of a school: a grade row's subject
// (`gruppo`) and which of its cells (`cosa`: "gli obiettivi", "il voto del 2° quadrimestre"), a
// term's global judgement, an item of the cover. Empty for a bookmark of a document the program has
// no words for.
struct SignificatoSegnalibro {
    QString gruppo;
    QString cosa;
};

// `valori`: what the program wrote into the copy of the template, by bookmark in lower case, the
// bookmarks the copy lacked included (a grade row's subject is the text of its first cell).
SignificatoSegnalibro Significato(const QString &modello, const QString &segnalibro,
                                  const QHash<QString, QString> &valori);

} // namespace print
