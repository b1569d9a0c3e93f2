#pragma once

#include <QString>
#include <array>

// The grade keypad of the sheet: a walk down the sheet from the first row to the last, one key per
// row, that ends by saving the sheet. Keys 0 to 10 write the number words ("Dieci" … "Zero") or,
// in digit mode, the digits ("10" … "0"); keys 11 to 17 write "*", "NV", "Ottimo", "Distinto",
// "Buono", "Sufficiente" and "Non Sufficiente" in both modes.
class TastierinoVoti {
public:
    static constexpr int NumeroTasti = 18;
    static constexpr int NumeroRighe = 22;

    // The caption of a key in the current mode.
    QString didascalia(int tasto) const;
    // The text a key writes into a row.
    QString testo(int tasto) const;

    bool numerico() const { return m_numerico; }
    void impostaNumerico(bool numerico) { m_numerico = numerico; }

    // Starts an entry at row 0; every row counts as not yet keyed.
    void avvia();
    // Ends the entry under way, if any, with no row counted as keyed: the sheet shows another pupil.
    void chiudi();

    struct Pressione {
        int riga = 0;     // the row the key filled
        QString testo;    // what it wrote there
        bool ultima = false; // it filled the last row: the entry is complete and the sheet is saved
    };
    // A key press on row RigaVoto, the last row being ultimaRiga (the last row shown); a row past it
    // is never addressed.
    Pressione premi(int tasto, int ultimaRiga);

    // A keypad entry has begun and its last row is not yet keyed: the sheet refuses to move.
    bool spostamentoBloccato() const { return InserimentoAperto && !InserimentoCompleto; }

    // The row was filled by a key of the current entry (its box shows light red).
    bool riempita(int riga) const { return riga >= 0 && riga < NumeroRighe && m_riempite[riga]; }
    void azzeraRiempite() { m_riempite.fill(false); }

    int RigaVoto = 0;                 // the row the next key fills
    bool InserimentoAperto = false;   // from the start of an entry until its last row is keyed
    bool InserimentoCompleto = true;  // false from a key press until the last row is keyed

private:
    bool m_numerico = false;
    std::array<bool, NumeroRighe> m_riempite{};
};
