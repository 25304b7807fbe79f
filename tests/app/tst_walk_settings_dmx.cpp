// The walk through the Settings page of the DMX output once more, on the configuration
// whose single fields stand at their highest: the output channel limit, the mark between
// frames and the range of the DMX output events at the other end of what the walk of the
// Settings pages shows, and the last channel triggered at the highest levels.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_settings_dmx : public walk_test
{
    Q_OBJECT

public:
    tst_walk_settings_dmx() : walk_test({"settings-dmx-output"}, single_fields::Highest) {}
};

QTEST_MAIN(tst_walk_settings_dmx)
#include "tst_walk_settings_dmx.moc"
