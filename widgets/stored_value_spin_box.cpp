#include "widgets/stored_value_spin_box.h"

#include <QLineEdit>

stored_value_spin_box::stored_value_spin_box(QWidget *parent)
    : QSpinBox(parent)
{
    // Made before any owner connects: once the user's edit has brought the number into
    // the offered range, the range closes behind it before the owner hears of the number.
    connect(this, &QSpinBox::valueChanged, this, &stored_value_spin_box::fitRangeToShownValue);
}

QColor stored_value_spin_box::warningColour()
{
    return QColor(255, 205, 195);
}

void stored_value_spin_box::setOfferedRange(int minimum, int maximum)
{
    offeredMin = minimum;
    offeredMax = qMax(minimum, maximum);
    if (!marked) {
        // Nothing of its own to keep: the box takes the range as any spin box does.
        setRange(offeredMin, offeredMax);
        return;
    }
    fitRangeToShownValue();
}

void stored_value_spin_box::setOfferedMinimum(int minimum)
{
    setOfferedRange(minimum, qMax(minimum, offeredMaximum()));
}

void stored_value_spin_box::setOfferedMaximum(int maximum)
{
    setOfferedRange(qMin(offeredMinimum(), maximum), maximum);
}

void stored_value_spin_box::showStoredValue(int shown)
{
    const bool wasMarked = marked;
    if (!wasMarked) {
        // The range set the plain way (the form's, setRange()) is the one offered.
        offeredMin = minimum();
        offeredMax = maximum();
    }
    marked = !offers(shown);
    // Widened before the number is set, narrowed after: the box never passes through a
    // number of its own on the way.
    if (marked)
        setRange(qMin(shown, offeredMin), qMax(shown, offeredMax));
    setValue(shown);
    if (wasMarked && !marked)
        setRange(offeredMin, offeredMax);
    showLook();
}

bool stored_value_spin_box::showsValueOutsideRange() const
{
    return marked;
}

void stored_value_spin_box::keepWithinOfferedRange()
{
    if (marked)
        showStoredValue(qBound(offeredMin, value(), offeredMax));
}

// Only while a number outside the offered range is shown: a box without one keeps the
// range it was given the plain way.
void stored_value_spin_box::fitRangeToShownValue()
{
    if (!marked)
        return;
    const int shown = value();
    marked = !offers(shown);
    if (marked)
        setRange(qMin(shown, offeredMin), qMax(shown, offeredMax));
    else
        setRange(offeredMin, offeredMax);
    showLook();
}

void stored_value_spin_box::showLook()
{
    if (marked == looksMarked)
        return;
    looksMarked = marked;
    if (marked) {
        QPalette warning = palette();
        warning.setColor(QPalette::Base, warningColour());
        setPalette(warning);
    } else {
        setPalette(QPalette());  // the parent's again
    }
}

void stored_value_spin_box::stepBy(int steps)
{
    if (!marked) {
        QSpinBox::stepBy(steps);
        return;
    }
    const int shown = value();
    int next = shown + steps * singleStep();
    if (!offers(next)) {
        const bool above = shown > offeredMax;
        const bool awayFromRange = above ? steps > 0 : steps < 0;
        // Away from the range the number wraps (or stops) as at the range's end it leaves;
        // towards it, it enters at the nearest end.
        if (awayFromRange && wrapping())
            next = above ? offeredMin : offeredMax;
        else
            next = above ? offeredMax : offeredMin;
    }
    setValue(next);
    selectAll();
}

QAbstractSpinBox::StepEnabled stored_value_spin_box::stepEnabled() const
{
    // From a number outside the range both arrows lead into it.
    if (marked && !isReadOnly())
        return StepUpEnabled | StepDownEnabled;
    return QSpinBox::stepEnabled();
}

QValidator::State stored_value_spin_box::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Acceptable || !marked || input == specialValueText())
        return state;
    // Typed, only the offered numbers count; the one shown is no choice of the user's.
    QString number = input;
    if (number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (number.endsWith(suffix()))
        number.chop(suffix().size());
    bool ok = false;
    const int typed = locale().toInt(number.trimmed(), &ok);
    return ok && !offers(typed) && typed != value() ? QValidator::Intermediate : state;
}
