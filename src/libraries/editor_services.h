#pragma once

#include "shared/state.h"

#include <QString>
#include <functional>

class QWidget;

namespace printer {
class Printer;
}

// What the three library editors do alike.
namespace libraries {

// Said, with the printer's own words after it, when an editor's list could not be printed.
extern const QString ProblemiStampante;

// "Menù" of the editor: the main window's menus let go by it and the main window shown in front.
void TornaAlMenu(Modscheda2 &m, const QWidget &editor);

class GrigliaDati;
class ModelloTabella;

// An editor's grid over the database `archivio` of the state, while the databases close and open
// again (AvvisiArchivi): what the grid holds is written before they close, and once they are open
// it reads its rows again from the database then in `archivio`; `riletta` gets the new model.
void SeguiArchivi(Modscheda2 &m, GrigliaDati &griglia, db::DatabasePtr Modscheda2::*archivio,
                  const std::function<void(ModelloTabella *)> &riletta);

// How an editor prints its lists: through the print-service window FWORD (made for each print), on
// the program's printer as a print run of its own, or on a printer given to it (a recording one in
// the tests).
class ServizioStampa {
public:
    explicit ServizioStampa(Modscheda2 &m);

    // A printer in place of the program's; nullptr gives the program's back.
    void imposta(printer::Printer *stampante) { m_stampante = stampante; }
    // FWORD's Text1 emptied and then given the text (lines separated by CR LF), then PrintTextBis;
    // on the program's printer the run is named `documento`. A printer failure reaches the caller.
    void stampa(const QString &testo, const QString &documento);

private:
    Modscheda2 &m;
    printer::Printer *m_stampante = nullptr;
};

} // namespace libraries
