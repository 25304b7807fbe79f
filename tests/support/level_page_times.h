#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

class MyTimeEdit;
class level_settings_page;
struct page_fixture;

// Pieces shared by the tests of the times of a scene or mask page (the two pages are one
// level_settings_page; the rule and the area of the image are what tell them apart).

// The box the page shows when all three times would be 0.
inline const QString timesRuleTitle = QStringLiteral("Rule broken!");
inline const QString timesRuleText = QStringLiteral("All times cannot equal 0!\nDuration will be fixed.");

// One of the page's three time editors.
enum class level_time { Rise, Last, Fall };
MyTimeEdit *timeEditor(level_settings_page *page, level_time which);

// A time typed into one of the three editors, then the edit left: by "tab", "return" or
// "click" (on the description line). "down arrow" steps the editor's tenths down instead.
struct typed_time {
    level_time which;
    QString keys;
    QString leave;
};

// Fade-up, duration and fade-down of the scene or mask the test types into, as stored.
using stored_times_reader = std::function<QList<int>()>;

// The columns of a table of typed times: "typed" (QList<typed_time>), "stored" and
// "expected" (fade-up, duration and fade-down of the row typed into, before and after) and
// "boxes" (how many times-rule boxes came).
void addTypedTimesColumns();

// Shows the page's tab page active, chooses row `item` and enters each typed time as a
// user does. While the keys of a time are typed, no box comes and nothing is stored: that
// waits for the edit to end. Afterwards the row is still the current one and holds
// `expected`, `boxes` times-rule boxes came, and the duration editor shows the stored
// duration. (QtTest checks: a failed one marks the running test failed and ends the rest.)
void verifyTypedTimes(page_fixture &f, level_settings_page *page, int item, const QList<typed_time> &typed,
                      const QList<int> &expected, int boxes, const stored_times_reader &storedTimes);

// `boxes` boxes came, each the times rule's warning over the window.
void verifyTimesRuleBoxes(page_fixture &f, int boxes);

Q_DECLARE_METATYPE(QList<typed_time>)
