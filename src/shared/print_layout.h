#pragma once

#include <QString>

class Modscheda2;

// The report-card layout of a site: its row of table StampaVoti (DBscuola.mdb), whose fields at
// ordinals 32 + i and 43 + i name the subject of row i of card page 2 and page 3.
constexpr int PrimoCampoPag2 = 32;
constexpr int PrimoCampoPag3 = 43;
// Rows a card page can hold (the slots of the per-row arrays).
constexpr int RigheMassimePagina = 11;

// The datibase template row for a school grade and term system: "elemtrim", "elemquad",
// "medtrim", "medquad"; "" for any other pair.
QString TipoScuolaModello(const QString &gradoScuola, const QString &trimQuad);

// Opens the site's layout row into RstStampaVoti, creating it first from the datibase template of
// the site's grade and term system when the site has none (a missing template row is a DbError),
// and sets NrMaxMatOpz, NumMaterieP2, NumMaterieP3, NrMaterie, RectoVerso, FlagComune and Religio
// ("si" when "Religione Cattolica" names one of the used rows); Religio is also saved into the
// site's scuola row (RstScuola).
void CaricaImpostazioniStampa(Modscheda2 &m);
