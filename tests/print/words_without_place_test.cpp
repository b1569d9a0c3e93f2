// What a school's copy of a shipped template had no place for is told in the words of the page: a
// row by its label or its number, each cell under its column's heading with the value it would have
// printed, a line by its own words; never a bookmark alone, nor a mark such as "-" for its example.

#include "print/word_pages/significato_segnalibri.h"

#include <gtest/gtest.h>

using print::DescriviSenzaPosto;

namespace {

using Valori = QList<QPair<QString, QString>>;

struct Caso {
    const char *modello;
    Valori mancanti;
    Valori scritti;
    QStringList segnalibri;
    QStringList voci;
};

} // namespace

TEST(ValoriSenzaPosto, AreToldAsThePageShowsThem)
{
    const QList<Caso> casi = {
        // A grade row: its number, each cell under its column's heading; named by the subject the
        // program writes in its first cell when that cell printed.
        {"MOdattestato.doc", {{"a10a", "Italiano"}, {"a11", "8"}}, {}, {"a10a", "a11"},
         {"la riga 1 (Discipline «Italiano», Valutazione «8»)"}},
        {"MOdattestatoSecPag.doc", {{"a13", "8"}, {"a13sec", "Nove"}}, {{"a12a", "Storia"}}, {"a13", "a13sec"},
         {"la riga di Storia (I quadrimestre «8», II quadrimestre «Nove»)"}},
        // A row of the board is a pupil's: its number, each column under its heading.
        {"TabelloneA4.doc", {{"Bca3", "Ammessa"}, {"Bca1", "VERDI"}, {"Bca2", "ANNA"}}, {}, {"Bca1", "Bca2", "Bca3"},
         {"la riga 3 (Cognome «VERDI», Nome «ANNA», Esito «Ammessa»)"}},
        // A row whose label is the template's own text; rows apart are told apart, in the page's order.
        {"CertificazioneCompetenze.doc", {{"d17", "A"}, {"d15", "B"}}, {}, {"d15", "d17"},
         {"Competenze matematiche (Livello raggiunto «B»)", "Competenze tecnologiche (Livello raggiunto «A»)"}},
        // A row holding the pupil's tenth line, whatever subject it names.
        {"libronecompleto.doc", {{"Mus1", "Arte e Immagine: 8"}, {"Mus2", "Arte e Immagine: Nove"}}, {},
         {"Mus1", "Mus2"}, {"la riga 10 (I quadrimestre «Arte e Immagine: 8», II quadrimestre «Arte e Immagine: Nove»)"}},
        // A line: its words, the dotted places to fill in as "…", and what it would have read.
        {"Diplomaesame2.doc", {{"voto", "Dieci"}}, {}, {"voto"},
         {"la riga «con la valutazione di …» («con la valutazione di Dieci.»)"}},
        {"giudiziolibroneelem.doc", {{"be5", "nata a Prato"}, {"datanascita", "03/05/1999"}}, {}, {"be5", "datanascita"},
         {"la riga «nato a … il …» («nata a Prato il 03/05/1999»)"}},
        {"Diplomaesame2.doc", {{"luogonasc", "Prato"}}, {{"Nats", "Nata"}, {"datanasc", "03/05/1999"}}, {"luogonasc"},
         {"la riga «Nato a … il …» («Nata a Prato il 03/05/1999»)"}},
        // Of a long paragraph, the clause that holds the value.
        {"CertificazioneCompetenze.doc", {{"d99", " Dieci"}}, {}, {"d99"},
         {"la riga «ha superato l'esame di Stato con il seguente voto:…» («ha superato l'esame di Stato con il "
          "seguente voto: Dieci»)"}},
        // A box of text alone, under the heading above it.
        {"giudiziolibroneelem.doc", {{"Xhh", "Ha lavorato con impegno costante per tutto l'anno, migliorando."}}, {},
         {"Xhh"}, {"VALUTAZIONE FINALE «Ha lavorato con impegno costante per…»"}},
        // The report card keeps its own words, a subject's cells together.
        {"Pag1423_8Q.doc", {{"D3", "Giudizio"}, {"B32", "9"}, {"B29", "Informatica"}, {"B30", "Usare il computer"}},
         {}, {"B29", "B30", "B32", "D3"},
         {"Informatica (il nome della disciplina, gli obiettivi e il voto del 2° quadrimestre)",
          "il giudizio globale del 2° quadrimestre"}},
        // What the shipped template has no place for either is the program's guess, not the school's loss.
        {"MOdattestato.doc", {{"B29 Copy 1", "Informatica"}}, {}, {}, {}},
    };
    for (const Caso &c : casi) {
        const print::ValoriSenzaPosto detto = DescriviSenzaPosto(QLatin1String(c.modello), c.mancanti, c.scritti);
        EXPECT_EQ(detto.segnalibri, c.segnalibri) << c.modello;
        EXPECT_EQ(detto.voci, c.voci) << c.modello;
    }
}
