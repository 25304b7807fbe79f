// The walk through the Events pages of the inputs and the remote-control keys.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has; a test per page or two lets ctest run the walks side by side.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_event_inputs : public walk_test
{
    Q_OBJECT

public:
    tst_walk_event_inputs() : walk_test({"events-inputs", "events-remote"}) {}
};

QTEST_MAIN(tst_walk_event_inputs)
#include "tst_walk_event_inputs.moc"
