#pragma once

#include <QStyledItemDelegate>

// Draws the cells of a list whose texts may be as long as a description (a list that holds
// each description whole and lets the view elide it) exactly as the view's own delegate
// draws them. A view lays out the whole display text of every cell it paints, to show the
// few words that fit: this one hands the style only the part of the text that can show
// (drawnPart), so painting a row costs what the row shows.
class long_text_delegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
