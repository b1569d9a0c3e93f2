#include "print/printer_pages/printer_pages.h"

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
    const Qt::Alignment a = Text1.document()->defaultTextOption().alignment();
    if (a & Qt::AlignRight)
        return 1;
    if (a & Qt::AlignHCenter)
        return 2;
    return 0;
}

void RegistraPagineStampante(PagineStampa &pagine, Modscheda2 &m, StatoStampa &s, QPlainTextEdit &Text1,
                             PosizioniVuote &vuote)
{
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
            ContestoPagina c{m, s, m.Stampa().printer(), Text1.toPlainText(), AllineamentoGiudizio(Text1), &vuote};
            procedura(c);
            if (c.Text1 != Text1.toPlainText())
                Text1.setPlainText(c.Text1);
        });
}

} // namespace print
