#pragma once

#include <QString>
#include <optional>

namespace giudizi {

// The last insertion into a judgement, which one level of undo removes. It keeps the inserted text
// itself beside its place, so that an undo removes that text only while it still stands where it
// went in: never text of another pupil, of a paste or of a hand edit.
class UltimoInserimento {
public:
    // `inserito` went into the judgement at character position `inizio`.
    void Registra(qsizetype inizio, const QString &inserito);
    void Dimentica();

    bool Valido() const { return m_valido; }
    qsizetype InizioInserimento() const { return m_inizio; }
    qsizetype LunghezzaInserimento() const { return m_inserito.size(); }

    // True while `testo` holds the insertion where it went in.
    bool Presente(const QString &testo) const;
    // `testo` without the insertion, which is then forgotten; nothing when it is not there.
    std::optional<QString> Annulla(const QString &testo);
    // Follows a change of the whole text that keeps every character in its place (endings,
    // capitals): the insertion is read again from the new text. Any other change forgets it.
    void Segui(const QString &prima, const QString &dopo);

private:
    bool m_valido = false;
    qsizetype m_inizio = 0;
    QString m_inserito;
};

} // namespace giudizi
