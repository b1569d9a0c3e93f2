#pragma once

#include "print/printer_pages/drawn_sheet.h"

// The cover (page 1) and the global-judgement page (page 4) of the school's own card, drawn on the
// printer: on A4 each a sheet of its own, on A3 one landscape side with page 4 on the left half and
// page 1 on the right. Cover items stand where the position editor put them (table Stampa), at
// value / 36.7 × 2.9 mm; a left value of exactly 1 leaves an item out.

namespace print {

// The admission sentence: the pupil's name, the admission phrase by StampaAmmesso ("si"/"no",
// compared exactly) and sex ("F" or any other), then the destination. None for another
// StampaAmmesso.
std::optional<QString> FraseAmmissione(const QString &nomeAlunno, const QString &stampaAmmesso, const QString &sesso,
                                       const QString &gradoScuola, int annoCorso);

// The cover items and, in the last term of the year, the admission sentence, shifted by dx mm
// (210 on the right half of the A3 side). Items without a value print nothing.
void VociCopertina(FoglioDisegnato &f, const Modscheda2 &m, double dx);

// One judgement block of page 4: its text and the top of its area (editor units), or the field
// that holds the top.
struct BloccoGiudizio {
    QVariant testo; // Null: nothing to print there
    QString campoAlto;
};
// The judgements of every term so far (print modes 14 and 15), earliest first: from the earlier
// terms' rows as the row openers left them ("*" for a missing row the user went on without) and
// from the current row.
QList<BloccoGiudizio> GiudiziDeiPeriodi(const Modscheda2 &m);

// What PrintText gets for a judgement of the current pupil with the current term's margins.
PrintTextInput IngressoGiudizio(const Modscheda2 &m, const QString &testo, int allineamento, double alto);
// Adds the blocks that can print, naming the tops that are empty.
void AggiungiGiudizi(FoglioDisegnato &f, const Modscheda2 &m, const QList<BloccoGiudizio> &blocchi, int allineamento);

FoglioDisegnato FoglioA4Pag1(const Modscheda2 &m);
// Page 4 alone with the judgement box's text in the current term's area: A4, or A3 for A3Pag4 and
// A3Pag4Verticale, which print the same sheet.
FoglioDisegnato FoglioPag4(const Modscheda2 &m, const StatoStampa &s, const QString &testo, int allineamento,
                           int carta);
FoglioDisegnato FoglioA4Pag4_1e2TQe3T(const Modscheda2 &m, int allineamento);
// Mode 15 prints the judgements of every term so far, any other mode the judgement box's text.
FoglioDisegnato FoglioA3Pag1e4(const Modscheda2 &m, const StatoStampa &s, const QString &testo, int allineamento);

void A4Pag1(ContestoPagina &c);
void A4Pag4(ContestoPagina &c);
void A3Pag4(ContestoPagina &c);
void A3Pag4Verticale(ContestoPagina &c);
void A4Pag4_1e2TQe3T(ContestoPagina &c);
void A3Pag1e4(ContestoPagina &c);

} // namespace print
