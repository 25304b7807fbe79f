// The walk through the Settings page of the descriptions, every category of it.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has; the page has a test of its own, its lists being the longest of the window.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_descriptions : public walk_test
{
    Q_OBJECT

public:
    tst_walk_descriptions() : walk_test({"settings-descriptions"}) {}
};

QTEST_MAIN(tst_walk_descriptions)
#include "tst_walk_descriptions.moc"
