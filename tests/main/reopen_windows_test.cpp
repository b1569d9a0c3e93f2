// Every window that can stay open while the databases are closed and opened again (backup,
// previous-version import, class import of its class, library copied in, archive upgrade), with
// something typed or moved in it first, then each of its buttons: nothing lands in another pupil's
// row, nothing typed is lost without being given back, and nothing an import brought is written
// over with an older value.

#include "documents/fcertificazione.h"
#include "exam/fammissione.h"
#include "grades/fgrigliavoti.h"
#include "libraries/fobiettivi.h"
#include "libraries/objective_tables.h"
#include "libraries/objective_text_box.h"
#include "main/reopenings.h"
#include "main/windows_fixture.h"
#include "platform/ui/clickable_label.h"
#include "print/fimpostastvoti.h"
#include "upgrade/aggiorna_archivi.h"

#include <QPlainTextEdit>

namespace riaperture_finestre {

using finestre_classe::ammissione;
using finestre_classe::Classe;
using finestre_classe::ConIlRegistro;
using finestre_classe::esame;
using finestre_classe::flessibile;
using finestre_classe::foglio;
using finestre_classe::rigida;
using finestre_classe::stampa;

// VersioneSulPosto: the previous-version import bringing the same values with every pupil in his place.
enum class Riapertura { CopiaDiSicurezza, VersionePrecedente, ImportaClasse, Libreria, Aggiornamento, VersioneSulPosto };

// What an import brings, by the keys of Riaperture::archivio(): Bianchi's row of the final term, a
// row of the report-card layout, an item of the first page, the objectives of a subject.
const QMap<QString, QString> DellaClasse = {{"Bianchi.giudizio", "Giudizio importato"},
                                            {"Bianchi.finaleesame", "Finale importato"},
                                            {"Bianchi.ammissione", "Ammissione importata"},
                                            {"Bianchi.nomeopz5", "Consiglio importato"},
                                            {"Bianchi.residenza", "Roma"},
                                            {"Bianchi.ita", "Sette"},
                                            {"Bianchi.ambiti", "Storia"},
                                            {"Bianchi.ammesso", "no"},
                                            {"Bianchi.frequenza", "no"}};
const QMap<QString, QString> DelleImpostazioni = {{"StampaVoti.riga12", "33.5"}, {"Stampa.des2", "4321"}};
const QMap<QString, QString> DellaLibreria = {{"obiettivi.sto", "Obiettivi del collega"}};

QMap<QString, QString> Portati(Riapertura r)
{
    QMap<QString, QString> portati;
    const bool versione = r == Riapertura::VersionePrecedente || r == Riapertura::VersioneSulPosto;
    if (versione || r == Riapertura::ImportaClasse)
        portati.insert(DellaClasse);
    if (versione)
        portati.insert(DelleImpostazioni);
    if (versione || r == Riapertura::Libreria)
        portati.insert(DellaLibreria);
    return portati;
}

// `portati` written into a database of a folder or an archive; unless `sulPosto`, the class gains a
// pupil before Bianchi, so that the others stand one place further down.
void Scrivi(db::Database &archivio, const QString &nome, const QMap<QString, QString> &portati, bool sulPosto = false)
{
    if (nome == archivi::Valutazioni && portati.contains("Bianchi.giudizio") && !sulPosto)
        archivio.execute("INSERT INTO " + db::quoteClassTable(Classe)
                         + " (cognome, nome, sex, quadrimestre, codice, econ) VALUES ('Alberti', 'Anna', 'F', 2, '77', 'sì')");
    for (auto it = portati.begin(); it != portati.end(); ++it) {
        const QString tabella = it.key().section('.', 0, 0), campo = it.key().section('.', 1);
        if (tabella == "Bianchi" && nome == archivi::Valutazioni)
            archivio.execute("UPDATE " + db::quoteClassTable(Classe) + " SET " + campo
                                 + " = ? WHERE cognome = 'Bianchi' AND quadrimestre = 2",
                             {it.value()});
        else if ((tabella == "StampaVoti" || tabella == "Stampa") && nome == archivi::Scuola)
            archivio.execute("UPDATE " + tabella + " SET " + campo + " = ? WHERE aliasscuola = 'ScuolaDiRiserva'",
                             {it.value().toDouble()});
        else if (tabella == "obiettivi" && nome == archivi::Obiettivi)
            archivio.execute("UPDATE " + libraries::TabellaSelezione(1) + " SET " + campo + " = ?", {it.value()});
    }
}

struct Azione {
    const char *nome;
    void (*premi)(Modscheda2 &);
};

// A window opened on Bianchi from its menu, how the test types in it (a box, or a stripe or an
// item moved one step) and reads back what it holds, where a save stores it, and its buttons.
struct Finestra {
    const char *nome;
    void (*apri)(Modscheda2 &);
    void (*scrivi)(Modscheda2 &); // nothing for a window that takes no typing
    QString (*tiene)(Modscheda2 &);
    const char *chiave; // the key of Riaperture::archivio() its save writes
    std::vector<Azione> azioni;
    bool stampaLaGriglia = false;
};

void apriDalMenu(Modscheda2 &m, const char *voce)
{
    emit m.finestra<Favvio>().voceMenu(voce)->triggered(false);
}

frmAggiornaAlunni &registro(Modscheda2 &m) { return m.finestra<frmAggiornaAlunni>(); }
FimpostaSTVoti &impostazione(Modscheda2 &m) { return m.finestra<FimpostaSTVoti>(); }
FObiettivi &obiettivi(Modscheda2 &m) { return m.finestra<FObiettivi>(); }

const QString Scritto = QStringLiteral("Scritto per Bianchi");

const Finestra Finestre[] = {
    {"Registro",
     [](Modscheda2 &m) {
         apriDalMenu(m, "mnTabAlunni");
         registro(m).selezionaCella(1, 2);
     },
     [](Modscheda2 &m) { registro(m).TxtResidenza->setText(Scritto); },
     [](Modscheda2 &m) { return registro(m).TxtResidenza->text(); }, "Bianchi.residenza",
     {{"LasciaLaCasella", [](Modscheda2 &m) { emit registro(m).TxtResidenza->editingFinished(); }},
      {"Visualizza", [](Modscheda2 &m) { PremiPulsante(*registro(m).Cmdvisualizza); }},
      {"Menu", [](Modscheda2 &m) { PremiPulsante(*registro(m).cmdmenu); }}}},
    {"Foglio", [](Modscheda2 &m) { apriDalMenu(m, "mndiscipline"); },
     [](Modscheda2 &m) { foglio(m).Text1[0]->setText("Nove"); },
     [](Modscheda2 &m) { return foglio(m).Text1[0]->text(); }, "Bianchi.ita",
     {{"Salva", [](Modscheda2 &m) { PremiPulsante(*foglio(m).CmdSalvaVoti); }},
      {"Menu", [](Modscheda2 &m) { PremiPulsante(*foglio(m).CmdScrittura); }}}},
    {"Rigida", [](Modscheda2 &m) { apriDalMenu(m, "mnRL1M1"); },
     [](Modscheda2 &m) { rigida(m).RTextB1->setPlainText(Scritto); },
     [](Modscheda2 &m) { return rigida(m).RTextB1->toPlainText(); }, "Bianchi.giudizio",
     {{"Salva", [](Modscheda2 &m) { PremiPulsante(*rigida(m).cmdmaiuscole); }},
      {"Menu", [](Modscheda2 &m) { PremiPulsante(*rigida(m).Command2); }}}},
    {"Flessibile", [](Modscheda2 &m) { apriDalMenu(m, "mnFL1M1"); },
     [](Modscheda2 &m) { flessibile(m).RTextB1->setPlainText(Scritto); },
     [](Modscheda2 &m) { return flessibile(m).RTextB1->toPlainText(); }, "Bianchi.giudizio",
     {{"Salva", [](Modscheda2 &m) { PremiPulsante(*flessibile(m).cmdmaiuscole); }},
      {"Menu", [](Modscheda2 &m) { PremiPulsante(*flessibile(m).Command2); }}}},
    {"Esame", [](Modscheda2 &m) { apriDalMenu(m, "giudizfinale"); },
     [](Modscheda2 &m) { esame(m).RTextB1->setPlainText(Scritto); },
     [](Modscheda2 &m) { return esame(m).RTextB1->toPlainText(); }, "Bianchi.finaleesame",
     {{"Salva", [](Modscheda2 &m) { PremiPulsante(*esame(m).cmdmaiuscole); }},
      {"Menu", [](Modscheda2 &m) { PremiPulsante(*esame(m).Command2); }}}},
    {"Ammissione", [](Modscheda2 &m) { apriDalMenu(m, "mnAmmissione"); },
     [](Modscheda2 &m) { ammissione(m).Text1->setPlainText(Scritto); },
     [](Modscheda2 &m) { return ammissione(m).Text1->toPlainText(); }, "Bianchi.ammissione",
     // Its "Menù" and its moves drop what was not saved, as they always did.
     {{"Salva", [](Modscheda2 &m) { PremiPulsante(*ammissione(m).CmdSALVA); }}}},
    {"Certificazione",
     [](Modscheda2 &m) {
         // Hours stored, so that its save goes as far as the areas.
         m.DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET oresett = 30");
         apriDalMenu(m, "mncertificazione");
     },
     [](Modscheda2 &m) { m.finestra<FCertificazione>().Text1->setText(Scritto); },
     [](Modscheda2 &m) { return m.finestra<FCertificazione>().Text1->text(); }, "Bianchi.ambiti",
     {{"Salva", [](Modscheda2 &m) { PremiPulsante(*m.finestra<FCertificazione>().Command2); }},
      {"Menu", [](Modscheda2 &m) { PremiPulsante(*m.finestra<FCertificazione>().CmdAnnulla); }}}},
    {"Stampa", [](Modscheda2 &m) { apriDalMenu(m, "mnSche"); },
     [](Modscheda2 &m) { stampa(m).Text1->setPlainText(Scritto); },
     [](Modscheda2 &m) { return stampa(m).Text1->toPlainText(); }, nullptr,
     {{"Stampa", [](Modscheda2 &m) { PremiPulsante(*stampa(m).CMDSTAMPA); }},
      {"Menu", [](Modscheda2 &m) { PremiPulsante(*stampa(m).CmdAnnulla); }}}},
    {"Griglia", [](Modscheda2 &m) { apriDalMenu(m, "mngrigliadisc"); }, nullptr, nullptr, nullptr,
     {{"Stampa", [](Modscheda2 &m) { PremiPulsante(*m.finestra<FGrigliaVoti>().CMDSTAMPA); }},
      {"Menu", [](Modscheda2 &m) { PremiPulsante(*m.finestra<FGrigliaVoti>().CmdTorno); }}},
     true},
    {"Impostazione", [](Modscheda2 &m) { apriDalMenu(m, "mndiscipline2"); },
     [](Modscheda2 &m) { PremiPulsante(*impostazione(m).cmdADestra); },
     [](Modscheda2 &m) { return QString::number(impostazione(m).XColonne[0].value_or(-1)); }, "StampaVoti.col0",
     {{"Menu", [](Modscheda2 &m) { PremiPulsante(*impostazione(m).Command2); }}}},
    {"Posizioni",
     [](Modscheda2 &m) {
         apriDalMenu(m, "mnPosGiudizio");
         emit stampa(m).AREAstampa->clicked();
     },
     [](Modscheda2 &m) { PremiPulsante(*stampa(m).Command2); },
     [](Modscheda2 &m) { return QString::number(stampa(m).posizione(stampa(m).AREAstampa).sinistra); },
     "Stampa.sin2", {{"Menu", [](Modscheda2 &m) { PremiPulsante(*stampa(m).CmdAnnulla); }}}},
    {"Obiettivi",
     [](Modscheda2 &m) {
         apriDalMenu(m, "obinscheda");
         obiettivi(m).Livello_Click(1);
     },
     [](Modscheda2 &m) { obiettivi(m).Text1->impostaTesto(Scritto); },
     [](Modscheda2 &m) { return obiettivi(m).Text1->testo(); }, "obiettivi.ita",
     {{"Salva", [](Modscheda2 &m) { PremiPulsante(*obiettivi(m).Command2); }},
      {"Menu", [](Modscheda2 &m) { obiettivi(m).Label2_Click(); }}}},
};

struct Caso {
    const Finestra *finestra;
    Riapertura riapertura;
    Azione azione;
};

std::string NomeDelCaso(const Caso &c)
{
    static const char *riaperture[] = {"CopiaDiSicurezza", "VersionePrecedente", "ImportaClasse", "Libreria",
                                       "Aggiornamento",    "VersioneSulPosto"};
    return std::string(c.finestra->nome) + riaperture[int(c.riapertura)] + c.azione.nome;
}

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << NomeDelCaso(c);
}

std::vector<Caso> Casi()
{
    std::vector<Caso> casi;
    for (const Finestra &f : Finestre)
        for (Riapertura r : {Riapertura::CopiaDiSicurezza, Riapertura::VersionePrecedente, Riapertura::ImportaClasse,
                             Riapertura::Libreria, Riapertura::Aggiornamento, Riapertura::VersioneSulPosto})
            // While the grid is open the menus are locked: no other class can be opened to import its own.
            if (!f.stampaLaGriglia || r != Riapertura::ImportaClasse)
                for (const Azione &a : f.azioni)
                    casi.push_back({&f, r, a});
    return casi;
}

class ConLeRiaperture : public ConIlRegistro {
protected:
    // What the windows store and an import brings, by pupil and field, by table and field.
    QMap<QString, QString> archivio()
    {
        QMap<QString, QString> valori;
        const Rst r = m->DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(Classe)
                                                      + " WHERE quadrimestre = 2 AND cognome <> 'Alberti'");
        for (; !r->eof(); r->moveNext())
            for (const char *campo : {"giudizio", "finaleesame", "ammissione", "nomeopz5", "residenza", "ita",
                                      "ambiti", "ammesso", "frequenza"})
                valori[r->text("cognome") + "." + campo] = r->text(QLatin1String(campo));
        const auto impostazioni = [&](const QString &tabella, const QStringList &campi) {
            const Rst s = m->DBScuola->openRecordset("SELECT * FROM " + tabella
                                                     + " WHERE aliasscuola = 'ScuolaDiRiserva'");
            for (const QString &campo : campi)
                valori[tabella + "." + campo] = QString::number(s->value(campo).toDouble());
        };
        impostazioni("StampaVoti", {"col0", "riga12"});
        impostazioni("Stampa", {"sin2", "des2"});
        const Rst o = m->DBObiettivi->openRecordset(libraries::TabellaSelezione(1));
        for (const char *campo : {"ita", "sto"})
            valori[QStringLiteral("obiettivi.") + campo] = o->text(QLatin1String(campo));
        return valori;
    }

    void riapri(Riapertura r)
    {
        const QMap<QString, QString> portati = Portati(r);
        switch (r) {
        case Riapertura::CopiaDiSicurezza:
            riaperture::CopiaDiSicurezzaDalMenu(*m);
            break;
        case Riapertura::VersionePrecedente:
        case Riapertura::VersioneSulPosto:
            riaperture::ImportaVersionePrecedente(*m, dati, [&](const QString &vecchia) {
                for (const QString &nome : {archivi::Valutazioni, archivi::Scuola, archivi::Obiettivi}) {
                    const db::DatabasePtr archivio = db::openDatabase(db::resolveFile(vecchia, nome));
                    Scrivi(*archivio, nome, portati, r == Riapertura::VersioneSulPosto);
                    if (nome == archivi::Valutazioni)
                        riaperture::RiscriviAlContrario(*archivio, Classe);
                }
            });
            break;
        case Riapertura::ImportaClasse:
            // The class open in the menus cannot be replaced: the user opens another first.
            apriAltraClasse();
            ASSERT_TRUE(riaperture::ImportaClasse(*m, radice.filePath("supporto"), Classe, [&](db::Database &a) {
                Scrivi(a, archivi::Valutazioni, portati);
            })) << dialogs->texts().join('\n').toStdString();
            break;
        case Riapertura::Libreria:
            riaperture::CopiaObiettivi(*m, radice.filePath("supporto"),
                                       [&](db::Database &a) { Scrivi(a, archivi::Obiettivi, portati); });
            break;
        case Riapertura::Aggiornamento:
            AggiornaArchivi(*m);
            break;
        }
    }
};

class Riaperture : public ConLeRiaperture, public ::testing::WithParamInterface<Caso> {};

TEST_P(Riaperture, NothingLandsElsewhereNothingTypedIsLostNothingBroughtIsUndone)
{
    const Caso &caso = GetParam();
    const Finestra &f = *caso.finestra;
    prepara(13);
    f.apri(*m);
    if (f.scrivi)
        f.scrivi(*m);
    const QString scritto = f.tiene ? f.tiene(*m) : QString();
    QMap<QString, QString> atteso = archivio();
    const QMap<QString, QString> portati = Portati(caso.riapertura);
    for (auto it = portati.begin(); it != portati.end(); ++it)
        atteso[it.key()] = it.value();
    dialogs->clear();
    riapri(caso.riapertura);
    const int giaStampati = m->Stampa().spool().delivered().size();
    const qsizetype giaMostrati = dialogs->shown().size();

    caso.azione.premi(*m);

    const QString finestre = dialogs->texts().join("\n");
    const QMap<QString, QString> dopo = archivio();
    QMap<QString, QString> altri = dopo, attesi = atteso;
    if (f.chiave) {
        altri.remove(f.chiave);
        attesi.remove(f.chiave);
    }
    EXPECT_EQ(altri, attesi) << finestre.toStdString();
    if (f.chiave) {
        const QString salvato = dopo.value(f.chiave);
        EXPECT_TRUE(salvato == scritto || salvato == atteso.value(f.chiave))
            << salvato.toStdString() << "\n" << finestre.toStdString();
        // What was typed is stored, still in the window, or given back.
        EXPECT_TRUE(salvato == scritto || f.tiene(*m) == scritto || finestre.contains(scritto))
            << f.tiene(*m).toStdString() << "\n" << finestre.toStdString();
        // Typed over the value the import replaced: it replaces the imported one only when the user
        // said so.
        if (portati.contains(f.chiave) && salvato == scritto) {
            const auto mostrati = dialogs->shown().mid(giaMostrati);
            EXPECT_TRUE(std::any_of(mostrati.begin(), mostrati.end(),
                                    [](const ui::ScriptedDialogs::Shown &d) { return d.buttons != ui::Buttons::Ok; }))
                << "stored over the imported value without asking\n" << finestre.toStdString();
        }
    } else if (f.tiene) {
        const QString stampato = testi(stampatiDa(giaStampati));
        EXPECT_TRUE(stampato.contains(scritto) || f.tiene(*m) == scritto || finestre.contains(scritto))
            << finestre.toStdString();
    }
    if (f.stampaLaGriglia && std::string(caso.azione.nome) == "Stampa") {
        const QString stampato = testi(stampatiDa(giaStampati));
        // The grid shows a grade as a number.
        const QString voto = atteso.value("Bianchi.ita") == "Sette" ? "7" : atteso.value("Bianchi.ita");
        EXPECT_TRUE(stampato.contains("Bianchi Anna " + voto)) << stampato.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, Riaperture, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso> &info) { return NomeDelCaso(info.param); });

class IlRegistro : public ConLeRiaperture, public ::testing::WithParamInterface<Riapertura> {
protected:
    QStringList alunniDelTermine()
    {
        QStringList cognomi;
        const Rst r = m->DBValutazioni->openRecordset("SELECT cognome FROM " + db::quoteClassTable(Classe)
                                                      + " WHERE quadrimestre = 2 ORDER BY cognome");
        for (; !r->eof(); r->moveNext())
            cognomi << r->text("cognome");
        return cognomi;
    }
};

// The register open on Bianchi, a residence typed for her and not stored yet; the files closed and
// opened again (the class imported anew, its pupils entered in another order): the residence is
// stored in her row (over one the import brought, once the user said so), Verdi selected is the one
// removed, and a pupil is added, with no error.
TEST_P(IlRegistro, WorksOnItsPupilsByKeyAfterTheFilesAreOpenedAgain)
{
    prepara(13);
    selezionaNelRegistro("Bianchi");
    frmAggiornaAlunni &r = registro();
    r.TxtResidenza->setText("Pisa");
    const QMap<QString, QString> prima = archivio();
    riapri(GetParam());
    QStringList attesi = alunniDelTermine();
    dialogs->clear();

    const bool portata = Portati(GetParam()).contains("Bianchi.residenza");
    if (portata)
        dialogs->answer(ui::Yes);
    emit r.TxtResidenza->editingFinished();
    EXPECT_EQ(campo("Bianchi", "residenza"), "Pisa");
    EXPECT_EQ(campo("Rossi", "residenza"), prima.value("Rossi.residenza"));
    EXPECT_EQ(campo("Verdi", "residenza"), prima.value("Verdi.residenza"));
    ASSERT_EQ(dialogs->texts().size(), portata ? 1 : 0) << dialogs->texts().join('\n').toStdString();
    if (portata) {
        EXPECT_TRUE(dialogs->texts()[0].contains("Vuoi sostituire quello salvato con quello scritto qui?"));
    }
    dialogs->clear();

    selezionaRiga("Verdi");
    dialogs->answer(ui::Yes);
    PremiPulsante(*r.CmdElimina);
    EXPECT_EQ(dialogs->texts().join('\n'), "Vuoi definitivamente togliere dalla classe Verdi Anna ?");
    attesi.removeAll("Verdi");
    EXPECT_EQ(alunniDelTermine(), attesi);

    dialogs->clear();
    PremiPulsante(*r.CmdAggiungi);
    EXPECT_EQ(alunniDelTermine().size(), attesi.size() + 1);
    PremiPulsante(*r.cmdmenu);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Riaperture, IlRegistro,
                         ::testing::Values(Riapertura::CopiaDiSicurezza, Riapertura::VersionePrecedente,
                                           Riapertura::ImportaClasse));

class DopoLaRiapertura : public ConLeRiaperture {};

// The register on Rossi, a residence typed for her; an import without her: the register shows a
// pupil still there, and the residence is given back, stored in no row.
TEST_F(DopoLaRiapertura, TheRegisterGivesBackWhatWasTypedForAPupilGone)
{
    prepara(13);
    selezionaNelRegistro("Rossi");
    registro().TxtResidenza->setText("Pisa");
    dialogs->clear();
    riaperture::ImportaVersionePrecedente(*m, dati, [](const QString &vecchia) {
        db::openDatabase(db::resolveFile(vecchia, archivi::Valutazioni))
            ->execute("DELETE FROM " + db::quoteClassTable(Classe) + " WHERE cognome = 'Rossi'");
    });
    EXPECT_TRUE(dialogs->texts().join('\n').contains("quello che avevi scritto per Rossi Anna senza salvarlo non è "
                                                      "stato conservato. Eccolo, da copiare se ti serve:\n\n"
                                                      "residenza: Pisa"))
        << dialogs->texts().join('\n').toStdString();
    EXPECT_NE(registro().TxtNome->text(), "Rossi");
    EXPECT_NE(registro().TxtResidenza->text(), "Pisa");
    PremiPulsante(*registro().cmdmenu);
    EXPECT_TRUE(righeCon("residenza", "Pisa").isEmpty());
}

// An import puts a pupil before Bianchi: the admission window finds her in her new place and keeps
// what was typed for her, which SALVA stores in her row.
TEST_F(DopoLaRiapertura, TheAdmissionWindowFindsItsPupilMovedByAnImport)
{
    prepara(13);
    apriDalMenu(*m, "mnAmmissione");
    FAmmissione &a = ammissione(*m);
    ASSERT_EQ(a.Label3->text(), "Bianchi Anna");
    a.Text1->setPlainText("Ammessa con merito.");
    const QString rossi = campo("Rossi", "ammissione");
    riapri(Riapertura::VersionePrecedente);
    EXPECT_FALSE(dialogs->texts().join('\n').contains("Eccolo")) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(a.Label3->text(), "Bianchi Anna");
    EXPECT_EQ(a.Text1->toPlainText(), "Ammessa con merito.");
    PremiPulsante(*a.CmdSALVA);
    EXPECT_EQ(campo("Bianchi", "ammissione"), "Ammessa con merito.");
    EXPECT_EQ(campo("Rossi", "ammissione"), rossi);
}

// The same for the advice window, over the rows the main window puts back on its pupil: it keeps what
// was typed for Bianchi, and its print prints it on her page.
TEST_F(DopoLaRiapertura, TheAdviceWindowFindsItsPupilMovedByAnImport)
{
    prepara(13);
    apriDalMenu(*m, "mndiscipline");
    apriDalMenu(*m, "mnstgiuorienta");
    FReligione &c = finestre_classe::religione(*m);
    ASSERT_EQ(c.LabAlun->text(), "Bianchi Anna");
    PremiPulsante(*foglio(*m).CmdScrittura);
    c.Text3->setPlainText("Liceo scientifico");
    riapri(Riapertura::VersionePrecedente);
    EXPECT_FALSE(dialogs->texts().join('\n').contains("Eccolo")) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(c.LabAlun->text(), "Bianchi Anna");
    EXPECT_EQ(c.Text3->toPlainText(), "Liceo scientifico");
    const int giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*c.CmdStampaOrienta);
    const QStringList pdf = stampatiDa(giaStampati);
    EXPECT_EQ(alunniStampati(pdf), QStringList{"Bianchi"});
    EXPECT_TRUE(testi(pdf).contains("Liceo scientifico")) << testi(pdf).toStdString();
}

// The objectives of the level's Italian replaced by a library copied in: the editor, where nothing
// was typed, shows them, and SALVA leaves them and says nothing; typed over, SALVA stores what was
// typed.
TEST_F(DopoLaRiapertura, TheObjectivesEditorWritesOnlyWhatWasTyped)
{
    prepara(13);
    apriDalMenu(*m, "obinscheda");
    FObiettivi &o = obiettivi(*m);
    o.Livello_Click(1);
    const QString prima = o.Text1->testo();
    riaperture::CopiaObiettivi(*m, radice.filePath("collega"), [](db::Database &a) {
        a.execute("UPDATE " + libraries::TabellaSelezione(1) + " SET ita = 'Obiettivi del collega'");
    });
    EXPECT_EQ(o.Text1->testo(), "Obiettivi del collega") << prima.toStdString();
    dialogs->clear();
    PremiPulsante(*o.Command2);
    EXPECT_EQ(dialogs->texts(), QStringList());
    EXPECT_EQ(archivio().value("obiettivi.ita"), "Obiettivi del collega");

    o.Text1->impostaTesto("Leggere e scrivere");
    PremiPulsante(*o.Command2);
    EXPECT_EQ(archivio().value("obiettivi.ita"), "Leggere e scrivere");
}

} // namespace riaperture_finestre
