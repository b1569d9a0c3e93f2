/*
 * Two helpers over FieldType: whether a type holds text, and each type's name as a word.
 */
#include "platform/db/fielddef.h"

namespace db {

bool isTextType(FieldType t) { return t == FieldType::Text || t == FieldType::Memo; }

QString fieldTypeName(FieldType t)
{
    switch (t) {
    case FieldType::Text: return QStringLiteral("Text");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Long: return QStringLiteral("Long");
    case FieldType::Single: return QStringLiteral("Single");
    case FieldType::Double: return QStringLiteral("Double");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::YesNo: return QStringLiteral("YesNo");
    }
    // Reached only for a value outside the enumerators, such as a FieldType cast from an unchecked
    // integer; it gives an empty name.
    return {};
}

} // namespace db
