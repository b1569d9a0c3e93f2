// The certificate window's entry of levels and exam vote, its save, moves and prints.

#include "documents/fcertificazione.h"

#include "documents/competence_logic.h"
#include "documents/competence_print.h"
#include "documents/fcertificazione_colori.h"
#include "platform/db/dberror.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "print/stampanti.h"
#include "shared/exit.h"
#include "shared/print_questions.h"
#include "shared/row_loaders.h"
#include "shared/shown_pupil.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The A3 certificate for a printer that prints both sides goes on both sides of the sheet.
print::Sides latiCertificato(const FCertificazione &f)
{
    return !f.ModelloA4 && f.LatiCertificato == A3Duplex ? print::Sides::TwoSided : print::Sides::OneSided;
}

} // namespace

using namespace certificato;
using namespace competenze;

void FCertificazione::Command1_Click(int indice)
{
    if (!m_alunno)
        return;
    const QString livello = Command1[size_t(indice)]->text();
    if (!AvanzamentoAutomatico) {
        Label2[size_t(RigaCorrente)]->setText(livello);
        MettiColori();
        return;
    }
    std::array<QString, 4> trasversali;
    for (int k = 0; k < 4; ++k)
        trasversali[size_t(k)] = Text2[size_t(PrimaTrasversale + k)]->text();
    const PassoCammino p = Avanza({RigaCorrente, Scarto}, siono(), opz1siono(), nummatopz(), trasversali);
    Label2[size_t(p.rigaScritta)]->setText(livello);
    RigaCorrente = p.dopo.rigaCorrente;
    Scarto = p.dopo.scarto;
    MettiColori();
    SpostaCornice(p.rigaCornice);
    if (p.fine)
        Frame1->setEnabled(false);
    else
        ColoraRiga(p.rigaSegnata, Evidenziata);
    for (int r : p.daSvuotare)
        Label2[size_t(r)]->clear();
}

void FCertificazione::Command5_Click()
{
    ScalaLivelli = ScalaSuccessiva(ScalaLivelli);
    const QStringList c = CaptionScala(ScalaLivelli);
    for (int k = 0; k < 11; ++k)
        Command1[size_t(k)]->setText(c[k]);
}

void FCertificazione::Command3_Click(int indice)
{
    if (!m_alunno)
        return;
    MostraVoto(ParolaVoto(indice));
}

void FCertificazione::Combo1_Click(int indice)
{
    if (indice < 0 || indice >= Combo1->count())
        return;
    const QString testo = AggiungiAmbito(Text1->text(), Combo1->itemText(indice));
    if (testo.size() > Text1->maxLength()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Gli ambiti disciplinari possono occupare al massimo 100 caratteri: "
                                               "accorcia il testo prima di aggiungerne un altro."));
        return;
    }
    Text1->setText(testo);
}

bool FCertificazione::Command2_Click()
{
    return Salva(Salvataggio::Richiesto);
}

void FCertificazione::Muovi(Verso verso)
{
    if (!m_alunno || !Ritrova(NessunoSpostamento) || !LasciaAlunno()) {
        m.StampaTuttaClasse = false;
        return;
    }
    // Read again by Ritrova: no pupil removed in the register meanwhile is stepped on.
    db::Recordset &r = *m.RstCertificazione;
    switch (verso) {
    case Verso::Primo:
        r.moveFirst();
        break;
    case Verso::Precedente:
        r.movePrevious();
        if (r.bof())
            r.moveNext();
        break;
    case Verso::Successivo:
        r.moveNext();
        if (r.eof()) {
            r.moveLast();
            m.StampaTuttaClasse = false;
        }
        break;
    case Verso::Ultimo:
        r.moveLast();
        break;
    }
    MuoviRst4();
    // The rest of the program follows the pupil while the main window stays on this class.
    SeguiAlunno(m, m_alunno);
}

void FCertificazione::CmdModello_Click()
{
    m.Risposta = ui::MsgBox(QStringLiteral("Clicca su 'SI' se intendi poi stampare una singola pagina in formato A4\n\n"
                                           "Clicca su 'NO' se stamperai, in A3, la certificazione insieme alla "
                                           "descrizione dei livelli"),
                            ui::Buttons::YesNo);
    m.FlagModello = m.Risposta == ui::Yes;
    ModelloA4 = m.FlagModello;
    if (ModelloA4)
        return;
    m.Risposta = ui::MsgBox(QStringLiteral("Formato A3: disponi di una stampante recto/verso?"), ui::Buttons::YesNo);
    LatiCertificato = m.Risposta == ui::Yes ? A3Duplex : A3FronteRetro;
}

void FCertificazione::CMDSTAMPA_Click()
{
    if (!m_alunno || !Ritrova(NienteStampato)) {
        m.StampaTuttaClasse = false;
        return;
    }
    // What was changed here over a field another window stored since is asked about before it
    // prints; the rest prints as the window shows it.
    ConfrontoArchivio conflitti(m, m_alunno->nomeAlunno(), Salvataggio::Richiesto);
    ScriviAlunno(conflitti, true);
    conflitti.restituisci();

    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Certificazione competenze"), m_tabella,
                           latiCertificato(*this));
    m.Stampa().spool().setPupil(LabAlun->text());
    // A class run stopped here names the pupils after him, which it did not reach.
    const auto interrotta = [this](const QStringList &seguenti) {
        CorsaFermata(m, seguenti);
        m.Risposta = ui::MsgBox(QStringLiteral("Stampa interrota..."));
    };
    try {
        if (m.RstCertificazione->value(QStringLiteral("data")).isNull()) {
            m.Risposta = ui::MsgBox(QStringLiteral("Per questa classe non è stata inserita la data dello scrutinio. "
                                                   "Clicca su OK per inserirla."));
            if (m.RstAlunni && db::sameName(m.NomeClasse, m_tabella))
                ImpostaDataScrutinio(m);
        }
        // A certificate that did not come out for a cause of its own costs him alone.
        if (StampaCertificazione(m, *this) == EsitoCertificazione::Interrotta) {
            interrotta(NomiDopo(*m.RstCertificazione));
            return;
        }
    } catch (const std::exception &) {
        interrotta(NomiDopo(*m.RstCertificazione));
        return;
    }
    if (!m.StampaTuttaClasse)
        return;
    const QStringList seguenti = NomiDopo(*m.RstCertificazione);
    try {
        Muovi(Verso::Successivo);
        if (m.StampaTuttaClasse)
            PremiPulsante(*CMDSTAMPA);
    } catch (const std::exception &) {
        interrotta(seguenti);
    }
}

void FCertificazione::Command4_Click()
{
    if (!m_alunno)
        return;
    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Certificazione competenze"), m_tabella,
                           latiCertificato(*this));
    m.StampaTuttaClasse = true;
    PremiPulsante(*CMDSTAMPA);
}

void FCertificazione::CmdAnnulla_Click()
{
    if (Modificato() || DescrizioniModificate()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non vuoi salvare?"), ui::Buttons::YesNo);
        // A save that refuses keeps the window open on what was entered.
        if (m.Risposta == ui::Yes
            && ((Modificato() && !Salva(Salvataggio::DiPassaggio))
                || (DescrizioniModificate() && !SalvaDescrizioni(Salvataggio::DiPassaggio))))
            return;
    }
    hide();
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
    // Unloaded: the next opening loads the site's row again.
    RstTrasvers.reset();
}
