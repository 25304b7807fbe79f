// The walk through the Masks page, with as many channels as the output takes (the
// configuration's single fields at their highest; the Scenes page shows the fewest).
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has; a test per page or two lets ctest run the walks side by side.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_masks : public walk_test
{
    Q_OBJECT

public:
    tst_walk_masks() : walk_test({"masks"}, single_fields::Highest) {}
};

QTEST_MAIN(tst_walk_masks)
#include "tst_walk_masks.moc"
