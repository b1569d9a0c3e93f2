/*
 * Reads and stores a pupil's orientation advice in one text field of the row the pupil record set
 * stands on, and supplies the fixed phrase and school-type lists the advice is composed from. Both
 * lists are function-local statics built on the first call, so the references returned stay valid
 * for the rest of the run. A read can write: a Null field, or an empty one when asked, is replaced
 * by "*" before the text is returned. A save asks ConfrontoArchivio whether the box's text may be
 * written, then calls restituisci once the write is done.
 */
#include "grades/orientation.h"

#include "platform/db/recordset.h"
#include "shared/state.h"

namespace {

// Reading and saving both go through this name, so changing it moves the advice for both at once.
const QString Campo = QStringLiteral("nomeopz5");

// Writes one value as a single edit, set and update round on whatever row the record set stands
// on; callers position it on the pupil first.
void scrivi(db::Recordset &riga, const QString &testo)
{
    riga.edit();
    riga.setValue(Campo, testo);
    riga.update();
}

} // namespace

const QStringList &FrasiOrientamento()
{
    // The order is the order of the labels listed in the header, so inserting a phrase shifts
    // every later index.
    static const QStringList frasi = {
        QStringLiteral("Può frequentare qualunque tipo di scuola secondaria superiore."),
        QStringLiteral("Si consiglia l'iscrizione ad una scuola con indirizzo"),
        QStringLiteral("Si consiglia il proseguimento degli studi in una scuola ad indirizzo"),
        QStringLiteral("Impegnandosi molto, potrebbe frequentare"),
        QStringLiteral("Si consiglia il proseguimento degli studi in un Liceo ad indirizzo"),
        QStringLiteral("Si consiglia l'iscrizione ad un Istituto"),
    };
    return frasi;
}

const QStringList &TipiScuola()
{
    // The area headings sit in the same list as the school types, so an index into it can land on
    // a heading as well as on a type.
    static const QStringList tipi = {
        QStringLiteral("    AREA LICEALE:    "),
        QStringLiteral("Classico"),
        QStringLiteral("Scientifico"),
        QStringLiteral("Scientifico Tecnologico"),
        QStringLiteral("Linguistico"),
        QStringLiteral("Pedagogico Sociale"),
        QStringLiteral("Scienze sociali "),
        QStringLiteral("Socio-Psico Pedagogico "),
        QStringLiteral("    AREA PROFESSIONALE"),
        QStringLiteral("Agrario"),
        QStringLiteral("Chimico Biologico"),
        QStringLiteral("dei Servizi Ristorativi"),
        QStringLiteral("dei Servizi Sociali"),
        QStringLiteral("dei Servizi Turistici"),
        QStringLiteral("Professionale"),
        QStringLiteral("    AREA TECNICA"),
        QStringLiteral("Tecnico ITI"),
        QStringLiteral("Aeronautico"),
        QStringLiteral("per la navigazione"),
        QStringLiteral("per l’edilizia"),
        QStringLiteral("per il commercio"),
        QStringLiteral("    AREA ARTISTICA    "),
        QStringLiteral("Istituto o Liceo Artistico"),
        QStringLiteral("    ALTRO"),
        QStringLiteral("tecnico."),
        QStringLiteral("socio - psico - pedagogico."),
        QStringLiteral("professionale."),
        QStringLiteral("scientifico - tecnologico."),
        QStringLiteral("professionale - artistico."),
        QStringLiteral("professionale per l'industria e l'artigianato."),
        QStringLiteral("professionale - sociopedagogico."),
        QStringLiteral("professionale per il turismo."),
        QStringLiteral("professionale per l'agricoltura."),
        QStringLiteral("professionale per il commercio."),
        QStringLiteral("tecnico per il commercio."),
        QStringLiteral("tecnico per l'industria."),
        QStringLiteral("tecnico per l'edilizia."),
        QStringLiteral("tecnico per la navigazione."),
        QStringLiteral("tecnico per l'aeronautica."),
    };
    return tipi;
}

QString LimitaConsiglio(const QString &testo)
{
    // QString::left returns the whole text when it is shorter: 100 characters stay 100, 300 become
    // the first 250.
    return testo.left(LunghezzaMassimaConsiglio);
}

QString LeggiConsiglio(Modscheda2 &m, bool ancheVuoto)
{
    // No positioning happens here; the advice is that of the pupil RstAlunni already stands on.
    db::Recordset &riga = aperto(m.RstAlunni);
    const QVariant consiglio = riga.value(Campo);
    // Null is replaced whatever ancheVuoto says; an empty text is replaced only with ancheVuoto
    // true and is otherwise returned as "".
    if (consiglio.isNull() || (ancheVuoto && consiglio.toString().isEmpty()))
        scrivi(riga, QStringLiteral("*"));
    // The field is read again after the possible write, so the caller gets the stored "*" rather
    // than the Null read before it.
    return riga.text(Campo);
}

void SalvaConsiglio(Modscheda2 &m, CasellaArchivio &consiglio, const QString &alunno, Salvataggio modo)
{
    db::Recordset &riga = aperto(m.RstAlunni);
    ConfrontoArchivio confronto(m, alunno, modo);
    // The box and the text stored now are compared; nothing is written unless daScrivere answers
    // true.
    if (confronto.daScrivere(consiglio, riga.text(Campo))) {
        const QString testo = consiglio.testo();
        // An emptied box stores "*", the same marker a read writes, so the field never receives ""
        // from here.
        scrivi(riga, testo.isEmpty() ? QStringLiteral("*") : testo);
        // The box records the text as read back from the row, so an empty box is told "*" rather
        // than the "" it held.
        consiglio.salvata(riga.text(Campo));
    }
    confronto.restituisci();
}
