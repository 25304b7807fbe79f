// The walk through the Scenes and Masks pages: every editor given the focus and left, untouched and
// typed into, by every way out a user has.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_scenes : public walk_test
{
    Q_OBJECT

public:
    tst_walk_scenes() : walk_test({"scenes", "masks"}) {}
};

QTEST_MAIN(tst_walk_scenes)
#include "tst_walk_scenes.moc"
