#include "common/fixtures.h"
#include "shared/stored_text_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class CaselleArchivio : public SharedStateTest {
protected:
    QPlainTextEdit giudizio;
    QLineEdit consiglio;
    QComboBox voto;
};

// A box remembers the stored value it showed: not typed in, it follows what is stored; typed in, it
// keeps what was typed; the way it shows a value (line breaks, length, a word for a number) is not
// typing.
TEST_F(CaselleArchivio, ABoxKnowsWhetherTheUserTypedInItWhateverItsKind)
{
    CasellaArchivio testo(&giudizio, "Giudizio globale");
    testo.mostra("Prima riga\r\nseconda riga");
    EXPECT_FALSE(testo.scritta());
    EXPECT_EQ(testo.archiviato(), "Prima riga\r\nseconda riga");
    testo.aggiorna("Salvato altrove");
    EXPECT_EQ(giudizio.toPlainText(), "Salvato altrove");
    giudizio.setPlainText("Scritto qui");
    testo.aggiorna("Salvato ancora");
    EXPECT_EQ(giudizio.toPlainText(), "Scritto qui");
    EXPECT_TRUE(testo.scritta());
    testo.salvata("Scritto qui");
    EXPECT_FALSE(testo.scritta());

    consiglio.setMaxLength(5);
    CasellaArchivio riga(&consiglio, "Consiglio orientativo");
    riga.mostra("Liceo classico");
    EXPECT_FALSE(riga.scritta());
    EXPECT_EQ(riga.comeLoMostra("Liceo scientifico"), "Liceo");

    voto.addItems({"Otto", "Nove"});
    CasellaArchivio scelta(&voto, "Voto d'esame");
    scelta.mostraCome([](const QString &v) { return v == "8" ? QStringLiteral("Otto") : QStringLiteral("Nove"); });
    scelta.mostra("8");
    EXPECT_EQ(voto.currentText(), "Otto");
    EXPECT_FALSE(scelta.scritta());
    voto.setCurrentIndex(1);
    EXPECT_TRUE(scelta.scritta());
}

// Before a save, box by box: what to write, what to show, and what to give back.
TEST_F(CaselleArchivio, ASaveWritesOnlyWhatWasTypedOverAFieldNobodyElseStoredSince)
{
    struct Caso {
        const char *nome;
        const char *scritto; // typed in the box, or nothing
        const char *salvatoOra;
        Salvataggio modo;
        int risposta;     // to the question, when asked
        bool daScrivere;
        const char *mostrato; // the box afterwards
        int messaggi;
        const char *restituito; // what the last message gives back
    };
    const Caso casi[] = {
        {"not typed, stored elsewhere since", nullptr, "Nuovo", Salvataggio::DiPassaggio, 0, false, "Nuovo", 0, ""},
        {"not typed, own save", nullptr, "Nuovo", Salvataggio::Richiesto, 0, false, "Nuovo", 0, ""},
        {"typed, field unchanged", "Mio", "Vecchio", Salvataggio::DiPassaggio, 0, true, "Mio", 0, ""},
        {"typed, stored the same elsewhere", "Mio", "Mio", Salvataggio::Richiesto, 0, false, "Mio", 0, ""},
        {"typed, stored elsewhere, on the way", "Mio", "Nuovo", Salvataggio::DiPassaggio, 0, false, "Nuovo", 1,
         "Giudizio globale: Mio"},
        {"typed, stored elsewhere, replaced", "Mio", "Nuovo", Salvataggio::Richiesto, ui::Yes, true, "Mio", 1, ""},
        {"typed, stored elsewhere, kept", "Mio", "Nuovo", Salvataggio::Richiesto, ui::No, false, "Nuovo", 2,
         "Giudizio globale: Mio"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        dialogs->clear();
        CasellaArchivio casella(&giudizio, "Giudizio globale");
        casella.mostra("Vecchio");
        if (c.scritto)
            giudizio.setPlainText(c.scritto);
        if (c.risposta)
            dialogs->answer(c.risposta);
        ConfrontoArchivio confronto(m, "Bianchi Anna", c.modo);
        EXPECT_EQ(confronto.daScrivere(casella, c.salvatoOra), c.daScrivere);
        confronto.restituisci();
        EXPECT_EQ(giudizio.toPlainText(), c.mostrato);
        ASSERT_EQ(dialogs->texts().size(), c.messaggi) << dialogs->texts().join('\n').toStdString();
        if (c.messaggi) {
            EXPECT_TRUE(dialogs->texts().last().endsWith(c.restituito)) << dialogs->texts().last().toStdString();
        }
    }
    EXPECT_EQ(dialogs->texts().first(),
              "Per Bianchi Anna un'altra finestra ha salvato un nuovo valore di «Giudizio globale» dopo che questa "
              "finestra lo aveva mostrato.\n\nOra è salvato: Nuovo\n\nScritto qui: Mio\n\nVuoi sostituire quello "
              "salvato con quello scritto qui? Se rispondi No, qui si vedrà quello salvato e ti sarà ridato il tuo "
              "testo da copiare.");
}

TEST_F(CaselleArchivio, WhatIsNotKeptOfSeveralBoxesIsGivenBackInOneMessage)
{
    CasellaArchivio ammissione(&giudizio, "Giudizio di ammissione");
    CasellaArchivio orientamento(&consiglio, "Consiglio orientativo");
    ammissione.mostra("Ammessa.");
    orientamento.mostra("Liceo");
    giudizio.setPlainText("Ammessa con merito.");
    consiglio.setText("Istituto tecnico");
    ConfrontoArchivio confronto(m, "Bianchi Anna", Salvataggio::DiPassaggio);
    EXPECT_FALSE(confronto.daScrivere(ammissione, "Ammessa all'esame."));
    EXPECT_FALSE(confronto.daScrivere(orientamento, "Liceo artistico"));
    confronto.restituisci();
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Per Bianchi Anna un'altra finestra ha salvato nuovi valori di «Giudizio di ammissione» e "
                          "«Consiglio orientativo» dopo che questa finestra li aveva mostrati, e qui ora si vedono "
                          "quelli salvati: quello che avevi scritto per Bianchi Anna senza salvarlo non è stato "
                          "conservato. Eccolo, da copiare se ti serve:\n\nGiudizio di ammissione: Ammessa con merito."
                          "\n\nConsiglio orientativo: Istituto tecnico"});
    EXPECT_EQ(giudizio.toPlainText(), "Ammessa all'esame.");
    EXPECT_EQ(consiglio.text(), "Liceo artistico");
}

// The databases closed and opened again, the window shows the field afresh and puts back what was
// typed: still typed over the value it was typed over, so that a value the reopening brought is
// never replaced in silence; one that reads as typed leaves the box as showing it.
TEST_F(CaselleArchivio, WhatWasTypedGoesBackTypedOverTheValueItWasTypedOverAfterTheFilesAreOpenedAgain)
{
    CasellaArchivio casella(&giudizio, "Giudizio globale");
    casella.mostra("Vecchio");
    EXPECT_FALSE(casella.allaChiusura());
    giudizio.setPlainText("Mio");
    const std::optional<CasellaArchivio::Scritto> scritto = casella.allaChiusura();
    ASSERT_TRUE(scritto);
    EXPECT_EQ(scritto->daRestituire(), "Giudizio globale: Mio");

    // Nothing changed by the reopening: written.
    casella.mostra("Vecchio");
    casella.rimetti(scritto);
    EXPECT_EQ(giudizio.toPlainText(), "Mio");
    {
        ConfrontoArchivio confronto(m, "Bianchi Anna", Salvataggio::DiPassaggio);
        EXPECT_TRUE(confronto.daScrivere(casella, "Vecchio"));
    }

    // The reopening brought another value: a move gives the text back, saying where it may come from.
    casella.mostra("Importato");
    casella.rimetti(scritto);
    EXPECT_TRUE(casella.scritta());
    EXPECT_EQ(casella.archiviato(), "Vecchio");
    ConfrontoArchivio confronto(m, "Bianchi Anna", Salvataggio::DiPassaggio);
    EXPECT_FALSE(confronto.daScrivere(casella, "Importato"));
    confronto.restituisci();
    EXPECT_EQ(giudizio.toPlainText(), "Importato");
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Per Bianchi Anna un'altra finestra ha salvato, o gli archivi riaperti hanno portato, un "
                          "nuovo valore di «Giudizio globale» dopo che questa finestra lo aveva mostrato, e qui ora si "
                          "vede quello salvato: quello che avevi scritto per Bianchi Anna senza salvarlo non è stato "
                          "conservato. Eccolo, da copiare se ti serve:\n\nGiudizio globale: Mio"});

    // Brought as typed: the box shows it as stored.
    casella.mostra("Mio");
    casella.rimetti(scritto);
    EXPECT_FALSE(casella.scritta());
    EXPECT_EQ(casella.archiviato(), "Mio");
}

} // namespace
