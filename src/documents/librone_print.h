#pragma once

struct VistaLibrone;
class Modscheda2;

// The three register certificates, filled from the view built for the pupil they print (the
// current row of RstAlunni) and the site's row, each into the print run in progress.

// The minimal certificate (giudiziolibroneclassi1e2.doc for lower secondary, giudiziolibroneelem.doc
// for primary). A value it cannot print (a missing date or judgement, a missing bookmark) stops it
// with a message, and nothing is printed.
void StampaCertificato(Modscheda2 &m, const VistaLibrone &vista);

// The complete certificate with quadrimesters (libronecompleto.doc) and with trimesters
// (libronecompletoTRIM.doc); a bookmark the template lacks is passed over.
void StampaCertificatoCompleto(Modscheda2 &m, const VistaLibrone &vista);
void StampaCertificatoCompletoTRIM(Modscheda2 &m, const VistaLibrone &vista);
