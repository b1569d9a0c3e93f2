#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Schede di valutazione"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Schede di valutazione"));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
