#include "common/cups_server.h"
#include "common/program_process.h"
#include "main/password.h"
#include "platform/ui/application.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    SenzaSistemaDiStampa();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ui::Applicazione app(argc, argv);
    ui::CaricaTraduzioneItaliana(app);
    ui::TestoSempliceOvunque(app);
    if (const int esito = EseguiCopiaDelProgramma(argc, argv); esito >= 0)
        return esito;
    // Password hashing at its real cost is checked by its own test; elsewhere it only slows.
    ImpostaCostoHash(CostoHash::Minimo);
    ::testing::InitGoogleTest(&argc, argv);
    const int esito = RUN_ALL_TESTS();
    ChiudiStampantiDiProva();
    return esito;
}
