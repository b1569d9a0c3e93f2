/*
 * Widget helpers the judgement windows share: two lists that scroll together, and copy and paste
 * of plain text through the clipboard.
 */
#include "judgements/window_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>

namespace giudizi {

void ScorriInsieme(QListWidget &a, QListWidget &b)
{
    for (QListWidget *lista : {&a, &b}) {
        // With scrolling per item and uniform sizes, each scroll bar value is a line index, so
        // copying one bar's value to the other puts the same line on top.
        lista->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        lista->setUniformItemSizes(true);
        // Both lists keep a horizontal bar, so that they show the same number of lines.
        lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    // QScrollBar::setValue emits valueChanged only when the value really changes, so these two
    // opposite connections stop after one step instead of looping.
    QObject::connect(a.verticalScrollBar(), &QScrollBar::valueChanged, b.verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(b.verticalScrollBar(), &QScrollBar::valueChanged, a.verticalScrollBar(), &QScrollBar::setValue);
}

void CopiaNegliAppunti(const QString &testo)
{
    QClipboard *appunti = QGuiApplication::clipboard();
    appunti->clear();
    appunti->setText(testo);
}

std::optional<QString> TestoDagliAppunti()
{
    const QMimeData *dati = QGuiApplication::clipboard()->mimeData();
    // Null mime data, or data without text, gives nothing rather than an empty string.
    if (!dati || !dati->hasText())
        return std::nullopt;
    return dati->text();
}

} // namespace giudizi
