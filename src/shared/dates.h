#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Reads a date typed by the user in the Italian order: day, month and year separated by blanks,
// "/", "-" or "."; a two-digit year means 1930 to 2029. No date for anything else, and for a day
// that does not exist (31 02 2010).
std::optional<QDate> LeggiData(const QString &testo);
