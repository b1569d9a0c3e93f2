#include "platform/db/sqlite_database.h"

#include "platform/db/collation.h"
#include "platform/db/identifiers.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

namespace db {

namespace {

const char *kDateFormat = "yyyy-MM-dd HH:mm:ss";

// Every write of any of the program's databases moves this on, so that a record set can tell that
// the row it holds in memory may be stale.
quint64 &writeGeneration()
{
    static quint64 generation = 1;
    return generation;
}

void wrote() { ++writeGeneration(); }

// Every table made, in every opening of every database, has an identity of its own (Bookmark::table).
quint64 newTableIdentity()
{
    static quint64 last = 0;
    return ++last;
}

// Whether a statement may make a table anew, or give its rows other identities: a table dropped,
// created or altered (renamed over another), a database rebuilt (a VACUUM renumbers the rows of
// tables without a key; one INTO another file changes nothing here).
bool remakesTables(const QString &sql)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(?:(?:DROP|CREATE|ALTER)\\b|VACUUM\\b(?!.*\\bINTO\\b))"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
    return re.match(sql).hasMatch();
}

// A database file as a connection left it when it closed, and the identities its tables had then.
struct ClosedFile {
    QByteArray fingerprint;
    QHash<QString, quint64> tableIdentities;
};

// By the file's canonical path: opened again as it was left (a backup copy only reads it), a file
// keeps its tables' identities, so that a row identity taken before finds the same row.
QHash<QString, ClosedFile> &closedFiles()
{
    static QHash<QString, ClosedFile> files;
    return files;
}

// The size and a digest of the file's bytes; empty when it cannot be read, or when a journal left
// beside it will change it at the first read.
QByteArray fingerprint(const QString &path)
{
    QFile file(path);
    if (QFileInfo::exists(path + QStringLiteral("-journal")) || !file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file))
        return {};
    return QByteArray::number(file.size()) + ':' + digest.result();
}

int &busyTimeout()
{
    static int ms = DefaultBusyTimeoutMs;
    return ms;
}

} // namespace

void markWritten() { wrote(); }

int busyTimeoutMs() { return busyTimeout(); }

void setBusyTimeoutMs(int ms) { busyTimeout() = ms; }

namespace {

QString sqlName(QString name) { return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'); }

QString declaredType(const FieldDef &f)
{
    switch (f.type) {
    case FieldType::Text: return QStringLiteral("VARCHAR(%1) COLLATE NOCASE").arg(f.size);
    case FieldType::Memo: return QStringLiteral("TEXT COLLATE NOCASE");
    case FieldType::Integer: return QStringLiteral("SMALLINT");
    case FieldType::Long: return QStringLiteral("INTEGER");
    case FieldType::Single: return QStringLiteral("FLOAT");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Date: return QStringLiteral("DATETIME");
    case FieldType::YesNo: return QStringLiteral("BOOLEAN");
    }
    return {};
}

FieldDef fieldFromDeclared(const QString &name, const QString &declared)
{
    static const QRegularExpression text(QStringLiteral("^VARCHAR\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    const QString d = declared.trimmed().toUpper();
    if (const auto m = text.match(d); m.hasMatch())
        return TextField(name, m.captured(1).toInt());
    if (d.startsWith("SMALLINT"))
        return IntegerField(name);
    if (d.startsWith("INTEGER"))
        return LongField(name);
    if (d.startsWith("FLOAT"))
        return SingleField(name);
    if (d.startsWith("DOUBLE"))
        return DoubleField(name);
    if (d.startsWith("DATETIME"))
        return DateField(name);
    if (d.startsWith("BOOLEAN"))
        return YesNoField(name);
    return MemoField(name);
}

QVariant toStorage(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QVariant(QMetaType::fromType<QString>());
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime().toString(QLatin1String(kDateFormat));
    case QMetaType::QDate: return v.toDate().startOfDay().toString(QLatin1String(kDateFormat));
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    // The driver binds a null QString as Null; an empty text must stay "".
    case QMetaType::QString: return v.toString().isNull() ? QVariant(QLatin1String("")) : v;
    default: return v;
    }
}

QVariant fromStorage(const QVariant &v, FieldType t)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (t) {
    case FieldType::Text:
    case FieldType::Memo: return v.toString();
    case FieldType::Integer:
    case FieldType::Long: return v.toInt();
    case FieldType::Single:
    case FieldType::Double: return v.toDouble();
    case FieldType::Date: {
        QDateTime dt = QDateTime::fromString(v.toString(), QLatin1String(kDateFormat));
        if (!dt.isValid())
            dt = QDateTime::fromString(v.toString(), Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case FieldType::YesNo: return v.toInt() != 0;
    }
    return v;
}

QString shownPath(const QString &path) { return QDir::toNativeSeparators(path); }

// A table as the user knows it: a class table names its class, year and site.
QString describeTable(const QString &name)
{
    if (isClassTableName(name)) {
        const int year = name.mid(3, 4).toInt();
        return QStringLiteral("classe %1 dell'anno scolastico %2 - %3 (sede %4)")
            .arg(name.left(2))
            .arg(year)
            .arg(year + 1)
            .arg(name.mid(11));
    }
    return QStringLiteral("tabella '%1'").arg(name);
}

// The table a statement works on, from its text; "" when it names none.
QString tableOf(const QString &sql)
{
    static const QRegularExpression re(
        QStringLiteral("\\b(?:FROM|INTO|UPDATE|TABLE)\\s+(\\[[^\\]]+\\]|\"(?:[^\"]|\"\")+\"|[\\p{L}\\p{N}_]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const auto m = re.match(sql);
    if (!m.hasMatch())
        return {};
    QString name = m.captured(1);
    if (name.startsWith(QLatin1Char('[')))
        return name.mid(1, name.size() - 2);
    if (name.startsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return name;
}

// What went wrong, in Italian and in the user's terms (file, class or table); the engine's own
// words follow for whoever gives support.
QString engineMessage(const QString &path, const QString &sql, const QSqlError &e)
{
    const QString file = shownPath(path);
    bool known = false;
    const int native = e.nativeErrorCode().toInt(&known);
    const int code = known ? native & 0xff : -1;
    // A file deleted or moved away while it is open refuses writes as if it were read-only.
    const bool gone = (code == SQLITE_READONLY || code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && !path.isEmpty()
                      && !QFileInfo::exists(path);
    QString what;
    switch (gone ? -2 : code) {
    case -2:
        what = QStringLiteral("Il file %1 non c'è più: è stato cancellato o spostato mentre il programma era aperto.")
                   .arg(file);
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: what = QStringLiteral("Il file %1 è danneggiato e non può essere letto.").arg(file); break;
    case SQLITE_READONLY:
    case SQLITE_PERM: what = QStringLiteral("Il file %1 non si può modificare: è di sola lettura.").arg(file); break;
    case SQLITE_FULL: what = QStringLiteral("Non c'è più spazio sul disco per il file %1.").arg(file); break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: what = QStringLiteral("Il file %1 è in uso da un altro programma.").arg(file); break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: what = QStringLiteral("Errore di lettura o scrittura sul file %1.").arg(file); break;
    default: {
        const QString table = tableOf(sql);
        what = table.isEmpty() ? QStringLiteral("Operazione non riuscita sul file %1.").arg(file)
                               : QStringLiteral("Operazione non riuscita sul file %1, %2.").arg(file, describeTable(table));
    }
    }
    const QString detail = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    return detail.isEmpty() ? what : what + QStringLiteral("\n(Dettaglio tecnico: %1)").arg(detail);
}

int italianCollation(void *, int size1, const void *text1, int size2, const void *text2)
{
    return compareItalian(QStringView(static_cast<const QChar *>(text1), size1 / 2),
                          QStringView(static_cast<const QChar *>(text2), size2 / 2));
}

// The engine's own handle of a connection; nullptr when it has none.
sqlite3 *rawHandle(const QSqlDatabase &h)
{
    const QVariant handle = h.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Every connection knows the Italian order that ORDER BY keys name (italianOrder()).
bool addItalianCollation(const QSqlDatabase &h)
{
    sqlite3 *raw = rawHandle(h);
    return raw && sqlite3_create_collation(raw, ItalianCollation, SQLITE_UTF16, nullptr, italianCollation) == SQLITE_OK;
}

// Copies the whole main database of one engine handle over that of another, as one write of the
// destination; the engine's error code, SQLITE_OK when done.
int copyWhole(sqlite3 *from, sqlite3 *to)
{
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return sqlite3_errcode(to);
    sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup);
}

// How many times other connections (of this program or another) committed to the file, as this
// connection has seen it.
qint64 dataVersion(sqlite3 *raw)
{
    sqlite3_stmt *statement = nullptr;
    qint64 version = -1;
    if (sqlite3_prepare_v2(raw, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

struct Connection {
    QString name;
    QString path;
    bool open = false;
    // The tables as last listed, and the schema's version then: listing them again parses nothing
    // but costs a row per table, and a large class database has hundreds.
    QStringList tables;
    qint64 tablesVersion = -1;
    std::function<void()> writeGuard;
    // The wait for a file another program holds, as set on the engine's handle (Qt sets the default).
    mutable int busyTimeout = DefaultBusyTimeoutMs;
    // The identity of each table as made (Bookmark::table), by its folded name: given when a record
    // set is first opened over it, and forgotten when the table may have been made anew, so that a
    // row identity taken before finds no row of it.
    QHash<QString, quint64> tableIdentities;
    // Whether tables were made anew since the transaction began: a rollback may bring back the ones
    // before, under identities forgotten or given to others.
    bool remadeInTransaction = false;

    quint64 tableIdentity(const QString &table)
    {
        auto it = tableIdentities.find(foldedName(table));
        if (it == tableIdentities.end())
            it = tableIdentities.insert(foldedName(table), newTableIdentity());
        return it.value();
    }

    void remade(const QString &table)
    {
        tableIdentities.remove(foldedName(table));
        remadeInTransaction = true;
    }

    void remadeAll()
    {
        tableIdentities.clear();
        remadeInTransaction = true;
    }

    QSqlDatabase handle() const { return QSqlDatabase::database(name, false); }

    // The handle, waiting for a held file as long as busyTimeoutMs() says now.
    QSqlDatabase ready() const
    {
        QSqlDatabase h = handle();
        if (busyTimeout != busyTimeoutMs()) {
            if (sqlite3 *raw = rawHandle(h))
                sqlite3_busy_timeout(raw, busyTimeoutMs());
            busyTimeout = busyTimeoutMs();
        }
        return h;
    }

    QSqlQuery run(const QString &sql, const QVariantList &params) const
    {
        if (!open)
            throw DbError(err::FileNotFound, QStringLiteral("Il file %1 è chiuso.").arg(shownPath(path)));
        QSqlQuery q(ready());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw DbError(err::SqlError, engineMessage(path, sql, q.lastError()));
        for (const QVariant &p : params)
            q.addBindValue(toStorage(p));
        if (!q.exec())
            throw DbError(err::SqlError, engineMessage(path, sql, q.lastError()));
        return q;
    }

    // Before anything is written.
    void writing() const
    {
        if (writeGuard)
            writeGuard();
    }
};

using ConnectionPtr = std::shared_ptr<Connection>;

// The copy lives in an in-memory database of its own. It is put back only over the file as this
// connection left it: another program's commit since the copy was taken would be erased.
class MemoryCopy : public KeptCopy {
public:
    explicit MemoryCopy(ConnectionPtr c) : m_conn(std::move(c))
    {
        // Read before the copy: a commit of another program in between makes the copy refuse to be
        // put back, never the other way round.
        m_version = dataVersion(source());
        int code = sqlite3_open(":memory:", &m_copy);
        if (code == SQLITE_OK)
            code = copyWhole(source(), m_copy);
        if (code != SQLITE_OK)
            throw DbError(err::SqlError, failure(QStringLiteral("Non è stato possibile copiare il file %1 prima di "
                                                                "modificarlo."),
                                                 code));
    }
    ~MemoryCopy() override { sqlite3_close(m_copy); }

    void putBack() override
    {
        if (m_version < 0 || dataVersion(source()) != m_version)
            throw DbError(err::SqlError,
                          QStringLiteral("Il file %1 non è stato rimesso com'era: dopo la copia presa prima di questo "
                                         "lavoro un altro programma vi ha scritto, e rimetterlo com'era "
                                         "cancellerebbe quello che ha scritto. Quello che questo lavoro vi ha "
                                         "scritto è rimasto.")
                              .arg(shownPath(m_conn->path)));
        const int code = copyWhole(m_copy, source());
        m_conn->remadeAll();
        wrote();
        if (code != SQLITE_OK)
            throw DbError(err::SqlError, failure(QStringLiteral("Il file %1 non è stato rimesso com'era."), code));
    }

private:
    sqlite3 *source() const
    {
        sqlite3 *raw = m_conn->open ? rawHandle(m_conn->handle()) : nullptr;
        if (!raw)
            throw DbError(err::FileNotFound, QStringLiteral("Il file %1 è chiuso.").arg(shownPath(m_conn->path)));
        return raw;
    }

    QString failure(const QString &what, int code) const
    {
        const QSqlError e({}, QString::fromUtf8(sqlite3_errstr(code)), QSqlError::UnknownError, QString::number(code));
        return what.arg(shownPath(m_conn->path)) + QLatin1Char(' ') + engineMessage(m_conn->path, {}, e);
    }

    ConnectionPtr m_conn;
    sqlite3 *m_copy = nullptr;
    qint64 m_version = -1;
};

QList<FieldDef> tableFields(const Connection &c, const QString &table)
{
    QSqlQuery q = c.run(QStringLiteral("PRAGMA table_info(%1)").arg(sqlName(table)), {});
    QList<FieldDef> out;
    while (q.next())
        out.append(fieldFromDeclared(q.value(1).toString(), q.value(2).toString()));
    return out;
}

// Rows of one table, known by rowid; values are read afresh whenever the database was written.
class TableCursor : public detail::Cursor {
public:
    TableCursor(ConnectionPtr c, QString table, QList<FieldDef> cols, QVector<qint64> keys)
        : m_conn(std::move(c)), m_table(std::move(table)), m_identity(m_conn->tableIdentity(m_table)),
          m_cols(std::move(cols)), m_keys(std::move(keys))
    {
        QStringList names;
        for (const FieldDef &f : m_cols)
            names.append(sqlName(f.name));
        m_select = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(", "), sqlName(m_table));
    }

    const QList<FieldDef> &columns() const override { return m_cols; }
    int count() const override { return int(m_keys.size()); }

    QVector<QVariant> fetch(int row) override
    {
        QSqlQuery q = m_conn->run(m_select, {m_keys.at(row)});
        if (!q.next())
            return {};
        QVector<QVariant> out(m_cols.size());
        for (int i = 0; i < m_cols.size(); ++i)
            out[i] = fromStorage(q.value(i), m_cols[i].type);
        return out;
    }

    bool updatable() const override { return true; }

    void update(int row, const QHash<int, QVariant> &changed) override
    {
        QStringList sets;
        QVariantList params;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
            sets.append(sqlName(m_cols[it.key()].name) + QStringLiteral(" = ?"));
            params.append(it.value());
        }
        params.append(m_keys.at(row));
        m_conn->writing();
        m_conn->run(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(sqlName(m_table), sets.join(", ")), params);
        wrote();
    }

    int insert(const QHash<int, QVariant> &values) override
    {
        m_conn->writing();
        QSqlQuery q = [&] {
            if (values.isEmpty())
                return m_conn->run(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlName(m_table)), {});
            QStringList names, marks;
            QVariantList params;
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                names.append(sqlName(m_cols[it.key()].name));
                marks.append(QStringLiteral("?"));
                params.append(it.value());
            }
            return m_conn->run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(sqlName(m_table), names.join(", "), marks.join(", ")),
                               params);
        }();
        m_keys.append(q.lastInsertId().toLongLong());
        wrote();
        return int(m_keys.size()) - 1;
    }

    void remove(int row) override
    {
        m_conn->writing();
        m_conn->run(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sqlName(m_table)), {m_keys.at(row)});
        m_keys.removeAt(row);
        wrote();
    }

    quint64 generation() const override { return writeGeneration(); }

    quint64 table() const override { return m_identity; }
    qint64 key(int row) const override { return m_keys.at(row); }
    int rowOf(qint64 key) const override { return int(m_keys.indexOf(key)); }

private:
    ConnectionPtr m_conn;
    QString m_table;
    quint64 m_identity;
    QList<FieldDef> m_cols;
    QVector<qint64> m_keys;
    QString m_select;
};

// Rows of a query that names no single table's fields (joins, expressions): read once, read-only.
std::unique_ptr<detail::Cursor> snapshot(QSqlQuery q)
{
    const QSqlRecord rec = q.record();
    QList<FieldDef> columns;
    for (int i = 0; i < rec.count(); ++i)
        columns.append(MemoField(rec.fieldName(i)));
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> row(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row[i] = q.isNull(i) ? QVariant() : q.value(i);
        rows.append(row);
    }
    return std::make_unique<detail::SnapshotCursor>(columns, rows,
                                                    QStringLiteral("Questi dati non si possono modificare."));
}

class SqliteDatabase : public Database {
public:
    explicit SqliteDatabase(ConnectionPtr c) : m_conn(std::move(c)) {}
    ~SqliteDatabase() override { close(); }

    QString path() const override { return m_conn->path; }
    bool readOnly() const override { return false; }
    bool isOpen() const override { return m_conn->open; }

    void close() override
    {
        if (!m_conn->open)
            return;
        m_conn->open = false;
        {
            QSqlDatabase h = m_conn->handle();
            h.close();
        }
        QSqlDatabase::removeDatabase(m_conn->name);
        const QString file = QFileInfo(m_conn->path).canonicalFilePath();
        if (file.isEmpty() || m_conn->tableIdentities.isEmpty())
            return;
        if (QByteArray print = fingerprint(file); !print.isEmpty())
            closedFiles().insert(file, {print, m_conn->tableIdentities});
    }

    // Listed again when the schema's version moved (another connection changed it) or this
    // connection wrote: a version taken inside a transaction that was rolled back may come again
    // with other tables.
    QStringList tableNames() const override
    {
        QSqlQuery version = m_conn->run(QStringLiteral("PRAGMA schema_version"), {});
        const qint64 attuale = version.next() ? version.value(0).toLongLong() : -1;
        if (attuale >= 0 && attuale == m_conn->tablesVersion)
            return m_conn->tables;
        QSqlQuery q = m_conn->run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                 "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
                                  {});
        QStringList out;
        while (q.next())
            out.append(q.value(0).toString());
        m_conn->tables = out;
        m_conn->tablesVersion = attuale;
        return out;
    }

    QList<FieldDef> fields(const QString &table) const override
    {
        return tableFields(*m_conn, existing(table));
    }

    void createTable(const QString &name, const QList<FieldDef> &fields) override
    {
        if (name.trimmed().isEmpty() || fields.isEmpty())
            throw DbError(err::InvalidName, QStringLiteral("Nome di tabella non valido: '%1'.").arg(name), name);
        if (hasTable(name))
            throw DbError(err::TableExists, QStringLiteral("La %1 esiste già.").arg(describeTable(name)), name);
        QStringList cols;
        for (const FieldDef &f : fields)
            cols.append(sqlName(f.name) + QLatin1Char(' ') + declaredType(f));
        m_conn->writing();
        m_conn->run(QStringLiteral("CREATE TABLE %1 (%2)").arg(sqlName(name), cols.join(", ")), {});
        m_conn->remade(name);
        schemaWritten();
    }

    void addField(const QString &table, const FieldDef &field) override
    {
        m_conn->writing();
        m_conn->run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                        .arg(sqlName(existing(table)), sqlName(field.name), declaredType(field)),
                    {});
        schemaWritten();
    }

    void dropTable(const QString &name) override
    {
        m_conn->writing();
        const QString table = existing(name);
        m_conn->run(QStringLiteral("DROP TABLE %1").arg(sqlName(table)), {});
        m_conn->remade(table);
        schemaWritten();
    }

    std::unique_ptr<Recordset> openRecordset(const QString &tableOrSql, const QVariantList &params) override
    {
        QString text = tableOrSql.trimmed();
        while (text.endsWith(QLatin1Char(';')))
            text = text.chopped(1).trimmed();
        if (!text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || text.size() < 7 ||
            !text.at(6).isSpace()) {
            const QString table = existing(text);
            const QList<FieldDef> cols = tableFields(*m_conn, table);
            return std::make_unique<Recordset>(std::make_unique<TableCursor>(
                m_conn, table, cols, keys(QStringLiteral("SELECT rowid FROM %1").arg(sqlName(table)), params)));
        }
        return select(text, params);
    }

    std::unique_ptr<Recordset> openSnapshot(const QString &sql, const QVariantList &params) override
    {
        return std::make_unique<Recordset>(snapshot(m_conn->run(sql, params)));
    }

    int execute(const QString &sql, const QVariantList &params) override
    {
        m_conn->writing();
        QSqlQuery q = m_conn->run(sql, params);
        if (remakesTables(sql))
            m_conn->remadeAll();
        schemaWritten(); // the statement may be any
        return q.numRowsAffected();
    }

    void setWriteGuard(std::function<void()> guard) override { m_conn->writeGuard = std::move(guard); }

    void beginTransaction() override
    {
        m_conn->writing();
        if (!m_conn->ready().transaction())
            throw DbError(err::SqlError, engineMessage(path(), {}, m_conn->handle().lastError()));
        m_conn->remadeInTransaction = false;
    }
    void commit() override
    {
        if (!m_conn->ready().commit())
            throw DbError(err::SqlError, engineMessage(path(), {}, m_conn->handle().lastError()));
        wrote();
    }
    void rollback() override
    {
        m_conn->handle().rollback();
        if (m_conn->remadeInTransaction)
            m_conn->remadeAll();
        schemaWritten();
    }

    std::unique_ptr<KeptCopy> keepCopy() override { return std::make_unique<MemoryCopy>(m_conn); }

    QSqlDatabase sqlConnection() const override { return m_conn->handle(); }

private:
    void schemaWritten()
    {
        m_conn->tablesVersion = -1;
        wrote();
    }

    QString existing(const QString &table) const
    {
        const QString name = tableName(table);
        if (name.isEmpty())
            throw DbError(err::TableNotFound, QStringLiteral("La %1 non esiste.").arg(describeTable(table)), table);
        return name;
    }

    QVector<qint64> keys(const QString &sql, const QVariantList &params) const
    {
        QSqlQuery q = m_conn->run(sql, params);
        QVector<qint64> out;
        while (q.next())
            out.append(q.value(0).toLongLong());
        return out;
    }

    // A SELECT of plain fields of one table stays updatable: its rows are known by rowid. Anything
    // else is read once.
    std::unique_ptr<Recordset> select(const QString &sql, const QVariantList &params)
    {
        static const QRegularExpression shape(
            QStringLiteral("^SELECT\\s+(.+?)\\s+FROM\\s+(\\[[^\\]]+\\]|\"[^\"]+\"|[\\p{L}\\p{N}_]+)(\\s+.*)?$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption |
                QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression notPlain(QStringLiteral("\\b(JOIN|GROUP|UNION|DISTINCT|HAVING)\\b|^\\s*,"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const auto m = shape.match(sql);
        if (m.hasMatch() && !m.captured(3).contains(notPlain) && !m.captured(1).contains(notPlain)) {
            QString table = m.captured(2);
            if (table.startsWith(QLatin1Char('[')) || table.startsWith(QLatin1Char('"')))
                table = table.mid(1, table.size() - 2);
            table = existing(table);
            const QList<FieldDef> all = tableFields(*m_conn, table);
            QList<FieldDef> cols;
            bool plain = true;
            const QString list = m.captured(1).trimmed();
            if (list == QLatin1String("*")) {
                cols = all;
            } else {
                for (QString c : list.split(QLatin1Char(','))) {
                    c = c.trimmed();
                    if (c.startsWith(QLatin1Char('[')) && c.endsWith(QLatin1Char(']')))
                        c = c.mid(1, c.size() - 2);
                    auto it = std::find_if(all.cbegin(), all.cend(), [&](const FieldDef &f) {
                        return f.name.compare(c, Qt::CaseInsensitive) == 0;
                    });
                    if (it == all.cend()) {
                        plain = false;
                        break;
                    }
                    cols.append(*it);
                }
            }
            if (plain)
                return std::make_unique<Recordset>(std::make_unique<TableCursor>(
                    m_conn, table, cols,
                    keys(QStringLiteral("SELECT rowid FROM %1%2").arg(m.captured(2), m.captured(3)), params)));
        }
        return std::make_unique<Recordset>(snapshot(m_conn->run(sql, params)));
    }

    ConnectionPtr m_conn;
};

} // namespace

bool isSqliteFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

QString describeSqlError(const QString &path, const QSqlError &error, const QString &sql)
{
    return engineMessage(path, sql, error);
}

DatabasePtr openSqliteDatabase(const QString &path, bool create)
{
    static int counter = 0;
    auto conn = std::make_shared<Connection>();
    conn->name = QStringLiteral("schede-db-%1").arg(++counter);
    conn->path = path;
    {
        QSqlDatabase h = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn->name);
        h.setDatabaseName(path);
        h.setConnectOptions(create ? QString() : QStringLiteral("QSQLITE_OPEN_READWRITE"));
        if (!h.open() || !addItalianCollation(h)) {
            const QString why = engineMessage(path, {}, h.lastError());
            h.close();
            h = QSqlDatabase();
            QSqlDatabase::removeDatabase(conn->name);
            throw DbError(err::NotADatabase, why);
        }
    }
    conn->open = true;
    if (const QString file = QFileInfo(path).canonicalFilePath(); !file.isEmpty()) {
        const ClosedFile closed = closedFiles().take(file);
        if (!closed.fingerprint.isEmpty() && closed.fingerprint == fingerprint(file))
            conn->tableIdentities = closed.tableIdentities;
    }
    auto database = std::make_shared<SqliteDatabase>(conn);
    // A file that is not a database only shows itself at the first read.
    try {
        database->tableNames();
    } catch (const DbError &e) {
        database->close();
        throw DbError(err::NotADatabase, e.message());
    }
    return database;
}

} // namespace db
