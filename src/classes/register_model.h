#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVector>

#include "platform/db/fielddef.h"

namespace db {
class Recordset;
}

// The rows of the pupil register as the grid shows them: column k is field k of the class table
// (the grid's fixed column is the view's row header), the headings are the field names. The model
// holds what it read; the window has it read again after every store.
class ModelloRegistro : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Reads every row of the set, in its order; nothing when there is no set.
    void leggi(db::Recordset *righe);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QVariant &valore(int riga, int campo) const { return m_righe[riga][campo]; }

private:
    QList<db::FieldDef> m_campi;
    QVector<QVector<QVariant>> m_righe;
};
