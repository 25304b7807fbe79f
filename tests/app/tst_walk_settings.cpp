// The walk through the Settings pages of the inputs, the DMX output and the remote control.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has; a test per page or two lets ctest run the walks side by side.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_settings : public walk_test
{
    Q_OBJECT

public:
    tst_walk_settings() : walk_test({"settings-inputs", "settings-dmx-output", "settings-remote"}) {}
};

QTEST_MAIN(tst_walk_settings)
#include "tst_walk_settings.moc"
