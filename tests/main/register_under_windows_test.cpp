// The windows over the class's pupils (the global judgement windows, the print window, the grade
// sheet and the exam window) open on Verdi with something typed for him, while the register removes
// him, renames him or makes her a girl, or another term is chosen from the menus; then one of the
// window's buttons: the program goes on, and the button acts on Verdi as his row is now, or says why
// it cannot and stores nothing. "Menù" always leaves the window, giving back what it could not save.

#include "classes/class_frames.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "main/windows_fixture.h"
#include "platform/ui/clickable_label.h"

#include <QPlainTextEdit>

namespace registro_sotto {

using finestre_classe::rigida;
using finestre_classe::flessibile;
using finestre_classe::esame;
using finestre_classe::Classe;
using finestre_classe::ConIlRegistro;
using finestre_classe::foglio;
using finestre_classe::Modifica;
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
// field it stores and what it stores for a girl, the words of her printed pages.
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
     "L'alunn# Verdi è attent#.", "L'alunna Verdi è attenta.", pulsantiGiudizio(&rigida, true)},
    {"Flessibile", "mnFL1M1", [](Modscheda2 &m) { return flessibile(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return flessibile(m); },
     [](Modscheda2 &m) { return flessibile(m).Label2->text(); },
     [](Modscheda2 &m, const QString &t) { flessibile(m).RTextB1->setPlainText(t); },
     [](Modscheda2 &m) { return flessibile(m).RTextB1->toPlainText(); }, "giudizio",
     "L'alunn# Verdi è attent#.", "L'alunna Verdi è attenta.", pulsantiGiudizio(&flessibile, true)},
    {"Esame", "giudizfinale", [](Modscheda2 &m) { return esame(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return esame(m); }, [](Modscheda2 &m) { return esame(m).Label2->text(); },
     [](Modscheda2 &m, const QString &t) { esame(m).RTextB1->setPlainText(t); },
     [](Modscheda2 &m) { return esame(m).RTextB1->toPlainText(); }, "finaleesame",
     "L'alunn# Verdi è attent#.", "L'alunna Verdi è attenta.", pulsantiGiudizio(&esame, false)},
    {"Stampa", "mnSche", [](Modscheda2 &m) { return stampa(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return stampa(m); }, [](Modscheda2 &m) { return stampa(m).LabAlun->text(); },
     [](Modscheda2 &m, const QString &t) { stampa(m).Text1->setPlainText(t); },
     [](Modscheda2 &m) { return stampa(m).Text1->toPlainText(); }, "giudizio", "Bozza per Verdi.",
     nullptr,
     {{"Stampa", [](Modscheda2 &m) { return stampa(m).CMDSTAMPA; }, Tipo::Stampa},
      {"Precedente", [](Modscheda2 &m) { return stampa(m).CmdPrec; }, Tipo::Passo},
      {"Menu", [](Modscheda2 &m) { return stampa(m).CmdAnnulla; }, Tipo::Menu}}},
    {"Foglio", "mndiscipline", [](Modscheda2 &m) { return foglio(m).CmdAlSEG; },
     [](Modscheda2 &m) -> QWidget & { return foglio(m); }, [](Modscheda2 &m) { return foglio(m).LabAlunno->text(); },
     [](Modscheda2 &m, const QString &t) { foglio(m).Text1[0]->setText(t); },
     [](Modscheda2 &m) { return foglio(m).Text1[0]->text(); }, "ita", "Nove", "Nove",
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

} // namespace registro_sotto
