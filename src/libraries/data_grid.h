#pragma once

#include "platform/db/database.h"

#include <QHash>
#include <QPointer>
#include <QVariantMap>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <optional>

class QLabel;

namespace libraries {

// The rows of one table as the library editors show and change them: the rows that meet a
// condition, in a given order, each known by its rowid (the tables have no key), and an empty last
// row marked "*" where a new row is typed. A change is written when the user leaves its cell (the
// first one typed into the empty row makes it a row of the table, and a new empty row follows);
// rows keep their place until the table is read again. A value is checked against its field as
// the database layer checks it (a Text(n) field takes at most n characters, an Integer a 16-bit
// whole number); what does not fit is refused with a message and the cell keeps its value. An
// emptied cell is stored as Null. Every write tells the open record sets (db::markWritten). A
// write the database refuses is told once, however often the grid tries it again, until the user
// changes something; a new row it refused is never dropped without a word. A row typed into the
// new row can be given, as it is written, the values an editor needs in the fields left empty.
class ModelloTabella : public QSqlTableModel {
    Q_OBJECT
public:
    explicit ModelloTabella(db::DatabasePtr database, QObject *parent = nullptr);

    // The values a new row gets, by field name, from the database, the table and what was typed
    // into it (field names in lower case, empty fields left out); a field typed keeps its value.
    using ValoriRigaNuova =
        std::function<QVariantMap(db::Database &database, const QString &tabella, const QVariantMap &digitati)>;
    void setValoriRigaNuova(ValoriRigaNuova valori) { m_valoriRigaNuova = std::move(valori); }

    // The table and its view: condition and order are SQL written by the program ("" for none).
    // A new row the database refused is typed back, unwritten, when the same table is read again;
    // what it held is named when another table takes its place.
    void imposta(const QString &tabella, const QString &condizione = QString(), const QString &ordine = QString());
    // The same table, view and headings over a database opened anew, not read yet, with the same
    // parent; a table that is not there any more leaves it without one.
    ModelloTabella *copiaSu(db::DatabasePtr database) const;
    // Reads the table again; what is still pending is written first, and a new row the database
    // still refuses is typed back into the new row, unwritten.
    bool leggi();
    // Writes what is still pending; false when the database refused it.
    bool scriviModifiche();
    // Deletes the rows from the table and reads it again.
    bool eliminaRighe(const QList<int> &righe);

    // A value typed into the new row and not in the table (the database refused the row).
    struct ValoreInSospeso {
        QString campo;
        QString intestazione; // the column's heading
        QVariant valore;
    };
    // What the new row holds that is not written yet; nothing when it waits for no write.
    QList<ValoreInSospeso> rigaInSospeso() const;
    // The new row takes back what another model's new row held unwritten (`tabella` was its
    // table) and holds it unwritten as that one did: the next edit, or a move to another row,
    // writes it. What finds no field here, or does not fit its field, is named in a message: it is
    // not kept.
    void riprendiRigaInSospeso(const QList<ValoreInSospeso> &valori, const QString &tabella);

    // Rows of the table on show, the new row left out.
    int righeDati() const;
    // The most characters a cell of the column takes (a Text field's size); 0 for no limit.
    int lunghezzaMassima(int colonna) const;
    bool rigaNuova(int riga) const;
    // The model's column of a field (found without regard to case); -1 when there is none.
    int colonna(const QString &campo) const;
    void setIntestazione(const QString &campo, const QString &testo);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool submit() override;
    bool selectRow(int row) override;

protected:
    QString selectStatement() const override;
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;

private:
    void aggiungiRigaNuova();
    void segnalaErrore();
    // The table's field of that name (found without regard to case); nullptr when there is none.
    const db::FieldDef *campo(const QString &nome) const;

    db::DatabasePtr m_db;
    QList<db::FieldDef> m_campi;
    QString m_ordine;
    QHash<QString, QString> m_intestazioni;
    bool m_conRigaNuova = false;
    std::optional<qint64> m_inserita; // rowid of the row just inserted, until it is read back
    std::optional<qint64> m_rileggi;  // rowid that selectStatement reads instead of the filter
    bool m_rigaAggiunta = false;      // the new row became a stored row: another one follows
    bool m_senzaScrivere = false;     // values put into the new row stay unwritten
    bool m_rifiutoDetto = false;      // the database's refusal of what is pending has been told
    QList<ValoreInSospeso> m_daRiprendere; // the refused new row, while the same table is set again
    ValoriRigaNuova m_valoriRigaNuova;
};

// Hands every cell to a plain line editor and keeps track of the one that is open.
class EditorCelle : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    QWidget *aperto() const { return m_aperto; }

private:
    mutable QPointer<QWidget> m_aperto;
};

// The data grid of the library editors over a ModelloTabella: cells edited in place, a whole row
// selected on its left border and deleted with the Canc key.
class GrigliaDati : public QTableView {
    Q_OBJECT
public:
    explicit GrigliaDati(QWidget *parent = nullptr);

    void setModello(ModelloTabella *modello);
    ModelloTabella *modello() const { return m_modello; }
    // The fields shown, with their widths in pixels; the other fields are hidden. Applied whenever
    // the table is read.
    void setLarghezze(const QHash<QString, int> &larghezze);

    // Writes what the open cell editor holds and what the model still keeps pending.
    bool scriviModifiche();
    // What the open cell editor holds typed over its cell's value: the cell's row (by its rowid;
    // none for the new row), its field and heading, and the text.
    struct CellaScritta {
        std::optional<qint64> riga;
        QString campo;
        QString intestazione;
        QString testo;
    };
    // Nothing when no editor is open, or it holds the cell's value.
    std::optional<CellaScritta> cellaScritta() const;
    // Whether the rows on show hold what was typed in the cell: in its row, or in any row when it
    // was typed into the new row.
    bool tiene(const CellaScritta &cella) const;
    // The rows read again from a database opened anew, the one the grid read having been closed: a
    // new model takes the place of the old one, and the current cell stays where it was. A new row
    // that the old database refused is typed into the new model's new row again, unwritten.
    ModelloTabella *riapri(db::DatabasePtr database);
    // Makes the cell current, as a click on it does.
    void vaiACella(int riga, const QString &campo);
    // The first column shown.
    int primaColonna() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void preparaColonne();

    ModelloTabella *m_modello = nullptr;
    EditorCelle *m_editor;
    QHash<QString, int> m_larghezze;
};

// The data control under a grid: its caption between the buttons that move to the first, previous,
// next and last row.
class ControlloDati : public QWidget {
    Q_OBJECT
public:
    ControlloDati(const QString &didascalia, QWidget *parent = nullptr);
    void collega(GrigliaDati *griglia) { m_griglia = griglia; }
    QLabel *Didascalia;

private:
    void vai(int quale);
    GrigliaDati *m_griglia = nullptr;
};

} // namespace libraries
