#pragma once

class Modscheda2;
class QAbstractButton;

namespace print {

// What opening a site shows of its print settings: the mode's text in the print-mode window (the
// mode stored again), the print button's caption, the quality box, and the whole-class button of
// the print window for the modes that print a class in one go.
void MostraImpostazioniStampaSede(Modscheda2 &m);

// The print buttons of the grade sheet (CMDSTAMPA, Command7) and of the judgement windows
// ("Stampa"). A button can print when the site's mode has its page procedures (mode 9: the grade
// sheet's certificate road and its printers); otherwise it is disabled and says why.
void AbilitaStampaScheda(Modscheda2 &m, QAbstractButton &pulsante);
// The grade sheet's print button on the report-card road: the report card of the pupil RstAlunni
// stands on.
void StampaSchedaDaFoglio(Modscheda2 &m);
// The grade sheet's whole-class button on the report-card road: the same pupil and every
// following one.
void StampaClasseDaFoglio(Modscheda2 &m);
// A judgement window's print button, after its save: a judgement not saved is said so and nothing
// prints. In mode 9 the pupil's certificate, through his grade sheet prepared without showing it.
void StampaSchedaDaGiudizio(Modscheda2 &m);

} // namespace print
