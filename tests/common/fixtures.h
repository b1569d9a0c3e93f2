#pragma once

#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A data folder in a temporary directory holding the program's databases, created empty (no
// tables); removed with the object.
class TempDataFolder {
public:
    TempDataFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// A test over a fresh shared state on a temporary data folder: DBValutazioni, DBScuola,
// DBIndicatori and DBObiettivi open, and every message or input box answered from `dialogs`.
class SharedStateTest : public ::testing::Test {
protected:
    SharedStateTest();
    ~SharedStateTest() override;

    TempDataFolder dati;
    Modscheda2 m;
    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
};

// Creates the class table `nome` (made the current class) and adds one row per pupil (field → value).
void creaClasse(Modscheda2 &m, const QString &nome, const QList<QVariantMap> &alunni);
