#pragma once

#include "common/fixtures.h"
#include "common/printing.h"

#include <QStringList>
#include <QVariantMap>

class FAmmissione;
class QListWidget;

// A third class "3A_2008_09_Nord" with quadrimesters, on its second (final) term: one row of term 2
// per pupil given (fields → values; cognome, nome, sex at least), a term-1 row for each as well;
// RstAlunni on term 2, the site's row in RstScuola, the shipped templates in the data folder and
// the printed PDFs in a folder of the test.
class ExamTest : public SharedStateTest {
protected:
    ExamTest();
    void TearDown() override { ConservaPdf(pdf()); }
    void creaAlunni(const QList<QVariantMap> &alunni);
    QVariant valore(const QString &cognome, const QString &campo);
    // The phrases of "Descrittori: Livello 1 Modo 1" (classeAq1) and of the interview judgement.
    void creaFrasi();
    // A click on a line of a phrase or area list.
    static void clicca(QListWidget *lista, int riga);
    void scrivi(const QString &cognome, const QString &campo, const QVariant &valore);

    // The PDFs delivered so far, and the text of one (pdftotext, blanks simplified); `righe` keeps
    // the lines of the page (a table's row on one line) instead of the reading order.
    QStringList pdf() const;
    static QString testoPdf(const QString &pdf, bool righe = false);
    QString cartellaStampe() const;
};

// Three pupils: Bianchi Luca (M), Rossi Anna (F), Verdi Carla (F), with their exam judgements.
QList<QVariantMap> TreCandidati();
