/*
 * Fills a Word note template for the religion grade, or for the alternative activity, of the
 * current pupil and prints it. StampaRelWord picks the objectives column and writes the header
 * bookmarks. For a term inside the range of the period type it also writes the objectives, the
 * grades of every term so far and one signature block per term. The rows of earlier terms come
 * from RigaPrecedente, which queries the class table by term, name and surname and lets the user
 * cancel when a row is missing. ControllaCampi2 sets FlagComune, which StampaRelWord reads right
 * after calling it.
 */
#include "documents/religion_note.h"

#include "documents/document_texts.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/stampanti.h"
#include "shared/school_year.h"
#include "shared/state.h"
#include "shared/values.h"

namespace documenti {

namespace {

// This is the prefix of each dated signature line, written before the row's date.
const QString Li = QStringLiteral("lì  ");

QString TestoNota(const QVariant &v)
{
    return v.isNull() ? QString() : word::valueText(v);
}

// The grade of a term row: "*" for a row that is missing or has none.
QString Voto(const Rst &riga)
{
    // A null Rst gives the asterisk without reading anything. RigaPrecedente returns a null Rst
    // when the row is missing and the user chooses to go on.
    if (!riga)
        return QStringLiteral("*");
    return TestoOAsterisco(riga->value(QStringLiteral("rel")));
}

// The pupil's row of an earlier term, by name and surname; asks whether to go on when there is
// none. Nothing in the result and `annulla` set when the user stops.
Rst RigaPrecedente(Modscheda2 &m, int termine, const QString &nome, const QString &cognome,
                   const QString &avviso, const QString &nomeAlunno, bool &annulla)
{
    // The term, name and surname are bound as parameters; only the class table name is spliced
    // into the SQL, quoted by quoteClassTable. When several rows match, the first one is used.
    Rst riga = m.DBValutazioni->openRecordset(QStringLiteral("SELECT * FROM ") + db::quoteClassTable(m.NomeClasse)
                                                  + QStringLiteral(" WHERE quadrimestre = ? AND nome = ? AND cognome = ?"),
                                              {termine, nome, cognome});
    if (riga->recordCount() > 0) {
        riga->moveFirst();
        return riga;
    }
    // The message joins the given warning and the pupil's name. Only OK lets the print go on; any
    // other answer sets annulla.
    m.Risposta = ui::MsgBox(avviso + nomeAlunno
                                + QStringLiteral(". Se vuoi stampare lo stesso, clicca su OK. Se vuoi annullare la "
                                                 "stampa, clicca su Annulla"),
                            ui::Buttons::OkCancel);
    annulla = m.Risposta != ui::OK;
    return nullptr;
}

} // namespace

void ControllaCampi2(Modscheda2 &m)
{
    // FlagComune is reset before the scan, so a record set without the column, or one with no
    // fields, leaves it false.
    m.FlagComune = false;
    db::Recordset &obiettivi = aperto(m.RstObiettiviSel);
    const int campi = obiettivi.fieldCount();
    for (int i = 0; i < campi; ++i)
        if (obiettivi.field(i).name == QLatin1String("oraalt"))
            m.FlagComune = true;
}

EsitoNota StampaRelWord(Modscheda2 &m)
{
    db::Recordset &alunno = aperto(m.RstAlunni);
    db::Recordset &scuola = aperto(m.RstScuola);
    const QString econ = alunno.text(QStringLiteral("econ"));
    const QString sesso = alunno.text(QStringLiteral("sex"));
    const bool femmina = sesso == QLatin1String("F");
    const QString nome = alunno.text(QStringLiteral("nome"));
    const QString cognome = alunno.text(QStringLiteral("cognome"));
    const QString nomeAlunno = Rifila(cognome) + QLatin1Char(' ') + Rifila(nome);

    // The objectives of the class; none when no table fits the grade and year.
    QVariant obiettivi = QString();
    // An empty table name skips the query, which leaves RstObiettiviSel as it was and the
    // objectives as an empty string.
    const QString tabella = TabellaObiettiviSelezionati(m.GradoScuola, m.AnnoCorso);
    if (!tabella.isEmpty()) {
        m.RstObiettiviSel = m.DBObiettivi->openRecordset(QStringLiteral("SELECT * FROM ") + db::quoteIdentifier(tabella));
        if (m.RstObiettiviSel->recordCount() > 0) {
            m.RstObiettiviSel->moveFirst();
            QString colonna = QStringLiteral("rel");
            // A pupil whose econ is "sì" takes the rel column. Every other pupil takes oraalt when
            // the set has that column, else oralt. If the set lacks the chosen column, the
            // objectives stay empty.
            if (econ != QStringLiteral("sì")) {
                ControllaCampi2(m);
                colonna = m.FlagComune ? QStringLiteral("oraalt") : QStringLiteral("oralt");
            }
            if (m.RstObiettiviSel->hasField(colonna))
                obiettivi = m.RstObiettiviSel->value(colonna);
        }
    }

    // Only the TrimQuad label decides which template opens, and below it decides how many grade
    // and signature places exist.
    const bool trimestri = m.TrimQuad == QLatin1String("TRIMESTRE");
    const bool quadrimestri = m.TrimQuad == QLatin1String("QUADRIMESTRE");
    word::StampaModelloWord w(m.Stampa().word(), word::Regime::Skip);
    if (trimestri)
        w.open(QStringLiteral("ReligioneT.doc"));
    else if (quadrimestri)
        w.open(QStringLiteral("ReligioneQ.doc"));

    const QString titolo = scuola.text(QStringLiteral("titolosc"));
    w.write(QStringLiteral("a1"), scuola.value(QStringLiteral("titolosc")));
    w.write(QStringLiteral("a2"), scuola.value(QStringLiteral("nomesc")));
    w.write(QStringLiteral("a20"), TitoloIstituto(titolo) ? m.GradoScuola : QString());
    w.write(QStringLiteral("a3"), scuola.value(QStringLiteral("indirizzosc")));
    // Any other econ value leaves TITOLO as the template has it.
    if (econ == QStringLiteral("sì"))
        w.write(QStringLiteral("TITOLO"),
                QStringLiteral("NOTA PER LA VALUTAZIONE RELATIVA ALL'INSEGNAMENTO DELLA RELIGIONE CATTOLICA"));
    else if (econ == QLatin1String("AAIRC"))
        w.write(QStringLiteral("TITOLO"), QStringLiteral("NOTA PER LA VALUTAZIONE DELL'ATTIVITA' ALTERNATIVA ALL'I.R.C."));
    w.write(QStringLiteral("a4"), femmina ? QStringLiteral("dell'alunna") : QStringLiteral("dell'alunno"));
    m.AnnoScolastico = alunno.text(QStringLiteral("anno"));
    DescriviAnnoScolastico(m);
    w.write(QStringLiteral("a5"), m.AnnoScolastico);
    w.write(QStringLiteral("a6"), nomeAlunno);
    // The same ending goes to a7 and a10. Only a sex of exactly "F" gives the feminine ending.
    const QString finale = femmina ? QStringLiteral("a") : QStringLiteral("o");
    w.write(QStringLiteral("a7"), finale);
    w.write(QStringLiteral("a8"), alunno.value(QStringLiteral("natoa")));
    w.write(QStringLiteral("a9"), alunno.value(QStringLiteral("data_nascita")));
    w.write(QStringLiteral("a10"), finale);
    w.write(QStringLiteral("a11"), alunno.text(QStringLiteral("classe")) + QLatin1Char('^'));
    w.write(QStringLiteral("a12"), alunno.value(QStringLiteral("sezione")));

    const int termine = m.NrTriQua;
    // The valid terms are 1–3 for trimesters and 1–2 for quadrimesters. Any other combination
    // prints the header alone, without objectives, grades or signatures; for example QUADRIMESTRE
    // with NrTriQua 3 prints here.
    if (!(trimestri && termine >= 1 && termine <= 3) && !(quadrimestri && (termine == 1 || termine == 2))) {
        w.print();
        return EsitoNota::Stampata;
    }
    w.write(QStringLiteral("a13"), obiettivi);

    // The earlier terms' rows, term 1 first, then term 2.
    Rst primo;
    Rst secondo;
    bool annulla = false;
    // Term 1 is looked up from term 2 onward, and term 2 only in the third trimester. A cancel on
    // either lookup returns before anything is printed.
    if (termine >= 2) {
        primo = RigaPrecedente(m, 1, nome, cognome,
                               trimestri ? QStringLiteral("ATTENZIONE: manca la valutazione del I T.  di ")
                                         : QStringLiteral("ATTENZIONE: manca la valutazione del I Q.  di "),
                               nomeAlunno, annulla);
        if (annulla)
            return EsitoNota::Annullata;
    }
    if (trimestri && termine == 3) {
        secondo = RigaPrecedente(m, 2, nome, cognome,
                                 QStringLiteral("ATTENZIONE: manca la valutazione del II T.  di "), nomeAlunno, annulla);
        if (annulla)
            return EsitoNota::Annullata;
    }

    // A missing grade prints as "*", and the places of terms after the current one stay empty. For
    // trimester 3 the list is the term-1 row, the term-2 row and the current row.
    const QString corrente = TestoOAsterisco(alunno.value(QStringLiteral("rel")));
    QStringList voti;
    if (termine == 1)
        voti = {corrente, QString(), QString()};
    else if (termine == 2)
        voti = {Voto(primo), corrente, QString()};
    else
        voti = {Voto(primo), Voto(secondo), corrente};
    w.write(QStringLiteral("a14"), voti[0]);
    w.write(QStringLiteral("a15"), voti[1]);
    // Only the trimester template has the third grade place, a22.
    if (trimestri)
        w.write(QStringLiteral("a22"), voti[2]);

    // Signature blocks: place, date, head. The block of a missing row keeps the template's date.
    const QVariant luogo = scuola.value(QStringLiteral("cittascuola"));
    const QVariant dirigente = scuola.value(QStringLiteral("dirigentesc"));
    // Writes one signature block whose bookmarks end in suffisso. With vuoto set, all three
    // bookmarks are blanked for a term not yet reached. Otherwise the place and the head are
    // written, and a17 gets Li followed by the row's date.
    const auto blocco = [&](const QString &suffisso, const db::Recordset *riga, bool vuoto) {
        if (vuoto) {
            for (const char *b : {"a18", "a17", "a16"})
                w.write(QLatin1String(b) + suffisso, QString());
            return;
        }
        w.write(QStringLiteral("a18") + suffisso, luogo);
        if (riga)
            w.write(QStringLiteral("a17") + suffisso, Li + TestoNota(riga->value(QStringLiteral("data"))));
        w.write(QStringLiteral("a16") + suffisso, dirigente);
    };
    // Block 1 uses the current row in term 1 and the term-1 row later. Block b is blank in term 1.
    // Block c exists only for trimesters and is blank before term 3. For trimester 2, block 1
    // comes from primo, block b from the current row, and block c is blank.
    blocco(QString(), termine == 1 ? &alunno : primo.get(), false);
    blocco(QStringLiteral("b"), termine == 2 ? &alunno : secondo.get(), termine == 1);
    if (trimestri)
        blocco(QStringLiteral("c"), &alunno, termine < 3);
    w.print();
    return EsitoNota::Stampata;
}

} // namespace documenti
