#include "events/aevents_clock_set_widget.h"

#include "link/kd620_controller_class.h"
#include "model/bcd_codec.h"
#include "model/event_code.h"

#include <QDate>
#include <QSignalBlocker>

namespace {

constexpr int FirstYear = 2000;
constexpr int DaysOfWeek = 7;
// What the day range assumes for a field that is "Any": a leap year, a month of 31 days.
constexpr int AnyYearForDays = FirstYear;
constexpr int AnyMonthForDays = 8;

} // namespace

aevents_clock_set_widget::aevents_clock_set_widget(QWidget *parent)
    : QWidget(parent)
    , eventCode(EventTimer)
{
    setupUi(this);
    const QString days[DaysOfWeek] = {tr("Monday"), tr("Tuesday"),  tr("Wednesday"), tr("Thursday"),
                                      tr("Friday"), tr("Saturday"), tr("Sunday")};
    for (const QString &day : days)
        comboBoxDw->addItem(day);
    connectSignals();
}

void aevents_clock_set_widget::connectSignals()
{
    connect(checkBoxHourAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::hourAnyChange);
    connect(spinBoxHour, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::hourChange);
    connect(checkBoxMinAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::minAnyChange);
    connect(spinBoxMin, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::minChange);
    connect(checkBoxDwAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::dOWAnyChange);
    connect(comboBoxDw, &QComboBox::currentIndexChanged, this, &aevents_clock_set_widget::dOWChange);
    connect(checkBoxDmAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::dOMAnyChange);
    connect(spinBoxDm, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::dOMChange);
    connect(checkBoxMAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::mAnyChange);
    connect(spinBoxM, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::mChange);
    connect(checkBoxYAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::yAnyChange);
    connect(spinBoxY, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::yChange);
}

timer_entry_class *aevents_clock_set_widget::record() const
{
    const int row = eventCode - EventTimer;
    if (row < 0 || row >= int(image_layout::TimerRowCount))
        return nullptr;
    return &currentController->timerTable[row];
}

void aevents_clock_set_widget::setTimer(int code)
{
    eventCode = code;
    loadFields();
}

void aevents_clock_set_widget::showAny(QCheckBox *any, QWidget *editor, bool isAny)
{
    any->setChecked(isAny);
    editor->setEnabled(!isAny);
}

void aevents_clock_set_widget::loadFields()
{
    const timer_entry_class *timer = record();
    if (!timer)
        return;
    // The editors' own signals stay silent: showing a record must not store what the
    // editors showed before, nor what they show now.
    const QSignalBlocker blockYear(spinBoxY);
    const QSignalBlocker blockMonth(spinBoxM);
    const QSignalBlocker blockDay(spinBoxDm);
    const QSignalBlocker blockWeekDay(comboBoxDw);
    const QSignalBlocker blockHour(spinBoxHour);
    const QSignalBlocker blockMinute(spinBoxMin);

    showField(spinBoxY, checkBoxYAny, timer->year, FirstYear);
    showField(spinBoxM, checkBoxMAny, timer->month);
    // The day range of the timer shown before must not cut this timer's day.
    spinBoxDm->setOfferedMaximum(daysInShownMonth());
    showField(spinBoxDm, checkBoxDmAny, timer->day);

    showAny(checkBoxDwAny, comboBoxDw, timer->weekDay == timer_entry_class::Any);
    if (timer->weekDay != timer_entry_class::Any)
        comboBoxDw->setCurrentIndex(timer->weekDay >= 1 && timer->weekDay <= DaysOfWeek ? timer->weekDay - 1 : 0);

    showField(spinBoxHour, checkBoxHourAny, timer->hour);
    showField(spinBoxMin, checkBoxMinAny, timer->minute);

    show();
}

// A field shows its stored number as it is, also one its editor does not offer (a day
// beyond the month, hour 24, a file made elsewhere): showing it must not change it, nor
// may the user's next step start from another number.
void aevents_clock_set_widget::showField(stored_value_spin_box *editor, QCheckBox *any, u8 byte, int offset)
{
    const bool isAny = byte == timer_entry_class::Any;
    showAny(any, editor, isAny);
    if (isAny)
        editor->keepWithinOfferedRange();  // not a number of the timer shown before
    else
        editor->showStoredValue(offset + fromBcd(byte));
}

// What unchecking "Any" stores: the number the editor shows, one it offers. A number
// beyond the range that a record once held is no choice the editor makes for the user; it
// goes to the range's nearest end first.
int aevents_clock_set_widget::offeredValue(stored_value_spin_box *editor)
{
    const QSignalBlocker quiet(editor);
    editor->keepWithinOfferedRange();
    return editor->value();
}

int aevents_clock_set_widget::daysInShownMonth() const
{
    const int year = checkBoxYAny->isChecked() ? AnyYearForDays : spinBoxY->value();
    const int month = checkBoxMAny->isChecked() ? AnyMonthForDays : spinBoxM->value();
    // A month no calendar has (a stored 13) limits the day no more than "Any" does.
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : QDate(AnyYearForDays, AnyMonthForDays, 1).daysInMonth();
}

void aevents_clock_set_widget::fixDayRange()
{
    const int days = daysInShownMonth();
    bool lowered = false;
    if (spinBoxDm->value() > days) {
        const QSignalBlocker block(spinBoxDm);
        spinBoxDm->setValue(days);
        lowered = true;
    }
    spinBoxDm->setOfferedMaximum(days);
    // An "Any" day stays any; only its editor follows the range.
    timer_entry_class *timer = record();
    if (lowered && timer && !checkBoxDmAny->isChecked())
        timer->day = toBcd(days);
}

void aevents_clock_set_widget::hourAnyChange(bool any)
{
    hourChange(any ? AnyValue : offeredValue(spinBoxHour));
}

void aevents_clock_set_widget::hourChange(int hour)
{
    timer_entry_class *timer = record();
    if (timer && ((hour >= 0 && hour <= 23) || hour == AnyValue))
        timer->hour = toBcd(hour);
    emit changed();
}

void aevents_clock_set_widget::minAnyChange(bool any)
{
    minChange(any ? AnyValue : offeredValue(spinBoxMin));
}

void aevents_clock_set_widget::minChange(int minute)
{
    timer_entry_class *timer = record();
    if (timer && ((minute >= 0 && minute <= 59) || minute == AnyValue))
        timer->minute = toBcd(minute);
    emit changed();
}

void aevents_clock_set_widget::dOWAnyChange(bool any)
{
    dOWChange(any ? AnyValue : comboBoxDw->currentIndex());
}

void aevents_clock_set_widget::dOWChange(int index)
{
    timer_entry_class *timer = record();
    if (timer) {
        if (index >= 0 && index < DaysOfWeek)
            timer->weekDay = u8(index + 1);
        else if (index == AnyValue)
            timer->weekDay = timer_entry_class::Any;
    }
    emit changed();
}

void aevents_clock_set_widget::dOMAnyChange(bool any)
{
    dOMChange(any ? AnyValue : offeredValue(spinBoxDm));
}

void aevents_clock_set_widget::dOMChange(int day)
{
    timer_entry_class *timer = record();
    if (timer && ((day >= 1 && day <= 31) || day == AnyValue))
        timer->day = toBcd(day);
    emit changed();
}

void aevents_clock_set_widget::mAnyChange(bool any)
{
    mChange(any ? AnyValue : offeredValue(spinBoxM));
}

void aevents_clock_set_widget::mChange(int month)
{
    timer_entry_class *timer = record();
    if (timer && ((month >= 1 && month <= 12) || month == AnyValue)) {
        timer->month = toBcd(month);
        fixDayRange();
    }
    emit changed();
}

void aevents_clock_set_widget::yAnyChange(bool any)
{
    yChange(any ? AnyValue : offeredValue(spinBoxY));
}

void aevents_clock_set_widget::yChange(int year)
{
    timer_entry_class *timer = record();
    if (timer && year >= 0 && year <= 9999) {
        // The controller keeps the year within its century.
        timer->year = year == AnyValue ? timer_entry_class::Any : toBcd(year % 100);
        fixDayRange();
    }
    emit changed();
}

void aevents_clock_set_widget::clearAll(bool)
{
    QCheckBox *const boxes[] = {checkBoxMAny, checkBoxDmAny, checkBoxMinAny, checkBoxHourAny, checkBoxDwAny, checkBoxYAny};
    for (QCheckBox *box : boxes) {
        if (!box->isChecked())
            box->click();
    }
}
