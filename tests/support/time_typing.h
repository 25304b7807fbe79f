#pragma once

#include <QString>

class QDateTimeEdit;

// Types into a time editor as a user does: the focus in it, its first section selected (as
// Tab or a double click into it selects it), then the keys one at a time. The window must
// be shown and active.
void typeIntoTimeEditor(QDateTimeEdit *editor, const QString &keys);
