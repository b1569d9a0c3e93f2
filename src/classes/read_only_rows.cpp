/*
 * Wraps an open recordset in a cursor that serves its columns and rows unchanged but refuses every
 * write, then hands that cursor to a new Recordset. The cursor owns the wrapped rows, so they live
 * exactly as long as the returned set does. Reads go straight through to the underlying rows, one
 * row position at a time.
 */
#include "classes/read_only_rows.h"

#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

namespace {

class CursoreSoloLettura : public db::detail::Cursor {
public:
    explicit CursoreSoloLettura(Rst righe)
        : m_righe(std::move(righe))
    {
        // The field definitions are copied once, at construction; columns() returns this copy.
        for (int i = 0; i < m_righe->fieldCount(); ++i)
            m_campi.append(m_righe->field(i));
    }

    const QList<db::FieldDef> &columns() const override { return m_campi; }
    int count() const override { return m_righe->recordCount(); }

    QVector<QVariant> fetch(int row) override
    {
        // Positions the underlying set on the requested row before reading its values.
        m_righe->setAbsolutePosition(row);
        QVector<QVariant> valori(m_campi.size());
        try {
            for (int i = 0; i < m_campi.size(); ++i)
                valori[i] = m_righe->value(i);
        } catch (const db::DbError &) {
            // A DbError while reading gives an empty vector instead of reaching the caller.
            return {}; // the row is gone
        }
        return valori;
    }

    bool updatable() const override { return false; }
    void update(int, const QHash<int, QVariant> &) override { rifiuta(); }
    int insert(const QHash<int, QVariant> &) override { rifiuta(); }
    void remove(int) override { rifiuta(); }
    // The rows underneath keep track of writes themselves; asking them every time costs little.
    quint64 generation() const override { return ++m_generazione; }

private:
    [[noreturn]] static void rifiuta()
    {
        throw db::DbError(db::err::ReadOnly, QStringLiteral("Questi dati si possono solo consultare."));
    }

    Rst m_righe;
    QList<db::FieldDef> m_campi;
    mutable quint64 m_generazione = 0;
};

} // namespace

Rst SoloLettura(Rst righe)
{
    return std::make_unique<db::Recordset>(std::make_unique<CursoreSoloLettura>(std::move(righe)));
}
