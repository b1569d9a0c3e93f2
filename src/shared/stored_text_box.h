#pragma once

#include "shared/shown_pupil.h"

#include <QString>
#include <QStringList>
#include <optional>

class Modscheda2;
class QPlainTextEdit;

// A box that shows a stored text and lets the user change it before a print. The text it shows is
// a copy: another window may save the field meanwhile, so a box the user has not typed in shows
// and prints the text as stored now, and one he typed in keeps what he typed.
class CasellaArchivio {
public:
    CasellaArchivio() = default;
    explicit CasellaArchivio(QPlainTextEdit *casella) : m_casella(casella) {}

    // Shows the stored text.
    void mostra(const QString &salvato);
    // Whether the user changed the text since the box last showed a stored one.
    bool scritta() const;
    // Shows the stored text unless the user typed in the box.
    void aggiorna(const QString &salvato);
    // The same with field `campo` of the pupil shown, read from RstAlunni while it still stands on
    // him.
    void aggiornaDallAlunno(const Modscheda2 &m, const std::optional<RigaMostrata> &alunno, const QString &campo);

private:
    QPlainTextEdit *m_casella = nullptr;
    QString m_mostrato; // the stored text as the box shows it
};

// What was typed for `alunno` in a window's boxes and not saved, which the window cannot keep: the
// user is given `testi` (each "what it is: the text") to copy, in one message that opens with
// `motivo`, the reason ("%1" stands for the pupil). Nothing is shown when there is nothing to give.
void DaiTestiNonConservati(Modscheda2 &m, const QString &alunno, const QStringList &testi, const QString &motivo);
