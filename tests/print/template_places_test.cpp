// The report card printed from the shipped templates in every print mode that fills them, every kind
// of term and term, for a primary and a lower-secondary school, on one side and on both: no template
// lacks a place for a value the program writes, so the run names none.

#include "print_fixture.h"

#include "platform/ui/dialogs.h"
#include "print/fimpostastampa.h"
#include "print/print_modes.h"
#include "print/printer_pages/mode_check.h"
#include "print/stampanti.h"

#include <QDate>
#include <QPushButton>

namespace {

class PostiDeiModelli : public PrintFixture {
protected:
    void SetUp() override
    {
        CopiaModelliSpediti(dati.path());
        // What the office makes of the documents does not matter here: a stand-in makes a page of each
        // at once (a page that names no pupil holds a paragraph all the same).
        m.ImpostazioniSpool.office = nullptr;
        m.ImpostazioniSpool.warmOffice = false;
        m.ImpostazioniSpool.officeProgram = converter.program;
    }
    StandInConverter converter{dati.path(), {QStringLiteral("Rossi"), QStringLiteral("par")}};
};

} // namespace

TEST_F(PostiDeiModelli, NoShippedTemplateLacksAPlaceForAValueInAnyModeOrTerm)
{
    QList<QVariantMap> righe;
    for (int termine = 1; termine <= 3; ++termine)
        righe << QVariantMap{{"cognome", "Rossi"},      {"nome", "Ada"},          {"sex", "F"},
                             {"quadrimestre", termine}, {"classe", 3},            {"sezione", "A"},
                             {"anno", "2008_09"},       {"natoa", "Prato"},       {"data_nascita", QDate(1999, 5, 3)},
                             {"data", QDate(2009, 1, 30)}, {"giudizio", "Giudizio."}, {"nummatopz", 0},
                             {"ammesso", "si"},         {"ita", "8"},             {"mat", "10"}};
    creaClasseStampa(righe);
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    int stampe = 0;
    for (const char *trimQuad : {"QUADRIMESTRE", "TRIMESTRE"})
        for (int termine = 1; termine <= (QLatin1String(trimQuad) == QLatin1String("TRIMESTRE") ? 3 : 2); ++termine)
            for (const char *grado : {"Scuola Primaria", "Scuola Secondaria di I grado"})
                for (int modo : {0, 1, 3, 4, 11, 12})
                    for (int lati : modo < 4 ? QList<int>{0, 1} : QList<int>{3, 4}) {
                        const std::string quale = std::string(trimQuad) + std::to_string(termine) + " " + grado
                                                  + " mode " + std::to_string(modo) + " sides " + std::to_string(lati);
                        if (print::SequenzaModalita(modo, lati, QLatin1String(trimQuad), termine).pagine().isEmpty()
                            || print::RifiutoModalitaStampa(modo, termine))
                            continue;
                        m.TrimQuad = QLatin1String(trimQuad);
                        m.GradoScuola = QLatin1String(grado);
                        m.RectoVerso = qint16(lati);
                        modalita(modo);
                        apriTermine(termine);
                        m.NrTriQua = qint16(termine);
                        dialogs->clear();
                        w.ApriScheda();
                        const qsizetype prima = m.Stampa().spool().delivered().size();
                        w.CMDSTAMPA->click();
                        ++stampe;
                        EXPECT_GT(m.Stampa().spool().delivered().size(), prima)
                            << quale << ": " << dialogs->texts().join('\n').toStdString();
                        for (const QString &detto : dialogs->texts()) {
                            EXPECT_FALSE(detto.contains(QStringLiteral("Nel modello"))) << quale << ": " << detto.toStdString();
                        }
                    }
    EXPECT_EQ(stampe, 60);
}
