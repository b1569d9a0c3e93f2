/*
 * Decides whether the grade sheet takes the trimester certificate road, which layout question is
 * asked and which printer a layout code selects, then prints through the print window's pages.
 * StampaAttestatoTrimestri reads the code from m.SceltaAttestato, so that has to be set before it
 * is called, and it leaves the user's answer to the second-sheet question in m.Risposta.
 */
#include "grades/sheet_certificates_trimestri.h"

#include "platform/ui/dialogs.h"
#include "print/certificates/attestati_trimestri.h"
#include "print/fimpostastampa.h"
#include "shared/state.h"

namespace {

const QString Primaria = QStringLiteral("Scuola Primaria");
const QString Secondaria = QStringLiteral("Scuola Secondaria di I grado");

} // namespace

bool StradaTrimestri(const Modscheda2 &m)
{
    // TrimQuad must equal "TRIMESTRE" exactly, letter case included.
    return m.TrimQuad == QLatin1String("TRIMESTRE") && (m.GradoScuola == Primaria || m.GradoScuola == Secondaria);
}

std::optional<Domanda> DomandaTrimestri(const QString &gradoScuola, const QString &religio)
{
    if (gradoScuola == Secondaria)
        return religio == QLatin1String("no") ? std::optional(Domanda::A) : std::nullopt;
    // Any grade other than the lower-secondary one lands here, primary or not.
    return religio == QLatin1String("si") ? Domanda::B : Domanda::C;
}

std::optional<QString> StampanteTrimestri(const QString &gradoScuola, int codice)
{
    // The code is not looked at for lower secondary: even a code of 6 prints.
    if (gradoScuola == Secondaria)
        return print::StampanteMedieT;
    switch (codice) {
    case 1:
    case 4:
    case 5:
        return print::StampanteFronteRetro;
    case 0:
    case 2:
    case 3:
        return print::StampantePrimoFoglio;
    default:
        return std::nullopt;
    }
}

void StampaAttestatoTrimestri(Modscheda2 &m)
{
    const std::optional<QString> stampante = StampanteTrimestri(m.GradoScuola, m.SceltaAttestato);
    if (!stampante)
        return;
    const print::PagineStampa &pagine = m.finestra<FimpostaSTAMPA>().Pagine;
    pagine.esegui(*stampante);
    // Only the first-of-two printer leads to the question, and only when StampaFermata reports no
    // stop.
    if (*stampante != print::StampantePrimoFoglio || print::StampaFermata(m))
        return;
    m.Risposta = ui::MsgBox(QStringLiteral("Stampo la 2° pagina dell'attestato di ") + m.NomeAlunno + QStringLiteral("? "),
                            ui::Buttons::OkCancel);
    if (m.Risposta == ui::OK)
        pagine.esegui(print::StampanteSecondoFoglio);
}
