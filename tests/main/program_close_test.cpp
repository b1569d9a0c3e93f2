// Every window that takes typed text, with a marker typed in it and not saved, through every step
// of the program that closes the windows or the databases under them (another site opened, a site
// deleted, a new site made, the backup, the previous-version import, a library copied in), each
// taken as a user takes it: the marker is afterwards in its own site's row of its own pupil (and in
// no other row), in a message, or in the window, which stayed open.

#include "documents/fcertificazione.h"
#include "documents/freligione.h"
#include "exam/fammissione.h"
#include "grades/fstampafoglio.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "libraries/data_grid.h"
#include "libraries/fobiettivi.h"
#include "libraries/grid_modifica_fles.h"
#include "libraries/grid_modifica_rig.h"
#include "libraries/objective_text_box.h"
#include "classes/class_frames.h"
#include "classes/frmaggiornaalunni.h"
#include "common/fixtures.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/password.h"
#include "main/password_frame.h"
#include "main/reopenings.h"
#include "main/site_frame.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/jet_convert.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "print/fimpostastampa.h"
#include "print/fimpostastvoti.h"
#include "shared/class_table.h"
#include "shared/window_services.h"
#include "transfer/fimportexport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace chiusura_programma {

// The windows are open on Ovest; the other sites hold the same pupils.
const QString Ovest = QStringLiteral("Ovest");
const QString Nord = QStringLiteral("Nord");
const QString Classe = QStringLiteral("1A_2026_27_Ovest");
const QString PasswordNord = QStringLiteral("nord1234");
const QString Segno = QStringLiteral("Segno Zq71");

// A window that takes typed text: the menu item that opens it on Bianchi, what is done in it before
// typing, where the marker is typed and how the window reads it back; whether it works on the
// site's data or on a library the sites share.
struct Finestra {
    const char *nome;
    const char *voce;
    std::function<QWidget &(Modscheda2 &)> finestra;
    std::function<void(Modscheda2 &, const QString &)> scrivi;
    std::function<QString(Modscheda2 &)> tiene;
    std::function<void(Modscheda2 &)> prepara = {};
    bool dellaSede = true;
};

template <class W> QWidget &di(Modscheda2 &m)
{
    return m.finestra<W>();
}

template <class W, class Casella> Finestra conTesto(const char *nome, const char *voce, Casella *W::*casella,
                                                    std::function<void(Modscheda2 &)> prepara = {})
{
    return {nome, voce, di<W>,
            [casella](Modscheda2 &m, const QString &t) {
                Casella *c = m.finestra<W>().*casella;
                if constexpr (std::is_same_v<Casella, QLineEdit>)
                    c->setText(t);
                else
                    c->setPlainText(t);
            },
            [casella](Modscheda2 &m) {
                const Casella *c = m.finestra<W>().*casella;
                if constexpr (std::is_same_v<Casella, QLineEdit>)
                    return c->text();
                else
                    return c->toPlainText();
            },
            std::move(prepara)};
}

// The cell editor the grid has open (a closed one lingers, hidden, until it is deleted).
QLineEdit *editorAperto(libraries::GrigliaDati &griglia)
{
    for (QLineEdit *e : griglia.viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// The first phrase of a descriptor editor's grid, typed over in an open cell editor.
template <class W> Finestra inGriglia(const char *nome, const char *voce, libraries::GrigliaDati *W::*griglia,
                                      const char *campo)
{
    return {nome, voce, di<W>,
            [griglia, campo](Modscheda2 &m, const QString &t) {
                libraries::GrigliaDati &g = *(m.finestra<W>().*griglia);
                g.vaiACella(0, QLatin1String(campo));
                g.edit(g.currentIndex());
                editorAperto(g)->setText(t);
            },
            [griglia, campo](Modscheda2 &m) {
                libraries::GrigliaDati &g = *(m.finestra<W>().*griglia);
                if (QLineEdit *e = editorAperto(g))
                    return e->text();
                g.vaiACella(0, QLatin1String(campo));
                return g.currentIndex().data().toString();
            },
            {}, false};
}

const Finestra Finestre[] = {
    conTesto("Registro", "mnTabAlunni", &frmAggiornaAlunni::TxtResidenza,
             [](Modscheda2 &m) { m.finestra<frmAggiornaAlunni>().selezionaCella(1, 2); }),
    conTesto("GiudizioDelFoglio", "mndiscipline", &FStampaFoglio::TxtGiudizio),
    conTesto("ConsiglioDelFoglio", "mngiudiziorient", &FStampaFoglio::Text2),
    conTesto<FschedaRIGID, QPlainTextEdit>("Rigida", "mnRL1M1", &FschedaRIGID::RTextB1),
    conTesto("Flessibile", "mnFL1M1", &Fscheda2::RTextB1),
    conTesto<Fesame, QPlainTextEdit>("Colloquio", "mngiudizcolloqu", &Fesame::RTextB1),
    conTesto<Fesame, QPlainTextEdit>("Finale", "giudizfinale", &Fesame::RTextB1),
    conTesto("Ammissione", "mnAmmissione", &FAmmissione::Text1),
    conTesto("ConsiglioDellAmmissione", "mnAmmissione", &FAmmissione::Text2),
    conTesto("ConsiglioDelVerbale", "mnStampaVerbale", &FAmmissione::Text2),
    conTesto("Religione", "mnValRel", &FReligione::Text1),
    conTesto("ConsiglioOrientativo", "mnstgiuorienta", &FReligione::Text3),
    conTesto("Diploma", "mnDiploma", &FReligione::Text3),
    conTesto("Certificazione", "mncertificazione", &FCertificazione::Text1),
    conTesto("GiudizioDaStampare", "mnSche", &FimpostaSTAMPA::Text1),
    conTesto("AltraDisciplina", "mndiscipline2", &FimpostaSTVoti::Text1,
             [](Modscheda2 &m) {
                 FimpostaSTVoti &w = m.finestra<FimpostaSTVoti>();
                 PremiPulsante(*w.Command4);
                 emit w.LabRiga[0]->clicked();
                 w.Combo1->setCurrentText(QStringLiteral("(Altra disciplina 1)"));
                 w.Combo1_Click();
             }),
    {"Obiettivi", "obinscheda", di<FObiettivi>,
     [](Modscheda2 &m, const QString &t) { m.finestra<FObiettivi>().Text1->impostaTesto(t); },
     [](Modscheda2 &m) { return m.finestra<FObiettivi>().Text1->testo(); },
     [](Modscheda2 &m) { m.finestra<FObiettivi>().Livello_Click(1); }, false},
    inGriglia("DescrittoriRigidi", "mnNewRigid", &GridModificaRig::DataGrid2, "indicatore"),
    inGriglia("DescrittoriFlessibili", "mnNewFlessibile", &GridModificaFLES::DataGrid4, "descrittori"),
};

enum class Chiusura { AltraSede, Eliminazione, NuovaSede, CopiaDiSicurezza, VersionePrecedente, Libreria };

const char *NomeChiusura(Chiusura c)
{
    static const char *nomi[] = {"AltraSede", "Eliminazione", "NuovaSede", "CopiaDiSicurezza", "VersionePrecedente",
                                 "Libreria"};
    return nomi[int(c)];
}

struct Caso {
    const Finestra *finestra;
    Chiusura chiusura;
};

std::string NomeDelCaso(const Caso &c)
{
    return std::string(c.finestra->nome) + NomeChiusura(c.chiusura);
}

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << NomeDelCaso(c);
}

std::vector<Caso> Casi()
{
    std::vector<Caso> casi;
    for (const Finestra &f : Finestre)
        for (Chiusura c : {Chiusura::AltraSede, Chiusura::Eliminazione, Chiusura::NuovaSede, Chiusura::CopiaDiSicurezza,
                           Chiusura::VersionePrecedente, Chiusura::Libreria})
            casi.push_back({&f, c});
    return casi;
}

class ChiusuraDelProgramma : public DatiAvvio, public ::testing::WithParamInterface<Caso> {
protected:
    // The reserved site, Nord and Ovest, each with a class of the same three pupils in every term,
    // on its final quadrimester, every site entered with its own password; Ovest in use.
    void SetUp() override
    {
        f = &avviaConAlunni("QUADRIMESTRE", 2);
        ASSERT_TRUE(avviato);
        for (const auto &[alias, password] : {std::pair{Nord, PasswordNord}, {Ovest, QStringLiteral("ovest567")}}) {
            const QString classe = QStringLiteral("1A_2026_27_") + alias;
            aggiungiSedeConClasse(alias, classe);
            m->DBScuola->execute("UPDATE scuola SET camponullo = ?, classe = ?, trimquad = 'QUADRIMESTRE', "
                                 "nrtriqua = 2 WHERE aliassede = ?",
                                 {HashPassword(password), classe, alias});
            m->DBValutazioni->execute("INSERT INTO " + db::quoteClassTable(classe) + " SELECT * FROM "
                                      + db::quoteClassTable(m->NomeClasse));
            entraIn(alias, password);
        }
        // Hours and exam vote stored, so that the certificate's save goes as far as the areas.
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET oresett = 30, esame = 'Otto'");
        ASSERT_EQ(m->AliasSede, Ovest) << dialogs->texts().join('\n').toStdString();
        ASSERT_EQ(m->NomeClasse, Classe);
        ASSERT_TRUE(menuUsabili()) << dialogs->texts().join('\n').toStdString();
        dialogs->clear();
    }

    bool menuUsabili() const { return f->menuPrincipale("mnFile")->menuAction()->isEnabled(); }

    // A menu item chosen as a user can: false when it, or a menu over it, is locked.
    bool scegli(const QString &voce)
    {
        QAction *a = f->voceMenu(voce);
        if (!a || !VoceRaggiungibile(*a) || !f->isVisible())
            return false;
        a->trigger();
        return true;
    }

    void sceltaConfermata(const char *voce, const QString &alias)
    {
        ASSERT_TRUE(scegli(voce)) << voce;
        f->Frame6->Combo2->setCurrentIndex(f->Frame6->Combo2->findText(alias));
        emit f->Frame6->Combo2->activated(f->Frame6->Combo2->currentIndex());
        PremiPulsante(*f->Frame6->CmdOK);
    }

    void digita(const QString &password)
    {
        ASSERT_FALSE(f->Frame3->isHidden());
        f->Frame3->TXTpassword->setText(password);
        PremiPulsante(*f->Frame3->CmdEntra);
    }

    void entraIn(const QString &alias, const QString &password)
    {
        sceltaConfermata("mnScegliSC", alias);
        digita(password);
    }

    void chiudi(Chiusura c)
    {
        switch (c) {
        case Chiusura::AltraSede:
            entraIn(Nord, PasswordNord);
            break;
        case Chiusura::Eliminazione:
            sceltaConfermata("mnEliminaScuola", Nord);
            digita(PasswordNord);
            break;
        case Chiusura::NuovaSede: {
            ASSERT_TRUE(scegli("mnNuovaSC"));
            f->Frame6->Text6->setText(QStringLiteral("Est"));
            f->Frame6->Text4->setText(QStringLiteral("Via Po 2, 10100 Torino"));
            PremiPulsante(*f->Frame6->CmdOK);
            FrameNuovaClasse &n = *f->Frame7;
            ASSERT_TRUE(n.isVisibleTo(f));
            for (QComboBox *c : {n.Combo5, n.Combo6, n.Combo4, n.Combo14})
                c->setCurrentIndex(0);
            PremiPulsante(*n.CmdNuovaClasse);
            break;
        }
        case Chiusura::CopiaDiSicurezza:
            ASSERT_TRUE(scegli("mnSicurezza"));
            break;
        case Chiusura::VersionePrecedente:
            ASSERT_TRUE(VoceRaggiungibile(*f->voceMenu("MnIndirizzi")));
            riaperture::ImportaVersionePrecedente(*m, dati, [](const QString &vecchia) {
                db::openDatabase(db::resolveFile(vecchia, archivi::Scuola))
                    ->execute("UPDATE ultsede SET ultimasede = ?", {Nord});
            });
            break;
        case Chiusura::Libreria: {
            // The descriptors, then the objectives, as they are now, copied in from a medium.
            const QString supporto = radice.filePath("supporto");
            QDir().mkpath(supporto);
            for (const auto &[voce, archivio] : {std::pair{"mnIMPORTdescrittori", m->DBIndicatori.get()},
                                                 {"mnIportObiet", m->DBObiettivi.get()}}) {
                const QString copia = QDir(supporto).filePath(QFileInfo(archivio->path()).fileName());
                QFile::remove(copia);
                db::copyDatabase(archivio->path(), copia);
                ASSERT_TRUE(scegli(voce)) << voce;
                FImportExport &w = m->finestra<FImportExport>();
                w.ApriCartella(supporto);
                PremiPulsante(*w.CmdESporta);
            }
            ASSERT_EQ(dialogs->texts().count("OK, importazione eseguita..."), 2)
                << dialogs->texts().join('\n').toStdString();
            break;
        }
        }
    }

    // Where the files of the sites hold the marker: "class table/pupil/term/field" or
    // "table/site/field". The libraries belong to no site.
    QStringList doveSta(const QString &segno)
    {
        QStringList posti;
        const auto cerca = [&](const QString &archivio, const std::function<QString(const db::Recordset &)> &riga) {
            posti << cercaIn(archivio, segno, riga);
        };
        cerca(archivi::Valutazioni, [](const db::Recordset &r) {
            return r.text("cognome") + "/" + r.text("quadrimestre");
        });
        cerca(archivi::Scuola, [](const db::Recordset &r) {
            return r.hasField("aliasscuola") ? r.text("aliasscuola")
                   : r.hasField("aliassede") ? r.text("aliassede")
                                             : QString();
        });
        return posti;
    }

    // The tables of a database of the data folder whose rows hold the marker, each row named by
    // `riga`.
    QStringList cercaIn(const QString &archivio, const QString &segno,
                        const std::function<QString(const db::Recordset &)> &riga)
    {
        QStringList posti;
        const db::DatabasePtr letto = db::openDatabase(db::resolveFile(dati, archivio));
        for (const QString &tabella : letto->tableNames()) {
            const Rst r = letto->openRecordset("SELECT * FROM " + db::quoteIdentifier(tabella));
            for (; !r->eof(); r->moveNext())
                for (int i = 0; i < r->fieldCount(); ++i)
                    if (r->value(i).toString().contains(segno))
                        posti << tabella + "/" + riga(*r) + "/" + r->field(i).name;
        }
        return posti;
    }

    // Where the libraries hold the marker.
    QStringList libreria(const QString &segno)
    {
        const auto nessuna = [](const db::Recordset &) { return QString(); };
        return cercaIn(archivi::Indicatori, segno, nessuna) + cercaIn(archivi::Obiettivi, segno, nessuna);
    }

    Favvio *f = nullptr;
};

TEST_P(ChiusuraDelProgramma, WhatWasTypedIsSavedForItsPupilGivenBackOrStillInTheWindow)
{
    const Caso &caso = GetParam();
    const Finestra &w = *caso.finestra;
    // A window over the libraries, open beside, left by its "Menù": it gives back no menus the window
    // under test holds. A window that holds them keeps the user from the steps below; the program
    // closes it as it closes any other, whatever path the step comes by, so its hold is let go here.
    ASSERT_TRUE(scegli("obinscheda"));
    FObiettivi &accanto = m->finestra<FObiettivi>();
    const bool suseStessa = &w.finestra(*m) == &accanto;
    ASSERT_TRUE(scegli(w.voce)) << w.voce;
    QWidget &finestra = w.finestra(*m);
    ASSERT_TRUE(finestra.isVisible()) << dialogs->texts().join('\n').toStdString();
    if (w.prepara)
        w.prepara(*m);
    w.scrivi(*m, Segno);
    ASSERT_EQ(w.tiene(*m), Segno);
    if (!suseStessa)
        accanto.Label2_Click();
    AbilitaMenu(*m, &finestra);
    ASSERT_TRUE(menuUsabili());
    dialogs->clear();

    chiudi(caso.chiusura);

    const QString messaggi = dialogs->texts().join('\n');
    const QStringList posti = doveSta(Segno);
    const bool inLibreria = !libreria(Segno).isEmpty();
    const bool restituito = messaggi.contains(Segno);
    const bool tenuto = finestra.isVisible() && w.tiene(*m) == Segno;
    EXPECT_TRUE(!posti.isEmpty() || inLibreria || restituito || tenuto)
        << "aperta " << finestra.isVisible() << ", tiene «" << w.tiene(*m).toStdString() << "», sede "
        << m->AliasSede.toStdString() << "\n" << messaggi.toStdString();
    for (const QString &posto : posti) {
        EXPECT_TRUE(posto.startsWith(Classe + "/Bianchi/2/") || posto.startsWith("StampaVoti/" + Ovest + "/"))
            << posto.toStdString();
    }
    // A window over a library stays open whatever site comes into use; one over the site's data stays
    // only when it stopped the change, which says so.
    const bool cambioDiSede = caso.chiusura == Chiusura::AltraSede || caso.chiusura == Chiusura::Eliminazione
                              || caso.chiusura == Chiusura::NuovaSede;
    if (!w.dellaSede && cambioDiSede) {
        EXPECT_TRUE(tenuto) << messaggi.toStdString();
    } else if (w.dellaSede && cambioDiSede && tenuto) {
        EXPECT_EQ(m->AliasSede, Ovest);
        EXPECT_TRUE(messaggi.contains("è rimasta aperta sulla sede Ovest")) << messaggi.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, ChiusuraDelProgramma, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso> &info) { return NomeDelCaso(info.param); });

} // namespace chiusura_programma
