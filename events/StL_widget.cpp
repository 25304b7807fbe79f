/*
 * Fills a table with one row per state: its name, a setStateClass chooser and the controller's
 * description for it. The code moves the choices between the rows and an action's packed state
 * limits. load reads each row's code through aevents_tableview_widget::stateCondition, and store
 * packs the row codes back, two bits each, into byte 7 and four words. Set emits save while
 * confirming() is true, then abort to close; Cancel emits abort only; Clear all checks every row's
 * ignore button.
 */
#include "events/StL_widget.h"

#include "events/aevents_tableview_widget.h"
#include "events/setStateClass.h"
#include "link/kd620_controller_class.h"
#include "model/controller_configuration_class.h"
#include "widgets/long_text_delegate.h"
#include "widgets/return_key.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

constexpr int StateCount = controller_configuration_class::StateCount;
constexpr int StatesInByteA = 4;   // A1..A4
constexpr int StatesPerWord = 16;  // two bits each
constexpr int RowHeight = 28;
constexpr int ColumnWidths[] = {60, 312, 480};
constexpr int NameColumn = 0;
constexpr int ChoiceColumn = 1;
constexpr int DescriptionColumn = 2;

} // namespace

StL_widget::StL_widget(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    twStates->horizontalHeader()->hide();
    twStates->verticalHeader()->hide();
    twStates->setRowCount(StateCount);
    for (int c = 0; c < int(std::size(ColumnWidths)); ++c)
        twStates->setColumnWidth(c, ColumnWidths[c]);
    twStates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One line a row: a long description is cut with an ellipsis at its end, not by words.
    twStates->setWordWrap(false);
    twStates->setItemDelegateForColumn(DescriptionColumn, new long_text_delegate(twStates));
    for (int i = 0; i < StateCount; ++i)
        fillRow(i);

    connect(pbCancel, &QPushButton::clicked, this, &StL_widget::slotAbort);
    connect(pbSet, &QPushButton::clicked, this, &StL_widget::slotSave);
    connect(pbClear, &QPushButton::clicked, this, &StL_widget::clearAll);
}

void StL_widget::fillRow(int i)
{
    twStates->setRowHeight(i, RowHeight);
    const QString name = aevents_tableview_widget::stateName(i);
    // The first character and the rest of the state's name go in as separate arguments, so a name
    // such as A1 shows as State A1.
    twStates->setItem(i, NameColumn, new QTableWidgetItem(tr("State %1%2").arg(name.at(0)).arg(name.mid(1))));
    twStates->setCellWidget(i, ChoiceColumn, new setStateClass(i, this));
    const QString &description = currentController->stateDescs[size_t(i)];
    // An empty description shows a placeholder; with ItemIsEnabled as its only flag, the text can
    // be neither selected nor edited.
    auto *item = new QTableWidgetItem(description.isEmpty() ? tr("no description...") : description);
    item->setFlags(Qt::ItemIsEnabled);
    twStates->setItem(i, DescriptionColumn, item);
}

setStateClass *StL_widget::stateRow(int i) const
{
    return qobject_cast<setStateClass *>(twStates->cellWidget(i, ChoiceColumn));
}

void StL_widget::load(int statesA, const u32 words[4])
{
    for (int i = 0; i < StateCount; ++i)
        stateRow(i)->setCode(aevents_tableview_widget::stateCondition(i, statesA, words));
}

int StL_widget::store(u32 words[4]) const
{
    int statesA = 0;
    // The words are cleared first because the loop below only ORs bits into them.
    for (int w = 0; w < 4; ++w)
        words[w] = 0;
    for (int i = 0; i < StateCount; ++i) {
        const u32 code = u32(stateRow(i)->code());
        if (i < StatesInByteA) {
            statesA |= int(code << (2 * i));
        } else {
            // For example, state i = 21 lies k = 17 past A4: it goes into word 17 / 16 = 1,
            // shifted by 2 * (17 % 16) = 2, that is bits 2..3.
            const int k = i - StatesInByteA;
            words[k / StatesPerWord] |= code << (2 * (k % StatesPerWord));
        }
    }
    return statesA;
}

void StL_widget::slotAbort()
{
    emit abort(this);
}

void StL_widget::slotSave()
{
    // setPressed is true only while save is being emitted, so a receiver that asks confirming()
    // sees true during that call alone; abort then closes the window as Cancel does.
    setPressed = true;
    emit save(this);
    setPressed = false;
    emit abort(this);
}

void StL_widget::keyPressEvent(QKeyEvent *event)
{
    // The rows and the buttons pass Return and Enter on to here: Set, Cancel and Clear all
    // act on them, as everything else does Set.
    if (!takeReturnKey(this, event, [this] { slotSave(); }))
        QWidget::keyPressEvent(event);
}

void StL_widget::clearAll()
{
    for (int i = 0; i < StateCount; ++i)
        stateRow(i)->ignoreButton->setChecked(true);
}
