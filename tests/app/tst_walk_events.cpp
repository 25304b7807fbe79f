// The walk through the Events pages: every editor given the focus and left, untouched and
// typed into, by every way out a user has.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_events : public walk_test
{
    Q_OBJECT

public:
    tst_walk_events() : walk_test({"events-inputs", "events-clock", "events-internal", "events-delays", "events-remote", "events-dmx-output"}) {}
};

QTEST_MAIN(tst_walk_events)
#include "tst_walk_events.moc"
