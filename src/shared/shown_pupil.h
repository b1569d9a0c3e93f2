#pragma once

#include "platform/db/recordset.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

class Modscheda2;
using Rst = std::unique_ptr<db::Recordset>;

// The pupil a window shows. The windows are modeless and the menus stay usable, so the record set a
// window prints, saves or steps through (RstAlunni above all) may stand on another pupil, term or
// class by the time a button is pressed: the grade sheet's arrows, the print window's, the grid, the
// menus move it. Every window that shows a pupil records his row when it shows him; every print,
// save, class run and step of that window first brings the record set back onto him by his key
// (RiportaSullAlunnoMostrato), since its buttons name him, and only then acts.
// His row is found by its identity while the databases stay open, so that a namesake's row is never
// taken for his whatever the register removes, renames or adds; only once the files were closed and
// opened again (an import gives every row another identity) is he found by his key.
struct RigaMostrata {
    QString tabella; // the class table
    int termine = 0; // the row's quadrimestre
    int posizione = -1; // where the row stood in the record set
    QString codice;
    QString cognome;
    QString nome;
    // For the gender endings of this pupil's texts, whatever pupil the other windows have loaded
    // into SessoAlunno since.
    QString sesso;
    // Tells apart pupils of the same surname and name where the code is empty.
    QDate nascita;
    // His row's identity in the class table; nothing when it was read without one.
    std::optional<db::Bookmark> segnalibro;
    // The birth dates (an invalid one where none is stored) of the classmates whose rows carried his
    // term, code, surname and name when he was shown or last found: once the files were opened again,
    // only a row that his birth date tells from theirs is his.
    QList<QDate> omonimi;

    // "Cognome Nome", as the windows show him.
    QString nomeAlunno() const;
    // Whether `altra` is the row of the same pupil: same class table, term, code, surname and name,
    // and the same row. Rows whose identities are not of the same opening of the files are not
    // known to be the same; rows read without identities are the same only where a birth date stored
    // for both agrees.
    bool stessoAlunno(const RigaMostrata &altra) const;
};

// Whether two rows that windows remembered are the same pupil's, as the files are now: the same row
// while the files stay open; when one was read before they were closed and opened again, the rows
// the guard finds for each now (by key, a namesake never taken for him) are one. What a window keeps
// for the pupil it showed (a text typed, a composed judgement) it keeps across a reopening by this.
bool LoStessoAlunno(Modscheda2 &m, const RigaMostrata &una, const RigaMostrata &altra);

// The row on which `rst` stands in class table `tabella`, with the namesakes among its rows; nothing
// when it stands on no row. `rst` is left where it stood.
std::optional<RigaMostrata> RigaCorrente(const QString &tabella, db::Recordset *rst);

// Whether `rst` (over class table `tabella`) stands on the row the window showed, in its place. A
// row that has gone from the database counts as the same, and so does no row when the window
// showed none.
bool StaSullaRigaMostrata(const std::optional<RigaMostrata> &mostrata, const QString &tabella,
                          const db::Recordset *rst);

// After the databases were closed and opened again: `rst`, opened anew over the same class rows,
// moved back onto the pupil shown, whose row and place are recorded in `mostrata`: his own row when
// the files are the same files, otherwise (an import may have put rows before him, and gives every
// row another identity) a row of his key whose code or birth date agrees with his; a birth date not
// stored, his or the row's, neither agrees nor differs. A row whose stored birth date differs from
// his is not his; where a classmate shared his key when he was shown, only a row born on his birth
// date, which the classmate's is not, is his. With nothing stored to tell, the one row of his key is
// his only where no classmate shared it when he was shown; he is never taken for one of two.
// False, with `rst` on its first row, when he is no longer among them or cannot be told from a
// namesake: the window then shows afresh the row `rst` stands on.
bool TornaSullaRigaMostrata(RigaMostrata &mostrata, db::Recordset &rst);

// Why TornaSullaRigaMostrata did not bring `rst` back onto the pupil, as the reason with which
// DaiNonConservati gives back what was typed for him: NonDistinguibile when nothing tells him from
// a namesake; "" (its own reason) when he is no longer among the rows.
QString PercheNonTornato(const RigaMostrata &mostrata, db::Recordset *rst);

// The same for RstAlunni, when it is open over the pupil's class: false when it is not, or he is
// no longer there.
bool TornaSullAlunnoDellaClasse(Modscheda2 &m, RigaMostrata &mostrata);

// Whether the pupil belongs to the class and term chosen in the menus now: a class, term or site
// chosen since the window showed him makes every window over a pupil wait to be opened again.
bool SuClasseEPeriodoScelti(const Modscheda2 &m, const RigaMostrata &alunno);

// The guard before a window acts on the pupil it shows. `rst`, over class table `tabella`, is
// brought back onto his row, wherever pupils added or removed since have put it, as long as it still
// holds his term, code, surname and name; his place is recorded in `mostrata`. After the files were
// closed and opened again, the row of his term and key (TornaSullaRigaMostrata), whose identity is
// recorded. True then; a window that shows no pupil passes when `rst` stands on none (the action
// then says that there is no pupil).
// What the window knows of him that the register may change meanwhile, his sex, is read again
// from his row.
// Otherwise `rst` stays where it stood, nothing is to be done, and one message naming the pupil
// says why and ends with `esito` (what was not done, e.g. "non è stato stampato nulla"):
// - another class, term or site was chosen from the menus since the window showed him (the
//   current NomeClasse and NrTriQua are not his), or `rst` covers another class or term: the
//   window's pupil and everything it loaded belong to the class and term it was opened on, so it
//   does not act on the rows of another, and is to be opened again from the menu;
// - his row is no longer among them (removed, or his code or name changed);
// - after the files were opened again, nothing tells his row from a namesake's.
bool RiportaSullAlunnoMostrato(Modscheda2 &m, std::optional<RigaMostrata> &mostrata, const QString &tabella,
                               db::Recordset *rst, const QString &esito);

// How the guard's message ends for what a window was about to do.
inline const QString NienteStampato = QStringLiteral("non è stato stampato nulla");
inline const QString NienteSalvato = QStringLiteral("non è stato salvato nulla");
inline const QString NessunoSpostamento = QStringLiteral("la finestra non passa a un altro alunno");

// The same guard over RstAlunni, the rows of the open class; back on him, the pupil shown is the
// current pupil again: every value of the shared state that belongs to the current pupil is read
// again from his row (CaricaValoriAlunno), whatever pupil another window loaded meanwhile, and the
// status line names him. What the user set in the window and has not stored is the window's own, to
// apply after this.
bool RiportaAlunniSullAlunnoMostrato(Modscheda2 &m, std::optional<RigaMostrata> &mostrata, const QString &esito);

// A window that steps over rows of its own (the exam admission window, the certificate of
// competences) takes the program's current pupil along: RstAlunni goes to the row of `alunno` when
// it covers his class and term, and his values are read again as the guard reads them. Nothing
// happens, and nothing is said, when RstAlunni covers another class or term or he is not there.
void SeguiAlunno(Modscheda2 &m, const std::optional<RigaMostrata> &alunno);

// A window over rows of its own (the exam windows, the certificate of competences), before it steps,
// saves or prints: `righe` is read again over his class table and term, so that pupils removed or
// added in the register meanwhile are neither read nor missed, and brought back onto the pupil
// shown by his key, as RiportaSullAlunnoMostrato does. When he is no longer among them, or
// another class or term was chosen, the user is told as that guard tells him; a pupil removed
// leaves `righe` on the row nearest his place (none when no pupil is left), which the window is
// to show.
enum class Ritrovato {
    SulSuoAlunno, // on the pupil shown: the action goes on
    AltroAlunno,  // he has gone: `righe` stands on the pupil to show instead, or on none
    Rifiutato,    // another class or term is chosen, or he cannot be told from a namesake: `righe` is
                  // left as it was
};
Ritrovato RitrovaAlunno(Modscheda2 &m, Rst &righe, std::optional<RigaMostrata> &mostrata, const QString &esito);

// The opening of the message that gives back what was typed for a pupil no longer in the class.
inline const QString NonPiuNellaClasse = QStringLiteral("%1 non è più tra gli alunni della classe");
// The same for a pupil whom nothing tells from a namesake once the files were opened again.
inline const QString NonDistinguibile =
    QStringLiteral("%1 non si distingue più da un omonimo tra gli alunni della classe (né il codice né la data di "
                   "nascita dicono quale dei due mostrava la finestra)");

// Why a window can no longer act on the pupil it shows, as the opening of the message that gives
// back what was typed for him ("%1" stands for him): another class or term chosen from the menus, his
// row gone, or no longer told from a namesake's; nothing when his row is there.
std::optional<QString> AlunnoIrraggiungibile(Modscheda2 &m, const RigaMostrata &mostrata);

// The row of the pupil shown as stored now, found as the guard finds it without moving any record
// set that the windows share; nothing when he is no longer there or cannot be told from a namesake.
Rst RigaArchiviata(Modscheda2 &m, const RigaMostrata &mostrata);

// The sex of the pupil shown, "" when none is.
QString SessoMostrato(const std::optional<RigaMostrata> &mostrata);
