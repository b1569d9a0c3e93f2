/*
 * Builds the data the grade-sheet tests run against. It loads the school tables into DBScuola and
 * the Medie table into a separate MediaVoti database, writes a Nord site with a chosen layout, and
 * creates a class table with its term opened. The setters also refresh the cached settings, so a
 * test calls sede and classe before building any window. campo and criteriSede read back what the
 * code under test stored.
 */
#include "grades_fixture.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/print_layout.h"

QVariantMap RigaAlunno(const QString &cognome, const QString &sesso, int termine, QVariantMap campi)
{
    campi["cognome"] = cognome;
    // The first name follows only the sex, so a surname plus sex names a test pupil; the fields
    // set here override same-named keys in campi.
    campi["nome"] = sesso == "F" ? "Anna" : "Luca";
    campi["sex"] = sesso;
    campi["classe"] = 3;
    campi["sezione"] = "A";
    campi["anno"] = "2008_09";
    campi["quadrimestre"] = termine;
    // A caller's nummatopz is kept; otherwise it is set to 0.
    if (!campi.contains("nummatopz"))
        campi["nummatopz"] = 0;
    return campi;
}

GradesTest::GradesTest()
{
    for (const char *tabella : {"scuola", "StampaVoti", "datibase"})
        CaricaTabellaSpedita(*m.DBScuola, QStringLiteral("DBscuola"), QString::fromLatin1(tabella));
    mediaVoti = db::openDatabase(m.percorsoDati(archivi::MediaVoti));
    CaricaTabellaSpedita(*mediaVoti, QStringLiteral("MediaVoti"), QStringLiteral("Medie"));
}

void GradesTest::sede(const QString &grado, const QString &trimQuad, const QStringList &pagina2,
                      const QStringList &pagina3, int maxOpzionali, const QVariant &titolo)
{
    // The Nord row and its StampaVoti layout are deleted first, so calling sede again replaces the
    // site instead of adding a second one.
    m.DBScuola->execute("DELETE FROM scuola WHERE aliassede = 'Nord'");
    m.DBScuola->execute("INSERT INTO scuola (aliassede, titolosc, nomesc, indirizzosc, dirigentesc, trimquad, grado, "
                        "nrtriqua) VALUES ('Nord', ?, 'Scuola \"G. Rodari\"', 'Via Roma 1, Firenze', "
                        "'Maria Bianchi', ?, ?, 1)",
                        {titolo, trimQuad, grado});
    m.DBScuola->execute("DELETE FROM StampaVoti WHERE aliasscuola = 'Nord'");
    ScriviLayoutSede(*m.DBScuola, "Nord", pagina2, pagina3, maxOpzionali);

    // The cached site values are set before CaricaImpostazioniStampa is called, so it runs with
    // the new row and values.
    m.AliasSede = "Nord";
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ?", {m.AliasSede});
    m.GradoScuola = grado;
    m.TrimQuad = trimQuad;
    CaricaImpostazioniStampa(m);
}

void GradesTest::classe(const QString &nome, const QList<QVariantMap> &alunni, int termine)
{
    creaClasse(m, nome, alunni);
    apriTermine(termine);
}

void GradesTest::apriTermine(int termine)
{
    ApriTermine(m, termine);
}

QVariant GradesTest::campo(const QString &cognome, int termine, const QString &nome)
{
    return ValoreAlunno(m, cognome, termine, nome);
}

QVariant GradesTest::criteriSede(const QString &alias)
{
    auto rs = mediaVoti->openRecordset("SELECT * FROM Medie WHERE aliasscuola = ?", {alias});
    // Returns a null QVariant when the site has no Medie row yet; otherwise its y1 column.
    return rs->eof() ? QVariant() : rs->value("y1");
}
