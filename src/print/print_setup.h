#pragma once

class Modscheda2;

namespace print {

// What opening a site shows of its print settings: the mode's text in the print-mode window (the
// mode stored again), the print button's caption, the quality box, and the whole-class button of
// the print window for the modes that print a class in one go.
void MostraImpostazioniStampaSede(Modscheda2 &m);

} // namespace print
