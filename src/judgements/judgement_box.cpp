/*
 * Keeps track of the last insertion into a judgement box. Changes the window makes through these
 * methods set m_scriveLaFinestra, so the contentsChange handler leaves the insertion alone; any
 * other change, such as typing, forgets it and emits inserimentoDimenticato.
 */
#include "judgements/judgement_box.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

namespace giudizi {

CasellaGiudizio::CasellaGiudizio(QPlainTextEdit *casella)
    : QObject(casella), m_casella(casella)
{
    connect(m_casella->document(), &QTextDocument::contentsChange, this, [this] {
        if (!m_scriveLaFinestra)
            dimentica();
    });
}

QString CasellaGiudizio::testo() const
{
    return m_casella->toPlainText();
}

void CasellaGiudizio::Inserisci(const QString &inserito)
{
    const QScopedValueRollback guardia(m_scriveLaFinestra, true);
    // The insertion starts at the old length, since it is appended at the end: appending "
    // lavorato" to "Ha" gives start 2 and length 9.
    const qsizetype inizio = testo().size();
    QTextCursor cursore(m_casella->document());
    cursore.movePosition(QTextCursor::End);
    cursore.insertText(inserito);
    m_inserimento.Registra(inizio, inserito);
}

void CasellaGiudizio::SostituisciConInserimento(const QString &testo, qsizetype inizio, qsizetype lunghezza)
{
    scrivi(testo);
    // The insertion recorded is the slice of the new text at inizio with lunghezza characters.
    m_inserimento.Registra(inizio, testo.mid(inizio, lunghezza));
}

void CasellaGiudizio::Sostituisci(const QString &testo)
{
    scrivi(testo);
    dimentica();
}

void CasellaGiudizio::Trasforma(const QString &nuovo)
{
    const QString vecchio = testo();
    // For identical text nothing is written, and the insertion is kept.
    if (nuovo == vecchio)
        return;
    scrivi(nuovo);
    m_inserimento.Segui(vecchio, nuovo);
    // If the insertion is lost, only the signal is emitted here.
    if (!m_inserimento.Valido())
        emit inserimentoDimenticato();
}

void CasellaGiudizio::MostraDiNuovo(const std::function<void()> &mostra)
{
    const QString prima = testo();
    {
        const QScopedValueRollback guardia(m_scriveLaFinestra, true);
        mostra();
    }
    // The insertion is forgotten only when the shown text actually changed.
    if (testo() != prima)
        dimentica();
}

bool CasellaGiudizio::Annulla()
{
    // When the recorded insertion is no longer found in the text, it is forgotten and nothing is
    // removed.
    if (!m_inserimento.Presente(testo())) {
        dimentica();
        return false;
    }
    const QScopedValueRollback guardia(m_scriveLaFinestra, true);
    QTextCursor cursore(m_casella->document());
    cursore.setPosition(int(m_inserimento.InizioInserimento()));
    cursore.setPosition(int(m_inserimento.InizioInserimento() + m_inserimento.LunghezzaInserimento()),
                        QTextCursor::KeepAnchor);
    cursore.removeSelectedText();
    m_inserimento.Dimentica();
    return true;
}

void CasellaGiudizio::scrivi(const QString &testo)
{
    const QScopedValueRollback guardia(m_scriveLaFinestra, true);
    m_casella->setPlainText(testo);
}

void CasellaGiudizio::dimentica()
{
    m_inserimento.Dimentica();
    emit inserimentoDimenticato();
}

} // namespace giudizi
