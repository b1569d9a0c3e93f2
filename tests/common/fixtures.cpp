#include "common/fixtures.h"

#include "common/office.h"
#include "platform/db/database.h"
#include "shared/class_table.h"

TempDataFolder::TempDataFolder()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    for (const QString &nome : {archivi::Valutazioni, archivi::Scuola, archivi::Indicatori, archivi::Obiettivi,
                                archivi::MediaVoti})
        db::createDatabase(m_dir.filePath(nome))->close();
}

SharedStateTest::SharedStateTest()
    : m(dati.path())
{
    m.ImpostazioniSpool.outputFolder = dati.filePath(QStringLiteral("Stampe"));
    m.ImpostazioniSpool.office = UfficioDeiTest();
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));
    m.DBIndicatori = db::openDatabase(m.percorsoDati(archivi::Indicatori));
    m.DBObiettivi = db::openDatabase(m.percorsoDati(archivi::Obiettivi));
    ui::Dialogs::instance().setBackend(dialogs);
}

SharedStateTest::~SharedStateTest()
{
    ui::Dialogs::instance().setBackend(nullptr);
}

void creaClasse(Modscheda2 &m, const QString &nome, const QList<QVariantMap> &alunni)
{
    m.NomeClasse = nome;
    CreaTabellaClasse(m);
    auto rs = m.DBValutazioni->openRecordset(nome);
    for (const QVariantMap &alunno : alunni) {
        rs->addNew();
        for (auto it = alunno.begin(); it != alunno.end(); ++it)
            rs->setValue(it.key(), it.value());
        rs->update();
    }
}
