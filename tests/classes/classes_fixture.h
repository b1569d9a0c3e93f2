#pragma once

#include "common/printing.h"

#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

class Favvio;

// A data folder holding the databases the program ships (the reserved site "ScuolaDiRiserva" and
// its empty class), with the four databases open in m; the user's home is a temporary folder and
// every box is answered by `dialogs`.
class ClassiTest : public ::testing::Test {
protected:
    ClassiTest();
    ~ClassiTest() override;

    // A site added to scuola, with its Stampa row.
    void sede(const QString &alias, const QString &trimQuad = QStringLiteral("QUADRIMESTRE"),
              const QString &grado = QStringLiteral("Scuola Primaria"));
    // The site becomes the current one (its row in RstScuola), on term 1 of no class.
    void usa(const QString &alias);
    // A class table registered for the alias its name ends with, holding `alunni` pupils
    // "Alunno01"... in each of the terms.
    void classe(const QString &nome, int alunni, const QList<int> &termini = {1});
    // A row added to a class table.
    void riga(const QString &tabella, const QVariantMap &valori);
    // The rows of a class table of the given term (0: every term), by surname.
    Rst righe(const QString &tabella, int termine = 0);
    // Register rows of a class name, compared exactly.
    int registrate(const QString &classe);

    // The main window, started on the data folder with the given last site.
    Favvio &avvia(const QString &ultimaSede = QString());

    QTemporaryDir radice;
    QString dati;
    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
    std::unique_ptr<Modscheda2> stato;
    Modscheda2 &m;

private:
    QByteArray m_home;
};
