/*
 * Edits the cells of an event's action table and writes each choice straight into the current
 * controller's action store. createEditor() records the edited action: its event, its shared
 * record, its index, and its type, number and operation in editedAction. setEditorData() and
 * setModelData() find that record again through locateEditedAction(), so an edit opened before the
 * list shifted lands on its own action or nowhere. setModelData() skips an editor left as loaded
 * and otherwise calls one store function per column, which applies the page's operation rules,
 * sequence-locked delays, Enabling claims and the delays-in-use list, then emits forceRefresh;
 * drop() ends a refused edit the same way and returns false.
 */
#include "events/aevents_tableview_delegate.h"

#include "events/DTL_Box.h"
#include "events/DTL_widget.h"
#include "events/StL_widget.h"
#include "events/action_objects.h"
#include "events/action_room.h"
#include "events/aevents_tableview_widget.h"
#include "events/delay_lock.h"
#include "events/enabling_input.h"
#include "events/event_page_kind.h"
#include "link/kd620_controller_class.h"
#include "model/event_code.h"
#include "model/user_interaction.h"
#include "widgets/stored_value_spin_box.h"
#include "widgets/window_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <iterator>

namespace {

// Masks of operationRules.
constexpr u16 EveryPage = 0x00FF;
// Bits 0 to 7 each stand for one page bit, as operationAllowed() chooses it; bit 8 (OnAll) also
// allows the operation on All. InputsRemoteAll, for example, is bits 0, 4 and 8.
constexpr u16 EveryPageAll = 0x01FF;
constexpr u16 InputsOnly = 0x0001;
constexpr u16 RemoteOnly = 0x0010;
constexpr u16 InputsRemoteAll = 0x0111;
constexpr u16 OnAll = 0x0100;
// The bit tested for any page kind outside the Inputs to DMX Output range.
constexpr int SequencePageBit = 6;

// Types 0 to 7 and operations 0 to 10 index operationRules; its ninth column is never read, since
// operationAllowed() rejects a type of 8 or more.
constexpr int TypeCount = 8;
constexpr int OperationCount = 11;
constexpr int StateCount = controller_configuration_class::StateCount;
// Letter A holds StatesInByteA states and every later letter StatesPerLetter; stateItemText() is
// built on these.
constexpr int StatesPerLetter = 8;
constexpr int StatesInByteA = 4;
// Index of "Repair" in checkDelayStart()'s customButtons, compared with the result of
// showMessage().
constexpr int RepairButton = 0;

// The types the Type list offers, in its order; Enabling and Save show follow where the
// event can carry them.
const int OrdinaryTypes[] = {ActionScene, ActionProgram, ActionSequence, ActionDelay, ActionMask, ActionSetStatus};

// One item of an Action list; the arrays below keep the order in which the list shows them.
struct operation_item {
    int operation;
    const char *text;
    bool singleOnly;  // offered only for an action on one object, not on All
};

const operation_item SceneOperations[] = {
    {OperationOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "On"), true},
    {OperationToggle, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Toggle"), true},
    {OperationFreeze, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Freeze"), false},
    {OperationUnfreeze, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Unfreeze"), false},
    {OperationOff, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), false},
    {OperationIncrease, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Inc. brightness"), false},
    {OperationDecrease, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Dec. brightness"), false},
    {OperationSetIntensity, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Set brightness"), false},
    {OperationExclusiveOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Exclusive on"), true},
};
const operation_item ProgramOperations[] = {
    {OperationOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "On"), true},
    {OperationNextStep, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Next step"), false},
    {OperationFreeze, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Freeze"), false},
    {OperationUnfreeze, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Unfreeze"), false},
    {OperationOff, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), false},
    {OperationExclusiveOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Exclusive on"), true},
    {OperationRestart, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Restart"), false},
};
const operation_item SetStatusOperations[] = {
    {OperationOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Activate"), false},
    {OperationOff, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Deactivate"), false},
    {OperationToggle, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Toggle"), false},
};
const operation_item SaveShowOperations[] = {
    {OperationOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Save"), false},
    {OperationOff, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Restore"), false},
};
const operation_item StartOffOperations[] = {
    {OperationOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Start"), true},
    {OperationOff, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), false},
};
const operation_item MaskOperations[] = {
    {OperationOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "On"), true},
    {OperationToggle, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Toggle"), true},
    {OperationFreeze, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Freeze"), false},
    {OperationUnfreeze, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Unfreeze"), false},
    {OperationOff, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), false},
    {OperationIncrease, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Increase intensity"), false},
    {OperationDecrease, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Decrease intensity"), false},
    {OperationSetIntensity, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Set intensity"), false},
    {OperationExclusiveOn, QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Exclusive on"), true},
};

template <size_t N>
void addOperations(QList<aevents_tableview_delegate::operation_choice> &choices, const operation_item (&items)[N],
                   bool single)
{
    // On All (single false) the singleOnly items drop out: a scene on All offers 7 of its 9
    // operations.
    for (const operation_item &item : items) {
        if (single || !item.singleOnly)
            choices.append({item.operation, aevents_tableview_delegate::tr(item.text)});
    }
}

bool startsDelay(int type, int operation)
{
    // The only kind of action counted in delaysInUse: a Delay with On.
    return type == ActionDelay && operation == OperationOn;
}

bool isAll(int number)
{
    // Every number at or above AllObjects counts as All, not only AllObjects itself.
    return number >= event_action_class::AllObjects;
}

// A number as the number editors give it: 0 All, n + 1 object n.
int editorNumber(int number)
{
    // Object 4 gives 5 and All gives 0; storeNumber() turns the editor's value back with value -
    // 1.
    return isAll(number) ? 0 : number + 1;
}

// A number brought into what a type can name; All stays All.
int numberWithin(int type, int number)
{
    // A negative number becomes 0 and All stays; any other is clamped to the type's last object,
    // so 40 on a type of 32 objects becomes 31.
    if (isAll(number) || number < 0)
        return number < 0 ? 0 : number;
    return qMin(number, actionObjectCount(type) - 1);
}

// Enabling and Save show act on no object of their own: their number is 0.
bool namesNoObject(int type)
{
    return type == ActionEnabling || type == ActionSaveShow;
}

// Only inputs (either edge) and the pressed event of a remote-control key enable and save
// the show.
bool enablesAndSaves(int eventCode)
{
    // Remote-key events come in threes from EventRcuKey and only the first of each three counts:
    // EventRcuKey + 3 does, EventRcuKey + 4 does not.
    const bool keyPressed = isRcuKeyEvent(u32(eventCode)) && (eventCode - EventRcuKey) % 3 == 0;
    return isInputEvent(u32(eventCode)) || keyPressed;
}

// What an editor holds as the user's choice, in a form to compare: the item chosen, the
// number set, the daytime mode with its range. None for the state-limit window, which
// stores on "Set" only.
const char *const LoadedChoice = "loadedChoice";

QString editorChoice(QWidget *editor)
{
    // An editor of no handled kind, such as the state-limit window, gives an empty string, which
    // setModelData() never treats as unchanged.
    if (auto *box = qobject_cast<QComboBox *>(editor))
        return QString::number(box->currentIndex());
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        return QString::number(spin->value());
    if (auto *daytime = qobject_cast<DTL_widget *>(editor))
        return QStringLiteral("%1 %2 %3 %4")
            .arg(daytime->modeBox->currentIndex())
            .arg(daytime->manualBox->isChecked())
            .arg(daytime->fromBox->value)
            .arg(daytime->toBox->value);
    return QString();
}

QString stateItemText(int i)
{
    // Letter A takes four states and each later letter eight: i = 3 gives A4, i = 4 gives B1, i =
    // 11 gives B8 and i = 12 gives C1.
    if (i < StatesInByteA)
        return QStringLiteral("%1%2").arg(QLatin1Char('A')).arg(i + 1);
    return QStringLiteral("%1%2").arg(QLatin1Char(char('A' + (i + 4) / StatesPerLetter))).arg((i + 4) % StatesPerLetter + 1);
}

} // namespace

// clang-format off
const u16 aevents_tableview_delegate::operationRules[11][9] = {
    //   Scene         Program       Enabling    Set status    Save show        Delay         Sequence      Mask
    {EveryPage,    EveryPage,    InputsOnly, EveryPageAll, InputsRemoteAll, EveryPage,    EveryPage,    EveryPage,    0},  // 0
    {EveryPageAll, EveryPageAll, 0,          0,            0,               0,            0,            EveryPageAll, 0},  // 1
    {EveryPage,    0,            RemoteOnly, EveryPageAll, 0,               0,            0,            EveryPage,    0},  // 2
    {EveryPageAll, EveryPageAll, 0,          0,            0,               0,            0,            EveryPageAll, 0},  // 3
    {EveryPageAll, EveryPageAll, InputsOnly, EveryPageAll, InputsRemoteAll, EveryPageAll, EveryPageAll, EveryPageAll, 0},  // 4
    {EveryPageAll, EveryPageAll, 0,          0,            0,               0,            0,            EveryPageAll, 0},  // 5
    {EveryPage,    EveryPage,    0,          0,            0,               0,            0,            EveryPage,    0},  // 6
    {0,            EveryPageAll, 0,          0,            0,               0,            0,            0,            0},  // 7
    {EveryPageAll, EveryPageAll, 0,          0,            0,               0,            0,            EveryPageAll, 0},  // 8
    {EveryPageAll, EveryPageAll, 0,          0,            0,               0,            0,            EveryPageAll, 0},  // 9
    {EveryPageAll, EveryPageAll, 0,          0,            0,               0,            0,            EveryPageAll, 0},  // 10
};
// clang-format on

aevents_tableview_delegate::aevents_tableview_delegate(int pageKind, QObject *parent)
    : QItemDelegate(parent)
    , pageKind(pageKind)
    , table(qobject_cast<aevents_tableview_widget *>(parent))
    , editedAction(std::make_unique<event_action_class>())
{
}

aevents_tableview_delegate::~aevents_tableview_delegate() = default;

void aevents_tableview_delegate::setEvent(int code)
{
    // An invalid code is ignored, so eventCode keeps the last valid event.
    if (isEventCode(code))
        eventCode = code;
}

// number is an editor number, as storeNumber() passes it: 0 means All, n means object n - 1.
bool aevents_tableview_delegate::operationAllowed(int type, int number, int operation) const
{
    if (type < 0 || type >= TypeCount || operation < 0 || operation >= OperationCount)
        return false;
    // Rows are operations and columns types: Enabling with operation 0 reads InputsOnly, allowed
    // only on the page whose bit is 0 and never on All.
    const u16 mask = operationRules[operation][type];
    // Whenever a cell is edited, the page shown is the delegate's own.
    const int pageBit = pageKind >= InputsPageKind && pageKind <= DmxOutputPageKind ? pageKind : SequencePageBit;
    if (number == 0 && !(mask & OnAll))
        return false;
    return mask & (1u << pageBit);
}

// ============================================================ what an action may be

QList<int> aevents_tableview_delegate::offeredTypes(int eventCode)
{
    QList<int> types(std::begin(OrdinaryTypes), std::end(OrdinaryTypes));
    // Enabling and Save show are appended after the six ordinary types, and only for events that
    // enablesAndSaves() accepts.
    if (enablesAndSaves(eventCode))
        types << int(ActionEnabling) << int(ActionSaveShow);
    return types;
}

QList<aevents_tableview_delegate::operation_choice> aevents_tableview_delegate::offeredOperations(int eventCode,
                                                                                                   int type, int number)
{
    QList<operation_choice> choices;
    // Single only for a number naming one of the type's objects; a number beyond the type's
    // objects is treated like All.
    const bool single = number >= 0 && number < actionObjectCount(type) && !isAll(number);
    switch (type) {
    case ActionScene: addOperations(choices, SceneOperations, single); break;
    case ActionProgram: addOperations(choices, ProgramOperations, single); break;
    case ActionSetStatus: addOperations(choices, SetStatusOperations, single); break;
    case ActionSaveShow: addOperations(choices, SaveShowOperations, single); break;
    // Delay and Sequence share Start and Off, with Start offered only for one object.
    case ActionDelay:
    case ActionSequence: addOperations(choices, StartOffOperations, single); break;
    case ActionMask: addOperations(choices, MaskOperations, single); break;
    case ActionEnabling:
        // An input enables on one edge and disables on the other; a key toggles.
        if (isInputEvent(u32(eventCode))) {
            choices.append({int(OperationOn), tr("Enable", "Akcja")});
            choices.append({int(OperationOff), tr("Disable", "Akcja")});
        } else if (isRcuKeyEvent(u32(eventCode))) {
            choices.append({int(OperationToggle), tr("Toggle", "Akcja")});
        }
        break;
    // Any other type, known or not, offers an empty list.
    default: break;
    }
    return choices;
}

// The stored operation survives when the list offers it; otherwise Off when offered or when
// nothing is, else the list's first. A scene on All with Toggle becomes Off; Enabling on a key
// event with On becomes Toggle.
int aevents_tableview_delegate::offeredOperation(int eventCode, int type, int number, int operation)
{
    const QList<operation_choice> choices = offeredOperations(eventCode, type, number);
    auto offered = [&choices](int o) {
        return std::any_of(choices.begin(), choices.end(), [o](const operation_choice &c) { return c.operation == o; });
    };
    if (offered(operation))
        return operation;
    if (choices.isEmpty() || offered(OperationOff))
        return OperationOff;
    return choices.first().operation;
}

int aevents_tableview_delegate::numberForType(int type, int oldType, int oldNumber)
{
    // Moving to or from a type that names no object resets the number to 0 instead of carrying the
    // old number across.
    if (namesNoObject(type) || namesNoObject(oldType))
        return 0;
    return numberWithin(type, oldNumber);
}

bool aevents_tableview_delegate::editsDaytimeLimits(int kind)
{
    // The clock page is the only page without daytime limits.
    return kind != ClockPageKind;
}

bool aevents_tableview_delegate::fitToPage(int kind, int eventCode, event_action_class &action)
{
    const int type = action.type();
    // The only refusal: Enabling or Save show on an event that cannot carry them; every other
    // action is fitted and accepted.
    if (namesNoObject(type) && !enablesAndSaves(eventCode))
        return false;
    // A type the controller does not know reads "Oops!" on every page alike: it stays as
    // it came.
    if (type < TypeCount) {
        if (namesNoObject(type))
            action.no = 0;
        action.setOperation(offeredOperation(eventCode, type, action.no, action.operation()));
    }
    // On the clock page the limits are cleared to NoDaytimeLimit, since its table opens no editor
    // for them.
    if (!editsDaytimeLimits(kind))
        action.daytimeFrom = action.daytimeTo = event_action_class::NoDaytimeLimit;
    return true;
}

// ============================================================ the edited action

int aevents_tableview_delegate::actionIndexOfRow(int row) const
{
    // Without a table the row is taken as the action index itself.
    return table ? table->actionIndex(row) : row;
}

int aevents_tableview_delegate::locateEditedAction() const
{
    // The record is held weakly, so one deleted since the editor opened reads as gone; a change of
    // event does too.
    const event_action_ptr record = editedRecord.lock();
    if (!record || eventCode != editedEvent)
        return -1;
    const event_actions_class &store = currentController->eventActions;
    // The cached index is tried first; the scan finds the action where the list moved it, e.g.
    // index 3 becoming 2 after a deletion above it.
    if (store.sharedAction(u32(eventCode), editedIndex) == record)
        return editedIndex;
    const int count = store.count(u32(eventCode));
    for (int j = 0; j < count; ++j) {
        if (store.sharedAction(u32(eventCode), j) == record)
            return j;
    }
    return -1;
}

bool aevents_tableview_delegate::lockedAction(int j) const
{
    const event_actions_class &store = currentController->eventActions;
    // Locked means a Delay Start on a delay that delayLocked() reports as held by a sequence.
    return startsDelay(store.type(eventCode, j), store.operation(eventCode, j))
        && delayLocked(currentController->confData, store.no(eventCode, j));
}

// ============================================================ editors

QWidget *aevents_tableview_delegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                  const QModelIndex &index) const
{
    const event_actions_class &store = currentController->eventActions;
    const int j = actionIndexOfRow(index.row());
    if (j < 0 || j >= store.count(u32(eventCode)))
        return nullptr;
    editedEvent = eventCode;
    // The snapshot is taken before the lock check and before any change, so the store functions
    // compare the new choice with these old values.
    editedRecord = store.sharedAction(u32(eventCode), j);
    editedIndex = j;
    lastEditedCell = index;
    editedAction->no = u16(store.no(eventCode, j));
    editedAction->setType(store.type(eventCode, j));
    editedAction->setOperation(store.operation(eventCode, j));
    if (lockedAction(j))
        return nullptr;  // a sequence's step: edited with its sequence only

    QWidget *editor = nullptr;
    // The column chooses the editor; a column with no case opens none.
    switch (index.column()) {
    case aevents_tableview_widget::TypeColumn: editor = createTypeEditor(parent); break;
    case aevents_tableview_widget::NoColumn: editor = createNumberEditor(parent, editedAction->type()); break;
    case aevents_tableview_widget::ActionColumn:
        editor = createOperationEditor(parent, editedAction->type(), editedAction->no);
        break;
    case aevents_tableview_widget::DaytimeColumn:
        // On the clock page the daytime cell opens no editor.
        if (editsDaytimeLimits(pageKind)) {
            auto *daytime = new DTL_widget(parent);
            if (table)
                connect(daytime, &DTL_widget::leaved, table, &aevents_tableview_widget::stopEditing);
            // The focus leaving the editor ends the edit, as it ends a single widget's: what
            // the editor shows is stored.
            auto *self = const_cast<aevents_tableview_delegate *>(this);
            connect(daytime, &DTL_widget::focusLeft, self, [self](QWidget *w) {
                emit self->commitData(w);
                emit self->closeEditor(w, QAbstractItemDelegate::NoHint);
            });
            editor = daytime;
        }
        break;
    case aevents_tableview_widget::StatesColumn: editor = createStatesEditor(); break;
    default: break;
    }
    // The filter sees every editor, but eventFilter() handles the state-limit window only and
    // passes the others to QItemDelegate.
    if (editor)
        editor->installEventFilter(const_cast<aevents_tableview_delegate *>(this));
    return editor;
}

QWidget *aevents_tableview_delegate::createTypeEditor(QWidget *parent) const
{
    auto *box = new QComboBox(parent);
    // Each item carries its type code, which setEditorData() finds with findData().
    for (int type : offeredTypes(eventCode))
        box->addItem(aevents_tableview_widget::typeText(type), type);
    return box;
}

QWidget *aevents_tableview_delegate::createNumberEditor(QWidget *parent, int type) const
{
    auto *self = const_cast<aevents_tableview_delegate *>(this);
    if (type == ActionSetStatus) {
        auto *box = new QComboBox(parent);
        // The state items carry i + 1 and All carries 0, so All sits at index StateCount, where
        // setEditorData() falls back.
        for (int i = 0; i < StateCount; ++i)
            box->addItem(stateItemText(i), i + 1);
        box->addItem(tr("All"), 0);
        connect(box, &QComboBox::currentIndexChanged, self,
                [self, box](int i) { emit self->actionNoChgd(box->itemData(i).toInt()); });
        return box;
    }
    QSpinBox *spin = nullptr;
    if (type == ActionEnabling || type == ActionSaveShow || type < 0 || type >= TypeCount) {
        // No object to name.
        spin = new QSpinBox(parent);
        // With a range of 1 to 1 the value always equals the minimum, so the spin box always shows
        // "- -".
        spin->setRange(1, 1);
        spin->setSpecialValueText(QStringLiteral("- -"));
    } else {
        // The objects offered are the type's; a number beyond them (from a file made
        // elsewhere) still shows as stored.
        spin = new stored_value_spin_box(parent);
        // 0 is All, shown as "All"; n is object n - 1.
        spin->setRange(0, actionObjectCount(type));
        spin->setSpecialValueText(tr("All"));
    }
    connect(spin, &QSpinBox::valueChanged, self, &aevents_tableview_delegate::actionNoChgd);
    return spin;
}

QWidget *aevents_tableview_delegate::createOperationEditor(QWidget *parent, int type, int number) const
{
    auto *box = new QComboBox(parent);
    for (const operation_choice &choice : offeredOperations(eventCode, type, number))
        box->addItem(choice.text, choice.operation);
    return box;
}

QWidget *aevents_tableview_delegate::createStatesEditor() const
{
    // A window of its own over the page shown in the Events tab.
    QWidget *owner = nullptr;
    // Without window services or tabs the table's window owns it; with neither, the window has no
    // parent.
    if (window_services *window = windowServices(); window && window->eventTabs())
        owner = window->eventTabs()->currentWidget();
    if (!owner && table)
        owner = table->window();
    auto *editor = new StL_widget(owner);
    auto *self = const_cast<aevents_tableview_delegate *>(this);
    // "Set" commits the window's data; abort closes it with nothing stored.
    connect(editor, &StL_widget::save, self, &QAbstractItemDelegate::commitData);
    connect(editor, &StL_widget::abort, self, [self](QWidget *w) { emit self->closeEditor(w); });
    return editor;
}

void aevents_tableview_delegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                      const QModelIndex &) const
{
    // The state-limit window keeps its place over the main window.
    if (editor->isWindow())
        return;
    if (auto *daytime = qobject_cast<DTL_widget *>(editor))
        daytime->setCellGeometry(option.rect);
    else
        editor->setGeometry(option.rect);
}

void aevents_tableview_delegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const event_actions_class &store = currentController->eventActions;
    const int j = locateEditedAction();
    if (j < 0)
        return;  // what the editor shows is of an action no longer here
    // The shifted index is kept so the store functions write to the action's present place.
    editedIndex = j;
    const int type = store.type(eventCode, j);
    const int number = store.no(eventCode, j);
    switch (index.column()) {
    case aevents_tableview_widget::TypeColumn:
        if (auto *box = qobject_cast<QComboBox *>(editor))
            box->setCurrentIndex(box->findData(type));
        break;
    case aevents_tableview_widget::NoColumn:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            const int item = box->findData(number + 1);
            // Number 5 looks for data 6 and selects item 5 (B2); All, or a number with no item,
            // selects the All item at index StateCount.
            box->setCurrentIndex(item >= 0 && !isAll(number) ? item : StateCount);
        } else if (auto *stored = qobject_cast<stored_value_spin_box *>(editor)) {
            stored->showStoredValue(editorNumber(number));
        } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            // The no-object spin box holds only 1, so it shows "- -" whatever the number is.
            spin->setValue(editorNumber(number));
        }
        break;
    case aevents_tableview_widget::ActionColumn:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            int operation = store.operation(eventCode, j);
            if ((type == ActionScene || type == ActionMask) && operation == OperationNextStep)
                operation = OperationOn;  // reads as On for scenes and masks
            box->setCurrentIndex(box->findData(operation));
        }
        break;
    case aevents_tableview_widget::DaytimeColumn:
        if (auto *daytime = qobject_cast<DTL_widget *>(editor)) {
            const int from = store.daytimeLimitFrom(eventCode, j);
            const int to = store.daytimeLimitTo(eventCode, j);
            // A start at or below EndOfDay is a manual range; otherwise the two marker values
            // select the mode, mirroring what storeDaytime() writes for each.
            if (from <= DTL_Box::EndOfDay) {
                daytime->modeBox->setCurrentIndex(DTL_widget::SetManually);
                daytime->setCheckState(Qt::Checked);
                daytime->fromBox->setValue(from);
                // An end beyond the day shows as its end, as the cell shows it, and stays
                // stored unless the user changes it.
                daytime->toBox->setValue(to);
            } else {
                daytime->setCheckState(Qt::Unchecked);
                const int mode = from == 0xFE && to == 0xFE ? DTL_widget::NightTimeOnly
                    : from == 0xFE && to == 0xFF            ? DTL_widget::DaytimeOnly
                                                            : DTL_widget::NotSet;
                daytime->modeBox->setCurrentIndex(mode);
            }
        }
        break;
    case aevents_tableview_widget::StatesColumn:
        if (auto *states = qobject_cast<StL_widget *>(editor)) {
            // Made a window once: the view loads the editor again when the cell's text
            // changes, and changing the flags of a shown window would hide it.
            if (!states->isWindow()) {
                states->setWindowFlags(Qt::Window);
                states->resize(StL_widget::Width, StL_widget::Height);
                // Centred on the main window: x = main x + (main width - Width) / 2, and likewise
                // for y.
                if (mainWindow)
                    states->move(mainWindow->x() + (mainWindow->width() - StL_widget::Width) / 2,
                                 mainWindow->y() + (mainWindow->height() - StL_widget::Height) / 2);
            }
            u32 words[event_action_class::StateWordCount];
            // stateLimit() fills the words and returns statesA; storeStates() gets the same pair
            // back from the window's store().
            const int statesA = store.stateLimit(eventCode, j, words);
            states->load(statesA, words);
        }
        break;
    default: break;
    }
    // What the editor shows now is no choice of the user's yet.
    editor->setProperty(LoadedChoice, editorChoice(editor));
}

// ============================================================ storing

void aevents_tableview_delegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    // const_cast: the store functions change the store and emit signals from this const override.
    auto *self = const_cast<aevents_tableview_delegate *>(this);
    // An edit stores into the action it was opened on, nowhere else.
    const int j = locateEditedAction();
    if (j < 0)
        return;
    editedIndex = j;
    if (auto *daytime = qobject_cast<DTL_widget *>(editor))
        daytime->interpretTypedTimes();  // a time typed but not yet confirmed counts
    // An editor left as it was loaded stores nothing: showing a value that its lists cannot
    // hold (a type the page does not offer, an operation of no item, a number or range out
    // of the editor's reach) must not write the editor's nearest value back.
    const QString choice = editorChoice(editor);
    // Only a non-empty choice equal to the loaded one counts as unchanged; the state-limit window
    // always goes on to storeStates().
    if (!choice.isEmpty() && choice == editor->property(LoadedChoice).toString()) {
        self->drop();
        return;
    }
    switch (index.column()) {
    case aevents_tableview_widget::TypeColumn:
        if (auto *box = qobject_cast<QComboBox *>(editor))
            self->storeType(box, model, index);
        break;
    case aevents_tableview_widget::NoColumn: self->storeNumber(editor, model, index); break;
    case aevents_tableview_widget::ActionColumn:
        if (auto *box = qobject_cast<QComboBox *>(editor))
            self->storeOperation(box, model, index);
        break;
    case aevents_tableview_widget::DaytimeColumn: self->storeDaytime(editor, model, index); break;
    case aevents_tableview_widget::StatesColumn: self->storeStates(editor, model, index); break;
    default: break;
    }
}

void aevents_tableview_delegate::storeType(QComboBox *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    event_actions_class &store = currentController->eventActions;
    // editedIndex was just refreshed by setModelData(); the old values are the snapshot taken in
    // createEditor().
    const int j = editedIndex;
    const int oldType = editedAction->type();
    const int oldOperation = editedAction->operation();
    const int oldNumber = editedAction->no;

    if (editor->currentIndex() < 0) {
        drop();  // no type chosen: the action stays as it is
        return;
    }
    int type = editor->currentData().toInt();
    // Enabling names no object with a description of its own.
    const bool announce = type != ActionEnabling;
    if (type == ActionEnabling && oldType != ActionEnabling) {
        const int operation = offeredOperation(eventCode, type, 0, oldOperation);
        // Claiming Enabling may be refused: OtherInput makes the action a scene instead (the box's
        // item 0, the first ordinary type, so the cell text matches), and any other refusal leaves
        // it untouched.
        const enabling_refusal refusal = action_room::claimEnabling(store, eventCode, operation, nullptr, nullptr);
        if (refusal == enabling_refusal::OtherInput) {
            type = ActionScene;  // another input enables: the action goes on as a scene
            editor->setCurrentIndex(0);
        } else if (refusal != enabling_refusal::None) {
            drop();  // no room in the action table: the action stays as it was
            return;
        }
    } else if (type != ActionEnabling && oldType == ActionEnabling && !action_room::roomForAction(store, nullptr)) {
        drop();  // as an ordinary action it would need a record the table no longer has
        return;
    }

    // The action keeps what the new type's lists offer, and nothing the row cannot show.
    int number = numberForType(type, oldType, oldNumber);
    const int operation = offeredOperation(eventCode, type, number, oldOperation);
    // checkDelayStart() may repair number to a free delay and write it at once; a refusal there
    // has already dropped the edit, so this only returns.
    if (startsDelay(type, operation) && !checkDelayStart(number))
        return;
    if (number != oldNumber)
        store.setNo(eventCode, j, number);
    if (announce)
        emit actionTypeChgd(type);
    store.setType(eventCode, j, type);
    model->setData(index, editor->currentText());

    // As Del does: the input or key keeps enabling while any of its events has an Enabling
    // action left.
    if (oldType == ActionEnabling && type != ActionEnabling)
        enabling_input::releaseIfUnused(store, enabling_input::claimedBy(eventCode));
    if (operation != oldOperation)
        store.setOperation(eventCode, j, operation);
    // A scene on 3 turned into a Delay that keeps On adds 3 to delaysInUse; a Delay Start on 3
    // turned into a scene removes one 3.
    updateDelaysInUse(startsDelay(oldType, oldOperation), oldNumber, startsDelay(type, operation), number);
    emit forceRefresh();
}

void aevents_tableview_delegate::storeNumber(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    event_actions_class &store = currentController->eventActions;
    QList<u16> &delaysInUse = currentController->delaysInUse;
    const int j = editedIndex;
    const int oldType = editedAction->type();
    const int oldOperation = editedAction->operation();
    const int oldNumber = editedAction->no;

    int value = 0;
    QString text;
    // The state box gives its item's data and a spin box its value; any other editor stores
    // nothing.
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        value = box->currentData().toInt();
        text = box->currentText();
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        value = spin->value();
        text = spin->text();
    } else {
        return;
    }

    const bool delayStart = startsDelay(oldType, oldOperation);
    if (delayStart) {
        // Choosing All (0) for a Delay Start whose single delay delaysInUse does not list is
        // refused with the warning naming delayOwner() + 1.
        if (value == 0 && !isAll(oldNumber) && !delaysInUse.contains(u16(oldNumber))) {
            showMessage(message_icon::Warning, tr("Delay already in use!"),
                        tr("Delay #%1 is blocked by sequence #%2!")
                            .arg(oldNumber + 1)
                            .arg(delayOwner(currentController->confData, oldNumber) + 1));
            drop();
            return;
        }
        // Value 0 means All and value n means delay n - 1, before the delay is checked.
        int number = value == 0 ? int(event_action_class::AllObjects) : value - 1;
        if (!checkDelayStart(number))
            return;
        // After a repair the value follows the new delay: free delay 7 replacing a chosen 3 (value
        // 4) makes the value 8 and the text "8".
        const int repaired = editorNumber(number);
        if (repaired != value) {
            value = repaired;
            text = QStringLiteral("%1").arg(value);
        }
    }

    // Recomputed from value, which after a repair already names the free delay.
    const int number = value == 0 ? int(event_action_class::AllObjects) : value - 1;
    store.setNo(eventCode, j, number);
    model->setData(index, text);
    int operation = oldOperation;
    // An operation the rules forbid for the new number falls back to Off: a scene on On switched
    // to All (value 0) has no OnAll bit and becomes Off.
    if (!operationAllowed(oldType, value, oldOperation)) {
        operation = OperationOff;
        store.setOperation(eventCode, j, operation);
    }
    updateDelaysInUse(delayStart, oldNumber, startsDelay(oldType, operation), number);
    // The number travels as an editor number, 0 for All.
    emit actionNoChgd(value);
    emit forceRefresh();
}

void aevents_tableview_delegate::storeOperation(QComboBox *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    // An empty list (Enabling away from the inputs and keys, a type the controller does not
    // know) or no choice offers nothing to store.
    if (editor->count() == 0 || editor->currentIndex() < 0) {
        emit forceRefresh();
        return;
    }
    event_actions_class &store = currentController->eventActions;
    const int j = editedIndex;
    const int oldType = editedAction->type();
    const int oldOperation = editedAction->operation();
    const int operation = editor->currentData().toInt();

    // A Delay turned to On may have its number repaired, so number is a copy; the old delay given
    // to updateDelaysInUse() stays editedAction->no.
    int number = editedAction->no;
    if (operation == OperationOn && oldType == ActionDelay && !checkDelayStart(number))
        return;
    // A changed Enabling operation is claimed again with this action's own record passed to
    // claimEnabling(); any refusal drops the edit.
    if (oldType == ActionEnabling && operation != oldOperation
        && action_room::claimEnabling(store, eventCode, operation, store.action(u32(eventCode), j), nullptr)
               != enabling_refusal::None) {
        drop();
        return;
    }
    store.setOperation(eventCode, j, operation);
    model->setData(index, editor->currentText());
    updateDelaysInUse(startsDelay(oldType, oldOperation), editedAction->no, startsDelay(oldType, operation), number);
    emit forceRefresh();
}

void aevents_tableview_delegate::storeDaytime(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    auto *daytime = qobject_cast<DTL_widget *>(editor);
    if (!daytime)
        return;
    daytime->interpretTypedTimes();
    // NotSet writes 0xFF for both; the other modes write the same markers that setEditorData()
    // reads back.
    int from = 0xFF;
    int to = 0xFF;
    switch (daytime->modeBox->currentIndex()) {
    case DTL_widget::DaytimeOnly: from = 0xFE; break;
    case DTL_widget::NightTimeOnly: from = 0xFE; to = 0xFE; break;
    case DTL_widget::SetManually:
        // The start comes from fromValue(), the end from the end box's value as it stands.
        from = daytime->fromValue();
        to = daytime->toBox->value;
        break;
    default: break;
    }
    // Written at editedIndex, the index setModelData() has just found.
    currentController->eventActions.setDaytimeLimit(eventCode, editedIndex, from, to);
    model->setData(index, daytime->text());
    emit forceRefresh();
}

void aevents_tableview_delegate::storeStates(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    auto *states = qobject_cast<StL_widget *>(editor);
    // Only a confirmed window stores; its editorChoice() is empty, so every close of it reaches
    // this test.
    if (!states || !states->confirming())
        return;
    u32 words[event_action_class::StateWordCount];
    const int statesA = states->store(words);
    currentController->eventActions.setStateLimit(eventCode, editedIndex, statesA, words);
    model->setData(index, QString());
    emit forceRefresh();
}

// ============================================================ rules

void aevents_tableview_delegate::updateDelaysInUse(bool startedBefore, int before, bool startsNow, int now)
{
    // One entry for each Delay Start action: the old start goes, the new one comes.
    if (startedBefore == startsNow && before == now)
        return;
    QList<u16> &delaysInUse = currentController->delaysInUse;
    // removeOne: each Delay Start has its own entry, so two actions starting delay 3 list 3 twice,
    // and changing one leaves the other's entry.
    if (startedBefore)
        delaysInUse.removeOne(u16(before));
    if (startsNow)
        delaysInUse.append(u16(now));
}

int aevents_tableview_delegate::freeDelay()
{
    const QList<u16> &delaysInUse = currentController->delaysInUse;
    // The lowest delay that no Delay Start lists; -1 when all DelayCount delays are in use.
    for (int d = 0; d < int(image_layout::DelayCount); ++d) {
        if (!delaysInUse.contains(u16(d)))
            return d;
    }
    return -1;
}

bool aevents_tableview_delegate::checkDelayStart(int &number)
{
    const u8 *image = currentController->confData;
    // For All, any delay a sequence locks refuses the whole start.
    if (number == event_action_class::AllObjects) {
        // Starting all delays would start the sequences' steps too.
        for (int d = 0; d < int(image_layout::DelayCount); ++d) {
            if (delayLocked(image, d)) {
                showMessage(message_icon::Critical, tr("Action failed!"), tr("Some delays are blocked by sequences!"));
                return drop();
            }
        }
        return true;
    }
    const int owner = delayOwner(image, number);
    if (owner < 0)
        return true;  // free, or no delay at all
    // A locked delay can only be repaired onto a free one; with none left the edit is refused.
    const int free = freeDelay();
    if (free < 0) {
        showMessage(message_icon::Critical, tr("Action failed!"), tr("To many delays defined!"));
        return drop();
    }
    message_request question;
    question.icon = message_icon::Question;
    question.title = tr("Delay already in use!");
    question.text = tr("Delay #%1 is blocked by sequence #%2!").arg(number + 1).arg(owner + 1);
    question.customButtons = {{tr("Repair"), button_role::Accept}, {tr("Cancel"), button_role::Reject}};
    question.defaultCustomButton = RepairButton;
    // Any answer but "Repair", Cancel or a closed box alike, drops the edit.
    if (userInteraction().showMessage(question) != RepairButton)
        return drop();
    // The action takes the free delay at once.
    number = free;
    // The store is written here at editedIndex, and the caller's number follows through the
    // reference.
    currentController->eventActions.setNo(eventCode, editedIndex, free);
    return true;
}

bool aevents_tableview_delegate::drop()
{
    // Returns false so that a check can end with return drop(); the refresh is requested either
    // way.
    emit forceRefresh();
    return false;
}

// ============================================================ keys and focus

bool aevents_tableview_delegate::eventFilter(QObject *object, QEvent *event)
{
    auto *states = qobject_cast<StL_widget *>(object);
    // Other editors get the standard key and focus handling.
    if (!states)
        return QItemDelegate::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape closes the window without storing and is consumed; every other key goes on to the
        // window.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            emit closeEditor(states);
            return true;
        }
        return false;
    case QEvent::Close:
        // The window's own close button cancels, like "Cancel".
        emit closeEditor(states);
        // Not consumed, so the window still closes after the editor is ended.
        return false;
    default:
        return false;
    }
}
