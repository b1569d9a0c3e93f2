#pragma once

#include <QVariant>
#include <QWidget>
#include <array>
#include <optional>

class Modscheda2;
namespace db {
class Recordset;
}
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class EtichettaCliccabile;
}

// The report-card layout editor: on a facsimile of pages 2 and 3 (1 : 2.9) the school sets how
// many subject rows each page has, which subject stands on each row and where the grade columns
// and rows fall on its own card; a side panel (Frame1) edits the list of subject names. It edits
// the site's StampaVoti row (RstStampaVoti), saved by "Menù", "Esco", a row-count change and the
// closing of the panel. It belongs to the site it was loaded for: once another site is in use it
// writes nothing and closes, so that one site's layout never lands on another's. One instance per
// state (Modscheda2::finestra).
class FimpostaSTVoti : public QWidget {
    Q_OBJECT
public:
    explicit FimpostaSTVoti(Modscheda2 &m);

    void SalvaPosizioni();
    void CaricaPosizioni();
    void MostraMaterie();
    void Combo3Clic();
    void ControlloNrMaxMatOpz();

    void Command4_Click();
    void Command5_Click();
    void Text1_Click();
    void Option3_Click(int indice);
    void Command2_Click();
    void CmdEsco_Click();
    void Combo2_Click();
    void Combo3_Click();
    void LabRiga_Click(int indice);
    void Combo1_Click();
    void LabColonna_Click(int k);
    void cmdADestra_Click();
    void cmdASinistra_Click();
    void Labriga1_Click(int i);
    void LabRiga2_Click(int i);
    void cmdInAlto_Click();
    void cmdInBasso_Click();
    void Option1_Click(int k);

    // The opening from "Modifica numero, nome e ordine": loaded from the site's row, or, when it is
    // already open for the site in use, brought to the front with what it holds.
    void Apri();

    // State, with the names the layout uses. Positions are kept as stored (facsimile millimetres
    // from the page's edge, with their fractions); an empty stored position stays empty until its
    // stripe is moved, and its stripe stands at its design position.
    QVariant RigheP2;
    qint16 RigheP3 = 0;
    std::array<std::optional<double>, 6> XColonne{};
    std::array<std::optional<double>, 12> YRigheP2{};
    std::array<std::optional<double>, 12> YRigheP3{};
    QString ModoSpostamento = QStringLiteral("TutteInsieme");
    qint16 PaginaSelezionata = 1;
    qint16 RigaSelezionata = 0;
    qint16 ColonnaSelezionata = 0;
    qint16 RigaElenco = 0;
    qint16 AltraDisciplina = 0;

    // Where a stripe stands in window millimetres (left edge of a column, top of a row).
    double sinistraColonna(int k) const { return m_xColonne[size_t(k)]; }
    double altoRiga(int pagina, int i) const { return pagina == 2 ? m_yP2[size_t(i)] : m_yP3[size_t(i)]; }

    // Facsimile.
    QWidget *Facsimile;
    QFrame *Shape1, *Shape2;
    QLabel *Label9, *Label10;
    std::array<ui::EtichettaCliccabile *, 11> Labriga1{};
    std::array<ui::EtichettaCliccabile *, 11> LabRiga2{};
    std::array<ui::EtichettaCliccabile *, 6> LabColonna{};
    QLabel *Label1, *LabVer1, *Label5, *LabVer2, *Label8, *LabOriz, *Label4;
    QGroupBox *Frame2;
    QLabel *Label2, *Label3;
    QComboBox *Combo2, *Combo3;
    QPushButton *Command4;
    QGroupBox *Frame3, *Frame4;
    QLabel *Label17;
    std::array<QRadioButton *, 2> Option1{};
    QPushButton *cmdInAlto, *cmdInBasso;
    QGroupBox *Frame5;
    QLabel *Label6;
    QPushButton *cmdASinistra, *cmdADestra;
    QGroupBox *Frame6;
    std::array<QRadioButton *, 2> Option3{};
    QLineEdit *Text1Y;
    QLabel *Label7;
    QPushButton *Command2, *CmdEsco;

    // Subject-list panel.
    QGroupBox *Frame1;
    QLabel *Label12, *Label15, *Label13, *Label19, *Label20, *Label18, *LabMatOpz, *Label16;
    std::array<ui::EtichettaCliccabile *, 20> LabRiga{};
    QComboBox *Combo1;
    QLineEdit *Text1;
    QPushButton *Command5;

    static QColor azzurro() { return QColor(192, 192, 255); }
    static QColor verdeChiaro() { return QColor(192, 255, 192); }
    static QColor magentaChiaro() { return QColor(255, 192, 255); }
    static QColor ciano() { return QColor(192, 255, 255); }
    QColor coloreNormale() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // Whether the window was loaded for the site in use.
    bool dellaSedeInUso() const;
    // The check at the start of an action: when another site is in use, tells the user, writes
    // nothing and closes the window; false then.
    bool sedeInUso();
    // Hidden, telling the user that another site is in use and nothing is saved, followed by
    // `seguito` and by what the window held and did not store (`nonSalvate`, each "what: value").
    void lasciaSede(const QString &seguito, const QStringList &nonSalvate = {});
    // What the subject list open beside holds and has not stored: each row whose name differs from
    // the facsimile's ("pagina 2, riga 1: Coro"), a name typed for an added subject on its row.
    QStringList elencoNonSalvato() const;
    void archiviInChiusura();
    void archiviRiaperti();
    // The added subject's name typed in Text1 onto the selected row and into the site's row; an
    // empty box stores nothing.
    void registraAltraDisciplina();
    void disponi();
    void spostaRiga(int pagina, int i, double d);
    void mostraPannello(bool elenco);
    void coloraRighe(const QColor &colore);
    QStringList nomiElenco(int primo, int righe) const;

    Modscheda2 &m;
    QString m_sede; // the site whose row the window was loaded from
    bool m_salvataAllaChiusura = false;
    // The fields of the site's row as SalvaPosizioni writes them, from what the window shows.
    QVariantMap valoriDellaFinestra(const db::Recordset &layout) const;
    // What the window showed when it last loaded or saved the row, and, when the databases closed,
    // each field the user changed since: what it was then and what he made of it. Those changes
    // alone are written into a row an import brought, over a field the import left as it was.
    struct Modifica {
        QVariant caricato;
        QVariant spostato;
    };
    QVariantMap m_caricati;
    QMap<QString, Modifica> m_modifiche;
    // Window positions of the stripes (window millimetres).
    std::array<double, 6> m_xColonne{};
    std::array<double, 11> m_yP2{};
    std::array<double, 11> m_yP3{};
    double m_scala = 5; // pixels per window millimetre
};
