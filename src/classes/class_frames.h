#pragma once

#include <QGroupBox>
#include <QMargins>
#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace ui {
class EtichettaCliccabile;
}

// The class frames of the main window. The window decides what each shows and does; these hold
// the controls under their names.

// Frame8 "Scegli qui sotto la CLASSE": the chooser of class, term and school year.
class FrameSceltaClasse : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameSceltaClasse(QWidget *parent = nullptr);

    // The term labels Label21, Label22, Label23 for terms 1 to 3.
    ui::EtichettaCliccabile *etichettaTermine(int termine) const;
    // Label21e22e23: the term's label orange, the others white (all white for no term).
    void segnaTermine(int termine);

    QComboBox *Combo12;     // school years
    QComboBox *ComboCLASSI; // the site's classes of the year
    QLabel *Label20;
    ui::EtichettaCliccabile *Label21;
    ui::EtichettaCliccabile *Label22;
    ui::EtichettaCliccabile *Label23;
    QPushButton *CmdClasse;
    QPushButton *Command1;
};

// Frame7 "Crea Nuova CLASSE".
class FrameNuovaClasse : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameNuovaClasse(QWidget *parent = nullptr);

    // The class years a school grade has: "1" to "3" in the lower-secondary school, "1" to "5" in
    // the primary school, none otherwise.
    void impostaGrado(const QString &gradoScuola);

    QLabel *Label18;
    QComboBox *Combo5;  // class year
    QComboBox *Combo6;  // section
    QComboBox *Combo4;  // school year
    QLabel *Label19;
    QComboBox *Combo14; // pupils
    QPushButton *CmdNuovaClasse;
    QPushButton *Command2;
};

// Frame9 "Sposta TUTTI gli alunni di una classe, alla classe superiore.".
class FramePromozione : public QGroupBox {
    Q_OBJECT
public:
    explicit FramePromozione(QWidget *parent = nullptr);

    QLabel *Label16;
    QComboBox *Combo7; // the class to promote
    QLabel *Label3;
    QComboBox *Combo9; // section
    QComboBox *Combo8; // school year
    QLabel *Label17;
    QLabel *LabClasseSup;
    QLabel *LabSezSup;
    QLabel *LabAnnoSup;
    QGroupBox *Frame14;
    std::vector<QRadioButton *> Option1; // 0 "Copia anche Mat Opz", 1 "NON copiare Mat Opz"
    QLabel *Label24;
    QPushButton *CmdTrasferClasse;
    QPushButton *Command4;
};

// Frame4 "Eliminazione DEFINITIVA di una o più classi dall'archivio".
class FrameEliminazione : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameEliminazione(QWidget *parent = nullptr);

    QLabel *Label1;
    QComboBox *Combo10;
    QPushButton *CmdEliminaclassi;
    QPushButton *Command5;
};

// Frame2 "Gestione classi": holds the four class frames, one shown at a time.
class FrameClassi : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameClassi(QWidget *parent = nullptr);

    // Shows only the given one of the four frames.
    void mostraSolo(QGroupBox *frame);
    // The three class lists filled by ListaClassi: ComboCLASSI, Combo10, Combo7.
    void impostaClassi(const QStringList &classi);

    FrameSceltaClasse *Frame8;
    FrameNuovaClasse *Frame7;
    FramePromozione *Frame9;
    FrameEliminazione *Frame4;
};

// Frame12 "Seleziona un ALUNNO nella lista": the pupil chooser.
class FrameAlunno : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameAlunno(QWidget *parent = nullptr);

    QComboBox *ComboALUNNI;
    QPushButton *CmdAlunnoScelto;
    QPushButton *CmdAnnulla;
};

// Keeps `frame` over its parent's room, within `margini` of the parent's edges, as the parent
// changes size: the class frames open across the main window, whatever the screen. Once per frame.
void OccupaGenitore(QWidget &frame, const QMargins &margini);

// The school-year codes "2006_07" ... from the first given up to two years after the current
// school year (which starts in September).
QStringList AnniScolastici(int primoAnno);
