/*
 * Turns stored values into the words that the templates print: the day, month and year of a date
 * in Italian, the admission sentence, the codes of the board's rows and the name of the objectives
 * table. Every function is pure apart from its function-local static lists, which are built once
 * on first use and handed out by reference.
 */
#include "documents/document_texts.h"

namespace documenti {

namespace {

// 31 entries indexed by day minus one; the first is the ordinal "primo", as a date is written.
const QStringList &ParoleGiorni()
{
    static const QStringList parole = {
        QStringLiteral("primo"),        QStringLiteral("due"),          QStringLiteral("tre"),
        QStringLiteral("quattro"),      QStringLiteral("cinque"),       QStringLiteral("sei"),
        QStringLiteral("sette"),        QStringLiteral("otto"),         QStringLiteral("nove"),
        QStringLiteral("dieci"),        QStringLiteral("undici"),       QStringLiteral("dodici"),
        QStringLiteral("tredici"),      QStringLiteral("quattordici"),  QStringLiteral("quindici"),
        QStringLiteral("sedici"),       QStringLiteral("diciassette"),  QStringLiteral("diciotto"),
        QStringLiteral("diciannove"),   QStringLiteral("venti"),        QStringLiteral("ventuno"),
        QStringLiteral("ventidue"),     QStringLiteral("ventitre"),     QStringLiteral("ventiquattro"),
        QStringLiteral("venticinque"),  QStringLiteral("ventisei"),     QStringLiteral("ventisette"),
        QStringLiteral("ventotto"),     QStringLiteral("ventinove"),    QStringLiteral("trenta"),
        QStringLiteral("trentuno"),
    };
    return parole;
}

const QStringList &NomiMesi()
{
    static const QStringList nomi = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return nomi;
}

// 1 to 99 as the day table writes the numbers, "uno" for 1 (the day table's "primo" is the
// ordinal of the date, not the number).
QString NumeroInLettere(int n)
{
    // Only 1 to 99 are handled; AnnoInLettere passes just that range. 2 to 31 come straight from
    // the day table, e.g. 17 gives "diciassette".
    if (n == 1)
        return QStringLiteral("uno");
    if (n <= 31)
        return ParoleGiorni().at(n - 1);
    // Indexed by n / 10; entries 0 to 2 stay empty because n up to 31 has already returned.
    static const QStringList decine = {
        QString(), QString(), QString(), QStringLiteral("trenta"), QStringLiteral("quaranta"),
        QStringLiteral("cinquanta"), QStringLiteral("sessanta"), QStringLiteral("settanta"),
        QStringLiteral("ottanta"), QStringLiteral("novanta"),
    };
    const int unita = n % 10;
    QString decina = decine.at(n / 10);
    // Round tens return the tens word alone, e.g. 40 gives "quaranta".
    if (unita == 0)
        return decina;
    // "trentuno", "quarantotto": the tens lose their last vowel before "uno" and "otto".
    if (unita == 1 || unita == 8)
        decina.chop(1);
    static const QStringList cifre = {
        QString(), QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre"),
        QStringLiteral("quattro"), QStringLiteral("cinque"), QStringLiteral("sei"),
        QStringLiteral("sette"), QStringLiteral("otto"), QStringLiteral("nove"),
    };
    // 38: unita 8, "trenta" chopped to "trent", plus "otto" gives "trentotto"; 45 gives
    // "quarantacinque".
    return decina + cifre.at(unita);
}

} // namespace

QString AnnoInLettere(int anno)
{
    // A year outside 2000 to 2099 comes back as digits, e.g. 1999 gives "1999".
    if (anno < 2000 || anno > 2099)
        return QString::number(anno);
    if (anno == 2000)
        return QStringLiteral("Duemila");
    // 2010 gives "Duemilae" + "dieci" = "Duemilaedieci"; 2021 gives "Duemilaeventuno".
    return QStringLiteral("Duemilae") + NumeroInLettere(anno - 2000);
}

DataInLettere CifreLettere(const QDate &data)
{
    // Day and month index their tables at value minus one, so a valid date gives indexes 0 to 30
    // and 0 to 11.
    return {ParoleGiorni().at(data.day() - 1), NomiMesi().at(data.month() - 1), AnnoInLettere(data.year())};
}

bool TitoloIstituto(const QString &titolosc)
{
    // "Istituto Comprensivo": the first nine characters "Istituto " become "ISTITUTO " and,
    // trimmed, "ISTITUTO", so the result is true.
    return titolosc.left(9).toUpper().trimmed() == QLatin1String("ISTITUTO");
}

QString SeAmmessoOno(const QVariant &ammesso, const QVariant &sex, const QVariant &classe,
                     const QString &gradoScuola)
{
    // Only the exact text "si" counts as admitted; "Si" or null gives "NON ammess".
    QString testo = !ammesso.isNull() && ammesso.toString() == QLatin1String("si") ? QStringLiteral("Ammess")
                                                                                   : QStringLiteral("NON ammess");
    const QString sesso = sex.isNull() ? QString() : sex.toString();
    // "F" adds "a ", "M" adds "o "; any other value adds nothing.
    if (sesso == QLatin1String("F"))
        testo += QStringLiteral("a ");
    else if (sesso == QLatin1String("M"))
        testo += QStringLiteral("o ");
    bool numero = false;
    // A class that is null or does not read wholly as a number, such as "3A", returns only the
    // admission word and ending.
    const int anno = classe.isNull() ? 0 : classe.toInt(&numero);
    if (!numero)
        return testo;
    switch (anno) {
    case 1:
        return testo + QStringLiteral("alla classe seconda");
    case 2:
        return testo + QStringLiteral("alla classe terza");
    case 3:
        // Year 3 goes to the state exam in the lower secondary school, and to class four in any
        // other grade.
        return testo + (gradoScuola == QLatin1String("Scuola Secondaria di I grado")
                            ? QStringLiteral("all'esame di Stato")
                            : QStringLiteral("alla classe quarta"));
    case 4:
        return testo + QStringLiteral("alla classe quinta");
    // Year 5 goes on to the lower secondary school; years outside 1 to 5 return only the admission
    // word and ending.
    case 5:
        return testo + QStringLiteral("alla Scuola Sec. di I grado");
    default:
        return testo;
    }
}

const QStringList &CodiciRigheTabellone()
{
    // 33 codes in the order the board's rows are printed.
    static const QStringList codici = {
        QStringLiteral("Abc"), QStringLiteral("Acb"), QStringLiteral("Bca"), QStringLiteral("Bac"),
        QStringLiteral("Cab"), QStringLiteral("Cba"), QStringLiteral("Bcd"), QStringLiteral("Bdc"),
        QStringLiteral("Cbd"), QStringLiteral("Cdb"), QStringLiteral("Dbc"), QStringLiteral("Dcb"),
        QStringLiteral("Cde"), QStringLiteral("Ced"), QStringLiteral("Dce"), QStringLiteral("Ecd"),
        QStringLiteral("Edc"), QStringLiteral("Efg"), QStringLiteral("Egf"), QStringLiteral("Feg"),
        QStringLiteral("Fge"), QStringLiteral("Gef"), QStringLiteral("Gfe"), QStringLiteral("Hef"),
        QStringLiteral("Hfe"), QStringLiteral("Feh"), QStringLiteral("Fhe"), QStringLiteral("Ghf"),
        QStringLiteral("Ghj"), QStringLiteral("Gzj"), QStringLiteral("Gxj"), QStringLiteral("Bnm"),
        QStringLiteral("Klm"),
    };
    return codici;
}

QString TabellaObiettiviSelezionati(const QString &gradoScuola, int annoCorso)
{
    // Primary year 3 gives "obiettiviselelempri", secondary year 3 gives "obiettiviselmedie3"; any
    // other grade or year falls through to the empty string.
    if (gradoScuola == QLatin1String("Scuola Primaria")) {
        if (annoCorso == 1)
            return QStringLiteral("obiettiviselelemprima");
        if (annoCorso == 2 || annoCorso == 3)
            return QStringLiteral("obiettiviselelempri");
        if (annoCorso == 4 || annoCorso == 5)
            return QStringLiteral("obiettiviselelemsec");
    } else if (gradoScuola == QLatin1String("Scuola Secondaria di I grado")) {
        if (annoCorso == 1 || annoCorso == 2)
            return QStringLiteral("obiettiviselmedie12");
        if (annoCorso == 3)
            return QStringLiteral("obiettiviselmedie3");
    }
    return QString();
}

} // namespace documenti
