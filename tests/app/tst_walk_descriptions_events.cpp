// The walk through the Settings page of the descriptions: the categories of the delays, the
// sequences and the events. The page's lists are the longest of the window, so it has two
// tests, meeting at the delays: tst_walk_descriptions walks the categories before them.
// Every editor is given the focus and left, untouched and typed into, by every way out a
// user has.
#include "app/gui_class.h"
#include "settings/asettings_descs_widget.h"
#include "tests/support/editor_walk.h"
#include "tests/support/walk_test.h"

#include <QComboBox>
#include <QtTest>

#include <limits>

class tst_walk_descriptions_events : public walk_test
{
    Q_OBJECT

public:
    tst_walk_descriptions_events() : walk_test({"settings-descriptions"}) {}

protected:
    void prepare() override
    {
        const int delays = walk->window().descsPage->categoryCombo->findText(QStringLiteral("Delays"), Qt::MatchStartsWith);
        QVERIFY(delays > 0);
        walk->categoryRange = {delays, std::numeric_limits<int>::max()};
    }
};

QTEST_MAIN(tst_walk_descriptions_events)
#include "tst_walk_descriptions_events.moc"
