#include "platform/word/document.h"

#include "platform/ui/dialogs.h"
#include "platform/word/rtf.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace word {

void DocumentSink::templateFailed(const QString &, const QString &message)
{
    ui::MsgBox(message, ui::Buttons::Ok, ui::Icon::Critical);
}

QString valueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale italian(QLocale::Italian, QLocale::Italy);
        italian.setNumberOptions(QLocale::OmitGroupSeparator);
        return italian.toString(value.toDouble(), 'g', 15);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Vero") : QStringLiteral("Falso");
    default:
        return value.toString();
    }
}

Document::Document(const QString &name, QByteArray rtf) : m_name(name), m_rtf(std::move(rtf)) {}

void Document::checkOpen() const
{
    if (!m_open)
        throw WordError(err::DocumentClosed, QStringLiteral("Il documento %1 è chiuso.").arg(m_name));
}

void Document::setBookmark(const QString &bookmark, const QVariant &value)
{
    checkOpen();
    if (value.isNull())
        throw WordError(err::InvalidUseOfNull,
                        QStringLiteral("Manca il valore per il segnalibro %1.").arg(bookmark));
    if (!rtf::replaceBookmarkText(m_rtf, bookmark, valueText(value)))
        throw WordError(err::NoSuchBookmark,
                        QStringLiteral("Il modello %1 non contiene il segnalibro %2.").arg(m_name, bookmark));
}

void Document::printOut(DocumentSink &sink)
{
    checkOpen();
    sink.addDocument(m_rtf, m_name);
}

Application::Application(DocumentSink &sink, const QString &dataFolder)
    : m_sink(sink), m_dataFolder(dataFolder)
{
}

QString Application::findTemplate(const QString &fileName) const
{
    const QDir dir(m_dataFolder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

std::unique_ptr<Document> Application::open(const QString &fileName) const
{
    const QString path = findTemplate(fileName);
    if (path.isEmpty())
        throw WordError(err::FileNotFound,
                        QStringLiteral("Manca il modello di stampa %1 nella cartella %2.")
                            .arg(fileName, QDir::toNativeSeparators(m_dataFolder)));
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    if (!content.startsWith("{\\rtf"))
        throw WordError(err::FileUnreadable,
                        QStringLiteral("Il modello di stampa %1 non si può leggere: va salvato di nuovo in "
                                       "formato RTF con lo stesso nome %2, oppure ripreso dall'installazione "
                                       "del programma.")
                            .arg(QDir::toNativeSeparators(path), QFileInfo(path).fileName()));
    return std::make_unique<Document>(fileName, std::move(content));
}

} // namespace word
