#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace print {

// What a filled copy of a template had no place for (a school's edit took its bookmarks out), in the
// words of the page as the program ships it: the bookmarks the shipped template has that the copy
// lacked, and one text for each row or line of the page that held them, in order. A table row is
// named by its label (the text of its first cell: a competence; a subject the program writes there)
// or its number, each cell by its column's heading and the value it would have printed
// ("Italiano (Valutazione «8»)"); a line by its own words and what it would have read
// ("la riga «nato a … il …» («nata a Roma il 04/03/2020»)"). The report card's bookmarks are told
// as a grade row's subject and which of its cells, a term's judgement, an item of the cover, without
// their values. Empty when the copy lost nothing the shipped template prints.
struct ValoriSenzaPosto {
    QStringList segnalibri;
    QStringList voci;
    bool isEmpty() const { return segnalibri.isEmpty(); }
};

// `mancanti`: the bookmarks the copy lacked and the texts written to them; `scritti`: the bookmarks
// written, with their texts.
ValoriSenzaPosto DescriviSenzaPosto(const QString &modello, const QList<QPair<QString, QString>> &mancanti,
                                    const QList<QPair<QString, QString>> &scritti);

} // namespace print
