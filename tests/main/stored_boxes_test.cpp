// The boxes that show a pupil's stored text, through their windows: a text stored with the earlier
// program's line ends, an admission judgement composed in the rigid window and handed over, and a
// print draft typed in a mode whose pages print the stored judgement.

#include "classes/class_frames.h"
#include "exam/fammissione.h"
#include "main/windows_fixture.h"
#include "platform/ui/clickable_label.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace caselle_archiviate {

using finestre_classe::ammissione;
using finestre_classe::Classe;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::esame;
using finestre_classe::rigida;
using finestre_classe::stampa;

// A window opened on Bianchi, its box over a stored text and the field it shows.
struct Casella {
    const char *nome;
    const char *voce;
    QPlainTextEdit *(*casella)(Modscheda2 &);
    QWidget &(*finestra)(Modscheda2 &);
    const char *campo;
};

const Casella Caselle[] = {
    {"Rigida", "mnRL1M1", [](Modscheda2 &m) { return rigida(m).RTextB1; },
     [](Modscheda2 &m) -> QWidget & { return rigida(m); }, "giudizio"},
    {"Esame", "giudizfinale", [](Modscheda2 &m) { return esame(m).RTextB1; },
     [](Modscheda2 &m) -> QWidget & { return esame(m); }, "finaleesame"},
    {"Ammissione", "mnAmmissione", [](Modscheda2 &m) { return ammissione(m).Text1; },
     [](Modscheda2 &m) -> QWidget & { return ammissione(m); }, "ammissione"},
    {"Stampa", "mnSche", [](Modscheda2 &m) { return stampa(m).Text1; },
     [](Modscheda2 &m) -> QWidget & { return stampa(m); }, "giudizio"},
};

class UnaCasella : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Casella> {};

// Clicked on again, a box not typed in whose text was stored with "\r\n" is left as it is: the
// cursor, where the user put it, and what he can undo stay.
TEST_P(UnaCasella, AStoredTextWithWindowsLineEndsIsNotWrittenAgainOnEachClick)
{
    const Casella &c = GetParam();
    prepara(13);
    m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET " + c.campo
                                  + " = ? WHERE cognome = 'Bianchi' AND quadrimestre = 2",
                              {QStringLiteral("Prima riga.\r\nSeconda riga.")});
    scegli(c.voce);
    QPlainTextEdit &box = *c.casella(*m);
    ASSERT_EQ(box.toPlainText(), "Prima riga.\nSeconda riga.");
    QTextCursor cursore = box.textCursor();
    cursore.setPosition(5);
    box.setTextCursor(cursore);
    const int revisione = box.document()->revision();

    QEvent attivata(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&c.finestra(*m), &attivata);

    EXPECT_EQ(box.textCursor().position(), 5);
    EXPECT_EQ(box.document()->revision(), revisione);
    EXPECT_EQ(box.toPlainText(), "Prima riga.\nSeconda riga.");
}

INSTANTIATE_TEST_SUITE_P(Finestre, UnaCasella, ::testing::ValuesIn(Caselle),
                         [](const ::testing::TestParamInfo<Casella> &info) { return std::string(info.param.nome); });

class CaselleArchiviate : public FinestreSulloStessoArchivio {};

// An admission judgement composed in the rigid window, handed to the admission window and saved
// there, is not given back when the rigid window is opened again for the global judgement; one
// composed and not handed over is.
TEST_F(CaselleArchiviate, TheRigidWindowGivesBackOnlyWhatItDidNotHandOver)
{
    prepara(13);
    scegli("mnAmmissione");
    FAmmissione &a = ammissione(*m);
    ASSERT_EQ(a.Label3->text(), "Bianchi Anna");
    a.Combo1->setCurrentIndex(0);
    emit a.Combo1->activated(0);
    PremiPulsante(*a.Command1); // "Vai al modulo"
    FschedaRIGID &r = rigida(*m);
    ASSERT_TRUE(r.ComponeAmmissione());
    r.RTextB1->setPlainText("Ha lavorato con impegno.");
    PremiPulsante(*r.cmdmaiuscole); // "Inserisco desinenze e SALVO"
    ASSERT_TRUE(a.Text1->toPlainText().endsWith("Ha lavorato con impegno."));
    PremiPulsante(*a.CmdSALVA);
    PremiPulsante(*a.cmdmenu);
    dialogs->clear();
    scegli("mnRL1M1");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(campo("Bianchi", "ammissione").right(24), "Ha lavorato con impegno.");

    // Composed again and left in the rigid window: given back.
    scegli("mnAmmissione");
    a.Combo1->setCurrentIndex(0);
    emit a.Combo1->activated(0);
    PremiPulsante(*a.Command1);
    r.RTextB1->setPlainText("Non consegnato.");
    PremiPulsante(*a.cmdmenu);
    dialogs->clear();
    scegli("mnRL1M1");
    EXPECT_TRUE(dialogs->texts().join('\n').contains("Giudizio d'ammissione composto: Non consegnato."))
        << dialogs->texts().join('\n').toStdString();
}

class UnaModalita : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<int> {};

// A draft typed in the print window for Bianchi, then the whole class printed: in the modes whose
// pages print the stored judgement (0, 1, 14, 15) her pages carry it and the draft, on no page, is
// given back; in a mode that prints the box (13) her page carries the draft, and nothing is given.
TEST_P(UnaModalita, ADraftNoPagePrintedIsGivenBack)
{
    const int modo = GetParam();
    prepara(modo);
    if (modo == 0) {
        // A mode of the first term.
        scegli("mnTriQuadr");
        emit principale->Frame8->etichettaTermine(1)->clicked();
        PremiPulsante(*principale->Frame8->CmdClasse);
    }
    scegli("mnSche");
    FimpostaSTAMPA &s = stampa(*m);
    ASSERT_EQ(s.LabAlun->text(), "Bianchi Anna");
    ASSERT_TRUE(s.CmdStampaTutto->isEnabled()) << modo;
    s.Text1->setPlainText("Bozza scritta per Bianchi");
    dialogs->clear();
    PremiPulsante(*s.CmdStampaTutto);

    const QString stampato = testi(m->Stampa().spool().delivered());
    const QString finestre = dialogs->texts().join('\n');
    ASSERT_TRUE(stampato.contains("Bianchi")) << finestre.toStdString();
    if (modo == 13) {
        EXPECT_TRUE(stampato.contains("Bozza scritta per Bianchi")) << stampato.toStdString();
        EXPECT_FALSE(finestre.contains("Eccolo")) << finestre.toStdString();
        return;
    }
    EXPECT_FALSE(stampato.contains("Bozza scritta")) << stampato.toStdString();
    EXPECT_TRUE(stampato.contains("Globale di Bianchi")) << stampato.toStdString();
    EXPECT_TRUE(finestre.contains("Giudizio globale: Bozza scritta per Bianchi") ||
                s.Text1->toPlainText() == "Bozza scritta per Bianchi")
        << finestre.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modi, UnaModalita, ::testing::Values(0, 1, 13, 14, 15));

} // namespace caselle_archiviate
