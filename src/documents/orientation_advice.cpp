/*
 * Builds the data of the orientation-advice document from the school row and the current pupil
 * row, and prints a plain-text list of the class's global judgements for the current term.
 * DatiGiudizioOrientativo copies fields into a print::DatiOrientamento and turns null values into
 * empty text. CopiaGiudiziOld reads the term's rows through ApriRigheTermine, joins them into one
 * text and hands it to ServizioStampa.
 */
#include "documents/orientation_advice.h"

#include "documents/document_texts.h"
#include "libraries/editor_services.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/school_year.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QDate>

namespace documenti {

namespace {

QString Testo(const QVariant &v)
{
    // A null field gives an empty string and is never passed to word::valueText.
    return v.isNull() ? QString() : word::valueText(v);
}

} // namespace

print::DatiOrientamento DatiGiudizioOrientativo(Modscheda2 &m, const QString &consiglio)
{
    db::Recordset &scuola = aperto(m.RstScuola);
    db::Recordset &alunno = aperto(m.RstAlunni);
    print::DatiOrientamento d;
    d.titolosc = Testo(scuola.value(QStringLiteral("titolosc")));
    d.nomesc = Testo(scuola.value(QStringLiteral("nomesc")));
    // The grade of school is filled in only when the school title passes TitoloIstituto; otherwise
    // the field stays empty.
    d.gradoScuola = TitoloIstituto(d.titolosc) ? m.GradoScuola : QString();
    d.indirizzosc = Testo(scuola.value(QStringLiteral("indirizzosc")));
    // The row's year is written into the shared state first, because DescriviAnnoScolastico works
    // on m.AnnoScolastico in place and the next line copies its result.
    m.AnnoScolastico = alunno.text(QStringLiteral("anno"));
    DescriviAnnoScolastico(m);
    d.annoScolastico = m.AnnoScolastico;
    d.sex = alunno.text(QStringLiteral("sex"));
    d.nomeAlunno = Rifila(alunno.text(QStringLiteral("cognome"))) + QLatin1Char(' ')
                   + Rifila(alunno.text(QStringLiteral("nome")));
    d.natoa = Testo(alunno.value(QStringLiteral("natoa")));
    d.dataNascita = Testo(alunno.value(QStringLiteral("data_nascita")));
    d.classe = Testo(alunno.value(QStringLiteral("classe")));
    d.sezione = Testo(alunno.value(QStringLiteral("sezione")));
    d.consiglio = consiglio;
    d.cittascuola = Testo(scuola.value(QStringLiteral("cittascuola")));
    // The printed date is the day of printing, not a stored date, and it is formatted as
    // day/month/year.
    d.oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    d.dirigentesc = Testo(scuola.value(QStringLiteral("dirigentesc")));
    return d;
}

void CopiaGiudiziOld(Modscheda2 &m, printer::Printer *stampante)
{
    // A missing evaluations database and an empty class name give the same no-pupils message as an
    // empty term, and nothing is printed.
    if (!m.DBValutazioni || m.NomeClasse.isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Nella classe non ci sono alunni per il periodo corrente."));
        return;
    }
    Rst righe = ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, m.NrTriQua);
    if (righe->recordCount() == 0) {
        m.Risposta = ui::MsgBox(QStringLiteral("Nella classe non ci sono alunni per il periodo corrente."));
        return;
    }
    m.DimCarGiudizio = 12;
    QString testo;
    // Each row adds its name line, a CRLF, its judgement and two CRLFs, in the order the record
    // set returns the rows.
    for (righe->moveFirst(); !righe->eof(); righe->moveNext()) {
        testo += Rifila(righe->text(QStringLiteral("cognome"))) + QLatin1Char(' ')
                 + Rifila(righe->text(QStringLiteral("nome"))) + QStringLiteral("\r\n");
        testo += righe->text(QStringLiteral("giudizio")) + QStringLiteral("\r\n\r\n");
    }
    libraries::ServizioStampa servizio(m);
    servizio.imposta(stampante);
    servizio.stampa(testo, QStringLiteral("Giudizi globali"));
}

} // namespace documenti
