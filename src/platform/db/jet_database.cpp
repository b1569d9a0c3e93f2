#include "platform/db/jet_database.h"

// mdbtools.h includes glib.h inside its extern "C" block, which breaks glib's C++ templates
// unless glib.h has been included first.
#include <glib.h>
#include <mdbtools.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace db {

namespace {

constexpr int HeaderSize = 0x15;
constexpr int VersionOffset = 0x14;
constexpr int RowOffsetMask = 0x1fff; // the flags of a row's offset sit in its top bits
// Large enough for a memo of 64K characters in UTF-8; libmdb cuts longer memos there.
constexpr size_t MemoBufferSize = 1 << 20;

bool hasJetSignature(const QByteArray &header)
{
    const QByteArray text = header.mid(4, 16);
    return text == QByteArray("Standard Jet DB\0", 16) || text == QByteArray("Standard ACE DB\0", 16);
}

QByteArray readHeader(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(HeaderSize);
}

[[noreturn]] void damaged(const QString &path)
{
    throw DbError(err::NotADatabase, QStringLiteral("Il file Jet %1 è troncato o danneggiato.").arg(path));
}

QString writeRefusal(const QString &path)
{
    return QStringLiteral("Il file Jet %1 si può solo leggere.").arg(path);
}

[[noreturn]] void refuseWrite(const QString &path)
{
    throw DbError(err::ReadOnly, writeRefusal(path));
}

struct HandleCloser {
    void operator()(MdbHandle *h) const { mdb_close(h); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;

struct TableFreer {
    void operator()(MdbTableDef *t) const { mdb_free_tabledef(t); }
};
using TableDef = std::unique_ptr<MdbTableDef, TableFreer>;

struct GFree {
    void operator()(void *p) const { g_free(p); }
};
using MdbText = std::unique_ptr<char, GFree>;

MdbColumn *column(MdbTableDef *t, unsigned i) { return static_cast<MdbColumn *>(g_ptr_array_index(t->columns, i)); }

// libmdb converts text into the charset named by $MDBICONV (UTF-8 when unset); we read UTF-8.
void convertToUtf8(MdbHandle *mdb)
{
    const char *target = mdb_target_charset(mdb);
    if (!target || qstricmp(target, "UTF-8") == 0)
        return;
    const QByteArray source = IS_JET3(mdb) ? "CP" + QByteArray::number(mdb->f->code_page ? mdb->f->code_page : 1252)
                                           : QByteArray("UCS-2LE");
    mdb_iconv_close(mdb);
    mdb->iconv_in = iconv_open("UTF-8", source.constData());
    mdb->iconv_out = iconv_open(source.constData(), "UTF-8");
}

// The catalog lists every row of MSysObjects; one read from missing pages comes out short.
bool catalogComplete(MdbHandle *mdb)
{
    MdbCatalogEntry *objects = mdb_get_catalogentry_by_name(mdb, "MSysObjects");
    const TableDef t(objects ? mdb_read_table(objects) : nullptr);
    return t && t->num_rows == mdb->num_catalog;
}

FieldDef fieldDef(const MdbHandle *mdb, const MdbColumn *col)
{
    const QString name = QString::fromUtf8(col->name);
    switch (col->col_type) {
    case MDB_BOOL: return YesNoField(name);
    case MDB_BYTE:
    case MDB_INT: return IntegerField(name);
    case MDB_LONGINT: return LongField(name);
    case MDB_FLOAT: return SingleField(name);
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC: return DoubleField(name);
    case MDB_DATETIME: return DateField(name);
    // Jet 4 keeps text as UCS-2, and gives the size in bytes.
    case MDB_TEXT: return TextField(name, IS_JET3(mdb) ? col->col_size : col->col_size / 2);
    default: return MemoField(name);
    }
}

// A Jet date counts days from 30/12/1899; the fraction is the time of day, counted forward from
// midnight also when the days are negative. Rounded to the second, as Jet shows it.
QVariant jetDate(double d)
{
    if (!(d > -657435.0 && d < 2958466.0)) // outside 1/1/100 - 31/12/9999
        return {};
    const double days = std::trunc(d);
    qint64 secs = std::llround(std::abs(d - days) * 86400.0);
    QDate date = QDate(1899, 12, 30).addDays(qint64(days));
    if (secs == 86400) {
        date = date.addDays(1);
        secs = 0;
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(secs) * 1000));
}

QString hex(const void *data, size_t size)
{
    return QString::fromLatin1(QByteArray::fromRawData(static_cast<const char *>(data), qsizetype(size)).toHex());
}

QString text(MdbHandle *mdb, const MdbField &f)
{
    // One stored byte (compressed or Jet 3) or one UCS-2 unit gives at most three bytes of UTF-8.
    const size_t size = size_t(std::max(f.siz, 0));
    QByteArray out(qsizetype(size) * 3 + 1, Qt::Uninitialized);
    const int n = mdb_unicode2ascii(mdb, static_cast<const char *>(f.value), size, out.data(), size_t(out.size()));
    return QString::fromUtf8(out.constData(), n);
}

QVariant value(MdbHandle *mdb, MdbColumn *col, const MdbField &f)
{
    if (col->col_type == MDB_BOOL) // a yes/no keeps its value in the null bit, and is never Null
        return !f.is_null;
    if (f.is_null)
        return {};
    const auto *p = static_cast<const uchar *>(f.value);
    switch (col->col_type) {
    case MDB_BYTE: return int(p[0]);
    case MDB_INT: return int(qFromLittleEndian<qint16>(p));
    case MDB_LONGINT: return int(qFromLittleEndian<qint32>(p));
    // A single keeps seven significant digits: give the decimal value Jet shows.
    case MDB_FLOAT: return QString::number(qFromLittleEndian<float>(p), 'g', 7).toDouble();
    case MDB_DOUBLE: return qFromLittleEndian<double>(p);
    case MDB_MONEY: return double(qFromLittleEndian<qint64>(p)) / 10000.0;
    case MDB_DATETIME: return jetDate(qFromLittleEndian<double>(p));
    case MDB_TEXT: return text(mdb, f);
    case MDB_NUMERIC:
        return QByteArray(MdbText(mdb_numeric_to_string(mdb, f.start, col->col_scale, col->col_prec)).get()).toDouble();
    case MDB_MEMO:
    case MDB_REPID:
        return QString::fromUtf8(MdbText(mdb_col_to_string(mdb, mdb->pg_buf, f.start, col->col_type, f.siz)).get());
    case MDB_OLE: {
        size_t size = 0;
        const MdbText data(static_cast<char *>(mdb_ole_read_full(mdb, col, &size)));
        return hex(data.get(), data ? size : 0);
    }
    default: return hex(f.value, size_t(std::max(f.siz, 0)));
    }
}

struct Snapshot {
    QList<FieldDef> columns;
    QVector<QVector<QVariant>> rows;
};

// Reads every row of the table. The row count kept in the table's definition tells a complete read
// from one cut short by missing pages (libmdb only warns about those).
Snapshot readTable(MdbHandle *mdb, MdbTableDef *t, const QString &path)
{
    Snapshot s;
    for (unsigned i = 0; i < t->num_cols; ++i)
        s.columns.append(fieldDef(mdb, column(t, i)));

    // libmdb reads an OLE object through the column's bound buffer, which holds its reference.
    std::vector<std::vector<char>> oleBuffers;
    for (unsigned i = 0; i < t->num_cols; ++i)
        if (column(t, i)->col_type == MDB_OLE)
            mdb_bind_column(t, int(i) + 1, oleBuffers.emplace_back(mdb->bind_size).data(), nullptr);

    std::array<MdbField, MDB_MAX_COLS> fields{};
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        int start = 0;
        size_t size = 0;
        if (s.rows.size() >= qsizetype(t->num_rows) || mdb_find_row(mdb, int(t->cur_row) - 1, &start, &size) != 0 ||
            mdb_crack_row(t, start & RowOffsetMask, size, fields.data()) < 0)
            damaged(path);
        QVector<QVariant> row(t->num_cols);
        for (unsigned i = 0; i < t->num_cols; ++i)
            row[i] = value(mdb, column(t, i), fields[i]);
        s.rows.append(row);
    }
    if (s.rows.size() != qsizetype(t->num_rows))
        damaged(path);
    return s;
}

QString unbracket(const QString &name)
{
    return name.startsWith(QLatin1Char('[')) ? name.mid(1, name.size() - 2) : name;
}

struct SortKey {
    int column;
    bool descending;
};

// Null first, text without regard to letter case.
int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    if (a.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    const QPartialOrdering o = QVariant::compare(a, b);
    return o == QPartialOrdering::Less ? -1 : o == QPartialOrdering::Greater ? 1 : 0;
}

// The keys of an ORDER BY list: "field [ASC|DESC], ...", fields found without regard to case.
QList<SortKey> sortKeys(const QList<FieldDef> &columns, const QString &orderBy, const QString &path)
{
    static const QRegularExpression item(QStringLiteral("^(\\[[^\\]]+\\]|[^\\s\\[\\]]+)(?:\\s+(ASC|DESC))?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QList<SortKey> keys;
    for (const QString &part : orderBy.split(QLatin1Char(','))) {
        const auto m = item.match(part.trimmed());
        const QString name = m.hasMatch() ? unbracket(m.captured(1)) : part.trimmed();
        const auto col = std::find_if(columns.cbegin(), columns.cend(), [&](const FieldDef &f) {
            return f.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!m.hasMatch() || col == columns.cend())
            throw DbError(err::ItemNotFound, QStringLiteral("Manca il campo %1 per ordinare in %2.").arg(name, path), name);
        keys.append({int(col - columns.cbegin()), m.captured(2).compare("DESC", Qt::CaseInsensitive) == 0});
    }
    return keys;
}

void sortRows(QVector<QVector<QVariant>> &rows, const QList<SortKey> &keys)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const QVector<QVariant> &a, const QVector<QVariant> &b) {
        for (const SortKey &k : keys) {
            const int c = compareValues(a.at(k.column), b.at(k.column));
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

class JetDatabase : public Database {
public:
    JetDatabase(Handle mdb, QString path) : m_mdb(std::move(mdb)), m_path(std::move(path))
    {
        for (unsigned i = 0; i < m_mdb->num_catalog; ++i) {
            auto *e = static_cast<MdbCatalogEntry *>(g_ptr_array_index(m_mdb->catalog, i));
            const QString name = QString::fromUtf8(e->object_name);
            // System tables are flagged so (MSys*, a Jet 4 file's attachment store) or named MSys*.
            if (e->object_type == MDB_TABLE && mdb_is_user_table(e) && !name.startsWith("MSys", Qt::CaseInsensitive))
                m_tables.append({name, e});
        }
    }

    QString path() const override { return m_path; }
    bool readOnly() const override { return true; }
    bool isOpen() const override { return m_mdb != nullptr; }

    void close() override
    {
        m_tables.clear();
        m_fields.clear();
        m_mdb.reset();
    }

    QStringList tableNames() const override
    {
        QStringList out;
        for (const auto &t : m_tables)
            out.append(t.name);
        return out;
    }

    QList<FieldDef> fields(const QString &table) const override
    {
        const Table &t = find(table);
        auto it = m_fields.find(t.name);
        if (it == m_fields.end()) {
            const TableDef def = read(t);
            QList<FieldDef> out;
            for (unsigned i = 0; i < def->num_cols; ++i)
                out.append(fieldDef(m_mdb.get(), column(def.get(), i)));
            it = m_fields.insert(t.name, out);
        }
        return *it;
    }

    void createTable(const QString &, const QList<FieldDef> &) override { refuseWrite(m_path); }
    void addField(const QString &, const FieldDef &) override { refuseWrite(m_path); }
    void dropTable(const QString &) override { refuseWrite(m_path); }
    int execute(const QString &, const QVariantList &) override { refuseWrite(m_path); }
    void beginTransaction() override { refuseWrite(m_path); }
    void commit() override { refuseWrite(m_path); }
    void rollback() override { refuseWrite(m_path); }

    // A table by name, or "SELECT * FROM table [ORDER BY field [ASC|DESC], ...]".
    std::unique_ptr<Recordset> openRecordset(const QString &tableOrSql, const QVariantList &params) override
    {
        static const QRegularExpression select(QStringLiteral("^SELECT\\s+\\*\\s+FROM\\s+(\\[[^\\]]+\\]|[^\\s\\[\\];]+)"
                                                              "(?:\\s+ORDER\\s+BY\\s+(.+?))?\\s*;?$"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
        const QString text = tableOrSql.trimmed();
        const bool isSql = text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && text.size() > 6 &&
                           text.at(6).isSpace();
        if (!isSql)
            return recordsetOver(snapshot(text));

        const auto m = select.match(text);
        if (!m.hasMatch() || !params.isEmpty())
            throw DbError(err::SqlError,
                          QStringLiteral("Il file Jet %1 si legge solo con SELECT * FROM tabella [ORDER BY campi], "
                                         "senza parametri: %2")
                              .arg(m_path, text));
        Snapshot s = snapshot(unbracket(m.captured(1)));
        if (m.hasCaptured(2))
            sortRows(s.rows, sortKeys(s.columns, m.captured(2), m_path));
        return recordsetOver(std::move(s));
    }

private:
    std::unique_ptr<Recordset> recordsetOver(Snapshot s) const
    {
        return std::make_unique<Recordset>(
            std::make_unique<detail::SnapshotCursor>(std::move(s.columns), std::move(s.rows), writeRefusal(m_path)));
    }

    struct Table {
        QString name;
        MdbCatalogEntry *entry;
    };

    const Table &find(const QString &name) const
    {
        if (!m_mdb)
            throw DbError(err::FileNotFound, QStringLiteral("Il file Jet %1 è chiuso.").arg(m_path));
        for (const Table &t : m_tables)
            if (t.name.compare(name, Qt::CaseInsensitive) == 0)
                return t;
        throw DbError(err::TableNotFound, QStringLiteral("Manca la tabella %1 nel file Jet %2.").arg(name, m_path), name);
    }

    TableDef read(const Table &t) const
    {
        TableDef def(mdb_read_table(t.entry));
        if (!def || !mdb_read_columns(def.get()) || def->num_cols > MDB_MAX_COLS)
            damaged(m_path);
        return def;
    }

    Snapshot snapshot(const QString &table) const
    {
        const Table &t = find(table);
        return readTable(m_mdb.get(), read(t).get(), m_path);
    }

    Handle m_mdb;
    QString m_path;
    QList<Table> m_tables;
    mutable QHash<QString, QList<FieldDef>> m_fields;
};

} // namespace

bool isJetFile(const QString &path) { return hasJetSignature(readHeader(path)); }

DatabasePtr openJetDatabase(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw DbError(err::FileNotFound, QStringLiteral("Il file %1 non esiste.").arg(path));
    const QByteArray header = readHeader(path);
    if (!hasJetSignature(header) || header.size() < HeaderSize)
        throw DbError(err::NotADatabase, QStringLiteral("Il file %1 non è un database Jet.").arg(path));

    // Jet writes whole pages; the table definitions start at page 2.
    const qint64 pageSize = header.at(VersionOffset) == MDB_VER_JET3 ? 2048 : 4096;
    if (info.size() < 3 * pageSize || info.size() % pageSize != 0)
        damaged(path);

    Handle mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb)
        damaged(path);
    convertToUtf8(mdb.get());
    if (!mdb_read_catalog(mdb.get(), MDB_ANY) || !catalogComplete(mdb.get()))
        damaged(path);
    mdb_set_bind_size(mdb.get(), MemoBufferSize);
    return std::make_shared<JetDatabase>(std::move(mdb), path);
}

} // namespace db
