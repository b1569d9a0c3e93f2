/*
 * A table model that copies every value of a recordset into memory and serves that copy to a view.
 * leggi is the only way data enters, and it does so inside a model reset, so attached views drop
 * their old rows.
 */
#include "classes/register_model.h"

#include "classes/pupil_register.h"
#include "platform/db/recordset.h"

void ModelloRegistro::leggi(db::Recordset *righe)
{
    // Clearing inside the reset keeps views from asking for rows that no longer exist.
    beginResetModel();
    m_campi.clear();
    m_righe.clear();
    if (righe) {
        for (int i = 0; i < righe->fieldCount(); ++i)
            m_campi.append(righe->field(i));
        // Leaves the set's cursor past its last row; a caller that needs a position must set it
        // again.
        for (righe->moveFirst(); !righe->eof(); righe->moveNext()) {
            QVector<QVariant> valori(m_campi.size());
            for (int i = 0; i < m_campi.size(); ++i)
                valori[i] = righe->value(i);
            m_righe.append(valori);
        }
    }
    endResetModel();
}

int ModelloRegistro::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_righe.size());
}

int ModelloRegistro::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_campi.size());
}

QVariant ModelloRegistro::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // Other roles get an invalid QVariant, so the view falls back to its defaults.
    return TestoDelValore(m_righe[index.row()][index.column()]);
}

QVariant ModelloRegistro::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_campi.size() ? m_campi[section].name : QString();
    // Vertical headers are left empty.
    return QString();
}
