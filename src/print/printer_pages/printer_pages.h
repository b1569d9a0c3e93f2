#pragma once

#include "print/printer_pages/drawn_sheet.h"

class QPlainTextEdit;

namespace print {

class BozzaGiudizio;
class PagineStampa;

// Registers the pages drawn on the printer with the print window's pages, by the names the print
// modes use. Each runs on the program's printer with the window's judgement box, the draft a page
// that prints the box marks as printed; the positions the pages leave out are collected in `vuote`.
void RegistraPagineStampante(PagineStampa &pagine, Modscheda2 &m, StatoStampa &s, BozzaGiudizio &Text1,
                             PosizioniVuote &vuote);

// The alignment of the judgement box as PrintText takes it: 0 left, 1 right, 2 centred.
int AllineamentoGiudizio(const QPlainTextEdit &Text1);

} // namespace print
