#pragma once

#include <QStringList>
#include <QWidget>

class Modscheda2;
class QListWidget;
class QPushButton;
namespace printer {
class Printer;
}

// The report of the archive upgrade ("Aggiorna il numero dei campi"): every step appends its lines
// to List1; the window hosts the checks that follow the class-table upgrade, and prints or saves
// the report. One instance per state; closing only hides it, and the next upgrade empties List1.
class FReport : public QWidget {
    Q_OBJECT
public:
    explicit FReport(Modscheda2 &m);

    // Where the shipped sources of missing tables are (defaults/ of the data folder) and where
    // the backup copy is (~/TEMP/ZadizoreBackUp); both can be changed before an upgrade.
    void impostaCartellaSorgenti(const QString &cartella);
    void impostaCartellaBackup(const QString &cartella);
    // The office that converts the documents, whose version the report names.
    void impostaProgrammaUfficio(const QString &programma);
    // Prints on `stampante` instead of the program's print spool (tests); nullptr goes back.
    void impostaStampante(printer::Printer *stampante);

    void aggiungiRiga(const QString &riga);
    QStringList righe() const;

    // Fills File1 with the names of the data folder.
    void Form_Load();

    // The checks, in the order the upgrade runs them; each throws on its first failure.
    void AggiornaDBexport();
    void ControllaMediaVoti();
    void ControllaFiles();
    void ControllaTabTrasvers();
    void ControllaObiettivi();
    void ControllaTabColloquio();
    void ControllaTabFinaleEsame();
    // The system facts and the advice block; leaves the site text in TestoComune.
    void DatiScuola();
    int OperatingSystem();

    void Command1_Click(); // "Chiudi"
    void Command2_Click(); // "STAMPA il Report"
    void Command3_Click(); // "SALVA il Report"

    QListWidget *List1;
    QListWidget *File1;
    QPushButton *Command3;
    QPushButton *Command2;
    QPushButton *Command1;

    QString TestoComune;
    QString NomeSistema;
    int NumFile = 0;

private:
    void trailer();
    QString versioneUfficio() const;

    Modscheda2 &m;
    QString m_sorgenti;
    QString m_backup;
    QString m_ufficio;
    printer::Printer *m_stampante = nullptr;
};
