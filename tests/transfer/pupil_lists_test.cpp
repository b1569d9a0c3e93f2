/*
 * Tests how pupil lists are read and imported: decoding of text files, lists cut by fixed field
 * positions, pupil tables read from Jet files or from a database laid out the same way, lists read
 * through a column mapping with a report of the lines left out, checks on class names, and saving
 * a list as a new class table. Each test runs on the TrasferimentoTest fixture, whose scripted
 * dialogs record every message box, so refusals are checked by counting and reading those texts.
 * ListeTest adds a small codicicomuni table so birthplace codes can be decoded. The last test uses
 * the bare fixture, which has no such table, to check that AssicuraCodiciComuni loads it from the
 * shipped CSV.
 */
#include "transfer_fixture.h"

#include "platform/db/database.h"
#include "shared/class_table.h"
#include "transfer/pupil_lists.h"
#include "transfer/transfer_common.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// A SISSI line: class code in field 4, the pupil's data in fields 8 to 18.
QByteArray RigaSissi(const QByteArray &classe, const QByteArray &cognome, const QByteArray &luogo = "H501")
{
    // Nineteen fields, all "x", so indices 0 to 18 exist and every field the reader skips is still
    // non-empty; only the fields set below carry a pupil's data.
    QList<QByteArray> campi(19, QByteArray("x"));
    campi[4] = classe;
    campi[8] = cognome;
    campi[9] = "Ada";
    campi[10] = luogo;
    campi[11] = "03/04/2016";
    campi[13] = "F";
    campi[15] = "Via Po 1";
    campi[18] = "Z404";
    // Fields are joined by tabs and the line ends in CR LF, so every list built from these lines
    // uses Windows line ends.
    return campi.join('\t') + "\r\n";
}

class ListeTest : public TrasferimentoTest {
protected:
    ListeTest()
    {
        // Only two codes are known, H501 and Z404, so the place tests can tell a known code from
        // an unknown one and from an empty one.
        m.DBValutazioni->createTable("codicicomuni", {db::TextField("codice", 4), db::TextField("comune", 60),
                                                      db::TextField("prov", 2)});
        m.DBValutazioni->execute("INSERT INTO codicicomuni VALUES ('H501', 'Roma', 'RM'), ('Z404', 'Stati Uniti', "
                                 "'EE')");
    }
};

TEST_F(ListeTest, TextFilesAreReadAsUtf8OrWindows1252)
{
    const struct {
        QByteArray contenuto;
        QString atteso; // "" for a refusal
    } casi[] = {
        {"Forl\xc3\xac \xe2\x80\x93 Citt\xc3\xa0", QString::fromUtf8("Forlì – Città")},
        {"Forl\xec \x96 Citt\xe0", QString::fromUtf8("Forlì – Città")},
        {"\xef\xbb\xbf" "abc", "abc"},
        {"Forl\xec \x81", {}},
        // Line by line: one line saved in Windows-1252 leaves the UTF-8 lines as they are.
        {"Nicol\xc3\xb2\r\nForl\xec\r\n\xc3\x80lvaro", QString::fromUtf8("Nicolò\r\nForlì\r\nÀlvaro")},
        // "Unicode text": UTF-16 of either order behind its byte-order mark.
        {QByteArray("\xff\xfe", 2) + QByteArray("Z\0o\0\xeb\0\t\0\x14\x20", 10), QString::fromUtf8("Zoë\t—")},
        {QByteArray("\xfe\xff", 2) + QByteArray("\0Z\0o\0\xeb", 6), QString::fromUtf8("Zoë")},
        {QByteArray("\xff\xfeZ\0o", 5), {}},
    };
    // Every case is written to the same file name; QFile's WriteOnly mode truncates, so each case
    // reads only its own bytes.
    for (const auto &caso : casi) {
        const QByteArray &contenuto = caso.contenuto;
        const QString percorso = scrivi("elenco.txt", contenuto);
        // An empty expected text selects the refusal branch, so no case can expect a file that
        // decodes to nothing.
        if (caso.atteso.isEmpty()) {
            try {
                LeggiFileTesto(percorso);
                // Reached only when nothing was thrown; the hex dump names the case that was
                // wrongly accepted.
                ADD_FAILURE() << contenuto.toHex().toStdString();
            } catch (const ErroreTrasferimento &e) {
                EXPECT_TRUE(e.messaggio().endsWith("non è un testo leggibile.")) << e.messaggio().toStdString();
            }
        } else {
            EXPECT_EQ(LeggiFileTesto(percorso), caso.atteso);
        }
    }
    // A NUL byte gets the file refused even though every other byte is plain ASCII.
    EXPECT_THROW(LeggiFileTesto(scrivi("nul.txt", QByteArray("ab\0c", 4))), ErroreTrasferimento);
    // The refusal names the line, counted as the readers count them.
    try {
        LeggiFileTesto(scrivi("elenco.txt", "uno\r\ndue\rtre\n\nForl\xec \x81\n"));
        ADD_FAILURE();
    } catch (const ErroreTrasferimento &e) {
        EXPECT_TRUE(e.messaggio().startsWith("La riga 5 del file ")) << e.messaggio().toStdString();
    }
}

TEST_F(ListeTest, SissiListsClassRunsAndDecodesPlaces)
{
    const QByteArray intestazione = "a\tb\tc\td\tclasse_id\r\n";
    // Bruni has an empty place field, and an empty line comes before Conti; Conti's place X999 is
    // not in codicicomuni.
    const QByteArray testo = intestazione + RigaSissi("A1", "Abate") + RigaSissi("B1", "Bruni", "") +
                             "\r\n" + RigaSissi("A1", "Conti", "X999");
    // The five-field first line and the empty line give no pupil: three pupils come out.
    const QVector<AlunnoConClasse> alunni = LeggiSissi(QString::fromUtf8(testo));
    // CodiciClassi gives one code per pupil in reading order and keeps duplicates: A1, B1, A1.
    EXPECT_EQ(CodiciClassi(alunni), (QStringList{"A1", "B1", "A1"}));
    // AlunniDellaClasse keeps file order within the class, Abate then Conti. In DatiAlunno, index
    // 0 is the surname and index 3 is the birth date, kept as the text of field 11.
    const QVector<DatiAlunno> a1 = AlunniDellaClasse(alunni, "A1");
    ASSERT_EQ(a1.size(), 2);
    EXPECT_EQ(a1[1][0], "Conti");
    EXPECT_EQ(a1[0][3], "03/04/2016");

    LuoghiNascita luoghi(*m.DBValutazioni);
    const struct {
        QString codice, sissi, mappato;
    } codici[] = {
        {"H501", "Roma (RM)", "Roma (RM)"}, {"X999", "-", "X999"}, {"", "-", ""},
        {"Z404", "Stati Uniti (EE)", "Stati Uniti (EE)"}, {"Milano", "-", "Milano"},
    };
    // Decodifica gives "name (prov)" for a known code and "-" for anything else, the empty code
    // included. DecodificaComune gives the same text for a known code but hands an unknown input
    // back as it was, so X999 and Milano pass through and an empty code stays empty.
    for (const auto &c : codici) {
        EXPECT_EQ(luoghi.Decodifica(c.codice), c.sissi) << c.codice.toStdString();
        EXPECT_EQ(luoghi.DecodificaComune(c.codice), c.mappato) << c.codice.toStdString();
    }
}

TEST_F(ListeTest, SissiRefusesShortLinesAndClassesOverForty)
{
    try {
        // The second line has 6 fields, not 19; the message names that line and its field count.
        LeggiSissi(QString::fromUtf8(RigaSissi("A1", "Abate") + "1\t2\t3\t4\tA1\t6\r\n"));
        ADD_FAILURE();
    } catch (const ErroreTrasferimento &e) {
        EXPECT_TRUE(e.messaggio().startsWith("La riga 2 del file ha 6 campi")) << e.messaggio().toStdString();
    }
    QByteArray quaranta, quarantuno;
    // Forty A1 lines alternate with forty B1 lines: 80 pupils, and each class has exactly 40.
    for (int i = 0; i < 40; ++i)
        quaranta += RigaSissi("A1", "Alunno" + QByteArray::number(i)) + RigaSissi("B1", "Altro");
    // One more A1 line brings only A1 to 41. The limit is counted per class, since the 80-line
    // file passes.
    quarantuno = quaranta + RigaSissi("A1", "Ultimo");
    EXPECT_EQ(LeggiSissi(QString::fromUtf8(quaranta)).size(), 80);
    try {
        LeggiSissi(QString::fromUtf8(quarantuno));
        ADD_FAILURE();
    } catch (const ErroreTrasferimento &e) {
        EXPECT_TRUE(e.messaggio().startsWith("La classe A1 ha più di 40 alunni")) << e.messaggio().toStdString();
    }
}

TEST_F(ListeTest, AxiosTakesOnlyJetFilesWithAWidePupilTable)
{
    const struct {
        QString file;
        QString inizio; // of the refusal; "" when read
    } casi[] = {
        {FileJet("nwind.mdb"), "La tabella \"Umsätze\""},
        {FileJet("DateTestDatabase.mdb"), "La tabella"},
        {scrivi("finto.mdb", "testo\tqualunque\n"), "Il file"},
        {FileJet("test2V2000.mdb"), ""},
    };
    // A case with an empty prefix must be read without throwing; a case with a prefix must throw a
    // message that starts with it. finto.mdb is plain text with a Jet file's extension and is
    // refused as a file, not over a table.
    for (const auto &caso : casi) {
        try {
            const QVector<DatiAlunno> alunni = LeggiAxios(caso.file);
            EXPECT_TRUE(caso.inizio.isEmpty()) << caso.file.toStdString();
            // The expected count is one pupil per row of MSP_PROJECTS, the last table of the file,
            // as the end of this test checks.
            ASSERT_EQ(alunni.size(), db::openDatabase(caso.file)->openRecordset("MSP_PROJECTS")->recordCount());
            // Fields by position: the last table is MSP_PROJECTS.
            const auto progetti = db::openDatabase(caso.file)->openRecordset("MSP_PROJECTS");
            progetti->moveFirst();
            // Surname and first name are fields 8 and 9 by position, trimmed of spaces.
            EXPECT_EQ(alunni[0][0], progetti->value(8).toString().trimmed());
            EXPECT_EQ(alunni[0][1], progetti->value(9).toString().trimmed());
        } catch (const ErroreTrasferimento &e) {
            EXPECT_FALSE(caso.inizio.isEmpty()) << e.messaggio().toStdString();
            EXPECT_TRUE(e.messaggio().startsWith(caso.inizio)) << e.messaggio().toStdString();
        }
    }
    EXPECT_TRUE(db::isJetFile(FileJet("test2V2000.mdb")));

    EXPECT_EQ(db::openDatabase(FileJet("test2V2000.mdb"))->tableNames().last(), "MSP_PROJECTS");
}

// An AXIOS table holds one class and no class code: every row is a pupil, whatever its field 4
// holds. libmdb writes no new pages of a Jet file, so a Jet file of 25 pupils cannot be made here;
// the reading of the opened database is tested over one of the program's own, laid out as an AXIOS
// file is (system tables first, the pupil table last, the data by position), and the test above
// reads a real Jet file by the same positions.
TEST_F(ListeTest, EveryRowOfTheAxiosTableIsAPupil)
{
    // MSysAccessStorage is created after the pupil table, so a system-named table follows the
    // pupils and all 25 rows are still expected to be read.
    const db::DatabasePtr axios = db::createDatabase(QDir(dati).filePath("axios.sqlite"));
    axios->createTable("MSysObjects", {db::TextField("Name", 64)});
    QList<db::FieldDef> campi;
    for (int i = 0; i < 20; ++i)
        campi.append(i == 11 ? db::DateField("c11") : db::TextField(QStringLiteral("c%1").arg(i), 50));
    axios->createTable("Alunni 3A", campi);
    axios->createTable("MSysAccessStorage", {db::TextField("Name", 64)});
    const auto righe = axios->openRecordset("Alunni 3A");
    for (int i = 0; i < 25; ++i) {
        righe->addNew();
        // i % 5 gives codes from "0B" to "4B", and every third row has a null field 4, so the rows
        // disagree on their class and all of them still count.
        righe->setValue(4, i % 3 == 0 ? QVariant() : QVariant(QStringLiteral("%1B").arg(i % 5)));
        righe->setValue(8, QStringLiteral("Cognome%1").arg(i));
        righe->setValue(9, "Ada");
        // Only the first row has a place code. Reading does not decode it, so "H501" stays in
        // alunni[0].
        righe->setValue(10, i == 0 ? "H501" : "");
        righe->setValue(11, QDate(2016, 4, 3));
        righe->setValue(13, "F");
        righe->setValue(15, "Via Po 1");
        righe->setValue(18, "Z404");
        righe->update();
    }
    const QVector<DatiAlunno> alunni = AlunniAxios(*axios);
    ASSERT_EQ(alunni.size(), 25);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(alunni[i][0], QStringLiteral("Cognome%1").arg(i));
    EXPECT_EQ(alunni[0], (DatiAlunno{"Cognome0", "Ada", "H501", "03/04/2016", "F", "Via Po 1", "Z404"}));

    // One class holds at most 40 pupils.
    for (int i = 25; i < 41; ++i) {
        righe->addNew();
        righe->setValue(8, QStringLiteral("Cognome%1").arg(i));
        righe->update();
    }
    try {
        AlunniAxios(*axios);
        ADD_FAILURE();
    } catch (const ErroreTrasferimento &e) {
        EXPECT_TRUE(e.messaggio().startsWith("Bisogna importare una sola classe alla volta")) << e.messaggio().toStdString();
    }
}

TEST_F(ListeTest, ColumnNumbersAndMappedLists)
{
    const struct {
        QString testo;
        int numero;
    } numeri[] = {{"3", 3}, {"", 0}, {"3b", 3}, {"12.6", 13}, {" 7 ", 7}, {"x", 0}};
    for (const auto &n : numeri)
        EXPECT_EQ(NumeroColonna(n.testo), n.numero) << n.testo.toStdString();

    // A header line and then 25 pupil rows; i % 9 + 1 gives days 1 to 9 of January 2017.
    QString testo = "Cognome\tNome\tLuogo\tData\tSesso\tVia\tCittà\n";
    for (int i = 0; i < 25; ++i)
        testo += QString("Rossi%1\tAda\tH501\t0%2/01/2017\tF\tVia Po\tZ404\n").arg(i).arg(i % 9 + 1);
    // An empty line and a three-field line follow; neither yields a pupil.
    testo += "\n1\t2\t3\n";
    // Column numbers start at 1. The seventh entry maps to column 9, beyond the seven columns of
    // the file, so that entry is read as empty.
    const std::array<int, 7> colonne{1, 2, 3, 4, 5, 6, 9};
    const ElencoLetto letto = LeggiListaMappata(testo, colonne);
    const QVector<DatiAlunno> &alunni = letto.alunni;
    ASSERT_EQ(alunni.size(), 25);
    EXPECT_EQ(alunni[0][0], "Rossi0");
    EXPECT_EQ(alunni[0][6], "");
    // Lines that look like rows of pupils and are not read are told; titles and notes are not.
    const ElencoLetto lasciate = LeggiListaMappata("Elenco 3B\n" + testo +
                                                       "Verdi\tLuca\tH501\t\tM\tVia\t03/04/2017\n"
                                                       "Neri\tEva\t2017-04-03\n"
                                                       "Bini\tAda\tH501\t2017-04-03\tF\tVia\tZ404\n",
                                                   colonne);
    // The 25 rows plus Bini, whose ISO date 2017-04-03 is accepted.
    EXPECT_EQ(lasciate.alunni.size(), 26);
    ASSERT_EQ(lasciate.lasciate.size(), 3);
    const struct {
        int numero;
        QString testo, perche;
    } attese[] = {{2, "Cognome Nome Luogo Data Sesso Via Città", "non ha una data di nascita"},
                  {30, "Verdi Luca H501 M Via 03/04/2017", "ha una data solo nell'ultima colonna"},
                  {31, "Neri Eva 2017-04-03", "ha meno di 6 colonne"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lasciate.lasciate[i].numero, attese[i].numero);
        EXPECT_EQ(lasciate.lasciate[i].testo, attese[i].testo);
        EXPECT_EQ(lasciate.lasciate[i].perche, attese[i].perche);
    }

    // The preview and its verification show the same rows.
    const QVector<QStringList> anteprima = AnteprimaLista(testo).righe;
    ASSERT_EQ(anteprima.size(), 25);
    const QVector<DatiAlunno> verificati = VerificaMappatura(anteprima, {1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(verificati.size(), 25);
    EXPECT_EQ(verificati[24][0], "Rossi24");
    // A row whose date column holds no date shows empty.
    EXPECT_EQ(VerificaMappatura(anteprima, {1, 2, 3, 1, 5, 6, 7})[0][0], "");

    // The limit counts pupil lines, not the lines around them.
    QString quaranta = "Titolo\n\n\n";
    for (int i = 0; i < 40; ++i)
        quaranta += "R\tA\tH501\t01/01/2017\tF\tVia\tH501\n";
    EXPECT_EQ(LeggiListaMappata(quaranta, colonne).alunni.size(), 40);
    EXPECT_THROW(LeggiListaMappata(quaranta + "R\tA\tH501\t01/01/2017\tF\tVia\tH501\n", colonne),
                 ErroreTrasferimento);
}

TEST_F(ListeTest, ClassNamesAreCheckedWhole)
{
    const struct {
        QString nome;
        int messaggi;
    } casi[] = {{"1C_2008_09_Miasede", 0}, {"6C_2008_09_Miasede", 1}, {"", 2}, {"1C_2008-09_Miasede", 1},
                {"1CD_2008_09_Sede", 1},   {"1c_2008_09_Sede", 1},    {"1C_2008_09_Mia'sede", 1}};
    // The faults tried are class digit 6, a hyphen in the year, two section letters, a lower-case
    // section and an apostrophe in the site. The empty name raises two boxes; every other bad name
    // raises one.
    for (const auto &caso : casi) {
        // Cleared for each case, so the box count belongs to that name alone.
        dialogs->clear();
        EXPECT_EQ(NomeClasseRifiutato(caso.nome), caso.messaggi > 0) << caso.nome.toStdString();
        EXPECT_EQ(dialogs->texts().size(), caso.messaggi) << caso.nome.toStdString();
    }
    // The proposal trims the class number, upper-cases the section and joins the four parts with
    // underscores.
    EXPECT_EQ(NomeClasseProposto("3 ", "b", "2026_27", "Nord"), "3B_2026_27_Nord");
}

TEST_F(ListeTest, SavingAListMakesTheClassOrNothing)
{
    QVector<DatiAlunno> alunni;
    for (int i = 0; i < 25; ++i)
        alunni.append({QString("Rossi%1").arg(i), "Ada", "Roma (RM)", "03/04/2017", "F", "Via Po 1", "Roma (RM)"});
    // 31 February is not a date. Index 7 is reported as row 8, with its surname and name, and the
    // save makes no table at all.
    alunni[7][3] = "31/02/2012";
    EXPECT_FALSE(SalvaClasseImportata(m, "3B_2026_27_Nord", alunni));
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("L'alunno della riga 8 (Rossi7 Ada)")) << dialogs->texts()[0].toStdString();
    EXPECT_FALSE(m.DBValutazioni->hasTable("3B_2026_27_Nord"));

    alunni[7][3] = "01/03/2012";
    // With the date corrected, the sex "FF" is refused and the message names the "Sesso" column.
    alunni[8][4] = "FF";
    dialogs->clear();
    EXPECT_FALSE(SalvaClasseImportata(m, "3B_2026_27_Nord", alunni));
    EXPECT_TRUE(dialogs->texts()[0].contains("\"Sesso\"")) << dialogs->texts()[0].toStdString();

    alunni[8][4] = "M";
    dialogs->clear();
    ASSERT_TRUE(SalvaClasseImportata(m, "3B_2026_27_Nord", alunni));
    const auto righe = m.DBValutazioni->openRecordset("3B_2026_27_Nord");
    ASSERT_EQ(righe->recordCount(), 25);
    QStringList codici;
    // Codes are row positions from 0, as text: the first row gets "0" and the last "24".
    for (righe->moveFirst(); !righe->eof(); righe->moveNext())
        codici.append(righe->text("codice"));
    EXPECT_EQ(codici.first(), "0");
    EXPECT_EQ(codici.last(), "24");
    righe->moveFirst();
    // The text "03/04/2017" is stored as a real date, read day first.
    EXPECT_EQ(righe->value("data_nascita").toDate(), QDate(2017, 4, 3));
    // Section and class number come from the name "3B_...": sezione "B", classe 3.
    EXPECT_EQ(righe->text("sezione"), "B");
    EXPECT_EQ(righe->value("classe"), 3);
    EXPECT_EQ(righe->text("econ"), "sì");
    // The saved class is registered once in TabClassi, becomes the current class, and RstAlunni is
    // open on its 25 rows.
    EXPECT_EQ(registrate("3B_2026_27_Nord"), 1);
    EXPECT_EQ(m.NomeClasse, "3B_2026_27_Nord");
    ASSERT_TRUE(m.RstAlunni);
    EXPECT_EQ(m.RstAlunni->recordCount(), 25);

    dialogs->clear();
    // A second save under the same name is refused, because the table now exists.
    EXPECT_FALSE(SalvaClasseImportata(m, "3B_2026_27_Nord", alunni));
    EXPECT_TRUE(dialogs->texts()[0].startsWith("In archivio c'è già una classe con questo nome"));
}

// A name edited so that its site part is not the site in use ("1A_2026_27" typed in the class box)
// is refused: the class would be listed with Nord and taken by the exchange for no site's.
TEST_F(ListeTest, AListIsSavedOnlyUnderTheNameOfTheSiteInUse)
{
    const QVector<DatiAlunno> alunni = {{"Negri", "Ada", "Roma (RM)", "03/04/2017", "F", "Via Po 1", "Roma (RM)"}};
    // The proposal appends year and site even when the class box already holds a year, so the year
    // appears twice.
    const QString nome = NomeClasseProposto("1A_2026_27", "", "2026_27", "Nord");
    ASSERT_EQ(nome, "1A_2026_27_2026_27_Nord");
    // For each name there is exactly one box, no table and no TabClassi row, so a refusal leaves
    // nothing behind.
    for (const QString &fuori : {nome, QStringLiteral("2C_2026_27_ScuolaDiRiserva")}) {
        dialogs->clear();
        EXPECT_FALSE(SalvaClasseImportata(m, fuori, alunni));
        ASSERT_EQ(dialogs->texts().size(), 1);
        EXPECT_TRUE(dialogs->texts()[0].startsWith("La classe " + fuori + " non è stata creata")) << dialogs->texts()[0].toStdString();
        EXPECT_FALSE(m.DBValutazioni->hasTable(fuori));
        EXPECT_EQ(registrate(fuori), 0);
    }
}

} // namespace

namespace {

TEST_F(TrasferimentoTest, AnOlderArchiveGetsTheShippedMunicipalityCodes)
{
    // The bare fixture's archive starts without codicicomuni.
    ASSERT_FALSE(m.DBValutazioni->hasTable("codicicomuni"));
    QDir().mkpath(dati + "/defaults/Valutazioni");
    ASSERT_TRUE(QFile::copy(SCHEDE_SOURCE_DIR "/data/perschedafine/defaults/Valutazioni/codicicomuni.csv",
                            dati + "/defaults/Valutazioni/codicicomuni.csv"));
    // The second call runs on an archive that already has the table and is expected not to throw
    // or break the decoding below.
    AssicuraCodiciComuni(m);
    AssicuraCodiciComuni(m);
    LuoghiNascita luoghi(*m.DBValutazioni);
    const struct {
        QString codice, luogo;
    } casi[] = {{"H501", "Roma (RM)"},
                {"C745", "Città di Castello (PG)"},
                {"D704", "Forlì (FC)"},
                {"Z404", "Stati Uniti d'America (EE)"}};
    // The codes include names with accents and an apostrophe, read from the shipped CSV.
    for (const auto &caso : casi)
        EXPECT_EQ(luoghi.Decodifica(caso.codice), caso.luogo);
}

} // namespace
