/*
 * Fills a test DBscuola: caricaTabelleScuola loads the shipped tables, aggiungiSede and
 * scriviLayout add rows to them, and apriSede makes a site current on Modscheda2, so the tables
 * must be loaded before the other three run.
 */
#include "tables.h"

#include "platform/db/database.h"
#include "shared/print_layout.h"

using namespace db;

void caricaTabelleScuola(Database &dbScuola)
{
    for (const char *tabella : {"scuola", "ultsede", "TabClassi", "StampaVoti", "datibase"})
        CaricaTabellaSpedita(dbScuola, QStringLiteral("DBscuola"), QString::fromLatin1(tabella));
}

void aggiungiSede(Database &dbScuola, const QString &alias, const QString &grado, const QString &trimQuad)
{
    // The term number is set to 1 whatever the term system.
    dbScuola.execute("INSERT INTO scuola (aliassede, grado, trimquad, nrtriqua) VALUES (?, ?, ?, 1)",
                     {alias, grado, trimQuad});
}

void scriviLayout(Database &dbScuola, const QString &tabella, const QString &chiave, const Layout &layout)
{
    auto rs = dbScuola.openRecordset(tabella);
    rs->addNew();
    // Field 0 takes the key in either table, so StampaVoti and datibase must both keep their key
    // column first.
    rs->setValue(0, chiave);
    rs->setValue("numrighepag1", layout.pagina2.size());
    rs->setValue("numrighepag2", layout.pagina3.size());
    // Rows go to consecutive field indexes from PrimoCampoPag2 and PrimoCampoPag3; a one-row page
    // fills only that first field.
    for (int i = 0; i < layout.pagina2.size(); ++i)
        rs->setValue(PrimoCampoPag2 + i, layout.pagina2[i]);
    for (int i = 0; i < layout.pagina3.size(); ++i)
        rs->setValue(PrimoCampoPag3 + i, layout.pagina3[i]);
    rs->setValue("p3r11", layout.maxOpzionali);
    rs->setValue("riga211", layout.rectoVerso);
    rs->setValue("matnuova1", layout.matnuova1);
    rs->setValue("matnuova2", layout.matnuova2);
    rs->update();
}

void apriSede(Modscheda2 &m, const QString &alias)
{
    m.AliasSede = alias;
    // Only the four listed state values change; NrTriQua and the rest stay as they were.
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ?", {alias});
    m.GradoScuola = m.RstScuola->text("grado");
    m.TrimQuad = m.RstScuola->text("trimquad");
}
