/*
 * Sets up the class, windows and list helpers shared by the judgement tests. The constructor fills
 * a new class table with one row per pupil and term, then opens term 1. apriRigida, apriFlessibile
 * and apriEsame open a window as the menu does and wait until it is exposed. valore and scrivi
 * read and write one field of a pupil's row.
 */
#include "judgement_fixtures.h"

#include "judgements/descriptor_areas.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "judgements/openers.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/class_table.h"
#include "shared/print_layout.h"
#include "shared/window_services.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace db;

namespace {

} // namespace

JudgementTest::JudgementTest()
{
    m.NomeClasse = "3A_2008_09_Nord";
    m.TrimQuad = "QUADRIMESTRE";
    m.GradoScuola = "Scuola Secondaria di I grado";
    CreaTabellaClasse(m);
    const QList<QVariantMap> alunni = {
        {{"cognome", "Rossi"}, {"nome", "Anna"}, {"sex", "F"}},
        {{"cognome", "Bianchi"}, {"nome", "Luca"}, {"sex", "M"}},
        {{"cognome", "Verdi"}, {"nome", "Carla"}, {"sex", "F"}},
    };
    // Every row starts with nummatopz 0 and giudizio '*', the stored form of an empty judgement.
    for (int termine : {1, 2})
        for (const QVariantMap &alunno : alunni)
            m.DBValutazioni->execute("INSERT INTO " + quoteClassTable(m.NomeClasse)
                                         + " (cognome, nome, sex, quadrimestre, nummatopz, giudizio) "
                                           "VALUES (?, ?, ?, ?, 0, '*')",
                                     {alunno["cognome"], alunno["nome"], alunno["sex"], termine});
    apriTermine(1);
}

void JudgementTest::apriTermine(int termine)
{
    // The term is opened before the pupil's data is loaded from it.
    ApriTermine(m, termine);
    CaricaDatiAlunno(m);
}

FschedaRIGID &JudgementTest::apriRigida(qint16 modo)
{
    FschedaRIGID &f = ApriSchedaRigida(m, modo);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    return f;
}

Fscheda2 &JudgementTest::apriFlessibile(qint16 modo)
{
    Fscheda2 &f = ApriSchedaFlessibile(m, modo);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    return f;
}

Fesame &JudgementTest::apriEsame(qint16 modo)
{
    m.FlagComune = true;
    // Only modo 2 opens the final judgement; 1 and any other value open the interview.
    Fesame &f = ApriGiudizioEsame(m, modo == 2);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    return f;
}

void JudgementTest::preparaSede()
{
    for (const char *tabella : {"scuola", "ultsede", "StampaVoti", "datibase"})
        CaricaTabellaSpedita(*m.DBScuola, QStringLiteral("DBscuola"), QString::fromLatin1(tabella));
    CaricaTabellaSpedita(*openDatabase(m.percorsoDati(archivi::MediaVoti)), QStringLiteral("MediaVoti"),
                         QStringLiteral("Medie"));
    m.AliasSede = "ScuolaDiRiserva";
    m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = ?", {m.AliasSede});
    CaricaImpostazioniStampa(m);
}

QVariant JudgementTest::valore(const QString &cognome, int termine, const QString &campo)
{
    return ValoreAlunno(m, cognome, termine, campo);
}

void JudgementTest::scrivi(const QString &cognome, int termine, const QString &campo, const QVariant &valore)
{
    // The field name is quoted as an identifier and the values are bound. Every row with that
    // surname in that term is updated.
    m.DBValutazioni->execute("UPDATE " + quoteClassTable(m.NomeClasse) + " SET " + quoteIdentifier(campo)
                                 + " = ? WHERE cognome = ? AND quadrimestre = ?",
                             {valore, cognome, termine});
    markWritten();
}

void cliccaRiga(QListWidget *lista, int riga)
{
    QListWidgetItem *item = lista->item(riga);
    // A fatal assertion here returns only from this helper, and the calling test goes on.
    ASSERT_NE(item, nullptr) << riga;
    // Scrolling first puts the item inside the viewport, so the click at the centre of its
    // rectangle lands on it.
    lista->scrollToItem(item);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(item).center());
}

QStringList righe(const QListWidget *lista)
{
    QStringList testi;
    for (int i = 0; i < lista->count(); ++i)
        testi << lista->item(i)->text();
    return testi;
}
