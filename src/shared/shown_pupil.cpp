#include "shared/shown_pupil.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/row_loaders.h"
#include "shared/state.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Whether `rst` stands on a row of the pupil: his term, code, surname and name. Nothing when the row
// has gone from the database.
std::optional<bool> chiaveDellAlunno(const RigaMostrata &alunno, const db::Recordset &rst)
{
    try {
        return alunno.stessoAlunno({alunno.tabella, rst.value(QStringLiteral("quadrimestre")).toInt(), -1,
                                    rst.text(QStringLiteral("codice")), rst.text(QStringLiteral("cognome")),
                                    rst.text(QStringLiteral("nome")), QString(), QDate()});
    } catch (const db::DbError &) {
        return std::nullopt;
    }
}

// The same, a row gone from the database being none.
bool rigaDellAlunno(const RigaMostrata &alunno, const db::Recordset &rst)
{
    return chiaveDellAlunno(alunno, rst).value_or(false);
}

// Rows read without the birth date have none.
QDate nascitaDellaRiga(const db::Recordset &rst)
{
    const int campo = rst.fieldIndex(QStringLiteral("data_nascita"));
    return campo >= 0 ? rst.value(campo).toDate() : QDate();
}

// How well a row of the pupil's key matches him: a pupil without a code and with a birth date
// matches best the row born that day. A birth date that differs does not rule the row out, since
// the register may correct it while a window shows him.
int somiglianza(const RigaMostrata &alunno, const db::Recordset &rst)
{
    if (!alunno.codice.isEmpty() || !alunno.nascita.isValid())
        return 1;
    try {
        return nascitaDellaRiga(rst) == alunno.nascita ? 1 : 0;
    } catch (const db::DbError &) {
        return 0;
    }
}

struct Ricerca {
    std::optional<int> riga; // the pupil's row
    bool altroTermine = false; // the rows are of another term
};

// The pupil's row among those of `rst`: in his place, or the nearest to it among the rows that match
// him best. `rst` is left where it stood.
Ricerca cercaAlunno(const RigaMostrata &alunno, db::Recordset &rst)
{
    Ricerca r;
    int migliore = -1;
    const int n = rst.recordCount();
    const bool bof = rst.bof();
    const int prima = rst.absolutePosition();
    const auto prova = [&](int i) {
        rst.setAbsolutePosition(i);
        if (!rigaDellAlunno(alunno, rst)) {
            try {
                r.altroTermine = r.altroTermine || rst.value(QStringLiteral("quadrimestre")).toInt() != alunno.termine;
            } catch (const db::DbError &) {
            }
            return;
        }
        const int s = somiglianza(alunno, rst);
        if (s > migliore || (s == migliore && std::abs(i - alunno.posizione) < std::abs(*r.riga - alunno.posizione))) {
            migliore = s;
            r.riga = i;
        }
    };
    if (alunno.posizione >= 0 && alunno.posizione < n)
        prova(alunno.posizione);
    for (int i = 0; i < n && !(r.riga == alunno.posizione && migliore == 1); ++i)
        prova(i);
    if (prima >= 0) {
        rst.setAbsolutePosition(prima);
    } else if (n > 0 && bof) {
        rst.moveFirst();
        rst.movePrevious();
    } else if (n > 0) {
        rst.moveLast();
        rst.moveNext();
    }
    return r;
}

// The current row of RstAlunni taken as the current pupil, with every value of his.
void caricaAlunnoCorrente(Modscheda2 &m)
{
    try {
        CaricaValoriAlunno(m);
    } catch (const db::DbError &) {
        // A row that cannot be read loads nothing; the action that follows reads it and says why.
    }
    AggiornaBarraStato(m);
}

void avvisa(Modscheda2 &m, const QString &testo)
{
    m.Risposta = ui::MsgBox(testo, ui::Buttons::Ok, ui::Icon::Warning);
}

db::Database &valutazioni(Modscheda2 &m)
{
    if (!m.DBValutazioni)
        throw db::DbError(db::err::FileNotFound, QStringLiteral("Archivio delle valutazioni non aperto."));
    return *m.DBValutazioni;
}

void avvisaAltraClasse(Modscheda2 &m, const RigaMostrata &alunno, const QString &esito)
{
    avvisa(m, QStringLiteral("La finestra mostra ") + alunno.nomeAlunno()
                  + QStringLiteral(", ma dal menù è stata scelta un'altra classe o un altro periodo: ") + esito
                  + QStringLiteral(". Riapri la finestra dal menù per lavorare sulla classe e sul periodo scelti."));
}

QString nonPiuTraGliAlunni(const RigaMostrata &alunno, const QString &esito)
{
    return alunno.nomeAlunno()
           + QStringLiteral(" non è più tra gli alunni della classe (è stato tolto, o ne sono cambiati il cognome, il "
                            "nome o il codice): ")
           + esito;
}

// `rst` found standing on the pupil: his place recorded, and what the register may have changed of
// him since he was shown read again.
void ritrovato(RigaMostrata &alunno, const db::Recordset &rst)
{
    alunno.posizione = rst.absolutePosition();
    try {
        alunno.sesso = rst.text(QStringLiteral("sex"));
    } catch (const db::DbError &) {
    }
}

} // namespace

bool SuClasseEPeriodoScelti(const Modscheda2 &m, const RigaMostrata &alunno)
{
    return db::sameName(alunno.tabella, m.NomeClasse) && alunno.termine == m.NrTriQua;
}

QString RigaMostrata::nomeAlunno() const
{
    return Rifila(cognome) + QLatin1Char(' ') + Rifila(nome);
}

bool RigaMostrata::stessoAlunno(const RigaMostrata &altra) const
{
    return db::sameName(tabella, altra.tabella) && termine == altra.termine
           && codice == altra.codice && cognome == altra.cognome && nome == altra.nome;
}

std::optional<RigaMostrata> RigaCorrente(const QString &tabella, const db::Recordset *rst)
{
    if (!rst || rst->bof() || rst->eof())
        return std::nullopt;
    try {
        return RigaMostrata{tabella,
                            rst->value(QStringLiteral("quadrimestre")).toInt(),
                            rst->absolutePosition(),
                            rst->text(QStringLiteral("codice")),
                            rst->text(QStringLiteral("cognome")),
                            rst->text(QStringLiteral("nome")),
                            rst->text(QStringLiteral("sex")),
                            nascitaDellaRiga(*rst)};
    } catch (const db::DbError &) {
        return std::nullopt;
    }
}

bool StaSullaRigaMostrata(const std::optional<RigaMostrata> &mostrata, const QString &tabella,
                          const db::Recordset *rst)
{
    const bool suUnaRiga = rst && !rst->bof() && !rst->eof();
    if (!mostrata)
        return !suUnaRiga;
    if (!suUnaRiga)
        return false;
    if (!db::sameName(mostrata->tabella, tabella) || mostrata->posizione != rst->absolutePosition())
        return false;
    return chiaveDellAlunno(*mostrata, *rst).value_or(true);
}

bool TornaSullaRigaMostrata(RigaMostrata &mostrata, db::Recordset &rst)
{
    if (const std::optional<int> riga = cercaAlunno(mostrata, rst).riga) {
        rst.setAbsolutePosition(*riga);
        ritrovato(mostrata, rst);
        return true;
    }
    if (rst.recordCount() > 0)
        rst.moveFirst();
    return false;
}

bool RiportaSullAlunnoMostrato(Modscheda2 &m, std::optional<RigaMostrata> &mostrata, const QString &tabella,
                               db::Recordset *rst, const QString &esito)
{
    if (!mostrata) {
        if (!rst || rst->bof() || rst->eof())
            return true;
        avvisa(m, QStringLiteral("La finestra non mostra alcun alunno: ") + esito
                      + QStringLiteral(". Riapri la finestra dal menù."));
        return false;
    }
    const bool stessaTabella = rst && SuClasseEPeriodoScelti(m, *mostrata)
                               && db::sameName(mostrata->tabella, tabella);
    const Ricerca trovato = stessaTabella ? cercaAlunno(*mostrata, *rst) : Ricerca{std::nullopt, true};
    if (trovato.riga) {
        rst->setAbsolutePosition(*trovato.riga);
        ritrovato(*mostrata, *rst);
        return true;
    }
    if (trovato.altroTermine)
        avvisaAltraClasse(m, *mostrata, esito);
    else
        avvisa(m, nonPiuTraGliAlunni(*mostrata, esito) + QStringLiteral(". Riapri la finestra dal menù."));
    return false;
}

Ritrovato RitrovaAlunno(Modscheda2 &m, Rst &righe, std::optional<RigaMostrata> &mostrata, const QString &esito)
{
    if (!mostrata)
        return RiportaSullAlunnoMostrato(m, mostrata, m.NomeClasse, righe.get(), esito) ? Ritrovato::SulSuoAlunno
                                                                                        : Ritrovato::Rifiutato;
    if (!SuClasseEPeriodoScelti(m, *mostrata)) {
        avvisaAltraClasse(m, *mostrata, esito);
        return Ritrovato::Rifiutato;
    }
    Rst nuove;
    try {
        nuove = ApriRigheTermine(valutazioni(m), mostrata->tabella, mostrata->termine);
    } catch (const db::DbError &e) {
        avvisa(m, QStringLiteral("Non è stato possibile leggere gli alunni della classe di ") + mostrata->nomeAlunno()
                      + QStringLiteral(" (") + e.message() + QStringLiteral("): ") + esito
                      + QStringLiteral(". Riapri la finestra dal menù."));
        return Ritrovato::Rifiutato;
    }
    righe = std::move(nuove);
    if (const std::optional<int> riga = cercaAlunno(*mostrata, *righe).riga) {
        righe->setAbsolutePosition(*riga);
        ritrovato(*mostrata, *righe);
        return Ritrovato::SulSuoAlunno;
    }
    const int n = righe->recordCount();
    QString dove = QStringLiteral(". Nella classe non è rimasto alcun alunno.");
    if (n > 0) {
        righe->setAbsolutePosition(std::clamp(mostrata->posizione, 0, n - 1));
        dove = QStringLiteral(". La finestra mostra ora ") + NomeDallaRiga(*righe) + QLatin1Char('.');
    }
    avvisa(m, nonPiuTraGliAlunni(*mostrata, esito) + dove);
    return Ritrovato::AltroAlunno;
}

std::optional<QString> AlunnoIrraggiungibile(Modscheda2 &m, const RigaMostrata &mostrata)
{
    if (!SuClasseEPeriodoScelti(m, mostrata))
        return QStringLiteral("Dal menù è stata scelta un'altra classe o un altro periodo");
    if (!RigaArchiviata(m, mostrata))
        return NonPiuNellaClasse;
    return std::nullopt;
}

Rst RigaArchiviata(Modscheda2 &m, const RigaMostrata &mostrata)
{
    try {
        Rst righe = ApriRigheTermine(valutazioni(m), mostrata.tabella, mostrata.termine);
        if (const std::optional<int> riga = cercaAlunno(mostrata, *righe).riga) {
            righe->setAbsolutePosition(*riga);
            return righe;
        }
    } catch (const db::DbError &) {
    }
    return nullptr;
}

bool RiportaAlunniSullAlunnoMostrato(Modscheda2 &m, std::optional<RigaMostrata> &mostrata, const QString &esito)
{
    if (!RiportaSullAlunnoMostrato(m, mostrata, m.NomeClasse, m.RstAlunni.get(), esito))
        return false;
    if (mostrata)
        caricaAlunnoCorrente(m);
    return true;
}

bool TornaSullAlunnoDellaClasse(Modscheda2 &m, RigaMostrata &mostrata)
{
    return m.RstAlunni && db::sameName(mostrata.tabella, m.NomeClasse)
           && TornaSullaRigaMostrata(mostrata, *m.RstAlunni);
}

void SeguiAlunno(Modscheda2 &m, const std::optional<RigaMostrata> &alunno)
{
    if (!alunno || !m.RstAlunni || !db::sameName(alunno->tabella, m.NomeClasse))
        return;
    if (const std::optional<int> riga = cercaAlunno(*alunno, *m.RstAlunni).riga) {
        m.RstAlunni->setAbsolutePosition(*riga);
        caricaAlunnoCorrente(m);
    }
}

QString SessoMostrato(const std::optional<RigaMostrata> &mostrata)
{
    return mostrata ? mostrata->sesso : QString();
}
