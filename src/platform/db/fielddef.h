/*
 * Describes a table field by name, type and size. Each builder fills in the size its type implies:
 * characters for Text, bytes for the numeric, date and yes/no types, and 0 for Memo.
 */
#pragma once

#include <QList>
#include <QString>

namespace db {

// The order matters: streams store a type as its enumerator number, so inserting a type in the
// middle changes what numbers already written mean.
enum class FieldType { Text, Memo, Integer, Long, Single, Double, Date, YesNo };

// One field of a table: Text has a size in characters; Integer is 16-bit, Long 32-bit.
struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;

    // Two definitions are equal only when name, type and size all match, so a Text field of size
    // 50 differs from one of size 100.
    bool operator==(const FieldDef &o) const = default;
};

inline FieldDef TextField(const QString &name, int size) { return {name, FieldType::Text, size}; }
inline FieldDef MemoField(const QString &name) { return {name, FieldType::Memo, 0}; }
inline FieldDef IntegerField(const QString &name) { return {name, FieldType::Integer, 2}; }
inline FieldDef LongField(const QString &name) { return {name, FieldType::Long, 4}; }
inline FieldDef SingleField(const QString &name) { return {name, FieldType::Single, 4}; }
inline FieldDef DoubleField(const QString &name) { return {name, FieldType::Double, 8}; }
inline FieldDef DateField(const QString &name) { return {name, FieldType::Date, 8}; }
inline FieldDef YesNoField(const QString &name) { return {name, FieldType::YesNo, 1}; }

bool isTextType(FieldType t);
QString fieldTypeName(FieldType t);

} // namespace db
