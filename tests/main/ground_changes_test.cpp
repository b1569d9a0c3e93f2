// The class, the term and the school year change from the menus while windows stay open on a
// pupil: a change the program refuses leaves everything as it was, and the pupil register works on
// the class and term it was opened for.

#include "common/fixtures.h"
#include "common/pdf_words.h"
#include "classes/class_frames.h"
#include "classes/frmaggiornaalunni.h"
#include "classes/open_class.h"
#include "grades/fstampafoglio.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "shared/class_table.h"
#include "print/fimpostastampa.h"
#include "print/stampanti.h"
#include "shared/print_layout.h"
#include "shared/window_services.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace cambi_di_classe {

const QString Classe = QStringLiteral("1A_2026_27_ScuolaDiRiserva");
const QString Sede = QStringLiteral("ScuolaDiRiserva");

class CambiSottoLeFinestre : public DatiAvvio {
protected:
    // The reserved site in a quadrimester, printing on its own card (mode 13); its class holds
    // Bianchi, Rossi and Verdi Anna, each with her own grades, in the terms given.
    void prepara(int termine = 1, const QList<int> &termini = {1})
    {
        principale = &avviaConAlunni("QUADRIMESTRE", termine);
        ASSERT_TRUE(avviato);
        QStringList tolti;
        for (int t = 1; t <= 3; ++t)
            if (!termini.contains(t))
                tolti << QString::number(t);
        if (!tolti.isEmpty())
            m->DBValutazioni->execute(
                QStringLiteral("DELETE FROM [%1] WHERE quadrimestre IN (%2)").arg(Classe, tolti.join(',')));
        const Rst righe = m->DBValutazioni->openRecordset(Classe);
        for (; !righe->eof(); righe->moveNext()) {
            const QString cognome = righe->text("cognome");
            righe->edit();
            const QVariantMap campi = {{"ammesso", "si"}, {"frequenza", "si"}, {"classe", 1}, {"sezione", "A"},
                                       {"anno", "2026_27"}, {"alias", Sede}, {"giudizio", "Globale di " + cognome},
                                       {"ita", cognome == "Bianchi" ? "Sette" : "Nove"}};
            for (auto it = campi.begin(); it != campi.end(); ++it)
                righe->setValue(it.key(), it.value());
            righe->update();
        }
        m->ModalitaStampa = 13;
        m->RstScuola->edit();
        m->RstScuola->setValue("stampacome", 13);
        m->RstScuola->update();
        CaricaImpostazioniStampa(*m);
        // The class opens again on the rows as they are now.
        ::ApriCLASSE(*m);
        principale->ListaClassi();
        dialogs->clear();
    }

    // Another class of the site, registered after the first, with two pupils in each of the terms.
    void altraClasse(const QString &nome, const QList<int> &termini)
    {
        const QString corrente = m->NomeClasse;
        m->NomeClasse = nome;
        CreaTabellaClasse(*m);
        m->NomeClasse = corrente;
        RegistraClasse(*m->DBScuola, nome, Sede);
        const Rst righe = m->DBValutazioni->openRecordset(nome);
        for (const int termine : termini)
            for (const char *cognome : {"Neri", "Gialli"}) {
                righe->addNew();
                const QVariantMap campi = {{"cognome", cognome}, {"nome", "Ugo"}, {"sex", "M"},
                                           {"quadrimestre", termine}, {"classe", nome.left(1).toInt()},
                                           {"sezione", nome.mid(1, 1)}, {"anno", CodiceAnnoDi(nome)}, {"alias", Sede}};
                for (auto it = campi.begin(); it != campi.end(); ++it)
                    righe->setValue(it.key(), it.value());
                righe->update();
            }
        principale->ListaClassi();
    }

    // What the program stands on: class, term, year, the current pupil, the status line and the
    // selection saved.
    QStringList terreno()
    {
        return {m->NomeClasse, QString::number(m->NrTriQua), m->CodiceAnno,
                m->RstAlunni ? m->RstAlunni->text("cognome") + "/" + m->RstAlunni->text("quadrimestre") : "-",
                m->NomeAlunno, m->BarraStato, m->RstScuola->text("classe"), m->RstScuola->text("nrtriqua"),
                m->RstScuola->text("ultimasede")};
    }

    // The chooser in one of its modes, on a class (the current one when none is given) and a term
    // label (none when 0), and its OK.
    void scegliClasse(const QString &voce, const QString &classe, int termine)
    {
        scegli(voce);
        FrameSceltaClasse &scelta = *principale->Frame8;
        if (!classe.isEmpty())
            scelta.ComboCLASSI->setCurrentText(classe);
        if (termine > 0)
            emit scelta.etichettaTermine(termine)->clicked();
        PremiPulsante(*scelta.CmdClasse);
    }

    void TearDown() override { ConservaPdf(m->Stampa().spool().delivered()); }

    void scegli(const QString &voce)
    {
        ASSERT_NE(principale->voceMenu(voce), nullptr) << voce.toStdString();
        emit principale->voceMenu(voce)->triggered(false);
    }

    // The words of what a press prints.
    QString stampato(QPushButton *pulsante)
    {
        const int gia = m->Stampa().spool().delivered().size();
        PremiPulsante(*pulsante);
        QStringList testi;
        for (const QString &pdf : m->Stampa().spool().delivered().mid(gia))
            testi << ParolePagine(pdf).join(' ');
        return testi.join(' ');
    }

    frmAggiornaAlunni &registro()
    {
        scegli("mnTabAlunni");
        return m->finestra<frmAggiornaAlunni>();
    }

    // The surnames the register's grid shows, with the term of each row.
    static QStringList griglia(frmAggiornaAlunni &r)
    {
        const QAbstractItemModel &modello = *r.MSFlexGrid1->model();
        QStringList righe;
        for (int i = 0; i < modello.rowCount(); ++i)
            righe << modello.index(i, 1).data().toString() + "/" + modello.index(i, 11).data().toString();
        return righe;
    }

    // The surnames of a class's term, with each row's section, as stored.
    QStringList archivio(const QString &classe, int termine)
    {
        QStringList elenco;
        const Rst r = ApriRigheTermine(*m->DBValutazioni, classe, termine);
        for (; !r->eof(); r->moveNext())
            elenco << r->text("cognome").left(7) + "/" + r->text("sezione");
        return elenco;
    }

    Favvio *principale = nullptr;
};

const QString NonCreato2 = QStringLiteral(
    "Non hai ancora creato per la classe %1 l'archivio relativo al 2° quadrimestre. Per crearlo, va' al menù "
    "'GESTIONE Alunni' --> 'Crea archivio per 2°T/Q e 3°T'  (Prima però assicurati di aver aggiornato i dati "
    "personali degli alunni, per il 1° Q.)\n\nResta aperta la classe %2 nel 1° quadrimestre.");

// The term chooser on a term whose rows were not made: the print window open on the first
// quadrimester goes on printing it, and so does a window opened afterwards.
TEST_F(CambiSottoLeFinestre, ATermWithoutRowsIsRefusedAndNothingChanges)
{
    prepara();
    scegli("mnSche");
    FimpostaSTAMPA &stampa = m->finestra<FimpostaSTAMPA>();
    PremiPulsante(*stampa.CmdSucc);
    ASSERT_EQ(stampa.LabAlun->text(), "Rossi Anna");
    const QStringList prima = terreno();
    dialogs->clear();

    scegliClasse("mnTriQuadr", QString(), 2);

    EXPECT_EQ(dialogs->texts(), QStringList({NonCreato2.arg(Classe, Classe)}));
    EXPECT_EQ(terreno(), prima);
    EXPECT_EQ(righe(archivi::Scuola, "scuola", "nrtriqua", "2"), 0);
    EXPECT_FALSE(principale->Frame2->isHidden()) << "the chooser stays open for another choice";
    EXPECT_EQ(principale->Frame8->Label21->sfondo(), QColor(255, 128, 0));

    const QString scheda = stampato(stampa.CMDSTAMPA);
    EXPECT_TRUE(scheda.contains("Rossi Anna")) << scheda.toStdString();
    EXPECT_FALSE(scheda.contains("ammessa alla classe")) << scheda.toStdString();
    PremiPulsante(*principale->Frame8->Command1);
    scegli("mnSche");
    PremiPulsante(*stampa.CmdPrec);
    const QString dopo = stampato(stampa.CMDSTAMPA);
    EXPECT_TRUE(dopo.contains("Bianchi Anna 1 A Sette")) << dopo.toStdString();
    EXPECT_FALSE(dopo.contains("ammessa alla classe")) << dopo.toStdString();
}

// The class chooser on a class that does not have the current term's rows, and the year chooser on
// a year in which only another site has classes: refused, nothing changes, the current pupil
// included.
TEST_F(CambiSottoLeFinestre, AClassOrYearThatCannotOpenIsRefusedAndNothingChanges)
{
    prepara(2, {1, 2});
    altraClasse("1B_2026_27_ScuolaDiRiserva", {1});
    aggiungiSedeConClasse("Nord", "3C_2025_26_Nord");
    scegli("mnSche");
    PremiPulsante(*m->finestra<FimpostaSTAMPA>().CmdSucc);
    ASSERT_EQ(m->NomeAlunno, "Rossi Anna");
    const QStringList prima = terreno();
    dialogs->clear();

    scegliClasse("mnScegliClasse", "1B_2026_27_ScuolaDiRiserva", 0);
    EXPECT_EQ(dialogs->texts(), QStringList({QString(NonCreato2).replace("1° quadrimestre.", "2° quadrimestre.")
                                                 .arg("1B_2026_27_ScuolaDiRiserva", Classe)}));
    EXPECT_EQ(terreno(), prima);
    PremiPulsante(*principale->Frame8->Command1);

    dialogs->clear();
    scegli("mnAnnoScol");
    principale->Frame8->Combo12->setCurrentText("2025_26");
    emit principale->Frame8->Combo12->activated(principale->Frame8->Combo12->currentIndex());
    EXPECT_EQ(dialogs->texts(), QStringList({"Non ci sono clssi del 2025_26 nella sede ScuolaDiRiserva"}));
    PremiPulsante(*principale->Frame8->CmdClasse);
    PremiPulsante(*principale->Frame8->Command1);
    EXPECT_EQ(terreno(), prima);
}

// A school year picked in a class frame becomes the current year only with the class it goes with:
// leaving the frame keeps the year of the current class (the results board prints it).
TEST_F(CambiSottoLeFinestre, AYearPickedAndLeftChangesNothing)
{
    prepara(2, {1, 2});
    altraClasse("2A_2025_26_ScuolaDiRiserva", {1});
    const struct {
        const char *voce;
        QComboBox *(*anni)(Favvio &);
        QPushButton *(*menu)(Favvio &);
    } casi[] = {
        {"mnAnnoScol", [](Favvio &f) { return f.Frame8->Combo12; }, [](Favvio &f) { return f.Frame8->Command1; }},
        {"mnNuovaClasse", [](Favvio &f) { return f.Frame7->Combo4; }, [](Favvio &f) { return f.Frame7->Command2; }},
        {"mnSpostaAlun", [](Favvio &f) { return f.Frame9->Combo8; }, [](Favvio &f) { return f.Frame9->Command4; }},
    };
    const QStringList prima = terreno();
    for (const auto &caso : casi) {
        scegli(caso.voce);
        QComboBox *anni = caso.anni(*principale);
        anni->setCurrentText("2025_26");
        emit anni->activated(anni->currentIndex());
        PremiPulsante(*caso.menu(*principale));
        EXPECT_EQ(terreno(), prima) << caso.voce;
        EXPECT_EQ(principale->Frame8->ComboCLASSI->count(), 1) << caso.voce;
        EXPECT_EQ(principale->Frame8->ComboCLASSI->itemText(0), Classe) << caso.voce;
    }
}

// Deleting another class leaves the current class, term and pupil alone.
TEST_F(CambiSottoLeFinestre, DeletingAnotherClassLeavesTheCurrentOneAsItIs)
{
    prepara(2, {1, 2});
    altraClasse("1B_2026_27_ScuolaDiRiserva", {1, 2});
    altraClasse("1C_2026_27_ScuolaDiRiserva", {1, 2});
    scegliClasse("mnScegliClasse", "1C_2026_27_ScuolaDiRiserva", 0);
    ASSERT_EQ(m->NomeClasse, "1C_2026_27_ScuolaDiRiserva");
    scegli("mnSche");
    PremiPulsante(*m->finestra<FimpostaSTAMPA>().CmdSucc);
    ASSERT_EQ(m->NomeAlunno, "Neri Ugo");
    const QStringList prima = terreno();

    scegli("mnElimina");
    principale->Frame4->Combo10->setCurrentText("1B_2026_27_ScuolaDiRiserva");
    emit principale->Frame4->Combo10->activated(principale->Frame4->Combo10->currentIndex());
    dialogs->answer(ui::Yes);
    PremiPulsante(*principale->Frame4->CmdEliminaclassi);
    ASSERT_FALSE(m->DBValutazioni->hasTable("1B_2026_27_ScuolaDiRiserva"));
    EXPECT_EQ(terreno(), prima);
}

// The register stays on the class and term it was opened for while the menus open another term or
// class: what it adds goes into its rows, with its term and its class's section, and it shows them.
class IlRegistroSulSuoTerreno : public CambiSottoLeFinestre, public ::testing::WithParamInterface<bool> {};

TEST_P(IlRegistroSulSuoTerreno, TheRegisterWorksOnTheClassAndTermItWasOpenedFor)
{
    const bool cambiaClasse = GetParam();
    prepara(2, {1, 2});
    altraClasse("1B_2026_27_ScuolaDiRiserva", {1, 2});
    frmAggiornaAlunni &r = registro();
    ASSERT_EQ(griglia(r), QStringList({"Bianchi/2", "Rossi/2", "Verdi/2"}));
    if (cambiaClasse)
        scegliClasse("mnScegliClasse", "1B_2026_27_ScuolaDiRiserva", 0);
    else
        scegliClasse("mnTriQuadr", QString(), 1);
    ASSERT_EQ(m->NomeClasse, cambiaClasse ? "1B_2026_27_ScuolaDiRiserva" : Classe);
    ASSERT_EQ(m->NrTriQua, cambiaClasse ? 2 : 1);
    dialogs->clear();

    PremiPulsante(*r.CmdAggiungi);

    EXPECT_EQ(r.Label5->text(), Classe);
    const QStringList mostrati = griglia(r);
    EXPECT_EQ(mostrati.size(), 4) << mostrati.join(' ').toStdString();
    for (const QString &riga : mostrati)
        EXPECT_TRUE(riga.endsWith("/2")) << riga.toStdString();
    EXPECT_EQ(archivio(Classe, 1), QStringList({"Bianchi/A", "Rossi/A", "Verdi/A"}));
    const QStringList secondo = archivio(Classe, 2);
    EXPECT_EQ(secondo.size(), 4) << secondo.join(' ').toStdString();
    EXPECT_TRUE(secondo.contains("Cognome/A")) << secondo.join(' ').toStdString();
    for (const int termine : {1, 2})
        EXPECT_EQ(archivio("1B_2026_27_ScuolaDiRiserva", termine), QStringList({"Gialli/B", "Neri/B"}));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(DopoUnCambio, IlRegistroSulSuoTerreno, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "DellaClasse" : "DelPeriodo");
                         });

// The panel that makes the later terms' rows names its class and site on its buttons: when the menus
// have opened another class since, it makes nothing.
TEST_F(CambiSottoLeFinestre, TheLaterTermsPanelActsOnlyOnTheClassItNames)
{
    prepara();
    altraClasse("1B_2026_27_ScuolaDiRiserva", {1});
    scegli("mn2o3quqdtrim");
    frmAggiornaAlunni &r = m->finestra<frmAggiornaAlunni>();
    ASSERT_EQ(r.CmdCrea2o3oTQ->text(), "Crea archivio del 2° Quad. della classe " + Classe);
    scegliClasse("mnScegliClasse", "1B_2026_27_ScuolaDiRiserva", 0);
    ASSERT_EQ(m->NomeClasse, "1B_2026_27_ScuolaDiRiserva");
    dialogs->clear();

    for (QPushButton *pulsante : {r.CmdCrea2o3oTQ, r.Command1})
        PremiPulsante(*pulsante);

    EXPECT_EQ(dialogs->texts(),
              QStringList(2, "Questo pannello è stato aperto per la classe " + Classe + " della sede " + Sede +
                                 ", ma dal menù è stata scelta un'altra classe, un altro periodo o un'altra sede: non "
                                 "è stato creato nulla. Riaprilo dal menù 'Gestione ALUNNI' --> 'Crea archivio per 2° "
                                 "T/Q e 3° T'."));
    for (const QString &classe : {Classe, QStringLiteral("1B_2026_27_ScuolaDiRiserva")})
        EXPECT_EQ(RigheDelTermine(*m->DBValutazioni, classe, 2), 0) << classe.toStdString();
    EXPECT_FALSE(r.isHidden());
}

// A pupil the register removes, or adds, while the print window stands on the class: the shared
// rows are read again at once, on the same pupil, so that the print window's arrows never reach a
// row that is gone.
TEST_F(CambiSottoLeFinestre, ThePupilsTheRegisterRemovesOrAddsAreGoneOrThereForTheOtherWindows)
{
    prepara(2, {1, 2});
    scegli("mnSche");
    FimpostaSTAMPA &stampa = m->finestra<FimpostaSTAMPA>();
    PremiPulsante(*stampa.CmdSucc);
    ASSERT_EQ(m->NomeAlunno, "Rossi Anna");
    frmAggiornaAlunni &r = registro();
    r.selezionaCella(3, 2);
    ASSERT_EQ(r.TxtNome->text(), "Verdi");
    dialogs->answer(ui::Yes);
    PremiPulsante(*r.CmdElimina);
    ASSERT_EQ(archivio(Classe, 2), QStringList({"Bianchi/A", "Rossi/A"}));
    EXPECT_EQ(m->RstAlunni->recordCount(), 2);
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Rossi");
    EXPECT_EQ(m->NomeAlunno, "Rossi Anna");

    dialogs->clear();
    PremiPulsante(*stampa.CmdSucc);
    EXPECT_EQ(stampa.LabAlun->text(), "Rossi Anna");
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Rossi");

    // The pupil removed was the current one: the one that took his place is.
    PremiPulsante(*stampa.CmdPrec);
    ASSERT_EQ(m->NomeAlunno, "Bianchi Anna");
    r.selezionaCella(1, 2);
    dialogs->answer(ui::Yes);
    PremiPulsante(*r.CmdElimina);
    EXPECT_EQ(m->RstAlunni->recordCount(), 1);
    EXPECT_EQ(m->NomeAlunno, "Rossi Anna");
    EXPECT_TRUE(m->BarraStato.endsWith("Alunno: Rossi Anna")) << m->BarraStato.toStdString();

    // One added is among the rows at once, and the current pupil stays.
    PremiPulsante(*r.CmdAggiungi);
    EXPECT_EQ(m->RstAlunni->recordCount(), 2);
    EXPECT_EQ(m->NomeAlunno, "Rossi Anna");
    m->RstAlunni->moveFirst();
    EXPECT_TRUE(m->RstAlunni->text("cognome").startsWith("Cognome"));
}

// The class open is deleted while the print window and the register show its pupils: the first
// class left opens (on the first quadrimester, the only one it has), and the windows' buttons say
// why they do nothing.
TEST_F(CambiSottoLeFinestre, DeletingTheOpenClassUnderItsWindows)
{
    prepara(2, {1, 2});
    altraClasse("1B_2026_27_ScuolaDiRiserva", {1});
    scegli("mnSche");
    FimpostaSTAMPA &stampa = m->finestra<FimpostaSTAMPA>();
    frmAggiornaAlunni &r = registro();
    PremiPulsante(*r.cmdmenu);
    scegli("mnTabAlunni");
    ASSERT_FALSE(r.isHidden());

    scegli("mnElimina");
    principale->Frame4->Combo10->setCurrentText(Classe);
    emit principale->Frame4->Combo10->activated(principale->Frame4->Combo10->currentIndex());
    dialogs->clear();
    dialogs->answer(ui::Yes);
    PremiPulsante(*principale->Frame4->CmdEliminaclassi);
    ASSERT_FALSE(m->DBValutazioni->hasTable(Classe));
    EXPECT_EQ(m->NomeClasse, "1B_2026_27_ScuolaDiRiserva");
    EXPECT_EQ(m->NrTriQua, 1);
    EXPECT_EQ(m->RstAlunni->recordCount(), 2);
    EXPECT_EQ(m->RstAlunni->value("quadrimestre"), 1);
    EXPECT_EQ(m->NomeAlunno, "Gialli Ugo");
    EXPECT_EQ(m->RstScuola->text("classe"), "1B_2026_27_ScuolaDiRiserva");
    EXPECT_EQ(m->RstScuola->value("nrtriqua").toInt(), 1);
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_TRUE(dialogs->texts()[1].endsWith("\n\nIntanto la classe è aperta nel 1° quadrimestre."))
        << dialogs->texts()[1].toStdString();

    for (QPushButton *pulsante : {stampa.CMDSTAMPA, stampa.CmdSucc, r.Cmdvisualizza, r.CmdAggiungi}) {
        dialogs->clear();
        const int gia = m->Stampa().spool().delivered().size();
        PremiPulsante(*pulsante);
        EXPECT_EQ(dialogs->texts().size(), 1) << pulsante->objectName().toStdString();
        EXPECT_EQ(m->Stampa().spool().delivered().size(), gia);
        EXPECT_EQ(m->NomeAlunno, "Gialli Ugo");
    }
    EXPECT_EQ(dialogs->texts(), QStringList({"La classe " + Classe + " non è più nell'archivio (è stata eliminata): il "
                                             "registro non può più lavorare sui suoi alunni. Chiudilo con 'Menù' e "
                                             "riaprilo dal menù 'Gestione ALUNNI' --> 'Aggiorna dati personali "
                                             "alunni'."}));
    PremiPulsante(*r.cmdmenu);
    EXPECT_TRUE(r.isHidden());
    EXPECT_EQ(m->NomeClasse, "1B_2026_27_ScuolaDiRiserva");
}

// The register renames or takes away a subject of the pupil the grade sheet shows with a grade
// typed for it: the grade lands in the field it was shown for, or is named and stored nowhere.
TEST_F(CambiSottoLeFinestre, TheSheetStoresATypedGradeWhereItWasShownWhateverTheRegisterRenames)
{
    prepara(2, {1, 2});
    m->DBScuola->execute("UPDATE StampaVoti SET numrighepag1 = 8, p2r6 = '(Opzionale 1)', p2r7 = '(Opzionale 2)', "
                         "p3r11 = '2' WHERE aliasscuola = 'ScuolaDiRiserva'");
    CaricaImpostazioniStampa(*m);
    m->DBValutazioni->execute(QStringLiteral("UPDATE [%1] SET nummatopz = 2, nomeopz1 = 'Coro', opz1 = 'Buono', "
                                             "nomeopz2 = 'Teatro', opz2 = 'Distinto' WHERE cognome = 'Bianchi'")
                                  .arg(Classe));
    m->DBValutazioni->execute(QStringLiteral("UPDATE [%1] SET nummatopz = 1, nomeopz1 = 'Coro', opz1 = 'Sufficiente' "
                                             "WHERE cognome = 'Rossi'")
                                  .arg(Classe));
    scegli("mndiscipline");
    FStampaFoglio &foglio = m->finestra<FStampaFoglio>();
    ASSERT_EQ(foglio.LabAlunno->text(), "Bianchi Anna");
    const auto casella = [&foglio](const QString &materia) {
        for (int i = 0; i < int(foglio.Label7.size()); ++i)
            if (foglio.Label7[i]->text() == materia && foglio.Label7[i]->isVisibleTo(&foglio))
                return foglio.Text1[i];
        ADD_FAILURE() << "no row " << materia.toStdString();
        return foglio.Text1[0];
    };
    casella("Coro")->setText("Ottimo");
    casella("Teatro")->setText("Sufficiente");

    frmAggiornaAlunni &r = registro();
    r.selezionaCella(1, 2);
    ASSERT_EQ(r.TxtNome->text(), "Bianchi");
    r.TxtOpz1->setText("Canto corale");
    emit r.TxtOpz1->editingFinished();
    r.Text4->setText("1");
    emit r.Text4->editingFinished();
    const auto archiviato = [this](const QString &cognome, const char *nome) {
        return ValoreAlunno(*m, cognome, 2, QLatin1String(nome), Classe).toString();
    };
    ASSERT_EQ(archiviato("Bianchi", "nomeopz1"), "Canto corale");
    ASSERT_EQ(archiviato("Bianchi", "nummatopz"), "1");
    dialogs->clear();

    PremiPulsante(*foglio.CmdSalvaVoti);

    EXPECT_EQ(archiviato("Bianchi", "opz1"), "Ottimo");
    EXPECT_EQ(archiviato("Bianchi", "opz2"), "Distinto");
    EXPECT_EQ(archiviato("Rossi", "opz1"), "Sufficiente");
    EXPECT_EQ(dialogs->texts(), QStringList({"La materia Teatro non è più tra quelle di Bianchi Anna: il voto "
                                             "«Sufficiente» scritto per essa non è stato salvato."}));
    EXPECT_EQ(casella("Teatro")->text(), "Distinto");
}

} // namespace cambi_di_classe
