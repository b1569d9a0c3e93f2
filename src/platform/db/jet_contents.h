#pragma once

#include "platform/db/fielddef.h"

#include <QIODevice>
#include <QVariant>
#include <QVector>

namespace db {

// One table of a Jet file as the reader hands it over: its fields and all its rows, or only its
// name when it could not be read whole.
struct JetTable {
    QString name;
    QList<FieldDef> fields;
    QVector<QVector<QVariant>> rows;
    bool damaged = false;
};

// The reader program writes a Jet file's tables, in catalog order, one at a time (so that it never
// holds more than one table) and then an end mark; the program reads them back.
class JetContentsWriter {
public:
    explicit JetContentsWriter(QIODevice *out);
    void write(const JetTable &table);
    // Writes the end mark; true when everything reached the device.
    bool finish();

private:
    QIODevice *m_out;
};

// Reads what the writer wrote; false when the data is cut short or malformed.
bool readJetContents(const QByteArray &data, QList<JetTable> &tables);

} // namespace db
