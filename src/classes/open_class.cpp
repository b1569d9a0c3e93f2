/*
 * Opens the current-term rows of the current class into RstAlunni and keeps the current pupil in
 * step with them. ApriCLASSE checks that the table exists. If it does, apriTermine opens the term,
 * falling back to term 1 when that term's rows were never made. If it does not, recupera opens
 * another class of the site or rebuilds the table. ApriCLASSE then loads the first pupil, saves
 * the situation and emits classeCambiata. ChiudiClasse undoes an open that failed, AlunniCambiati
 * reads the rows again after pupils change, and CaricaAlunno turns the current row into the
 * current pupil.
 */
#include "classes/open_class.h"

#include "classes/class_lists.h"
#include "classes/new_class.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/shown_pupil.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <algorithm>

namespace {

// The functions here reach the evaluations database through this, so a database that is not open
// becomes a DbError rather than a null dereference.
db::Database &valutazioni(Modscheda2 &m)
{
    if (!m.DBValutazioni)
        throw db::DbError(db::err::FileNotFound, QStringLiteral("Archivio delle classi non aperto."));
    return *m.DBValutazioni;
}

// The rows of the current term of an existing class table. A term whose rows were not made yet
// is not opened: the class opens on term 1, which becomes the current term, so that no print or
// save takes the term-1 rows for those of the term named.
void apriTermine(Modscheda2 &m)
{
    db::Database &archivio = valutazioni(m);
    // An older layout is only reported; the rows are opened all the same.
    if (ArchivioClasseVecchio(archivio.fieldCount(m.NomeClasse)))
        m.Risposta = ui::MsgBox(QStringLiteral("L'archivio delle classi è quello di una versione precedente. "
                                               "Promuovendo ogni classe alla classe superiore, esso verrà "
                                               "automaticamente aggiornato."));
    if (TermineDaCreare(m, m.NomeClasse, m.NrTriQua)) {
        // The message is built before NrTriQua is reset, so it names the missing term, while
        // TermineCorrente after the reset names term 1. With quadrimesters and term 2, the user
        // reads about the 2° quadrimestre and that the class is open in the 1° quadrimestre. An
        // empty message still leaves the class on term 1.
        const QString avviso = TermineNonCreato(m, m.NomeClasse, m.NrTriQua);
        m.NrTriQua = 1;
        if (!avviso.isEmpty())
            m.Risposta = ui::MsgBox(avviso + QStringLiteral("\n\nIntanto la classe è aperta nel ") + TermineCorrente(m) +
                                    QLatin1Char('.'));
    }
    m.RstAlunni = ApriRigheTermine(archivio, m.NomeClasse, m.NrTriQua);
}

// A class table that has gone missing.
void recupera(Modscheda2 &m)
{
    db::Database &archivio = valutazioni(m);
    const QString mancante = m.NomeClasse;
    QString altra;
    // The first other class of the site whose table exists is taken; the missing one is skipped by
    // name so it is not chosen again.
    for (const QString &tabella : ClassiDellaSede(m))
        if (!db::sameName(tabella, mancante) && archivio.hasTable(tabella)) {
            altra = tabella;
            break;
        }

    if (!altra.isEmpty()) {
        m.NomeClasse = altra;
        m.AnnoCorso = AnnoCorsoDi(altra);
        m.Risposta = ui::MsgBox(
            QStringLiteral("ATTENZIONE: non è stato possibile aprire la classe ") + mancante +
            QStringLiteral(" perché alcuni dati si sono corrotti. Verrà aperta un'altra classe della stessa "
                           "scuola/sede per consentire l'avvio del programma.... La classe che non si è aperta dovrà "
                           "essere eliminata e ricreata (a meno che, con l'uso di Access, non si riesca a individuare "
                           "e correggere i dati corrotti.)"));
        apriTermine(m);
        return;
    }

    // A name that no class table can have cannot be made again either.
    db::quoteClassTable(mancante);
    m.Risposta = ui::MsgBox(QStringLiteral("ATTENZIONE: non è stato possibile aprire la classe ") + mancante +
                            QStringLiteral(" perché alcuni dati si sono corrotti.. Verrà ricreata la stessa con un "
                                           "solo alunno che andrà successivamente aggiornata...."));
    CreaTabellaClasse(m);
    // The placeholder data come from the missing name itself, so the rebuilt class keeps its year,
    // section and year code, with one pupil.
    NuovaTabAlunni(m, mancante, DatiDalNome(mancante, 1));
    m.NrTriQua = 1;
    m.RstAlunni = ApriRigheTermine(archivio, mancante, 1);
}

} // namespace

bool TermineDaCreare(Modscheda2 &m, const QString &classe, int termine)
{
    db::Database &archivio = valutazioni(m);
    // Term 1 never counts as missing, and the table is checked before its rows are counted. For
    // term 2 of a table with five term-1 rows and no term-2 rows, the result is true.
    return termine != 1 && archivio.hasTable(classe) && RigheDelTermine(archivio, classe, termine) == 0 &&
           RigheDelTermine(archivio, classe, 1) > 0;
}

QString TermineNonCreato(const Modscheda2 &m, const QString &classe, int termine)
{
    if (m.TrimQuad == QLatin1String("TRIMESTRE") && (termine == 2 || termine == 3))
        return QStringLiteral("Non hai ancora creato per la classe ") + classe +
               QStringLiteral(" l'archivio relativo al ") + QString::number(termine) +
               QStringLiteral("° trimestre. Per crearlo, va' al menù 'GESTIONE Alunni' --> 'Crea archivio per 2°T/Q "
                              "e 3°T' (Prima però assicurati di aver aggiornato i dati personali degli alunni, per "
                              "il 1° T.)");
    if (m.TrimQuad == QLatin1String("QUADRIMESTRE") && termine == 2)
        return QStringLiteral("Non hai ancora creato per la classe ") + classe +
               QStringLiteral(" l'archivio relativo al 2° quadrimestre. Per crearlo, va' al menù 'GESTIONE Alunni' "
                              "--> 'Crea archivio per 2°T/Q e 3°T'  (Prima però assicurati di aver aggiornato i dati "
                              "personali degli alunni, per il 1° Q.)");
    return {};
}

QString TermineCorrente(const Modscheda2 &m)
{
    return QString::number(m.NrTriQua) + QStringLiteral("° ") + m.TrimQuad.toLower();
}

bool ControllaTAB(Modscheda2 &m, const QString &tabellaCercata)
{
    m.FlagComune = valutazioni(m).hasTable(tabellaCercata);
    return m.FlagComune;
}

void ApriCLASSE(Modscheda2 &m)
{
    try {
        if (ControllaTAB(m, m.NomeClasse))
            apriTermine(m);
        else
            recupera(m);
        // The rows are positioned only when there are some; CaricaAlunno handles an empty set
        // itself.
        if (m.RstAlunni->recordCount() > 0)
            m.RstAlunni->moveFirst();
        CaricaAlunno(m);
    } catch (...) {
        // Rows of the class that was open before must not pass for those of NomeClasse.
        ChiudiClasse(m);
        throw;
    }
    // This is reached only after a successful open, so a failed open saves nothing and emits no
    // classeCambiata other than the one ChiudiClasse sends.
    SalvaSituazione(m);
    emit m.avvisiScelta().classeCambiata();
}

void ChiudiClasse(Modscheda2 &m)
{
    for (Rst *righe : {&m.RstAlunni, &m.RstPrimoTQ, &m.RstSecondoTQ, &m.RstCertificazione})
        righe->reset();
    m.NomeAlunno.clear();
    m.SessoAlunno.clear();
    AggiornaBarraStato(m);
    emit m.avvisiScelta().classeCambiata();
}

void AlunniCambiati(Modscheda2 &m, const QString &classe, int termine)
{
    if (!m.RstAlunni || !db::sameName(classe, m.NomeClasse) || termine != m.NrTriQua)
        return;
    // Read before the rows go: nothing when his own row is the one removed.
    const std::optional<RigaMostrata> corrente = RigaCorrente(classe, m.RstAlunni.get());
    // The old position is kept for the case where his row is gone, and the row now at that place,
    // or the last one, is taken instead. For example, position 4 with three rows left gives row 2.
    const int posizione = m.RstAlunni->absolutePosition();
    m.RstAlunni = ApriRigheTermine(valutazioni(m), classe, termine);
    db::Recordset &righe = *m.RstAlunni;
    const int numero = righe.recordCount();
    if (numero > 0) {
        int riga = std::clamp(posizione, 0, numero - 1);
        // A match by key overrides the position; without a current pupil the search is skipped.
        for (int i = 0; corrente && i < numero; ++i) {
            righe.setAbsolutePosition(i);
            if (const std::optional<RigaMostrata> r = RigaCorrente(classe, &righe); r && r->stessoAlunno(*corrente)) {
                riga = i;
                break;
            }
        }
        righe.setAbsolutePosition(riga);
    }
    CaricaAlunno(m);
}

void CaricaAlunno(Modscheda2 &m)
{
    db::Recordset &righe = aperto(m.RstAlunni);
    if (righe.eof() || righe.bof()) {
        m.NomeAlunno.clear();
        m.SessoAlunno.clear();
        AggiornaBarraStato(m);
        return;
    }
    // An updatable row is handed whole to CaricaDatiAlunno, and the status bar is not refreshed
    // here on that path.
    if (righe.updatable()) {
        CaricaDatiAlunno(m);
        return;
    }
    m.NomeAlunno = Rifila(righe.text(QStringLiteral("cognome"))) + QLatin1Char(' ') +
                   Rifila(righe.text(QStringLiteral("nome")));
    m.SessoAlunno = righe.text(QStringLiteral("sex"));
    AggiornaBarraStato(m);
}
