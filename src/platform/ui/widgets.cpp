/*
 * Helpers that create named controls and make fonts bold, plus two settings made once on the
 * application: an event filter that keeps every label's text plain, and the Italian translation of
 * Qt's own strings.
 */
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

namespace ui {

QPushButton *Pulsante(QWidget *genitore, const QString &nome, const QString &didascalia)
{
    // The parent owns the new control, which is found by the name set here.
    return Nominato(new QPushButton(didascalia, genitore), nome);
}

QLabel *Etichetta(QWidget *genitore, const QString &nome, const QString &testo)
{
    auto *etichetta = Nominato(new QLabel(testo, genitore), nome);
    // Plain at once, whether or not TestoSempliceOvunque was installed.
    etichetta->setTextFormat(Qt::PlainText);
    return etichetta;
}

QGroupBox *Cornice(QWidget *genitore, const QString &nome, const QString &titolo)
{
    return Nominato(new QGroupBox(titolo, genitore), nome);
}

void Grassetto(QWidget *controllo, int punti)
{
    QFont f = controllo->font();
    f.setBold(true);
    // Zero or a negative size keeps the font's current size.
    if (punti > 0)
        f.setPointSize(punti);
    controllo->setFont(f);
}

namespace {

// Labels guess rich text from their content; a label is made plain before it is first shown.
class EtichetteSemplici : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        // Polish arrives before a widget is first shown, so the format is set before any text is
        // drawn, and later setText calls keep it.
        if (evento->type() == QEvent::Polish)
            if (auto *etichetta = qobject_cast<QLabel *>(oggetto))
                etichetta->setTextFormat(Qt::PlainText);
        // Returning false lets every event go on to its target; the filter only adjusts labels.
        return false;
    }
};

} // namespace

void TestoSempliceOvunque(QApplication &app)
{
    // The filter is parented to the application, which deletes it.
    app.installEventFilter(new EtichetteSemplici(&app));
}

void CaricaTraduzioneItaliana(QApplication &app)
{
    auto *traduzione = new QTranslator(&app);
    // Looks for the qtbase translation for Italian in Qt's translations folder. When none loads,
    // nothing is installed and the buttons keep Qt's default language.
    if (traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduzione);
}

} // namespace ui
