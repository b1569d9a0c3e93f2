/*
 * Makes the rows of a class table's later terms by copying a term's rows into the same table, with
 * the term number changed and the evaluation started again. CopiaR builds one copy from the
 * current row of a source record set. copiaTermine runs CopiaR over every source row inside one
 * transaction on the evaluations database. CreaTerminiClasse does this for the open class from
 * RstAlunni, and CreaTerminiTutteLeClassi does it for each class table of the year. Both first ask
 * terminiPresenti which later terms already have rows, so that no term is copied twice.
 */
#include "classes/later_terms.h"

#include "classes/class_lists.h"
#include "classes/open_class.h"
#include "classes/transactions.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/state.h"

namespace {

const QString Trimestre = QStringLiteral("TRIMESTRE");
const QString Quadrimestre = QStringLiteral("QUADRIMESTRE");

// These fields are copied unchanged. A field the source row lacks, as in a table of an older
// layout, is left unset in the copy because copia skips it.
const QStringList Identita = {"codice", "cognome", "nome", "sex", "scuola", "data_nascita",
                              "natoa",  "classe",  "alias", "sezione", "anno"};

void copia(const db::Recordset &origine, db::Recordset &destinazione, const QStringList &campi)
{
    for (const QString &campo : campi)
        if (origine.hasField(campo))
            destinazione.setValue(campo, origine.value(campo));
}

struct TerminiPresenti {
    bool secondo = false;
    bool terzo = false;
};

// The counts are taken before anything is copied, so the answer says what the table held when the
// request came, not what the copy adds.
TerminiPresenti terminiPresenti(db::Database &valutazioni, const QString &tabella)
{
    return {RigheDelTermine(valutazioni, tabella, 2) > 0, RigheDelTermine(valutazioni, tabella, 3) > 0};
}

// The term's copy of every row of `origine`, in one transaction.
void copiaTermine(Modscheda2 &m, db::Recordset &origine, const QString &tabella, int termine)
{
    // An empty source makes no transaction at all. The loop below starts from the first row
    // wherever the source stands, and it leaves the source past its last row, so RstAlunni is no
    // longer on its pupil afterwards.
    if (origine.recordCount() == 0)
        return;
    InTransazione({m.DBValutazioni.get()}, [&] {
        const auto destinazione = m.DBValutazioni->openRecordset(tabella);
        for (origine.moveFirst(); !origine.eof(); origine.moveNext()) {
            destinazione->addNew();
            CopiaR(m, origine, *destinazione, termine);
        }
    });
}

} // namespace

void CopiaR(Modscheda2 &m, const db::Recordset &origine, db::Recordset &destinazione, int termine)
{
    const bool secondaria = m.GradoScuola == QLatin1String("Scuola Secondaria di I grado");
    copia(origine, destinazione, Identita);
    // The term written is the one being made, not the source's, which Identita does not carry.
    destinazione.setValue(QStringLiteral("quadrimestre"), termine);
    destinazione.setValue(QStringLiteral("giudizio"), QStringLiteral("*"));
    copia(origine, destinazione, {"nummatopz", "nomeopz1", "nomeopz2", "nomeopz3"});
    if (secondaria)
        copia(origine, destinazione, {"nomeopz4", "nomeopz5", "seclinstra"});
    copia(origine, destinazione, {"matnuova1", "matnuova2", "matnuova3", "econ"});
    destinazione.setValue(QStringLiteral("ammesso"), QStringLiteral("si"));
    copia(origine, destinazione, {"frequenza", "indirizzo"});
    destinazione.setValue(QStringLiteral("assenze"), 0);
    copia(origine, destinazione, {"residenza"});
    destinazione.update();
}

void CreaTerminiClasse(Modscheda2 &m)
{
    db::Recordset &origine = aperto(m.RstAlunni);
    if (origine.recordCount() == 0)
        return;
    const TerminiPresenti presenti = terminiPresenti(*m.DBValutazioni, m.NomeClasse);
    // FlagComune records whether term 2 already had rows before this call copied anything.
    m.FlagComune = presenti.secondo;

    if (m.TrimQuad == Quadrimestre) {
        if (presenti.secondo) {
            m.Risposta = ui::MsgBox(QStringLiteral("L'archivio era già stato creato. Se vuoi passare al Quad. "
                                                   "successivo, vai al menù 'Gestione CLASSI' --> 'Passa ad altro "
                                                   "Tri-Quadrimestre'..."));
            return;
        }
        copiaTermine(m, origine, m.NomeClasse, 2);
        m.Risposta = ui::MsgBox(QStringLiteral("E' stato creato l'archivio per il 2° Q, per la classe ") + m.NomeClasse);
    } else if (m.TrimQuad == Trimestre) {
        // With trimesters, term 2 is copied only when it is missing. This happens even when term 3
        // already exists and the call ends with the "already created" message.
        if (!presenti.secondo)
            copiaTermine(m, origine, m.NomeClasse, 2);
        if (presenti.terzo) {
            m.Risposta = ui::MsgBox(QStringLiteral("L'archivio era già stato creato. Se vuoi passare al Trim. "
                                                   "successivo, vai al menù 'Gestione CLASSI' --> 'Passa ad altro "
                                                   "Tri-Quadrimestre'..."));
            return;
        }
        // Term 3 is copied from RstAlunni, the same source as term 2, not from the term-2 rows
        // just written.
        copiaTermine(m, origine, m.NomeClasse, 3);
        m.Risposta = ui::MsgBox(QStringLiteral("E' stato creato l'archivio per il 2° T e/o il 3° T, per la classe ") +
                                m.NomeClasse);
    }
}

void CreaTerminiTutteLeClassi(Modscheda2 &m)
{
    db::Database &valutazioni = *m.DBValutazioni;
    // Every class the register gives the site, whatever its name says.
    QStringList classi = ClassiDellAnno(m, m.CodiceAnno);
    classi.removeIf([&](const QString &tabella) {
        return tabella.startsWith(QLatin1String("5Z_")) || !valutazioni.hasTable(tabella);
    });

    for (const QString &tabella : classi) {
        // A site that counts neither trimesters nor quadrimesters stops at the first class, so
        // nothing is copied and no message is shown.
        if (m.TrimQuad != Quadrimestre && m.TrimQuad != Trimestre)
            break;
        const TerminiPresenti presenti = terminiPresenti(valutazioni, tabella);
        m.FlagComune = presenti.secondo;
        const Rst primo = ApriRigheTermine(valutazioni, tabella, 1);
        if (primo->recordCount() == 0)
            continue;
        if (!presenti.secondo)
            copiaTermine(m, *primo, tabella, 2);
        if (m.TrimQuad == Trimestre && !presenti.terzo) {
            // The term-2 rows are opened only after term 2 was copied, so a class that had none
            // gets term 3 from the copies just written. Opened before that copy, they would be
            // empty and copiaTermine would write nothing.
            const Rst secondo = ApriRigheTermine(valutazioni, tabella, 2);
            copiaTermine(m, *secondo, tabella, 3);
        }
    }

    if (m.TrimQuad == Quadrimestre)
        m.Risposta = ui::MsgBox(QStringLiteral("Sono stati creati gli archivi per il 2° Q, per tutte le classi"));
    else if (m.TrimQuad == Trimestre)
        m.Risposta = ui::MsgBox(
            QStringLiteral("Sono stati creati gli archivi per il 2° ed il 3° T, per tutte le classi"));
}
