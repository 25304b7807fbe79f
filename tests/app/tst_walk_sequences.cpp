// The walk through the Sequences page.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has; a test per page or two lets ctest run the walks side by side.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_sequences : public walk_test
{
    Q_OBJECT

public:
    tst_walk_sequences() : walk_test({"sequences"}) {}
};

QTEST_MAIN(tst_walk_sequences)
#include "tst_walk_sequences.moc"
