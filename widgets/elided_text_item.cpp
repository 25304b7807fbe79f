#include "widgets/elided_text_item.h"

#include "widgets/text_elision.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QTableWidget>

elided_text_item::elided_text_item(const QString &text)
    : QTableWidgetItem(text)
    , elided(false)
    , metrics(QFont())
    , width(0)
{
}

elided_text_item::elided_text_item(const QString &text, const QFontMetrics &metrics, int width)
    : QTableWidgetItem(text)
    , elided(true)
    , metrics(metrics)
    , width(width)
{
}

void elided_text_item::setElidedText(const QString &text, const QFontMetrics &newMetrics, int newWidth)
{
    if (elided && newMetrics == metrics && newWidth == width) {
        if (heldText() == text)
            return;
        shown.reset();
        QTableWidgetItem::setData(Qt::DisplayRole, text);
        return;
    }
    // A plain item, or elided differently from before: the item shows the same only if the
    // new elision is what it shows now.
    const QString before = elided ? shownText() : heldText();
    const bool same = isElisionOf(before, text, newMetrics, newWidth);
    elided = true;
    metrics = newMetrics;
    width = newWidth;
    shown.reset();
    hold(text, same);
    if (same)
        shown = before;
}

QString elided_text_item::shownText() const
{
    if (!shown)
        shown = elidedAtRight(heldText(), metrics, width);
    return *shown;
}

bool elided_text_item::shows(const QString &text) const
{
    if (!elided)
        return heldText() == text;
    return shown ? *shown == text : isElisionOf(text, heldText(), metrics, width);
}

QVariant elided_text_item::data(int role) const
{
    if (elided && isTextRole(role))
        return shownText();
    return QTableWidgetItem::data(role);
}

void elided_text_item::setData(int role, const QVariant &value)
{
    if (elided && isTextRole(role)) {
        const bool same = value.userType() == QMetaType::QString && shows(value.toString());
        elided = false;
        shown.reset();
        hold(value, same);
        return;
    }
    QTableWidgetItem::setData(role, value);
}

void elided_text_item::hold(const QVariant &value, bool showsTheSame)
{
    QTableWidget *table = tableWidget();
    {
        const QSignalBlocker quiet(table ? table->model() : nullptr);
        // What the table is told of is compared with what the item held: with nothing, so
        // that it hears of the value, or with the value itself, so that it does not.
        QTableWidgetItem::setData(Qt::DisplayRole, showsTheSame ? value : QVariant());
    }
    QTableWidgetItem::setData(Qt::DisplayRole, value);
}
