#include "print_fixture.h"

#include "main/default_data.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "shared/print_layout.h"

PrintFixture::PrintFixture()
{
    const QString sorgenti = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/defaults/DBscuola/");
    for (const QString tabella : {"scuola", "Stampa", "StampaVoti", "datibase"}) {
        const defaultdata::TableSource t = defaultdata::readTableSource(sorgenti + tabella + ".csv", tabella);
        m.DBScuola->createTable(tabella, t.fields);
        auto rs = m.DBScuola->openRecordset(tabella);
        for (const QVariantList &riga : t.rows) {
            rs->addNew();
            for (int i = 0; i < riga.size(); ++i)
                rs->setValue(i, riga[i]);
            rs->update();
        }
    }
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
    m.NrTriQua = qint16(termine);
    m.RstAlunni = m.DBValutazioni->openRecordset(QStringLiteral("SELECT * FROM ") + db::quoteClassTable(m.NomeClasse)
                                                     + QStringLiteral(" WHERE quadrimestre = ? ORDER BY cognome ASC"),
                                                 {termine});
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
