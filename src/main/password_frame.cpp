/*
 * Builds the log-in frame: a site list that starts hidden, the password box, a second box for the
 * previous password during a change, and the ENTRA and change buttons. The captions are public
 * static strings; the frame starts with DidascaliaAvvio as its title and CambioPrimoPasso on its
 * change button.
 */
#include "main/password_frame.h"

#include "main/password.h"
#include "platform/ui/widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString FramePassword::DidascaliaAvvio = QStringLiteral("Inserisci la password e... ENTRA");
const QString FramePassword::CambioPrimoPasso = QStringLiteral("Cambio la PASSWORD");
const QString FramePassword::CambioSecondoPasso =
    QStringLiteral("Scrivi in alto la nuova password; sotto, quella precedente, poi clicca qui");

namespace {

QLineEdit *casellaPassword(const QString &nome, QWidget *parent)
{
    auto *casella = ui::Nominato(new QLineEdit(parent), nome);
    casella->setEchoMode(QLineEdit::Password);
    // The cap equals LunghezzaMassimaPassword, the same limit PasswordPredefinita applies, so a
    // default password always fits the box.
    casella->setMaxLength(LunghezzaMassimaPassword);
    return casella;
}

} // namespace

FramePassword::FramePassword(QWidget *parent)
    : QGroupBox(DidascaliaAvvio, parent),
      LabelSede(ui::Etichetta(this, QStringLiteral("LabelSede"), QStringLiteral("Sede:"))),
      ComboSede(ui::Nominato(new QComboBox(this), QStringLiteral("ComboSede"))),
      CmdCambioPass(ui::Pulsante(this, QStringLiteral("CmdCambioPass"), CambioPrimoPasso)),
      TXTverificaPass(casellaPassword(QStringLiteral("TXTverificaPass"), this)),
      TXTpassword(casellaPassword(QStringLiteral("TXTpassword"), this)),
      CmdEntra(ui::Pulsante(this, QStringLiteral("CmdEntra"), QStringLiteral("ENTRA")))
{
    setObjectName(QStringLiteral("Frame3"));

    LabelSede->setBuddy(ComboSede);
    auto *sede = new QHBoxLayout;
    sede->addWidget(LabelSede);
    sede->addWidget(ComboSede, 1);
    // LabelSede and ComboSede start hidden, but their row is already in the layout for when they
    // are shown.
    LabelSede->hide();
    ComboSede->hide();
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(CmdEntra);
    pulsanti->addWidget(CmdCambioPass, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addLayout(sede);
    // The new or entry password sits above the previous one, as the text of CambioSecondoPasso
    // tells the user.
    layout->addWidget(TXTpassword);
    layout->addWidget(TXTverificaPass);
    layout->addLayout(pulsanti);
    layout->addStretch();

    // Enter in the password box enters, as in any log-in; while the password is being changed
    // ENTRA is hidden and Enter does nothing.
    connect(TXTpassword, &QLineEdit::returnPressed, this, [this] {
        // isVisibleTo(this) checks only whether ENTRA was hidden inside the frame, not whether the
        // frame itself is on screen; a disabled ENTRA also ignores Enter.
        if (CmdEntra->isVisibleTo(this) && CmdEntra->isEnabled())
            CmdEntra->click();
    });
}
