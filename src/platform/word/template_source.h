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
    TemplateSourceError(int line, const QString &message) : TemplateSourceError(line, QString(), message) {}
    // A line of the included description `file`.
    TemplateSourceError(int line, const QString &file, const QString &message)
        : std::runtime_error((file.isEmpty() ? QStringLiteral("riga %1: ").arg(line)
                                             : QStringLiteral("riga %1 di %2: ").arg(line).arg(file))
                                 .append(message)
                                 .toStdString()),
          m_line(line), m_file(file), m_message(message)
    {
    }
    // The same error placed in the included description `file`, unless it is placed already.
    TemplateSourceError in(const QString &file) const
    {
        return file.isEmpty() || !m_file.isEmpty() ? *this : TemplateSourceError(m_line, file, m_message);
    }

private:
    int m_line;
    QString m_file;
    QString m_message;
};

struct GeneratedTemplate {
    QString fileName;
    QByteArray rtf;
};

// The text of another description by its file name, for `include`; nullopt when there is none.
using DescriptionReader = std::function<std::optional<QString>(const QString &fileName)>;

// Every template a description makes (one, or one per value of its family's parameter).
QList<GeneratedTemplate> buildTemplates(const QString &description, const DescriptionReader &read = {});

} // namespace word
