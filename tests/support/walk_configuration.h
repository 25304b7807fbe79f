#pragma once

#include <QString>

class controller_configuration_class;

// Where the fields a configuration holds once (the start-up time, the location, the output
// channel limit, the mark between frames, the DMX output events range, ...) stand: every
// one at the lowest its editor takes, or every one at the highest. A page showing them is
// walked on each in one walk test or another.
enum class single_fields { Lowest, Highest };

// The configuration the walk through the window starts from: the fully populated one, with
// every field the walk shows at an end of what its editor takes, the lowest in one place
// and the highest in another: of a repeated field, the first item's and the last item's
// (the first and last scene, mask, program and its steps, timer, input, DMX output channel
// and event of every page); of a single field, as `singles` says. With the longest
// descriptions (with the XML escapes, a two-byte letter, quotes and a line break), actions
// of every type with daytime and state limits on the first and last event of every page,
// chained programs and break times, sequences whose delays are the shortest and longest,
// and a delay of its own, defined, on the last row of the delays. Consistent, as a user
// could have made it; deterministic, and in the form a load gives it.
void walkConfiguration(controller_configuration_class &c, single_fields singles = single_fields::Lowest);

// A description of `length` characters for an item of `group`: the escapes, "ą", quotes
// and line breaks (held as a configuration holds them), different for every index.
QString edgeDescription(const char *group, int index, int length);
