#pragma once

#include <QString>
#include <exception>
#include <optional>

class QListWidget;
class QWidget;

namespace giudizi {

// What the three judgement windows do alike with their widgets.

// Two lists whose lines belong together scroll together: each one's top line follows the other's.
void ScorriInsieme(QListWidget &a, QListWidget &b);

// "Copia giudizio": the clipboard is emptied and then holds the text, as plain text.
void CopiaNegliAppunti(const QString &testo);
// "Incolla giudizio": the clipboard's plain text, or nothing when it holds no text.
std::optional<QString> TestoDagliAppunti();

// One step of a sequence whose failing steps are passed over (moving between pupils).
template <class F> void IgnoraErrori(F &&passo)
{
    try {
        passo();
    } catch (const std::exception &) {
    }
}

} // namespace giudizi
