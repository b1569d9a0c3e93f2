/*
 * Compares the main window's menu bar with a written tree and checks the enable rules other code
 * applies to it. descrivi walks the bar recursively and turns each action into one indented text
 * line; it also collects the items below the top level that have no submenu. The first test joins
 * those lines and compares them with Albero, then checks each collected item's enabled state and
 * empty shortcut. The other tests drive the menu lock helpers on the top menus and
 * ImpostaVociModalita on three print items, and check that opening a site applies the stored print
 * mode in the same way.
 */
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace {

// The bar as designed: one line per menu or item, indented by level; a separator is "-", a
// submenu ends with ">", an item with a check mark (off at start) with "[ ]".
const char *const Albero = R"(mnFile "File"
  mnexport "Esporta classi Zezezavo su floppy o altro"
  qq2 -
  mnIMPORT "Importa classi Zezezavo da floppy o altro"
  p51 -
  mnimportatuttosissi "Importa classi da archivio SISSI"
  p59 -
  mnAxios "Importa classi da archivio AXIOS"
  P66 -
  mnNONsissi "Archivio NON sissi" >
    mnimpostanonsissi "IMPOSTA importazione da archivio NON sissi"
    mnimportnonsissi "IMPORTA classi da archivio NON sissi"
  p97 -
  mnexportDescritt "Esporta archivio dei DESCRITTORI"
  p94 -
  mnIMPORTdescrittori "IMPORTA archivio dei descrittori"
  pp7 -
  mnExpObiett "Esporta archivio OBIETTIVI disciplinari"
  pp8 -
  mnIportObiet "IMPORTA archivio obiettivi disciplinari"
  P73 -
  mnSicurezza "Salva copia di SICUREZZA"
  p49 -
  MNaggiornamento "Update-Aggiorna" >
    MnNumeroCampi "Aggiorna il numero dei campi"
    MnIndirizzi "Importa classi OLD"
  p58 -
  msEsco "Esci"
mnScuola "Gestione SCUOLA"
  mnScegliSC "Seleziona altra Scuola o Sede"
  p1 -
  mnModificaScuola "Modifica i Dati della scuola"
  p2 -
  mnNuovaSC "Inserisci Nuova Scuola o Sede"
  p3 -
  mnEliminaScuola "Elimina Scuola o Sede"
  p65 -
  mnFirma "Come inserire firma autografa Dirigente"
mnClassi "Gestione CLASSI"
  mnScegliClasse "Seleziona Classe"
  p4 -
  mnNuovaClasse "Crea Nuova Classe"
  p5 -
  mnSpostaAlun "Sposta alunni in classe superiore"
  p6 -
  mnElimina "Elimina classi"
  p7 -
  mnTriQuadr "Passa ad altro Tri/Quadrimestre"
  p85 -
  mnAnnoScol "Passa ad altro Anno Scolastico"
  p60 -
  mndatascrut "Inserisci DATA dello SCRUTINIO"
  rr6 -
  mndataesame "Inserisci data per doc. ESAME"
mnalunni "Gestione ALUNNI"
  mnTabAlunni "Aggiorna dati personali alunni"
  p8 -
  mn2o3quqdtrim "Crea archivio per 2° T/Q e 3° T"
  p10 -
  mnListaAlunni "Seleziona alunno"
mndiscip "Gestione DISCIPLINE"
  mndiscipline2 "Modifica numero, nome e ordine"
  p50 -
  obinscheda "Modifica OBIETTIVI delle discipline"
mngiudizi "Gestione GIUDIZI"
  mnRigido "Scrivi GLOBALE con Mod Rigido" >
    mnRL1M1 "descrittori: Livello 1 Modo 1" [ ]
    mnRL1M2 "descrittori: Livello 1 Modo 2" [ ]
    mnRL1M3 "descrittori: Livello 1 Modo 3" [ ]
    mnRL2M1 "descrittori: Livello 2 Modo 1" [ ]
    mnRL2M2 "descrittori: Livello 2 Modo 2" [ ]
    mnRL2M3 "descrittori: Livello 2 Modo 3" [ ]
  p11 -
  mnFlessibile "Scrivi GLOBALE con Mod Flessibile" >
    mnFL1M1 "descrittori: Modo 1" [ ]
    mnFL1M2 "descrittori: Modo 2" [ ]
    mnFL1M3 "descrittori: Modo 3" [ ]
  p12 -
  mndiscipline "Inserisci Valutazioni Disciplinari"
  p81 -
  mnValRel "Scrivi giudizi di Religione o AAIRC"
  p93 -
  mngrigliadisc "Mostra GRIGLIA delle valutaz. disciplinari"
  p88 -
  mnAmmissione "Scrivi giudizi di ammissione all'esame"
  rr1 -
  mnesame "Scrivi giudizi colloquio e/o finale d'esame" >
    mngiudizcolloqu "Giudizio colloquio"
    rr2 -
    giudizfinale "Giudizio finale"
  p82 -
  mngiudiziorient "Scrivi Consigli Orientativi"
  p76 -
  mncertificazione "Crea CERTIFICAZIONE delle competenze"
mnstampa "Gestione STAMPA"
  mnAttestato "Stampa ATTESTATO"
  p13 -
  mnSche "Stampa SCHEDA"
  p14 -
  mnStampaVerbale "Stampa VERBALE d'esame, mod. e/o testi"
  rr5 -
  mnverbesamepscritte "Stampa VERBALE esame prove scritte"
  p15 -
  mnGrigliaVoti "Stampa GRIGLIA delle valutaz. discipl."
  p38 -
  mnTuttiGiudizi "Stampa TUTTI i giudizi globali"
  P72 -
  mnstampaREL "Stampa attestati di RELIGIONE o AAIRC"
  p47 -
  mnstampacertif "Stampa certificazione delle competenze" >
    mnCertifA4 "Formato A4 - 1 pagina"
    p71 -
    mnCertifA3 "Formato A3 - 1 pag. + descrizione livelli"
  r1 -
  mnstgiuorienta "Stampa Consigli Orientativi"
  p76aa -
  mnLibrone "Stampa Certificati per il LIBRONE" >
    libroneMin "Certificato minimo"
    pp1 -
    libroneMax "Certificato completo"
  pp4 -
  MNTABELL "Stampa TABELLONE" >
    tabA4 "in formato A4"
    pp2 -
    tabA3 "in formato A3"
  r6 -
  MNTABELLONEESAME "Stampa TABELLONE ESAME" >
    mntabesameA4 "in formato A4"
    R7 -
    mntabesameA3 "in formato A3"
  pr5 -
  mnDiploma "Stampa DIPLOMA d'esame"
  pp6 -
  mnSTdescritRig "Stampa DESCRITTORI Rigid."
  p27 -
  mnSTdescritFles "Stampa DESCRITTORI Flessib."
  rr7 -
  mnstampadescritesame "Stampa descrittori ESAME"
  p28 -
  mnOpzioni "OPZIONI DI STAMPA" >
    mnModalità "Scegli MODALITA' di STAMPA"
    mnPosGiudizio "Opzioni giudizio GLOBALE"
    mnPosVerbale "Opzioni VERBALE d'esame"
    mnprimapag "Opzioni PRIMA pagina"
mnIndicatori "Gestione DESCRITTORI"
  mnNewRigid "Aggiorna Mod. Rigido"
  p22 -
  mnNewFlessibile "Aggiorna Mod. Flessibile"
  rr3 -
  mnesameagg "Aggiorna descrittori ESAME" >
    mnColloquioagg "Colloquio esame"
    rr4 -
    mnfinaleagg "Giudizio finale esame"
mnhelp "     ?"
  mnguida "Mostra la Guida"
  p83 -
  mnavvioguidato "Parti con 'Avvio guidato'"
  p64 -
  mnVers "Versione"
)";

// Items that cannot be chosen yet: the one created unavailable, and those whose window comes with
// a later part of the program.
const QStringList NonDisponibili = {
    "mnavvioguidato"};

// The class and pupil items and the archive upgrade are made available by the class code; the
// three items that follow the print mode are tested on their own.
const QStringList FuoriControllo = {"mnScegliClasse", "mnNuovaClasse",     "mnSpostaAlun",  "mnElimina",
                                    "mnTriQuadr",     "mnAnnoScol",        "mnTabAlunni",   "mn2o3quqdtrim",
                                    "mnListaAlunni",  "MnNumeroCampi",     "mnAttestato"};

// Recursion indents two spaces per level. A separator gets " -" and no text, a submenu gets " >"
// only below the top level, and a checkable item gets a check mark. For example, mnNONsissi at
// level 1 gives two spaces, its name, its text and " >", and its children follow at level 2 with
// four spaces. Only items below the top level that have no submenu go into voci, so top menus and
// submenu headers are left out.
void descrivi(const QList<QAction *> &azioni, int livello, QStringList &righe, QList<QAction *> &voci)
{
    for (QAction *a : azioni) {
        QString riga = QString(livello * 2, ' ') + a->objectName();
        if (a->isSeparator()) {
            righe << riga + " -";
            continue;
        }
        riga += " \"" + a->text() + "\"";
        if (a->menu() && livello > 0)
            riga += " >";
        if (a->isCheckable())
            riga += a->isChecked() ? " [x]" : " [ ]";
        righe << riga;
        if (a->menu())
            descrivi(a->menu()->actions(), livello + 1, righe, voci);
        else if (livello > 0)
            voci << a;
    }
}

class MenuTree : public DatiAvvio {
protected:
    // The fixture is prepared before the main window is fetched; no pupils are loaded, unlike
    // avviaConAlunni.
    Favvio &finestra()
    {
        prepara();
        return m->finestra<Favvio>();
    }
};

TEST_F(MenuTree, BarHasTheDesignedTreeAndOnlyWorkingItemsCanBeChosen)
{
    Favvio &f = finestra();
    QStringList righe;
    QList<QAction *> voci;
    descrivi(f.menuBar()->actions(), 0, righe, voci);
    // A newline is appended to the joined lines because the raw string Albero ends with one before
    // its closing delimiter.
    EXPECT_EQ(righe.join('\n') + '\n', QString::fromUtf8(Albero));

    // Items set by other code are skipped. Every other item must be enabled unless it is listed as
    // not available, and no item may have a shortcut.
    for (QAction *voce : voci) {
        if (FuoriControllo.contains(voce->objectName()))
            continue;
        EXPECT_EQ(voce->isEnabled(), !NonDisponibili.contains(voce->objectName())) << voce->objectName().toStdString();
        EXPECT_TRUE(voce->shortcut().isEmpty());
    }
    // Submenu headers are not collected by descrivi, so they are checked here one by one.
    for (const char *sottomenu : {"mnNONsissi", "MNaggiornamento", "mnRigido", "mnFlessibile", "mnesame"})
        EXPECT_TRUE(f.voceMenu(sottomenu)->isEnabled()) << sottomenu;
}

TEST_F(MenuTree, LockTogglesTheNineTopMenusAndNothingElse)
{
    Favvio &f = finestra();
    QStringList principali;
    for (QAction *a : f.menuBar()->actions())
        principali << a->objectName();
    // The top menus are compared with MenuPrincipali as sets, so their order on the bar does not
    // matter.
    EXPECT_EQ(QSet<QString>(principali.begin(), principali.end()),
              QSet<QString>(MenuPrincipali().begin(), MenuPrincipali().end()));

    QMap<QAction *, bool> prima;
    // Records the enabled state of every action found among the bar's descendants that is not a
    // top-level action, to show that the lock never touches them.
    for (QAction *a : f.menuBar()->findChildren<QAction *>())
        if (!f.menuBar()->actions().contains(a))
            prima.insert(a, a->isEnabled());
    const auto voci = [&] {
        QMap<QAction *, bool> ora;
        for (QAction *a : prima.keys())
            ora.insert(a, a->isEnabled());
        return ora;
    };
    const auto principaliAbilitati = [&](bool attesi) {
        for (QAction *a : f.menuBar()->actions())
            EXPECT_EQ(a->isEnabled(), attesi) << a->objectName().toStdString();
    };

    // The fixture itself is passed as the window that takes and then releases the lock.
    DisabilitaMenu(*m, this);
    principaliAbilitati(false);
    EXPECT_EQ(voci(), prima);
    AbilitaMenu(*m, this);
    principaliAbilitati(true);
    EXPECT_EQ(voci(), prima);
}

// ImpostaVociModalita sets the certificate, report card and global judgement items from
// ModalitaStampa and from whether a site is being opened.
TEST_F(MenuTree, ThreePrintItemsFollowThePrintMode)
{
    Favvio &f = finestra();
    const auto stato = [&] {
        return QStringList{f.voceMenu("mnAttestato")->isEnabled() ? "attestato" : "",
                           f.voceMenu("mnSche")->isEnabled() ? "scheda" : "",
                           f.voceMenu("mnPosGiudizio")->isEnabled() ? "globale" : ""};
    };
    struct Caso {
        qint16 modalita;
        bool aperturaSede;
        bool globalePrima;
        QStringList atteso;
    };
    // With ModalitaStampa 9, only the certificate item is enabled, whether or not a site is
    // opening. With 0 and a site opening, the report card and global items are enabled. With 15
    // and no site opening, the global item keeps the state set just before the call.
    for (const Caso &c : {Caso{9, true, true, {"attestato", "", ""}}, Caso{9, false, true, {"attestato", "", ""}},
                          Caso{0, true, true, {"", "scheda", "globale"}},
                          Caso{15, false, false, {"", "scheda", ""}},
                          Caso{15, false, true, {"", "scheda", "globale"}}}) {
        m->ModalitaStampa = c.modalita;
        // The global item's state is set before each call, so the last two cases show whether the
        // call left it unchanged.
        f.voceMenu("mnPosGiudizio")->setEnabled(c.globalePrima);
        f.ImpostaVociModalita(c.aperturaSede);
        EXPECT_EQ(stato(), c.atteso) << c.modalita << ' ' << c.aperturaSede << ' ' << c.globalePrima;
    }
}

TEST_F(MenuTree, OpeningASiteSetsThePrintItemsFromItsStoredMode)
{
    // The stored mode is written into the school database file before start-up, so the window must
    // read 9 from it while opening.
    copiaDati(dati);
    db::openDatabase(db::resolveFile(dati, archivi::Scuola))->execute("UPDATE scuola SET stampacome = 9");
    Favvio &f = avvia();
    ASSERT_TRUE(avviato);
    EXPECT_TRUE(f.voceMenu("mnAttestato")->isEnabled());
    EXPECT_FALSE(f.voceMenu("mnSche")->isEnabled());
    EXPECT_FALSE(f.voceMenu("mnPosGiudizio")->isEnabled());

    // After the stored mode changes to 3, reopening the site must disable the certificate item
    // again.
    m->DBScuola->execute("UPDATE scuola SET stampacome = 3");
    f.ApriSCUOLA();
    EXPECT_FALSE(f.voceMenu("mnAttestato")->isEnabled());
}

} // namespace
