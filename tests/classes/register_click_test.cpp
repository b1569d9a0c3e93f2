// A click in the register chooses the pupil whose row was under the mouse when she pressed, whatever
// the store of the box she leaves reorders. The clicks reach the window as a desktop delivers them
// (ClicComeSulDesktop): the focus leaves the box, which stores what it holds and reads the rows
// again, before the widget under the mouse sees the press.

#include "classes_fixture.h"
#include "common/desktop_clicks.h"

#include "classes/frmaggiornaalunni.h"
#include "main/favvio.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace {

const QString ClasseClic = QStringLiteral("2A_2026_27_Nord");

// The class in the register's order, with these fields. Every pupil differs from the others in every
// field the register shows but the sex and the religion, so that no pupil passes for another.
const QStringList CampiAlunno = {"codice", "cognome",  "nome", "sex",       "data_nascita", "natoa",
                                 "seclinstra", "nomeopz1", "econ", "indirizzo", "residenza"};
const QList<QVariantList> AlunniClic = {
    {"A1", "Amato", "Paolo", "M", QDate(2014, 1, 3), "Pisa", "Francese", "Coro", "sì", "Via Po 1", "Lucca"},
    {"B2", "Bianchi", "Anna", "F", QDate(2014, 2, 14), "Siena", "Spagnolo", "Scacchi", "no", "Via Roma 2", "Prato"},
    {"C3", "Conti", "Marco", "M", QDate(2013, 3, 25), "Arezzo", "Tedesco", "Teatro", "AAIRC", "Via Sole 3", "Empoli"},
    {"F4", "Ferri", "Giulia", "F", QDate(2014, 4, 6), "Massa", "Russo", "Danza", "sì", "Via Luna 4", "Pistoia"},
    {"G5", "Gallo", "Ivo", "M", QDate(2013, 5, 17), "Livorno", "Inglese", "Pittura", "no", "Via Po 4", "Carrara"},
    {"R6", "Rossi", "Anna", "F", QDate(2014, 6, 28), "Grosseto", "Arabo", "Vela", "sì", "Via Mare 6", "Cecina"},
    {"R7", "Rossi", "Bruna", "F", QDate(2013, 7, 9), "Viareggio", "Cinese", "Judo", "AAIRC", "Via Monte 7", "Siena"},
    {"R8", "Rossi", "Carla", "F", QDate(2014, 8, 20), "Volterra", "Nessuna", "Canto", "no", "Via Lago 8", "Pisa"},
    {"R9", "Rossi", "Franca", "F", QDate(2013, 9, 1), "Lucca", "Portoghese", "Nuoto", "sì", "Via Fiume 9", "Arezzo"},
    {"V10", "Verdi", "Franco", "M", QDate(2014, 10, 12), "Prato", "Greco", "Calcio", "no", "Via Valle 10", "Massa"},
    {"Z11", "Zanetti", "Ugo", "M", QDate(2013, 11, 23), "Empoli", "Olandese", "Rugby", "sì", "Via Colle 11", "Firenze"},
};

// What she types into one box of the pupil she chose, and where that puts him in the grid (rows from 0).
struct CambioClic {
    const char *nome;
    const char *codice; // the pupil she chose
    const char *campo;  // the box's field
    const char *valore; // what she types over it; "" types nothing
    int vecchia;
    int nuova;
};
const CambioClic CambiClic[] = {
    {"SurnameDownPastSeveral", "B2", "cognome", "Russo", 1, 8},
    {"SurnameUpPastSeveral", "V10", "cognome", "Caruso", 9, 2},
    {"SurnameKeepingTheOrder", "F4", "cognome", "Fermi", 3, 3},
    {"FirstNameBetweenTwoOfHisSurname", "R6", "nome", "Daria", 5, 7},
    // Past Zanetti in the order of the character codes; in Italian order among the D.
    {"ApostropheMovingHim", "R9", "cognome", "dell'Orto", 8, 3},
    {"AddressThatDoesNotReorder", "G5", "indirizzo", "Viale Mare 9", 4, 4},
    {"Nothing", "R7", "cognome", "", 6, 6},
};

// What she does next.
enum class PassoClic {
    ClickAboveBoth,
    ClickBetweenOldAndNewPlace,
    ClickBelowBoth,
    ClickOnHisNewPlace,
    ClickOnHisOwnRow, // where he stood when she pressed
    LeftBorderOfAnotherRow,
    Tab,
    RemoveAnsweredYes,
    CopyToTheColumn,
    Menu,
    CloseBox,
};
const char *const NomiPassi[] = {"ClickAboveBoth", "ClickBetweenOldAndNewPlace", "ClickBelowBoth",
                                 "ClickOnHisNewPlace", "ClickOnHisOwnRow", "LeftBorderOfAnotherRow", "Tab",
                                 "RemoveAnsweredYes", "CopyToTheColumn", "Menu", "CloseBox"};

struct CasoClic {
    CambioClic cambio;
    PassoClic passo;

    // The row she presses on (from 0), as the grid shows the rows before the store; -1 for no press
    // on the grid.
    int riga() const
    {
        const int alta = std::min(cambio.vecchia, cambio.nuova);
        const int bassa = std::max(cambio.vecchia, cambio.nuova);
        switch (passo) {
        case PassoClic::ClickAboveBoth:
            return alta - 1;
        case PassoClic::ClickBetweenOldAndNewPlace:
            return (alta + bassa) / 2;
        case PassoClic::ClickBelowBoth:
            return bassa + 1;
        case PassoClic::ClickOnHisNewPlace:
            return cambio.nuova;
        case PassoClic::ClickOnHisOwnRow:
            return cambio.vecchia;
        case PassoClic::LeftBorderOfAnotherRow:
            return bassa - alta > 1 ? (alta + bassa) / 2 : bassa + 1;
        default:
            return -1;
        }
    }
};

void PrintTo(const CasoClic &c, std::ostream *os)
{
    *os << c.cambio.nome << " then " << NomiPassi[int(c.passo)];
}

// Every change with every next step; a change that leaves him in his place has no row between his
// places, and his own row is his new place.
std::vector<CasoClic> CasiClic()
{
    std::vector<CasoClic> casi;
    for (const CambioClic &cambio : CambiClic)
        for (int p = 0; p <= int(PassoClic::CloseBox); ++p) {
            const auto passo = PassoClic(p);
            if (cambio.vecchia == cambio.nuova
                && (passo == PassoClic::ClickBetweenOldAndNewPlace || passo == PassoClic::ClickOnHisOwnRow))
                continue;
            casi.push_back({cambio, passo});
        }
    return casi;
}

using RigheClic = QMap<QString, QMap<QString, QString>>; // by code, each field as text

// The rows one a line, with the fields that hold something.
QStringList Descritte(const RigheClic &righe)
{
    QStringList linee;
    for (auto riga = righe.begin(); riga != righe.end(); ++riga) {
        QStringList campi;
        for (auto campo = riga->begin(); campo != riga->end(); ++campo)
            if (!campo->isEmpty())
                campi << campo.key() + '=' + *campo;
        linee << riga.key() + ": " + campi.join(", ");
    }
    return linee;
}

// The class of eleven, and the register opened on it.
class RegistroDiUndici : public ClassiTest {
protected:
    RegistroDiUndici()
    {
        sede("Nord", "QUADRIMESTRE", "Scuola Secondaria di I grado");
        classe(ClasseClic, 0);
        // Stored in another order than the grid's, so that a row's identity tells nothing of its place.
        for (int i : {6, 2, 9, 0, 4, 10, 1, 8, 3, 7, 5}) {
            QVariantMap valori{{"quadrimestre", 1}, {"classe", 2}, {"sezione", "A"}, {"anno", "2026_27"},
                               {"alias", "Nord"}};
            for (int c = 0; c < CampiAlunno.size(); ++c)
                valori.insert(CampiAlunno[c], AlunniClic[i][c]);
            riga(ClasseClic, valori);
        }
        m.DBScuola->execute("UPDATE scuola SET classe = '2A_2026_27_Nord' WHERE aliassede = 'Nord'");
    }

    frmAggiornaAlunni &apriRegistro()
    {
        avvia("Nord").mnTabAlunni_Click();
        frmAggiornaAlunni &r = m.finestra<frmAggiornaAlunni>();
        r.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&r));
        return r;
    }

    // The class's rows read afresh.
    RigheClic archiviate()
    {
        RigheClic righe;
        const Rst rst = m.DBValutazioni->openRecordset(QStringLiteral("SELECT * FROM ")
                                                       + db::quoteClassTable(ClasseClic));
        for (; !rst->eof(); rst->moveNext()) {
            QMap<QString, QString> valori;
            for (int i = 0; i < rst->fieldCount(); ++i)
                valori.insert(rst->field(i).name, rst->value(i).toString());
            righe.insert(rst->text("codice"), valori);
        }
        return righe;
    }

    static int colonna(const QAbstractItemModel &griglia, const QString &campo)
    {
        for (int c = 0; c < griglia.columnCount(); ++c)
            if (griglia.headerData(c, Qt::Horizontal).toString() == campo)
                return c;
        return -1;
    }

    static QString codiceNellaRiga(frmAggiornaAlunni &r, int riga)
    {
        const QAbstractItemModel &griglia = *r.MSFlexGrid1->model();
        return griglia.index(riga, colonna(griglia, "codice")).data().toString();
    }

    void clicNellaCella(frmAggiornaAlunni &r, int riga, const QString &campo)
    {
        const QModelIndex cella = r.MSFlexGrid1->model()->index(riga, colonna(*r.MSFlexGrid1->model(), campo));
        r.MSFlexGrid1->scrollTo(cella);
        ClicComeSulDesktop(*r.MSFlexGrid1->viewport(), r.MSFlexGrid1->visualRect(cella).center());
    }

    void clicSulBordo(frmAggiornaAlunni &r, int riga)
    {
        QHeaderView &bordo = *r.MSFlexGrid1->verticalHeader();
        r.MSFlexGrid1->scrollTo(r.MSFlexGrid1->model()->index(riga, 1));
        ClicComeSulDesktop(*bordo.viewport(), QPoint(bordo.width() / 2, bordo.sectionViewportPosition(riga)
                                                                            + bordo.sectionSize(riga) / 2));
    }

    void scrivi(QLineEdit &casella, const QString &testo)
    {
        ClicComeSulDesktop(casella);
        ASSERT_TRUE(casella.hasFocus());
        casella.selectAll();
        QTest::keyClicks(&casella, testo);
    }

    QLineEdit &casella(frmAggiornaAlunni &r, const QString &campo)
    {
        return campo == "cognome" ? *r.TxtNome : campo == "nome" ? *r.TxtNom2 : *r.TxtIndirizzo;
    }

    // The question before a removal, answered No: it names the pupil the buttons act on.
    QStringList chiestoPerTogliere(frmAggiornaAlunni &r)
    {
        dialogs->clear();
        dialogs->answer(ui::No);
        ClicComeSulDesktop(*r.CmdElimina);
        return dialogs->texts();
    }
};

class ClicNelRegistro : public RegistroDiUndici, public ::testing::WithParamInterface<CasoClic> {};

// Each case reads the class's rows afresh at the end: the change stored in his row, what follows
// acting on the pupil she pressed on, every other row as it was.
TEST_P(ClicNelRegistro, TheNextStepActsOnThePupilSheChose)
{
    const CambioClic &cambio = GetParam().cambio;
    const PassoClic passo = GetParam().passo;
    frmAggiornaAlunni &r = apriRegistro();
    RigheClic attese = archiviate();
    ASSERT_EQ(codiceNellaRiga(r, cambio.vecchia), cambio.codice);

    // She chooses him by his place of birth and types the change into its box.
    clicNellaCella(r, cambio.vecchia, "natoa");
    ASSERT_EQ(r.TxtDove->text(), attese[cambio.codice]["natoa"]);
    scrivi(casella(r, cambio.campo), cambio.valore);
    if (*cambio.valore)
        attese[cambio.codice][cambio.campo] = cambio.valore;
    const QMap<QString, QString> suo = attese[cambio.codice];
    const QString suoNome = suo["cognome"] + ' ' + suo["nome"];
    dialogs->clear();

    QString scelto; // the pupil she goes on with
    const int riga = GetParam().riga();
    switch (passo) {
    case PassoClic::LeftBorderOfAnotherRow:
        scelto = codiceNellaRiga(r, riga);
        clicSulBordo(r, riga);
        break;
    case PassoClic::Tab:
        scelto = cambio.codice;
        QTest::keyClick(r.windowHandle(), Qt::Key_Tab);
        break;
    case PassoClic::RemoveAnsweredYes:
        dialogs->answer(ui::Yes);
        ClicComeSulDesktop(*r.CmdElimina);
        EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi definitivamente togliere dalla classe " + suoNome + " ?"});
        attese.remove(cambio.codice);
        break;
    case PassoClic::CopyToTheColumn:
        ClicComeSulDesktop(*r.CmdCopiaCol);
        EXPECT_EQ(dialogs->texts(), QStringList());
        for (QMap<QString, QString> &valori : attese)
            valori["natoa"] = suo["natoa"];
        break;
    case PassoClic::Menu:
        ClicComeSulDesktop(*r.cmdmenu);
        EXPECT_TRUE(r.isHidden());
        break;
    case PassoClic::CloseBox:
        r.close();
        EXPECT_TRUE(r.isHidden());
        break;
    default:
        scelto = codiceNellaRiga(r, riga);
        clicNellaCella(r, riga, "cognome");
    }

    if (!scelto.isEmpty()) {
        // The boxes and the highlight show him...
        const QMap<QString, QString> lui = archiviate()[scelto];
        EXPECT_EQ(dialogs->texts(), QStringList());
        EXPECT_EQ(QStringList({r.TxtNome->text(), r.TxtNom2->text(), r.TxtDove->text(), r.TxtIndirizzo->text(),
                               r.TxtResidenza->text()}),
                  QStringList({lui["cognome"], lui["nome"], lui["natoa"], lui["indirizzo"], lui["residenza"]}));
        const QModelIndex mostrata = r.MSFlexGrid1->currentIndex();
        EXPECT_EQ(r.MSFlexGrid1->selectionModel()->selectedIndexes(), QModelIndexList{mostrata});
        EXPECT_EQ(codiceNellaRiga(r, mostrata.row()), scelto);
        // ...and what follows acts on him: the next box's store, and the question before a removal.
        scrivi(*r.TxtResidenza, "Lecce centro");
        QTest::keyClick(r.windowHandle(), Qt::Key_Tab);
        attese[scelto]["residenza"] = "Lecce centro";
        EXPECT_EQ(chiestoPerTogliere(r), QStringList{"Vuoi definitivamente togliere dalla classe " + lui["cognome"]
                                                     + ' ' + lui["nome"] + " ?"});
    }
    EXPECT_EQ(Descritte(archiviate()), Descritte(attese));
}

// Another program removed the pupil she presses on since the register read its rows: the store the
// press sets off reads them again without him, and nobody is chosen in his place.
TEST_F(RegistroDiUndici, APupilGoneWhenThePressStoresIsNotReplacedByANeighbour)
{
    frmAggiornaAlunni &r = apriRegistro();
    clicNellaCella(r, 1, "natoa");
    scrivi(*r.TxtNome, "Russo");
    m.DBValutazioni->execute("DELETE FROM [2A_2026_27_Nord] WHERE codice = 'R8'");
    dialogs->clear();
    clicNellaCella(r, 7, "cognome");
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Rossi Carla non è più tra gli alunni della classe: nessun alunno è stato selezionato al suo "
                          "posto."});
    // The boxes, the highlight and the buttons stay on the pupil she corrected.
    EXPECT_EQ(r.TxtNome->text(), "Russo");
    EXPECT_EQ(codiceNellaRiga(r, r.MSFlexGrid1->currentIndex().row()), "B2");
    EXPECT_EQ(chiestoPerTogliere(r), QStringList{"Vuoi definitivamente togliere dalla classe Russo Anna ?"});
    const RigheClic righe = archiviate();
    EXPECT_EQ(righe.keys(), QStringList({"A1", "B2", "C3", "F4", "G5", "R6", "R7", "R9", "V10", "Z11"}));
    EXPECT_EQ(righe["B2"]["cognome"], "Russo");
}

INSTANTIATE_TEST_SUITE_P(Registro, ClicNelRegistro, ::testing::ValuesIn(CasiClic()),
                         [](const ::testing::TestParamInfo<CasoClic> &info) {
                             return std::string(info.param.cambio.nome) + "_" + NomiPassi[int(info.param.passo)];
                         });

} // namespace
