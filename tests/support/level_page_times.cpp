/*
 * Drives a level_settings_page's three time editors as a user would and checks what came of it.
 * timeEditor maps a level_time to its editor. verifyTypedTimes types each step and leaves the
 * edit, then compares the stored times and the boxes. verifyTimesRuleBoxes checks each box's text,
 * icon and parent. The stored values come through the caller's stored_times_reader, so the same
 * checks serve any page whose times the reader can fetch.
 */
#include "tests/support/level_page_times.h"

#include "model/time_codec.h"
#include "scenes/level_settings_page.h"
#include "tests/support/page_fixture.h"
#include "tests/support/time_typing.h"
#include "tests/support/window_activation.h"
#include "widgets/my_time_edit.h"

#include <QTableWidget>
#include <QtTest>

MyTimeEdit *timeEditor(level_settings_page *page, level_time which)
{
    switch (which) {
    case level_time::Rise: return page->riseTimeEdit;
    case level_time::Last: return page->lastTimeEdit;
    case level_time::Fall: return page->fallTimeEdit;
    }
    // Reached only for a value outside the three enumerators; each one the switch names returns
    // its editor.
    return nullptr;
}

void addTypedTimesColumns()
{
    QTest::addColumn<QList<typed_time>>("typed");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("boxes");
}

void verifyTypedTimes(page_fixture &f, level_settings_page *page, int item, const QList<typed_time> &typed,
                      const QList<int> &expected, int boxes, const stored_times_reader &storedTimes)
{
    QVERIFY(showActive(f.tabPage.get()));
    // The row is chosen before typing so the times land in scene `item`; the final currentScene
    // check shows that leaving an edit did not move it.
    page->sceneTable->setCurrentCell(item, 0);
    for (const typed_time &step : typed) {
        MyTimeEdit *editor = timeEditor(page, step.which);
        // A "down arrow" step has no keys and no leaving: it selects the tenths section and steps
        // it down once, so the checks that typing alone stores nothing are skipped for it.
        if (step.leave == QLatin1String("down arrow")) {
            editor->setFocus();
            editor->setSelectedSection(QDateTimeEdit::MSecSection);
            QTest::keyClick(editor, Qt::Key_Down);
            continue;
        }
        // Snapshots taken before typing, so that the keys alone are shown to change neither the
        // boxes nor the stored times.
        const QStringList boxesBefore = f.ui.messageTitles();
        const QList<int> before = storedTimes();
        typeIntoTimeEditor(editor, step.keys);
        QCOMPARE(f.ui.messageTitles(), boxesBefore);
        QCOMPARE(storedTimes(), before);
        // Any leave other than "tab" or "return" is taken as a click on the description line,
        // which takes the focus off the editor.
        if (step.leave == QLatin1String("tab"))
            QTest::keyClick(editor, Qt::Key_Tab);
        else if (step.leave == QLatin1String("return"))
            QTest::keyClick(editor, Qt::Key_Return);
        else
            QTest::mouseClick(page->descEdit, Qt::LeftButton);
    }
    QCOMPARE(page->currentScene, item);
    QCOMPARE(storedTimes(), expected);
    QCOMPARE(f.ui.messageTitles(), QStringList(boxes, timesRuleTitle));
    // The duration editor must show index 1 of the reader's list (fade-up, duration, fade-down),
    // turned back into a time by tenthsToTime.
    QCOMPARE(page->lastTimeEdit->time(), tenthsToTime(u32(storedTimes().at(1))));
}

void verifyTimesRuleBoxes(page_fixture &f, int boxes)
{
    QCOMPARE(f.ui.messageTitles(), QStringList(boxes, timesRuleTitle));
    // Each recorded box, not just its title, must be the times-rule warning with the fixture's
    // main window as parent.
    for (const message_request &box : f.ui.messages) {
        QCOMPARE(box.text, timesRuleText);
        QCOMPARE(box.icon, message_icon::Warning);
        QCOMPARE(box.parentWidget.data(), &f.window.window);
    }
}
