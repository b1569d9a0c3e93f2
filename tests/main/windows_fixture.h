#pragma once

// The windows over one class as the menus open them: the reserved site in the second quadrimester,
// its class of three pupils whose every printed field differs, the shipped templates.

#include "common/fixtures.h"
#include "common/pdf_words.h"
#include "classes/class_frames.h"
#include "classes/frmaggiornaalunni.h"
#include "documents/flibrone.h"
#include "documents/freligione.h"
#include "exam/fammissione.h"
#include "grades/fstampafoglio.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "print/fimpostastampa.h"
#include "print/stampanti.h"
#include "shared/class_table.h"
#include "shared/print_layout.h"
#include "shared/window_services.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <functional>

namespace finestre_classe {

inline const QString Classe = QStringLiteral("1A_2026_27_ScuolaDiRiserva");
inline const QStringList Alunni = {"Bianchi", "Rossi", "Verdi"};

inline FReligione &religione(Modscheda2 &m) { return m.finestra<FReligione>(); }
inline FimpostaSTAMPA &stampa(Modscheda2 &m) { return m.finestra<FimpostaSTAMPA>(); }
inline fLIBRONE &librone(Modscheda2 &m) { return m.finestra<fLIBRONE>(); }
inline FStampaFoglio &foglio(Modscheda2 &m) { return m.finestra<FStampaFoglio>(); }
inline FschedaRIGID &rigida(Modscheda2 &m) { return m.finestra<FschedaRIGID>(); }
inline Fscheda2 &flessibile(Modscheda2 &m) { return m.finestra<Fscheda2>(); }
inline Fesame &esame(Modscheda2 &m) { return m.finestra<Fesame>(); }
inline FAmmissione &ammissione(Modscheda2 &m) { return m.finestra<FAmmissione>(); }

inline std::function<void(Modscheda2 &)> premi(QPushButton *(*pulsante)(Modscheda2 &))
{
    return [pulsante](Modscheda2 &m) { PremiPulsante(*pulsante(m)); };
}

// The minutes print what the admission window's boxes hold, once the president is named.
inline void verbaleConIGiudizi(Modscheda2 &m)
{
    FAmmissione &a = ammissione(m);
    a.SceltaVerbale = 1;
    a.RectoVersoVerbale = 4;
    a.PresidenteCommissione = "Prof. Neri";
}

inline const QStringList Uno = {"Bianchi"};
inline const QStringList Tutti = {"Bianchi", "Rossi", "Verdi"};

// What a page of each pupil alone prints: Verdi is not admitted, does not attend, is a boy and has
// other grades; Bianchi alone takes two optional subjects.
inline const QMap<QString, QStringList> SoloDi = {{"Verdi", {"NON", "Cinque", "l'alunno "}},
                                                  {"Bianchi", {"Coro", "Teatro"}}};

// The reserved site in the second quadrimester, whose layout has two optional subjects, its class of
// three pupils (Bianchi, Rossi, Verdi Anna) with every field their documents print, and the shipped
// templates. Verdi differs from Bianchi in every value a print reads of the current pupil (SoloDi).
class FinestreSulloStessoArchivio : public DatiAvvio {
protected:
    void prepara(int modo, const QString &trimQuad = QStringLiteral("QUADRIMESTRE"), int termine = 2)
    {
        principale = &avviaConAlunni(trimQuad, termine);
        ASSERT_TRUE(avviato);
        CopiaModelliSpediti(dati);
        QFile::copy(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/GiudizioOrientativo.rtf"),
                    QDir(dati).filePath("GiudizioOrientativo.rtf"));
        m->DBScuola->execute("UPDATE StampaVoti SET numrighepag1 = 8, p2r6 = '(Opzionale 1)', p2r7 = '(Opzionale 2)', "
                             "p3r11 = '2' WHERE aliasscuola = 'ScuolaDiRiserva'");
        CaricaImpostazioniStampa(*m);
        // Every text a pupil's documents print carries his surname, so that a page that mixes two
        // pupils names both.
        const Rst righe = m->DBValutazioni->openRecordset(Classe);
        for (; !righe->eof(); righe->moveNext()) {
            const QString cognome = righe->text("cognome");
            const bool verdi = cognome == "Verdi";
            righe->edit();
            QVariantMap campi = {
                {"giudizio", "Globale di " + cognome}, {"nomeopz5", "Consiglio per " + cognome},
                {"econ", "sì"}, {"rel", "Buono"}, {"esame", "Dieci"}, {"natoa", "Luogo" + cognome},
                {"data_nascita", QDate(2020, 3, 4)}, {"data", QDate(2027, 1, 30)}, {"dataesame", QDate(2027, 6, 20)},
                {"anno", "2026_27"}, {"classe", 1}, {"sezione", "A"}, {"ammesso", verdi ? "no" : "si"},
                {"frequenza", verdi ? "no" : "si"}, {"sex", verdi ? "M" : "F"},
                {"indirizzo", "Via " + cognome}, {"residenza", "Firenze"}, {"nummatopz", 0}};
            if (cognome == "Bianchi")
                campi.insert({{"nummatopz", 2}, {"nomeopz1", "Coro"}, {"opz1", "Ottimo"}, {"nomeopz2", "Teatro"},
                              {"opz2", "Distinto"}});
            for (auto it = campi.begin(); it != campi.end(); ++it)
                righe->setValue(it.key(), it.value());
            for (const char *materia : {"ita", "sto", "geo", "mat", "sci", "ing", "ear", "ete", "info", "efi", "emu"})
                righe->setValue(QLatin1String(materia), verdi ? "Cinque" : "8");
            righe->update();
        }
        impostaModo(modo);
        // A certificate layout chosen already, as the first certificate of the year asks it.
        m->SceltaAttestato = 0;
    }

    void impostaModo(int modo)
    {
        m->ModalitaStampa = qint16(modo);
        m->RstScuola->edit();
        m->RstScuola->setValue("stampacome", modo);
        m->RstScuola->update();
    }

    void TearDown() override { ConservaPdf(m->Stampa().spool().delivered()); }

    void scegli(const QString &voce)
    {
        ASSERT_NE(principale->voceMenu(voce), nullptr) << voce.toStdString();
        emit principale->voceMenu(voce)->triggered(false);
    }

    // The window of the menu item opened on Bianchi, and the grade sheet gone on to Verdi, loading
    // him; for the grade sheet itself, the sheet on Bianchi and the print window gone on to Verdi.
    void apriESposta(const QString &voce)
    {
        scegli("mndiscipline");
        ASSERT_EQ(foglio(*m).LabAlunno->text(), "Bianchi Anna");
        if (voce == "mndiscipline") {
            scegli("mnSche");
            PremiPulsante(*stampa(*m).CmdSucc);
            PremiPulsante(*stampa(*m).CmdSucc);
            ASSERT_EQ(foglio(*m).LabAlunno->text(), "Bianchi Anna");
        } else {
            scegli(voce);
            PremiPulsante(*foglio(*m).CmdAlSEG);
            PremiPulsante(*foglio(*m).CmdAlSEG);
        }
        ASSERT_EQ(m->RstAlunni->text("cognome"), "Verdi");
        ASSERT_EQ(m->StampaFrequenza, "no");
    }

    // Every field that differs between the pupils, as stored now, pupil by pupil.
    QMap<QString, QString> archivio()
    {
        QMap<QString, QString> valori;
        for (const QString &a : Alunni)
            for (const char *c : {"ammesso", "frequenza", "sex", "giudizio", "ita", "mat", "rel", "opz1", "nomeopz5"})
                valori[a + "." + c] = campo(a, c);
        return valori;
    }

    QString campo(const QString &cognome, const QString &nome)
    {
        return ValoreAlunno(*m, cognome, 2, nome, Classe).toString();
    }

    QStringList stampatiDa(int giaStampati) { return m->Stampa().spool().delivered().mid(giaStampati); }

    // The pupils the PDFs name, page after page, the same pupil on the next page counted once; a
    // page that names two pupils, or prints what belongs to another pupil alone, fails the test.
    static QStringList alunniStampati(const QStringList &pdf)
    {
        QStringList alunni;
        for (const QString &file : pdf) {
            const QStringList pagine = ParolePagine(file);
            for (int p = 0; p < pagine.size(); ++p) {
                const auto dove = [&] {
                    return "page " + std::to_string(p + 1) + " of " + file.toStdString() + ": " + pagine[p].toStdString();
                };
                QStringList nominati;
                for (const QString &a : Alunni)
                    if (pagine[p].contains(QRegularExpression("\\b" + a + "\\b")))
                        nominati << a;
                EXPECT_LE(nominati.size(), 1) << dove();
                if (nominati.isEmpty())
                    continue;
                for (auto it = SoloDi.begin(); it != SoloDi.end(); ++it) {
                    if (it.key() == nominati.first())
                        continue;
                    for (const QString &segno : it.value()) {
                        EXPECT_FALSE(pagine[p].contains(segno)) << segno.toStdString() << " on " << dove();
                    }
                }
                if (alunni.isEmpty() || alunni.last() != nominati.first())
                    alunni << nominati.first();
            }
        }
        return alunni;
    }

    static QString testi(const QStringList &pdf)
    {
        QStringList t;
        for (const QString &file : pdf)
            t << ParolePagine(file).join(' ');
        return t.join(' ');
    }

    Favvio *principale = nullptr;
};

// What the register does to a pupil a window shows: removes him, renames him Verdoni, makes her a girl.
enum class Modifica { Tolto, Rinominato, Sesso };

// A second class of the site, which the menus open before the first is imported: the class open
// cannot be replaced.
inline const QString ClasseB = QStringLiteral("1B_2026_27_ScuolaDiRiserva");

// The register window, open beside the others.
class ConIlRegistro : public FinestreSulloStessoArchivio {
protected:
    frmAggiornaAlunni &registro() { return m->finestra<frmAggiornaAlunni>(); }

    // The class opened from "Scegli la classe".
    void scegliClasse(const QString &classe)
    {
        scegli("mnScegliClasse");
        principale->Frame8->ComboCLASSI->setCurrentText(classe);
        PremiPulsante(*principale->Frame8->CmdClasse);
        ASSERT_EQ(m->NomeClasse, classe);
    }

    // ClasseB, with a pupil of its own, made and opened.
    void apriAltraClasse()
    {
        const QString corrente = m->NomeClasse;
        m->NomeClasse = ClasseB;
        CreaTabellaClasse(*m);
        m->NomeClasse = corrente;
        RegistraClasse(*m->DBScuola, ClasseB, "ScuolaDiRiserva");
        m->DBValutazioni->execute("INSERT INTO " + db::quoteClassTable(ClasseB)
                                  + " (cognome, nome, sex, quadrimestre) VALUES ('Neri', 'Ugo', 'M', 2)");
        principale->ListaClassi();
        scegliClasse(ClasseB);
    }

    // The register opened from the menu, its row of pupil `cognome` selected (of namesakes, the
    // `volta`-th).
    void selezionaNelRegistro(const QString &cognome, int volta = 1)
    {
        scegli("mnTabAlunni");
        selezionaRiga(cognome, volta);
    }

    // The row of pupil `cognome` in the open register's grid (of namesakes, the `volta`-th), as the
    // user clicks on it.
    void selezionaRiga(const QString &cognome, int volta = 1)
    {
        frmAggiornaAlunni &r = registro();
        const QAbstractItemModel &righe = *r.MSFlexGrid1->model();
        for (int i = 0; i < righe.rowCount(); ++i)
            if (righe.index(i, 1).data().toString() == cognome && --volta == 0) {
                r.selezionaCella(i + 1, 2);
                return;
            }
        FAIL() << "no row of " << cognome.toStdString();
    }

    void cambiaNelRegistro(const QString &cognome, Modifica modifica)
    {
        selezionaNelRegistro(cognome);
        frmAggiornaAlunni &r = registro();
        switch (modifica) {
        case Modifica::Tolto:
            dialogs->answer(ui::Yes);
            PremiPulsante(*r.CmdElimina);
            break;
        case Modifica::Rinominato:
            r.TxtNome->setText("Verdoni");
            emit r.TxtNome->editingFinished();
            break;
        case Modifica::Sesso:
            r.ComboSEX->setCurrentIndex(r.ComboSEX->findText("F"));
            emit r.ComboSEX->activated(r.ComboSEX->currentIndex());
            break;
        }
    }

    void togli(const QString &cognome)
    {
        selezionaNelRegistro(cognome);
        dialogs->answer(ui::Yes);
        PremiPulsante(*registro().CmdElimina);
    }

    // Every field the windows show or store, of every row of the term, by surname.
    QMap<QString, QString> righeDelTermine()
    {
        QMap<QString, QString> valori;
        const Rst righe = m->DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(Classe)
                                                          + " WHERE quadrimestre = 2");
        for (; !righe->eof(); righe->moveNext())
            for (const char *campo : {"sex", "ammissione", "nomeopz5", "rel", "econ", "esame", "giudizio"})
                valori[righe->text("cognome") + "." + campo] = righe->text(QLatin1String(campo));
        return valori;
    }

    // The rows of the term whose field holds the value.
    QStringList righeCon(const QString &campo, const QString &valore)
    {
        QStringList cognomi;
        const Rst righe = m->DBValutazioni->openRecordset("SELECT cognome FROM " + db::quoteClassTable(Classe)
                                                              + " WHERE quadrimestre = 2 AND " + campo + " = ?",
                                                          {valore});
        for (; !righe->eof(); righe->moveNext())
            cognomi << righe->text("cognome");
        return cognomi;
    }
};

} // namespace finestre_classe
