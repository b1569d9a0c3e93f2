/*
 * Asks the questions needed before a print run and stores the answers. chiediFronteRetro loops
 * until one of two allowed answers is typed, writes it into the layout's riga211, and only then
 * into RectoVerso. impostaData reads a date through LeggiData and writes it into one field of
 * every pupil row inside a transaction. Whether or not that succeeds, it puts the record set back
 * on its earlier row.
 */
#include "shared/print_questions.h"

#include "classes/transactions.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/dates.h"
#include "shared/state.h"

namespace {

// One two-choice question: the dialog title, the prompt, the answer offered first, and the only
// other answer accepted.
struct DomandaFronteRetro {
    QString titolo;
    QString domanda;
    QString predefinita;
    QString altra;
};

void chiediFronteRetro(Modscheda2 &m, const DomandaFronteRetro &d)
{
    QString risposta;
    for (;;) {
        risposta = ui::InputBox(d.domanda, d.titolo, d.predefinita);
        // Any other text reopens the question after a warning, so the loop ends only on one of the
        // two answers.
        if (risposta == d.predefinita || risposta == d.altra)
            break;
        m.Risposta = ui::MsgBox(QStringLiteral("Attenzione: ") + risposta
                                + QStringLiteral(" è un valore non valido. Ricominciare..."));
    }
    // Taken only once stored, so that a layout that cannot be written leaves the sides as they were.
    const qint16 latiScelti = qint16(risposta.toInt());
    db::Recordset &layout = aperto(m.RstStampaVoti);
    layout.edit();
    layout.setValue(QStringLiteral("riga211"), latiScelti);
    layout.update();
    m.RectoVerso = latiScelti;
}

void impostaData(Modscheda2 &m, const QString &domanda, const QString &titolo, const QString &campo)
{
    db::Recordset &alunni = aperto(m.RstAlunni);
    // A class without pupils is left alone without asking anything.
    if (alunni.recordCount() == 0)
        return;
    QDate data;
    for (;;) {
        const QString risposta = ui::InputBox(domanda, titolo);
        // An empty answer ends the question and nothing is written.
        if (risposta.isEmpty())
            return;
        if (const std::optional<QDate> letta = LeggiData(risposta)) {
            data = *letta;
            break;
        }
        m.Risposta = ui::MsgBox(QStringLiteral("Il dato immesso non corrisponde ad una data corretta"));
    }

    // Every pupil gets the date or none does; either way the record set goes back on the pupil being
    // printed, not on the first one or on the row that failed.
    const int posizione = alunni.absolutePosition();
    const auto tornaAlPosto = [&] {
        // A position outside the rows, as when the set stood before the first row or after the
        // last, falls back to the first row.
        if (posizione >= 0 && posizione < alunni.recordCount())
            alunni.setAbsolutePosition(posizione);
        else
            alunni.moveFirst();
    };
    try {
        InTransazione({m.DBValutazioni.get()}, [&] {
            for (alunni.moveFirst(); !alunni.eof(); alunni.moveNext()) {
                alunni.edit();
                alunni.setValue(campo, data);
                alunni.update();
            }
        });
    } catch (const db::DbError &e) {
        tornaAlPosto();
        // The error number is passed on unchanged; only the message is extended to say that no
        // pupil kept the date.
        throw db::DbError(e.number(), QStringLiteral("La data non è stata scritta per nessun alunno della classe. ")
                                          + e.message());
    }
    tornaAlPosto();
}

} // namespace

void ChiediFronteRetroA4(Modscheda2 &m)
{
    chiediFronteRetro(m, {QStringLiteral("Formato A4 - Come intendi stampare"),
                          QStringLiteral("Scrivi 0 se intendi stampare su 4 fogli separati.\n"
                                         "Scrivi 1 se vuoi stampare su 2 fogli (prima su un lato del "
                                         "foglio, poi sull'altro)"),
                          QStringLiteral("0"), QStringLiteral("1")});
}

void ChiediFronteRetroA3(Modscheda2 &m)
{
    chiediFronteRetro(m, {QStringLiteral("Formato A3 - Come intendi stampare"),
                          QStringLiteral("Scrivi 3 se intendi stampare prima su un lato del foglio, poi "
                                         "sull'altro.\n"
                                         "Scrivi 4 se disponi di una stampante che stampa fronte/retro "
                                         "(contemporaneamente sui 2 lati del foglio)"),
                          QStringLiteral("3"), QStringLiteral("4")});
}

void ImpostaDataScrutinio(Modscheda2 &m)
{
    impostaData(m, QStringLiteral("Immettere la data dello scrutinio nel seguente formato: gg mm aaaa"),
                QStringLiteral("DATA"), QStringLiteral("data"));
}

void ImpostaDataEsame(Modscheda2 &m)
{
    impostaData(m, QStringLiteral("Immettere la data dell'esame nel seguente formato: gg mm aaaa"),
                QStringLiteral("DATA esame"), QStringLiteral("dataesame"));
}
