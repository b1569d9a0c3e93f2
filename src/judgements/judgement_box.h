#pragma once

#include "judgements/last_insertion.h"

#include <QObject>
#include <functional>

class QPlainTextEdit;

namespace giudizi {

// The judgement box of a composing window together with its last insertion. The window makes its
// own changes through here; any other change of the text (typing, a paste from the keyboard,
// another window writing into the box) forgets the last insertion and says so.
class CasellaGiudizio : public QObject {
    Q_OBJECT
public:
    explicit CasellaGiudizio(QPlainTextEdit *casella);

    QString testo() const;
    const UltimoInserimento &inserimento() const { return m_inserimento; }

    // Appends `inserito` at the end and keeps it as the last insertion.
    void Inserisci(const QString &inserito);
    // Replaces the whole text and keeps its `lunghezza` characters from `inizio` as the last
    // insertion (a punctuation mark put in after the blanks are taken off the text).
    void SostituisciConInserimento(const QString &testo, qsizetype inizio, qsizetype lunghezza);
    // Replaces the whole text (another pupil, a paste, a clear): the last insertion is forgotten.
    void Sostituisci(const QString &testo);
    // Rewrites the text character for character (endings, capitals): the last insertion follows.
    void Trasforma(const QString &testo);
    // The box written from outside by `mostra` (a stored value shown again, then what the user had
    // typed, kept): the last insertion stays when the text ends as it was.
    void MostraDiNuovo(const std::function<void()> &mostra);
    // Removes the last insertion when it still stands where it went in; false when it does not,
    // and then nothing changes but the insertion is forgotten.
    bool Annulla();

signals:
    // The last insertion can no longer be undone.
    void inserimentoDimenticato();

private:
    void scrivi(const QString &testo);
    void dimentica();

    QPlainTextEdit *m_casella;
    UltimoInserimento m_inserimento;
    bool m_scriveLaFinestra = false;
};

} // namespace giudizi
