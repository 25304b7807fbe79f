#pragma once

#include "model/types.h"
#include "tests/sim/sim_engine.h"

#include <QByteArray>
#include <QList>

// The real-time clock: the 8-byte BCD clock record (read and set) and its calibration. The
// clock runs on the device's time (virtual in the tests, real in varidex625-sim) from the
// moment it was set or first read: read twice a minute apart, it has moved on a minute.
class sim_clock_engine : public sim_engine
{
public:
    QList<u8> requests() const override;
    int control(sim_device &device, const sim_setup &setup, u8 *data) override;

    // The clock at the moment recordAtMs: seconds, minutes, hours, day of the week, day,
    // month (with the daylight-saving bits), year - 2000, calibration. Thursday 31.12.2026
    // 23:59:30, no daylight saving, calibration +5, when first read. A test that writes it
    // sets the clock as it was at its last read or set.
    u8 record[8] = {0x30, 0x59, 0x23, 0x04, 0x31, 0x12, 0x26, 0x25};
    // The device time (ms) the record holds the clock of; -1 until the clock is first read
    // or set, which starts it.
    qint64 recordAtMs = -1;
    // A clock that does not answer: every read stalls.
    bool readStalls = false;
    // Every record the host set, and every calibration code it sent, in order.
    QList<QByteArray> setRecords;
    QList<int> calibrationCodes;

    // Brings the record on to the device time nowMs, whole seconds at a time (the part of a
    // second left over counts towards the next). A record that holds no valid date and time
    // stands still.
    void runOn(qint64 nowMs);
};
