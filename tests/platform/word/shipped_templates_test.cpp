#include "platform/word/rtf.h"
#include "platform/word/template_source.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The shipped templates are made from their descriptions in tools/templates. This test keeps the
// two in step; run it with SCHEDE_WRITE_TEMPLATES=1 to write the templates after changing a
// description.
TEST(ShippedTemplates, AreWhatTheirDescriptionsMake)
{
    const QDir sources(QStringLiteral(SCHEDE_SOURCE_DIR "/tools/templates"));
    const QDir data(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));
    const bool write = qEnvironmentVariableIntValue("SCHEDE_WRITE_TEMPLATES") == 1;
    const QStringList descriptions = sources.entryList({QStringLiteral("*.tpl")}, QDir::Files, QDir::Name);
    // What descriptions include: plain names of pieces (.tpi) or whole descriptions (.tpl) beside them.
    const word::IncludeReader pezzo = [&sources](const QString &nome) -> std::optional<QString> {
        if (nome.contains(QLatin1Char('/')) || !(nome.endsWith(QLatin1String(".tpi")) || nome.endsWith(QLatin1String(".tpl"))))
            return std::nullopt;
        QFile file(sources.filePath(nome));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(file.readAll());
    };
    ASSERT_FALSE(descriptions.isEmpty());
    for (const QString &name : descriptions) {
        QFile source(sources.filePath(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
        QList<word::GeneratedTemplate> made;
        try {
            made = word::buildTemplates(QString::fromUtf8(source.readAll()), pezzo);
        } catch (const word::TemplateSourceError &e) {
            ADD_FAILURE() << name.toStdString() << ": " << e.what();
            continue;
        }
        for (const word::GeneratedTemplate &t : made) {
            QFile shipped(data.filePath(t.fileName));
            if (write) {
                ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
                shipped.write(t.rtf);
                continue;
            }
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << t.fileName.toStdString() << " is missing";
            EXPECT_TRUE(shipped.readAll() == t.rtf)
                << t.fileName.toStdString() << " differs from " << name.toStdString()
                << "; run this test with SCHEDE_WRITE_TEMPLATES=1";
        }
    }
}

TEST(ShippedTemplates, CoverHoldsTheCoverAndClosingBookmarks)
{
    QFile file(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/Pag1.doc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList expected = {
        // SegnalibriFrontespizio, then SegnalibriChiusura
        "a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12",
        "a13", "a15", "a16", "a17", "a18"};
    QStringList found = word::rtf::bookmarks(file.readAll());
    found.sort();
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(found, sorted);
}
