#pragma once

#include <QString>
#include <optional>

class Modscheda2;
namespace db {
class Recordset;
}

namespace giudizi {

// The pupil row that a judgement window shows. The menus stay usable while a judgement window is
// open, so the record set it writes through may have moved on (another term or class, the grade
// sheet's or the grid's moves) while the window still shows the earlier pupil: before writing, the
// window checks that the record set still stands on the row it showed.
struct RigaMostrata {
    QString tabella; // the class table
    int termine = 0; // the row's quadrimestre
    int posizione = -1;
    QString codice;
    QString cognome;
    QString nome;
    // For the gender endings of this pupil's judgement, whatever pupil the other windows have
    // loaded into SessoAlunno since.
    QString sesso;
};

// The row on which `rst` stands in class table `tabella`; nothing when it stands on no row.
std::optional<RigaMostrata> RigaCorrente(const QString &tabella, const db::Recordset *rst);

// Whether `rst` (over class table `tabella`) stands on the row the window showed. A row that has
// gone from the database counts as the same, and so does no row when the window showed none:
// writing then fails, and that failure is reported.
bool StaSullaRigaMostrata(const std::optional<RigaMostrata> &mostrata, const QString &tabella,
                          const db::Recordset *rst);

// After the databases were closed and opened again: `rst`, opened anew over the same class rows,
// moved back onto the row shown. False, with `rst` on its first row, when that row is no longer
// where it was (the files were replaced): the window then shows afresh the row `rst` stands on.
bool TornaSullaRigaMostrata(const RigaMostrata &mostrata, db::Recordset &rst);

// The check before a write: false, after telling the user that nothing was saved, when the record
// set stands elsewhere. `nomeMostrato` is the name the window shows.
bool AlunnoAncoraMostrato(Modscheda2 &m, const std::optional<RigaMostrata> &mostrata, const QString &tabella,
                          const db::Recordset *rst, const QString &nomeMostrato);

// The sex of the pupil shown, "" when none is.
QString SessoMostrato(const std::optional<RigaMostrata> &mostrata);

} // namespace giudizi
