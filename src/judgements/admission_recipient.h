#pragma once

#include "shared/shown_pupil.h"

#include <QString>
#include <optional>

// The window the rigid window composes admission judgements for: the exam admission window.
class DestinatarioAmmissione {
public:
    // What was composed for `candidato` (`testo`, with the endings of his sex) added to his
    // admission judgement, so that it stands there once (giudizi::GiudizioConComposto), where the
    // window can save it for him for the class and term chosen; otherwise given back naming him
    // (FschedaRIGID::RestituisciComposto). `consegnato`: the text as the last hand-over for him
    // left it, none since the box started for him. `richiesta` ("SALVO"): when nothing is added,
    // the user is told why.
    virtual void Accoda(const std::optional<RigaMostrata> &candidato, const QString &testo,
                        const std::optional<QString> &consegnato, bool richiesta) = 0;
    // "Esco": his admission judgement, where the window shows him and can save it, stored as its
    // "SALVA" stores it. False when it could not be written: the user has been told, and the text
    // stays in the window.
    virtual bool SalvaPerUscire(const std::optional<RigaMostrata> &candidato) = 0;

protected:
    ~DestinatarioAmmissione() = default;
};
