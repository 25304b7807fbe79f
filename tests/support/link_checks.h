#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class kd620_controller_class;
class sim_device;
struct sim_firmware_fixture;
struct sim_link_fixture;

// Checks shared by the link tests of a controller that was lost on the way (QtTest
// macros: a failed check marks the running test failed).

// The connection has ended as a disconnect ends it: no mode, the serial and firmware texts
// blanked, one setConnectionStatus(false) (or, with `announcements`, that many).
void verifyConnectionEnded(sim_link_fixture &f, int announcements = 1);
// The controller, back as its firmware a few seconds later, is connected again by a plain
// connect, as ever.
void verifyConnectsAgain(sim_link_fixture &f);

// What reached device `n` of the bus beyond the device searches reading it (opened, its
// model code and serial number read, closed again): the log texts, in order. Empty for a
// controller the link never took.
QStringList beyondSearches(const sim_link_fixture &f, int n);

// Another controller, waiting in its loader, plugged in beside device 1 (the controller
// connected or chosen): the bus tells its place only where it tells device 1's, and the
// device search meets it before device 1 when `metFirst`.
sim_device &plugInAnothersLoader(sim_link_fixture &f, const QString &serial, bool metFirst);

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

Q_DECLARE_METATYPE(log_entry_finder)

// A firmware operation as the tests of every stage run it: what it does with the
// controller and a file (an upgrade, a verification), what readies a fresh fixture for it
// (may be empty), and the box a whole run ends with.
struct firmware_run {
    std::function<void(kd620_controller_class &, const QString &file)> operation;
    std::function<void(sim_firmware_fixture &)> prepare;
    QString done;
};

// The columns of a table of stages the controller leaves before: "fromLoader" (the loader
// runs before the operation), "stage" (a log_entry_finder: in a whole run's log, the entry
// the controller leaves before), "boxes" and "announcements" (of the lost connection).
void addLeavingStageColumns();

// The controller unplugged just before `stage` of a firmware run on the whole file, from
// normal mode or (`fromLoader`) with the loader running. Each run stands on a fresh fixture
// in `f` (the one before must have seen no protocol problem): a whole run, which ends with
// its own box and in whose log `stage` finds the entry, then the run that loses the
// controller, which shows `boxes`. The connection has then ended as a disconnect ends it
// (a connect that finds the controller gone at its mode check announces the end from each
// of its steps that saw it: `announcements`), and a connect finds the controller again once
// it is back.
void verifyControllerLeavesAt(std::unique_ptr<sim_firmware_fixture> &f, const firmware_run &run, bool fromLoader,
                              const log_entry_finder &stage, const QStringList &boxes, int announcements);
