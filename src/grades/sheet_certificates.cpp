/*
 * Holds the five fixed layout questions of the certificate print and turns a typed answer into a
 * layout code and, on the quadrimester road, into a printer name. Each question is a
 * function-local static built on the first call to DomandaLayout, so the references handed out
 * stay valid. TestoDomanda builds the prompt of a question and CodiceAttestato checks an answer
 * against that same question's codes, so both must be given the one question. DomandaQuadrimestri
 * chooses between D and E, and StampanteQuadrimestri maps the code obtained to a printer.
 */
#include "grades/sheet_certificates.h"

namespace {

// Each question passes the same digits as its codes, comma-separated, so the message lists exactly
// what is accepted.
QString rifiuto(const QString &numeri)
{
    return QStringLiteral("Il dato inserito non è corretto... Bisognerà ripetere l'immissione inserendo solo uno di "
                          "questi numeri: ")
           + numeri;
}

} // namespace

const DomandaAttestato &DomandaLayout(Domanda domanda)
{
    // Fields in struct order: option lines, input default, accepted codes as one string, refusal
    // message.
    static const DomandaAttestato a = {
        {QStringLiteral("0 (zero) = attestato di una sola pagina, CON il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("1 = attestato di una sola pagina, SENZA il voto di RELIGIONE/AAIRC;")},
        QStringLiteral("0"), QStringLiteral("01"), rifiuto(QStringLiteral("0,1"))};
    static const DomandaAttestato b = {
        {QStringLiteral("0 = attestato di DUE pagine DISTINTE, con il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("1 = attestato di 2 pagine Recto-Verso, con il voto di RELIGIONE/AAIRC;")},
        QStringLiteral("0"), QStringLiteral("01"), rifiuto(QStringLiteral("0,1"))};
    // C accepts only 2 to 5 and defaults to 2, so an answer to it never yields the single-page
    // codes 0 and 1.
    static const DomandaAttestato c = {
        {QStringLiteral("2 = attestato di DUE pagine DISTINTE, CON il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("3 = attestato di 2 pagine distinte, SENZA il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("4 = attestato di DUE pagine RECTO/VERSO, con il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("5 = attestato di 2 pagine Recto-Verso, SENZA il voto di RELIGIONE/AAIRC;")},
        QStringLiteral("2"), QStringLiteral("2345"), rifiuto(QStringLiteral("2,3,4,5"))};
    static const DomandaAttestato d = {
        {QStringLiteral("0 (zero) = attestato di una sola pagina, CON il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("1 = attestato di una sola pagina, SENZA il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("2 = attestato su due pagine distinte, CON il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("3 = attestato su due pagine distinte, SENZA il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("4 = attestato su due pagine fronte/retro, CON il voto di RELIGIONE/AAIRC;"),
         QStringLiteral("5 = attestato su due pagine fronte/retro, SENZA il voto di RELIGIONE/AAIRC;")},
        QStringLiteral("0"), QStringLiteral("012345"), rifiuto(QStringLiteral("0,1,2,3,4,5"))};
    // E accepts only the odd codes and defaults to "1".
    static const DomandaAttestato e = {
        {QStringLiteral("1 = attestato di una sola pagina;"), QStringLiteral("3 = attestato su due pagine distinte;"),
         QStringLiteral("5 = attestato su due pagine fronte/retro;")},
        QStringLiteral("1"), QStringLiteral("135"), rifiuto(QStringLiteral("1,3,5"))};
    // E leaves the switch by break and shares the final return, so a value matching no case also
    // gets E.
    switch (domanda) {
    case Domanda::A:
        return a;
    case Domanda::B:
        return b;
    case Domanda::C:
        return c;
    case Domanda::D:
        return d;
    case Domanda::E:
        break;
    }
    return e;
}

QString TestoDomanda(const DomandaAttestato &domanda)
{
    // For question A the text is the heading followed by two lines, each joined with "\r\n".
    QString testo = QStringLiteral("Scrivi uno dei seguenti numeri:");
    for (const QString &riga : domanda.opzioni)
        testo += QStringLiteral("\r\n") + riga;
    return testo;
}

std::optional<int> CodiceAttestato(const DomandaAttestato &domanda, const QString &risposta)
{
    // The size test comes first, so an empty answer is rejected before risposta[0] is read; "12"
    // is rejected even though both digits are codes.
    if (risposta.size() != 1 || !domanda.codici.contains(risposta[0]))
        return std::nullopt;
    // Every codes string holds digits only, so digitValue turns the accepted character into its
    // number: "3" gives 3.
    return risposta[0].digitValue();
}

Domanda DomandaQuadrimestri(const QString &religio)
{
    // The comparison is exact: "No" or "no " selects E.
    return religio == QLatin1String("no") ? Domanda::D : Domanda::E;
}

std::optional<QString> StampanteQuadrimestri(int codice)
{
    // The codes go in pairs to three printers; 6 or -1 gives no printer.
    switch (codice) {
    case 0:
    case 1:
        return QStringLiteral("CopiaPagellaDOC");
    case 2:
    case 3:
        return QStringLiteral("CopiaPagella2pagine");
    case 4:
    case 5:
        return QStringLiteral("CopiaPagella2pagineRV");
    default:
        return std::nullopt;
    }
}
