// The password frame of the main window: entering a site, and changing its password.

#include "main/favvio.h"

#include "main/go_on.h"
#include "main/password.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "main/sites.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

const QString SedeNonTrovata = QStringLiteral("Purtroppo non riesco a trovare la sede...");

} // namespace

void Favvio::mostraPassoCambio()
{
    const bool cambio = m_attesa && m_attesa->cambio;
    Frame3->CmdEntra->setVisible(!cambio);
    Frame3->TXTverificaPass->setVisible(cambio);
    Frame3->CmdCambioPass->setText(cambio ? FramePassword::CambioSecondoPasso : FramePassword::CambioPrimoPasso);
    // Offered in the start-up frame; another site's password changes only when it had none.
    Frame3->CmdCambioPass->setVisible(cambio || (m_attesa && m_attesa->scopo == AttesaPassword::Scopo::Entrare));
}

void Favvio::mostraSediDaScegliere()
{
    const bool scegli = m_attesa && m_attesa->scegliSede;
    Frame3->LabelSede->setVisible(scegli);
    Frame3->ComboSede->setVisible(scegli);
    Frame3->ComboSede->clear();
    if (scegli) {
        // The names alone: nothing else of a site shows before its password. The site the program
        // took comes first when the list of sites leaves it out (the reserved one).
        QStringList sedi;
        prova([&] { sedi = ListaScuole(*m.DBScuola); });
        if (!sedi.contains(m_attesa->sede))
            sedi.prepend(m_attesa->sede);
        Frame3->ComboSede->addItems(sedi);
        Frame3->ComboSede->setCurrentIndex(int(sedi.indexOf(m_attesa->sede)));
    }
    piazzaFramePiccoli();
}

void Favvio::ComboSede_Click()
{
    const QString sede = Frame3->ComboSede->currentText();
    if (!m_attesa || !m_attesa->scegliSede || sede.isEmpty())
        return;
    m_attesa->sede = sede;
    m_attesa->cambio = false;
    m.AliasSede = sede;
    lasciaSedeChiusa();
    mostraPassoCambio();
    Frame3->TXTpassword->clear();
    Frame3->TXTpassword->setFocus();
}

void Favvio::CmdEntra_Click()
{
    if (!m_attesa)
        return;
    const AttesaPassword attesa = *m_attesa;
    const EsitoPassword esito = VerificaPasswordSede(*m.DBScuola, attesa.sede, Frame3->TXTpassword->text());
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
        m_attesa->cambio = true;
        mostraPassoCambio();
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
    accettaPassword(attesa.sede);

    // The windows open over the site in use go before another site opens, or before a site goes.
    if (attesa.scopo == AttesaPassword::Scopo::Eliminare ||
        (attesa.scopo == AttesaPassword::Scopo::Aprire && !StessaSede(attesa.sede, m.AliasSede))) {
        const QString nonFatto = attesa.scopo == AttesaPassword::Scopo::Eliminare
                                     ? QStringLiteral("La sede %1 non è stata eliminata").arg(attesa.sede)
                                     : QStringLiteral("La sede %1 non è stata aperta").arg(attesa.sede);
        if (!lasciaFinestreDellaSede(nonFatto))
            return;
    }

    // The site whose password was typed is the only one that opens or goes.
    lasciaFramePassword();
    switch (attesa.scopo) {
    case AttesaPassword::Scopo::Entrare:
        entrataNellaSede(m.AliasSede);
        // A site without classes offers its first one once it is entered, not beside the password.
        if (!m.RstAlunni && m.NomeClasse.isEmpty())
            sedeSenzaClassi();
        break;
    case AttesaPassword::Scopo::Aprire:
        m.AliasSede = attesa.sede;
        ApriSCUOLA();
        SalvaSituazione(m);
        AggiornaBarraStato(m);
        break;
    case AttesaPassword::Scopo::Eliminare: {
        const QString inUso = std::exchange(m.AliasSede, attesa.sede);
        ApriSCUOLA();
        eliminaSedeCorrente(inUso);
        break;
    }
    }
}

void Favvio::CmdCambioPass_Click()
{
    if (!m_attesa)
        return;
    Frame3->TXTpassword->setFocus();
    const QString sede = m_attesa->sede;
    if (!m_attesa->cambio) {
        if (ApriRigaSede(*m.DBScuola, sede)->eof()) {
            m.Risposta = ui::MsgBox(SedeNonTrovata);
            return;
        }
        m_attesa->cambio = true;
        mostraPassoCambio();
        return;
    }
    switch (CambiaPasswordSede(*m.DBScuola, sede, Frame3->TXTverificaPass->text(), Frame3->TXTpassword->text())) {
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
    m_attesa->cambio = false;
    Frame3->TXTverificaPass->clear();
    mostraPassoCambio();
}

std::optional<Favvio::PasswordAccettata> Favvio::passwordDellaRiga(const QString &sede) const
{
    const auto riga = ApriRigaSede(*m.DBScuola, sede);
    if (riga->eof())
        return std::nullopt;
    return PasswordAccettata{riga->text(QStringLiteral("aliassede")), riga->text(QStringLiteral("camponullo"))};
}

bool Favvio::passwordAccettata(const QString &sede) const
{
    // A gate that cannot read the row says no.
    try {
        const std::optional<PasswordAccettata> riga = m.DBScuola ? passwordDellaRiga(sede) : std::nullopt;
        return riga && m_passwordAccettate.contains(*riga);
    } catch (const std::exception &) {
        return false;
    }
}

bool Favvio::chiediPassword(const QString &sede, const QString &domanda)
{
    if (passwordAccettata(sede))
        return true;
    const QString digitata = ui::PasswordBox(domanda, QStringLiteral("Password della sede ") + sede);
    if (digitata.isEmpty() || VerificaPasswordSede(*m.DBScuola, sede, digitata) != EsitoPassword::Corretta)
        return false;
    accettaPassword(sede);
    return true;
}

void Favvio::accettaPassword(const QString &sede)
{
    // Read after the check, which may have stored the hash of an older clear password.
    if (const std::optional<PasswordAccettata> riga = passwordDellaRiga(sede); riga && !m_passwordAccettate.contains(*riga))
        m_passwordAccettate.append(*riga);
}

void Favvio::dimenticaPassword(const QString &sede)
{
    m_passwordAccettate.removeIf([&](const PasswordAccettata &accettata) { return accettata.sede == sede; });
}

QStringList Favvio::sediSenzaPassword(const QString &perche)
{
    QStringList senza;
    for (const QString &sede : AliasSedi(*m.DBScuola))
        if (!chiediPassword(sede, QStringLiteral("%1 sostituisce i dati di tutte le sedi: scrivi la password della "
                                                 "sede %2.")
                                      .arg(perche, sede)))
            senza.append(sede);
    return senza;
}

void Favvio::CmdEsco_Click()
{
    ChiudiProgramma(m);
}
