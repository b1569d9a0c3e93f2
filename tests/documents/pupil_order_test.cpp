#include "common/phrase_tables.h"
#include "documents/competence_fixture.h"
#include "documents/fcertificazione.h"
#include "exam/fammissione.h"
#include "judgements/fschedarigid.h"
#include "platform/db/recordset.h"
#include "shared/values.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {

// Windows that step over a class's pupils together: each press moves both, and both must stand
// on the same pupil. Accents, a mixed-case particle and a surname that a plain order sorts apart
// from its Italian place.
class OrdineAlunniTest : public CompetenceTest {
protected:
    OrdineAlunniTest()
    {
        creaTabTrasvers();
        // The table the admission judgements are composed with.
        creaTabellaIndicatori(*m.DBIndicatori, "classeAq1", {{1, 0, "Area", {}, "frase"}});
        QList<QVariantMap> alunni;
        for (const char *cognome : {"Zanetti", "Nicolosi", "de Angelis", "Àlvaro", "Nicolò", "De Luca", "Bianchi"})
            alunni.append({{"cognome", QString::fromUtf8(cognome)}, {"nome", "Anna"}});
        creaAlunni(alunni);
    }

    const QStringList italiano = {"Àlvaro Anna",  "Bianchi Anna",  "de Angelis Anna", "De Luca Anna",
                                  "Nicolò Anna",  "Nicolosi Anna", "Zanetti Anna"};

    QString alunnoPrincipale()
    {
        const db::Recordset &r = aperto(m.RstAlunni);
        return Rifila(r.text("cognome")) + " " + Rifila(r.text("nome"));
    }
};

TEST_F(OrdineAlunniTest, WindowsThatStepTogetherStayOnTheSamePupil)
{
    struct Coppia {
        const char *nome;
        std::function<void()> apri;
        QPushButton *avanti;
        QPushButton *indietro;
        std::function<QString()> mostrato; // the pupil the window shows
        std::function<QStringList()> compagni; // the pupil each companion stands on
    };
    FCertificazione &certificato = f();
    FAmmissione &ammissione = m.finestra<FAmmissione>();
    FschedaRIGID &rigida = m.finestra<FschedaRIGID>();
    const Coppia coppie[] = {
        {"competences and the main window's pupil", [&] { ASSERT_TRUE(apri()); }, certificato.CmdSucc,
         certificato.CmdPrec, [&] { return certificato.LabAlun->text(); },
         [&] { return QStringList{alunnoPrincipale()}; }},
        {"admission and the judgement composition",
         [&] {
             m.RstAlunni->moveFirst();
             ASSERT_TRUE(ammissione.ApriRSTammissione());
             ammissione.MuoviRST9();
             ammissione.ModoAmmissione();
             rigida.Label2->setText("Zanetti Anna"); // where it composed last
             ammissione.Combo1->setCurrentIndex(0);
             ammissione.Command1->click();
         },
         ammissione.CmdSucc, ammissione.CmdPrec, [&] { return ammissione.Label3->text(); },
         [&] { return QStringList{rigida.Label2->text(), alunnoPrincipale()}; }},
    };
    for (const Coppia &c : coppie) {
        SCOPED_TRACE(c.nome);
        c.apri();
        const auto passo = [&](int atteso) {
            EXPECT_EQ(c.mostrato(), italiano.at(atteso));
            for (const QString &compagno : c.compagni())
                EXPECT_EQ(compagno, italiano.at(atteso));
        };
        passo(0);
        for (int i = 1; i < italiano.size(); ++i) {
            c.avanti->click();
            passo(i);
        }
        for (int i = italiano.size() - 2; i >= 0; --i) {
            c.indietro->click();
            passo(i);
        }
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("|").toStdString();

    // The exam board and the written-test minutes print the rows of the admission window.
    QStringList finali;
    for (Rst r = ApriRigheFinali(m); !r->eof(); r->moveNext())
        finali << r->text("cognome") + " " + r->text("nome");
    EXPECT_EQ(finali, italiano);
}

} // namespace
