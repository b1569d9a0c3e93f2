// The grade sheet's print buttons: the report-card road, and the certificate road of print mode 9,
// which prints what the sheet shows, unsaved grades and judgement included.

#include "grades/fstampafoglio.h"

#include "grades/sheet_certificates.h"
#include "grades/sheet_certificates_trimestri.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "print/fimpostastampa.h"
#include "print/print_mode_choice.h"
#include "print/print_setup.h"
#include "print/stampanti.h"
#include "shared/print_questions.h"
#include "shared/row_loaders.h"
#include "shared/state.h"
#include "shared/window_services.h"
#include "platform/word/document.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QPlainTextEdit>

namespace {

const QString StampaInterrotta = QStringLiteral("Stampa interrota...");

} // namespace

void FStampaFoglio::CMDSTAMPA_Click()
{
    if (m.ModalitaStampa != 9) {
        if (foglioDellAlunnoCorrente(NienteStampato))
            print::StampaSchedaDaFoglio(m);
        return;
    }
    StampaAttestati();
}

void FStampaFoglio::Command7_Click()
{
    if (m.ModalitaStampa != 9) {
        if (foglioDellAlunnoCorrente(NienteStampato))
            print::StampaClasseDaFoglio(m);
        return;
    }
    m.StampaTuttaClasse = true;
    CMDSTAMPA_Click();
}

// The whole-class run goes on from pupil to pupil while the user says so; any other end (a No at
// a check, no layout given, a failure, a Cancel before the next pupil) ends it, so that a later
// click prints one pupil only.
void FStampaFoglio::stampatoIlGiudizio()
{
    if (m_giudizio.scritta())
        m_giudizio.stampata();
}

void FStampaFoglio::StampaAttestati()
{
    const QScopedValueRollback inStampa(m_stampaInCorso, true);
    if (!m.finestra<FimpostaSTAMPA>().ModalitaDisponibile()) {
        m.StampaTuttaClasse = false;
        m.Risposta = ui::MsgBox(print::TestoModalitaNonDisponibile);
        return;
    }
    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Attestato"), m.NomeClasse);
    for (;;) {
        const EsitoAttestato esito = stampaAttestato();
        // A failure names the pupils the run did not reach; the user's No ends it in silence.
        if (esito == EsitoAttestato::Interrotto)
            CorsaFermata(m, NomiDopo(aperto(m.RstAlunni)));
        if (esito != EsitoAttestato::Stampato && esito != EsitoAttestato::Trattenuto) {
            m.StampaTuttaClasse = false;
            return;
        }
        if (!m.StampaTuttaClasse)
            return;
        const auto posizione = [this] { return m_alunno ? m_alunno->posizione : -1; };
        const int prima = posizione();
        const QStringList seguenti = NomiDopo(aperto(m.RstAlunni));
        try {
            CmdAlSEG_Click();
        } catch (const std::exception &) {
            CorsaFermata(m, seguenti);
            m.Risposta = ui::MsgBox(StampaInterrotta);
            return;
        }
        // "Questo è l'ultimo" has ended the run; a move refused leaves the pupil printed already.
        if (!m.StampaTuttaClasse)
            return;
        if (posizione() == prima) {
            m.StampaTuttaClasse = false;
            return;
        }
        m.Risposta = ui::MsgBox(QStringLiteral("Stampo l'attestato di ") + m.NomeAlunno + QStringLiteral("? "),
                                ui::Buttons::OkCancel);
        if (m.Risposta != ui::OK) {
            m.StampaTuttaClasse = false;
            return;
        }
    }
}

FStampaFoglio::EsitoAttestato FStampaFoglio::stampaAttestato()
{
    // The certificate joins the sheet to the pupil's stored row: both must be the same pupil, and
    // what it reads of him (attendance, the rows in use, the admission) is loaded again from his row.
    if (!foglioDellAlunnoCorrente(NienteStampato))
        return EsitoAttestato::Finito;
    // The judgement typed on the sheet prints when it was typed over the one still stored, or the
    // user keeps it; otherwise the stored one prints. The blank the box shows for a "*" after a
    // certificate stands for that "*".
    if (m_alunno) {
        QString salvato = aperto(m.RstAlunni).text(QStringLiteral("giudizio"));
        if (salvato == QLatin1String("*") && m_giudizio.casella().archiviato() == QLatin1String(" "))
            salvato = QStringLiteral(" ");
        m_giudizio.tieni(m, *m_alunno, Salvataggio::Stampa, salvato);
    }
    m.Stampa().spool().setPupil(m.NomeAlunno);
    try {
        for (int i = 0; i < m.NrRigheVoti && i < int(Text1.size()); ++i) {
            if (!Text1[i]->text().isEmpty())
                continue;
            m.Risposta = ui::MsgBox(
                QStringLiteral("Non hai completato l'inserimento dei voti. Vuoi Stampare lo stesso?"), ui::Buttons::YesNo);
            if (m.Risposta == ui::No)
                return EsitoAttestato::Finito;
            break;
        }
        if (aperto(m.RstAlunni).value(QStringLiteral("data")).isNull()) {
            m.Risposta = ui::MsgBox(QStringLiteral("Per questa classe non è stata inserita la data dello scrutinio. "
                                                   "Clicca su OK per inserirla."));
            ImpostaDataScrutinio(m);
        }
        if (TxtGiudizio->toPlainText() == QLatin1String("*")) {
            if (m.GradoScuola == QLatin1String("Scuola Primaria")) {
                m.Risposta = ui::MsgBox(QStringLiteral("Non hai scritto il giudizio globale. Vuoi Stampare lo stesso?"),
                                        ui::Buttons::YesNo);
                if (m.Risposta == ui::No)
                    return EsitoAttestato::Finito;
            } else if (m.GradoScuola == QLatin1String("Scuola Secondaria di I grado")) {
                // No judgement prints blank, and the box still follows what is stored.
                m_giudizio.casella().mostra(QStringLiteral(" "));
            }
        }

        // A layout question, asked until the answer is one of its codes; false when none is given.
        const auto chiediLayout = [this](const DomandaAttestato &domanda) {
            for (;;) {
                const QString risposta = ui::InputBox(TestoDomanda(domanda), QString(), domanda.predefinita);
                if (risposta.isEmpty())
                    return false;
                if (const std::optional<int> codice = CodiceAttestato(domanda, risposta)) {
                    m.SceltaAttestato = qint16(*codice);
                    return true;
                }
                m.Risposta = ui::MsgBox(domanda.rifiuto);
                m.SceltaAttestato = AttestatoNonScelto;
            }
        };
        // The trimester roads ask their layout every time and print the pupil on the sheet alone.
        if (StradaTrimestri(m)) {
            const std::optional<Domanda> domanda = DomandaTrimestri(m.GradoScuola, m.Religio);
            if (domanda && !chiediLayout(DomandaLayout(*domanda)))
                return EsitoAttestato::Finito;
            try {
                StampaAttestatoTrimestri(m);
            } catch (const word::DocumentWithheld &) {
                return EsitoAttestato::Finito;
            }
            stampatoIlGiudizio();
            return EsitoAttestato::Finito;
        }
        // On the quadrimester road a layout once accepted serves every later certificate of the run.
        if (m.SceltaAttestato > 5 && !chiediLayout(DomandaLayout(DomandaQuadrimestri(m.Religio))))
            return EsitoAttestato::Finito;
        if (const std::optional<QString> stampante = StampanteQuadrimestri(m.SceltaAttestato))
            m.finestra<FimpostaSTAMPA>().Pagine.esegui(*stampante);
    } catch (const word::DocumentWithheld &) {
        return EsitoAttestato::Trattenuto;
    } catch (const std::exception &) {
        m.Risposta = ui::MsgBox(StampaInterrotta);
        return EsitoAttestato::Interrotto;
    }
    stampatoIlGiudizio();
    return EsitoAttestato::Stampato;
}
