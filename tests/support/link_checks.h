#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct sim_link_fixture;

// Checks shared by the link tests of a controller that was lost on the way (QtTest
// macros: a failed check marks the running test failed).

// The connection has ended as a disconnect ends it: no mode, the serial and firmware texts
// blanked, one setConnectionStatus(false) (or, with `announcements`, that many).
void verifyConnectionEnded(sim_link_fixture &f, int announcements = 1);
// The controller, back as its firmware a few seconds later, is connected again by a plain
// connect, as ever.
void verifyConnectsAgain(sim_link_fixture &f);

// Unplugs device 1 just before log entry `operation` (counted in the current log), once: it
// is gone from the bus, and nothing it had scheduled (the end of a restart) brings it back.
void unplugBefore(sim_link_fixture &f, int operation);

// Picks a log entry out of a whole operation's log: its index, -1 when there is none.
using log_entry_finder = std::function<int(const QStringList &)>;
// The entry `offset` after the `occurrence`-th one that begins with `start` (the last such
// entry for occurrence -1).
log_entry_finder entryAt(const QString &start, int occurrence = 1, int offset = 0);
// The log's last entry.
log_entry_finder lastEntry();
