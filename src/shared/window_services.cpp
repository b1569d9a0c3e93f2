/*
 * Helpers over the shared program state Modscheda2. They cover the menu lock, kept as a set of
 * holders, and scope guards for the lock and for a whole-class print run. They also build the
 * status line, load the current pupil row, and work out captions and flags that each window
 * applies to its own controls. Menu state goes from TitolariMenu through applicaMenu to the main
 * window. StampaTuttaClasse is set by CorsaDellaClasse and cleared by its destructor or by
 * CorsaFermata, which also reports the stop to the print spool. Messages go through ui::MsgBox,
 * and their answer is kept in Risposta.
 */
#include "shared/window_services.h"

#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "print/stampanti.h"
#include "shared/row_loaders.h"
#include "shared/state.h"
#include "shared/stored_defaults.h"
#include "shared/values.h"

#include <QAbstractButton>
#include <QWidget>

void PremiPulsante(QAbstractButton &pulsante)
{
    // Emitting clicked directly, rather than calling click(), runs the handlers even for a
    // disabled button; false is passed as the checked state.
    emit pulsante.clicked(false);
}

const QStringList &MenuPrincipali()
{
    // Built on the first call and kept for the program's life; every caller gets the same list.
    static const QStringList menu = {
        QStringLiteral("mnScuola"),  QStringLiteral("mnhelp"),    QStringLiteral("mnFile"),
        QStringLiteral("mnClassi"),  QStringLiteral("mnalunni"),  QStringLiteral("mnstampa"),
        QStringLiteral("mngiudizi"), QStringLiteral("mnIndicatori"), QStringLiteral("mndiscip"),
    };
    return menu;
}

namespace {

// The menus usable when nothing holds them.
void applicaMenu(Modscheda2 &m)
{
    // There may be no main window; MenuAbilitati is still updated, so later readers see the lock's
    // state.
    FinestraPrincipale *principale = m.finestraPrincipale();
    // Two holders give false. Only after both have called AbilitaMenu does the empty set give true
    // again.
    m.MenuAbilitati = m.TitolariMenu.isEmpty();
    if (principale)
        principale->abilitaMenuPrincipali(m.MenuAbilitati);
}

std::optional<QString> giudizioDallaRiga(const db::Recordset &riga)
{
    const QVariant giudizio = riga.value(QStringLiteral("giudizio"));
    // A stored "*" is the mark of no judgement, treated like Null.
    if (giudizio.isNull() || giudizio.toString() == QLatin1String("*"))
        return std::nullopt;
    return giudizio.toString();
}

} // namespace

void DisabilitaMenu(Modscheda2 &m, const void *titolare)
{
    m.TitolariMenu.insert(titolare);
    applicaMenu(m);
}

void AbilitaMenu(Modscheda2 &m, const void *titolare)
{
    m.TitolariMenu.remove(titolare);
    applicaMenu(m);
}

MenuBloccati::MenuBloccati(Modscheda2 &m, const void *titolare)
    : m(m), m_titolare(titolare), m_tenutiPrima(m.TitolariMenu.contains(titolare))
{
    DisabilitaMenu(m, titolare);
}

MenuBloccati::~MenuBloccati()
{
    // A frame that already holds the menus and runs a step with itself as titolare has
    // m_tenutiPrima true, so its menus stay held afterwards.
    if (!m_mantenuti && !m_tenutiPrima)
        AbilitaMenu(m, m_titolare);
}

CorsaDellaClasse::CorsaDellaClasse(Modscheda2 &m, std::function<void()> interrotta)
    : m(m), m_interrotta(std::move(interrotta))
{
    m.StampaTuttaClasse = true;
}

CorsaDellaClasse::~CorsaDellaClasse()
{
    // A flag still set means neither CorsaFermata nor the user's stop cleared it. interrotta runs
    // before the flag is cleared.
    if (m.StampaTuttaClasse && m_interrotta)
        m_interrotta();
    m.StampaTuttaClasse = false;
}

void CorsaFermata(Modscheda2 &m, const QStringList &seguenti)
{
    // The stop goes to the spool only while a run is active; the flag ends false either way.
    if (m.StampaTuttaClasse)
        m.Stampa().spool().classRunStopped(seguenti);
    m.StampaTuttaClasse = false;
}

QString TestoBarraStato(const Modscheda2 &m)
{
    // GradoScuola "Scuola Primaria", NomeClasse "3A", NrTriQua 2 and TrimQuad "QUADRIMESTRE" give
    // "Scuola Primaria   3A   2° QUADRIMESTRE   Alunno: " followed by NomeAlunno.
    return m.GradoScuola + QStringLiteral("   ") + m.NomeClasse + QStringLiteral("   ") + QString::number(m.NrTriQua)
           + QStringLiteral("° ") + m.TrimQuad + QStringLiteral("   Alunno: ") + m.NomeAlunno;
}

void AggiornaBarraStato(Modscheda2 &m)
{
    // Kept in BarraStato even without a main window to show it.
    m.BarraStato = TestoBarraStato(m);
    if (FinestraPrincipale *principale = m.finestraPrincipale())
        principale->scriviBarraStato(m.BarraStato);
}

void CaricaDatiAlunno(Modscheda2 &m)
{
    db::Recordset &riga = aperto(m.RstAlunni);
    m.NomeAlunno = NomeDallaRiga(riga);
    QList<std::pair<QString, QVariant>> predefiniti;
    m.SessoAlunno = riga.text(QStringLiteral("sex"));
    // The defaults found missing are gathered and written to the same row in a single
    // ScriviPredefiniti call. The message shows each time such a row is loaded.
    if (riga.value(QStringLiteral("sex")).isNull()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Per ") + m.NomeAlunno
                                + QStringLiteral(" (e forse per altri), non hai indicato se si tratta di Maschio o "
                                                 "Femmina. Devi tornare al menù 'Gestione alunni' --> 'Aggiorna dati "
                                                 "personali alunni'. Temporaneamente, il programma inserirà 'F'."));
        m.SessoAlunno = QStringLiteral("F");
        predefiniti.append({QStringLiteral("sex"), m.SessoAlunno});
    }
    if (riga.value(QStringLiteral("nummatopz")).isNull())
        predefiniti.append({QStringLiteral("nummatopz"), 0});
    ScriviPredefiniti(riga, predefiniti);
    // Updated last, after NomeAlunno is set, so the line names this pupil.
    AggiornaBarraStato(m);
}

AlunnoScheda DatiAlunnoScheda(Modscheda2 &m)
{
    const db::Recordset &riga = aperto(m.RstAlunni);
    return {NomeDallaRiga(riga), giudizioDallaRiga(riga)};
}

AlunnoScheda DatiAlunnoSchedaRigid(Modscheda2 &m)
{
    const db::Recordset &riga = aperto(m.RstAlunni);
    QString nome;
    // Only the surname is checked; a row with a surname but no name goes through NomeDallaRiga.
    if (riga.value(QStringLiteral("cognome")).isNull()) {
        m.Risposta = ui::MsgBox(QStringLiteral(
            "Stai aprendo un documento in cui manca il nome dell'alunno. Verrà momentaneamente sostituito con un *. "
            "Ti conviene andare a 'Gestione ALUNNI' --> 'Aggiorna dati personali alunni' per controllare la "
            "situazione della classe"));
        nome = QStringLiteral("*");
    } else {
        nome = NomeDallaRiga(riga);
    }
    return {nome, giudizioDallaRiga(riga)};
}

QString TestoLabFinale(const Modscheda2 &m)
{
    // Only the exact text "Scuola Primaria" chooses the teachers' opening; any other grade gets
    // the class council's.
    return (m.GradoScuola == QLatin1String("Scuola Primaria")
                ? QStringLiteral("VISTA la valutazione dei Docenti della classe, si attesta che ")
                : QStringLiteral("VISTA la valutazione del Consiglio di Classe, si attesta che "))
           + m.TestoAmmissione;
}

PreparazioneFoglio PreparaFineAnnoFoglio(Modscheda2 &m)
{
    PreparazioneFoglio p;
    // Through Intero16, a Null or non-numeric quadrimestre reads 0, which never counts as final. A
    // row with 2, where PeriodoFinale gives 2, is final.
    const qint16 termine = Intero16(aperto(m.RstAlunni).value(QStringLiteral("quadrimestre")));
    p.periodoFinale = termine != 0 && termine == PeriodoFinale(m.TrimQuad);
    const bool primaria = m.GradoScuola == QLatin1String("Scuola Primaria");
    if (p.periodoFinale) {
        // ComponiTestoAmmissione runs before TestoLabFinale, which reads m.TestoAmmissione.
        p.esito = ComponiTestoAmmissione(m);
        p.labFinale = TestoLabFinale(m);
    }
    // Label13 depends on the grade only, not on the term.
    p.mostraLabel13 = primaria;
    return p;
}

std::optional<PulsanteStampa> ScegliPulsanteStampa(Modscheda2 &m)
{
    PulsanteStampa p;
    switch (m.ModalitaStampa) {
    case 0:
        // RectoVerso 0 prints the four pages in sequence; any other value prints 1 and 3, then 2
        // and 4.
        p.didascalia = m.RectoVerso == 0
                           ? QStringLiteral("A4 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, in "
                                            "sequenza, le QUATTRO pagine della scheda di...")
                           : QStringLiteral("A4 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, prima "
                                            "pag 1 e 3, poi pag 2 e 4 della scheda di...");
        break;
    case 1:
        p.didascalia = QStringLiteral("A4 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, la scheda "
                                      "COMPLETA (compresi il 1°T/Q o 2°T) di...");
        break;
    case 2:
        p.didascalia = QStringLiteral("A4 modello PROPRIO: OK, CLICCA QUI PER STAMPARE solo il giudizio globale "
                                      "sulla scheda ripiegata di...");
        break;
    case 3:
        p.didascalia = QStringLiteral("A4 - Mod. Zezezavo: OK, CLICCA QUI PER INTEGRARE con le valutazioni del 2°Q "
                                      "le pag. 1, 2, 3 e 4 (nell'ordine), di...");
        break;
    case 4:
        p.didascalia = QStringLiteral("A3 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, tutte le "
                                      "pagine della scheda di...");
        break;
    case 5:
        p.didascalia = QStringLiteral("A3 modello PROPRIO: OK, CLICCA QUI PER STAMPARE su scheda propria già "
                                      "pronta, tutte le pagine relative a...");
        break;
    case 6:
        p.didascalia = QStringLiteral("A3 modello PROPRIO: OK, CLICCA QUI PER STAMPARE prima i voti delle "
                                      "discipline, poi il g. globale, sulla scheda di...");
        break;
    case 7:
        p.didascalia = QStringLiteral("A3 modello PROPRIO: OK, CLICCA QUI PER STAMPARE (sulla scheda propria della "
                                      "scuola) il giudizio globale di...");
        // Modes 7, 8 and 9 hide the page-2 and page-3 subject lists; all the others leave them
        // shown.
        p.mostraElenchi = false;
        break;
    case 8:
        p.didascalia = QStringLiteral("A3 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE il giudizio globale sulla "
                                      "scheda, inserita verticalmente, di...");
        p.mostraElenchi = false;
        break;
    case 9:
        p.didascalia = QStringLiteral("A4: OK, CLICCA QUI PER STAMPARE l'ATTESTATO, di...");
        p.mostraElenchi = false;
        break;
    case 10:
        p.didascalia = QStringLiteral("A3 modello PROPRIO: OK, CLICCA QUI PER STAMPARE i voti delle discipline, "
                                      "prima pag. 2 poi pag 3 infine il globale a pag. 4. di...");
        break;
    case 11:
        p.didascalia = QStringLiteral("A3 - Mod. Zezezavo: OK, CLICCA QUI PER INTEGRARE con la stampa, tutte le "
                                      "pagine preparate nel I T/Q, con le valutazioni di...");
        break;
    case 12:
        // When NrTriQua is neither 2 nor 3, no caption is set, and the button keeps the one it
        // has.
        if (m.NrTriQua == 2)
            p.didascalia = QStringLiteral("A3 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, tutte "
                                          "le pagine, con le valutazioni del I e del II TQ, di...");
        else if (m.NrTriQua == 3)
            p.didascalia = QStringLiteral("A3 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, tutte "
                                          "le pagine, con le valutazioni del I, del II e del III T, di...");
        break;
    case 13:
        p.didascalia = QStringLiteral("A4 - Modello PROPRIO: OK, CLICCA QUI PER STAMPARE, su scheda RIPIEGATA, "
                                      "TUTTE e 4 le pagine, di...");
        break;
    case 14:
        p.didascalia = QStringLiteral("A4 - Modello PROPRIO: OK, CLICCA QUI PER STAMPARE, su scheda RIPIEGATA, "
                                      "TUTTE e 4 le pagine, con i giudizi di TUTTO L'ANNO, di...");
        break;
    case 15:
        p.didascalia = QStringLiteral("A3 - Modello PROPRIO: OK, CLICCA QUI PER STAMPARE TUTTE e 4 le pagine, con "
                                      "i giudizi di TUTTO L'ANNO, di...");
        break;
    default:
        // Any value outside 0 to 15, negatives included, ends here.
        m.Risposta = ui::MsgBox(QStringLiteral(
            "E' impossibile stampare perché non hai ancora selezionato la MODALITA' di stampa della scheda. Va' al "
            "menù STAMPA e clicca su 'Scegli modalità di stampa'"));
        return std::nullopt;
    }
    return p;
}

bool SpostaAlunno(Modscheda2 &m, db::Recordset &alunni, Spostamento verso)
{
    switch (verso) {
    case Spostamento::Primo:
        alunni.moveFirst();
        break;
    case Spostamento::Precedente:
        alunni.movePrevious();
        // Stepping before the first row sets BOF; moveNext brings the cursor back to the first
        // row, so the current pupil does not change.
        if (alunni.bof()) {
            m.Risposta = ui::MsgBox(QStringLiteral("Questo è il primo"));
            alunni.moveNext();
            return false;
        }
        break;
    case Spostamento::Successivo:
        alunni.moveNext();
        if (alunni.eof()) {
            m.Risposta = ui::MsgBox(QStringLiteral("Questo è l'ultimo"));
            // Stepping past the last row sets EOF; moveLast goes back to the last row.
            alunni.moveLast();
            return false;
        }
        break;
    case Spostamento::Ultimo:
        alunni.moveLast();
        break;
    }
    return true;
}

void MostraFinestraPrincipale(Modscheda2 &m)
{
    // The cast gives null when there is no main window or it is not a QWidget; either way nothing
    // is shown.
    if (auto *principale = dynamic_cast<QWidget *>(m.finestraPrincipale()))
        principale->show();
}
