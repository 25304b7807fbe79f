#pragma once

#include <QSpinBox>

// A spin box for a number kept in the configuration, where the values the editor offers
// are fewer than a record can hold: its range follows another field (the days of the month
// shown), or a file made elsewhere went beyond it. Showing a stored number never changes
// it: one outside the offered range is shown as it is, on a warning background, and the
// box keeps it until the user's own edit brings it back into the range. A step of the
// arrows goes on from the number shown: towards the range it enters at the nearest end,
// away from it it wraps (or stops) as it would at that end.
class stored_value_spin_box : public QSpinBox
{
    Q_OBJECT

public:
    explicit stored_value_spin_box(QWidget *parent = nullptr);

    // The values the user may choose. A number shown outside them stays shown.
    void setOfferedRange(int minimum, int maximum);
    void setOfferedMinimum(int minimum);
    void setOfferedMaximum(int maximum);
    int offeredMinimum() const { return marked ? offeredMin : minimum(); }
    int offeredMaximum() const { return marked ? offeredMax : maximum(); }

    // Shows a stored number, one outside the offered range too. Like setValue() it emits
    // valueChanged() when the number shown changes; a caller that only shows blocks it.
    void showStoredValue(int value);
    // True while the box shows a number outside the offered range.
    bool showsValueOutsideRange() const;
    // Brings a number shown outside the offered range to the range's nearest end, for a
    // box that no longer shows a stored number (its field became "any"): what it keeps
    // for later is a number the user could have chosen.
    void keepWithinOfferedRange();

    // The background of a number outside the offered range.
    static QColor warningColour();

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    bool offers(int value) const { return value >= offeredMin && value <= offeredMax; }
    // The range holds the offered values and the number shown; the look says which it is.
    void fitRangeToShownValue();
    void showLook();

    int offeredMin = 0;
    int offeredMax = 99;
    bool marked = false;       // the number shown is outside the offered range
    bool looksMarked = false;  // the warning background is on
};
