#pragma once

#include "common/printing.h"

#include "common/fixtures.h"

#include <QStringList>
#include <QVariantMap>
#include <ostream>

// A pupil's row of a class of year 3, section A, 2008_09, in a term: "Anna" for a girl, "Luca" for
// a boy, no optional subjects unless `campi` says otherwise; `campi` adds to it.
QVariantMap RigaAlunno(const QString &cognome, const QString &sesso, int termine, QVariantMap campi = {});

// A site, its report-card layout and a class, on the tables the program ships: scuola, StampaVoti
// and datibase of DBscuola.mdb and Medie of MediaVoti.mdb come from data/perschedafine/defaults.
class GradesTest : public SharedStateTest {
protected:
    GradesTest();

    // The site "Nord" (grade and term system given) becomes current with a layout of these rows;
    // Religio and the layout counts follow from it.
    void sede(const QString &grado, const QString &trimQuad, const QStringList &pagina2, const QStringList &pagina3,
              int maxOpzionali = 0, const QVariant &titolo = QStringLiteral("Istituto Comprensivo \"Dante\""));

    // Creates the class table with the pupils' rows and opens RstAlunni on a term, by surname.
    void classe(const QString &nome, const QList<QVariantMap> &alunni, int termine);
    void apriTermine(int termine);

    // A stored value of a pupil of the current class, read afresh.
    QVariant campo(const QString &cognome, int termine, const QString &nome);
    // The y1 of a site in Medie.
    QVariant criteriSede(const QString &alias);

    db::DatabasePtr mediaVoti;
};
