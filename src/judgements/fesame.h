#pragma once

#include "shared/window_services.h"

#include "judgements/area_window.h"
#include "shared/shown_pupil.h"
#include "shared/state.h"
#include "shared/stored_text_box.h"

#include <optional>

class QComboBox;

// The exam judgement window: the interview judgement (ModoFinestra 1, table and field
// colloquioesame) and the final exam judgement (2, finaleesame) of each pupil of the class's final
// term, composed like the rigid-model judgement, with the words for the candidate in the opening
// words, and the exam vote word (esame). It walks the pupils with a record set of its own, saves
// only on request and asks before leaving a pupil whose text was typed or composed and not saved.
// The judgement and the vote are stored fields that other windows may store meanwhile
// (CasellaArchivio): what was not typed here follows what is stored, and a save never replaces in
// silence what another window stored since.
class Fesame : public giudizi::FinestraAree {
    Q_OBJECT
public:
    explicit Fesame(Modscheda2 &m);

    QComboBox *Combo1;     // the exam vote word
    QPushButton *Command4; // switches between the two judgements

    Rst RSTesami;               // final-term rows of the class by cognome; current row = pupil shown
    // True while the final judgement is composed: the window's own table (ModoFinestra 2), which
    // only the menu item that opens it and Command4 choose.
    bool GiudizioFinale() const { return ModoFinestra == 2; }

    // The loaders of colloquioesame and finaleesame: RstIndicatori on area AreaFinestra (0 to 20).
    void Aq1();
    void Aq2();
    // LabINIZIO = the opening words of the current area with the words for the candidate shown, by
    // his sex, whatever pupil another window has loaded since.
    void illa_candidatoa();
    // Opens RSTesami on the final term's rows and takes its first pupil.
    void ApriRSTesami();
    // Shows the pupil on which RSTesami stands: name, judgement of the current kind, vote.
    void MuoviRSTesami();
    // Stores the text with the gender endings (his sex as his row holds it now) into the pupil's
    // judgement field, RSTesami read again and brought back onto him; an empty text stores nothing.
    // A text not typed since the box showed the judgement writes nothing; one typed over a judgement
    // another window stored since is asked about (`modo` Richiesto) or given back (DiPassaggio).
    // False when the row could not be written, or when the pupil shown is not among the rows of the
    // class (the user has been told; when he was removed, the window shows the pupil nearest him).
    bool SalvaGiudizio(Salvataggio modo = Salvataggio::Richiesto);
    // The main menu's item, "Giudizio finale" (`finale`) or "Giudizio colloquio", chosen while the
    // window holds a judgement typed and not saved: true when it is of that kind for the pupil the
    // item shows (the first of the final term), and stays; otherwise it has been saved, when the
    // user said so, or given back to him, and false.
    bool TieniPerIlMenu(bool finale);

signals:
    // "Stampa": the exam documents of the pupil shown, his row (the admission window).
    void stampaDocumentiEsame(const std::optional<RigaMostrata> &alunno);

protected:
    void ApriArea() override;
    QString TabellaAree() const override;
    QString ParoleIniziali(const QString &inizio) const override;
    void PrimaDellaFrase() override;

private:
    void Muovi(Spostamento verso);
    void ScambiaGiudizio();
    // Before the box leaves the judgement it shows (a move, the other judgement): what was typed in
    // it is saved when the user says so. False when the save was refused and the window stays.
    bool ChiediDiSalvare();
    void SalvaSuRichiesta();
    void ScegliVoto(int indice);
    QString CampoGiudizio() const;
    // RSTesami read again and brought back onto the pupil shown by his key (RitrovaAlunno). False
    // when another class or term was chosen since (the window stays as it is), or when he is no
    // longer among the pupils: the window then shows the pupil nearest his place, and what was typed
    // for him is given back.
    bool AlunnoMostrato();
    // What the register may change of the pupil shown, his sex, read again from his stored row; the
    // opening words not yet in the text take his words for the candidate.
    void RileggiSesso();
    // The window clicked on: the judgement and the vote not typed in show what is stored now.
    void Riattivata();
    // The judgement of the current kind as `riga` holds it; a field without a value is given one
    // blank first.
    QString GiudizioSalvato(db::Recordset &riga);
    // The databases about to close: the pupil shown, and what his box holds unsaved.
    void archiviInChiusura();
    // The databases closed and opened again: the rows read anew, on the pupil shown, whose
    // judgement and vote are read again unless the box holds what was typed and not saved, which
    // stays. When that pupil is no longer where he was, the first one is shown and the user is
    // given what was not saved.
    void archiviRiaperti();

    // The pupil shown when the databases closed, with the judgement typed for him and not saved.
    struct PrimaDellaChiusura {
        RigaMostrata riga;
        std::optional<CasellaArchivio::Scritto> scritto;
    };

    QString m_tabellaEsami; // the class table RSTesami was opened on
    std::optional<RigaMostrata> m_alunno;
    CasellaArchivio m_giudizio; // RTextB1, over the judgement of the current kind
    CasellaArchivio m_voto;     // Combo1
    std::optional<PrimaDellaChiusura> m_primaDellaChiusura;
};
