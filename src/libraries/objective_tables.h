#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Modscheda2;

namespace db {
class Recordset;
}

// The tables of obiettivi.mdb as the objective editor uses them. For each of five school levels
// (0 primary class 1, 1 primary classes 2-3, 2 primary classes 4-5, 3 lower-secondary classes 1-2,
// 4 lower-secondary class 3) a selection table holds in one row the objectives chosen for each
// subject, one column per subject; the official lists (ID, obiettivi) hold the objectives to pick
// from, per level and subject or topic; level 0 has none.
namespace libraries {

// The selection table of a level.
QString TabellaSelezione(int livello);
// The level the objectives menu opens for a class, by its grade ("Scuola Primaria", "Scuola
// Secondaria di I grado") and class year; none for any other grade or year.
std::optional<int> LivelloClasse(const QString &grado, int annoCorso);
// How the editor names a level on its print choice.
QString NomeLivello(int livello);

// The thirteen subjects with a list, in the order of the editor's buttons Command1(0 to 12).
struct MateriaConLista {
    QString didascalia;
    QString colonna;
};
const QList<MateriaConLista> &MaterieConLista();
// The list of subject `indice` at a level from 1 to 4.
QString ListaMateria(int livello, int indice);

// The six education topics, each with a list per school grade.
struct Tema {
    QString pulsante;
    QString didascalia;
    QString colonna;
    QString parola; // the list is "obelem" (levels 1, 2) or "obmedie" (levels 3, 4) and this word
};
const QList<Tema> &Temi();
QString ListaTema(int livello, const Tema &tema);

// The subjects without a list, whose objectives are typed: button, caption, save mode, column.
struct MateriaSenzaLista {
    QString pulsante;
    QString didascalia;
    QString modo;
    QString colonna;
};
const QList<MateriaSenzaLista> &MaterieSenzaLista();

// The save mode of a subject with a list or a topic: the column is the editor's CampoMateria.
inline const QString ModoMatrice = QStringLiteral("matrice");
// The column that a save writes in a save mode other than "matrice"; none for an unknown mode.
std::optional<QString> ColonnaModo(const QString &modo);
// The name of the alternative-activity column of a selection table: "oraalt" when the table has a
// field of exactly that name, "oralt" otherwise.
QString ColonnaOraAlternativa(const db::Recordset &selezione);

// The display name of the selection column in MateriaCercata, into NomeMateria: the optional
// subjects by the current pupil's names (RstAlunni), the site's added subjects by its report-card
// layout (RstStampaVoti); a column without one, or without the record set it is read from, leaves
// NomeMateria as it is.
void NomiMaterie(Modscheda2 &m);
// The heading of the page print, into NomeMateria, by the last three letters of the list shown; an
// ending it does not know leaves NomeMateria as it is.
void NomiMaterie2(Modscheda2 &m, const QString &lista);
// The title of a print: at level 0 always the class-1 title; otherwise by the first eight letters
// of the list shown, or `nomeMateria` for a list it does not know.
QString TitoloStampaObiettivi(int livello, const QString &lista, const QString &nomeMateria);

// The page print: the chosen objectives of one subject (the text box) and its official list.
QString TestoStampaPagina(const QString &titolo, const QString &intestazione, const QString &scelti,
                          const QStringList &obiettivi);
// The whole-level print: the title, then every subject column of the selection row that holds
// objectives (not empty, Null or "*"), two empty lines apart, under its display name.
QString TestoStampaLivello(Modscheda2 &m, const QString &titolo, const db::Recordset &selezione);

// The lines of the editor's help.
const QString &AiutoObiettivi();

} // namespace libraries
