/*
 * Builds one pupil's grade sheet from the pupil, site and layout record sets: subject rows,
 * averages criteria labels, header and stored means. CreaFoglioVoti runs CaricaNomiMaterie first,
 * which fills the per-row arrays of m through CaricaMaterieAlunno and may store repairs of econ
 * and rel, then CaricaIntestazione, which also sets m.TrimQuad and m.AnnoScolastico. Header and
 * mean reads go through leggi and valore, which turn a database error into an empty value, while
 * the row building lets such errors reach the caller. VotiDelFoglio and VotiModificati serve to
 * compare the shown grades with a kept copy.
 */
#include "grades/sheet_model.h"

#include "grades/grade_scale.h"
#include "platform/db/recordset.h"
#include "shared/print_layout.h"
#include "shared/row_loaders.h"
#include "shared/school_year.h"
#include "shared/state.h"
#include "shared/subjects.h"
#include "shared/values.h"

#include <algorithm>

namespace {

const QString Religione = QStringLiteral("Religione Cattolica");
const QString OraAlternativa = QStringLiteral("Ora Alternativa");
const QString EtichettaReligione = QStringLiteral("Religione/AAIRC");

// A field of a record set as text, "" when it holds Null or cannot be read.
QString leggi(const Rst &rst, const QString &campo)
{
    try {
        return aperto(rst).text(campo);
    } catch (const db::DbError &) {
        return QString("");
    }
}

// Keeps the raw value so a Null can be told apart from a text; a failed read gives an invalid
// QVariant, which isNull also reports.
QVariant valore(const Rst &rst, const QString &campo)
{
    try {
        return aperto(rst).value(campo);
    } catch (const db::DbError &) {
        return {};
    }
}

// An ordinal past the field count gives an empty QVariant instead of reaching the record set.
QVariant campoLayout(const Modscheda2 &m, int ordinale)
{
    try {
        const db::Recordset &layout = aperto(m.RstStampaVoti);
        return ordinale < layout.fieldCount() ? layout.value(ordinale) : QVariant();
    } catch (const db::DbError &) {
        return {};
    }
}

// The layout's own name of its row k (page-3 rows follow page 2's): "(Opzionale 1)", "Italiano".
QString nomeLayout(const Modscheda2 &m, int k)
{
    // With NumMaterieP2 = 10, k = 3 reads field PrimoCampoPag2 + 3 and k = 12 reads PrimoCampoPag3
    // + 2.
    return TestoOAsterisco(campoLayout(m, k < m.NumMaterieP2 ? PrimoCampoPag2 + k : PrimoCampoPag3 + k - m.NumMaterieP2));
}

void scrivi(db::Recordset &riga, const QString &campo, const QString &testo)
{
    riga.edit();
    riga.setValue(campo, testo);
    riga.update();
}

void aggiungiRiga(FoglioVoti &foglio, int r, const QString &materia, const QString &voto)
{
    // Rows past the last slot are dropped here while the caller keeps counting them in r.
    if (r >= NumeroRigheFoglio)
        return;
    RigaFoglioVoti &riga = foglio.righe[r];
    riga.materia = materia;
    riga.voto = voto;
    riga.visibile = true;
}

// The criteria labels of the layout's rows by the layout's own names; the rows the pupil has take
// the names of his sheet.
void nominaCriteri(const Modscheda2 &m, FoglioVoti &foglio)
{
    // Every label is cleared first, so names from an earlier pupil never remain past the new
    // count.
    foglio.criteriLayout.fill(QString(""));
    // NrMaterie is clamped to the slots: a negative count shows no labels, 30 shows 22.
    foglio.etichetteLayout = std::clamp(m.NrMaterie, 0, NumeroRigheFoglio);
    for (int k = 0; k < foglio.etichetteLayout; ++k)
        foglio.criteriLayout[k] = nomeLayout(m, k);
}

} // namespace

QString FoglioVoti::nomeCriterio(int i) const
{
    // The religion label sits at NrMaterie, just past the layout's labels, and gets its caption
    // here before the range test.
    if (i == etichettaReligione)
        return EtichettaReligione;
    if (i >= 0 && i < etichetteLayout)
        return criteriLayout[i];
    return QString("");
}

bool FoglioVoti::criterioVisibile(int i) const
{
    // Visible exactly where nomeCriterio gives a caption of its own rather than the final "".
    return i == etichettaReligione || (i >= 0 && i < etichetteLayout);
}

int FoglioVoti::criterioDellaRiga(int j) const
{
    // Out-of-range rows give -1, as unused rows do through their default rigaLayout.
    if (j < 0 || j >= NumeroRigheFoglio)
        return -1;
    // The religion row outside the layout counts by its own label, wherever the row stands.
    return righe[j].religioneAggiunta ? etichettaReligione : righe[j].rigaLayout;
}

void CaricaNomiMaterie(Modscheda2 &m, FoglioVoti &foglio)
{
    // All per-sheet state is reset, so rebuilding over the same FoglioVoti starts from empty rows.
    foglio.righe.fill(RigaFoglioVoti());
    foglio.righeLayout = 0;
    foglio.righeUsate = 0;
    foglio.etichettaReligione = -1;

    CaricaMaterieAlunno(m);
    db::Recordset &alunno = aperto(m.RstAlunni);
    QString econ = alunno.text(QStringLiteral("econ"));
    // Only "sì" with the accent is kept as yes; "si" without it, or an empty value, is stored back
    // as "sì".
    if (econ != QStringLiteral("sì") && econ != QLatin1String("no") && econ != QLatin1String("AAIRC")) {
        econ = QStringLiteral("sì");
        scrivi(alunno, QStringLiteral("econ"), econ);
    }
    // "AAIRC" and "no" both rename the religion rows to the alternative hour.
    const bool alternativa = econ == QLatin1String("AAIRC") || econ == QLatin1String("no");

    nominaCriteri(m, foglio);
    int r = 0;
    const std::pair<const RigheScheda *, const RigheScheda *> pagine[] = {{&m.MaterieP2, &m.VotiP2},
                                                                          {&m.MaterieP3, &m.VotiP3}};
    const int righePagina[] = {m.NrRighePag2, m.NrRighePag3};
    // Page-3 rows follow page 2's in the layout, as the criteria labels do.
    const std::pair<const std::array<int, RigheMassimePagina> *, int> layout[] = {{&m.RigaLayoutP2, 0},
                                                                                 {&m.RigaLayoutP3, m.NumMaterieP2}};
    for (int p = 0; p < 2; ++p) {
        const auto &[materie, voti] = pagine[p];
        // Each page gives the smaller of its row count and its names list; r runs on across pages
        // so page-3 rows follow page 2's.
        for (int i = 0; i < std::min<int>(righePagina[p], int(materie->size())); ++i, ++r) {
            const bool religione = (*materie)[i] == Religione;
            QString voto = (*voti)[i];
            QString materia = (*materie)[i];
            if (religione && alternativa) {
                materia = OraAlternativa;
                // On page 3 a pupil who takes neither shows no grade.
                if (p == 1 && econ == QLatin1String("no"))
                    voto = QStringLiteral("*");
            }
            aggiungiRiga(foglio, r, materia, voto);
            // A page-3 row whose RigaLayoutP3 entry is 2, with NumMaterieP2 = 10, takes layout row
            // 12.
            const int k = layout[p].second + (*layout[p].first)[i];
            // Same bound as in aggiungiRiga, which skipped rows past the last slot.
            if (r < NumeroRigheFoglio) {
                foglio.righe[r].rigaLayout = k;
                // The field the row loader read the grade from, by the layout's name of the row.
                foglio.righe[r].campo = CampoMateria(m, nomeLayout(m, k));
            }
            // The label names the subject, religion included, whoever takes the alternative hour.
            if (k >= 0 && k < foglio.etichetteLayout)
                foglio.criteriLayout[k] = (*materie)[i];
        }
    }
    // Capped for use as a count while r keeps the true number for the religion row test below.
    foglio.righeLayout = std::min(r, NumeroRigheFoglio);

    if (m.Religio == QLatin1String("no")) {
        if (m.NrMaterie >= 0 && m.NrMaterie < NumeroRigheFoglio)
            foglio.etichettaReligione = m.NrMaterie;
        // A pupil with econ "no" gets no added row, though the religion label still shows.
        if (econ != QLatin1String("no") && r < NumeroRigheFoglio) {
            const QVariant rel = alunno.value(QStringLiteral("rel"));
            // The "*" is stored before the text is read back, so the added row shows "*" rather
            // than an empty grade.
            if (rel.isNull() || rel.toString().isEmpty())
                scrivi(alunno, QStringLiteral("rel"), QStringLiteral("*"));
            aggiungiRiga(foglio, r, econ == QLatin1String("AAIRC") ? OraAlternativa : Religione,
                         alunno.text(QStringLiteral("rel")));
            foglio.righe[r].religioneAggiunta = true;
            foglio.righe[r].campo = QStringLiteral("rel");
            ++r;
        }
    }
    foglio.righeUsate = std::min(r, NumeroRigheFoglio);
}

void CaricaIntestazione(Modscheda2 &m, FoglioVoti &foglio)
{
    IntestazioneFoglio &t = foglio.intestazione;
    t.titolo = leggi(m.RstScuola, QStringLiteral("titolosc"));
    t.nomeScuola = leggi(m.RstScuola, QStringLiteral("nomesc"));
    // "Istituto Comprensivo" gives "ISTITUTO " after the nine-character cut, "ISTITUTO" after
    // trimming, so the grade is shown.
    t.grado = Rifila(t.titolo.left(9).toUpper()) == QLatin1String("ISTITUTO") ? m.GradoScuola : QString("");
    t.indirizzo = leggi(m.RstScuola, QStringLiteral("indirizzosc"));
    t.dirigente = leggi(m.RstScuola, QStringLiteral("dirigentesc"));
    t.tipoPeriodo = leggi(m.RstScuola, QStringLiteral("trimquad"));
    // A Null trimquad leaves TrimQuad as it was, while the header shows "".
    if (!valore(m.RstScuola, QStringLiteral("trimquad")).isNull())
        m.TrimQuad = t.tipoPeriodo;

    m.AnnoScolastico = leggi(m.RstAlunni, QStringLiteral("anno"));
    // Runs on m.AnnoScolastico before the header copies it, so the header gets the value as
    // DescriviAnnoScolastico leaves it.
    DescriviAnnoScolastico(m);
    t.annoScolastico = m.AnnoScolastico;
    // "2" gives "2°"; an unreadable field gives "°" alone.
    t.periodo = leggi(m.RstAlunni, QStringLiteral("quadrimestre")) + QStringLiteral("°");
    t.alunno = Rifila(leggi(m.RstAlunni, QStringLiteral("cognome"))) + QLatin1Char(' ')
               + Rifila(leggi(m.RstAlunni, QStringLiteral("nome")));
    t.classe = leggi(m.RstAlunni, QStringLiteral("classe"));
    t.sezione = leggi(m.RstAlunni, QStringLiteral("sezione"));
    foglio.giudizio = leggi(m.RstAlunni, QStringLiteral("giudizio"));
}

VotiFoglio VotiDelFoglio(const FoglioVoti &foglio)
{
    VotiFoglio voti;
    // All slots are copied, the unused ones as "".
    for (int j = 0; j < NumeroRigheFoglio; ++j)
        voti[j] = foglio.righe[j].voto;
    return voti;
}

bool VotiModificati(const FoglioVoti &foglio, const VotiFoglio &memorizzati)
{
    // Only rows in use are compared, both sides through NormalizzaVoto.
    for (int j = 0; j < foglio.righeUsate; ++j)
        if (NormalizzaVoto(foglio.righe[j].voto) != NormalizzaVoto(memorizzati[j]))
            return true;
    return false;
}

FoglioVoti CreaFoglioVoti(Modscheda2 &m)
{
    FoglioVoti foglio;
    CaricaNomiMaterie(m, foglio);
    // Anything but exactly "no", an empty or unreadable field included, counts as admitted.
    foglio.ammesso = leggi(m.RstAlunni, QStringLiteral("ammesso")) != QLatin1String("no");
    foglio.frequenzaNonLegale = leggi(m.RstAlunni, QStringLiteral("frequenza")) == QLatin1String("no");
    CaricaIntestazione(m, foglio);
    const QVariant media = valore(m.RstAlunni, QStringLiteral("media"));
    // A Null or unreadable mean sets both texts to "0" without reading mediacompensata.
    if (media.isNull()) {
        foglio.media = QStringLiteral("0");
        foglio.mediaCompensata = QStringLiteral("0");
    } else {
        foglio.media = TestoMedia(media);
        foglio.mediaCompensata = TestoMedia(valore(m.RstAlunni, QStringLiteral("mediacompensata")));
    }
    return foglio;
}
