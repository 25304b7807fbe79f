// The walk through the Programs and Sequences pages: every editor given the focus and left, untouched and
// typed into, by every way out a user has.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_programs : public walk_test
{
    Q_OBJECT

public:
    tst_walk_programs() : walk_test({"programs", "sequences"}) {}
};

QTEST_MAIN(tst_walk_programs)
#include "tst_walk_programs.moc"
