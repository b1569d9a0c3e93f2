/*
 * Sets up a school with one site, "Nord", and a two-quadrimester third class, then gives helpers
 * that seed its pupils, read and write their term-2 rows, click phrase lists and read back the
 * PDFs the spool writes. The constructor sends prints to a folder of the test instead of a printer
 * and copies the shipped templates there, so a test may delete one. creaAlunni must run before a
 * window is opened: it writes each pupil's rows and loads the first term-2 pupil into m.
 */
#include "exam_fixture.h"

#include "common/office.h"
#include "common/phrase_tables.h"
#include "common/programs.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "print/stampanti.h"
#include "shared/class_table.h"
#include "shared/window_services.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>

using namespace db;

ExamTest::ExamTest()
{
    m.ImpostazioniSpool.outputFolder = cartellaStampe();
    m.ImpostazioniSpool.sendToPrinter = false;
    m.ImpostazioniSpool.office = UfficioDeiTest();
    CopiaModelliSpediti(dati.path());

    CaricaTabellaSpedita(*m.DBScuola, "DBscuola", "scuola");
    m.DBScuola->execute("INSERT INTO scuola (aliassede, titolosc, nomesc, indirizzosc, cittascuola) "
                        "VALUES (?, ?, ?, ?, ?)",
                        {"Nord", "ISTITUTO COMPRENSIVO STATALE", "Scuola media Giovanni Pascoli", "Via Roma, 1",
                         "Città di Castello"});
    m.AliasSede = "Nord";
    // RstScuola is filtered by AliasSede, so the alias must be set first.
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ?", {m.AliasSede});
    m.TrimQuad = "QUADRIMESTRE";
    m.NrTriQua = 2;
    m.GradoScuola = "Scuola Secondaria di I grado";
    m.NomeClasse = "3A_2008_09_Nord";
    // CreaTabellaClasse reads the settings above, so it comes last.
    CreaTabellaClasse(m);
}

void ExamTest::creaAlunni(const QList<QVariantMap> &alunni)
{
    auto rs = m.DBValutazioni->openRecordset(m.NomeClasse);
    // Each pupil gets two rows, term 1 and term 2. `alunno` is a copy, so the caller's maps are
    // left untouched.
    for (int termine : {1, 2}) {
        for (QVariantMap alunno : alunni) {
            alunno["quadrimestre"] = termine;
            // A given sezione or anno is kept; otherwise "A" and "2008_09" are used.
            alunno.insert("sezione", alunno.value("sezione", "A"));
            alunno.insert("anno", alunno.value("anno", "2008_09"));
            alunno.insert("nummatopz", 0);
            rs->addNew();
            for (auto it = alunno.begin(); it != alunno.end(); ++it)
                rs->setValue(it.key(), it.value());
            rs->update();
        }
    }
    ApriTermine(m, 2);
    // With no pupils there is no row to load, so the load is skipped.
    if (!m.RstAlunni->eof())
        CaricaDatiAlunno(m);
}

QVariant ExamTest::valore(const QString &cognome, const QString &campo)
{
    return ValoreAlunno(m, cognome, 2, campo);
}

void ExamTest::scrivi(const QString &cognome, const QString &campo, const QVariant &valore)
{
    // `campo` becomes part of the statement text, so it must be a column name. Every term-2 row
    // with that surname is updated.
    m.DBValutazioni->execute("UPDATE " + quoteClassTable(m.NomeClasse) + " SET " + campo
                                 + " = ? WHERE quadrimestre = 2 AND cognome = ?",
                             {valore, cognome});
}

void ExamTest::creaFrasi()
{
    creaTabellaIndicatori(*m.DBIndicatori, "classeAq1",
                          {{1, 0, "Inserimento", "L'alunn#", "si è inserit# bene."},
                           {2, 0, "Impegno", {}, "lavora con impegno."}});
    creaTabellaIndicatori(*m.DBIndicatori, "colloquioesame",
                          {{1, 0, "Sicurezza", "*candidat* ha affrontato il colloquio", "con sicurezza."},
                           {2, 0, "Esposizione", "Durante la prova *candidat* si è espress#", "in modo chiaro."}});
}

void ExamTest::clicca(QListWidget *lista, int riga)
{
    // The signal is emitted directly, without changing the list's selection, as if the user had
    // clicked that row.
    emit lista->itemClicked(lista->item(riga));
}

QString ExamTest::cartellaStampe() const
{
    return dati.filePath("Stampe");
}

QStringList ExamTest::pdf() const
{
    QStringList out;
    const QDir d(cartellaStampe());
    // Sorting by time and then reversing lists the oldest file first, so index 0 is the first
    // print and pdf().mid(n) gives only the files printed after a count of n.
    for (const QString &f : d.entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed))
        out.append(d.filePath(f));
    return out;
}

QString ExamTest::testoPdf(const QString &pdf, bool righe)
{
    // simplified() collapses runs of blanks, so with "-layout" a table's row reads as one spaced
    // line.
    return TestoPdf(pdf, righe ? QStringList{"-layout"} : QStringList{}).simplified();
}

QList<QVariantMap> TreCandidati()
{
    // Only Rossi has a birth place and date, an interview and a final judgement. Verdi's advice,
    // judgement and outcome are all "*".
    return {
        {{"cognome", "Rossi"}, {"nome", "Anna"}, {"sex", "F"}, {"natoa", "Perugia"},
         {"data_nascita", QDate(1995, 3, 4)}, {"ammissione", "Anna è ammessa."}, {"nomeopz5", "Liceo classico"},
         {"colloquioesame", "Colloquio sicuro e ben argomentato."}, {"finaleesame", "Preparazione solida."},
         {"esame", "Nove"}, {"giudizio", "Impegno costante."}, {"ammesso", "si"}},
        {{"cognome", "Bianchi"}, {"nome", "Luca"}, {"sex", "M"}, {"ammissione", "Luca è ammesso."},
         {"nomeopz5", "Istituto tecnico"}, {"giudizio", "Buon impegno."}, {"esame", "Sei"}, {"ammesso", "si"}},
        {{"cognome", "Verdi"}, {"nome", "Carla"}, {"sex", "F"}, {"ammissione", "Carla è ammessa."},
         {"nomeopz5", "*"}, {"giudizio", "*"}, {"esame", "*"}, {"ammesso", "si"}},
    };
}
