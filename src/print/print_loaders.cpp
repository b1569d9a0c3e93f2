/*
 * Fills the print window's per-run state and the shared Modscheda2 fields before the page
 * procedures run. CaricaDatiScheda reads one term's judgement area from the site's Stampa row, and
 * ValoriDaArea turns it into whole millimetres. CaricaOpzVoti copies the layout's columns and rows
 * and picks the two columns of the current term. CaricaAlunnoStampa builds the current pupil's
 * judgement and subject lists. ApriMIORST1 and ApriMioRST2 open the pupil's rows for earlier
 * terms, and when a row is missing they ask the user and record the answer in AssenteTQ1 or
 * AssenteTQ2.
 */
#include "print/print_loaders.h"

#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/row_loaders.h"
#include "shared/state.h"
#include "shared/stored_defaults.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <cmath>

namespace print {

namespace {

// Compared exactly with m.GradoScuola: the primary text stops a print when the judgement is
// missing, and the lower-secondary text stores a blank in its place.
const QString Primaria = QStringLiteral("Scuola Primaria");
const QString Secondaria = QStringLiteral("Scuola Secondaria di I grado");

// A stored position rounded to a whole number, or Null when it is empty.
QVariant arrotondato(const QVariant &v)
{
    // Null is kept as Null, so later code can still tell an empty position from a stored zero.
    return v.isNull() ? QVariant() : QVariant(Intero16(v));
}

bool giudizioVuoto(const QVariant &g)
{
    // A judgement of a single asterisk counts as missing, just like Null or empty text.
    return g.isNull() || g.toString().isEmpty() || g.toString() == QLatin1String("*");
}

// A lower-secondary pupil's empty judgement is stored as one blank, so that it prints as nothing
// (when the row can be written: stored_defaults.h).
void riempiGiudizioSecondaria(const Modscheda2 &m, db::Recordset &riga)
{
    // Only lower-secondary rows are filled. A primary pupil without a judgement is stopped in
    // CaricaAlunnoStampa before this call.
    if (m.GradoScuola == Secondaria && giudizioVuoto(riga.value(QStringLiteral("giudizio"))))
        ScriviPredefiniti(riga, {{QStringLiteral("giudizio"), QStringLiteral(" ")}});
}

// The pupil's row of an earlier term; a Null name is looked for as an empty one.
Rst rigaTermine(Modscheda2 &m, int termine)
{
    db::Recordset &alunni = aperto(m.RstAlunni);
    const QString nome = alunni.text(QStringLiteral("nome"));
    const QString cognome = alunni.text(QStringLiteral("cognome"));
    // Each name is bound twice because comparing NULL with '' is never true in SQL. A stored Null
    // surname still matches when the current pupil's surname is bound as an empty string.
    return m.DBValutazioni->openRecordset(
        QStringLiteral("SELECT * FROM ") + db::quoteClassTable(m.NomeClasse)
            + QStringLiteral(" WHERE quadrimestre = ? AND (nome = ? OR (nome IS NULL AND ? = ''))"
                             " AND (cognome = ? OR (cognome IS NULL AND ? = ''))"),
        {termine, nome, nome, cognome, cognome});
}

} // namespace

int MmDaUnita(double unita)
{
    // Floors the value, so 1320 units give 1320 / 13.214 = 99.89, which becomes 99 mm. A negative
    // value rounds further away from zero.
    return int(std::floor(unita / UnitaPerMm));
}

int MargineDestroDaLarghezza(double larghezza)
{
    // Subtracts the floored width from 210. For example, a width of 2000 units floors to 151 mm
    // and leaves a margin of 59.
    return 210 - MmDaUnita(larghezza);
}

double CopertinaMm(double unita)
{
    // There is no rounding here, so the result can be fractional: 367 units give exactly 29 mm.
    return unita * 2.9 / 36.7;
}

double CopertinaA3XMm(double unita)
{
    // 367 units land at 210 + 29 = 239 mm, on the right half of the A3 sheet.
    return 210 + CopertinaMm(unita);
}

bool NonStampata(const QVariant &sinistra)
{
    // Only an exact 1.0 hides the item. A Null field or a value such as 1.5 still prints.
    return !sinistra.isNull() && sinistra.toDouble() == 1.0;
}

QString PosizioneEsame(double unita)
{
    // Floored like the other edges: 1500 units give 113.5, which shows as "113 mm".
    return QString::number(MmDaUnita(unita)) + QStringLiteral(" mm");
}

double PosizioneEsameLetta(const QVariant &campo, double seVuoto)
{
    return campo.isNull() ? seVuoto : campo.toDouble();
}

void ValoriDaArea(Modscheda2 &m, StatoStampa &s)
{
    s.AltoTesto = float(MmDaUnita(s.AREAstampa.alto));
    m.MargineSin = qint16(MmDaUnita(s.AREAstampa.sinistra));
    m.MargineDes = qint16(MargineDestroDaLarghezza(s.AREAstampa.larghezza));
}

QString SuffissoTermine(qint16 termine)
{
    return termine == 1 ? QString() : QString::number(termine);
}

void CaricaDatiScheda(Modscheda2 &m, StatoStampa &s, qint16 termine)
{
    db::Recordset &stampa = aperto(m.RstStampa);
    // For a term outside 1 to 3 nothing is read, but ValoriDaArea below still recomputes the
    // margins from the area as it stands.
    if (termine >= 1 && termine <= 3) {
        const QString n = SuffissoTermine(termine);
        // Term 1 reads "al", "sin" and "des", and term 2 reads "al2", "sin2" and "des2". A Null
        // field leaves the area's earlier value in place.
        const auto leggi = [&](const QString &campo, double &valore) {
            const QVariant v = stampa.value(campo + n);
            if (!v.isNull())
                valore = v.toFloat();
        };
        leggi(QStringLiteral("al"), s.AREAstampa.alto);
        leggi(QStringLiteral("sin"), s.AREAstampa.sinistra);
        leggi(QStringLiteral("des"), s.AREAstampa.larghezza);
    }
    ValoriDaArea(m, s);
    // The character size and the print mode are read for every term, including a term outside 1 to
    // 3.
    m.DimCarGiudizio = Intero16(stampa.value(QStringLiteral("DimCar")));
    m.ModalitaStampa = Intero16(aperto(m.RstScuola).value(QStringLiteral("stampacome")));
}

void CaricaOpzVoti(Modscheda2 &m, StatoStampa &s)
{
    db::Recordset &layout = aperto(m.RstStampaVoti);
    for (int k = 0; k < 6; ++k)
        s.ColonneVoti[k] = layout.value(QStringLiteral("col%1").arg(k));
    for (int i = 0; i < 10; ++i) {
        s.RigheVoti[i] = layout.value(QStringLiteral("riga1%1").arg(i));
        s.RigheVotiPag3[i] = arrotondato(layout.value(QStringLiteral("riga2%1").arg(i)));
    }
    s.NumRighePag1 = layout.value(QStringLiteral("numrighepag1"));
    m.StampaNomeOpz = layout.value(QStringLiteral("stampanomeopz"));

    // The value -1 means there is no current-term column, and then ColonnaTQPag2 and ColonnaTQPag3
    // keep their earlier values.
    int pag2 = -1, pag3 = -1;
    // Trimesters use all six columns: term 1 takes col0 and col3, and term 3 takes col2 and col5.
    // Quadrimesters use col0 to col3: term 1 takes col0 and col2, and term 2 takes col1 and col3.
    if (m.TrimQuad == QLatin1String("TRIMESTRE") && m.NrTriQua >= 1 && m.NrTriQua <= 3) {
        pag2 = m.NrTriQua - 1;
        pag3 = m.NrTriQua + 2;
    } else if (m.TrimQuad == QLatin1String("QUADRIMESTRE") && (m.NrTriQua == 1 || m.NrTriQua == 2)) {
        pag2 = m.NrTriQua - 1;
        pag3 = m.NrTriQua + 1;
    }
    if (pag2 >= 0) {
        s.ColonnaTQPag2 = s.ColonneVoti[pag2];
        s.ColonnaTQPag3 = arrotondato(s.ColonneVoti[pag3]);
    }
}

std::optional<QString> TitoloFinestraStampa(const Modscheda2 &m, const QString &scopo)
{
    // With NrTriQua 2, every title below that shows the term starts with "2° " followed by
    // TrimQuad.
    const QString n = QString::number(m.NrTriQua);
    if (scopo == chiamate::Scheda)
        return n + QStringLiteral("° ") + m.TrimQuad + QLatin1Char(' ') + m.NomeClasse;
    if (scopo == chiamate::OpzioGlobale)
        return QStringLiteral("Impostazioni del ") + n + QStringLiteral("° ") + m.TrimQuad
               + QStringLiteral(" relative a: ") + m.AliasSede + QStringLiteral(" per la stampa del GIUDIZIO GLOBALE");
    if (scopo == chiamate::OpzioVerbale)
        return QStringLiteral("Impostazioni relative a: ") + m.AliasSede
               + QStringLiteral(" per la stampa del GIUDIZIO D'AMMISSIONE sul VERBALE d'esame");
    if (scopo == chiamate::PrimaPagina)
        return m.AliasSede + QStringLiteral(" Impostazioni per la stampa della prima pagina, su modulo predisposto.");
    // An unknown purpose yields no title at all.
    return std::nullopt;
}

QString TestoGiudizioMancante(const QString &nomeAlunno)
{
    return QStringLiteral("Manca il giudizio globale di ") + nomeAlunno
           + QStringLiteral(". Va' al menù 'Gestione GIUDIZI' e scrivilo.");
}

bool GiudizioMancante(const Modscheda2 &m)
{
    return giudizioVuoto(aperto(m.RstAlunni).value(QStringLiteral("giudizio")));
}

std::optional<AlunnoStampa> CaricaAlunnoStampa(Modscheda2 &m, const QString &scopo)
{
    db::Recordset &alunni = aperto(m.RstAlunni);
    // The name is copied only after CaricaDatiAlunno has run for the current row.
    CaricaDatiAlunno(m);
    AlunnoStampa a;
    a.nome = m.NomeAlunno;
    // This path shows the message, keeps the answer in Risposta, and returns before any subject
    // loading or status-bar update.
    if (m.GradoScuola == Primaria && GiudizioMancante(m)) {
        m.Risposta = ui::MsgBox(TestoGiudizioMancante(m.NomeAlunno));
        return std::nullopt;
    }
    // The blank is filled in before the judgement is read, so a lower-secondary pupil gets " "
    // wherever the row can be written.
    riempiGiudizioSecondaria(m, alunni);
    a.giudizio = alunni.text(QStringLiteral("giudizio"));
    // Modes 2, 7 and 8 print only the judgement, so both subject lists stay empty for them.
    if (m.ModalitaStampa != 2 && m.ModalitaStampa != 7 && m.ModalitaStampa != 8) {
        if (scopo == chiamate::Scheda)
            CaricaMaterieStampa(m);
        else
            CaricaMaterieAlunno(m);
        const QString aCapo = QStringLiteral("\r\n");
        // The loop is bounded by both the count and the list size. Each line reads "subject:
        // grade" and ends in CR LF.
        for (int i = 0; i < m.NumMaterieP2 && i < int(m.MaterieP2.size()); ++i)
            a.elencoPag2 += m.MaterieP2[i] + QStringLiteral(": ") + m.VotiP2[i] + aCapo;
        for (int i = 0; i < m.NumMaterieP3 && i < int(m.MaterieP3.size()); ++i)
            a.elencoPag3 += m.MaterieP3[i] + QStringLiteral(": ") + m.VotiP3[i] + aCapo;
    }
    AggiornaBarraStato(m);
    return a;
}

void ApriMIORST1(Modscheda2 &m)
{
    // The state is reset first, so an earlier pupil's missing-row answer does not carry over to
    // this one.
    m.AssenteTQ1 = RigaPresente;
    m.RstPrimoTQ = rigaTermine(m, 1);
    if (m.RstPrimoTQ->eof()) {
        m.Risposta = ui::MsgBox(
            QStringLiteral("L'alunno non risulta presente nel primo tri/quadrimestre.... Clicca su ANNULLA per "
                           "interrompere la stampa. Cliccando su OK, gli spazi vuoti della scheda del I T/Q. verranno "
                           "sostituiti con asterischi"),
            ui::Buttons::OkCancel);
        // On OK, the ten page-2 and page-3 grades and the sheet array are filled with asterisks.
        // Any other answer means stop.
        if (m.Risposta == ui::OK) {
            m.AssenteTQ1 = RigaMancanteProsegui;
            for (int i = 0; i < 10; ++i)
                m.Voti1P2[i] = m.Voti1P3[i] = QStringLiteral("*");
            m.VotiFoglioTQ1.fill(QStringLiteral("*"));
        } else {
            m.AssenteTQ1 = RigaMancanteFerma;
        }
        // Returning here skips CaricaMaterieT1, which keeps the asterisks in place.
        return;
    }
    CaricaMaterieT1(m);
    riempiGiudizioSecondaria(m, *m.RstPrimoTQ);
}

void ApriMioRST2(Modscheda2 &m)
{
    // Mirrors ApriMIORST1 for term 2, using the term-2 arrays and AssenteTQ2.
    m.AssenteTQ2 = RigaPresente;
    m.RstSecondoTQ = rigaTermine(m, 2);
    if (m.RstSecondoTQ->eof()) {
        m.Risposta = ui::MsgBox(
            QStringLiteral("L'alunno non risulta presente nel secondo trimestre.... Clicca su ANNULLA per "
                           "interrompere la stampa. Cliccando su OK, gli spazi vuoti della scheda del I T/Q. verranno "
                           "sostituiti con asterischi"),
            ui::Buttons::OkCancel);
        if (m.Risposta == ui::OK) {
            m.AssenteTQ2 = RigaMancanteProsegui;
            for (int i = 0; i < 10; ++i)
                m.Voti2P2[i] = m.Voti2P3[i] = QStringLiteral("*");
            m.VotiFoglioTQ2.fill(QStringLiteral("*"));
        } else {
            m.AssenteTQ2 = RigaMancanteFerma;
        }
        return;
    }
    CaricaMaterieT2(m);
    riempiGiudizioSecondaria(m, *m.RstSecondoTQ);
}

} // namespace print
