/*
 * Reads and clears the chained events of the ordinary programs in the configuration image.
 * chainedDelays collects the delays that some program chains to, and unchainDelay makes every
 * chain naming a given delay's end name none.
 */
#include "model/program_chains.h"

#include "model/controller_configuration_class.h"
#include "model/event_code.h"
#include "model/image_access.h"
#include "model/program_step_record.h"

using namespace image_layout;

std::bitset<DelayCount> program_chains::chainedDelays(const controller_configuration_class &c)
{
    std::bitset<DelayCount> chained;
    const u32 programs = ordinaryProgramCount(c.extraEntries);
    for (u32 p = 0; p < programs; ++p) {
        const u32 code = readU16(c.confData, programChainedEvent(p));
        // A code in [EventDelay, EventDelay + DelayCount) names a delay by its offset: EventDelay
        // + 3 marks delay 3.
        if (code >= EventDelay && code < EventDelay + DelayCount)
            chained.set(code - EventDelay);
    }
    return chained;
}

void program_chains::unchainDelay(controller_configuration_class &c, u32 delay)
{
    // An out-of-range delay changes nothing.
    if (delay >= DelayCount)
        return;
    const u32 programs = ordinaryProgramCount(c.extraEntries);
    for (u32 p = 0; p < programs; ++p) {
        if (readU16(c.confData, programChainedEvent(p)) == delayEndEvent(delay))
            writeU16(c.confData, programChainedEvent(p), program_tables::NoChainedEvent);
    }
}
