#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;

// The line that shows and edits one description, on every page that has one. It holds a
// description whole, up to the longest a configuration holds, and an edit stores the text
// in the form a save and an open bring back (line breaks as carriage return and line
// feed, none before the first character), so what the line holds after an edit is what
// the configuration holds and what its file gives back.
//
// Showing a description never changes it, and neither does leaving the line unedited: the
// line tells of an edit only when the user changed its text, or confirmed it with Return
// or Enter (which adopts what a page offers in an empty description's place). An edit
// that would make the description longer than a configuration holds is refused as it is
// typed or pasted, so nothing the user did not remove is dropped.
class description_line_edit : public QLineEdit
{
    Q_OBJECT

public:
    explicit description_line_edit(QWidget *parent = nullptr);

    // Shows a text whole as the line's unedited content.
    void showDescription(const QString &text);
    // Whether the line holds another text than it was last given to show.
    bool isEdited() const;
    // The line's text as a configuration holds a description (description_bound::held).
    QString heldText() const;

signals:
    // An edit ended: the user left the line after changing it, or confirmed it with Return
    // or Enter. The line then holds the text to store, in the held form, and counts as
    // showing it. A read-only line tells of none.
    void descriptionEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void editEnded();

    QString shown;            // the text last shown, or last told of as edited
    bool confirming = false;  // while a Return or Enter key is handled
};
