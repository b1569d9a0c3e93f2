// The password frame of the main window: entering a site, and changing its password.

#include "main/favvio.h"

#include "main/password.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shared/exit.h"
#include "shared/window_services.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString SedeNonTrovata = QStringLiteral("Purtroppo non riesco a trovare la sede...");

} // namespace

QString Favvio::sedeDellaPassword() const
{
    return SedeDaVerificare ? AliasScelto : m.AliasSede;
}

void Favvio::mostraCambioPassword()
{
    Frame3->CmdEntra->hide();
    Frame3->CmdCambioPass->setText(FramePassword::CambioSecondoPasso);
    Frame3->CmdCambioPass->show();
    Frame3->TXTverificaPass->show();
}

void Favvio::CmdEntra_Click()
{
    const EsitoPassword esito = VerificaPasswordSede(*m.DBScuola, sedeDellaPassword(), Frame3->TXTpassword->text());
    if (esito == EsitoPassword::SedeMancante) {
        m.Risposta = ui::MsgBox(SedeNonTrovata);
        return;
    }
    // Older data may hold an empty password: the site opens once it has a real one, set in the
    // change's second step (the previous password is the empty one).
    if (esito == EsitoPassword::SenzaPassword) {
        m.Risposta = ui::MsgBox(QStringLiteral(
            "Questa sede non ha una password, e senza password non si entra: scegline una. Scrivila nella casella "
            "in alto, lascia vuota la casella sotto (la password precedente, che non c'è) e clicca il pulsante; poi "
            "clicca ENTRA."));
        Frame3->TXTpassword->clear();
        Frame3->TXTverificaPass->clear();
        mostraCambioPassword();
        Frame3->TXTpassword->setFocus();
        return;
    }
    if (esito != EsitoPassword::Corretta) {
        m.Risposta = ui::MsgBox(QStringLiteral("La password non è corretta. Riprova."));
        Frame3->TXTpassword->clear();
        Frame3->TXTpassword->setFocus();
        return;
    }
    if (!PagineControllate())
        return;

    Frame3->hide();
    AbilitaMenu(m);
    Frame3->TXTpassword->clear();
    if (m.ModoSede == QLatin1String("vecchia")) {
        DisabilitaMenu(m);
        Frame6->hide();
        m.AliasSede = AliasScelto;
        ApriSCUOLA();
        SalvaSituazione(m);
        AggiornaBarraStato(m);
        AbilitaMenu(m);
        SedeDaVerificare = false;
    } else if (m.ModoSede == QLatin1String("elimina")) {
        DisabilitaMenu(m);
        m.AliasSede = AliasScelto;
        ApriSCUOLA();
        eliminaSedeCorrente();
    } else {
        SedeDaVerificare = false;
    }
}

void Favvio::CmdCambioPass_Click()
{
    Frame3->TXTpassword->setFocus();
    const QString passo = Frame3->CmdCambioPass->text();
    if (passo == FramePassword::CambioPrimoPasso) {
        if (m.DBScuola->openRecordset(QStringLiteral(" SELECT * FROM scuola  WHERE aliassede = ?"), {sedeDellaPassword()})
                ->eof()) {
            m.Risposta = ui::MsgBox(SedeNonTrovata);
            return;
        }
        mostraCambioPassword();
    } else if (passo == FramePassword::CambioSecondoPasso) {
        switch (CambiaPasswordSede(*m.DBScuola, sedeDellaPassword(), Frame3->TXTverificaPass->text(),
                                   Frame3->TXTpassword->text())) {
        case EsitoPassword::SedeMancante:
            m.Risposta = ui::MsgBox(SedeNonTrovata);
            return;
        case EsitoPassword::Errata:
        case EsitoPassword::SenzaPassword: // an entry's outcome, never a change's
            m.Risposta = ui::MsgBox(QStringLiteral("La password precedente non è corretta. Riprova"));
            return;
        case EsitoPassword::NuovaVuota:
            m.Risposta = ui::MsgBox(QStringLiteral("La nuova password non può essere vuota: scrivila nella casella in "
                                                   "alto, poi clicca di nuovo qui."));
            Frame3->TXTpassword->setFocus();
            return;
        case EsitoPassword::Corretta:
            break;
        }
        Frame3->CmdCambioPass->setText(FramePassword::CambioPrimoPasso);
        // Another site's password is changed only when it had none: the button goes with the change.
        Frame3->CmdCambioPass->setVisible(!SedeDaVerificare);
        Frame3->TXTverificaPass->clear();
        Frame3->TXTverificaPass->hide();
        Frame3->CmdEntra->show();
    }
}

void Favvio::CmdEsco_Click()
{
    ChiudiProgramma(m);
}
