#pragma once

#include "common/converters.h"
#include "common/fixtures.h"
#include "common/pdf_words.h"
#include "common/printing.h"
#include "print/word_pages/segnalibri.h"
#include "shared/state.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>

// A program in the test's folder that writes its arguments to `<program>.args` and prints `output`.
QString fakeProgram(const QString &folder, const QString &name, const QString &output, int exitCode);

// What a filler wrote in a bookmark, or NonScritto when it left the bookmark alone.
inline const QString NonScritto = QStringLiteral("<non scritto>");
inline QVariant ValoreScritto(const print::Segnalibri &s, const QString &nome)
{
    for (const auto &[n, v] : s)
        if (n == nome)
            return v;
    return NonScritto;
}

// The bookmarks a filler writes, in its order; with a filter only the names it matches.
inline QStringList NomiScritti(const print::Segnalibri &s,
                               const QRegularExpression &filtro = QRegularExpression(QStringLiteral(".")))
{
    QStringList out;
    for (const auto &p : s)
        if (filtro.match(p.first).hasMatch())
            out << p.first;
    return out;
}

// Where a later term's value is drawn on row r of an N-row grade page (mm from the top).
double Y(int n, int r);

// The paragraph that begins with the word `secondo` starts a line of its own on the page, below the
// one that begins with `primo` and at its left edge.
void ExpectDueCapoversi(const QList<Parola> &parole, int pagina, const QString &primo, const QString &secondo);

// A site as the program ships it (the tables scuola, Stampa, StampaVoti and datibase of DBscuola.mdb
// made from the shipped sources, site "ScuolaDiRiserva", a primary school with quadrimesters) and
// one class of it, opened at a term with RstAlunni on its first pupil.
class PrintFixture : public SharedStateTest {
protected:
    PrintFixture();

    static inline const QString Classe = QStringLiteral("3A_2008_09_ScuolaDiRiserva");
    // Makes the class with the pupils (field → value; "quadrimestre" 1 when not given).
    void creaClasseStampa(const QList<QVariantMap> &alunni);
    // Opens RstAlunni on the class's rows of the term, by surname, on the first row.
    void apriTermine(int termine);
    // Writes a field of the site's Stampa or StampaVoti row.
    void scriviStampa(const QString &campo, const QVariant &valore);
    void scriviLayout(const QString &campo, const QVariant &valore);
    // The print mode chosen, as the print-mode window stores it.
    void modalita(int modo);
    // A selection table of objectives for the class's year with one row (column → objectives).
    void obiettivi(const QString &tabella, const QVariantMap &colonne);
};
