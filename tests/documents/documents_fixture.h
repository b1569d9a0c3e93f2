#pragma once

#include "common/fixtures.h"
#include "print/stampanti.h"

#include <QStringList>
#include <QVariantMap>

// A site, a class and the shipped templates of the religion note, the diploma, the orientation
// advice and the results boards in a temporary data folder; prints go to PDFs there.
class DocumentsTest : public SharedStateTest {
protected:
    DocumentsTest();
    void TearDown() override { ConservaPdf(m.Stampa().spool().delivered()); }

    // The site's row (school "Scuola "G. Rodari"", town Firenze, head Maria Bianchi), current.
    void sede(const QString &grado, const QString &trimQuad, const QVariant &titolo = QStringLiteral("Istituto Comprensivo"));
    // The class table with its rows; RstAlunni on the term's rows by surname, on the first.
    void classe(const QString &nome, const QList<QVariantMap> &alunni, int termine);
    // The text of every PDF printed so far, one entry a PDF.
    QStringList stampati() const;
    // The pages of a PDF.
};

// A pupil row: surname, name, sex and term, with further fields.
QVariantMap alunno(const QString &cognome, const QString &nome, const QString &sesso, int termine,
                   const QVariantMap &altro = {});
