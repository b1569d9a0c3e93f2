#pragma once

#include "print/judgement_draft.h"
#include "print/print_loaders.h"
#include "print/print_modes.h"
#include "print/printer_pages/drawn_sheet.h"
#include "shared/shown_pupil.h"

#include <QWidget>
#include <array>
#include <map>

class Modscheda2;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class EtichettaCliccabile;
}

// The report-card print window: it shows one pupil of the current class and prints his report
// card in the site's print mode, or the whole class in surname order (print panel Frame1). The
// same window edits the printed positions of table Stampa (editor panel Frame3): the global
// judgement ("OpzioGlobale"), the exam minutes ("OpzioVerbale") and the cover ("PrimaPagina").
// One instance per state (Modscheda2::finestra).
class FimpostaSTAMPA : public QWidget {
    Q_OBJECT
public:
    explicit FimpostaSTAMPA(Modscheda2 &m);

    // The page procedures built so far; the print button runs them by name.
    print::PagineStampa Pagine;
    // Per-run state read by the page procedures.
    print::StatoStampa Stato;
    // Layout positions the drawn pages left out during a run; named once after it.
    print::PosizioniVuote PosizioniNonStampate;

    // Print run.
    void CMDSTAMPA_Click();
    // Prints the report card of the pupil RstAlunni stands on, as the grade sheet and the
    // judgement windows do: his stored rows and judgement are shown first, so that nothing of the
    // pupil shown before is printed. A judgement typed in the box stays when it was typed for him
    // over the judgement still stored; one typed for the pupil shown before, or over a judgement
    // another window stored since, is given to the user. An open position editor keeps its purpose,
    // and shows its items again where that purpose stores them.
    void StampaAlunnoCorrente();
    void CmdStampaTutto_Click();
    void CmdPrim_Click();
    void CmdPrec_Click();
    void CmdSucc_Click();
    void CmdUlt_Click();
    void CmdAnnulla_Click();
    void CmdEsco_Click();

    // Loaders. The judgement area of term `termine`: the current one for a print, the one the
    // position editor names in its title while it is open.
    void caricaDATIscheda(qint16 termine);
    void CaricaOPZvoti();
    // Shows the current pupil, the one the print buttons print; false when a primary pupil has no
    // judgement (he is named, and his judgement and lists stay empty).
    bool MuoviRST();
    void ScriviLabel2();
    // The print button's caption for the mode, and whether the print buttons can print it.
    void ImpostaPulsanteStampa();
    void AggiornaDisponibilita();
    // Whether the site's print mode prints for the current sides mode, term kind and term.
    bool ModalitaDisponibile() const;

    // Position editor.
    void CaricaDATIPrimaPag();
    void CaricaDATIverbale();
    void Colore();
    // The three openings of the main window's menu items.
    void ApriOpzioniGlobale();
    void ApriOpzioniVerbale();
    void ApriPrimaPagina();
    // The print panel for the report card ("Stampa SCHEDA").
    void ApriScheda();
    // What the window was opened for: the print panel or one of the editors.
    const QString &scopo() const { return m_scopo; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void CmdDISABILITA_Click();
    void CmdRIABILITA_Click();
    void ComboOPZIONI_Click(const QString &testo);
    void Label5_Click(int indice);
    void CmdAAlto_Click();
    void CmdBasso_Click();

    // Print panel.
    QLabel *Label2;
    QGroupBox *Frame1;
    QPushButton *CMDSTAMPA, *CmdStampaTutto;
    QGroupBox *FrameCerca;
    QPushButton *CmdPrim, *CmdPrec, *CmdSucc, *CmdUlt;
    QLabel *LabAlun;
    QPlainTextEdit *Text1;
    QLabel *Label6, *Label7;
    QPushButton *CmdAnnulla, *CmdEsco;

    // Editor panel: the pages, in editor units (13.214 to the millimetre) on screen.
    QFrame *Frame3;
    QFrame *Shape1, *Shape5, *Framepag1;
    ui::EtichettaCliccabile *AREAstampa, *LabOrienta;
    // LabIST, Labgrado, LabIndirizzo, LabAS, LabAlunno, LabNato, LabClasse, LabSEZIO, LabPROMO,
    // LabNatoA, LabCITTA, in the order of the cover items.
    std::array<ui::EtichettaCliccabile *, 11> VociCopertina{};
    QLabel *Label3;
    QLabel *Label1, *Labsinistro, *Label4, *LabinALTO;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    QPushButton *CmdDISABILITA, *CmdRIABILITA;
    QComboBox *ComboOPZIONI;
    QGroupBox *Frame4;
    std::array<ui::EtichettaCliccabile *, 2> Label5{};
    QLabel *Label8, *Label9;
    QPushButton *CmdAAlto, *CmdBasso;

    // Where an item of the editor stands, in editor units; the labels are placed from these.
    using Posizione = print::AreaGiudizio;
    Posizione &posizione(QWidget *voce);
    // The item selected last (nullptr until the first click): it stays selected across openings.
    QWidget *OggettoSelezionato = nullptr;
    // 0: the interview is the active exam judgement, 1: the final one.
    int GiudizioEsameAttivo = 0;

    // Background colours of the editor's items.
    QColor coloreNormale() const;
    static QColor coloreSelezionato() { return QColor(192, 192, 255); }
    static QColor coloreBianco() { return QColor(255, 255, 255); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Esito { Stampato, Saltato, Interrotto };
    Esito stampaAlunno();
    // Before a print or a step: RstAlunni back on the pupil shown (false, after the message that
    // ends with `esito`, when he cannot be found).
    bool riportaSullAlunno(const QString &esito);
    // Before a print: the pupil shown loaded again as the files now hold him, since the other
    // windows load their pupils into the same arrays; a judgement typed in the box stays when it
    // was typed over the judgement still stored, or the user says so.
    bool ricaricaAlunno();
    // Shows the pupil RstAlunni stands on (MuoviRST), keeping a judgement typed for him in the box
    // as BozzaGiudizio says; one typed for another pupil is given back, the message saying that the
    // window went to this one, and `perche` what for.
    bool mostraTenendoBozza(Salvataggio modo, const QString &perche = QString());
    print::BozzaGiudizio m_giudizio; // Text1
    // The print of the pupil shown, whatever purpose the window has.
    void stampaScheda();
    void stampaCorsa();
    void ricaricaEditore();
    void costruisciEditor();
    void fineStampaClasse();
    void seleziona(QWidget *voce);
    void sposta(double dx, double dy);
    void allarga(double d);
    void abilitaVoce(bool stampata);
    void spostaEsame(double d);
    // The fields of the selected item in the editor open: left, top, width ("" when none).
    struct Campi {
        QString sinistra, alto, larghezza;
    };
    Campi campiDi(QWidget *voce) const;
    void disponiPagine();
    void mostraEditor(bool globale, bool verbale, bool copertina);

    Modscheda2 &m;
    std::optional<RigaMostrata> m_alunno; // the pupil shown
    QString m_scopo; // what the window was opened for: the print panel ("Scheda") or an editor
    qint16 m_termineEditor = 0; // the term whose judgement area the global judgement's editor moves
    std::map<QWidget *, Posizione> m_posizioni;
    QWidget *m_pagine = nullptr;
    double m_scala = 0.1; // pixels per editor unit
};
