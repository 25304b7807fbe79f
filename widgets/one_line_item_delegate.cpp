/*
 * Draws a text cell on one line: firstLineElided cuts its text to the cell's width less both side
 * margins, and the result goes through QItemDelegate's own layout and drawing steps, so only this
 * short text is measured.
 */
#include "widgets/one_line_item_delegate.h"

#include "widgets/text_elision.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void one_line_item_delegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    // Only a plain string with no check box and no decoration takes the one-line path; numbers and
    // other cells go to the base class unchanged.
    if (value.userType() != QMetaType::QString || index.data(Qt::CheckStateRole).isValid()
        || index.data(Qt::DecorationRole).isValid()) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyleOptionViewItem cell = setOptions(index, option);
    // QItemDelegate keeps this margin off both sides of a text.
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QString text = firstLineElided(value.toString(), cell.fontMetrics, cell.rect.width() - 2 * margin);

    // Laid out and drawn as QItemDelegate lays out and draws a cell of text, with that text.
    QRect checkRect;
    QRect decorationRect;
    QRect displayRect = textRectangle(painter, cell.rect, cell.font, text);
    doLayout(cell, &checkRect, &decorationRect, &displayRect, false);
    // Saving and restoring keeps the clip from reaching later cells' painting.
    painter->save();
    if (hasClipping())
        painter->setClipRect(cell.rect);
    drawBackground(painter, cell, index);
    drawDisplay(painter, cell, displayRect, text);
    drawFocus(painter, cell, displayRect);
    painter->restore();
}
