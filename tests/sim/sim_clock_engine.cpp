#include "tests/sim/sim_clock_engine.h"

#include "link/usb_backend_interface.h"
#include "tests/sim/sim_device.h"
#include "tests/sim/sim_device_protocol.h"

#include <QDateTime>

#include <algorithm>

using namespace sim_protocol;

namespace {

constexpr int RecordSize = ClockRecordSize;

// A BCD byte's number, or -1 when a nibble is no digit.
int fromBcd(u8 b)
{
    return (b >> 4) > 9 || (b & 0x0F) > 9 ? -1 : 10 * (b >> 4) + (b & 0x0F);
}

u8 toBcd(int v)
{
    return u8(((v / 10) << 4) | (v % 10));
}

// A field of the record within its mask, the other bits of its byte kept.
void setField(u8 &byte, u8 mask, u8 value)
{
    byte = u8((byte & ~mask) | (value & mask));
}

// The record's date and time (kept in UTC, so no zone's clock change shifts it), or an
// invalid one when a field is no BCD number or the date does not exist.
QDateTime recordTime(const u8 *record)
{
    using namespace clock_record;
    const int second = fromBcd(record[Seconds] & SecondsMask);
    const int minute = fromBcd(record[Minutes] & MinutesMask);
    const int hour = fromBcd(record[Hours] & HoursMask);
    const int day = fromBcd(record[Day] & DayMask);
    const int month = fromBcd(record[Month] & MonthMask);
    const int year = fromBcd(record[Year]);
    const QDate date(2000 + year, month, day);
    const QTime time(hour, minute, second);
    if (second < 0 || minute < 0 || hour < 0 || day < 0 || month < 0 || year < 0 || !date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

QList<u8> sim_clock_engine::requests() const
{
    return {request::ReadClock, request::SetClock, request::ClockCalibration};
}

void sim_clock_engine::runOn(qint64 nowMs)
{
    using namespace clock_record;
    if (recordAtMs < 0) {
        recordAtMs = nowMs;
        return;
    }
    const qint64 seconds = (nowMs - recordAtMs) / 1000;
    if (seconds <= 0)
        return;
    recordAtMs += seconds * 1000;
    const QDateTime was = recordTime(record);
    if (!was.isValid())
        return;
    const QDateTime now = was.addSecs(seconds);
    setField(record[Seconds], SecondsMask, toBcd(now.time().second()));
    setField(record[Minutes], MinutesMask, toBcd(now.time().minute()));
    setField(record[Hours], HoursMask, toBcd(now.time().hour()));
    setField(record[Day], DayMask, toBcd(now.date().day()));
    setField(record[Month], MonthMask, toBcd(now.date().month()));
    record[Year] = toBcd(now.date().year() % 100);
    // The day of the week is a counter of its own: it moves on with the days.
    const int dayOfWeek = record[DayOfWeek] & DayOfWeekMask;
    if (dayOfWeek >= 1 && dayOfWeek <= 7) {
        const qint64 days = was.date().daysTo(now.date());
        setField(record[DayOfWeek], DayOfWeekMask, u8((dayOfWeek - 1 + days % 7) % 7 + 1));
    }
}

int sim_clock_engine::control(sim_device &device, const sim_setup &setup, u8 *data)
{
    switch (setup.request()) {
    case request::ReadClock:
        if (!expect(device, setup, true, RecordSize) || readStalls)
            return usb_error::Pipe;
        runOn(device.nowMs);
        std::copy_n(record, std::min(int(setup.wLength()), RecordSize), data);
        return std::min(int(setup.wLength()), RecordSize);
    case request::SetClock:
        if (!expect(device, setup, false, RecordSize))
            return usb_error::Pipe;
        setRecords << QByteArray(reinterpret_cast<const char *>(data), setup.wLength());
        // The date and time are taken; the calibration keeps its own request.
        std::copy_n(data, std::min(int(setup.wLength()), CalibrationByte), record);
        recordAtMs = device.nowMs;
        return setup.wLength();
    case request::ClockCalibration:
        if (!expect(device, setup, false, 0))
            return usb_error::Pipe;
        if (setup.value() > MaxCalibrationCode) {
            device.problems << QStringLiteral("calibration code 0x%1").arg(setup.value(), 0, 16);
            return usb_error::Pipe;
        }
        calibrationCodes << setup.value();
        record[CalibrationByte] = u8(setup.value());
        return 0;
    }
    return usb_error::Pipe;
}
