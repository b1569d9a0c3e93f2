#pragma once

#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

namespace db {
class Database;
}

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

// A table of the program's default data, created in `database` with its shipped rows: `archivio`
// names the database's folder of sources ("DBscuola", "MediaVoti", "dbindicatori"...).
void CaricaTabellaSpedita(db::Database &database, const QString &archivio, const QString &tabella);

// The site's row of StampaVoti: the subject rows of pages 2 and 3 ("*" fills the rest) and the
// most optional subjects.
void ScriviLayoutSede(db::Database &dbScuola, const QString &alias, const QStringList &pagina2,
                      const QStringList &pagina3, int maxOpzionali);

// Fills `cartella` with the databases a first start makes from the shipped sources, changed by
// `prepara` when given: each model is made once per test program, then copied.
using PreparaDati = void (*)(Modscheda2 &modello);
void CopiaDatiIniziali(const QString &cartella, PreparaDati prepara = nullptr);

// Copies every shipped word-processor template into a data folder.
void CopiaModelliSpediti(const QString &cartella);

// Writes into `cartella` the templates of the shipped description `descrizione` (tools/templates)
// with every match of each expression replaced: a template as that change of its description would
// make it. Returns false (and fails the test) when the description cannot be read or made.
bool ScriviModelloCambiato(const QString &cartella, const QString &descrizione,
                           const QList<std::pair<QRegularExpression, QString>> &cambi);

// A plain picture of that colour as RTF holds it, shown `larghezza` by `altezza` twips: what a school
// puts into a template, a logo or a signature.
QByteArray ImmagineRtf(int larghezza, int altezza, Qt::GlobalColor colore);

// With SCHEDE_PDF naming a folder, keeps the PDFs a test printed there, named after the test, to be
// looked at.
void ConservaPdf(const QStringList &file);

// A field of a pupil's row in a class table (the current class by default), found by surname and term.
QVariant ValoreAlunno(Modscheda2 &m, const QString &cognome, int termine, const QString &campo,
                      const QString &classe = QString());

// Opens RstAlunni on the current class's rows of a term, as the windows read them.
void ApriTermine(Modscheda2 &m, int termine);

// Creates the class table `nome` (made the current class) and adds one row per pupil (field → value).
void creaClasse(Modscheda2 &m, const QString &nome, const QList<QVariantMap> &alunni);
