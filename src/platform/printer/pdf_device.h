#pragma once

#include "platform/printer/printer.h"

#include <QPainter>
#include <memory>

class QPdfWriter;

namespace printer {

// Receives the drawn documents: the print spool.
class DocumentSink {
public:
    virtual ~DocumentSink() = default;
    // A new file name in a private temporary folder for a document about to be drawn.
    virtual QString newPdfPath() = 0;
    // A finished document, in print order.
    virtual void addPdf(const QString &path) = 0;
};

// Draws each document into a PDF file with QPainter and hands it to the sink when it ends.
class PdfDevice : public Device {
public:
    explicit PdfDevice(DocumentSink &sink);
    ~PdfDevice() override;

    void beginDocument(const PageSetup &setup) override;
    void beginPage(const PageSetup &setup) override;
    void drawText(double x, double y, const QString &text, const Font &font) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void endDocument() override;
    double textWidth(const QString &text, const Font &font) const override;
    double lineHeight(const Font &font) const override;

private:
    void applySetup(const PageSetup &setup);
    double px(double mm) const;

    DocumentSink &m_sink;
    QString m_path;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    int m_dpi = 300;
};

} // namespace printer
