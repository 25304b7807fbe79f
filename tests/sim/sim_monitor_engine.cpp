/*
 * Answers MONITOR and READ_DMX_OUTPUT requests. Input states come back in the control reply
 * itself, while DMX values and the internal-states report are queued for a single bulk read by
 * offer, which raises DONE at once or after dataReadyAfterMs. The ReportLength command both offers
 * the report and returns the length announced for it, which may differ from the bytes offered. The
 * number of DMX values follows the firmware version unless dmxValueCount is set, and in live mode
 * the values come from the live engine.
 */
#include "tests/sim/sim_monitor_engine.h"

#include "link/usb_backend_interface.h"
#include "tests/sim/sim_device.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/sim/sim_frame.h"
#include "tests/sim/sim_live_engine.h"

#include <QtEndian>

#include <tuple>

using namespace sim_protocol;

namespace {

// The DMX frame carries the read request's code; the host does not look at its header.
constexpr u8 DmxFrameCommand = request::ReadDmxOutput;

} // namespace

// The report starts as 64 bytes: 16 whole words summing to zero.
sim_monitor_engine::sim_monitor_engine()
    : internalStates(makeReport(64))
{
}

QList<u8> sim_monitor_engine::requests() const
{
    return {request::Monitor, request::ReadDmxOutput};
}

// The whole words are little-endian (i + 1) * 0x01030507, the last whole word being 0 - sum so all
// whole words wrap to zero. Length 10: word 0 is 0x01030507, word 1 is 0xFEFCFAF9, bytes 8 and 9
// stay 0xAB. Length 3 has no whole word and stays all 0xAB.
QByteArray sim_monitor_engine::makeReport(int length)
{
    QByteArray report(length, char(0xAB));
    const int words = length / 4;
    u32 sum = 0;
    // Stops one word short so the last whole word is left for the balancing value.
    for (int i = 0; i + 1 < words; ++i) {
        const u32 word = u32(i + 1) * 0x01030507u;
        qToLittleEndian<u32>(word, report.data() + 4 * i);
        sum += word;
    }
    if (words > 0)
        qToLittleEndian<u32>(0u - sum, report.data() + 4 * (words - 1));
    return report;
}

int sim_monitor_engine::dmxValuesSent(const sim_device &device) const
{
    // A positive count overrides the version rule; zero or a negative count uses it.
    if (dmxValueCount > 0)
        return dmxValueCount;
    // Compared as tuples, so 3.00.0011 and anything later send DmxValues, while 3.00.0009 sends
    // DmxValuesOlder.
    const bool newer = std::make_tuple(int(device.firmwareMajor), int(device.firmwareMinor), int(device.firmwareBuild))
        >= std::make_tuple(3, 0, 11);
    return newer ? monitor::DmxValues : monitor::DmxValuesOlder;
}

QByteArray sim_monitor_engine::outputLevels(const sim_device &device) const
{
    // In live mode the outputs show the levels the host sent last.
    const auto *live = device.findEngine<sim_live_engine>();
    // Both the live engine and the Live status bit are needed; otherwise dmxOutput is used even
    // while a live engine exists.
    if (live && (device.status & status::Live))
        return live->levels.left(DmxChannels);
    return QByteArray(reinterpret_cast<const char *>(dmxOutput.data()), DmxChannels);
}

void sim_monitor_engine::offer(sim_device &device, const QByteArray &bytes)
{
    device.beginOperation();
    // A new read replaces whatever the host left unread.
    device.bulkInQueue.clear();
    device.bulkInQueue.enqueue(bytes);
    // A zero or negative delay raises DONE within the request itself.
    if (dataReadyAfterMs <= 0) {
        device.status |= status::Done;
        return;
    }
    sim_device *d = &device;
    device.at(device.nowMs + dataReadyAfterMs, [d] { d->status |= status::Done; });
}

int sim_monitor_engine::control(sim_device &device, const sim_setup &setup, u8 *data)
{
    switch (setup.request()) {
    case request::Monitor:
        return monitorCommand(device, setup, data);
    case request::ReadDmxOutput: {
        if (!expect(device, setup, false, 0))
            return usb_error::Pipe;
        // A count above the available levels just sends them all, since left stops at the end.
        offer(device, sim_frame::make(DmxFrameCommand, 0, 0, outputLevels(device).left(dmxValuesSent(device))).bytes());
        return 0;
    }
    }
    return usb_error::Pipe;
}

int sim_monitor_engine::monitorCommand(sim_device &device, const sim_setup &setup, u8 *data)
{
    switch (setup.value()) {
    case monitor::InputStates:
        if (!expect(device, setup, true, monitor::InputStatesSize))
            return usb_error::Pipe;
        // Three bytes, lowest first, carry the 24 inputs: 0x000105 goes out as 05 01 00; bits
        // above 23 are not sent.
        data[0] = u8(inputStates);
        data[1] = u8(inputStates >> 8);
        data[2] = u8(inputStates >> 16);
        return 3;
    case monitor::Start:
    case monitor::Stop:
        if (!expect(device, setup, false, 0))
            return usb_error::Pipe;
        monitoring = setup.value() == monitor::Start;
        return 0;
    case monitor::ReportLength: {
        if (!expect(device, setup, true, monitor::ReportLengthSize))
            return usb_error::Pipe;
        // Length sent little-endian in two bytes; the offered report is always internalStates in
        // full, whatever is announced.
        const int length = announcedLength >= 0 ? announcedLength : int(internalStates.size());
        offer(device, internalStates);
        data[0] = u8(length);
        data[1] = u8(length >> 8);
        return 2;
    }
    }
    // An unknown MONITOR command is stalled and recorded.
    device.problems << QStringLiteral("MONITOR command %1").arg(setup.value());
    return usb_error::Pipe;
}
