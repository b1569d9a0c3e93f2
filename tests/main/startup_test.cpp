/*
 * Tests the start window Favvio by driving its widgets: the first start on an empty folder,
 * entering and changing passwords, choosing, adding and deleting sites, falling back to the first
 * site, data that cannot start the program, and backup and import from the menu. The File and
 * Scuola menus are enabled only while a site is open, so menuAperti and menuChiusi stand in for
 * "logged in" and "waiting". entra types a password and presses ENTRA, and scegli selects a site
 * and runs the combo's click handler. improntaDeiFile hashes a folder so a test can prove the data
 * files did not change. StartupTest reads stored values through new connections, so the checks see
 * what is on disk.
 */
#include "common/screens.h"
#include "common/write_failures.h"
#include "main/backup_frame.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/old_import.h"
#include "main/password.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "main/sites.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "platform/ui/screen.h"
#include "shared/window_services.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

const QString ScuolaDiRiserva = QStringLiteral("ScuolaDiRiserva");

// True only when both menus are enabled.
bool menuAperti(Favvio &f)
{
    return f.menuPrincipale("mnFile")->menuAction()->isEnabled() &&
           f.menuPrincipale("mnScuola")->menuAction()->isEnabled();
}

// True only when both menus are disabled; a mix of enabled and disabled fails both this check and
// menuAperti.
bool menuChiusi(Favvio &f)
{
    return !f.menuPrincipale("mnFile")->menuAction()->isEnabled() &&
           !f.menuPrincipale("mnScuola")->menuAction()->isEnabled();
}

// The frame reads the box when the button is pressed, so the text is set before the press.
void entra(Favvio &f, const QString &password)
{
    f.Frame3->TXTpassword->setText(password);
    PremiPulsante(*f.Frame3->CmdEntra);
}

// The handler is called directly after the text is set, rather than left to a signal of the combo.
void scegli(Favvio &f, const QString &alias)
{
    f.Frame6->Combo2->setCurrentText(alias);
    f.Combo2_Click();
}

// Feeds the name and then the bytes of each file, in name order, into one SHA-256 digest. Adding,
// removing or renaming a file, or changing any byte, changes the result. Subfolders are not
// included, because only QDir::Files is listed.
QByteArray improntaDeiFile(const QString &cartella)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QFileInfo &file : QDir(cartella).entryInfoList(QDir::Files, QDir::Name)) {
        QFile f(file.filePath());
        f.open(QIODevice::ReadOnly);
        h.addData(file.fileName().toUtf8());
        h.addData(f.readAll());
    }
    return h.result();
}

class StartupTest : public DatiAvvio {
protected:
    // Opens its own connection to the school archive, so it reads what is on disk and not the
    // recordsets the program holds. COLLATE BINARY keeps "Nord" and "NORD" apart, and the value
    // comes from the first matching row.
    QVariant campo(const QString &alias, const QString &nome)
    {
        return db::openDatabase(db::resolveFile(dati, archivi::Scuola))
            ->openRecordset("SELECT * FROM scuola WHERE aliassede = ? COLLATE BINARY", {alias})
            ->value(nome);
    }
    // Reads the last site recorded in the ultsede table, on a new connection.
    QString ultimaSede()
    {
        return db::openDatabase(db::resolveFile(dati, archivi::Scuola))->openRecordset("ultsede")->text("ultimasede");
    }
};

TEST_F(StartupTest, FirstStartOnAnEmptyFolderAsksThePasswordOfTheReservedSite)
{
    Favvio &f = avvia();
    ASSERT_TRUE(avviato) << dialogs->texts().join('\n').toStdString();

    // A first start on an empty folder creates all five archives.
    for (const QString &archivio : {archivi::Valutazioni, archivi::Scuola, archivi::Indicatori, archivi::Obiettivi,
                                    archivi::MediaVoti})
        EXPECT_TRUE(QFileInfo::exists(m->percorsoDati(archivio))) << archivio.toStdString();
    EXPECT_TRUE(m->DBValutazioni->hasTable("1A_2026_27_ScuolaDiRiserva"));
    // The reserved site's password is stored as a hash, not as plain text.
    EXPECT_TRUE(EHashPassword(campo(ScuolaDiRiserva, "camponullo").toString()));
    // The only dialog is the first backup's notice, because the backup folder did not exist yet.
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Copia di sicurezza creata nella cartella " + backup + "."));
    EXPECT_TRUE(QFileInfo::exists(backup + "/DBscuola.mdb"));

    // The window lies within the screen area and is at most 8 pixels narrower than it.
    EXPECT_TRUE(ui::AreaSchermo().contains(f.frameGeometry()));
    EXPECT_GE(f.width() + 8, ui::AreaSchermo().width());
    EXPECT_FALSE(f.Frame3->isHidden());
    EXPECT_EQ(f.Frame3->title(), "Inserisci la password e... ENTRA");
    EXPECT_TRUE(f.Frame3->TXTverificaPass->isHidden());
    EXPECT_TRUE(f.Frame6->isHidden());
    EXPECT_TRUE(f.Frame13->isHidden());
    EXPECT_TRUE(menuChiusi(f));
    EXPECT_EQ(f.Label2->text(), "Scuola Primaria   1A_2026_27_ScuolaDiRiserva   1° QUADRIMESTRE   Alunno: ");
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_EQ(m->CodiceAnno, "2026_27");
    EXPECT_EQ(m->AnnoCorso, 1);
    EXPECT_EQ(m->SceltaAttestato, 9);
    EXPECT_EQ(f.Frame6->Text3->text(), "SCUOLA DI ESEMPIO");

    // Entering the password opens the menus, empties the box and records the reserved site as the
    // last one used.
    entra(f, "zuvoxa");
    EXPECT_TRUE(f.Frame3->isHidden());
    EXPECT_TRUE(menuAperti(f));
    EXPECT_TRUE(f.Frame3->TXTpassword->text().isEmpty());
    EXPECT_EQ(ultimaSede(), ScuolaDiRiserva);
}

TEST_F(StartupTest, ChosenSiteNeedsItsPasswordAndIsReopenedAtTheNextStart)
{
    copiaDati(dati);
    Favvio &f = avvia();
    aggiungiSedeConClasse("Nord", "3B_2025_26_Nord", "Scuola Secondaria di I grado");
    entra(f, "zuvoxa");

    f.mnScegliSC->trigger();
    EXPECT_FALSE(f.Frame6->isHidden());
    EXPECT_TRUE(menuChiusi(f));
    EXPECT_EQ(f.Frame6->Label4->text(), "Seleziona un'altra scuola già in archivio");
    // The archive has two sites, but the combo holds one entry.
    ASSERT_EQ(f.Frame6->Combo2->count(), 1); // the reserved site is never listed
    scegli(f, "Nord");
    EXPECT_EQ(f.Frame6->Text3->text(), "SCUOLA NORD");
    PremiPulsante(*f.Frame6->CmdOK);
    ASSERT_TRUE(f.attesaPassword());
    EXPECT_EQ(f.attesaPassword()->sede, "Nord");
    EXPECT_TRUE(f.Frame6->isHidden());
    EXPECT_EQ(f.Frame3->title(), "Inserisci la password della sede SELEZIONATA...");
    EXPECT_TRUE(f.Frame3->CmdCambioPass->isHidden());

    dialogs->clear();
    // The password is case-sensitive: the wrong case is refused, the box is emptied and the
    // current site stays the reserved one.
    entra(f, "Zuvoxa");
    EXPECT_EQ(dialogs->texts(), QStringList({"La password non è corretta. Riprova."}));
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_TRUE(f.Frame3->TXTpassword->text().isEmpty());
    EXPECT_TRUE(menuChiusi(f));

    // The entry is trimmed, so blanks around a correct password are accepted.
    entra(f, " zuvoxa ");
    EXPECT_EQ(m->AliasSede, "Nord");
    EXPECT_EQ(m->GradoScuola, "Scuola Secondaria di I grado");
    EXPECT_TRUE(f.Frame3->isHidden());
    EXPECT_TRUE(menuAperti(f));
    EXPECT_FALSE(f.attesaPassword());

    // The restart reopens the last site but asks for its password again, with the menus closed
    // until then.
    Favvio &g = riavvia();
    EXPECT_TRUE(avviato);
    EXPECT_TRUE(dialogs->texts().isEmpty()); // the backup folder is there: no first backup
    EXPECT_EQ(m->AliasSede, "Nord");
    EXPECT_FALSE(g.Frame3->isHidden());
    EXPECT_TRUE(menuChiusi(g));
    entra(g, "zuvoxa");
    EXPECT_TRUE(menuAperti(g));
}

TEST_F(StartupTest, PasswordChangesInTwoSteps)
{
    copiaDati(dati);
    Favvio &f = avvia();
    FramePassword &p = *f.Frame3;
    // The first press switches the frame to the change: ENTRA is hidden and the box for the
    // previous password appears.
    PremiPulsante(*p.CmdCambioPass);
    EXPECT_TRUE(p.CmdEntra->isHidden());
    EXPECT_FALSE(p.TXTverificaPass->isHidden());
    EXPECT_EQ(p.CmdCambioPass->text(), "Scrivi in alto la nuova password; sotto, quella precedente, poi clicca qui");

    dialogs->clear();
    p.TXTpassword->setText(" Nuova1 ");
    // The previous-password box is not trimmed the way the ENTRA box is: "zuvoxa " fails here,
    // while "zuvoxa" passes below.
    p.TXTverificaPass->setText("zuvoxa ");
    PremiPulsante(*p.CmdCambioPass);
    EXPECT_EQ(dialogs->texts(), QStringList({"La password precedente non è corretta. Riprova"}));
    EXPECT_TRUE(p.CmdEntra->isHidden());

    // A blank new password would let an empty box open the site.
    dialogs->clear();
    p.TXTpassword->setText("   ");
    p.TXTverificaPass->setText("zuvoxa");
    PremiPulsante(*p.CmdCambioPass);
    EXPECT_EQ(dialogs->texts(), QStringList({"La nuova password non può essere vuota: scrivila nella casella in alto, "
                                             "poi clicca di nuovo qui."}));
    EXPECT_TRUE(p.CmdEntra->isHidden());
    // The refused blank password left the stored hash untouched.
    EXPECT_TRUE(PasswordCorrisponde(campo(ScuolaDiRiserva, "camponullo").toString(), false, "zuvoxa"));

    p.TXTpassword->setText(" Nuova1 ");
    PremiPulsante(*p.CmdCambioPass);
    EXPECT_EQ(p.CmdCambioPass->text(), "Cambio la PASSWORD");
    EXPECT_TRUE(p.TXTverificaPass->isHidden());
    EXPECT_FALSE(p.CmdEntra->isHidden());
    // The new password is stored trimmed, and the frame returns to the entry step with ENTRA
    // visible again.
    EXPECT_TRUE(PasswordCorrisponde(campo(ScuolaDiRiserva, "camponullo").toString(), false, "Nuova1"));
    PremiPulsante(*p.CmdEntra); // the new password is still in the box
    EXPECT_TRUE(menuAperti(f));
}

// A site of older data with an empty password: an empty box does not open it; the frame moves to
// the change, at start-up and for a site picked in the site frame alike.
TEST_F(StartupTest, AnEmptyPasswordIsSetBeforeTheSiteOpens)
{
    const QString avviso = "Questa sede non ha una password, e senza password non si entra: scegline una. Scrivila "
                           "nella casella in alto, lascia vuota la casella sotto (la password precedente, che non "
                           "c'è) e clicca il pulsante; poi clicca ENTRA.";
    prepara();
    aggiungiSedeConClasse("Nord", "3B_2025_26_Nord");
    m->DBScuola->execute("UPDATE scuola SET camponullo = ''");
    ChiudiArchivi(*m);
    // With the backup folder in place, the start shows no backup notice, so the only dialog
    // counted is the warning.
    QDir().mkpath(backup);
    Favvio &f = avvia();
    ASSERT_TRUE(avviato);
    FramePassword &p = *f.Frame3;

    // An empty box shows the warning and moves the frame to the second step of the change instead
    // of opening the site.
    entra(f, "");
    ControllaSchermo(f, "Favvio_senza_password");
    EXPECT_EQ(dialogs->texts(), QStringList({avviso}));
    EXPECT_TRUE(menuChiusi(f));
    EXPECT_TRUE(p.CmdEntra->isHidden());
    EXPECT_FALSE(p.TXTverificaPass->isHidden());
    EXPECT_EQ(p.CmdCambioPass->text(), FramePassword::CambioSecondoPasso);
    p.TXTpassword->setText("Prima1");
    PremiPulsante(*p.CmdCambioPass);
    // The chosen password is stored as an argon2id hash.
    EXPECT_EQ(campo(ScuolaDiRiserva, "camponullo").toString().left(9), "$argon2id");
    EXPECT_EQ(campo("Nord", "camponullo").toString(), ""); // only the site in question
    PremiPulsante(*p.CmdEntra);
    EXPECT_TRUE(menuAperti(f));

    f.mnScegliSC->trigger();
    scegli(f, "Nord");
    PremiPulsante(*f.Frame6->CmdOK);
    // For a site picked in the site frame, the change button stays hidden until a password is
    // tried.
    ASSERT_TRUE(p.CmdCambioPass->isHidden());
    dialogs->clear();
    // Any text offered for a site without a password brings the same warning, and the current site
    // does not change.
    entra(f, "qualcosa");
    EXPECT_EQ(dialogs->texts(), QStringList({avviso}));
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_FALSE(p.CmdCambioPass->isHidden());
    p.TXTpassword->setText("Nord1");
    PremiPulsante(*p.CmdCambioPass);
    EXPECT_TRUE(PasswordCorrisponde(campo("Nord", "camponullo").toString(), false, "Nord1"));
    EXPECT_TRUE(PasswordCorrisponde(campo(ScuolaDiRiserva, "camponullo").toString(), false, "Prima1"));
    EXPECT_TRUE(p.CmdCambioPass->isHidden()); // the change of another site's password ends with it
    PremiPulsante(*p.CmdEntra);
    EXPECT_EQ(m->AliasSede, "Nord");
    EXPECT_TRUE(menuAperti(f));
}

TEST_F(StartupTest, SiteFrameWritesOnlyWhenConfirmed)
{
    copiaDati(dati);
    Favvio &f = avvia();
    entra(f, "zuvoxa");
    FrameSede &s = *f.Frame6;

    f.mnModificaScuola->trigger();
    EXPECT_TRUE(s.Combo2->isHidden());
    // The modify mode hides the site list and locks the alias box, so only the site's details can
    // be edited.
    EXPECT_FALSE(s.Text6->isEnabled());
    s.Combo1->setCurrentText("TRIMESTRE");
    s.Text3->setText("ALTRA");
    // Command3 leaves without writing: the memory value and the boxes go back to the stored ones.
    PremiPulsante(*s.Command3);
    EXPECT_EQ(m->TrimQuad, "QUADRIMESTRE");
    EXPECT_EQ(s.Combo1->currentText(), "QUADRIMESTRE");
    EXPECT_EQ(s.Text3->text(), "SCUOLA DI ESEMPIO");
    EXPECT_TRUE(menuAperti(f));

    f.mnModificaScuola->trigger();
    s.Combo1->setCurrentText("TRIMESTRE");
    s.Text5->setText("  Luigi Verdi ");
    s.Text3->setText("scuola g. marconi");
    // On confirmation the director's name is stored trimmed and the school name in capitals. The
    // term takes effect at once in TrimQuad and in the status label.
    PremiPulsante(*s.CmdOK);
    EXPECT_EQ(campo(ScuolaDiRiserva, "trimquad"), "TRIMESTRE");
    EXPECT_EQ(campo(ScuolaDiRiserva, "dirigentesc"), "Luigi Verdi");
    EXPECT_EQ(campo(ScuolaDiRiserva, "nomesc"), "SCUOLA G. MARCONI");
    EXPECT_EQ(m->TrimQuad, "TRIMESTRE");
    EXPECT_TRUE(f.Label2->text().contains("1° TRIMESTRE"));
    EXPECT_TRUE(menuAperti(f));
}

TEST_F(StartupTest, NewSiteIsAddedOnceAndLeavingBeforeItsFirstClassKeepsTheCurrentSite)
{
    copiaDati(dati);
    Favvio &f = avvia();
    entra(f, "zuvoxa");
    FrameSede &s = *f.Frame6;

    // A new site starts with empty alias and address boxes, but it keeps the current school name
    // and clears the status label.
    f.mnNuovaSC_Click();
    EXPECT_TRUE(s.Text4->text().isEmpty());
    EXPECT_TRUE(s.Text6->text().isEmpty());
    EXPECT_EQ(s.Text3->text(), "SCUOLA DI ESEMPIO");
    EXPECT_TRUE(f.Label2->text().isEmpty());
    s.Text6->setText(" Nord ");
    s.Text4->setText("Via Po 2, 10100 Torino");
    s.Combo11->setEditText("istituto comprensivo");
    s.Combo1->setCurrentText("TRIMESTRE");
    dialogs->clear();
    // The one dialog gives the default password and announces the first-class step.
    PremiPulsante(*s.CmdOK);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(dialogs->texts()[0],
              "La password per accedere a questa nuova scuola o sede é: zuvoxa\r\nLa potrai sostituire al prossimo "
              "accesso e diversificarla da quelle relative ad altre (eventuali) scuole o sedi.\r\nOra ti verrà "
              "chiesto di fornire i dati per creare la prima classe della nuova scuola.");
    EXPECT_TRUE(s.isHidden());
    // The title is stored in capitals, and print mode and religion get their defaults. One print
    // row and two Medie rows with twenty 'S' in y1 are created for the site.
    EXPECT_EQ(campo("Nord", "titolosc"), "ISTITUTO COMPRENSIVO");
    EXPECT_EQ(campo("Nord", "trimquad"), "TRIMESTRE");
    EXPECT_EQ(campo("Nord", "stampacome"), 0);
    EXPECT_EQ(campo("Nord", "religio"), "no");
    EXPECT_TRUE(PasswordCorrisponde(campo("Nord", "camponullo").toString(), false, "zuvoxa"));
    EXPECT_EQ(righe(archivi::Scuola, "Stampa", "aliasscuola", "Nord"), 1);
    EXPECT_EQ(righe(archivi::MediaVoti, "Medie", "y1", QString(20, 'S')), 2);
    // Until its first class the new site is not the one in use.
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_EQ(m->TrimQuad, "QUADRIMESTRE");

    // The duplicate check ignores case ("NORD" is refused because of "Nord"). A blank alias, an
    // alias with a space and an alias with an apostrophe are each refused with their own message,
    // and the frame stays open.
    const QList<QPair<QString, QString>> rifiuti = {
        {"NORD", "Attenzione: c'è già una sede con questo nome..."},
        {"  ", "Devi scrivere un nome di tua invenzione, per distinguere la tua scuola dalle altre"},
        {"Nord Est", "Nel nome di comodo della scuola hai inserito uno spazio vuoto. Lo devi eliminare."},
        {"Sant'Anna", "Nel nome di comodo della scuola puoi usare soltanto lettere, cifre e i segni _ e -."},
    };
    for (const auto &[alias, messaggio] : rifiuti) {
        f.mnNuovaSC_Click();
        s.Text6->setText(alias);
        s.Text4->setText("Via Po 2");
        dialogs->clear();
        PremiPulsante(*s.CmdOK);
        EXPECT_EQ(dialogs->texts(), QStringList({messaggio})) << alias.toStdString();
        EXPECT_FALSE(s.isHidden());
    }
    // A valid alias with an empty address is refused, and the count shows that no third site was
    // written.
    s.Text6->setText("Est");
    s.Text4->clear();
    dialogs->clear();
    PremiPulsante(*s.CmdOK);
    EXPECT_EQ(dialogs->texts(), QStringList({"Ogni campo deve essere compilato..."}));
    EXPECT_EQ(NumeroSedi(*m->DBScuola), 2);

    // Leaving before the first class leaves the reserved site's stored values and the last-site
    // record as they were.
    dialogs->answer(ui::Yes);
    PremiPulsante(*f.CmdEsco);
    EXPECT_EQ(campo(ScuolaDiRiserva, "nomesc"), "SCUOLA DI ESEMPIO");
    EXPECT_EQ(campo(ScuolaDiRiserva, "trimquad"), "QUADRIMESTRE");
    EXPECT_EQ(ultimaSede(), ScuolaDiRiserva);
}

TEST_F(StartupTest, DeletedSiteGoesWithItsRowsAndTheUserStaysInHers)
{
    copiaDati(dati);
    Favvio &f = avvia();
    entra(f, "zuvoxa");
    dialogs->clear();
    // With only the reserved site in the archive, deletion stops with a message and the site frame
    // never opens.
    f.mnEliminaScuola->trigger();
    EXPECT_EQ(dialogs->texts(), QStringList({"C'è un'unica scuola in archivio. Per poterla cancellare, occorre "
                                             "inerirne prima una nuova."}));
    EXPECT_TRUE(f.Frame6->isHidden());

    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    CreaPosStampa(*m->DBScuola, "Nord");
    AggiungiMedieSede(*ArchivioMedie(m->percorsoDati(archivi::MediaVoti)), "Nord");
    f.mnEliminaScuola->trigger();
    EXPECT_EQ(f.Frame6->Label4->text(), "Seleziona la scuola da eliminare");
    dialogs->clear();
    // Confirming without a chosen site only shows the reminder.
    PremiPulsante(*f.Frame6->CmdOK);
    EXPECT_EQ(dialogs->texts(),
              QStringList({"Devi prima selezionare la scuola da eliminare... oppure tornare al Menù..."}));
    scegli(f, "Nord");
    PremiPulsante(*f.Frame6->CmdOK);
    EXPECT_EQ(f.Frame3->title(), "Inserisci la password della sede da ELIMINARE...");
    EXPECT_TRUE(menuChiusi(f));

    dialogs->clear();
    // The preset "Yes" answers the irreversibility question, so two dialogs follow the password:
    // the question and the notice.
    dialogs->answer(ui::Yes);
    entra(f, "zuvoxa");
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_EQ(dialogs->texts()[0],
              "Vuoi proprio eliminare la sede Nord ? La decisione sarà irreversibile e comporta la perdita di tutte "
              "le classi della sede Nord. Premi su 'NO' per NON eliminare la sede. Premi su 'SI' per eliminarla.");
    EXPECT_EQ(dialogs->texts()[1], "La sede è stata eliminata....");
    // Every table keyed by the alias loses the site's rows, and its class table is dropped.
    for (const auto &[archivio, tabella, campo] :
         {std::tuple{archivi::Scuola, "scuola", "aliassede"}, std::tuple{archivi::Scuola, "TabClassi", "alias"},
          std::tuple{archivi::Scuola, "Stampa", "aliasscuola"}, std::tuple{archivi::Scuola, "StampaVoti", "aliasscuola"},
          std::tuple{archivi::MediaVoti, "Medie", "aliasscuola"}})
        EXPECT_EQ(righe(archivio, tabella, campo, "Nord"), 0) << tabella;
    EXPECT_FALSE(m->DBValutazioni->hasTable("1A_2025_26_Nord"));

    // The current site is not the deleted one, so the user stays logged in with the menus open.
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_TRUE(f.Frame3->isHidden());
    EXPECT_TRUE(menuAperti(f));
}

// The last site gone, the start takes the first, which nobody chose: nothing of it is read before
// its password, the frame lists the sites to name another, and "Esco" there records nothing.
TEST_F(StartupTest, LastSiteFallsBackToTheFirstAndMissingValuesAreRepaired)
{
    prepara();
    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    // The last-site record names a site that does not exist, and several of the reserved site's
    // fields are emptied, with qualita set to 0.
    m->DBScuola->execute("UPDATE ultsede SET ultimasede = 'Sparita'");
    m->DBScuola->execute("UPDATE scuola SET trimquad = NULL, grado = NULL, nrtriqua = NULL, elmecon = NULL, "
                         "stampacome = NULL, qualita = 0 WHERE aliassede = 'ScuolaDiRiserva'");
    ChiudiArchivi(*m);
    QDir().mkpath(backup);

    Favvio &f = avvia();
    // The start falls back to the first site but opens nothing of it: no site recordset, no class,
    // and the null fields are still null on disk.
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_FALSE(m->RstScuola);
    EXPECT_TRUE(m->NomeClasse.isEmpty());
    EXPECT_TRUE(campo(ScuolaDiRiserva, "trimquad").isNull());
    // At this fallback the password frame shows a combo with every site, the reserved one included
    // and preselected.
    ASSERT_TRUE(f.Frame3->ComboSede->isVisibleTo(&f));
    QStringList elencate;
    for (int i = 0; i < f.Frame3->ComboSede->count(); ++i)
        elencate << f.Frame3->ComboSede->itemText(i);
    EXPECT_EQ(elencate, (QStringList{ScuolaDiRiserva, "Nord"}));
    EXPECT_EQ(f.Frame3->ComboSede->currentText(), ScuolaDiRiserva);
    // Saving the state before a password has been given does not overwrite the recorded last site.
    SalvaSituazione(*m);
    EXPECT_EQ(ultimaSede(), "Sparita");

    // After the password the last site is written and the missing values are filled in; qualita 0
    // is stored as -1.
    entra(f, "zuvoxa");
    EXPECT_TRUE(f.Frame3->isHidden());
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_EQ(ultimaSede(), ScuolaDiRiserva);
    EXPECT_EQ(campo(ScuolaDiRiserva, "trimquad"), "QUADRIMESTRE");
    EXPECT_EQ(campo(ScuolaDiRiserva, "grado"), "Scuola Secondaria di I grado");
    EXPECT_EQ(campo(ScuolaDiRiserva, "nrtriqua"), 1);
    EXPECT_EQ(campo(ScuolaDiRiserva, "elmecon"), "AttestatoCON");
    EXPECT_EQ(campo(ScuolaDiRiserva, "stampacome"), 0);
    EXPECT_EQ(campo(ScuolaDiRiserva, "qualita"), -1);
    EXPECT_EQ(m->QualitaStampa, 0); // the value read stays for this run

    // No last site recorded is no site chosen: the frame lets her name hers, nothing written.
    m->DBScuola->execute("DELETE FROM ultsede");
    Favvio &g = riavvia();
    EXPECT_TRUE(avviato);
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_FALSE(m->RstScuola);
    EXPECT_TRUE(g.Frame3->ComboSede->isVisibleTo(&g));
    EXPECT_EQ(ultimaSede(), "");
}

TEST_F(StartupTest, DataThatCannotStartTheProgramIsReportedAndLeftAsItWas)
{
    // Each case names a way to damage a fresh copy of the data, and the text its one dialog must
    // contain.
    struct Caso {
        const char *nome;
        std::function<void(Modscheda2 &)> guasta;
        QString messaggio;
    };
    const QList<Caso> casi = {
        {"archivio illeggibile",
         [](Modscheda2 &s) {
             QFile f(s.percorsoDati(archivi::Scuola));
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write("non è un database");
         },
         "Il programma non può partire: nella cartella dei dati"},
        {"manca Valutazioni.mdb", [](Modscheda2 &s) { QFile::remove(s.percorsoDati(archivi::Valutazioni)); },
         "manca l'archivio delle classi Valutazioni.mdb"},
        {"nessuna scuola",
         [](Modscheda2 &s) {
             const db::DatabasePtr scuola = db::openDatabase(s.percorsoDati(archivi::Scuola));
             scuola->execute("DELETE FROM scuola");
             scuola->execute("DELETE FROM TabClassi");
             db::openDatabase(s.percorsoDati(archivi::Valutazioni))->dropTable("1A_2026_27_ScuolaDiRiserva");
         },
         "Nell'archivio DBscuola.mdb non c'è nessuna scuola."},
    };
    // The backup folder exists, so no backup notice is added to the one dialog each case expects.
    QDir().mkpath(backup);
    for (const Caso &caso : casi) {
        // Each case uses its own temporary folder, which is removed when the iteration ends.
        QTemporaryDir cartella;
        Modscheda2 s(cartella.filePath("perschedafine"));
        copiaDati(s.cartellaDati());
        caso.guasta(s);
        // The digest is taken after the damage, so the check below proves that the refused start
        // changed nothing further.
        const QByteArray prima = improntaDeiFile(s.cartellaDati());
        dialogs->clear();

        Favvio &f = s.finestra<Favvio>();
        f.impostaCartellaSorgenti(sorgenti());
        f.impostaCartellaBackup(backup);
        // Form_Load returns false for each of these data sets.
        EXPECT_FALSE(f.Form_Load()) << caso.nome;
        ASSERT_EQ(dialogs->texts().size(), 1) << caso.nome;
        EXPECT_TRUE(dialogs->texts()[0].contains(caso.messaggio)) << dialogs->texts()[0].toStdString();
        // The archives are closed before hashing, so anything written on closing would also show
        // up as a difference.
        ChiudiArchivi(s);
        EXPECT_EQ(improntaDeiFile(s.cartellaDati()), prima) << caso.nome;
    }
}

// A backup made while another program holds DBscuola.mdb for writing (the wait at its default),
// with a class of a site this installation does not have yet, which the start registers: the
// program goes on over the data it was working with, and the next start makes the site.
TEST_F(StartupTest, ARestartWhoseReconciliationCannotBeWrittenGoesOn)
{
    copiaDati(dati);
    Favvio &f = avvia();
    entra(f, "zuvoxa");
    // The class table is created and registered under "Est", a site the site table does not have.
    m->DBValutazioni->createTable("1A_2026_27_Est", CampiArchivioClasse());
    RegistraClasse(*m->DBScuola, "1A_2026_27_Est", "Est");
    dialogs->clear();
    {
        // While DBscuola.mdb is held for writing, the menu backup runs and reopens the program.
        // The site that the reopening would register cannot be written, yet the school archive
        // stays open and the menus stay enabled.
        FileTrattenuto trattenuto(m->percorsoDati(archivi::Scuola));
        f.mnSicurezza->trigger();
    }
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Copia di sicurezza creata nella cartella " + backup + "."));
    ASSERT_TRUE(m->DBScuola && m->DBScuola->isOpen());
    EXPECT_TRUE(menuAperti(f));
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_FALSE(ListaScuole(*m->DBScuola).contains("Est"));

    // Once the file has been released, exiting and starting again registers "Est".
    PremiPulsante(*f.CmdEsco);
    riavvia();
    EXPECT_TRUE(ListaScuole(*m->DBScuola).contains("Est"));
}

TEST_F(StartupTest, BackupAndImportFromTheMenuReopenTheProgram)
{
    copiaDati(dati);
    Favvio &f = avvia();
    entra(f, "zuvoxa");
    dialogs->clear();
    // The menu backup reopens the program on the same site, with its school archive open again.
    f.mnSicurezza->trigger();
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Copia di sicurezza creata nella cartella " + backup + "."));
    EXPECT_TRUE(menuAperti(f));
    EXPECT_EQ(m->AliasSede, ScuolaDiRiserva);
    EXPECT_TRUE(m->DBScuola->isOpen());

    const QString vecchia = radice.filePath("Programmi/Zezezavo/perschedafine");
    QDir().mkpath(vecchia);
    // Sets up a previous-version data folder from the backup, with its obiettivi.mdb overwritten
    // by bytes that are not an archive.
    for (const QString &nome : ArchiviVersionePrecedente())
        QFile::copy(backup + "/" + nome, vecchia + "/" + nome);
    QFile guasto(vecchia + "/obiettivi.mdb");
    guasto.open(QIODevice::WriteOnly | QIODevice::Truncate);
    guasto.write("guasto");
    guasto.close();
    const QByteArray prima = improntaDeiFile(dati);

    dialogs->clear();
    dialogs->answer(ui::Yes);
    f.MnIndirizzi->trigger(); // the offered folder is the previous version's
    // Three dialogs: the import's title dialog, the preset question, and the refusal naming the
    // unreadable file.
    ASSERT_EQ(dialogs->shown().size(), 3);
    EXPECT_EQ(dialogs->shown()[0].title, "Importazione delle classi dal precedente programma.");
    EXPECT_TRUE(dialogs->texts()[2].startsWith("L'importazione non è stata fatta: gli archivi attuali non sono "
                                               "cambiati.\n\n" + vecchia + "/obiettivi.mdb: non è un archivio leggibile"))
        << dialogs->texts()[2].toStdString();
    // The refused import leaves the current data byte-identical, with one site row.
    EXPECT_EQ(improntaDeiFile(dati), prima);
    EXPECT_EQ(m->DBScuola->openRecordset("scuola")->recordCount(), 1);

    QFile::remove(vecchia + "/obiettivi.mdb");
    QFile::copy(backup + "/obiettivi.mdb", vecchia + "/obiettivi.mdb");
    // The school name is changed in the old data, so the successful import can be recognised in
    // the site frame.
    db::openDatabase(vecchia + "/DBscuola.mdb")->execute("UPDATE scuola SET nomesc = 'VECCHIA'");
    dialogs->clear();
    dialogs->answer(ui::Yes);
    f.MnIndirizzi->trigger();
    EXPECT_TRUE(dialogs->texts().last().startsWith("OK: l'archivio OLD è stato copiato."));
    EXPECT_EQ(f.Frame6->Text3->text(), "VECCHIA");
    EXPECT_TRUE(menuAperti(f));

    dialogs->clear();
    // Answering "No" stops the import after the folder and the question.
    dialogs->answer(ui::No);
    f.MnIndirizzi->trigger();
    EXPECT_EQ(dialogs->shown().size(), 2); // the folder and the question, nothing else
}

} // namespace
