#include "tables.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"

using namespace db;

namespace {

QList<FieldDef> campiLayout(const QString &chiave)
{
    QList<FieldDef> campi = {TextField(chiave, 20), IntegerField("numrighepag1"), IntegerField("numrighepag2")};
    for (int i = 0; i <= 5; ++i)
        campi << DoubleField(QStringLiteral("col%1").arg(i));
    for (int i = 10; i <= 29; ++i)
        campi << DoubleField(QStringLiteral("riga%1").arg(i));
    campi << IntegerField("stampanomeopz") << DoubleField("opzposyyy") << TextField("matnuova1", 30);
    for (int i = 0; i <= 10; ++i)
        campi << TextField(QStringLiteral("p2r%1").arg(i), 50);
    for (int i = 0; i <= 10; ++i)
        campi << TextField(QStringLiteral("p3r%1").arg(i), 50);
    campi << TextField("p3r11", 10) << IntegerField("riga211") << TextField("matnuova2", 30);
    for (int i = 1; i <= 6; ++i)
        campi << TextField(QStringLiteral("riserva%1").arg(i), 10);
    return campi;
}

} // namespace

void creaTabelleScuola(Database &dbScuola)
{
    dbScuola.createTable("scuola", {TextField("aliassede", 20), TextField("grado", 28), TextField("trimquad", 12),
                                    IntegerField("nrtriqua"), TextField("classe", 50), TextField("religio", 2),
                                    TextField("ultimasede", 10)});
    dbScuola.createTable("ultsede", {TextField("ultimasede", 20), TextField("vecchiaonuova", 10)});
    dbScuola.execute("INSERT INTO ultsede (ultimasede) VALUES (?)", {QString()});
    dbScuola.createTable("TabClassi", CampiTabClassi());
    dbScuola.createTable("StampaVoti", campiLayout("aliasscuola"));
    dbScuola.createTable("datibase", campiLayout("tiposcuola"));
}

void aggiungiSede(Database &dbScuola, const QString &alias, const QString &grado, const QString &trimQuad)
{
    dbScuola.execute("INSERT INTO scuola (aliassede, grado, trimquad, nrtriqua) VALUES (?, ?, ?, 1)",
                     {alias, grado, trimQuad});
}

void scriviLayout(Database &dbScuola, const QString &tabella, const QString &chiave, const Layout &layout)
{
    auto rs = dbScuola.openRecordset(tabella);
    rs->addNew();
    rs->setValue(0, chiave);
    rs->setValue("numrighepag1", layout.pagina2.size());
    rs->setValue("numrighepag2", layout.pagina3.size());
    for (int i = 0; i < layout.pagina2.size(); ++i)
        rs->setValue(32 + i, layout.pagina2[i]);
    for (int i = 0; i < layout.pagina3.size(); ++i)
        rs->setValue(43 + i, layout.pagina3[i]);
    rs->setValue("p3r11", layout.maxOpzionali);
    rs->setValue("riga211", layout.rectoVerso);
    rs->setValue("matnuova1", layout.matnuova1);
    rs->setValue("matnuova2", layout.matnuova2);
    rs->update();
}

void apriSede(Modscheda2 &m, const QString &alias)
{
    m.AliasSede = alias;
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ?", {alias});
    m.GradoScuola = m.RstScuola->text("grado");
    m.TrimQuad = m.RstScuola->text("trimquad");
}

QVariant valoreAlunno(Modscheda2 &m, const QString &cognome, int termine, const QString &campo)
{
    return ValoreAlunno(m, cognome, termine, campo);
}
