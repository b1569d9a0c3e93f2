/*
 * Prints the class results board by filling a Word template again and again, one copy per page of
 * pupils. StampaTabellone first checks that pupil rows and a school row exist, then builds the two
 * heading lines once. For each copy it writes the header bookmarks and numbers the rows. It fills
 * each row with surname, name and the SeAmmessoOno wording, moving RstAlunni by absolute position,
 * and puts the cursor back where it was at the end.
 */
#include "documents/results_board.h"

#include "documents/document_texts.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/stampanti.h"
#include "shared/board_rows.h"
#include "shared/state.h"

namespace documenti {

namespace {

const QString Messaggio =
    QStringLiteral("Non è possibile stampare: probabilmente manca almeno un dato necessario alla stampa del tabellone.");

QString TestoTabellone(const QVariant &v)
{
    return v.isNull() ? QString() : word::valueText(v);
}

} // namespace

void StampaTabellone(Modscheda2 &m)
{
    if (!m.RstAlunni || m.RstAlunni->recordCount() == 0 || !m.RstScuola) {
        m.Risposta = ui::MsgBox(Messaggio, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    db::Recordset &alunni = *m.RstAlunni;
    db::Recordset &scuola = *m.RstScuola;
    // The A4 template has 32 pupil rows per copy and the A3 one has 33. CopieTabellone turns the
    // pupil count and this row count into the number of copies.
    const int righe = m.FormatoA4Tabellone ? 32 : 33;
    const QString modello = m.FormatoA4Tabellone ? QStringLiteral("TabelloneA4.doc") : QStringLiteral("TabelloneA3.doc");
    const int totale = alunni.recordCount();
    // A cursor that is off either end moves to the first row, so that absolutePosition and the
    // class fields below read a real row.
    if (alunni.eof() || alunni.bof())
        alunni.moveFirst();
    const int corrente = alunni.absolutePosition();
    const QString classsez = QStringLiteral("Classe ") + TestoTabellone(alunni.value(QStringLiteral("classe")))
                             + QStringLiteral("^ ") + TestoTabellone(alunni.value(QStringLiteral("sezione")));

    QString primaRiga;
    QString secondaRiga;
    const QString titolo = TestoTabellone(scuola.value(QStringLiteral("titolosc")));
    const QString nome = TestoTabellone(scuola.value(QStringLiteral("nomesc")));
    const QString indirizzo = TestoTabellone(scuola.value(QStringLiteral("indirizzosc")));
    // There are two heading layouts. With an institute title, the title and address come first,
    // then the grade and name. Otherwise the grade and name come first, then the address alone.
    if (TitoloIstituto(titolo)) {
        primaRiga = titolo + QLatin1Char(' ') + indirizzo;
        secondaRiga = m.GradoScuola + QLatin1Char(' ') + nome;
    } else {
        primaRiga = m.GradoScuola + QLatin1Char(' ') + nome;
        secondaRiga = indirizzo;
    }

    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Tabellone"), m.NomeClasse);
    const int copie = CopieTabellone(totale, righe);
    for (int copia = 0; copia < copie; ++copia) {
        word::StampaModelloWord w(m.Stampa().word(), word::Regime::Report, Messaggio);
        w.open(modello);
        w.write(QStringLiteral("SCUOindir"), primaRiga);
        w.write(QStringLiteral("Gradonome"), secondaRiga);
        w.write(QStringLiteral("ansc"), m.CodiceAnno);
        w.write(QStringLiteral("classsez"), classsez);
        NumeraRigheTabellone(w, copia, righe, totale);
        QVariant data;
        for (int r = 0; r < righe; ++r) {
            const QString codice = CodiciRigheTabellone().at(r);
            // Rows are numbered across copies. With 40 pupils on A4, the second copy's rows 0–7
            // hold pupils 32–39, and rows 8–31 get their three columns blanked.
            const int indice = copia * righe + r;
            if (indice >= totale) {
                for (const char *colonna : {"1", "2", "3"})
                    w.write(codice + QLatin1String(colonna), QString());
                continue;
            }
            alunni.setAbsolutePosition(indice);
            w.write(codice + QLatin1Char('1'), alunni.text(QStringLiteral("cognome")).toUpper());
            w.write(codice + QLatin1Char('2'), alunni.text(QStringLiteral("nome")).toUpper());
            w.write(codice + QLatin1Char('3'),
                    SeAmmessoOno(alunni.value(QStringLiteral("ammesso")), alunni.value(QStringLiteral("sex")),
                                 alunni.value(QStringLiteral("classe")), m.GradoScuola));
            // The date printed next to the place is the data field of the last pupil written on
            // this copy. A copy with no pupil row leaves it null, which prints as empty.
            data = alunni.value(QStringLiteral("data"));
        }
        w.write(QStringLiteral("luogoedata"),
                TestoTabellone(scuola.value(QStringLiteral("cittascuola"))) + QStringLiteral(", ") + TestoTabellone(data));
        w.write(QStringLiteral("nomedir"), TestoTabellone(scuola.value(QStringLiteral("dirigentesc"))));
        w.print();
        // After a stop no further copy is opened, and leaving the loop still reaches the position
        // restore below.
        if (w.stopped())
            break;
    }
    alunni.setAbsolutePosition(corrente);
}

} // namespace documenti
