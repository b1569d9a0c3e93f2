/*
 * Checks that the class-management screens adapt to the screen they are shown on. The fixture
 * builds one site, Nord, with trimesters and a twenty-pupil class, and makes that class the
 * school's current one. The first test opens each class frame through its menu handler inside
 * ControllaSchermo, which must run the body twice, and compares the two frame sizes it records.
 * The second test opens the pupil register on two simulated screens and checks that all twenty
 * rows show without scrolling, then checks the title the same window takes for the periods
 * register.
 */
#include "classes_fixture.h"
#include "common/screens.h"

#include "classes/class_frames.h"
#include "classes/frmaggiornaalunni.h"
#include "main/favvio.h"
#include "main/password_frame.h"
#include "platform/ui/screen.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLayout>
#include <QTableView>

namespace {

// A secondary-school site with trimesters (every control of the frames on show) and a class of
// twenty pupils.
class SchermiClassiTest : public ClassiTest {
protected:
    SchermiClassiTest()
    {
        sede("Nord", "TRIMESTRE", "Scuola Secondaria di I grado");
        classe("2A_2026_27_Nord", 20);
        // Points the school record of site Nord at the class just made.
        m.DBScuola->execute("UPDATE scuola SET classe = '2A_2026_27_Nord' WHERE aliassede = 'Nord'");
    }

    // The frame's contents fit in it: nothing of it is cut off.
    static void controllaContenuto(QWidget &frame, const QString &nome)
    {
        // minimumSizeHint covers the layout's contents, so a hint wider or taller than the frame
        // means part of it is clipped.
        const QSize minima = frame.minimumSizeHint();
        EXPECT_LE(minima.width(), frame.width()) << nome.toStdString();
        EXPECT_LE(minima.height(), frame.height()) << nome.toStdString();
    }
};

TEST_F(SchermiClassiTest, ClassFramesFitTheScreenAndUseItsRoom)
{
    Favvio &f = avvia("Nord");
    f.Frame3->hide();
    const struct {
        const char *nome;
        void (Favvio::*apri)();
        bool alunno;
    } casi[] = {
        {"classi_scelta", &Favvio::mnScegliClasse_Click, false},
        {"classi_periodo", &Favvio::mnTriQuadr_Click, false},
        {"classi_anno", &Favvio::mnAnnoScol_Click, false},
        {"classi_nuova", &Favvio::mnNuovaClasse_Click, false},
        {"classi_promozione", &Favvio::mnSpostaAlun_Click, false},
        {"classi_eliminazione", &Favvio::mnElimina_Click, false},
        {"classi_alunno", &Favvio::mnListaAlunni_Click, true},
    };
    for (const auto &c : casi) {
        // Only the pupil list opens in Frame12; every other handler fills Frame2, so that is the
        // frame measured.
        QWidget &frame = c.alunno ? static_cast<QWidget &>(*f.Frame12) : static_cast<QWidget &>(*f.Frame2);
        QList<QSize> misure;
        ControllaSchermo(f, QString::fromLatin1(c.nome), [&] {
            ui::OccupaSchermo(f);
            f.show();
            QCoreApplication::processEvents();
            (f.*c.apri)();
            QCoreApplication::processEvents();
            misure.append(frame.size());
            controllaContenuto(frame, QString::fromLatin1(c.nome));
        });
        // One size is recorded per run of the body: ControllaSchermo must have run it twice, and
        // misure[1] comes from the second, larger screen.
        ASSERT_EQ(misure.size(), 2);
        // On the larger screen the frame takes the larger room.
        EXPECT_GT(misure[1].width(), misure[0].width() * 5 / 4) << c.nome;
        EXPECT_GT(misure[1].height(), misure[0].height() * 5 / 4) << c.nome;
        f.Annulla();
        f.CmdAnnulla_Click();
    }
}

TEST_F(SchermiClassiTest, PupilRegisterShowsTheWholeClassAndFitsTheScreen)
{
    Favvio &f = avvia("Nord");
    frmAggiornaAlunni &r = m.finestra<frmAggiornaAlunni>();
    ControllaSchermo(r, QStringLiteral("registro_alunni"), [&] { f.mnTabAlunni_Click(); });
    for (const QSize schermo : {QSize(1366, 768), QSize(1920, 1080)}) {
        ui::SimulaSchermo(QRect(QPoint(0, 0), schermo));
        f.mnTabAlunni_Click();
        QCoreApplication::processEvents();
        const QTableView &griglia = *r.MSFlexGrid1;
        // Every pupil's row is on show without scrolling.
        const int ultima = griglia.rowViewportPosition(19) + griglia.rowHeight(19);
        EXPECT_LE(ultima, griglia.viewport()->height()) << schermo.width();
        EXPECT_EQ(r.windowTitle(), "Aggiorna dati personali alunni");
    }
    ui::SimulaSchermo(QRect());
    // The same window r, opened by another menu item, must take the periods title instead.
    ControllaSchermo(r, QStringLiteral("registro_periodi"), [&] { f.mn2o3quqdtrim_Click(); });
    EXPECT_EQ(r.windowTitle(), "Crea archivio per 2° T/Q e 3° T");
}

} // namespace
