#pragma once

#include <QString>
#include <exception>
#include <optional>

class Modscheda2;
namespace db {
class Recordset;
}
class QListWidget;
class QWidget;

namespace giudizi {

// What the three judgement windows do alike with their widgets.

// The window takes the whole screen from its left edge.
void OccupaSchermo(QWidget &finestra);

// Two lists whose lines belong together scroll together: each one's top line follows the other's.
void ScorriInsieme(QListWidget &a, QListWidget &b);


// The pupil buttons of the three windows: first, previous, next, last. Stepping past either end
// says so ("Questo è il primo", "Questo è l'ultimo") and stays on the end pupil.
enum class Spostamento { Primo, Precedente, Successivo, Ultimo };
void SpostaAlunno(Modscheda2 &m, db::Recordset &alunni, Spostamento verso);

// "Inserisco le valutazioni disciplinari": the grade sheet of the current pupil, shown. A
// "StampaAttestato" left in Chiamata by a certificate print would keep the sheet hidden.
void MostraFoglioVoti(Modscheda2 &m);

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
