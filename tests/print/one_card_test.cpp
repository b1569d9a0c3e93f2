// A class printed from the print window a side at a time, in a mode whose outer side is a document the
// office converts: a pupil's card that does not come out for a cause of its own costs that card alone.
// The user is not asked to put his sheet back, his other side is not printed, the run's report names
// him with the document and says no word of a printer, and the class goes on with the next pupil.

#include "print_fixture.h"

#include "common/programs.h"
#include "print/fimpostastampa.h"
#include "print/print_modes.h"
#include "print/stampanti.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

class UnaScheda : public PrintFixture {
protected:
    void SetUp() override
    {
        CopiaModelliSpediti(dati.path());
        // The office is a stand-in that gives nothing for a document holding none of its markers.
        m.ImpostazioniSpool.sendToPrinter = false;
        m.ImpostazioniSpool.office = nullptr;
        m.ImpostazioniSpool.warmOffice = false;
        m.ImpostazioniSpool.officeProgram = QDir(dati.path()).filePath(QStringLiteral("soffice-finto"));
        QList<QVariantMap> righe;
        for (const auto &[cognome, nome, sesso] : Alunni)
            for (int termine : {1, 2})
                righe << QVariantMap{{"cognome", cognome},
                                     {"nome", nome},
                                     {"sex", sesso},
                                     {"quadrimestre", termine},
                                     {"classe", 3},
                                     {"sezione", "A"},
                                     {"anno", "2008_09"},
                                     {"natoa", "Lecce"},
                                     {"data_nascita", QDate(1999, 5, 6)},
                                     {"data", QDate(2009, 6, 10)},
                                     {"giudizio", QStringLiteral("%1 lavora con impegno.").arg(nome)},
                                     {"nummatopz", 0},
                                     {"ammesso", "si"},
                                     {"ita", "8"},
                                     {"mat", "9"}};
        creaClasseStampa(righe);
        // Mode 11 in the second quadrimester on an A3 printer of one side: the outer side (pages 1
        // and 4) from its document, "Terminata la stampa di Pag. 1 e 4…", the inner side drawn.
        modalita(11);
        m.RectoVerso = 3;
        m.NrTriQua = 2;
        apriTermine(2);
    }

    struct Alunno {
        const char *cognome;
        const char *nome;
        const char *sesso;
    };
    static constexpr Alunno Alunni[] = {
        {"Bianchi", "Ada", "F"}, {"Neri", "Eva", "F"}, {"Rossi", "Bo", "M"}, {"Verdi", "Ugo", "M"}};
};

} // namespace

TEST_F(UnaScheda, ACardThatDoesNotComeOutCostsThatCardAloneAndTheClassGoesOn)
{
    const QString NonUscita = QStringLiteral(
        "%1: la prima facciata del foglio non è stata stampata per intero: per questo non è stato chiesto di rimettere "
        "il foglio nel cassetto, e l'altra facciata non è stata stampata.");
    struct Riga {
        const char *caso;
        QStringList illeggibili; // the surnames whose documents the office gives nothing for
        bool senzaModello;       // the outer side's template is missing from the data folder
        QString detto;           // the run's report
    };
    const QString nonConvertito = QStringLiteral("Non è stato possibile convertire in PDF il documento Pag1e4_Q2.doc.");
    const Riga righe[] = {
        {"the third pupil's card in the middle", {"Rossi"}, false,
         nonConvertito + "\nStampati per intero: 3 alunni su 4. Da stampare di nuovo:\nRossi Bo: Pag1e4_Q2.doc\n"
             + NonUscita.arg("Rossi Bo")},
        {"the first pupil's card", {"Bianchi"}, false,
         nonConvertito + "\nStampati per intero: 3 alunni su 4. Da stampare di nuovo:\nBianchi Ada: Pag1e4_Q2.doc\n"
             + NonUscita.arg("Bianchi Ada")},
        {"the last pupil's card", {"Verdi"}, false,
         nonConvertito + "\nStampati per intero: 3 alunni su 4. Da stampare di nuovo:\nVerdi Ugo: Pag1e4_Q2.doc\n"
             + NonUscita.arg("Verdi Ugo")},
        {"two cards one after the other", {"Neri", "Rossi"}, false,
         nonConvertito
             + "\nStampati per intero: 2 alunni su 4. Da stampare di nuovo:\nNeri Eva: Pag1e4_Q2.doc\nRossi Bo: "
               "Pag1e4_Q2.doc\n"
             + NonUscita.arg("2 alunni (Neri Eva, Rossi Bo)")},
        {"the template missing for everyone", {}, true,
         QStringLiteral("Manca il modello di stampa Pag1e4_Q2.doc nella cartella %1.\nNon è stato stampato nulla.\n")
                 .arg(QDir::toNativeSeparators(dati.path()))
             + NonUscita.arg("4 alunni (Bianchi Ada, Neri Eva, Rossi Bo, Verdi Ugo)")},
    };
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.caso);
        QStringList leggibili;
        for (const Alunno &a : Alunni)
            if (!r.illeggibili.contains(a.cognome))
                leggibili << a.cognome;
        const StandInConverter ufficio(dati.path(), leggibili);
        ASSERT_EQ(ufficio.program, m.ImpostazioniSpool.officeProgram);
        if (r.senzaModello) {
            ASSERT_TRUE(QFile::remove(dati.filePath("Pag1e4_Q2.doc")));
        }
        dialogs->clear();
        apriTermine(2);
        w.ApriScheda();
        ASSERT_EQ(w.LabAlun->text(), "Bianchi Ada");
        const qsizetype prima = m.Stampa().spool().delivered().size();
        w.CmdStampaTutto->click();

        // Asked for every card that came out, once its outer side did, and for no other.
        const QStringList stampati = r.senzaModello ? QStringList() : leggibili;
        QStringList atteso(stampati.size(), print::PromptPag1e4);
        atteso << r.detto;
        EXPECT_EQ(dialogs->texts(), atteso);
        EXPECT_FALSE(dialogs->texts().last().contains("stampante"));
        EXPECT_FALSE(m.StampaTuttaClasse);
        EXPECT_EQ(w.LabAlun->text(), "Verdi Ugo");
        // Each card that came out has both its sides: its outer side, then its inner side.
        QString testo;
        int pagine = 0;
        const QStringList pdf = m.Stampa().spool().delivered().mid(prima);
        ConservaPdf(pdf);
        for (const QString &p : pdf) {
            testo += TestoPdf(p);
            pagine += PaginePdf(p);
        }
        EXPECT_EQ(pagine, 2 * stampati.size());
        for (const Alunno &a : Alunni)
            EXPECT_EQ(testo.contains(QStringLiteral("DOCUMENTO %1").arg(a.cognome)), stampati.contains(a.cognome))
                << a.cognome;
    }
}
