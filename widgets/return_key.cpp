/*
 * Turns Return or Enter into a click on the focused push button, or else into confirm(); any other
 * key returns false, untouched.
 */
#include "widgets/return_key.h"

#include <QKeyEvent>
#include <QPushButton>

bool takeReturnKey(QWidget *window, QKeyEvent *event, const std::function<void()> &confirm)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    event->accept();
    if (auto *button = qobject_cast<QPushButton *>(window->focusWidget()))
        button->click();
    else
        confirm();
    return true;
}
