/*
 * Builds the LibroneTest fixture. The constructor loads three shipped tables into the school
 * database and copies the four register-certificate templates from the source tree into the
 * temporary data folder. sede inserts site "Nord" and makes it the current site of m. classe
 * creates the class table and opens a term. riga gives a pupil row with defaults for every field,
 * which tests override by key.
 */
#include "librone_fixture.h"

#include "common/programs.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "print/stampanti.h"
#include "shared/print_layout.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// Templates folder under the source tree named by the SCHEDE_SOURCE_DIR build definition.
const QString SorgentiLibrone = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/");

} // namespace

LibroneTest::LibroneTest()
{
    for (const char *tabella : {"scuola", "StampaVoti", "datibase"})
        CaricaTabellaSpedita(*m.DBScuola, QStringLiteral("DBscuola"), QString::fromLatin1(tabella));
    for (const char *modello : {"giudiziolibroneclassi1e2.doc", "giudiziolibroneelem.doc", "libronecompleto.doc",
                                "libronecompletoTRIM.doc"})
        QFile::copy(SorgentiLibrone + QString::fromLatin1(modello), dati.filePath(QString::fromLatin1(modello)));
}

LibroneTest::~LibroneTest()
{
    // Passes every delivered PDF to ConservaPdf as the fixture ends.
    ConservaPdf(pdf());
}

void LibroneTest::sede(const QString &grado, const QString &trimQuad, const QStringList &pagina2,
                       const QStringList &pagina3, int maxOpzionali)
{
    // Grade and term type are bound parameters. The other site fields are fixed, and nrtriqua is
    // always 1.
    m.DBScuola->execute("INSERT INTO scuola (aliassede, titolosc, nomesc, cittascuola, dirigentesc, trimquad, grado, "
                        "nrtriqua) VALUES ('Nord', 'Istituto Comprensivo', 'Scuola \"G. Rodari\"', 'Firenze', "
                        "'Maria Bianchi', ?, ?, 1)",
                        {trimQuad, grado});
    ScriviLayoutSede(*m.DBScuola, "Nord", pagina2, pagina3, maxOpzionali);

    // The current-site fields of m take the values just inserted, and RstScuola is reopened on
    // that row before the print settings are loaded.
    m.AliasSede = "Nord";
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ?", {m.AliasSede});
    m.GradoScuola = grado;
    m.TrimQuad = trimQuad;
    CaricaImpostazioniStampa(m);
}

void LibroneTest::classe(const QList<QVariantMap> &righe, int termine, const QString &nome)
{
    creaClasse(m, nome, righe);
    ApriTermine(m, termine);
}

QVariantMap LibroneTest::riga(const QString &cognome, const QString &nome, int termine, const QVariantMap &campi)
{
    QVariantMap r = {{"cognome", cognome},
                     {"nome", nome},
                     {"quadrimestre", termine},
                     {"sex", "M"},
                     {"classe", 3},
                     {"sezione", "B"},
                     {"natoa", "Prato"},
                     {"data_nascita", QDate(1997, 5, 3)},
                     {"data", QDate(2009, 6, 12)},
                     {"giudizio", "Giudizio di " + cognome + " nel periodo " + QString::number(termine) + "."},
                     {"ammesso", "si"},
                     {"frequenza", "si"},
                     {"seclinstra", "Francese"},
                     {"indirizzo", "Via Po 1"},
                     {"residenza", "Firenze"},
                     {"nummatopz", 0}};
    // Given fields replace the defaults key by key. A null QVariant stores a null, which tests use
    // to remove a field.
    for (auto it = campi.begin(); it != campi.end(); ++it)
        r[it.key()] = it.value();
    return r;
}

void LibroneTest::vaiA(const QString &cognome)
{
    // Scans from the first row. With no matching surname, the recordset ends at eof.
    m.RstAlunni->moveFirst();
    while (!m.RstAlunni->eof() && m.RstAlunni->text("cognome") != cognome)
        m.RstAlunni->moveNext();
}

QVariant LibroneTest::campo(const QString &cognome, int termine, const QString &nome)
{
    return ValoreAlunno(m, cognome, termine, nome);
}

QStringList LibroneTest::pdf()
{
    return m.Stampa().spool().delivered();
}

QString LibroneTest::testoPdf(const QString &file, int pagina)
{
    // A page number of 0 or less takes the text of the whole file.
    return (pagina > 0 ? TestoPaginaPdf(file, pagina) : TestoPdf(file)).simplified();
}
