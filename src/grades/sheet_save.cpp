#include "grades/sheet_save.h"

#include "grades/grade_scale.h"
#include "grades/sheet_model.h"
#include "platform/db/recordset.h"
#include "shared/state.h"
#include "shared/values.h"

#include <algorithm>

namespace {

// Where the name of an entry comes from.
enum class Nome {
    Fisso,  // the entry's own name
    Alunno, // a field of the pupil's row
    Layout, // a field of the site's report-card layout
};

struct VoceFoglio {
    const char *nome; // the name, or the field that holds it
    const char *campo;
    Nome origine = Nome::Fisso;
};

// In search order.
const VoceFoglio CodiciMaterieFoglio[] = {
    {"Italiano", "ita"},
    {"Storia", "sto"},
    {"Storia, Cittadinanza e Costituzione", "sto"},
    {"Geografia", "geo"},
    {"Inglese", "ing"},
    {"Matematica", "mat"},
    {"Scienze", "sci"},
    {"Tecnologia", "ete"},
    {"Informatica", "info"},
    {"Tecnologia e Informatica", "ete"},
    {"Arte e Immagine", "ear"},
    {"Musica", "emu"},
    {"Scienze motorie e sportive", "efi"},
    {"Attività fisica e sportiva", "efi"},
    {"Religione Cattolica", "rel"},
    {"Ora Alternativa", "rel"},
    {"Comportamento", "compor"},
    {"nomeopz1", "opz1", Nome::Alunno},
    {"nomeopz2", "opz2", Nome::Alunno},
    {"nomeopz3", "opz3", Nome::Alunno},
    {"nomeopz4", "opz4", Nome::Alunno},
    {"Ed. alla Convivenza civ.", "coci"},
    {"Educazione alla cittadinanza", "ecit"},
    {"Educazione stradale", "estr"},
    {"Educazione ambientale", "eamb"},
    {"Educazione alla salute", "esal"},
    {"Educazione alimentare", "eali"},
    {"Educazione all'affettività", "eaff"},
    {"matnuova1", "nuova1", Nome::Layout},
    {"matnuova2", "nuova2", Nome::Layout},
    {"Cittadinanza e Costituzione", "nuova3"},
    {"seclinstra", "ls2", Nome::Alunno},
    {"Area linguistica", "ita"},
    {"Area storico-geografica", "sto"},
    {"Area scientifica", "mat"},
    {"Area linguaggi non verbali", "ear"},
    {"Area tecnico-pratica", "ete"},
    {"Area motoria", "efi"},
};

QString campoDi(const Rst &rst, const char *campo)
{
    try {
        return aperto(rst).text(QString::fromLatin1(campo));
    } catch (const db::DbError &) {
        return QString("");
    }
}

QString nomeVoce(Modscheda2 &m, const VoceFoglio &voce)
{
    switch (voce.origine) {
    case Nome::Fisso:
        return QString::fromUtf8(voce.nome);
    case Nome::Alunno:
        return campoDi(m.RstAlunni, voce.nome);
    case Nome::Layout: {
        // A layout without an added subject holds "*" there.
        const QString nome = campoDi(m.RstStampaVoti, voce.nome);
        return nome == QLatin1String("*") ? QString("") : nome;
    }
    }
    return QString("");
}

} // namespace

QString CampoRigaFoglio(Modscheda2 &m, const QString &nomeRiga)
{
    if (nomeRiga.isEmpty())
        return QString("");
    for (const VoceFoglio &voce : CodiciMaterieFoglio)
        if (nomeVoce(m, voce) == nomeRiga)
            return QString::fromLatin1(voce.campo);
    return QString("");
}

namespace {

// The last sheet row the save visits.
int ultimaRigaSalvata(const Modscheda2 &m)
{
    return std::min(m.Religio == QLatin1String("no") ? m.NrMaterie : m.NrMaterie - 1, NumeroRigheFoglio - 1);
}

// A grade field as the save compares it.
QString votoArchiviato(const db::Recordset &riga, const QString &campo)
{
    return NormalizzaVoto(Rifila(TestoOAsterisco(riga.value(campo))));
}

} // namespace

VotiMemorizzati MemorizzaVoti(Modscheda2 &m, const FoglioVoti &foglio)
{
    VotiMemorizzati v{VotiDelFoglio(foglio), {}};
    for (int j = 0; j <= ultimaRigaSalvata(m); ++j) {
        const QString campo = CampoRigaFoglio(m, Rifila(foglio.righe[j].materia));
        if (campo.isEmpty())
            continue;
        try {
            v.archiviati[j] = votoArchiviato(aperto(m.RstAlunni), campo);
        } catch (const db::DbError &) {
        }
    }
    return v;
}

EsitoSalvaVoti SalvaVoti(Modscheda2 &m, FoglioVoti &foglio, const CriteriMedieSede &criteri,
                         const VotiMemorizzati &memorizzati)
{
    EsitoSalvaVoti esito;
    const int ultima = ultimaRigaSalvata(m);
    for (int j = 0; j <= ultima; ++j)
        foglio.righe[j].voto = NormalizzaVoto(foglio.righe[j].voto);
    const QString ammesso = foglio.ammesso ? QStringLiteral("si") : QStringLiteral("no");
    const QString frequenza = foglio.frequenzaNonLegale ? QStringLiteral("no") : QStringLiteral("si");

    db::Recordset *riga = nullptr;
    try {
        riga = &aperto(m.RstAlunni);
        riga->edit();
        std::vector<VotoPerMedia> voti;
        for (int j = 0; j <= ultima; ++j) {
            RigaFoglioVoti &r = foglio.righe[j];
            const QString campo = CampoRigaFoglio(m, Rifila(r.materia));
            if (campo.isEmpty())
                continue;
            const QString salvato = votoArchiviato(*riga, campo);
            if (r.voto == NormalizzaVoto(memorizzati.mostrati[j]) && salvato != memorizzati.archiviati[j])
                r.voto = salvato;
            else
                riga->setValue(campo, r.voto);
            voti.push_back({ValoreVoto(r.voto), criteri.inclusa(foglio.criterioDellaRiga(j))});
        }
        riga->setValue(QStringLiteral("ammesso"), ammesso);
        riga->setValue(QStringLiteral("frequenza"), frequenza);
        esito.medie = CalcolaMedie(voti, ValoreVoto(riga->text(QStringLiteral("ita"))),
                                   ValoreVoto(riga->text(QStringLiteral("mat"))));
        riga->setValue(QStringLiteral("media"), esito.medie.media);
        riga->setValue(QStringLiteral("mediacompensata"), esito.medie.compensata);
        riga->update();
        esito.salvato = true;
        m.StampaAmmesso = ammesso;
        m.StampaFrequenza = frequenza;
    } catch (const db::DbError &e) {
        if (riga && riga->editMode() != db::Recordset::EditMode::None)
            riga->cancelUpdate();
        esito.errore = e.message();
    }
    return esito;
}
