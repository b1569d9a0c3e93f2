/*
 * Tests the register-certificate window fLIBRONE and the model functions behind it. Pupil rows are
 * turned into a per-term view, the view into a bookmark list, and the bookmark list must match the
 * bookmarks each template carries. finestra chooses the minimal or complete certificate through
 * FlagModello before opening. The bookmark counts tie the model to the templates: 45 for two-term
 * schools and 64 for trimesters.
 */
#include "librone_fixture.h"

#include "common/screens.h"
#include "documents/flibrone.h"
#include "documents/librone_model.h"
#include "platform/db/recordset.h"
#include "platform/word/rtf.h"

#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Text appended to each missing-data message that stores an asterisk.
const QString Avviso = " Verrà momentaneamente inserito un asterisco. Per aggiornare l'informazione usa il menù "
                       "Gestione Alunni --> Aggiorna dati personali alunni.";
const QString SessoMancante = "Non hai indicato se si tratta di Maschio o Femmina. Devi tornare al menù 'Gestione alunni' "
                      "--> 'Aggiorna dati personali alunni'";

QStringList righeElenco(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Linear search of the bookmark list, returning the first value with that name. A missing name
// fails the test and returns an invalid QVariant.
QVariant valoreDi(const Segnalibri &s, const QString &nome)
{
    for (const auto &[segnalibro, valore] : s)
        if (segnalibro == nome)
            return valore;
    ADD_FAILURE() << "no bookmark " << nome.toStdString();
    return {};
}

class Librone : public LibroneTest {
protected:
    // FlagModello must be set before Apri, which builds the minimal form when it is true and the
    // complete form when false.
    fLIBRONE &finestra(bool minimo)
    {
        m.FlagModello = minimo;
        fLIBRONE &w = m.finestra<fLIBRONE>();
        w.Apri();
        return w;
    }
};

TEST_F(Librone, MissingDataAreReportedInOrderAndGetTheirDefaultsOnce)
{
    sede("Scuola Secondaria di I grado", "QUADRIMESTRE", {"Italiano"}, {"Comportamento"});
    classe({riga("Rossi", "Anna", 2,
                 {{"sex", "F"}, {"ammesso", {}}, {"seclinstra", {}}, {"indirizzo", {}}, {"residenza", {}}}),
            riga("Verdi", "Ugo", 2, {{"seclinstra", {}}})},
           2);
    // Runs the same checks on the minimal and the complete form.
    for (bool minimo : {true, false}) {
        SCOPED_TRACE(minimo);
        m.ModalitaStampa = 0;
        vaiA("Rossi");
        // The first pass has already stored the defaults, so the complete form needs Rossi's
        // fields set back to null.
        if (!minimo) {
            m.DBValutazioni->execute("UPDATE [3B_2008_09_Nord] SET ammesso = NULL, seclinstra = NULL, indirizzo = NULL, "
                                     "residenza = NULL WHERE cognome = 'Rossi'");
            vaiA("Rossi");
        }
        dialogs->clear();
        fLIBRONE &w = finestra(minimo);
        // Expected messages, in order: admission, second language, address, residence.
        EXPECT_EQ(dialogs->texts(),
                  (QStringList{"Per questo alunno non è stato specificato se è stato ammesso o no (vai al menù Gestione "
                               "Giudizi --> Inserisci valutazioni disciplinari ... e cliccare su Ammesso o NON ammesso",
                               "Non è stata indicata la seconda lingua comunitaria." + Avviso,
                               "Non è stato inserito l'indirizzo." + Avviso, "Non è stata inserita la residenza." + Avviso}));
        for (const auto &[nome, atteso] : {std::pair{"ammesso", "si"}, std::pair{"seclinstra", "Nessuna"},
                                           std::pair{"indirizzo", "*"}, std::pair{"residenza", "*"}})
            EXPECT_EQ(campo("Rossi", 2, nome).toString(), atteso) << nome;
        EXPECT_EQ((minimo ? w.Label3 : w.Label9)->text(), "Residente in * - *");
        dialogs->clear();
        // Moving on gives no messages, so the defaults were stored during the opening.
        w.MuoviRst22();
        EXPECT_TRUE(dialogs->texts().isEmpty());
    }

    // Print mode 2 leaves the language to be written by hand: no question, a dotted line; 7 and 8
    // print the dots over a stored language too.
    for (int modo : {2, 7}) {
        // Print modes 2 and 7 print a dotted line for the language and ask nothing. Verdi's
        // language stays null.
        m.ModalitaStampa = qint16(modo);
        vaiA(modo == 2 ? "Verdi" : "Rossi");
        dialogs->clear();
        fLIBRONE &w = finestra(true);
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        EXPECT_TRUE(w.Label1->text().endsWith("Seconda lingua comunitaria: ..........................")) << modo;
        EXPECT_TRUE(campo("Verdi", 2, "seclinstra").isNull());
    }
}

TEST_F(Librone, ADisplayThatStopsLeavesNothingOfThePreviousPupil)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {});
    // Neri lacks the overall judgement and Rossi lacks sex; moving to either stops the display.
    classe({riga("Bianchi", "Ada", 2, {{"sex", "F"}}), riga("Neri", "Leo", 2, {{"giudizio", {}}}),
            riga("Rossi", "Eva", 2, {{"sex", {}}})},
           2);
    fLIBRONE &w = finestra(true);
    EXPECT_EQ(w.Label1->text(), "Classe: 3^     Sezione: B");
    EXPECT_EQ(w.Label2->text(), "BIANCHI ADA   nata a Prato   il 03/05/1997");
    EXPECT_TRUE(w.Label6->text().startsWith("ATTESTATO: l'alunna Bianchi Ada ")) << w.Label6->text().toStdString();
    EXPECT_TRUE(w.Label15->text().startsWith(" Ai fini della validità dell’anno, l'alunna ha conseguito"));

    struct Caso {
        const char *cognome;
        QString messaggio;
    };
    for (const Caso &c : {Caso{"Neri", "per Neri Leo manca il globale..."}, Caso{"Rossi", SessoMancante}}) {
        dialogs->clear();
        QTest::mouseClick(w.CmdSucc, Qt::LeftButton);
        EXPECT_EQ(dialogs->texts(), QStringList{c.messaggio});
        // After a stopped display, no label keeps the previous pupil's text.
        for (QLabel *l : {w.Label1, w.Label2, w.Label3, w.Label6, w.Label15})
            EXPECT_TRUE(l->text().isEmpty()) << c.cognome << ": " << l->objectName().toStdString();
        EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
        // The print button, NomeAlunno and the status bar still name the pupil just reached.
        EXPECT_TRUE(w.CmdStampaOrienta->text().endsWith(m.NomeAlunno)) << c.cognome;
        EXPECT_TRUE(m.NomeAlunno.startsWith(c.cognome));
        EXPECT_TRUE(m.BarraStato.endsWith(m.NomeAlunno));
    }
}

TEST_F(Librone, AfterTheDateQuestionThePupilShownStays)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {});
    classe({riga("Bianchi", "Ada", 2, {{"data", {}}}), riga("Neri", "Leo", 2, {{"data", {}}})}, 2);
    vaiA("Neri");
    // The queued date answers the question that opening asks when the scrutiny date is missing.
    dialogs->type("12 06 2009");
    fLIBRONE &w = finestra(true);
    EXPECT_EQ(dialogs->texts().first(),
              "Per questa classe non è stata inserita la data dello scrutinio. Clicca su OK per inserirla.");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Neri");
    EXPECT_TRUE(w.Label2->text().startsWith("NERI LEO"));
    // The typed date is stored for the other pupil too, so it applies to the whole class.
    EXPECT_EQ(campo("Bianchi", 2, "data").toDate(), QDate(2009, 6, 12));
}

TEST_F(Librone, NavigationStaysOnTheEndPupilsAndTheLastEndsAWholeClassRun)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {});
    classe({riga("Bianchi", "Ada", 2), riga("Neri", "Leo", 2)}, 2);
    fLIBRONE &w = finestra(true);
    // Going back from the first pupil stays on him.
    QTest::mouseClick(w.CmdPrec, Qt::LeftButton);
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Bianchi");
    QTest::mouseClick(w.CmdUlt, Qt::LeftButton);
    EXPECT_EQ(w.CmdStampaOrienta->text(), "STAMPA certificato di... Neri Leo");
    m.StampaTuttaClasse = true;
    // Going forward from the last pupil with a whole-class run under way stays on him and ends the
    // run.
    QTest::mouseClick(w.CmdSucc, Qt::LeftButton);
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Neri");
    EXPECT_FALSE(m.StampaTuttaClasse);
    QTest::mouseClick(w.CmdPrim, Qt::LeftButton);
    EXPECT_EQ(w.CmdStampatuttoOrient->text(), "Stampa i certificati di TUTTA la CLASSE a partire da Bianchi Ada");
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(Librone, AttendanceSentencesFollowFrequenzaAndSex)
{
    struct Caso {
        QVariant frequenza, sex;
        QString minima, completa;
    };
    const QString coda = " conseguito una frequenza di almeno tre quarti dell’orario annuale personalizzato.";
    const QString codaC = " conseguito una frequenza di almeno tre quarti dell'orario annuale personalizzato";
    // The minimal form has one leading space for "si" and two otherwise, a curly apostrophe and a
    // final period. The complete form uses a straight apostrophe, upper-case "HA" and no period. A
    // null frequenza counts as attended.
    for (const Caso &c : {
             Caso{"si", "F", " Ai fini della validità dell’anno, l'alunna ha" + coda,
                  "Ai fini della validità dell'anno, l'alunna HA" + codaC},
             Caso{QVariant(), "M", "  Ai fini della validità dell’anno, l'alunno ha" + coda,
                  "Ai fini della validità dell'anno, l'alunno HA" + codaC},
             Caso{"no", "F", "  Ai fini della validità dell’anno, l'alunna NON ha" + coda,
                  "Ai fini della validità dell'anno, l'alunna NON HA" + codaC},
             Caso{"no", "M", "  Ai fini della validità dell’anno, l'alunno NON ha" + coda,
                  "Ai fini della validità dell'anno, l'alunno NON HA" + codaC},
         }) {
        EXPECT_EQ(FrequenzaMinima(c.frequenza, c.sex), c.minima);
        EXPECT_EQ(FrequenzaCompleta(c.frequenza, c.sex), c.completa);
    }
}

TEST_F(Librone, EarlierTermListsTakeTheRowsThePupilHadThen)
{
    sede("Scuola Secondaria di I grado", "TRIMESTRE", {"Italiano", "(Seconda lingua comunitaria)"},
         {"(Opzionale 1)", "(Opzionale 2)", "(Opzionale 3)", "(Opzionale 4)", "Comportamento"}, 4);
    const QVariantMap voti = {{"ita", "8"}, {"ls2", "7"}, {"compor", "Buono"}};
    auto con = [&](QVariantMap campi) {
        for (auto it = voti.begin(); it != voti.end(); ++it)
            campi.insert(it.key(), it.value());
        return campi;
    };
    // D'Angelo has rows for terms 1 and 3 only. Term 1 has two optionals and Tedesco, and term 3
    // has one optional and the default Francese. Verdi has all three terms.
    classe({riga("D'Angelo", "Niccolò", 1,
                 con({{"nummatopz", 2}, {"seclinstra", "Tedesco"}, {"nomeopz1", "Teatro"}, {"opz1", "Ottimo"},
                      {"nomeopz2", "Coro"}, {"opz2", "Buono"}, {"giudizio", {}}})),
            riga("D'Angelo", "Niccolò", 3,
                 con({{"nummatopz", 1}, {"nomeopz1", "Teatro"}, {"opz1", "Distinto"}, {"giudizio", {}}})),
            riga("Verdi", "Ugo", 1, con({{"nummatopz", {}}})), riga("Verdi", "Ugo", 2, con({})),
            riga("Verdi", "Ugo", 3, con({}))},
           3);
    vaiA("D'Angelo");
    VistaLibrone v = CostruisciVistaCompleta(m);
    ASSERT_EQ(v.termini.size(), 3);
    EXPECT_EQ(v.termini[0].righe,
              (QStringList{"Italiano:  8", "Tedesco:  7", "Teatro: Ottimo", "Coro: Buono", "Comportamento:  Buono"}));
    EXPECT_EQ(v.termini[0].giudizio, "");
    // A term with no row gives one line, which also serves as its judgement.
    EXPECT_EQ(v.termini[1].righe, QStringList{" Non presente nel 2° trimestre"});
    EXPECT_EQ(v.termini[1].giudizio, " Non presente nel 2° trimestre");
    EXPECT_EQ(v.termini[2].righe,
              (QStringList{"Italiano:  8", "Francese:  7", "Teatro:  Distinto", "Comportamento:  Buono"}));

    vaiA("Verdi");
    v = CostruisciVistaCompleta(m);
    // A null nummatopz gives no optional rows.
    EXPECT_EQ(v.termini[0].righe, (QStringList{"Italiano:  8", "Francese:  7", "Comportamento:  Buono"}));
    EXPECT_EQ(v.termini[1].giudizio, "Giudizio di Verdi nel periodo 2.");

    // The trimester form of the absence test reads the last term's judgement.
    m.DBValutazioni->execute("UPDATE [3B_2008_09_Nord] SET giudizio = 'Assente nel 3° trimestre' WHERE quadrimestre = 3");
    m.DBValutazioni->execute("UPDATE [3B_2008_09_Nord] SET giudizio = 'Assente nel 2° quadrimestre' WHERE quadrimestre = 2");
    vaiA("Verdi");
    Segnalibri s = SegnalibriCertificatoCompleto(m, CostruisciVistaCompleta(m));
    ASSERT_EQ(s.size(), 64);
    EXPECT_EQ(valoreDi(s, "GLOB3"), "Assente nel 3° trimestre");
    EXPECT_EQ(valoreDi(s, "VALID11"), "");
    EXPECT_EQ(valoreDi(s, "ATTES11"), "");
    // With a trailing period the text no longer matches, so both sentences are filled.
    m.DBValutazioni->execute("UPDATE [3B_2008_09_Nord] SET giudizio = 'Assente nel 3° trimestre.' WHERE quadrimestre = 3");
    s = SegnalibriCertificatoCompleto(m, CostruisciVistaCompleta(m));
    EXPECT_FALSE(valoreDi(s, "VALID11").toString().isEmpty());
    EXPECT_FALSE(valoreDi(s, "ATTES11").toString().isEmpty());

    // The window shows what the view holds, the third column with trimesters only.
    fLIBRONE &w = finestra(false);
    EXPECT_EQ(righeElenco(w.List2), v.termini[1].righe);
    EXPECT_EQ(w.Text4->toPlainText(), "Assente nel 3° trimestre.");
    // The third list shows only for trimesters; Frame1 is hidden.
    EXPECT_FALSE(w.List3->isHidden());
    EXPECT_TRUE(w.Frame1->isHidden());
}

TEST_F(Librone, CompleteCertificateRowsAndClosingLines)
{
    struct Caso {
        int righe;
        QString riga17, riga18;
    };
    // RigheCertificato always returns 18 entries. Missing rows are empty; with 20 rows, rows 18 to
    // 20 are joined by "; " into the last entry.
    for (const Caso &c : {Caso{0, "", ""}, Caso{12, "", ""}, Caso{18, "r17", "r18"}, Caso{20, "r17", "r18; r19; r20"}}) {
        QStringList righe;
        for (int i = 1; i <= c.righe; ++i)
            righe << QString("r%1").arg(i);
        const QStringList r = RigheCertificato(righe);
        ASSERT_EQ(r.size(), 18);
        EXPECT_EQ(r[0], c.righe ? "r1" : "");
        EXPECT_EQ(r[11], c.righe >= 12 ? "r12" : "");
        EXPECT_EQ(r[12], c.righe > 12 ? "r13" : "");
        EXPECT_EQ(r[16], c.riga17);
        EXPECT_EQ(r[17], c.riga18);
    }

    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {"Comportamento"});
    // The head and city are set to null, and RstScuola is reopened so that the model reads the
    // change.
    m.DBScuola->execute("UPDATE scuola SET dirigentesc = NULL, cittascuola = NULL");
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Nord'");
    classe({riga("D'Angelo", "Niccolò", 2, {{"giudizio", "Assente nel 2° quadrimestre"}, {"sex", "X"}}),
            riga("Verdi", "Ugo", 1), riga("Verdi", "Ugo", 2, {{"giudizio", "Assente nel 2° quadrimestre "}})},
           2);
    Segnalibri s = SegnalibriCertificatoCompleto(m, CostruisciVistaCompleta(m));
    ASSERT_EQ(s.size(), 45);
    EXPECT_EQ(valoreDi(s, "checlas"), " 3^ B");
    EXPECT_EQ(valoreDi(s, "nomenatoail"), "Niccolò Prato il 03/05/1997");
    // D'Angelo has no term-1 row, so its first slot and GLOB1 carry the absence line and the other
    // slots stay empty.
    EXPECT_EQ(valoreDi(s, "Ita1"), " Non presente nel 1° quadrimestre");
    EXPECT_EQ(valoreDi(s, "GLOB1"), " Non presente nel 1° quadrimestre");
    EXPECT_EQ(valoreDi(s, "Ing1"), "");
    EXPECT_EQ(valoreDi(s, "Com1"), "");
    EXPECT_EQ(valoreDi(s, "Ita2"), "Italiano:  *");
    // Rows fill the slots by position, so Comportamento, the second layout row, lands in the Ing2
    // bookmark.
    EXPECT_EQ(valoreDi(s, "Ing2"), "Comportamento:  *");
    EXPECT_EQ(valoreDi(s, "VALID11"), "");
    EXPECT_EQ(valoreDi(s, "ATTES11"), "");
    // With city and head null, the place line keeps only the date and the head's name is empty.
    EXPECT_EQ(valoreDi(s, "LUOGOEDATA"), " il 12/06/2009");
    EXPECT_EQ(valoreDi(s, "Nomedirigente"), "");
    // No bookmark is left null.
    for (const auto &[segnalibro, valore] : s)
        EXPECT_FALSE(valore.isNull()) << segnalibro.toStdString();

    vaiA("Verdi");
    s = SegnalibriCertificatoCompleto(m, CostruisciVistaCompleta(m));
    EXPECT_EQ(valoreDi(s, "GLOB1"), "Giudizio di Verdi nel periodo 1.");
    // Verdi's judgement has a trailing space, so it fails the absence match and the attendance
    // sentences are filled.
    EXPECT_TRUE(valoreDi(s, "VALID11").toString().startsWith("Ai fini della validità dell'anno, l'alunno HA"));
    EXPECT_TRUE(valoreDi(s, "ATTES11").toString().startsWith("ATTESTATO: l'alunno Verdi Ugo "));
}

TEST_F(Librone, TemplatesCarryTheirBookmarks)
{
    // Bookmarks of the two minimal templates.
    QStringList minimo = {"ba1", "bb2", "bc3", "ad4", "be5", "datanascita", "ygg",
                          "oi1", "Xhh", "pl33", "pl2", "wn4", "Lg1", "ko5"};
    QStringList righe;
    for (const char *radice : {"Ita", "Ing", "Lst", "Sto", "Geo", "Mat", "Sci", "Tec", "Inf", "Mus", "Art", "Efi",
                               "Rca", "Opz1", "Opz2", "Opz3", "Opz4", "Com"})
        righe << radice;
    // The complete template has seven fixed bookmarks plus, for each term, GLOB and 18 row slots.
    // Two terms give 7 + 2 × 19 = 45, and three terms give 7 + 3 × 19 = 64.
    auto completo = [&](int termini) {
        QStringList s = {"checlas", "cogn1", "nomenatoail", "VALID11", "ATTES11", "LUOGOEDATA", "Nomedirigente"};
        for (int t = 1; t <= termini; ++t) {
            s << QString("GLOB%1").arg(t);
            for (const QString &r : righe)
                s << r + QString::number(t);
        }
        return s;
    };
    for (const auto &[modello, attesi] :
         {std::pair{"giudiziolibroneclassi1e2.doc", minimo}, std::pair{"giudiziolibroneelem.doc", minimo},
          std::pair{"libronecompleto.doc", completo(2)}, std::pair{"libronecompletoTRIM.doc", completo(3)}}) {
        QFile f(dati.filePath(modello));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << modello;
        // Both lists are sorted, so only the set of bookmarks is compared, not their order.
        QStringList trovati = word::rtf::bookmarks(f.readAll());
        trovati.sort();
        QStringList ordinati = attesi;
        ordinati.sort();
        EXPECT_EQ(trovati, ordinati) << modello;
    }
    EXPECT_EQ(completo(2).size(), 45);
    EXPECT_EQ(completo(3).size(), 64);
}

TEST_F(Librone, WindowFitsTheScreens)
{
    sede("Scuola Secondaria di I grado", "TRIMESTRE", {"Italiano"}, {"Comportamento"});
    classe({riga("Bianchi", "Ada", 1), riga("Bianchi", "Ada", 2), riga("Bianchi", "Ada", 3)}, 3);
    // Screen fit of the minimal and complete forms, on a trimester class with all three terms.
    ControllaSchermo(finestra(true), "fLIBRONE_minimo");
    ControllaSchermo(finestra(false), "fLIBRONE_completo");
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

} // namespace
