#include "print_fixture.h"

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "shared/print_layout.h"

PrintFixture::PrintFixture()
{
    for (const char *tabella : {"scuola", "Stampa", "StampaVoti", "datibase"})
        CaricaTabellaSpedita(*m.DBScuola, QStringLiteral("DBscuola"), QString::fromLatin1(tabella));
    m.AliasSede = QStringLiteral("ScuolaDiRiserva");
    m.RstScuola = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE aliassede = ?"), {m.AliasSede});
    m.GradoScuola = m.RstScuola->text(QStringLiteral("grado"));
    m.TrimQuad = m.RstScuola->text(QStringLiteral("trimquad"));
    m.RstStampa = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE aliasscuola = ?"), {m.AliasSede});
    CaricaImpostazioniStampa(m);
    m.NrTriQua = 1;
    m.QualitaStampa = qint16(m.RstScuola->value(QStringLiteral("qualita")).toInt());
}

void PrintFixture::creaClasseStampa(const QList<QVariantMap> &alunni)
{
    QList<QVariantMap> righe;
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
