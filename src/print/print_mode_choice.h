#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

class Modscheda2;

// The choices of the print-mode window as plain functions: the mode's description, the options
// each paper, model and term offer, the mode an option gives, the print quality.

namespace print {

// The model keys of the print-mode window and its paper keys.
inline const QString ModelloZezezavo = QStringLiteral("modbrv");
inline const QString ModelloProprio = QStringLiteral("propria");
inline const QString CartaA4 = QStringLiteral("a4");
inline const QString CartaA3 = QStringLiteral("a3");

// A name that the certificate road registers among the print window's pages when it is built:
// until then the attestations model (mode 9) cannot be chosen.
inline const QString StradaAttestati = QStringLiteral("Attestati");

// What mode 0 to 15 prints; none for another number.
std::optional<QString> TestoModalita(int modalita);

// The caption of Label2 after PreparaStampacome: the mode's text (a mode outside 0 to 15 keeps
// `attuale`) and the sides sentence.
QString DescrizioneModalita(int modalita, int rectoVerso, const QString &attuale);

// The mode an option gives for the paper and model chosen; none for another combination.
std::optional<int> ModalitaDaOpzione(const QString &carta, const QString &modello, int opzione);

// What a paper click (A4 or A3) shows for the model and term.
struct SceltaCarta {
    enum class Domanda { Nessuna, LatiA4, LatiA3 };
    Domanda domanda = Domanda::Nessuna;
    std::array<std::optional<QString>, 4> didascalie; // shown options and their captions
    QList<int> azzerate;                              // options set to not selected
    int selezionata = -1;                             // option selected now
    std::optional<int> modalita;                      // mode set at once
};
// Nothing for a model or term the table does not know.
std::optional<SceltaCarta> OpzioniCarta(const QString &carta, const QString &modello, int termine);

// The hint shown after an option gives the mode; none for modes without one.
std::optional<QString> SuggerimentoModalita(int modalita);

// "Bozza" -1, "Bassa" -2, "Media" -3, "Alta" -4; none for another text.
std::optional<qint16> QualitaDaTesto(const QString &testo);

// The print window's whole-class button shows for modes 11 and 12, and for mode 4 on a duplex
// printer.
bool MostraStampaTuttaClasse(int modalita, const QString &trimQuad, int rectoVerso);

// True when the CUPS default printer is known not to take A3 paper (no default printer: false).
bool StampantePredefinitaSenzaA3();

} // namespace print
