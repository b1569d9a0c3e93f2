#include "shared/row_loaders.h"

#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/print_layout.h"
#include "shared/state.h"
#include "shared/stored_defaults.h"
#include "shared/subjects.h"
#include "shared/values.h"

#include <algorithm>

namespace {

const QString ElencoIncongruente = QStringLiteral(
    "L'elenco delle discipline è incongruente o non è completo; devi andare al menù 'Gestione DISCIPLINE' "
    "--> 'Modifica numero, nome e ordine delle discipline' e aggiornare l'elenco.");
const QString ElencoIncompleto = QStringLiteral(
    "L'elenco delle discipline non è completo; dovrai andare al menù 'Gestione DISCIPLINE' "
    "--> 'Modifica numero, nome e ordine delle discipline' e aggiornare l'elenco.");
const QString SecondaLingua = QStringLiteral("(Seconda lingua comunitaria)");
const QString Asterisco = QStringLiteral("*");

template <class Righe> void svuota(Righe &righe)
{
    righe.fill(Asterisco);
}

void svuota(RigheScheda &materieP2, RigheScheda &votiP2, RigheScheda &materieP3, RigheScheda &votiP3)
{
    for (RigheScheda *righe : {&materieP2, &votiP2, &materieP3, &votiP3})
        svuota(*righe);
}

// The subject name of a layout row; Null when the row has none ("*" or no value).
QString nomeRiga(const db::Recordset &layout, int campo)
{
    const QVariant nome = layout.value(campo);
    return nome.isNull() || nome.toString() == Asterisco ? QString() : nome.toString();
}

// N of "(Opzionale N)", 0 for any other name.
int numeroOpzionale(const QString &materia)
{
    for (int n = 1; n <= 4; ++n)
        if (materia == QStringLiteral("(Opzionale %1)").arg(n))
            return n;
    return 0;
}

int righeLayout(const db::Recordset &layout, const char *campo)
{
    return std::clamp<int>(Intero16(layout.value(QString::fromLatin1(campo))), 0, RigheMassimePagina);
}

struct Pagina {
    int primoCampo;
    int righe;
    RigheScheda &materie;
    RigheScheda &voti;
    std::array<int, RigheMassimePagina> *rigaLayout = nullptr; // filled for the grade sheet only
};

// An empty ammesso or frequenza counts as "si", and is stored so when the row can be written.
void ammessoEFrequenza(Modscheda2 &m, db::Recordset &alunno)
{
    QList<std::pair<QString, QVariant>> predefiniti;
    const auto leggi = [&](const QString &campo) {
        if (!alunno.value(campo).isNull())
            return alunno.text(campo);
        predefiniti.append({campo, QStringLiteral("si")});
        return QStringLiteral("si");
    };
    m.StampaAmmesso = leggi(QStringLiteral("ammesso"));
    m.StampaFrequenza = leggi(QStringLiteral("frequenza"));
    ScriviPredefiniti(alunno, predefiniti);
}

// A name field of the pupil's row, "*" when it holds no value.
QString nomeDellAlunno(const db::Recordset &alunno, const QString &campo)
{
    return TestoOAsterisco(alunno.value(campo));
}

// One slot per layout row, for the print and for terms 1 and 2.
struct CaricoPerRiga {
    db::Recordset &riga;
    void (*cerca)(Modscheda2 &);
    RigheScheda &materieP2, &votiP2, &materieP3, &votiP3;
    RigheFoglio *votiFoglio; // bare values, terms 1 and 2 only
};

// Whether the grade sheet shows the religion or alternative-activity row after the layout's rows:
// religion is outside the layout and the pupil's current choice is not "no" (the sheet takes any
// other value for "sì").
bool religioneSulFoglio(const Modscheda2 &m, const db::Recordset &alunno)
{
    return m.Religio == QLatin1String("no") && alunno.text(QStringLiteral("econ")) != QLatin1String("no");
}

void caricaPerRiga(Modscheda2 &m, const CaricoPerRiga &c)
{
    const db::Recordset &layout = aperto(m.RstStampaVoti);
    const db::Recordset &corrente = aperto(m.RstAlunni);
    m.NumMaterieOpz = Intero16(c.riga.value(QStringLiteral("nummatopz")));
    // The sheet closes up over the optional subjects the pupil does not take in the current term.
    const int opzionaliFoglio = Intero16(corrente.value(QStringLiteral("nummatopz")));

    const int righeP2 = righeLayout(layout, "numrighepag1");
    const int righeP3 = righeLayout(layout, "numrighepag2");
    const Pagina pagine[] = {{PrimoCampoPag2, righeP2, c.materieP2, c.votiP2},
                             {PrimoCampoPag3, righeP3, c.materieP3, c.votiP3}};
    int foglio = 0; // the sheet's row of the layout row
    const auto suFoglio = [&](const QString &valore) {
        if (c.votiFoglio && foglio < int(c.votiFoglio->size()))
            (*c.votiFoglio)[foglio] = valore;
        ++foglio;
    };
    for (const Pagina &pagina : pagine) {
        for (int i = 0; i < pagina.righe; ++i) {
            QString materia = nomeRiga(layout, pagina.primoCampo + i);
            if (materia.isNull()) {
                m.Risposta = ui::MsgBox(ElencoIncompleto);
                materia = Asterisco;
            }
            pagina.materie[i] = materia;
            const int n = numeroOpzionale(materia);
            const bool sulFoglio = n == 0 || n <= opzionaliFoglio;
            if (n > 0) {
                pagina.materie[i] = AttivitaFacoltativa;
                if (m.NumMaterieOpz < n) {
                    pagina.voti[i] = Asterisco;
                    if (sulFoglio)
                        suFoglio(Asterisco);
                    continue;
                }
                m.MateriaCercata = materia;
                c.cerca(m);
                m.VotoMateria = c.riga.value(QStringLiteral("opz%1").arg(n));
                pagina.voti[i] = c.riga.text(QStringLiteral("nomeopz%1").arg(n)) + QStringLiteral(": ")
                                 + m.VotoMateria.toString();
            } else {
                m.MateriaCercata = materia;
                c.cerca(m);
                if (m.VotoMateria.isNull())
                    m.VotoMateria = Asterisco;
                pagina.voti[i] = m.VotoMateria.toString();
            }
            if (sulFoglio)
                suFoglio(m.VotoMateria.toString());
        }
    }

    // The current term's second-language row carries the pupil's language, whichever term is loaded.
    const std::pair<RigheScheda *, int> correnti[] = {{&m.MaterieP2, righeP2}, {&m.MaterieP3, righeP3}};
    for (const auto &[materie, righe] : correnti)
        for (int k = 0; k < righe; ++k)
            if ((*materie)[k] == SecondaLingua)
                (*materie)[k] = QStringLiteral("(Seconda lingua comunitaria: ")
                                + corrente.text(QStringLiteral("seclinstra")) + QStringLiteral(")");

    if (!c.votiFoglio)
        return;
    const QString rel = TestoOAsterisco(c.riga.value(QStringLiteral("rel")));
    // The sheet's own religion row, right after the rows it shows.
    if (religioneSulFoglio(m, corrente))
        suFoglio(rel);
    // Certificate layouts with the religion grade put it after the last page-3 row of the card.
    const bool conReligione = (m.Religio == QLatin1String("no") && m.ModalitaStampa == 9
                               && m.SceltaAttestato == UnaPaginaConReligione)
                              || m.SceltaAttestato == DuePagineConReligione
                              || m.SceltaAttestato == FronteRetroConReligione;
    if (conReligione && righeP3 < RigheMassimePagina)
        c.votiP3[righeP3] = rel;
}

} // namespace

void CaricaMaterieAlunno(Modscheda2 &m)
{
    svuota(m.MaterieP2, m.VotiP2, m.MaterieP3, m.VotiP3);
    m.RigaLayoutP2.fill(-1);
    m.RigaLayoutP3.fill(-1);
    m.NrRighePag2 = 0;
    m.NrRighePag3 = 0;
    db::Recordset &alunno = aperto(m.RstAlunni);
    ammessoEFrequenza(m, alunno);
    m.NumMaterieOpz = Intero16(alunno.value(QStringLiteral("nummatopz")));
    m.NrRigheVoti = m.NrMaterie + m.NumMaterieOpz - m.NrMaxMatOpz;
    db::Recordset &layout = aperto(m.RstStampaVoti);

    const Pagina pagine[] = {
        {PrimoCampoPag2, righeLayout(layout, "numrighepag1"), m.MaterieP2, m.VotiP2, &m.RigaLayoutP2},
        {PrimoCampoPag3, righeLayout(layout, "numrighepag2"), m.MaterieP3, m.VotiP3, &m.RigaLayoutP3}};
    int *contatori[] = {&m.NrRighePag2, &m.NrRighePag3};
    for (int p = 0; p < 2; ++p) {
        const Pagina &pagina = pagine[p];
        int j = 0;
        for (int i = 0; i < pagina.righe; ++i) {
            const QString materia = nomeRiga(layout, pagina.primoCampo + i);
            if (materia.isNull()) {
                m.Risposta = ui::MsgBox(ElencoIncongruente);
                layout.edit();
                layout.setValue(pagina.primoCampo + i, Asterisco);
                layout.update();
                // The counts follow the slots filled, as the arrays hold nothing older.
                *contatori[p] = j;
                if (p == 0)
                    m.NrRighePag3 = 0;
                return;
            }
            const int n = numeroOpzionale(materia);
            if (n > 0 && m.NumMaterieOpz < n)
                continue;
            pagina.materie[j] = materia;
            (*pagina.rigaLayout)[j] = i;
            m.MateriaCercata = materia;
            CercaVotoMateria(m);
            pagina.voti[j] = TestoOAsterisco(m.VotoMateria);
            ++j;
        }
        *contatori[p] = j;
    }

    for (const Pagina &pagina : pagine) {
        for (int k = 0; k < pagina.righe; ++k) {
            if (pagina.materie[k] == SecondaLingua) {
                pagina.materie[k] = nomeDellAlunno(alunno, QStringLiteral("seclinstra"));
            } else if (const int n = numeroOpzionale(pagina.materie[k])) {
                pagina.materie[k] = nomeDellAlunno(alunno, QStringLiteral("nomeopz%1").arg(n));
            }
        }
    }
}

void CaricaValoriAlunno(Modscheda2 &m)
{
    m.AssenteTQ1 = RigaPresente;
    m.AssenteTQ2 = RigaPresente;
    m.RstPrimoTQ.reset();
    m.RstSecondoTQ.reset();
    svuota(m.Materie1P2, m.Voti1P2, m.Materie1P3, m.Voti1P3);
    svuota(m.Materie2P2, m.Voti2P2, m.Materie2P3, m.Voti2P3);
    svuota(m.VotiFoglioTQ1);
    svuota(m.VotiFoglioTQ2);
    m.TestoAmmissione = QString("");
    m.TestoObiettivi = QVariant();

    const db::Recordset &alunno = aperto(m.RstAlunni);
    m.NomeAlunno = NomeDallaRiga(alunno);
    m.SessoAlunno = alunno.text(QStringLiteral("sex"));
    try {
        CaricaMaterieAlunno(m);
    } catch (const db::DbError &) {
        // Admission, attendance and counts are loaded before the layout is read; the rows stay empty.
    }
}

void CaricaMaterieStampa(Modscheda2 &m)
{
    svuota(m.MaterieP2, m.VotiP2, m.MaterieP3, m.VotiP3);
    db::Recordset &alunno = aperto(m.RstAlunni);
    ammessoEFrequenza(m, alunno);
    caricaPerRiga(m, {alunno, CercaVotoMateria, m.MaterieP2, m.VotiP2, m.MaterieP3, m.VotiP3, nullptr});
}

void CaricaMaterieT1(Modscheda2 &m)
{
    svuota(m.Materie1P2, m.Voti1P2, m.Materie1P3, m.Voti1P3);
    svuota(m.VotiFoglioTQ1);
    caricaPerRiga(m, {aperto(m.RstPrimoTQ), CercaVotoMateriaRst1, m.Materie1P2, m.Voti1P2, m.Materie1P3,
                      m.Voti1P3, &m.VotiFoglioTQ1});
}

void CaricaMaterieT2(Modscheda2 &m)
{
    svuota(m.Materie2P2, m.Voti2P2, m.Materie2P3, m.Voti2P3);
    svuota(m.VotiFoglioTQ2);
    caricaPerRiga(m, {aperto(m.RstSecondoTQ), CercaVotoMateriaRst2, m.Materie2P2, m.Voti2P2, m.Materie2P3,
                      m.Voti2P3, &m.VotiFoglioTQ2});
}

namespace {

QString nomeDi(const QVariant &cognome, const QVariant &nome)
{
    return Rifila(cognome.toString()) + QLatin1Char(' ') + Rifila(nome.toString());
}

} // namespace

QString NomeDallaRiga(const db::Recordset &alunno)
{
    return nomeDi(alunno.value(QStringLiteral("cognome")), alunno.value(QStringLiteral("nome")));
}

QStringList NomiDopo(const db::Recordset &alunni)
{
    QStringList nomi;
    if (alunni.bof() || alunni.eof())
        return nomi;
    try {
        for (int i = alunni.absolutePosition() + 1; i < alunni.recordCount(); ++i) {
            const QVariant cognome = alunni.valueAt(i, QStringLiteral("cognome"));
            if (!cognome.isNull()) // not a row deleted since
                nomi << nomeDi(cognome, alunni.valueAt(i, QStringLiteral("nome")));
        }
    } catch (const db::DbError &) {
        // Those read so far: it names what a failure leaves unprinted, and must not fail itself.
    }
    return nomi;
}
