#include "widgets/description_line_edit.h"

#include "model/description_bound.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

namespace {

// Refuses a text longer than a configuration holds a description, counted in the form it is
// held in: a line break pasted as a line feed counts as the two characters it is saved as.
// Refused, a typed or pasted piece is not taken at all, so it never pushes out the end.
class description_validator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        return description_bound::heldForm(input).size() <= description_bound::MaxLength ? Acceptable : Invalid;
    }
};

} // namespace

description_line_edit::description_line_edit(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(int(description_bound::MaxLength));
    setValidator(new description_validator(this));
    connect(this, &QLineEdit::editingFinished, this, &description_line_edit::editEnded);
}

void description_line_edit::showDescription(const QString &text)
{
    setText(text);
    shown = this->text();
}

bool description_line_edit::isEdited() const
{
    return text() != shown;
}

QString description_line_edit::heldText() const
{
    return description_bound::held(text());
}

void description_line_edit::keyPressEvent(QKeyEvent *event)
{
    const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QScopedValueRollback<bool> confirmingNow(confirming, confirming || confirm);
    QLineEdit::keyPressEvent(event);
}

// The line's editingFinished: Return, Enter, or the focus leaving it.
void description_line_edit::editEnded()
{
    if (isReadOnly() || (!confirming && !isEdited()))
        return;
    const QString held = heldText();
    if (held != text())
        setText(held);
    shown = held;
    emit descriptionEdited();
}
