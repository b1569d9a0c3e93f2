/*
 * Catches errors that escape command handlers and event dispatch and turns each into one message
 * box. EseguiComando and Applicazione::notify both read the command's caption, run the work, and
 * on any exception call SegnalaErroreImprevisto. That function rethrows the current exception to
 * get its text and shows the message built by MessaggioErroreImprevisto.
 */
#include "platform/ui/application.h"

#include "platform/db/dberror.h"
#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include <exception>

namespace ui {

QString NomeComando(const QObject *origine)
{
    // Ampersands that mark keyboard mnemonics are removed, so the caption reads as shown.
    if (const auto *pulsante = qobject_cast<const QAbstractButton *>(origine))
        return QString(pulsante->text()).remove(QLatin1Char('&'));
    if (const auto *voce = qobject_cast<const QAction *>(origine))
        return QString(voce->text()).remove(QLatin1Char('&'));
    return QString();
}

QString MessaggioErroreImprevisto(const QObject *origine, const QString &comando, const QString &perche)
{
    const auto *controllo = qobject_cast<const QWidget *>(origine);
    // An origin that is not a widget, such as a QAction, has no window, so the message names no
    // window and still says that typed text is kept.
    const QWidget *finestra = controllo ? controllo->window() : nullptr;
    const QString titolo = finestra ? finestra->windowTitle() : QString();
    QString cosa = QStringLiteral("L'operazione richiesta");
    QString esito = QStringLiteral(" non è stata portata a termine per un errore: ");
    if (!comando.isEmpty()) {
        cosa = QStringLiteral("Il comando «") + comando + QStringLiteral("»");
        esito = QStringLiteral(" non è stato portato a termine per un errore: ");
    }
    if (!titolo.isEmpty())
        cosa += QStringLiteral(" della finestra «") + titolo + QStringLiteral("»");
    // A window the step hid before it failed no longer holds what was typed in it.
    const bool aperta = !finestra || finestra->isVisible();
    return cosa + esito + perche
           + (aperta ? QStringLiteral("\n\nIl programma continua: quello che hai scritto nelle finestre aperte è ancora lì.")
                     : QStringLiteral("\n\nIl programma continua."));
}

void SegnalaErroreImprevisto(const QObject *origine, const QString &comando)
{
    QString perche;
    try {
        // Rethrowing the exception being handled lets each catch pick its type. Called when no
        // exception is being handled, this throw calls std::terminate.
        throw;
    } catch (const db::DbError &e) {
        // DbError is caught before std::exception so that its own message is used.
        perche = e.message();
    } catch (const std::exception &e) {
        perche = QString::fromStdString(e.what());
    } catch (...) {
        perche = QStringLiteral("errore sconosciuto");
    }
    MsgBox(MessaggioErroreImprevisto(origine, comando, perche), Buttons::Ok, Icon::Critical);
}

bool EseguiComando(const QObject *origine, const std::function<void()> &gestore)
{
    const QString comando = NomeComando(origine);
    try {
        gestore();
        return true;
    } catch (...) {
        SegnalaErroreImprevisto(origine, comando);
        return false;
    }
}

Applicazione::Applicazione(int &argc, char **argv) : QApplication(argc, argv) {}

bool Applicazione::notify(QObject *destinatario, QEvent *evento)
{
    // A click or a key names the command as the user read it when he pressed it.
    const bool dellUtente = evento->isInputEvent();
    // For input events the caption is read before dispatch, since the handler may change it; for
    // other events it is read only after a failure.
    const QString comando = dellUtente ? NomeComando(destinatario) : QString();
    try {
        return QApplication::notify(destinatario, evento);
    } catch (...) {
        SegnalaErroreImprevisto(destinatario, dellUtente ? comando : NomeComando(destinatario));
    }
    // Reached only after an exception was reported; returning true marks the event as handled, so
    // the program goes on.
    return true;
}

} // namespace ui
