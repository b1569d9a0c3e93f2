#pragma once

#include "shared/window_services.h"

#include "judgements/area_window.h"
#include "shared/shown_pupil.h"
#include "shared/state.h"

#include <optional>

class QComboBox;

// The exam judgement window: the interview judgement (ModoDescrittori 1, table and field
// colloquioesame) and the final exam judgement (2, finaleesame) of each pupil of the class's final
// term, composed like the rigid-model judgement, with the words for the candidate in the opening
// words, and the exam vote word (esame). It walks the pupils with a record set of its own, saves
// only on request and asks before leaving a pupil whose text has changed (FlagComune False).
class Fesame : public giudizi::FinestraAree {
    Q_OBJECT
public:
    explicit Fesame(Modscheda2 &m);

    QComboBox *Combo1;     // the exam vote word
    QPushButton *Command4; // switches between the two judgements

    Rst RSTesami;               // final-term rows of the class by cognome; current row = pupil shown
    bool GiudizioFinale = false; // true while the final judgement is composed

    // The loaders of colloquioesame and finaleesame: RstIndicatori on area AreaCorrente (0 to 20).
    void Aq1();
    void Aq2();
    // LabINIZIO = the opening words of the current area with the words for the candidate shown, by
    // his sex, whatever pupil another window has loaded since.
    void illa_candidatoa();
    // Opens RSTesami on the final term's rows and takes its first pupil.
    void ApriRSTesami();
    // Shows the pupil on which RSTesami stands: name, judgement of the current kind, vote.
    void MuoviRSTesami();
    // Stores the text with the gender endings into the pupil's judgement field; an empty text
    // stores nothing. False when the row could not be written, or when the pupil shown is not among
    // the rows of RSTesami (the user has been told).
    bool SalvaGiudizio();

signals:
    // "Stampa": the exam documents of the pupil shown (the admission window).
    void stampaDocumentiEsame();

protected:
    void ApriArea() override;
    QString TabellaAree() const override;
    QString ParoleIniziali(const QString &inizio) const override;
    void PrimaDellaFrase() override;
    void DopoIncolla() override;

private:
    void Muovi(Spostamento verso);
    void ApriTabella(const QString &tabella);
    void ScambiaGiudizio();
    void SalvaSuRichiesta();
    void ScegliVoto(int indice);
    QString CampoGiudizio() const;
    // RSTesami brought back onto the pupil shown; otherwise the user is told.
    bool AlunnoMostrato();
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
        std::optional<QString> scritto;
    };

    QString m_tabellaEsami; // the class table RSTesami was opened on
    std::optional<RigaMostrata> m_alunno;
    std::optional<PrimaDellaChiusura> m_primaDellaChiusura;
};
