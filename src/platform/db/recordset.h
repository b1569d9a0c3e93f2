#pragma once

#include "platform/db/fielddef.h"

#include <QHash>
#include <QVariant>
#include <QVector>
#include <memory>

namespace db {

namespace detail {

// What a record set reads its rows through: a database's live rows or a snapshot.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual const QList<FieldDef> &columns() const = 0;
    virtual int count() const = 0;
    // The row's current values, read afresh from the database; empty when the row is gone from it
    // (deleted through another record set).
    virtual QVector<QVariant> fetch(int row) = 0;
    virtual bool updatable() const = 0;
    virtual void update(int row, const QHash<int, QVariant> &changed) = 0;
    // Appends a row to the set and returns its index.
    virtual int insert(const QHash<int, QVariant> &values) = 0;
    // Deletes the row from the database and from the set; later rows move down by one.
    virtual void remove(int row) = 0;
    // Changes whenever anything writes the database, so that a cached row can tell it is stale.
    virtual quint64 generation() const = 0;
};

// Rows read once and kept in memory (Jet files, queries that are not plain fields of one table):
// read-only, a write refused with `refusal`.
class SnapshotCursor : public Cursor {
public:
    SnapshotCursor(QList<FieldDef> columns, QVector<QVector<QVariant>> rows, QString refusal);

    const QList<FieldDef> &columns() const override { return m_columns; }
    int count() const override { return int(m_rows.size()); }
    QVector<QVariant> fetch(int row) override { return m_rows.at(row); }
    bool updatable() const override { return false; }
    void update(int, const QHash<int, QVariant> &) override { refuse(); }
    int insert(const QHash<int, QVariant> &) override { refuse(); }
    void remove(int) override { refuse(); }
    quint64 generation() const override { return 0; }

private:
    [[noreturn]] void refuse() const;

    QList<FieldDef> m_columns;
    QVector<QVector<QVariant>> m_rows;
    QString m_refusal;
};

} // namespace detail

// A record set stands on one record of a table or of a SELECT. Values are QVariant, a null
// QVariant being Null (distinct from ""). Edits go to the database by row identity and write only
// the fields that changed, so two record sets over the same rows see each other's writes.
class Recordset {
public:
    enum class EditMode { None, Edit, AddNew };

    explicit Recordset(std::unique_ptr<detail::Cursor> cursor);
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Position. bof()/eof() are true before the first and after the last record; both are true on
    // an empty set.
    bool bof() const;
    bool eof() const;
    int recordCount() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int n);
    // Index of the current record among the set's records (0-based), -1 off the ends.
    int absolutePosition() const;
    void setAbsolutePosition(int pos);

    // Fields: names match without regard to letter case.
    int fieldCount() const;
    FieldDef field(int ordinal) const;
    int fieldIndex(const QString &name) const; // -1 when there is none
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    QVariant value(const QString &name) const;
    QVariant value(int ordinal) const;
    // Text of a field with Null read as "".
    QString text(const QString &name) const { return value(name).toString(); }

    // Editing. setValue converts the value to the field's type or throws a DbError naming the
    // field; update() writes the changed fields and then stands where the set stood (after
    // addNew the new record is the last of the set). A value refused or a write that fails ends the
    // edit: nothing stays pending, and the record reads as stored.
    void edit();
    void addNew();
    void setValue(const QString &name, const QVariant &v);
    void setValue(int ordinal, const QVariant &v);
    void update();
    void cancelUpdate();
    void deleteRecord();
    EditMode editMode() const { return m_mode; }
    bool updatable() const;

    // Seek on an "index" made of the given fields: finds the first record whose fields equal the
    // values (text without regard to case); noMatch() tells whether it failed, in which case the
    // set stands on no record.
    void setIndex(const QStringList &fields);
    bool seek(const QVariantList &values);
    bool noMatch() const { return m_noMatch; }

    void close();

private:
    int count() const;
    int ordinalOf(const QString &name) const;
    void checkCurrent() const;
    const QVector<QVariant> &current() const;
    void leaveRecord();
    void setMode(EditMode mode);
    // Ends an edit that failed and rethrows its error.
    [[noreturn]] void abandonEdit();

    std::unique_ptr<detail::Cursor> m_cursor;
    int m_pos = 0;
    bool m_onDeleted = false; // the current record was deleted through this set
    EditMode m_mode = EditMode::None;
    QHash<int, QVariant> m_buffer;
    QVector<int> m_index;
    bool m_noMatch = false;

    mutable int m_cachedPos = -2;
    mutable quint64 m_cachedGeneration = 0;
    mutable QVector<QVariant> m_cache;
};

// How many open record sets hold an edit or a new record not yet written nor cancelled; a step
// that failed must leave none.
int recordsetsEditing();

// Converts a value to what a field of the given definition stores, or throws a DbError that names
// the field: a Text(n) refuses more than n characters, an Integer a value outside 16 bits, a date
// or number field a text it cannot read. "" and Null become Null in number and date fields.
QVariant convertForField(const FieldDef &f, const QVariant &v);

} // namespace db
