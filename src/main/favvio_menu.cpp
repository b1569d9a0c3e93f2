// The menu bar of the main window: the tree, the handlers' connections, the items that follow the
// print mode, and the steps the handlers share.

#include "main/favvio.h"

#include "classes/class_lists.h"
#include "main/menu_tree.h"
#include "platform/db/recordset.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "shared/exit.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>

namespace {

// An item whose caption is exactly this string becomes a separator instead of an action.
const QString Separatore = QStringLiteral("-");

} // namespace

// Builds the menu bar from the flat list AlberoMenu returns. A level 1 entry starts a top menu,
// and a level 3 entry goes into the last submenu made. Any other entry goes into the current top
// menu. The name lookups after the loop depend on the items this loop creates and names.
void Favvio::creaMenu()
{
    apriPagina = &QDesktopServices::openUrl;
    QMenu *principale = nullptr;
    QMenu *sottomenu = nullptr;
    for (const VoceMenu &v : AlberoMenu()) {
        if (v.livello == 1) {
            principale = aggiungiMenuPrincipale(v.nome, v.didascalia);
            continue;
        }
        // For example, a level 2 entry marked as a submenu followed by two level 3 entries puts
        // both of those entries inside that submenu.
        QMenu *contenitore = v.livello == 3 ? sottomenu : principale;
        QAction *azione = nullptr;
        if (v.didascalia == Separatore) {
            azione = contenitore->addSeparator();
        } else if (v.sottomenu) {
            // This stays the target for level 3 entries until the next submenu entry replaces it.
            sottomenu = contenitore->addMenu(v.didascalia);
            sottomenu->setObjectName(v.nome);
            azione = sottomenu->menuAction();
        } else {
            azione = contenitore->addAction(v.didascalia);
            // Unavailable until a handler is connected to it.
            azione->setEnabled(false);
        }
        // Every action carries its entry's name, which is how voceMenu finds it later, including
        // separators and submenu actions.
        azione->setObjectName(v.nome);
    }
    // Only the items named in the two variant lists can show a check mark.
    for (const QStringList *gruppo : {&VariantiRigide(), &VariantiFlessibili()})
        for (const QString &nome : *gruppo)
            voceMenu(nome)->setCheckable(true);

    GestoriVoci gestori = {
        {QStringLiteral("mnSicurezza"), [this] { mnSicurezza_Click(); }},
        {QStringLiteral("MnIndirizzi"), [this] { MnIndirizzi_Click(); }},
        {QStringLiteral("mnScegliSC"), [this] { mnScegliSC_Click(); }},
        {QStringLiteral("mnModificaScuola"), [this] { mnModificaScuola_Click(); }},
        {QStringLiteral("mnNuovaSC"), [this] { mnNuovaSC_Click(); }},
        {QStringLiteral("mnEliminaScuola"), [this] { mnEliminaScuola_Click(); }},
        {QStringLiteral("msEsco"), [this] { ChiudiProgramma(m); }},
    };
    // Handlers from the other groups are appended. Each one is connected through EseguiComando and
    // its item is then enabled, so only items with a handler become usable.
    gestori << GestoriFile(*this, m) << GestoriGiudizi(*this, m) << GestoriStampa(*this, m);
    for (const auto &[nome, gestore] : gestori) {
        QAction *azione = voceMenu(nome);
        connect(azione, &QAction::triggered, this, [azione, gestore] { ui::EseguiComando(azione, gestore); });
        azione->setEnabled(true);
    }

    mnFile = menuPrincipale(QStringLiteral("mnFile"));
    MNaggiornamento = mnFile->findChild<QMenu *>(QStringLiteral("MNaggiornamento"));
    mnSicurezza = voceMenu(QStringLiteral("mnSicurezza"));
    MnIndirizzi = voceMenu(QStringLiteral("MnIndirizzi"));
    mnScuola = menuPrincipale(QStringLiteral("mnScuola"));
    mnScegliSC = voceMenu(QStringLiteral("mnScegliSC"));
    mnModificaScuola = voceMenu(QStringLiteral("mnModificaScuola"));
    mnNuovaSC = voceMenu(QStringLiteral("mnNuovaSC"));
    mnEliminaScuola = voceMenu(QStringLiteral("mnEliminaScuola"));
}

// Both the menu and its action take the name, and the menu is recorded in m_menuPrincipali. Its
// enabled state copies m.MenuAbilitati at the moment it is created.
QMenu *Favvio::aggiungiMenuPrincipale(const QString &nome, const QString &didascalia)
{
    QMenu *menu = menuBar()->addMenu(didascalia);
    menu->setObjectName(nome);
    menu->menuAction()->setObjectName(nome);
    m_menuPrincipali.insert(nome, menu);
    menu->menuAction()->setEnabled(m.MenuAbilitati);
    return menu;
}

QAction *Favvio::voceMenu(const QString &nome) const
{
    // findChild searches recursively under the menu bar, so items inside submenus are found too.
    // It returns null when no item has the name.
    return menuBar()->findChild<QAction *>(nome);
}

// Print mode 9 enables mnAttestato and disables mnSche. mnPosGiudizio changes only in mode 9,
// where it is disabled, or when a site is opened, where it is enabled. For example, mode 3 outside
// a site opening leaves mnPosGiudizio as it was.
void Favvio::ImpostaVociModalita(bool aperturaSede)
{
    const auto disponibile = [this](const QString &nome, bool si) {
        voceMenu(nome)->setEnabled(si);
    };
    const bool attestato = m.ModalitaStampa == 9;
    disponibile(QStringLiteral("mnAttestato"), attestato);
    disponibile(QStringLiteral("mnSche"), !attestato);
    if (attestato || aperturaSede)
        disponibile(QStringLiteral("mnPosGiudizio"), !attestato);
}

namespace {

void nessunAlunno(Modscheda2 &m)
{
    m.Risposta = ui::MsgBox(QStringLiteral("Nella classe non ci sono alunni per il periodo corrente."));
}

} // namespace

bool CiSonoAlunni(Modscheda2 &m)
{
    // This needs both an open pupil recordset and at least one row; ClasseAperta below accepts an
    // open recordset even when it is empty.
    if (m.RstAlunni && m.RstAlunni->recordCount() > 0)
        return true;
    nessunAlunno(m);
    return false;
}

bool ClasseAperta(Modscheda2 &m)
{
    if (m.RstAlunni)
        return true;
    nessunAlunno(m);
    return false;
}

void PrimoAlunno(Modscheda2 &m)
{
    db::Recordset &alunni = aperto(m.RstAlunni);
    alunni.moveFirst();
    // The name is built as surname, one space, then first name, each trimmed, and is taken from
    // the first row.
    m.NomeAlunno = Rifila(alunni.text(QStringLiteral("cognome"))) + QLatin1Char(' ')
                   + Rifila(alunni.text(QStringLiteral("nome")));
    SalvaSituazione(m);
    AggiornaBarraStato(m);
}

bool PeriodoFinaleRaggiunto(Modscheda2 &m)
{
    // The flag is raised first so that ControllaSe2Qo3T can only lower it; the result is whatever
    // it leaves.
    m.FlagComune = true;
    ControllaSe2Qo3T(m);
    return m.FlagComune;
}
