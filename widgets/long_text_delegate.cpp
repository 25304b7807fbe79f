/*
 * Paints a cell as the styled delegate does, but with its text first cut by drawnPart to the part
 * the cell's width and height can show.
 */
#include "widgets/long_text_delegate.h"

#include "widgets/text_elision.h"

#include <QApplication>
#include <QStyle>

void long_text_delegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // The cell holds this many lines at most, or part of one more.
    const int lines = shown.rect.height() / qMax(1, shown.fontMetrics.lineSpacing()) + 1;
    // A 44-pixel cell with 16-pixel line spacing gives 44 / 16 + 1 = 3 lines for drawnPart.
    shown.text = drawnPart(shown.text, shown.fontMetrics, shown.rect.width(), lines);
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, view);
}
