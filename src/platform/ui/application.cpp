#include "platform/ui/application.h"

#include "platform/db/dberror.h"
#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QWidget>
#include <exception>

namespace ui {

namespace {

// The message for an error `perche` that stopped the handling of an event of `destinatario`: what was
// not done, in which window, and why.
QString MessaggioErroreImprevisto(const QObject *destinatario, const QString &perche)
{
    const auto *controllo = qobject_cast<const QWidget *>(destinatario);
    const QWidget *finestra = controllo ? controllo->window() : nullptr;
    const QString titolo = finestra ? finestra->windowTitle() : QString();
    QString cosa = QStringLiteral("L'operazione richiesta");
    QString esito = QStringLiteral(" non è stata portata a termine per un errore: ");
    if (const auto *pulsante = qobject_cast<const QAbstractButton *>(destinatario);
        pulsante && !pulsante->text().isEmpty()) {
        cosa = QStringLiteral("Il comando «") + QString(pulsante->text()).remove(QLatin1Char('&')) + QStringLiteral("»");
        esito = QStringLiteral(" non è stato portato a termine per un errore: ");
    }
    if (!titolo.isEmpty())
        cosa += QStringLiteral(" della finestra «") + titolo + QStringLiteral("»");
    return cosa + esito + perche
           + QStringLiteral("\n\nIl programma continua: quello che hai scritto nelle finestre aperte è ancora lì.");
}

} // namespace

Applicazione::Applicazione(int &argc, char **argv) : QApplication(argc, argv) {}

bool Applicazione::notify(QObject *destinatario, QEvent *evento)
{
    QString perche;
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const db::DbError &e) {
        perche = e.message();
    } catch (const std::exception &e) {
        perche = QString::fromStdString(e.what());
    } catch (...) {
        perche = QStringLiteral("errore sconosciuto");
    }
    MsgBox(MessaggioErroreImprevisto(destinatario, perche), Buttons::Ok, Icon::Critical);
    return true;
}


} // namespace ui
