/*
 * Defines the stored layout of a class table, and the queries, creation and name parsing built on
 * it. CampiArchivioClasse fixes the field order that CreaTabellaClasse creates and that row copies
 * between tables rely on. RigheDelTermine and ApriRigheTermine filter one term through the
 * quadrimestre field, the latter in surname-then-name order. The name helpers read a table name's
 * parts by character position, and RegistraClasse adds the class to the TabClassi register of the
 * school database.
 */
#include "shared/class_table.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/state.h"
#include "shared/values.h"

using namespace db;

const QList<FieldDef> &CampiArchivioClasse()
{
    // Built once on first use and shared. Adding, removing or moving a field changes the stored
    // format that position-based copies between class tables depend on.
    static const QList<FieldDef> campi = {
        TextField("codice", 50),      TextField("cognome", 50),    TextField("nome", 50),
        DateField("data_nascita"),    TextField("natoa", 40),      TextField("sex", 1),
        TextField("scuola", 28),      TextField("alias", 50),      IntegerField("classe"),
        TextField("sezione", 5),      TextField("anno", 10),       IntegerField("quadrimestre"),
        TextField("seclinstra", 15),  MemoField("giudizio"),       TextField("ita", 15),
        TextField("sto", 15),         TextField("geo", 15),        TextField("mat", 15),
        TextField("sci", 15),         TextField("ing", 15),        TextField("ls2", 15),
        TextField("ear", 15),         TextField("ete", 15),        TextField("info", 15),
        TextField("efi", 15),         TextField("emu", 15),        TextField("rel", 15),
        TextField("compor", 15),      IntegerField("nummatopz"),   TextField("nomeopz1", 17),
        TextField("opz1", 15),        TextField("nomeopz2", 17),   TextField("opz2", 15),
        TextField("nomeopz3", 17),    TextField("opz3", 15),       TextField("nomeopz4", 17),
        TextField("opz4", 15),        TextField("nomeopz5", 250),  TextField("opz5", 15),
        TextField("matnuova1", 17),   TextField("nuova1", 15),     TextField("matnuova2", 17),
        TextField("nuova2", 15),      TextField("matnuova3", 17),  TextField("nuova3", 15),
        TextField("coci", 15),        TextField("econ", 15),       TextField("ecit", 15),
        TextField("estr", 15),        TextField("eamb", 15),       TextField("esal", 15),
        TextField("eali", 15),        TextField("eaff", 15),       SingleField("media"),
        SingleField("mediacompensata"), TextField("ammesso", 5),   TextField("frequenza", 5),
        DateField("data"),            TextField("indirizzo", 200), TextField("residenza", 50),
        IntegerField("assenze"),      TextField("ambiti", 100),    IntegerField("oresett"),
        IntegerField("oreopzsett"),   TextField("esame", 30),      MemoField("ammissione"),
        TextField("trasver1", 20),    TextField("trasver2", 20),   TextField("trasver3", 20),
        TextField("trasver4", 20),    MemoField("colloquioesame"), MemoField("finaleesame"),
        TextField("ident", 20),       TextField("orien", 20),      TextField("econv", 20),
        TextField("itali", 20),       TextField("lstra", 20),      TextField("stoge", 20),
        TextField("matem", 20),       TextField("scien", 20),      TextField("tecin", 20),
        TextField("music", 20),       TextField("artis", 20),      TextField("fisic", 20),
        DateField("dataesame"),
    };
    return campi;
}

int RigheDelTermine(Database &valutazioni, const QString &tabella, int termine)
{
    // Opens the whole filtered record set only to take its count. The table name goes through
    // quoteClassTable because an identifier cannot be a bound parameter, while the term is bound.
    return valutazioni
        .openRecordset(QStringLiteral("SELECT * FROM ") + quoteClassTable(tabella)
                           + QStringLiteral(" WHERE quadrimestre = ?"),
                       {termine})
        ->recordCount();
}

std::unique_ptr<Recordset> ApriRigheTermine(Database &valutazioni, const QString &tabella, int termine)
{
    // Namesakes by surname are ordered by given name, so two windows opening the same term step
    // through the rows in the same sequence.
    return valutazioni.openRecordset(QStringLiteral("SELECT * FROM ") + quoteClassTable(tabella)
                                         + QStringLiteral(" WHERE quadrimestre = ? ORDER BY ")
                                         + italianOrder(QStringLiteral("cognome")) + QStringLiteral(", ")
                                         + italianOrder(QStringLiteral("nome")),
                                     {termine});
}

void CreaTabellaClasse(Modscheda2 &m)
{
    // The definition is stored before either check below, so a refused name or a closed archive
    // still leaves TabDefCorrente set to this table.
    m.TabDefCorrente = {m.NomeClasse, CampiArchivioClasse()};
    quoteClassTable(m.NomeClasse); // refuses a name outside the class-table rule
    // Tested after the name, so a bad name is reported as such even when no archive is open.
    if (!m.DBValutazioni)
        throw DbError(err::FileNotFound, QStringLiteral("Archivio delle classi non aperto."));
    m.DBValutazioni->createTable(m.TabDefCorrente.nome, m.TabDefCorrente.campi);
}

qint16 AnnoCorsoDi(const QString &nomeClasse)
{
    // "3A_2000_01_Sede_N" gives 3.
    return qint16(NumeroIniziale(nomeClasse.left(1)));
}

QString CodiceAnnoDi(const QString &nomeClasse)
{
    // Seven characters from index 3: "3A_2000_01_Sede_N" gives "2000_01".
    return nomeClasse.mid(3, 7);
}

QString AliasSedeDi(const QString &nomeClasse)
{
    // Everything from index 11: the same name gives "Sede_N". A name of 11 characters or fewer
    // gives an empty alias.
    return nomeClasse.size() > 11 ? nomeClasse.mid(11) : QString("");
}

bool SembraTabellaClasse(const QString &nomeTabella)
{
    // The size is checked first, so indexing [2] never reads past a short name.
    return nomeTabella.size() >= 3 && nomeTabella[2] == QLatin1Char('_');
}

bool ArchivioClasseVecchio(int numeroCampi)
{
    // 84 is one below the 85 fields of CampiArchivioClasse, so a table with 84 fields is not
    // counted as old.
    return numeroCampi < 84;
}

const QList<FieldDef> &CampiTabClassi()
{
    static const QList<FieldDef> campi = {TextField("classe", 50), TextField("alias", 50)};
    return campi;
}

void RegistraClasse(Database &dbScuola, const QString &classe, const QString &alias)
{
    // The NOT EXISTS guard makes a repeated call do nothing, and an existing row keeps its first
    // alias. classe is bound twice: once as the value inserted and once for the test.
    dbScuola.execute(QStringLiteral("INSERT INTO TabClassi (classe, alias) SELECT ?, ? "
                                    "WHERE NOT EXISTS (SELECT 1 FROM TabClassi WHERE classe = ?)"),
                     {classe, alias, classe});
}
