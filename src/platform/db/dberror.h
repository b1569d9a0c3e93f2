#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// Error numbers of the database engine, kept where the program tests one.
namespace err {
constexpr int Overflow = 6;            // integer outside its field's range
constexpr int TypeMismatch = 13;       // value that the field's type cannot take
constexpr int TableExists = 3010;
constexpr int ReadOnly = 3027;
constexpr int NoCurrentRecord = 3021;
constexpr int FileNotFound = 3024;
constexpr int TableNotFound = 3078;
constexpr int InvalidName = 3125;
constexpr int FieldTooSmall = 3163;    // text longer than the field's size
constexpr int TableInUse = 3211;
constexpr int ItemNotFound = 3265;     // no field of that name or ordinal
constexpr int NotADatabase = 3343;
constexpr int UpdateWithoutEdit = 3020;
constexpr int SqlError = 3075;
}

class DbError : public std::runtime_error {
public:
    DbError(int number, const QString &message, const QString &field = QString())
        : std::runtime_error(message.toStdString()), m_number(number), m_message(message), m_field(field)
    {
    }

    int number() const { return m_number; }
    const QString &message() const { return m_message; }
    // The field the error is about, when there is one.
    const QString &field() const { return m_field; }

private:
    int m_number;
    QString m_message;
    QString m_field;
};

} // namespace db
