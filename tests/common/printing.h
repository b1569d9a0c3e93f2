#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// How the tests' failure messages show Qt values: texts quoted, Null told from "".
inline void PrintTo(const QString &testo, std::ostream *os)
{
    *os << '"' << testo.toStdString() << '"';
}

inline void PrintTo(const QVariant &valore, std::ostream *os)
{
    *os << (valore.isNull() ? std::string("Null") : '"' + valore.toString().toStdString() + '"');
}

inline void PrintTo(const QStringList &testi, std::ostream *os)
{
    *os << '[' << testi.join(QStringLiteral("|")).toStdString() << ']';
}
