#include "platform/db/jet_database.h"

#include "platform/db/collation.h"
#include "platform/db/identifiers.h"
#include "platform/db/jet_contents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <sys/resource.h>

namespace db {

namespace {

const char ReaderProgram[] = "schede-lettore-jet";

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void damaged(const QString &path)
{
    throw DbError(err::NotADatabase, QStringLiteral("Il file %1 è danneggiato e non può essere letto.").arg(shown(path)));
}

QString writeRefusal(const QString &path)
{
    return QStringLiteral("Il file %1 si può solo leggere.").arg(shown(path));
}

[[noreturn]] void refuseWrite(const QString &path)
{
    throw DbError(err::ReadOnly, writeRefusal(path));
}

// Jet's rule for the names of tables and fields: 1 to 64 characters, no leading space, no control
// characters, none of . ! ` [ ]. A name outside it comes from a damaged catalog.
bool isValidJetName(const QString &name)
{
    static const QRegularExpression bad(QStringLiteral("[.!`\\[\\]\\x00-\\x1f]"));
    return !name.isEmpty() && name.size() <= 64 && !name.front().isSpace() && !name.contains(bad);
}

bool namesAreSound(const QList<FieldDef> &fields)
{
    QSet<QString> seen;
    for (const FieldDef &f : fields) {
        if (!isValidJetName(f.name) || seen.contains(f.name.toCaseFolded()))
            return false;
        seen.insert(f.name.toCaseFolded());
    }
    return true;
}

// How far the reader of a Jet file may go before the file counts as damaged. Measured: the reader
// starts in under 64 MB of address space and reads a 3 MB file in 0.13 s of processor time, holding
// one table at a time. The limits leave many times that room (2 s and 0.5 s per MB, 96 MB and 24
// bytes per byte of the file), so that only a reader gone astray (a page chain that loops, a count
// read from a broken page) reaches them, and it does within seconds.
struct Limits {
    qint64 memoryBytes; // address space of the reader process
    int cpuSeconds;
    int wallSeconds;
};

Limits limitsFor(qint64 fileSize)
{
    const int cpu = int(2 + (fileSize >> 20) / 2);
    return {(qint64(96) << 20) + 24 * fileSize, cpu, 10 + 2 * cpu};
}

// Runs the reader on the file and takes back its tables.
QList<JetTable> readInChild(const QString &path, const Limits &limits)
{
    const QString reader = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(ReaderProgram));
    if (!QFileInfo(reader).isExecutable())
        throw DbError(err::NotADatabase, QStringLiteral("Il file %1 non può essere letto: manca il programma %2.")
                                             .arg(shown(path), shown(reader)));
    QProcess process;
    process.setProgram(reader);
    process.setArguments({path});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([limits] {
        // A reader built with AddressSanitizer (SCHEDE_SANITIZE) could not start within the limit:
        // its shadow memory alone reserves terabytes of address space.
#ifndef SCHEDE_SANITIZE
        const rlimit memory{rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes)};
        setrlimit(RLIMIT_AS, &memory);
#endif
        const rlimit cpu{rlim_t(limits.cpuSeconds), rlim_t(limits.cpuSeconds)};
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CPU, &cpu);
        setrlimit(RLIMIT_CORE, &core);
    });
    process.start();
    if (!process.waitForStarted())
        throw DbError(err::NotADatabase, QStringLiteral("Il file %1 non può essere letto: il programma %2 non parte.")
                                             .arg(shown(path), shown(reader)));
    if (!process.waitForFinished(limits.wallSeconds * 1000)) {
        process.kill();
        process.waitForFinished();
        damaged(path);
    }
    QList<JetTable> tables;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        !readJetContents(process.readAllStandardOutput(), tables))
        damaged(path);
    return tables;
}

QString unbracket(const QString &name)
{
    return name.startsWith(QLatin1Char('[')) ? name.mid(1, name.size() - 2) : name;
}

struct SortKey {
    int column;
    bool descending;
};

// Null first, text in Italian order.
int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    if (a.typeId() == QMetaType::QString)
        return compareItalian(a.toString(), b.toString());
    const QPartialOrdering o = QVariant::compare(a, b);
    return o == QPartialOrdering::Less ? -1 : o == QPartialOrdering::Greater ? 1 : 0;
}

// The keys of an ORDER BY list: "field [COLLATE ITALIANO] [ASC|DESC], ...", fields found without
// regard to case; text sorts in Italian order with or without the collation named.
QList<SortKey> sortKeys(const QList<FieldDef> &columns, const QString &orderBy, const QString &path)
{
    static const QRegularExpression item(
        QStringLiteral("^(\\[[^\\]]+\\]|[^\\s\\[\\]]+)(?:\\s+COLLATE\\s+%1)?(?:\\s+(ASC|DESC))?$")
            .arg(QLatin1String(ItalianCollation)),
        QRegularExpression::CaseInsensitiveOption);
    QList<SortKey> keys;
    for (const QString &part : orderBy.split(QLatin1Char(','))) {
        const auto m = item.match(part.trimmed());
        const QString name = m.hasMatch() ? unbracket(m.captured(1)) : part.trimmed();
        const auto col = std::find_if(columns.cbegin(), columns.cend(), [&](const FieldDef &f) {
            return f.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!m.hasMatch() || col == columns.cend())
            throw DbError(err::ItemNotFound,
                          QStringLiteral("Nel file %1 manca il campo %2 su cui ordinare.").arg(shown(path), name), name);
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

// A Jet file read whole into memory.
class JetDatabase : public Database {
public:
    JetDatabase(QList<JetTable> tables, QString path) : m_tables(std::move(tables)), m_path(std::move(path)) {}

    QString path() const override { return m_path; }
    bool readOnly() const override { return true; }
    bool isOpen() const override { return m_open; }

    void close() override
    {
        m_tables.clear();
        m_open = false;
    }

    QStringList tableNames() const override
    {
        QStringList out;
        for (const JetTable &t : m_tables)
            out.append(t.name);
        return out;
    }

    QList<FieldDef> fields(const QString &table) const override { return find(table).fields; }

    void createTable(const QString &, const QList<FieldDef> &) override { refuseWrite(m_path); }
    void addField(const QString &, const FieldDef &) override { refuseWrite(m_path); }
    void dropTable(const QString &) override { refuseWrite(m_path); }
    int execute(const QString &, const QVariantList &) override { refuseWrite(m_path); }
    void beginTransaction() override { refuseWrite(m_path); }
    void commit() override { refuseWrite(m_path); }
    void rollback() override { refuseWrite(m_path); }
    std::unique_ptr<KeptCopy> keepCopy() override { refuseWrite(m_path); }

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
            return recordsetOver(find(text));

        const auto m = select.match(text);
        if (!m.hasMatch() || !params.isEmpty())
            throw DbError(err::SqlError,
                          QStringLiteral("Il file %1 si legge solo tabella per tabella, senza condizioni.").arg(shown(m_path)));
        const JetTable &t = find(unbracket(m.captured(1)));
        QVector<QVector<QVariant>> rows = t.rows;
        if (m.hasCaptured(2))
            sortRows(rows, sortKeys(t.fields, m.captured(2), m_path));
        return std::make_unique<Recordset>(
            std::make_unique<detail::SnapshotCursor>(t.fields, std::move(rows), writeRefusal(m_path)));
    }

private:
    std::unique_ptr<Recordset> recordsetOver(const JetTable &t) const
    {
        return std::make_unique<Recordset>(std::make_unique<detail::SnapshotCursor>(t.fields, t.rows, writeRefusal(m_path)));
    }

    const JetTable &find(const QString &name) const
    {
        if (!m_open)
            throw DbError(err::FileNotFound, QStringLiteral("Il file %1 è chiuso.").arg(shown(m_path)));
        const QStringList names = tableNames();
        if (const qsizetype i = names.indexOf(nameAmong(names, name)); i >= 0) {
            if (m_tables.at(i).damaged)
                damaged(m_path);
            return m_tables.at(i);
        }
        throw DbError(err::TableNotFound, QStringLiteral("Nel file %1 manca la tabella '%2'.").arg(shown(m_path), name), name);
    }

    QList<JetTable> m_tables;
    QString m_path;
    bool m_open = true;
};

} // namespace

DatabasePtr openJetDatabase(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw DbError(err::FileNotFound, QStringLiteral("Il file %1 non esiste.").arg(shown(path)));
    if (!isJetFile(path))
        damaged(path);
    QList<JetTable> tables = readInChild(file.absoluteFilePath(), limitsFor(file.size()));
    // What the reader hands over is checked, not trusted: names as Jet allows them, each once, and
    // rows as wide as their table.
    QSet<QString> names;
    for (JetTable &t : tables) {
        const QString folded = t.name.toCaseFolded();
        if (!isValidJetName(t.name) || names.contains(folded))
            damaged(path);
        names.insert(folded);
        if (!t.damaged && !namesAreSound(t.fields))
            t = JetTable{t.name, {}, {}, true};
        for (const auto &row : std::as_const(t.rows))
            if (row.size() != t.fields.size())
                damaged(path);
    }
    return std::make_shared<JetDatabase>(std::move(tables), path);
}

bool isJetFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = f.read(0x15).mid(4, 16);
    return text == QByteArray("Standard Jet DB\0", 16) || text == QByteArray("Standard ACE DB\0", 16);
}

} // namespace db
