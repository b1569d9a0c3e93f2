/*
 * Shows one database table in an editable grid. A QSqlTableModel subclass reads every row by its
 * rowid, writes each edit at once and keeps a trailing empty row for typing new rows; a table
 * view, a line-edit delegate and a row navigation bar work over it. Values of a new row the
 * database refused are captured by rigaInSospeso before the model is reset or replaced, then put
 * back by riprendiRigaInSospeso with writing suppressed. An insert may fill empty fields through
 * the ValoriRigaNuova callback and records its rowid; selectRow then reads that one row back
 * through a rowid-only SELECT, and submit appends a fresh empty row. The grid rebuilds column
 * visibility and widths after every model reset.
 */
#include "libraries/data_grid.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace libraries {

namespace {

// Column 0 of the model holds the rowid; the table's fields follow.
const int ColonnaRowid = 0;

// The values of a new row, one a line under their column's heading.
QString ElencoValori(const QList<ModelloTabella::ValoreInSospeso> &valori)
{
    // Example: values Titolo "x" and Anno 5 give the two lines Titolo: «x» and Anno: «5»; an empty
    // list gives an empty string.
    QStringList righe;
    for (const ModelloTabella::ValoreInSospeso &v : valori)
        righe.append(QStringLiteral("%1: «%2»").arg(v.intestazione, v.valore.toString()));
    return righe.join(QLatin1Char('\n'));
}

} // namespace

// The base model runs on the connection the database object hands out; m_db is kept for field
// definitions, table names and the path used in error text.
ModelloTabella::ModelloTabella(db::DatabasePtr database, QObject *parent)
    : QSqlTableModel(parent, database->sqlConnection()), m_db(std::move(database))
{
    // Edits are applied per field rather than held for a whole row or a manual submit, which the
    // refusal handling in submit and the new-row logic build on.
    setEditStrategy(OnFieldChange);
}

// The condition and order are pasted into the SELECT as raw SQL; nothing is read here, only by
// leggi.
void ModelloTabella::imposta(const QString &tabella, const QString &condizione, const QString &ordine)
{
    // A new row the database refused: read again, the same table takes it back; another one
    // cannot, and what it held is named.
    // A table that is not there changes nothing: the grid stays on the table it shows.
    QList<db::FieldDef> campi = m_db->fields(tabella);
    // Taken before setTable, which resets the model and drops the unwritten new row along with its
    // values.
    const QList<ValoreInSospeso> inSospeso = rigaInSospeso();
    const QString nome = m_db->tableName(tabella);
    // The names are compared without case: "ClasseAq1" after "classeaq1" counts as the same table,
    // so the values wait in m_daRiprendere for the next leggi instead of being reported.
    if (!inSospeso.isEmpty() && nome.compare(tableName(), Qt::CaseInsensitive) != 0)
        ui::MsgBox(QStringLiteral("La riga nuova della tabella '%1' non era stata accettata dal database: passando a "
                                  "un'altra tabella, questi suoi valori non sono stati conservati.\n\n%2")
                       .arg(tableName(), ElencoValori(inSospeso)));
    else
        m_daRiprendere = inSospeso;
    // Lowered before the reset so that rigaNuova and righeDati never treat a stored row as the
    // empty one.
    m_conRigaNuova = false;
    setTable(nome);
    m_campi = std::move(campi);
    setFilter(condizione);
    // The order is kept here for selectStatement, which appends it as ORDER BY, rather than going
    // through the base class's sort.
    m_ordine = ordine;
}

// The copy gets the same parent, headings and new-row callback, then the same view. If imposta
// throws, the copy has no table, and its leggi returns false without reading.
ModelloTabella *ModelloTabella::copiaSu(db::DatabasePtr database) const
{
    auto *copia = new ModelloTabella(std::move(database), QObject::parent());
    copia->m_intestazioni = m_intestazioni;
    copia->m_valoriRigaNuova = m_valoriRigaNuova;
    if (!tableName().isEmpty()) {
        try {
            copia->imposta(tableName(), filter(), m_ordine);
        } catch (const db::DbError &) {
        }
    }
    return copia;
}

// Always selects the rowid first under its own name, so column 0 is the rowid whatever the table's
// columns. While m_rileggi holds, say, 42, the filter is replaced: SELECT rowid AS rowid, * FROM
// the escaped table name, WHERE rowid = 42, then any ORDER BY. This is how selectRow reads back
// one inserted row.
QString ModelloTabella::selectStatement() const
{
    QString sql = QStringLiteral("SELECT rowid AS rowid, * FROM ")
                  + database().driver()->escapeIdentifier(tableName(), QSqlDriver::TableName);
    const QString condizione = m_rileggi ? QStringLiteral("rowid = %1").arg(*m_rileggi) : filter();
    if (!condizione.isEmpty())
        sql += QStringLiteral(" WHERE ") + condizione;
    if (!m_ordine.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_ordine;
    return sql;
}

bool ModelloTabella::leggi()
{
    // Pending edits are written first. A refused change to a stored row is thus already reverted
    // by submit, so only a refused new row can remain.
    scriviModifiche();
    // A new row the database still refuses is typed back into the new row once it is read.
    QList<ValoreInSospeso> inSospeso = std::exchange(m_daRiprendere, {});
    if (inSospeso.isEmpty())
        inSospeso = rigaInSospeso();
    // select rebuilds every row; the flag is raised again only by aggiungiRigaNuova.
    m_conRigaNuova = false;
    // A table that is not there has been reported by whoever chose it: the grid stays empty.
    if (tableName().isEmpty())
        return false;
    if (!select()) {
        ui::MsgBox(QStringLiteral("Non riesco a leggere la tabella '%1'. %2")
                       .arg(tableName(), db::describeSqlError(m_db->path(), lastError(), selectStatement())));
        return false;
    }
    // Every row is fetched, so rowCount is the real count and the empty row appended next comes
    // after the last stored row.
    while (canFetchMore())
        fetchMore();
    QSqlIndex chiave(tableName());
    chiave.append(record().field(ColonnaRowid));
    // The key is the rowid column, so the base class locates rows by rowid when it updates or
    // deletes them.
    setPrimaryKey(chiave);
    aggiungiRigaNuova();
    // Put back only once the empty row exists, since riprendiRigaInSospeso writes into the last
    // row.
    if (!inSospeso.isEmpty())
        riprendiRigaInSospeso(inSospeso, tableName());
    return true;
}

void ModelloTabella::aggiungiRigaNuova()
{
    m_conRigaNuova = false;
    // If the model refuses the row, the flag stays down and the grid simply has no new row.
    if (!insertRow(rowCount()))
        return;
    m_conRigaNuova = true;
    // Nothing is typed in it yet: it counts as written, and from now on every change to it is
    // written at once like a change to any other row.
    QSqlTableModel::submit();
}

bool ModelloTabella::scriviModifiche()
{
    // A clean model returns true without calling submit at all.
    return isDirty() ? submit() : true;
}

bool ModelloTabella::submit()
{
    // Set only while riprendiRigaInSospeso puts values back, so the view's submits during that
    // time write nothing.
    if (m_senzaScrivere)
        return true;
    const bool ok = QSqlTableModel::submit();
    if (!ok) {
        // The same refusal, tried again as the user moves on, is told once.
        if (!m_rifiutoDetto)
            segnalaErrore();
        // Stays set until setData accepts a new value or a write succeeds.
        m_rifiutoDetto = true;
        // A refused change of a stored row goes back to the stored value, so that the grid shows
        // what the table holds; a refused new row keeps what was typed, to be put right.
        for (int r = 0; r < righeDati(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                if (isDirty(index(r, c))) {
                    // Only stored rows are scanned, because righeDati leaves out the new row.
                    // revertRow drops the row's cached change, and break moves on to the next row.
                    // The new row stays dirty so that rigaInSospeso can still find its values.
                    revertRow(r);
                    break;
                }
    }
    if (ok)
        m_rifiutoDetto = false;
    // Set by selectRow once an inserted row has been read back: only then, after the base submit
    // is done with the cache, does a fresh empty row follow.
    if (m_rigaAggiunta) {
        m_rigaAggiunta = false;
        aggiungiRigaNuova();
    }
    return ok;
}

bool ModelloTabella::insertRowIntoTable(const QSqlRecord &values)
{
    // No generated field means nothing was typed, so the empty new row reports success with no
    // INSERT.
    bool qualcosa = false;
    for (int i = 0; i < values.count(); ++i)
        qualcosa = qualcosa || values.isGenerated(i);
    if (!qualcosa)
        return true;
    QSqlRecord riga = values;
    if (m_valoriRigaNuova) {
        // A field counts as typed when it is generated and not Null.
        const auto digitato = [&riga](int i) { return riga.isGenerated(i) && !riga.isNull(i); };
        QVariantMap digitati;
        for (int i = 0; i < riga.count(); ++i)
            if (i != ColonnaRowid && digitato(i))
                digitati.insert(riga.fieldName(i).toLower(), riga.value(i));
        // The callback gets lower-case field names, without the rowid or empty fields.
        const QVariantMap aggiunti = m_valoriRigaNuova(*m_db, tableName(), digitati);
        for (auto it = aggiunti.cbegin(); it != aggiunti.cend(); ++it) {
            const int i = colonna(it.key());
            // Callback values fill only untyped fields. i > ColonnaRowid skips both the rowid and
            // names the model lacks (-1). Example: typed {indicatore: "x"} and a callback result
            // {tipo: 3, ordine: 0} insert all three values.
            if (i > ColonnaRowid && !digitato(i)) {
                riga.setValue(i, it.value());
                riga.setGenerated(i, true);
            }
        }
    }
    if (!QSqlTableModel::insertRowIntoTable(riga))
        return false;
    QSqlQuery q(database());
    // last_insert_rowid on the same connection gives the rowid of this INSERT; selectRow uses it
    // to read the row back.
    if (q.exec(QStringLiteral("SELECT last_insert_rowid()")) && q.next())
        m_inserita = q.value(0).toLongLong();
    db::markWritten();
    return true;
}

bool ModelloTabella::updateRowInTable(int row, const QSqlRecord &values)
{
    // What is typed into the new row makes it a row of the table.
    if (rigaNuova(row) && record(row).isNull(ColonnaRowid))
        return insertRowIntoTable(values);
    if (!QSqlTableModel::updateRowInTable(row, values))
        return false;
    db::markWritten();
    return true;
}

bool ModelloTabella::selectRow(int row)
{
    // Stored rows, and a new row that already has a rowid, are read through the base class as
    // usual.
    if (!rigaNuova(row) || !record(row).isNull(ColonnaRowid))
        return QSqlTableModel::selectRow(row);
    // The new row: read back the row just inserted by its rowid; a new row with nothing typed in
    // it stays as it is.
    if (!m_inserita)
        return true;
    // m_rileggi makes selectStatement read only the inserted row. Both optionals are cleared
    // whatever the outcome, and only success lets submit append the next empty row.
    m_rileggi = m_inserita;
    m_inserita.reset();
    const bool ok = QSqlTableModel::selectRow(row);
    m_rileggi.reset();
    m_rigaAggiunta = ok;
    return ok;
}

bool ModelloTabella::eliminaRighe(const QList<int> &righe)
{
    // A write refused has been told and leaves only the new row pending, which the read keeps.
    bool ok = scriviModifiche();
    QList<qint64> chiavi;
    for (int r : righe)
        if (!rigaNuova(r) && !record(r).isNull(ColonnaRowid))
            chiavi.append(record(r).value(ColonnaRowid).toLongLong());
    QSqlQuery q(database());
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?")
                  .arg(database().driver()->escapeIdentifier(tableName(), QSqlDriver::TableName)));
    for (qint64 chiave : chiavi) {
        q.addBindValue(chiave);
        // The first refused DELETE stops the loop, and the rows deleted before it stay deleted.
        if (!q.exec()) {
            ui::MsgBox(QStringLiteral("Il database non ha accettato la modifica. ")
                       + db::describeSqlError(m_db->path(), q.lastError(), q.lastQuery()));
            ok = false;
            break;
        }
    }
    // Any DELETE attempted counts as a write for the open record sets.
    if (!chiavi.isEmpty())
        db::markWritten();
    // The table is reread in every case. The result is false if the write, a delete or the read
    // failed.
    return leggi() && ok;
}

QList<ModelloTabella::ValoreInSospeso> ModelloTabella::rigaInSospeso() const
{
    QList<ValoreInSospeso> valori;
    const int riga = rowCount() - 1;
    // Only the last row, and only while it is the new row; otherwise the list is empty.
    if (!rigaNuova(riga))
        return valori;
    const QSqlRecord r = record(riga);
    for (int c = 0; c < r.count(); ++c)
        if (c != ColonnaRowid && isDirty(index(riga, c)) && r.isGenerated(c) && !r.isNull(c))
            valori.append({r.fieldName(c), headerData(c, Qt::Horizontal).toString(), r.value(c)});
    return valori;
}

void ModelloTabella::riprendiRigaInSospeso(const QList<ValoreInSospeso> &valori, const QString &tabella)
{
    const int riga = rowCount() - 1;
    QList<ValoreInSospeso> persi;
    // While set, the base setData marks cells dirty but submit writes nothing, so the values stay
    // pending as they were in the old model.
    m_senzaScrivere = true;
    for (const ValoreInSospeso &v : valori) {
        const db::FieldDef *definizione = campo(v.campo);
        const int c = colonna(v.campo);
        bool ripreso = false;
        if (rigaNuova(riga) && definizione && c > ColonnaRowid) {
            try {
                // Each value is matched by field name and converted for this table's field;
                // convertForField may throw DbError.
                ripreso = QSqlTableModel::setData(index(riga, c), db::convertForField(*definizione, v.valore));
            } catch (const db::DbError &) {
            }
        }
        // A value is lost when there is no new row, the field is unknown or is the rowid, the
        // conversion fails or the model refuses it.
        if (!ripreso)
            persi.append(v);
    }
    m_senzaScrivere = false;
    if (!persi.isEmpty())
        ui::MsgBox(QStringLiteral("La riga nuova della tabella '%1' non era stata accettata dal database e, ora che "
                                  "gli archivi sono stati riaperti, questi suoi valori non si possono più scrivere "
                                  "nella tabella: non sono stati conservati.\n\n%2")
                       .arg(tabella, ElencoValori(persi)));
}

int ModelloTabella::righeDati() const
{
    // Example: 10 stored rows plus the new row give rowCount 11 and righeDati 10.
    return rowCount() - (m_conRigaNuova ? 1 : 0);
}

bool ModelloTabella::rigaNuova(int riga) const
{
    // Always false while no new row is shown.
    return m_conRigaNuova && riga == rowCount() - 1;
}

int ModelloTabella::lunghezzaMassima(int colonna) const
{
    const db::FieldDef *definizione = campo(record().fieldName(colonna));
    // Also 0 when the column has no field definition, as for the rowid column.
    return definizione && definizione->type == db::FieldType::Text ? definizione->size : 0;
}

int ModelloTabella::colonna(const QString &campo) const
{
    // A linear search over the model's record, which includes the rowid at column 0.
    const QSqlRecord r = record();
    for (int c = 0; c < r.count(); ++c)
        if (r.fieldName(c).compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

const db::FieldDef *ModelloTabella::campo(const QString &nome) const
{
    const auto trovato = std::find_if(m_campi.cbegin(), m_campi.cend(), [&](const db::FieldDef &f) {
        return f.name.compare(nome, Qt::CaseInsensitive) == 0;
    });
    // Points into m_campi and stays valid only until imposta replaces that list.
    return trovato == m_campi.cend() ? nullptr : &*trovato;
}

void ModelloTabella::setIntestazione(const QString &campo, const QString &testo)
{
    // Stored in lower case so that headerData finds it whatever case the record uses.
    m_intestazioni.insert(campo.toLower(), testo);
}

bool ModelloTabella::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only EditRole edits are checked; other roles go straight to the base class.
    if (role != Qt::EditRole || !index.isValid())
        return QSqlTableModel::setData(index, value, role);
    const db::FieldDef *definizione = campo(record().fieldName(index.column()));
    // The rowid and any column with no field definition refuse every edit.
    if (index.column() == ColonnaRowid || !definizione)
        return false;
    QVariant valore = value;
    // An emptied cell becomes Null before conversion, so clearing a cell stores Null.
    if (valore.typeId() == QMetaType::QString && valore.toString().isEmpty())
        valore = QVariant();
    try {
        valore = db::convertForField(*definizione, valore);
    } catch (const db::DbError &e) {
        // A value that does not fit its field is shown in a message and refused, and the cell
        // keeps its old value.
        ui::MsgBox(e.message());
        return false;
    }
    // Passing through an empty cell of the new row does not make a row.
    if (rigaNuova(index.row()) && valore.isNull() && QSqlTableModel::data(index, role).isNull())
        return true;
    // A new value makes a later refusal worth reporting again.
    m_rifiutoDetto = false;
    return QSqlTableModel::setData(index, valore, role);
}

Qt::ItemFlags ModelloTabella::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (index.column() == ColonnaRowid)
        f &= ~Qt::ItemIsEditable;
    return f;
}

QVariant ModelloTabella::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QSqlTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return rigaNuova(section) ? QStringLiteral("*") : QString();
    const QString nome = record().fieldName(section);
    // Heading from setIntestazione under the lower-case field name, or the field name itself.
    return m_intestazioni.value(nome.toLower(), nome);
}

void ModelloTabella::segnalaErrore()
{
    // Reports the model's last error along with the SELECT for the current table.
    ui::MsgBox(QStringLiteral("Il database non ha accettato la modifica. ")
               + db::describeSqlError(m_db->path(), lastError(), selectStatement()));
}

QWidget *EditorCelle::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    // A Text field takes no more than its size: typing stops there, rather than a longer text being
    // refused and lost on leaving the cell.
    if (const auto *modello = qobject_cast<const ModelloTabella *>(index.model()))
        if (const int massimo = modello->lunghezzaMassima(index.column()); massimo > 0)
            editor->setMaxLength(massimo);
    // m_aperto is a QPointer, so it becomes null once the view destroys this editor.
    m_aperto = editor;
    return editor;
}

void EditorCelle::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Every cell is edited as text; Null as an empty one.
    const QString testo = index.data(Qt::EditRole).toString();
    auto *casella = static_cast<QLineEdit *>(editor);
    // A stored text is never cut to the limit: the cell would write it back shorter.
    casella->setMaxLength(std::max(casella->maxLength(), int(testo.size())));
    casella->setText(testo);
}

GrigliaDati::GrigliaDati(QWidget *parent)
    : QTableView(parent), m_editor(new EditorCelle(this))
{
    // The delegate's parent is the view, so it lives as long as the view.
    setItemDelegate(m_editor);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
}

void GrigliaDati::setModello(ModelloTabella *modello)
{
    m_modello = modello;
    setModel(modello);
    // preparaColonne runs again after every reset, since select and setTable rebuild the columns.
    connect(modello, &QAbstractItemModel::modelReset, this, &GrigliaDati::preparaColonne);
    preparaColonne();
}

void GrigliaDati::setLarghezze(const QHash<QString, int> &larghezze)
{
    m_larghezze.clear();
    // Keys are lowered to match preparaColonne's lookup.
    for (auto it = larghezze.cbegin(); it != larghezze.cend(); ++it)
        m_larghezze.insert(it.key().toLower(), it.value());
    preparaColonne();
}

void GrigliaDati::preparaColonne()
{
    if (!m_modello || m_modello->columnCount() == 0)
        return;
    const QSqlRecord r = m_modello->record();
    for (int c = 0; c < r.count(); ++c) {
        const auto l = m_larghezze.constFind(r.fieldName(c).toLower());
        const bool mostra = c != ColonnaRowid && l != m_larghezze.cend();
        // A column shows only if its field has a width, so with no widths set every column is
        // hidden; the rowid column is always hidden.
        setColumnHidden(c, !mostra);
        if (mostra)
            setColumnWidth(c, *l);
    }
}

bool GrigliaDati::scriviModifiche()
{
    QWidget *editor = m_editor->aperto();
    if (editor && state() == EditingState) {
        // Text still in an open editor is put into the model before the write. NoHint closes the
        // editor without moving the current cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return m_modello ? m_modello->scriviModifiche() : true;
}

std::optional<GrigliaDati::CellaScritta> GrigliaDati::cellaScritta() const
{
    const auto *editor = qobject_cast<const QLineEdit *>(m_editor->aperto());
    const QModelIndex cella = currentIndex();
    // No result when no line editor is open or its text equals the cell's value.
    if (!editor || state() != EditingState || !m_modello || !cella.isValid()
        || editor->text() == cella.data(Qt::EditRole).toString())
        return std::nullopt;
    const QSqlRecord riga = m_modello->record(cella.row());
    // A Null rowid marks the new row, so riga is left empty.
    return CellaScritta{riga.isNull(ColonnaRowid) ? std::nullopt
                                                  : std::optional<qint64>(riga.value(ColonnaRowid).toLongLong()),
                        riga.fieldName(cella.column()),
                        m_modello->headerData(cella.column(), Qt::Horizontal).toString(), editor->text()};
}

bool GrigliaDati::tiene(const CellaScritta &cella) const
{
    const int colonna = m_modello ? m_modello->colonna(cella.campo) : -1;
    if (colonna < 0)
        return false;
    for (int r = 0; r < m_modello->righeDati(); ++r) {
        const QSqlRecord riga = m_modello->record(r);
        // Compares as text across stored rows only: the same row when a rowid is given, any row
        // otherwise.
        if ((!cella.riga || riga.value(ColonnaRowid).toLongLong() == *cella.riga)
            && riga.value(colonna).toString() == cella.testo)
            return true;
    }
    return false;
}

ModelloTabella *GrigliaDati::riapri(db::DatabasePtr database)
{
    const QModelIndex corrente = currentIndex();
    ModelloTabella *vecchio = m_modello;
    // The pending values and the table name are read from the old model before it is deleted; the
    // view switches to the copy first.
    const QList<ModelloTabella::ValoreInSospeso> inSospeso = vecchio->rigaInSospeso();
    const QString tabella = vecchio->tableName();
    setModello(vecchio->copiaSu(std::move(database)));
    delete vecchio;
    m_modello->leggi();
    // The cell is restored by row and column number, not by rowid; if the table is now shorter, no
    // cell is made current.
    if (corrente.isValid() && corrente.row() < m_modello->rowCount())
        setCurrentIndex(m_modello->index(corrente.row(), corrente.column()));
    // Only now: a change of the current row writes what the model holds.
    if (!inSospeso.isEmpty())
        m_modello->riprendiRigaInSospeso(inSospeso, tabella);
    return m_modello;
}

int GrigliaDati::primaColonna() const
{
    // 0 when no column is shown.
    for (int c = 0; m_modello && c < m_modello->columnCount(); ++c)
        if (!isColumnHidden(c))
            return c;
    return 0;
}

void GrigliaDati::vaiACella(int riga, const QString &campo)
{
    // An unknown field gives column -1, and so an invalid index.
    setCurrentIndex(m_modello->index(riga, m_modello->colonna(campo)));
}

void GrigliaDati::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && state() != EditingState && m_modello) {
        QList<int> righe;
        // selectedRows lists only rows selected whole, so a plain cell selection lets the key pass
        // to the view.
        for (const QModelIndex &i : selectionModel()->selectedRows())
            righe.append(i.row());
        if (!righe.isEmpty()) {
            const int prima = *std::min_element(righe.cbegin(), righe.cend());
            m_modello->eliminaRighe(righe);
            if (m_modello->rowCount() > 0)
                setCurrentIndex(m_modello->index(std::min(prima, m_modello->rowCount() - 1), primaColonna()));
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

ControlloDati::ControlloDati(const QString &didascalia, QWidget *parent)
    : QWidget(parent), Didascalia(ui::Etichetta(this, QStringLiteral("Didascalia"), didascalia))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QStringList frecce = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
    const QStringList nomi = {QStringLiteral("Primo"), QStringLiteral("Precedente"), QStringLiteral("Successivo"),
                              QStringLiteral("Ultimo")};
    for (int i = 0; i < frecce.size(); ++i) {
        auto *b = ui::Pulsante(this, nomi[i], frecce[i]);
        b->setFixedWidth(28);
        // Each button passes its position to vai: 0 first, 1 previous, 2 next, 3 last.
        connect(b, &QPushButton::clicked, this, [this, i] { vai(i); });
        if (i == 2)
            layout->addWidget(Didascalia, 1);
        layout->addWidget(b);
    }
    Didascalia->setFrameShape(QFrame::Panel);
    Didascalia->setFrameShadow(QFrame::Sunken);
}

void ControlloDati::vai(int quale)
{
    if (!m_griglia || !m_griglia->modello())
        return;
    // Only stored rows count, so the buttons never land on the new row; an empty table does
    // nothing.
    const int ultima = m_griglia->modello()->righeDati() - 1;
    if (ultima < 0)
        return;
    const QModelIndex attuale = m_griglia->currentIndex();
    const int riga = attuale.isValid() ? attuale.row() : 0;
    const int colonna = attuale.isValid() ? attuale.column() : m_griglia->primaColonna();
    // Example: 5 stored rows (ultima 4) and current row 4: next stays at 4, previous gives 3. With
    // no current cell, moves start from row 0 in the first shown column.
    const int nuova = quale == 0 ? 0 : quale == 1 ? std::max(0, riga - 1) : quale == 2 ? std::min(ultima, riga + 1) : ultima;
    m_griglia->setCurrentIndex(m_griglia->modello()->index(nuova, colonna));
}

} // namespace libraries
