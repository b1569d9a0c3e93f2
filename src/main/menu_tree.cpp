/*
 * Describes the main window's menu bar as one flat list of entries in display order, plus the two
 * groups of variant item names. Nesting comes from order: each level-2 entry belongs to the
 * nearest level-1 entry before it, and each level-3 entry belongs to the nearest submenu before
 * it. The small helpers fix the level, the separator caption and the submenu flag, so the table
 * stays readable. Every list is a function-local static built on its first call, and callers
 * always get a reference to that same object.
 */
#include "main/menu_tree.h"

namespace {

// A top menu is the only level-1 entry, so a new top menu must go through this helper and be
// followed by its items.
VoceMenu menu(const char *nome, const QString &didascalia)
{
    return {1, QString::fromUtf8(nome), didascalia};
}

// The level defaults to 2, an item directly under a top menu. Passing 3, as in voce("mnRL1M1",
// ..., 3), places the item inside the submenu that precedes it in the list.
VoceMenu voce(const char *nome, const QString &didascalia, int livello = 2)
{
    return {livello, QString::fromUtf8(nome), didascalia};
}

// The caption "-" is what marks the entry as a separator. The name is still set and must not
// repeat another entry's name; for example "p11" and "qq2" are only object names. Level 3 keeps
// the separator inside a submenu, like "rr2" between the two exam judgements.
VoceMenu separatore(const char *nome, int livello = 2)
{
    return {livello, QString::fromUtf8(nome), QStringLiteral("-")};
}

// The level is fixed at 2, so no helper can build a submenu inside another submenu. Only one level
// of nesting below the top menus can be described.
VoceMenu sottomenu(const char *nome, const QString &didascalia)
{
    return {2, QString::fromUtf8(nome), didascalia, true};
}

} // namespace

// The reference stays valid for the whole run. C++ initialises the static once, even if the first
// calls come from several threads.
const QList<VoceMenu> &AlberoMenu()
{
    // The order is the display order. For example "mnRigido" is followed by its six level-3
    // variants, and the level-2 separator "p11" after them closes that submenu and returns to
    // "Gestione GIUDIZI". There are nine level-1 entries, one per top menu. Names are read with
    // fromUtf8 because some are not ASCII, such as "mnModalità". Handlers are looked up by these
    // names, so renaming an entry leaves its handler unconnected.
    static const QList<VoceMenu> albero = {
        menu("mnFile", QStringLiteral("File")),
        voce("mnexport", QStringLiteral("Esporta classi Zezezavo su floppy o altro")),
        separatore("qq2"),
        voce("mnIMPORT", QStringLiteral("Importa classi Zezezavo da floppy o altro")),
        separatore("p51"),
        voce("mnimportatuttosissi", QStringLiteral("Importa classi da archivio SISSI")),
        separatore("p59"),
        voce("mnAxios", QStringLiteral("Importa classi da archivio AXIOS")),
        separatore("P66"),
        sottomenu("mnNONsissi", QStringLiteral("Archivio NON sissi")),
        voce("mnimpostanonsissi", QStringLiteral("IMPOSTA importazione da archivio NON sissi"), 3),
        voce("mnimportnonsissi", QStringLiteral("IMPORTA classi da archivio NON sissi"), 3),
        separatore("p97"),
        voce("mnexportDescritt", QStringLiteral("Esporta archivio dei DESCRITTORI")),
        separatore("p94"),
        voce("mnIMPORTdescrittori", QStringLiteral("IMPORTA archivio dei descrittori")),
        separatore("pp7"),
        voce("mnExpObiett", QStringLiteral("Esporta archivio OBIETTIVI disciplinari")),
        separatore("pp8"),
        voce("mnIportObiet", QStringLiteral("IMPORTA archivio obiettivi disciplinari")),
        separatore("P73"),
        voce("mnSicurezza", QStringLiteral("Salva copia di SICUREZZA")),
        separatore("p49"),
        sottomenu("MNaggiornamento", QStringLiteral("Update-Aggiorna")),
        voce("MnNumeroCampi", QStringLiteral("Aggiorna il numero dei campi"), 3),
        voce("MnIndirizzi", QStringLiteral("Importa classi OLD"), 3),
        separatore("p58"),
        voce("msEsco", QStringLiteral("Esci")),

        menu("mnScuola", QStringLiteral("Gestione SCUOLA")),
        voce("mnScegliSC", QStringLiteral("Seleziona altra Scuola o Sede")),
        separatore("p1"),
        voce("mnModificaScuola", QStringLiteral("Modifica i Dati della scuola")),
        separatore("p2"),
        voce("mnNuovaSC", QStringLiteral("Inserisci Nuova Scuola o Sede")),
        separatore("p3"),
        voce("mnEliminaScuola", QStringLiteral("Elimina Scuola o Sede")),
        separatore("p65"),
        voce("mnFirma", QStringLiteral("Come inserire firma autografa Dirigente")),

        menu("mnClassi", QStringLiteral("Gestione CLASSI")),
        voce("mnScegliClasse", QStringLiteral("Seleziona Classe")),
        separatore("p4"),
        voce("mnNuovaClasse", QStringLiteral("Crea Nuova Classe")),
        separatore("p5"),
        voce("mnSpostaAlun", QStringLiteral("Sposta alunni in classe superiore")),
        separatore("p6"),
        voce("mnElimina", QStringLiteral("Elimina classi")),
        separatore("p7"),
        voce("mnTriQuadr", QStringLiteral("Passa ad altro Tri/Quadrimestre")),
        separatore("p85"),
        voce("mnAnnoScol", QStringLiteral("Passa ad altro Anno Scolastico")),
        separatore("p60"),
        voce("mndatascrut", QStringLiteral("Inserisci DATA dello SCRUTINIO")),
        separatore("rr6"),
        voce("mndataesame", QStringLiteral("Inserisci data per doc. ESAME")),

        menu("mnalunni", QStringLiteral("Gestione ALUNNI")),
        voce("mnTabAlunni", QStringLiteral("Aggiorna dati personali alunni")),
        separatore("p8"),
        voce("mn2o3quqdtrim", QStringLiteral("Crea archivio per 2° T/Q e 3° T")),
        separatore("p10"),
        voce("mnListaAlunni", QStringLiteral("Seleziona alunno")),

        menu("mndiscip", QStringLiteral("Gestione DISCIPLINE")),
        voce("mndiscipline2", QStringLiteral("Modifica numero, nome e ordine")),
        separatore("p50"),
        voce("obinscheda", QStringLiteral("Modifica OBIETTIVI delle discipline")),

        menu("mngiudizi", QStringLiteral("Gestione GIUDIZI")),
        sottomenu("mnRigido", QStringLiteral("Scrivi GLOBALE con Mod Rigido")),
        voce("mnRL1M1", QStringLiteral("descrittori: Livello 1 Modo 1"), 3),
        voce("mnRL1M2", QStringLiteral("descrittori: Livello 1 Modo 2"), 3),
        voce("mnRL1M3", QStringLiteral("descrittori: Livello 1 Modo 3"), 3),
        voce("mnRL2M1", QStringLiteral("descrittori: Livello 2 Modo 1"), 3),
        voce("mnRL2M2", QStringLiteral("descrittori: Livello 2 Modo 2"), 3),
        voce("mnRL2M3", QStringLiteral("descrittori: Livello 2 Modo 3"), 3),
        separatore("p11"),
        sottomenu("mnFlessibile", QStringLiteral("Scrivi GLOBALE con Mod Flessibile")),
        voce("mnFL1M1", QStringLiteral("descrittori: Modo 1"), 3),
        voce("mnFL1M2", QStringLiteral("descrittori: Modo 2"), 3),
        voce("mnFL1M3", QStringLiteral("descrittori: Modo 3"), 3),
        separatore("p12"),
        voce("mndiscipline", QStringLiteral("Inserisci Valutazioni Disciplinari")),
        separatore("p81"),
        voce("mnValRel", QStringLiteral("Scrivi giudizi di Religione o AAIRC")),
        separatore("p93"),
        voce("mngrigliadisc", QStringLiteral("Mostra GRIGLIA delle valutaz. disciplinari")),
        separatore("p88"),
        voce("mnAmmissione", QStringLiteral("Scrivi giudizi di ammissione all'esame")),
        separatore("rr1"),
        sottomenu("mnesame", QStringLiteral("Scrivi giudizi colloquio e/o finale d'esame")),
        voce("mngiudizcolloqu", QStringLiteral("Giudizio colloquio"), 3),
        separatore("rr2", 3),
        voce("giudizfinale", QStringLiteral("Giudizio finale"), 3),
        separatore("p82"),
        voce("mngiudiziorient", QStringLiteral("Scrivi Consigli Orientativi")),
        separatore("p76"),
        voce("mncertificazione", QStringLiteral("Crea CERTIFICAZIONE delle competenze")),

        menu("mnstampa", QStringLiteral("Gestione STAMPA")),
        voce("mnAttestato", QStringLiteral("Stampa ATTESTATO")),
        separatore("p13"),
        voce("mnSche", QStringLiteral("Stampa SCHEDA")),
        separatore("p14"),
        voce("mnStampaVerbale", QStringLiteral("Stampa VERBALE d'esame, mod. e/o testi")),
        separatore("rr5"),
        voce("mnverbesamepscritte", QStringLiteral("Stampa VERBALE esame prove scritte")),
        separatore("p15"),
        voce("mnGrigliaVoti", QStringLiteral("Stampa GRIGLIA delle valutaz. discipl.")),
        separatore("p38"),
        voce("mnTuttiGiudizi", QStringLiteral("Stampa TUTTI i giudizi globali")),
        separatore("P72"),
        voce("mnstampaREL", QStringLiteral("Stampa attestati di RELIGIONE o AAIRC")),
        separatore("p47"),
        sottomenu("mnstampacertif", QStringLiteral("Stampa certificazione delle competenze")),
        voce("mnCertifA4", QStringLiteral("Formato A4 - 1 pagina"), 3),
        separatore("p71", 3),
        voce("mnCertifA3", QStringLiteral("Formato A3 - 1 pag. + descrizione livelli"), 3),
        separatore("r1"),
        voce("mnstgiuorienta", QStringLiteral("Stampa Consigli Orientativi")),
        separatore("p76aa"),
        sottomenu("mnLibrone", QStringLiteral("Stampa Certificati per il LIBRONE")),
        voce("libroneMin", QStringLiteral("Certificato minimo"), 3),
        separatore("pp1", 3),
        voce("libroneMax", QStringLiteral("Certificato completo"), 3),
        separatore("pp4"),
        sottomenu("MNTABELL", QStringLiteral("Stampa TABELLONE")),
        voce("tabA4", QStringLiteral("in formato A4"), 3),
        separatore("pp2", 3),
        voce("tabA3", QStringLiteral("in formato A3"), 3),
        separatore("r6"),
        sottomenu("MNTABELLONEESAME", QStringLiteral("Stampa TABELLONE ESAME")),
        voce("mntabesameA4", QStringLiteral("in formato A4"), 3),
        separatore("R7", 3),
        voce("mntabesameA3", QStringLiteral("in formato A3"), 3),
        separatore("pr5"),
        voce("mnDiploma", QStringLiteral("Stampa DIPLOMA d'esame")),
        separatore("pp6"),
        voce("mnSTdescritRig", QStringLiteral("Stampa DESCRITTORI Rigid.")),
        separatore("p27"),
        voce("mnSTdescritFles", QStringLiteral("Stampa DESCRITTORI Flessib.")),
        separatore("rr7"),
        voce("mnstampadescritesame", QStringLiteral("Stampa descrittori ESAME")),
        separatore("p28"),
        sottomenu("mnOpzioni", QStringLiteral("OPZIONI DI STAMPA")),
        voce("mnModalità", QStringLiteral("Scegli MODALITA' di STAMPA"), 3),
        voce("mnPosGiudizio", QStringLiteral("Opzioni giudizio GLOBALE"), 3),
        voce("mnPosVerbale", QStringLiteral("Opzioni VERBALE d'esame"), 3),
        voce("mnprimapag", QStringLiteral("Opzioni PRIMA pagina"), 3),

        menu("mnIndicatori", QStringLiteral("Gestione DESCRITTORI")),
        voce("mnNewRigid", QStringLiteral("Aggiorna Mod. Rigido")),
        separatore("p22"),
        voce("mnNewFlessibile", QStringLiteral("Aggiorna Mod. Flessibile")),
        separatore("rr3"),
        sottomenu("mnesameagg", QStringLiteral("Aggiorna descrittori ESAME")),
        voce("mnColloquioagg", QStringLiteral("Colloquio esame"), 3),
        separatore("rr4", 3),
        voce("mnfinaleagg", QStringLiteral("Giudizio finale esame"), 3),

        menu("mnhelp", QStringLiteral("     ?")),
        voce("mnguida", QStringLiteral("Mostra la Guida")),
        separatore("p83"),
        voce("mnavvioguidato", QStringLiteral("Parti con 'Avvio guidato'")),
        separatore("p64"),
        voce("mnVers", QStringLiteral("Versione")),
    };
    // Every call returns the same list instance, so comparing addresses or keeping the reference
    // is valid.
    return albero;
}

// These are the six level-3 names under "mnRigido" in the tree above. An item added to that
// submenu is not part of the group until its name is added here too.
const QStringList &VariantiRigide()
{
    // The spelling must match the item names exactly, because the check mark is matched by name.
    static const QStringList varianti = {QStringLiteral("mnRL1M1"), QStringLiteral("mnRL1M2"),
                                         QStringLiteral("mnRL1M3"), QStringLiteral("mnRL2M1"),
                                         QStringLiteral("mnRL2M2"), QStringLiteral("mnRL2M3")};
    return varianti;
}

// These are the three level-3 names under "mnFlessibile". They form a separate group, so checking
// one of them leaves the check mark on a rigid variant untouched.
const QStringList &VariantiFlessibili()
{
    // The spelling must match the item names exactly, or an item would fall outside its group.
    static const QStringList varianti = {QStringLiteral("mnFL1M1"), QStringLiteral("mnFL1M2"),
                                         QStringLiteral("mnFL1M3")};
    return varianti;
}

