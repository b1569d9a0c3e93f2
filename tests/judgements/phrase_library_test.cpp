#include "judgement_fixtures.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "platform/db/database.h"
#include "platform/db/fielddef.h"
#include "transfer/class_archive.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The phrase tables the three judgement windows read, the areas' words and phrases made from `testo`.
void creaFrasi(db::Database &archivio, const QString &testo)
{
    creaTabellaIndicatori(archivio, "classeAq1",
                          {{1, 0, testo + " inserimento", "L'alunn#", testo + ": si è inserit# bene."},
                           {2, 0, testo + " impegno", {}, testo + ": lavora con impegno."}});
    creaTabellaIndicatori(archivio, "colloquioesame",
                          {{1, 0, testo + " sicurezza", "*candidat* ha affrontato il colloquio (" + testo + ")",
                            testo + ": con sicurezza."}});
    creaTabellaIndicatori(archivio, "finaleesame", {{1, 0, testo + " triennio", "Nel triennio", testo + ": bene."}});
    creaTabellaDescrittori(archivio, "socioaffettiv1", {{0, testo + ": collabora"}});
    archivio.createTable("TabTrasvers", {db::IntegerField("tipo")});
}

class PhraseLibrary : public JudgementTest {
protected:
    PhraseLibrary()
    {
        creaFrasi(*m.DBIndicatori, "Vecchia");
        apriTermine(2);
    }
};

// A library of phrases imported (File, "IMPORTA archivio dei descrittori") while the judgement
// windows are open: each lists the phrases the library brought, and the rigid window goes on
// composing where it was.
TEST_F(PhraseLibrary, TheOpenWindowsListTheImportedPhrases)
{
    FschedaRIGID &rigida = apriRigida(1);
    Fscheda2 &flessibile = apriFlessibile(1);
    Fesame &esame = apriEsame(1);
    rigida.CmdAvanzamento->click(); // automatic advance off
    cliccaRiga(rigida.List1, 0);
    ASSERT_EQ(rigida.RTextB1->toPlainText(), "L'alunn# Vecchia: si è inserit# bene. ");
    ASSERT_EQ(rigida.LabINIZIO->text(), "");

    dialogs->clear();
    QTemporaryDir supporto;
    creaFrasi(*db::createDatabase(QDir(supporto.path()).filePath(archivi::Indicatori)), "Nuova");
    ImportaLibreria(m, Libreria::Descrittori, supporto.path());
    EXPECT_EQ(dialogs->texts(), QStringList{"OK, importazione eseguita..."});

    EXPECT_EQ(righe(rigida.List3), QStringList({"Nuova inserimento", "Nuova impegno"}));
    EXPECT_EQ(righe(rigida.List1), QStringList{"Nuova: si è inserit# bene."});
    EXPECT_EQ(rigida.List3->currentRow(), 0);
    EXPECT_EQ(righe(flessibile.List1), QStringList{"Nuova: collabora"});
    EXPECT_EQ(righe(esame.List3), QStringList{"Nuova sicurezza"});
    EXPECT_EQ(righe(esame.List1), QStringList{"Nuova: con sicurezza."});
    EXPECT_EQ(esame.LabINIZIO->text(), "Il candidato ha affrontato il colloquio (Nuova)");
    // The opening words already in the text stay out of it.
    EXPECT_EQ(rigida.LabINIZIO->text(), "");
    cliccaRiga(rigida.List1, 0);
    EXPECT_EQ(rigida.RTextB1->toPlainText(), "L'alunn# Vecchia: si è inserit# bene. Nuova: si è inserit# bene. ");
}

} // namespace
