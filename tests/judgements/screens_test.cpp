/*
 * Fills the mode-1 rigid table and the exam table with six areas of twelve long phrases, and the
 * flexible table with thirty descriptors. Each judgement window therefore opens with full lists.
 * ControllaSchermo is then given each window with its class name.
 */
#include "common/screens.h"
#include "judgement_fixtures.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "platform/db/database.h"

#include <QPlainTextEdit>

namespace {

class JudgementScreens : public JudgementTest {
protected:
    JudgementScreens()
    {
        // Each row is area, order, title and opening words only on order 0, then a phrase of
        // realistic length.
        QList<QVariantList> righe;
        for (int area = 1; area <= 6; ++area)
            for (int ordine = 0; ordine < 12; ++ordine)
                righe << QVariantList{area, ordine, ordine == 0 ? QVariant(QStringLiteral("Area %1").arg(area)) : QVariant(),
                                        ordine == 0 ? QVariant(QStringLiteral("L'alunn#")) : QVariant(),
                                        QStringLiteral("frase %1 dell'area %2, lunga quanto una frase vera dei "
                                                       "descrittori che la scuola usa.")
                                            .arg(ordine)
                                            .arg(area)};
        // The rigid and exam windows read the same layout, so one list of rows serves both tables.
        for (const char *tabella : {"classeAq1", "colloquioesame"})
            creaTabellaIndicatori(*m.DBIndicatori, tabella, righe);
        QList<QVariantList> frasi;
        for (int ordine = 0; ordine < 30; ++ordine)
            frasi << QVariantList{ordine, QStringLiteral("descrittore %1 del modello flessibile").arg(ordine)};
        creaTabellaDescrittori(*m.DBIndicatori, "socioaffettiv1", frasi);
    }
};

TEST_F(JudgementScreens, EveryJudgementWindowFitsTheSmallScreenAndUsesTheLargeOne)
{
    FschedaRIGID &rigida = apriRigida(1);
    rigida.RTextB1->setPlainText("L'alunno si è inserito bene nel gruppo classe.");
    ControllaSchermo(rigida, QStringLiteral("FschedaRIGID"));
    // Each window is hidden after its check, so only one is on screen when the next is measured.
    rigida.hide();

    Fscheda2 &flessibile = apriFlessibile(1);
    ControllaSchermo(flessibile, QStringLiteral("Fscheda2"));
    flessibile.hide();

    // The exam window is opened only after term 2 is loaded.
    apriTermine(2);
    Fesame &esame = apriEsame(1);
    ControllaSchermo(esame, QStringLiteral("Fesame"));
}

} // namespace
