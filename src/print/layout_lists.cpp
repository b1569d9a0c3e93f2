/*
 * Fixed data and small calculations for laying out subject lists. It spaces rows evenly, gives
 * default subject lists for each school grade and row count, and keeps a fixed catalogue of
 * subject names. It also counts and warns about optional subjects, and converts window positions
 * by FattoreFacsimile.
 */
#include "print/layout_lists.h"

#include "shared/values.h"

#include <cmath>

namespace print {

QList<double> RigheUniformi(int n)
{
    QList<double> righe;
    // Fewer than two rows gives an empty list, which also avoids dividing by zero below.
    if (n < 2)
        return righe;
    const int primo = 22 - n;
    // The integer division may leave the last row short of 84 + n. For n = 6: the first row is 16,
    // the step is (90 − 16) / 5 = 14, and the rows are 16, 30, 44, 58, 72, 86. For n = 2 the rows
    // are 20 and 86.
    const int passo = ((84 + n) - primo) / (n - 1);
    for (int i = 0; i < n; ++i)
        righe << primo + i * passo;
    return righe;
}

std::optional<ElencoMaterie> ElencoPredefinito(const QString &gradoScuola, int righePag2)
{
    const QString ita = QStringLiteral("Italiano"), ing = QStringLiteral("Inglese");
    const QString lingua2 = QStringLiteral("(Seconda lingua comunitaria)");
    const QString sto = QStringLiteral("Storia, Cittadinanza e Costituzione"), geo = QStringLiteral("Geografia");
    const QString mat = QStringLiteral("Matematica"), sci = QStringLiteral("Scienze");
    const QString tec = QStringLiteral("Tecnologia"), inf = QStringLiteral("Informatica");
    const QString mus = QStringLiteral("Musica"), arte = QStringLiteral("Arte e Immagine");
    const QString mot = QStringLiteral("Scienze motorie e sportive"), comp = QStringLiteral("Comportamento");
    const QString rel = QStringLiteral("Religione Cattolica");
    const QString o1 = QStringLiteral("(Opzionale 1)"), o2 = QStringLiteral("(Opzionale 2)");
    const QString o3 = QStringLiteral("(Opzionale 3)"), o4 = QStringLiteral("(Opzionale 4)");
    if (gradoScuola == QLatin1String("Scuola Primaria")) {
        // Each list has righePag2 names. Any count above the largest handled one is capped at it,
        // and only the capped lists include Religione Cattolica.
        if (righePag2 == 6)
            return ElencoMaterie{{ita, ing, sto, geo, mat, sci}, {tec, mus, arte, mot, comp, o1}};
        if (righePag2 == 7)
            return ElencoMaterie{{ita, ing, sto, geo, mat, sci, tec}, {mus, arte, mot, comp, o1, o2, o3}};
        if (righePag2 >= 8)
            return ElencoMaterie{{ita, ing, sto, geo, mat, sci, tec, mus}, {arte, mot, comp, rel, o1, o2, o3, o4}};
    } else if (gradoScuola == QLatin1String("Scuola Secondaria di I grado")) {
        if (righePag2 == 7)
            return ElencoMaterie{{ita, ing, lingua2, sto, geo, mat, sci}, {tec, inf, mus, arte, mot, comp, o1}};
        if (righePag2 == 8)
            return ElencoMaterie{{ita, ing, lingua2, sto, geo, mat, sci, tec}, {inf, mus, arte, mot, comp, o1, o2, o3}};
        if (righePag2 >= 9)
            return ElencoMaterie{{ita, ing, lingua2, sto, geo, mat, sci, tec, inf},
                                 {mus, arte, mot, comp, rel, o1, o2, o3, o4}};
    }
    // Any other grade, or fewer rows than the smallest handled count (6 for primary, 7 for
    // secondary), gives no default.
    return std::nullopt;
}

const QStringList &CatalogoMaterie()
{
    // The catalogue is built on the first call and shared afterwards, so the returned reference
    // stays valid.
    static const QStringList catalogo = {
        QStringLiteral("Italiano"),
        QStringLiteral("Inglese"),
        QStringLiteral("(Seconda lingua comunitaria)"),
        QStringLiteral("Storia, Cittadinanza e Costituzione"),
        QStringLiteral("Storia"),
        QStringLiteral("Cittadinanza e Costituzione"),
        QStringLiteral("Geografia"),
        QStringLiteral("Matematica"),
        QStringLiteral("Scienze"),
        QStringLiteral("Tecnologia"),
        QStringLiteral("Informatica"),
        QStringLiteral("Tecnologia e Informatica"),
        QStringLiteral("Musica"),
        QStringLiteral("Arte e Immagine"),
        QStringLiteral("Attività fisica e sportiva"),
        QStringLiteral("Scienze motorie e sportive"),
        QStringLiteral("Religione Cattolica"),
        QStringLiteral("Comportamento"),
        QStringLiteral("(Opzionale 1)"),
        QStringLiteral("(Opzionale 2)"),
        QStringLiteral("(Opzionale 3)"),
        QStringLiteral("(Opzionale 4)"),
        QStringLiteral("Ed. alla Convivenza civ."),
        QStringLiteral("Educazione alla cittadinanza"),
        QStringLiteral("Educazione stradale"),
        QStringLiteral("Educazione ambientale"),
        QStringLiteral("Educazione alla salute"),
        QStringLiteral("Educazione alimentare"),
        QStringLiteral("Educazione all'affettività"),
        QStringLiteral("(Altra disciplina 1)"),
        QStringLiteral("(Altra disciplina 2)"),
        QStringLiteral("Area linguistica"),
        QStringLiteral("Area storico-geografica"),
        QStringLiteral("Area scientifica"),
        QStringLiteral("Area linguaggi non verbali"),
        QStringLiteral("Area motoria"),
        QStringLiteral("Area tecnico-pratica"),
    };
    return catalogo;
}

int ContaOpzionali(const QStringList &pagina2, int righePag2, const QStringList &pagina3, int righePag3)
{
    int conta = 0;
    const auto conta_ = [&conta](const QStringList &nomi, int righe) {
        // Only the first `righe` names are counted, and never more than the list holds. A prefix
        // test matches every "(Opzionale n)" entry.
        for (int i = 0; i < righe && i < nomi.size(); ++i)
            if (nomi[i].left(5) == QLatin1String("(Opzi"))
                ++conta;
    };
    conta_(pagina2, righePag2);
    conta_(pagina3, righePag3);
    return conta;
}

std::optional<QString> PromemoriaOpzionale(const QString &nome)
{
    // Names other than optionals 2 to 4 get no reminder.
    if (nome == QLatin1String("(Opzionale 2)"))
        return QStringLiteral("Prima di inserire '(Opzionale 2)' controlla se hai già inserito '(Opzionale 1)'");
    if (nome == QLatin1String("(Opzionale 3)"))
        return QStringLiteral("Prima di inserire '(Opzionale 3)' controlla se hai già inserito '(Opzionale 1 e 2)'");
    if (nome == QLatin1String("(Opzionale 4)"))
        return QStringLiteral("Prima di inserire '(Opzionale 4)' controlla se hai già inserito '(Opzionale 1, 2 e 3)'");
    return std::nullopt;
}

int LetturaTroncata(double posizioneFinestra)
{
    // Truncates toward zero: a product of 12.7 gives 12, and −12.7 gives −12. LetturaArrotondata
    // converts the same product through Intero16 instead.
    return int(std::trunc(posizioneFinestra * FattoreFacsimile));
}

int LetturaArrotondata(double posizioneFinestra)
{
    return Intero16(posizioneFinestra * FattoreFacsimile);
}

} // namespace print
