// The certificate of competences and the register certificates while other windows work on the same
// pupils: the exam window stores the exam vote the certificate shows, the register removes, renames
// or changes a pupil they show, and the menu item of an open certificate is chosen again.

#include "classes/open_class.h"
#include "documents/fcertificazione.h"
#include "documents/flibrone.h"
#include "judgements/fesame.h"
#include "main/windows_fixture.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace certificati_finestre {

using finestre_classe::esame;
using finestre_classe::Classe;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::librone;

FCertificazione &certificato(Modscheda2 &m) { return m.finestra<FCertificazione>(); }

const QString Domanda = QStringLiteral("Per Bianchi Anna un'altra finestra ha salvato un nuovo valore di «Voto "
                                       "d'esame» dopo che questa finestra lo aveva mostrato.");
const QString Ridato = QStringLiteral("Voto d'esame: Otto");

class Certificati : public FinestreSulloStessoArchivio {
protected:
    void prepara()
    {
        FinestreSulloStessoArchivio::prepara(13);
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET oresett = 30");
    }

    // The exam window chooses the vote `voto` for its pupil, Bianchi, storing it at once.
    void votoDallEsame(const QString &voto)
    {
        scegli("giudizfinale");
        ASSERT_EQ(esame(*m).Label2->text(), "Bianchi Anna");
        const int indice = esame(*m).Combo1->findText(voto);
        ASSERT_GE(indice, 0);
        emit esame(*m).Combo1->activated(indice);
        ASSERT_EQ(campo("Bianchi", "esame"), voto);
    }

    // What the windows may not write for another pupil, pupil by pupil of the term as stored now.
    QMap<QString, QString> archivioDelTermine()
    {
        QMap<QString, QString> valori;
        const Rst righe = m->DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(Classe)
                                                          + " WHERE quadrimestre = 2");
        for (; !righe->eof(); righe->moveNext())
            for (const char *c : {"ammesso", "frequenza", "sex", "giudizio", "ita", "rel", "opz1", "nomeopz5", "esame",
                                  "oresett"})
                valori[righe->text("cognome") + "." + c] = righe->text(QLatin1String(c));
        return valori;
    }

    // The surnames the PDFs name, page after page, the same one on the next page counted once.
    static QStringList cognomiStampati(const QStringList &pdf)
    {
        static const QRegularExpression cognome(QStringLiteral("\\b(Bianchini|Bianchi|Rossi|Verdi)\\b"));
        QStringList cognomi;
        for (const QString &file : pdf)
            for (const QString &pagina : ParolePagine(file)) {
                const QRegularExpressionMatch trovato = cognome.match(pagina);
                if (trovato.hasMatch() && (cognomi.isEmpty() || cognomi.last() != trovato.captured(1)))
                    cognomi << trovato.captured(1);
            }
        return cognomi;
    }
};

// Which of the certificate's buttons is pressed after the exam window stored a vote.
enum class Pulsante { Salva, Avanti, Menu, Stampa };

struct CasoVoto {
    const char *nome;
    bool scritto;      // the certificate's vote changed to "Otto" before the exam window stored "Nove"
    Pulsante pulsante;
    int risposta;      // to the question whether to replace what is stored, when it is asked
    const char *salvato;
    bool chiesto;      // the question was asked
    bool ridato;       // "Otto" was given back to copy
};

void PrintTo(const CasoVoto &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoVoto CasiVoto[] = {
    {"NonCambiatoSalva", false, Pulsante::Salva, 0, "Nove", false, false},
    {"NonCambiatoAvanti", false, Pulsante::Avanti, 0, "Nove", false, false},
    {"NonCambiatoMenu", false, Pulsante::Menu, 0, "Nove", false, false},
    {"NonCambiatoStampa", false, Pulsante::Stampa, 0, "Nove", false, false},
    {"CambiatoSalvaSi", true, Pulsante::Salva, ui::Yes, "Otto", true, false},
    {"CambiatoSalvaNo", true, Pulsante::Salva, ui::No, "Nove", true, true},
    {"CambiatoAvanti", true, Pulsante::Avanti, 0, "Nove", false, true},
    {"CambiatoMenu", true, Pulsante::Menu, 0, "Nove", false, true},
    {"CambiatoStampaSi", true, Pulsante::Stampa, ui::Yes, "Otto", true, false},
    {"CambiatoStampaNo", true, Pulsante::Stampa, ui::No, "Nove", true, true},
};

class VotoDiDueFinestre : public Certificati, public ::testing::WithParamInterface<CasoVoto> {};

// The certificate shows Bianchi's vote, "Dieci"; the exam window stores "Nove". What the certificate
// did not change it never writes back, and prints as stored; what it changed is asked about on its
// own save and print, and given back on leaving the pupil, never stored over "Nove" in silence.
TEST_P(VotoDiDueFinestre, TheCertificateKeepsOrAsksAboutTheVoteTheExamWindowStored)
{
    const CasoVoto &c = GetParam();
    prepara();
    scegli("mncertificazione");
    FCertificazione &w = certificato(*m);
    ASSERT_EQ(w.LabAlun->text(), "Bianchi Anna");
    ASSERT_EQ(w.VotoEsame, "Dieci");
    if (c.scritto)
        PremiPulsante(*w.Command3[2]);
    votoDallEsame("Nove");
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();
    if (c.risposta)
        dialogs->answer(c.risposta);

    switch (c.pulsante) {
    case Pulsante::Salva: PremiPulsante(*w.Command2); break;
    case Pulsante::Avanti: PremiPulsante(*w.CmdSucc); break;
    case Pulsante::Menu: PremiPulsante(*w.CmdAnnulla); break;
    case Pulsante::Stampa: PremiPulsante(*w.CMDSTAMPA); break;
    }

    const QStringList finestre = dialogs->texts();
    const std::string detto = finestre.join('\n').toStdString();
    EXPECT_EQ(campo("Bianchi", "esame"), c.salvato) << detto;
    EXPECT_EQ(!finestre.filter(Domanda).isEmpty(), c.chiesto) << detto;
    EXPECT_EQ(!finestre.filter(Ridato).isEmpty(), c.ridato) << detto;
    const int leDomande = c.scritto && (c.pulsante == Pulsante::Avanti || c.pulsante == Pulsante::Menu);
    EXPECT_EQ(finestre.size(), int(c.chiesto) + int(c.ridato) + leDomande) << detto;
    if (c.pulsante == Pulsante::Salva || c.pulsante == Pulsante::Stampa) {
        EXPECT_EQ(w.VotoEsame, c.salvato);
    }
    if (c.pulsante == Pulsante::Stampa) {
        const QString stampato = testi(stampatiDa(giaStampati));
        EXPECT_TRUE(stampato.contains(QString::fromUtf8(c.salvato))) << stampato.toStdString();
        for (const char *altro : {"Dieci", "Otto", "Nove"}) {
            if (QString::fromUtf8(altro) != c.salvato) {
                EXPECT_FALSE(stampato.contains(QString::fromUtf8(altro))) << altro << ": " << stampato.toStdString();
            }
        }
    }
    EXPECT_EQ(campo("Rossi", "esame"), "Dieci");
}

INSTANTIATE_TEST_SUITE_P(Pulsanti, VotoDiDueFinestre, ::testing::ValuesIn(CasiVoto),
                         [](const ::testing::TestParamInfo<CasoVoto> &info) { return std::string(info.param.nome); });

// The other way round: the exam window shows Bianchi's vote, "Dieci", and the certificate stores
// "Otto". None of the exam window's buttons writes its older copy back.
TEST_F(Certificati, TheExamWindowNeverWritesBackTheVoteTheCertificateStored)
{
    struct Caso {
        const char *nome;
        QPushButton *(*pulsante)(Modscheda2 &);
    };
    const Caso casi[] = {
        {"salva", [](Modscheda2 &m) { return esame(m).cmdmaiuscole; }},
        {"avanti", [](Modscheda2 &m) { return esame(m).CmdSucc; }},
        {"stampa", [](Modscheda2 &m) { return esame(m).CMDSTAMPA; }},
        {"menù", [](Modscheda2 &m) { return esame(m).Command2; }},
    };
    prepara();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET esame = 'Dieci'");
        scegli("giudizfinale");
        ASSERT_EQ(esame(*m).Label2->text(), "Bianchi Anna");
        ASSERT_EQ(esame(*m).Combo1->currentText(), "Dieci");
        scegli("mncertificazione");
        FCertificazione &w = certificato(*m);
        ASSERT_EQ(w.LabAlun->text(), "Bianchi Anna");
        PremiPulsante(*w.Command3[2]);
        PremiPulsante(*w.Command2);
        ASSERT_EQ(campo("Bianchi", "esame"), "Otto");
        PremiPulsante(*c.pulsante(*m));
        EXPECT_EQ(campo("Bianchi", "esame"), "Otto");
        PremiPulsante(*w.CmdAnnulla);
    }
}

// A menu item of the certificate chosen while it is open: the window comes to the front on its
// pupil with what was entered, in the format the item chose; its save then stores what was entered.
// Opened on another class, it gives back what it held.
TEST_F(Certificati, ChoosingTheItemOfTheOpenCertificateKeepsWhatWasEntered)
{
    prepara();
    scegli("mncertificazione");
    FCertificazione &w = certificato(*m);
    PremiPulsante(*w.CmdSucc);
    ASSERT_EQ(w.LabAlun->text(), "Rossi Anna");
    PremiPulsante(*w.Command1[3]);
    PremiPulsante(*w.Command3[1]);
    w.Text1->setText("Musicale");
    const QString livello = w.Label2[0]->text();
    scegli("mnSche");
    PremiPulsante(*finestre_classe::stampa(*m).CmdSucc);
    ASSERT_EQ(m->RstAlunni->text("cognome"), "Verdi");
    dialogs->clear();
    dialogs->answer(ui::No);

    scegli("mnCertifA3");
    EXPECT_EQ(w.LabAlun->text(), "Rossi Anna");
    EXPECT_EQ(w.Label2[0]->text(), livello);
    EXPECT_EQ(w.VotoEsame, "Nove");
    EXPECT_EQ(w.Text1->text(), "Musicale");
    EXPECT_TRUE(w.Modificato());
    EXPECT_FALSE(w.ModelloA4);
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Rossi");
    EXPECT_EQ(dialogs->texts(), QStringList{"Formato A3: disponi di una stampante recto/verso?"});
    PremiPulsante(*w.Command2);
    EXPECT_EQ(campo("Rossi", "esame"), "Nove");
    EXPECT_EQ(campo("Rossi", "ambiti"), "Musicale");
    EXPECT_EQ(campo("Rossi", "itali"), livello);

    // Another class chosen meanwhile: opened again on it, what was entered is given back.
    PremiPulsante(*w.Command1[5]);
    creaClasse(*m, "2A_2026_27_ScuolaDiRiserva",
               {{{"cognome", "Neri"}, {"nome", "Ugo"}, {"sex", "M"}, {"quadrimestre", 2}}});
    ApriCLASSE(*m);
    dialogs->clear();
    scegli("mncertificazione");
    EXPECT_EQ(w.LabAlun->text(), "Neri Ugo");
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[0],
              "La certificazione delle competenze si riapre sulla classe e sul periodo scelti dal menù: quello che "
              "avevi scritto per Rossi Anna senza salvarlo non è stato conservato. Eccolo, da copiare se ti serve:\n\n"
              "Livello di «"
                  + w.Text2[0]->text() + "»: " + w.Command1[5]->text());
    EXPECT_EQ(campo("Rossi", "itali"), livello);
}

// After another site is chosen the certificate neither prints its pupil under the new site's
// heading nor saves him: it says why.
TEST_F(Certificati, AnotherSiteChosenStopsThePrintAndTheSave)
{
    prepara();
    scegli("mncertificazione");
    FCertificazione &w = certificato(*m);
    PremiPulsante(*w.Command1[3]);
    const QString sede = m->AliasSede;
    m->AliasSede = QStringLiteral("AltraSede");
    const int giaStampati = m->Stampa().spool().delivered().size();
    for (QPushButton *p : {w.CMDSTAMPA, w.Command4, w.Command2, w.CmdSucc}) {
        dialogs->clear();
        PremiPulsante(*p);
        ASSERT_EQ(dialogs->texts().size(), 1) << p->objectName().toStdString();
        EXPECT_TRUE(dialogs->texts()[0].startsWith("La certificazione delle competenze mostra la sede " + sede
                                                   + ", ma dal menù è stata scelta la sede AltraSede: "))
            << dialogs->texts()[0].toStdString();
    }
    EXPECT_TRUE(stampatiDa(giaStampati).isEmpty());
    EXPECT_EQ(campo("Bianchi", "itali"), "-");
    EXPECT_EQ(w.LabAlun->text(), "Bianchi Anna");
}

// What the register does to the class's rows of the term while the windows show Bianchi.
enum class Registro {
    TogliAltro,      // Verdi removed
    Togli,           // Bianchi removed
    ToglieERiapre,   // Bianchi removed, and the register's "Menù" opens the class again
    Rinomina,        // Bianchi becomes Bianchini
    Sesso,           // Bianchi becomes a boy
    Materie,         // Bianchi keeps one optional subject, renamed
};
enum class Finestra { Competenze, LibroneMinimo, LibroneCompleto };
enum class Tasto { Salva, Stampa, StampaTutti, Primo, Precedente, Successivo, Ultimo, Menu };

class IlRegistroCambiaLAlunno
    : public Certificati,
      public ::testing::WithParamInterface<std::tuple<Finestra, Registro, Tasto>> {
protected:
    QPushButton *tasto(Finestra f, Tasto t)
    {
        if (f == Finestra::Competenze) {
            FCertificazione &w = certificato(*m);
            QPushButton *tasti[] = {w.Command2, w.CMDSTAMPA, w.Command4, w.CmdPrim,
                                    w.CmdPrec,  w.CmdSucc,   w.CmdUlt,   w.CmdAnnulla};
            return tasti[int(t)];
        }
        fLIBRONE &l = librone(*m);
        QPushButton *tasti[] = {nullptr, l.CmdStampaOrienta, l.CmdStampatuttoOrient, l.CmdPrim,
                                l.CmdPrec, l.CmdSucc, l.CmdUlt, l.CmdAnnulla};
        return tasti[int(t)];
    }

    QString mostrato(Finestra f)
    {
        return f == Finestra::Competenze ? certificato(*m).LabAlun->text()
                                         : librone(*m).CmdStampaOrienta->text().section("... ", -1);
    }

    void cambia(Registro r)
    {
        const QString tabella = db::quoteClassTable(Classe);
        const QString bianchi = " WHERE quadrimestre = 2 AND cognome = 'Bianchi'";
        switch (r) {
        case Registro::TogliAltro:
            m->DBValutazioni->execute("DELETE FROM " + tabella + " WHERE quadrimestre = 2 AND cognome = 'Verdi'");
            break;
        case Registro::Togli:
        case Registro::ToglieERiapre:
            m->DBValutazioni->execute("DELETE FROM " + tabella + bianchi);
            break;
        case Registro::Rinomina:
            m->DBValutazioni->execute("UPDATE " + tabella + " SET cognome = 'Bianchini'" + bianchi);
            break;
        case Registro::Sesso:
            m->DBValutazioni->execute("UPDATE " + tabella + " SET sex = 'M'" + bianchi);
            break;
        case Registro::Materie:
            m->DBValutazioni->execute("UPDATE " + tabella + " SET nummatopz = 1, nomeopz1 = 'Canto'" + bianchi);
            break;
        }
        if (r == Registro::ToglieERiapre)
            ApriCLASSE(*m);
    }
};

TEST_P(IlRegistroCambiaLAlunno, EachButtonActsOnThePupilAsHeIsNowOrSaysWhyNot)
{
    const auto [finestra, registro, premuto] = GetParam();
    if (finestra != Finestra::Competenze && premuto == Tasto::Salva)
        GTEST_SKIP() << "the register certificates save nothing";
    prepara();
    scegli(finestra == Finestra::Competenze ? "mncertificazione"
                                            : finestra == Finestra::LibroneMinimo ? "libroneMin" : "libroneMax");
    ASSERT_EQ(mostrato(finestra), "Bianchi Anna");
    // What the save is to store for Bianchi.
    if (premuto == Tasto::Salva)
        PremiPulsante(*certificato(*m).Command1[3]);
    const QString livello = finestra == Finestra::Competenze ? certificato(*m).Label2[0]->text() : QString();
    cambia(registro);
    const QMap<QString, QString> atteso = archivioDelTermine();
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();

    PremiPulsante(*tasto(finestra, premuto));

    const QStringList finestre = dialogs->texts();
    const std::string detto = finestre.join('\n').toStdString();
    const QStringList stampati = cognomiStampati(stampatiDa(giaStampati));
    const QString stampato = testi(stampatiDa(giaStampati));
    EXPECT_EQ(archivioDelTermine(), atteso);
    const bool andato = registro == Registro::Togli || registro == Registro::ToglieERiapre
                        || registro == Registro::Rinomina;
    if (premuto == Tasto::Menu) {
        EXPECT_TRUE(finestre.isEmpty()) << detto;
        EXPECT_TRUE(stampati.isEmpty());
        return;
    }
    if (andato) {
        // The message names him, the window shows the pupil in his place, and nothing more is done.
        ASSERT_FALSE(finestre.isEmpty());
        EXPECT_TRUE(finestre[0].startsWith("Bianchi Anna non è più tra gli alunni della classe")) << detto;
        EXPECT_EQ(finestre.size(), premuto == Tasto::Salva ? 2 : 1) << detto;
        EXPECT_TRUE(stampati.isEmpty()) << stampati.join(',').toStdString();
        EXPECT_EQ(mostrato(finestra), registro == Registro::Rinomina ? "Bianchini Anna" : "Rossi Anna");
        if (premuto == Tasto::Salva) {
            const Rst livelli = m->DBValutazioni->openRecordset("SELECT itali FROM " + db::quoteClassTable(Classe)
                                                                + " WHERE itali = ?", {livello});
            EXPECT_TRUE(livelli->eof()) << "what was entered for Bianchi was stored for another";
        }
        return;
    }
    EXPECT_TRUE(finestre.isEmpty()) << detto;
    const QStringList classe =
        registro == Registro::TogliAltro ? QStringList{"Bianchi", "Rossi"} : QStringList{"Bianchi", "Rossi", "Verdi"};
    switch (premuto) {
    case Tasto::Salva:
        EXPECT_EQ(campo("Bianchi", "itali"), livello);
        break;
    case Tasto::Stampa:
    case Tasto::StampaTutti:
        EXPECT_EQ(stampati, premuto == Tasto::Stampa ? QStringList{"Bianchi"} : classe);
        EXPECT_TRUE(stampato.contains(registro == Registro::Sesso ? "nato a LuogoBianchi" : "nata a LuogoBianchi"))
            << stampato.toStdString();
        // The complete certificate also prints the first term's subjects, as they were then.
        if (finestra != Finestra::LibroneMinimo) {
            EXPECT_EQ(stampato.contains("Canto"), registro == Registro::Materie) << stampato.toStdString();
        }
        if (finestra == Finestra::Competenze) {
            EXPECT_EQ(stampato.contains("Teatro"), registro != Registro::Materie) << stampato.toStdString();
        }
        break;
    case Tasto::Primo:
    case Tasto::Precedente:
        EXPECT_EQ(mostrato(finestra), "Bianchi Anna");
        break;
    case Tasto::Successivo:
        EXPECT_EQ(mostrato(finestra), "Rossi Anna");
        break;
    case Tasto::Ultimo:
        EXPECT_EQ(mostrato(finestra), classe.last() + " Anna");
        break;
    case Tasto::Menu:
        break;
    }
}

std::string NomeCasoRegistro(const ::testing::TestParamInfo<std::tuple<Finestra, Registro, Tasto>> &info)
{
    static const char *finestre[] = {"Competenze", "LibroneMinimo", "LibroneCompleto"};
    static const char *registri[] = {"TogliAltro", "Togli", "ToglieERiapre", "Rinomina", "Sesso", "Materie"};
    static const char *tasti[] = {"Salva", "Stampa", "StampaTutti", "Primo", "Precedente", "Successivo", "Ultimo",
                                  "Menu"};
    return std::string(finestre[int(std::get<0>(info.param))]) + registri[int(std::get<1>(info.param))]
           + tasti[int(std::get<2>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Pulsanti, IlRegistroCambiaLAlunno,
    ::testing::Combine(::testing::Values(Finestra::Competenze, Finestra::LibroneMinimo, Finestra::LibroneCompleto),
                       ::testing::Values(Registro::TogliAltro, Registro::Togli, Registro::ToglieERiapre,
                                         Registro::Rinomina, Registro::Sesso, Registro::Materie),
                       ::testing::Values(Tasto::Salva, Tasto::Stampa, Tasto::StampaTutti, Tasto::Primo,
                                         Tasto::Precedente, Tasto::Successivo, Tasto::Ultimo, Tasto::Menu)),
    NomeCasoRegistro);

} // namespace certificati_finestre
