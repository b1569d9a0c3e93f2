/*
 * Builds the class grade grid and fits its printed column widths to the page. The headings are two
 * title cells, the page-2 and page-3 subject names from the print layout, "media", and "Rel" when
 * needed. For each pupil row, CompilaGriglia lays out the sheet, then looks each subject up by
 * putting its heading into m.MateriaCercata and reading m.VotoMateria back. Along the way it
 * writes a missing religion grade or mean back into RstAlunni.
 */
#include "grades/grade_grid.h"

#include "grades/grade_scale.h"
#include "grades/sheet_model.h"
#include "platform/db/recordset.h"
#include "shared/class_table.h"
#include "shared/grid_print.h"
#include "shared/print_layout.h"
#include "shared/state.h"
#include "shared/subjects.h"
#include "shared/values.h"

#include <algorithm>
#include <cmath>

namespace {

int righePagina(const db::Recordset &layout, const char *campo)
{
    // The stored row count is kept within 0..RigheMassimePagina, so a negative count gives no
    // columns.
    return std::clamp<int>(Intero16(layout.value(QString::fromLatin1(campo))), 0, RigheMassimePagina);
}

void scrivi(db::Recordset &riga, const QString &campo, const QVariant &valore)
{
    // Each call stores one field through its own edit and update.
    riga.edit();
    riga.setValue(campo, valore);
    riga.update();
}

} // namespace

GrigliaVoti CompilaGriglia(Modscheda2 &m)
{
    GrigliaVoti g;
    const db::Recordset &layout = aperto(m.RstStampaVoti);
    const int p2 = righePagina(layout, "numrighepag1");
    const int p3 = righePagina(layout, "numrighepag2");
    // The "Rel" column appears only when religion is outside the layout.
    const bool colonnaReligione = m.Religio == QLatin1String("no");

    db::Recordset &alunni = aperto(m.RstAlunni);
    const bool vuota = alunni.recordCount() == 0;
    if (!vuota) {
        alunni.moveLast();
        alunni.moveFirst();
    }

    // "TRIMESTRE" gives "Trim"; any other value gives "Quad".
    const QString periodo = m.TrimQuad == QLatin1String("TRIMESTRE") ? QStringLiteral("Trim") : QStringLiteral("Quad");
    if (vuota) {
        // With no pupil rows, the titles come from the class name. The section is its second
        // character, so for "3B" the second title ends "^ B".
        g.intestazioni << QString::number(m.NrTriQua) + QStringLiteral("°") + periodo + QStringLiteral(" - ")
                              + CodiceAnnoDi(m.NomeClasse)
                       << QStringLiteral("Classe ") + QString::number(AnnoCorsoDi(m.NomeClasse))
                              + QStringLiteral("^ ") + m.NomeClasse.mid(1, 1);
    } else {
        g.intestazioni << alunni.text(QStringLiteral("quadrimestre")) + QStringLiteral("°") + periodo
                              + QStringLiteral(" - ") + alunni.text(QStringLiteral("anno"))
                       << QStringLiteral("Classe ") + alunni.text(QStringLiteral("classe")) + QStringLiteral("^ ")
                              + alunni.text(QStringLiteral("sezione"));
    }
    // Subject names are read from consecutive layout fields, starting at PrimoCampoPag2 for page 2
    // and PrimoCampoPag3 for page 3.
    for (int i = 0; i < p2; ++i)
        g.intestazioni << layout.value(PrimoCampoPag2 + i).toString();
    for (int i = 0; i < p3; ++i)
        g.intestazioni << layout.value(PrimoCampoPag3 + i).toString();
    g.intestazioni << QStringLiteral("media");
    if (colonnaReligione)
        g.intestazioni << QStringLiteral("Rel");
    if (vuota)
        return g;

    for (alunni.moveFirst(); !alunni.eof(); alunni.moveNext()) {
        // Laying out the pupil's sheet loads what the lookup needs (the number of optional subjects).
        CreaFoglioVoti(m);
        QStringList riga = {alunni.text(QStringLiteral("cognome")), alunni.text(QStringLiteral("nome"))};
        // Cells 0 and 1 of the headings are the titles, so the subject headings run from index 2
        // for p2 + p3 entries. They line up with the surname and first name cells of each pupil
        // row.
        for (int j = 2; j < 2 + p2 + p3; ++j) {
            m.MateriaCercata = g.intestazioni[j];
            CercaVotoMateria(m);
            riga << TrasformaVoti(TestoOAsterisco(m.VotoMateria));
        }
        const QString econ = alunni.text(QStringLiteral("econ"));
        // The "*" is written into the recordset, not only into the grid.
        if (econ == QLatin1String("no") || alunni.value(QStringLiteral("rel")).isNull())
            scrivi(alunni, QStringLiteral("rel"), QStringLiteral("*"));
        if (alunni.value(QStringLiteral("media")).isNull())
            scrivi(alunni, QStringLiteral("media"), 0);
        riga << TestoMedia(alunni.value(QStringLiteral("media")));
        if (colonnaReligione)
            riga << TrasformaVoti(alunni.text(QStringLiteral("rel")))
                        + (econ == QLatin1String("AAIRC") ? QStringLiteral("*") : QString());
        g.righe << riga;
    }
    // Leaves RstAlunni on its first pupil for the caller.
    alunni.moveFirst();
    return g;
}

QList<int> LarghezzeStampaGriglia(const QList<int> &pixel, double larghezzaUtileTwip, double spazioTwip)
{
    // The table takes half a spacing, and each column takes its width in twips plus one spacing.
    double totale = spazioTwip / 2;
    double colonne = 0;
    for (int p : pixel) {
        totale += p * TwipPerPixel + spazioTwip;
        colonne += p * TwipPerPixel;
    }
    // Widths that already fit, or widths that are all zero, come back unchanged.
    if (totale <= larghezzaUtileTwip || colonne <= 0)
        return pixel;
    // The scale compares twips with twips. For example, 10000 twips of columns with 8000 available
    // gives 0.8, so a 100 pixel column becomes 80.
    const double disponibile = larghezzaUtileTwip - spazioTwip / 2 - spazioTwip * pixel.size();
    // When the spacing alone fills the page, the factor is 0 and every column becomes 0 wide.
    const double fattore = std::max(disponibile, 0.0) / colonne;
    QList<int> ridotte;
    for (int p : pixel)
        ridotte << int(std::floor(p * fattore));
    return ridotte;
}
