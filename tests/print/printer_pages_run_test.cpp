#include "print_fixture.h"

#include "common/cups_server.h"
#include "common/programs.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "print/fimpostastampa.h"
#include "print/printer_pages/drawn_sheet.h"
#include "print/printer_pages/mode_check.h"
#include "print/print_modes.h"
#include "print/stampanti.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <functional>

// The pages drawn on the printer, run from the print window through the spool into a PDF.

namespace {

class PrinterPagesRun : public PrintFixture {
protected:
    void SetUp() override
    {
        m.ImpostazioniSpool.sendToPrinter = false;
        m.AnnoCorso = 3;
        const QVariantMap voti1 = voti({"8", "7", "9", "6", "10", "8"}, {"Buono", "Ottimo", "9", "7", "Distinto", "Buono"});
        const QVariantMap voti2 = voti({"9", "8", "10", "7", "9", "9"}, {"Ottimo", "Distinto", "10", "8", "Ottimo", "Ottimo"});
        creaClasseStampa({alunno("Bianchi", "Ada", "F", 1, "Ada legge con piacere.", voti1),
                          alunno("Bianchi", "Ada", "F", 2, "Ada scrive testi ordinati.", voti2),
                          alunno("Neri", "Eva", "F", 1, "Eva ha lasciato la classe a gennaio.", voti1),
                          alunno("Rossi", "Bo", "M", 2, "Bo è arrivato a febbraio.", voti2),
                          alunno("Verdi", "Ugo", "M", 1, "Ugo partecipa volentieri.", voti1),
                          alunno("Verdi", "Ugo", "M", 2, "Ugo ha migliorato il metodo.", voti2)});
    }

    static QVariantMap voti(const QStringList &pag2, const QStringList &pag3)
    {
        QVariantMap v;
        const QStringList campi2 = {"ita", "ing", "sto", "geo", "mat", "sci"};
        const QStringList campi3 = {"emu", "ear", "efi", "ete", "rel", "compor"};
        for (int i = 0; i < 6; ++i) {
            v.insert(campi2[i], pag2[i]);
            v.insert(campi3[i], pag3[i]);
        }
        return v;
    }

    static QVariantMap alunno(const QString &cognome, const QString &nome, const QString &sesso, int termine,
                              const QString &giudizio, QVariantMap voti)
    {
        voti.insert({{"cognome", cognome}, {"nome", nome}, {"sex", sesso}, {"quadrimestre", termine},
                     {"giudizio", giudizio}, {"anno", "2008_09"}, {"classe", 3}, {"sezione", "A"},
                     {"natoa", "Lecce"}, {"data_nascita", QDate(1999, 5, 6)}, {"nummatopz", 0},
                     {"data", QDate(2009, 6, 10)}, {"ammesso", "si"}});
        return voti;
    }

    FimpostaSTAMPA &finestra() { return m.finestra<FimpostaSTAMPA>(); }

    // Prints the whole class from the pupil shown and gives the text of what was delivered (the
    // spool delivers before every message, so a run may come out in several PDFs).
    QString stampaClasse()
    {
        FimpostaSTAMPA &w = finestra();
        w.ApriScheda();
        w.CmdStampaTutto->click();
        return testoStampato();
    }

    QString testoStampato()
    {
        QString testo;
        for (const QString &pdf : m.Stampa().spool().delivered()) {
            conserva(pdf);
            testo += TestoPdf(pdf);
        }
        return testo;
    }

    int pagineStampate()
    {
        int n = 0;
        for (const QString &pdf : m.Stampa().spool().delivered())
            n += PaginePdf(pdf);
        return n;
    }

    // With SCHEDE_SCREENSHOTS set, the printed PDFs are kept there to be looked at.
    static void conserva(const QString &pdf)
    {
        const QString cartella = qEnvironmentVariable("SCHEDE_SCREENSHOTS");
        if (cartella.isEmpty())
            return;
        QDir().mkpath(cartella);
        const QString nome = QDir(cartella).filePath(
            QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_"
            + QFileInfo(pdf).fileName());
        QFile::remove(nome);
        QFile::copy(pdf, nome);
    }
};

} // namespace

TEST_F(PrinterPagesRun, ModeThirteenPrintsTheFourPagesOfEveryPupil)
{
    modalita(13);
    apriTermine(1);
    const QString testo = stampaClasse();
    ASSERT_EQ(m.Stampa().spool().delivered().size(), 1);
    EXPECT_EQ(pagineStampate(), 12);
    for (const char *atteso : {"ISTITUTO COMPRENSIVO SCUOLA DI ESEMPIO", "2008 - 2009", "Bianchi Ada", "Neri Eva",
                               "Verdi Ugo", "Eva ha lasciato la classe a gennaio.",
                               "06/05/1999", "Lecce", "Ada legge con piacere.", "Ugo partecipa volentieri.",
                               "Distinto"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    // Term 1 of a quadrimester school: no admission sentence.
    EXPECT_FALSE(testo.contains("ammess"));
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // A row position left empty: the values of that row are left out, and one message after the
    // whole run names the field.
    scriviLayout("riga13", QVariant());
    apriTermine(1);
    stampaClasse();
    EXPECT_EQ(dialogs->texts(), QStringList{print::TestoPosizioniVuote({"riga13"})});
}

// A judgement stored in paragraphs, whatever its line ends (LF as the judgement boxes save it, CR LF
// as older archives hold it), prints each paragraph from a line of its own on the drawn page 4, on A4
// and on the A3 sheet.
TEST_F(PrinterPagesRun, AJudgementKeepsItsParagraphsOnTheDrawnPage)
{
    for (const char *fine : {"\n", "\r\n"}) {
        m.DBValutazioni->execute(QStringLiteral("UPDATE %1 SET giudizio = ? WHERE cognome = 'Verdi' AND quadrimestre = 1")
                                     .arg(db::quoteIdentifier(Classe)),
                                 {QStringLiteral("Ugo partecipa volentieri.%1Ama disegnare.").arg(QLatin1String(fine))});
        for (int modo : {2, 7}) {
            SCOPED_TRACE(QStringLiteral("mode %1, %2").arg(modo).arg(fine[1] ? "CR LF" : "LF").toStdString());
            modalita(modo);
            apriTermine(1);
            m.RstAlunni->moveLast();
            FimpostaSTAMPA &w = finestra();
            w.ApriScheda();
            ASSERT_EQ(w.LabAlun->text(), "Verdi Ugo");
            const qsizetype prima = m.Stampa().spool().delivered().size();
            w.CMDSTAMPA->click();
            const QStringList file = m.Stampa().spool().delivered().mid(prima);
            ASSERT_EQ(file.size(), 1);
            conserva(file[0]);
            ExpectDueCapoversi(parole(file[0]), 1, "Ugo", "Ama");
        }
    }
}

// A judgement too long for the drawn page 4 runs off the paper as it did, and after the class run
// one message names each pupil whose judgement did so; a judgement that fits is not named.
TEST_F(PrinterPagesRun, JudgementsTooLongForThePageAreNamedAfterTheRun)
{
    for (const char *nome : {"Ada", "Ugo"})
        m.DBValutazioni->execute(QStringLiteral("UPDATE %1 SET giudizio = ? WHERE nome = ? AND quadrimestre = 1")
                                     .arg(db::quoteIdentifier(Classe)),
                                 {QString::fromUtf8("%1 partecipa con interesse alle attività proposte e si impegna. ")
                                      .arg(QLatin1String(nome)).repeated(80).left(5000),
                                  QLatin1String(nome)});
    modalita(2);
    apriTermine(1);
    stampaClasse();
    EXPECT_EQ(pagineStampate(), 3);
    const QString nota = QString::fromUtf8(
        ", pagina 4: il testo «%1 partecipa con interesse alle…» non entra nel suo riquadro: accorcialo e stampa di nuovo.");
    EXPECT_EQ(dialogs->texts(), QStringList{"Bianchi Ada" + nota.arg("Ada") + "\nVerdi Ugo" + nota.arg("Ugo")});
    // The pages print as they did: each judgement from its area's top at the left margin, the long
    // ones down to the paper's edge.
    ASSERT_EQ(m.Stampa().spool().delivered().size(), 1);
    const QList<Parola> tutte = parole(m.Stampa().spool().delivered()[0]);
    for (const auto &[pagina, primo, lungo] : {std::tuple(1, "Ada", true), std::tuple(2, "Eva", false), std::tuple(3, "Ugo", true)}) {
        double fondo = 0;
        const Parola *inizio = nullptr;
        for (const Parola &p : tutte)
            if (p.pagina == pagina) {
                fondo = qMax(fondo, p.y1);
                if (!inizio)
                    inizio = &p;
            }
        ASSERT_TRUE(inizio);
        EXPECT_EQ(inizio->testo, primo);
        EXPECT_NEAR(inizio->x, m.MargineSin, 0.5);
        EXPECT_EQ(fondo > 285, lungo) << primo;
    }

    // Eva alone: her judgement fits, and nothing is said.
    dialogs->clear();
    FimpostaSTAMPA &w = finestra();
    m.RstAlunni->moveFirst();
    m.RstAlunni->moveNext();
    w.MuoviRST();
    ASSERT_EQ(w.LabAlun->text(), "Neri Eva");
    w.CMDSTAMPA->click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
}

TEST_F(PrinterPagesRun, ModeFifteenPrintsEveryTermOnTheA3Sheet)
{
    modalita(15);
    apriTermine(2);
    // Rossi has no term-1 row: OK at both questions gives his term-1 places as "*".
    const QString testo = stampaClasse();
    EXPECT_EQ(pagineStampate(), 6);
    for (const char *atteso : {"Ada legge con piacere.", "Ada scrive testi ordinati.", "Bo è arrivato a febbraio.",
                               "Ugo ha migliorato il metodo.", "Rossi Bo è stato ammesso alla classe 4",
                               "Bianchi Ada è stata ammessa alla classe 4"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    int domande = 0;
    for (const QString &t : dialogs->texts())
        domande += t.startsWith("L'alunno non risulta presente nel primo");
    EXPECT_EQ(domande, 2);
    // Only Rossi's sheets have "*": his term-1 judgement and the term-1 column of both pages.
    EXPECT_EQ(testo.count("*"), 1 + 2 * 6);

    // Rossi alone, stopping at the outer side's question and going on at the inner side's: only
    // the inner side comes out.
    const qsizetype prima = m.Stampa().spool().delivered().size();
    FimpostaSTAMPA &w = finestra();
    m.RstAlunni->moveFirst();
    m.RstAlunni->moveNext();
    w.MuoviRST();
    ASSERT_EQ(w.LabAlun->text(), "Rossi Bo");
    dialogs->clear();
    dialogs->answer(2);
    dialogs->answer(1);
    dialogs->answer(1);
    w.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts().size(), 3);
    EXPECT_EQ(dialogs->texts().value(1), print::PromptPag1e4);
    QString interno;
    int fogli = 0;
    for (const QString &pdf : m.Stampa().spool().delivered().mid(prima)) {
        interno += TestoPdf(pdf);
        fogli += PaginePdf(pdf);
    }
    EXPECT_EQ(fogli, 1);
    EXPECT_FALSE(interno.contains("Rossi Bo"));
    EXPECT_EQ(interno.count("*"), 2 * 6);
}

// The class run goes from pupil to pupil its own way: it prints, page for page, what each pupil
// printed alone with the window's pupil buttons prints, pupils of either sex with their own
// judgements and grades, in the modes whose pages print the box (13) or the stored judgements of
// every term (14 and 15, whose cover pages leave the current term's judgement in the box).
TEST_F(PrinterPagesRun, TheClassRunPrintsPageForPageWhatEachPupilPrintsAlone)
{
    const auto unisci = [this](const QStringList &pdf, const QString &nome) {
        const QString uniti = dati.filePath(nome);
        EseguiBinario(QStringLiteral("pdfunite"), QStringList(pdf) << uniti);
        return uniti;
    };
    for (const auto &[modo, termine] : {std::pair(13, 1), std::pair(14, 2), std::pair(15, 2)}) {
        SCOPED_TRACE("mode " + std::to_string(modo));
        modalita(modo);
        apriTermine(termine);
        qsizetype prima = m.Stampa().spool().delivered().size();
        stampaClasse();
        const QStringList classe = m.Stampa().spool().delivered().mid(prima);

        apriTermine(termine);
        FimpostaSTAMPA &w = finestra();
        w.ApriScheda();
        prima = m.Stampa().spool().delivered().size();
        for (int i = 0; i < m.RstAlunni->recordCount(); ++i) {
            if (i > 0)
                w.CmdSucc->click();
            w.CMDSTAMPA->click();
        }
        const QStringList soli = m.Stampa().spool().delivered().mid(prima);
        ASSERT_FALSE(classe.isEmpty());
        StessePagine(unisci(classe, QStringLiteral("classe%1.pdf").arg(modo)),
                     unisci(soli, QStringLiteral("soli%1.pdf").arg(modo)));
    }
}

TEST_F(PrinterPagesRun, StoppingAtAMissingRowDropsOnlyThePagesThatAsked)
{
    modalita(14);
    apriTermine(2);
    m.RstAlunni->moveNext();
    FimpostaSTAMPA &w = finestra();
    w.ApriScheda();
    ASSERT_EQ(w.LabAlun->text(), "Rossi Bo");
    // Page 2: stop; page 3: go on; page 4: stop.
    dialogs->answer(2);
    dialogs->answer(1);
    dialogs->answer(2);
    w.CMDSTAMPA->click();
    EXPECT_EQ(pagineStampate(), 2);
    const QString testo = testoStampato();
    EXPECT_TRUE(testo.contains("Rossi Bo"));
    EXPECT_FALSE(testo.contains("febbraio"));
}

TEST_F(PrinterPagesRun, AModeUnfitForTheTermIsRefusedOnceForTheClass)
{
    modalita(14);
    apriTermine(1);
    stampaClasse();
    EXPECT_EQ(dialogs->texts(), QStringList{print::TestoModalitaPeriodiSuccessivi});
    EXPECT_TRUE(m.Stampa().spool().delivered().isEmpty());
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_EQ(finestra().CmdStampaTutto->text(), "Stampo in sequenza tutta la classe");
}

// The A3 sheet printed a side at a time: the user is asked to put the sheet back only once its outer
// side went out to the printer. When it did not (the queue refuses it, is stopped, the print system
// does not answer, or stops answering once it started the job), the run says why and that the inner
// side was not sent, and sends it not; the outer side's PDF is kept as always. A class run stops there
// and names the pupils it did not reach.
TEST_F(PrinterPagesRun, TheSheetIsPutBackOnlyWhenItsFirstSideWentOut)
{
    m.ImpostazioniSpool.sendToPrinter = true;
    StampantiDiProva stampanti;
    ASSERT_TRUE(stampanti.pronte());
    const QString &ufficio = StampantiDiProva::Ufficio;
    modalita(15);
    apriTermine(2);
    const QString salvata = QStringLiteral("La stampa è stata salvata in %1, ma non è stato possibile inviarla alla "
                                           "stampante: %2");
    const QString nonUscita =
        QStringLiteral("Bianchi Ada: la prima facciata del foglio non è uscita dalla stampante: per questo non è stato "
                       "chiesto di rimettere il foglio nel cassetto, e l'altra facciata non è stata inviata. Stampare "
                       "di nuovo quando la stampante sarà pronta.");
    struct Riga {
        const char *caso;
        std::function<void()> prepara;
        bool classe;            // the whole class, from Bianchi Ada
        QString detto;          // the run's report, %1 the outer side's PDF; "" when it went out
        QStringList lavori;     // what the printer printed, once the queue holds nothing
        int trattenuti;         // the jobs left in the queue: the outer side, in a stopped one
    };
    const Riga righe[] = {
        {"a printer that prints", [] {}, false, {}, {"A3 1 lato x1", "A3 1 lato x1"}, 0},
        {"a queue that refuses jobs", [&] { stampanti.rifiuta(ufficio); }, true,
         salvata.arg("%1", QStringLiteral("la stampante Ufficio non accetta stampe: la sua coda le rifiuta. Per "
                                          "stamparla, chiedere a chi gestisce le stampanti di riattivare la coda, "
                                          "oppure rendere predefinita un'altra stampante."))
             + "\n" + nonUscita + "\nLa stampa della classe si è fermata: non è stato stampato nulla per Rossi Bo e Verdi Ugo.",
         {}, 0},
        {"a stopped queue", [&] { stampanti.ferma(ufficio); }, false,
         QStringLiteral("La stampa è stata inviata alla stampante Ufficio, ma non è ancora uscita: la coda della "
                        "stampante è ferma. La stampa attende nella coda e uscirà quando la coda sarà riattivata. Il "
                        "documento è stato salvato in %1.\n")
             + nonUscita,
         {}, 1},
        {"a print system that does not answer", [&] { stampanti.sospendi(); }, false,
         salvata.arg("%1", QStringLiteral("il sistema di stampa non risponde.")) + "\n" + nonUscita, {}, 0},
        {"a print system that stops answering once it started the job",
         [&] {
             stampanti.perRete();
             stampanti.sospendiAlla(StampantiDiProva::Richiesta::DopoLAvvio);
         },
         false,
         QStringLiteral("La stampa è stata inviata alla stampante Ufficio, ma il sistema di stampa ha smesso di "
                        "rispondere subito dopo averla avviata: potrebbe uscire quando tornerà a rispondere; se non "
                        "esce, stamparla di nuovo. Il documento è stato salvato in %1.\n")
             + nonUscita,
         {"A3 1 lato x1"}, 0},
    };
    FimpostaSTAMPA &w = finestra();
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.caso);
        stampanti.azzera();
        r.prepara();
        dialogs->clear();
        w.ApriScheda();
        m.RstAlunni->moveFirst();
        w.MuoviRST();
        ASSERT_EQ(w.LabAlun->text(), "Bianchi Ada");
        const qsizetype prima = m.Stampa().spool().delivered().size();
        (r.classe ? w.CmdStampaTutto : w.CMDSTAMPA)->click();
        const QStringList nuovi = m.Stampa().spool().delivered().mid(prima);
        ASSERT_EQ(nuovi.size(), r.detto.isEmpty() ? 2 : 1);
        EXPECT_TRUE(TestoPdf(nuovi[0]).contains("Bianchi Ada"));
        EXPECT_EQ(dialogs->texts(), r.detto.isEmpty() ? QStringList{print::PromptPag1e4} : QStringList{r.detto.arg(nuovi[0])});
        EXPECT_FALSE(m.StampaTuttaClasse);
        stampanti.riprendi();
        if (r.trattenuti == 0) {
            EXPECT_EQ(stampanti.lavori(ufficio), r.lavori);
        }
        EXPECT_EQ(stampanti.trattenuti(ufficio), r.trattenuti);
    }
}

namespace {

// Dialogs that do something the first time a message is shown.
class DialoghiCheAgiscono : public ui::ScriptedDialogs {
public:
    DialoghiCheAgiscono(QString testo, std::function<void()> azione) : m_testo(std::move(testo)), m_azione(std::move(azione)) {}
    int message(const QString &text, ui::Buttons b, ui::Icon i, const QString &title) override
    {
        if (text == m_testo && m_azione)
            std::exchange(m_azione, {})();
        return ScriptedDialogs::message(text, b, i, title);
    }

private:
    QString m_testo;
    std::function<void()> m_azione;
};

} // namespace

// The queue starts refusing jobs once the user was first asked about the sheets: on the A3 sheet
// printed a side at a time, as she puts the first pupil's sheet back (her inner side, delivered at the
// second pupil's question about his first quadrimester, and his outer side do not go out); on the
// school's sheets of mode 10, as she puts in the first pupil's (his pages, delivered as the second
// pupil's are asked for, do not go out). The class run stops at the second pupil, and its report names
// whose pages did not go out and every pupil it did not reach, in words that fit each prompt.
TEST_F(PrinterPagesRun, AQueueThatRefusesAtTheSecondPupilStopsTheClassNamingEveryPupilNotPrinted)
{
    m.ImpostazioniSpool.sendToPrinter = true;
    StampantiDiProva stampanti;
    ASSERT_TRUE(stampanti.pronte());
    const QString &ufficio = StampantiDiProva::Ufficio;
    const QString rifiutata = QStringLiteral("La stampa è stata salvata in %1, ma non è stato possibile inviarla alla "
                                             "stampante: la stampante Ufficio non accetta stampe: la sua coda le "
                                             "rifiuta. Per stamparla, chiedere a chi gestisce le stampanti di "
                                             "riattivare la coda, oppure rendere predefinita un'altra stampante.");
    const QString ultime = QStringLiteral("Bianchi Ada: le ultime pagine inviate alla stampante non ne sono uscite. "
                                          "Stampare di nuovo quando la stampante sarà pronta.");
    struct Riga {
        const char *caso;
        int modo;
        QString invito;     // the prompt about the sheets
        int usciti;         // the PDFs the printer took, the first
        QStringList lavori; // what it printed
        QString detto;      // the report, after what the printer refused
    };
    const Riga righe[] = {
        {"the A3 sheet a side at a time", 15, print::PromptPag1e4, 1, {"A3 1 lato x1"},
         ultime + "\nRossi Bo: la prima facciata del foglio non è uscita dalla stampante: per questo non è stato chiesto "
                  "di rimettere il foglio nel cassetto, e l'altra facciata non è stata inviata. Stampare di nuovo quando "
                  "la stampante sarà pronta.\nLa stampa della classe si è fermata: non è stato stampato nulla per Verdi "
                  "Ugo."},
        {"the school's sheets put in for each card", 10,
         "Inserisci nel cassetto, sopra, Pag. 2, sotto pag.3 e sotto, pag.4  poi clicca su OK per stampare le 3 pagine.",
         0, {}, ultime + "\nLa stampa della classe si è fermata: non è stato stampato nulla per Rossi Bo e Verdi Ugo."},
    };
    FimpostaSTAMPA &w = finestra();
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.caso);
        stampanti.azzera();
        auto dialoghi = std::make_shared<DialoghiCheAgiscono>(r.invito, [&] { stampanti.rifiuta(ufficio); });
        ui::Dialogs::instance().setBackend(dialoghi);
        modalita(r.modo);
        apriTermine(2);
        w.ApriScheda();
        ASSERT_EQ(w.LabAlun->text(), "Bianchi Ada");
        const qsizetype prima = m.Stampa().spool().delivered().size();
        w.CmdStampaTutto->click();
        const QStringList pdf = m.Stampa().spool().delivered().mid(prima);
        ConservaPdf(pdf);
        QStringList detto;
        for (const QString &p : pdf.mid(r.usciti))
            detto << rifiutata.arg(p);
        detto << r.detto;
        const QStringList detti = dialoghi->texts();
        ASSERT_FALSE(detti.isEmpty());
        EXPECT_EQ(detti.first(), r.invito);
        EXPECT_EQ(detti.count(r.invito), 1) << detti.join('\n').toStdString();
        EXPECT_EQ(detti.last(), detto.join('\n'));
        EXPECT_FALSE(m.StampaTuttaClasse);
        EXPECT_EQ(w.CmdStampaTutto->text(), "Stampo in sequenza tutta la classe");
        // Her card came out as PDF, Verdi Ugo's was never printed.
        QString testo;
        for (const QString &p : pdf)
            testo += TestoPdf(p);
        EXPECT_TRUE(testo.contains(QString::fromUtf8("Ada scrive testi ordinati."))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QString::fromUtf8("Ugo ha migliorato il metodo.")));
        EXPECT_EQ(stampanti.lavori(ufficio), r.lavori);
    }
}
