#pragma once

#include "common/fixtures.h"
#include "common/printing.h"

#include <QStringList>
#include <QVariantMap>

// A site with its report-card layout, a class and the register-certificate templates the program
// ships, copied into the temporary data folder.
class LibroneTest : public SharedStateTest {
protected:
    LibroneTest();
    // With SCHEDE_PDF naming a folder, the PDFs printed go there too, to be looked at.
    ~LibroneTest() override;

    // The site "Nord" in Firenze, head "Maria Bianchi", becomes current with a layout of these rows.
    void sede(const QString &grado, const QString &trimQuad, const QStringList &pagina2, const QStringList &pagina3,
              int maxOpzionali = 0);
    // Creates the class table with the rows and opens RstAlunni on the term, by surname, on the first.
    void classe(const QList<QVariantMap> &righe, int termine, const QString &nome = QStringLiteral("3B_2008_09_Nord"));
    // A pupil's row of a term with every field the certificates read; `campi` adds or replaces.
    static QVariantMap riga(const QString &cognome, const QString &nome, int termine, const QVariantMap &campi = {});

    // The current row moved to the pupil of that surname.
    void vaiA(const QString &cognome);
    QVariant campo(const QString &cognome, int termine, const QString &nome);

    // The PDFs the spool delivered, and the text of one (all pages, or page `pagina`), blanks collapsed.
    QStringList pdf();
    static QString testoPdf(const QString &file, int pagina = 0);
    static int pagine(const QString &file);
};
