#pragma once

#include "common/fixtures.h"
#include "common/printing.h"

#include <QStringList>
#include <QVariantMap>

class FCertificazione;

// A site "Nord" on quadrimesters in its second term, with its heading in scuola and a class
// "3A_2008_09_Nord" whose pupils (given by the test, sorted by cognome) have a row of term 1 and
// of term 2; TabTrasvers with the shipped template row of another site, and the site's own row
// when `rigaSede` holds its fields.
class CompetenceTest : public SharedStateTest {
protected:
    CompetenceTest();

    void creaTabTrasvers(const QVariantMap &rigaSede = {});
    void creaAlunni(const QList<QVariantMap> &alunni);
    // What the menu items do: load the window unless it is loaded, open the rows, show the first
    // pupil. False when the window refused to open.
    bool apri();
    FCertificazione &f();

    QVariant valore(const QString &cognome, const QString &campo, int termine = 2);
    QVariant trasvers(const QString &alias, const QString &campo);
    int righeTrasvers();
    // Captions of Label2(0..16).
    QStringList livelli();

    static const QString Classe;
};
