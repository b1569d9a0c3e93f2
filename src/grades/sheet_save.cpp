#include "grades/sheet_save.h"

#include "grades/grade_scale.h"
#include "grades/sheet_model.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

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

const QString Nessuna = QStringLiteral("Nessuna");

// The name the pupil or the site gives now the subject of a field they name (an optional subject, the
// second language, an added subject): "" when the pupil no longer takes it (an optional subject
// beyond his number of them, none named). Nothing for the fields of the fixed subjects.
std::optional<QString> nomeAttuale(const Modscheda2 &m, const db::Recordset &riga, const QString &campo)
{
    static const QRegularExpression opzionale(QStringLiteral("^opz([1-4])$"));
    static const QRegularExpression aggiunta(QStringLiteral("^nuova([12])$"));
    QString nome;
    if (const QRegularExpressionMatch o = opzionale.match(campo); o.hasMatch()) {
        if (Intero16(riga.value(QStringLiteral("nummatopz"))) < o.captured(1).toInt())
            return QString("");
        nome = riga.text(QStringLiteral("nomeopz") + o.captured(1));
    } else if (campo == QLatin1String("ls2")) {
        nome = riga.text(QStringLiteral("seclinstra"));
    } else if (const QRegularExpressionMatch a = aggiunta.match(campo); a.hasMatch() && m.RstStampaVoti) {
        nome = m.RstStampaVoti->text(QStringLiteral("matnuova") + a.captured(1));
        if (nome == QLatin1String("*"))
            nome.clear();
    } else {
        return std::nullopt;
    }
    return Rifila(nome) == Nessuna ? QString("") : Rifila(nome);
}

// Whether the subject a row was built for has gone from the pupil's subjects since: its field has no
// subject now, and had one then.
bool materiaTolta(const Modscheda2 &m, const db::Recordset &riga, const RigaFoglioVoti &r)
{
    const std::optional<QString> nome = nomeAttuale(m, riga, r.campo);
    const QString prima = Rifila(r.materia);
    return nome && nome->isEmpty() && !prima.isEmpty() && prima != Nessuna;
}

// The admission or attendance flag of the row being written, as stored: the sheet's buttons store
// it at once, so the save writes it only when the row holds neither "si" nor "no" ("si" then).
QString SiNo(db::Recordset &riga, const QString &campo)
{
    const QString salvato = riga.text(campo);
    if (salvato == QLatin1String("no") || salvato == QLatin1String("si"))
        return salvato;
    riga.setValue(campo, QStringLiteral("si"));
    return QStringLiteral("si");
}

} // namespace

VotiMemorizzati MemorizzaVoti(Modscheda2 &m, const FoglioVoti &foglio)
{
    VotiMemorizzati v{VotiDelFoglio(foglio), {}};
    for (int j = 0; j <= ultimaRigaSalvata(m); ++j) {
        if (foglio.righe[j].campo.isEmpty())
            continue;
        try {
            v.archiviati[j] = votoArchiviato(aperto(m.RstAlunni), foglio.righe[j].campo);
        } catch (const db::DbError &) {
        }
    }
    return v;
}

void SeguiVotiArchiviati(Modscheda2 &m, FoglioVoti &foglio, VotiMemorizzati &memorizzati, const db::Recordset &riga)
{
    for (int j = 0; j <= ultimaRigaSalvata(m); ++j) {
        RigaFoglioVoti &r = foglio.righe[j];
        const QString mostrato = NormalizzaVoto(memorizzati.mostrati[j]);
        if (r.campo.isEmpty() || r.voto != mostrato || mostrato != memorizzati.archiviati[j] || materiaTolta(m, riga, r))
            continue;
        const QString ora = votoArchiviato(riga, r.campo);
        if (ora == memorizzati.archiviati[j])
            continue;
        r.voto = ora;
        memorizzati.mostrati[j] = ora;
        memorizzati.archiviati[j] = ora;
    }
}

EsitoSalvaVoti SalvaVoti(Modscheda2 &m, FoglioVoti &foglio, const CriteriMedieSede &criteri,
                         const VotiMemorizzati &memorizzati, Salvataggio modo)
{
    EsitoSalvaVoti esito;
    const int ultima = ultimaRigaSalvata(m);
    for (int j = 0; j <= ultima; ++j)
        foglio.righe[j].voto = NormalizzaVoto(foglio.righe[j].voto);

    db::Recordset *riga = nullptr;
    QStringList tolte;
    ConfrontoArchivio confronto(m, foglio.intestazione.alunno, modo);
    try {
        riga = &aperto(m.RstAlunni);
        // A grade typed over one another window stored since is asked about or given back first,
        // before the row is written.
        for (int j = 0; j <= ultima; ++j) {
            RigaFoglioVoti &r = foglio.righe[j];
            if (r.campo.isEmpty() || r.voto == NormalizzaVoto(memorizzati.mostrati[j]) || materiaTolta(m, *riga, r))
                continue;
            const QString salvato = votoArchiviato(*riga, r.campo);
            if (r.voto != salvato
                && !confronto.daScrivere(QStringLiteral("Voto di ") + Rifila(r.materia), r.voto,
                                         memorizzati.archiviati[j], salvato))
                r.voto = salvato;
        }
        riga->edit();
        std::vector<VotoPerMedia> voti;
        for (int j = 0; j <= ultima; ++j) {
            RigaFoglioVoti &r = foglio.righe[j];
            const QString &campo = r.campo;
            if (campo.isEmpty())
                continue;
            const bool scritto = r.voto != NormalizzaVoto(memorizzati.mostrati[j]);
            if (materiaTolta(m, *riga, r)) {
                if (scritto)
                    tolte << QStringLiteral("La materia %1 non è più tra quelle di %2: il voto «%3» scritto per essa "
                                            "non è stato salvato.")
                                 .arg(Rifila(r.materia), foglio.intestazione.alunno, r.voto);
                r.voto = memorizzati.mostrati[j];
                continue;
            }
            const QString salvato = votoArchiviato(*riga, campo);
            if (!scritto && salvato != memorizzati.archiviati[j])
                r.voto = salvato;
            else
                riga->setValue(campo, r.voto);
            voti.push_back({ValoreVoto(r.voto), criteri.inclusa(foglio.criterioDellaRiga(j))});
        }
        const QString ammesso = SiNo(*riga, QStringLiteral("ammesso"));
        const QString frequenza = SiNo(*riga, QStringLiteral("frequenza"));
        esito.medie = CalcolaMedie(voti, ValoreVoto(riga->text(QStringLiteral("ita"))),
                                   ValoreVoto(riga->text(QStringLiteral("mat"))));
        riga->setValue(QStringLiteral("media"), esito.medie.media);
        riga->setValue(QStringLiteral("mediacompensata"), esito.medie.compensata);
        riga->update();
        esito.salvato = true;
        foglio.ammesso = ammesso != QLatin1String("no");
        foglio.frequenzaNonLegale = frequenza == QLatin1String("no");
        m.StampaAmmesso = ammesso;
        m.StampaFrequenza = frequenza;
    } catch (const db::DbError &e) {
        if (riga && riga->editMode() != db::Recordset::EditMode::None)
            riga->cancelUpdate();
        esito.errore = e.message();
        return esito;
    }
    confronto.restituisci();
    if (!tolte.isEmpty())
        m.Risposta = ui::MsgBox(tolte.join(QLatin1Char('\n')), ui::Buttons::Ok, ui::Icon::Warning);
    return esito;
}
