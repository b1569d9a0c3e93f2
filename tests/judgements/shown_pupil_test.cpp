#include "classes/open_class.h"
#include "grades/fgrigliavoti.h"
#include "grades/fstampafoglio.h"
#include "judgement_fixtures.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "shared/shown_pupil.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString Classe3A = QStringLiteral("3A_2008_09_Nord");
const QString Classe3B = QStringLiteral("3B_2008_09_Nord");

// What the rigid and the flexible window have alike.
struct Finestra {
    QLabel *Label2;
    QPlainTextEdit *RTextB1;
    QPushButton *cmdmaiuscole;
    QPushButton *CmdSucc;
    QPushButton *cmdStampaFoglio;
};

// The judgement windows stay open while the menus, the grade sheet and the grid move RstAlunni to
// another pupil, term or class: a save then writes no row but the one of the pupil shown, found
// again among the rows of his class and term, and nothing at all once another class or term is open.
class WrongPupil : public JudgementTest {
protected:
    WrongPupil()
    {
        creaTabellaIndicatori(*m.DBIndicatori, "classeAq1", {{1, 0, "Impegno", {}, "lavora con impegno."}});
        creaTabellaDescrittori(*m.DBIndicatori, "socioaffettiv1", {{0, "lavora con impegno"}});
        for (const char *tabella : {"colloquioesame", "finaleesame"})
            creaTabellaIndicatori(*m.DBIndicatori, tabella,
                                  {{1, 0, "Sicurezza", {}, "con sicurezza."}, {2, 0, "Esposizione", {}, "chiara."}});
        preparaSede();
        QList<QVariantMap> alunni;
        for (int termine : {1, 2}) {
            alunni << QVariantMap{{"cognome", "Neri"}, {"nome", "Paolo"}, {"sex", "M"}, {"quadrimestre", termine},
                                  {"nummatopz", 0}, {"giudizio", "*"}};
            alunni << QVariantMap{{"cognome", "Gialli"}, {"nome", "Marta"}, {"sex", "F"}, {"quadrimestre", termine},
                                  {"nummatopz", 0}, {"giudizio", "*"}};
        }
        creaClasse(m, Classe3B, alunni);
        torna();
    }

    // The first pupil of term 1 of class 3A, as opening the class gives it.
    void torna()
    {
        m.NomeClasse = Classe3A;
        m.NrTriQua = 1;
        ApriCLASSE(m);
    }

    Finestra apri(const QString &quale)
    {
        if (quale == QLatin1String("rigida")) {
            FschedaRIGID &f = apriRigida(1);
            return {f.Label2, f.RTextB1, f.cmdmaiuscole, f.CmdSucc, f.cmdStampaFoglio};
        }
        Fscheda2 &f = apriFlessibile(1);
        return {f.Label2, f.RTextB1, f.cmdmaiuscole, f.CmdSucc, f.cmdStampaFoglio};
    }

    // Moves RstAlunni away from the pupil shown as the user would while the window stays open.
    void percorri(const QString &percorso, const Finestra &f)
    {
        if (percorso == QLatin1String("periodo")) {
            m.NrTriQua = 2;
            ApriCLASSE(m);
        } else if (percorso == QLatin1String("classe")) {
            m.NomeClasse = Classe3B;
            ApriCLASSE(m);
        } else if (percorso == QLatin1String("foglio")) {
            f.cmdStampaFoglio->click(); // saves the pupil shown, then his grade sheet
            FStampaFoglio &foglio = m.finestra<FStampaFoglio>();
            ASSERT_TRUE(foglio.isVisible());
            foglio.CmdAlSEG->click();
            foglio.hide();
        } else if (percorso == QLatin1String("griglia")) {
            FGrigliaVoti &griglia = m.finestra<FGrigliaVoti>();
            griglia.ScriviGrid();
            griglia.show();
            griglia.hide();
        }
    }

    // Every row of both classes, by class, surname and term.
    QMap<QString, QVariantList> tutteLeRighe()
    {
        QMap<QString, QVariantList> righe;
        for (const QString &classe : {Classe3A, Classe3B}) {
            auto rs = m.DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(classe));
            for (; !rs->eof(); rs->moveNext()) {
                QVariantList valori;
                for (int i = 0; i < rs->fieldCount(); ++i)
                    valori << rs->value(i);
                righe.insert(chiave(classe, rs->text("cognome"), rs->value("quadrimestre").toInt()), valori);
            }
        }
        return righe;
    }

    static QString chiave(const QString &classe, const QString &cognome, int termine)
    {
        return classe + "|" + cognome + "|" + QString::number(termine);
    }

    // The rows that differ between two readings.
    static QStringList cambiate(const QMap<QString, QVariantList> &prima, const QMap<QString, QVariantList> &dopo)
    {
        QStringList diverse;
        for (auto it = dopo.begin(); it != dopo.end(); ++it)
            if (prima.value(it.key()) != it.value())
                diverse << it.key();
        return diverse;
    }

    QVariant campo(const QString &classe, const QString &cognome, int termine, const QString &nome)
    {
        return ValoreAlunno(m, cognome, termine, nome, classe);
    }
};

TEST_F(WrongPupil, TheRowShownIsKnownByTableTermPlaceAndName)
{
    const std::optional<RigaMostrata> bianchi = RigaCorrente(Classe3A, m.RstAlunni.get());
    ASSERT_TRUE(bianchi);
    EXPECT_EQ(bianchi->sesso, "M");
    EXPECT_TRUE(StaSullaRigaMostrata(bianchi, Classe3A, m.RstAlunni.get()));
    EXPECT_TRUE(StaSullaRigaMostrata(bianchi, "3a_2008_09_nord", m.RstAlunni.get()));
    EXPECT_FALSE(StaSullaRigaMostrata(bianchi, Classe3B, m.RstAlunni.get()));

    // The same class and term opened again, on the same pupil: the same row.
    apriTermine(1);
    EXPECT_TRUE(StaSullaRigaMostrata(bianchi, Classe3A, m.RstAlunni.get()));
    m.RstAlunni->moveNext();
    EXPECT_FALSE(StaSullaRigaMostrata(bianchi, Classe3A, m.RstAlunni.get()));
    // Another term: same place, same name, another row.
    apriTermine(2);
    EXPECT_FALSE(StaSullaRigaMostrata(bianchi, Classe3A, m.RstAlunni.get()));
    // A pupil added before him moves him down: another pupil in his place.
    apriTermine(1);
    m.DBValutazioni->execute("INSERT INTO [3A_2008_09_Nord] (cognome, nome, sex, quadrimestre) "
                             "VALUES ('Alberti', 'Ugo', 'M', 1)");
    apriTermine(1);
    EXPECT_FALSE(StaSullaRigaMostrata(bianchi, Classe3A, m.RstAlunni.get()));
    m.RstAlunni->moveNext();
    EXPECT_FALSE(StaSullaRigaMostrata(bianchi, Classe3A, m.RstAlunni.get())); // his row, another place
    m.RstAlunni->movePrevious();

    // Nothing shown and nothing current: the write itself reports that there is no pupil.
    EXPECT_FALSE(StaSullaRigaMostrata(std::nullopt, Classe3A, m.RstAlunni.get()));
    m.RstAlunni->moveLast();
    m.RstAlunni->moveNext();
    EXPECT_TRUE(StaSullaRigaMostrata(std::nullopt, Classe3A, m.RstAlunni.get()));
    EXPECT_FALSE(StaSullaRigaMostrata(bianchi, Classe3A, m.RstAlunni.get()));
}

TEST_F(WrongPupil, AWindowLeftOnAPupilWritesNoOtherRowAndShowsTheCurrentPupilWhenOpenedAgain)
{
    for (const QString finestra : {"rigida", "flessibile"})
        for (const QString percorso : {"periodo", "classe", "foglio", "griglia"}) {
            SCOPED_TRACE((finestra + " " + percorso).toStdString());
            torna();
            const Finestra f = apri(finestra);
            f.CmdSucc->click();
            ASSERT_EQ(f.Label2->text(), "Rossi Anna");
            f.RTextB1->setPlainText("Attent# e precis#.");
            percorri(percorso, f);
            // What the other windows wrote on their way is theirs.
            const QMap<QString, QVariantList> dopoIlPercorso = tutteLeRighe();

            dialogs->clear();
            f.RTextB1->setPlainText("Per Rossi (" + percorso + "): attent#.");
            f.cmdmaiuscole->click();
            if (percorso == "foglio" || percorso == "griglia") {
                // Another pupil of the same class and term: the save goes to the pupil shown, and a
                // step goes on from him.
                EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("\n").toStdString();
                EXPECT_EQ(cambiate(dopoIlPercorso, tutteLeRighe()), QStringList{chiave(Classe3A, "Rossi", 1)});
                EXPECT_EQ(campo(Classe3A, "Rossi", 1, "giudizio").toString(), "Per Rossi (" + percorso + "): attenta.");
                f.CmdSucc->click();
                EXPECT_EQ(f.Label2->text(), "Verdi Carla");
                EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("\n").toStdString();
                continue;
            }
            f.CmdSucc->click();
            ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join("\n").toStdString();
            for (const QString &testo : dialogs->texts())
                EXPECT_TRUE(testo.startsWith("La finestra mostra Rossi Anna, ma dal menù è stata scelta un'altra "
                                             "classe o un altro periodo: non è stato salvato nulla. Il testo resta"))
                    << testo.toStdString();
            EXPECT_EQ(f.Label2->text(), "Rossi Anna");
            EXPECT_EQ(f.RTextB1->toPlainText(), "Per Rossi (" + percorso + "): attent#.");
            EXPECT_EQ(cambiate(dopoIlPercorso, tutteLeRighe()), QStringList());

            // Opened again from the menu it shows the current pupil, whose row alone the save
            // writes, with that pupil's endings.
            const db::Recordset &riga = *m.RstAlunni;
            const QString corrente = chiave(m.NomeClasse, riga.text("cognome"), riga.value("quadrimestre").toInt());
            const Finestra g = apri(finestra);
            EXPECT_EQ(g.Label2->text(), riga.text("cognome") + " " + riga.text("nome"));
            const QString giudizio = riga.text("giudizio");
            EXPECT_EQ(g.RTextB1->toPlainText(), giudizio == "*" ? QString() : giudizio);
            g.RTextB1->setPlainText("Brav# (" + finestra + ").");
            dialogs->clear();
            g.cmdmaiuscole->click();
            EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join("\n").toStdString();
            EXPECT_EQ(cambiate(dopoIlPercorso, tutteLeRighe()), QStringList{corrente});
            EXPECT_EQ(riga.text("giudizio"), (riga.text("sex") == "F" ? "Brava (" : "Bravo (") + finestra + ").");
        }
}

TEST_F(WrongPupil, TheEndingsAreThoseOfThePupilShownWhateverPupilAnotherWindowLoaded)
{
    m.NrTriQua = 2;
    ApriCLASSE(m);
    FschedaRIGID &rigida = apriRigida(1);
    Fscheda2 &flessibile = apriFlessibile(1);
    ASSERT_EQ(rigida.Label2->text(), "Bianchi Luca");
    // The exam window walks its own rows to a girl, leaving her sex in SessoAlunno.
    Fesame &esame = apriEsame(2);
    esame.CmdSucc->click();
    ASSERT_EQ(m.SessoAlunno, "F");
    ASSERT_EQ(m.RstAlunni->text("cognome"), "Bianchi");

    rigida.RTextB1->setPlainText("Bravissim#.");
    rigida.cmdmaiuscole->click();
    EXPECT_EQ(campo(Classe3A, "Bianchi", 2, "giudizio").toString(), "Bravissimo.");
    // The rigid window stored his judgement since the flexible one showed it: asked, Yes.
    dialogs->clear();
    dialogs->answer(ui::Yes);
    flessibile.RTextB1->setPlainText("attent#.");
    flessibile.cmdmaiuscole->click();
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Per Bianchi Luca un'altra finestra ha salvato un nuovo valore di "
                                               "«Giudizio globale»"))
        << dialogs->texts()[0].toStdString();
    EXPECT_EQ(campo(Classe3A, "Bianchi", 2, "giudizio").toString(), "Attento.");
}

TEST_F(WrongPupil, TheExamWindowWritesOnlyTheRowItShows)
{
    m.NrTriQua = 2;
    ApriCLASSE(m);
    Fesame &e = apriEsame(1);
    ASSERT_EQ(e.Label2->text(), "Bianchi Luca");
    const QMap<QString, QVariantList> prima = tutteLeRighe();
    ASSERT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join("\n").toStdString();

    // Its rows moved behind it: the judgement and the vote go to the pupil it shows.
    e.RSTesami->moveNext();
    e.RTextB1->setPlainText("Sicur#.");
    e.cmdmaiuscole->click();
    emit e.Combo1->activated(1);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("\n").toStdString();
    EXPECT_EQ(cambiate(prima, tutteLeRighe()), QStringList{chiave(Classe3A, "Bianchi", 2)});
    EXPECT_EQ(campo(Classe3A, "Bianchi", 2, "colloquioesame").toString(), "Sicuro.");
    EXPECT_EQ(e.RSTesami->text("cognome"), "Bianchi");

    // Another class and term chosen from the menus while the window stays open: it writes nothing
    // into any class until it is opened again, and says so.
    const QMap<QString, QVariantList> salvate = tutteLeRighe();
    m.NomeClasse = Classe3B;
    m.NrTriQua = 1;
    ApriCLASSE(m);
    ASSERT_EQ(m.SessoAlunno, "F");
    dialogs->clear();
    e.RTextB1->setPlainText("Attent#.");
    e.cmdmaiuscole->click();
    emit e.Combo1->activated(0);
    EXPECT_EQ(tutteLeRighe(), salvate);
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("La finestra mostra Bianchi Luca, ma dal menù è stata scelta un'altra "
                                               "classe o un altro periodo"))
        << dialogs->texts()[0].toStdString();
}

} // namespace
