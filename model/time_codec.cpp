/*
 * Converts between QTime values and counts of tenths of a second since midnight.
 */
#include "model/time_codec.h"

#include "model/delay_entry_class.h"

int timeToTenths(QTime t)
{
    if (!t.isValid())
        return 0;
    // For example, 01:02:03.456 gives 36000 + 1200 + 30 + 4 = 37234.
    return t.hour() * 36000 + t.minute() * 600 + t.second() * 10 + t.msec() / 100;
}

QTime tenthsToTime(u32 n)
{
    const u32 hour = n / 36000;
    // 864000 tenths, one full day, is the first count refused.
    if (hour >= 24)
        return QTime();
    return QTime(int(hour), int((n % 36000) / 600), int((n % 600) / 10), int((n % 10) * 100));
}

QTime delayShownTime(u32 n)
{
    return n == delay_entry_class::WholeDay ? QTime(23, 59, 59, 900) : tenthsToTime(n);
}

u16 timeToTenths16(QTime t)
{
    const int tenths = timeToTenths(t);
    return tenths > 0xFFFF ? u16(0xFFFF) : u16(tenths);
}
