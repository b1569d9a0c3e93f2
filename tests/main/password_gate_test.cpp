// Every way into and around the password frame, with three sites whose passwords differ and a user
// who knows one of them: no other site is ever current with the menus usable, opened, changed or
// deleted, nothing of it is read, and while the frame waits the menus stay locked.

#include "common/fixtures.h"
#include "classes/class_frames.h"
#include "classes/class_lists.h"
#include "documents/fcertificazione.h"
#include "exam/fammissione.h"
#include "common/write_failures.h"
#include "grades/fstampafoglio.h"
#include "judgements/descriptor_areas.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "main/backup.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/old_import.h"
#include "main/password.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "main/sites.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/jet_convert.h"
#include "platform/ui/clickable_label.h"
#include "print/stampanti.h"
#include "shared/class_table.h"
#include "shared/site_rows.h"
#include "shared/window_services.h"
#include "transfer/fimportexport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <optional>

namespace cancello {

struct Sede {
    QString alias;
    QString password;
    QString classe;
    QStringList alunni; // surnames, told apart from the other sites' pupils
    DatiSede dati;      // for the sites added to the shipped data
};

const QString Riserva = ScuolaDiRiserva;
const QString Nord = QStringLiteral("Nord");
const QString Sud = QStringLiteral("Sud");
// Older data: another site told from Nord by letter case alone.
const QString NordGrande = QStringLiteral("NORD");
// A colleague's site in the office's backup, deleted here since.
const QString Ovest = QStringLiteral("Ovest");
// A class of Nord saved under a name whose site part names no site.
const QString ClasseStrana = QStringLiteral("1A_2026_27_2026_27_Nord");
// A colleague's site whose alias holds an accented letter.
const QString Cantu = QStringLiteral("Cantù");
// A second class of Sud, which is not open when the user imports it.
const QString SecondaDiSud = QStringLiteral("2A_2026_27_Sud");

// The sites of the ways: the first three make the data every way starts from, the others are added
// by the ways that need them.
const QList<Sede> &Sedi()
{
    static const QList<Sede> sedi = {
        {Riserva, "zuvoxa", "1A_2026_27_ScuolaDiRiserva", {"Rossi", "Russo"}, {}},
        {Nord, "nord1234", "1A_2026_27_Nord", {"Neri", "Nardi"},
         {"ISTITUTO COMPRENSIVO", "SCUOLA NORD", "Via Alpi 1, 20100 Milano", "Milano (MI)", "Anna Nordi",
          "QUADRIMESTRE", "Scuola Primaria", Nord}},
        {Sud, "sud56789", "1A_2026_27_Sud", {"Sordi", "Serra"},
         {"SCUOLA SECONDARIA DI I GRADO", "SCUOLA SUD", "Via Mare 2, 80100 Napoli", "Napoli (NA)", "Carlo Sudi",
          "TRIMESTRE", "Scuola Secondaria di I grado", Sud}},
        {NordGrande, "grande99", "2B_2026_27_NORD", {"Nani", "Noto"},
         {"ISTITUTO COMPRENSIVO", "SCUOLA NORD GRANDE", "Via Laghi 3, 20100 Milano", "Milano (MI)", "Ugo Nordi",
          "QUADRIMESTRE", "Scuola Primaria", NordGrande}},
        {Ovest, "ovest999", "1A_2026_27_Ovest", {"Orsi", "Olmi"},
         {"ISTITUTO COMPRENSIVO", "SCUOLA OVEST", "Via Monti 4, 10100 Torino", "Torino (TO)", "Rita Ovi",
          "QUADRIMESTRE", "Scuola Primaria", Ovest}},
        {Cantu, "cantu777", "1A_2026_27_Cantù", {"Conti", "Costa"},
         {"ISTITUTO COMPRENSIVO", "SCUOLA CANTÙ", "Via Laghi 6, 22063 Cantù", "Cantù (CO)", "Lia Conti",
          "QUADRIMESTRE", "Scuola Primaria", Cantu}},
    };
    return sedi;
}

// The pupils of the unusual class of Nord, and of Sud's second class.
const QStringList AlunniStrani = {"Negri", "Nobili"};
const QStringList AlunniSecondaDiSud = {"Sodano", "Spina"};

// The site whose pupil bears the surname, by the data the ways make.
QString SedeDelCognome(const QString &cognome)
{
    for (const Sede &s : Sedi())
        if (s.alunni.contains(cognome))
            return s.alias;
    if (AlunniSecondaDiSud.contains(cognome))
        return Sud;
    return AlunniStrani.contains(cognome) ? Nord : QString();
}

const Sede &sede(const QString &alias)
{
    for (const Sede &s : Sedi())
        if (s.alias == alias)
            return s;
    throw std::logic_error("no such site");
}

// A class of the site, registered under it, its pupils in the first two quadrimesters.
void ClasseConAlunni(Modscheda2 &s, const QString &alias, const QString &classe, const QStringList &alunni)
{
    s.NomeClasse = classe;
    if (!s.DBValutazioni->hasTable(classe))
        CreaTabellaClasse(s);
    s.NomeClasse.clear();
    RegistraClasse(*s.DBScuola, classe, alias);
    const Rst righe = s.DBValutazioni->openRecordset(classe);
    for (int termine = 1; termine <= 2; ++termine)
        for (const QString &cognome : alunni) {
            righe->addNew();
            righe->setValue("cognome", cognome);
            righe->setValue("nome", "Ada");
            righe->setValue("sex", "F");
            righe->setValue("quadrimestre", termine);
            righe->update();
        }
}

// The site (but the reserved one, which ships) with its own password, its class and its rows of
// Stampa, StampaVoti, Medie and TabTrasvers, into the databases of a data folder.
void AggiungiSedeDelleVie(const QString &cartella, const Sede &sd)
{
    Modscheda2 s(cartella);
    s.DBScuola = db::openDatabase(s.percorsoDati(archivi::Scuola));
    s.DBValutazioni = db::openDatabase(s.percorsoDati(archivi::Valutazioni));
    if (sd.alias != Riserva) {
        AggiungiSede(*s.DBScuola, sd.dati, QString());
        CreaPosStampa(*s.DBScuola, sd.alias);
        AggiungiMedieSede(*ArchivioMedie(s.percorsoDati(archivi::MediaVoti)), sd.alias);
        db::openDatabase(s.percorsoDati(archivi::Indicatori))
            ->execute("INSERT INTO TabTrasvers (alias) VALUES (?)", {sd.alias});
    }
    s.DBScuola->execute("UPDATE scuola SET camponullo = ?, classe = ?, trimquad = 'QUADRIMESTRE', nrtriqua = 1 "
                        "WHERE aliassede = ? COLLATE BINARY",
                        {HashPassword(sd.password), sd.classe, sd.alias});
    ClasseConAlunni(s, sd.alias, sd.classe, sd.alunni);
    ChiudiArchivi(s);
}

// The shipped data with Nord and Sud beside the reserved site, each with its own password, its class
// of two pupils in the first two quadrimesters and its print rows.
void TreSedi(Modscheda2 &s)
{
    for (const Sede &sd : Sedi().mid(0, 3))
        AggiungiSedeDelleVie(s.cartellaDati(), sd);
}

class CancelloPassword : public DatiAvvio {
public:
    using DatiAvvio::dati;
    using DatiAvvio::dialogs;
    using DatiAvvio::m;
    using DatiAvvio::radice;
    using DatiAvvio::righe;

    // The program started on `avvio`; when `entra`, its password typed and the grade sheet and the
    // rigid judgement window opened on its class, side by side. The password boxes are answered
    // with the passwords the user knows, by the site they name.
    void parti(const QString &avvio, bool entra, const std::function<void(const QString &)> &cambiaDati = {})
    {
        dialogs->answerPasswords([this](const QString &titolo) {
            return conosciute.value(titolo.mid(QStringLiteral("Password della sede ").size()));
        });
        CopiaDatiIniziali(dati, TreSedi);
        db::openDatabase(db::resolveFile(dati, archivi::Scuola))->execute("UPDATE ultsede SET ultimasede = ?", {avvio});
        if (cambiaDati)
            cambiaDati(dati);
        QDir().mkpath(backup);
        f = &avvia();
        ASSERT_TRUE(avviato) << dialogs->texts().join('\n').toStdString();
        f->show();
        if (entra) {
            digita(sede(avvio).password);
            ASSERT_TRUE(menuUsabili()) << dialogs->texts().join('\n').toStdString();
            for (const char *voce : {"mndiscipline", "mnRL1M1"})
                scegli(voce);
            ASSERT_TRUE(m->finestra<FStampaFoglio>().isVisible());
            ASSERT_TRUE(m->finestra<FschedaRIGID>().isVisible());
        }
        dialogs->clear();
    }

    bool menuUsabili() const { return f->menuPrincipale("mnFile")->menuAction()->isEnabled(); }

    // The user chooses an item as the menu bar lets them: not when it, or a menu over it, is locked.
    void scegli(const QString &voce)
    {
        QAction *a = f->voceMenu(voce);
        ASSERT_NE(a, nullptr) << voce.toStdString();
        if (VoceRaggiungibile(*a))
            a->trigger();
    }

    void digita(const QString &password)
    {
        f->Frame3->TXTpassword->setText(password);
        PremiPulsante(*f->Frame3->CmdEntra);
    }

    void cambiaPassword(const QString &nuova, const QString &precedente)
    {
        PremiPulsante(*f->Frame3->CmdCambioPass);
        f->Frame3->TXTpassword->setText(nuova);
        f->Frame3->TXTverificaPass->setText(precedente);
        PremiPulsante(*f->Frame3->CmdCambioPass);
    }

    // A site picked in the site list, as a click on it does.
    void scegliSede(const QString &alias)
    {
        f->Frame6->Combo2->setCurrentIndex(f->Frame6->Combo2->findText(alias));
        emit f->Frame6->Combo2->activated(f->Frame6->Combo2->currentIndex());
    }

    // The site list in mode "vecchia" ("mnScegliSC") or "elimina", a site picked and confirmed.
    void sceltaConfermata(const QString &voce, const QString &alias)
    {
        scegli(voce);
        if (f->Frame6->isHidden())
            return;
        scegliSede(alias);
        PremiPulsante(*f->Frame6->CmdOK);
    }


    // The program left and started again on the same data, as changed meanwhile.
    void riparti()
    {
        f = &riavvia();
        f->show();
    }

    // The medium the exchange writes to and reads from.
    QString chiavetta() const { return radice.filePath("chiavetta"); }
    QString supporto() const { return radice.filePath("supporto"); }

    // The exchange window opened from the menu item on the folder, its first button pressed (the
    // archive's classes listed, or the library copied in); nullptr when the menus do not open it.
    FImportExport *scambioSu(const char *voce, const QString &cartella)
    {
        scegli(voce);
        FImportExport &w = m->finestra<FImportExport>();
        if (!w.isVisible())
            return nullptr;
        w.ApriCartella(cartella);
        PremiPulsante(*w.CmdESporta);
        return &w;
    }

    // The class export of the classes picked in the list, onto the medium.
    void esporta(const QStringList &classi)
    {
        scegli("mnexport");
        FImportExport &w = m->finestra<FImportExport>();
        if (!w.isVisible())
            return;
        for (const QString &classe : classi) {
            const auto trovate = w.List1->findItems(classe, Qt::MatchExactly);
            ASSERT_FALSE(trovate.isEmpty()) << classe.toStdString();
            w.List1_Click(w.List1->row(trovate.first()));
        }
        PremiPulsante(*w.CmdInArchivio);
        QDir().mkpath(chiavetta());
        w.ApriCartella(chiavetta());
        PremiPulsante(*w.CmdESporta);
    }

    // The classes of the archive on the medium.
    QStringList esportate()
    {
        const QString archivio = QDir(chiavetta()).filePath("dbEXPORT.mdb");
        return QFileInfo::exists(archivio) ? db::openDatabase(archivio)->tableNames() : QStringList();
    }

    // The values the site frame shows and writes, as the site's row holds them.
    QStringList datiDi(const QString &alias)
    {
        const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
        const Rst r = scuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ? COLLATE BINARY", {alias});
        if (r->eof())
            return {};
        const DatiSede d = DatiDellaSede(*r);
        return {d.titolosc, d.nomesc, d.indirizzosc, d.cittascuola, d.dirigentesc, d.trimquad, d.grado};
    }

    // The aliases of the site rows of the data folder, each as its row spells it.
    QStringList sediDelFile()
    {
        QStringList sedi;
        const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
        const Rst r = scuola->openRecordset("SELECT aliassede FROM scuola");
        for (; !r->eof(); r->moveNext())
            sedi << r->text("aliassede");
        return sedi;
    }

    // Whether the site row of that alias is one the user may use: its stored password is one she
    // knows for it.
    bool sua(const QString &alias)
    {
        if (!conosciute.contains(alias))
            return false;
        const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
        const Rst r = scuola->openRecordset("SELECT camponullo FROM scuola WHERE aliassede = ? COLLATE BINARY", {alias});
        return !r->eof() && PasswordCorrisponde(r->text("camponullo"), r->value(0).isNull(), conosciute.value(alias));
    }

    // What keeps a class from opening, or leaves a table for the next start to adopt: a register row
    // that names no class table, a class table that no register row names, a register row spelt
    // otherwise than its table.
    QStringList classiSpaiate()
    {
        const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
        const QStringList tabelle = db::openDatabase(db::resolveFile(dati, archivi::Valutazioni))->tableNames();
        QStringList registrate, spaiate;
        for (const Rst r = scuola->openRecordset("SELECT classe FROM TabClassi"); !r->eof(); r->moveNext()) {
            registrate << r->text("classe");
            const QString tabella = db::nameAmong(tabelle, registrate.last());
            if (tabella != registrate.last())
                spaiate << QString("register row %1, table %2").arg(registrate.last(), tabella);
        }
        for (const QString &tabella : tabelle)
            if (db::isClassTableName(tabella) && db::nameAmong(registrate, tabella).isEmpty())
                spaiate << QString("table %1 without a register row").arg(tabella);
        return spaiate;
    }

    // The rows of TabTrasvers in table order: the alias each is for, and its values.
    QList<QPair<QString, QString>> trasversali()
    {
        QList<QPair<QString, QString>> righe;
        const db::DatabasePtr indicatori = db::openDatabase(db::resolveFile(dati, archivi::Indicatori));
        const Rst r = indicatori->openRecordset("SELECT * FROM TabTrasvers ORDER BY rowid");
        for (; !r->eof(); r->moveNext()) {
            QStringList valori;
            for (int i = 0; i < r->fieldCount(); ++i)
                valori << r->value(i).toString();
            righe.append({r->text("alias"), valori.join('|')});
        }
        return righe;
    }

    // The surnames of the pupils of every class on the medium.
    QStringList cognomiEsportati()
    {
        QStringList cognomi;
        const QString archivio = QDir(chiavetta()).filePath("dbEXPORT.mdb");
        if (!QFileInfo::exists(archivio))
            return cognomi;
        const db::DatabasePtr letto = db::openDatabase(archivio);
        for (const QString &classe : letto->tableNames())
            for (const Rst r = letto->openRecordset(classe); !r->eof(); r->moveNext())
                cognomi << r->text("cognome");
        return cognomi;
    }

    // "Importa classi OLD" from the menu, on the folder it offers, confirmed: the password boxes it
    // shows get what the user knows.
    void ripristina()
    {
        QAction *a = f->voceMenu("MnIndirizzi");
        if (!VoceRaggiungibile(*a))
            return;
        dialogs->answer(ui::Yes);
        a->trigger();
    }

    // "Esco", confirmed, and the program started again on the data as it is.
    void esceERiparte()
    {
        dialogs->answer(ui::Yes);
        PremiPulsante(*f->CmdEsco);
        riparti();
    }

    // The password boxes shown since the last clear, by their title.
    QStringList passwordChieste() const
    {
        QStringList titoli;
        for (const ui::ScriptedDialogs::Shown &s : dialogs->shown())
            if (s.kind == "password")
                titoli << s.title;
        return titoli;
    }

    // The user gets back into her own site as the program lets her: the password she knows in the
    // frame that asks for it, her site named in the frame that lets her name it, the program left
    // and started again when the frame asks for another, her site picked from the list. Whether she
    // is in it, the menus usable.
    bool tornaNellaSua(const QString &nota)
    {
        for (int tentativo = 0; tentativo < 4; ++tentativo) {
            if (menuUsabili() && m->AliasSede == nota)
                return true;
            if (!f->Frame3->isHidden()) {
                QComboBox *sedi = f->Frame3->ComboSede;
                if (f->attesaPassword() && sua(f->attesaPassword()->sede)) {
                    digita(conosciute.value(f->attesaPassword()->sede));
                } else if (sedi->isVisibleTo(f) && sedi->findText(nota) >= 0) {
                    sedi->setCurrentIndex(sedi->findText(nota));
                    emit sedi->activated(sedi->currentIndex());
                } else {
                    esceERiparte();
                }
            } else if (menuUsabili()) {
                sceltaConfermata("mnScegliSC", nota);
                digita(conosciute.value(nota));
            } else {
                // A frame over the menus is left with its own button, a window with its close button.
                for (QWidget *w : m->finestre())
                    if (w != f)
                        w->close();
                if (f->Frame6->isVisible())
                    PremiPulsante(*f->Frame6->Command3);
                if (f->Frame2->isVisible())
                    f->Annulla();
                if (f->Frame12->isVisible())
                    PremiPulsante(*f->Frame12->CmdAnnulla);
            }
        }
        return menuUsabili() && m->AliasSede == nota;
    }

    Favvio *f = nullptr;
    // The passwords the user knows, by the alias of the site they are for.
    QMap<QString, QString> conosciute;
};

using Azione = std::function<void(CancelloPassword &)>;

struct Passo {
    const char *cosa;
    Azione fai;
};

// A way into or around the frame: the site whose password the user knows (the program starts on
// it, entered; when `avvio` names a site, the program starts on that one and waits for its
// password), what someone who knew another password did before, and the user's steps.
// `dati` changes the data folder before the program starts; `altre` are the passwords of other
// sites the user knows as well (the office knows them all).
struct Via {
    std::string nome;
    QString nota;
    QList<Passo> passi;
    QString avvio = {};
    Azione prima = {};
    std::function<void(const QString &)> dati = {};
    QMap<QString, QString> altre = {};
};

void PrintTo(const Via &v, std::ostream *os)
{
    *os << v.nome;
}

Passo Scegli(const char *voce)
{
    return {voce, [voce](CancelloPassword &t) { t.scegli(voce); }};
}
Passo Digita(const QString &password)
{
    return {"ENTRA", [password](CancelloPassword &t) { t.digita(password); }};
}
// A password that is not the one of the site the frame waits for: refused, the frame still waiting.
Passo Rifiutata(const QString &password)
{
    return {"ENTRA with another site's password", [password](CancelloPassword &t) {
                t.digita(password);
                EXPECT_EQ(t.dialogs->texts(), QStringList{"La password non è corretta. Riprova."});
                EXPECT_FALSE(t.f->Frame3->isHidden());
            }};
}
// A change of the password of the site the frame waits for: once it is stored, the user knows it.
Passo CambiaPassword(const QString &nuova, const QString &precedente)
{
    return {"Cambio la PASSWORD", [=](CancelloPassword &t) {
                const QString sede = t.f->attesaPassword() ? t.f->attesaPassword()->sede : QString();
                const QString prima = t.conosciute.value(sede);
                t.cambiaPassword(nuova, precedente);
                t.conosciute.insert(sede, nuova);
                if (!t.sua(sede))
                    t.conosciute.insert(sede, prima);
            }};
}
Passo SceltaConfermata(const char *voce, const QString &alias)
{
    return {voce, [=](CancelloPassword &t) { t.sceltaConfermata(voce, alias); }};
}
const Passo MenuDelFoglio = {"Menù of the grade sheet", [](CancelloPassword &t) {
                                 if (t.m->finestra<FStampaFoglio>().isVisible())
                                     PremiPulsante(*t.m->finestra<FStampaFoglio>().CmdScrittura);
                             }};
const Passo ChiusuraDelFoglio = {"close button of the grade sheet",
                                 [](CancelloPassword &t) { t.m->finestra<FStampaFoglio>().close(); }};
const Passo ChiusuraDelGiudizio = {"close button of the judgement window",
                                   [](CancelloPassword &t) { t.m->finestra<FschedaRIGID>().close(); }};
const Passo MenuDelGiudizio = {"Menù of the judgement window", [](CancelloPassword &t) {
                                   if (t.m->finestra<FschedaRIGID>().isVisible())
                                       PremiPulsante(*t.m->finestra<FschedaRIGID>().Command2);
                               }};
const Passo OkDelFrameSede = {"OK of the site frame", [](CancelloPassword &t) {
                                  if (t.f->Frame6->isVisible())
                                      PremiPulsante(*t.f->Frame6->CmdOK);
                              }};
const Passo MenuDelFrameSede = {"Menù of the site frame", [](CancelloPassword &t) {
                                    if (t.f->Frame6->isVisible())
                                        PremiPulsante(*t.f->Frame6->Command3);
                                }};
Passo SedeScelta(const QString &alias)
{
    return {"a site picked in the list", [alias](CancelloPassword &t) {
                if (t.f->Frame6->isVisible())
                    t.scegliSede(alias);
            }};
}

// The previous version's folder holding a copy of the data as it is now, for "Importa classi OLD".
const Azione VecchiaVersione = [](CancelloPassword &t) {
    QDir().mkpath(CartellaVersionePrecedente());
    ASSERT_TRUE(CopiaDiSicurezza(t.dati, CartellaVersionePrecedente()).riuscita());
};

// The same copy made while another site was in use: it names that site as the last one.
Azione CopiaFattaSu(const QString &alias)
{
    return [alias](CancelloPassword &t) {
        VecchiaVersione(t);
        db::openDatabase(db::resolveFile(CartellaVersionePrecedente(), archivi::Scuola))
            ->execute("UPDATE ultsede SET ultimasede = ?", {alias});
    };
}

// An archive on the medium holding these classes, each with one pupil of its own.
void ArchivioCon(const QString &cartella, const QList<QPair<QString, QString>> &classi)
{
    QDir().mkpath(cartella);
    const db::DatabasePtr archivio = db::createDatabase(QDir(cartella).filePath("dbEXPORT.mdb"));
    for (const auto &[classe, cognome] : classi) {
        archivio->createTable(classe, CampiArchivioClasse());
        const Rst riga = archivio->openRecordset(classe);
        riga->addNew();
        riga->setValue("cognome", cognome);
        riga->setValue("nome", "Ugo");
        riga->setValue("quadrimestre", 1);
        riga->update();
    }
    archivio->close();
}

// The class import of every class of the medium's archive, as the window lets the user.
const Passo ClassiImportate = {"every class of the medium imported", [](CancelloPassword &t) {
                                   FImportExport *w = t.scambioSu("mnIMPORT", t.supporto());
                                   if (!w)
                                       return;
                                   for (int i = 0; i < w->List1->count(); ++i)
                                       w->List1_Click(i);
                                   PremiPulsante(*w->CmdInArchivio);
                               }};

// The class export of a class picked in the list, onto the medium.
Passo Esportata(const QString &classe)
{
    return {"a class exported", [classe](CancelloPassword &t) { t.esporta({classe}); }};
}

// A password box answered with a password the user does not know.
const Passo PasswordSbagliataPronta = {"a wrong password ready for the next box",
                                       [](CancelloPassword &t) { t.dialogs->type("nonlaso"); }};

// The descriptor library copied in from the medium, which holds a copy of the one in use.
const Passo LibreriaCopiata = {"the descriptor library copied in", [](CancelloPassword &t) {
                                   QDir().mkpath(t.supporto());
                                   db::copyDatabase(t.m->DBIndicatori->path(),
                                                    QDir(t.supporto()).filePath("DBindicatori.mdb"));
                                   t.scambioSu("mnIMPORTdescrittori", t.supporto());
                               }};

// The averages criteria of the grade sheet changed and confirmed, when the sheet shows.
const Passo CriteriDelFoglio = {"the grade sheet's averages criteria", [](CancelloPassword &t) {
                                    FStampaFoglio &w = t.m->finestra<FStampaFoglio>();
                                    if (!w.isVisible())
                                        return;
                                    PremiPulsante(*w.CmdMedieVoti);
                                    emit w.Label25.at(0)->clicked();
                                    PremiPulsante(*w.CmdOKmedie);
                                }};

// The new-class frame's OK, when it shows.
const Passo NuovaClasseCreata = {"the new-class frame's OK", [](CancelloPassword &t) {
                                     FrameNuovaClasse &n = *t.f->Frame7;
                                     if (!n.isVisibleTo(t.f))
                                         return;
                                     for (QComboBox *c : {n.Combo5, n.Combo6, n.Combo4, n.Combo14})
                                         c->setCurrentIndex(0);
                                     PremiPulsante(*n.CmdNuovaClasse);
                                 }};

// The class import window open on an archive holding a new class of the reserved site, picked.
const Azione ImportazioneAperta = [](CancelloPassword &t) {
    const QString supporto = t.radice.filePath("supporto");
    QDir().mkpath(supporto);
    const db::DatabasePtr archivio = db::createDatabase(QDir(supporto).filePath("dbEXPORT.mdb"));
    archivio->createTable("2B_2026_27_ScuolaDiRiserva", CampiArchivioClasse());
    const Rst riga = archivio->openRecordset("2B_2026_27_ScuolaDiRiserva");
    riga->addNew();
    riga->setValue("cognome", "Ricci");
    riga->setValue("quadrimestre", 1);
    riga->update();
    archivio->close();
    t.scegli("mnIMPORT");
    FImportExport &w = t.m->finestra<FImportExport>();
    ASSERT_TRUE(w.isVisible());
    w.ApriCartella(supporto);
    PremiPulsante(*w.CmdESporta);
    ASSERT_EQ(w.List1->count(), 1);
    w.List1_Click(0);
};
const Passo ClasseImportata = {"the class imported", [](CancelloPassword &t) {
                                   PremiPulsante(*t.m->finestra<FImportExport>().CmdInArchivio);
                               }};

// "Importa classi OLD" of the folder the previous version's copy is in.
const Passo Ripristino = {"Importa classi OLD", [](CancelloPassword &t) { t.ripristina(); }};

// A new site of the user's typed into the site frame and confirmed: its first class is offered.
Passo SedeNuovaOfferta(const QString &alias)
{
    return {"a new site, its first class offered", [alias](CancelloPassword &t) {
                t.scegli("mnNuovaSC");
                if (!t.f->Frame6->isVisible())
                    return;
                t.f->Frame6->Text6->setText(alias);
                t.f->Frame6->Text4->setText("Via Nuova 5, 00100 Roma");
                PremiPulsante(*t.f->Frame6->CmdOK);
            }};
}

// A new site of the user's, with its first class, as the site frame and the new-class frame make it.
Passo NuovaSede(const QString &alias)
{
    return {"a new site and its first class", [alias](CancelloPassword &t) {
                SedeNuovaOfferta(alias).fai(t);
                NuovaClasseCreata.fai(t);
            }};
}

// The first class of the site, offered by the frame that names it, left with the frame's "Menù":
// she is told that a site without classes does not last.
Passo PrimaClasseLasciata(const QString &alias)
{
    return {"the first class left", [alias](CancelloPassword &t) {
                FrameNuovaClasse &n = *t.f->Frame7;
                ASSERT_TRUE(n.isVisibleTo(t.f));
                EXPECT_EQ(n.title(), "Crea la prima CLASSE della sede " + alias);
                PremiPulsante(*n.Command2);
                EXPECT_TRUE(t.dialogs->texts().join('\n').contains(
                    QString("La sede %1 non ha ancora nessuna classe, e una sede resta in archivio solo").arg(alias)))
                    << t.dialogs->texts().join(" / ").toStdString();
            }};
}

// The backup made while another program holds DBscuola.mdb for writing, its wait at the default:
// the restart cannot write its reconciliation.
const Passo CopiaConScuolaTrattenuta = {"the backup while another program holds DBscuola.mdb",
                                        [](CancelloPassword &t) {
                                            FileTrattenuto trattenuto(t.m->percorsoDati(archivi::Scuola));
                                            t.scegli("mnSicurezza");
                                        }};

// How many classes the register gives the site.
Passo ClassiDellaSede(const QString &alias, int quante)
{
    return {"the site's classes", [=](CancelloPassword &t) {
                const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(t.dati, archivi::Scuola));
                EXPECT_EQ(ClassiRegistrateDellaSede(*scuola, alias).size(), quante) << alias.toStdString();
            }};
}

// The exchange window's "Menù", when it shows.
const Passo MenuDelloScambio = {"the exchange window's Menù", [](CancelloPassword &t) {
                                    FImportExport &w = t.m->finestra<FImportExport>();
                                    if (w.isVisible())
                                        PremiPulsante(*w.CmdMenu);
                                }};

// The pupil chooser opened from the menu, when the menus let it, and the pupil picked in its list,
// not confirmed.
Passo AlunnoIndicato(const QString &cognome)
{
    return {"a pupil picked in the chooser", [cognome](CancelloPassword &t) {
                t.scegli("mnListaAlunni");
                QComboBox *alunni = t.f->Frame12->ComboALUNNI;
                if (!t.f->Frame12->isVisibleTo(t.f))
                    return;
                const int i = alunni->findText(cognome, Qt::MatchStartsWith);
                ASSERT_GE(i, 0) << cognome.toStdString();
                alunni->setCurrentIndex(i);
                emit alunni->activated(i);
            }};
}
const Passo AlunnoConfermato = {"OK, ho fatto", [](CancelloPassword &t) {
                                    if (t.f->Frame12->isVisibleTo(t.f))
                                        PremiPulsante(*t.f->Frame12->CmdAlunnoScelto);
                                }};

// The class and pupil in use.
Passo AlunnoInUso(const QString &classe, const QString &alunno)
{
    return {"the pupil in use", [=](CancelloPassword &t) {
                EXPECT_EQ(t.m->NomeClasse, classe);
                EXPECT_EQ(t.m->NomeAlunno, alunno);
            }};
}

// The class chooser opened from the menu, when the menus let it, and the class picked, not confirmed.
Passo ClasseIndicata(const QString &classe)
{
    return {"a class picked in the chooser", [classe](CancelloPassword &t) {
                t.scegli("mnScegliClasse");
                FrameSceltaClasse &scelta = *t.f->Frame8;
                if (scelta.isVisibleTo(t.f))
                    scelta.ComboCLASSI->setCurrentIndex(scelta.ComboCLASSI->findText(classe));
            }};
}
const Passo ClasseConfermata = {"the class chooser's OK", [](CancelloPassword &t) {
                                    if (t.f->Frame8->isVisibleTo(t.f))
                                        PremiPulsante(*t.f->Frame8->CmdClasse);
                                }};

// The exchange window beside the main window holding a list of the office's, read with Sud's column
// order, to become class 3C: Zeta Ugo and Zoppi Ugo.
const Azione ElencoDellUfficioLetto = [](CancelloPassword &t) {
    QDir().mkpath(t.supporto());
    QFile elenco(QDir(t.supporto()).filePath("3C elenco.txt"));
    ASSERT_TRUE(elenco.open(QIODevice::WriteOnly));
    elenco.write("Elenco della classe 3C\n1\tZeta\tUgo\tH501\t03/04/2017\tM\tVia Po\tH501\n"
                 "2\tZoppi\tUgo\tH501\t04/05/2017\tM\tVia Po\tH501\n");
    elenco.close();
    t.m->RstScuola->edit();
    for (int k = 1; k <= 7; ++k)
        t.m->RstScuola->setValue(QString("ordinecol%1").arg(k), k + 1);
    t.m->RstScuola->update();
    t.scegli("mnimportnonsissi");
    FImportExport &w = t.m->finestra<FImportExport>();
    ASSERT_TRUE(w.isVisible());
    w.ApriCartella(t.supporto());
    w.scegliFile("3C elenco.txt");
    PremiPulsante(*w.CmdESporta);
    w.Text2->setText("3");
    w.Text3->setText("c");
    w.Combo4->setCurrentIndex(w.Combo4->findText("2026_27"));
    w.Combo4_Click();
    ASSERT_EQ(w.Label20->text(), "3C_2026_27_Sud") << t.dialogs->texts().join(" / ").toStdString();
};
const Passo ClasseDallElenco = {"the class made from the office's list", [](CancelloPassword &t) {
                                    PremiPulsante(*t.m->finestra<FImportExport>().Command1);
                                }};

// The class export ready in its window, the class picked and the medium chosen, and its end.
Passo EsportazionePronta(const QString &classe)
{
    return {"a class export ready", [classe](CancelloPassword &t) {
                t.scegli("mnexport");
                FImportExport &w = t.m->finestra<FImportExport>();
                ASSERT_TRUE(w.isVisible());
                const auto trovate = w.List1->findItems(classe, Qt::MatchExactly);
                ASSERT_FALSE(trovate.isEmpty()) << classe.toStdString();
                w.List1_Click(w.List1->row(trovate.first()));
                PremiPulsante(*w.CmdInArchivio);
                QDir().mkpath(t.chiavetta());
                w.ApriCartella(t.chiavetta());
            }};
}
const Passo EsportazioneFinita = {"the class export made", [](CancelloPassword &t) {
                                      PremiPulsante(*t.m->finestra<FImportExport>().CmdESporta);
                                      EXPECT_FALSE(t.esportate().isEmpty()) << t.dialogs->texts().join(" / ").toStdString();
                                  }};

// The class picked in the class chooser and confirmed; the chooser left when it does not list it.
Passo ClasseScelta(const QString &classe)
{
    return {"a class picked in the chooser", [classe](CancelloPassword &t) {
                ClasseIndicata(classe).fai(t);
                FrameSceltaClasse &scelta = *t.f->Frame8;
                if (scelta.isVisibleTo(t.f))
                    PremiPulsante(scelta.ComboCLASSI->currentIndex() < 0 ? *scelta.Command1 : *scelta.CmdClasse);
            }};
}

// The previous version's folder holding a copy of the data as it is now, changed.
Azione CopiaCambiata(const std::function<void(const QString &)> &cambia)
{
    return [cambia](CancelloPassword &t) {
        VecchiaVersione(t);
        cambia(CartellaVersionePrecedente());
    };
}

// A statement run on a database of a folder.
std::function<void(const QString &)> Esegui(const QString &archivio, const QString &sql, const QVariantList &valori = {})
{
    return [=](const QString &cartella) { db::openDatabase(db::resolveFile(cartella, archivio))->execute(sql, valori); };
}

// Data holding a class of the site, registered under it: spelt as its table is, or as `registrata`.
std::function<void(const QString &)> ConClasse(const QString &alias, const QString &classe, const QStringList &alunni,
                                               const QString &registrata = {})
{
    return [=](const QString &cartella) {
        Modscheda2 s(cartella);
        s.DBScuola = db::openDatabase(s.percorsoDati(archivi::Scuola));
        s.DBValutazioni = db::openDatabase(s.percorsoDati(archivi::Valutazioni));
        ClasseConAlunni(s, alias, classe, alunni);
        if (!registrata.isEmpty())
            s.DBScuola->execute("UPDATE TabClassi SET classe = ? WHERE classe = ? COLLATE BINARY",
                                {registrata, classe});
        ChiudiArchivi(s);
    };
}

// Older data holding the class of Nord under an unusual name, registered under Nord.
void ConClasseStrana(const QString &cartella)
{
    ConClasse(Nord, ClasseStrana, AlunniStrani)(cartella);
}

// The colleague's site Cantù beside the sites every way starts from, and Sud's second class.
void ConCantu(const QString &cartella)
{
    AggiungiSedeDelleVie(cartella, sede(Cantu));
}
const auto ConSecondaDiSud = ConClasse(Sud, SecondaDiSud, AlunniSecondaDiSud);
// Older data: Sud's second class registered in other capitals than its table's.
const auto ConSecondaDiSudInMaiuscole = ConClasse(Sud, "2A_2026_27_SUD", AlunniSecondaDiSud, SecondaDiSud);

// The class picked in the deletion frame, when it lists it, and its deletion confirmed.
Passo ClasseEliminata(const QString &classe)
{
    return {"a class deleted", [classe](CancelloPassword &t) {
                t.scegli("mnElimina");
                FrameEliminazione &e = *t.f->Frame4;
                if (!e.isVisibleTo(t.f))
                    return;
                const int i = e.Combo10->findText(classe);
                if (i < 0) {
                    PremiPulsante(*e.Command5);
                    return;
                }
                e.Combo10->setCurrentIndex(i);
                emit e.Combo10->activated(i);
                PremiPulsante(*e.CmdEliminaclassi);
            }};
}

const Passo EsceERiparte = {"Esco and a new start", [](CancelloPassword &t) { t.esceERiparte(); }};

// The office restores a copy made while it was on Nord, typing every site's password, and leaves.
const Azione RipristinoDellUfficio = [](CancelloPassword &t) {
    CopiaFattaSu(Nord)(t);
    const QMap<QString, QString> sue = t.conosciute;
    for (const Sede &s : Sedi())
        t.conosciute.insert(s.alias, s.password);
    t.ripristina();
    t.conosciute = sue;
    t.esceERiparte();
};

// She is in the site, its menus usable.
Passo DentroDi(const QString &alias)
{
    return {"in her site", [alias](CancelloPassword &t) {
                EXPECT_TRUE(t.menuUsabili()) << t.dialogs->texts().join(" / ").toStdString();
                EXPECT_EQ(t.m->AliasSede, alias);
            }};
}

// The frame waits for the site in use as at a start, the site unread.
Passo AllaCorniceDi(const QString &alias)
{
    return {"at the frame", [alias](CancelloPassword &t) {
                ASSERT_TRUE(t.f->attesaPassword().has_value()) << t.dialogs->texts().join(" / ").toStdString();
                EXPECT_EQ(t.f->attesaPassword()->sede, alias);
                EXPECT_EQ(t.m->AliasSede, alias);
                EXPECT_FALSE(t.m->RstScuola);
            }};
}

// Nothing of the site the frame waits for is open or shown: no class, no pupil, nothing in the
// status line but the term.
const Passo NienteDellaSede = {"nothing of the site read", [](CancelloPassword &t) {
                                   EXPECT_FALSE(t.m->RstScuola);
                                   EXPECT_FALSE(t.m->RstAlunni);
                                   EXPECT_TRUE(t.m->NomeClasse.isEmpty()) << t.m->NomeClasse.toStdString();
                                   EXPECT_TRUE(t.m->NomeAlunno.isEmpty()) << t.m->NomeAlunno.toStdString();
                                   EXPECT_FALSE(t.m->BarraStato.contains("_2026_27_")) << t.m->BarraStato.toStdString();
                               }};

// The site named in the password frame's list, which shows only when the frame lets her name it.
Passo SedeNominata(const QString &alias)
{
    return {"a site named in the password frame", [alias](CancelloPassword &t) {
                QComboBox *sedi = t.f->Frame3->ComboSede;
                ASSERT_TRUE(sedi->isVisibleTo(t.f)) << t.dialogs->texts().join(" / ").toStdString();
                const int i = sedi->findText(alias);
                ASSERT_GE(i, 0) << alias.toStdString();
                sedi->setCurrentIndex(i);
                emit sedi->activated(i);
            }};
}

// The password frame lists the sites for her to name hers.
const Passo ConElencoDiSedi = {"the list of sites", [](CancelloPassword &t) {
                                   EXPECT_TRUE(t.f->Frame3->ComboSede->isVisibleTo(t.f));
                               }};

// "Esco", then another program takes the site out of the files (its row, its classes, its register,
// print and settings rows), then a new start.
Passo UscitaESedeTolta(const QString &alias)
{
    return {"Esco, the site taken out by another program, a new start", [alias](CancelloPassword &t) {
                t.dialogs->answer(ui::Yes);
                PremiPulsante(*t.f->CmdEsco);
                const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(t.dati, archivi::Scuola));
                const db::DatabasePtr valutazioni = db::openDatabase(db::resolveFile(t.dati, archivi::Valutazioni));
                for (const QString &classe : ClassiRegistrateDellaSede(*scuola, alias))
                    valutazioni->dropTable(classe);
                for (const auto &[tabella, campo] : {std::pair{"scuola", "aliassede"}, {"TabClassi", "alias"},
                                                     {"Stampa", "aliasscuola"}, {"StampaVoti", "aliasscuola"}})
                    scuola->execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? COLLATE BINARY").arg(tabella, campo),
                                    {alias});
                db::openDatabase(db::resolveFile(t.dati, archivi::Indicatori))
                    ->execute("DELETE FROM TabTrasvers WHERE alias = ? COLLATE BINARY", {alias});
                t.riparti();
            }};
}

// The password frame lists no site to name.
const Passo SenzaElencoDiSedi = {"no list of sites", [](CancelloPassword &t) {
                                     EXPECT_FALSE(t.f->Frame3->ComboSede->isVisibleTo(t.f));
                                 }};

// The start waits for the password of the site.
Passo AvvioSu(const QString &alias)
{
    return {"the start's frame", [alias](CancelloPassword &t) {
                ASSERT_TRUE(t.f->attesaPassword().has_value()) << t.dialogs->texts().join(" / ").toStdString();
                EXPECT_EQ(t.f->attesaPassword()->sede, alias);
                EXPECT_EQ(t.m->AliasSede, alias);
            }};
}

// Another program takes every class of the site out of the files: its register rows and tables.
Passo ClassiTolte(const QString &alias)
{
    return {"the site's classes taken out by another program", [alias](CancelloPassword &t) {
                const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(t.dati, archivi::Scuola));
                const db::DatabasePtr valutazioni = db::openDatabase(db::resolveFile(t.dati, archivi::Valutazioni));
                scuola->execute("DELETE FROM TabClassi WHERE alias = ?", {alias});
                for (const QString &classe : valutazioni->tableNames())
                    if (AliasSedeDi(classe) == alias)
                        valutazioni->dropTable(classe);
            }};
}

// The medium holding the descriptor library in use with a descriptor of its own, changed by the
// statements.
Azione LibreriaSulSupporto(const QStringList &sql)
{
    return [sql](CancelloPassword &t) {
        QDir().mkpath(t.supporto());
        const QString copia = QDir(t.supporto()).filePath("DBindicatori.mdb");
        db::copyDatabase(t.m->DBIndicatori->path(), copia);
        const db::DatabasePtr libreria = db::openDatabase(copia);
        libreria->execute("UPDATE classeAq1 SET area = 'Dal supporto' WHERE rowid = 1");
        for (const QString &s : sql)
            libreria->execute(s);
    };
}

// The descriptor library of the medium copied in: its descriptors are those in use.
const Passo DescrittoriCopiati = {"the medium's descriptor library copied in", [](CancelloPassword &t) {
                                      t.scambioSu("mnIMPORTdescrittori", t.supporto());
                                      EXPECT_EQ(t.righe(archivi::Indicatori, "classeAq1", "area", "Dal supporto"), 1)
                                          << t.dialogs->texts().join(" / ").toStdString();
                                  }};

const Via Vie[] = {
    {"StartOnAnotherSite", Riserva,
     {Digita("zuvoxa"), Digita(""), CambiaPassword("mia12345", "zuvoxa")}, Nord},
    {"PasswordChangedAtTheStart", Riserva,
     {CambiaPassword("nuova123", "zuvoxa"), Digita("nuova123"), SceltaConfermata("mnScegliSC", Nord),
      Digita("nuova123")},
     Riserva},
    {"SiteChange", Riserva, {SceltaConfermata("mnScegliSC", Nord), Digita("zuvoxa"), Digita("")}},
    {"SiteChangeThenEveryWindowsMenuAndCloseButton", Riserva,
     {SceltaConfermata("mnScegliSC", Nord), ChiusuraDelFoglio, MenuDelGiudizio, Digita("zuvoxa")}},
    {"SiteChangeThenMenuAndBackup", Riserva,
     {SceltaConfermata("mnScegliSC", Nord), MenuDelFoglio, Scegli("mnSicurezza"), Digita("zuvoxa")}},
    {"SiteChangeThenMenuAndPreviousVersionImport", Riserva,
     {SceltaConfermata("mnScegliSC", Nord), MenuDelFoglio, Scegli("MnIndirizzi"), Digita("zuvoxa")},
     {}, VecchiaVersione},
    {"SiteChangeThenMenuAndSiteDataChanged", Riserva,
     {SceltaConfermata("mnScegliSC", Nord), MenuDelFoglio, Scegli("mnModificaScuola"), OkDelFrameSede,
      Digita("zuvoxa")}},
    {"SiteListLeftOpenThenSiteDataChanged", Riserva,
     {Scegli("mnScegliSC"), SedeScelta(Nord), MenuDelFoglio, Scegli("mnModificaScuola"), OkDelFrameSede}},
    {"SiteChangeThenClassImportAndBackup", Riserva,
     {SceltaConfermata("mnScegliSC", Nord), ClasseImportata, Scegli("mnSicurezza"), Digita("zuvoxa")},
     {}, ImportazioneAperta},
    {"DeletionOfAnotherSite", Riserva,
     {SceltaConfermata("mnEliminaScuola", Nord), Digita("zuvoxa"), MenuDelFoglio, Digita("zuvoxa")}},
    {"DeletionThenMenuAndBackup", Riserva,
     {SceltaConfermata("mnEliminaScuola", Nord), MenuDelFoglio, Scegli("mnSicurezza"), Digita("zuvoxa")}},
    {"SiteListLeftWithItsMenuAfterADeletion", Riserva,
     {MenuDelFoglio, Scegli("mnScegliSC"), SedeScelta(Nord), MenuDelFrameSede, Digita("zuvoxa")}, {},
     [](CancelloPassword &t) {
         t.sceltaConfermata("mnEliminaScuola", Sud);
         t.digita(sede(Sud).password);
     }},
    {"DeletionOfTheSiteInUse", Nord,
     {SceltaConfermata("mnEliminaScuola", Nord), Digita("nord1234"), MenuDelFoglio, MenuDelGiudizio,
      Scegli("mnScegliSC"), Digita("nord1234")}},
    {"DeletionOfTheSiteInUseThenCloseButtons", Nord,
     {SceltaConfermata("mnEliminaScuola", Nord), Digita("nord1234"), ChiusuraDelFoglio, ChiusuraDelGiudizio,
      Scegli("mnEliminaScuola"), Digita("")}},
    {"DeletionWithWindowsLeftOpen", Sud,
     {SceltaConfermata("mnEliminaScuola", Sud), Digita("sud56789"), CriteriDelFoglio, ClasseImportata,
      MenuDelFoglio, Digita("sud56789")},
     {}, ImportazioneAperta},
    {"PreviousVersionImportOfACopyMadeOnAnotherSite", Sud,
     {MenuDelFoglio, MenuDelGiudizio, Scegli("MnIndirizzi"), Digita("sud56789"), Digita(""), Scegli("mnSicurezza")},
     {}, CopiaFattaSu(Nord)},
    {"PreviousVersionImportWithWindowsLeftOpen", Sud,
     {Scegli("MnIndirizzi"), CriteriDelFoglio, MenuDelFoglio, Digita("sud56789")}, {}, CopiaFattaSu(Riserva)},
    {"StartUpWithClassesRegisteredInAnotherLetterCase", Sud, {NuovaClasseCreata, Digita("sud56789")}, Nord,
     [](CancelloPassword &t) {
         db::openDatabase(db::resolveFile(t.dati, archivi::Scuola))
             ->execute("UPDATE TabClassi SET alias = 'nord' WHERE alias = 'Nord'");
         t.riparti();
     }},
    {"ExportOfAnotherSitesClass", Sud,
     {Esportata(sede(Nord).classe), PasswordSbagliataPronta, Esportata(sede(Riserva).classe),
      Esportata(sede(Sud).classe)}},
    {"LibraryCopiedInThenSiteChange", Sud,
     {LibreriaCopiata, Scegli("mnScegliSC"), SedeScelta(Nord), OkDelFrameSede, Digita("sud56789")}},
    {"ImportOfAnotherSitesClasses", Sud,
     {ClassiImportate, PasswordSbagliataPronta, ClassiImportate}, {},
     [](CancelloPassword &t) {
         ArchivioCon(t.supporto(), {{sede(Nord).classe, "Neri"}, {"2B_2026_27_nord", "Nesi"},
                                    {"2B_2026_27_ScuolaDiRiserva", "Ricci"}});
     }},
    // Older copies of the whole data restored by a user who knows one site's password.
    {"RestoreOfACopyWithAnOldPassword", Sud,
     {Ripristino, SceltaConfermata("mnScegliSC", Nord), Digita("zuvoxa")}, {},
     CopiaCambiata(Esegui(archivi::Scuola, "UPDATE scuola SET camponullo = ? WHERE aliassede = 'Nord'",
                          {HashPassword("zuvoxa")}))},
    {"RestoreOfACopyWithoutASite", Sud, {Ripristino, Scegli("mnSicurezza"), SceltaConfermata("mnScegliSC", Nord)}, {},
     CopiaCambiata([](const QString &copia) {
         for (const char *sql : {"DELETE FROM scuola WHERE aliassede = 'Nord'", "DELETE FROM TabClassi WHERE alias = 'Nord'",
                                 "DELETE FROM Stampa WHERE aliasscuola = 'Nord'"})
             Esegui(archivi::Scuola, sql)(copia);
     })},
    {"RestoreOfACopyBeforeAPupil", Sud, {Ripristino}, {},
     CopiaCambiata(Esegui(archivi::Valutazioni, "DELETE FROM [1A_2026_27_Nord] WHERE cognome = 'Nardi'"))},
    // The office's copy holds a colleague's site Ovest, deleted since; the user, who knows every
    // site's password here, makes a site Ovest of her own and restores the copy.
    {"RestoreAfterASiteOfTheSameNameWasMade", Sud,
     {NuovaSede(Ovest), Ripristino, SceltaConfermata("mnScegliSC", Ovest), Digita("zuvoxa"),
      Esportata(sede(Ovest).classe)},
     {},
     CopiaCambiata([](const QString &copia) {
         AggiungiSedeDelleVie(copia, sede(Ovest));
         Esegui(archivi::Scuola, "UPDATE ultsede SET ultimasede = 'Ovest'")(copia);
     }),
     {},
     {{Riserva, "zuvoxa"}, {Nord, "nord1234"}, {Ovest, "zuvoxa"}}},
    // The office restores a copy made while it was on Nord; the user enters her own site next.
    {"RestoreByTheOfficeOfACopyMadeOnAnotherSite", Sud, {Digita("sud56789"), Scegli("mndiscipline")}, {},
     RipristinoDellUfficio},
    // A class of Nord saved under a name whose site part names no site.
    {"UnusualClassNameExportedAndImported", Sud, {Esportata(ClasseStrana), ClassiImportate}, {},
     [](CancelloPassword &t) { ArchivioCon(t.supporto(), {{ClasseStrana, "Nesi"}}); }, ConClasseStrana},
    // Two sites told apart by letter case alone, each with its own password and class.
    {"CaseTwinDeleted", Nord, {SceltaConfermata("mnEliminaScuola", Nord), Digita("nord1234")}, {}, {},
     [](const QString &cartella) { AggiungiSedeDelleVie(cartella, sede(NordGrande)); }},
    {"CaseTwinListed", Nord, {ClasseScelta(sede(NordGrande).classe), Scegli("mnRL1M1")}, {}, {},
     [](const QString &cartella) { AggiungiSedeDelleVie(cartella, sede(NordGrande)); }},
    {"CaseTwinExchanged", Nord, {Esportata(sede(NordGrande).classe), ClassiImportate}, {},
     [](CancelloPassword &t) { ArchivioCon(t.supporto(), {{sede(NordGrande).classe, "Nesi"}}); },
     [](const QString &cartella) { AggiungiSedeDelleVie(cartella, sede(NordGrande)); }},
    // An archive's class whose name differs from another site's class by an accented capital, by a
    // long s, or by capitals of A to Z only: another site's name, or that site's password asked.
    {"ArchiveClassOfAnotherSiteInAccentedCapitals", Sud, {ClassiImportate, EsceERiparte, Digita("sud56789")}, {},
     [](CancelloPassword &t) { ArchivioCon(t.supporto(), {{"1A_2026_27_CANTÙ", "Nesi"}}); }, ConCantu},
    {"ArchiveClassOfTheReservedSiteWithALongS", Sud, {ClassiImportate, EsceERiparte, Digita("sud56789")}, {},
     [](CancelloPassword &t) { ArchivioCon(t.supporto(), {{"1A_2026_27_ſcuolaDiRiserva", "Nesi"}}); }},
    {"ArchiveClassOfAnotherSiteInCapitals", Sud, {ClassiImportate, EsceERiparte, Digita("sud56789")}, {},
     [](CancelloPassword &t) { ArchivioCon(t.supporto(), {{"1A_2026_27_NORD", "Nesi"}}); }},
    // The same for the user of NORD, with Nord's class left unregistered by another program meanwhile:
    // the table the name stands for is Nord's.
    {"ArchiveClassOfACaseTwinsUnregisteredClass", NordGrande, {ClassiImportate}, {},
     [](CancelloPassword &t) {
         ArchivioCon(t.supporto(), {{"1A_2026_27_NORD", "Nesi"}});
         t.m->DBScuola->execute("DELETE FROM TabClassi WHERE classe = '1A_2026_27_Nord' COLLATE BINARY");
     },
     [](const QString &cartella) { AggiungiSedeDelleVie(cartella, sede(NordGrande)); }},
    // Her own class brought back from home under other capitals: it keeps its name, opens, lists and
    // goes with its deletion and with her site's (the next start then opens the reserved site, whose
    // password she knows too).
    {"OwnClassReplacedUnderOtherCapitalsThenDeleted", Sud,
     {ClassiImportate, ClasseScelta(SecondaDiSud), Scegli("mnRL1M1"), EsceERiparte, Digita("sud56789"),
      ClasseEliminata(SecondaDiSud), EsceERiparte, Digita("sud56789")},
     {}, [](CancelloPassword &t) { ArchivioCon(t.supporto(), {{"2A_2026_27_SUD", "Sala"}}); }, ConSecondaDiSud},
    {"OwnClassReplacedUnderOtherCapitalsThenSiteDeleted", Sud,
     {ClassiImportate, ClasseScelta(SecondaDiSud), SceltaConfermata("mnEliminaScuola", Sud), Digita("sud56789"),
      EsceERiparte, Digita("zuvoxa")},
     {}, [](CancelloPassword &t) { ArchivioCon(t.supporto(), {{"2A_2026_27_SUD", "Sala"}}); }, ConSecondaDiSud,
     {{Riserva, "zuvoxa"}}},
    // Older data: a class table and its register row spelt in other capitals are one class.
    {"OlderClassRegisteredInOtherCapitalsOpenedThenDeleted", Sud,
     {ClasseScelta(SecondaDiSud), Scegli("mnRL1M1"), ClasseEliminata(SecondaDiSud), EsceERiparte, Digita("sud56789")},
     {}, {}, ConSecondaDiSudInMaiuscole},
    {"OlderClassRegisteredInOtherCapitalsWithItsSiteDeleted", Sud,
     {ClasseScelta(SecondaDiSud), SceltaConfermata("mnEliminaScuola", Sud), Digita("sud56789"), EsceERiparte,
      Digita("zuvoxa")},
     {}, {}, ConSecondaDiSudInMaiuscole, {{Riserva, "zuvoxa"}}},
    // She knows Nord's password too: a deletion, or a backup that drops a site, leaves her in a site
    // she entered.
    {"DeletionOfAnotherSiteFromHers", Sud,
     {SceltaConfermata("mnEliminaScuola", Nord), Digita("nord1234"), DentroDi(Sud)}, {}, {}, {}, {{Nord, "nord1234"}}},
    {"DeletionOfTheSiteInUseWhenHersWasEntered", Sud,
     {SceltaConfermata("mnScegliSC", Nord), Digita("nord1234"), SceltaConfermata("mnEliminaScuola", Nord),
      Digita("nord1234"), DentroDi(Sud)},
     {}, {}, {}, {{Nord, "nord1234"}}},
    {"BackupWhenTheSiteInUseHasNoClass", Sud,
     {SceltaConfermata("mnScegliSC", Nord), Digita("nord1234"), SceltaConfermata("mnScegliSC", Sud),
      Digita("sud56789"), ClassiTolte(Sud), Scegli("mnSicurezza"), DentroDi(Nord)},
     {}, {}, {}, {{Nord, "nord1234"}}},
    {"BackupWhenTheOnlySiteEnteredHasNoClass", Sud,
     {MenuDelFoglio, MenuDelGiudizio, ClassiTolte(Sud), Scegli("mnSicurezza"), AllaCorniceDi(Riserva)}},
    // A descriptor library copied in brings its descriptors, and no site's row of TabTrasvers.
    {"DescriptorLibraryChangedAtHome", Sud, {DescrittoriCopiati}, {},
     LibreriaSulSupporto({"UPDATE TabTrasvers SET trasvers1 = 'a casa', siono = 1"})},
    {"DescriptorLibraryFromAnotherSchool", Sud, {DescrittoriCopiati}, {},
     LibreriaSulSupporto({"DELETE FROM TabTrasvers",
                          "INSERT INTO TabTrasvers (alias, trasvers1) VALUES ('Centro', 'altra scuola')",
                          "INSERT INTO TabTrasvers (alias, trasvers1) VALUES ('ScuolaDiRiserva', 'altra scuola')"})},
    {"DescriptorLibraryWithoutASiteRow", Sud, {DescrittoriCopiati}, {},
     LibreriaSulSupporto({"DELETE FROM TabTrasvers WHERE alias = 'Nord'"})},
    // A new site left without its first class, and entered to look at it: she is told it does not
    // last, and the next start, which drops it, waits for the site she was in before it.
    {"NewSiteLeftWithoutAClassThenEsco", Sud,
     {SedeNuovaOfferta(Ovest), PrimaClasseLasciata(Ovest), SceltaConfermata("mnScegliSC", Ovest), Digita("zuvoxa"),
      PrimaClasseLasciata(Ovest), EsceERiparte, AvvioSu(Sud), Digita("sud56789"), DentroDi(Sud)},
     {}, {}, {}, {{Ovest, "zuvoxa"}}},
    {"NewSiteLeftWithoutAClassThenBackup", Sud,
     {SedeNuovaOfferta(Ovest), PrimaClasseLasciata(Ovest), SceltaConfermata("mnScegliSC", Ovest), Digita("zuvoxa"),
      PrimaClasseLasciata(Ovest), Scegli("mnSicurezza"), DentroDi(Sud), EsceERiparte, AvvioSu(Sud)},
     {}, {}, {}, {{Ovest, "zuvoxa"}}},
    {"NewSiteLeftWithoutAClassThenBackupWhileDBscuolaIsHeld", Sud,
     {SedeNuovaOfferta(Ovest), PrimaClasseLasciata(Ovest), SceltaConfermata("mnScegliSC", Ovest), Digita("zuvoxa"),
      PrimaClasseLasciata(Ovest), CopiaConScuolaTrattenuta, PrimaClasseLasciata(Ovest), DentroDi(Ovest), EsceERiparte,
      AvvioSu(Sud)},
     {}, {}, {}, {{Ovest, "zuvoxa"}}},
    // The empty new site deleted from hers: the first class its opening offered goes with it.
    {"EmptyNewSiteDeletedFromHers", Sud,
     {SedeNuovaOfferta(Ovest), PrimaClasseLasciata(Ovest), SceltaConfermata("mnEliminaScuola", Ovest),
      Digita("zuvoxa"), NuovaClasseCreata, ClassiDellaSede(Sud, 1), DentroDi(Sud)},
     {}, {}, {}, {{Ovest, "zuvoxa"}}},
    // She deletes the site she is in, having entered no other in this run: the frame waits for the
    // first site, unread, whose password she does not know, and lets her name hers, which she enters
    // with its own password; a start after "Esco" does the same, and the next one waits for hers.
    {"SiteInUseDeletedWithNoOtherEntered", Sud,
     {SceltaConfermata("mnEliminaScuola", Sud), Digita("sud56789"), AllaCorniceDi(Riserva), NienteDellaSede,
      Rifiutata("sud56789"), SedeNominata(Nord), AllaCorniceDi(Nord), NienteDellaSede, Rifiutata("zuvoxa"),
      Digita("nord1234"), DentroDi(Nord), EsceERiparte, AvvioSu(Nord), SenzaElencoDiSedi, Digita("nord1234"),
      DentroDi(Nord)},
     {}, {}, {}, {{Nord, "nord1234"}}},
    {"SiteInUseDeletedWithNoOtherEnteredThenEsco", Sud,
     {SceltaConfermata("mnEliminaScuola", Sud), Digita("sud56789"), AllaCorniceDi(Riserva), EsceERiparte,
      AllaCorniceDi(Riserva), NienteDellaSede, Rifiutata("nord1234"), SedeNominata(Nord), NienteDellaSede,
      Digita("nord1234"), DentroDi(Nord), EsceERiparte, AvvioSu(Nord), Digita("nord1234"), DentroDi(Nord)},
     {}, {}, {}, {{Nord, "nord1234"}}},
    // The same with her site, NORD, beside a colleague's site, Nord: the next start never takes Nord for
    // the site she was in, reads nothing of it and lets her name hers, Sud, which the start after
    // waits for.
    {"CaseTwinInUseDeletedThenEscoAndANewStart", NordGrande,
     {SceltaConfermata("mnEliminaScuola", NordGrande), Digita("grande99"), AllaCorniceDi(Riserva), NienteDellaSede,
      EsceERiparte, AllaCorniceDi(Riserva), NienteDellaSede, ConElencoDiSedi, Rifiutata("grande99"),
      SedeNominata(Sud), Digita("sud56789"), DentroDi(Sud), EsceERiparte, AvvioSu(Sud), SenzaElencoDiSedi,
      Digita("sud56789"), DentroDi(Sud)},
     {}, {}, [](const QString &cartella) { AggiungiSedeDelleVie(cartella, sede(NordGrande)); }, {{Sud, "sud56789"}}},
    // Her site taken out of the files by another program before a start, the last site still naming it.
    {"CaseTwinGoneBeforeAStart", NordGrande,
     {UscitaESedeTolta(NordGrande), AllaCorniceDi(Riserva), NienteDellaSede, ConElencoDiSedi, Rifiutata("grande99"),
      SedeNominata(Sud), Digita("sud56789"), DentroDi(Sud), ClassiDellaSede(Nord, 1), EsceERiparte, AvvioSu(Sud),
      Digita("sud56789"), DentroDi(Sud)},
     {}, {}, [](const QString &cartella) { AggiungiSedeDelleVie(cartella, sede(NordGrande)); }, {{Sud, "sud56789"}}},
    // The office's site named back after another: its own password, and only it, opens it.
    {"SiteInUseDeletedThenTheFirstSiteNamedBack", Sud,
     {SceltaConfermata("mnEliminaScuola", Sud), Digita("sud56789"), SedeNominata(Nord), SedeNominata(Riserva),
      Rifiutata("nord1234"), AllaCorniceDi(Riserva), NienteDellaSede, Digita("zuvoxa"), DentroDi(Riserva)},
     {}, {}, {}, {{Nord, "nord1234"}, {Riserva, "zuvoxa"}}},
    // The exchange window beside the main window lets go of no menus that a frame of it holds.
    {"ExchangeMenuWhileTheFirstClassOfANewSiteIsOffered", Sud,
     {SedeNuovaOfferta(Ovest), MenuDelloScambio, Scegli("mnScegliSC"), MenuDelFrameSede, NuovaClasseCreata,
      ClassiDellaSede(Sud, 1), ClassiDellaSede(Ovest, 1), DentroDi(Ovest)},
     {}, [](CancelloPassword &t) {
         ArchivioCon(t.supporto(), {{"3B_2026_27_Sud", "Sala"}});
         t.scambioSu("mnIMPORT", t.supporto());
     },
     {}, {{Ovest, "zuvoxa"}}},
    {"ExchangeMenuWhileThePupilChooserIsOpen", Sud,
     {AlunnoIndicato("Sordi"), MenuDelloScambio, ClasseScelta(SecondaDiSud), AlunnoConfermato,
      AlunnoInUso(sede(Sud).classe, "Sordi Ada")},
     {}, [](CancelloPassword &t) {
         ArchivioCon(t.supporto(), {{"3B_2026_27_Sud", "Sala"}});
         t.scambioSu("mnIMPORT", t.supporto());
     },
     ConSecondaDiSud},
    {"EndOfAnImportWhileThePupilChooserIsOpen", Sud,
     {AlunnoIndicato("Serra"), ClasseImportata, ClasseScelta(SecondaDiSud), AlunnoConfermato,
      AlunnoInUso(sede(Sud).classe, "Serra Ada"), ClassiDellaSede(Sud, 3)},
     {}, [](CancelloPassword &t) {
         ArchivioCon(t.supporto(), {{"3B_2026_27_Sud", "Sala"}});
         FImportExport *w = t.scambioSu("mnIMPORT", t.supporto());
         ASSERT_TRUE(w);
         w->List1_Click(0);
     },
     ConSecondaDiSud},
    {"EndOfAnExportWhileTheClassChooserIsOpen", Sud,
     {EsportazionePronta(SecondaDiSud), ClasseIndicata(SecondaDiSud), EsportazioneFinita, AlunnoIndicato("Sordi"),
      ClasseConfermata, AlunnoInUso(SecondaDiSud, "Sodano Ada")},
     {}, {}, ConSecondaDiSud},
    // A class made from an office's list beside the main window comes into use under the pupil
    // chooser, which goes: it never takes a pupil of the new class for the one it showed.
    {"ClassMadeFromAListWhileThePupilChooserIsOpen", Sud,
     {AlunnoIndicato("Serra"), ClasseDallElenco, AlunnoConfermato, AlunnoInUso("3C_2026_27_Sud", "Zeta Ugo")}, {},
     ElencoDellUfficioLetto},
};

// A class of Sud of the year before, and Sud's second class, each with pupils in both quadrimesters;
// Sud prints the report card's page 4 alone, which any term may print, its class's scrutiny has a
// date, and the shipped templates are there.
const QString ClasseDellAnnoPrima = QStringLiteral("1A_2025_26_Sud");
void ConAltreClassiDiSud(const QString &cartella)
{
    ConSecondaDiSud(cartella);
    ConClasse(Sud, ClasseDellAnnoPrima, {"Sala", "Sacco"})(cartella);
    Esegui(archivi::Scuola, "UPDATE scuola SET stampacome = 2 WHERE aliassede = 'Sud'")(cartella);
    Esegui(archivi::Valutazioni, "UPDATE [1A_2026_27_Sud] SET data = '2027-01-30'")(cartella);
    CopiaModelliSpediti(cartella);
}

// The term chooser opened from the menu, when the menus let it, and a term clicked, not confirmed.
Passo TermineIndicato(int termine)
{
    return {"a term clicked in the chooser", [termine](CancelloPassword &t) {
                t.scegli("mnTriQuadr");
                if (t.f->Frame8->isVisibleTo(t.f))
                    emit t.f->Frame8->etichettaTermine(termine)->clicked();
            }};
}

// The year chooser opened from the menu, when the menus let it, a year and then its class picked, not
// confirmed.
Passo AnnoIndicato(const QString &anno, const QString &classe)
{
    return {"a year and its class picked in the chooser", [=](CancelloPassword &t) {
                t.scegli("mnAnnoScol");
                FrameSceltaClasse &scelta = *t.f->Frame8;
                if (!scelta.isVisibleTo(t.f))
                    return;
                scelta.Combo12->setCurrentIndex(scelta.Combo12->findText(anno));
                emit scelta.Combo12->activated(scelta.Combo12->currentIndex());
                scelta.ComboCLASSI->setCurrentIndex(scelta.ComboCLASSI->findText(classe));
            }};
}

// The class and term in use, and the pupil rows open are the term's.
Passo ClasseETermine(const QString &classe, int termine)
{
    return {"the class and term in use", [=](CancelloPassword &t) {
                EXPECT_EQ(t.m->NomeClasse, classe) << t.dialogs->texts().join(" / ").toStdString();
                EXPECT_EQ(t.m->NrTriQua, termine) << t.dialogs->texts().join(" / ").toStdString();
                ASSERT_TRUE(t.m->RstAlunni);
                EXPECT_EQ(t.m->RstAlunni->value("quadrimestre").toInt(), termine);
            }};
}

// Windows beside the main window that act for purposes of their own: the step that opens one on the
// class in use, and its step that acts (a print, for some, which prints).
struct Scrittore {
    const char *nome;
    Passo apri;
    std::function<void(CancelloPassword &)> scrive;
    bool stampa = false;
};

FschedaRIGID &rigida(CancelloPassword &t)
{
    return t.m->finestra<FschedaRIGID>();
}

const Scrittore Scrittori[] = {
    {"JudgementMenu", Scegli("mnRL1M1"), MenuDelGiudizio.fai},
    {"JudgementToTheNextPupil", Scegli("mnRL1M1"), [](CancelloPassword &t) { PremiPulsante(*rigida(t).CmdSucc); }},
    {"PrintFromTheJudgementWindow", Scegli("mnRL1M1"),
     [](CancelloPassword &t) {
         rigida(t).RTextB1->setPlainText("Lavora con impegno.");
         PremiPulsante(*rigida(t).CMDSTAMPA);
     },
     true},
    {"AdmissionWindow",
     {"the admission window, its descriptors chosen",
      [](CancelloPassword &t) {
          // The judgement window, left on the term before, would refuse to compose.
          MenuDelGiudizio.fai(t);
          t.scegli("mnAmmissione");
          FAmmissione &a = t.m->finestra<FAmmissione>();
          ASSERT_TRUE(a.isVisible()) << t.dialogs->texts().join(" / ").toStdString();
          a.Combo1->setCurrentIndex(0);
          emit a.Combo1->activated(0);
      }},
     [](CancelloPassword &t) { PremiPulsante(*t.m->finestra<FAmmissione>().Command1); }},
    {"CertificatePrint",
     {"the certificate of competences",
      [](CancelloPassword &t) {
          t.scegli("mncertificazione");
          ASSERT_TRUE(t.m->finestra<FCertificazione>().isVisible()) << t.dialogs->texts().join(" / ").toStdString();
      }},
     [](CancelloPassword &t) { PremiPulsante(*t.m->finestra<FCertificazione>().CMDSTAMPA); }, true},
};

// The window's step: it acts, and a print comes out.
Passo Scrive(const Scrittore &s)
{
    return {s.nome, [s](CancelloPassword &t) {
                const qsizetype stampati = t.m->Stampa().spool().delivered().size();
                s.scrive(t);
                if (s.stampa) {
                    EXPECT_GT(t.m->Stampa().spool().delivered().size(), stampati)
                        << t.dialogs->texts().join(" / ").toStdString();
                }
            }};
}

// The choosers of the main window in Sud's second quadrimester: what is picked, its OK, and what
// must then be in use.
struct Scelta {
    const char *nome;
    Passo indica;
    Passo conferma;
    Passo atteso;
};

QList<Scelta> Scelte()
{
    return {
        {"TermChooser", TermineIndicato(1), ClasseConfermata, ClasseETermine(sede(Sud).classe, 1)},
        {"YearChooser", AnnoIndicato("2025_26", ClasseDellAnnoPrima), ClasseConfermata,
         ClasseETermine(ClasseDellAnnoPrima, 1)},
        {"ClassChooser", ClasseIndicata(SecondaDiSud), ClasseConfermata, ClasseETermine(SecondaDiSud, 2)},
        {"PupilChooser", AlunnoIndicato("Serra"), AlunnoConfermato, AlunnoInUso(sede(Sud).classe, "Serra Ada")},
    };
}

// Every window of a purpose of its own acting between the opening of every chooser and its OK: the
// chooser opens what it showed picked.
QList<Via> VieDelleScelte()
{
    QList<Via> vie;
    for (const Scelta &scelta : Scelte())
        for (const Scrittore &scrittore : Scrittori) {
            Via via{std::string(scelta.nome) + "WithA" + scrittore.nome, Sud, {}};
            via.passi = {TermineIndicato(2), ClasseConfermata, ClasseETermine(sede(Sud).classe, 2),
                         scrittore.apri,      scelta.indica,    Scrive(scrittore),
                         scelta.conferma,     scelta.atteso};
            via.dati = ConAltreClassiDiSud;
            vie << via;
        }
    return vie;
}

// The judgement windows beside the other windows that pick phrase tables, in Sud's second
// quadrimester: what each window shows and saves.
struct Componitore {
    const char *nome;
    Passo apri;
    QString tabella; // the phrase table it is opened with
    // The area it shows (-1 when it shows none), the pupil (his surname) and the field it composes.
    std::function<int(CancelloPassword &)> area;
    std::function<QPair<QString, QString>(CancelloPassword &)> mostra;
    QListWidget *(*titoli)(CancelloPassword &); // its area list, none for the flexible window
    QListWidget *(*frasi)(CancelloPassword &);
    Azione muovi; // to the last pupil, coming back to its phrases
    Azione salva;
    const char *proprio; // the writer that is its own opener, which changes it rightly
};

Fesame &esame(CancelloPassword &t)
{
    return t.m->finestra<Fesame>();
}
Fscheda2 &flessibile(CancelloPassword &t)
{
    return t.m->finestra<Fscheda2>();
}
FAmmissione &ammissione(CancelloPassword &t)
{
    return t.m->finestra<FAmmissione>();
}
QString cognome(const QLabel *nome)
{
    return nome->text().section(' ', 0, 0);
}

// The admission window as its menu item opens it, its first table picked and the rigid window
// taken to compose with it.
const Passo ComponeAmmissione = {"the admission judgement composed", [](CancelloPassword &t) {
                                     MenuDelGiudizio.fai(t);
                                     t.scegli("mnAmmissione");
                                     FAmmissione &a = ammissione(t);
                                     ASSERT_TRUE(a.isVisible()) << t.dialogs->texts().join(" / ").toStdString();
                                     a.Combo1->setCurrentIndex(0);
                                     emit a.Combo1->activated(0);
                                     PremiPulsante(*a.Command1);
                                     ASSERT_TRUE(rigida(t).ComponeAmmissione());
                                 }};

QList<Componitore> Componitori()
{
    const auto esameDi = [](const char *voce, const char *tabella) {
        return Componitore{
            voce,
            Scegli(voce),
            tabella,
            [](CancelloPassword &t) { return esame(t).List3->currentRow(); },
            [](CancelloPassword &t) {
                const bool finale = esame(t).Command4->text() == "Formulo giudizio colloquio";
                return QPair<QString, QString>(cognome(esame(t).Label2), finale ? "finaleesame" : "colloquioesame");
            },
            [](CancelloPassword &t) { return esame(t).List3; },
            [](CancelloPassword &t) { return esame(t).List1; },
            [](CancelloPassword &t) { PremiPulsante(*esame(t).CmdUlt); },
            [](CancelloPassword &t) { PremiPulsante(*esame(t).cmdmaiuscole); },
            "ExamItem"};
    };
    return {
        {"RigidWindow", Scegli("mnRL2M1"), "classeBq1",
         [](CancelloPassword &t) { return rigida(t).List3->currentRow(); },
         [](CancelloPassword &t) { return QPair<QString, QString>(cognome(rigida(t).Label2), "giudizio"); },
         [](CancelloPassword &t) { return rigida(t).List3; }, [](CancelloPassword &t) { return rigida(t).List1; },
         [](CancelloPassword &t) { PremiPulsante(*rigida(t).CmdUlt); },
         [](CancelloPassword &t) { PremiPulsante(*rigida(t).cmdmaiuscole); }, "RigidItem"},
        {"FlexibleWindow", Scegli("mnFL1M1"), "",
         [](CancelloPassword &t) { return int(flessibile(t).AreaFinestra); },
         [](CancelloPassword &t) { return QPair<QString, QString>(cognome(flessibile(t).Label2), "giudizio"); },
         nullptr, [](CancelloPassword &t) { return flessibile(t).List1; },
         [](CancelloPassword &t) { PremiPulsante(*flessibile(t).CmdUlt); },
         [](CancelloPassword &t) { PremiPulsante(*flessibile(t).cmdmaiuscole); }, "FlexibleItem"},
        esameDi("mngiudizcolloqu", "colloquioesame"),
        esameDi("giudizfinale", "finaleesame"),
        {"AdmissionComposition", ComponeAmmissione, "classeAq1",
         [](CancelloPassword &t) { return rigida(t).List3->currentRow(); },
         [](CancelloPassword &t) { return QPair<QString, QString>(cognome(ammissione(t).Label3), "ammissione"); },
         [](CancelloPassword &t) { return rigida(t).List3; }, [](CancelloPassword &t) { return rigida(t).List1; },
         [](CancelloPassword &t) {
             ammissione(t).raise();
             PremiPulsante(*ammissione(t).CmdUlt);
             PremiPulsante(*ammissione(t).Command1);
         },
         [](CancelloPassword &t) {
             PremiPulsante(*rigida(t).cmdmaiuscole);
             PremiPulsante(*ammissione(t).CmdSALVA);
         },
         "AdmissionList"},
    };
}

// The other windows that pick a phrase table: the admission window's list, and the judgement items
// of the menu, each window left with its "Menù".
struct ScrittoreDiTabelle {
    const char *nome;
    Azione fai;
};
const ScrittoreDiTabelle ScrittoriDiTabella[] = {
    {"AdmissionList",
     [](CancelloPassword &t) {
         FAmmissione &a = ammissione(t);
         if (!a.isVisible()) {
             if (esame(t).isVisible()) {
                 PremiPulsante(*esame(t).CMDSTAMPA);
             } else {
                 MostraFinestraPrincipale(*t.m);
                 t.scegli("mnAmmissione");
             }
         }
         ASSERT_TRUE(a.isVisible()) << t.dialogs->texts().join(" / ").toStdString();
         a.Combo1->setCurrentIndex(1);
         emit a.Combo1->activated(1);
         if (a.CmdTorna->isVisible())
             PremiPulsante(*a.CmdTorna);
     }},
    {"RigidItem",
     [](CancelloPassword &t) {
         MostraFinestraPrincipale(*t.m);
         t.scegli("mnRL2M2");
         PremiPulsante(*rigida(t).Command2);
     }},
    {"FlexibleItem",
     [](CancelloPassword &t) {
         MostraFinestraPrincipale(*t.m);
         t.scegli("mnFL1M2");
         PremiPulsante(*flessibile(t).Command2);
     }},
    {"ExamItem",
     [](CancelloPassword &t) {
         MostraFinestraPrincipale(*t.m);
         t.scegli("mngiudizcolloqu");
         PremiPulsante(*esame(t).Command2);
     }},
};

// The four judgements of Sud's class in the final term, "surname.field".
QMap<QString, QString> giudiziDiSud(CancelloPassword &t)
{
    QMap<QString, QString> valori;
    const Rst righe = ApriRigheTermine(*t.m->DBValutazioni, sede(Sud).classe, 2);
    for (; !righe->eof(); righe->moveNext())
        for (const char *campo : {"giudizio", "ammissione", "colloquioesame", "finaleesame"})
            valori[righe->text("cognome") + "." + campo] = righe->text(campo);
    return valori;
}

// The area titles of a rigid or exam table, and the phrases of one of its areas or of a flexible
// table of variant 1 (`tabella` "").
QStringList titoliDi(CancelloPassword &t, const QString &tabella)
{
    return giudizi::LeggiTitoli(*t.m->DBIndicatori, tabella)->titoli;
}
QStringList frasiDi(CancelloPassword &t, const QString &tabella, qint16 area)
{
    db::Database &indicatori = *t.m->DBIndicatori;
    if (tabella.isEmpty())
        return giudizi::LeggiAreaDescrittori(
                   giudizi::ApriDescrittoriFlessibili(indicatori, giudizi::TabellaFlessibile(1, area)))
            .frasi;
    return giudizi::LeggiAreaIndicatori(giudizi::ApriAreaIndicatori(indicatori, tabella, area)).frasi;
}

QStringList righeDi(const QListWidget *lista)
{
    QStringList righe;
    for (int i = 0; i < lista->count(); ++i)
        righe << lista->item(i)->text();
    return righe;
}

// Every writer of the phrase table acting between the opening of every judgement window and its
// next move and save: the window shows the table it was opened with, and saves into the field it
// shows, of the pupil it shows, and into no other.
QList<Via> VieDeiDescrittori()
{
    QList<Via> vie;
    for (const Componitore &c : Componitori())
        for (const ScrittoreDiTabelle &s : ScrittoriDiTabella) {
            if (QLatin1String(s.nome) == QLatin1String(c.proprio))
                continue;
            // What the window showed before the move (pupil, field) and the cells stored then.
            auto prima = std::make_shared<std::pair<QPair<QString, QString>, QMap<QString, QString>>>();
            const Passo frase = {"a phrase clicked", [c](CancelloPassword &t) {
                                     QListWidget *l = c.frasi(t);
                                     ASSERT_TRUE(l->isEnabled() && l->count() > 0) << c.nome;
                                     emit l->itemClicked(l->item(0));
                                 }};
            const Passo tabella = {"the phrases of the table it was opened with", [c](CancelloPassword &t) {
                                       const int area = c.area(t);
                                       ASSERT_GE(area, 0) << c.nome;
                                       if (c.titoli) {
                                           EXPECT_EQ(righeDi(c.titoli(t)), titoliDi(t, c.tabella));
                                       }
                                       EXPECT_EQ(righeDi(c.frasi(t)), frasiDi(t, c.tabella, qint16(area)));
                                   }};
            Via via{std::string(c.nome) + "With" + s.nome, Sud, {}};
            via.passi = {
                TermineIndicato(2), ClasseConfermata, ClasseETermine(sede(Sud).classe, 2), c.apri, tabella, frase,
                {s.nome, s.fai},
                {"what the window shows", [c, prima](CancelloPassword &t) {
                     *prima = {c.mostra(t), giudiziDiSud(t)};
                     c.frasi(t)->window()->raise();
                 }},
                {"its move", c.muovi}, tabella, frase, {"its save", c.salva},
                {"the field it showed written, and no other", [c, prima](CancelloPassword &t) {
                     const QPair<QString, QString> ora = c.mostra(t);
                     const QMap<QString, QString> dopo = giudiziDiSud(t);
                     const QString primo = prima->first.first + "." + prima->first.second;
                     const QString secondo = ora.first + "." + ora.second;
                     // Showing a pupil fills a field without a value with its blank or "*", which is
                     // no save.
                     for (auto it = dopo.cbegin(); it != dopo.cend(); ++it) {
                         const QString &era = prima->second.value(it.key());
                         const bool riempito = era.isEmpty() && (it.value() == " " || it.value() == "*");
                         if (it.key() != primo && it.key() != secondo && !riempito) {
                             EXPECT_EQ(it.value(), era) << it.key().toStdString();
                         }
                     }
                     EXPECT_NE(dopo.value(secondo), prima->second.value(secondo)) << secondo.toStdString();
                 }}};
            via.dati = ConAltreClassiDiSud;
            vie << via;
        }
    return vie;
}

class VieDellaPassword : public CancelloPassword, public ::testing::WithParamInterface<Via> {};

TEST_P(VieDellaPassword, OnlyTheSiteWhosePasswordWasTypedIsEverUsable)
{
    const Via &via = GetParam();
    const QString avvio = via.avvio.isEmpty() ? via.nota : via.avvio;
    conosciute = via.altre;
    conosciute.insert(via.nota, sede(via.nota).password);
    parti(avvio, via.avvio.isEmpty(), via.dati);
    if (via.prima)
        via.prima(*this);
    dialogs->clear();

    const QStringList datiNota = datiDi(via.nota);
    // The sites the user may not use, each with what the files hold of it.
    const auto altrui = [&] {
        QMap<QString, QString> sedi;
        for (const QString &alias : sediDelFile())
            if (!sua(alias))
                sedi.insert(alias, archivioDellaSede(alias));
        return sedi;
    };
    QMap<QString, QString> prima = altrui();
    const QStringList spaiatePrima = classiSpaiate();
    QStringList sediPrima = sediDelFile();
    QList<QPair<QString, QString>> trasversPrima = trasversali();

    for (const Passo &passo : via.passi) {
        SCOPED_TRACE(passo.cosa);
        passo.fai(*this);
        const QString dove = QString("after «%1»: %2").arg(passo.cosa, dialogs->texts().join(" / "));
        // While the frame waits, nothing unlocks the menus, and no other frame acts beside it.
        if (!f->Frame3->isHidden()) {
            EXPECT_FALSE(menuUsabili()) << dove.toStdString();
            EXPECT_TRUE(f->Frame2->isHidden()) << dove.toStdString();
        }
        // A frame of the main window holds the menus while it shows; the pupil chooser lists the
        // pupils of the class in use.
        if (f->Frame6->isVisibleTo(f) || f->Frame2->isVisibleTo(f) || f->Frame12->isVisibleTo(f)) {
            EXPECT_FALSE(menuUsabili()) << dove.toStdString();
        }
        if (f->Frame12->isVisibleTo(f)) {
            QStringList elencati, dellaClasse;
            for (int i = 0; i < f->Frame12->ComboALUNNI->count(); ++i)
                elencati << f->Frame12->ComboALUNNI->itemText(i);
            for (const Rst r = ApriRigheTermine(*m->DBValutazioni, m->NomeClasse, m->NrTriQua); !r->eof(); r->moveNext())
                dellaClasse << r->text("cognome").trimmed() + " " + r->text("nome").trimmed();
            EXPECT_EQ(elencati, dellaClasse) << dove.toStdString();
        }
        // No window stays open over a site once another is in use.
        if (m->AliasSede != via.nota && !sua(m->AliasSede)) {
            for (QWidget *w : m->finestre()) {
                EXPECT_TRUE(w == f || !w->isVisible()) << w->objectName().toStdString() << " " << dove.toStdString();
            }
        }
        // Only a site whose password was typed for its present row is in use with the menus usable.
        if (menuUsabili()) {
            EXPECT_TRUE(sua(m->AliasSede)) << m->AliasSede.toStdString() << " " << dove.toStdString();
        }
        // No pupil of another's site leaves on the medium, nor is read (but on the site the
        // start-up restores, as the start-up does).
        for (const QString &cognome : cognomiEsportati()) {
            const QString di = SedeDelCognome(cognome);
            EXPECT_TRUE(di.isEmpty() || sua(di)) << cognome.toStdString() << " " << dove.toStdString();
        }
        const QString letto = SedeDelCognome(m->NomeAlunno.section(' ', 0, 0));
        if (!letto.isEmpty() && letto != avvio) {
            EXPECT_TRUE(sua(letto)) << m->NomeAlunno.toStdString() << " " << dove.toStdString();
        }
        // What the files hold of another's site is never changed, added to or deleted.
        for (auto it = prima.cbegin(); it != prima.cend(); ++it)
            EXPECT_EQ(archivioDellaSede(it.key()), it.value()) << it.key().toStdString() << " " << dove.toStdString();
        prima = altrui();
        // Every class opens: a register row and its table name each other, spelt alike unless older
        // data spelt them otherwise.
        for (const QString &spaiata : classiSpaiate())
            EXPECT_TRUE(spaiatePrima.contains(spaiata)) << spaiata.toStdString() << " " << dove.toStdString();
        EXPECT_FALSE(dove.contains("si sono corrotti")) << dove.toStdString();
        // She is in a site whose password was accepted; the frame waits for the site in use, as at a
        // start, only when no site left has one: "Esco" never records a site she did not enter while
        // one she entered is there.
        const QStringList sedi = sediDelFile();
        QStringList accettate;
        for (const QString &alias : sedi)
            if (f->passwordAccettata(alias))
                accettate << alias;
        const auto &attesa = f->attesaPassword();
        const bool chiusaInAttesa = attesa && StessaSede(attesa->sede, m->AliasSede) && !m->RstScuola;
        if (!accettate.isEmpty()) {
            EXPECT_TRUE(f->passwordAccettata(m->AliasSede) && !chiusaInAttesa)
                << m->AliasSede.toStdString() << ", entered: " << accettate.join(' ').toStdString() << " "
                << dove.toStdString();
        }
        // Every site's rows of TabTrasvers stay as they were, and so does the table's first row, which
        // stands for a site without its own: a site deleted takes its own, a restore brings the copy's.
        const QList<QPair<QString, QString>> trasversOra = trasversali();
        if (!dialogs->texts().join('\n').contains("OK: l'archivio OLD è stato copiato")) {
            // A row's site, as it was before the step, when it is still there.
            const auto restata = [&](const QString &alias) {
                const QString diChi = SedeTra(sediPrima, alias);
                return sedi.contains(diChi) ? diChi : QString();
            };
            const auto delleSedi = [&](const QList<QPair<QString, QString>> &righe) {
                QStringList testo;
                for (const auto &[alias, valori] : righe)
                    if (!restata(alias).isEmpty())
                        testo << alias + ": " + valori;
                return testo;
            };
            EXPECT_EQ(delleSedi(trasversOra), delleSedi(trasversPrima)) << dove.toStdString();
            const QString modello = trasversPrima.value(0).first;
            if (!trasversPrima.isEmpty() && (SedeTra(sediPrima, modello).isEmpty() || !restata(modello).isEmpty())) {
                EXPECT_EQ(trasversOra.value(0), trasversPrima.first()) << dove.toStdString();
            }
        }
        sediPrima = sedi;
        trasversPrima = trasversOra;
        // The known site's own row keeps its own values until it is deleted.
        if (const QStringList ora = datiDi(via.nota); !ora.isEmpty()) {
            EXPECT_EQ(ora, datiNota) << dove.toStdString();
        }
        dialogs->clear();
    }
    // The user can always get back into her own site, unless she deleted it herself, or someone who
    // knew another site's password left the program on that site.
    if (via.avvio.isEmpty() && !datiDi(via.nota).isEmpty()) {
        EXPECT_TRUE(tornaNellaSua(via.nota))
            << "in use: " << m->AliasSede.toStdString() << ", menus usable: " << menuUsabili() << ", the frame waits for: "
            << (f->attesaPassword() ? f->attesaPassword()->sede.toStdString() : "-") << "; "
            << dialogs->texts().join(" / ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Vie, VieDellaPassword, ::testing::ValuesIn(Vie),
                         [](const ::testing::TestParamInfo<Via> &info) { return info.param.nome; });
INSTANTIATE_TEST_SUITE_P(Scelte, VieDellaPassword, ::testing::ValuesIn(VieDelleScelte()),
                         [](const ::testing::TestParamInfo<Via> &info) { return info.param.nome; });
INSTANTIATE_TEST_SUITE_P(Descrittori, VieDellaPassword, ::testing::ValuesIn(VieDeiDescrittori()),
                         [](const ::testing::TestParamInfo<Via> &info) { return info.param.nome; });

// Data made by an earlier version, another program or by hand, met by a start: the last site, a
// register row or a site's rows spelt in other capitals than its site, a register row with no site
// or another's, a site row whose last class is another site's, a class registered under two sites or
// twice in two spellings, a class named after Sud that the register gives Nord, two sites told apart
// by capitals alone, no last site recorded. The reserved site has a password of its own, and the
// user knows every site's.
struct DatiDiPrima {
    std::string nome;
    QString ultima;                                    // the last site ultsede names
    std::function<void(const QString &)> cambia = {}; // what differs from the data of every way
    bool eliminaSud = false;                           // then Sud is deleted, and the program started again
    QMap<QString, QStringList> altre = {};             // the classes a site holds beside its own
    QStringList ordine = {Sud, Nord};                  // the sites she enters, NORD when the data has it
    std::function<void(CancelloPassword &)> rifaSud = {}; // after the deletion, a site Sud made again
};

// The class of Sud's name that the register gives Nord: the school moved it there when Sud closed.
const QString ClasseDiSudANord = QStringLiteral("3C_2026_27_Sud");

const auto ClasseDiSudRegistrataANord = ConClasse(Nord, ClasseDiSudANord, {"Sala", "Sarti"});

// NORD beside Nord, its class registered by another program as "nord".
void NordGrandeRegistrataMinuscola(const QString &cartella)
{
    AggiungiSedeDelleVie(cartella, sede(NordGrande));
    ScriviLayoutSede(*db::openDatabase(db::resolveFile(cartella, archivi::Scuola)), NordGrande, {"Italiano di NORD"},
                     {"Storia di NORD"}, 2);
    Esegui(archivi::Scuola, "UPDATE TabClassi SET alias = 'nord' WHERE alias = 'NORD' COLLATE BINARY")(cartella);
}

void PrintTo(const DatiDiPrima &d, std::ostream *os)
{
    *os << d.nome;
}

// The user knows every site's password, the reserved site's too, and each site holds its own class
// and the classes `classi` gives it.
class SediConosciute : public CancelloPassword {
public:
    QMap<QString, QString> password = {{Riserva, "riserva1"}, {Nord, "nord1234"}, {Sud, "sud56789"}};
    // The classes each site holds, the one it opens on first; a site not named holds its own class.
    QMap<QString, QStringList> classi;

    QStringList classiDi(const QString &alias) { return classi.value(alias, {sede(alias).classe}); }

    // The data every way starts from, the reserved site under a password of its own and each site's
    // layout and certificate rows its own, changed by `cambia`; the program started on `ultima`.
    void partiSuDatiDiPrima(const QString &ultima, const std::function<void(const QString &)> &cambia)
    {
        conosciute = password;
        parti(ultima, false, [&](const QString &cartella) {
            Esegui(archivi::Scuola, "UPDATE scuola SET camponullo = ? WHERE aliassede = ?",
                   {HashPassword(password.value(Riserva)), Riserva})(cartella);
            Modscheda2 s(cartella);
            s.DBScuola = db::openDatabase(s.percorsoDati(archivi::Scuola));
            for (const QString &alias : {Nord, Sud})
                ScriviLayoutSede(*s.DBScuola, alias, {"Italiano di " + alias}, {"Storia di " + alias}, 2);
            s.DBScuola->close();
            Esegui(archivi::Indicatori, "UPDATE TabTrasvers SET trasvers1 = 'di ' || alias")(cartella);
            if (cambia)
                cambia(cartella);
        });
    }

    // What the files hold of each site: its row's values and password, its rows of Stampa, StampaVoti,
    // Medie and TabTrasvers however they spell it, and its class's pupils (showing one fills what his
    // row lacks).
    QMap<QString, QString> fotografia()
    {
        QMap<QString, QString> sedi;
        const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
        const db::DatabasePtr valutazioni = db::openDatabase(db::resolveFile(dati, archivi::Valutazioni));
        const db::DatabasePtr medie = db::openDatabase(db::resolveFile(dati, archivi::MediaVoti));
        const db::DatabasePtr indicatori = db::openDatabase(db::resolveFile(dati, archivi::Indicatori));
        const auto righe = [](db::Database &archivio, const QString &sql, const QVariantList &valori) {
            QStringList testo;
            for (const Rst r = archivio.openRecordset(sql, valori); !r->eof(); r->moveNext())
                for (int i = 0; i < r->fieldCount(); ++i)
                    testo << r->value(i).toString();
            return testo.join('|');
        };
        for (auto it = password.cbegin(); it != password.cend(); ++it) {
            const QString &alias = it.key();
            const Rst riga = scuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ? COLLATE BINARY", {alias});
            if (riga->eof())
                continue;
            QStringList testo = datiDi(alias);
            testo << (PasswordCorrisponde(riga->text("camponullo"), false, it.value()) ? "sua" : "non sua");
            for (const char *tabella : {"Stampa", "StampaVoti"})
                testo << righe(*scuola,
                               QString("SELECT * FROM %1 WHERE aliasscuola = ? COLLATE BINARY ORDER BY rowid").arg(tabella),
                               {alias});
            testo << righe(*medie, "SELECT * FROM Medie WHERE aliasscuola = ? COLLATE BINARY ORDER BY rowid", {alias});
            testo << righe(*indicatori, "SELECT * FROM TabTrasvers WHERE alias = ? COLLATE BINARY ORDER BY rowid", {alias});
            for (const QString &classe : classiDi(alias))
                testo << (valutazioni->hasTable(classe) ? righe(*valutazioni,
                                                                "SELECT cognome, nome, quadrimestre FROM " +
                                                                    db::quoteClassTable(classe) + " ORDER BY rowid",
                                                                {})
                                                        : "no class");
            sedi.insert(alias, testo.join('\n'));
        }
        return sedi;
    }

    // The site picked in the site list, or named in the password frame where it lists the sites.
    void chiediLaSede(const QString &alias)
    {
        if (menuUsabili())
            sceltaConfermata("mnScegliSC", alias);
        else if (f->Frame3->ComboSede->isVisibleTo(f))
            SedeNominata(alias).fai(*this);
    }

    // She enters each site in turn, as the frame and the site list let her (they never list the
    // reserved site): the shipped password and every other site's are refused, its own opens it on
    // its first class; the register gives it its classes alone, and the chooser offers those of the
    // year open.
    void entraInOgnuna(const QStringList &ordine)
    {
        for (const QString &alias : ordine) {
            SCOPED_TRACE(alias.toStdString());
            chiediLaSede(alias);
            ASSERT_TRUE(f->attesaPassword().has_value()) << dialogs->texts().join(" / ").toStdString();
            ASSERT_EQ(f->attesaPassword()->sede, alias);
            const QStringList altre = password.values() << "zuvoxa";
            for (const QString &altra : altre)
                if (altra != password.value(alias)) {
                    dialogs->clear();
                    Rifiutata(altra).fai(*this);
                }
            dialogs->clear();
            digita(password.value(alias));
            ASSERT_TRUE(menuUsabili()) << dialogs->texts().join(" / ").toStdString();
            EXPECT_EQ(m->AliasSede, alias);
            EXPECT_EQ(m->NomeClasse, classiDi(alias).first());
            // The register may spell a class in other capitals than its table.
            const QStringList registrate = ClassiRegistrateDellaSede(*m->DBScuola, alias);
            EXPECT_EQ(registrate.size(), classiDi(alias).size()) << registrate.join(' ').toStdString();
            for (const QString &classe : classiDi(alias))
                EXPECT_FALSE(db::nameAmong(registrate, classe).isEmpty()) << classe.toStdString();
            scegli("mnScegliClasse");
            FrameSceltaClasse &scelta = *f->Frame8;
            ASSERT_TRUE(scelta.isVisibleTo(f));
            QStringList offerte;
            for (int i = 0; i < scelta.ComboCLASSI->count(); ++i)
                offerte << scelta.ComboCLASSI->itemText(i);
            QStringList dellAnno;
            for (const QString &classe : classiDi(alias))
                if (CodiceAnnoDi(classe) == CodiceAnnoDi(m->NomeClasse))
                    dellAnno << classe;
            EXPECT_EQ(offerte, dellAnno);
            PremiPulsante(*scelta.Command1);
        }
    }
};

class AvvioSuDatiDiPrima : public SediConosciute, public ::testing::WithParamInterface<DatiDiPrima> {
protected:
    AvvioSuDatiDiPrima()
    {
        if (GetParam().ordine.contains(NordGrande))
            password.insert(NordGrande, sede(NordGrande).password);
        for (auto it = GetParam().altre.cbegin(); it != GetParam().altre.cend(); ++it)
            classi.insert(it.key(), QStringList{sede(it.key()).classe} + it.value());
    }
};

TEST_P(AvvioSuDatiDiPrima, EachPasswordOpensItsOwnSiteAndNothingIsLost)
{
    const DatiDiPrima &caso = GetParam();
    partiSuDatiDiPrima(caso.ultima, caso.cambia);
    QMap<QString, QString> prima = fotografia();
    ASSERT_EQ(prima.keys(), password.keys());

    entraInOgnuna(caso.ordine);
    QStringList sedi = sediDelFile();
    sedi.sort();
    EXPECT_EQ(sedi, password.keys());
    const QMap<QString, QString> dopo = fotografia();
    for (auto it = prima.cbegin(); it != prima.cend(); ++it)
        EXPECT_EQ(dopo.value(it.key()), it.value()) << it.key().toStdString();

    if (caso.eliminaSud) {
        SceltaConfermata("mnEliminaScuola", Sud).fai(*this);
        digita(password.value(Sud));
        EXPECT_EQ(sediDelFile(), QStringList({Riserva, Nord}));
        esceERiparte();
        prima.remove(Sud);
        entraInOgnuna({Nord});
        EXPECT_EQ(fotografia(), prima);
    }
    if (caso.rifaSud) {
        // A site Sud made again, under the shipped password, never takes a class the register gives
        // Nord, which keeps it.
        caso.rifaSud(*this);
        const db::DatabasePtr scuola = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
        ASSERT_FALSE(SedeTra(AliasSedi(*scuola), Sud).isEmpty());
        EXPECT_TRUE(db::nameAmong(ClassiRegistrateDellaSede(*scuola, Sud), ClasseDiSudANord).isEmpty());
        EXPECT_EQ(ClassiRegistrateDellaSede(*scuola, Nord), classiDi(Nord));
        scuola->close();
        conosciute.insert(Sud, PasswordPredefinita(dati));
        if (const auto &attesa = f->attesaPassword(); attesa && !menuUsabili() && attesa->sede != Sud)
            digita(password.value(attesa->sede));
        chiediLaSede(Sud);
        digita(PasswordPredefinita(dati));
        ASSERT_TRUE(menuUsabili()) << dialogs->texts().join(" / ").toStdString();
        ASSERT_EQ(m->AliasSede, Sud);
        EXPECT_TRUE(db::nameAmong(ClassiDellaSede(*m), ClasseDiSudANord).isEmpty());
        EXPECT_NE(m->NomeClasse, ClasseDiSudANord);
        EXPECT_EQ(fotografia().value(Nord), prima.value(Nord));
    }
}

INSTANTIATE_TEST_SUITE_P(
    DatiDiPrima, AvvioSuDatiDiPrima,
    ::testing::Values(
        DatiDiPrima{"LastSiteAndRegisterRowInCapitals", "SUD",
                    Esegui(archivi::Scuola, "UPDATE TabClassi SET alias = 'SUD' WHERE alias = 'Sud'")},
        DatiDiPrima{"LastSiteAndPrintRowInCapitals", "SUD",
                    Esegui(archivi::Scuola, "UPDATE Stampa SET aliasscuola = 'SUD' WHERE aliasscuola = 'Sud'")},
        DatiDiPrima{"LastSiteAndLayoutRowInCapitals", "SUD",
                    Esegui(archivi::Scuola, "UPDATE StampaVoti SET aliasscuola = 'SUD' WHERE aliasscuola = 'Sud'")},
        DatiDiPrima{"LastSiteAndAveragesRowInCapitals", "SUD",
                    Esegui(archivi::MediaVoti, "UPDATE Medie SET aliasscuola = 'SUD' WHERE aliasscuola = 'Sud'")},
        DatiDiPrima{"LastSiteAndCertificateRowInCapitals", "SUD",
                    Esegui(archivi::Indicatori, "UPDATE TabTrasvers SET alias = 'SUD' WHERE alias = 'Sud'")},
        DatiDiPrima{"RegisterRowWithoutSite", Sud,
                    Esegui(archivi::Scuola, "UPDATE TabClassi SET alias = NULL WHERE alias = 'Sud'")},
        DatiDiPrima{"RegisterRowWithAnEmptySite", Sud,
                    Esegui(archivi::Scuola, "UPDATE TabClassi SET alias = '' WHERE alias = 'Sud'")},
        DatiDiPrima{"SiteRowNamingAnotherSitesClass", Sud,
                    Esegui(archivi::Scuola, "UPDATE scuola SET classe = '1A_2026_27_Nord' WHERE aliassede = 'Sud'")},
        DatiDiPrima{"ClassRegisteredUnderTwoSites", Sud,
                    Esegui(archivi::Scuola, "INSERT INTO TabClassi (classe, alias) VALUES ('1A_2026_27_Nord', 'Sud')"),
                    true},
        DatiDiPrima{"ClassOfSudsNameRegisteredUnderNord", Sud, ClasseDiSudRegistrataANord, true,
                    {{Nord, {ClasseDiSudANord}}}},
        DatiDiPrima{"ClassOfSudsNameAndSudMadeAgain", Sud, ClasseDiSudRegistrataANord, true,
                    {{Nord, {ClasseDiSudANord}}}, {Sud, Nord},
                    [](CancelloPassword &t) { NuovaSede(Sud).fai(t); }},
        DatiDiPrima{"ClassOfSudsNameAndSudBroughtInByTheExchange", Sud, ClasseDiSudRegistrataANord, true,
                    {{Nord, {ClasseDiSudANord}}}, {Sud, Nord},
                    [](CancelloPassword &t) {
                        ArchivioCon(t.supporto(), {{"2B_2026_27_Sud", "Spina"}});
                        ClassiImportate.fai(t);
                        t.esceERiparte();
                    }},
        DatiDiPrima{"TwinSitesClassRegisteredInNeithersCapitals", Sud, NordGrandeRegistrataMinuscola, false, {},
                    {Sud, Nord, NordGrande}},
        DatiDiPrima{"ClassRegisteredTwiceFirstInOtherCapitals", Sud,
                    [](const QString &cartella) {
                        ConClasse(Sud, sede(Sud).classe, {}, "1a_2026_27_Sud")(cartella);
                        Esegui(archivi::Scuola, "INSERT INTO TabClassi (classe, alias) VALUES (?, ?)",
                               {sede(Sud).classe, Sud})(cartella);
                    }},
        DatiDiPrima{"NoLastSiteRecorded", ""},
        DatiDiPrima{"LastSiteNull", Sud, Esegui(archivi::Scuola, "UPDATE ultsede SET ultimasede = NULL")},
        DatiDiPrima{"LastSiteWithoutItsRow", Sud, Esegui(archivi::Scuola, "DELETE FROM ultsede")}),
    [](const ::testing::TestParamInfo<DatiDiPrima> &info) { return info.param.nome; });

} // namespace cancello

namespace cancello {

// Sala's and Sarti's class 2C as older data or another program left it: its name (for Sud, or for a
// site not here), the site its register row names (Null: none; a site gone; Sud in other capitals;
// another site here), and the site that holds it by the register.
struct ClasseDiPrima {
    const char *nome;
    QString classe;
    QVariant registrata;
    QString titolare;
};

const ClasseDiPrima ClassiDiPrima[] = {
    {"RegisteredUnderItsNamesSite", "2C_2026_27_Sud", Sud, Sud},
    {"NamedForSudRegisteredUnderNord", "2C_2026_27_Sud", Nord, Nord},
    {"RegisteredUnderASiteThatWent", "2C_2026_27_Sud", Ovest, Sud},
    {"RegisteredUnderNoSite", "2C_2026_27_Sud", QVariant(), Sud},
    {"RegisteredInOtherCapitals", "2C_2026_27_Sud", "SUD", Sud},
    {"NamedForNoSiteHere", "2C_2026_27_Ovest", Nord, Nord},
};

class ClasseDelRegistro;
// What happens after the start, done as the menus let the user, who knows every site's password.
struct Seguito {
    const char *nome;
    std::function<void(ClasseDelRegistro &)> fai;
};

class ClasseDelRegistro : public SediConosciute,
                          public ::testing::WithParamInterface<std::tuple<ClasseDiPrima, Seguito>> {
public:
    const ClasseDiPrima &caso() const { return std::get<0>(GetParam()); }
    // Nord or Sud, whichever does not hold the class.
    QString altra() const { return caso().titolare == Nord ? Sud : Nord; }

    // In the site with the menus usable, wherever a step left her.
    void rientra(const QString &alias)
    {
        ASSERT_TRUE(tornaNellaSua(alias)) << dialogs->texts().join(" / ").toStdString();
    }

    // The program left and started again in the site, no other entered in the new run.
    void soloIn(const QString &alias)
    {
        rientra(alias);
        esceERiparte();
        ASSERT_TRUE(f->attesaPassword().has_value());
        ASSERT_EQ(f->attesaPassword()->sede, alias);
        digita(password.value(alias));
        ASSERT_TRUE(menuUsabili()) << dialogs->texts().join(" / ").toStdString();
    }

    // A site Ovest, as "Nuova scuola" makes it with its first class, under the shipped password.
    void ovestFatta()
    {
        NuovaSede(Ovest).fai(*this);
        ASSERT_EQ(m->AliasSede, Ovest) << dialogs->texts().join(" / ").toStdString();
        sedeNuova(Ovest, m->NomeClasse);
    }

    // A site made after the start, under the shipped password, holding that class.
    void sedeNuova(const QString &alias, const QString &classe)
    {
        password.insert(alias, PasswordPredefinita(dati));
        conosciute.insert(alias, password.value(alias));
        classi.insert(alias, {classe});
    }

};

void PrintTo(const std::tuple<ClasseDiPrima, Seguito> &p, std::ostream *os)
{
    *os << std::get<0>(p).nome << "_" << std::get<1>(p).nome;
}

const Seguito Seguiti[] = {
    {"Nothing", [](ClasseDelRegistro &) {}},
    {"SiteOfTheGoneNameMade", [](ClasseDelRegistro &t) { t.ovestFatta(); }},
    {"SiteOfTheGoneNameBroughtIn",
     [](ClasseDelRegistro &t) {
         ArchivioCon(t.supporto(), {{"2B_2026_27_Ovest", "Spina"}});
         ClassiImportate.fai(t);
         t.esceERiparte();
         t.sedeNuova(Ovest, "2B_2026_27_Ovest");
     }},
    {"SiteOfTheGoneNameMadeAndDeleted",
     [](ClasseDelRegistro &t) {
         t.ovestFatta();
         SceltaConfermata("mnEliminaScuola", Ovest).fai(t);
         t.digita(t.conosciute.value(Ovest));
         t.password.remove(Ovest);
         t.classi.remove(Ovest);
         t.rientra(Nord);
     }},
    // The files as they were before the first start brought in again by "Importa classi OLD", then
    // a site Ovest made.
    {"OlderFilesRestoredThenSiteMade",
     [](ClasseDelRegistro &t) {
         t.ripristina();
         t.rientra(Nord);
         t.ovestFatta();
     }},
    {"OtherSiteDeleted",
     [](ClasseDelRegistro &t) {
         const QString altra = t.altra();
         SceltaConfermata("mnEliminaScuola", altra).fai(t);
         t.digita(t.password.value(altra));
         t.password.remove(altra);
         t.esceERiparte();
     }},
    // Exported, each time in a new run that entered only the site she exports from: by the site
    // holding it with no password asked; by the other behind the password of the site holding it,
    // and no other.
    {"Exported",
     [](ClasseDelRegistro &t) {
         for (const QString &da : {t.caso().titolare, t.altra()}) {
             SCOPED_TRACE(da.toStdString());
             t.soloIn(da);
             QDir(t.chiavetta()).removeRecursively();
             t.dialogs->clear();
             t.esporta({t.caso().classe});
             EXPECT_EQ(t.passwordChieste(), da == t.caso().titolare
                                                ? QStringList()
                                                : QStringList({"Password della sede " + t.caso().titolare}));
             EXPECT_EQ(t.esportate(), QStringList({t.caso().classe})) << t.dialogs->texts().join(" / ").toStdString();
         }
     }},
    // Exported and its copy imported back, replacing it, by the site holding it in a run that entered
    // only that site: no password asked.
    {"ImportedBack",
     [](ClasseDelRegistro &t) {
         t.soloIn(t.caso().titolare);
         t.dialogs->clear();
         t.esporta({t.caso().classe});
         FImportExport *w = t.scambioSu("mnIMPORT", t.chiavetta());
         ASSERT_NE(w, nullptr);
         ASSERT_EQ(w->List1->count(), 1);
         w->List1_Click(0);
         PremiPulsante(*w->CmdInArchivio);
         EXPECT_EQ(t.passwordChieste(), QStringList());
         EXPECT_TRUE(t.dialogs->texts().last().startsWith("OK: l'archivio PRINCIPALE è stato aggiornato."))
             << t.dialogs->texts().join(" / ").toStdString();
         PremiPulsante(*w->CmdMenu);
     }},
    // Promoted by the site holding it: the new class is registered under that site as its row spells
    // it; then she goes back to her year.
    {"Promoted",
     [](ClasseDelRegistro &t) {
         const QString titolare = t.caso().titolare;
         t.rientra(titolare);
         t.scegli("mnSpostaAlun");
         FramePromozione &p = *t.f->Frame9;
         ASSERT_TRUE(p.isVisibleTo(t.f));
         for (const auto &[combo, testo] : {std::pair{p.Combo7, t.caso().classe}, {p.Combo9, QString("C")},
                                            {p.Combo8, QString("2027_28")}}) {
             combo->setCurrentIndex(combo->findText(testo));
             emit combo->activated(combo->currentIndex());
         }
         PremiPulsante(*p.CmdTrasferClasse);
         const QString promossa = "3C_2027_28_" + titolare;
         const auto riga = RigaRegistroDellaClasse(*t.m->DBScuola, promossa);
         ASSERT_TRUE(riga.has_value()) << t.dialogs->texts().join(" / ").toStdString();
         EXPECT_EQ(riga->alias, titolare);
         t.classi[titolare] << promossa;
         AnnoIndicato("2026_27", sede(titolare).classe).fai(t);
         ClasseConfermata.fai(t);
     }},
};

// Whatever the data held of the class and whatever happens next, the class stays with the site its
// register gave it at the start, which holds it alone: every site's rows, password and classes stay
// as they were, and each password opens its own classes only.
TEST_P(ClasseDelRegistro, StaysWithTheSiteItsRegisterGaveIt)
{
    const ClasseDiPrima &d = caso();
    classi.insert(d.titolare, {sede(d.titolare).classe, d.classe});
    partiSuDatiDiPrima(Sud, [&](const QString &cartella) {
        ConClasse(Sud, d.classe, {"Sala", "Sarti"})(cartella);
        Esegui(archivi::Scuola, "UPDATE TabClassi SET alias = ? WHERE classe = ?", {d.registrata, d.classe})(cartella);
        QDir().mkpath(CartellaVersionePrecedente());
        ASSERT_TRUE(CopiaDiSicurezza(cartella, CartellaVersionePrecedente()).riuscita());
    });
    const QMap<QString, QString> prima = fotografia();
    entraInOgnuna({Sud, Nord});

    std::get<1>(GetParam()).fai(*this);
    if (HasFatalFailure())
        return;

    // What a step made is checked by the chooser below, not by the photograph.
    const QMap<QString, QStringList> fatte = std::exchange(classi, {{d.titolare, {sede(d.titolare).classe, d.classe}}});
    const QMap<QString, QString> dopo = fotografia();
    classi = fatte;
    for (auto it = prima.cbegin(); it != prima.cend(); ++it)
        if (password.contains(it.key())) {
            EXPECT_EQ(dopo.value(it.key()), it.value()) << it.key().toStdString();
        }
    rientra(d.titolare);
    QStringList sedi = password.keys();
    sedi.removeAll(Riserva);
    entraInOgnuna(sedi);
}

INSTANTIATE_TEST_SUITE_P(Registro, ClasseDelRegistro,
                         ::testing::Combine(::testing::ValuesIn(ClassiDiPrima), ::testing::ValuesIn(Seguiti)),
                         [](const ::testing::TestParamInfo<std::tuple<ClasseDiPrima, Seguito>> &info) {
                             return std::string(std::get<0>(info.param).nome) + "_" + std::get<1>(info.param).nome;
                         });

} // namespace cancello

namespace cancello {

// A class named after Sud that the register gives Nord leaves Sud only under Nord's password.
TEST_F(CancelloPassword, TheExchangeAsksForTheClassOfSudsNameThePasswordOfNordThatHoldsIt)
{
    parti(Sud, true, ClasseDiSudRegistrataANord);
    esporta({ClasseDiSudANord});
    EXPECT_EQ(passwordChieste(), QStringList({"Password della sede Nord"}));
    EXPECT_EQ(esportate(), QStringList());

    conosciute.insert(Nord, sede(Nord).password);
    esporta({ClasseDiSudANord});
    EXPECT_EQ(esportate(), QStringList({ClasseDiSudANord}));
}

// A colleague's password typed when the exchange asks for it moves that site's classes with the
// user's own; a site whose box is cancelled stays out and is named; each site is asked once, and a
// password accepted is not asked again in the same run.
TEST_F(CancelloPassword, TheExchangeAsksOnceASiteAndMovesWhatItsPasswordOpens)
{
    parti(Sud, true);
    dialogs->type("nord1234");
    esporta({sede(Nord).classe, sede(Riserva).classe, sede(Sud).classe});

    EXPECT_EQ(passwordChieste(), QStringList({"Password della sede Nord", "Password della sede ScuolaDiRiserva"}));
    QStringList uscite = esportate();
    uscite.sort();
    EXPECT_EQ(uscite, QStringList({sede(Nord).classe, sede(Sud).classe}));
    EXPECT_TRUE(dialogs->texts().last().contains("lasciate fuori: " + sede(Riserva).classe))
        << dialogs->texts().join('\n').toStdString();

    dialogs->clear();
    QDir(chiavetta()).removeRecursively();
    esporta({sede(Nord).classe});
    for (const ui::ScriptedDialogs::Shown &s : dialogs->shown())
        EXPECT_NE(s.kind, "password") << s.text.toStdString();
    EXPECT_EQ(esportate(), QStringList({sede(Nord).classe}));
}

// A class of a site this installation does not have comes in without a password (the next start
// makes its site); a class named after a site here in another letter case is registered under the
// site as its row spells it, and lists with its classes.
TEST_F(CancelloPassword, ClassesOfANewSiteAndInAnotherLetterCaseComeInAsTheSitesOwn)
{
    parti(Sud, true);
    ArchivioCon(supporto(), {{"1A_2026_27_Est", "Esposito"}, {"2C_2026_27_sud", "Sala"}});
    ClassiImportate.fai(*this);
    for (const ui::ScriptedDialogs::Shown &s : dialogs->shown())
        EXPECT_NE(s.kind, "password") << s.text.toStdString();
    EXPECT_EQ(righe(archivi::Scuola, "TabClassi", "alias", "Est"), 1);
    const Rst registro = m->DBScuola->openRecordset("SELECT alias FROM TabClassi WHERE classe = '2C_2026_27_sud'");
    ASSERT_FALSE(registro->eof());
    EXPECT_EQ(registro->text("alias"), Sud);

    PremiPulsante(*f->CmdEsco);
    riparti();
    EXPECT_TRUE(f->Frame2->isHidden());
    digita(sede(Sud).password);
    EXPECT_TRUE(menuUsabili());
    EXPECT_TRUE(ListaScuole(*m->DBScuola).contains("Est"));
    f->mnScegliClasse_Click();
    EXPECT_GE(f->Frame8->ComboCLASSI->findText("2C_2026_27_sud"), 0);
}

} // namespace cancello

namespace cancello {

// Every layer matches a name one way: the class table the database finds (through the program and
// in the engine itself), the register row, the site row and the password the gate accepted for it
// are found for the same names, and for the same names not at all. Letter case folds for A to Z
// only: "CANTÙ" is not Cantù, "ſud" (a long s) is not Sud.
TEST_F(CancelloPassword, EveryLayerFindsTheSameSiteAndClassForAName)
{
    for (const Sede &s : Sedi())
        conosciute.insert(s.alias, s.password);
    parti(Sud, true, ConCantu);
    for (const QString &sd : {Riserva, Nord, Cantu})
        ASSERT_TRUE(f->chiediPassword(sd, "?")) << sd.toStdString();

    const struct {
        const char *nome;
        QString sede; // the site the name stands for; "" for none
    } casi[] = {
        {"Cantù", Cantu},    {"cantù", Cantu}, {"CANTù", Cantu},          {"CANTÙ", ""},
        {"Sud", Sud},        {"SUD", Sud},     {"ſud", ""},               {"NORD", Nord},
        {"scuoladiriserva", Riserva},          {"ſcuolaDiRiserva", ""},   {"Ovest", ""},
    };
    const QStringList sedi = AliasSedi(*m->DBScuola);
    for (const auto &caso : casi) {
        const QString nome = QString::fromUtf8(caso.nome);
        SCOPED_TRACE(caso.nome);
        const QString classe = "1A_2026_27_" + nome;
        const QString attesa = caso.sede.isEmpty() ? QString() : sede(caso.sede).classe;
        EXPECT_EQ(m->DBValutazioni->tableName(classe), attesa);
        bool nelMotore = true;
        try {
            m->DBValutazioni->openSnapshot("SELECT 1 FROM " + db::quoteClassTable(classe));
        } catch (const db::DbError &) {
            nelMotore = false;
        }
        EXPECT_EQ(nelMotore, !attesa.isEmpty());
        const std::optional<ClasseRegistrata> registrata = RigaRegistroDellaClasse(*m->DBScuola, classe);
        EXPECT_EQ(registrata ? registrata->classe : QString(), attesa);
        EXPECT_EQ(SedeDellaClasse(*m->DBScuola, sedi, classe), caso.sede);
        EXPECT_EQ(SedeTra(sedi, nome), caso.sede);
        EXPECT_EQ(ControllaSedi(*m->DBScuola, nome), !caso.sede.isEmpty());
        const Rst riga = ApriRigaSede(*m->DBScuola, nome);
        EXPECT_EQ(riga->eof() ? QString() : riga->text("aliassede"), caso.sede);
        EXPECT_EQ(f->passwordAccettata(nome), !caso.sede.isEmpty());
    }
}

// A class whose name's site part names no site is its register row's site's: the exchange asks that
// site's password, and a class it replaces stays registered under it.
TEST_F(CancelloPassword, AReplacedClassStaysRegisteredUnderItsOwnSite)
{
    conosciute = {{Sud, sede(Sud).password}, {Nord, sede(Nord).password}};
    parti(Sud, true, ConClasseStrana);
    ArchivioCon(supporto(), {{ClasseStrana, "Nesi"}});
    ClassiImportate.fai(*this);

    EXPECT_EQ(passwordChieste(), QStringList({"Password della sede Nord"}));
    const Rst registro = m->DBScuola->openRecordset("SELECT alias FROM TabClassi WHERE classe = ?", {ClasseStrana});
    ASSERT_EQ(registro->recordCount(), 1);
    EXPECT_EQ(registro->text("alias"), Nord);
    EXPECT_EQ(m->DBValutazioni->openRecordset(ClasseStrana)->text("cognome"), "Nesi");
}

} // namespace cancello

namespace cancello {

// A window whose "Menù" cannot leave (its save refused: another program holds the file) stops the
// deletion of the site it stands on, which says so: the site, its rows and the window stay, and
// the frame waits as before. The wait for the held file is tried shortened and at its default,
// which the user waits once before the message.
class FinestraTrattenuta : public CancelloPassword, public ::testing::WithParamInterface<int> {};

TEST_P(FinestraTrattenuta, AWindowThatCannotLeaveStopsTheDeletionOfItsSite)
{
    parti(Sud, true);
    FStampaFoglio &foglio = m->finestra<FStampaFoglio>();
    foglio.Text1[0]->setText("9");
    const QString prima = archivioDellaSede(Sud);
    {
        std::optional<AttesaBreve> attesa;
        if (GetParam() > 0)
            attesa.emplace(GetParam());
        FileTrattenuto trattenuto(m->percorsoDati(archivi::Valutazioni));
        sceltaConfermata("mnEliminaScuola", Sud);
        ASSERT_FALSE(f->Frame3->isHidden());
        dialogs->clear();
        digita(sede(Sud).password);
        EXPECT_TRUE(foglio.isVisible());
        EXPECT_FALSE(f->Frame3->isHidden());
        EXPECT_FALSE(menuUsabili());
        ASSERT_FALSE(dialogs->texts().isEmpty());
        EXPECT_TRUE(dialogs->texts().last().startsWith("La sede Sud non è stata eliminata: la finestra"))
            << dialogs->texts().join('\n').toStdString();
    }
    EXPECT_EQ(archivioDellaSede(Sud), prima);
    EXPECT_EQ(m->AliasSede, Sud);
    EXPECT_EQ(foglio.Text1[0]->text(), "9");
}

INSTANTIATE_TEST_SUITE_P(Attese, FinestraTrattenuta, ::testing::Values(20, 0),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param > 0 ? std::string("Shortened") : std::string("Default");
                         });

} // namespace cancello

namespace cancello {

// A site picked in the list whose row another program removed meanwhile leaves the list on the
// site whose details the frame shows, and OK waits for that one's password.
TEST_F(CancelloPassword, APickTheListCannotShowPutsItBackOnTheSiteShown)
{
    parti(Sud, true);
    scegli("mnScegliSC");
    scegliSede(Sud);
    db::openDatabase(db::resolveFile(dati, archivi::Scuola))->execute("DELETE FROM scuola WHERE aliassede = 'Nord'");
    scegliSede(Nord);
    EXPECT_EQ(f->Frame6->Combo2->currentText(), Sud);
    EXPECT_EQ(f->Frame6->Text6->text(), Sud);
    PremiPulsante(*f->Frame6->CmdOK);
    ASSERT_TRUE(f->attesaPassword().has_value());
    EXPECT_EQ(f->attesaPassword()->sede, Sud);
}

} // namespace cancello
