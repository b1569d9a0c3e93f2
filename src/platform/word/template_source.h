#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

// Templates are written as short descriptions and turned into RTF by this generator, so that the
// shipped templates share their look and a family of sizes is one description. The description
// language is told in the README (Developers, Templates).
namespace word {

class TemplateSourceError : public std::runtime_error {
public:
    TemplateSourceError(int line, const QString &message)
        : std::runtime_error(QStringLiteral("riga %1: %2").arg(line).arg(message).toStdString())
    {
    }
};

struct GeneratedTemplate {
    QString fileName;
    QByteArray rtf;
};

// Every template a description makes (one, or one per value of its family's parameter).
QList<GeneratedTemplate> buildTemplates(const QString &description);

} // namespace word
