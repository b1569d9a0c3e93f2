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
    m.DBScuola->createTable(QStringLiteral("scuola"),
                            {db::TextField("aliassede", 50), db::TextField("titolosc", 60), db::TextField("nomesc", 100),
                             db::TextField("indirizzosc", 150), db::TextField("cittascuola", 60),
                             db::TextField("dirigentesc", 60)});
    m.DBScuola->execute(QStringLiteral("INSERT INTO scuola VALUES (?, ?, ?, ?, ?, ?)"),
                        {"Nord", "ISTITUTO COMPRENSIVO STATALE", "Scuola media Dante Alighieri", "Via Roma 1, Pisa",
                         "Pisa", "Maria Neri"});
    m.RstScuola = m.DBScuola->openRecordset(QStringLiteral("scuola"));
    m.RstScuola->moveFirst();
}

void CompetenceTest::creaTabTrasvers(const QVariantMap &rigaSede)
{
    QList<db::FieldDef> campi = {db::TextField("alias", 80)};
    for (int i = 1; i <= 4; ++i)
        campi.append(db::TextField(QStringLiteral("trasvers%1").arg(i), 80));
    campi << db::YesNoField("siono") << db::TextField("txtopz1", 80) << db::YesNoField("opz1siono")
          << db::TextField("txtopz2", 80) << db::YesNoField("opz2siono") << db::TextField("txtopz3", 80)
          << db::YesNoField("opz3siono");
    for (int i = 0; i <= 8; ++i)
        campi.append(db::TextField(QStringLiteral("txttrasv%1").arg(i), 150));
    campi << db::TextField("txtopz4", 150) << db::YesNoField("opz4siono");
    m.DBIndicatori->createTable(QStringLiteral("TabTrasvers"), campi);
    const QStringList materie = {"Competenze in lingua italiana", "Competenze in inglese e seconda lingua",
                                 "Competenze matematiche",        "Competenze scientifiche",
                                 "Competenze tecnologiche",       "Competenze storico-geografiche",
                                 "Competenze artistiche",         "Competenze musicali",
                                 "Competenze motorie"};
    auto rs = m.DBIndicatori->openRecordset(QStringLiteral("TabTrasvers"));
    auto aggiungi = [&](const QVariantMap &valori) {
        rs->addNew();
        rs->setValue("alias", "ScuolaDiRiserva");
        for (int i = 1; i <= 4; ++i)
            rs->setValue(QStringLiteral("trasvers%1").arg(i), "-");
        for (int j = 1; j <= 4; ++j) {
            rs->setValue(QStringLiteral("txtopz%1").arg(j), QStringLiteral("Competenze per (opzionale%1): ").arg(j));
            rs->setValue(QStringLiteral("opz%1siono").arg(j), false);
        }
        rs->setValue("siono", false);
        for (int i = 0; i <= 8; ++i)
            rs->setValue(QStringLiteral("txttrasv%1").arg(i), materie[i]);
        for (auto it = valori.begin(); it != valori.end(); ++it)
            rs->setValue(it.key(), it.value());
        rs->update();
    };
    aggiungi({});
    if (!rigaSede.isEmpty()) {
        QVariantMap sede = rigaSede;
        sede.insert("alias", "Nord");
        aggiungi(sede);
    }
}

void CompetenceTest::creaAlunni(const QList<QVariantMap> &alunni)
{
    QList<QVariantMap> righe;
    for (int t = 1; t <= 2; ++t)
        for (QVariantMap a : alunni) {
            a.insert("quadrimestre", t);
            if (!a.contains("sex"))
                a.insert("sex", "F");
            righe.append(a);
        }
    creaClasse(m, Classe, righe);
    m.RstAlunni = m.DBValutazioni->openRecordset(
        QStringLiteral("SELECT * FROM ") + db::quoteClassTable(Classe) + QStringLiteral(" WHERE quadrimestre = 2 ORDER BY cognome"));
    if (m.RstAlunni->recordCount() > 0)
        m.RstAlunni->moveFirst();
}

bool CompetenceTest::apri()
{
    FCertificazione &w = f();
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
