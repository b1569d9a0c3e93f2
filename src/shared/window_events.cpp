/*
 * Gives each window its own behaviour through an event-filter object parented to it, and keeps two
 * marks as dynamic properties on the window itself. ChiudiPerIlProgramma sets the closing reason
 * only while close() runs. The close filter calls the window's "Menù" action inside that call, and
 * the action can read the reason with ChiusaDalProgramma.
 */
#include "shared/window_events.h"

#include "shared/window_services.h"

#include <QAbstractButton>
#include <QEvent>
#include <QScopeGuard>
#include <QVariant>
#include <QWidget>

namespace {

// Names of dynamic properties. A property never set reads as an invalid QVariant, which is false
// or an empty text.
const char *const NonDellaSedeProprieta = "schede_nonDellaSede";
const char *const ChiusuraProprieta = "schede_chiusaDalProgramma";

// Turns the window's events into the window's own actions.
class EventiFinestra : public QObject {
public:
    EventiFinestra(QWidget &finestra, QEvent::Type tipo, std::function<void()> azione)
        : QObject(&finestra), m_finestra(finestra), m_tipo(tipo), m_azione(std::move(azione))
    {
        finestra.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        // Returning false lets every other event, and the activation event after its action, go on
        // to the window.
        if (oggetto != &m_finestra || evento->type() != m_tipo)
            return false;
        if (m_tipo != QEvent::Close) {
            m_azione();
            return false;
        }
        // The window is never destroyed, only hidden: "Menù" hides it when it may go.
        evento->ignore();
        // ignore() plus the true result stops Qt from hiding the window itself. A close of a
        // window that is already hidden runs no action.
        if (m_finestra.isVisible())
            m_azione();
        return true;
    }

private:
    QWidget &m_finestra;
    QEvent::Type m_tipo;
    std::function<void()> m_azione;
};

} // namespace

void ChiudiComeMenu(QWidget &finestra, std::function<void()> menu)
{
    new EventiFinestra(finestra, QEvent::Close, std::move(menu));
}

void ChiudiComeMenu(QWidget &finestra, QAbstractButton &menu)
{
    ChiudiComeMenu(finestra, [&menu] { PremiPulsante(menu); });
}

void AllAttivazione(QWidget &finestra, std::function<void()> azione)
{
    new EventiFinestra(finestra, QEvent::WindowActivate, std::move(azione));
}

void NonDellaSede(QWidget &finestra)
{
    finestra.setProperty(NonDellaSedeProprieta, true);
}

bool DellaSede(const QWidget &finestra)
{
    return !finestra.property(NonDellaSedeProprieta).toBool();
}

bool ChiudiPerIlProgramma(QWidget &finestra, const QString &motivo)
{
    finestra.setProperty(ChiusuraProprieta, motivo);
    // The guard clears the reason on every way out, an exception from close() included, so a later
    // close by the user reads empty.
    const auto dimentica = qScopeGuard([&finestra] { finestra.setProperty(ChiusuraProprieta, QVariant()); });
    finestra.close();
    // close() delivers the event at once, so visibility here tells whether the action hid the
    // window.
    return !finestra.isVisible();
}

QString ChiusaDalProgramma(const QWidget &finestra)
{
    return finestra.property(ChiusuraProprieta).toString();
}

bool PortaDavantiSeAperta(QWidget &finestra)
{
    if (!finestra.isVisible())
        return false;
    finestra.raise();
    finestra.activateWindow();
    return true;
}
