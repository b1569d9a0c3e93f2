// The windows over the class's pupils (the global judgement windows, the print window, the grade
// sheet and the exam window) open on Verdi with something typed for him, while the register removes
// him, renames him or makes her a girl, or another term is chosen from the menus; then one of the
// window's buttons: the program goes on, and the button acts on Verdi as his row is now, or says why
// it cannot and stores nothing. "Menù" always leaves the window, giving back what it could not save.
// The same windows over two pupils of the same name: the other one's row never answers for the one
// shown, while the files stay open or when they come back, changed or not.

#include "classes/class_frames.h"
#include "classes/open_class.h"
#include "documents/fcertificazione.h"
#include "exam/fammissione.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "main/reopenings.h"
#include "main/windows_fixture.h"
#include "platform/ui/clickable_label.h"
#include "shared/class_table.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace registro_sotto {

using finestre_classe::ammissione;
using finestre_classe::rigida;
using finestre_classe::flessibile;
using finestre_classe::esame;
using finestre_classe::Classe;
using finestre_classe::ConIlRegistro;
using finestre_classe::foglio;
using finestre_classe::Modifica;
using finestre_classe::religione;
using finestre_classe::stampa;


// What changes under the window.
enum class Cambio { Tolto, Rinominato, Sesso, AltroPeriodo };

enum class Tipo { Salva, Stampa, Passo, Menu };
struct Pulsante {
    const char *nome;
    QPushButton *(*pulsante)(Modscheda2 &);
    Tipo tipo;
};

// A window shown on Verdi by its menu item and its last-pupil button, the box the test types in, the
// field it stores and what it stores for a girl, the words of her printed pages; what the test types
// for a boy called Rossi, and what it stores for him.
struct Finestra {
    const char *nome;
    const char *voce;
    QPushButton *(*ultimo)(Modscheda2 &);
    QWidget &(*finestra)(Modscheda2 &);
    QString (*mostrato)(Modscheda2 &);
    void (*scrivi)(Modscheda2 &, const QString &);
    QString (*casella)(Modscheda2 &); // what the box holds
    const char *campo;
    const char *scritto;
    const char *salvatoPerLei;
    const char *perRossi;
    const char *salvatoPerRossi;
    std::vector<Pulsante> pulsanti;
};

template <class W> std::vector<Pulsante> pulsantiGiudizio(W &(*w)(Modscheda2 &), bool stampa)
{
    static W &(*finestra)(Modscheda2 &) = nullptr;
    finestra = w;
    std::vector<Pulsante> p = {{"Salva", [](Modscheda2 &m) { return finestra(m).cmdmaiuscole; }, Tipo::Salva},
                               {"Primo", [](Modscheda2 &m) { return finestra(m).CmdPrim; }, Tipo::Passo},
                               {"Precedente", [](Modscheda2 &m) { return finestra(m).CmdPrec; }, Tipo::Passo},
                               {"Menu", [](Modscheda2 &m) { return finestra(m).Command2; }, Tipo::Menu}};
    if (stampa)
        p.push_back({"Stampa", [](Modscheda2 &m) { return finestra(m).CMDSTAMPA; }, Tipo::Stampa});
    return p;
}

const Finestra Finestre[] = {
    {"Rigida", "mnRL1M1", [](Modscheda2 &m) { return rigida(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return rigida(m); }, [](Modscheda2 &m) { return rigida(m).Label2->text(); },
     [](Modscheda2 &m, const QString &t) { rigida(m).RTextB1->setPlainText(t); },
     [](Modscheda2 &m) { return rigida(m).RTextB1->toPlainText(); }, "giudizio",
     "L'alunn# Verdi è attent#.", "L'alunna Verdi è attenta.", "L'alunn# Rossi è attent#.",
     "L'alunno Rossi è attento.", pulsantiGiudizio(&rigida, true)},
    {"Flessibile", "mnFL1M1", [](Modscheda2 &m) { return flessibile(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return flessibile(m); },
     [](Modscheda2 &m) { return flessibile(m).Label2->text(); },
     [](Modscheda2 &m, const QString &t) { flessibile(m).RTextB1->setPlainText(t); },
     [](Modscheda2 &m) { return flessibile(m).RTextB1->toPlainText(); }, "giudizio",
     "L'alunn# Verdi è attent#.", "L'alunna Verdi è attenta.", "L'alunn# Rossi è attent#.",
     "L'alunno Rossi è attento.", pulsantiGiudizio(&flessibile, true)},
    {"Esame", "giudizfinale", [](Modscheda2 &m) { return esame(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return esame(m); }, [](Modscheda2 &m) { return esame(m).Label2->text(); },
     [](Modscheda2 &m, const QString &t) { esame(m).RTextB1->setPlainText(t); },
     [](Modscheda2 &m) { return esame(m).RTextB1->toPlainText(); }, "finaleesame",
     "L'alunn# Verdi è attent#.", "L'alunna Verdi è attenta.", "L'alunn# Rossi è attent#.",
     "L'alunno Rossi è attento.", pulsantiGiudizio(&esame, false)},
    {"Stampa", "mnSche", [](Modscheda2 &m) { return stampa(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return stampa(m); }, [](Modscheda2 &m) { return stampa(m).LabAlun->text(); },
     [](Modscheda2 &m, const QString &t) { stampa(m).Text1->setPlainText(t); },
     [](Modscheda2 &m) { return stampa(m).Text1->toPlainText(); }, "giudizio", "Bozza per Verdi.",
     nullptr, "Bozza per Rossi.", nullptr,
     {{"Stampa", [](Modscheda2 &m) { return stampa(m).CMDSTAMPA; }, Tipo::Stampa},
      {"Precedente", [](Modscheda2 &m) { return stampa(m).CmdPrec; }, Tipo::Passo},
      {"Menu", [](Modscheda2 &m) { return stampa(m).CmdAnnulla; }, Tipo::Menu}}},
    {"Foglio", "mndiscipline", [](Modscheda2 &m) { return foglio(m).CmdAlSEG; },
     [](Modscheda2 &m) -> QWidget & { return foglio(m); }, [](Modscheda2 &m) { return foglio(m).LabAlunno->text(); },
     [](Modscheda2 &m, const QString &t) { foglio(m).Text1[0]->setText(t); },
     [](Modscheda2 &m) { return foglio(m).Text1[0]->text(); }, "ita", "Nove", "Nove", "Dieci", "Dieci",
     {{"Salva", [](Modscheda2 &m) { return foglio(m).CmdSalvaVoti; }, Tipo::Salva},
      {"Stampa", [](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }, Tipo::Stampa},
      {"Precedente", [](Modscheda2 &m) { return foglio(m).CmdAlPREC; }, Tipo::Passo},
      {"Menu", [](Modscheda2 &m) { return foglio(m).CmdScrittura; }, Tipo::Menu}}},
};

// Whether the button stores what was typed: the judgement windows save on every button (the exam
// window asks "Vuoi salvare?" before a step, answered Yes, and its "Menù" keeps the text in the
// window); the grade sheet asks before it leaves the pupil; the print window stores nothing.
bool salvaLasciandolo(const Finestra &f, Tipo tipo)
{
    const std::string nome = f.nome;
    if (nome == "Stampa")
        return false;
    if (nome == "Esame")
        return tipo == Tipo::Salva || tipo == Tipo::Passo;
    if (nome == "Foglio")
        return tipo != Tipo::Stampa;
    return true;
}

struct Caso {
    const Finestra *finestra;
    Cambio cambio;
    Pulsante pulsante;
};

std::string NomeDelCaso(const Caso &c)
{
    static const char *cambi[] = {"Tolto", "Rinominato", "Sesso", "AltroPeriodo"};
    return std::string(c.finestra->nome) + cambi[int(c.cambio)] + c.pulsante.nome;
}

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << NomeDelCaso(c);
}

std::vector<Caso> Casi()
{
    std::vector<Caso> casi;
    for (const Finestra &f : Finestre)
        for (Cambio cambio : {Cambio::Tolto, Cambio::Rinominato, Cambio::Sesso, Cambio::AltroPeriodo})
            for (const Pulsante &p : f.pulsanti)
                casi.push_back({&f, cambio, p});
    return casi;
}

class IlTerrenoCambiaSottoLaFinestra : public ConIlRegistro, public ::testing::WithParamInterface<Caso> {
protected:
    // Every field the windows store, of every row of the class, by surname and term.
    QMap<QString, QString> righe()
    {
        QMap<QString, QString> valori;
        const Rst r = m->DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(Classe));
        for (; !r->eof(); r->moveNext())
            for (const char *campo : {"sex", "giudizio", "finaleesame", "ita"})
                // The exam window gives a judgement without a value one blank as it shows it.
                valori[r->text("cognome") + "/" + r->text("quadrimestre") + "." + campo] =
                    r->text(QLatin1String(campo)).trimmed();
        return valori;
    }
};

TEST_P(IlTerrenoCambiaSottoLaFinestra, EachButtonActsOnThePupilAsHeIsNowOrSaysWhyNot)
{
    const Caso &caso = GetParam();
    const Finestra &f = *caso.finestra;
    prepara(13);
    scegli(f.voce);
    PremiPulsante(*f.ultimo(*m));
    PremiPulsante(*f.ultimo(*m));
    ASSERT_EQ(f.mostrato(*m), "Verdi Anna");
    f.scrivi(*m, f.scritto);

    if (caso.cambio == Cambio::AltroPeriodo) {
        scegli("mnTriQuadr");
        emit principale->Frame8->etichettaTermine(1)->clicked();
        PremiPulsante(*principale->Frame8->CmdClasse);
        ASSERT_EQ(m->NrTriQua, 1);
    } else {
        cambiaNelRegistro("Verdi", static_cast<Modifica>(int(caso.cambio)));
        PremiPulsante(*registro().cmdmenu);
    }
    const QMap<QString, QString> prima = righe();
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();

    PremiPulsante(*caso.pulsante.pulsante(*m));

    const QString finestre = dialogs->texts().join("\n");
    const QStringList pdf = stampatiDa(giaStampati);
    const QString stampato = testi(pdf);
    if (caso.cambio == Cambio::Sesso) {
        EXPECT_FALSE(finestre.contains("non è più")) << finestre.toStdString();
        QMap<QString, QString> atteso = prima;
        if (salvaLasciandolo(f, caso.pulsante.tipo))
            atteso["Verdi/2." + QString(f.campo)] = f.salvatoPerLei;
        EXPECT_EQ(righe(), atteso) << finestre.toStdString();
        if (caso.pulsante.tipo == Tipo::Stampa) {
            EXPECT_EQ(alunniStampati(pdf), QStringList{"Verdi"}) << finestre.toStdString();
            EXPECT_TRUE(stampato.contains("stata")) << stampato.toStdString();
        }
    } else {
        // His row is no longer his, or no longer the term chosen: nothing is stored or printed.
        EXPECT_EQ(righe(), prima) << finestre.toStdString();
        EXPECT_TRUE(pdf.isEmpty()) << stampato.toStdString();
        const QString perche = caso.cambio == Cambio::AltroPeriodo
                                   ? "La finestra mostra Verdi Anna, ma dal menù è stata scelta un'altra classe"
                                   : "Verdi Anna non è più tra gli alunni della classe";
        if (caso.pulsante.tipo != Tipo::Menu) {
            EXPECT_TRUE(finestre.contains(perche)) << finestre.toStdString();
        }
        // What was typed for him is never dropped in silence: it stays in the box, or is given back.
        EXPECT_TRUE(finestre.contains(f.scritto) || f.casella(*m) == f.scritto) << finestre.toStdString();
    }
    if (caso.pulsante.tipo == Tipo::Menu) {
        EXPECT_FALSE(f.finestra(*m).isVisible()) << finestre.toStdString();
        EXPECT_TRUE(principale->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, IlTerrenoCambiaSottoLaFinestra, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso> &info) { return NomeDelCaso(info.param); });

// What happens while a window shows the second of two Rossi Marco: the register removes him, renames
// him Mario or, neither birth date stored, adds a pupil who sorts before both; then the files may be
// closed and opened again, by the backup (the same files) or by the previous-version import, which
// brings the class's rows in the other order; with the birth dates that tell the two apart or
// without.
enum class Omonimo { Nessuno, Tolto, Rinominato, AggiuntoPrima };
enum class Riapertura { Nessuna, Copia, Importazione };

struct Via {
    Omonimo omonimo;
    Riapertura riapertura;
    bool date;
};

const Via Vie[] = {
    {Omonimo::Tolto, Riapertura::Nessuna, true},
    {Omonimo::Rinominato, Riapertura::Nessuna, true},
    {Omonimo::AggiuntoPrima, Riapertura::Nessuna, false},
    {Omonimo::Nessuno, Riapertura::Importazione, true},
    {Omonimo::Nessuno, Riapertura::Importazione, false},
    {Omonimo::Nessuno, Riapertura::Copia, false},
    {Omonimo::Tolto, Riapertura::Copia, true},
    {Omonimo::Tolto, Riapertura::Copia, false},
    {Omonimo::Rinominato, Riapertura::Copia, true},
    {Omonimo::Rinominato, Riapertura::Copia, false},
    {Omonimo::Tolto, Riapertura::Importazione, true},
    {Omonimo::Tolto, Riapertura::Importazione, false},
    {Omonimo::Rinominato, Riapertura::Importazione, true},
    {Omonimo::Rinominato, Riapertura::Importazione, false},
};

struct CasoOmonimi {
    const Finestra *finestra;
    Via via;
    Pulsante pulsante;
};

std::string NomeDelCaso(const CasoOmonimi &c)
{
    static const char *modi[] = {"", "Tolto", "Rinominato", "AggiuntoPrima"};
    static const char *riaperture[] = {"", "Copia", "Importazione"};
    return std::string(c.finestra->nome) + modi[int(c.via.omonimo)] + riaperture[int(c.via.riapertura)]
           + (c.via.date ? "ConDate" : "SenzaDate") + c.pulsante.nome;
}

void PrintTo(const CasoOmonimi &c, std::ostream *os)
{
    *os << NomeDelCaso(c);
}

// The admission window, over rows of its own, with its save: a move or its "Menù" drops what was
// typed and not saved, as the window always did.
const Finestra Ammissione = {"Ammissione", "mnAmmissione", [](Modscheda2 &m) { return ammissione(m).CmdUlt; },
                             [](Modscheda2 &m) -> QWidget & { return ammissione(m); },
                             [](Modscheda2 &m) { return ammissione(m).Label3->text(); },
                             [](Modscheda2 &m, const QString &t) { ammissione(m).Text1->setPlainText(t); },
                             [](Modscheda2 &m) { return ammissione(m).Text1->toPlainText(); }, "ammissione",
                             "Ammessa Verdi.", "Ammessa Verdi.", "Ammesso Rossi.", "Ammesso Rossi.",
                             {{"Salva", [](Modscheda2 &m) { return ammissione(m).CmdSALVA; }, Tipo::Salva}}};

std::vector<CasoOmonimi> CasiOmonimi()
{
    std::vector<const Finestra *> finestre;
    for (const Finestra &f : Finestre)
        finestre.push_back(&f);
    finestre.push_back(&Ammissione);
    std::vector<CasoOmonimi> casi;
    for (const Finestra *f : finestre)
        for (const Via &via : Vie)
            for (const Pulsante &p : f->pulsanti)
                casi.push_back({f, via, p});
    return casi;
}

class OmonimiInClasse : public ConIlRegistro {
protected:
    // The pupils `chi` (Rossi and Verdi: after Bianchi Anna; Bianchi and Rossi: the class's first,
    // before Verdi Anna) become two Rossi Marco without a code, born on 10/01/2015 and on 20/02/2016
    // (with no birth date stored unless `date`); every grade "Sette" but maths: "Nove" for the first,
    // "Sei" for the second.
    void preparaOmonimi(bool date, const QString &chi = QStringLiteral("'Rossi', 'Verdi'"))
    {
        prepara(13);
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe)
                                  + " SET nome = 'Marco', sex = 'M', cognome = 'Rossi', giudizio = 'Globale di Rossi' "
                                    "WHERE cognome IN ("
                                  + chi + ")");
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET codice = NULL, data_nascita = NULL");
        for (int termine : {1, 2, 3}) {
            const Rst righe = ApriRigheTermine(*m->DBValutazioni, Classe, termine);
            for (int omonimi = 0; !righe->eof(); righe->moveNext()) {
                righe->edit();
                for (const char *materia :
                     {"ita", "sto", "geo", "mat", "sci", "ing", "ear", "ete", "info", "efi", "emu"})
                    righe->setValue(QLatin1String(materia), "Sette");
                if (righe->text("nome") == "Marco") {
                    const bool primo = omonimi++ == 0;
                    righe->setValue("mat", primo ? "Nove" : "Sei");
                    if (date)
                        righe->setValue("data_nascita", primo ? QDate(2015, 1, 10) : QDate(2016, 2, 20));
                }
                righe->update();
            }
        }
        ApriCLASSE(*m);
    }

    // Every field the windows store, of every row of the class, by surname, maths grade (which tells
    // the two Rossi apart) and term. The "*" the admission window stores in the empty fields of a
    // candidate it shows reads as empty.
    QMap<QString, QString> righe()
    {
        QMap<QString, QString> valori;
        const Rst r = m->DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(Classe));
        for (; !r->eof(); r->moveNext())
            for (const char *campo : {"nome", "sex", "giudizio", "finaleesame", "ammissione", "ita", "media",
                                      "mediacompensata", "rel", "ambiti", "residenza"})
            {
                const QString valore = r->text(QLatin1String(campo)).trimmed();
                valori[r->text("cognome") + "(" + r->text("mat") + ")/" + r->text("quadrimestre") + "." + campo] =
                    valore == "*" ? QString() : valore;
            }
        return valori;
    }

    // The previous-version import of the data folder as it is, the class's rows entered again in the
    // other order.
    void riapriAlContrario()
    {
        riaperture::ImportaVersionePrecedente(*m, dati, [](const QString &vecchia) {
            const db::DatabasePtr archivio = db::openDatabase(db::resolveFile(vecchia, archivi::Valutazioni));
            riaperture::RiscriviAlContrario(*archivio, Classe);
        });
    }
};

class OmonimiSottoLaFinestra : public OmonimiInClasse, public ::testing::WithParamInterface<CasoOmonimi> {};

TEST_P(OmonimiSottoLaFinestra, TheOtherOnesRowNeverAnswersForThePupilShown)
{
    const CasoOmonimi &caso = GetParam();
    const Finestra &f = *caso.finestra;
    const Omonimo o = caso.via.omonimo;
    preparaOmonimi(caso.via.date);
    scegli(f.voce);
    PremiPulsante(*f.ultimo(*m));
    PremiPulsante(*f.ultimo(*m));
    ASSERT_EQ(f.mostrato(*m), "Rossi Marco");
    // The second, by the row the window stands on (the exam and admission windows step over rows of
    // their own).
    const db::Recordset &mostrata = std::string(f.nome) == "Esame"        ? *esame(*m).RSTesami
                                    : std::string(f.nome) == "Ammissione" ? *ammissione(*m).RstAmmissione
                                                                          : *m->RstAlunni;
    ASSERT_EQ(mostrata.text("mat"), "Sei");
    f.scrivi(*m, f.perRossi);
    dialogs->clear();

    switch (o) {
    case Omonimo::Tolto:
        selezionaNelRegistro("Rossi", 2);
        dialogs->answer(ui::Yes);
        PremiPulsante(*registro().CmdElimina);
        break;
    case Omonimo::Rinominato:
        selezionaNelRegistro("Rossi", 2);
        registro().TxtNom2->setText("Mario");
        emit registro().TxtNom2->editingFinished();
        break;
    case Omonimo::AggiuntoPrima:
        scegli("mnTabAlunni");
        PremiPulsante(*registro().CmdAggiungi);
        break;
    case Omonimo::Nessuno:
        break;
    }
    if (registro().isVisible())
        PremiPulsante(*registro().cmdmenu);
    if (caso.via.riapertura == Riapertura::Copia)
        riaperture::CopiaDiSicurezzaDalMenu(*m);
    else if (caso.via.riapertura == Riapertura::Importazione)
        riapriAlContrario();
    const QMap<QString, QString> prima = righe();
    ASSERT_EQ(prima.value("Rossi(Sei)/2.nome"),
              o == Omonimo::Rinominato ? "Mario" : o == Omonimo::Tolto ? "" : "Marco");
    const int giaStampati = m->Stampa().spool().delivered().size();

    PremiPulsante(*caso.pulsante.pulsante(*m));

    const QString finestre = dialogs->texts().join("\n");
    const QStringList pdf = stampatiDa(giaStampati);
    const QString stampato = testi(pdf);
    const QMap<QString, QString> dopo = righe();
    // The other Rossi Marco's rows, and every other row but his, stay as they were.
    const auto altre = [](QMap<QString, QString> valori) {
        valori.removeIf([](const auto &v) { return v.key().startsWith("Rossi(Sei)/2."); });
        return valori;
    };
    EXPECT_EQ(altre(dopo), altre(prima)) << finestre.toStdString();
    // His row is found by its identity while the files stay open or are opened again as they were,
    // or by his birth date, which is not the other's.
    const bool suo = o == Omonimo::AggiuntoPrima
                     || (o == Omonimo::Nessuno && (caso.via.riapertura == Riapertura::Copia || caso.via.date));
    if (suo) {
        // His row is found as his, wherever it stands now.
        QMap<QString, QString> atteso = prima;
        if (salvaLasciandolo(f, caso.pulsante.tipo))
            atteso["Rossi(Sei)/2." + QString(f.campo)] = f.salvatoPerRossi;
        EXPECT_EQ(dopo.value("Rossi(Sei)/2." + QString(f.campo)), atteso.value("Rossi(Sei)/2." + QString(f.campo)))
            << finestre.toStdString();
        EXPECT_FALSE(finestre.contains("Rossi Marco non")) << finestre.toStdString();
        if (caso.pulsante.tipo == Tipo::Stampa) {
            EXPECT_TRUE(stampato.contains(QRegularExpression("\\bSei\\b"))) << stampato.toStdString();
            EXPECT_FALSE(stampato.contains(QRegularExpression("\\bNove\\b"))) << stampato.toStdString();
        }
        // Gone on to another pupil (the other Rossi Marco, for the previous one), the window does not
        // keep for him what was typed for the second: it was saved, or is given back.
        if (caso.pulsante.tipo == Tipo::Passo) {
            EXPECT_NE(f.casella(*m), f.perRossi) << finestre.toStdString();
            EXPECT_TRUE(salvaLasciandolo(f, caso.pulsante.tipo) || finestre.contains(f.perRossi))
                << finestre.toStdString();
        }
    } else {
        // His row is gone, or nothing tells it from the other's: nothing is stored or printed, and
        // the user is told why, with his name.
        EXPECT_EQ(dopo, prima) << finestre.toStdString();
        EXPECT_TRUE(pdf.isEmpty()) << stampato.toStdString();
        // The exam and admission windows, over rows of their own, show another pupil as soon as the
        // files opened again do not have him, and give back then what was typed for him.
        const bool indistinto = caso.via.riapertura == Riapertura::Importazione && !caso.via.date;
        const bool allaRiapertura = (std::string(f.nome) == "Esame" || std::string(f.nome) == "Ammissione")
                                    && caso.via.riapertura != Riapertura::Nessuna;
        const QString perche = indistinto       ? "Rossi Marco non si distingue più da un omonimo"
                               : allaRiapertura ? "Rossi Marco non si trova più al suo posto"
                                                : "Rossi Marco non è più tra gli alunni della classe";
        if (caso.pulsante.tipo != Tipo::Menu) {
            EXPECT_TRUE(finestre.contains(perche)) << finestre.toStdString();
        }
        // What was typed for him is never dropped in silence: it stays in the box, or is given back.
        EXPECT_TRUE(finestre.contains(f.perRossi) || f.casella(*m) == f.perRossi) << finestre.toStdString();
    }
    if (caso.pulsante.tipo == Tipo::Menu) {
        EXPECT_FALSE(f.finestra(*m).isVisible()) << finestre.toStdString();
        EXPECT_TRUE(principale->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, OmonimiSottoLaFinestra, ::testing::ValuesIn(CasiOmonimi()),
                         [](const ::testing::TestParamInfo<CasoOmonimi> &info) { return NomeDelCaso(info.param); });

// The same two Rossi Marco, the first pupils of the class, when the files come back after something
// changed for the one a window shows: every window finds him by the one search, his own row or none,
// whatever row RstAlunni or the window's own rows stand on. Built from three lists, pairs rather than
// the whole product: every window meets every change, and every way back meets every change.

// How the files come back: the same files (the backup; a library copied in, which leaves the class
// file open), the change then made in the register first; or another copy of the class, which holds
// the change (the previous-version import; the class exchange's import, while another class is open,
// of the class entered in the other order, the class opened again afterwards).
enum class Ritorno { Copia, VersionePrecedente, ImportaClasse, Libreria };
const char *const NomiRitorni[] = {"Copia", "VersionePrecedente", "ImportaClasse", "Libreria"};

void PrintTo(Ritorno r, std::ostream *os)
{
    *os << NomiRitorni[int(r)];
}

// What changed for him, "lui", and his namesake.
enum class Variazione { AlContrario, DataInserita, DataCorretta, NuovoConData, NuovoSenzaData, Tolto, Rinominato };
struct DatiVariazione {
    Variazione variazione;
    const char *nome;
    bool date; // both born on days stored
    bool codiceAllAltro; // his namesake has a code: he was alone of his name when shown
    bool suoDopoUnImportazione; // once the rows have other identities, what is stored proves one row his
};
const DatiVariazione Variazioni[] = {
    // The namesakes entered in the other order (in the register: the other removed and entered again).
    {Variazione::AlContrario, "AlContrario", false, false, false},
    // His birth date filled in, and a newcomer of his name entered after him with none yet.
    {Variazione::DataInserita, "DataInserita", false, true, false},
    {Variazione::DataCorretta, "DataCorretta", true, false, false},
    // A newcomer of his name, born on a day stored; he has none.
    {Variazione::NuovoConData, "NuovoConData", false, true, false},
    // A newcomer of his name with no birth date; he and his namesake have theirs.
    {Variazione::NuovoSenzaData, "NuovoSenzaData", true, false, true},
    {Variazione::Tolto, "Tolto", true, false, false},
    {Variazione::Rinominato, "Rinominato", false, false, false},
};

// A window on one of the two: the first, who is also the program's current pupil, or the second, made
// the current pupil before the window is opened from its menu; its first button acts.
struct SullOmonimo {
    const char *finestra; // of Finestre, Ammissione or the three below
    int lui; // 0 the first Rossi Marco, 1 the second
    void (*alSecondo)(Modscheda2 &); // a window that opens on the class's first pupil steps to the second
    const db::Recordset *(*righe)(Modscheda2 &); // the rows it stands on, nothing for the register
};

FCertificazione &certificazione(Modscheda2 &m) { return m.finestra<FCertificazione>(); }
frmAggiornaAlunni &registroDi(Modscheda2 &m) { return m.finestra<frmAggiornaAlunni>(); }

const Finestra Religione = {"Religione", "mnValRel", nullptr, [](Modscheda2 &m) -> QWidget & { return religione(m); },
                            [](Modscheda2 &m) { return religione(m).LabAlun->text(); },
                            [](Modscheda2 &m, const QString &t) { religione(m).Text1->setText(t); },
                            [](Modscheda2 &m) { return religione(m).Text1->text(); }, "rel", nullptr, nullptr,
                            "Ottimo", "Ottimo",
                            {{"Salva", [](Modscheda2 &m) { return religione(m).Command1; }, Tipo::Salva}}};
const Finestra Certificazione = {
    "Certificazione", "mncertificazione", nullptr, [](Modscheda2 &m) -> QWidget & { return certificazione(m); },
    [](Modscheda2 &m) { return certificazione(m).LabAlun->text(); },
    [](Modscheda2 &m, const QString &t) { certificazione(m).Text1->setText(t); },
    [](Modscheda2 &m) { return certificazione(m).Text1->text(); }, "ambiti", nullptr, nullptr, "Storia e Rossi",
    "Storia e Rossi", {{"Salva", [](Modscheda2 &m) { return certificazione(m).Command2; }, Tipo::Salva}}};
const Finestra Registro = {
    "Registro", "mnTabAlunni", nullptr, [](Modscheda2 &m) -> QWidget & { return registroDi(m); },
    [](Modscheda2 &m) { return registroDi(m).TxtNome->text() + " " + registroDi(m).TxtNom2->text(); },
    [](Modscheda2 &m, const QString &t) { registroDi(m).TxtResidenza->setText(t); },
    [](Modscheda2 &m) { return registroDi(m).TxtResidenza->text(); }, "residenza", nullptr, nullptr, "Pisa", "Pisa",
    {{"Visualizza", [](Modscheda2 &m) { return registroDi(m).Cmdvisualizza; }, Tipo::Salva}}};

const Finestra &FinestraDi(const std::string &nome)
{
    std::vector<const Finestra *> finestre = {&Ammissione, &Religione, &Certificazione, &Registro};
    for (const Finestra &f : Finestre)
        finestre.push_back(&f);
    for (const Finestra *f : finestre)
        if (nome == f->nome)
            return *f;
    throw std::logic_error("no window " + nome);
}

const db::Recordset *RigheAlunni(Modscheda2 &m) { return m.RstAlunni.get(); }

const SullOmonimo SugliOmonimi[] = {
    {"Flessibile", 0, nullptr, RigheAlunni},
    {"Rigida", 0, nullptr, RigheAlunni},
    {"Foglio", 1, nullptr, RigheAlunni},
    {"Esame", 1, [](Modscheda2 &m) { PremiPulsante(*esame(m).CmdSucc); },
     [](Modscheda2 &m) -> const db::Recordset * { return esame(m).RSTesami.get(); }},
    {"Ammissione", 1, [](Modscheda2 &m) { PremiPulsante(*ammissione(m).CmdSucc); },
     [](Modscheda2 &m) -> const db::Recordset * { return ammissione(m).RstAmmissione.get(); }},
    {"Religione", 1, [](Modscheda2 &m) { PremiPulsante(*religione(m).CmdSucc); }, RigheAlunni},
    {"Certificazione", 1, [](Modscheda2 &m) { PremiPulsante(*certificazione(m).CmdSucc); },
     [](Modscheda2 &m) -> const db::Recordset * { return m.RstCertificazione.get(); }},
    {"Stampa", 1, nullptr, RigheAlunni},
    {"Registro", 1, [](Modscheda2 &m) { registroDi(m).selezionaCella(2, 2); }, nullptr},
};

struct CasoAlRitorno {
    const SullOmonimo *finestra;
    const DatiVariazione *variazione;
    Ritorno ritorno;
};

std::string NomeDelCaso(const CasoAlRitorno &c)
{
    return std::string(c.finestra->finestra) + (c.finestra->lui == 0 ? "SulPrimo" : "") + c.variazione->nome
           + NomiRitorni[int(c.ritorno)];
}

void PrintTo(const CasoAlRitorno &c, std::ostream *os)
{
    *os << NomeDelCaso(c);
}

// Each change meets every window, the n-th window coming back the (n + change)-th way, so that the
// nine windows bring each change back each of the four ways at least twice. Through the same files
// the change is made in the register, which as the window shown would lose what was typed for him
// to the change itself: the register comes back by the previous-version import instead.
std::vector<CasoAlRitorno> CasiAlRitorno()
{
    std::vector<CasoAlRitorno> casi;
    for (int v = 0; v < int(std::size(Variazioni)); ++v)
        for (int f = 0; f < int(std::size(SugliOmonimi)); ++f) {
            Ritorno r = Ritorno((f + v) % 4);
            if (std::string(SugliOmonimi[f].finestra) == "Registro" && (r == Ritorno::Copia || r == Ritorno::Libreria))
                r = Ritorno::VersionePrecedente;
            casi.push_back({&SugliOmonimi[f], &Variazioni[v], r});
        }
    return casi;
}

class OmonimiAlRitorno : public OmonimiInClasse, public ::testing::WithParamInterface<CasoAlRitorno> {
protected:
    // His maths grade, which tells his row from every other.
    static QString voto(int lui) { return lui == 0 ? "Nove" : "Sei"; }

    // The two Rossi Marco the first pupils of the class, before Verdi Anna, with their birth dates
    // stored or not and the other one's code as the change wants them.
    void preparaInTesta(const DatiVariazione &v, int lui)
    {
        preparaOmonimi(v.date, "'Bianchi', 'Rossi'");
        if (v.codiceAllAltro)
            m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET codice = '77' WHERE mat = '"
                                      + voto(1 - lui) + "'");
        // Hours stored, so that the certificate's save goes as far as the areas.
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET oresett = 30");
        ApriCLASSE(*m);
    }

    // The pupil at `posizione` made the current one in the chooser, as the user picks him.
    void scegliAlunno(int posizione)
    {
        scegli("mnListaAlunni");
        QComboBox *alunni = principale->Frame12->ComboALUNNI;
        alunni->setCurrentIndex(posizione);
        emit alunni->activated(posizione);
        PremiPulsante(*principale->Frame12->CmdAlunnoScelto);
    }

    // A box of the register typed in and left.
    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->setText(testo);
        emit casella->editingFinished();
    }

    // A newcomer entered in the register after the two, as Rossi Marco, born on `nascita` if given.
    void nuovoNelRegistro(const QString &nascita)
    {
        scegli("mnTabAlunni");
        PremiPulsante(*registro().CmdAggiungi);
        scrivi(registro().TxtNome, "Rossi");
        scrivi(registro().TxtNom2, "Marco");
        if (!nascita.isEmpty())
            scrivi(registro().TxtNascita, nascita);
    }

    // The change made by the user in the register, the files staying open.
    void nelRegistro(Variazione v, int lui)
    {
        const auto suLui = [&](int chi) { selezionaNelRegistro("Rossi", chi + 1); };
        switch (v) {
        case Variazione::AlContrario:
            suLui(1 - lui);
            dialogs->answer(ui::Yes);
            PremiPulsante(*registro().CmdElimina);
            nuovoNelRegistro({});
            break;
        case Variazione::DataInserita:
            suLui(lui);
            scrivi(registro().TxtNascita, "10/01/2015");
            nuovoNelRegistro({});
            break;
        case Variazione::DataCorretta:
            suLui(lui);
            scrivi(registro().TxtNascita, "10/03/2015");
            break;
        case Variazione::NuovoConData:
            nuovoNelRegistro("05/05/2017");
            break;
        case Variazione::NuovoSenzaData:
            nuovoNelRegistro({});
            break;
        case Variazione::Tolto:
            suLui(lui);
            dialogs->answer(ui::Yes);
            PremiPulsante(*registro().CmdElimina);
            break;
        case Variazione::Rinominato:
            suLui(lui);
            scrivi(registro().TxtNom2, "Mario");
            break;
        }
        PremiPulsante(*registro().cmdmenu);
    }

    // The same change in table `tabella` of a copy the files are to come back from; the order is the
    // import's business.
    static void nellArchivio(db::Database &archivio, const QString &tabella, Variazione v, int lui)
    {
        const QString t = db::quoteClassTable(tabella), suo = " WHERE nome = 'Marco' AND mat = '" + voto(lui) + "'";
        // One row for each term the class has.
        const auto nuovo = [&](const char *nascita) {
            archivio.execute("INSERT INTO " + t + " (cognome, nome, sex, quadrimestre, data_nascita) SELECT 'Rossi', "
                             "'Marco', 'M', quadrimestre, " + nascita + " FROM " + t + " WHERE cognome = 'Verdi'");
        };
        switch (v) {
        case Variazione::AlContrario:
            break;
        case Variazione::DataInserita:
            archivio.execute("UPDATE " + t + " SET data_nascita = '2015-01-10'" + suo);
            nuovo("NULL");
            break;
        case Variazione::DataCorretta:
            archivio.execute("UPDATE " + t + " SET data_nascita = '2015-03-10'" + suo);
            break;
        case Variazione::NuovoConData:
            nuovo("'2017-05-05'");
            break;
        case Variazione::NuovoSenzaData:
            nuovo("NULL");
            break;
        case Variazione::Tolto:
            archivio.execute("DELETE FROM " + t + suo);
            break;
        case Variazione::Rinominato:
            archivio.execute("UPDATE " + t + " SET nome = 'Mario'" + suo);
            break;
        }
    }

    void torna(Ritorno r, Variazione v, int lui)
    {
        switch (r) {
        case Ritorno::Copia:
            nelRegistro(v, lui);
            riaperture::CopiaDiSicurezzaDalMenu(*m);
            break;
        case Ritorno::Libreria:
            nelRegistro(v, lui);
            riaperture::CopiaObiettivi(*m, radice.filePath("supporto"), [](db::Database &) {});
            break;
        case Ritorno::VersionePrecedente:
            riaperture::ImportaVersionePrecedente(*m, dati, [&](const QString &vecchia) {
                const db::DatabasePtr archivio = db::openDatabase(db::resolveFile(vecchia, archivi::Valutazioni));
                if (v == Variazione::AlContrario)
                    riaperture::RiscriviAlContrario(*archivio, Classe);
                nellArchivio(*archivio, Classe, v, lui);
            });
            break;
        case Ritorno::ImportaClasse:
            apriAltraClasse();
            ASSERT_TRUE(riaperture::ImportaClasse(*m, radice.filePath("supporto"), Classe, [&](db::Database &a) {
                nellArchivio(a, Classe, v, lui);
            })) << dialogs->texts().join('\n').toStdString();
            scegliClasse(Classe);
            break;
        }
    }
};

TEST_P(OmonimiAlRitorno, HisOwnRowOrARefusalNamingHim)
{
    const CasoAlRitorno &caso = GetParam();
    const SullOmonimo &s = *caso.finestra;
    const Finestra &f = FinestraDi(s.finestra);
    const DatiVariazione &v = *caso.variazione;
    preparaInTesta(v, s.lui);
    scegliAlunno(s.lui);
    scegli(f.voce);
    if (s.alSecondo && s.lui == 1)
        s.alSecondo(*m);
    ASSERT_EQ(f.mostrato(*m), "Rossi Marco");
    if (s.righe) {
        ASSERT_EQ(s.righe(*m)->text("mat"), voto(s.lui));
    }
    f.scrivi(*m, f.perRossi);
    dialogs->clear();
    torna(caso.ritorno, v.variazione, s.lui);
    const QMap<QString, QString> prima = righe();
    const int giaStampati = m->Stampa().spool().delivered().size();

    const Pulsante &p = f.pulsanti.front();
    PremiPulsante(*p.pulsante(*m));

    const QString finestre = dialogs->texts().join("\n");
    const QStringList pdf = stampatiDa(giaStampati);
    const QString stampato = testi(pdf);
    const QMap<QString, QString> dopo = righe();
    const QString suo = "Rossi(" + voto(s.lui) + ")/2.";
    const auto altre = [&](QMap<QString, QString> valori) {
        valori.removeIf([&](const auto &riga) { return riga.key().startsWith(suo); });
        return valori;
    };
    EXPECT_EQ(altre(dopo), altre(prima)) << finestre.toStdString();
    const bool stessiArchivi = caso.ritorno == Ritorno::Copia || caso.ritorno == Ritorno::Libreria;
    if (stessiArchivi ? v.variazione != Variazione::Tolto && v.variazione != Variazione::Rinominato
                      : v.suoDopoUnImportazione) {
        if (p.tipo == Tipo::Stampa) {
            EXPECT_TRUE(stampato.contains(QRegularExpression("\\b" + voto(s.lui) + "\\b"))) << stampato.toStdString();
            EXPECT_FALSE(stampato.contains(QRegularExpression("\\b" + voto(1 - s.lui) + "\\b")))
                << stampato.toStdString();
        } else {
            EXPECT_EQ(dopo.value(suo + f.campo), f.salvatoPerRossi) << finestre.toStdString();
        }
        EXPECT_FALSE(finestre.contains("Rossi Marco non")) << finestre.toStdString();
    } else {
        EXPECT_EQ(dopo, prima) << finestre.toStdString();
        EXPECT_TRUE(pdf.isEmpty()) << stampato.toStdString();
        EXPECT_TRUE(finestre.contains("Rossi Marco non")) << finestre.toStdString();
        EXPECT_TRUE(finestre.contains(f.perRossi) || f.casella(*m) == f.perRossi) << finestre.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, OmonimiAlRitorno, ::testing::ValuesIn(CasiAlRitorno()),
                         [](const ::testing::TestParamInfo<CasoAlRitorno> &info) { return NomeDelCaso(info.param); });

// The register on the first of the two, neither birth date stored, a residence typed and not stored;
// the files come back as they were (the table above makes its changes in the register itself): it
// finds his own row by its identity, and leaving the box stores the residence there.
class IlRegistroSulPrimo : public OmonimiInClasse, public ::testing::WithParamInterface<Ritorno> {};

TEST_P(IlRegistroSulPrimo, FindsHisOwnRowWithNoBirthDateStored)
{
    preparaOmonimi(false, "'Bianchi', 'Rossi'");
    selezionaNelRegistro("Rossi");
    registro().TxtResidenza->setText("Pisa");
    dialogs->clear();
    if (GetParam() == Ritorno::Copia)
        riaperture::CopiaDiSicurezzaDalMenu(*m);
    else
        riaperture::CopiaObiettivi(*m, radice.filePath("supporto"), [](db::Database &) {});
    emit registro().TxtResidenza->editingFinished();
    EXPECT_EQ(righe().value("Rossi(Nove)/2.residenza"), "Pisa") << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(righe().value("Rossi(Sei)/2.residenza"), "Firenze");
    EXPECT_FALSE(dialogs->texts().join('\n').contains("Rossi Marco non")) << dialogs->texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Riaperture, IlRegistroSulPrimo, ::testing::Values(Ritorno::Copia, Ritorno::Libreria),
                         [](const ::testing::TestParamInfo<Ritorno> &info) { return NomiRitorni[int(info.param)]; });

// The exam window's "Stampa" on the second Rossi Marco, the files as they were or after the backup:
// the admission window opens on him, not on his namesake, and what the rigid window composed for
// his admission, the admission window left with "Menù", is handed over to him.
class StampaDellEsame : public OmonimiInClasse, public ::testing::WithParamInterface<bool> {};

TEST_P(StampaDellEsame, OpensTheAdmissionWindowOnItsOwnPupil)
{
    const bool copia = GetParam();
    preparaOmonimi(false);
    scegli("mnAmmissione");
    PremiPulsante(*ammissione(*m).CmdUlt);
    ASSERT_EQ(ammissione(*m).RstAmmissione->text("mat"), "Sei");
    ammissione(*m).Combo1->setCurrentIndex(0);
    emit ammissione(*m).Combo1->activated(0);
    PremiPulsante(*ammissione(*m).Command1);
    ASSERT_TRUE(rigida(*m).ComponeAmmissione());
    rigida(*m).RTextB1->setPlainText("Composto per il secondo.");
    PremiPulsante(*ammissione(*m).cmdmenu);
    scegli("mngiudizcolloqu");
    PremiPulsante(*esame(*m).CmdUlt);
    ASSERT_EQ(esame(*m).Label2->text(), "Rossi Marco");
    ASSERT_EQ(esame(*m).RSTesami->text("mat"), "Sei");
    if (copia)
        riaperture::CopiaDiSicurezzaDalMenu(*m);
    dialogs->clear();

    PremiPulsante(*esame(*m).CMDSTAMPA);

    FAmmissione &ammissione = m->finestra<FAmmissione>();
    EXPECT_TRUE(ammissione.isVisible()) << dialogs->texts().join('\n').toStdString();
    ASSERT_TRUE(ammissione.RstAmmissione);
    EXPECT_EQ(ammissione.RstAmmissione->text("mat"), "Sei");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(rigida(*m).RTextB1->toPlainText(), "Composto per il secondo.");
    PremiPulsante(*rigida(*m).cmdmaiuscole);
    PremiPulsante(*ammissione.CmdSALVA);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    for (const Rst righe = ApriRigheTermine(*m->DBValutazioni, Classe, 2); !righe->eof(); righe->moveNext())
        EXPECT_EQ(righe->text("ammissione").contains("Composto per il secondo."),
                  righe->text("cognome") == "Rossi" && righe->text("mat") == "Sei")
            << righe->text("cognome").toStdString() << " " << righe->text("mat").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Riaperture, StampaDellEsame, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "AfterTheBackup" : "TheFilesAsTheyWere";
                         });

// The exam window shows Verdi with a judgement typed and not saved; the register renames him
// Verdoni; the backup closes and opens the files again: what was typed stays in the box for him or
// comes back in a message naming him, and no row holds it.
TEST_F(ConIlRegistro, TheExamWindowKeepsWhatWasTypedAcrossARenamingAndABackup)
{
    prepara(13);
    scegli("giudizfinale");
    PremiPulsante(*esame(*m).CmdUlt);
    PremiPulsante(*esame(*m).CmdUlt);
    ASSERT_EQ(esame(*m).Label2->text(), "Verdi Anna");
    esame(*m).RTextB1->setPlainText("Giudizio scritto per Verdi.");
    cambiaNelRegistro("Verdi", Modifica::Rinominato);
    PremiPulsante(*registro().cmdmenu);
    dialogs->clear();

    riaperture::CopiaDiSicurezzaDalMenu(*m);

    const QString finestre = dialogs->texts().join("\n");
    EXPECT_TRUE(esame(*m).RTextB1->toPlainText() == "Giudizio scritto per Verdi."
                || (finestre.contains("Giudizio scritto per Verdi.") && finestre.contains("Verdi Anna")))
        << finestre.toStdString();
    EXPECT_TRUE(righeCon("finaleesame", "Giudizio scritto per Verdi.").isEmpty());
}

} // namespace registro_sotto
