/*
 * Edits an inputs table's type column directly in currentController's configuration image. The
 * input column's editor is a label naming the input (row 0 shows "Input 1"). The type column's
 * editor is a combo box whose items follow ItemTypes. Other columns get no editor. setEditorData
 * picks the item from the stored 32-bit type word, and any word that is neither normally open nor
 * normally closed shows as unused. setModelData writes the chosen type into the image first and
 * then puts the item's text into the model, so the view shows what the image holds.
 */
#include "settings/asettings_inputs_delegate.h"

#include "link/kd620_controller_class.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/input_type.h"
#include "settings/asettings_inputs_widget.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The combo box's items in index order, and the type each one stores.
constexpr input_type ItemTypes[] = {InputUnused, InputNormallyOpen, InputNormallyClosed};

u32 typeOffset(const QModelIndex &index)
{
    // Each row is one input: row r's type word lies at the offset image_layout gives for input r.
    return image_layout::inputType(u32(index.row()));
}

} // namespace

asettings_inputs_delegate::asettings_inputs_delegate(QObject *parent)
    : one_line_item_delegate(parent)
{
}

QWidget *asettings_inputs_delegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &index) const
{
    QWidget *editor = nullptr;
    switch (index.column()) {
    case asettings_inputs_widget::InputColumn:
        editor = new QLabel(asettings_inputs_widget::tr("Input %1").arg(index.row() + 1), parent);
        break;
    case asettings_inputs_widget::TypeColumn: {
        auto *combo = new QComboBox(parent);
        for (input_type type : ItemTypes)
            combo->addItem(asettings_inputs_widget::typeText(type));
        editor = combo;
        break;
    }
    default: return nullptr;  // descriptions are edited on the Descriptions page
    }
    // The delegate filters the events of every editor it creates, the label's as well as the combo
    // box's.
    editor->installEventFilter(const_cast<asettings_inputs_delegate *>(this));
    return editor;
}

void asettings_inputs_delegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() != asettings_inputs_widget::TypeColumn)
        return;
    switch (readI32(currentController->confData, typeOffset(index))) {
    case InputNormallyOpen: static_cast<QComboBox *>(editor)->setCurrentIndex(NormalOpenItem); break;
    case InputNormallyClosed: static_cast<QComboBox *>(editor)->setCurrentIndex(NormalCloseItem); break;
    default: static_cast<QComboBox *>(editor)->setCurrentIndex(UnusedItem); break;
    }
}

void asettings_inputs_delegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    if (index.column() != asettings_inputs_widget::TypeColumn)
        return;
    auto *combo = static_cast<QComboBox *>(editor);
    const int item = combo->currentIndex();
    // A combo box with no current item (index -1) stores nothing.
    if (item < 0 || item >= int(std::size(ItemTypes)))
        return;
    // The type shown left as it was changes nothing, also a word the controller reads as
    // unused without its being -1.
    const i32 stored = readI32(currentController->confData, typeOffset(index));
    if (ItemTypes[item] == inputTypeFromStored(stored))
        return;
    writeI32(currentController->confData, typeOffset(index), ItemTypes[item]);
    // The model's text changes only after the image holds the new type.
    model->setData(index, combo->currentText());
}

void asettings_inputs_delegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    // The editor covers exactly the cell being edited.
    editor->setGeometry(option.rect);
}
