#pragma once

#include <QWidget>
#include <array>
#include <functional>

class Modscheda2;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
namespace ui {
class EtichettaCliccabile;
}

// The print-mode window: the model, then the paper, then one of up to four options settle how the
// school prints its report card (ModalitaStampa 0 to 15, stored in the site's stampacome), with the
// sides mode and the print quality. An option whose mode has no page procedures yet is disabled
// and says so. One instance per state (Modscheda2::finestra).
class FMODALITAstampa : public QWidget {
    Q_OBJECT
public:
    explicit FMODALITAstampa(Modscheda2 &m);

    // Shows the mode and the sides mode in Label2 and stores the mode in the site's row.
    void PreparaStampacome();
    void Label1_Click(int indice);
    void Label3_Click(int indice);
    void Optioncosa_MouseUp(int indice);
    void Combo1_Click();
    void CmdAnnulla_Click();
    void CmdEsco_Click();
    // Opening from the main menu ("Modalità").
    void Apri();
    // The quality box shows the site's quality (when it is -1 to -4).
    void MostraQualita();

    // The main window's menu items the choices enable and disable (mnSche, mnAttestato,
    // mnPosGiudizio); the main window sets it.
    std::function<void(const QString &voce, bool abilitata)> AbilitaVoce;
    // Whether the default printer lacks A3 paper (the warnings); the tests replace it.
    std::function<bool()> SenzaA3;

    QString ModelloScheda;
    QString FormatoCarta;

    std::array<ui::EtichettaCliccabile *, 3> Label1{};
    QGroupBox *Frame1;
    std::array<ui::EtichettaCliccabile *, 3> Label3{};
    QGroupBox *Frame4;
    std::array<QRadioButton *, 4> Optioncosa{};
    QComboBox *Combo1;
    QLabel *Label5;
    QLabel *Label2;
    QPushButton *CmdAnnulla, *CmdEsco;

    static QColor rosaChiaro() { return QColor(255, 192, 192); }
    static QColor lilla() { return QColor(255, 192, 255); }

private:
    void abilitaVoce(const char *voce, bool abilitata);
    void salvaModalita();
    void aggiornaDisponibilita();
    void avvisoA3(const QString &testo);

    Modscheda2 &m;
    QSpacerItem *m_sopraFrame4 = nullptr;
};
