#include "main/backup.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/old_import.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "platform/db/database.h"
#include "platform/ui/clickable_label.h"
#include "print/fimpostastvoti.h"
#include "shared/window_services.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace {

const QString SedeRiservata = QStringLiteral("ScuolaDiRiserva");

// What the layout editor says when the site in use is no longer the one it was loaded for.
QString AltraSede(const QString &aperta, const QString &inUso, const QString &seguito)
{
    return QStringLiteral("Questa finestra era aperta per la sede %1, ma ora è in uso la sede %2. Perché la "
                          "disposizione della scheda della sede %1 non prenda il posto di quella della sede %2, "
                          "non salvo nulla: le modifiche fatte qui e non ancora salvate non sono state "
                          "registrate. %3")
        .arg(aperta, inUso, seguito);
}
QString SiChiude(const QString &inUso)
{
    return QStringLiteral("La finestra si chiude: per la sede %1 riaprila dal menù 'Gestione DISCIPLINE', "
                          "'Modifica numero, nome e ordine'.")
        .arg(inUso);
}

// The report-card layout editor of the reserved site (three pupils) while the site in use changes
// under it: beside it the site Nord, whose layout row differs from the reserved site's in every
// field the editor writes.
class EditoreDiSede : public DatiAvvio {
protected:
    EditoreDiSede()
        : f(avviaConAlunni())
    {
        aggiungiSedeConClasse(QStringLiteral("Nord"), QStringLiteral("1A_2026_27_Nord"));
        db::Database &scuola = *m->DBScuola;
        const auto riserva = scuola.openRecordset(QStringLiteral("SELECT * FROM StampaVoti WHERE aliasscuola = ?"),
                                                  {SedeRiservata});
        const auto nord = scuola.openRecordset(QStringLiteral("StampaVoti"));
        nord->addNew();
        for (const db::FieldDef &campo : scuola.fields(QStringLiteral("StampaVoti"))) {
            const QVariant v = riserva->value(campo.name);
            if (campo.name == QLatin1String("aliasscuola"))
                nord->setValue(campo.name, QStringLiteral("Nord"));
            else if (campo.name.startsWith(QLatin1String("numrighepag")))
                nord->setValue(campo.name, 7);
            else if (campo.type == db::FieldType::Double)
                nord->setValue(campo.name, v.toDouble() + 1);
            else if (campo.type == db::FieldType::Integer)
                nord->setValue(campo.name, v.toInt() + 1);
            else
                nord->setValue(campo.name, QStringLiteral("N") + v.toString());
        }
        nord->update();
        nordAllInizio = layout(QStringLiteral("Nord"));
        riservaAllInizio = layout(SedeRiservata);
    }

    // A site's layout row as the file holds it, read through a connection of its own.
    QVariantList layout(const QString &alias)
    {
        const db::DatabasePtr file = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
        const auto riga =
            file->openRecordset(QStringLiteral("SELECT * FROM StampaVoti WHERE aliasscuola = ?"), {alias});
        QVariantList valori;
        for (int i = 0; !riga->eof() && i < riga->fieldCount(); ++i)
            valori << riga->value(i);
        return valori;
    }

    // Whether the site's card has the religion row, as its row of scuola holds it.
    QVariant religioDi(const QString &alias)
    {
        const db::DatabasePtr file = db::openDatabase(db::resolveFile(dati, archivi::Scuola));
        return file->openRecordset(QStringLiteral("SELECT religio FROM scuola WHERE aliassede = ?"), {alias})->value(0);
    }

    FimpostaSTVoti &apriEditore()
    {
        emit f.voceMenu(QStringLiteral("mndiscipline2"))->triggered(false);
        return m->finestra<FimpostaSTVoti>();
    }
    // Column 1 one step to the right, the rows one step down.
    static void sposta(FimpostaSTVoti &w)
    {
        emit w.LabColonna[1]->clicked();
        w.cmdADestra->click();
        w.cmdInBasso->click();
    }
    void entraCon(const QString &password)
    {
        f.Frame3->TXTpassword->setText(password);
        PremiPulsante(*f.Frame3->CmdEntra);
    }
    void scegliSede(const QString &alias)
    {
        f.Frame6->Combo2->setCurrentText(alias);
        f.Combo2_Click();
        PremiPulsante(*f.Frame6->CmdOK);
    }
    // "Seleziona altra Scuola o Sede", the site and its password.
    void passaA(const QString &alias)
    {
        f.mnScegliSC->trigger();
        scegliSede(alias);
        entraCon(QStringLiteral("zuvoxa"));
    }
    // "Elimina Scuola o Sede", the site, its password and the answer to the question.
    void elimina(const QString &alias, int risposta)
    {
        f.mnEliminaScuola->trigger();
        scegliSede(alias);
        dialogs->answer(risposta);
        entraCon(QStringLiteral("zuvoxa"));
    }
    // The previous-version import from the menu, the folder it offers holding a copy of the data
    // folder as it is now with the statement run on its DBscuola.mdb.
    void importaVecchiaVersione(const QString &sql)
    {
        const QString vecchia = CartellaVersionePrecedente();
        QDir().mkpath(vecchia);
        ASSERT_TRUE(CopiaDiSicurezza(dati, vecchia).riuscita());
        db::openDatabase(db::resolveFile(vecchia, archivi::Scuola))->execute(sql);
        dialogs->answer(ui::Yes);
        emit f.voceMenu(QStringLiteral("MnIndirizzi"))->triggered(false);
        ASSERT_TRUE(dialogs->texts().join('\n').contains("OK: l'archivio OLD è stato copiato."))
            << dialogs->texts().join('\n').toStdString();
    }

    Favvio &f;
    QVariantList nordAllInizio;
    QVariantList riservaAllInizio;
};

// The editor loaded for one site, moved, and the site in use changed: its "Menù" writes nothing,
// neither into the row of the site now in use nor into its own, tells the user naming both sites
// and closes; nothing else it offers writes either.
TEST_F(EditoreDiSede, AfterASiteChangeItWritesIntoNoSiteRow)
{
    aggiungiSedeConClasse(QStringLiteral("Sud"), QStringLiteral("1A_2026_27_Sud"));
    struct Caso {
        const char *nome;
        QString aperta; // the site the editor is loaded for, the one in use when the case starts
        QString inUso;  // the site in use once changed
        std::function<void()> cambia;
    };
    const QList<Caso> casi = {
        {"another site's deletion refused", SedeRiservata, "Nord", [&] { elimina("Nord", ui::No); }},
        {"its own site deleted", "Nord", SedeRiservata, [&] { elimina("Nord", ui::Yes); }},
        {"another site chosen", SedeRiservata, "Sud", [&] { passaA("Sud"); }},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        if (!f.Frame3->isHidden())
            entraCon(QStringLiteral("zuvoxa"));
        ASSERT_EQ(m->AliasSede, caso.aperta);
        FimpostaSTVoti &w = apriEditore();
        sposta(w);
        caso.cambia();
        ASSERT_EQ(m->AliasSede, caso.inUso);
        const QVariantList inUso = layout(caso.inUso);
        const QVariantList aperta = layout(caso.aperta);
        const QVariant religio = religioDi(caso.inUso);

        // The menus locked behind the password of the site now in use stay locked.
        const bool menu = f.menuPrincipale(QStringLiteral("mnFile"))->menuAction()->isEnabled();
        EXPECT_EQ(menu, f.Frame3->isHidden());
        dialogs->clear();
        PremiPulsante(*w.Command2);
        EXPECT_EQ(dialogs->texts(), QStringList{AltraSede(caso.aperta, caso.inUso, SiChiude(caso.inUso))});
        EXPECT_EQ(f.menuPrincipale(QStringLiteral("mnFile"))->menuAction()->isEnabled(), menu);
        EXPECT_TRUE(w.isHidden());
        PremiPulsante(*w.Command4);
        PremiPulsante(*w.Command5);
        w.Combo2->setCurrentText("4");
        w.Combo2_Click();
        w.Text1->setText("Latino");
        w.Text1_Click();
        dialogs->answer(ui::OK);
        dialogs->answer(ui::No); // "Vuoi chiudere l'applicazione?"
        PremiPulsante(*w.CmdEsco);
        EXPECT_EQ(layout(caso.inUso), inUso);
        EXPECT_EQ(layout(caso.aperta), aperta);
        EXPECT_EQ(religioDi(caso.inUso), religio);
    }
}

// The reported case word for word: the reserved site's editor, Nord chosen, and Nord's row keeps
// its counts and row positions (numrighepag1 7, riga10 12.767) and prints as it did.
TEST_F(EditoreDiSede, TheOtherSitesRowStaysByteForByte)
{
    FimpostaSTVoti &w = apriEditore();
    passaA("Nord");
    dialogs->clear();
    PremiPulsante(*w.Command2);
    EXPECT_EQ(layout("Nord"), nordAllInizio);
    EXPECT_EQ(m->RstStampaVoti->value("numrighepag1").toInt(), 7);
    EXPECT_DOUBLE_EQ(m->RstStampaVoti->value("riga10").toDouble(), 12.767);
    EXPECT_EQ(m->RstScuola->text("aliassede"), "Nord");
}

// Chosen again while it is open, the menu item brings the editor to the front with its moves;
// another site opened leaves it as its "Menù" does, its moves saved into its own site's row, and
// the item then opens it on the new site's row.
TEST_F(EditoreDiSede, ItsMenuItemChosenAgainKeepsTheMovesOfItsOwnSite)
{
    FimpostaSTVoti &w = apriEditore();
    const double colonna = w.sinistraColonna(1);
    const double riga = w.altoRiga(2, 0);
    sposta(w);
    apriEditore();
    EXPECT_TRUE(w.isVisible());
    EXPECT_NEAR(w.sinistraColonna(1), colonna + 0.345, 1e-9);
    EXPECT_NEAR(w.altoRiga(2, 0), riga + 0.345, 1e-9);
    EXPECT_EQ(layout(SedeRiservata), riservaAllInizio);
    PremiPulsante(*w.Command2);
    EXPECT_NEAR(layout(SedeRiservata).at(4).toDouble(), riservaAllInizio.at(4).toDouble() + 0.345, 1e-9); // col1

    apriEditore();
    sposta(w);
    passaA("Nord");
    EXPECT_FALSE(w.isVisible());
    EXPECT_NEAR(layout(SedeRiservata).at(4).toDouble(), riservaAllInizio.at(4).toDouble() + 2 * 0.345, 1e-9);
    dialogs->clear();
    apriEditore();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Combo2->currentText(), "7");
    EXPECT_NEAR(w.altoRiga(2, 0), nordAllInizio.at(9).toDouble() + 4.233, 1e-9); // riga10
    EXPECT_EQ(layout("Nord"), nordAllInizio);
    PremiPulsante(*w.Command2);
    EXPECT_EQ(layout("Nord"), nordAllInizio);
}

// The databases closed and opened again under the open editor: a backup keeps its moves; an
// import that brings the same site reloads it from the imported row, one that brings another site
// closes it. Neither import gets the editor's older state written over it.
TEST_F(EditoreDiSede, ReopenedDatabasesKeepTheMovesOrTheImportedRow)
{
    FimpostaSTVoti &w = apriEditore();
    sposta(w);
    const double colonna = w.sinistraColonna(1);
    emit f.voceMenu(QStringLiteral("mnSicurezza"))->triggered(false);
    EXPECT_TRUE(w.isVisible());
    EXPECT_DOUBLE_EQ(w.sinistraColonna(1), colonna);
    PremiPulsante(*w.Command2);
    const QVariantList salvata = layout(SedeRiservata);
    EXPECT_NEAR(salvata.at(4).toDouble(), riservaAllInizio.at(4).toDouble() + 0.345, 1e-9);

    apriEditore();
    sposta(w);
    dialogs->clear();
    importaVecchiaVersione("UPDATE StampaVoti SET col1 = 40, riga10 = 9 WHERE aliasscuola = 'ScuolaDiRiserva'");
    // The moves of the fields the import changed too are told; the imported values stay.
    EXPECT_TRUE(dialogs->texts().join('\n').contains("queste tue modifiche non sono state conservate:\n\ncol1: "))
        << dialogs->texts().join('\n').toStdString();
    const QVariantList importata = layout(SedeRiservata);
    EXPECT_EQ(importata.at(4).toDouble(), 40);
    EXPECT_TRUE(w.isVisible());
    EXPECT_DOUBLE_EQ(w.sinistraColonna(1), 40 + 8.467);
    PremiPulsante(*w.Command2);
    EXPECT_EQ(layout(SedeRiservata), importata);

    apriEditore();
    sposta(w);
    dialogs->clear();
    importaVecchiaVersione("UPDATE ultsede SET ultimasede = 'Nord'");
    EXPECT_EQ(m->AliasSede, "Nord");
    EXPECT_TRUE(w.isHidden());
    // The moves went with the files closed: they are given back.
    const QString detto = AltraSede(SedeRiservata, "Nord", SiChiude("Nord"))
                          + "\n\nEcco le modifiche non registrate, da rifare se ti servono:\n\n";
    EXPECT_TRUE(dialogs->texts().join('\n').contains(detto + "col1: 40.345\n"))
        << dialogs->texts().join('\n').toStdString();
    PremiPulsante(*w.Command2);
    EXPECT_EQ(layout("Nord"), nordAllInizio);
    EXPECT_EQ(layout(SedeRiservata), importata);
}

} // namespace
