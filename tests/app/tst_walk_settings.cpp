// The walk through the Settings pages: every editor given the focus and left, untouched and
// typed into, by every way out a user has.
#include "tests/support/walk_test.h"

#include <QtTest>

class tst_walk_settings : public walk_test
{
    Q_OBJECT

public:
    tst_walk_settings() : walk_test({"settings-inputs", "settings-dmx-output", "settings-remote", "settings-descriptions", "settings-other"}) {}
};

QTEST_MAIN(tst_walk_settings)
#include "tst_walk_settings.moc"
