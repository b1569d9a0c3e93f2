/*
 * Turns the readable CSV sources of the shipped databases into database files. For each source
 * folder that the data folder lacks, order.txt gives the tables in creation order, each CSV is
 * parsed into typed fields and rows, and all of it is written in one transaction to a partial file
 * that is then renamed into place. Bad input throws std::runtime_error naming the file and line.
 */
#include "main/default_data.h"

#include "platform/db/database.h"
#include "platform/db/jet_convert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace defaultdata {

namespace {

[[noreturn]] void fail(const QString &file, int line, const QString &why)
{
    throw std::runtime_error(QStringLiteral("%1, riga %2: %3").arg(file).arg(line).arg(why).toStdString());
}

// One CSV record; a cell is null when it was empty and unquoted.
QList<QVariant> nextRecord(const QString &text, qsizetype &pos, int &line, const QString &file)
{
    // Reads from pos up to an unquoted line break and leaves pos after it. A quoted cell may span
    // lines, which still advance the line count, and a doubled quote inside it gives one quote.
    // Example: the line a,"", gives "a", an empty text, and then a null cell.
    QList<QVariant> cells;
    QString cell;
    bool quoted = false, wasQuoted = false;
    auto endCell = [&] {
        cells.append(cell.isEmpty() && !wasQuoted ? QVariant() : QVariant(cell));
        cell.clear();
        wasQuoted = false;
    };
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (pos < text.size() && text.at(pos) == QLatin1Char('"')) {
                    cell += c;
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote after other characters of an unquoted cell is refused.
            if (!cell.isEmpty())
                fail(file, line, QStringLiteral("virgolette dentro un campo non racchiuso"));
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            endCell();
        } else if (c == QLatin1Char('\n')) {
            ++line;
            break;
        } else if (c != QLatin1Char('\r')) {
            cell += c;
        }
    }
    // The text ended inside a quoted cell.
    if (quoted)
        fail(file, line, QStringLiteral("virgolette non chiuse"));
    endCell();
    return cells;
}

db::FieldDef parseField(const QString &spec, const QString &file)
{
    static const QRegularExpression re(QStringLiteral("^([^:]+):(Text\\((\\d+)\\)|Memo|Integer|Long|Single|Double|Date|YesNo)$"));
    const auto m = re.match(spec.trimmed());
    if (!m.hasMatch())
        fail(file, 1, QStringLiteral("campo non valido: '%1'").arg(spec));
    const QString name = m.captured(1), type = m.captured(2);
    if (type.startsWith(QLatin1String("Text")))
        return db::TextField(name, m.captured(3).toInt());
    if (type == QLatin1String("Memo"))
        return db::MemoField(name);
    if (type == QLatin1String("Integer"))
        return db::IntegerField(name);
    if (type == QLatin1String("Long"))
        return db::LongField(name);
    if (type == QLatin1String("Single"))
        return db::SingleField(name);
    if (type == QLatin1String("Double"))
        return db::DoubleField(name);
    if (type == QLatin1String("Date"))
        return db::DateField(name);
    return db::YesNoField(name);
}

void loadDatabase(const QString &sourceDir, const QString &target)
{
    QFile orderFile(QDir(sourceDir).filePath(QStringLiteral("order.txt")));
    if (!orderFile.open(QIODevice::ReadOnly))
        fail(orderFile.fileName(), 0, QStringLiteral("file mancante"));
    QStringList tables;
    // Names are trimmed and blank lines are skipped.
    for (const QString &l : QString::fromUtf8(orderFile.readAll()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            tables.append(l.trimmed());

    // Every CSV is read before any file is created, so a bad source fails with nothing written.
    QList<TableSource> sources;
    for (const QString &t : tables)
        sources.append(readTableSource(QDir(sourceDir).filePath(t + QStringLiteral(".csv")), t));

    // Built under a temporary name and renamed at the end, so a failure leaves no half database.
    const QString partial = db::partialFile(target);
    // Removes a partial file left by an earlier failed run.
    QFile::remove(partial);
    try {
        db::DatabasePtr database = db::createDatabase(partial);
        database->beginTransaction();
        for (const TableSource &s : sources) {
            database->createTable(s.name, s.fields);
            auto rs = database->openRecordset(s.name);
            for (const QVariantList &row : s.rows) {
                rs->addNew();
                // Cells are set by position, in the header's field order.
                for (int i = 0; i < row.size(); ++i)
                    rs->setValue(i, row[i]);
                rs->update();
            }
        }
        database->commit();
        database->close();
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // QFile::rename does not replace an existing file; callers pass only targets that are missing.
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        fail(target, 0, QStringLiteral("impossibile creare il file"));
    }
}

} // namespace

TableSource readTableSource(const QString &csvPath, const QString &tableName)
{
    QFile f(csvPath);
    if (!f.open(QIODevice::ReadOnly))
        fail(csvPath, 0, QStringLiteral("file mancante"));
    const QString text = QString::fromUtf8(f.readAll());
    qsizetype pos = 0;
    int line = 1;
    TableSource out;
    out.name = tableName;
    for (const QVariant &spec : nextRecord(text, pos, line, csvPath))
        out.fields.append(parseField(spec.toString(), csvPath));
    while (pos < text.size()) {
        // The record's first line, kept because a quoted line break moves line forward before an
        // error can be reported.
        const int first = line;
        QList<QVariant> cells = nextRecord(text, pos, line, csvPath);
        // A blank line parses as one null cell. In a one-field table, a row whose only cell is
        // empty and unquoted is skipped the same way.
        if (cells.size() == 1 && cells.first().isNull())
            continue; // blank line
        if (cells.size() != out.fields.size())
            fail(csvPath, first,
                 QStringLiteral("%1 campi invece di %2").arg(cells.size()).arg(out.fields.size()));
        out.rows.append(cells);
    }
    return out;
}

QStringList missingDatabases(const QString &sourceFolder, const QString &dataFolder)
{
    QStringList missing;
    // Each subfolder, in name order, names a database: DBscuola gives DBscuola.mdb.
    for (const QString &name : QDir(sourceFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString file = name + QStringLiteral(".mdb");
        if (!QFileInfo::exists(db::resolveFile(dataFolder, file)))
            missing.append(file);
    }
    return missing;
}

QStringList createMissingDatabases(const QString &sourceFolder, const QString &dataFolder)
{
    const QStringList missing = missingDatabases(sourceFolder, dataFolder);
    // completeBaseName turns the .mdb name back into the folder name. The first database that
    // fails throws and stops the loop, and the ones already created stay.
    for (const QString &file : missing)
        loadDatabase(QDir(sourceFolder).filePath(QFileInfo(file).completeBaseName()), db::resolveFile(dataFolder, file));
    return missing;
}

} // namespace defaultdata
