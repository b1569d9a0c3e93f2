#pragma once

class FCertificazione;
class Modscheda2;

// The certificate of competences filled into its template, from the certificate window as it shows
// the pupil (saved or not) and from the pupil's stored row, on which RstCertificazione stands; the
// site's heading from RstScuola and its switches and transversal names from the window's site's row
// of TabTrasvers (the template row when the site has none): the window's site is the site chosen. A step
// that fails is passed over, except a missing template, which is reported by name with nothing printed
// and ends a class run (Interrotta). On A3 printed one side at a time, the outer side is delivered, the
// user puts the sheet back, and the inner side follows; an outer side that did not go out ends the
// pupil's certificate there, the run's report saying why: for a cause of its own (NonUscita) a class
// run goes on with the next pupil, not taken by the printer (Interrotta) it stops.
enum class EsitoCertificazione { Stampata, NonUscita, Interrotta };
EsitoCertificazione StampaCertificazione(Modscheda2 &m, FCertificazione &f);
// The inner side of the A3 sheet: the description of the levels, nothing filled.
bool StampaCertif_A3_SecPag(Modscheda2 &m);
