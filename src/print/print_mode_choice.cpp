/*
 * Maps print modes 0 to 15 to their descriptions and hints, and turns the print-mode window's
 * paper, model and option choices into a mode. TestoModalita keeps the texts in an array indexed
 * by mode, and the shared A3/A4 constants let OpzioniCarta show the same wording. OpzioniCarta
 * decides which option captions a paper click shows for the term. ModalitaDaOpzione then maps the
 * option the user picks to a mode through a fixed list for each paper and model. The remaining
 * functions each answer one question: a mode's hint, a quality code, whether to show the
 * whole-class button, and whether the default printer lacks A3.
 */
#include "print/print_mode_choice.h"

#include "platform/printer/print_system.h"

#include <QPageSize>

namespace print {

namespace {

// The texts from here to A3Propria2 are shared by the mode table and the paper-option captions, so
// a change here reaches both.
const QString A4PropriaGlobale = QStringLiteral(
    "Formato A4: stampo solo il giudizio globale su scheda PROPRIA della scuola già pronta e RIPIEGATA");
const QString A4PropriaValutazioni =
    QStringLiteral("Formato A4: stampo su scheda PROPRIA, RIPIEGATA, le valutazioni disciplinari e il globale.");
const QString A3Propria0 = QStringLiteral(
    "Formato A3: integro con la stampa TUTTE le pagine della scheda PROPRIA (prima pag. 1 e 4, poi pag. 2 e 3).");
const QString A3Propria1 = QStringLiteral(
    "Formato A3: Il frontespizio (Pag.1) è già stato preparato dalla segreteria. Integro con le pagine 2 - 3  e 4 "
    "della scheda PROPRIA (quale che sia il T/Q).");
const QString A3Propria2 =
    QStringLiteral("Formato A3: stampo solo il giudizio globale su scheda PROPRIA della scuola");

} // namespace

std::optional<QString> TestoModalita(int modalita)
{
    // The array position is the mode number, so reordering these entries changes what every mode
    // describes.
    static const std::array<QString, 16> testi = {
        QStringLiteral("Formato A4: Siamo nel 1° T/Q e stampo TUTTA la scheda su 4 fogli bianchi, o su 2 fogli "
                       "recto/verso (Modello Zezezavo)."),
        QStringLiteral("Formato A4: siamo nel 2° T/Q o 3° T e ristampo l'intera scheda, comprese le valutazioni "
                       "del/dei T/Q precedente/i, su modello Zezezavo."),
        A4PropriaGlobale,
        QStringLiteral("Formato A4: siamo nel 2°T/Q o 3°T e riutilizzo le schede (Modello Zezezavo) stampate nel "
                       "1°T/Q o 2°T per integrarle con la stampa, a Pag.1 dell'attestato, a Pag. 2 e 3 delle "
                       "valutazioni e, a pag.4 del globale."),
        QStringLiteral("Formato A3: siamo nel 1° T/Q e stampo TUTTA la scheda su un foglio bianco (Modello Zezezavo)."),
        QStringLiteral("Formato A3: integro con la stampa TUTTE le pagine della scheda PROPRIA."),
        A3Propria1,
        A3Propria2,
        QStringLiteral("Formato A3, con foglio inserito nella stampante VERTICALMENTE: stampo solo il giudizio "
                       "globale su scheda PROPRIA della scuola"),
        QStringLiteral("Formato A4: stampo ATTESTATI di valutazione del quadrimestre o trimestre corrente"),
        QStringLiteral("Formato A4: stampo su scheda PROPRIA, RIPIEGATA, le valutazioni disciplinari, il globale e, "
                       "a fine anno, l'attestato a Pag.1."),
        QStringLiteral("Formato A3: siamo nel 2°T/Q o 3°T e riutilizzo le schede stampate nel 1°T/Q o 2°T (Modello "
                       "Zezezavo) per integrarle con la stampa, a Pag.1 dell'attestato, a Pag. 2 e 3 delle "
                       "valutazioni e, a pag.4 del globale."),
        QStringLiteral("Formato A3: siamo nel 2°T/Q o 3°T e ristampo TUTTA la scheda, comprese le valutazioni "
                       "del/dei T/Q precedente/i su modello Zezezavo."),
        QStringLiteral("Formato A4 - Modello PROPRIO:  su scheda RIPIEGATA, stampo TUTTE e 4 le pagine (valutazioni "
                       "del T/Q corrente)."),
        QStringLiteral("Formato A4 - Modello PROPRIO:  stampo su scheda RIPIEGATA, TUTTE e 4 le pagine (valutazioni "
                       "del T/Q corrente e quelle del/i T/Q precedente/i)."),
        QStringLiteral("Formato A3 - Modello PROPRIO:  siamo nel 2°T/Q o 3° T e stampo TUTTE e 4 le pagine, con i "
                       "giudizi del T/Q corrente e quelli del/i T/Q precedente/i."),
    };
    // Any number outside 0 to 15 returns nothing instead of indexing out of range.
    if (modalita < 0 || modalita > 15)
        return std::nullopt;
    return testi[size_t(modalita)];
}

QString DescrizioneModalita(int modalita, int rectoVerso, const QString &attuale)
{
    // The caption starts from `attuale`, so an unknown mode keeps its old text but still gets the
    // sides sentence appended.
    QString testo = attuale;
    if (const auto t = TestoModalita(modalita))
        testo = QStringLiteral("Modalità di stampa ATTUALMENTE SELEZIONATA: ") + *t;
    // Values 1 and 3 both mean printing one side and then the other, while 4 means duplex. Any
    // other value, such as 2, adds no sentence.
    switch (rectoVerso) {
    case 0: testo += QStringLiteral(" Stampa su fogli separati."); break;
    case 1:
    case 3: testo += QStringLiteral(" Stampo prima un lato del foglio, poi l'altro."); break;
    case 4: testo += QStringLiteral(" Stampa fronte/retro."); break;
    default: break;
    }
    return testo;
}

std::optional<int> ModalitaDaOpzione(const QString &carta, const QString &modello, int opzione)
{
    QList<int> modi;
    // The option index selects from these lists. For example, A4 with the school's own model and
    // option 1 gives mode 10, and A3 own-model option 3 gives mode 15. An unknown combination
    // leaves the list empty, so every option gives nothing.
    if (carta == CartaA4 && modello == ModelloZezezavo)
        modi = {0, 1, 3};
    else if (carta == CartaA4 && modello == ModelloProprio)
        modi = {2, 10, 13, 14};
    else if (carta == CartaA3 && modello == ModelloZezezavo)
        modi = {4, 11, 12};
    else if (carta == CartaA3 && modello == ModelloProprio)
        modi = {5, 6, 7, 15};
    if (opzione < 0 || opzione >= modi.size())
        return std::nullopt;
    return modi[opzione];
}

std::optional<SceltaCarta> OpzioniCarta(const QString &carta, const QString &modello, int termine)
{
    // Terms 1 to 3 are the only ones this function serves.
    if (termine < 1 || termine > 3)
        return std::nullopt;
    const bool primo = termine == 1;
    SceltaCarta s;
    if (carta == CartaA3 && modello == ModelloZezezavo) {
        s.domanda = SceltaCarta::Domanda::LatiA3;
        // In the first term only option 0 is shown, selected, and sets mode 4 at once. In later
        // terms options 1 and 2 (modes 11 and 12) are shown cleared, and no mode is set until the
        // user picks one.
        if (primo) {
            // Dereferencing the result is sound here because 4 and 11 both lie within 0 to 15.
            s.didascalie[0] = *TestoModalita(4);
            s.selezionata = 0;
            s.modalita = 4;
        } else {
            s.didascalie[1] = *TestoModalita(11);
            s.didascalie[2] = QStringLiteral("Formato A3: siamo nel 2°T/Q o 3°T e ristampo TUTTA la scheda, comprese le "
                                             "valutazioni del Q. precedente (del/dei trimestre/i precedente/i).");
            s.azzerate = {1, 2};
        }
    } else if (carta == CartaA3 && modello == ModelloProprio) {
        // For the own A3 model, options 0 to 2 (modes 5 to 7) appear in every term, while option 3
        // (mode 15) appears only from the second term. No mode is set until the user clicks.
        s.didascalie[0] = A3Propria0;
        s.didascalie[1] = A3Propria1;
        s.didascalie[2] = A3Propria2;
        s.azzerate = {0, 1, 2};
        if (!primo) {
            s.didascalie[3] = QStringLiteral(
                "Formato A3: Siamo nel 2° T/Q o 3° T e stampo su scheda PROPRIA, TUTTE e 4 le pagine di TUTTI i T/Q.");
            s.azzerate << 3;
        }
    } else if (carta == CartaA4 && modello == ModelloZezezavo) {
        s.domanda = SceltaCarta::Domanda::LatiA4;
        // In the first term option 0 sets mode 0 at once. In later terms options 1 and 2
        // correspond to modes 1 and 3.
        if (primo) {
            s.didascalie[0] = QStringLiteral("Formato A4: siamo nel 1°T/Q e stampo la scheda su 4 pagine bianche (2 o 4 "
                                             "fogli) (Modello Zezezavo).");
            s.selezionata = 0;
            s.modalita = 0;
        } else {
            s.didascalie[1] = QStringLiteral("Formato A4: siamo nel 2°T/Q o 3°T e RISTAMPO TUTTA la scheda su 4 pagine "
                                             "bianche (2 o 4 fogli) (Modello Zezezavo).");
            s.didascalie[2] = QStringLiteral("Formato A4: siamo nel 2°T/Q o 3°T e riutilizzo le schede stampate nel "
                                             "1°T/Q o 2°T per integrarle con la stampa, a Pag.1 dell'attestato, a Pag. "
                                             "2 e 3 delle valutazioni e, a pag.4 del globale.");
            s.azzerate = {0, 2};
        }
    } else if (carta == CartaA4 && modello == ModelloProprio) {
        // Options 0 and 1 (modes 2 and 10) appear in every term, and option 2 gives mode 13.
        // Option 3 (mode 14) appears only from the second term.
        s.didascalie[0] = A4PropriaGlobale;
        s.didascalie[1] = A4PropriaValutazioni;
        if (primo) {
            s.didascalie[2] = QStringLiteral("Formato A4: stampo su scheda PROPRIA, RIPIEGATA, TUTTE e 4 le pagine.");
            s.azzerate = {0, 2, 3};
        } else {
            s.didascalie[2] = QStringLiteral(
                "Formato A4: stampo su scheda PROPRIA, RIPIEGATA, TUTTE e 4 le pagine (valutazioni del T/Q corrente).");
            s.didascalie[3] = QStringLiteral("Formato A4: Siamo nel 2° T/Q o 3° T e stampo su scheda PROPRIA, "
                                             "RIPIEGATA, TUTTE e 4 le pagine di TUTTI i T/Q.");
            s.azzerate = {0, 1, 2, 3};
        }
    } else {
        // Any paper or model key other than the four constants ends up here.
        return std::nullopt;
    }
    return s;
}

std::optional<QString> SuggerimentoModalita(int modalita)
{
    // Modes 2 and 7 print only the global judgement, so their hint points only to that menu. Modes
    // 5, 13, 6 and 10 also need the subject lists adjusted.
    switch (modalita) {
    case 2:
    case 7:
        return QStringLiteral("Dovrai andare al menù 'Opzioni giudizio GLOBALE' per adattare la posizione di stampa "
                              "alla scheda del tuo istituto.");
    case 5:
    case 13:
        return QStringLiteral("Dovrai adattare la stampa alla scheda della tua scuola; per fare ciò, dovrai andare ai "
                              "menù 'Gestione DISCIPLINE'--> 'Modifica numero, nome e ordine', poi, nel menù 'Gestione "
                              "STAMPA' --> 'OPZIONI DI STAMPA', dovrai visitare 'Opzioni PRIMA pagina', e 'Opzioni "
                              "giudizio GLOBALE'.");
    case 6:
    case 10:
        return QStringLiteral("Dovrai adattare la stampa alla scheda della tua scuola; per fare ciò, dovrai andare ai "
                              "menù 'Gestione DISCIPLINE'--> 'Modifica numero, nome e ordine', poi, nel menù 'Gestione "
                              "STAMPA' --> 'OPZIONI DI STAMPA', dovrai visitare  'Opzioni giudizio GLOBALE'.");
    default:
        return std::nullopt;
    }
}

std::optional<qint16> QualitaDaTesto(const QString &testo)
{
    // Each quality name maps to a negative code, and the text must match exactly, including
    // capitalisation.
    if (testo == QLatin1String("Bozza"))
        return -1;
    if (testo == QLatin1String("Bassa"))
        return -2;
    if (testo == QLatin1String("Media"))
        return -3;
    if (testo == QLatin1String("Alta"))
        return -4;
    return std::nullopt;
}

bool MostraStampaTuttaClasse(int modalita, const QString &trimQuad, int rectoVerso)
{
    // The two-sided card goes on from pupil to pupil for trimesters as for quadrimesters.
    const bool termini = trimQuad == QLatin1String("QUADRIMESTRE") || trimQuad == QLatin1String("TRIMESTRE");
    // Modes 11 and 12 always show the button. Mode 4 shows it only with rectoVerso 4 and a known
    // term kind, so mode 4 with TRIMESTRE and rectoVerso 3 gives false.
    return modalita == 11 || modalita == 12 || (modalita == 4 && termini && rectoVerso == 4);
}

bool StampantePredefinitaSenzaA3()
{
    printer::PrintSystem stampanti;
    // Both checks must pass: when no default printer is found the result is false, and so is any
    // A3 answer other than false.
    return stampanti.findDefaultPrinter() == printer::PrintSystem::Reply::Ok
           && stampanti.takesMedia(QStringLiteral("iso_a3_297x420mm")) == false;
}

} // namespace print
