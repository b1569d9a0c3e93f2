// The papers of the final exam: the candidate's minutes (whole, or the judgements onto minutes
// printed earlier), the written-test minutes and the exam results board.

#include "exam/exam_texts.h"
#include "exam/fammissione.h"

#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/stampanti.h"
#include "shared/board_rows.h"
#include "shared/print_questions.h"
#include "shared/school_year.h"
#include "shared/stored_defaults.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using esame::FormaGenere;

namespace {

// Shown between the two sides of a one-sided print. RimettiIlFoglio asks it only after pages 1 and
// 4 have come out.
const QString TraLeFacciate = QStringLiteral(
    "Terminata la stampa di Pag. 1 e 4, rimetti nel cassetto il foglio e clicca su OK per completare la stampa");
// Handed to the board's template run along with word::Regime::Report.
const QString TabelloneImpossibile = QStringLiteral(
    "Non è possibile stampare: probabilmente manca almeno un dato necessario alla stampa del tabellone.");
// The written-test minutes have this many name places, CN1 to CN40. CandidatiProveScritte fills at
// most this many, and the candidates left over come back in esclusi and are reported after the
// print.
constexpr int PostiProveScritte = 40;

// Asks to put the sheet back in the tray for its other side, once its first side went out; false,
// the run's report saying why, when it did not.
bool RimettiIlFoglio(Modscheda2 &m)
{
    // The user is asked to put the sheet back only when the spool says the first side went out.
    // Otherwise the caller gets false and does not print the second side.
    if (m.Stampa().spool().beforePrompt(print::Prompt::SheetBack) != print::SheetsOut::Out)
        return false;
    // The box waits for OK, so the second side is not printed until the sheet is back in the tray.
    m.Risposta = ui::MsgBox(TraLeFacciate);
    return true;
}

QVariant sede(Modscheda2 &m, const QString &campo)
{
    // With no school record set, or with it off a row, the result is a Null QVariant, and the
    // bookmark is written with that Null.
    if (!m.RstScuola || m.RstScuola->eof() || m.RstScuola->bof())
        return QVariant();
    return m.RstScuola->value(campo);
}

QString testo(const QVariant &v)
{
    // A Null becomes an empty string, so text joined to it, such as the city plus "  ", still
    // builds.
    return v.isNull() ? QString() : v.toString();
}

// The label of the row's school year, left in AnnoScolastico as well.
QString annoScolastico(Modscheda2 &m, const db::Recordset &riga)
{
    // DescriviAnnoScolastico works on m.AnnoScolastico in place. So the row's raw year is put
    // there first and the label is read back afterwards.
    m.AnnoScolastico = riga.text(QStringLiteral("anno"));
    DescriviAnnoScolastico(m);
    return m.AnnoScolastico;
}

} // namespace

void FAmmissione::Stampa()
{
    // 0 means the user has not been asked yet, and the answer is then kept. Yes gives 4 (both
    // sides in one run), No gives 2 (pages 1 and 4, then the sheet put back, then pages 2 and 3).
    // Cancel prints nothing and leaves it to be asked next time.
    if (RectoVersoVerbale != 2 && RectoVersoVerbale != 4) {
        m.Risposta = ui::MsgBox(QStringLiteral("Potrai stmpare solo in formato A3. Disponi di una stampante recto\\verso?"),
                                ui::Buttons::YesNoCancel);
        if (m.Risposta == ui::Cancel)
            return;
        RectoVersoVerbale = m.Risposta == ui::Yes ? 4 : 2;
    }
    // ritrova reads the rows again and stands on the candidate shown. When it fails, the user has
    // already been told, the message ending with NienteStampato.
    if (!RstAmmissione || !ritrova(NienteStampato))
        return;
    // Without a candidate the class has no final-term rows, so there is nothing to print.
    if (!m_alunno) {
        m.Risposta = ui::MsgBox(QStringLiteral("Nella classe non ci sono alunni per il periodo corrente."));
        return;
    }
    // The boxes print as typed; one not typed in prints the field as stored now, and one typed
    // over a field another window stored since is asked about.
    ConfrontoArchivio confronto(m, m_alunno->nomeAlunno(), Salvataggio::Stampa);
    // The stored fields are read after ritrova, so they are the ones stored now, not the ones
    // stored when the candidate was shown.
    const QString orientamentoOra = RstAmmissione->text(QStringLiteral("nomeopz5"));
    const QString ammissioneOra = RstAmmissione->text(QStringLiteral("ammissione"));
    // When the choice prints the admission judgements, the boxes' text is what gets printed, so
    // each box is compared with its stored field. Otherwise the boxes are handed the stored values
    // through aggiorna.
    if (esame::StampaGiudiziAmmissione(SceltaVerbale)) {
        confronto.daScrivere(m_ammissione, ammissioneOra);
        confronto.daScrivere(m_orientamento, orientamentoOra);
    } else {
        m_ammissione.aggiorna(ammissioneOra);
        m_orientamento.aggiorna(orientamentoOra);
    }
    // What the comparison sets aside is given back to the user before anything goes to the
    // printer.
    confronto.restituisci();
    const bool fronteRetro = RectoVersoVerbale == 4;
    const print::Sides lati = fronteRetro ? print::Sides::TwoSided : print::Sides::OneSided;
    // The Integra choices print only the judgements onto minutes printed earlier.
    // ControlloCompletamento returns the message naming what is missing, and then nothing is
    // printed.
    if (SceltaVerbale == esame::IntegraAmmissione || SceltaVerbale == esame::IntegraEsame) {
        const QString manca = esame::ControlloCompletamento(
            SceltaVerbale, RstAmmissione->value(QStringLiteral("nomeopz5")),
            RstAmmissione->value(QStringLiteral("colloquioesame")), RstAmmissione->value(QStringLiteral("finaleesame")));
        if (!manca.isEmpty()) {
            m.Risposta = ui::MsgBox(manca);
            return;
        }
        // The job lasts until the end of this branch, and each Completa call is one document of
        // it. The spool is tagged with the candidate's name.
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Verbale esame"), m.NomeClasse, lati);
        m.Stampa().spool().setPupil(m_alunno->nomeAlunno());
        if (fronteRetro) {
            CompletaVerbaleRV();
        } else if (SceltaVerbale == esame::IntegraAmmissione) {
            CompletaVerbale2e3();
        } else {
            CompletaVerbale1e4();
            // When the first side did not go out, the job ends with only the pages 1 and 4
            // document.
            if (!RimettiIlFoglio(m))
                return;
            CompletaVerbale2e3();
        }
        return;
    }
    // Only the whole model writes NomePresidente, so only this path requires the president's name.
    if (PresidenteCommissione.isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral(
            "Non hai indicato il nome del Presidente. (Pulsante in basso a sinistra). Stampa interrotta...."));
        return;
    }
    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Verbale esame"), m.NomeClasse, lati);
    m.Stampa().spool().setPupil(m_alunno->nomeAlunno());
    if (fronteRetro) {
        StampaModVerbalerectoverso();
    } else {
        StampaModVerbale1e4();
        if (!RimettiIlFoglio(m))
            return;
        StampaModVerbale2e3();
    }
}

void FAmmissione::StampaModVerbale1e4()
{
    StampaModello(QStringLiteral("verbale_esame1e4.doc"), true, false, true);
}

void FAmmissione::StampaModVerbale2e3()
{
    StampaModello(QStringLiteral("verbale_esame2e3.doc"), false, true, false);
}

void FAmmissione::StampaModVerbalerectoverso()
{
    StampaModello(QStringLiteral("verbale_esameRV2.doc"), true, true, false);
}

void FAmmissione::StampaModello(const QString &modello, bool pagine14, bool pagine23, bool esiti)
{
    // With the record set off a row there is nothing to write, and no model is opened.
    if (!RstAmmissione || RstAmmissione->eof() || RstAmmissione->bof())
        return;
    db::Recordset &riga = *RstAmmissione;
    // The judgements come from the boxes as typed, not from the row, so unsaved text prints. The
    // two exam judgements come from the row.
    const esame::GiudiziVerbale giudizi =
        esame::ValoriGiudizi(SceltaVerbale, Text1->toPlainText(), Text2->text(),
                             riga.value(QStringLiteral("colloquioesame")), riga.value(QStringLiteral("finaleesame")));
    // The candidate of the row, whatever pupil another window has loaded since.
    const QString candidato = esame::NomeCandidato(riga.value(QStringLiteral("cognome")), riga.value(QStringLiteral("nome")));
    word::StampaModelloWord run(m.Stampa().word());
    if (!run.open(modello))
        return;
    if (pagine14) {
        // His sex as the register held it when the print found his row.
        const QVariant sesso = SessoMostrato(m_alunno);
        run.write(QStringLiteral("finaledesame"), giudizi.finaledesame);
        if (esiti) {
            run.write(QStringLiteral("candidatUNO"), candidato);
            // ParoleEsitiVerbale gives bookmark and word pairs for his sex. Only the 1e4 model
            // asks for them, since the recto-verso model passes esiti false.
            for (const auto &[segnalibro, parola] : esame::ParoleEsitiVerbale(sesso))
                run.write(segnalibro, parola);
        }
        run.write(QStringLiteral("d1"), sede(m, QStringLiteral("titolosc")));
        run.write(QStringLiteral("d2"), sede(m, QStringLiteral("nomesc")));
        run.write(QStringLiteral("d3"), sede(m, QStringLiteral("indirizzosc")));
        run.write(QStringLiteral("ANNOSCDUE"), annoScolastico(m, riga));
        run.write(QStringLiteral("SEZ2"), riga.value(QStringLiteral("sezione")));
        run.write(QStringLiteral("DELCANDIDATO"),
                  FormaGenere(sesso, QStringLiteral("DELLA CANDIDATA "), QStringLiteral("DEL CANDIDATO ")));
        run.write(QStringLiteral("CANDIDATDUE"), FormaGenere(sesso, QStringLiteral("CANDIDATA "), QStringLiteral("CANDIDATO ")));
        run.write(QStringLiteral("COGNOMENOMEDUE"), candidato);
        run.write(QStringLiteral("NATOAILDUE"),
                  esame::RigaNascita(sesso, riga.value(QStringLiteral("natoa")), riga.value(QStringLiteral("data_nascita"))));
        // The date bookmarks are written blank: DATA5 gets a single space, and DATA4 to DATA1 get
        // an empty string.
        run.write(QStringLiteral("DATA5"), QStringLiteral(" "));
        for (const char *data : {"DATA4", "DATA3", "DATA2", "DATA1"})
            run.write(QString::fromLatin1(data), QString());
        // A candidate without a second language is stored with "*", as the minutes print it.
        QVariant lingua = riga.value(QStringLiteral("seclinstra"));
        // ScriviPredefiniti stores "*" in the row at once, so later prints read "*" instead of an
        // empty language.
        if (lingua.isNull() || lingua.toString().isEmpty()) {
            lingua = QStringLiteral("*");
            ScriviPredefiniti(riga, {{QStringLiteral("seclinstra"), lingua}});
        }
        run.write(QStringLiteral("SECLINSTRA"), lingua);
        run.write(QStringLiteral("Dove2"), sede(m, QStringLiteral("cittascuola")));
        run.write(QStringLiteral("NomePresidente"), PresidenteCommissione);
    }
    if (pagine23) {
        run.write(QStringLiteral("global2"), giudizi.global2);
        run.write(QStringLiteral("orient2"), giudizi.orient2);
        run.write(QStringLiteral("giudiziocolloquio"), giudizi.giudiziocolloquio);
    }
    // The document is printed only after every bookmark of the chosen sides has been written.
    run.print();
}

void FAmmissione::CompletaVerbale1e4()
{
    Completa(QStringLiteral("verbale_esame1e4blank.doc"), true, false);
}

void FAmmissione::CompletaVerbale2e3()
{
    Completa(QStringLiteral("verbale_esame2e3blank.doc"), false, true);
}

void FAmmissione::CompletaVerbaleRV()
{
    Completa(QStringLiteral("verbale_esameRV2blank.doc"), true, true);
}

void FAmmissione::Completa(const QString &modello, bool pagine14, bool pagine23)
{
    // Only the judgements are written here. School, candidate, date and president are not written,
    // because the minutes printed earlier already carry them.
    if (!RstAmmissione || RstAmmissione->eof() || RstAmmissione->bof())
        return;
    const esame::GiudiziVerbale giudizi = esame::ValoriGiudizi(
        SceltaVerbale, Text1->toPlainText(), Text2->text(), RstAmmissione->value(QStringLiteral("colloquioesame")),
        RstAmmissione->value(QStringLiteral("finaleesame")));
    word::StampaModelloWord run(m.Stampa().word());
    if (!run.open(modello))
        return;
    if (pagine14)
        run.write(QStringLiteral("finaledesame"), giudizi.finaledesame);
    if (pagine23) {
        run.write(QStringLiteral("global2"), giudizi.global2);
        run.write(QStringLiteral("orient2"), giudizi.orient2);
        run.write(QStringLiteral("giudiziocolloquio"), giudizi.giudiziocolloquio);
    }
    run.print();
}

void FAmmissione::StampaVerbaleProveScritte(bool fronteRetro)
{
    // The rows come from a record set of their own, so RstAmmissione and the candidate shown do
    // not move. A class without final-term rows has been told so, and nothing is printed.
    Rst righe = ApriRigheFinali(m);
    if (!righe)
        return;
    // Section and year are taken from the first row and stand for the whole class.
    const QVariant sezione = righe->value(QStringLiteral("sezione"));
    const QString anno = annoScolastico(m, *righe);
    QList<esame::RigaCandidato> candidati;
    // Every row is collected with its ammesso value. CandidatiProveScritte decides who fills the
    // places (elencati) and who does not fit (esclusi).
    for (righe->moveFirst(); !righe->eof(); righe->moveNext())
        candidati.append({righe->value(QStringLiteral("cognome")), righe->value(QStringLiteral("nome")),
                          righe->value(QStringLiteral("ammesso"))});
    const esame::ElencoCandidati elenco = esame::CandidatiProveScritte(candidati, PostiProveScritte);

    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Verbale prove scritte"), m.NomeClasse,
                           fronteRetro ? print::Sides::TwoSided : print::Sides::OneSided);
    {
        word::StampaModelloWord run(m.Stampa().word());
        if (run.open(fronteRetro ? QStringLiteral("Verbale_prove_scritteRV2.doc")
                                 : QStringLiteral("Verbale_prove_scritte1e4.doc"))) {
            run.write(QStringLiteral("d1"), sede(m, QStringLiteral("titolosc")));
            run.write(QStringLiteral("d2"), sede(m, QStringLiteral("nomesc")));
            run.write(QStringLiteral("d3"), sede(m, QStringLiteral("indirizzosc")));
            run.write(QStringLiteral("ANNOSC"), anno + QStringLiteral("   "));
            run.write(QStringLiteral("SEZ"), sezione);
            for (int k = 1; k <= PostiProveScritte; ++k)
                run.write(QStringLiteral("CN%1").arg(k), elenco.elencati.value(k - 1));
            run.write(QStringLiteral("LUOGO"), testo(sede(m, QStringLiteral("cittascuola"))) + QStringLiteral("  "));
            run.print();
        }
    }
    // The candidates left out are reported after the first side has printed, as a warning.
    if (!elenco.esclusi.isEmpty())
        m.Risposta = ui::MsgBox(esame::MessaggioEsclusi(elenco.esclusi), ui::Buttons::Ok, ui::Icon::Warning);
    // The duplex model already holds all pages. A one-sided print goes on to pages 2 and 3 only
    // once the sheet is back.
    if (fronteRetro || !RimettiIlFoglio(m))
        return;
    word::StampaModelloWord run(m.Stampa().word());
    if (run.open(QStringLiteral("Verbale_prove_scritte2e3.doc")))
        run.print();
}

void FAmmissione::StampaTabelloneEsame()
{
    Rst righe = ApriRigheFinali(m);
    if (!righe)
        return;
    // The president is asked for only when not yet named. The board prints whatever
    // PresidenteCommissione holds afterwards, even if it is still empty.
    if (PresidenteCommissione.isEmpty())
        ForPresidente();
    // The date is checked on the first row. After ImpostaDataEsame the rows are opened again so
    // the date is read anew, and with no rows nothing is printed.
    if (righe->value(QStringLiteral("dataesame")).isNull()) {
        ImpostaDataEsame(m);
        righe = ApriRigheFinali(m);
        if (!righe)
            return;
    }
    // Places per copy: 32 on the A4 template and 33 on the A3 one, matching the CN and RS
    // bookmarks numbered 1 to posti.
    const int posti = m.FormatoA4Tabellone ? 32 : 33;
    const QString modello = m.FormatoA4Tabellone ? QStringLiteral("TabelloneesameA4.doc")
                                                 : QStringLiteral("TabelloneesameA3.doc");
    struct Riga {
        QString nome;
        QString esito;
    };
    QList<Riga> alunni;
    // The whole class is gathered first so each copy can index candidates by position.
    for (righe->moveFirst(); !righe->eof(); righe->moveNext())
        alunni.append({esame::NomeCandidato(righe->value(QStringLiteral("cognome")), righe->value(QStringLiteral("nome"))),
                       esame::ParoleEsito(righe->value(QStringLiteral("esame")), righe->value(QStringLiteral("sex")))});
    // The loop left the record set at eof, so it is moved back to read the class's section, year
    // and date.
    righe->moveFirst();
    const QVariant sezione = righe->value(QStringLiteral("sezione"));
    const QVariant anno = righe->value(QStringLiteral("anno"));
    const QVariant data = righe->value(QStringLiteral("dataesame"));
    m.AnnoScolastico = anno.toString();
    DescriviAnnoScolastico(m);
    const QString doveQuando = testo(sede(m, QStringLiteral("cittascuola"))) + QStringLiteral(", lì ")
        + (data.isNull() ? QString() : word::valueText(data));

    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Tabellone esame"), m.NomeClasse);
    word::StampaModelloWord run(m.Stampa().word(), word::Regime::Report, TabelloneImpossibile);
    // A class longer than the board goes on on further copies, numbered on.
    const int copie = CopieTabellone(alunni.size(), posti);
    for (int copia = 0; copia < copie; ++copia) {
        if (!run.open(modello))
            return;
        run.write(QStringLiteral("d1"), sede(m, QStringLiteral("titolosc")));
        run.write(QStringLiteral("d2"), sede(m, QStringLiteral("nomesc")));
        run.write(QStringLiteral("d3"), sede(m, QStringLiteral("indirizzosc")));
        run.write(QStringLiteral("sez"), sezione);
        // With a Null year the bookmark gets a Null, not the label DescriviAnnoScolastico made
        // from it.
        run.write(QStringLiteral("annosc"), anno.isNull() ? QVariant() : QVariant(m.AnnoScolastico));
        NumeraRigheTabellone(run, copia, posti, alunni.size());
        for (int k = 1; k <= posti; ++k) {
            // Place k of copy c holds candidate c·posti + k − 1. For example, A4 copy 1, place 1
            // gives index 32, the 33rd candidate. Places past the end of the class are written
            // blank.
            const int i = copia * posti + k - 1;
            run.write(QStringLiteral("CN%1").arg(k), i < alunni.size() ? alunni[i].nome : QString());
            run.write(QStringLiteral("RS%1").arg(k), i < alunni.size() ? alunni[i].esito : QString());
        }
        run.write(QStringLiteral("DOVEQUANDO"), doveQuando);
        run.write(QStringLiteral("NOMEPRESIDENTE"), PresidenteCommissione);
        // When the run reports it has stopped, neither this copy nor any later one is printed.
        if (run.stopped())
            return;
        run.print();
    }
}
