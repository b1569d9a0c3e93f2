#include "classes/open_class.h"

#include "classes/new_class.h"
#include "classes/read_only_rows.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/values.h"
#include "shared/window_services.h"

namespace {

db::Database &valutazioni(Modscheda2 &m)
{
    if (!m.DBValutazioni)
        throw db::DbError(db::err::FileNotFound, QStringLiteral("Archivio delle classi non aperto."));
    return *m.DBValutazioni;
}

QString nonAncoraCreato(const Modscheda2 &m)
{
    if (m.TrimQuad == QLatin1String("TRIMESTRE") && (m.NrTriQua == 2 || m.NrTriQua == 3))
        return QStringLiteral("Non hai ancora creato per la classe ") + m.NomeClasse +
               QStringLiteral(" l'archivio relativo al ") + QString::number(m.NrTriQua) +
               QStringLiteral("° trimestre. Per crearlo, va' al menù 'GESTIONE Alunni' --> 'Crea archivio per 2°T/Q "
                              "e 3°T' (Prima però assicurati di aver aggiornato i dati personali degli alunni, per "
                              "il 1° T.)");
    if (m.TrimQuad == QLatin1String("QUADRIMESTRE") && m.NrTriQua == 2)
        return QStringLiteral("Non hai ancora creato per la classe ") + m.NomeClasse +
               QStringLiteral(" l'archivio relativo al 2° quadrimestre. Per crearlo, va' al menù 'GESTIONE Alunni' "
                              "--> 'Crea archivio per 2°T/Q e 3°T'  (Prima però assicurati di aver aggiornato i dati "
                              "personali degli alunni, per il 1° Q.)");
    return {};
}

// The rows of the current term of an existing class table.
void apriTermine(Modscheda2 &m)
{
    db::Database &archivio = valutazioni(m);
    if (ArchivioClasseVecchio(archivio.fieldCount(m.NomeClasse)))
        m.Risposta = ui::MsgBox(QStringLiteral("L'archivio delle classi è quello di una versione precedente. "
                                               "Promuovendo ogni classe alla classe superiore, esso verrà "
                                               "automaticamente aggiornato."));
    if (RigheDelTermine(archivio, m.NomeClasse, m.NrTriQua) == 0 && RigheDelTermine(archivio, m.NomeClasse, 1) > 0) {
        if (const QString avviso = nonAncoraCreato(m); !avviso.isEmpty())
            m.Risposta = ui::MsgBox(avviso);
        m.RstAlunni = SoloLettura(ApriRigheTermine(archivio, m.NomeClasse, 1));
        return;
    }
    m.RstAlunni = ApriRigheTermine(archivio, m.NomeClasse, m.NrTriQua);
}

// A class table that has gone missing.
void recupera(Modscheda2 &m)
{
    db::Database &archivio = valutazioni(m);
    const QString mancante = m.NomeClasse;
    const QString alias = AliasSedeDi(mancante);
    QString altra;
    for (const QString &tabella : archivio.tableNames())
        if (tabella != mancante && ClasseDellaSede(tabella, alias)) {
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
    NuovaTabAlunni(m, mancante, DatiDalNome(mancante, 1));
    m.NrTriQua = 1;
    m.RstAlunni = ApriRigheTermine(archivio, mancante, 1);
}

} // namespace

bool ClasseDellaSede(const QString &tabella, const QString &alias)
{
    return SembraTabellaClasse(tabella) && !alias.isEmpty() && AliasSedeDi(tabella) == alias;
}

bool ControllaTAB(Modscheda2 &m, const QString &tabellaCercata)
{
    m.FlagComune = valutazioni(m).tableNames().contains(tabellaCercata);
    return m.FlagComune;
}

void ApriCLASSE(Modscheda2 &m)
{
    try {
        if (ControllaTAB(m, m.NomeClasse))
            apriTermine(m);
        else
            recupera(m);
        if (m.RstAlunni->recordCount() > 0)
            m.RstAlunni->moveFirst();
        CaricaAlunno(m);
    } catch (...) {
        // Rows of the class that was open before must not pass for those of NomeClasse.
        ChiudiClasse(m);
        throw;
    }
    SalvaSituazione(m);
}

void ChiudiClasse(Modscheda2 &m)
{
    for (Rst *righe : {&m.RstAlunni, &m.RstPrimoTQ, &m.RstSecondoTQ, &m.RstCertificazione})
        righe->reset();
    m.NomeAlunno.clear();
    m.SessoAlunno.clear();
    AggiornaBarraStato(m);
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
    if (righe.updatable()) {
        CaricaDatiAlunno(m);
        return;
    }
    m.NomeAlunno = Rifila(righe.text(QStringLiteral("cognome"))) + QLatin1Char(' ') +
                   Rifila(righe.text(QStringLiteral("nome")));
    m.SessoAlunno = righe.text(QStringLiteral("sex"));
    AggiornaBarraStato(m);
}
