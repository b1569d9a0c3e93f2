/*
 * Checks that a class's pupils appear in Italian alphabetical order in both the pupil chooser
 * combo and the register grid. The fixture stores six surnames out of order, with an accent, an
 * apostrophe and a shared prefix. The test then reads each list back and compares it with one
 * expected order.
 */
#include "classes_fixture.h"

#include "classes/class_frames.h"
#include "classes/frmaggiornaalunni.h"
#include "main/favvio.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>

namespace {

class OrdineItalianoTest : public ClassiTest {
protected:
    OrdineItalianoTest()
    {
        sede("Nord");
        classe("1A_2026_27_Nord", 0);
        for (const char *cognome : {"Nicolosi", "d'Amico", "Nicolò", "Bianchi", "Àlberti", "Nicola"})
            riga("1A_2026_27_Nord",
                 {{"cognome", QString::fromUtf8(cognome)}, {"nome", "Anna"}, {"sex", "F"}, {"quadrimestre", 1}});
        // Records this class against the Nord site in the scuola table before the program is
        // started on that site.
        m.DBScuola->execute("UPDATE scuola SET classe = '1A_2026_27_Nord' WHERE aliassede = 'Nord'");
    }

    // The expected order ignores the accent and the lower-case d, and puts Nicola before Nicolò
    // before Nicolosi.
    const QStringList italiano = {"Àlberti", "Bianchi", "d'Amico", "Nicola", "Nicolò", "Nicolosi"};
};

TEST_F(OrdineItalianoTest, ChooserAndRegisterListPupilsInItalianOrder)
{
    Favvio &f = avvia("Nord");
    f.mnListaAlunni_Click();
    QStringList scelta;
    for (int i = 0; i < f.Frame12->ComboALUNNI->count(); ++i)
        scelta << f.Frame12->ComboALUNNI->itemText(i).section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(scelta, italiano);
    PremiPulsante(*f.Frame12->CmdAnnulla);

    f.mnTabAlunni_Click();
    const QAbstractItemModel &registro = *m.finestra<frmAggiornaAlunni>().MSFlexGrid1->model();
    QStringList righe;
    for (int i = 0; i < registro.rowCount(); ++i)
        righe << registro.index(i, 1).data().toString();
    EXPECT_EQ(righe, italiano);
}

} // namespace
