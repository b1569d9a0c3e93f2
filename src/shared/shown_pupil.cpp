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

namespace {

// Whether two rows are of the same class table, term, code, surname and name.
bool stessaChiave(const RigaMostrata &a, const RigaMostrata &b)
{
    return db::sameName(a.tabella, b.tabella) && a.termine == b.termine && a.codice == b.codice
           && a.cognome == b.cognome && a.nome == b.nome;
}

// Whether `rst` stands on a row of the pupil: his term, code, surname and name. Nothing when the row
// has gone from the database.
std::optional<bool> chiaveDellAlunno(const RigaMostrata &alunno, const db::Recordset &rst)
{
    try {
        return stessaChiave(alunno, {alunno.tabella, rst.value(QStringLiteral("quadrimestre")).toInt(), -1,
                                     rst.text(QStringLiteral("codice")), rst.text(QStringLiteral("cognome")),
                                     rst.text(QStringLiteral("nome")), QString(), QDate(), std::nullopt, {}});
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

// How a row of the pupil's key answers for him once the files were opened again: not his when its
// stored birth date differs from his; his when his code or birth date agrees with it and, where a
// classmate shared his key when he was shown, his birth date is not the classmate's; otherwise
// nothing tells. A birth date not stored, on either side, neither agrees nor differs: two rows
// without one are not thereby the same pupil's.
enum class Accordo { Diversa, Incerta, Sua };

Accordo accordo(const RigaMostrata &alunno, const db::Recordset &rst)
{
    QDate nascita;
    try {
        nascita = nascitaDellaRiga(rst);
    } catch (const db::DbError &) {
        return Accordo::Incerta;
    }
    if (alunno.nascita.isValid() && nascita.isValid() && nascita != alunno.nascita)
        return Accordo::Diversa;
    if (!alunno.omonimi.isEmpty())
        return alunno.nascita.isValid() && nascita == alunno.nascita && !alunno.omonimi.contains(alunno.nascita)
                   ? Accordo::Sua
                   : Accordo::Incerta;
    const bool stessaNascita = alunno.nascita.isValid() && nascita == alunno.nascita;
    return !alunno.codice.isEmpty() || stessaNascita ? Accordo::Sua : Accordo::Incerta;
}

// Puts `rst` back where it stood when made, off the ends included.
class RestaDovEra {
public:
    explicit RestaDovEra(db::Recordset &rst) : m_rst(rst), m_bof(rst.bof()), m_prima(rst.absolutePosition()) {}
    ~RestaDovEra()
    {
        const int n = m_rst.recordCount();
        if (m_prima >= 0 && m_prima < n) {
            m_rst.setAbsolutePosition(m_prima);
        } else if (n > 0 && m_bof) {
            m_rst.moveFirst();
            m_rst.movePrevious();
        } else if (n > 0) {
            m_rst.moveLast();
            m_rst.moveNext();
        }
    }
    RestaDovEra(const RestaDovEra &) = delete;
    RestaDovEra &operator=(const RestaDovEra &) = delete;

private:
    db::Recordset &m_rst;
    bool m_bof;
    int m_prima;
};

// The birth dates of the other rows of `rst` that carry the pupil's key, his own row at
// `alunno.posizione` left out.
QList<QDate> omonimiTra(const RigaMostrata &alunno, db::Recordset &rst)
{
    QList<QDate> date;
    const RestaDovEra resta(rst);
    for (int i = 0; i < rst.recordCount(); ++i) {
        if (i == alunno.posizione)
            continue;
        rst.setAbsolutePosition(i);
        if (rigaDellAlunno(alunno, rst)) {
            try {
                date << nascitaDellaRiga(rst);
            } catch (const db::DbError &) {
                date << QDate();
            }
        }
    }
    return date;
}

struct Ricerca {
    std::optional<int> riga; // the pupil's row
    bool altroTermine = false; // the rows are of another term
    bool omonimi = false; // found by key, he cannot be told from a namesake
};

// Whether the rows of `rst` are of another term than the pupil's.
bool righeDiAltroTermine(const RigaMostrata &alunno, db::Recordset &rst)
{
    for (int i = 0; i < rst.recordCount(); ++i) {
        rst.setAbsolutePosition(i);
        try {
            if (rst.value(QStringLiteral("quadrimestre")).toInt() != alunno.termine)
                return true;
        } catch (const db::DbError &) {
        }
    }
    return false;
}

// The pupil's row among those of `rst`, `rst` left where it stood. While his row's identity holds
// (the files stay open, or were opened again unchanged), that row and no other, as long as it still
// carries his key: a namesake's row never answers for his, whatever was removed, renamed or added
// since. Otherwise (no identity, or the files changed since) the row of his key that is his
// (accordo), when only one is; where none is but nothing tells, the one row of his key that could be
// no one else's; with two such, or once a classmate shared his key (the one row left may be the
// classmate's), he cannot be told from a namesake.
Ricerca cercaAlunno(const RigaMostrata &alunno, db::Recordset &rst)
{
    Ricerca r;
    const RestaDovEra resta(rst);
    if (alunno.segnalibro && rst.knows(*alunno.segnalibro)) {
        const int i = rst.positionOf(*alunno.segnalibro);
        if (i >= 0) {
            rst.setAbsolutePosition(i);
            if (rigaDellAlunno(alunno, rst))
                r.riga = i;
        }
    } else {
        Accordo migliore = Accordo::Diversa;
        int pari = 0; // rows that answer for him as well as the best
        for (int i = 0; i < rst.recordCount(); ++i) {
            rst.setAbsolutePosition(i);
            if (!rigaDellAlunno(alunno, rst))
                continue;
            const Accordo a = accordo(alunno, rst);
            if (a == Accordo::Diversa)
                continue;
            if (a > migliore) {
                migliore = a;
                pari = 0;
                r.riga = i;
            }
            pari += a == migliore ? 1 : 0;
        }
        if (pari > 1 || (migliore == Accordo::Incerta && !alunno.omonimi.isEmpty())) {
            r.riga.reset();
            r.omonimi = true;
        }
    }
    r.altroTermine = !r.riga && !r.omonimi && righeDiAltroTermine(alunno, rst);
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

// The rows of the pupil's term read now, standing on his row when it is found.
Ricerca cercaArchiviata(Modscheda2 &m, const RigaMostrata &mostrata, Rst &righe)
{
    try {
        righe = ApriRigheTermine(valutazioni(m), mostrata.tabella, mostrata.termine);
        const Ricerca trovato = cercaAlunno(mostrata, *righe);
        if (trovato.riga)
            righe->setAbsolutePosition(*trovato.riga);
        return trovato;
    } catch (const db::DbError &) {
        return {};
    }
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

QString nonDistinguibile(const RigaMostrata &alunno, const QString &esito)
{
    return NonDistinguibile.arg(alunno.nomeAlunno()) + QStringLiteral(": ") + esito;
}

// `rst` found standing on the pupil: his row and place recorded, and what the register may have
// changed of him since he was shown read again: his sex, and the birth date that tells him from a
// namesake once the files are opened again.
void ritrovato(RigaMostrata &alunno, db::Recordset &rst)
{
    alunno.posizione = rst.absolutePosition();
    alunno.segnalibro = rst.bookmark();
    try {
        alunno.sesso = rst.text(QStringLiteral("sex"));
        alunno.nascita = nascitaDellaRiga(rst);
        alunno.omonimi = omonimiTra(alunno, rst);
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
    if (!stessaChiave(*this, altra))
        return false;
    if (!segnalibro && !altra.segnalibro)
        return nascita.isValid() && nascita == altra.nascita;
    // Rows read before and after the files were opened again may be the same pupil's or namesakes':
    // nothing is kept for him on a guess.
    return segnalibro && altra.segnalibro && *segnalibro == *altra.segnalibro;
}

bool LoStessoAlunno(Modscheda2 &m, const RigaMostrata &una, const RigaMostrata &altra)
{
    if (una.stessoAlunno(altra))
        return true;
    // Rows of one opening of the files that are not one row are two pupils.
    if (!stessaChiave(una, altra) || !una.segnalibro || !altra.segnalibro
        || una.segnalibro->table == altra.segnalibro->table)
        return false;
    const Rst prima = RigaArchiviata(m, una);
    const Rst seconda = prima ? RigaArchiviata(m, altra) : nullptr;
    return seconda && prima->bookmark() && prima->bookmark() == seconda->bookmark();
}

std::optional<RigaMostrata> RigaCorrente(const QString &tabella, db::Recordset *rst)
{
    if (!rst || rst->bof() || rst->eof())
        return std::nullopt;
    try {
        RigaMostrata riga{tabella,
                          rst->value(QStringLiteral("quadrimestre")).toInt(),
                          rst->absolutePosition(),
                          rst->text(QStringLiteral("codice")),
                          rst->text(QStringLiteral("cognome")),
                          rst->text(QStringLiteral("nome")),
                          rst->text(QStringLiteral("sex")),
                          nascitaDellaRiga(*rst),
                          rst->bookmark(),
                          {}};
        // A row being edited is not left: its namesakes are found at the next search.
        if (rst->editMode() == db::Recordset::EditMode::None)
            riga.omonimi = omonimiTra(riga, *rst);
        return riga;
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
    if (mostrata->segnalibro && rst->knows(*mostrata->segnalibro) && rst->bookmark() != mostrata->segnalibro)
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

QString PercheNonTornato(const RigaMostrata &mostrata, db::Recordset *rst)
{
    return rst && cercaAlunno(mostrata, *rst).omonimi ? NonDistinguibile : QString();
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
        avvisa(m, (trovato.omonimi ? nonDistinguibile(*mostrata, esito) : nonPiuTraGliAlunni(*mostrata, esito))
                      + QStringLiteral(". Riapri la finestra dal menù."));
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
    const Ricerca trovato = cercaAlunno(*mostrata, *nuove);
    if (trovato.omonimi) {
        avvisa(m, nonDistinguibile(*mostrata, esito) + QStringLiteral(". Riapri la finestra dal menù."));
        return Ritrovato::Rifiutato;
    }
    righe = std::move(nuove);
    if (trovato.riga) {
        righe->setAbsolutePosition(*trovato.riga);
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
    Rst righe;
    const Ricerca trovato = cercaArchiviata(m, mostrata, righe);
    if (trovato.omonimi)
        return NonDistinguibile;
    if (!trovato.riga)
        return NonPiuNellaClasse;
    return std::nullopt;
}

Rst RigaArchiviata(Modscheda2 &m, const RigaMostrata &mostrata)
{
    Rst righe;
    return cercaArchiviata(m, mostrata, righe).riga ? std::move(righe) : nullptr;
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
