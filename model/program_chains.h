#pragma once

#include "model/image_layout.h"
#include "model/types.h"

#include <bitset>

class controller_configuration_class;

// The chained events of the programs: the event each program fires when it ends, one word a
// program in the image. A program chained to the end of a delay uses that delay as a timer
// of its own, so no sequence may take the delay for a step while the chain names it.
//
// Only ordinary programs count: a program number that an extra entry holds keeps no chain
// (the store writes none there when it packs the programs).
namespace program_chains {

// The delays whose end some ordinary program chains to.
std::bitset<image_layout::DelayCount> chainedDelays(const controller_configuration_class &c);
// Every ordinary program chained to the end of `delay` chains to nothing from now on.
void unchainDelay(controller_configuration_class &c, u32 delay);

} // namespace program_chains
