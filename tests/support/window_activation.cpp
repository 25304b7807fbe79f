#include "tests/support/window_activation.h"

#include <QTest>
#include <QWidget>

namespace {
// How often and how long a lost request is asked again: a display shared by tests run in
// parallel may hand the focus to another test's window in between.
constexpr int activationRequests = 3;
constexpr int activationWaitMs = 2000;
} // namespace

bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    return makeActive(window);
}

bool makeActive(QWidget *window)
{
    for (int request = 0; request < activationRequests; ++request) {
        window->raise();
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, activationWaitMs))
            return true;
    }
    return false;
}
