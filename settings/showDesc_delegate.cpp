#include "settings/showDesc_delegate.h"

#include "settings/showDesc_class.h"
#include "widgets/description_line_edit.h"
#include "widgets/page_base.h"

showDesc_delegate::showDesc_delegate(QObject *parent)
    : one_line_item_delegate(parent)
    , table(qobject_cast<showDesc_class *>(parent))
{
}

QWidget *showDesc_delegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &index) const
{
    if (index.column() != showDesc_class::DescriptionColumn)
        return nullptr;
    // Every description a configuration holds is edited whole, and nothing longer is taken:
    // a longer one would be saved on a line the file's reader refuses.
    auto *editor = new description_line_edit(parent);
    editor->setFont(page_base::descriptionFont());
    editor->installEventFilter(const_cast<showDesc_delegate *>(this));
    return editor;
}

void showDesc_delegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() == showDesc_class::DescriptionColumn)
        static_cast<description_line_edit *>(editor)->showDescription(table->descriptionOf(index.row()));
}

void showDesc_delegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (index.column() != showDesc_class::DescriptionColumn)
        return;
    // Held as a save and an open give it back, and shown so. A commit of the description the
    // editor was given stores nothing: it stays as it was, whatever its form.
    auto *line = static_cast<description_line_edit *>(editor);
    QString &description = table->descriptionOf(index.row());
    if (line->text() == description)
        return;
    const QString text = line->heldText();
    description = text;
    model->setData(index, text);
}

void showDesc_delegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
