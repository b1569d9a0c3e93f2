/*
 * Maps a grade text to its numeric value through a fixed hash table that is built once, on the
 * first call.
 */
#include "shared/grade_value.h"

#include <QHash>

std::optional<int> ValoreVoto(const QString &voto)
{
    // Digits and words coexist, so "8" and "Otto" both give 8. "NV" maps to 0 like "Zero", so the
    // value alone cannot tell them apart.
    static const QHash<QString, int> scala = {
        {QStringLiteral("10"), 10},    {QStringLiteral("Dieci"), 10},
        {QStringLiteral("9"), 9},      {QStringLiteral("Nove"), 9},
        {QStringLiteral("8"), 8},      {QStringLiteral("Otto"), 8},
        {QStringLiteral("7"), 7},      {QStringLiteral("Sette"), 7},
        {QStringLiteral("6"), 6},      {QStringLiteral("Sei"), 6},
        {QStringLiteral("5"), 5},      {QStringLiteral("Cinque"), 5},
        {QStringLiteral("4"), 4},      {QStringLiteral("Quattro"), 4},
        {QStringLiteral("3"), 3},      {QStringLiteral("Tre"), 3},
        {QStringLiteral("2"), 2},      {QStringLiteral("Due"), 2},
        {QStringLiteral("1"), 1},      {QStringLiteral("Uno"), 1},
        {QStringLiteral("0"), 0},      {QStringLiteral("Zero"), 0},
        {QStringLiteral("NV"), 0},     {QStringLiteral("Ottimo"), 10},
        {QStringLiteral("Distinto"), 8}, {QStringLiteral("Buono"), 7},
        {QStringLiteral("Sufficiente"), 6}, {QStringLiteral("Non Sufficiente"), 4},
    };
    const auto it = scala.constFind(voto);
    // Any key not in the table gives no value rather than 0.
    if (it == scala.constEnd())
        return std::nullopt;
    return *it;
}
