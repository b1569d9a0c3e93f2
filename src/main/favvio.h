#pragma once

#include "shared/state.h"

#include <QMainWindow>
#include <QMap>
#include <functional>
#include <optional>

class FrameBackup;
class FramePassword;
class FrameSede;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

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

    // Start-up (the program's start: false when it cannot go on, after saying why).
    bool Form_Load();
    bool AVVIO();
    void ApriSCUOLA();

    // Password frame.
    void CmdEntra_Click();
    void CmdCambioPass_Click();
    void CmdEsco_Click();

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

    // The site last picked in the site list, and whether the next password entry is for it.
    QString AliasScelto;
    bool SedeDaVerificare = false;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct SedeNuova {
        QString alias;
        QString grado;
        QString trimQuad;
    };

    void creaMenu();
    QMenu *aggiungiMenuPrincipale(const QString &nome, const QString &didascalia);
    QAction *aggiungiVoce(QMenu *menu, const QString &nome, const QString &didascalia, void (Favvio::*gestore)());
    void collega(QAbstractButton *pulsante, void (Favvio::*gestore)());
    // Runs a handler started by the user: an error reaches the user as a message, not the event loop.
    void esegui(const std::function<void()> &gestore);

    int twip(int twips) const;
    void piazzaFrame(QWidget *frame);
    void apriFrameSede(const QString &modo);
    void mostraFramePassword(const QString &didascalia);
    void eliminaSedeCorrente();
    void avviaDiNuovo();

    Modscheda2 &m;
    QString m_cartellaSorgenti;
    QString m_cartellaBackup;
    bool m_avviato = false;
    QMap<QString, QMenu *> m_menuPrincipali;
    std::optional<SedeNuova> m_sedeNuova;
};
