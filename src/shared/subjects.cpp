#include "shared/subjects.h"

#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "shared/state.h"
#include "shared/values.h"

#include <optional>

namespace {

// Where the printed name of a row comes from.
enum class Nome {
    Fisso,      // the row's own name
    Religione,  // "Attività Alternativa alla R.C." for econ "AAIRC", else the row's name
    Lingua,     // the pupil's seclinstra
    Opzionale,  // the pupil's nomeopzN
    Aggiunta,   // the site's matnuovaN, which is also the name looked for
};

struct VoceMateria {
    const char *materia; // printed name; for Aggiunta the layout field holding it
    const char *campo;
    Nome nome = Nome::Fisso;
    int numero = 0;      // N of an optional or added subject
    bool rifila = false; // the value without outer blanks
};

// In search order.
const VoceMateria CodiciMaterie[] = {
    {"Italiano", "ita"},
    {"Inglese", "ing"},
    {"Storia", "sto", Nome::Fisso, 0, true},
    {"Storia, Cittadinanza e Costituzione", "sto", Nome::Fisso, 0, true},
    {"Geografia", "geo"},
    {"Matematica", "mat"},
    {"Scienze", "sci"},
    {"Tecnologia", "ete"},
    {"Informatica", "info"},
    {"Tecnologia e Informatica", "ete"},
    {"Musica", "emu"},
    {"Arte e Immagine", "ear"},
    {"Attività fisica e sportiva", "efi"},
    {"Scienze motorie e sportive", "efi"},
    {"Religione Cattolica", "rel", Nome::Religione},
    {"Comportamento", "compor"},
    {"(Seconda lingua comunitaria)", "ls2", Nome::Lingua},
    {"(Opzionale 1)", "opz1", Nome::Opzionale, 1},
    {"(Opzionale 2)", "opz2", Nome::Opzionale, 2},
    {"(Opzionale 3)", "opz3", Nome::Opzionale, 3},
    {"(Opzionale 4)", "opz4", Nome::Opzionale, 4},
    {"Ed. alla Convivenza civ.", "coci"},
    {"Educazione alla cittadinanza", "ecit"},
    {"Educazione stradale", "estr"},
    {"Educazione ambientale", "eamb"},
    {"Educazione alla salute", "esal"},
    {"Educazione alimentare", "eali"},
    {"Educazione all'affettività", "eaff"},
    {"matnuova1", "nuova1", Nome::Aggiunta, 1},
    {"matnuova2", "nuova2", Nome::Aggiunta, 2},
    {"Cittadinanza e Costituzione", "nuova3"},
    {"Area linguistica", "ita"},
    {"Area storico-geografica", "sto"},
    {"Area scientifica", "mat"},
    {"Area linguaggi non verbali", "ear"},
    {"Area tecnico-pratica", "ete"},
    {"Area motoria", "efi"},
};

std::optional<QVariant> leggi(db::Recordset *riga, const QString &campo)
{
    if (!riga)
        return std::nullopt;
    try {
        return riga->value(campo);
    } catch (const db::DbError &) {
        return std::nullopt;
    }
}

// The name of a site's added subject, when there is one to compare: a layout without it, or
// holding Null, "" or "*" (no subject), names none.
std::optional<QString> nomeAggiunto(Modscheda2 &m, const char *campo)
{
    const std::optional<QVariant> nome = leggi(m.RstStampaVoti.get(), QString::fromLatin1(campo));
    if (!nome || nome->isNull())
        return std::nullopt;
    const QString testo = nome->toString();
    if (testo.isEmpty() || testo == QLatin1String("*"))
        return std::nullopt;
    return testo;
}

// The entry of a printed name, with the name it is found under; nothing for a name outside the
// table.
const VoceMateria *cercaVoce(Modscheda2 &m, const QString &cercata, QString &nomeTrovato)
{
    for (const VoceMateria &v : CodiciMaterie) {
        if (v.nome == Nome::Aggiunta) {
            const std::optional<QString> nome = nomeAggiunto(m, v.materia);
            if (!nome || *nome != cercata)
                continue;
            nomeTrovato = *nome;
        } else if (cercata != QString::fromUtf8(v.materia)) {
            continue;
        } else {
            nomeTrovato = cercata;
        }
        return &v;
    }
    return nullptr;
}

// Whether the pupil has the row: an optional subject beyond his NumMaterieOpz he has not.
bool materiaDellAlunno(const Modscheda2 &m, const VoceMateria *voce)
{
    return voce && !(voce->nome == Nome::Opzionale && m.NumMaterieOpz < voce->numero);
}

} // namespace

QString CampoMateria(Modscheda2 &m, const QString &materia)
{
    QString nomeTrovato;
    const VoceMateria *voce = cercaVoce(m, materia, nomeTrovato);
    return materiaDellAlunno(m, voce) ? QString::fromLatin1(voce->campo) : QString("");
}

void CercaVotoMateriaSu(Modscheda2 &m, db::Recordset *riga)
{
    QString nomeTrovato;
    const VoceMateria *voce = cercaVoce(m, m.MateriaCercata, nomeTrovato);
    const QVariant asterisco(QStringLiteral("*"));
    if (!materiaDellAlunno(m, voce)) {
        m.VotoMateria = asterisco;
        m.NomeMateria = asterisco;
        return;
    }

    // A field that cannot be read gives no value rather than the one of the row looked up before.
    QVariant voto = leggi(riga, QString::fromLatin1(voce->campo)).value_or(QVariant());
    if (voce->rifila && !voto.isNull())
        voto = Rifila(voto.toString());
    m.VotoMateria = voto;

    switch (voce->nome) {
    case Nome::Fisso:
    case Nome::Aggiunta:
        m.NomeMateria = nomeTrovato;
        break;
    case Nome::Religione:
        m.NomeMateria = leggi(riga, QStringLiteral("econ")).value_or(QVariant()).toString() == QLatin1String("AAIRC")
                            ? QStringLiteral("Attività Alternativa alla R.C.")
                            : nomeTrovato;
        break;
    case Nome::Lingua:
        if (const auto nome = leggi(riga, QStringLiteral("seclinstra")))
            m.NomeMateria = *nome;
        break;
    case Nome::Opzionale:
        if (const auto nome = leggi(riga, QStringLiteral("nomeopz%1").arg(voce->numero)))
            m.NomeMateria = *nome;
        break;
    }
}

void CercaVotoMateria(Modscheda2 &m)
{
    CercaVotoMateriaSu(m, m.RstAlunni.get());
}

void CercaVotoMateriaRst1(Modscheda2 &m)
{
    CercaVotoMateriaSu(m, m.RstPrimoTQ.get());
}

void CercaVotoMateriaRst2(Modscheda2 &m)
{
    CercaVotoMateriaSu(m, m.RstSecondoTQ.get());
}

QStringList CampiVoto()
{
    QStringList campi;
    for (const VoceMateria &v : CodiciMaterie)
        if (!campi.contains(QLatin1String(v.campo)))
            campi << QString::fromLatin1(v.campo);
    return campi;
}
