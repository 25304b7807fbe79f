// The walk through the Events page of the DMX output.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has; a test per page or two lets ctest run the walks side by side.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_event_dmx_output : public walk_test
{
    Q_OBJECT

public:
    tst_walk_event_dmx_output() : walk_test({"events-dmx-output"}) {}
};

QTEST_MAIN(tst_walk_event_dmx_output)
#include "tst_walk_event_dmx_output.moc"
