#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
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
    int pages = 1; // the pages it is meant to be laid out on: one more at each break of page
};

// The text of a piece that a description includes by name; none when there is no such piece.
using IncludeReader = std::function<std::optional<QString>(const QString &name)>;

// Every template a description makes: one per `template` line, or one per value of a line's
// family parameter. Without a reader, a description that includes a piece is refused.
QList<GeneratedTemplate> buildTemplates(const QString &description, const IncludeReader &include = {});

} // namespace word
