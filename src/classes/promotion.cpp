/*
 * Promotes a class. ClasseSuperiore works out the next class year and refuses one past the
 * school's last. StessoAnno compares school-year codes. SPOSTAclasse builds the new class table
 * from the term-1 rows of the class being promoted. Personal data are carried over, grades start
 * as "*" and absences at 0, and optional subjects are either copied or cleared. The table, its
 * rows and its register row are written in one transaction over both databases.
 */
#include "classes/promotion.h"

#include "classes/open_class.h"
#include "classes/transactions.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/state.h"
#include "shared/values.h"

namespace {

const QStringList Anagrafica = {"codice", "cognome", "nome", "data_nascita", "natoa", "sex"};
const QStringList Voti = {"ita", "sto",  "geo",  "ing", "ls2",  "mat",  "sci",  "ete",    "ear",    "info", "efi",
                          "emu", "rel",  "compor", "opz1", "opz2", "opz3", "opz4", "nuova1", "nuova2", "nuova3", "coci"};
const QStringList Opzionali = {"nomeopz1", "nomeopz2", "nomeopz3", "nummatopz", "nomeopz4", "nomeopz5"};
const QStringList SempreCopiati = {"seclinstra", "matnuova1", "matnuova2", "matnuova3", "econ", "indirizzo"};
const QStringList CopiatiInFondo = {"residenza", "frequenza", "ammesso"};

// A table of an older layout may lack some of the fields: they stay empty in the new class.
void copiaCampi(const db::Recordset &origine, db::Recordset &nuova, const QStringList &campi)
{
    for (const QString &campo : campi)
        if (origine.hasField(campo))
            nuova.setValue(campo, origine.value(campo));
}

} // namespace

std::optional<int> ClasseSuperiore(Modscheda2 &m, const QString &classeDaPromuovere)
{
    // The class year is the first character of the trimmed name plus one: "3A_2026_27_Nord" gives
    // 4. A lower-secondary school refuses 4 with a message and returns nothing, and a primary
    // school refuses 6 and above. Any other grade takes the number as it is.
    const int classe = int(NumeroIniziale(Rifila(classeDaPromuovere).left(1))) + 1;
    if (m.GradoScuola == QLatin1String("Scuola Secondaria di I grado") && classe >= 4) {
        m.Risposta = ui::MsgBox(QStringLiteral("Sei nella Scuola Secondaria di I Grado; non puoi far passare gli "
                                               "alunni della 3° ad una classe superiore"));
        return std::nullopt;
    }
    if (m.GradoScuola == QLatin1String("Scuola Primaria") && classe >= 6) {
        m.Risposta = ui::MsgBox(QStringLiteral("Sei nella Scuola Primaria; non puoi far passare gli alunni della 5° "
                                               "ad una classe superiore. "));
        return std::nullopt;
    }
    return classe;
}

bool StessoAnno(const QString &classeDaPromuovere, const QString &annoNuovo)
{
    // Characters 3 to 6 of the old name are the first four of its year code. Comparing
    // "3A_2026_27_Nord" with "2026_27" compares "2026" with "2026", so the result is true.
    return classeDaPromuovere.mid(3, 4) == annoNuovo.left(4);
}

int SPOSTAclasse(Modscheda2 &m, const QString &classeDaPromuovere, const DatiNuovaClasse &nuova, bool copiaOpzionali)
{
    int copiati = 0;
    InTransazione({m.DBScuola.get(), m.DBValutazioni.get()}, [&] {
        CreaTabellaClasse(m);
        const auto righe = m.DBValutazioni->openRecordset(m.NomeClasse);
        // Only the old class's term-1 rows are copied, whatever term is current.
        const Rst RstOrigine = ApriRigheTermine(*m.DBValutazioni, classeDaPromuovere, 1);
        for (RstOrigine->moveFirst(); !RstOrigine->eof(); RstOrigine->moveNext()) {
            righe->addNew();
            copiaCampi(*RstOrigine, *righe, Anagrafica);
            righe->setValue(QStringLiteral("scuola"), TestoONull(m.GradoScuola));
            righe->setValue(QStringLiteral("alias"), m.AliasSede);
            righe->setValue(QStringLiteral("classe"), Intero16(nuova.ClasseNuova));
            righe->setValue(QStringLiteral("sezione"), nuova.SezioneNuova);
            righe->setValue(QStringLiteral("anno"), nuova.AnnoNuovo);
            righe->setValue(QStringLiteral("quadrimestre"), 1);
            for (const QString &campo : Voti)
                righe->setValue(campo, QStringLiteral("*"));
            if (copiaOpzionali) {
                copiaCampi(*RstOrigine, *righe, Opzionali);
            } else {
                // Without optional subjects, the four slots become "Nessuna", their count 0 and
                // nomeopz5 "*", the same start NuovaTabAlunni gives a new class.
                for (const char *campo : {"nomeopz1", "nomeopz2", "nomeopz3", "nomeopz4"})
                    righe->setValue(QLatin1String(campo), QStringLiteral("Nessuna"));
                righe->setValue(QStringLiteral("nummatopz"), 0);
                righe->setValue(QStringLiteral("nomeopz5"), QStringLiteral("*"));
            }
            copiaCampi(*RstOrigine, *righe, SempreCopiati);
            righe->setValue(QStringLiteral("assenze"), 0);
            copiaCampi(*RstOrigine, *righe, CopiatiInFondo);
            righe->update();
            // The count is taken after update, so the result is the number of rows written. The
            // caller gets it only when the transaction returns, and only then is the term set to
            // 1.
            ++copiati;
        }
        RegistraClasse(*m.DBScuola, m.NomeClasse, m.AliasSede);
    });
    m.NrTriQua = 1;
    return copiati;
}
