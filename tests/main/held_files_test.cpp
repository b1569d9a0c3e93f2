// Every menu item and window button that writes, run while another program holds Valutazioni.mdb
// and again while it holds DBscuola.mdb (as a database browser left with unsaved changes does):
// afterwards a window shows or the menus are usable, no row is half written, no record set is left
// in an edit, and a message tells why, naming the command pressed; with the file free again the
// same command works, and what is stored is what the same command stores over files never held.

#include "classes/class_frames.h"
#include "common/office.h"
#include "common/write_failures.h"
#include "exam/fammissione.h"
#include "main/site_frame.h"
#include "main/windows_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/clickable_label.h"
#include "print/fimpostastvoti.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

namespace file_trattenuti {

using namespace finestre_classe;

using Azione = std::function<void(Modscheda2 &, Favvio &)>;

// A command: the menu item that opens its window (or is the command itself), what is done before
// the item is chosen and in the window, the button pressed (none: the item is the command), and the
// answers to the boxes the command asks.
struct Comando {
    const char *nome;
    const char *voce;
    Azione prima = {};
    Azione nellaFinestra = {};
    std::function<QAbstractButton *(Modscheda2 &, Favvio &)> pulsante = {};
    std::function<void(ui::ScriptedDialogs &)> risposte = {};
    // A print: the pupils whose cards come out, over a held file too.
    QStringList stampati = {};
    // What the command stores is only what the program fills in or remembers as it goes (what
    // showing a pupil fills in, the selection): over a held file it goes on without a word about it.
    bool soloPredefiniti = false;
    // What the user does before giving the command again, once the file is free.
    Azione allaRipresa = {};
};

void PrintTo(const Comando &c, std::ostream *os) { *os << c.nome; }

void vuoto(Modscheda2 &m, const QString &campo, const QString &cognome = QStringLiteral("Bianchi"))
{
    m.DBValutazioni->execute("UPDATE [" + Classe + "] SET " + campo + " = NULL WHERE cognome = ?", {cognome});
}

void scegliIn(QComboBox *combo, const QString &testo)
{
    combo->setCurrentText(testo);
    emit combo->activated(combo->currentIndex());
}

void selezionaNelRegistro(Modscheda2 &m, const QString &cognome)
{
    frmAggiornaAlunni &r = m.finestra<frmAggiornaAlunni>();
    const QAbstractItemModel &righe = *r.MSFlexGrid1->model();
    for (int i = 0; i < righe.rowCount(); ++i)
        if (righe.index(i, 1).data().toString() == cognome)
            r.selezionaCella(i + 1, 2);
}

const Comando Comandi[] = {
    {"DataScrutinio", "mndatascrut", {}, {}, {}, [](ui::ScriptedDialogs &d) { d.type("10/06/2027"); }},
    {"DataEsame", "mndataesame", {}, {}, {}, [](ui::ScriptedDialogs &d) { d.type("21/06/2027"); }},
    {"ApreReligione", "mnValRel", [](Modscheda2 &m, Favvio &) { vuoto(m, "rel"); }, {}, {}, {}, {}, true},
    {"ApreConsigli", "mnstgiuorienta", [](Modscheda2 &m, Favvio &) { vuoto(m, "nomeopz5"); }, {}, {}, {}, {}, true},
    {"ApreDiplomi", "mnDiploma", [](Modscheda2 &m, Favvio &) { vuoto(m, "esame"); }, {}, {}, {}, {}, true},
    {"ApreStampaScheda", "mnSche", [](Modscheda2 &m, Favvio &) { vuoto(m, "giudizio"); }, {}, {}, {}, {}, true},
    {"ApreVerbale", "mnStampaVerbale", [](Modscheda2 &m, Favvio &) { vuoto(m, "nomeopz5"); }, {}, {}, {}, {}, true},
    {"SalvaReligione", "mnValRel", {}, [](Modscheda2 &m, Favvio &) { religione(m).Text1->setText("Ottimo"); },
     [](Modscheda2 &m, Favvio &) { return religione(m).Command1; }},
    {"StampaScheda", "mnSche", {},
     [](Modscheda2 &m, Favvio &) {
         vuoto(m, "nummatopz");
         vuoto(m, "ammesso");
         stampa(m).Text1->setPlainText("Giudizio scritto per la stampa.");
     },
     [](Modscheda2 &m, Favvio &) { return stampa(m).CMDSTAMPA; }, {}, Uno, true},
    {"StampaClasse", "mnSche", {}, [](Modscheda2 &m, Favvio &) { vuoto(m, "nummatopz", "Rossi"); },
     [](Modscheda2 &m, Favvio &) { return stampa(m).CmdStampaTutto; }, {}, Tutti, true,
     [](Modscheda2 &m, Favvio &) { PremiPulsante(*stampa(m).CmdPrim); }},
    {"SalvaGiudizioRigido", "mnRL1M1", {},
     [](Modscheda2 &m, Favvio &) { rigida(m).RTextB1->setPlainText("Impegnat# e attent#."); },
     [](Modscheda2 &m, Favvio &) { return rigida(m).cmdmaiuscole; }},
    {"MenuGiudizioRigido", "mnRL1M1", {},
     [](Modscheda2 &m, Favvio &) { rigida(m).RTextB1->setPlainText("Impegnat# e attent#."); },
     [](Modscheda2 &m, Favvio &) { return rigida(m).Command2; }},
    {"SalvaGiudizioFlessibile", "mnFL1M1", {}, [](Modscheda2 &m, Favvio &) { flessibile(m).RTextB1->setPlainText("Serena."); },
     [](Modscheda2 &m, Favvio &) { return flessibile(m).cmdmaiuscole; }},
    {"SalvaVoti", "mndiscipline", {}, [](Modscheda2 &m, Favvio &) { foglio(m).Text1[0]->setText("9"); },
     [](Modscheda2 &m, Favvio &) { return foglio(m).CmdSalvaVoti; }},
    {"MenuFoglio", "mndiscipline", {}, [](Modscheda2 &m, Favvio &) { foglio(m).Text1[0]->setText("9"); },
     [](Modscheda2 &m, Favvio &) { return foglio(m).CmdScrittura; }},
    {"SalvaConsiglio", "mngiudiziorient", {}, [](Modscheda2 &m, Favvio &) { foglio(m).Text2->setPlainText("Liceo."); },
     [](Modscheda2 &m, Favvio &) { return foglio(m).Command2; }},
    {"SalvaAmmissione", "mnAmmissione", {},
     [](Modscheda2 &m, Favvio &) { m.finestra<FAmmissione>().Text1->setPlainText("Ammessa."); },
     [](Modscheda2 &m, Favvio &) { return m.finestra<FAmmissione>().CmdSALVA; }},
    {"SalvaGiudizioFinale", "giudizfinale", {}, [](Modscheda2 &m, Favvio &) { esame(m).RTextB1->setPlainText("Ottima prova."); },
     [](Modscheda2 &m, Favvio &) { return esame(m).cmdmaiuscole; }},
    {"SalvaColloquio", "mngiudizcolloqu", {}, [](Modscheda2 &m, Favvio &) { esame(m).RTextB1->setPlainText("Sicura."); },
     [](Modscheda2 &m, Favvio &) { return esame(m).cmdmaiuscole; }},
    {"MenuRegistro", "mnTabAlunni", {},
     [](Modscheda2 &m, Favvio &) { m.finestra<frmAggiornaAlunni>().TxtResidenza->setText("Pisa"); },
     [](Modscheda2 &m, Favvio &) { return m.finestra<frmAggiornaAlunni>().cmdmenu; }},
    {"TogliAlunno", "mnTabAlunni", {}, [](Modscheda2 &m, Favvio &) { selezionaNelRegistro(m, "Verdi"); },
     [](Modscheda2 &m, Favvio &) { return m.finestra<frmAggiornaAlunni>().CmdElimina; },
     [](ui::ScriptedDialogs &d) { d.answer(ui::Yes); }},
    {"MenuDiscipline", "mndiscipline2", {},
     [](Modscheda2 &m, Favvio &) {
         FimpostaSTVoti &w = m.finestra<FimpostaSTVoti>();
         emit w.LabColonna[1]->clicked();
         w.cmdADestra->click();
     },
     [](Modscheda2 &m, Favvio &) { return m.finestra<FimpostaSTVoti>().Command2; }},
    {"PosizioneGiudizio", "mnPosGiudizio", {}, [](Modscheda2 &m, Favvio &) { emit stampa(m).AREAstampa->clicked(); },
     [](Modscheda2 &m, Favvio &) { return stampa(m).Command2; }},
    {"ModificaScuola", "mnModificaScuola", {}, [](Modscheda2 &, Favvio &f) { f.Frame6->Text5->setText("Carla Neri"); },
     [](Modscheda2 &, Favvio &f) { return f.Frame6->CmdOK; }},
    {"NuovaScuola", "mnNuovaSC", {},
     [](Modscheda2 &, Favvio &f) {
         f.Frame6->Text6->setText("Nord");
         f.Frame6->Text4->setText("Via Po 2, 10100 Torino");
     },
     [](Modscheda2 &, Favvio &f) { return f.Frame6->CmdOK; }},
    {"NuovaClasse", "mnNuovaClasse", {},
     [](Modscheda2 &, Favvio &f) {
         scegliIn(f.Frame7->Combo5, "3");
         scegliIn(f.Frame7->Combo6, "B");
         scegliIn(f.Frame7->Combo4, "2026_27");
         scegliIn(f.Frame7->Combo14, "10");
     },
     [](Modscheda2 &, Favvio &f) { return f.Frame7->CmdNuovaClasse; }},
    {"Promozione", "mnSpostaAlun", {},
     [](Modscheda2 &, Favvio &f) {
         scegliIn(f.Frame9->Combo7, Classe);
         scegliIn(f.Frame9->Combo9, "C");
         scegliIn(f.Frame9->Combo8, "2027_28");
     },
     [](Modscheda2 &, Favvio &f) { return f.Frame9->CmdTrasferClasse; }},
    {"CambiaTermine", "mnTriQuadr", {}, [](Modscheda2 &, Favvio &f) { emit f.Frame8->etichettaTermine(1)->clicked(); },
     [](Modscheda2 &, Favvio &f) { return f.Frame8->CmdClasse; }, {}, {}, true,
     [](Modscheda2 &, Favvio &f) {
         emit f.voceMenu("mnTriQuadr")->triggered(false);
         emit f.Frame8->etichettaTermine(1)->clicked();
     }},
};

using Archivi = QMap<QString, QStringList>;

// The rows that one of the two states holds and the other does not, a few of them.
std::string Differenze(const Archivi &a, const Archivi &b)
{
    QStringList righe;
    for (const QString &archivio : a.keys() + b.keys()) {
        const QStringList &x = a.value(archivio), &y = b.value(archivio);
        for (const QString &r : x)
            if (!y.contains(r))
                righe << "- " + archivio + ": " + r.left(300);
        for (const QString &r : y)
            if (!x.contains(r))
                righe << "+ " + archivio + ": " + r.left(300);
    }
    righe.removeDuplicates();
    return righe.mid(0, 6).join('\n').toStdString();
}

class FileTrattenuti : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Comando> {
protected:
    // The class in a fresh data folder of its own, the window of the command open and prepared.
    void apri(const Comando &c)
    {
        if (m_cartelle++ > 0) {
            dati = radice.filePath(QStringLiteral("%1/perschedafine").arg(m_cartelle));
            QDir().mkpath(dati);
            stato = std::make_unique<Modscheda2>(dati);
            m = stato.get();
            m->ImpostazioniSpool.outputFolder = radice.filePath(QStringLiteral("Stampe%1").arg(m_cartelle));
            m->ImpostazioniSpool.office = UfficioDeiTest();
        }
        prepara(13);
        if (c.prima)
            c.prima(*m, *principale);
        if (c.pulsante) {
            scegli(c.voce);
            if (c.nellaFinestra)
                c.nellaFinestra(*m, *principale);
        }
        dialogs->clear();
    }

    // The command, as the user gives it; the caption it had.
    QString esegui(const Comando &c)
    {
        if (c.risposte)
            c.risposte(*dialogs);
        if (!c.pulsante) {
            scegli(c.voce);
            return ui::NomeComando(principale->voceMenu(c.voce));
        }
        QAbstractButton *pulsante = c.pulsante(*m, *principale);
        const QString comando = ui::NomeComando(pulsante);
        PremiComeUtente(*pulsante);
        return comando;
    }

    // Both databases as stored; a password's hash, salted afresh each time, as a mark.
    Archivi archivi()
    {
        static const QRegularExpression hash(QStringLiteral("\\$argon2id\\$[^|]*"));
        QStringList scuola = ContenutoDatabase(*m->DBScuola);
        for (QString &riga : scuola)
            riga.replace(hash, QStringLiteral("<password>"));
        return {{archivi::Valutazioni, ContenutoDatabase(*m->DBValutazioni)}, {archivi::Scuola, scuola}};
    }

    int m_cartelle = 0;
};

TEST_P(FileTrattenuti, AFailedCommandLeavesEverythingAsItWasAndWorksOnceTheFileIsFree)
{
    const Comando &c = GetParam();
    AttesaBreve breve;
    apri(c);
    const Archivi prima = archivi();
    esegui(c);
    const Archivi atteso = archivi();
    ASSERT_NE(atteso, prima) << "the command writes nothing: " << dialogs->texts().join("\n---\n").toStdString();
    if (!c.stampati.isEmpty()) {
        ASSERT_EQ(alunniStampati(stampatiDa(0)), c.stampati);
    }

    for (const QString &trattenuto : {archivi::Valutazioni, archivi::Scuola}) {
        SCOPED_TRACE(trattenuto.toStdString());
        apri(c);
        ASSERT_TRUE(archivi() == prima) << Differenze(prima, archivi());
        bool riuscito = false;
        {
            FileTrattenuto file(m->percorsoDati(trattenuto));
            const QString comando = esegui(c);
            const QString messaggi = dialogs->texts().join("\n---\n");
            const Archivi dopo = archivi();
            EXPECT_TRUE(SiPuoProseguire(*principale)) << messaggi.toStdString();
            EXPECT_EQ(db::recordsetsEditing(), 0);
            EXPECT_TRUE(dopo.value(trattenuto) == prima.value(trattenuto)) << Differenze(prima, dopo);
            for (auto it = dopo.begin(); it != dopo.end(); ++it) {
                EXPECT_TRUE(it.value() == prima.value(it.key()) || it.value() == atteso.value(it.key()))
                    << it.key().toStdString() << " half written: " << Differenze(prima, dopo);
            }
            if (c.soloPredefiniti) {
                EXPECT_FALSE(messaggi.contains("è in uso da un altro programma")) << messaggi.toStdString();
            } else if (atteso.value(trattenuto) != prima.value(trattenuto)) {
                EXPECT_TRUE(messaggi.contains("è in uso da un altro programma")) << messaggi.toStdString();
            }
            if (!c.stampati.isEmpty()) {
                EXPECT_EQ(alunniStampati(stampatiDa(0)), c.stampati) << messaggi.toStdString();
            }
            riuscito = dopo == atteso;
            for (const QString &testo : dialogs->texts()) {
                if (testo.contains("non è stato portato a termine")) {
                    EXPECT_TRUE(testo.startsWith("Il comando «" + comando + "»")) << testo.toStdString();
                }
            }
        }
        // The command that did not need the file held has done its work; the other is given again.
        dialogs->clear();
        if (!riuscito) {
            if (c.allaRipresa)
                c.allaRipresa(*m, *principale);
            esegui(c);
        }
        EXPECT_TRUE(archivi() == atteso) << Differenze(atteso, archivi()) << "\n"
                                         << dialogs->texts().join("\n---\n").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Comandi, FileTrattenuti, ::testing::ValuesIn(Comandi),
                         [](const ::testing::TestParamInfo<Comando> &i) { return std::string(i.param.nome); });

} // namespace file_trattenuti
