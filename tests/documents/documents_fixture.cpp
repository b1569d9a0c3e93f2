/*
 * Builds the shared state for the document tests. The constructor loads the shipped school table
 * and copies every .doc and .rtf template into the test's data folder. sede replaces the 'Nord'
 * site row and points the program state at it. classe creates the class, derives its year and code
 * from the name and opens the term. stampati reads back the text of each PDF delivered so far.
 */
#include "documents/documents_fixture.h"

#include "common/programs.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "print/stampanti.h"

#include <QDir>
#include <QFile>

namespace {

// Template names are appended to this path by plain string concatenation, so the trailing slash is
// needed.
const QString Sorgenti = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/");

} // namespace

DocumentsTest::DocumentsTest()
{
    CaricaTabellaSpedita(*m.DBScuola, QStringLiteral("DBscuola"), QStringLiteral("scuola"));
    for (const QString &modello : QDir(Sorgenti).entryList({"*.doc", "*.rtf"}, QDir::Files))
        QFile::copy(Sorgenti + modello, dati.filePath(modello));
}

void DocumentsTest::sede(const QString &grado, const QString &trimQuad, const QVariant &titolo)
{
    // Deleting first lets sede be called again in one test without leaving two 'Nord' rows.
    m.DBScuola->execute("DELETE FROM scuola WHERE aliassede = 'Nord'");
    m.DBScuola->execute("INSERT INTO scuola (aliassede, titolosc, nomesc, indirizzosc, cittascuola, dirigentesc, "
                        "trimquad, grado, nrtriqua) VALUES ('Nord', ?, 'Scuola \"G. Rodari\"', 'Via Roma 1', "
                        "'Firenze', 'Maria Bianchi', ?, ?, 1)",
                        {titolo, trimQuad, grado});
    m.AliasSede = "Nord";
    // The recordset is reopened after the insert so that it holds the new row.
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ?", {m.AliasSede});
    m.GradoScuola = grado;
    m.TrimQuad = trimQuad;
}

void DocumentsTest::classe(const QString &nome, const QList<QVariantMap> &alunni, int termine)
{
    creaClasse(m, nome, alunni);
    // The year is the first character of the name read as a number, so a name starting "3" gives 3
    // and a non-digit start gives 0. The code is up to seven characters from the fourth on.
    m.AnnoCorso = qint16(nome.left(1).toInt());
    m.CodiceAnno = nome.mid(3, 7);
    ApriTermine(m, termine);
    // The recordset is put on the first pupil after the term is opened.
    m.RstAlunni->moveFirst();
}

QStringList DocumentsTest::stampati() const
{
    QStringList out;
    // Stampa() is not const, hence the cast; the spool lists the paths of the delivered PDFs in
    // order.
    for (const QString &pdf : const_cast<Modscheda2 &>(m).Stampa().spool().delivered()) {
        out.append(TestoPdf(pdf, {"-layout"}));
    }
    return out;
}

QVariantMap alunno(const QString &cognome, const QString &nome, const QString &sesso, int termine, const QVariantMap &altro)
{
    // altro is copied first, so the named arguments overwrite any of the same keys in it.
    QVariantMap r = altro;
    r["cognome"] = cognome;
    r["nome"] = nome;
    // A null sex leaves the field out of the map, while an empty non-null string is still written.
    if (!sesso.isNull())
        r["sex"] = sesso;
    r["quadrimestre"] = termine;
    return r;
}
