#include "common/fixtures.h"
#include "common/printing.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "shared/class_table.h"
#include "shared/shown_pupil.h"

namespace {

const QString Classe3A = QStringLiteral("3A_2008_09_Nord");
const QString Classe3B = QStringLiteral("3B_2008_09_Nord");
const QString AltraClasse = QStringLiteral("La finestra mostra Rossi Anna, ma dal menù è stata scelta un'altra classe o "
                                           "un altro periodo: non è stato stampato nulla. Riapri la finestra dal menù "
                                           "per lavorare sulla classe e sul periodo scelti.");
const QString Tolto = QStringLiteral("Rossi Anna non è più tra gli alunni della classe (è stato tolto, o ne sono "
                                     "cambiati il cognome, il nome o il codice): non è stato stampato nulla. Riapri "
                                     "la finestra dal menù.");

// A window recorded Rossi Anna; the rows under it moved, were opened again or changed since.
class GuardiaAlunno : public SharedStateTest {
protected:
    GuardiaAlunno()
    {
        QList<QVariantMap> alunni;
        for (int termine : {1, 2})
            for (const auto &[cognome, sesso] : {std::pair{"Bianchi", "M"}, std::pair{"Rossi", "F"}, std::pair{"Verdi", "F"}})
                alunni << QVariantMap{{"codice", QString("C") + cognome}, {"cognome", cognome}, {"nome", sesso == QString("M") ? "Luca" : "Anna"},
                                      {"sex", sesso}, {"quadrimestre", termine}, {"nummatopz", sesso == QString("M") ? 2 : 0},
                                      {"ammesso", sesso == QString("M") ? "no" : "si"},
                                      {"frequenza", sesso == QString("M") ? "no" : "si"}};
        creaClasse(m, Classe3B, alunni);
        creaClasse(m, Classe3A, alunni);
        ApriTermine(m, 1);
        m.RstAlunni->moveNext();
        rossi = RigaCorrente(Classe3A, m.RstAlunni.get());
    }

    bool riporta() { return RiportaAlunniSullAlunnoMostrato(m, rossi, NienteStampato); }
    QString corrente() const { return m.RstAlunni->text("cognome"); }

    std::optional<RigaMostrata> rossi;
};

TEST_F(GuardiaAlunno, TheRowsAreBroughtBackOntoThePupilShownByHisKey)
{
    ASSERT_TRUE(rossi);
    EXPECT_EQ(rossi->nomeAlunno(), "Rossi Anna");
    EXPECT_EQ(rossi->sesso, "F");

    // Moved to another pupil by another window, who loaded him: back on him, who becomes the current
    // pupil with every value of his.
    m.RstAlunni->moveFirst();
    m.NomeAlunno = "Bianchi Luca";
    m.SessoAlunno = "M";
    m.StampaAmmesso = "no";
    m.StampaFrequenza = "no";
    m.NumMaterieOpz = 2;
    m.AssenteTQ1 = RigaMancanteProsegui;
    m.Voti1P2.fill("9");
    m.RstPrimoTQ = m.DBValutazioni->openRecordset(Classe3A);
    EXPECT_TRUE(riporta());
    EXPECT_EQ(corrente(), "Rossi");
    EXPECT_EQ(m.NomeAlunno, "Rossi Anna");
    EXPECT_EQ(m.SessoAlunno, "F");
    EXPECT_EQ(m.StampaAmmesso, "si");
    EXPECT_EQ(m.StampaFrequenza, "si");
    EXPECT_EQ(m.NumMaterieOpz, 0);
    EXPECT_EQ(m.AssenteTQ1, RigaPresente);
    EXPECT_EQ(m.Voti1P2[0], "*");
    EXPECT_FALSE(m.RstPrimoTQ);

    // The same class and term opened again, with a pupil added before him: found in his new place.
    m.DBValutazioni->execute("INSERT INTO " + db::quoteClassTable(Classe3A)
                             + " (codice, cognome, nome, sex, quadrimestre) VALUES ('CAlberti', 'Alberti', 'Ugo', 'M', 1)");
    ApriTermine(m, 1);
    EXPECT_TRUE(riporta());
    EXPECT_EQ(m.RstAlunni->absolutePosition(), 2);
    EXPECT_EQ(corrente(), "Rossi");
    // His new place is recorded: the window stands on his row again where it now is.
    EXPECT_EQ(rossi->posizione, 2);
    EXPECT_TRUE(StaSullaRigaMostrata(rossi, Classe3A, m.RstAlunni.get()));

    // Another pupil with his code and name, after him: his own row, not the other's.
    m.DBValutazioni->execute("INSERT INTO " + db::quoteClassTable(Classe3A)
                             + " (codice, cognome, nome, sex, quadrimestre) VALUES ('CRossi', 'Rossi', 'Anna', 'F', 1)");
    ApriTermine(m, 1);
    m.RstAlunni->moveLast();
    EXPECT_TRUE(riporta());
    EXPECT_EQ(m.RstAlunni->absolutePosition(), 2);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

TEST_F(GuardiaAlunno, WhenHeCannotBeFoundNothingIsDoneAndOneMessageNamesHim)
{
    struct Caso {
        const char *nome;
        std::function<void()> cambia;
        QString messaggio;
    };
    const Caso casi[] = {
        {"another term",
         [this] {
             ApriTermine(m, 2);
             m.RstAlunni->moveLast();
         },
         AltraClasse},
        {"another class",
         [this] {
             m.NomeClasse = Classe3B;
             ApriTermine(m, 1);
             m.RstAlunni->moveLast();
         },
         AltraClasse},
        {"no class", [this] { m.RstAlunni.reset(); }, AltraClasse},
        // A term chosen while the rows stayed those of the term before.
        {"another term, rows left behind", [this] { m.NrTriQua = 2; }, AltraClasse},
        {"taken out",
         [this] {
             m.DBValutazioni->execute("DELETE FROM " + db::quoteClassTable(Classe3A) + " WHERE cognome = 'Rossi'");
             m.RstAlunni->moveLast();
         },
         Tolto},
        {"renamed",
         [this] {
             m.DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe3A) + " SET nome = 'Anita' WHERE cognome = 'Rossi'");
             ApriTermine(m, 1);
             m.RstAlunni->moveLast();
         },
         Tolto},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Class 3A as it was made: the same rows as 3B.
        m.DBValutazioni->execute("DELETE FROM " + db::quoteClassTable(Classe3A));
        m.DBValutazioni->execute("INSERT INTO " + db::quoteClassTable(Classe3A) + " SELECT * FROM "
                                 + db::quoteClassTable(Classe3B));
        m.NomeClasse = Classe3A;
        ApriTermine(m, 1);
        c.cambia();
        const QString prima = m.RstAlunni ? corrente() : QString();
        m.NomeAlunno = "Nessuno";
        dialogs->clear();
        EXPECT_FALSE(riporta());
        EXPECT_EQ(dialogs->texts(), QStringList{c.messaggio});
        EXPECT_EQ(m.RstAlunni ? corrente() : QString(), prima);
        EXPECT_EQ(m.NomeAlunno, "Nessuno");
    }
}

// The register corrects his sex while a window shows him: the texts composed for him take the
// endings of his row as it is now.
TEST_F(GuardiaAlunno, WhatTheRegisterChangesOfHimIsReadAgainWithHisRow)
{
    m.DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe3A) + " SET sex = 'M' WHERE cognome = 'Rossi'");
    m.RstAlunni->moveFirst();
    ASSERT_EQ(SessoMostrato(rossi), "F");
    EXPECT_TRUE(riporta());
    EXPECT_EQ(SessoMostrato(rossi), "M");
    EXPECT_EQ(m.SessoAlunno, "M");
}

// A window over rows of its own reads them again before it acts: a pupil removed meanwhile through
// another record set is never read, the window's pupil is found in his new place, and when he is
// the one removed the window is told which pupil to show instead.
TEST_F(GuardiaAlunno, AWindowOverItsOwnRowsFindsItsPupilInTheRowsAsTheyAreNow)
{
    Rst proprie = ApriRigheTermine(*m.DBValutazioni, Classe3A, 1);
    proprie->moveLast();
    std::optional<RigaMostrata> verdi = RigaCorrente(Classe3A, proprie.get());
    const auto togli = [this](const char *cognome) {
        Rst registro = m.DBValutazioni->openRecordset(Classe3A);
        for (; !registro->eof(); registro->moveNext())
            if (registro->text("cognome") == cognome && registro->value("quadrimestre").toInt() == 1) {
                registro->deleteRecord();
                return;
            }
    };

    // Another class chosen from the menus: nothing is read, the rows are left as they are.
    m.NomeClasse = Classe3B;
    const db::Recordset *stesse = proprie.get();
    EXPECT_EQ(RitrovaAlunno(m, proprie, verdi, NienteSalvato), Ritrovato::Rifiutato);
    EXPECT_EQ(proprie.get(), stesse);
    EXPECT_EQ(dialogs->texts(), QStringList{QString(AltraClasse)
                                                .replace("Rossi Anna", "Verdi Anna")
                                                .replace("stampato", "salvato")});
    m.NomeClasse = Classe3A;
    dialogs->clear();

    togli("Bianchi");
    EXPECT_EQ(RitrovaAlunno(m, proprie, verdi, NienteSalvato), Ritrovato::SulSuoAlunno);
    EXPECT_EQ(proprie->text("cognome"), "Verdi");
    EXPECT_EQ(proprie->recordCount(), 2);
    EXPECT_EQ(verdi->posizione, 1);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();

    togli("Verdi");
    EXPECT_EQ(RitrovaAlunno(m, proprie, verdi, NienteSalvato), Ritrovato::AltroAlunno);
    EXPECT_EQ(proprie->text("cognome"), "Rossi");
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Verdi Anna non è più tra gli alunni della classe (è stato tolto, o ne sono cambiati il "
                          "cognome, il nome o il codice): non è stato salvato nulla. La finestra mostra ora Rossi "
                          "Anna."});

    std::optional<RigaMostrata> rossiProprio = RigaCorrente(Classe3A, proprie.get());
    togli("Rossi");
    dialogs->clear();
    EXPECT_EQ(RitrovaAlunno(m, proprie, rossiProprio, NienteSalvato), Ritrovato::AltroAlunno);
    EXPECT_TRUE(proprie->eof());
    EXPECT_TRUE(dialogs->texts().value(0).endsWith(": non è stato salvato nulla. Nella classe non è rimasto alcun "
                                                   "alunno."))
        << dialogs->texts().value(0).toStdString();
}

TEST_F(GuardiaAlunno, AWindowThatShowsNoPupilActsOnlyWhereThereIsNone)
{
    m.RstAlunni->moveLast();
    m.RstAlunni->moveNext();
    std::optional<RigaMostrata> nessuno;
    EXPECT_TRUE(RiportaAlunniSullAlunnoMostrato(m, nessuno, NienteSalvato));
    EXPECT_TRUE(dialogs->texts().isEmpty());
    m.RstAlunni->moveFirst();
    EXPECT_FALSE(RiportaAlunniSullAlunnoMostrato(m, nessuno, NienteSalvato));
    EXPECT_EQ(dialogs->texts(),
              QStringList{"La finestra non mostra alcun alunno: non è stato salvato nulla. Riapri la finestra dal menù."});
}

// Two pupils of the same surname and name and no code, entered again in the other order (as a class
// import brings them): the window finds the one born on the day of the pupil it showed, and still
// finds him when the register corrects his birth date.
TEST_F(SharedStateTest, NamesakesWithoutACodeAreToldApartByTheirBirthDate)
{
    const QString classe = QStringLiteral("2C_2008_09_Nord");
    const auto alunno = [](const char *cognome, QDate nascita, const char *giudizio) {
        return QVariantMap{{"cognome", cognome}, {"nome", "Marco"}, {"sex", "M"}, {"quadrimestre", 1},
                           {"nummatopz", 0}, {"data_nascita", nascita}, {"giudizio", giudizio}};
    };
    const QVariantMap bianchi = alunno("Bianchi", QDate(2015, 3, 3), "di Bianchi");
    const QVariantMap primo = alunno("Neri", QDate(2015, 1, 10), "del primo");
    const QVariantMap secondo = alunno("Neri", QDate(2016, 2, 20), "del secondo");
    creaClasse(m, classe, {bianchi, primo, secondo});
    ApriTermine(m, 1);
    m.RstAlunni->moveLast();
    std::optional<RigaMostrata> mostrato = RigaCorrente(classe, m.RstAlunni.get());
    ASSERT_EQ(m.RstAlunni->text("giudizio"), "del secondo");

    m.DBValutazioni->dropTable(classe);
    creaClasse(m, classe, {bianchi, secondo, primo});
    ApriTermine(m, 1);
    m.RstAlunni->moveFirst();
    ASSERT_TRUE(RiportaAlunniSullAlunnoMostrato(m, mostrato, NienteSalvato));
    EXPECT_EQ(m.RstAlunni->text("giudizio"), "del secondo");

    m.DBValutazioni->execute("UPDATE " + db::quoteClassTable(classe) + " SET data_nascita = '2016-02-21' WHERE giudizio = "
                             "'del secondo'");
    ApriTermine(m, 1);
    ASSERT_TRUE(RiportaAlunniSullAlunnoMostrato(m, mostrato, NienteSalvato));
    EXPECT_EQ(m.RstAlunni->text("giudizio"), "del secondo");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// Bianchi Anna and two Rossi Marco without a code, born on 10/01/2015 and 20/02/2016; a window showed
// the second. Whatever was done since, the first one's row never answers for him: his own row is
// found where it stands now, or nothing is done and one message names him. The same when the first
// had a code, so that he was alone of his name, and a newcomer of his name came with the files.
TEST_F(SharedStateTest, ANamesakesRowNeverAnswersForThePupilShown)
{
    const QString classe = QStringLiteral("2C_2008_09_Nord");
    const QString tabella = db::quoteClassTable(classe);
    const auto alunno = [](const char *cognome, const char *nome, QDate nascita, const char *giudizio) {
        return QVariantMap{{"cognome", cognome}, {"nome", nome}, {"sex", "M"}, {"quadrimestre", 1}, {"nummatopz", 0},
                           {"data_nascita", nascita}, {"giudizio", giudizio}};
    };
    const QVariantMap bianchi = alunno("Bianchi", "Anna", QDate(2015, 3, 3), "di Bianchi");
    const QVariantMap primo = alunno("Rossi", "Marco", QDate(2015, 1, 10), "del primo");
    const QVariantMap secondo = alunno("Rossi", "Marco", QDate(2016, 2, 20), "del secondo");
    const QString tolto = QStringLiteral("Rossi Marco non è più tra gli alunni della classe (è stato tolto, o ne "
                                         "sono cambiati il cognome, il nome o il codice): non è stato salvato "
                                         "nulla. Riapri la finestra dal menù.");
    const QString indistinto = QStringLiteral("Rossi Marco non si distingue più da un omonimo tra gli alunni della "
                                              "classe (né il codice né la data di nascita dicono quale dei due "
                                              "mostrava la finestra): non è stato salvato nulla. Riapri la finestra "
                                              "dal menù.");
    const auto senzaDate = [&] { m.DBValutazioni->execute("UPDATE " + tabella + " SET data_nascita = NULL"); };
    // Alone of his name when shown: his classmate of the same name has a code, which tells them apart.
    const auto soloSenzaDate = [&] {
        m.DBValutazioni->execute("UPDATE " + tabella + " SET codice = '77' WHERE giudizio = 'del primo'");
        senzaDate();
    };
    const auto senzaData = [](QVariantMap riga) {
        riga.remove("data_nascita");
        return riga;
    };
    QVariantMap primoConCodice = senzaData(primo);
    primoConCodice.insert("codice", "77");
    // A newcomer of his name, entered after him.
    const QVariantMap nuovo = alunno("Rossi", "Marco", QDate(2017, 5, 5), "del nuovo");
    // The rows made anew, in the other order, as an import brings them.
    const auto rifatte = [&](const QList<QVariantMap> &righe) {
        m.DBValutazioni->dropTable(classe);
        creaClasse(m, classe, righe);
    };
    struct Caso {
        const char *nome;
        std::function<void()> primaDiMostrarlo; // the class as the window found it
        std::function<void()> poi;
        const char *trovato; // his row's judgement, or nothing when he is not found
        QString messaggio;
    };
    const Caso casi[] = {
        {"the register removes him", [] {},
         [&] { m.DBValutazioni->execute("DELETE FROM " + tabella + " WHERE giudizio = 'del secondo'"); }, nullptr,
         tolto},
        {"the register renames him Mario", [] {},
         [&] { m.DBValutazioni->execute("UPDATE " + tabella + " SET nome = 'Mario' WHERE giudizio = 'del secondo'"); },
         nullptr, tolto},
        {"the register adds a pupil before both, no birth date stored", senzaDate,
         [&] {
             m.DBValutazioni->execute("INSERT INTO " + tabella
                                      + " (cognome, nome, sex, quadrimestre) VALUES ('Cognome1', 'nome', 'M', 1)");
         },
         "del secondo", {}},
        {"the register removes the first, no birth date stored", senzaDate,
         [&] { m.DBValutazioni->execute("DELETE FROM " + tabella + " WHERE giudizio = 'del primo'"); }, "del secondo",
         {}},
        {"the files opened again, the birth dates tell them apart", [] {},
         [&] { rifatte({bianchi, secondo, primo}); }, "del secondo", {}},
        {"the files opened again, no birth date stored", senzaDate,
         [&] {
             rifatte({bianchi, secondo, primo});
             senzaDate();
         },
         nullptr, indistinto},
        // One Rossi Marco left, and nothing tells whether he is the one shown: his classmate shared
        // his name when he was shown.
        {"the files opened again, no birth date stored, the first gone", senzaDate,
         [&] {
             rifatte({bianchi, secondo});
             senzaDate();
         },
         nullptr, indistinto},
        {"the files opened again, no birth date stored, he is gone", senzaDate,
         [&] {
             rifatte({bianchi, primo});
             senzaDate();
         },
         nullptr, indistinto},
        // The one left was born on another day: not he.
        {"the files opened again, the birth dates stored, he is gone", [] {}, [&] { rifatte({bianchi, primo}); },
         nullptr, tolto},
        // A birth date stored on one side only neither agrees nor differs: with a newcomer of his name,
        // nothing tells which row is his, whichever of the two has one.
        {"the files opened again, his birth date filled in, a newcomer with none", soloSenzaDate,
         [&] { rifatte({bianchi, primoConCodice, secondo, senzaData(nuovo)}); }, nullptr, indistinto},
        {"the files opened again, a newcomer born on a day stored", soloSenzaDate,
         [&] { rifatte({bianchi, primoConCodice, senzaData(secondo), nuovo}); }, nullptr, indistinto},
        // The only row of his name could be no one else's.
        {"the files opened again, no birth date stored, alone of his name", soloSenzaDate,
         [&] { rifatte({bianchi, primoConCodice, senzaData(secondo)}); }, "del secondo", {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        if (m.DBValutazioni->hasTable(classe))
            m.DBValutazioni->dropTable(classe);
        creaClasse(m, classe, {bianchi, primo, secondo});
        c.primaDiMostrarlo();
        ApriTermine(m, 1);
        m.RstAlunni->moveLast();
        ASSERT_EQ(m.RstAlunni->text("giudizio"), "del secondo");
        std::optional<RigaMostrata> mostrato = RigaCorrente(classe, m.RstAlunni.get());
        Rst proprie = ApriRigheTermine(*m.DBValutazioni, classe, 1);
        proprie->moveLast();
        std::optional<RigaMostrata> proprio = RigaCorrente(classe, proprie.get());
        c.poi();
        ApriTermine(m, 1);
        m.RstAlunni->moveFirst();
        dialogs->clear();

        const Rst archiviata = RigaArchiviata(m, *mostrato);
        const std::optional<QString> perche = AlunnoIrraggiungibile(m, *mostrato);
        const bool riportato = RiportaAlunniSullAlunnoMostrato(m, mostrato, NienteSalvato);
        const Ritrovato ritrovato = RitrovaAlunno(m, proprie, proprio, NienteSalvato);
        if (c.trovato) {
            EXPECT_TRUE(riportato);
            EXPECT_EQ(m.RstAlunni->text("giudizio"), c.trovato);
            ASSERT_TRUE(archiviata);
            EXPECT_EQ(archiviata->text("giudizio"), c.trovato);
            EXPECT_FALSE(perche);
            EXPECT_EQ(ritrovato, Ritrovato::SulSuoAlunno);
            EXPECT_EQ(proprie->text("giudizio"), c.trovato);
            EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
            // Found again, his row is known as his: the next search does not read the others.
            EXPECT_TRUE(m.RstAlunni->knows(*mostrato->segnalibro));
            EXPECT_EQ(m.RstAlunni->bookmark(), mostrato->segnalibro);
        } else {
            EXPECT_FALSE(riportato);
            EXPECT_EQ(m.RstAlunni->text("giudizio"), "di Bianchi");
            EXPECT_FALSE(archiviata);
            EXPECT_TRUE(perche);
            // A window over rows of its own shows another pupil when he is gone, and stays as it is
            // when it cannot tell which is he.
            EXPECT_EQ(ritrovato, c.messaggio == indistinto ? Ritrovato::Rifiutato : Ritrovato::AltroAlunno);
            EXPECT_EQ(dialogs->texts().value(0), c.messaggio);
        }
    }
}

// Two pupils of the same name and birth date are never the same pupil, whichever record sets they
// were read from; a row read before the table was made anew is not known to be either.
TEST_F(SharedStateTest, NamesakesAreNeverTheSamePupil)
{
    const QString classe = QStringLiteral("2C_2008_09_Nord");
    const auto alunno = [](const char *giudizio) {
        return QVariantMap{{"cognome", "Rossi"}, {"nome", "Marco"}, {"sex", "M"}, {"quadrimestre", 1},
                           {"nummatopz", 0}, {"giudizio", giudizio}};
    };
    creaClasse(m, classe, {alunno("del primo"), alunno("del secondo")});
    const auto letto = [&](const QString &ordine, const char *giudizio) {
        Rst righe = m.DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(classe) + " ORDER BY "
                                                   + ordine);
        while (righe->text("giudizio") != giudizio)
            righe->moveNext();
        return *RigaCorrente(classe, righe.get());
    };
    const RigaMostrata primo = letto("giudizio", "del primo");
    const RigaMostrata secondo = letto("giudizio", "del secondo");
    EXPECT_FALSE(secondo.stessoAlunno(primo));
    EXPECT_TRUE(secondo.stessoAlunno(letto("giudizio DESC", "del secondo")));
    EXPECT_FALSE(primo.stessoAlunno(letto("giudizio DESC", "del secondo")));
    // Rows read without identities: a birth date stored for both, and only that, tells they are one.
    RigaMostrata senza = secondo, altro = secondo;
    senza.segnalibro.reset();
    altro.segnalibro.reset();
    EXPECT_FALSE(senza.stessoAlunno(altro));
    senza.nascita = altro.nascita = QDate(2015, 1, 10);
    EXPECT_TRUE(senza.stessoAlunno(altro));

    m.DBValutazioni->dropTable(classe);
    creaClasse(m, classe, {alunno("del primo"), alunno("del secondo")});
    EXPECT_FALSE(secondo.stessoAlunno(letto("giudizio", "del secondo")));
    EXPECT_FALSE(secondo.stessoAlunno(letto("giudizio", "del primo")));
    // As the files are now: nothing tells the two apart, so neither is taken for the one read before.
    EXPECT_FALSE(LoStessoAlunno(m, secondo, letto("giudizio", "del secondo")));
    EXPECT_FALSE(LoStessoAlunno(m, secondo, letto("giudizio", "del primo")));

    // Alone in his class, he is found again as he was.
    m.DBValutazioni->dropTable(classe);
    creaClasse(m, classe, {alunno("del primo")});
    const RigaMostrata solo = letto("giudizio", "del primo");
    m.DBValutazioni->dropTable(classe);
    creaClasse(m, classe, {alunno("del primo")});
    EXPECT_FALSE(solo.stessoAlunno(letto("giudizio", "del primo")));
    EXPECT_TRUE(LoStessoAlunno(m, solo, letto("giudizio", "del primo")));
}

} // namespace
