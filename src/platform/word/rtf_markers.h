#pragma once

#include <QByteArray>
#include <QString>

// Text markers of a rich-text model: plain words of its visible text ("1aa", "Classe 8°") that the
// program replaces with data, as a rich-text box finds and replaces a text.
namespace word::rtf {

// The text the document shows, one character per position: a paragraph, line or row end is "\n",
// a tab or cell end "\t"; font tables, pictures and other destinations show nothing.
QString visibleText(const QByteArray &document);

enum class Alignment { Unchanged, Left, Center, Right, Justify };

// Replaces `length` characters of the visible text from `position` with the text, which takes the
// character format of the first character replaced; sets the alignment of the paragraph that holds
// them. False when the range is not within the visible text.
bool replaceVisibleText(QByteArray &document, qsizetype position, qsizetype length, const QString &text,
                        Alignment alignment = Alignment::Unchanged);

} // namespace word::rtf
