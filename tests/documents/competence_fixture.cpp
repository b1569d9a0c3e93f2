/*
 * Builds the data behind CompetenceTest. The constructor sets site, term scheme and grade on the
 * shared state m, and writes the Nord heading row into scuola with RstScuola left on it.
 * creaTabTrasvers fills the indicator table and creaAlunni fills the class. apri opens
 * FCertificazione the way its menu items do. The other helpers read values back from the class,
 * from TabTrasvers, or from the window's Label2 captions.
 */
#include "documents/competence_fixture.h"

#include "documents/fcertificazione.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"

#include <QLabel>

const QString CompetenceTest::Classe = QStringLiteral("3A_2008_09_Nord");

CompetenceTest::CompetenceTest()
{
    m.AliasSede = QStringLiteral("Nord");
    m.TrimQuad = QStringLiteral("QUADRIMESTRE");
    m.NrTriQua = 2;
    m.GradoScuola = QStringLiteral("Scuola Secondaria di I grado");
    // The shipped scuola table is loaded before the site's heading row is added to it.
    CaricaTabellaSpedita(*m.DBScuola, QStringLiteral("DBscuola"), QStringLiteral("scuola"));
    m.DBScuola->execute(QStringLiteral("INSERT INTO scuola (aliassede, titolosc, nomesc, indirizzosc, cittascuola, "
                                       "dirigentesc) VALUES (?, ?, ?, ?, ?, ?)"),
                        {"Nord", "ISTITUTO COMPRENSIVO STATALE", "Scuola media Dante Alighieri", "Via Roma 1, Pisa",
                         "Pisa", "Maria Neri"});
    m.RstScuola = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE aliassede = ?"), {m.AliasSede});
    // RstScuola is left on the Nord row, where the certificate's heading is read from.
    m.RstScuola->moveFirst();
}

void CompetenceTest::creaTabTrasvers(const QVariantMap &rigaSede)
{
    CaricaTabellaSpedita(*m.DBIndicatori, QStringLiteral("dbindicatori"), QStringLiteral("TabTrasvers"));
    // With no fields given, the table stays as shipped and the site has no row of its own.
    if (rigaSede.isEmpty())
        return;
    // The site's own row: the shipped template's values with the test's changes.
    auto modello = m.DBIndicatori->openRecordset(QStringLiteral("TabTrasvers"));
    QVariantMap sede;
    // The copy starts from the recordset's current row. The test's fields then overwrite it, and
    // alias is forced to Nord last, so rigaSede cannot change the alias.
    for (int i = 0; i < modello->fieldCount(); ++i)
        sede.insert(modello->field(i).name, modello->value(i));
    sede.insert(rigaSede);
    sede.insert(QStringLiteral("alias"), QStringLiteral("Nord"));
    modello->addNew();
    for (auto it = sede.begin(); it != sede.end(); ++it)
        modello->setValue(it.key(), it.value());
    modello->update();
}

void CompetenceTest::creaAlunni(const QList<QVariantMap> &alunni)
{
    QList<QVariantMap> righe;
    // Each pupil gives a row for term 1 and one for term 2, with sex defaulting to F. Five pupils
    // therefore give ten rows.
    for (int t = 1; t <= 2; ++t)
        for (QVariantMap a : alunni) {
            a.insert("quadrimestre", t);
            if (!a.contains("sex"))
                a.insert("sex", "F");
            righe.append(a);
        }
    creaClasse(m, Classe, righe);
    // Term 2 is opened, so the window shows the second quadrimester.
    ApriTermine(m, 2);
    // moveFirst runs only when the class has rows.
    if (m.RstAlunni->recordCount() > 0)
        m.RstAlunni->moveFirst();
}

bool CompetenceTest::apri()
{
    FCertificazione &w = f();
    // Form_Load runs only on the first call; a window already loaded only has its rows opened
    // again.
    if (!w.caricata() && !w.Form_Load())
        return false;
    w.ApriRstCERT();
    w.MuoviRst4();
    w.show();
    return true;
}

FCertificazione &CompetenceTest::f()
{
    return m.finestra<FCertificazione>();
}

QVariant CompetenceTest::valore(const QString &cognome, const QString &campo, int termine)
{
    return ValoreAlunno(m, cognome, termine, campo, Classe);
}

QVariant CompetenceTest::trasvers(const QString &alias, const QString &campo)
{
    auto rs = m.DBIndicatori->openRecordset(QStringLiteral("SELECT * FROM TabTrasvers WHERE alias = ?"), {alias});
    rs->moveFirst();
    // The first row with that alias gives the value.
    return rs->value(campo);
}

int CompetenceTest::righeTrasvers()
{
    return m.DBIndicatori->openRecordset(QStringLiteral("TabTrasvers"))->recordCount();
}

QStringList CompetenceTest::livelli()
{
    QStringList l;
    for (QLabel *e : f().Label2)
        l.append(e->text());
    return l;
}
