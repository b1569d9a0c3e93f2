/*
 * Binds the quadrimester certificate printers and the grade sheet's certificate road to their
 * names in the print dispatcher.
 */
#include "print/certificates/registra_attestati.h"

#include "grades/fstampafoglio.h"
#include "print/certificates/attestati_quadrimestri.h"
#include "print/print_mode_choice.h"
#include "print/print_modes.h"
#include "shared/state.h"

namespace print {

void RegistraAttestati(PagineStampa &pagine, Modscheda2 &m)
{
    const std::pair<const char *, void (*)(Modscheda2 &, const FoglioVoti &)> stampanti[] = {
        {"CopiaPagellaDOC", CopiaPagellaDOC},
        {"CopiaPagella2pagine", CopiaPagella2pagine},
        {"CopiaPagella2pagineRV", CopiaPagella2pagineRV},
    };
    for (const auto &[nome, stampante] : stampanti)
        pagine.registra(QString::fromLatin1(nome), [&m, stampante] {
            // The sheet's rows are read each time the entry runs, not at registration. m is
            // captured by reference, so it must outlive pagine's entries.
            stampante(m, FoglioCheStampa(m).RigheFoglioVoti());
        });
    pagine.registra(StradaAttestati, [&m] { FoglioCheStampa(m).StampaAttestati(); });
}

} // namespace print
