// The walk through the Events page of the internal events.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has; a test per page or two lets ctest run the walks side by side.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_event_internal : public walk_test
{
    Q_OBJECT

public:
    tst_walk_event_internal() : walk_test({"events-internal"}) {}
};

QTEST_MAIN(tst_walk_event_internal)
#include "tst_walk_event_internal.moc"
