#pragma once

#include <QString>

namespace db {

// Text in the order an Italian reader expects: accented and plain letters together ("Àlberti"
// before "Bianchi", "Nicolò" between "Nicola" and "Nicolosi"), letter case ignored. Negative, 0 or
// positive as a < b, a == b, a > b.
int compareItalian(QStringView a, QStringView b);

// The name of that order on the program's own databases; every connection knows it, and no table
// declares it, so a plain sqlite3 still reads the files.
inline constexpr char ItalianCollation[] = "ITALIANO";

// An ORDER BY key over a text field in Italian order: "cognome COLLATE ITALIANO". Record sets over
// Jet files read the same key.
QString italianOrder(const QString &field);

} // namespace db
