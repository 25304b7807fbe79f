/*
 * Tests the delegate that edits an event's action table: the editor each cell opens, what each
 * edit stores, and the rules applied on the way. Each test fills the fixture controller's action
 * store with add(), builds a table for one page kind and event with table(), opens a cell's editor
 * through the view with open(), changes it and ends the edit with commit() or with real keys,
 * clicks or leave events. It then reads back the store, the delays in use, the enabling input, the
 * redrawn cells and the message requests recorded by the fixture's ui. Answers to questions are
 * queued in f->ui.answers before the edit that asks. Several tests save and reopen the
 * configuration to show that the stored records survive.
 */
#include "events/DTL_Box.h"
#include "events/DTL_widget.h"
#include "events/StL_widget.h"
#include "events/aevents_tableview_delegate.h"
#include "events/aevents_tableview_widget.h"
#include "events/event_page_kind.h"
#include "events/setStateClass.h"
#include "model/delay_entry_class.h"
#include "model/image_access.h"
#include "tests/support/action_cell_edit.h"
#include "tests/support/page_fixture.h"
#include "tests/support/window_activation.h"
#include "widgets/stored_value_spin_box.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <QtTest>

// The action delegate: the editor of each cell, what each edit stores, and the rules it
// keeps on the way (operations per type and page, the enabling input, the delays that
// sequences own).
class tst_aevents_tableview_delegate : public QObject
{
    Q_OBJECT

private slots:
    // A new fixture for every test function, so stores, delays in use and the enabling input start
    // afresh.
    void init() { f = std::make_unique<page_fixture>(); }
    // tearDown releases the fixture and returns what it found left over; anything in that list
    // fails the test.
    void cleanup() { QVERIFY(page_fixture::tearDown(f).isEmpty()); }

    void operationAllowed();
    void editorsByColumn_data();
    void editorsByColumn();
    void lockedDelayOpensNothing();
    void typeLists_data();
    void typeLists();
    void operationLists_data();
    void operationLists();
    void editorShowsTheStoredAction();
    void numberBeyondTheTypeShowsAsStored();
    void typeEdits_data();
    void typeEdits();
    void enablingRefusalTexts_data();
    void enablingRefusalTexts();
    void editsTheTableCannotHold_data();
    void editsTheTableCannotHold();
    void numberEdits_data();
    void numberEdits();
    void delayStartCheck_data();
    void delayStartCheck();
    void operationEdits_data();
    void operationEdits();
    void emptyOperationListStoresNothing();
    void daytimeEditorLoads_data();
    void daytimeEditorLoads();
    void daytimeEdits_data();
    void daytimeEdits();
    void endBeyondTheDayIsKept_data();
    void endBeyondTheDayIsKept();
    void leavingTheDaytimeEditorStoresIt();
    void typedTimesAreStoredAsShown();
    void stateLimitWindow();
    void stateLimitsStoreOnSetReturnOrEnter();
    void sequencePageEditsTheShownAction();
    void typeChangesKeepWhatTheListsOffer_data();
    void typeChangesKeepWhatTheListsOffer();
    void typesWithoutObjectStoreNumberZero_data();
    void typesWithoutObjectStoreNumberZero();
    void editorsLeftWithoutAChoiceStoreNothing_data();
    void editorsLeftWithoutAChoiceStoreNothing();
    void setManuallyKeepsTheEditorOpen_data();
    void setManuallyKeepsTheEditorOpen();

private:
    std::unique_ptr<page_fixture> f;
    // The table built last by table(); delegate() and open() work on it, so table() must be called
    // first.
    aevents_tableview_widget *t = nullptr;

    aevents_tableview_delegate *delegate() const
    {
        // The table's item delegate, cast to the delegate under test; the signal spies and the
        // commits go through it.
        return qobject_cast<aevents_tableview_delegate *>(t->itemDelegate());
    }
    event_actions_class &store() const { return f->controller->eventActions; }

    aevents_tableview_widget *table(int kind, int event)
    {
        // The page kind decides which rules the delegate applies: which types, operations and
        // editors it offers.
        t = new aevents_tableview_widget(kind, f->tabPage.get());
        // Gives the viewport room for the cells, so visual rectangles, editor geometry and clicks
        // have real sizes.
        t->resize(600, 300);
        // Loads the event's actions as rows; the actions must be added before this call to appear.
        t->setEvent(event);
        return t;
    }
    // Appends an action to an event (a Delay Start counts as a delay in use); its index.
    int add(int event, int type, int number, int operation = OperationOff)
    {
        // appendAction returns the new index, which the three setters address.
        const int j = store().appendAction(event);
        store().setType(event, j, type);
        store().setNo(event, j, number);
        store().setOperation(event, j, operation);
        // A Delay with operation On is a start, and the test's own list of delays in use records
        // it the way the delay tests compare it.
        if (type == ActionDelay && operation == OperationOn)
            f->controller->delaysInUse.append(u16(number));
        return j;
    }
    void lockDelay(int delay, int ownerField)
    {
        // Writes the delay's entry word into the image with the given owner field, so the delegate
        // sees that delay as owned by a sequence.
        writeU32(f->image(), image_layout::delayEntry(u32(delay)), delay_entry_class(100, u32(ownerField)).word);
    }
    // Opens the editor of a cell as the view does.
    QWidget *open(int row, int column)
    {
        const QModelIndex index = t->model()->index(row, column);
        // Setting the current index first makes the edit start on that cell, as a user's click
        // would.
        t->setCurrentIndex(index);
        t->edit(index);
        // indexWidget returns the open editor, or null when the delegate opened none for that
        // cell.
        return t->indexWidget(index);
    }
    // An internal event's action limited to from..to, its table shown on screen (the
    // pointer's leaving needs a window) and the daytime editor open on it; null when the
    // window never showed.
    DTL_widget *openShownDaytimeEditor(int from, int to);
    // Commits and closes an editor as the view does when the edit ends.
    void commit(QWidget *editor)
    {
        // commitData lets the delegate store the editor's value; closeEditor alone, used
        // elsewhere, abandons the edit.
        emit delegate()->commitData(editor);
        emit delegate()->closeEditor(editor);
    }
    static QList<int> itemData(const QComboBox *box)
    {
        // The item data in list order, which differs from the text order, so lists are compared by
        // data.
        QList<int> data;
        for (int i = 0; i < box->count(); ++i)
            data << box->itemData(i).toInt();
        return data;
    }
    QList<int> delaysInUse() const
    {
        QList<int> delays;
        for (u16 d : f->controller->delaysInUse)
            delays << d;
        // Sorted, so the order in which delays were appended does not matter.
        std::sort(delays.begin(), delays.end());
        return delays;
    }
    QList<event_action_class> actionsOf(int event) const
    {
        QList<event_action_class> actions;
        // Each record is copied by value, so later edits do not change the list taken before.
        for (int j = 0; j < store().count(u32(event)); ++j)
            actions << *store().action(u32(event), j);
        return actions;
    }
    void choose(QComboBox *box, int data)
    {
        // Chooses an item by its data rather than by its position, because the lists order their
        // items by text.
        const int i = box->findData(data);
        // A choice the list does not offer fails the test with this message.
        QVERIFY2(i >= 0, "no such item");
        box->setCurrentIndex(i);
    }
};

// Short name for the QList<int> columns of the data tables.
typedef QList<int> int_list;

namespace {

constexpr int All = event_action_class::AllObjects;
// An internal event, used wherever the page kind is InternalEventsPageKind.
constexpr int InternalEvent = 0x406;
// Input n's On edge is 0x1340 + 2(n - 1) and its Off edge is the next code; Input3On is 0x1344.
constexpr int Input1On = 0x1340;
constexpr int Input1Off = 0x1341;
constexpr int Input3On = 0x1344;
// Key k's pressed, repeated and released events are 0x1280 + 3(k - 1) plus 0, 1 and 2; key 3
// pressed is 0x1286.
constexpr int Key1Pressed = 0x1280;
constexpr int Key1Released = 0x1282;
constexpr int Key3Pressed = 0x1286;
constexpr int Key3Repeated = 0x1287;

// The rules as the documentation of the actions decodes them: per operation (rows) and
// type (columns Scene .. Mask), E every page, A also for All, I the Inputs page, R the
// Remote Control page, - never.
const char *const DecodedRules[11][8] = {
    {"E", "E", "I", "EA", "IRA", "E", "E", "E"},
    {"EA", "EA", "-", "-", "-", "-", "-", "EA"},
    {"E", "-", "R", "EA", "-", "-", "-", "E"},
    {"EA", "EA", "-", "-", "-", "-", "-", "EA"},
    {"EA", "EA", "I", "EA", "IRA", "EA", "EA", "EA"},
    {"EA", "EA", "-", "-", "-", "-", "-", "EA"},
    {"E", "E", "-", "-", "-", "-", "-", "E"},
    {"-", "EA", "-", "-", "-", "-", "-", "-"},
    {"EA", "EA", "-", "-", "-", "-", "-", "EA"},
    {"EA", "EA", "-", "-", "-", "-", "-", "EA"},
    {"EA", "EA", "-", "-", "-", "-", "-", "EA"},
};

// Reads one rule string: for example, operation 2 with type 2 is "R", allowed only on the Remote
// Control page and never on All; "EA" is allowed everywhere, All included.
bool expectedAllowed(int operation, int type, int kind, bool onAll)
{
    const QString rule = QString::fromLatin1(DecodedRules[operation][type]);
    // The All check comes first, so a rule without A refuses All on every page, even with E.
    if (onAll && !rule.contains(QLatin1Char('A')))
        return false;
    if (rule.contains(QLatin1Char('E')))
        return true;
    return (rule.contains(QLatin1Char('I')) && kind == InputsPageKind)
        || (rule.contains(QLatin1Char('R')) && kind == RemoteControlPageKind);
}

} // namespace

// Checks every page kind, type, operation and number against the decoded table; number 0 stands
// for All, as the editor numbers it.
void tst_aevents_tableview_delegate::operationAllowed()
{
    const int kinds[] = {InputsPageKind,        ClockPageKind,     InternalEventsPageKind, DelaysPageKind,
                         RemoteControlPageKind, DmxOutputPageKind, SequencePageKind};
    for (int kind : kinds) {
        aevents_tableview_delegate d(kind, nullptr);
        for (int type = 0; type < 8; ++type) {
            for (int operation = 0; operation < 11; ++operation) {
                // 1 and 300 are single objects, one small and one large, both judged without the
                // All restriction.
                for (int number : {0, 1, 300}) {
                    const bool expected = expectedAllowed(operation, type, kind, number == 0);
                    QVERIFY2(d.operationAllowed(type, number, operation) == expected,
                             qPrintable(QStringLiteral("kind %1 type %2 operation %3 number %4")
                                            .arg(kind).arg(type).arg(operation).arg(number)));
                }
            }
            // Operations 11 and -1 lie outside the eleven rows and are refused for every type.
            QVERIFY(!d.operationAllowed(type, 1, 11));
            QVERIFY(!d.operationAllowed(type, 1, -1));
        }
        for (int operation = 0; operation < 11; ++operation) {
            // Types 8, -1 and 15 lie outside the eight columns and are refused for every
            // operation.
            QVERIFY(!d.operationAllowed(8, 1, operation));
            QVERIFY(!d.operationAllowed(-1, 1, operation));
            QVERIFY(!d.operationAllowed(15, 1, operation));
        }
    }
    // Bit 7 goes with every mask that allows every page, and nothing else is set.
    for (const auto &row : aevents_tableview_delegate::operationRules) {
        for (u16 mask : row) {
            // Only the low nine bits may be set in any mask.
            QVERIFY((mask & 0xFE00) == 0);
            // Bit 7 is set exactly when bits 0 to 6 are all set, which is the every-page case the
            // comment above names.
            QCOMPARE(bool(mask & 0x80), (mask & 0x7F) == 0x7F);
        }
        // Entry 8 of every row is zero, which matches the refusal of type 8 above.
        QCOMPARE(row[8], u16(0));
    }
}

void tst_aevents_tableview_delegate::editorsByColumn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editorClass");

    QTest::newRow("type") << int(InternalEventsPageKind) << int(ActionScene) << 0 << "QComboBox";
    // A scene's number uses the spin box that can show a stored value outside its range.
    QTest::newRow("scene number") << int(InternalEventsPageKind) << int(ActionScene) << 1 << "stored_value_spin_box";
    // A state's number is picked from a list instead of a spin box.
    QTest::newRow("state number") << int(InternalEventsPageKind) << int(ActionSetStatus) << 1 << "QComboBox";
    QTest::newRow("operation") << int(InternalEventsPageKind) << int(ActionMask) << 2 << "QComboBox";
    QTest::newRow("daytime") << int(InternalEventsPageKind) << int(ActionScene) << 3 << "DTL_widget";
    // The Clock page opens no editor in the daytime column.
    QTest::newRow("no daytime on the clock page") << int(ClockPageKind) << int(ActionScene) << 3 << "";
    // Column 4, the state limits, opens its own window editor.
    QTest::newRow("state limits") << int(DmxOutputPageKind) << int(ActionScene) << 4 << "StL_widget";
}

void tst_aevents_tableview_delegate::editorsByColumn()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, column);
    QFETCH(QString, editorClass);
    // The clock page needs one of its own events, 0x805; every other kind here uses the internal
    // event.
    const int event = kind == ClockPageKind ? 0x805 : InternalEvent;
    add(event, type, 4);
    table(kind, event);
    QWidget *editor = open(0, column);
    if (editorClass.isEmpty()) {
        QVERIFY(!editor);
        return;
    }
    QVERIFY(editor);
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), editorClass);
    // Window editors are placed elsewhere; the others must sit in the viewport exactly over their
    // cell.
    if (!editor->isWindow()) {
        QCOMPARE(editor->parentWidget(), t->viewport());
        QCOMPARE(editor->geometry(), t->visualRect(t->model()->index(0, column)));
    }
}

void tst_aevents_tableview_delegate::lockedDelayOpensNothing()
{
    // Row 0 starts delay 9 and row 1 switches it off; add() also marks 9 as in use.
    add(InternalEvent, ActionDelay, 9, OperationOn);
    add(InternalEvent, ActionDelay, 9, OperationOff);
    // Owner field 5 marks delay 9 as owned by a sequence, so the user may not edit its start.
    lockDelay(9, 5);
    table(InternalEventsPageKind, InternalEvent);
    // No column of the locked start opens an editor.
    for (int column = 0; column < aevents_tableview_widget::ColumnCount; ++column)
        QVERIFY(!open(0, column));
    // Switching a sequence's delay off is no start.
    QVERIFY(open(1, aevents_tableview_widget::TypeColumn));
}

void tst_aevents_tableview_delegate::typeLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int_list>("types");

    const int_list ordinary = {ActionScene, ActionProgram, ActionSequence, ActionDelay, ActionMask, ActionSetStatus};
    const int_list withEnabling = ordinary + int_list{ActionEnabling, ActionSaveShow};
    // Enabling and Save show are offered on both edges of an input and on a key press, but not on
    // a key repeat, a key release, an internal event or the sequence page.
    QTest::newRow("inputs, on") << int(InputsPageKind) << Input1On << withEnabling;
    QTest::newRow("inputs, off") << int(InputsPageKind) << Input1Off << withEnabling;
    QTest::newRow("key pressed") << int(RemoteControlPageKind) << Key3Pressed << withEnabling;
    QTest::newRow("key repeated") << int(RemoteControlPageKind) << Key3Repeated << ordinary;
    QTest::newRow("key released") << int(RemoteControlPageKind) << Key1Released << ordinary;
    QTest::newRow("internal events") << int(InternalEventsPageKind) << InternalEvent << ordinary;
    // Event 0x1205 stands for the sequence page's own event.
    QTest::newRow("sequence page") << int(SequencePageKind) << 0x1205 << ordinary;
}

void tst_aevents_tableview_delegate::typeLists()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    // One action gives the table a row 0 to open.
    add(event, ActionScene, 0);
    table(kind, event);
    auto *box = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::TypeColumn));
    QVERIFY(box);
    QTEST(itemData(box), "types");
    // The texts follow the type order checked above: Scene first and Set status sixth.
    QCOMPARE(box->itemText(0), QStringLiteral("Scene"));
    QCOMPARE(box->itemText(5), QStringLiteral("Set status"));
}

void tst_aevents_tableview_delegate::operationLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int_list>("operations");

    const int in = InternalEventsPageKind;
    // The shown order is not numeric: Off, data 4, comes after Unfreeze, data 5, and Exclusive on,
    // data 6, comes last.
    QTest::newRow("scene") << in << int(ActionScene) << 3
                           << QStringList{"On", "Toggle", "Freeze", "Unfreeze", "Off", "Inc. brightness",
                                          "Dec. brightness", "Set brightness", "Exclusive on"}
                           << int_list{0, 2, 3, 5, 4, 8, 9, 10, 6};
    // On All, On, Toggle and Exclusive on are dropped.
    QTest::newRow("scene on All") << in << int(ActionScene) << All
                                  << QStringList{"Freeze", "Unfreeze", "Off", "Inc. brightness", "Dec. brightness",
                                                 "Set brightness"}
                                  << int_list{3, 5, 4, 8, 9, 10};
    QTest::newRow("program") << in << int(ActionProgram) << 511
                             << QStringList{"On", "Next step", "Freeze", "Unfreeze", "Off", "Exclusive on", "Restart"}
                             << int_list{0, 1, 3, 5, 4, 6, 7};
    QTest::newRow("program on All") << in << int(ActionProgram) << All
                                    << QStringList{"Next step", "Freeze", "Unfreeze", "Off", "Restart"}
                                    << int_list{1, 3, 5, 4, 7};
    // Set status offers Activate, Deactivate and Toggle for data 0, 4 and 2, even on All.
    QTest::newRow("set status") << in << int(ActionSetStatus) << All << QStringList{"Activate", "Deactivate", "Toggle"}
                                << int_list{0, 4, 2};
    QTest::newRow("save show") << int(InputsPageKind) << int(ActionSaveShow) << 0 << QStringList{"Save", "Restore"}
                               << int_list{0, 4};
    QTest::newRow("delay") << in << int(ActionDelay) << 12 << QStringList{"Start", "Off"} << int_list{0, 4};
    // On All a delay cannot start, so only Off remains.
    QTest::newRow("delay on All") << in << int(ActionDelay) << All << QStringList{"Off"} << int_list{4};
    QTest::newRow("sequence") << in << int(ActionSequence) << 127 << QStringList{"Start", "Off"} << int_list{0, 4};
    QTest::newRow("mask on All") << in << int(ActionMask) << All
                                 << QStringList{"Freeze", "Unfreeze", "Off", "Increase intensity",
                                                "Decrease intensity", "Set intensity"}
                                 << int_list{3, 5, 4, 8, 9, 10};
    QTest::newRow("mask") << in << int(ActionMask) << 255
                          << QStringList{"On", "Toggle", "Freeze", "Unfreeze", "Off", "Increase intensity",
                                         "Decrease intensity", "Set intensity", "Exclusive on"}
                          << int_list{0, 2, 3, 5, 4, 8, 9, 10, 6};
    // Enabling means Enable and Disable on an input, Toggle on a key, and nothing on any other
    // page.
    QTest::newRow("enabling on an input") << int(InputsPageKind) << int(ActionEnabling) << 0
                                          << QStringList{"Enable", "Disable"} << int_list{0, 4};
    QTest::newRow("enabling on a key") << int(RemoteControlPageKind) << int(ActionEnabling) << 0
                                       << QStringList{"Toggle"} << int_list{2};
    QTest::newRow("enabling elsewhere") << int(DelaysPageKind) << int(ActionEnabling) << 0 << QStringList{}
                                        << int_list{};
    // Type 9 matches no rule, so its list is empty.
    QTest::newRow("a type the controller does not know") << in << 9 << 0 << QStringList{} << int_list{};
}

void tst_aevents_tableview_delegate::operationLists()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QStringList, texts);
    // The event matches the page, so Enabling has an input or a key to belong to.
    const int event = kind == InputsPageKind ? Input1On : kind == RemoteControlPageKind ? Key1Pressed : InternalEvent;
    add(event, type, number);
    table(kind, event);
    auto *box = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::ActionColumn));
    QVERIFY(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, texts);
    QTEST(itemData(box), "operations");
}

void tst_aevents_tableview_delegate::editorShowsTheStoredAction()
{
    // Operation 1, NextStep, is kept on a mask to show how the operation editor reads it.
    add(InternalEvent, ActionMask, 6, OperationNextStep);
    add(InternalEvent, ActionSetStatus, 4, OperationToggle);
    add(InternalEvent, ActionSetStatus, All, OperationOn);
    add(InternalEvent, ActionProgram, All, OperationOn);
    add(InternalEvent, ActionScene, 3071, OperationOn);
    table(InternalEventsPageKind, InternalEvent);
    QSignalSpy numbers(delegate(), &aevents_tableview_delegate::actionNoChgd);

    auto *type = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::TypeColumn));
    // The type editor opens on the stored type, and committing it unchanged keeps the row.
    QCOMPARE(type->currentText(), QStringLiteral("Mask"));
    commit(type);
    auto *operation = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::ActionColumn));
    QCOMPARE(operation->currentText(), QStringLiteral("On"));  // operation 1 reads as On for masks
    emit delegate()->closeEditor(operation);

    auto *spin = qobject_cast<QSpinBox *>(open(0, aevents_tableview_widget::NoColumn));
    // The spin box shows number + 1: mask 6 shows 7, out of 256 masks.
    QCOMPARE(spin->value(), 7);
    QCOMPARE(spin->maximum(), 256);
    // Value 0 is All, shown as text rather than as a number.
    spin->setValue(0);
    QCOMPARE(spin->text(), QStringLiteral("All"));
    QCOMPARE(numbers.last().first().toInt(), 0);  // relayed while the value changes
    emit delegate()->closeEditor(spin);

    auto *state = qobject_cast<QComboBox *>(open(1, aevents_tableview_widget::NoColumn));
    // 68 states, indexes 0 to 67, followed by All at index 68.
    QCOMPARE(state->count(), 69);
    // Stored state 4 selects index 4, which reads B1.
    QCOMPARE(state->currentText(), QStringLiteral("B1"));
    QCOMPARE(state->itemText(3), QStringLiteral("A4"));
    QCOMPARE(state->itemText(67), QStringLiteral("I8"));
    QCOMPARE(state->itemText(68), QStringLiteral("All"));
    state->setCurrentIndex(20);
    // Index 20 is relayed as 21, the same number + 1 form the spin box uses.
    QCOMPARE(numbers.last().first().toInt(), 21);
    emit delegate()->closeEditor(state);
    auto *allStates = qobject_cast<QComboBox *>(open(2, aevents_tableview_widget::NoColumn));
    // A state stored as All selects the last item.
    QCOMPARE(allStates->currentIndex(), 68);
    emit delegate()->closeEditor(allStates);

    auto *program = qobject_cast<QComboBox *>(open(3, aevents_tableview_widget::ActionColumn));
    // Program All with On has no matching item, so no item is current.
    QCOMPARE(program->currentIndex(), -1);  // On is not offered for All
    emit delegate()->closeEditor(program);
    auto *scene = qobject_cast<QSpinBox *>(open(4, aevents_tableview_widget::NoColumn));
    // Scene 3071 is the last one: it shows 3072, which is also the maximum.
    QCOMPARE(scene->value(), 3072);
    QCOMPARE(scene->maximum(), 3072);
}

// A number beyond the objects of its type (a mask 301 from a file made elsewhere): the
// editor shows it, marked; untouched it stores nothing else; a step goes into the masks.
void tst_aevents_tableview_delegate::numberBeyondTheTypeShowsAsStored()
{
    // Mask number 300 is beyond the 256 masks, and the spin box shows it as 301.
    add(InternalEvent, ActionMask, 300, OperationToggle);
    table(InternalEventsPageKind, InternalEvent);
    const QList<event_action_class> before = actionsOf(InternalEvent);

    auto *spin = qobject_cast<QSpinBox *>(open(0, aevents_tableview_widget::NoColumn));
    QVERIFY(spin);
    QCOMPARE(spin->text(), QStringLiteral("301"));
    commit(spin);
    // Committing the editor untouched leaves every record as it was.
    QCOMPARE(actionsOf(InternalEvent), before);
    QCOMPARE(t->model()->index(0, aevents_tableview_widget::NoColumn).data().toString(), QStringLiteral("301"));

    auto *marked = qobject_cast<stored_value_spin_box *>(open(0, aevents_tableview_widget::NoColumn));
    QVERIFY(marked);
    QVERIFY(marked->showsValueOutsideRange());
    // The range the editor offers still ends at 256 while it shows 301.
    QCOMPARE(marked->offeredMaximum(), 256);
    QTest::keyClick(marked, Qt::Key_Down);
    // One step down from outside the range lands on the last mask, 256, and the marker goes away.
    QCOMPARE(marked->value(), 256);
    QVERIFY(!marked->showsValueOutsideRange());
    commit(marked);
    // Editor value 256 is stored as number 255; the operation stays Toggle.
    QCOMPARE(int(store().action(InternalEvent, 0)->no), 255);
    QCOMPARE(store().operation(InternalEvent, 0), int(OperationToggle));
}

void tst_aevents_tableview_delegate::typeEdits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("enablingBefore");
    QTest::addColumn<int>("otherEnabling");  // another event with an Enabling action, -1 none
    QTest::addColumn<int_list>("old");       // type, number, operation
    QTest::addColumn<int>("newType");
    QTest::addColumn<int_list>("stored");
    QTest::addColumn<int>("enablingAfter");
    QTest::addColumn<int_list>("delays");

    const int in = InternalEventsPageKind;
    QTest::newRow("scene 1 On to program keeps On")
        << in << InternalEvent << -1 << -1 << int_list{ActionScene, 0, OperationOn} << int(ActionProgram)
        << int_list{ActionProgram, 0, OperationOn} << -1 << int_list{};
    // A delay on All offers only Off, so Freeze becomes Off and All is kept.
    QTest::newRow("scene All Freeze to delay turns Off")
        << in << InternalEvent << -1 << -1 << int_list{ActionScene, All, OperationFreeze} << int(ActionDelay)
        << int_list{ActionDelay, All, OperationOff} << -1 << int_list{};
    // Scene 2999 is past the last delay, so the number becomes 511; On stays a start and puts
    // delay 511 in use.
    QTest::newRow("scene 3000 On to delay starts the last delay")
        << in << InternalEvent << -1 << -1 << int_list{ActionScene, 2999, OperationOn} << int(ActionDelay)
        << int_list{ActionDelay, 511, OperationOn} << -1 << int_list{511};
    // Scene 299 becomes sequence 127, the last one, and Toggle, not offered for sequences, becomes
    // Off.
    QTest::newRow("scene 300 Toggle to sequence")
        << in << InternalEvent << -1 << -1 << int_list{ActionScene, 299, OperationToggle} << int(ActionSequence)
        << int_list{ActionSequence, 127, OperationOff} << -1 << int_list{};
    // A mask on All does not offer Exclusive on, so the operation becomes Off while All stays.
    QTest::newRow("scene All Exclusive on to mask stays All")
        << in << InternalEvent << -1 << -1 << int_list{ActionScene, All, OperationExclusiveOn} << int(ActionMask)
        << int_list{ActionMask, All, OperationOff} << -1 << int_list{};
    // Mask 199 becomes state 67, the last one, and Set intensity becomes Off.
    QTest::newRow("mask 200 Set intensity to set status")
        << in << InternalEvent << -1 << -1 << int_list{ActionMask, 199, OperationSetIntensity} << int(ActionSetStatus)
        << int_list{ActionSetStatus, 67, OperationOff} << -1 << int_list{};
    // The start of delay 7 becomes a scene, so add()'s entry for delay 7 must leave the list of
    // delays in use.
    QTest::newRow("delay start to scene is no delay in use")
        << in << InternalEvent << -1 << -1 << int_list{ActionDelay, 7, OperationOn} << int(ActionScene)
        << int_list{ActionScene, 7, OperationOn} << -1 << int_list{};
    // A sequence start becomes a delay start on the same number and puts delay 3 in use.
    QTest::newRow("sequence start to delay")
        << in << InternalEvent << -1 << -1 << int_list{ActionSequence, 3, OperationOn} << int(ActionDelay)
        << int_list{ActionDelay, 3, OperationOn} << -1 << int_list{3};
    QTest::newRow("toggle to enabling on a key keeps Toggle")
        << int(RemoteControlPageKind) << Key3Pressed << -1 << -1 << int_list{ActionScene, 0, OperationToggle}
        << int(ActionEnabling) << int_list{ActionEnabling, 0, OperationToggle} << 2 + 24 << int_list{};
    QTest::newRow("toggle to enabling on an input gives Disable")
        << int(InputsPageKind) << Input1On << -1 << -1 << int_list{ActionScene, 0, OperationToggle}
        << int(ActionEnabling) << int_list{ActionEnabling, 0, OperationOff} << 0 << int_list{};
    QTest::newRow("on to enabling on the input that holds it")
        << int(InputsPageKind) << Input3On << 2 << -1 << int_list{ActionScene, 5, OperationOn}
        << int(ActionEnabling) << int_list{ActionEnabling, 0, OperationOn} << 2 << int_list{};
    QTest::newRow("enabling refused on input 3 while input 1 holds it")
        << int(InputsPageKind) << Input3On << 0 << -1 << int_list{ActionProgram, 5, OperationRestart}
        << int(ActionEnabling) << int_list{ActionScene, 5, OperationOff} << 0 << int_list{};
    QTest::newRow("last enabling of an input released")
        << int(InputsPageKind) << Input1On << 0 << -1 << int_list{ActionEnabling, 0, OperationOn} << int(ActionScene)
        << int_list{ActionScene, 0, OperationOn} << -1 << int_list{};
    QTest::newRow("enabling kept by the input's other edge")
        << int(InputsPageKind) << Input1On << 0 << Input1Off << int_list{ActionEnabling, 0, OperationOn}
        << int(ActionScene) << int_list{ActionScene, 0, OperationOn} << 0 << int_list{};
    QTest::newRow("last enabling of a key released")
        << int(RemoteControlPageKind) << Key1Pressed << 24 << -1 << int_list{ActionEnabling, 0, OperationToggle}
        << int(ActionMask) << int_list{ActionMask, 0, OperationToggle} << -1 << int_list{};
    QTest::newRow("enabling kept by another event of the key")
        << int(RemoteControlPageKind) << Key1Pressed << 24 << Key1Released << int_list{ActionEnabling, 0, OperationToggle}
        << int(ActionMask) << int_list{ActionMask, 0, OperationToggle} << 24 << int_list{};
    QTest::newRow("save show on a key names no object")
        << int(RemoteControlPageKind) << Key1Pressed << -1 << -1 << int_list{ActionScene, All, OperationOff}
        << int(ActionSaveShow) << int_list{ActionSaveShow, 0, OperationOff} << -1 << int_list{};
}

void tst_aevents_tableview_delegate::typeEdits()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(int, otherEnabling);
    QFETCH(int_list, old);
    QFETCH(int, newType);
    QFETCH(int_list, stored);
    QFETCH(int, enablingBefore);
    // The claim is set before any action is added, so it stands for the holder the data names.
    store().enablingInput = enablingBefore;
    if (otherEnabling >= 0)
        add(otherEnabling, ActionEnabling, 0, kind == InputsPageKind ? OperationOn : OperationToggle);
    add(event, old[0], old[1], old[2]);
    table(kind, event);
    QSignalSpy types(delegate(), &aevents_tableview_delegate::actionTypeChgd);
    QSignalSpy refreshes(delegate(), &aevents_tableview_delegate::forceRefresh);

    auto *box = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::TypeColumn));
    QVERIFY(box);
    choose(box, newType);
    commit(box);

    const int_list now = {store().type(event, 0), store().no(event, 0), store().operation(event, 0)};
    QCOMPARE(now, stored);
    QTEST(store().enablingInput, "enablingAfter");
    QTEST(delaysInUse(), "delays");
    // Choosing Enabling announces no type; every stored type edit ends with a refresh.
    QCOMPARE(types.count(), newType == ActionEnabling ? 0 : 1);
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(t->item(0, 0)->text(), aevents_tableview_widget::typeText(stored[0]));
    // Every stored type edit also redraws the delays page once.
    QCOMPARE(f->window.delaysPageRefreshes, 1);
    const bool refused = newType == ActionEnabling && stored[0] != ActionEnabling;
    // A refused Enabling choice asks for exactly one message; every other case asks for none.
    QCOMPARE(f->ui.messages.size(), refused ? 1 : 0);
}

void tst_aevents_tableview_delegate::enablingRefusalTexts_data()
{
    QTest::addColumn<int>("holder");
    QTest::addColumn<QString>("text");
    QTest::newRow("input 1") << 0 << "Enabling input already defined: 1";
    QTest::newRow("input 24") << 23 << "Enabling input already defined: 24";
    // Holder 28 is a key: 28 - 23 gives key 5, named "RC 5"; holders 0 to 23 are inputs 1 to 24.
    QTest::newRow("key 5") << 28 << "Enabling input already defined: RC 5";
}

void tst_aevents_tableview_delegate::enablingRefusalTexts()
{
    QFETCH(int, holder);
    store().enablingInput = holder;
    add(Input3On, ActionMask, 8, OperationOn);
    table(InputsPageKind, Input3On);
    auto *box = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::TypeColumn));
    choose(box, ActionEnabling);
    commit(box);
    QCOMPARE(f->ui.messages.size(), 1);
    const message_request &m = f->ui.messages.first();
    QCOMPARE(m.icon, message_icon::Warning);
    QCOMPARE(m.title, QStringLiteral(" Illegal value!"));
    QTEST(m.text, "text");
    QCOMPARE(m.parent, dialog_parent::MainWindow);
    // The edit goes on as a change to a scene.
    QCOMPARE(store().type(Input3On, 0), int(ActionScene));
    // The scene keeps the mask's On operation.
    QCOMPARE(store().operation(Input3On, 0), int(OperationOn));
    // The claim stays with the holder.
    QCOMPARE(store().enablingInput, holder);
}

// A type or operation edit that would make an action the action table cannot hold (a
// second Enabling action of one record, an ordinary action past its last record) is
// refused with the reason, and the action stays as it was; what the table shows then is
// what a save and open bring back.
void tst_aevents_tableview_delegate::editsTheTableCannotHold_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int_list>("actions");         // type, number, operation of each action
    QTest::addColumn<int_list>("partnerActions");  // of the next event: the input's Off edge, the key's next
    QTest::addColumn<int>("freeRecords");          // the table filled up to these; -1 not filled
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int_list>("stored");  // the actions of the event after the edit
    QTest::addColumn<QString>("box");      // title|text, empty none
    QTest::addColumn<int>("enablingAfter");

    const int in = InputsPageKind;
    const int rc = RemoteControlPageKind;
    const int type = aevents_tableview_widget::TypeColumn;
    const int op = aevents_tableview_widget::ActionColumn;
    const int_list none;
    const QString disableTaken = QStringLiteral(" Illegal value!|Enabling action already defined: Disable");
    const QString toggleTaken = QStringLiteral(" Illegal value!|Enabling action already defined: Toggle");
    const QString limit = QStringLiteral("Warning!|Actions limit exceed!");
    // One event may not hold two Disable actions: row 1 keeps its scene and the message names the
    // operation already held.
    QTest::newRow("a second disable on one event")
        << in << Input1On << int_list{ActionEnabling, 0, OperationOff, ActionScene, 0, OperationOff} << none << -1
        << 1 << type << int(ActionEnabling)
        << int_list{ActionEnabling, 0, OperationOff, ActionScene, 0, OperationOff} << disableTaken << 0;
    QTest::newRow("a disable beside the off edge's")
        << in << Input1On << int_list{ActionScene, 4, OperationOff} << int_list{ActionEnabling, 0, OperationOff}
        << -1 << 0 << type << int(ActionEnabling) << int_list{ActionScene, 4, OperationOff} << disableTaken << 0;
    // Enable beside the Off edge's Disable is allowed and stored.
    QTest::newRow("an enable beside the off edge's disable")
        << in << Input1On << int_list{ActionScene, 4, OperationOn} << int_list{ActionEnabling, 0, OperationOff}
        << -1 << 0 << type << int(ActionEnabling) << int_list{ActionEnabling, 0, OperationOn} << QString() << 0;
    QTest::newRow("a key's second enabling action")
        << rc << Key1Pressed << int_list{ActionEnabling, 0, OperationToggle, ActionScene, 2, OperationToggle} << none
        << -1 << 1 << type << int(ActionEnabling)
        << int_list{ActionEnabling, 0, OperationToggle, ActionScene, 2, OperationToggle} << toggleTaken << 24;
    // Turning the Enable into a second Disable is refused, and the row keeps On.
    QTest::newRow("enable made a disable beside one")
        << in << Input1On << int_list{ActionEnabling, 0, OperationOn} << int_list{ActionEnabling, 0, OperationOff}
        << -1 << 0 << op << int(OperationOff) << int_list{ActionEnabling, 0, OperationOn} << disableTaken << 0;
    QTest::newRow("enable made a disable alone")
        << in << Input1On << int_list{ActionEnabling, 0, OperationOn} << none << -1 << 0 << op << int(OperationOff)
        << int_list{ActionEnabling, 0, OperationOff} << QString() << 0;
    // With 0 free records, an Enabling action turned into a scene needs one more record than the
    // table holds, so it is refused with the limit warning.
    QTest::newRow("enabling made a scene in a full table")
        << in << Input1On << int_list{ActionEnabling, 0, OperationOn} << none << 0 << 0 << type << int(ActionScene)
        << int_list{ActionEnabling, 0, OperationOn} << limit << 0;
    // With one record free the scene fits, and the input's claim is released to -1.
    QTest::newRow("enabling made a scene with a record left")
        << in << Input1On << int_list{ActionEnabling, 0, OperationOn} << none << 1 << 0 << type << int(ActionScene)
        << int_list{ActionScene, 0, OperationOn} << QString() << -1;
    // The other way round fits even in a full table, and input 1 claims value 0.
    QTest::newRow("a scene made enabling in a full table")
        << in << Input1On << int_list{ActionScene, 4, OperationOn} << none << 0 << 0 << type << int(ActionEnabling)
        << int_list{ActionEnabling, 0, OperationOn} << QString() << 0;
}

void tst_aevents_tableview_delegate::editsTheTableCannotHold()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(int_list, actions);
    QFETCH(int_list, partnerActions);
    QFETCH(int, freeRecords);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, choice);
    QFETCH(int_list, stored);
    QFETCH(QString, box);
    QFETCH(int, enablingAfter);

    auto addAll = [this](int code, const int_list &fields) {
        // Reads the flat list three values at a time: type, number, operation.
        for (int i = 0; i + 2 < fields.size(); i += 3) {
            add(code, fields[i], fields[i + 1], fields[i + 2]);
            // Each Enabling record sets the claim from its event's enabling value, as a loaded
            // file would.
            if (fields[i] == ActionEnabling)
                store().enablingInput = event_actions_class::enablingValueOf(u32(code));
        }
    };
    addAll(event, actions);
    addAll(event + 1, partnerActions);
    // Event 0x7FF only takes up records; its count must come back unchanged after the file round
    // trip.
    const int filler = 0x7FF;
    // Appends filler records until exactly the requested number of records is free; -1 stops the
    // loop at once.
    for (int i = store().freeRecords(); freeRecords >= 0 && i > freeRecords; --i)
        store().appendAction(filler);
    const int fillerCount = store().count(filler);
    auto actionsOf = [this](int code) {
        int_list fields;
        for (int j = 0; j < store().count(u32(code)); ++j)
            fields << store().type(code, j) << store().no(code, j) << store().operation(code, j);
        return fields;
    };
    table(kind, event);

    auto *editor = qobject_cast<QComboBox *>(open(row, column));
    QVERIFY(editor);
    choose(editor, choice);
    commit(editor);

    QCOMPARE(actionsOf(event), stored);
    // One row for every three stored values.
    QCOMPARE(t->rowCount(), stored.size() / 3);
    QCOMPARE(t->item(row, aevents_tableview_widget::TypeColumn)->text(),
             aevents_tableview_widget::typeText(stored[3 * row]));
    QCOMPARE(t->item(row, aevents_tableview_widget::ActionColumn)->text(),
             aevents_tableview_widget::operationText(stored[3 * row + 2], stored[3 * row]));
    QStringList boxes;
    for (const message_request &m : f->ui.messages) {
        boxes << m.title + QLatin1Char('|') + m.text;
        QCOMPARE(m.icon, message_icon::Warning);
    }
    // At most one message, and only the one the data names.
    QCOMPARE(boxes, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(store().enablingInput, enablingAfter);

    // What the table shows is what the file keeps.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("round.cfg625"));
    f->controller->write_confDataToFile(file, false);
    // The write reports through an Information message, which follows the edit's warning.
    QCOMPARE(f->ui.messages.last().icon, message_icon::Information);
    // Reading back returns 0, and the record lists checked next must match what the table showed.
    QCOMPARE(f->controller->read_confDataFromFile(file), 0);
    QCOMPARE(actionsOf(event), stored);
    QCOMPARE(actionsOf(event + 1), partnerActions);
    QCOMPARE(store().count(filler), fillerCount);
    QCOMPARE(store().enablingInput, enablingAfter);
}

void tst_aevents_tableview_delegate::numberEdits_data()
{
    QTest::addColumn<int_list>("old");  // type, number, operation
    QTest::addColumn<int>("value");     // as the editor gives it: 0 All, n + 1
    QTest::addColumn<int_list>("stored");
    QTest::addColumn<int_list>("delays");
    QTest::addColumn<QString>("cell");

    QTest::newRow("scene 5") << int_list{ActionScene, 0, OperationOn} << 5 << int_list{ActionScene, 4, OperationOn}
                             << int_list{} << "5";
    // On is not offered for All, so choosing All turns it into Off.
    QTest::newRow("scene to All turns On into Off")
        << int_list{ActionScene, 0, OperationOn} << 0 << int_list{ActionScene, All, OperationOff} << int_list{} << "All";
    QTest::newRow("scene to All keeps Freeze")
        << int_list{ActionScene, 0, OperationFreeze} << 0 << int_list{ActionScene, All, OperationFreeze} << int_list{}
        << "All";
    // Editor value 14 is state 13, which reads C2.
    QTest::newRow("state C2") << int_list{ActionSetStatus, 0, OperationToggle} << 14
                              << int_list{ActionSetStatus, 13, OperationToggle} << int_list{} << "C2";
    QTest::newRow("state All") << int_list{ActionSetStatus, 0, OperationToggle} << 0
                               << int_list{ActionSetStatus, All, OperationToggle} << int_list{} << "All";
    QTest::newRow("delay start one lower")
        << int_list{ActionDelay, 9, OperationOn} << 9 << int_list{ActionDelay, 8, OperationOn} << int_list{8} << "9";
    // All offers no Start, so the delay becomes Off and no delay is left in use.
    QTest::newRow("delay start to All")
        << int_list{ActionDelay, 9, OperationOn} << 0 << int_list{ActionDelay, All, OperationOff} << int_list{}
        << "All";
    QTest::newRow("delay off is no delay in use")
        << int_list{ActionDelay, 9, OperationOff} << 3 << int_list{ActionDelay, 2, OperationOff} << int_list{} << "3";
}

void tst_aevents_tableview_delegate::numberEdits()
{
    QFETCH(int_list, old);
    QFETCH(int, value);
    QFETCH(int_list, stored);
    add(InternalEvent, old[0], old[1], old[2]);
    table(InternalEventsPageKind, InternalEvent);
    QSignalSpy numbers(delegate(), &aevents_tableview_delegate::actionNoChgd);
    QSignalSpy refreshes(delegate(), &aevents_tableview_delegate::forceRefresh);
    QWidget *editor = open(0, aevents_tableview_widget::NoColumn);
    if (auto *box = qobject_cast<QComboBox *>(editor))
        choose(box, value);
    else
        qobject_cast<QSpinBox *>(editor)->setValue(value);
    // The editor already relays changes while its value moves; clearing the spy keeps only the
    // commit's signal.
    numbers.clear();
    commit(editor);

    const int_list now = {store().type(InternalEvent, 0), store().no(InternalEvent, 0),
                          store().operation(InternalEvent, 0)};
    QCOMPARE(now, stored);
    QTEST(delaysInUse(), "delays");
    QCOMPARE(numbers.size(), 1);
    QCOMPARE(numbers.first().first().toInt(), value);
    QCOMPARE(refreshes.count(), 1);
    QTEST(t->item(0, aevents_tableview_widget::NoColumn)->text(), "cell");
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_aevents_tableview_delegate::delayStartCheck_data()
{
    QTest::addColumn<QString>("column");   // the column edited
    QTest::addColumn<int_list>("old");     // type, number, operation
    QTest::addColumn<int>("choice");       // new type, editor value or new operation
    QTest::addColumn<int>("answer");       // to the question: 0 Repair, 1 Cancel
    QTest::addColumn<bool>("allInUse");    // every delay is started already
    QTest::addColumn<int_list>("stored");
    QTest::addColumn<int_list>("delays");
    QTest::addColumn<QStringList>("box");  // title, text

    // Editor 5 is delay 4, owned through owner field 2; the message numbers both from 1, as delay
    // #5 and sequence #3.
    const QStringList question = {"Delay already in use!", "Delay #5 is blocked by sequence #3!"};
    const QStringList tooMany = {"Action failed!", "To many delays defined!"};
    const QStringList blocked = {"Action failed!", "Some delays are blocked by sequences!"};
    // Delays 0 and 1 are started by other actions, so 2 is the lowest free one; a sequence
    // owns delay 4 (owner field 2) and 20.
    QTest::newRow("No.: repaired") << "no" << int_list{ActionDelay, 9, OperationOn} << 5 << 0 << false
                                   << int_list{ActionDelay, 2, OperationOn} << int_list{0, 1, 2} << question;
    // Cancel keeps delay 9, which stays in use.
    QTest::newRow("No.: cancelled") << "no" << int_list{ActionDelay, 9, OperationOn} << 5 << 1 << false
                                    << int_list{ActionDelay, 9, OperationOn} << int_list{0, 1, 9} << question;
    // With every delay already started there is none to move to, so the edit is refused.
    QTest::newRow("No.: all delays in use") << "no" << int_list{ActionDelay, 9, OperationOn} << 5 << 0 << true
                                            << int_list{ActionDelay, 9, OperationOn} << int_list{} << tooMany;
    // All would stop every delay, sequence-owned ones included, so it is refused.
    QTest::newRow("No.: All while a sequence owns delays") << "no" << int_list{ActionDelay, 9, OperationOn} << 0 << 0
                                                           << false << int_list{ActionDelay, 9, OperationOn}
                                                           << int_list{0, 1, 9} << blocked;
    QTest::newRow("type: repaired") << "type" << int_list{ActionScene, 4, OperationOn} << int(ActionDelay) << 0
                                    << false << int_list{ActionDelay, 2, OperationOn} << int_list{0, 1, 2} << question;
    QTest::newRow("type: cancelled") << "type" << int_list{ActionScene, 4, OperationOn} << int(ActionDelay) << 1
                                     << false << int_list{ActionScene, 4, OperationOn} << int_list{0, 1} << question;
    QTest::newRow("type: all delays in use") << "type" << int_list{ActionScene, 4, OperationOn} << int(ActionDelay)
                                             << 0 << true << int_list{ActionScene, 4, OperationOn} << int_list{}
                                             << tooMany;
    // A scene that is Off becomes a delay that is Off, which starts nothing and asks nothing.
    QTest::newRow("type: Off starts nothing") << "type" << int_list{ActionScene, 4, OperationOff} << int(ActionDelay)
                                              << 0 << false << int_list{ActionDelay, 4, OperationOff}
                                              << int_list{0, 1} << QStringList{};
    QTest::newRow("action: repaired") << "action" << int_list{ActionDelay, 4, OperationOff} << int(OperationOn) << 0
                                      << false << int_list{ActionDelay, 2, OperationOn} << int_list{0, 1, 2}
                                      << question;
    QTest::newRow("action: cancelled") << "action" << int_list{ActionDelay, 4, OperationOff} << int(OperationOn) << 1
                                       << false << int_list{ActionDelay, 4, OperationOff} << int_list{0, 1}
                                       << question;
    // A Delay on All cannot start (its Action list has no Start): nothing to check.
    QTest::newRow("type: All stops, starts nothing")
        << "type" << int_list{ActionSequence, All, OperationOn} << int(ActionDelay) << 0 << false
        << int_list{ActionDelay, All, OperationOff} << int_list{0, 1} << QStringList{};
    // Delay 30 is neither started nor owned, so it starts without a question.
    QTest::newRow("action: a free delay starts") << "action" << int_list{ActionDelay, 30, OperationOff}
                                                 << int(OperationOn) << 0 << false
                                                 << int_list{ActionDelay, 30, OperationOn} << int_list{0, 1, 30}
                                                 << QStringList{};
    QTest::newRow("action: start to off") << "action" << int_list{ActionDelay, 30, OperationOn} << int(OperationOff)
                                          << 0 << false << int_list{ActionDelay, 30, OperationOff} << int_list{0, 1}
                                          << QStringList{};
}

void tst_aevents_tableview_delegate::delayStartCheck()
{
    QFETCH(QString, column);
    QFETCH(int_list, old);
    QFETCH(int, choice);
    QFETCH(int, answer);
    QFETCH(bool, allInUse);
    QFETCH(int_list, stored);
    QFETCH(QStringList, box);
    // Delay 4 and delay 20 are owned by sequences, through owner fields 2 and 0.
    lockDelay(4, 2);
    lockDelay(20, 0);
    // Delays 0 and 1 are started by another event, so 2 is the lowest free delay.
    add(0x407, ActionDelay, 0, OperationOn);
    add(0x407, ActionDelay, 1, OperationOn);
    add(InternalEvent, old[0], old[1], old[2]);
    if (allInUse) {
        f->controller->delaysInUse.clear();
        // Every delay from 0 to 511 is marked as started, so no free one remains.
        for (int d = 0; d < 512; ++d)
            f->controller->delaysInUse.append(u16(d));
    }
    const QList<u16> delaysBefore = f->controller->delaysInUse;
    table(InternalEventsPageKind, InternalEvent);
    QSignalSpy refreshes(delegate(), &aevents_tableview_delegate::forceRefresh);
    // The answer is queued before the edit, which asks at commit time.
    f->ui.answers.enqueue(answer);

    // Column 0 is the type, 1 the number and 2 the operation.
    const int col = column == "type" ? 0 : column == "no" ? 1 : 2;
    QWidget *editor = open(0, col);
    QVERIFY(editor);
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        spin->setValue(choice);
    else
        choose(qobject_cast<QComboBox *>(editor), choice);
    commit(editor);

    const int_list now = {store().type(InternalEvent, 0), store().no(InternalEvent, 0),
                          store().operation(InternalEvent, 0)};
    QCOMPARE(now, stored);
    if (allInUse)
        QCOMPARE(f->controller->delaysInUse, delaysBefore);
    else
        QTEST(delaysInUse(), "delays");
    // A refused edit redraws the table too, so the cell shows the store again.
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(t->item(0, aevents_tableview_widget::NoColumn)->text(),
             aevents_tableview_widget::numberText(stored[0], stored[1]));
    if (box.isEmpty()) {
        QVERIFY(f->ui.messages.isEmpty());
        return;
    }
    QCOMPARE(f->ui.messages.size(), 1);
    const message_request &m = f->ui.messages.first();
    QCOMPARE(m.title, box[0]);
    QCOMPARE(m.text, box[1]);
    QCOMPARE(m.parent, dialog_parent::MainWindow);
    if (box[0] == QLatin1String("Delay already in use!")) {
        QCOMPARE(m.icon, message_icon::Question);
        QCOMPARE(m.customButtons.size(), 2);
        // Repair comes first and is the default button.
        QCOMPARE(m.customButtons[0].text, QStringLiteral("Repair"));
        QCOMPARE(m.customButtons[1].text, QStringLiteral("Cancel"));
        QCOMPARE(m.defaultCustomButton, 0);
    } else {
        QCOMPARE(m.icon, message_icon::Critical);
    }
}

void tst_aevents_tableview_delegate::operationEdits_data()
{
    QTest::addColumn<int_list>("old");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("cell");
    QTest::newRow("scene toggle") << int_list{ActionScene, 3, OperationOn} << int(OperationToggle) << "Toggle";
    // Restart is offered for a program even on All.
    QTest::newRow("program restart") << int_list{ActionProgram, All, OperationOff} << int(OperationRestart)
                                     << "Restart";
    QTest::newRow("mask set intensity") << int_list{ActionMask, 3, OperationOn} << int(OperationSetIntensity)
                                        << "Set intensity";
}

void tst_aevents_tableview_delegate::operationEdits()
{
    QFETCH(int_list, old);
    QFETCH(int, operation);
    add(InternalEvent, old[0], old[1], old[2]);
    table(InternalEventsPageKind, InternalEvent);
    auto *box = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::ActionColumn));
    choose(box, operation);
    commit(box);
    QCOMPARE(store().operation(InternalEvent, 0), operation);
    QCOMPARE(store().type(InternalEvent, 0), old[0]);
    QCOMPARE(store().no(InternalEvent, 0), old[1]);
    QTEST(t->item(0, aevents_tableview_widget::ActionColumn)->text(), "cell");
}

void tst_aevents_tableview_delegate::emptyOperationListStoresNothing()
{
    // An Enabling action away from the inputs and keys offers no operation: committing its
    // empty list keeps the stored one.
    add(0x1010, ActionEnabling, 0, OperationOff);
    // Type 11 matches no rule, so its list is empty too.
    add(0x1010, 11, 0, OperationFreeze);
    table(DelaysPageKind, 0x1010);
    QSignalSpy refreshes(delegate(), &aevents_tableview_delegate::forceRefresh);
    for (int row = 0; row < 2; ++row) {
        auto *box = qobject_cast<QComboBox *>(open(row, aevents_tableview_widget::ActionColumn));
        QCOMPARE(box->count(), 0);
        commit(box);
    }
    QCOMPARE(store().operation(0x1010, 0), int(OperationOff));
    QCOMPARE(store().operation(0x1010, 1), int(OperationFreeze));
    // Each commit redraws the table, even though nothing was stored.
    QCOMPARE(refreshes.count(), 2);
}

DTL_widget *tst_aevents_tableview_delegate::openShownDaytimeEditor(int from, int to)
{
    // Row 0 is the scene that the limit and the editor apply to.
    add(InternalEvent, ActionScene, 0);
    store().setDaytimeLimit(InternalEvent, 0, from, to);
    table(InternalEventsPageKind, InternalEvent);
    // Active, as the window the user works in: the focus and the keys are its own.
    if (!showActive(f->tabPage.get()))
        return nullptr;
    return qobject_cast<DTL_widget *>(open(0, aevents_tableview_widget::DaytimeColumn));
}

void tst_aevents_tableview_delegate::daytimeEditorLoads_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("fromValue");
    QTest::addColumn<int>("toValue");

    // 0xFF / 0xFF reads as Not set; the time boxes then start at 0 and 144, the whole day.
    QTest::newRow("not set") << 0xFF << 0xFF << int(DTL_widget::NotSet) << false << 0 << 144;
    // 0xFE / 0xFF is Daytime only and 0xFE / 0xFE is Night-time only.
    QTest::newRow("daytime only") << 0xFE << 0xFF << int(DTL_widget::DaytimeOnly) << false << 0 << 144;
    QTest::newRow("night-time only") << 0xFE << 0xFE << int(DTL_widget::NightTimeOnly) << false << 0 << 144;
    // A from above 144 is no time, so the pair reads as Not set.
    QTest::newRow("a from byte above 144 reads as not set") << 0xA0 << 0x10 << int(DTL_widget::NotSet) << false << 0
                                                             << 144;
    // Times count 10-minute steps: 0x10 = 16 is 2:40, and 0x90 = 144 is the end of the day.
    QTest::newRow("2:40 to the end of the day") << 0x10 << 0x90 << int(DTL_widget::SetManually) << true << 16 << 144;
    // An end beyond 144, here 0xA0 = 160, stays in the box as it is.
    QTest::newRow("2:40 to an end beyond the day") << 0x10 << 0xA0 << int(DTL_widget::SetManually) << true << 16
                                                   << 0xA0;
    // 48 steps are 480 minutes, 8:00, and 102 steps are 17:00.
    QTest::newRow("8:00 to 17:00") << 48 << 102 << int(DTL_widget::SetManually) << true << 48 << 102;
}

void tst_aevents_tableview_delegate::daytimeEditorLoads()
{
    QFETCH(int, from);
    QFETCH(int, to);
    add(InternalEvent, ActionScene, 0);
    store().setDaytimeLimit(InternalEvent, 0, from, to);
    table(InternalEventsPageKind, InternalEvent);
    auto *editor = qobject_cast<DTL_widget *>(open(0, aevents_tableview_widget::DaytimeColumn));
    QVERIFY(editor);
    QTEST(editor->modeBox->currentIndex(), "mode");
    QTEST(editor->manualBox->isChecked(), "checked");
    QTEST(int(editor->fromBox->value), "fromValue");
    QTEST(int(editor->toBox->value), "toValue");
    if (editor->toBox->value >= 144)
        QCOMPARE(editor->toBox->text(), QStringLiteral("23:59"));
    // Loading stores nothing.
    QCOMPARE(store().daytimeLimitFrom(InternalEvent, 0), from);
    QCOMPARE(store().daytimeLimitTo(InternalEvent, 0), to);
}

void tst_aevents_tableview_delegate::daytimeEdits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fromValue");  // in "Set manually"
    QTest::addColumn<int>("toValue");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("cell");

    QTest::newRow("not set") << int(DTL_widget::NotSet) << 0 << 0 << 0xFF << 0xFF << "Not set";
    QTest::newRow("daytime only") << int(DTL_widget::DaytimeOnly) << 0 << 0 << 0xFE << 0xFF << "Daytime only";
    QTest::newRow("night-time only") << int(DTL_widget::NightTimeOnly) << 0 << 0 << 0xFE << 0xFE << "Night-time only";
    // The whole day is stored as 0 to 144 and shown as 0:00 - 24:00.
    QTest::newRow("the whole day") << int(DTL_widget::SetManually) << -1 << -1 << 0 << 144 << "0:00 - 24:00";
    // 111 steps are 18:30 and 138 steps are 23:00.
    QTest::newRow("evening") << int(DTL_widget::SetManually) << 111 << 138 << 111 << 138 << "18:30 - 23:00";
}

void tst_aevents_tableview_delegate::daytimeEdits()
{
    QFETCH(int, mode);
    QFETCH(int, fromValue);
    QFETCH(int, toValue);
    add(InternalEvent, ActionScene, 0);
    // A manual range 20 to 30 to start from, so every mode chosen is a change.
    store().setDaytimeLimit(InternalEvent, 0, 20, 30);
    table(InternalEventsPageKind, InternalEvent);
    auto *editor = qobject_cast<DTL_widget *>(open(0, aevents_tableview_widget::DaytimeColumn));
    QVERIFY(editor);
    if (mode != DTL_widget::SetManually)
        editor->manualBox->setChecked(false);  // back to the list
    editor->modeBox->setCurrentIndex(mode);
    if (mode == DTL_widget::SetManually && fromValue < 0) {
        // A new range: from the start to the end of the day.
        editor->fromBox->setValue(0);
        editor->toBox->setValue(144);
    } else if (mode == DTL_widget::SetManually) {
        editor->fromBox->setValue(fromValue);
        editor->toBox->setValue(toValue);
    }
    commit(editor);
    QTEST(store().daytimeLimitFrom(InternalEvent, 0), "from");
    QTEST(store().daytimeLimitTo(InternalEvent, 0), "to");
    QTEST(t->item(0, aevents_tableview_widget::DaytimeColumn)->text(), "cell");
}

void tst_aevents_tableview_delegate::endBeyondTheDayIsKept_data()
{
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("edit");  // "", "from" or "to"
    QTest::addColumn<QString>("close");

    // 145, 200 and 0xFD all lie beyond 144 and below the 0xFE marker.
    for (int to : {145, 200, 0xFD}) {
        for (const char *close : {"commit", "return", "tab", "click elsewhere", "pointer leaves"})
            QTest::addRow("%d, untouched, %s", to, close) << to << QString() << QString::fromLatin1(close);
        QTest::addRow("%d, from edited", to) << to << "from" << "commit";
        QTest::addRow("%d, to edited", to) << to << "to" << "commit";
    }
}

// A range whose end lies beyond the day (from a file made elsewhere): the cell reads it as
// the end of the day, and so does the editor, which keeps the stored end however the edit
// ends unless the user changes the end itself.
void tst_aevents_tableview_delegate::endBeyondTheDayIsKept()
{
    QFETCH(int, to);
    QFETCH(QString, edit);
    QFETCH(QString, close);
    DTL_widget *editor = openShownDaytimeEditor(48, to);
    QVERIFY(editor);
    const QModelIndex cell = t->model()->index(0, aevents_tableview_widget::DaytimeColumn);
    // The cell reads every end beyond the day as 24:00.
    QCOMPARE(t->item(0, aevents_tableview_widget::DaytimeColumn)->text(), QStringLiteral("8:00 - 24:00"));
    QCOMPARE(editor->toBox->text(), QStringLiteral("23:59"));
    // The editor's own text ends with a blank.
    QCOMPARE(editor->text(), QStringLiteral("8:00 - 24:00 "));

    int storedFrom = 48;
    int storedTo = to;
    if (edit == QLatin1String("from")) {
        // 54 steps are 9:00; only the from changes and the end beyond the day stays.
        editor->fromBox->setValue(54);
        storedFrom = 54;
    } else if (edit == QLatin1String("to")) {
        // One step down from the end of the day, in the box's minutes.
        editor->toBox->setFocus();
        editor->toBox->setSelectedSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(editor->toBox, Qt::Key_Down);
        // The box shows 23:59, so one minute step down reads 23:50, that is 143 steps.
        QCOMPARE(editor->toBox->text(), QStringLiteral("23:50"));
        storedTo = 143;
    }

    if (close == QLatin1String("commit")) {
        commit(editor);
    } else if (close == QLatin1String("return")) {
        editor->toBox->setFocus();
        QTest::keyClick(editor->toBox, Qt::Key_Return);
    } else if (close == QLatin1String("tab")) {
        QTest::keyClick(editor, Qt::Key_Tab);
    } else if (close == QLatin1String("click elsewhere")) {
        editor->toBox->setFocus();
        t->setFocus(Qt::MouseFocusReason);
    } else {
        // The pointer is put outside the editor before the leave event, since a leave counts only
        // with the pointer really outside.
        QCursor::setPos(editor->mapToGlobal(QPoint(-50, -50)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(editor, &leave);
    }
    QTRY_VERIFY(!t->indexWidget(cell));  // the view ends an edit on Return when back in its loop
    QCOMPARE(store().daytimeLimitFrom(InternalEvent, 0), storedFrom);
    QCOMPARE(store().daytimeLimitTo(InternalEvent, 0), storedTo);
}

void tst_aevents_tableview_delegate::leavingTheDaytimeEditorStoresIt()
{
    DTL_widget *editor = openShownDaytimeEditor(48, 102);
    QVERIFY(editor);
    // 120 steps are 20:00.
    editor->toBox->setValue(120);

    // With the mouse still over the editor nothing is stored.
    QCursor::setPos(editor->mapToGlobal(editor->rect().center()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(editor, &leave);
    // The pointer is still over the editor, so this leave neither stores nor closes anything.
    QCOMPARE(store().daytimeLimitTo(InternalEvent, 0), 102);
    QVERIFY(t->indexWidget(t->model()->index(0, aevents_tableview_widget::DaytimeColumn)));

    // Really outside: stored and closed.
    QCursor::setPos(editor->mapToGlobal(QPoint(-50, -50)));
    QApplication::sendEvent(editor, &leave);
    QCOMPARE(store().daytimeLimitFrom(InternalEvent, 0), 48);
    QCOMPARE(store().daytimeLimitTo(InternalEvent, 0), 120);
    QVERIFY(!t->indexWidget(t->model()->index(0, aevents_tableview_widget::DaytimeColumn)));
    QCOMPARE(t->item(0, aevents_tableview_widget::DaytimeColumn)->text(), QStringLiteral("8:00 - 20:00"));
}

void tst_aevents_tableview_delegate::typedTimesAreStoredAsShown()
{
    // Times typed into both boxes, no Return: the pointer leaving stores them as they show.
    DTL_widget *editor = openShownDaytimeEditor(48, 102);
    QVERIFY(editor);
    // Into the hours, selected as a double click or Tab into the box selects them.
    auto type = [](DTL_Box *box, const QString &text) {
        box->setFocus();
        // With the hours selected, the typed text replaces the whole time.
        box->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(box, text);
    };
    type(editor->fromBox, QStringLiteral("0:40"));
    type(editor->toBox, QStringLiteral("20:30"));
    QCOMPARE(editor->fromBox->text(), QStringLiteral("0:40"));
    QCOMPARE(editor->toBox->text(), QStringLiteral("20:30"));

    QCursor::setPos(editor->mapToGlobal(QPoint(-50, -50)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(editor, &leave);
    QVERIFY(!t->indexWidget(t->model()->index(0, aevents_tableview_widget::DaytimeColumn)));
    // 0:40 is 4 steps and 20:30 is 123 steps, exactly as the boxes showed them.
    QCOMPARE(store().daytimeLimitFrom(InternalEvent, 0), 4);
    QCOMPARE(store().daytimeLimitTo(InternalEvent, 0), 123);
    QCOMPARE(t->item(0, aevents_tableview_widget::DaytimeColumn)->text(), QStringLiteral("0:40 - 20:30"));
}

void tst_aevents_tableview_delegate::stateLimitWindow()
{
    add(Input1On, ActionScene, 0);
    // The words and the byte below fill the state limit that the window loads.
    u32 words[4] = {0xFFFFFFFC, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    store().setStateLimit(Input1On, 0, 0xFE, words);
    // A known main window geometry, so the editor's position can be computed.
    f->window.window.setGeometry(100, 80, 1000, 700);
    // The window is parented to the current events tab page, so that page is chosen first.
    f->window.events->setCurrentIndex(InputsEventsTab);
    table(InputsPageKind, Input1On);
    auto *editor = qobject_cast<StL_widget *>(open(0, aevents_tableview_widget::StatesColumn));
    QVERIFY(editor);
    QVERIFY(editor->isWindow());
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->parentWidget(), f->window.events->currentWidget());
    QCOMPARE(editor->size(), QSize(872, 216));
    // Centred on the main window: (100 + 64, 80 + 242), that is (164, 322).
    QCOMPARE(editor->pos(), QPoint(100 + (1000 - 872) / 2, 80 + (700 - 216) / 2));
    // The stored limit loads as state 0 when set, row 4 when unset and row 5 ignored.
    QVERIFY(editor->stateRow(0)->whenSetButton->isChecked());
    QVERIFY(editor->stateRow(4)->whenUnsetButton->isChecked());
    QVERIFY(editor->stateRow(5)->ignoreButton->isChecked());
    // A redraw of the table under the window keeps the window where it is.
    t->refresh();
    QVERIFY(editor->isWindow() && editor->isVisible());
    QCOMPARE(editor->size(), QSize(872, 216));
}

void tst_aevents_tableview_delegate::stateLimitsStoreOnSetReturnOrEnter()
{
    add(InternalEvent, ActionScene, 0);
    table(InternalEventsPageKind, InternalEvent);
    // All bits set means every state is ignored.
    const u32 none[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    auto stateBytes = [this](u32 w[4]) { return store().stateLimit(InternalEvent, 0, w); };
    u32 w[4];

    // Cancel, Escape, the window's close button and the focus going elsewhere store nothing.
    for (int way = 0; way < 4; ++way) {
        QPointer<StL_widget> editor = qobject_cast<StL_widget *>(open(0, aevents_tableview_widget::StatesColumn));
        QVERIFY(editor);
        editor->stateRow(0)->whenSetButton->setChecked(true);
        switch (way) {
        case 0: QTest::mouseClick(editor->pbCancel, Qt::LeftButton); break;
        case 1: QTest::keyClick(editor.data(), Qt::Key_Escape); break;
        case 2: editor->close(); break;
        case 3: {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(editor.data(), &out);
            // Losing the focus keeps the window open, so Cancel then closes it.
            QVERIFY(t->indexWidget(t->model()->index(0, aevents_tableview_widget::StatesColumn)));
            QTest::mouseClick(editor->pbCancel, Qt::LeftButton);
            break;
        }
        }
        QVERIFY2(!t->indexWidget(t->model()->index(0, aevents_tableview_widget::StatesColumn)),
                 qPrintable(QStringLiteral("way %1 leaves the editor open").arg(way)));
        // 0xFF and all-ones words: nothing was stored.
        QCOMPARE(stateBytes(w), 0xFF);
        QCOMPARE(w[0], none[0]);
    }

    // "Set" stores and closes.
    auto *editor = qobject_cast<StL_widget *>(open(0, aevents_tableview_widget::StatesColumn));
    editor->stateRow(0)->whenSetButton->setChecked(true);
    editor->stateRow(4)->whenUnsetButton->setChecked(true);
    QSignalSpy refreshes(delegate(), &aevents_tableview_delegate::forceRefresh);
    // The spy counts only this Set.
    QTest::mouseClick(editor->pbSet, Qt::LeftButton);
    QCOMPARE(stateBytes(w), 0xFE);
    QCOMPARE(w[0], 0xFFFFFFFCu);
    QCOMPARE(w[1], 0xFFFFFFFFu);
    QCOMPARE(refreshes.count(), 1);
    QVERIFY(!t->indexWidget(t->model()->index(0, aevents_tableview_widget::StatesColumn)));
    // The cell shows row 0's state set as A1 and row 4's state unset as b1.
    QCOMPARE(t->item(0, aevents_tableview_widget::StatesColumn)->text(), QStringLiteral("A1 b1 "));

    // "Clear all" and "Set" ignore every state again.
    editor = qobject_cast<StL_widget *>(open(0, aevents_tableview_widget::StatesColumn));
    QTest::mouseClick(editor->pbClear, Qt::LeftButton);
    QTest::mouseClick(editor->pbSet, Qt::LeftButton);
    QCOMPARE(stateBytes(w), 0xFF);
    QCOMPARE(w[0], 0xFFFFFFFFu);

    // Return and Enter act as "Set", from the state just chosen.
    u32 expected = 0xFFFFFFFF;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QPointer<StL_widget> window = qobject_cast<StL_widget *>(open(0, aevents_tableview_widget::StatesColumn));
        QVERIFY(window);
        // The window must be active for the key to reach its focused button.
        QVERIFY(makeActive(window));
        const int state = key == Qt::Key_Return ? 0 : 1;
        QTest::mouseClick(window->stateRow(state)->whenUnsetButton, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), window->stateRow(state)->whenUnsetButton);
        QTest::keyClick(QApplication::focusWidget(), key);
        // Return clears bits 0-1 (0xFC in the low byte) and then Enter clears bits 2-3 (0xF0).
        expected &= ~(3u << (2 * state));
        QCOMPARE(stateBytes(w), int(0xFF & expected));
        QVERIFY(!t->indexWidget(t->model()->index(0, aevents_tableview_widget::StatesColumn)));
        // The closed window is deleted later, so deferred deletes are run before the QPointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }
}

void tst_aevents_tableview_delegate::sequencePageEditsTheShownAction()
{
    // Sequence 3's chain link heads the start event's list; row 0 is the action after it.
    lockDelay(40, 3);
    const int event = 0x1203;
    add(event, ActionDelay, 40, OperationOn);
    add(event, ActionScene, 10, OperationOn);
    table(SequencePageKind, event);
    // The chain link is not shown, so the page has a single row for record index 1.
    QCOMPARE(t->rowCount(), 1);
    auto *spin = qobject_cast<QSpinBox *>(open(0, aevents_tableview_widget::NoColumn));
    QVERIFY(spin);
    // Scene 10 shows as 11, and editor 20 stores number 19 in record 1.
    QCOMPARE(spin->value(), 11);
    spin->setValue(20);
    commit(spin);
    QCOMPARE(store().no(event, 1), 19);
    QCOMPARE(store().no(event, 0), 40);  // the chain link stays
    // The sequence page allows what every page allows: Exclusive on for one scene.
    auto *box = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::ActionColumn));
    choose(box, OperationExclusiveOn);
    commit(box);
    QCOMPARE(store().operation(event, 1), int(OperationExclusiveOn));
}

// Every type changed to every other type from every operation its Action list offers, on
// one object and on All, on the Inputs and the Clock page: the row names an operation that
// the new type's Action list offers (never "Oops!"), and a save and open bring back every
// record as its row showed it.
void tst_aevents_tableview_delegate::typeChangesKeepWhatTheListsOffer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::newRow("inputs") << int(InputsPageKind) << Input3On;
    QTest::newRow("clock") << int(ClockPageKind) << 0x805;
}

void tst_aevents_tableview_delegate::typeChangesKeepWhatTheListsOffer()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    table(kind, event);
    // The value this event's input or key claims when it holds an Enabling action.
    const int enablingValue = event_actions_class::enablingValueOf(u32(event));
    // One action of a type on a number with an operation, as the only one of the event.
    auto start = [&](int type, int number, int operation) {
        // Each start clears the event, the claim and the delays in use, so every change begins
        // from one known record.
        store().clearList(event);
        store().enablingInput = type == ActionEnabling ? enablingValue : -1;
        f->controller->delaysInUse.clear();
        add(event, type, number, operation);
        // The table reads the rebuilt store before an editor opens.
        t->refresh();
    };
    // What a list editor of the row offers: its items' data and texts.
    auto offered = [&](int column) {
        QList<QPair<int, QString>> items;
        auto *box = qobject_cast<QComboBox *>(open(0, column));
        for (int i = 0; box && i < box->count(); ++i)
            items << qMakePair(box->itemData(i).toInt(), box->itemText(i));
        // Closing without a commit leaves the record untouched.
        if (box)
            emit delegate()->closeEditor(box);
        return items;
    };
    // A plain scene row, used only to read the type list the page offers.
    start(ActionScene, 0, OperationOff);
    const QList<QPair<int, QString>> types = offered(aevents_tableview_widget::TypeColumn);
    // At least the six ordinary types.
    QVERIFY(types.size() >= 6);

    QList<event_action_class> ordinary;  // the changed actions, to be saved
    QMap<int, event_action_class> enabling;
    QStringList wrong;
    int changes = 0;
    for (const auto &from : types) {
        const bool objectless = from.first == ActionEnabling || from.first == ActionSaveShow;
        // Objectless types run only with number 0; the others with 4 and with All.
        for (int number : objectless ? int_list{0} : int_list{4, All}) {
            // Number first, Off second: this row only reads the operation list offered for that
            // number.
            start(from.first, number, OperationOff);
            const QList<QPair<int, QString>> operations = offered(aevents_tableview_widget::ActionColumn);
            for (const auto &choice : operations) {
                for (const auto &to : types) {
                    if (to.first == from.first)
                        continue;
                    // Rebuilt for every pair, so each change starts from the same type, number and
                    // operation.
                    start(from.first, number, choice.first);
                    auto *box = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::TypeColumn));
                    QVERIFY(box);
                    choose(box, to.first);
                    commit(box);
                    ++changes;

                    const event_action_class changed = *store().action(u32(event), 0);
                    const QString shown = t->item(0, aevents_tableview_widget::ActionColumn)->text();
                    auto *operationBox = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::ActionColumn));
                    QVERIFY(operationBox);
                    // A change is wrong if the type was not stored, the cell shows the oops text,
                    // or the operation editor does not hold the stored operation.
                    if (changed.type() != to.first || shown == aevents_tableview_widget::oops()
                        || operationBox->currentIndex() < 0
                        || operationBox->currentData().toInt() != changed.operation())
                        wrong << QStringLiteral("%1 %2 %3 made %4: %5 %6")
                                     .arg(from.second, aevents_tableview_widget::numberText(from.first, number),
                                          choice.second, to.second,
                                          aevents_tableview_widget::numberText(changed.type(), changed.no), shown);
                    emit delegate()->closeEditor(operationBox);
                    if (changed.type() == ActionEnabling)
                        enabling.insert(changed.operation(), changed);
                    else
                        ordinary << changed;
                }
            }
        }
    }
    QVERIFY(changes > 100);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

    // Every record as its row showed it, through a save and open; an input keeps one
    // Enable and one Disable, on its Off edge here.
    store().clearList(event);
    // The claim is restored only if Enabling records are written back.
    store().enablingInput = enabling.isEmpty() ? -1 : enablingValue;
    for (const event_action_class &a : std::as_const(ordinary))
        store().insertActionCopy(event, 1 << 30, a);
    QList<event_action_class> enablingSaved;
    for (event_action_class a : std::as_const(enabling)) {
        // The Enabling copies go to the Off edge, event + 1.
        a.event = u16(event + 1);
        store().insertActionCopy(event + 1, 1 << 30, a);
        enablingSaved << a;
    }
    f->saveAndOpen();
    QVERIFY(actionsOf(event) == ordinary);
    QVERIFY(actionsOf(event + 1) == enablingSaved);
    // The clock page offers no Enabling, so only the inputs leave two records.
    QCOMPARE(enablingSaved.size(), kind == InputsPageKind ? 2 : 0);
}

// A type that names no object stores number 0, and a type changed from it starts at its
// first object, as a new action does: the stored number and the No. cell agree at every
// step, and a save and open keep the last.
void tst_aevents_tableview_delegate::typesWithoutObjectStoreNumberZero_data()
{
    QTest::addColumn<int>("number");       // of the Scene action at the start
    QTest::addColumn<int_list>("path");     // the types it is changed to, in turn
    QTest::addColumn<int_list>("numbers");  // stored after each change
    QTest::addColumn<QStringList>("cells"); // the No. cell after each change

    // A type without an object shows "- -" in the No. cell.
    const QString none = QStringLiteral("- -");
    // All under Save show stores 0; Set status then starts at its first object, 0, which reads A1.
    QTest::newRow("All to Save show, Set status")
        << All << int_list{ActionSaveShow, ActionSetStatus} << int_list{0, 0} << QStringList{none, "A1"};
    QTest::newRow("All to Enabling, Scene")
        << All << int_list{ActionEnabling, ActionScene} << int_list{0, 0} << QStringList{none, "1"};
    QTest::newRow("All to Save show, Enabling, Set status")
        << All << int_list{ActionSaveShow, ActionEnabling, ActionSetStatus} << int_list{0, 0, 0}
        << QStringList{none, none, "A1"};
    QTest::newRow("scene 3072 to Save show, Scene")
        << 3071 << int_list{ActionSaveShow, ActionScene} << int_list{0, 0} << QStringList{none, "1"};
    QTest::newRow("scene 3072 to Enabling, Set status")
        << 3071 << int_list{ActionEnabling, ActionSetStatus} << int_list{0, 0} << QStringList{none, "A1"};
    // Between types that name objects, All is kept as All.
    QTest::newRow("All stays All between types that name objects")
        << All << int_list{ActionSetStatus, ActionMask} << int_list{All, All} << QStringList{"All", "All"};
}

void tst_aevents_tableview_delegate::typesWithoutObjectStoreNumberZero()
{
    QFETCH(int, number);
    QFETCH(int_list, path);
    QFETCH(int_list, numbers);
    QFETCH(QStringList, cells);
    // Freeze, so All is a valid starting point for the scene.
    add(Input1On, ActionScene, number, OperationFreeze);
    table(InputsPageKind, Input1On);
    for (int i = 0; i < path.size(); ++i) {
        auto *box = qobject_cast<QComboBox *>(open(0, aevents_tableview_widget::TypeColumn));
        QVERIFY(box);
        choose(box, path[i]);
        commit(box);
        QCOMPARE(store().type(Input1On, 0), path[i]);
        QCOMPARE(store().no(Input1On, 0), numbers[i]);
        QCOMPARE(t->item(0, aevents_tableview_widget::NoColumn)->text(), cells[i]);
    }
    const QList<event_action_class> shown = actionsOf(Input1On);
    f->saveAndOpen();
    QVERIFY(actionsOf(Input1On) == shown);
    // After reopening, the redrawn cell must still read as it did before the save.
    t->refresh();
    QCOMPARE(t->item(0, aevents_tableview_widget::NoColumn)->text(), cells.last());
}

// An editor opened on a value that its list or range does not hold, and left without a
// choice (a click elsewhere, Tab, Escape), stores nothing: the record stays byte for byte.
void tst_aevents_tableview_delegate::editorsLeftWithoutAChoiceStoreNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("column");
    QTest::addColumn<int_list>("action");  // type, number, operation, daytime from, to
    QTest::addColumn<QString>("leave");

    const int in = InternalEventsPageKind;
    struct held_value {
        const char *name;
        int kind;
        int event;
        int column;
        int_list action;
    };
    const held_value values[] = {
        {"type: save show on an internal event", in, InternalEvent, 0, {ActionSaveShow, 0, OperationOn, 0xFF, 0xFF}},
        {"type: a type the controller does not know", in, InternalEvent, 0, {9, 3, OperationOff, 0xFF, 0xFF}},
        {"No.: a state past I8", in, InternalEvent, 1, {ActionSetStatus, 100, OperationOn, 0xFF, 0xFF}},
        {"No.: a scene past the last", in, InternalEvent, 1, {ActionScene, 5000, OperationOff, 0xFF, 0xFF}},
        {"No.: a scene above All", in, InternalEvent, 1, {ActionScene, 0x8001, OperationFreeze, 0xFF, 0xFF}},
        {"No.: save show on All", int(InputsPageKind), Input1On, 1, {ActionSaveShow, All, OperationOn, 0xFF, 0xFF}},
        {"action: a program's set brightness", in, InternalEvent, 2,
         {ActionProgram, 5, OperationSetIntensity, 0xFF, 0xFF}},
        {"action: a scene's operation 1, read as On", in, InternalEvent, 2,
         {ActionScene, 5, OperationNextStep, 0xFF, 0xFF}},
        {"action: an enabling freeze", int(InputsPageKind), Input1On, 2,
         {ActionEnabling, 0, OperationFreeze, 0xFF, 0xFF}},
        {"daytime: a from above 144", in, InternalEvent, 3, {ActionScene, 1, OperationOff, 0xA0, 0x10}},
        {"daytime: a to past the end of the day", in, InternalEvent, 3, {ActionScene, 1, OperationOff, 48, 200}},
        {"daytime: night-time's to with a from", in, InternalEvent, 3, {ActionScene, 1, OperationOff, 0xFE, 0x30}},
    };
    for (const held_value &v : values) {
        for (const char *leave : {"click", "tab", "escape"})
            QTest::addRow("%s, %s", v.name, leave)
                << v.kind << v.event << v.column << v.action << QString::fromLatin1(leave);
    }
}

void tst_aevents_tableview_delegate::editorsLeftWithoutAChoiceStoreNothing()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(int, column);
    QFETCH(int_list, action);
    QFETCH(QString, leave);
    // The first row holds the value under test.
    add(event, action[0], action[1], action[2]);
    // The daytime pair is set for every case, so even the other columns keep it.
    store().setDaytimeLimit(event, 0, action[3], action[4]);
    // A second row gives the click somewhere to land.
    add(event, ActionScene, 7);  // a row to click on
    const event_action_class before = *store().action(u32(event), 0);
    table(kind, event);
    f->tabPage->show();
    // Clicks and keys need the page on screen.
    QVERIFY(QTest::qWaitForWindowExposed(f->tabPage.get()));

    QPointer<QWidget> editor = open(0, column);
    QVERIFY(editor);
    if (leave == QLatin1String("click"))
        clickCell(t, 1, column);
    else
        QTest::keyClick(editor, leave == QLatin1String("tab") ? Qt::Key_Tab : Qt::Key_Escape);
    QVERIFY(!t->indexWidget(t->model()->index(0, column)));
    // The whole record, compared as it was before the editor opened.
    QVERIFY(*store().action(u32(event), 0) == before);
    // Leaving an editor neither adds nor removes records.
    QCOMPARE(store().count(u32(event)), 2);
}

// Choosing "Set manually" in the daytime editor, from the list's popup or by a key while
// the pointer is elsewhere, keeps the editor open with its time boxes at 0:00 and 23:59
// and its box checked; nothing is stored until the editor is left.
void tst_aevents_tableview_delegate::setManuallyKeepsTheEditorOpen_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("leave");
    for (const char *choice : {"mouse", "End", "Down"}) {
        for (const char *leave : {"click", "tab"})
            QTest::addRow("%s, left by %s", choice, leave) << QString::fromLatin1(choice) << QString::fromLatin1(leave);
    }
}

void tst_aevents_tableview_delegate::setManuallyKeepsTheEditorOpen()
{
    QFETCH(QString, choice);
    QFETCH(QString, leave);
    // Added before the helper, so this is row 0, which the limit and the editor apply to; the
    // helper's own scene becomes row 1, under the pointer.
    add(InternalEvent, ActionScene, 1);
    QPointer<DTL_widget> editor = openShownDaytimeEditor(0xFF, 0xFF);
    QVERIFY(editor);
    const QModelIndex cell = t->model()->index(0, aevents_tableview_widget::DaytimeColumn);
    // The pointer rests away from the editor, on the row below.
    QCursor::setPos(t->viewport()->mapToGlobal(t->visualRect(t->model()->index(1, 0)).center()));

    if (choice == QLatin1String("mouse")) {
        QTest::mouseClick(editor->modeBox, Qt::LeftButton);
        QAbstractItemView *list = editor->modeBox->view();
        QTRY_VERIFY(list->isVisible());
        const QRect item = list->visualRect(list->model()->index(DTL_widget::SetManually, 0));
        // The popup takes a click once it has stood a double-click's time.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QCursor::setPos(list->viewport()->mapToGlobal(item.center()));
        QTest::mouseMove(list->viewport(), item.center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!list->isVisible());
        // The pointer goes on from the popup over the table, outside the editor.
        QCursor::setPos(t->viewport()->mapToGlobal(t->visualRect(t->model()->index(1, 0)).center()));
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(editor, &leaving);
    } else {
        editor->modeBox->setFocus(Qt::MouseFocusReason);
        // Starting from Not set, one End or three Downs reach Set manually.
        const int key = choice == QLatin1String("End") ? Qt::Key_End : Qt::Key_Down;
        for (int i = 0; i < (key == Qt::Key_End ? 1 : 3); ++i)
            QTest::keyClick(editor->modeBox, Qt::Key(key));
    }
    // Lets a close queued by the choice run before the editor is checked.
    QCoreApplication::processEvents();
    QVERIFY2(editor && t->indexWidget(cell) == editor, "the editor closed");
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->modeBox->currentIndex(), int(DTL_widget::SetManually));
    QVERIFY(editor->fromBox->isVisible() && editor->toBox->isVisible());
    QVERIFY(editor->manualBox->isChecked());
    QCOMPARE(editor->fromBox->text(), QStringLiteral("0:00"));
    QCOMPARE(editor->toBox->text(), QStringLiteral("23:59"));
    QCOMPARE(store().daytimeLimitFrom(InternalEvent, 0), 0xFF);
    QCOMPARE(store().daytimeLimitTo(InternalEvent, 0), 0xFF);

    if (leave == QLatin1String("click")) {
        clickCell(t, 1, aevents_tableview_widget::DaytimeColumn);
    } else {
        // Through the range's fields and out of the editor.
        for (int i = 0; i < 4 && t->indexWidget(cell); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(!t->indexWidget(cell));
    // Leaving stores the range the boxes show: 0 to 144, the whole day.
    QCOMPARE(store().daytimeLimitFrom(InternalEvent, 0), 0);
    QCOMPARE(store().daytimeLimitTo(InternalEvent, 0), 144);
    QCOMPARE(t->item(0, aevents_tableview_widget::DaytimeColumn)->text(), QStringLiteral("0:00 - 24:00"));
}

QTEST_MAIN(tst_aevents_tableview_delegate)
#include "tst_aevents_tableview_delegate.moc"
