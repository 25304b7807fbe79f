/*
 * Simulates the controller's loader requests. An upgrade announcement opens the bulk-out path to
 * takeFrame, which checks each firmware frame against the flash block table, copies it into the
 * flash and marks it written after writeMs. A block read offers that flash block back as one frame
 * after readMs. Unfreeze in the loader hands the device back to the firmware, which takes the
 * upgrade's version only when every announced frame has been written. The frame counters and
 * upgradeWritten are shared by announceUpgrade, the delayed write in takeFrame and unfreeze, so an
 * announcement must come before its frames.
 */
#include "tests/sim/sim_loader_engine.h"

#include "link/usb_backend_interface.h"
#include "tests/sim/sim_device.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/sim/sim_mode_engine.h"

using namespace sim_protocol;

namespace {

// Exact match on a block's start offset (relative to FlashBase): an offset inside a block but not
// at its start finds nothing.
const flash_block *blockAt(u32 address)
{
    for (const flash_block &b : FlashBlocks) {
        if (b.address == address)
            return &b;
    }
    return nullptr;
}

} // namespace

QList<u8> sim_loader_engine::requests() const
{
    return {request::FirmwareUpgrade, request::FirmwareReadBlock, request::Unfreeze};
}

// Unfreeze is looked at first because it is answered outside the loader too, where it goes to the
// mode engine; the other loader requests are stalled in the firmware.
int sim_loader_engine::control(sim_device &device, const sim_setup &setup, u8 *data)
{
    if (setup.request() == request::Unfreeze)
        return unfreeze(device, setup, data);
    // The firmware does not know the loader's requests: a host that sends them has taken
    // the firmware for the loader.
    if (!device.inLoader) {
        device.problems << QStringLiteral("%1 to the firmware, not the loader").arg(requestName(setup.request()));
        return usb_error::Pipe;
    }
    // A setup that does not match what expect is given here is stalled before either request acts.
    if (!expect(device, setup, false, 0))
        return usb_error::Pipe;
    if (setup.request() == request::FirmwareUpgrade)
        return announceUpgrade(device, setup);
    return offerBlock(device, setup);
}

int sim_loader_engine::announceUpgrade(sim_device &device, const sim_setup &setup)
{
    // The value is the number of frames to come, 1 to FlashBlockCount: 5 with UpgradeIndex passes,
    // while 0 or a wrong index stalls and changes nothing.
    if (setup.index() != UpgradeIndex || setup.value() < 1 || setup.value() > FlashBlockCount) {
        device.problems << QStringLiteral("FIRMWARE_UPGRADE with %1 blocks, index 0x%2")
                               .arg(setup.value())
                               .arg(setup.index(), 0, 16);
        return usb_error::Pipe;
    }
    device.beginOperation();
    // A new announcement restarts the count and clears upgradeWritten, so an upgrade cut short
    // after an earlier complete one leaves the running version as it was.
    framesAnnounced = setup.value();
    framesTakenSinceAnnounce = 0;
    upgradeWritten = false;
    // From here on every bulk-out frame goes to takeFrame; the sink holds this engine and the
    // device by reference.
    device.bulkOutSink = [this, &device](const QByteArray &bytes) { return takeFrame(device, bytes); };
    device.status |= status::Ready;
    return 0;
}

int sim_loader_engine::takeFrame(sim_device &device, const QByteArray &bytes)
{
    // With 5 announced, the sixth frame times out; so does any frame once the device has left the
    // loader.
    if (framesTakenSinceAnnounce == framesAnnounced || !device.inLoader) {
        device.problems << QStringLiteral("a firmware frame beyond the %1 announced").arg(framesAnnounced);
        return usb_error::Timeout;
    }
    // The count grows before parsing, so a refused frame still uses up one announced slot.
    ++framesTakenSinceAnnounce;
    device.beginOperation();
    const sim_frame frame = sim_frame::parse(bytes);
    // Frames carry absolute addresses; subtracting FlashBase gives the offset the block table
    // uses.
    const flash_block *block = frame.valid ? blockAt(frame.address - FlashBase) : nullptr;
    // A refused frame sets FAILED but still reports all its bytes taken, so the bulk transfer
    // succeeds and the host learns of the refusal only from the status.
    if (!block || frame.command != frame_command::Firmware || frame.data.size() != block->size) {
        device.problems << QStringLiteral("firmware frame refused: %1 bytes").arg(bytes.size());
        device.status |= status::Failed;
        return int(bytes.size());
    }
    framesTaken << frame;
    // The frame's size equals the block's, so the flash keeps its length.
    flash.replace(int(block->address), block->size, frame.data);
    // Each scripted reply gets the Loader bit added to the bits given for this sub code.
    for (u32 bits : statusAfterFrame.value(frame.sub))
        device.statusScript.enqueue(status::Loader | bits);
    device.status |= status::Busy;
    // With writeMs -1 BUSY stays, DONE never comes and the upgrade never counts as written.
    if (writeMs >= 0) {
        sim_device *d = &device;
        // Taken now, not when the timer fires, because later frames move the count on.
        const bool last = framesTakenSinceAnnounce == framesAnnounced;
        device.at(device.nowMs + writeMs, [this, d, last] {
            d->status = (d->status & ~u32(status::Busy)) | status::Done;
            // Only the write of the last announced frame sets the flag; the || keeps it set once
            // set.
            upgradeWritten = upgradeWritten || last;
        });
    }
    return int(bytes.size());
}

int sim_loader_engine::offerBlock(sim_device &device, const sim_setup &setup)
{
    // The index is a page number: index times FlashPage must be a block's start offset, and
    // exactly one block may be asked for.
    const flash_block *block = blockAt(u32(setup.index()) * FlashPage);
    if (!block || setup.value() != 1) {
        device.problems << QStringLiteral("FIRMWARE_READ_BLOCK of %1 at 0x%2 00")
                               .arg(setup.value())
                               .arg(setup.index(), 0, 16);
        return usb_error::Pipe;
    }
    device.beginOperation();
    device.bulkInQueue.clear();  // only the block asked for last is offered
    // The read-back frame carries the request's code; the host looks only at its checksum.
    const QByteArray frame = sim_frame::make(request::FirmwareReadBlock, 0, FlashBase + block->address,
                                             flash.mid(int(block->address), block->size))
                                 .bytes();
    // With readMs -1 nothing is offered, so the host's bulk read finds an empty queue and times
    // out.
    if (readMs < 0)
        return 0;
    sim_device *d = &device;
    // The frame is built at the request, so flash changed during the delay does not show in it.
    device.at(device.nowMs + readMs, [d, frame] {
        d->bulkInQueue.enqueue(frame);
        d->status |= status::Done;
    });
    return 0;
}

int sim_loader_engine::unfreeze(sim_device &device, const sim_setup &setup, u8 *data)
{
    // In the firmware, or with a loader that stays, Unfreeze is the mode engine's ordinary
    // request.
    if (!device.inLoader || !startsFirmwareOnUnfreeze)
        return device.findEngine<sim_mode_engine>()->control(device, setup, data);
    if (!expect(device, setup, false, 0))
        return usb_error::Pipe;
    // Already on its way to the firmware: acknowledged again, nothing more.
    if (device.leaving)
        return 0;
    sim_device *d = &device;
    device.leaveAndReturn(firmwareStartMs, [this, d] {
        d->reappear();
        d->inLoader = false;
        d->status = 0;
        // The version changes only when both the upgrade is complete and a version is set;
        // clearing the flag means the next start needs a new complete upgrade.
        if (upgradeWritten && upgradeVersion) {
            d->firmwareMajor = upgradeVersion->major;
            d->firmwareMinor = upgradeVersion->minor;
            d->firmwareBuild = upgradeVersion->build;
        }
        upgradeWritten = false;
    });
    return 0;
}
