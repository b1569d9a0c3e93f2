#include "platform/db/jet_reader.h"

#include "platform/db/dberror.h"

// mdbtools.h includes glib.h inside its extern "C" block, which breaks glib's C++ templates
// unless glib.h has been included first.
#include <glib.h>
#include <mdbtools.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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
    throw DbError(err::NotADatabase, QStringLiteral("Il file %1 è danneggiato e non può essere letto.").arg(path));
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

// An OLE object, read page by page through its column's bound buffer (which holds its reference)
// up to the length it declares: a damaged page chain that loops or runs on makes the table
// damaged, where libmdb's own whole read would grow without end.
QString oleValue(MdbHandle *mdb, MdbColumn *col, const QString &path)
{
    char reference[MDB_MEMO_OVERHEAD];
    std::memcpy(reference, col->bind_ptr, MDB_MEMO_OVERHEAD);
    const qsizetype declared = qFromLittleEndian<quint32>(reference) & 0x3fffffff;
    const auto *chunk = static_cast<const char *>(col->bind_ptr);
    QByteArray data;
    size_t size = mdb_ole_read(mdb, col, reference, mdb->bind_size);
    while (size > 0 && size <= mdb->bind_size && data.size() + qsizetype(size) <= declared) {
        data.append(chunk, qsizetype(size));
        size = mdb_ole_read_next(mdb, col, reference);
    }
    if (size != 0 || data.size() != declared)
        damaged(path);
    return QString::fromLatin1(data.toHex());
}

QVariant value(MdbHandle *mdb, MdbColumn *col, const MdbField &f, const QString &path)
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
    case MDB_OLE: return oleValue(mdb, col, path);
    default: return hex(f.value, size_t(std::max(f.siz, 0)));
    }
}

// Reads every row of the table. The row count kept in the table's definition tells a complete read
// from one cut short by missing pages (libmdb only warns about those).
void readTable(MdbHandle *mdb, MdbTableDef *t, const QString &path, JetTable &s)
{
    for (unsigned i = 0; i < t->num_cols; ++i)
        s.fields.append(fieldDef(mdb, column(t, i)));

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
            row[i] = value(mdb, column(t, i), fields[i], path);
        s.rows.append(row);
    }
    if (s.rows.size() != qsizetype(t->num_rows))
        damaged(path);
}

} // namespace

void readJetFile(const QString &path, JetContentsWriter &out)
{
    const QFileInfo info(path);
    const QByteArray header = readHeader(path);
    if (!info.isFile() || !hasJetSignature(header) || header.size() < HeaderSize)
        damaged(path);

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

    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto *e = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        const QString name = QString::fromUtf8(e->object_name);
        // System tables are flagged so (MSys*, a Jet 4 file's attachment store) or named MSys*.
        if (e->object_type != MDB_TABLE || !mdb_is_user_table(e) || name.startsWith("MSys", Qt::CaseInsensitive))
            continue;
        JetTable table;
        table.name = name;
        try {
            const TableDef def(mdb_read_table(e));
            if (!def || !mdb_read_columns(def.get()) || def->num_cols > MDB_MAX_COLS)
                damaged(path);
            readTable(mdb.get(), def.get(), path, table);
        } catch (const DbError &) {
            table = JetTable{name, {}, {}, true};
        }
        out.write(table);
    }
}

} // namespace db
