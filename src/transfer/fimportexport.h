#pragma once

#include "shared/state.h"
#include "transfer/pupil_lists.h"

#include <QDate>
#include <QVector>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
namespace ui {
class EtichettaCliccabile;
}

// The transfer window: classes to and from the export archive, the descriptor and objective
// libraries to and from a folder, and new classes from school-office pupil lists. The menu item
// that opens it says what for (Apri with the purpose), and its buttons do that until it is opened
// again. One instance per state (Modscheda2::finestra).
class FImportExport : public QWidget {
    Q_OBJECT
public:
    explicit FImportExport(Modscheda2 &m);
    ~FImportExport() override;

    // Arranges frames, captions and file pattern for the purpose and shows the window (the export's
    // class list filled first). The window keeps that purpose until it is opened again: what the
    // other windows open meanwhile changes nothing of what its buttons do.
    void Apri(const QString &scopo);
    const QString &scopo() const { return m_scopo; }
    // The installation's classes into List1.
    void SelezionaClassi();

    // The medium: the folder whose folders Dir1 and files File1 list.
    void ApriCartella(const QString &cartella);
    const QString &cartellaScelta() const { return m_cartella; }
    QString fileScelto() const;
    void scegliFile(const QString &nome);
    // The media Drive1 offers: mounted media, the home folder.
    static QStringList Supporti();

    void CmdESporta_Click();
    void CmdInArchivio_Click();
    void CmdMenu_Click();
    void CmdEsco_Click();
    void List1_Click(int riga);
    void List2_DblClick(int riga);
    void List5_Click(int riga);
    void Label29_Click(int indice);
    void FlexGridSISSI_Click(int riga, int colonna);
    void CmdSalvaImpost_Click();
    void CmdVerificaImpost_Click();
    void CmdReimposta_Click();
    void Combo4_Click();
    void Command1_Click();

    // The school years Combo4 offers: "2006_07" to the next school year of `oggi`.
    static QStringList AnniScolastici(const QDate &oggi);

    // What the main window does after classes came in (its class lists read again).
    std::function<void()> DopoImportazione;

    QString ArchivioPresente;
    QString PercorsoFile;
    QString AnnoScelto;
    qint16 ColonnaAttiva = 0;
    qint16 NumRigheLette = 0;
    qint16 NumAlunniGriglia = 0;

    QGroupBox *Frame2;
    QComboBox *Drive1;
    QLabel *LabCartella;
    QListWidget *Dir1;
    QListWidget *File1;
    QPushButton *CmdESporta;

    QGroupBox *Frame1;
    QLabel *Label1, *Label3;
    QListWidget *List1, *List2;
    QPushButton *CmdInArchivio;

    QGroupBox *Frame4;
    QGroupBox *Frame6;
    std::array<ui::EtichettaCliccabile *, 7> Label29;
    std::array<QLineEdit *, 7> Text4;
    QPushButton *CmdVerificaImpost, *CmdSalvaImpost, *CmdReimposta;
    QLabel *Label2, *Label4, *Label23, *Label24;
    QLineEdit *Text2, *Text3;
    QLabel *Label20;
    QComboBox *Combo4;
    QListWidget *List5;
    QTableWidget *FlexGridSISSI;
    QPushButton *Command1;

    QPushButton *CmdMenu, *CmdEsco;

private:
    void esegui(const std::function<void()> &lavoro);
    void mostraAnteprima(bool mappatura);
    void leggiMappaturaSede();
    std::array<int, 7> colonne() const;
    void mostraAlunni(const QVector<DatiAlunno> &alunni, bool luoghiComeSissi);
    // The lines of the list just read that were left out, told with the grid already shown.
    void avvisaRigheLasciate(qsizetype alunni, const QVector<RigaLasciata> &lasciate);
    // The pupils read from a SISSI file: their class codes listed, the first one shown.
    void mostraAlunniLetti(const QVector<AlunnoConClasse> &alunni);
    void mostraClasseSissi(const QString &codice);
    void aggiornaNome();
    void annoDellaClasse();
    void tornaAlMenu();
    void aggiornaFile();
    // What was typed here for the site in use and not saved, each "what it is: the text": the column
    // numbers of the mapping that differ from the site's stored ones, and the class name whose boxes
    // were typed in while a list waits to become a class.
    QStringList scrittiNonSalvati() const;

    Modscheda2 &m;
    QString m_scopo; // what the window was opened for
    QString m_cartella;
    QString m_pattern = QStringLiteral("*.mdb");
    QVector<AlunnoConClasse> m_alunniClassi;
    bool m_nomeScritto = false; // the class's year or section typed in
};
