#pragma once

#include <QString>
#include <stdexcept>

// A transfer that stops: the message for the user says what and why; what was there stays as it was.
class ErroreTrasferimento : public std::runtime_error {
public:
    explicit ErroreTrasferimento(const QString &messaggio)
        : std::runtime_error(messaggio.toStdString()), m_messaggio(messaggio)
    {
    }
    const QString &messaggio() const { return m_messaggio; }

private:
    QString m_messaggio;
};

// The message of a failure of the medium button: "Errore N° <numero>. Purtroppo ...".
QString MessaggioErroreTrasferimento(int numero);

// Puts a file written under a temporary name in place of `destinazione` in one rename, so that the
// old file stays whole until the new one is complete. Throws ErroreTrasferimento.
void SostituisciFile(const QString &provvisorio, const QString &destinazione);

// A free temporary name beside `destinazione`, in the same folder (so the rename stays on one disk).
QString NomeProvvisorio(const QString &destinazione);
