// The walk through the Settings page of the descriptions: the categories of the settings
// and the objects, up to the timers. The page's lists are the longest of the window, so it
// has two tests, meeting at the delays: tst_walk_descriptions_events walks the rest.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has.
#include "app/gui_class.h"
#include "settings/asettings_descs_widget.h"
#include "tests/support/editor_walk.h"
#include "tests/support/walk_test.h"

#include <QComboBox>
#include <QtTest>

class tst_walk_descriptions : public walk_test
{
    Q_OBJECT

public:
    tst_walk_descriptions() : walk_test({"settings-descriptions"}) {}

protected:
    void prepare() override
    {
        const int delays = walk->window().descsPage->categoryCombo->findText(QStringLiteral("Delays"), Qt::MatchStartsWith);
        QVERIFY(delays > 0);
        walk->categoryRange = {0, delays};
    }
};

QTEST_MAIN(tst_walk_descriptions)
#include "tst_walk_descriptions.moc"
