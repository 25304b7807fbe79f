/*
 * Gives every editor page its size, fonts and colours, and fills table cells with texts. The cell
 * setters reuse a cell's existing item and make an elided_text_item only where the cell has none,
 * so any cell they make can later elide lazily; a cell holding another kind of item gets its
 * elision at once.
 */
#include "widgets/page_base.h"

#include "widgets/elided_text_item.h"
#include "widgets/text_elision.h"

#include <QFontMetrics>
#include <QTableWidget>

page_base::page_base(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, PageWidth, PageHeight);
    useNormalWeight(this);
}

QFont page_base::listFont()
{
    return QFont(QStringLiteral("MS Shell Dlg"), 10);
}

QFont page_base::descriptionFont()
{
    return QFont(QStringLiteral("Arial Narrow"), 10);
}

QColor page_base::inUseColour()
{
    return QColor(230, 255, 230);
}

QColor page_base::sequenceOwnedColour()
{
    return QColor(243, 228, 186);
}

void page_base::useNormalWeight(QWidget *page)
{
    QFont normal = page->font();
    normal.setBold(false);
    page->setFont(normal);
}

QString page_base::descriptionText(const QString &description, const QFontMetrics &metrics, int width)
{
    return description.isEmpty() ? tr("no description") : elidedAtRight(description, metrics, width);
}

void page_base::setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    // An existing item keeps its kind: setText on an elided_text_item turns it plain, through its
    // setData override.
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new elided_text_item(text));
}

void page_base::setCellText(QTableWidget *table, int row, int column, const QString &text,
                            const QBrush &background)
{
    if (QTableWidgetItem *item = table->item(row, column)) {
        item->setText(text);
        item->setBackground(background);
        return;
    }
    auto *item = new elided_text_item(text);
    item->setBackground(background);
    table->setItem(row, column, item);
}

void page_base::setElidedCellText(QTableWidget *table, int row, int column, const QString &text,
                                  const QFontMetrics &metrics, int width, const QBrush &background)
{
    if (QTableWidgetItem *item = table->item(row, column)) {
        // The four-argument overload picks setElidedText or an immediate elision by the item's
        // kind; the background follows.
        setElidedCellText(table, row, column, text, metrics, width);
        item->setBackground(background);
        return;
    }
    auto *item = new elided_text_item(text, metrics, width);
    item->setBackground(background);
    table->setItem(row, column, item);
}

void page_base::setDescriptionCellText(QTableWidget *table, int row, int column, const QString &description,
                                       const QFontMetrics &metrics, int width)
{
    // The placeholder goes in as plain text, never elided; a later description turns the same item
    // elided again.
    if (description.isEmpty())
        setCellText(table, row, column, tr("no description"));
    else
        setElidedCellText(table, row, column, description, metrics, width);
}

void page_base::setElidedCellText(QTableWidget *table, int row, int column, const QString &text,
                                  const QFontMetrics &metrics, int width)
{
    QTableWidgetItem *item = table->item(row, column);
    // The dynamic_cast picks out items made here; any other item cannot elide lazily and is given
    // elidedAtRight's result now.
    if (!item)
        table->setItem(row, column, new elided_text_item(text, metrics, width));
    else if (auto *elided = dynamic_cast<elided_text_item *>(item))
        elided->setElidedText(text, metrics, width);
    else
        item->setText(elidedAtRight(text, metrics, width));
}
