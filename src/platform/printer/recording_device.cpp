/*
 * Records what the printer draws, for tests. beginDocument starts a document with its first page,
 * beginPage appends pages, and each draw call appends an item to the last page. endDocument moves
 * the finished document into the list. Sizes come from the fixed values given to the constructor
 * when they are positive, otherwise from the font-metrics functions.
 */
#include "platform/printer/recording_device.h"

#include "platform/printer/font_metrics.h"

namespace printer {

QList<RecordingDevice::Item> RecordingDevice::Page::texts() const
{
    QList<Item> out;
    for (const Item &i : items)
        if (i.kind == Item::Text)
            out.append(i);
    return out;
}

RecordingDevice::RecordingDevice(double charWidthMm, double lineHeightMm)
    : m_charWidth(charWidthMm), m_lineHeight(lineHeightMm)
{
}

void RecordingDevice::beginDocument(const PageSetup &setup)
{
    // Replaces any unfinished document. The first page is created here because beginPage is called
    // only for later pages.
    m_current = Document{setup, {Page{setup, {}}}};
}

void RecordingDevice::beginPage(const PageSetup &setup)
{
    m_current.pages.append(Page{setup, {}});
}

RecordingDevice::Page &RecordingDevice::page()
{
    // Requires beginDocument first, which leaves at least one page in the list.
    return m_current.pages.last();
}

void RecordingDevice::drawText(double x, double y, const QString &text, const Font &font)
{
    Item i;
    i.kind = Item::Text;
    i.text = text;
    i.x = x;
    i.y = y;
    i.font = font;
    page().items.append(i);
}

void RecordingDevice::drawLine(double x1, double y1, double x2, double y2)
{
    page().items.append(Item{Item::Line, QString(), x1, y1, x2, y2, Font()});
}

void RecordingDevice::drawBox(double x1, double y1, double x2, double y2)
{
    page().items.append(Item{Item::Box, QString(), x1, y1, x2, y2, Font()});
}

void RecordingDevice::endDocument()
{
    m_documents.append(m_current);
    m_current = Document();
}

double RecordingDevice::textWidth(const QString &text, const Font &font) const
{
    // With a fixed advance, width counts QString units: 5 characters at 2 mm give 10 mm.
    if (m_charWidth > 0)
        return m_charWidth * double(text.size());
    return measureTextWidth(text, font);
}

double RecordingDevice::lineHeight(const Font &font) const
{
    if (m_lineHeight > 0)
        return m_lineHeight;
    return measureLineHeight(font);
}

} // namespace printer
