/*
 * A plain-text box that lets the user type or paste only up to a character limit, counting the
 * selection as free room. impostaTesto goes through setPlainText, which bypasses both checks.
 * testo and impostaTesto convert between Qt's \n and CR LF.
 */
#include "libraries/objective_text_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace libraries {

CasellaObiettivi::CasellaObiettivi(int limite, QWidget *parent)
    : QPlainTextEdit(parent), m_limite(limite)
{
}

QString CasellaObiettivi::testo() const
{
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void CasellaObiettivi::impostaTesto(const QString &testo)
{
    setPlainText(QString(testo).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

int CasellaObiettivi::spazio() const
{
    const QTextCursor cursore = textCursor();
    // Example: limit 100, text of 98 and 5 selected gives 100 - 98 + 5 = 7, since typing replaces
    // the selection.
    return m_limite - int(toPlainText().size()) + int(cursore.selectionEnd() - cursore.selectionStart());
}

void CasellaObiettivi::keyPressEvent(QKeyEvent *event)
{
    // Keys without printable text, such as Backspace and the arrows, always pass, even at the
    // limit.
    const bool aggiunge = (!event->text().isEmpty() && event->text().at(0).isPrint())
                          || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (aggiunge && spazio() <= 0) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CasellaObiettivi::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    const int resta = spazio();
    // A paste is cut to the remaining room; with no room, nothing is inserted.
    if (resta > 0)
        insertPlainText(source->text().left(resta));
}

} // namespace libraries
