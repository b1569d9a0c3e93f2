// The windows are modeless and share the pupil rows: while a window shows a pupil, another window
// moves RstAlunni to another one. Each print, save and class run of the window still acts on the
// pupil it shows, and only on him; a class run starts at him.

#include "common/fixtures.h"
#include "common/pdf_words.h"
#include "documents/flibrone.h"
#include "documents/freligione.h"
#include "grades/fstampafoglio.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "print/fimpostastampa.h"
#include "print/stampanti.h"
#include "shared/window_services.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace alunno_mostrato {

const QString Classe = QStringLiteral("1A_2026_27_ScuolaDiRiserva");
const QStringList Alunni = {"Bianchi", "Rossi", "Verdi"};

// One button of one window: the menu item that opens the window, the site's print mode, the press,
// and what it must print (the pupils, page after page) or save (a field of the pupil shown).
struct Caso {
    const char *nome;
    const char *voce;
    int modo;
    std::function<void(Modscheda2 &)> premi;
    QStringList stampati;
    const char *campo = nullptr;
    const char *valore = nullptr;
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

FReligione &religione(Modscheda2 &m) { return m.finestra<FReligione>(); }
FimpostaSTAMPA &stampa(Modscheda2 &m) { return m.finestra<FimpostaSTAMPA>(); }
fLIBRONE &librone(Modscheda2 &m) { return m.finestra<fLIBRONE>(); }
FStampaFoglio &foglio(Modscheda2 &m) { return m.finestra<FStampaFoglio>(); }

std::function<void(Modscheda2 &)> premi(QPushButton *(*pulsante)(Modscheda2 &))
{
    return [pulsante](Modscheda2 &m) { PremiPulsante(*pulsante(m)); };
}

const QStringList Uno = {"Bianchi"};
const QStringList Tutti = {"Bianchi", "Rossi", "Verdi"};
// The grade sheet shows Rossi while the print window moves the rows back to Bianchi.
const QStringList FoglioUno = {"Rossi"};
const QStringList FoglioTutti = {"Rossi", "Verdi"};

const Caso Casi[] = {
    {"NotaReligione", "mnstampaREL", 13, premi([](Modscheda2 &m) { return religione(m).CMDSTAMPA; }), Uno},
    {"NoteReligioneClasse", "mnstampaREL", 13, premi([](Modscheda2 &m) { return religione(m).CmsStampaClasseRel; }),
     Tutti},
    {"VotoReligione", "mnValRel", 13,
     [](Modscheda2 &m) {
         religione(m).Text1->setText("Ottimo");
         PremiPulsante(*religione(m).Command1);
     },
     {}, "rel", "Ottimo"},
    {"ConsiglioOrientativo", "mnstgiuorienta", 13, premi([](Modscheda2 &m) { return religione(m).CmdStampaOrienta; }),
     Uno},
    {"ConsigliOrientativiClasse", "mnstgiuorienta", 13,
     premi([](Modscheda2 &m) { return religione(m).CmdStampatuttoOrient; }), Tutti},
    {"Diploma", "mnDiploma", 13, premi([](Modscheda2 &m) { return religione(m).CmdStampaOrienta; }), Uno},
    {"DiplomiClasse", "mnDiploma", 13, premi([](Modscheda2 &m) { return religione(m).CmdStampatuttoOrient; }), Tutti},
    {"SchedaDisegnata", "mnSche", 13, premi([](Modscheda2 &m) { return stampa(m).CMDSTAMPA; }), Uno},
    {"SchedeDisegnateClasse", "mnSche", 13, premi([](Modscheda2 &m) { return stampa(m).CmdStampaTutto; }), Tutti},
    {"SchedaModelli", "mnSche", 1, premi([](Modscheda2 &m) { return stampa(m).CMDSTAMPA; }), Uno},
    {"SchedeModelliClasse", "mnSche", 1, premi([](Modscheda2 &m) { return stampa(m).CmdStampaTutto; }), Tutti},
    {"CertificatoMinimo", "libroneMin", 13, premi([](Modscheda2 &m) { return librone(m).CmdStampaOrienta; }), Uno},
    {"CertificatiMinimiClasse", "libroneMin", 13,
     premi([](Modscheda2 &m) { return librone(m).CmdStampatuttoOrient; }), Tutti},
    {"CertificatoCompleto", "libroneMax", 13, premi([](Modscheda2 &m) { return librone(m).CmdStampaOrienta; }), Uno},
    {"CertificatiCompletiClasse", "libroneMax", 13,
     premi([](Modscheda2 &m) { return librone(m).CmdStampatuttoOrient; }), Tutti},
    {"GiudizioRigido", "mnRL1M1", 13,
     [](Modscheda2 &m) {
         m.finestra<FschedaRIGID>().RTextB1->setPlainText("Scritto per Bianchi.");
         PremiPulsante(*m.finestra<FschedaRIGID>().cmdmaiuscole);
     },
     {}, "giudizio", "Scritto per Bianchi."},
    {"StampaDalGiudizioRigido", "mnRL1M1", 13,
     premi([](Modscheda2 &m) { return m.finestra<FschedaRIGID>().CMDSTAMPA; }), Uno},
    {"GiudizioFlessibile", "mnFL1M1", 13,
     [](Modscheda2 &m) {
         m.finestra<Fscheda2>().RTextB1->setPlainText("Scritto per Bianchi.");
         PremiPulsante(*m.finestra<Fscheda2>().cmdmaiuscole);
     },
     {}, "giudizio", "Scritto per Bianchi."},
    {"StampaDalGiudizioFlessibile", "mnFL1M1", 13,
     premi([](Modscheda2 &m) { return m.finestra<Fscheda2>().CMDSTAMPA; }), Uno},
    // The grade sheet itself.
    {"FoglioSchedaDisegnata", "mndiscipline", 13, premi([](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }), FoglioUno},
    {"FoglioSchedeDisegnateClasse", "mndiscipline", 13, premi([](Modscheda2 &m) { return foglio(m).Command7; }),
     FoglioTutti},
    {"FoglioSchedaModelli", "mndiscipline", 1, premi([](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }), FoglioUno},
    {"FoglioAttestato", "mndiscipline", 9, premi([](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }), FoglioUno},
    {"FoglioAttestatiClasse", "mndiscipline", 9, premi([](Modscheda2 &m) { return foglio(m).Command7; }), FoglioTutti},
    {"FoglioVoti", "mndiscipline", 13,
     [](Modscheda2 &m) {
         foglio(m).Text1[0]->setText("9");
         PremiPulsante(*foglio(m).CmdSalvaVoti);
     },
     {}, "ita", "9"},
};

// The reserved site in the second quadrimester, its class of three pupils (Bianchi, Rossi, Verdi
// Anna) with every field their documents print, and the shipped templates.
class FinestreSulloStessoArchivio : public DatiAvvio {
protected:
    void prepara(int modo)
    {
        principale = &avviaConAlunni("QUADRIMESTRE", 2);
        ASSERT_TRUE(avviato);
        CopiaModelliSpediti(dati);
        QFile::copy(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/GiudizioOrientativo.rtf"),
                    QDir(dati).filePath("GiudizioOrientativo.rtf"));
        // Every text a pupil's documents print carries his surname, so that a page that mixes two
        // pupils names both.
        const Rst righe = m->DBValutazioni->openRecordset(Classe);
        for (; !righe->eof(); righe->moveNext()) {
            const QString cognome = righe->text("cognome");
            righe->edit();
            const QVariantMap campi = {
                {"giudizio", "Globale di " + cognome}, {"nomeopz5", "Consiglio per " + cognome},
                {"econ", "sì"}, {"rel", "Buono"}, {"esame", "Dieci"}, {"natoa", "Luogo" + cognome},
                {"data_nascita", QDate(2020, 3, 4)}, {"data", QDate(2027, 1, 30)}, {"dataesame", QDate(2027, 6, 20)},
                {"anno", "2026_27"}, {"classe", 1}, {"sezione", "A"}, {"ammesso", "si"}, {"frequenza", "si"},
                {"indirizzo", "Via " + cognome}, {"residenza", "Firenze"}, {"nummatopz", 0}};
            for (auto it = campi.begin(); it != campi.end(); ++it)
                righe->setValue(it.key(), it.value());
            for (const char *materia : {"ita", "sto", "geo", "mat", "sci", "ing", "ear", "ete", "info", "efi", "emu"})
                righe->setValue(QLatin1String(materia), "8");
            righe->update();
        }
        m->ModalitaStampa = qint16(modo);
        m->RstScuola->edit();
        m->RstScuola->setValue("stampacome", modo);
        m->RstScuola->update();
        // A certificate layout chosen already, as the first certificate of the year asks it.
        m->SceltaAttestato = 0;
    }

    void TearDown() override { ConservaPdf(m->Stampa().spool().delivered()); }

    void scegli(const QString &voce)
    {
        ASSERT_NE(principale->voceMenu(voce), nullptr) << voce.toStdString();
        emit principale->voceMenu(voce)->triggered(false);
    }

    // The window of the menu item opened on Bianchi, and the grade sheet gone on to Rossi; for the
    // grade sheet itself, the sheet on Rossi and the print window gone back to Bianchi.
    void apriESposta(const QString &voce)
    {
        scegli("mndiscipline");
        ASSERT_EQ(foglio(*m).LabAlunno->text(), "Bianchi Anna");
        if (voce == "mndiscipline") {
            PremiPulsante(*foglio(*m).CmdAlSEG);
            scegli("mnSche");
            PremiPulsante(*stampa(*m).CmdPrec);
            ASSERT_EQ(foglio(*m).LabAlunno->text(), "Rossi Anna");
            ASSERT_EQ(m->RstAlunni->text("cognome"), "Bianchi");
        } else {
            scegli(voce);
            PremiPulsante(*foglio(*m).CmdAlSEG);
            ASSERT_EQ(m->RstAlunni->text("cognome"), "Rossi");
        }
    }

    QString campo(const QString &cognome, const QString &nome)
    {
        return ValoreAlunno(*m, cognome, 2, nome, Classe).toString();
    }

    QStringList stampatiDa(int giaStampati) { return m->Stampa().spool().delivered().mid(giaStampati); }

    // The pupils the PDFs name, page after page, the same pupil on the next page counted once; a
    // page that names two pupils fails the test.
    static QStringList alunniStampati(const QStringList &pdf)
    {
        QStringList alunni;
        for (const QString &file : pdf) {
            const QStringList pagine = ParolePagine(file);
            for (int p = 0; p < pagine.size(); ++p) {
                QStringList nominati;
                for (const QString &a : Alunni)
                    if (pagine[p].contains(QRegularExpression("\\b" + a + "\\b")))
                        nominati << a;
                EXPECT_LE(nominati.size(), 1) << "page " << p + 1 << " of " << file.toStdString() << ": "
                                              << pagine[p].toStdString();
                if (!nominati.isEmpty() && (alunni.isEmpty() || alunni.last() != nominati.first()))
                    alunni << nominati.first();
            }
        }
        return alunni;
    }

    static QString testi(const QStringList &pdf)
    {
        QStringList t;
        for (const QString &file : pdf)
            t << ParolePagine(file).join(' ');
        return t.join(' ');
    }

    Favvio *principale = nullptr;
};

class UnaFinestraSulSuoAlunno : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Caso> {};

TEST_P(UnaFinestraSulSuoAlunno, PrintsOrSavesThePupilItShowsAndOnlyHim)
{
    const Caso &c = GetParam();
    prepara(c.modo);
    apriESposta(c.voce);
    QMap<QString, QString> prima;
    if (c.campo)
        for (const QString &a : Alunni)
            prima[a] = campo(a, c.campo);
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();

    c.premi(*m);

    const QString finestre = dialogs->texts().join("\n");
    EXPECT_EQ(alunniStampati(stampatiDa(giaStampati)), c.stampati) << finestre.toStdString();
    if (c.campo) {
        const QString mostrato = QString(c.voce) == "mndiscipline" ? "Rossi" : "Bianchi";
        for (const QString &a : Alunni)
            EXPECT_EQ(campo(a, c.campo), a == mostrato ? QString(c.valore) : prima[a]) << a.toStdString();
    }
    EXPECT_FALSE(finestre.contains("non è stato")) << finestre.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pulsanti, UnaFinestraSulSuoAlunno, ::testing::ValuesIn(Casi),
                         [](const ::testing::TestParamInfo<Caso> &info) { return std::string(info.param.nome); });

// A pupil button of a window: the window's label after it is pressed.
struct Passo {
    const char *nome;
    const char *voce;
    QPushButton *(*avanti)(Modscheda2 &);
    QString (*mostrato)(Modscheda2 &);
    const char *atteso;
};

void PrintTo(const Passo &p, std::ostream *os)
{
    *os << p.nome;
}

const Passo Passi[] = {
    {"Religione", "mnstampaREL", [](Modscheda2 &m) { return religione(m).CmdSucc; },
     [](Modscheda2 &m) { return religione(m).LabAlun->text(); }, "Rossi Anna"},
    {"Stampa", "mnSche", [](Modscheda2 &m) { return stampa(m).CmdSucc; },
     [](Modscheda2 &m) { return stampa(m).LabAlun->text(); }, "Rossi Anna"},
    {"Librone", "libroneMin", [](Modscheda2 &m) { return librone(m).CmdSucc; },
     [](Modscheda2 &m) { return librone(m).CmdStampaOrienta->text(); }, "STAMPA certificato di... Rossi Anna"},
    {"Foglio", "mndiscipline", [](Modscheda2 &m) { return foglio(m).CmdAlSEG; },
     [](Modscheda2 &m) { return foglio(m).LabAlunno->text(); }, "Verdi Anna"},
};

class UnPassoDalSuoAlunno : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Passo> {};

TEST_P(UnPassoDalSuoAlunno, TheNextPupilIsTheOneAfterThePupilShown)
{
    const Passo &p = GetParam();
    prepara(13);
    apriESposta(p.voce);
    dialogs->clear();
    PremiPulsante(*p.avanti(*m));
    EXPECT_EQ(p.mostrato(*m), p.atteso);
    EXPECT_EQ(m->RstAlunni->text("cognome") + " Anna", QString(p.atteso).section("... ", -1));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Frecce, UnPassoDalSuoAlunno, ::testing::ValuesIn(Passi),
                         [](const ::testing::TestParamInfo<Passo> &info) { return std::string(info.param.nome); });

// The judgement box of the print window and the advice box of the orientation window are copies
// of the stored texts: a box the user has not typed in shows and prints the text as another
// window saved it meanwhile; one he typed in keeps what he typed.
TEST_F(FinestreSulloStessoArchivio, ABoxNotTypedInShowsAndPrintsWhatIsStored)
{
    prepara(13);
    const auto torna = [](QWidget &finestra) {
        QEvent attiva(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&finestra, &attiva);
    };
    scegli("mnSche");
    FimpostaSTAMPA &s = stampa(*m);
    ASSERT_EQ(s.Text1->toPlainText(), "Globale di Bianchi");
    scegli("mnRL1M1");
    FschedaRIGID &rigida = m->finestra<FschedaRIGID>();
    rigida.RTextB1->setPlainText("Giudizio rivisto per Bianchi.");
    PremiPulsante(*rigida.cmdmaiuscole);
    torna(s);
    EXPECT_EQ(s.Text1->toPlainText(), "Giudizio rivisto per Bianchi.");
    int giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*s.CMDSTAMPA);
    QString stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Giudizio rivisto per Bianchi.")) << stampato.toStdString();
    EXPECT_FALSE(stampato.contains("Globale di Bianchi")) << stampato.toStdString();

    s.Text1->setPlainText("Scritto qui per Bianchi.");
    rigida.RTextB1->setPlainText("Terza versione per Bianchi.");
    PremiPulsante(*rigida.cmdmaiuscole);
    torna(s);
    EXPECT_EQ(s.Text1->toPlainText(), "Scritto qui per Bianchi.");
    giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*s.CMDSTAMPA);
    stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Scritto qui per Bianchi.")) << stampato.toStdString();

    // The orientation window keeps its task while the grade sheet writes another purpose and saves
    // the advice, and the rigid window clears the purpose.
    scegli("mnstgiuorienta");
    FReligione &r = religione(*m);
    ASSERT_EQ(r.Text3->toPlainText(), "Consiglio per Bianchi");
    scegli("mngiudiziorient");
    foglio(*m).Text2->setPlainText("Liceo per Bianchi");
    PremiPulsante(*foglio(*m).Command2);
    torna(r);
    EXPECT_EQ(r.Text3->toPlainText(), "Liceo per Bianchi");
    PremiPulsante(*rigida.cmdmaiuscole);
    ASSERT_TRUE(m->Chiamata.isEmpty());
    giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();
    PremiPulsante(*r.CmdStampaOrienta);
    stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Liceo per Bianchi")) << stampato.toStdString() << dialogs->texts().join('\n').toStdString();
}

} // namespace alunno_mostrato
