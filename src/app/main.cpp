/*
 * Starts the program: sets up the application and its Italian text, builds the shared state over
 * the data folder, opens the windows through AvviaProgramma and runs the event loop.
 */
#include "main/favvio.h"
#include "platform/ui/application.h"
#include "platform/ui/widgets.h"
#include "shared/state.h"

#include <QApplication>
#include <QDir>

// schede [data folder]: the data folder is perschedafine beside the program unless another is given.
int main(int argc, char **argv)
{
    ui::Applicazione app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Schede di valutazione"));
    ui::CaricaTraduzioneItaliana(app);
    ui::TestoSempliceOvunque(app);

    const QStringList argomenti = QApplication::arguments();
    // A folder given on the command line is made absolute against the current directory.
    const QString cartellaDati = argomenti.size() > 1
                                     ? QDir(argomenti.at(1)).absolutePath()
                                     : QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("perschedafine"));

    Modscheda2 m(cartellaDati);
    Favvio *favvio = AvviaProgramma(m);
    if (!favvio)
        return 1;
    const int esito = app.exec();
    // FineRegolare runs only when the event loop ended with 0.
    if (esito == 0)
        favvio->FineRegolare();
    return esito;
}
