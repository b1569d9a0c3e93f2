#pragma once

#include <QString>

namespace word {

// Whether the template of that name, as the program ships it, has the bookmark: what the program
// writes there is a value the shipped template prints. Names are compared as the engine compares
// them, without regard to letter case.
bool shippedTemplateHas(const QString &templateName, const QString &bookmark);

} // namespace word
