#include "widgets/edit_in_progress.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

void finishEditInProgress()
{
    QPointer<QWidget> editing = QApplication::focusWidget();
    if (!editing)
        return;
    // The focus leaving is what every editor ends its edit on: spin boxes and time editors
    // interpret their text, line edits report their edit finished, and an item view's
    // delegate commits its editor and closes it.
    editing->clearFocus();
    if (editing && editing->isVisible() && editing->isEnabled())
        editing->setFocus(Qt::OtherFocusReason);
}
