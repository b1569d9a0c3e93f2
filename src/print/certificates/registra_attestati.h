#pragma once

class Modscheda2;

namespace print {

class PagineStampa;

// Registers with the print window's dispatcher the certificate printers of quadrimesters
// (CopiaPagellaDOC, CopiaPagella2pagine, CopiaPagella2pagineRV), which fill the grade sheet as it
// stands, and the certificate road of the grade sheet (StradaAttestati).
void RegistraAttestati(PagineStampa &pagine, Modscheda2 &m);

} // namespace print
