/*
 * Builds the frame that edits a site's values: eight labelled fields in a grid, the list of sites
 * under them, and the OK and menu buttons beside them. mostra fills the boxes from a DatiSede and
 * dati reads them back in the same field order. A value shown and left unchanged therefore comes
 * back as it went in, unless a fixed list cannot hold it.
 */
#include "main/site_frame.h"

#include "platform/ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Scegli = QStringLiteral("Scegli --->");

// Each list starts with no item chosen and shows the Scegli placeholder; an editable list also
// accepts text outside voci.
QComboBox *elenco(const QString &nome, const QStringList &voci, bool scrivibile, QWidget *parent)
{
    auto *combo = ui::Nominato(new QComboBox(parent), nome);
    combo->addItems(voci);
    combo->setEditable(scrivibile);
    combo->setPlaceholderText(Scegli);
    combo->setCurrentIndex(-1);
    return combo;
}

// A pick of the list, or (for a box that takes typing) the text itself.
void imposta(QComboBox *combo, const QString &testo)
{
    if (combo->isEditable()) {
        combo->setEditText(testo);
        return;
    }
    // findText gives -1 for a text not in the list, which clears the choice, and dati then reads
    // it back as empty. Example: a grado of "Scuola Media" shows the placeholder and returns as
    // "".
    combo->setCurrentIndex(combo->findText(testo));
}

} // namespace

FrameSede::FrameSede(QWidget *parent)
    : QGroupBox(QStringLiteral("Dati della scuola o sede"), parent),
      Combo11(elenco(QStringLiteral("Combo11"),
                     {"ISTITUTO COMPRENSIVO", "SCUOLA PRIMARIA", "SCUOLA SECONDARIA DI I GRADO",
                      "ISTITUTO COMPRENSIVO STATALE", "ISTITUTO AUTONOMO COMPRENSIVO",
                      "ISTITUTO AUTONOMO COMPRENSIVO STATALE"},
                     true, this)),
      Text3(ui::Nominato(new QLineEdit(this), QStringLiteral("Text3"))),
      Text4(ui::Nominato(new QLineEdit(this), QStringLiteral("Text4"))),
      Text7(ui::Nominato(new QLineEdit(this), QStringLiteral("Text7"))),
      Text5(ui::Nominato(new QLineEdit(this), QStringLiteral("Text5"))),
      Combo1(elenco(QStringLiteral("Combo1"), {"TRIMESTRE", "QUADRIMESTRE"}, false, this)),
      Combo3(elenco(QStringLiteral("Combo3"), {"Scuola Primaria", "Scuola Secondaria di I grado"}, false, this)),
      Text6(ui::Nominato(new QLineEdit(this), QStringLiteral("Text6"))),
      Label4(ui::Etichetta(this, QStringLiteral("Label4"))),
      Combo2(elenco(QStringLiteral("Combo2"), {}, false, this)),
      CmdOK(ui::Pulsante(this, QStringLiteral("CmdOK"), QStringLiteral("OK,va bene così.."))),
      Command3(ui::Pulsante(this, QStringLiteral("Command3"), QStringLiteral("Menù")))
{
    setObjectName(QStringLiteral("Frame6"));
    // Twenty characters, as the alias label asks.
    Text6->setMaxLength(20);

    auto *campi = new QGridLayout;
    const QList<QPair<QString, QWidget *>> righe = {
        {QStringLiteral("Istituzione scolastica"), Combo11},
        {QStringLiteral(" Nome della scuola 'Es: 'G. MARCONI'"), Text3},
        {QStringLiteral(" INDIRIZZO della scuola (comprese città e CAP):"), Text4},
        {QStringLiteral("Ripetere il nome della città e (PROV) (senza CAP)"), Text7},
        {QStringLiteral(" Nome del DIRIGENTE scolastico"), Text5},
        {QStringLiteral(" TRIMESTRE o QUADRIMESTRE? (scegli)"), Combo1},
        {QStringLiteral(" Scuola PRIMARIA o SECONDARIA di I grado?"), Combo3},
        {QStringLiteral(" Nome di comodo per distinguere la tua scuola dalle altre UNA SOLA parola - Max 20 "
                        "car.). Es: Sede_Centro"),
         Text6},
    };
    // Row i holds the label in column 0 and the field in column 1; the labels wrap, so their long
    // texts can span several lines.
    for (int i = 0; i < righe.size(); ++i) {
        auto *etichetta = ui::Etichetta(this, QString(), righe[i].first);
        etichetta->setWordWrap(true);
        campi->addWidget(etichetta, i, 0);
        campi->addWidget(righe[i].second, i, 1);
    }
    // Labels take two fifths of the spare width and fields three fifths.
    campi->setColumnStretch(0, 2);
    campi->setColumnStretch(1, 3);
    // Label4 and Combo2 go on the row after the eight fields (row 8).
    campi->addWidget(Label4, int(righe.size()), 0);
    campi->addWidget(Combo2, int(righe.size()), 1);

    // The minimum width keeps the OK text from being cut when the layout narrows.
    CmdOK->setMinimumWidth(CmdOK->sizeHint().width());
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(CmdOK);
    pulsanti->addWidget(Command3);
    pulsanti->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(campi, 1);
    layout->addLayout(pulsanti);
}

void FrameSede::mostra(const DatiSede &dati)
{
    // Label4 and Combo2 are left as they are.
    imposta(Combo11, dati.titolosc);
    Text3->setText(dati.nomesc);
    Text4->setText(dati.indirizzosc);
    Text7->setText(dati.cittascuola);
    Text5->setText(dati.dirigentesc);
    Text6->setText(dati.aliassede);
    imposta(Combo1, dati.trimquad);
    imposta(Combo3, dati.grado);
}

DatiSede FrameSede::dati() const
{
    // The order follows DatiSede's fields, titolosc through aliassede, the same order
    // DatiDellaSede uses. Combo11 gives its typed text; the fixed lists give the chosen item, or
    // "" when none is chosen.
    return {Combo11->currentText(), Text3->text(), Text4->text(), Text7->text(), Text5->text(),
            Combo1->currentText(),  Combo3->currentText(), Text6->text()};
}
