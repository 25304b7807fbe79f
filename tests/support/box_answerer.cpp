/*
 * Polls from a zero-interval timer for the active modal message box and clicks its default button,
 * or its first one. It remembers the clicked box, so a box still shown on a later tick can be told
 * apart.
 */
#include "tests/support/box_answerer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QtTest>

box_answerer::box_answerer()
{
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, &box_answerer::answer);
    timer.start();
}

void box_answerer::answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Still showing after our click, so note the box and close it with result 0 instead of
    // clicking again.
    if (box == clicked) {
        clicksRefused << box->text();
        box->done(0);
        return;
    }
    QAbstractButton *button = box->defaultButton();
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().first();
    if (!button)
        return;
    texts << box->text();
    clicked = box;
    QTest::mouseClick(button, Qt::LeftButton);
}
