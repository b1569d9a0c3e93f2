#pragma once

#include "shared/shown_pupil.h"
#include "shared/state.h"
#include "shared/stored_text_box.h"

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// A label that answers the mouse (the switches, the row-text save, the advance switch).
class EtichettaCliccabile : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> premuta;   // button pressed on it
    std::function<void()> rilasciata; // button released on it
    std::function<void()> cliccata;  // pressed and released on it

protected:
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
};

// The certificate-of-competences window: in the final term, for each pupil of the class, the levels
// of the nine subject competences, of the optional activities and of the four transversal
// competences, the exam vote, the disciplinary areas and the weekly hours, stored into the pupil's
// final-term row; the wording of the rows and two switches belong to the site (TabTrasvers). The
// main window's menus stay usable while it is open, so it remembers whose row it shows and writes
// no other: every step, save and print first finds him again by his key among the rows as they
// are now. Every field it shows of him and of the site is a copy (CasellaArchivio): what the user
// did not change follows what is stored, and what he changed never replaces in silence what another
// window stored since.
class FCertificazione : public QWidget {
    Q_OBJECT
public:
    explicit FCertificazione(Modscheda2 &m);
    ~FCertificazione() override;

    // A menu item of the window chosen while the window is open on the class, term and site chosen:
    // it comes to the front as it is, on its pupil (who becomes the current pupil) with what was
    // entered, in the format the item sets (FlagModello); true then. False when the item is to open
    // it (Apri).
    bool PortaDavanti();
    // Opens the window on the first pupil of the class chosen, loading it first when needed. What
    // it held typed and not saved for a pupil of another class, term or site is given to the user.
    void Apri();

    // Loading, run by the menu items when the window is not loaded: opens the site's row of
    // TabTrasvers (made from the template row for a new site) and sets the rows' texts and the
    // switches. False, after a message, when the table or its template row is missing.
    bool Form_Load();
    // Loaded, and on the current site's row (the site may change while the window is open).
    bool caricata() const;

    // Opens the final-term rows of the current class into RstCertificazione, on its first pupil.
    void ApriRstCERT();
    // Shows the pupil on which RstCertificazione stands, after filling its empty certificate fields.
    void MuoviRst4();
    // The rows' own background colours.
    void MettiColori();

    // The certificate's own sides setting (3 one side then the other, 4 duplex); the report card's
    // RectoVerso is left alone.
    qint16 LatiCertificato = 3;
    // The certificate's own format: one A4 page (FlagModello as the window was opened, or as
    // "Scegli il modello" set it), whatever the register certificates write into FlagModello since.
    bool ModelloA4 = false;

    // Controls, named as the window's code names them.
    std::array<QLineEdit *, 17> Text2{};
    std::array<QLabel *, 17> Label2{};
    QGroupBox *Frame1;
    std::array<QPushButton *, 11> Command1{};
    QPushButton *Command5;
    QLabel *Label13;
    EtichettaCliccabile *Label14;
    EtichettaCliccabile *Label15;
    EtichettaCliccabile *Label11;
    EtichettaCliccabile *Label16;
    EtichettaCliccabile *Label17;
    QLabel *Label6;
    QComboBox *Combo1;
    QLineEdit *Text1;
    QLabel *Label5;
    std::array<QPushButton *, 6> Command3{};
    QLabel *Label7;
    QLabel *Label8;
    QComboBox *Combo2;
    QLabel *Label9;
    QComboBox *Combo3;
    QLabel *Label10;
    EtichettaCliccabile *Label3;
    QPushButton *CMDSTAMPA;
    QPushButton *Command4;
    QPushButton *Command2;
    QPushButton *CmdModello;
    QLabel *LabAlun;
    QLabel *Label4;
    QGroupBox *Frame2;
    QPushButton *CmdPrim;
    QPushButton *CmdPrec;
    QPushButton *CmdSucc;
    QPushButton *CmdUlt;
    QPushButton *CmdAnnulla;
    QPushButton *CmdEsco;

    // Window state.
    Rst RstTrasvers;
    int RigaCorrente = 0;
    int Scarto = 0;
    bool AvanzamentoAutomatico = true;
    int ScalaLivelli = 0;
    QString VotoEsame;
    QString OreSett;
    int VotoScelto = -1; // the exam-vote button coloured, -1 none
    // The site whose row RstTrasvers stands on.
    const QString &Sede() const { return m_sede; }
    // The pupil shown has entries changed and not saved (levels, vote, areas, hours).
    bool Modificato() const;

    // Handlers (a button pressed from code runs the same).
    void Command1_Click(int indice);
    void Command5_Click();
    void Command3_Click(int indice);
    void Combo1_Click(int indice);
    // True when the row was stored.
    bool Command2_Click();
    void CmdModello_Click();
    void CMDSTAMPA_Click();
    void Command4_Click();
    void CmdAnnulla_Click();
    void Label11_Click();
    void Label14_Click();
    void Label15_Click();
    void Label16_Click();
    void Label17_Click();
    void Label3_Click();
    void Text2_Click(int riga);

    // The background a control shows (rows, switches, vote buttons).
    static QColor Sfondo(const QWidget *controllo);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A click on a row's text chooses the row (Text2_Click).
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    enum class Verso { Primo, Precedente, Successivo, Ultimo };
    void Muovi(Verso verso);
    // The save of the pupil's entries: only what was changed, after the rules of CasellaArchivio
    // (Richiesto from the save button, DiPassaggio on leaving him). False when nothing could be
    // stored (the checks, the guard, a failed write; the user has been told).
    bool Salva(Salvataggio modo);
    // The entries that differ from his row as stored now into it, in one edit; a box is written only
    // when `conflitti` decides so (ConfrontoArchivio::daScrivere). `soloConflitti` (before a print)
    // passes over the boxes changed over a field nobody else stored since, which print as they are.
    bool ScriviAlunno(ConfrontoArchivio &conflitti, bool soloConflitti);
    // Before a step, save or print: the window's site is the site chosen and the pupil shown is
    // found again by his key among the class's rows as they are now (RitrovaAlunno), on which
    // RstCertificazione then stands; what the register may have changed of him (name, sex,
    // subjects) is read again, and the entries he did not change follow what is stored. When he is
    // gone the window shows the pupil in his place, and what was entered for him is given back.
    // False, the user told why (ending with `esito`), when nothing is to be done.
    bool Ritrova(const QString &esito);
    // The site chosen is still the window's; otherwise the user is told, ending with `esito`.
    bool SullaSuaSede(const QString &esito);
    // Leaving the pupil shown (a step, "Menù"): his changed entries are saved when the user wants;
    // false when a save he wanted was refused, and the window stays on him.
    bool LasciaAlunno();
    // The site's descriptions changed and not saved.
    bool DescrizioniModificate() const;
    // Writes the descriptions changed into the site's row (rows 9 to 12 without the pupil's subject).
    bool SalvaDescrizioni(Salvataggio modo);
    // The window becomes active: the entries not changed follow what the other windows stored.
    void Attivata();
    void Disponi();
    void ColoraRiga(int riga, const QColor &colore);
    void SpostaCornice(int riga);
    void ColoraVoti();
    void Interruttore(EtichettaCliccabile *acceso, EtichettaCliccabile *spento);
    void AbilitaAlunno(bool c);
    // The site's texts of the rows and its two switches, as RstTrasvers holds them.
    void MostraSede();
    // The pupil's empty certificate fields get their mark of no value, in his row; `nome` names him
    // in the message when the row cannot be written.
    void CompletaRiga(db::Recordset &r, const QString &nome);
    // The pupil's levels, exam vote, disciplinary areas and hours, his optional rows and subjects,
    // from his row: `daCapo` shows every field as stored (a pupil shown afresh); otherwise the
    // entries the user changed stay and the others follow the row. What was entered in an optional
    // row that the pupil no longer has is returned ("what it is: the text"), to be given back.
    QStringList MostraRiga(const db::Recordset &r, bool daCapo);
    // The transversal levels of the pupil shown as stored now (the switch was turned on).
    void MostraTrasversali();
    // The optional rows as the switch now wants them (it was turned): what was entered in a row
    // that goes is given back.
    void MostraOpzionali();
    // The copy of the level of row `riga`, named by the row's description.
    CasellaArchivio CasellaLivello(int riga) const;
    // Row `riga` shows the site's description `salvata`.
    void MostraDescrizione(int riga, const QString &salvata);
    // The exam vote shown: the word, and its button coloured.
    void MostraVoto(const QString &voto);
    // The level entry starts again at row 0.
    void RicominciaCammino();
    // Whether competence row `riga` is in use: its level is saved into the pupil's row, its
    // description into the site's (the optional rows need a pupil who has that many subjects).
    bool RigaInUso(int riga) const;
    // The boxes of the pupil's entries in use.
    QList<const CasellaArchivio *> CaselleAlunno() const;

    // An entry that one of the window's two saves writes, as typed and not saved.
    struct Voce {
        enum class Tipo { Livello, Descrizione, Voto, Ambiti, Ore, OreOpzionali };
        Tipo tipo;
        int riga = -1; // the competence row of a level or a description
        CasellaArchivio::Scritto scritto;
        QString nome; // how the user is told of it
        // The pupil's: all but the descriptions that are the site's alone (subjects, transversal).
        bool dellAlunno() const;
        // As the user is given it back: "what it is: the text".
        QString daRestituire() const;
    };
    // Every entry changed since the window showed its stored field (the pupil's while it shows one);
    // `allaChiusura`: taken as the databases close (CasellaArchivio::allaChiusura).
    QList<Voce> NonSalvate(bool allaChiusura = false) const;
    // The box of the entry, which has just shown its field again, holds what was typed again.
    void Rimetti(const Voce &voce);
    // The databases about to close: the pupil shown, and what the window holds typed and not saved.
    void archiviInChiusura();
    // The databases were closed and opened again: the site's row and the class rows read anew, on
    // the pupil shown, whose row and the site's are shown again; only what was typed and not saved
    // stays on screen. When that pupil is no longer where he was, or the window cannot show him
    // (the site's row is gone, the class table lacks the certificate's fields), the user is given
    // what cannot be kept.
    void archiviRiaperti();
    bool siono() const;
    bool opz1siono() const;
    // The pupil's optional subjects, as the window last read them.
    int nummatopz() const { return int(m_opzionali.size()); }
    // Writes one field of the site's row; false, after a message, when it could not.
    bool ScriviTrasvers(const QList<QPair<QString, QVariant>> &campi);

    Modscheda2 &m;
    QString m_tabella; // the class table RstCertificazione was opened on
    QString m_sede;    // the site whose row RstTrasvers stands on
    std::optional<RigaMostrata> m_alunno;
    // The copies of the stored fields: the levels (Label2) and descriptions (Text2) of the rows, the
    // exam vote, the areas (Text1), the hours (Combo2, Combo3).
    std::array<CasellaArchivio, 17> m_livelli;
    std::array<CasellaArchivio, 17> m_descrizioni;
    CasellaArchivio m_voto;
    CasellaArchivio m_ambiti;
    CasellaArchivio m_ore;
    CasellaArchivio m_oreOpzionali;
    QStringList m_opzionali; // the names of the pupil's optional subjects
    // The pupil shown when the databases closed, and what was typed and not saved.
    struct PrimaDellaChiusura {
        std::optional<RigaMostrata> alunno;
        QList<Voce> scritte;
    };
    std::optional<PrimaDellaChiusura> m_primaDellaChiusura;
    std::vector<QWidget *> m_posti; // controls placed by Disponi, with their twips in property "twip"
};
