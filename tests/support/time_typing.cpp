/*
 * Focuses a time editor, selects its first section, then clicks the keys one by one.
 */
#include "tests/support/time_typing.h"

#include <QDateTimeEdit>
#include <QtTest>

void typeIntoTimeEditor(QDateTimeEdit *editor, const QString &keys)
{
    editor->setFocus(Qt::TabFocusReason);
    editor->setSelectedSection(editor->sectionAt(0));
    QTest::keyClicks(editor, keys);
}
