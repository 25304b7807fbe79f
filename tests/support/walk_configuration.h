#pragma once

#include <QString>

class controller_configuration_class;

// The configuration the walk through the window starts from: the fully populated one, with
// every field the walk shows first or last at an edge of what its editor takes: the longest
// descriptions (with the XML escapes, a two-byte letter, quotes and a line break), the
// longest and infinite times, actions of every type with daytime and state limits on the
// first and last event of every page, chained programs and break times, sequences whose
// delays are the shortest and longest, sun delays, timers and DMX output settings at their
// ends. Deterministic, and in the form a load gives it.
void walkConfiguration(controller_configuration_class &c);

// A description of `length` characters for an item of `group`: the escapes, "ą", quotes
// and line breaks (held as a configuration holds them), different for every index.
QString edgeDescription(const char *group, int index, int length);
