#pragma once

#include <QItemDelegate>

// An item delegate that draws a cell's text on the cell's one line: its first line, elided
// at its right end, with an ellipsis when more lines follow (firstLineElided), as the
// pages' other lists show a description. QItemDelegate lays out every line of a text to
// size and place it, and centres them all on the row: it shows the middle of a long
// description, and costs the description's whole length on every paint.
//
// A cell that holds anything but a text (a check box, a picture, a number) is drawn as
// QItemDelegate draws it.
class one_line_item_delegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
