/*
 * Builds the register-certificate view of the pupil that RstAlunni stands on, then turns it into
 * the bookmark lists that the certificate templates are filled from. CostruisciVistaMinima and
 * CostruisciVistaCompleta read the current row into a VistaLibrone. The complete view also reads
 * the pupil's rows of earlier terms, which it opens into RstPrimoTQ or RstSecondoTQ. The two
 * Segnalibri functions map that view, plus the site row in RstScuola, onto bookmark names. The
 * builders write into the shared Modscheda2 (NomeAlunno, TestoAmmissione, the term recordsets and
 * the subject arrays), so a view is built for a pupil before its bookmarks are taken.
 */
#include "documents/librone_model.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/word/document.h"
#include "shared/admission_sentence.h"
#include "shared/print_layout.h"
#include "shared/row_loaders.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Compared with m.GradoScuola by exact text, so a grade stored in any other wording is neither
// primary nor secondary.
const QString Primaria = QStringLiteral("Scuola Primaria");
const QString SecondariaPrimoGrado = QStringLiteral("Scuola Secondaria di I grado");
// The stored second language that means the pupil has none; it prints as dots like a hand-written
// language.
const QString Nessuna = QStringLiteral("Nessuna");
const QString Separatore = QStringLiteral(":  ");

// A value as it reads in a line of text: Null as nothing, dates as dd/MM/yyyy.
QString testoLibrone(const QVariant &valore)
{
    // Null is turned into an empty string before word::valueText sees it, so a missing field
    // simply drops out of a line built by concatenation.
    return valore.isNull() ? QString() : word::valueText(valore);
}

QString campo(const Modscheda2 &m, const char *nome)
{
    return testoLibrone(aperto(m.RstAlunni).value(QString::fromLatin1(nome)));
}

// Unlike campo, this keeps Null, for the fields whose absence matters later (giudizio, sex,
// dates).
QVariant valore(const Modscheda2 &m, const char *nome)
{
    return aperto(m.RstAlunni).value(QString::fromLatin1(nome));
}

// The print modes whose certificate leaves the second language to be written by hand.
bool linguaAMano(const Modscheda2 &m)
{
    // The mode numbers are taken as they are; in these modes the language prints as dots.
    return m.ModalitaStampa == 2 || m.ModalitaStampa == 7 || m.ModalitaStampa == 8;
}

// Any sex other than "F" or "M" gives an empty prefix, so the birth line reads as the bare place,
// for example "ROSSI ANNA   Roma   il ...".
QString natoA(const QVariant &sex)
{
    const QString s = sex.toString();
    if (s == QLatin1String("F"))
        return QStringLiteral("nata a ");
    if (s == QLatin1String("M"))
        return QStringLiteral("nato a ");
    return QString();
}

QString nomeAlunno(const Modscheda2 &m)
{
    return Rifila(campo(m, "cognome")) + QLatin1Char(' ') + Rifila(campo(m, "nome"));
}

// N of a layout row named "(Opzionale N)", 0 for any other row.
int numeroOpzionale(const QVariant &nome)
{
    // Only one digit from 1 to 9 is matched: "(Opzionale 3)" gives 3, while "(Opzionale 10)" gives
    // 0 and is treated as a row that is never optional.
    static const QRegularExpression opzionale(QStringLiteral("^\\(Opzionale ([1-9])\\)$"));
    const QRegularExpressionMatch trovato = opzionale.match(nome.toString());
    return trovato.hasMatch() ? trovato.captured(1).toInt() : 0;
}

int righeLayout(const db::Recordset &layout, const char *campo)
{
    // Clamping keeps a negative or oversized stored row count from driving the page loops in
    // RigheTerminePrecedente past RigheMassimePagina rows.
    return std::clamp<int>(Intero16(layout.value(QString::fromLatin1(campo))), 0, RigheMassimePagina);
}

const QString &sentenzaAssenza(const QString &trimQuad, int termine)
{
    // These are statics because the function returns a reference. With quadrimesters the
    // first-quadrimester sentence is returned whatever termine is; with trimesters, term 1 gives
    // the first trimester and any other term the second.
    static const QString q1 = QStringLiteral(" Non presente nel 1° quadrimestre");
    static const QString t1 = QStringLiteral(" Non presente nel 1° trimestre");
    static const QString t2 = QStringLiteral(" Non presente nel 2° trimestre");
    if (trimQuad == QLatin1String("QUADRIMESTRE"))
        return q1;
    return termine == 1 ? t1 : t2;
}

TermineLibrone terminePrecedente(Modscheda2 &m, int termine)
{
    // With no row for that term, the absence sentence stands in for both the single subject line
    // and the judgement.
    if (!ApriTerminePrecedente(m, termine)) {
        const QString &assente = sentenzaAssenza(m.TrimQuad, termine);
        return {{assente}, assente};
    }
    // ApriTerminePrecedente has just stored the found row in this member.
    const Rst &riga = termine == 1 ? m.RstPrimoTQ : m.RstSecondoTQ;
    const QString giudizio = testoLibrone(riga->value(QStringLiteral("giudizio")));
    return {RigheTerminePrecedente(m, termine), giudizio};
}

void completaLinee(Modscheda2 &m, VistaLibrone &vista)
{
    vista.righe = RigheAlunno(m);
    vista.giudizio = valore(m, "giudizio");
}

} // namespace

bool Secondaria(const Modscheda2 &m)
{
    return m.GradoScuola == SecondariaPrimoGrado;
}

bool CampoVuoto(const QVariant &valore)
{
    return valore.isNull() || valore.toString().isEmpty();
}

RigheLibrone RigheAlunno(const Modscheda2 &m)
{
    RigheLibrone r;
    // The "^" follows the class number. Primary keeps only class and section, secondary adds the
    // language, and any other grade clears the line.
    r.classe = QStringLiteral("Classe: ") + campo(m, "classe") + QStringLiteral("^     Sezione: ") + campo(m, "sezione");
    if (Secondaria(m)) {
        const QString lingua = campo(m, "seclinstra");
        r.classe += QStringLiteral("    Seconda lingua comunitaria: ")
                    + (linguaAMano(m) || lingua == Nessuna ? testilibrone::PuntiniLingua : lingua);
    } else if (m.GradoScuola != Primaria) {
        r.classe.clear();
    }
    const QString nato = natoA(valore(m, "sex"));
    r.nome = nomeAlunno(m).toUpper() + QStringLiteral("   ") + nato + campo(m, "natoa") + QStringLiteral("   il ")
             + campo(m, "data_nascita");
    r.residenza = QStringLiteral("Residente in ") + campo(m, "indirizzo") + QStringLiteral(" - ") + campo(m, "residenza");
    return r;
}

QString FrequenzaMinima(const QVariant &frequenza, const QVariant &sex)
{
    const bool femmina = sex.toString() == QLatin1String("F");
    // Only the exact text "no" counts as not reached, so Null or empty attendance reads as
    // reached.
    const bool raggiunta = frequenza.toString() != QLatin1String("no");
    const QString alunno = femmina ? QStringLiteral("l'alunna") : QStringLiteral("l'alunno");
    // One leading space when reached and female, two otherwise.
    const QString inizio = raggiunta && femmina ? QStringLiteral(" ") : QStringLiteral("  ");
    return inizio + QStringLiteral("Ai fini della validità dell’anno, ") + alunno
           + (raggiunta ? QStringLiteral(" ha") : QStringLiteral(" NON ha"))
           + QStringLiteral(" conseguito una frequenza di almeno tre quarti dell’orario annuale personalizzato.");
}

QString FrequenzaCompleta(const QVariant &frequenza, const QVariant &sex)
{
    const bool femmina = sex.toString() == QLatin1String("F");
    const bool raggiunta = frequenza.toString() != QLatin1String("no");
    // Unlike FrequenzaMinima, this version has no leading spaces, uses "HA" in capitals and has no
    // final full stop.
    return QStringLiteral("Ai fini della validità dell'anno, ")
           + (femmina ? QStringLiteral("l'alunna") : QStringLiteral("l'alunno"))
           + (raggiunta ? QStringLiteral(" HA") : QStringLiteral(" NON HA"))
           + QStringLiteral(" conseguito una frequenza di almeno tre quarti dell'orario annuale personalizzato");
}

QStringList RigheTermineCorrente(Modscheda2 &m)
{
    // CaricaMaterieAlunno is called first so that the P2 and P3 arrays and counts read below
    // belong to this pupil. Page 2 lines come before page 3, each capped at RigheMassimePagina.
    CaricaMaterieAlunno(m);
    QStringList righe;
    for (int i = 0; i < std::min(m.NrRighePag2, RigheMassimePagina); ++i)
        righe << m.MaterieP2[i] + Separatore + m.VotiP2[i];
    for (int i = 0; i < std::min(m.NrRighePag3, RigheMassimePagina); ++i)
        righe << m.MaterieP3[i] + Separatore + m.VotiP3[i];
    return righe;
}

bool ApriTerminePrecedente(Modscheda2 &m, int termine)
{
    const db::Recordset &alunno = aperto(m.RstAlunni);
    // The table name goes through db::quoteClassTable and the values are bound. The row is matched
    // on term number and on exact name and surname, so a pupil whose name changed since that term
    // finds nothing.
    Rst riga = m.DBValutazioni->openRecordset(
        QStringLiteral("SELECT * FROM ") + db::quoteClassTable(m.NomeClasse)
            + QStringLiteral(" WHERE quadrimestre = ? AND nome = ? AND cognome = ?"),
        {termine, alunno.value(QStringLiteral("nome")), alunno.value(QStringLiteral("cognome"))});
    // Emptiness is read before the move. The recordset is stored even when empty, so the term
    // member always holds the latest lookup.
    const bool trovata = !riga->eof();
    (termine == 1 ? m.RstPrimoTQ : m.RstSecondoTQ) = std::move(riga);
    return trovata;
}

QStringList RigheTerminePrecedente(Modscheda2 &m, int termine)
{
    const bool primo = termine == 1;
    // Loads the per-term arrays that the two pages below read.
    if (primo)
        CaricaMaterieT1(m);
    else
        CaricaMaterieT2(m);
    const db::Recordset &riga = aperto(primo ? m.RstPrimoTQ : m.RstSecondoTQ);
    const db::Recordset &layout = aperto(m.RstStampaVoti);
    const int opzionali = Intero16(riga.value(QStringLiteral("nummatopz")));
    const QString lingua = TestoOAsterisco(riga.value(QStringLiteral("seclinstra")));

    // Each page binds its first layout field index, its row count and that term's arrays. The
    // names are not const because the second-language row is rewritten in place.
    struct Pagina {
        int primoCampo;
        int righe;
        RigheScheda &materie;
        const RigheScheda &voti;
    };
    const Pagina pagine[] = {
        {PrimoCampoPag2, righeLayout(layout, "numrighepag1"), primo ? m.Materie1P2 : m.Materie2P2,
         primo ? m.Voti1P2 : m.Voti2P2},
        {PrimoCampoPag3, righeLayout(layout, "numrighepag2"), primo ? m.Materie1P3 : m.Materie2P3,
         primo ? m.Voti1P3 : m.Voti2P3},
    };
    QStringList righe;
    for (const Pagina &p : pagine) {
        for (int i = 0; i < p.righe; ++i) {
            // The layout field at primoCampo+i names the row. With nummatopz 2, a row "(Opzionale
            // 3)" gives 3 > 2 and is skipped, and rows that are not optional give 0 and are kept.
            const int n = numeroOpzionale(layout.value(p.primoCampo + i));
            if (n > opzionali)
                continue;
            // Only the grade cell is printed, with no name or separator.
            if (p.materie[i].startsWith(QStringLiteral("Attività Fac"))) {
                righe << p.voti[i];
                continue;
            }
            // The shared name array itself is overwritten with that term's stored language before
            // the line is built.
            if (p.materie[i].startsWith(QStringLiteral("(Seconda lin")))
                p.materie[i] = lingua;
            righe << p.materie[i] + Separatore + p.voti[i];
        }
    }
    return righe;
}

VistaLibrone CostruisciVistaMinima(Modscheda2 &m)
{
    VistaLibrone vista;
    // Stored in Modscheda2 because the minimal certificate's ad4 bookmark reads it from there.
    m.NomeAlunno = nomeAlunno(m);
    completaLinee(m, vista);
    // Called for its effect on m.TestoAmmissione, which the next line reads.
    ComponiTestoAmmissione(m);
    vista.attestato = QStringLiteral("ATTESTATO: ") + m.TestoAmmissione;
    vista.validazione = FrequenzaMinima(valore(m, "frequenza"), valore(m, "sex"));
    return vista;
}

VistaLibrone CostruisciVistaCompleta(Modscheda2 &m)
{
    VistaLibrone vista;
    m.NomeAlunno = nomeAlunno(m);
    // The current term is built first, but it is appended last: with quadrimesters the terms are 1
    // and current, and with trimesters they are 1, 2 and current.
    const TermineLibrone corrente{RigheTermineCorrente(m), campo(m, "giudizio")};
    vista.termini << terminePrecedente(m, 1);
    if (m.TrimQuad == QLatin1String("TRIMESTRE"))
        vista.termini << terminePrecedente(m, 2);
    vista.termini << corrente;
    completaLinee(m, vista);
    // The attestation and attendance sentence are filled only in the final period; before it they
    // stay empty.
    if (m.NrTriQua == PeriodoFinale(m.TrimQuad)) {
        ComponiTestoAmmissione(m);
        vista.attestato = QStringLiteral("ATTESTATO: ") + m.TestoAmmissione;
        vista.validazione = FrequenzaCompleta(valore(m, "frequenza"), valore(m, "sex"));
    }
    return vista;
}

QStringList RigheCertificato(const QStringList &righe)
{
    QStringList r = righe.mid(0, RigheCertificatoCompleto - 1);
    while (r.size() < RigheCertificatoCompleto - 1)
        r << QString();
    r << righe.mid(RigheCertificatoCompleto - 1).join(QStringLiteral("; "));
    return r;
}

Segnalibri SegnalibriCertificatoMinimo(const Modscheda2 &m, const VistaLibrone &vista)
{
    const bool secondaria = Secondaria(m);
    const QVariant lingua = valore(m, "seclinstra");
    // Schools that are not secondary print a single space for the language.
    QVariant bc3 = QStringLiteral(" ");
    if (secondaria)
        bc3 = linguaAMano(m) || lingua.toString() == Nessuna ? QVariant(testilibrone::PuntiniLinguaModello) : lingua;
    // The judgement is the one thing the certificate cannot go without: with none, nothing prints.
    QVariant xhh = vista.giudizio;
    // In secondary the attendance sentence rides in the same bookmark as the judgement. A Null
    // judgement stays Null, so the certificate cannot print.
    if (secondaria && !vista.giudizio.isNull())
        xhh = testoLibrone(vista.giudizio) + QLatin1Char(' ') + vista.validazione;

    Segnalibri s = {
        {QStringLiteral("ba1"), QLatin1Char(' ') + campo(m, "classe") + QLatin1Char('^')},
        {QStringLiteral("bb2"), valore(m, "sezione")},
        {QStringLiteral("bc3"), bc3},
        {QStringLiteral("ad4"), testilibrone::NumeroRegistro + m.NomeAlunno},
        {QStringLiteral("be5"), natoA(valore(m, "sex")) + campo(m, "natoa")},
        {QStringLiteral("datanascita"), valore(m, "data_nascita")},
        {QStringLiteral("ygg"), campo(m, "indirizzo") + QStringLiteral(" - ") + campo(m, "residenza")},
        {QStringLiteral("oi1"), testilibrone::Assenze},
        {QStringLiteral("Xhh"), xhh},
    };
    // In primary the attendance sentence has its own bookmark.
    if (!secondaria)
        s << qMakePair(QStringLiteral("pl33"), QVariant(vista.validazione));
    // The date and the site values are passed raw, so a Null here also stops the minimal
    // certificate.
    s << qMakePair(QStringLiteral("pl2"), QVariant(vista.attestato))
      << qMakePair(QStringLiteral("wn4"), valore(m, "data"))
      << qMakePair(QStringLiteral("Lg1"), aperto(m.RstScuola).value(QStringLiteral("cittascuola")))
      << qMakePair(QStringLiteral("ko5"), aperto(m.RstScuola).value(QStringLiteral("dirigentesc")));
    return s;
}

Segnalibri SegnalibriCertificatoCompleto(const Modscheda2 &m, const VistaLibrone &vista)
{
    // There are 18 roots, one per certificate row, and the bookmark is the root followed by the
    // term number: "Mat2" is row 6 of term 2.
    static const QStringList radici = {
        QStringLiteral("Ita"),  QStringLiteral("Ing"),  QStringLiteral("Lst"),  QStringLiteral("Sto"),
        QStringLiteral("Geo"),  QStringLiteral("Mat"),  QStringLiteral("Sci"),  QStringLiteral("Tec"),
        QStringLiteral("Inf"),  QStringLiteral("Mus"),  QStringLiteral("Art"),  QStringLiteral("Efi"),
        QStringLiteral("Rca"),  QStringLiteral("Opz1"), QStringLiteral("Opz2"), QStringLiteral("Opz3"),
        QStringLiteral("Opz4"), QStringLiteral("Com")};
    const db::Recordset &scuola = aperto(m.RstScuola);
    Segnalibri s = {
        {QStringLiteral("checlas"), QLatin1Char(' ') + campo(m, "classe") + QStringLiteral("^ ") + campo(m, "sezione")},
        {QStringLiteral("cogn1"), campo(m, "cognome")},
        {QStringLiteral("nomenatoail"), campo(m, "nome") + QLatin1Char(' ') + natoA(valore(m, "sex")) + campo(m, "natoa")
                                            + QStringLiteral(" il ") + campo(m, "data_nascita")},
    };
    for (qsizetype t = 0; t < vista.termini.size(); ++t) {
        const QStringList righe = RigheCertificato(vista.termini[t].righe);
        for (int r = 0; r < RigheCertificatoCompleto; ++r)
            s << qMakePair(radici[r] + QString::number(t + 1), QVariant(righe[r]));
    }
    for (qsizetype t = 0; t < vista.termini.size(); ++t)
        s << qMakePair(QStringLiteral("GLOB") + QString::number(t + 1), QVariant(vista.termini[t].giudizio));
    const QString ultimo = vista.termini.isEmpty() ? QString() : vista.termini.last().giudizio;
    // The last term's judgement is compared with the absence sentence of the third trimester when
    // there are three terms, and of the second quadrimester otherwise. A match blanks the
    // attendance and attestation.
    const bool assente = ultimo == (vista.termini.size() == 3 ? testilibrone::AssenteTerzoTrimestre
                                                              : testilibrone::AssenteSecondoQuadrimestre);
    // Site values go through testoLibrone, so a Null becomes empty text here.
    s << qMakePair(QStringLiteral("VALID11"), QVariant(assente ? QString() : vista.validazione))
      << qMakePair(QStringLiteral("ATTES11"), QVariant(assente ? QString() : vista.attestato))
      << qMakePair(QStringLiteral("LUOGOEDATA"),
                   QVariant(testoLibrone(scuola.value(QStringLiteral("cittascuola"))) + QStringLiteral(" il ") + campo(m, "data")))
      << qMakePair(QStringLiteral("Nomedirigente"), QVariant(testoLibrone(scuola.value(QStringLiteral("dirigentesc")))));
    return s;
}
