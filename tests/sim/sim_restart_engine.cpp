/*
 * Answers RESTART: the device leaves the bus for restartVanishMs and comes back either in its
 * loader or in its firmware, where the Loader status bit stays set until restartLoaderMs after its
 * return.
 */
#include "tests/sim/sim_restart_engine.h"

#include "link/usb_backend_interface.h"
#include "tests/sim/sim_device.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/sim/sim_live_engine.h"

using namespace sim_protocol;

QList<u8> sim_restart_engine::requests() const
{
    return {request::Restart};
}

int sim_restart_engine::control(sim_device &device, const sim_setup &setup, u8 *)
{
    if (!expect(device, setup, false, 0))
        return usb_error::Pipe;
    // A restart from within the loader returns to the firmware, and the flag is cleared on every
    // restart, so each entry into the loader needs it set anew.
    const bool intoLoader = device.restartIntoLoader && !device.inLoader;
    device.restartIntoLoader = false;

    sim_device *d = &device;
    const qint64 back = device.leaveAndReturn(device.restartVanishMs, [d, intoLoader] {
        d->reappear();
        d->inLoader = intoLoader;
        d->status = 0;  // normal mode, not frozen, no operation under way
        // Nothing shown live survives the restart.
        if (auto *live = d->findEngine<sim_live_engine>())
            live->levels.fill('\0');
        if (!intoLoader)
            d->status |= status::Loader;  // the restart is still pending
    });
    // A negative restartLoaderMs leaves the Loader bit set for good.
    if (!intoLoader && device.restartLoaderMs >= 0)
        device.at(back + device.restartLoaderMs, [d] { d->status &= ~u32(status::Loader); });
    return 0;
}
