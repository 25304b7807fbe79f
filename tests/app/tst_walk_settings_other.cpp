// The walk through the Settings page of the other settings.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has; a test per page or two lets ctest run the walks side by side.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_settings_other : public walk_test
{
    Q_OBJECT

public:
    tst_walk_settings_other() : walk_test({"settings-other"}) {}
};

QTEST_MAIN(tst_walk_settings_other)
#include "tst_walk_settings_other.moc"
