/*
 * Holds the captions and written texts of the 18 grade keys, and the state of a keypad entry: the
 * next row, whether the entry is open or complete, and which rows were keyed.
 */
#include "grades/keypad.h"

#include <algorithm>

namespace {

// The index is the key number. In digit mode the caption is 10 minus the key, so key 0 shows "10"
// and key 10 shows "0".
const char *const Parole[] = {"Dieci", "Nove", "Otto", "Sette", "Sei", "Cinque",
                              "Quattro", "Tre", "Due", "Uno", "Zero"};
// The caption of key 11 + i is AltriTasti[i], while AltriTesti[i] is the text that key writes.
const char *const AltriTasti[] = {"Senza Voto (*)", "NON valutabile", "O", "D", "B", "S", "NS"};
const char *const AltriTesti[] = {"*", "NV", "Ottimo", "Distinto", "Buono", "Sufficiente", "Non Sufficiente"};

} // namespace

QString TastierinoVoti::didascalia(int tasto) const
{
    // A key out of range has an empty caption and writes nothing.
    if (tasto < 0 || tasto >= NumeroTasti)
        return QString("");
    if (tasto <= 10)
        return m_numerico ? QString::number(10 - tasto) : QString::fromLatin1(Parole[tasto]);
    return QString::fromLatin1(AltriTasti[tasto - 11]);
}

QString TastierinoVoti::testo(int tasto) const
{
    // Keys 11 to 17 write their full text, so key 13, captioned "O", writes "Ottimo".
    if (tasto >= 11 && tasto < NumeroTasti)
        return QString::fromLatin1(AltriTesti[tasto - 11]);
    // Keys 0 to 10 write their caption, so in digit mode the row gets the digits.
    return didascalia(tasto);
}

void TastierinoVoti::avvia()
{
    RigaVoto = 0;
    InserimentoAperto = true;
    azzeraRiempite();
}

void TastierinoVoti::chiudi()
{
    RigaVoto = 0;
    InserimentoAperto = false;
    // Marking the entry complete clears spostamentoBloccato.
    InserimentoCompleto = true;
    azzeraRiempite();
}

TastierinoVoti::Pressione TastierinoVoti::premi(int tasto, int ultimaRiga)
{
    // From the first key until the last row is keyed, moving to another pupil stays blocked.
    InserimentoCompleto = false;
    Pressione p;
    // The row is clamped to 0..ultimaRiga, so RigaVoto 5 with last row 3 fills row 3, and a
    // negative last row gives row 0.
    p.riga = std::clamp(RigaVoto, 0, std::max(ultimaRiga, 0));
    p.testo = testo(tasto);
    // Rows beyond the tracked range are written but never marked as keyed.
    if (p.riga < NumeroRighe)
        m_riempite[p.riga] = true;
    p.ultima = p.riga >= ultimaRiga;
    if (p.ultima) {
        InserimentoAperto = false;
        InserimentoCompleto = true;
        // RigaVoto stays on the last row, so another key rewrites that row.
        RigaVoto = p.riga;
    } else {
        RigaVoto = p.riga + 1;
    }
    return p;
}
