#pragma once

#include "platform/printer/printer.h"

#include <QList>

namespace printer {

// Keeps everything a printer draws, for the tests: every document with its pages, every page with
// its setup and its items in the order drawn (an empty print is a text item with no text).
class RecordingDevice : public Device {
public:
    struct Item {
        enum Kind { Text, Line, Box };
        Kind kind = Text;
        QString text;
        double x = 0, y = 0;   // mm; text: top-left corner
        double x2 = 0, y2 = 0; // mm; lines and boxes: second point
        Font font;
    };
    struct Page {
        PageSetup setup;
        QList<Item> items;
        QList<Item> texts() const;
    };
    struct Document {
        PageSetup setup; // of the first page
        QList<Page> pages;
    };

    // Measures with the real fonts, as the PDF device does.
    RecordingDevice() = default;
    // Measures with a fixed advance per character and a fixed line height, for exact cases.
    RecordingDevice(double charWidthMm, double lineHeightMm);

    void beginDocument(const PageSetup &setup) override;
    void beginPage(const PageSetup &setup) override;
    void drawText(double x, double y, const QString &text, const Font &font) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void endDocument() override;
    double textWidth(const QString &text, const Font &font) const override;
    double lineHeight(const Font &font) const override;

    // Ended documents, in order.
    const QList<Document> &documents() const { return m_documents; }
    void clear() { m_documents.clear(); }

private:
    Page &page();

    double m_charWidth = 0;
    double m_lineHeight = 0;
    Document m_current;
    QList<Document> m_documents;
};

} // namespace printer
