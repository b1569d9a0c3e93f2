/*
 * Builds a pupil's admission sentence from the open RstAlunni row and stores it in
 * m.TestoAmmissione. The admitted flag, the sex and the class pick a gendered tail from the
 * tables, and the tail goes after «l'alunno» or «l'alunna» and the pupil's name. In the third
 * class of the secondary school, an admitted pupil's tail carries the exam vote that VotoEsame
 * rounds from the stored mean. When mediaSenzaVoti finds no grade behind that mean, the tail has
 * no vote. The returned outcome tells a composed sentence, one without a vote, or none when the
 * row's values are out of range.
 */
#include "shared/admission_sentence.h"

#include "platform/db/recordset.h"
#include "shared/grade_value.h"
#include "shared/state.h"
#include "shared/subjects.h"

#include <cmath>

namespace {

// One tail in its feminine (f) and masculine (m) wording, as UTF-8 literals.
struct Coda {
    const char *f;
    const char *m;
};

// Tails by class year 1 to 5; the blanks in front of each are part of the text.
const Coda AmmessoPrimaria[] = {
    {"  è stata ammessa alla classe seconda.", "  è stato ammesso alla classe seconda."},
    {"  è stata ammessa alla classe terza.", "  è stato ammesso alla classe terza."},
    {"  è stata ammessa alla classe quarta.", " è stato ammesso alla classe quarta."},
    {" è stata ammessa alla classe quinta.", " è stato ammesso alla classe quinta."},
    {" è stata ammessa alla classe prima della Scuola Secondaria di I grado.",
     " è stato ammesso alla classe prima della Scuola Secondaria di I grado."},
};
const Coda AmmessoEsame = {"  è stata ammessa all'esame di Stato con il seguente voto: ",
                           "  è stato ammesso all'esame di Stato con il seguente voto: "};
const Coda AmmessoEsameSenzaVoto = {"  è stata ammessa all'esame di Stato.", "  è stato ammesso all'esame di Stato."};

// Tails for not admitted, by class 1 to 5; secondary classes above 3 use them too.
const Coda NonAmmessoPrimaria[] = {
    {",  su decisione motivata dei docenti della classe,  NON è stata ammessa alla classe seconda.",
     ",  su decisione motivata dei docenti della classe,  NON è stato ammesso alla classe seconda."},
    {",  su decisione motivata dei docenti della classe,  NON è stata ammessa alla classe terza.",
     ",  su decisione motivata dei docenti della classe,  NON è stato ammesso alla classe terza."},
    {",  su decisione motivata dei docenti della classe,  NON è stata ammessa alla classe quarta.",
     ",  su decisione motivata dei docenti della classe,  NON è stato ammesso alla classe quarta."},
    {",  su decisione motivata dei docenti della classe, NON è stata ammessa alla classe quinta.",
     ",  su decisione motivata dei docenti della classe,  NON è stato ammesso alla classe quinta."},
    {",  su decisione motivata dei docenti della classe,  NON è stata ammessa alla classe prima della Scuola "
     "Secondaria di I grado.",
     ",  su decisione motivata dei docenti della classe,  NON è stato ammesso alla classe prima della Scuola "
     "Secondaria di I grado."},
};
// Secondary tails for not admitted, by class 1 to 3; the third is the state exam.
const Coda NonAmmessoSecondaria[] = {
    {"  NON è stata ammessa alla classe seconda.", "  NON è stato ammesso alla classe seconda."},
    {"  NON è stata ammessa alla classe terza.", "  NON è stato ammesso alla classe terza."},
    {"  NON è stata ammessa all'esame di Stato.", "  NON è stato ammesso all'esame di Stato."},
};

// Whether the stored mean has no grade in it, and so gives no vote: Null, or 0 where no grade
// worth 0 ("0", "Zero", "NV") stands among the pupil's grades, since any other grade counted would
// have made it more. The grade grid stores 0 for a pupil without a mean, and a save of a sheet
// without grades stores 0 too.
bool mediaSenzaVoti(const db::Recordset &riga, const QVariant &media)
{
    if (media.isNull())
        return true;
    // Any nonzero mean holds a grade.
    if (media.toDouble() != 0)
        return false;
    for (const QString &campo : CampiVoto()) {
        try {
            // A grade worth 0 means the 0 mean is a real one, so it gives a vote of 0.
            if (ValoreVoto(riga.text(campo)) == 0)
                return false;
        } catch (const db::DbError &) {
            // A table without the field holds no grade in it.
        }
    }
    return true;
}

} // namespace

int VotoEsame(float media)
{
    const float intero = std::floor(media);
    // decimi is the first decimal rounded at the second: 7.46 gives 75 − 70 = 5, so the vote is 8;
    // 7.44 gives 74 − 70 = 4, so the vote is 7.
    const float decimi = std::nearbyint(media * 10.0f) - 10.0f * intero;
    return int(intero) + (decimi > 4.0f ? 1 : 0);
}

EsitoAmmissione ComponiTestoAmmissione(Modscheda2 &m)
{
    // Cleared first, so each early return leaves it empty rather than holding a sentence from an
    // earlier call.
    m.TestoAmmissione = QString("");
    const db::Recordset &riga = aperto(m.RstAlunni);
    const QString ammesso = riga.text(QStringLiteral("ammesso"));
    const QString sesso = riga.text(QStringLiteral("sex"));
    const QVariant classeValore = riga.value(QStringLiteral("classe"));
    // A Null class becomes 0, which the range check below rejects.
    const int classe = classeValore.isNull() ? 0 : classeValore.toInt();
    const bool secondaria = m.GradoScuola == QLatin1String("Scuola Secondaria di I grado");
    // These checks keep classe - 1 inside the five-entry tables and the sex inside the two
    // wordings of each tail.
    if ((ammesso != QLatin1String("si") && ammesso != QLatin1String("no"))
        || (sesso != QLatin1String("F") && sesso != QLatin1String("M")) || classe < 1 || classe > 5)
        return EsitoAmmissione::Nessuna;

    const bool femmina = sesso == QLatin1String("F");
    const auto testo = [femmina](const Coda &c) { return QString::fromUtf8(femmina ? c.f : c.m); };
    const QString inizio = (femmina ? QStringLiteral("l'alunna ") : QStringLiteral("l'alunno ")) + m.NomeAlunno;
    EsitoAmmissione esito = EsitoAmmissione::Composta;
    QString coda;
    if (ammesso == QLatin1String("si")) {
        // The third class of the secondary school leads to the state exam, with or without a vote.
        if (classe == 3 && secondaria) {
            const QVariant media = riga.value(QStringLiteral("media"));
            if (mediaSenzaVoti(riga, media)) {
                coda = testo(AmmessoEsameSenzaVoto);
                esito = EsitoAmmissione::SenzaVoto;
            } else {
                // A mean of 7.6 gives "… con il seguente voto: 8. ".
                coda = testo(AmmessoEsame) + QString::number(VotoEsame(media.toFloat())) + QStringLiteral(". ");
            }
        } else {
            coda = testo(AmmessoPrimaria[classe - 1]);
        }
    } else {
        // Secondary classes up to 3 take the three-entry secondary table; every other class takes
        // the primary table.
        coda = secondaria && classe <= 3 ? testo(NonAmmessoSecondaria[classe - 1])
                                         : testo(NonAmmessoPrimaria[classe - 1]);
    }
    m.TestoAmmissione = inizio + coda;
    return esito;
}
