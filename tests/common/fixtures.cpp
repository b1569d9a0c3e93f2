#include "common/fixtures.h"

#include "platform/db/database.h"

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
