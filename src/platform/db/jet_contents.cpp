/*
 * Serialises Jet tables to a byte stream and parses them back, with QDataStream fixed at one
 * version so writer and reader encode alike. The stream holds a magic number, then for each table
 * a true flag, its name, damaged flag, field definitions, row count and values row by row, and
 * finally a false flag. The writer's constructor writes the magic, so write() calls follow it and
 * finish() comes once after the last table.
 */
#include "platform/db/jet_contents.h"

#include <QDataStream>

namespace db {

namespace {

constexpr quint32 Magic = 0x4a455431; // "JET1"
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

void prepare(QDataStream &s) { s.setVersion(StreamVersion); }

} // namespace

JetContentsWriter::JetContentsWriter(QIODevice *out) : m_out(out)
{
    // Each call makes a fresh QDataStream over the same device, and the device keeps its position,
    // so successive calls append in order.
    QDataStream s(m_out);
    prepare(s);
    s << Magic;
}

void JetContentsWriter::write(const JetTable &table)
{
    QDataStream s(m_out);
    prepare(s);
    s << true << table.name << table.damaged << qint32(table.fields.size());
    for (const FieldDef &f : table.fields)
        s << f.name << qint32(f.type) << qint32(f.size);
    s << qint64(table.rows.size());
    // Values go row after row with no per-row count; the reader takes the field count as each
    // row's width.
    for (const QVector<QVariant> &row : table.rows)
        for (const QVariant &v : row)
            s << v;
}

bool JetContentsWriter::finish()
{
    QDataStream s(m_out);
    prepare(s);
    s << false;
    return s.status() == QDataStream::Ok;
}

bool readJetContents(const QByteArray &data, QList<JetTable> &tables)
{
    QDataStream s(data);
    prepare(s);
    quint32 magic = 0;
    s >> magic;
    if (magic != Magic)
        return false;
    for (;;) {
        bool more = false;
        s >> more;
        if (s.status() != QDataStream::Ok)
            return false;
        if (!more)
            return s.atEnd();
        JetTable t;
        qint32 fieldCount = 0;
        s >> t.name >> t.damaged >> fieldCount;
        // A table with more than 255 fields, beyond what Jet allows, is taken as corruption.
        if (s.status() != QDataStream::Ok || fieldCount < 0 || fieldCount > 255)
            return false;
        for (qint32 i = 0; i < fieldCount; ++i) {
            FieldDef f;
            qint32 type = 0, size = 0;
            s >> f.name >> type >> size;
            // An out-of-range number, such as 8 past YesNo's 7, would otherwise make an invalid
            // enumerator.
            if (type < int(FieldType::Text) || type > int(FieldType::YesNo))
                return false;
            f.type = FieldType(type);
            f.size = size;
            t.fields.append(f);
        }
        qint64 rowCount = 0;
        s >> rowCount;
        // Every value takes at least a few bytes: a count beyond what is left is a broken stream.
        if (s.status() != QDataStream::Ok || rowCount < 0 || rowCount > data.size() || (fieldCount == 0 && rowCount > 0))
            return false;
        t.rows.reserve(rowCount);
        for (qint64 r = 0; r < rowCount; ++r) {
            // Each row is filled to fieldCount values. A stream cut mid-row leaves the status not
            // Ok, and the read fails. Tables read before a failure stay appended to `tables`.
            QVector<QVariant> row(fieldCount);
            for (QVariant &v : row)
                s >> v;
            if (s.status() != QDataStream::Ok)
                return false;
            t.rows.append(std::move(row));
        }
        tables.append(std::move(t));
    }
}

} // namespace db
