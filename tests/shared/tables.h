#pragma once

#include "common/fixtures.h"
#include "shared/state.h"

#include <QStringList>
#include <QVariantMap>

// Tables of DBscuola.mdb as the shared routines read them, for the tests of this folder. The layout
// tables StampaVoti and datibase have 63 fields with the subject names of page 2 at ordinals 32 to
// 42 and of page 3 at 43 to 53.

void creaTabelleScuola(db::Database &dbScuola);

// A site row of scuola, at term 1.
void aggiungiSede(db::Database &dbScuola, const QString &alias, const QString &grado, const QString &trimQuad);

struct Layout {
    Layout(QStringList pagina2, QStringList pagina3, QVariant maxOpzionali = QStringLiteral("2"),
           QVariant rectoVerso = 0, QVariant matnuova1 = {}, QVariant matnuova2 = {})
        : pagina2(std::move(pagina2)), pagina3(std::move(pagina3)), maxOpzionali(std::move(maxOpzionali)),
          rectoVerso(std::move(rectoVerso)), matnuova1(std::move(matnuova1)), matnuova2(std::move(matnuova2))
    {
    }
    QStringList pagina2;
    QStringList pagina3;
    QVariant maxOpzionali;
    QVariant rectoVerso;
    QVariant matnuova1;
    QVariant matnuova2;
};
// Adds a row to StampaVoti (key aliasscuola) or datibase (key tiposcuola).
void scriviLayout(db::Database &dbScuola, const QString &tabella, const QString &chiave, const Layout &layout);

// Takes the site as the current one: AliasSede, RstScuola, GradoScuola and TrimQuad.
void apriSede(Modscheda2 &m, const QString &alias);

// A row of the current class, looked up by surname and term.
QVariant valoreAlunno(Modscheda2 &m, const QString &cognome, int termine, const QString &campo);
