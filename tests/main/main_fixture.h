#pragma once

#include "common/printing.h"

#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class Favvio;
class QAction;

// Whether the user can choose a menu item: it and every menu over it are enabled.
bool VoceRaggiungibile(const QAction &voce);

// Whether the user can go on after a step: a window or a frame of the main window shows, or the main
// menus can be used.
bool SiPuoProseguire(Favvio &principale);

// Readable texts in the failure messages.
// A temporary folder that stands for the user's home (so the backup folder and the previous
// version's folder lie inside it) and holds the data folder perschedafine, empty until prepara()
// gives it the shipped databases as the first start does. Every box is answered by `dialogs`.
class DatiAvvio : public ::testing::Test {
protected:
    DatiAvvio();
    ~DatiAvvio() override;

    static QString sorgenti();
    // Gives a data folder the databases as the first start makes them (made once per run and
    // copied, since hashing their password takes a while).
    static void copiaDati(const QString &cartella);
    // The data folder made so, with the four databases open in m (not reconciled).
    void prepara();
    // The main window of m, loaded (avviato tells whether the start-up went through); the state
    // and the window are made afresh by riavvia(), printing as the state before did.
    Favvio &avvia();
    Favvio &riavvia();
    // The reserved site on a chosen term, its class "1A_2026_27_ScuolaDiRiserva" holding three
    // pupils (Verdi, Bianchi, Rossi Anna) in each of the terms 1 to 3; started, entered, the main
    // window shown and the boxes shown so far forgotten.
    Favvio &avviaConAlunni(const QString &trimQuad = QStringLiteral("QUADRIMESTRE"), int termine = 2);

    // A site with one class table, registered, with the password "zuvoxa".
    void aggiungiSedeConClasse(const QString &alias, const QString &classe,
                               const QString &grado = QStringLiteral("Scuola Primaria"));
    // How many rows of a table of a database of the data folder hold the value in the field.
    int righe(const QString &archivio, const QString &tabella, const QString &campo, const QString &valore);
    // Everything the files hold of the site spelt so, letter case counting, read afresh: its rows of
    // scuola, Stampa, StampaVoti, TabClassi, Medie and TabTrasvers, and the rows of every class table
    // registered under it or named after it.
    QString archivioDellaSede(const QString &alias);

    QTemporaryDir radice;
    QString dati;
    QString backup;
    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
    std::unique_ptr<Modscheda2> stato;
    Modscheda2 *m = nullptr;
    bool avviato = false;

private:
    QByteArray m_home;
};
