#pragma once

#include "judgements/admission_recipient.h"
#include "shared/shown_pupil.h"
#include "shared/state.h"
#include "shared/stored_text_box.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The final-term rows of the current class by cognome, on the first one; for a class without them
// the user is told "Nella classe non ci sono alunni per il periodo corrente." and there is none.
Rst ApriRigheFinali(Modscheda2 &m);

// The exam admission window: for each candidate of the class's final term, the admission judgement
// (ammissione) and the orientation advice (nomeopz5), typed or composed in the rigid-model window;
// the print option and the president's name of the exam minutes and their print button. It also
// prints, from the main menu with the window hidden, the written-test minutes and the exam results
// board. The boxes always belong to the row RstAmmissione stands on: only this window moves it, and
// the prints over the whole class read the rows through a record set of their own.
//
// The register may remove or change a candidate while the window shows him, and the other windows
// store his advice: every step, save and print first reads the rows again and finds him by his key
// (RitrovaAlunno); the two boxes hold copies of his stored fields (CasellaArchivio), so that a box
// not typed in writes nothing and shows what is stored now.
class FAmmissione : public QWidget, public DestinatarioAmmissione {
    Q_OBJECT
public:
    explicit FAmmissione(Modscheda2 &m);
    ~FAmmissione() override;

    QLabel *Label5;               // "Giudizio sul colloquio d'esame:"
    QLabel *Label6;               // "GIudizio finale d'esame:"
    QLabel *LabGiudizioColloquio; // colloquioesame
    QLabel *LabGiudizioEsame;     // finaleesame
    QLabel *Label3;               // the candidate's name
    QLabel *Label8;               // "Voto d'esame"
    QLabel *LabVotoEsame;         // esame
    QLabel *Label2;               // "Eventuali note relative al secondo quadrimestre:"
    QLabel *Label1;               // giudizio
    QPushButton *Command1;        // to the rigid-model window
    QComboBox *Combo1;            // the descriptor table
    QPlainTextEdit *Text1;        // the admission judgement
    QLineEdit *Text2;             // the orientation advice, at most the field's 250 characters
    QGroupBox *Frame3;            // "Cosa vuoi stampare?"
    std::vector<QRadioButton *> Option1;
    QPushButton *CMDSTAMPA;
    QPushButton *CmdSALVA;
    QPushButton *Command3; // the president's name
    QPushButton *CmdTorna; // back to the exam judgements
    QPushButton *cmdmenu;  // "Menù"
    QPushButton *CmdEsco;
    QGroupBox *Frame2; // "Cerca ALUNNI"
    QPushButton *CmdPrim;
    QPushButton *CmdPrec;
    QPushButton *CmdSucc;
    QPushButton *CmdUlt;

    Rst RstAmmissione;            // final-term rows of the class by cognome; current row = candidate shown
    qint16 SceltaVerbale = 0;     // esame::OpzioneVerbale
    QString PresidenteCommissione;
    qint16 RectoVersoVerbale = 0; // 0 not asked, 2 one side at a time, 4 both sides

    // Opens RstAmmissione on the final-term rows of the current class and takes the first candidate.
    // A class without such rows is told so, and nothing is opened: false.
    bool ApriRSTammissione();
    // Shows the candidate RstAmmissione stands on; a Null among the six fields shown is stored "*".
    void MuoviRST9();
    // Asks the board president's title and name.
    void ForPresidente();

    // The modes the main menu opens the window in: admission judgements, or the minutes only.
    void ModoAmmissione();
    void ModoVerbale();
    // The menu item of a mode chosen again while the window holds text typed for a candidate of
    // the class and term chosen, or the composition window a text composed for him and not handed
    // over: it keeps him and the text, takes the mode and comes to the front (true). Otherwise
    // false, the item opens the window afresh, and what was typed for a candidate it cannot keep is
    // given back to the user.
    bool Riprendi(bool ammissione);
    // Shows the window across the screen, under the main window's menu bar.
    void Mostra();
    // The exam-judgement window's "Stampa": the final-term rows, standing on that window's pupil,
    // `candidato`, found by his row (the first when it shows none). When he cannot be found, the
    // user is told why, naming him, and the window stays as it was.
    void MostraDaEsame(const std::optional<RigaMostrata> &candidato);

    // Exam minutes of the candidate shown, on the sides named (the model, or the judgements onto
    // minutes printed earlier). Each is one document of the print job under way.
    void StampaModVerbale1e4();
    void StampaModVerbale2e3();
    void StampaModVerbalerectoverso();
    void CompletaVerbale1e4();
    void CompletaVerbale2e3();
    void CompletaVerbaleRV();

    // What the composition window composed for `candidato`: added to his admission judgement where
    // this window shows him with "SALVA", or can show him again, and can save it for him; otherwise
    // given back to the user, naming him.
    void Accoda(const std::optional<RigaMostrata> &candidato, const QString &testo,
                const std::optional<QString> &consegnato, bool richiesta) override;
    bool SalvaPerUscire(const std::optional<RigaMostrata> &candidato) override;

    // The written-test minutes, as one print job: on a duplex printer the whole model, otherwise
    // pages 1 and 4, the message to put the sheet back, then pages 2 and 3. Nothing for a class
    // without final-term rows.
    void StampaVerbaleProveScritte(bool fronteRetro);
    // The exam results board on A4 (FormatoA4Tabellone) or A3, over as many copies of the template
    // as the class needs.
    void StampaTabelloneEsame();

private:
    void costruisci();
    void Sposta(int verso);
    // "SALVA": false when the candidate's row could not be found or written (the user has been told).
    bool Salva();
    void ScegliDescrittori(int indice);
    void VaiAlModulo();
    void Stampa();
    void TornaAlMenu();
    // The composition window's "torna a Giudizi Ammissione": left with "Menù", the window opens
    // again on the candidate that window composes for.
    void TornaDallaComposizione();
    // The window comes to the front on `candidato`, found by his key, where his judgement can be
    // saved: the candidate it shows in admission mode, or, showing none (left with "Menù"), it opens
    // again on him in admission mode. Otherwise (in the minutes mode too), why not, as the opening
    // of a message ("%1" stands for him); `chiusa` is why the composition window is being closed by
    // the program, which opens nothing again.
    std::optional<QString> mostraCandidato(const std::optional<RigaMostrata> &candidato, const QString &chiusa);
    // Whether the window shows `candidato`.
    bool sulCandidato(const std::optional<RigaMostrata> &candidato);
    // Why the window cannot save the admission judgement of the candidate it shows, as the opening of a
    // message ("%1" stands for him): its minutes mode, another class or term chosen, his row gone or
    // no longer told from a namesake's. Nothing when it can.
    std::optional<QString> nonSalvabile();
    // Back to the values of a window just made ("Menù").
    void Azzera();
    // Before a step, save or print: RstAmmissione read again and on the candidate shown (true).
    // When he is no longer there, the window shows the candidate it now stands on and gives back
    // what was typed for him; when another class or term is chosen, it stays as it is. The user
    // is told, the message ending with `esito`.
    bool ritrova(const QString &esito);
    // Whether the boxes hold what the user typed since they showed the candidate's fields.
    bool scritta() const;
    // What the boxes hold typed, each "field: text", for the user to copy.
    QStringList testiScritti() const;
    // Whether the boxes hold text typed for a candidate who is still among the rows of the class
    // and term chosen, or the composition window a text composed for him and not handed over,
    // which the window keeps when it is opened again.
    bool tieneTesto();
    // The window about to be opened afresh: what the boxes hold typed is given back to the user
    // and they show the stored fields.
    void restituisciTesto();
    // Leaving the candidate without saving (a move, "Menù"), his row as stored now: a box typed
    // over a field another window stored since gives the text back and shows what is stored.
    void lascia(const db::Recordset &riga);
    // A Null field of the current row becomes "*", stored at once.
    QString Presente(const QString &campo);
    // The minutes' model (a side, or both) with the candidate's and the school's data.
    void StampaModello(const QString &modello, bool pagine14, bool pagine23, bool esiti);
    // The judgements alone onto minutes printed earlier.
    void Completa(const QString &modello, bool pagine14, bool pagine23);
    // The six fields of the current row shown; a box given what was typed in it holds that again,
    // typed and not saved over the value it was typed over.
    void MostraCampi(const std::optional<CasellaArchivio::Scritto> &ammissione = std::nullopt,
                     const std::optional<CasellaArchivio::Scritto> &orientamento = std::nullopt);
    // The databases about to close: the candidate shown, and his two texts as stored.
    void archiviInChiusura();
    // The databases closed and opened again: the rows read anew, on the candidate shown, whose
    // fields are read again; what the boxes hold unsaved stays there. When that candidate is no
    // longer where he was, the first one is shown and the user is given what was not saved.
    void archiviRiaperti();

    // The candidate shown when the databases closed, with what was typed for him in each box and
    // not saved.
    struct PrimaDellaChiusura {
        RigaMostrata riga;
        std::optional<CasellaArchivio::Scritto> ammissione;
        std::optional<CasellaArchivio::Scritto> orientamento;
    };

    Modscheda2 &m;
    std::optional<RigaMostrata> m_alunno; // the candidate shown
    CasellaArchivio m_ammissione;         // Text1
    CasellaArchivio m_orientamento;       // Text2
    std::optional<PrimaDellaChiusura> m_primaDellaChiusura;
};
