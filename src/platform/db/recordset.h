#pragma once

#include "platform/db/fielddef.h"

#include <QHash>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

namespace db {

// Which row of which table a record stood on: any record set over the same table finds it again by
// it, whatever rows were added, removed or reordered around it. It holds while the database stays
// open and the table is not made anew: a table dropped and created again, or a database closed and
// opened again changed (another file may stand there now), gives its rows other identities, and may
// give a row's old one to another row. A file opened again as it was left keeps them.
struct Bookmark {
    quint64 table = 0; // the table as it was made, for this opening of the database
    qint64 row = 0;
    friend bool operator==(const Bookmark &, const Bookmark &) = default;
};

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
    // The table as it was made when the set was opened (Bookmark::table); 0 for rows without
    // identities, read once.
    virtual quint64 table() const { return 0; }
    // The identity of a row of the set in its table, and the set's row of an identity (-1 when none);
    // asked only of a cursor whose table() is not 0.
    virtual qint64 key(int row) const
    {
        Q_UNUSED(row);
        return 0;
    }
    virtual int rowOf(qint64 key) const
    {
        Q_UNUSED(key);
        return -1;
    }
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

    // The identity of the current record (Bookmark); nothing off the records, on a record deleted
    // through this set, and for sets read once (snapshots, Jet files).
    std::optional<Bookmark> bookmark() const;
    // Whether `b` is an identity of this set's table as it stands, so that positionOf() tells whether
    // its row is among the set's records: false for another table, or one made anew or of a database
    // closed since.
    bool knows(const Bookmark &b) const;
    // The index of the record `b` identifies among the set's records; -1 when it is not among them
    // (removed since the set was read, another term's, or an identity the set does not know).
    int positionOf(const Bookmark &b) const;

    // Fields: names match without regard to letter case.
    int fieldCount() const;
    FieldDef field(int ordinal) const;
    int fieldIndex(const QString &name) const; // -1 when there is none
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    QVariant value(const QString &name) const;
    QVariant value(int ordinal) const;
    // A field of the record at `pos` (0-based) as stored, read without moving off the current record
    // or ending its edit; Null for a record deleted since the set was read.
    QVariant valueAt(int pos, const QString &name) const;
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
