// The items of "Gestione STAMPA" and the two date items of "Gestione CLASSI": each sets the print
// format and purpose, then prepares a print window or prints at once.

#include "main/favvio.h"

#include "documents/flibrone.h"
#include "exam/fammissione.h"
#include "documents/freligione.h"
#include "documents/orientation_advice.h"
#include "documents/results_board.h"
#include "documents/fcertificazione.h"
#include "grades/fstampafoglio.h"
#include "libraries/library_menus.h"
#include "main/menu_tree.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "print/fimpostastampa.h"
#include "print/fmodalitastampa.h"
#include "shared/print_questions.h"
#include "shared/stored_defaults.h"

namespace {

// A Null field of the current pupil's row (or also an empty one) gets a value at once, before the
// window shows it, when the row can be written (stored_defaults.h).
void riempiSeVuoto(Modscheda2 &m, const QString &campo, const QString &valore, bool ancheVuoto)
{
    db::Recordset &riga = aperto(m.RstAlunni);
    const QVariant attuale = riga.value(campo);
    if (!attuale.isNull() && !(ancheVuoto && attuale.toString().isEmpty()))
        return;
    ScriviPredefiniti(riga, {{campo, valore}});
}

void scheda(Modscheda2 &m)
{
    if (!CiSonoAlunni(m))
        return;
    riempiSeVuoto(m, QStringLiteral("giudizio"), QStringLiteral("Da scrivere..."), false);
    m.finestra<FimpostaSTAMPA>().ApriScheda();
}

void verbaleEsame(Modscheda2 &m)
{
    if (!PeriodoFinaleRaggiunto(m) || !CiSonoAlunni(m))
        return;
    FAmmissione &w = m.finestra<FAmmissione>();
    if (w.Riprendi(false))
        return;
    riempiSeVuoto(m, QStringLiteral("nomeopz5"), QStringLiteral("*"), true);
    PrimoAlunno(m);
    if (!w.ApriRSTammissione())
        return;
    w.MuoviRST9();
    w.ModoVerbale();
    w.Mostra();
}

void verbaleProveScritte(Modscheda2 &m)
{
    m.Risposta = ui::MsgBox(QStringLiteral("Potrai stmpare solo in formato A3. Disponi di una stampante recto\\verso?"),
                            ui::Buttons::YesNoCancel);
    if (m.Risposta == ui::Cancel)
        return;
    m.FlagComune = m.Risposta == ui::Yes;
    m.finestra<FAmmissione>().StampaVerbaleProveScritte(m.FlagComune);
}

void tabelloneEsame(Modscheda2 &m, bool formatoA4)
{
    if (!PeriodoFinaleRaggiunto(m))
        return;
    m.FormatoA4Tabellone = formatoA4;
    m.finestra<FAmmissione>().StampaTabelloneEsame();
}

// The end-of-year results board, printed at once in the final term.
void tabelloneFineAnno(Modscheda2 &m, bool formatoA4)
{
    if (!PeriodoFinaleRaggiunto(m))
        return;
    m.FormatoA4Tabellone = formatoA4;
    documenti::StampaTabellone(m);
}

// The religion note, the orientation advice and the diploma, one window for the three; "Scrivi
// giudizi di Religione o AAIRC" of the judgement menu is the religion note.
void religioneOrientaDiploma(Modscheda2 &m, const QString &chiamata)
{
    if (!CiSonoAlunni(m))
        return;
    m.finestra<FReligione>().Apri(chiamata);
}

// The register certificates belong to the last term of the year; the main window hides while
// their window is open.
void librone(Favvio &f, Modscheda2 &m, bool minimo)
{
    if ((m.TrimQuad == QLatin1String("QUADRIMESTRE") && m.NrTriQua != 2)
        || (m.TrimQuad == QLatin1String("TRIMESTRE") && m.NrTriQua != 3)) {
        m.Risposta = ui::MsgBox(
            QStringLiteral("Il certificato per il librone può essere stampato solo nel 2° quadrimestre 0 3° trimestre."));
        return;
    }
    if (!CiSonoAlunni(m))
        return;
    m.FlagModello = minimo;
    m.finestra<fLIBRONE>().Apri();
    f.hide();
}

// The certificate of competences: "Crea CERTIFICAZIONE" (A4, one side at a time for a later A3),
// A4, or A3 after the printer question. Its sides setting belongs to the certificate, so the report
// card's RectoVerso is left alone. The main window's menus stay usable; chosen while the window is
// open on this class, the item brings it to the front as it is, in the format chosen.
enum class VoceCertificato { Crea, A4, A3 };
void certificazione(Modscheda2 &m, VoceCertificato voce)
{
    if (!PeriodoFinaleRaggiunto(m))
        return;
    FCertificazione &w = m.finestra<FCertificazione>();
    m.FlagModello = voce != VoceCertificato::A3;
    if (voce == VoceCertificato::Crea)
        w.LatiCertificato = A3FronteRetro;
    if (voce == VoceCertificato::A3) {
        m.Risposta = ui::MsgBox(QStringLiteral("Formato A3: disponi di una stampante recto/verso?"), ui::Buttons::YesNo);
        w.LatiCertificato = m.Risposta == ui::Yes ? A3Duplex : A3FronteRetro;
    }
    if (w.PortaDavanti() || !CiSonoAlunni(m))
        return;
    PrimoAlunno(m);
    w.Apri();
}

} // namespace

GestoriVoci GestoriStampa(Favvio &f, Modscheda2 &m)
{
    m.finestra<FMODALITAstampa>().AbilitaVoce = [&f](const QString &voce, bool si) {
        f.voceMenu(voce)->setEnabled(si);
    };
    return {
        {QStringLiteral("mnAttestato"),
         [&m] {
             if (!CiSonoAlunni(m))
                 return;
             PreparaStampaFoglio(m);
         }},
        {QStringLiteral("mnSche"), [&m] { scheda(m); }},
        {QStringLiteral("mnPosGiudizio"), [&m] { m.finestra<FimpostaSTAMPA>().ApriOpzioniGlobale(); }},
        {QStringLiteral("mnPosVerbale"), [&m] { m.finestra<FimpostaSTAMPA>().ApriOpzioniVerbale(); }},
        {QStringLiteral("mnprimapag"), [&m] { m.finestra<FimpostaSTAMPA>().ApriPrimaPagina(); }},
        {QStringLiteral("mnModalità"), [&m] { m.finestra<FMODALITAstampa>().Apri(); }},
        {QStringLiteral("mnStampaVerbale"), [&m] { verbaleEsame(m); }},
        {QStringLiteral("mnverbesamepscritte"), [&m] { verbaleProveScritte(m); }},
        {QStringLiteral("tabA4"), [&m] { tabelloneFineAnno(m, true); }},
        {QStringLiteral("tabA3"), [&m] { tabelloneFineAnno(m, false); }},
        {QStringLiteral("mnTuttiGiudizi"), [&m] { documenti::CopiaGiudiziOld(m); }},
        {QStringLiteral("mntabesameA4"), [&m] { tabelloneEsame(m, true); }},
        {QStringLiteral("mntabesameA3"), [&m] { tabelloneEsame(m, false); }},
        {QStringLiteral("mnValRel"), [&m] { religioneOrientaDiploma(m, chiamate::Religione); }},
        {QStringLiteral("mnstampaREL"), [&m] { religioneOrientaDiploma(m, chiamate::Religione); }},
        {QStringLiteral("mnstgiuorienta"), [&m] { religioneOrientaDiploma(m, chiamate::Orienta); }},
        {QStringLiteral("mnDiploma"), [&m] { religioneOrientaDiploma(m, chiamate::Diploma); }},
        {QStringLiteral("libroneMin"), [&f, &m] { librone(f, m, true); }},
        {QStringLiteral("libroneMax"), [&f, &m] { librone(f, m, false); }},
        // "Crea CERTIFICAZIONE delle competenze" of the judgement menu opens the same window.
        {QStringLiteral("mncertificazione"), [&m] { certificazione(m, VoceCertificato::Crea); }},
        {QStringLiteral("mnCertifA4"), [&m] { certificazione(m, VoceCertificato::A4); }},
        {QStringLiteral("mnCertifA3"), [&m] { certificazione(m, VoceCertificato::A3); }},
        {QStringLiteral("mnSTdescritRig"), [&m] { StampaDescrittoriRigidi(m); }},
        {QStringLiteral("mnstampadescritesame"), [&m] { StampaDescrittoriEsame(m); }},
        {QStringLiteral("mnSTdescritFles"), [&m] { StampaDescrittoriFlessibili(m); }},
        {QStringLiteral("mndatascrut"),
         [&m] {
             if (CiSonoAlunni(m))
                 ImpostaDataScrutinio(m);
         }},
        {QStringLiteral("mndataesame"),
         [&m] {
             if (CiSonoAlunni(m))
                 ImpostaDataEsame(m);
         }},
    };
}
