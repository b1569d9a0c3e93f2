#pragma once

#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A data folder holding the shipped databases with the site "Nord" current (term 1, no class open)
// and a folder standing for the medium; every box is answered by `dialogs`.
class TrasferimentoTest : public ::testing::Test {
protected:
    TrasferimentoTest();
    ~TrasferimentoTest() override;

    // A class table registered under the alias of its name, with one row per surname given (all
    // term 1), the surname also in nome.
    void classe(const QString &nome, const QStringList &cognomi);
    int registrate(const QString &classe);
    QStringList cognomi(db::Database &archivio, const QString &tabella);
    // A text file in the medium folder, written as given.
    QString scrivi(const QString &nome, const QByteArray &contenuto);
    QByteArray leggi(const QString &percorso);

    QTemporaryDir radice;
    QString dati;
    QString supporto;
    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
    std::unique_ptr<Modscheda2> stato;
    Modscheda2 &m;
};

// The Jet files of tests/data/jet.
QString FileJet(const QString &nome);
