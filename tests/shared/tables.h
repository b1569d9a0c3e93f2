#pragma once

#include "common/fixtures.h"
#include "shared/state.h"

#include <QStringList>
#include <QVariantMap>

// The shipped tables of DBscuola.mdb that the shared routines read, with their rows: the site
// "ScuolaDiRiserva" (in scuola, ultsede, TabClassi and StampaVoti) and the four layout templates
// of datibase.
void caricaTabelleScuola(db::Database &dbScuola);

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
