/*
 * Binds each page procedure to the name the print modes use. Each registered callback builds a
 * fresh ContestoPagina from the judgement box as it stands when the page runs, and then runs the
 * procedure. Afterwards it marks the draft as printed when the page printed the box, and writes
 * back any text the procedure left in the context.
 */
#include "print/printer_pages/printer_pages.h"

#include "print/judgement_draft.h"
#include "print/print_modes.h"
#include "print/printer_pages/cover_pages.h"
#include "print/printer_pages/grade_pages.h"
#include "print/printer_pages/word_sheets.h"
#include "print/stampanti.h"
#include "shared/state.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace print {

int AllineamentoGiudizio(const QPlainTextEdit &Text1)
{
    // Right is tested before centre; left, justified or no horizontal flag all give 0.
    const Qt::Alignment a = Text1.document()->defaultTextOption().alignment();
    if (a & Qt::AlignRight)
        return 1;
    if (a & Qt::AlignHCenter)
        return 2;
    return 0;
}

void RegistraPagineStampante(PagineStampa &pagine, Modscheda2 &m, StatoStampa &s, BozzaGiudizio &Text1,
                             PosizioniVuote &vuote)
{
    // A name here must match the name a print mode asks for, or that page is never found.
    const std::pair<const char *, void (*)(ContestoPagina &)> procedure[] = {
        {"A4Pag1", A4Pag1},
        {"A4Pag2", A4Pag2},
        {"A4Pag3", A4Pag3},
        {"A4Pag4", A4Pag4},
        {"A3Pag4", A3Pag4},
        {"A3Pag4Verticale", A3Pag4Verticale},
        {"A3Pag1e4", A3Pag1e4},
        {"A3Pag2e3", A3Pag2e3},
        {"A3Pag2e3_12TQ3T", A3Pag2e3_12TQ3T},
        {"A4Pag2_12TQ3T", A4Pag2_12TQ3T},
        {"A4Pag3_12TQ3T", A4Pag3_12TQ3T},
        {"A4Pag4_1e2TQe3T", A4Pag4_1e2TQe3T},
        {"A4Pag2W", A4Pag2W},
        {"A4Pag3W", A4Pag3W},
        {"A3Pag2e3W", A3Pag2e3W},
    };
    for (const auto &[nome, procedura] : procedure)
        pagine.registra(QLatin1String(nome), [&m, &s, &Text1, &vuote, procedura] {
            // The box is read at each call, so a draft typed between pages is what the next page
            // gets.
            const QPlainTextEdit &riquadro = Text1.riquadro();
            ContestoPagina c{m, s, m.Stampa().printer(), riquadro.toPlainText(), AllineamentoGiudizio(riquadro), &vuote};
            procedura(c);
            if (c.riquadroStampato)
                Text1.stampata();
            // The pages of every term leave the current term's stored judgement in the box, where
            // a draft typed stays.
            if (c.Text1 != riquadro.toPlainText())
                Text1.casella().aggiorna(c.Text1);
        });
}

} // namespace print
