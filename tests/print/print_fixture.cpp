/*
 * Builds the shared state every print test starts from, and the helpers the tests use to change
 * it. The constructor loads four shipped tables into DBScuola, opens the site's scuola and Stampa
 * rows by alias, and copies the print settings and term 1 into m. The field writers follow the
 * recordset's edit, setValue, update order on rows that are already open. fakeProgram writes a
 * shell script that records its arguments and prints a fixed output.
 */
#include "print_fixture.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "shared/print_layout.h"

#include <QDir>
#include <QFile>

// Grids of 6 to 8 rows are evenly spaced: with 7 rows, row 2 is at 50 + 33·2 = 116 mm. A grid of 9
// rows reads the table, so r must be 0 to 8; any other count uses 47 + 24·r.
double Y(int n, int r)
{
    static const double nove[] = {50, 76, 103, 130, 156, 182, 206, 236, 262};
    switch (n) {
    case 6: return 50 + 38 * r;
    case 7: return 50 + 33 * r;
    case 8: return 50 + 30 * r;
    case 9: return nove[r];
    default: return 47 + 24 * r;
    }
}

void ExpectDueCapoversi(const QList<Parola> &parole, int pagina, const QString &primo, const QString &secondo)
{
    // Returns the first word on the page whose text matches exactly, or null when there is none.
    const auto trova = [&](const QString &testo) -> const Parola * {
        for (const Parola &p : parole)
            if (p.pagina == pagina && p.testo == testo)
                return &p;
        return nullptr;
    };
    const Parola *a = trova(primo);
    const Parola *b = trova(secondo);
    ASSERT_TRUE(a && b) << primo.toStdString() << " / " << secondo.toStdString() << " on page " << pagina;
    // b's y must lie beyond a's y1, so the two words cannot share a line.
    EXPECT_GT(b->y, a->y1) << secondo.toStdString() << " on the line of " << primo.toStdString();
    // Left edges within half a unit count as the same margin.
    EXPECT_NEAR(b->x, a->x, 0.5) << secondo.toStdString();
}

PrintFixture::PrintFixture()
{
    for (const char *tabella : {"scuola", "Stampa", "StampaVoti", "datibase"})
        CaricaTabellaSpedita(*m.DBScuola, QStringLiteral("DBscuola"), QString::fromLatin1(tabella));
    m.AliasSede = QStringLiteral("ScuolaDiRiserva");
    // AliasSede must be set before this line, because it is the query's parameter; grado, trimquad
    // and qualita are then read from the open row.
    m.RstScuola = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE aliassede = ?"), {m.AliasSede});
    m.GradoScuola = m.RstScuola->text(QStringLiteral("grado"));
    m.TrimQuad = m.RstScuola->text(QStringLiteral("trimquad"));
    m.RstStampa = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE aliasscuola = ?"), {m.AliasSede});
    CaricaImpostazioniStampa(m);
    // Tests start in term 1, and a test that needs a later term sets NrTriQua itself.
    m.NrTriQua = 1;
    m.QualitaStampa = qint16(m.RstScuola->value(QStringLiteral("qualita")).toInt());
}

void PrintFixture::creaClasseStampa(const QList<QVariantMap> &alunni)
{
    QList<QVariantMap> righe;
    // Each map is taken by value, so a missing quadrimestre can be added without touching the
    // caller's list.
    for (QVariantMap a : alunni) {
        if (!a.contains(QStringLiteral("quadrimestre")))
            a.insert(QStringLiteral("quadrimestre"), 1);
        righe << a;
    }
    creaClasse(m, Classe, righe);
}

void PrintFixture::apriTermine(int termine)
{
    ApriTermine(m, termine);
    // moveFirst is called only when the term has rows; an empty class leaves the recordset at eof.
    if (!m.RstAlunni->eof())
        m.RstAlunni->moveFirst();
}

void PrintFixture::scriviStampa(const QString &campo, const QVariant &valore)
{
    m.RstStampa->edit();
    m.RstStampa->setValue(campo, valore);
    m.RstStampa->update();
}

void PrintFixture::scriviLayout(const QString &campo, const QVariant &valore)
{
    m.RstStampaVoti->edit();
    m.RstStampaVoti->setValue(campo, valore);
    m.RstStampaVoti->update();
}

void PrintFixture::modalita(int modo)
{
    // The mode is set both in memory and in stampacome, so code that reads either one sees the
    // same mode.
    m.ModalitaStampa = qint16(modo);
    m.RstScuola->edit();
    m.RstScuola->setValue("stampacome", modo);
    m.RstScuola->update();
}

void PrintFixture::obiettivi(const QString &tabella, const QVariantMap &colonne)
{
    QList<db::FieldDef> campi;
    // Every column is created as a memo field, whatever the type of its value.
    for (const QString &c : colonne.keys())
        campi << db::MemoField(c);
    m.DBObiettivi->createTable(tabella, campi);
    auto rs = m.DBObiettivi->openRecordset(tabella);
    rs->addNew();
    for (auto it = colonne.begin(); it != colonne.end(); ++it)
        rs->setValue(it.key(), it.value());
    rs->update();
}

QString fakeProgram(const QString &folder, const QString &name, const QString &output, int exitCode)
{
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The script writes its arguments one per line to path.args, prints output inside single
    // quotes and exits with exitCode.
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1.args\"\necho '%2'\nexit %3\n")
                .arg(path, output).arg(exitCode).toUtf8());
    f.close();
    // The owner's execute bit lets a test run the file directly as a program.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}
