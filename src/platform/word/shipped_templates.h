#pragma once

#include <QByteArray>
#include <QString>

namespace word {

// The template of that name as the program ships it, compiled into the program (the data folder
// holds the school's copies, which it may have edited); empty when the program ships none. Names are
// compared as the engine compares them, without regard to letter case.
QByteArray shippedTemplate(const QString &templateName);

// Whether the template of that name, as the program ships it, has the bookmark: what the program
// writes there is a value the shipped template prints.
bool shippedTemplateHas(const QString &templateName, const QString &bookmark);

} // namespace word
