#include "app/time_zone_spin_box.h"

#include <QLocale>

time_zone_spin_box::time_zone_spin_box(QWidget *parent)
    : QSpinBox(parent)
{
}

QString time_zone_spin_box::textFromValue(int value) const
{
    // A negative number brings its own minus sign; the spin box reads either sign back.
    const QString number = QSpinBox::textFromValue(value);
    return value >= 0 ? locale().positiveSign() + number : number;
}
