/*
 * Implements Recordset over a detail::Cursor. The position lives in m_pos, and the current row is
 * cached by position and by the cursor's generation. edit() or addNew() must come before
 * setValue(), which converts each value with convertForField and buffers it by ordinal. update()
 * then writes through the cursor, or cancelUpdate() drops the buffer. Any move first calls
 * leaveRecord, which drops a pending edit without writing it. Every change of edit mode goes
 * through setMode, which keeps the process-wide count behind recordsetsEditing() in step.
 */
#include "platform/db/recordset.h"

#include "platform/db/dberror.h"

#include <QDateTime>
#include <QLocale>
#include <climits>
#include <cmath>

namespace db {

namespace {

// Turns the UTF-8 literal into a QString with no translation lookup.
QString tr(const char *s) { return QString::fromUtf8(s); }

// Two Nulls are equal, and Null never equals a value. When either side is text, both compare as
// text ignoring case, so "ROSSI" equals "rossi" and the number 5 equals the text "5".
bool textEquals(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return a == b;
}

// Reads a number written with either decimal separator, as a user types it.
bool readNumber(const QString &text, double &out)
{
    QString t = text.trimmed();
    bool ok = false;
    // The C locale is tried first. On failure, commas become dots: "3,5" gives 3.5, but "1.234,5"
    // becomes "1.234.5" and still fails.
    out = QLocale::c().toDouble(t, &ok);
    if (!ok) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        out = QLocale::c().toDouble(t, &ok);
    }
    return ok;
}

QDateTime readDate(const QString &text)
{
    const QString t = text.trimmed();
    // The formats are tried in order and the first that parses wins. Text that no format accepts
    // gives an invalid QDateTime, which the Date case of convertForField reports as a mismatch.
    static const char *formats[] = {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",
                                    "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                    "dd-MM-yyyy", "dd.MM.yyyy"};
    for (const char *f : formats) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid())
            return dt;
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d.startOfDay();
    }
    return {};
}

[[noreturn]] void mismatch(const FieldDef &f, const QVariant &v)
{
    throw DbError(err::TypeMismatch,
                  tr("Il valore \"%1\" non è adatto al campo '%2'.").arg(v.toString(), f.name), f.name);
}

// The number a value stands for: a text as the user typed it, anything else as it converts.
double toNumber(const FieldDef &f, const QVariant &v)
{
    double d = 0;
    bool ok = false;
    if (v.typeId() == QMetaType::QString)
        ok = readNumber(v.toString(), d);
    else
        d = v.toDouble(&ok);
    if (!ok)
        mismatch(f, v);
    return d;
}

QVariant toWhole(const FieldDef &f, const QVariant &v, qint64 low, qint64 high)
{
    // true becomes -1 and false 0. nearbyint rounds half to even under the default rounding mode,
    // so 2.5 gives 2 and 3.5 gives 4. The range is checked after rounding: for an Integer, 32767.4
    // passes but 32767.5 rounds to 32768 and overflows.
    const double d = v.typeId() == QMetaType::Bool ? (v.toBool() ? -1 : 0) : toNumber(f, v);
    // Whole-number fields round half to even, as the original engine does.
    const double r = std::nearbyint(d);
    if (r < double(low) || r > double(high))
        throw DbError(err::Overflow,
                      tr("Il valore %1 è fuori dall'intervallo ammesso dal campo '%2'.").arg(v.toString(), f.name),
                      f.name);
    // A result within int range comes back as int, anything larger as qint64.
    return qint64(r) >= INT_MIN && qint64(r) <= INT_MAX ? QVariant(int(r)) : QVariant(qint64(r));
}

// One counter shared by every Recordset; only setMode changes it.
int &editing()
{
    static int count = 0;
    return count;
}

} // namespace

int recordsetsEditing() { return editing(); }

QVariant convertForField(const FieldDef &f, const QVariant &v)
{
    // Invalid and null variants both become Null before any type is considered.
    if (!v.isValid() || v.isNull())
        return {};
    const bool isText = v.typeId() == QMetaType::QString;
    // Blank text stores Null in a non-text field, so "  " into an Integer gives Null, while a text
    // field keeps "  ".
    if (isText && v.toString().trimmed().isEmpty() && !isTextType(f.type))
        return {};

    switch (f.type) {
    case FieldType::Text: {
        // A date put into text keeps only its day, as dd/MM/yyyy.
        const QString s = v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString("dd/MM/yyyy")
                        : v.typeId() == QMetaType::QDate     ? v.toDate().toString("dd/MM/yyyy")
                                                             : v.toString();
        // A size of 0 or less means no limit. With Text(10), an 11-character string throws
        // FieldTooSmall.
        if (f.size > 0 && s.size() > f.size)
            throw DbError(err::FieldTooSmall,
                          tr("Il testo è troppo lungo per il campo '%1': al massimo %2 caratteri.")
                              .arg(f.name)
                              .arg(f.size),
                          f.name);
        return s;
    }
    case FieldType::Memo:
        return v.toString();
    case FieldType::Integer:
        return toWhole(f, v, -32768, 32767);
    case FieldType::Long:
        return toWhole(f, v, INT_MIN, INT_MAX);
    case FieldType::Single:
    case FieldType::Double: {
        double d = toNumber(f, v);
        // A single keeps seven significant digits; store the decimal value the user sees.
        if (f.type == FieldType::Single)
            d = QString::number(float(d), 'g', 7).toDouble();
        return d;
    }
    case FieldType::Date: {
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime();
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().startOfDay();
        // A value that is neither a date nor text, such as a number, is a mismatch.
        const QDateTime dt = isText ? readDate(v.toString()) : QDateTime();
        if (!dt.isValid())
            mismatch(f, v);
        return dt;
    }
    case FieldType::YesNo: {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool();
        if (isText) {
            const QString s = v.toString().trimmed().toLower();
            // The text is trimmed and lower-cased first, so " VERO " counts as true. Any other
            // word is a mismatch.
            if (s == "true" || s == "vero" || s == "si" || s == "sì" || s == "-1" || s == "1")
                return true;
            if (s == "false" || s == "falso" || s == "no" || s == "0")
                return false;
            mismatch(f, v);
        }
        // Text never reaches this point. For other values any non-zero number is true and 0 is
        // false.
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            mismatch(f, v);
        return d != 0;
    }
    }
    // Reached only for a type the switch does not list; the value passes through unchanged.
    return v;
}

namespace detail {

SnapshotCursor::SnapshotCursor(QList<FieldDef> columns, QVector<QVector<QVariant>> rows, QString refusal)
    : m_columns(std::move(columns)), m_rows(std::move(rows)), m_refusal(std::move(refusal))
{
}

void SnapshotCursor::refuse() const
{
    throw DbError(err::ReadOnly, m_refusal);
}

} // namespace detail

Recordset::Recordset(std::unique_ptr<detail::Cursor> cursor) : m_cursor(std::move(cursor)) {}

// Going back to None takes a pending edit out of the shared count.
Recordset::~Recordset() { setMode(EditMode::None); }

int Recordset::count() const { return m_cursor ? m_cursor->count() : 0; }

bool Recordset::bof() const { return m_pos < 0 || count() == 0; }

bool Recordset::eof() const { return m_pos >= count() || count() == 0; }

int Recordset::recordCount() const { return count(); }

void Recordset::setMode(EditMode mode)
{
    // The count moves only when the mode crosses None: None to Edit adds 1, Edit to AddNew adds 0,
    // AddNew to None subtracts 1.
    editing() += int(mode != EditMode::None) - int(m_mode != EditMode::None);
    m_mode = mode;
}

void Recordset::abandonEdit()
{
    // The bare throw rethrows the exception being handled, so this is called only from inside
    // catch blocks. The -2 matches no position, which forces the row to be read again.
    cancelUpdate();
    m_cachedPos = -2;
    throw;
}

// A pending edit is dropped, not written.
void Recordset::leaveRecord()
{
    setMode(EditMode::None);
    m_buffer.clear();
    m_onDeleted = false;
    m_noMatch = false;
}

void Recordset::moveFirst()
{
    leaveRecord();
    m_pos = 0;
}

void Recordset::moveLast()
{
    leaveRecord();
    // On an empty set the position is 0, where bof() and eof() are both true.
    m_pos = count() > 0 ? count() - 1 : 0;
}

void Recordset::moveNext()
{
    // After a delete the set already stands on the record that followed the deleted one (or at
    // the end, when the deleted one was the last).
    if (m_onDeleted) {
        leaveRecord();
        return;
    }
    if (eof())
        throw DbError(err::NoCurrentRecord, tr("Nessun record corrente."));
    leaveRecord();
    m_pos += 1;
}

void Recordset::movePrevious()
{
    if (bof() && !m_onDeleted)
        throw DbError(err::NoCurrentRecord, tr("Nessun record corrente."));
    leaveRecord();
    m_pos -= 1;
}

void Recordset::move(int n)
{
    const int from = m_pos;
    const bool deleted = m_onDeleted;
    leaveRecord();
    // After a delete, the record that followed the deleted one counts as the first step. Deleted
    // at 3, move(2) lands on 4, the second record after the deleted one. The result is then
    // clamped to the range -1 to count().
    m_pos = (deleted && n > 0) ? from + n - 1 : from + n;
    if (m_pos < 0)
        m_pos = -1;
    if (m_pos > count())
        m_pos = count();
}

int Recordset::absolutePosition() const { return (bof() || eof()) ? -1 : m_pos; }

void Recordset::setAbsolutePosition(int pos)
{
    if (pos < 0 || pos >= count())
        throw DbError(err::NoCurrentRecord, tr("Nessun record corrente."));
    leaveRecord();
    m_pos = pos;
}

std::optional<Bookmark> Recordset::bookmark() const
{
    // A table of 0 marks a cursor without row identities.
    if (!m_cursor || m_cursor->table() == 0 || bof() || eof() || m_onDeleted)
        return std::nullopt;
    return Bookmark{m_cursor->table(), m_cursor->key(m_pos)};
}

bool Recordset::knows(const Bookmark &b) const
{
    return m_cursor && m_cursor->table() != 0 && b.table == m_cursor->table();
}

int Recordset::positionOf(const Bookmark &b) const
{
    return knows(b) ? m_cursor->rowOf(b.row) : -1;
}

int Recordset::fieldCount() const { return m_cursor ? int(m_cursor->columns().size()) : 0; }

FieldDef Recordset::field(int ordinal) const
{
    if (ordinal < 0 || ordinal >= fieldCount())
        throw DbError(err::ItemNotFound, tr("Campo %1 inesistente.").arg(ordinal));
    return m_cursor->columns().at(ordinal);
}

int Recordset::fieldIndex(const QString &name) const
{
    if (!m_cursor)
        return -1;
    const auto &cols = m_cursor->columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Recordset::ordinalOf(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(err::ItemNotFound, tr("Campo '%1' inesistente.").arg(name), name);
    return i;
}

void Recordset::checkCurrent() const
{
    if (bof() || eof())
        throw DbError(err::NoCurrentRecord, tr("Nessun record corrente."));
    if (m_onDeleted)
        throw DbError(err::NoCurrentRecord, tr("Il record è stato eliminato."));
}

const QVector<QVariant> &Recordset::current() const
{
    checkCurrent();
    const quint64 gen = m_cursor->generation();
    // A write through any set changes the generation, so a cached row from before it is fetched
    // again.
    if (m_cachedPos != m_pos || m_cachedGeneration != gen) {
        m_cache = m_cursor->fetch(m_pos);
        m_cachedPos = m_pos;
        m_cachedGeneration = gen;
    }
    // An empty fetch means the row was deleted through another record set.
    if (m_cache.isEmpty())
        throw DbError(err::NoCurrentRecord, tr("Il record è stato eliminato."));
    return m_cache;
}

QVariant Recordset::value(int ordinal) const
{
    // Called only to check the ordinal range, throwing ItemNotFound.
    field(ordinal);
    if (m_mode != EditMode::None && m_buffer.contains(ordinal))
        return m_buffer.value(ordinal);
    // Fields not yet set on a new record read as Null.
    if (m_mode == EditMode::AddNew)
        return {};
    return current().value(ordinal);
}

QVariant Recordset::value(const QString &name) const { return value(ordinalOf(name)); }

QVariant Recordset::valueAt(int pos, const QString &name) const
{
    const int ordinal = ordinalOf(name);
    if (pos < 0 || pos >= count())
        throw DbError(err::NoCurrentRecord, tr("Nessun record corrente."));
    // Bypasses both the cache and the edit buffer. A deleted row fetches empty, and value() on an
    // empty vector gives Null.
    return m_cursor->fetch(pos).value(ordinal);
}

bool Recordset::updatable() const { return m_cursor && m_cursor->updatable(); }

void Recordset::edit()
{
    if (!updatable())
        throw DbError(err::ReadOnly, tr("Il database è di sola lettura."));
    current(); // the record must still be there
    m_buffer.clear();
    setMode(EditMode::Edit);
}

void Recordset::addNew()
{
    if (!updatable())
        throw DbError(err::ReadOnly, tr("Il database è di sola lettura."));
    m_buffer.clear();
    setMode(EditMode::AddNew);
}

void Recordset::setValue(int ordinal, const QVariant &v)
{
    const FieldDef f = field(ordinal);
    if (m_mode == EditMode::None)
        throw DbError(err::UpdateWithoutEdit, tr("Modifica senza Edit o AddNew sul campo '%1'.").arg(f.name),
                      f.name);
    // A refused value cancels the whole edit, including values set earlier, and then rethrows.
    try {
        m_buffer.insert(ordinal, convertForField(f, v));
    } catch (...) {
        abandonEdit();
    }
}

void Recordset::setValue(const QString &name, const QVariant &v) { setValue(ordinalOf(name), v); }

void Recordset::update()
{
    if (m_mode == EditMode::None)
        throw DbError(err::UpdateWithoutEdit, tr("Update senza Edit o AddNew."));
    try {
        if (m_mode == EditMode::AddNew) {
            const bool wasEmpty = count() == 0;
            m_cursor->insert(m_buffer);
            // On a set that was empty, the set now stands on the new record; otherwise it keeps
            // its position.
            if (wasEmpty)
                m_pos = 0;
        } else {
            // Only the fields whose value changed are written.
            const QVector<QVariant> &row = current();
            QHash<int, QVariant> changed;
            for (auto it = m_buffer.cbegin(); it != m_buffer.cend(); ++it) {
                const QVariant &old = row.value(it.key());
                // A change from or to Null counts even when the two values would compare equal.
                if (old.isNull() != it.value().isNull() || old != it.value())
                    changed.insert(it.key(), it.value());
            }
            if (!changed.isEmpty())
                m_cursor->update(m_pos, changed);
        }
    } catch (...) {
        abandonEdit();
    }
    // Reached only when the write succeeded. The cache is reset so the written row is read afresh.
    setMode(EditMode::None);
    m_buffer.clear();
    m_cachedPos = -2;
}

void Recordset::cancelUpdate()
{
    setMode(EditMode::None);
    m_buffer.clear();
}

void Recordset::deleteRecord()
{
    if (!updatable())
        throw DbError(err::ReadOnly, tr("Il database è di sola lettura."));
    current(); // the record must still be there
    // The cursor shifts later rows down, so m_pos already names the next record. m_onDeleted lets
    // moveNext stay there instead of advancing.
    m_cursor->remove(m_pos);
    setMode(EditMode::None);
    m_buffer.clear();
    m_cachedPos = -2;
    m_onDeleted = true;
}

void Recordset::setIndex(const QStringList &fields)
{
    m_index.clear();
    for (const QString &f : fields)
        m_index.append(ordinalOf(f));
}

bool Recordset::seek(const QVariantList &values)
{
    leaveRecord();
    // A linear scan from row 0. Rows that fetch empty never match. Only as many fields as both the
    // index and the values have are compared, so an empty value list matches the first row still
    // present.
    for (int row = 0; row < count(); ++row) {
        const QVector<QVariant> vals = m_cursor->fetch(row);
        bool match = !vals.isEmpty();
        for (int k = 0; k < m_index.size() && k < values.size() && match; ++k)
            match = textEquals(vals.value(m_index[k]), values[k]);
        if (match) {
            m_pos = row;
            return true;
        }
    }
    // On failure the set stands past the last record, where eof() is true.
    m_pos = count();
    m_noMatch = true;
    return false;
}

void Recordset::close()
{
    leaveRecord();
    // Without a cursor count() is 0, so the closed set is both bof and eof.
    m_cursor.reset();
    m_pos = 0;
    m_cachedPos = -2;
}

} // namespace db
