#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>
#include <optional>

class Modscheda2;
namespace db {
class Database;
class Recordset;
}

// Pupil lists exported by school-office systems, read into the seven data of a new class: surname,
// name, place of birth, date of birth, sex, address, town of residence (in that order).
using DatiAlunno = std::array<QString, 7>;

// The most pupils a class of the program holds.
constexpr int MassimoAlunniClasse = 40;

// A text file as the school offices and spreadsheets write it: each line UTF-8 when valid,
// otherwise Windows-1252; UTF-16 when it starts with its byte-order mark. Refused
// (ErroreTrasferimento): a line that neither encoding reads, named ("La riga N del file … non è un
// testo leggibile."); a file holding NUL bytes outside UTF-16 ("Il file … non è un testo
// leggibile.").
QString LeggiFileTesto(const QString &percorso);

// A line split at every tab character, empty fields kept, after the spaces at its ends are removed.
QStringList CampiRiga(const QString &riga);

// SISSI text export: one pupil a line, the class code in field 4 and the data in fields 8, 9, 10,
// 11, 13, 15, 18; lines whose field 4 ends in "_id" are headings, empty lines are skipped.
struct AlunnoConClasse {
    QString classe;
    DatiAlunno dati;
};
// Refuses (ErroreTrasferimento) a non-empty line of fewer than 19 fields, naming the line, and a
// class code of more than 40 pupils.
QVector<AlunnoConClasse> LeggiSissi(const QString &testo);
// One entry per run of consecutive pupils of the same class code, in file order.
QStringList CodiciClassi(const QVector<AlunnoConClasse> &alunni);
QVector<DatiAlunno> AlunniDellaClasse(const QVector<AlunnoConClasse> &alunni, const QString &codice);

// AXIOS database: one class, every row of its last table not named "MSys…" a pupil, fields taken by
// position (8, 9, 10, 11, 13, 15, 18); the table holds no class code. Refuses a file that is not
// Jet, a table of fewer than 19 fields and more than 40 pupils.
QVector<DatiAlunno> LeggiAxios(const QString &percorso);
// The same reading over the database once open.
QVector<DatiAlunno> AlunniAxios(db::Database &archivio);

// A line of a list that looks like a row of pupils (6 fields or more, or a date) and was not read
// as one: its number (from 1), its fields joined by blanks, and why.
struct RigaLasciata {
    int numero = 0;
    QString testo;
    QString perche;
};
// What the user is told of the lines left out: how many pupils were read, how many lines were left
// out, the first ten by number with why; "" when none was.
QString AvvisoRigheLasciate(qsizetype alunni, const QVector<RigaLasciata> &lasciate);

// Tab-separated list of one class, read through the site's seven column numbers (1-based, 0 or a
// number past the line's end giving an empty value). A pupil line has at least 6 fields and a date
// (day first, or year first with "-") in a field other than the last. More than 40 pupil lines is
// refused.
struct ElencoLetto {
    QVector<DatiAlunno> alunni;
    QVector<RigaLasciata> lasciate;
};
ElencoLetto LeggiListaMappata(const QString &testo, const std::array<int, 7> &colonne);
// A box of the mapping read as a column number: its leading number, rounded ("12.6" is 13, "3b" 3,
// "" 0).
int NumeroColonna(const QString &testo);

// The raw preview of a list for setting the mapping: each pupil line (at least 6 fields, a date
// among its first 20) gives a row of its first 20 fields; other lines give none, so that the
// preview holds the pupils the import reads.
struct AnteprimaLetta {
    QVector<QStringList> righe;
    QVector<RigaLasciata> lasciate;
};
AnteprimaLetta AnteprimaLista(const QString &testo);

// The verification of a mapping over the rows shown, every one: a row whose date column holds no
// date becomes an empty row.
QVector<DatiAlunno> VerificaMappatura(const QVector<QStringList> &righe, const std::array<int, 7> &colonne);

// Municipality codes of the school-office exports (table codicicomuni of Valutazioni.mdb). A
// database made before the table shipped gets it, from the shipped list, when a list is first read.
void AssicuraCodiciComuni(Modscheda2 &m);
class LuoghiNascita {
public:
    explicit LuoghiNascita(db::Database &valutazioni);
    ~LuoghiNascita();
    // SISSI and AXIOS: an empty or unknown code gives "-", a known one "Roma (RM)".
    QString Decodifica(const QString &codice);
    // Column-mapped lists: only 4-character codes are sought; anything else, or a code not found,
    // stays as it is.
    QString DecodificaComune(const QString &codice);

private:
    std::optional<QString> cerca(const QString &codice);
    std::unique_ptr<db::Recordset> m_tabella;
};

// ControllaNOMEclasse: the class name's form (first character 1-5, "_" at 3, 8 and 11), each
// fault with its message; true when the name is refused. A name that passes these tests but not
// the class-table name rule (section a capital letter, year digits, site alias) gets the form
// message too.
bool NomeClasseRifiutato(const QString &nome);
// The proposed name of a class: class year, section in capitals, year code, site alias.
QString NomeClasseProposto(const QString &anno, const QString &sezione, const QString &annoScelto,
                           const QString &alias);

// Classes made from the office lists of the transfer window's purpose `scopo` (SISSI and column-mapped
// lists) start in the first term: true in it, or for another purpose; otherwise the user is told to
// go back to it, and false. Asked when the window opens and again when the class is made, since the
// term may have changed in between.
bool TermineDiImportazione(Modscheda2 &m, const QString &scopo);

// Command1_Click past the name check: more than 40 rows refused as the readers refuse them; every
// row checked (date of birth, one-letter sex, field sizes), a misfit named by row and field, its
// values cut to message length, with nothing created; an existing class refused;
// otherwise the class table, its register row and its rows in one transaction, then the new class
// opened (ApriCLASSE, SalvaSituazione, AggiornaBarraStato). False when nothing was created.
bool SalvaClasseImportata(Modscheda2 &m, const QString &nomeClasse, const QVector<DatiAlunno> &alunni);
