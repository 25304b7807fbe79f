#pragma once

#include <QFontMetrics>
#include <QTableWidgetItem>

#include <optional>

// A list item showing a text elided at its right end to a width, as the pages' lists show
// descriptions. Measuring a text costs as much as laying it out, and a page fills lists of a
// thousand rows of which a handful are ever looked at: the elision is worked out the first
// time the item's text is asked for (by the view painting the row, or by anyone reading it),
// and is what eliding at once would have given.
//
// Setting the item's text in any other way makes it a plain item, showing that text as it
// is, until it is given a text to elide again. The table hears of a change only when what
// the item shows changes, as for any item; telling that needs the elision only where it may
// be what the item showed or is to show (isElisionOf), so a list whose rows go from their
// whole descriptions to their elisions and back elides no row that is not looked at.
class elided_text_item : public QTableWidgetItem
{
public:
    // A plain item showing the text as it is.
    explicit elided_text_item(const QString &text);
    elided_text_item(const QString &text, const QFontMetrics &metrics, int width);

    // Shows another text, elided with these metrics to this width.
    void setElidedText(const QString &text, const QFontMetrics &metrics, int width);

    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

private:
    static bool isTextRole(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }
    QString heldText() const { return QTableWidgetItem::data(Qt::DisplayRole).toString(); }
    QString shownText() const;
    // Whether the item shows the text now.
    bool shows(const QString &text) const;
    // Holds the value as the item's text, telling the table only when the item is to show
    // something else than it shows now (showsTheSame false).
    void hold(const QVariant &value, bool showsTheSame);

    // While set, the item's own text is the text to elide.
    bool elided;
    QFontMetrics metrics;
    int width;
    mutable std::optional<QString> shown;  // the elision, once it was asked for
};
