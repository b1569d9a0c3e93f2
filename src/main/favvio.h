#pragma once

#include "shared/shown_pupil.h"
#include "shared/state.h"

#include <QHash>
#include <QMainWindow>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>

class BloccoCartellaDati;
class ControlloPagine;
class FrameAlunno;
class FrameBackup;
class FrameClassi;
class FrameEliminazione;
class FrameNuovaClasse;
class FramePassword;
class FramePromozione;
class FrameSceltaClasse;
class FrameSede;
class QAbstractButton;
class QGroupBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QUrl;

class Favvio;

// The program's start on its state: printing as the program prints (to the default printer, with
// the office kept running), the print spool's left-overs of an earlier run removed, the main
// window loaded and shown on the password frame. nullptr when the start-up cannot go on (the user
// was told why).
Favvio *AvviaProgramma(Modscheda2 &m);

// The main window: it fills the screen, opens the databases and the last site used behind that
// site's password, and holds the menu bar from which every task starts. Its frames appear over it
// one at a time: the password (Frame3), the site (Frame6), the backup (Frame13).
class Favvio : public QMainWindow, public FinestraPrincipale {
    Q_OBJECT
public:
    explicit Favvio(Modscheda2 &m);
    ~Favvio() override;

    // Where the start-up finds the shipped default data, and where the backup goes; both can be
    // changed before Form_Load.
    void impostaCartellaSorgenti(const QString &cartella);
    void impostaCartellaBackup(const QString &cartella);
    const QString &cartellaBackup() const { return m_cartellaBackup; }

    // Start-up (the program's start: false when it cannot go on, after saying why). It first takes
    // the data folder's lock (BloccoCartellaDati), held until the window goes: a folder another copy
    // holds is refused before anything in it is read or written. After a run
    // that ended normally (FineRegolare) on a Valutazioni.mdb as it left it, the check of that
    // database's pages runs beside the password frame rather than before it: nothing is written into
    // the file until it passed, the password is taken only then, and a damaged file is refused and
    // ends the program.
    bool Form_Load();
    bool AVVIO();
    void ApriSCUOLA();

    // Password frame.
    void CmdEntra_Click();
    void CmdCambioPass_Click();
    // A site named in the list of a frame that lets her name it: the frame waits for its password,
    // nothing of it read.
    void ComboSede_Click();
    void CmdEsco_Click();

    // What the password frame waits for, from when it shows until it is left: the one site whose
    // password it takes, and what that password then does. Entering and changing the password read
    // only this; while it is there the frame holds the menus locked.
    struct AttesaPassword {
        enum class Scopo {
            Entrare,   // the site in use, opened by the start-up: the menus
            Aprire,    // a site picked in the list, or the next one after a deletion: it opens
            Eliminare, // a site picked in the list: it opens, and is deleted if the user confirms
        };
        QString sede;
        Scopo scopo = Scopo::Entrare;
        bool cambio = false; // in the second step of a change of its password
        // The program took the site, no site she entered being left (after a deletion, a restart,
        // or at a start whose last site is gone): the frame lists the sites, and she names hers.
        bool scegliSede = false;
    };
    const std::optional<AttesaPassword> &attesaPassword() const { return m_attesa; }

    // The end of a run whose event loop ended normally: once the page check has passed (waiting
    // for it), the databases are closed and the clean end is recorded (RegistraChiusuraRegolare).
    void FineRegolare();
    // Whether Valutazioni.mdb's pages are sound, waiting for a check still running (or making it
    // now); when they are not, the user is told (once) and the program ends.
    bool PagineControllate();

    // Site frame.
    void mnScegliSC_Click();
    void mnModificaScuola_Click();
    void mnNuovaSC_Click();
    void mnEliminaScuola_Click();
    void CmdOK_Click();
    void Command3_Click();
    void Combo2_Click();
    void Combo11_Click();
    // A site just added waits for its first class before it becomes the site in use; the
    // new-class frame calls this when it creates that class, before it names the class table.
    // Nothing when no site is waiting.
    void EntraSedeNuova();

    // Backup and previous-version import.
    void Command8_Click();
    void Command9_Click();
    void mnSicurezza_Click();
    void MnIndirizzi_Click();

    // FinestraPrincipale: the top menus that exist on the bar are locked and unlocked together.
    void abilitaMenuPrincipali(bool abilitati) override;
    void scriviBarraStato(const QString &testo) override;
    // The gate: the site rows whose password was typed in this run, in the password frame or when a
    // class exchange or the previous-version import asked for it; a site made in this run, whose
    // password the user was given; a deleted site no longer. A password counts for the row it was
    // typed for, with the password stored in it then: a row put under that name since (a restore,
    // an import, a deletion and a new site) is asked for again. Asking shows a password box and
    // takes what it accepts.
    bool passwordAccettata(const QString &sede) const override;
    bool chiediPassword(const QString &sede, const QString &domanda) override;
    // The next start drops a site without classes (ConfrontaArchivi), so ultsede is given the site in
    // use when that start keeps it, else the last site she was in before it that the start keeps.
    // A site the frame waits for, unread, is none she chose: ultsede keeps the site it names.
    std::optional<QString> sedeDaRicordare(const QString &inUso) override;

    // A top menu by its name (mnFile, mnScuola, ...); nullptr when the bar does not have it.
    QMenu *menuPrincipale(const QString &nome) const;

    QLabel *Label2; // status line
    QPushButton *CmdEsco;
    FramePassword *Frame3;
    FrameSede *Frame6;
    FrameBackup *Frame13;

    QMenu *mnFile;
    QMenu *MNaggiornamento;
    QAction *mnSicurezza;
    QAction *MnIndirizzi;
    QMenu *mnScuola;
    QAction *mnScegliSC;
    QAction *mnModificaScuola;
    QAction *mnNuovaSC;
    QAction *mnEliminaScuola;

    // Menu bar
    // An item, submenu or separator of the bar by its name (mnSche, mnRigido, p13, ...); nullptr
    // when the bar has none.
    QAction *voceMenu(const QString &nome) const;
    // The items that follow the print mode: "Stampa ATTESTATO" only in mode 9, "Stampa SCHEDA"
    // only outside it. "Opzioni giudizio GLOBALE" goes with "Stampa SCHEDA" when a site opens
    // and when mode 9 is chosen; choosing another mode in the print-mode window leaves it as it is.
    void ImpostaVociModalita(bool aperturaSede);
    // Opens the rigid-model judgement window on table `modo` (1 to 6).
    void VaiaSchedarigid(qint16 modo);
    // Opens a page in the desktop's browser; false when it cannot. Tests put a recorder here.
    std::function<bool(const QUrl &)> apriPagina;

    // Classes: the class frames (Frame2 with Frame8, Frame7, Frame9, Frame4) and the pupil
    // chooser (Frame12).
    void ListaClassi();
    void ListaAlunni();
    void Annulla();
    void Label21e22e23();
    void mnScegliClasse_Click();
    void mnAnnoScol_Click();
    void mnTriQuadr_Click();
    void Combo12_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void CmdClasse_Click();
    void mnNuovaClasse_Click();
    void Combo5_Click();
    void CmdNuovaClasse_Click();
    void mnSpostaAlun_Click();
    void Combo7_Click();
    void Combo9_Click();
    void Combo8_Click();
    void CmdTrasferClasse_Click();
    void mnElimina_Click();
    void Combo10_Click();
    void CmdEliminaclassi_Click();
    void mnListaAlunni_Click();
    void ComboALUNNI_Click();
    void CmdAlunnoScelto_Click();
    void CmdAnnulla_Click();
    void mnTabAlunni_Click();
    void mn2o3quqdtrim_Click();

    FrameClassi *Frame2 = nullptr;
    FrameSceltaClasse *Frame8 = nullptr;
    FrameNuovaClasse *Frame7 = nullptr;
    FramePromozione *Frame9 = nullptr;
    FrameEliminazione *Frame4 = nullptr;
    FrameAlunno *Frame12 = nullptr;
    int IndiceAlunno = -1; // the pupil picked in ComboALUNNI, from 0

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct SedeNuova {
        QString alias;
        QString grado;
        QString trimQuad;
    };

    // Menu bar: the tree with its handlers connected (favvio_menu.cpp).
    void creaMenu();
    QMenu *aggiungiMenuPrincipale(const QString &nome, const QString &didascalia);
    void collega(QAbstractButton *pulsante, void (Favvio::*gestore)());

    int twip(int twips) const;
    void piazzaFrame(QWidget *frame);
    // The site, class and pupil frames (Frame6, Frame2, Frame12, Frame13): one on screen holds the
    // menus until it goes, and remembers the site, class and term in use it was opened on, what it
    // was opened for (the site frame's mode, the chooser's purpose) and, for a first class, the site
    // the class is for. Its OK decides by these alone, never by what the windows beside it write
    // into the shared state meanwhile. When another site or class comes into use under it
    // (sceltaCambiata), it is left as its "Menù" leaves it, so that its OK never acts on another.
    struct FrameAperto {
        QString sede;
        QString classe;
        qint16 termine = 0;
        QString scopo;
        QString primaClasseDi;
    };
    void mostraFrame(QWidget *frame, const QString &scopo = {}, const QString &primaClasseDi = {});
    void chiudiFrame(QWidget *frame);
    void sceltaCambiata();
    // The site entered: the last one she was in, which the next start may open (sedeDaRicordare).
    void entrataNellaSede(const QString &sede);
    void apriFrameSede(const QString &modo);
    // The site frame's boxes filled from the site in use, the one it writes.
    void mostraSedeInUso();
    // The password frame shown, waiting for `attesa`, over the window's other frames (hidden), with
    // the menus locked; leaving it (a password accepted) clears what it waited for.
    void attendiPassword(const AttesaPassword &attesa, const QString &didascalia);
    void lasciaFramePassword();
    // The frame's buttons as the step of a password change wants them.
    void mostraPassoCambio();
    // The frame's site list, shown with the sites when the frame lets her name the site.
    void mostraSediDaScegliere();
    // The password and backup frames, small in the middle of the upper part of the window.
    void piazzaFramePiccoli();
    // Whether the site in use is the one the frame waits to open: nothing of it is read until then.
    bool sedeInAttesa() const;
    // The site in use once the databases are open: at the start-up, the one the data names
    // (`ricordata`), which the frame asks the password of next; when the site it names is gone, the
    // first site left unread, the frame letting her name hers. After a restart (a backup, a
    // restore), as entraInSedeAccettata with the site in use before it.
    void apriSedeRipristinata(bool ricordata);
    // After a step that ended or replaced the site in use (a deletion, a restart): the site
    // `inUsoPrima` opens when the data has its row under a password accepted in this run; else the
    // site in use, or the first other site, whose row holds one. With none, the site in use (the
    // first when it is gone) is left unread, the frame waiting for its password as at a start.
    void entraInSedeAccettata(const QString &inUsoPrima);
    // The site in use left unread: no row of it, no class, no pupil (ChiudiSede).
    void lasciaSedeChiusa();
    // The site in use, the program's pick, left unread, the frame waiting for its password (unless
    // it waits to open it already) and letting her name another.
    void attendiSedeNominata();
    // The windows open over the site in use, left as their "Menù" leaves them, before another site
    // becomes the one in use: what they save goes to their own site, what they cannot save is given
    // back. False when one of them stays open (its "Menù" kept it: a save refused), after a message
    // that starts with `nonFatto` ("La sede Nord non è stata aperta") and names the window.
    bool lasciaFinestreDellaSede(const QString &nonFatto);
    // Every window of the state on screen over the site's data (DellaSede) closed as its "Menù"
    // leaves it, by the program: what it cannot keep is given back opened by `motivo` ("%1" the
    // window's title, "%2" `sede`). Those that stayed open.
    QList<QWidget *> chiudiFinestre(const QString &motivo, const QString &sede);
    // The gate takes the password of the site's row, as stored now, as accepted for the rest of the
    // run; it forgets a deleted site's.
    void accettaPassword(const QString &sede);
    void dimenticaPassword(const QString &sede);
    // Every site's password, asked of the user for those not accepted (`perche` says what for):
    // the sites whose password was not given.
    QStringList sediSenzaPassword(const QString &perche);
    // After the files were opened again: the windows of a site no longer in use, or of one that now
    // waits for its password, are left as above.
    void lasciaFinestreDopoLaRiapertura(const QString &sedePrima);
    // The site in use deleted, once confirmed; `inUsoPrima` is the site in use before the deletion
    // opened it, where the user goes on (entraInSedeAccettata).
    void eliminaSedeCorrente(const QString &inUsoPrima);
    // Form_Load once the data folder is this copy's.
    bool caricaCartellaDati();
    // The databases closed so that their files can be copied or replaced, and opened again.
    void chiudiArchivi();
    void avviaDiNuovo();

    // Classes.
    void creaFrameClassi();
    // Enables and connects the items of "Gestione CLASSI" and "Gestione ALUNNI" found on the bar.
    void collegaMenuClassi();
    // The part of opening a site that concerns its classes: term labels, class years, class
    // lists and the current class.
    void mostraClassiDellaSede();
    void sedeSenzaClassi();
    void apriFrameClassi(QGroupBox *frame, const QString &scopo = {}, const QString &primaClasseDi = {});
    void apriScelta(const QString &chiamata, const QString &didascalia);
    void scegliTermine(int termine);
    // After a new site is added: the new-class frame for its first class.
    void mostraPrimaClasse();
    // The new-class frame, for a class of the site in use or, with `primaClasseDi`, for the first
    // class of that site, which it names.
    void apriNuovaClasse(const QString &primaClasseDi = {});
    // Leaving the first class of a site not made: the user is told that the site lasts only once it
    // has a class, while it has none.
    void avvisaSedeSenzaClassi(const QString &sede);
    // A new site no longer waits for its first class: the next class made is the site in use's.
    void lasciaSedeNuova();
    void ultimaClasse();

    Modscheda2 &m;
    QString m_cartellaSorgenti;
    QString m_cartellaBackup;
    bool m_avviato = false;
    std::unique_ptr<BloccoCartellaDati> m_blocco;
    // The page check left for after the start, shared with the write guard of DBValutazioni.
    std::shared_ptr<ControlloPagine> m_controlloPagine;
    bool m_pagineRifiutate = false;
    QMap<QString, QMenu *> m_menuPrincipali;
    std::optional<SedeNuova> m_sedeNuova;
    std::optional<AttesaPassword> m_attesa;
    // A password accepted: the alias of the row it was typed for, and the password stored there then.
    struct PasswordAccettata {
        QString sede;
        QString memorizzata;
        bool operator==(const PasswordAccettata &) const = default;
    };
    QList<PasswordAccettata> m_passwordAccettate;
    // The row the name stands for as the gate records it; none when no row does.
    std::optional<PasswordAccettata> passwordDellaRiga(const QString &sede) const;
    // The site in use when the databases were closed, to go back to when they open again.
    QString m_sedePrimaDellaChiusura;
    std::optional<RigaMostrata> m_alunnoPrimaDellaChiusura;

    // Classes: the term picked in the chooser, which becomes current only on its OK.
    std::optional<qint16> m_termineScelto;
    // The pupils the chooser lists (Frame12), by their rows, in the order of its list.
    QList<RigaMostrata> m_alunniElencati;
    QHash<const QWidget *, FrameAperto> m_frameAperti;
    // The sites she entered in this run, the last one last.
    QStringList m_sediEntrate;
};
