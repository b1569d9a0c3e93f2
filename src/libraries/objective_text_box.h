#pragma once

#include <QPlainTextEdit>

namespace libraries {

// The objective editor's text box: what the user types or pastes stops at `limite` characters;
// a text put in by the program is kept whole. The text comes and goes with CR LF line ends, as
// the selection tables store it.
class CasellaObiettivi : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CasellaObiettivi(int limite, QWidget *parent = nullptr);

    QString testo() const;
    void impostaTesto(const QString &testo);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Characters that may still be added in place of the selection.
    int spazio() const;
    int m_limite;
};

} // namespace libraries
