/*
 * Runs the action editor's list operations through data-driven tests and checks what they leave
 * behind. init builds a fresh page_fixture for each test row. Each test seeds the controller's
 * action lists with setList, builds an editor with editor(), sets the table's selection, current
 * row and Before box, and then fires one operation. It then compares the stored lists, written as
 * "type:number:operation", along with the delays in use, the forceRefresh signals, the fixture's
 * recorded warning boxes and the enabling input. The static clipboard is shared by every editor,
 * so init and cleanup both empty it. Some tests also save and reopen the file to show that what
 * the editor kept is what the file holds.
 */
#include "events/aevents_conf_widget.h"
#include "events/aevents_tableview_widget.h"
#include "events/event_page_kind.h"
#include "model/delay_entry_class.h"
#include "model/image_access.h"
#include "tests/support/page_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The action editor's list operations (Add, Insert, Del, Copy, Paste, and the keys), with
// what they keep in step: the delays in use, the enabling input and the one clipboard.
class tst_aevents_conf_widget : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row. It builds a new fixture, so no row sees actions, delays or
    // messages left by an earlier one.
    void init();
    // Empties the clipboard again, because it is static and would otherwise carry copies into the
    // next test. tearDown returns the problems it finds, and the test passes only when that list
    // is empty.
    void cleanup();

    void operations_data();
    void operations();
    void deletionReleasesTheEnablingInput_data();
    void deletionReleasesTheEnablingInput();
    void actionsTheTableCannotHold_data();
    void actionsTheTableCannotHold();
    void pastedActionsTakeWhatThePageHolds_data();
    void pastedActionsTakeWhatThePageHolds();
    void copiedActionsSurvive();
    void copyWithoutSelectionEmptiesTheClipboard();
    void sequencePageSkipsTheChainLink();
    void noEventChangesNothing();
    void buttonsDriveTheOperations();
    void layoutByKind_data();
    void layoutByKind();

private:
    // Owned here and rebuilt by init for each row. It holds the controller, the memory image, the
    // tab page that parents every editor, and the recorded message boxes.
    std::unique_ptr<page_fixture> f;

    // An action as "type:number:operation".
    static QString actionText(const event_action_class &a)
    {
        // For example, type 0, number 10 and operation 4 give "0:10:4". The data tables and listOf
        // both use this form.
        return QStringLiteral("%1:%2:%3").arg(a.type()).arg(a.no).arg(a.operation());
    }
    // The inverse of actionText. "5:7:0" gives a new action on `event` with type 5, number 7 and
    // operation 0. The event argument is what lets clipboard entries carry a different event than
    // the list they are pasted into.
    static event_action_class actionOf(const QString &text, int event)
    {
        const QStringList parts = text.split(QLatin1Char(':'));
        event_action_class a = event_action_class::newAction(u16(event));
        a.setType(parts[0].toInt());
        a.no = u16(parts[1].toInt());
        a.setOperation(parts[2].toInt());
        return a;
    }
    // Reads the controller's store rather than the table, so the comparisons check the model
    // itself. When count is zero or below, the loop does not run and the result is an empty list.
    QStringList listOf(int event) const
    {
        QStringList texts;
        const event_actions_class &store = f->controller->eventActions;
        for (int j = 0; j < store.count(u32(event)); ++j)
            texts << actionText(*store.action(u32(event), j));
        return texts;
    }
    // Inserts at index 1 << 30 (1073741824), which lies past the end of any list. The expected
    // results show that each action lands at the end, so the stored list keeps the order given
    // here.
    void setList(int event, const QStringList &actions)
    {
        for (const QString &text : actions)
            f->controller->eventActions.insertActionCopy(event, 1 << 30, actionOf(text, event));
    }
    // Writes a delay entry that ties `delay` to `sequence` into the image. The editor then treats
    // that delay as a sequence's delay, which brings the "This delay is locked!" warning and the
    // kept chain links.
    void lockDelay(int delay, int sequence)
    {
        writeU32(f->image(), image_layout::delayEntry(u32(delay)), delay_entry_class(100, u32(sequence)).word);
    }
    // Fills the action table with ordinary actions on event `filler` until `free` records
    // are left.
    void fillTable(int filler, int free)
    {
        // Appends just enough filler actions to leave `free` records. For example, 100 free
        // records and free = 1 append 99 actions. If `free` exceeds the free records, count is
        // negative and nothing is appended.
        const int count = f->controller->eventActions.freeRecords() - free;
        for (int i = 0; i < count; ++i)
            f->controller->eventActions.appendAction(filler);
    }
    aevents_conf_widget *editor(int kind, int event)
    {
        // The tab page parents the editor, so the page deletes it when the fixture is torn down.
        // setEvent must come before refresh, so the table and buttons show that event's list
        // before the test acts.
        auto *e = new aevents_conf_widget(kind, f->tabPage.get());
        e->setEvent(u16(event));
        e->refresh();
        return e;
    }
    // Clears first and selects whole rows, so earlier selections do not add up. An empty list
    // leaves nothing selected. The current index is left alone, and the tests set it separately.
    static void select(aevents_tableview_widget *table, const QList<int> &rows)
    {
        table->clearSelection();
        for (int row : rows)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

void tst_aevents_conf_widget::init()
{
    f = std::make_unique<page_fixture>();
    event_actions_class::clipboard.clear();
}

void tst_aevents_conf_widget::cleanup()
{
    event_actions_class::clipboard.clear();
    QVERIFY(page_fixture::tearDown(f).isEmpty());
}

// Names the column type used for the selected rows and for the delays in use.
typedef QList<int> row_list;

void tst_aevents_conf_widget::operations_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("clipboard");  // records, as "type:number:operation"
    QTest::addColumn<row_list>("selected");
    // A value of -1 makes the test set an invalid current index, so nothing is current.
    QTest::addColumn<int>("currentRow");  // set after the selection; -1 none
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("enablingBefore");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<row_list>("delaysInUse");  // before: {7, 7, 12}
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("enablingAfter");
    QTest::addColumn<int>("kind");  // the page's

    // Rows that expect no actions, clipboard entries or boxes pass this empty list.
    const QStringList none;
    const row_list inUse = {7, 7, 12};
    // Stored as title and text joined by "|", which matches how the test joins each recorded
    // message.
    const QString locked = QStringLiteral("Warning!|This delay is locked!");
    // Delays 5 and 20 belong to sequence 1.
    auto row = [&](const char *name, int event, QStringList actions, QStringList clip, row_list selected, int current,
                   bool before, const char *op, QStringList result, row_list delays = {7, 7, 12}, int refreshes = 0,
                   QStringList boxes = {}, int enablingBefore = -1, int enablingAfter = -1,
                   int kind = InternalEventsPageKind) {
        // The values are streamed in addColumn order, which is not the order of the lambda's
        // parameters: enablingBefore follows the operation here but comes late among the defaults.
        QTest::newRow(name) << event << actions << clip << selected << current << before << QString::fromLatin1(op)
                            << enablingBefore << result << delays << refreshes << boxes << enablingAfter << kind;
    };

    // Add: a new action follows the last one with the next number and operation Off.
    row("add to empty", 0x400, none, none, {}, -1, false, "add", {"0:0:4"});
    // The last action is scene 9, so Add gives the next number, 10, with operation 4. The Off rule
    // also shows in "0:0:4" for an empty list.
    row("add after scene 10", 0x400, {"0:9:0"}, none, {}, -1, false, "add", {"0:9:0", "0:10:4"});
    row("add after next step", 0x400, {"1:3:1"}, none, {}, -1, false, "add", {"1:3:1", "1:4:4"});
    row("add after delay start", 0x400, {"5:1:0"}, none, {}, -1, false, "add", {"5:1:0", "5:2:4"});
    // The last action is delay 5, which lockDelay ties to sequence 1. Add does not follow it: it
    // takes the defaults "0:0:4" and shows the locked warning once. The delays in use stay {7, 7,
    // 12}.
    row("add before locked delay", 0x400, {"5:4:0"}, none, {}, -1, false, "add", {"5:4:0", "0:0:4"}, inUse, 0,
        {locked});
    // Number 32768 is kept as it is rather than counted up.
    row("add after all", 0x400, {"0:32768:3"}, none, {}, -1, false, "add", {"0:32768:3", "0:32768:4"});
    // Rows 150 to 153 show that the highest number each type offers is repeated, not exceeded:
    // 3071 for scenes, 255 for masks, 67 for states, and 32768 for the states' All.
    row("add after last scene", 0x400, {"0:3071:0"}, none, {}, -1, false, "add", {"0:3071:0", "0:3071:4"});
    row("add after last mask", 0x400, {"7:255:0"}, none, {}, -1, false, "add", {"7:255:0", "7:255:4"});
    row("add after last state", 0x400, {"3:67:0"}, none, {}, -1, false, "add", {"3:67:0", "3:67:4"});
    row("add after all states", 0x400, {"3:32768:0"}, none, {}, -1, false, "add", {"3:32768:0", "3:32768:4"});
    row("add after save show", 0x1340, {"4:0:0"}, none, {}, -1, false, "add", {"4:0:0", "4:0:4"});
    // Save show on number 32768 does not keep that number. The added action falls back to number
    // 0.
    row("add after save show on All names no object", 0x1340, {"4:32768:0"}, none, {}, -1, false, "add",
        {"4:32768:0", "4:0:4"});
    // Row 1 is selected and row 0 is current, yet Add still follows the last action, so neither
    // the selection nor the current row positions it.
    row("add on the last row", 0x400, {"0:1:0", "6:2:0"}, none, {1}, 0, false, "add", {"0:1:0", "6:2:0", "6:3:4"});
    // The Insert key behaves like Add: it appends after the last action even though row 0 is
    // selected.
    row("insert key appends", 0x400, {"0:1:0", "1:2:0"}, none, {0}, 0, false, "insert key",
        {"0:1:0", "1:2:0", "1:3:4"});
    // Insert: a new action before the first selected row.
    row("insert before row 2", 0x400, {"0:0:0", "0:1:0", "0:2:0", "0:3:0", "0:4:0"}, none, {2, 4}, -1, false,
        "insert", {"0:0:0", "0:1:0", "0:0:4", "0:2:0", "0:3:0", "0:4:0"});
    // With nothing selected, Insert leaves the list as it was.
    row("insert without selection", 0x400, {"0:0:0", "0:1:0"}, none, {}, -1, false, "insert", {"0:0:0", "0:1:0"});
    // Del: every selected row; a sequence's delay stays.
    row("del rows 1 and 3", 0x400, {"0:0:0", "0:1:0", "0:2:0", "0:3:0"}, none, {1, 3}, -1, false, "del",
        {"0:0:0", "0:2:0"});
    // The Delete key removes rows 0 and 2, just as Del does.
    row("delete key", 0x400, {"0:0:0", "0:1:0", "0:2:0"}, none, {0, 2}, -1, false, "delete key", {"0:1:0"});
    row("del without selection", 0x400, {"0:0:0"}, none, {}, -1, false, "del", {"0:0:0"});
    // Of the two actions on delay 5, which belongs to sequence 1, "5:5:0" stays while "5:5:4" is
    // deleted.
    row("del keeps a sequence's delay", 0x400, {"5:5:0", "5:5:4", "0:1:0"}, none, {0, 1, 2}, -1, false, "del",
        {"5:5:0"});
    // Delay 7 appears twice in {7, 7, 12}. Deleting one start of it removes exactly one 7, and the
    // page redraws once.
    row("del of a delay in use twice", 0x400, {"5:7:0"}, none, {0}, -1, false, "del", {}, {7, 12}, 1);
    // The Delays page redraws once a deletion, however many delays it gives back.
    row("del of three delay starts", 0x400, {"5:7:0", "0:1:0", "5:12:0", "5:7:0"}, none, {0, 2, 3}, -1, false, "del",
        {"0:1:0"}, {}, 1);
    // On the Clock page, three delay starts removed in one Del empty the delays in use and still
    // redraw only once.
    row("del of three delay starts on the Clock page", 0x802, {"5:7:0", "5:12:0", "5:7:0"}, none, {0, 1, 2}, -1,
        false, "del", {}, {}, 1, {}, -1, -1, ClockPageKind);
    // Delay 8 is not among the delays in use, so deleting it changes nothing there and redraws
    // nothing.
    row("del of a delay not in use", 0x400, {"5:8:0"}, none, {0}, -1, false, "del", {}, inUse, 0);
    // A delay action with operation 4 does not count as a use, so its deletion leaves {7, 7, 12}
    // alone.
    row("del of a delay off", 0x400, {"5:7:4"}, none, {0}, -1, false, "del", {}, inUse, 0);
    // On the sequence page a chain link (sequence 1's delay 5) amid the list is not shown:
    // row 1 is the action after it.
    row("del after a chain link amid the list", 0x1201, {"0:0:0", "5:5:0", "0:1:0"}, none, {1}, -1, false, "del",
        {"0:0:0", "5:5:0"}, inUse, 0, {}, -1, -1, SequencePageKind);
    // Copy and Paste: copies after the current row, or before it, or at the head.
    const QStringList eight = {"0:0:0", "0:1:0", "0:2:0", "0:3:0", "0:4:0", "0:5:0", "0:6:0", "0:7:0"};
    // Rows 0 and 2 are copied and row 5 is current, with Before unchecked. The two copies go in
    // after stored index 5, ahead of "0:6:0".
    row("paste after row 5", 0x400, eight, none, {0, 2}, 5, false, "copy paste",
        {"0:0:0", "0:1:0", "0:2:0", "0:3:0", "0:4:0", "0:5:0", "0:0:0", "0:2:0", "0:6:0", "0:7:0"});
    // With Before checked, the same copies go in ahead of row 5.
    row("paste before row 5", 0x400, eight, none, {0, 2}, 5, true, "copy paste",
        {"0:0:0", "0:1:0", "0:2:0", "0:3:0", "0:4:0", "0:0:0", "0:2:0", "0:5:0", "0:6:0", "0:7:0"});
    // With no current row, the paste goes in at the head of the list.
    row("paste at the head", 0x400, eight, none, {0, 2}, -1, false, "copy paste",
        {"0:0:0", "0:2:0", "0:0:0", "0:1:0", "0:2:0", "0:3:0", "0:4:0", "0:5:0", "0:6:0", "0:7:0"});
    // The clipboard is filled directly. Row 1 is the last row, so the copy is appended.
    row("paste after the last row", 0x400, {"0:0:0", "0:1:0"}, {"1:9:1"}, {}, 1, false, "paste",
        {"0:0:0", "0:1:0", "1:9:1"});
    // Both entries are pasted in clipboard order.
    row("paste into an empty list", 0x401, none, {"7:3:8", "6:1:0"}, {}, -1, false, "paste", {"7:3:8", "6:1:0"});
    // An empty clipboard leaves the list as it was.
    row("paste an empty clipboard", 0x401, {"0:0:0"}, none, {}, 0, false, "paste", {"0:0:0"});
    // The Delays page redraws once a paste, when the delays in use are complete.
    row("paste a delay start", 0x400, none, {"5:11:0", "5:11:0"}, {}, -1, false, "paste", {"5:11:0", "5:11:0"},
        {7, 7, 12, 11, 11}, 1);
    // The sequence's delay "5:5:0" is skipped with the locked warning, while the other entries are
    // pasted. Delays 11 and 13 join the delays in use, and the page redraws once.
    row("paste delay starts around a sequence's delay", 0x400, none, {"5:11:0", "5:5:0", "0:1:0", "5:13:0"}, {}, -1,
        false, "paste", {"5:11:0", "0:1:0", "5:13:0"}, {7, 7, 12, 11, 13}, 1, {locked});
    // Each start is added to the delays in use, duplicates included, so 11 appears twice.
    row("paste delay starts on the Clock page", 0x802, none, {"5:11:0", "5:12:0", "5:11:0"}, {}, -1, false, "paste",
        {"5:11:0", "5:12:0", "5:11:0"}, {7, 7, 12, 11, 12, 11}, 1, {}, -1, -1, ClockPageKind);
    // A delay with operation 4 is pasted, but it does not join the delays in use.
    row("paste a delay off", 0x400, none, {"5:11:4"}, {}, -1, false, "paste", {"5:11:4"}, inUse, 0);
    // "5:20:4" and "5:5:0" are both refused because they are sequence 1's delays, whatever their
    // operation. That gives two warnings, and only "0:1:0" is pasted.
    row("paste a sequence's delay", 0x400, none, {"5:20:4", "0:1:0", "5:5:0"}, {}, -1, false, "paste", {"0:1:0"},
        inUse, 0, {locked, locked});
    // Enabling actions only where the enabling input may be; a refused one stops the paste.
    row("paste enabling on an internal event", 0x400, none, {"2:0:0", "0:1:0"}, {}, -1, false, "paste", {}, inUse, 0,
        {" Illegal value!|Only inputs and remote-control buttons can enable!"});
    // Pasting onto a free input sets the enabling input to 2.
    row("paste enabling on a free input", 0x1345, none, {"2:0:0"}, {}, -1, false, "paste", {"2:0:0"}, inUse, 0, {},
        -1, 2);
    // The enabling input already belongs to this event, value 2, so the paste is accepted and
    // keeps it.
    row("paste enabling on the enabling input", 0x1344, none, {"2:0:4"}, {}, -1, false, "paste", {"2:0:4"}, inUse, 0,
        {}, 2, 2);
    // On key 2 the enabling input becomes 25. Operation 2 is kept.
    row("paste enabling on a key", 0x1283, none, {"2:0:2"}, {}, -1, false, "paste", {"2:0:2"}, inUse, 0, {}, -1, 25);
    // The enabling input is held by value 0, which the message shows as input 1. The refused
    // Enabling action stops the paste, so "4:0:0" is not pasted either.
    row("paste enabling while input 1 holds it", 0x1344, none, {"2:0:0", "4:0:0"}, {}, -1, false, "paste", {},
        inUse, 0, {" Illegal value!|Enabling input already defined: 1"}, 0, 0);
    // Value 28 held elsewhere is reported as "RC 5", and the list stays empty.
    row("paste enabling while key 5 holds it", 0x1344, none, {"2:0:0"}, {}, -1, false, "paste", {}, inUse, 0,
        {" Illegal value!|Enabling input already defined: RC 5"}, 28, 28);
}

// The setup order matters: the locks, delays in use, enabling input and list must all exist before
// editor() refreshes, because the table is built from them.
void tst_aevents_conf_widget::operations()
{
    QFETCH(int, event);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, clipboard);
    QFETCH(row_list, selected);
    QFETCH(int, currentRow);
    QFETCH(bool, before);
    QFETCH(QString, operation);
    QFETCH(int, enablingBefore);
    QFETCH(QStringList, result);
    QFETCH(row_list, delaysInUse);
    QFETCH(int, refreshes);
    QFETCH(QStringList, boxes);
    QFETCH(int, enablingAfter);
    QFETCH(int, kind);

    // Delays 5 and 20 belong to sequence 1, which makes them the "locked" delays in the data.
    lockDelay(5, 1);
    lockDelay(20, 1);
    // This is the baseline {7, 7, 12} that the delaysInUse column is measured against.
    f->controller->delaysInUse = {7, 7, 12};
    f->controller->eventActions.enablingInput = enablingBefore;
    setList(event, actions);
    for (const QString &text : clipboard)
        event_actions_class::clipboard.append(std::make_shared<event_action_class>(actionOf(text, 0x7FF)));
    aevents_conf_widget *e = editor(kind, event);
    aevents_tableview_widget *table = e->actionTable;
    // The spy is created after the editor's first refresh, so only signals from the operation
    // itself are counted.
    QSignalSpy forceRefresh(e, &aevents_conf_widget::forceRefresh);

    select(table, selected);
    if (operation == QLatin1String("copy paste")) {
        // Copy reads the selection set just above. The size check confirms that one clipboard
        // entry was made per selected row.
        e->copyActions();
        QCOMPARE(event_actions_class::clipboard.size(), selected.size());
    }
    // NoUpdate moves the current index without touching the row selection made by select().
    if (currentRow >= 0)
        table->selectionModel()->setCurrentIndex(table->model()->index(currentRow, 0), QItemSelectionModel::NoUpdate);
    else
        table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    e->beforeBox->setChecked(before);

    // Both "paste" and "copy paste" reach the final else, so the copy has already run by this
    // point.
    if (operation == QLatin1String("add"))
        e->pushButton_addClicked(false);
    else if (operation == QLatin1String("insert key"))
        QTest::keyClick(table, Qt::Key_Insert);
    else if (operation == QLatin1String("insert"))
        e->pushButton_insClicked(false);
    else if (operation == QLatin1String("del"))
        e->pushButton_delClicked(false);
    else if (operation == QLatin1String("delete key"))
        QTest::keyClick(table, Qt::Key_Delete);
    else
        e->pasteActions();

    QCOMPARE(listOf(event), result);
    // The table shows one row per shown action. On the sequence page that count differs from the
    // stored list, because the chain link is hidden.
    QCOMPARE(table->rowCount(), table->shownActions().size());
    // Converted to QList<u16> to match the controller's type.
    QCOMPARE(f->controller->delaysInUse, (QList<u16>(delaysInUse.begin(), delaysInUse.end())));
    QCOMPARE(forceRefresh.count(), refreshes);
    // The forceRefresh signal and the window's Delays page redraws must both match the refreshes
    // column.
    QCOMPARE(f->window.delaysPageRefreshes, refreshes);
    QStringList shown;
    // Every recorded box must have this editor as its parent and the Warning icon. The joined
    // title and text are then compared in order against the boxes column.
    for (const message_request &m : f->ui.messages) {
        shown << m.title + QLatin1Char('|') + m.text;
        QCOMPARE(m.parentWidget.data(), e);
        QCOMPARE(m.icon, message_icon::Warning);
    }
    QCOMPARE(shown, boxes);
    QCOMPARE(f->controller->eventActions.enablingInput, enablingAfter);
    // Every pasted action belongs to the event it was pasted on.
    for (int j = 0; j < result.size(); ++j)
        QCOMPARE(int(f->controller->eventActions.action(u32(event), j)->event), event);
}

// Add, Insert and Paste refuse what the action table cannot hold (a second Enabling action
// of one record, an action past the table's last record) and say why; what is shown then
// is what a save and open bring back.
void tst_aevents_conf_widget::actionsTheTableCannotHold_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("partnerActions");  // of the next event: the input's Off edge, the key's next
    QTest::addColumn<int>("freeRecords");             // the table filled up to these; -1 not filled
    QTest::addColumn<QStringList>("clipboard");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("enablingAfter");

    const int input1 = 0x1340;  // its Off edge 0x1341
    const int key2 = 0x1283;    // pressed; repeated 0x1284
    const QStringList none;
    const QString disableTaken = QStringLiteral(" Illegal value!|Enabling action already defined: Disable");
    const QString toggleTaken = QStringLiteral(" Illegal value!|Enabling action already defined: Toggle");
    const QString limit = QStringLiteral("Warning!|Actions limit exceed!");
    // The values are streamed in the same order as the columns declared above.
    auto row = [&](const char *name, int event, QStringList actions, QStringList partner, int free, QStringList clip,
                   const char *op, QStringList result, QStringList boxes, int enablingAfter) {
        QTest::newRow(name) << event << actions << partner << free << clip << QString::fromLatin1(op) << result
                            << boxes << enablingAfter;
    };

    // Enabling: Add copies the type while the table has room, else takes the defaults.
    row("add a disable after the enable", input1, {"2:0:0"}, none, -1, none, "add", {"2:0:0", "2:0:4"}, none, 0);
    // The list already holds one Disable. A second one is refused with a message, and Add falls
    // back to "0:0:4".
    row("add a second disable", input1, {"2:0:0", "2:0:4"}, none, -1, none, "add", {"2:0:0", "2:0:4", "0:0:4"},
        {disableTaken}, 0);
    // A Disable on the Off edge's event also counts as taken for this input.
    row("add beside the off edge's disable", input1, {"2:0:0"}, {"2:0:4"}, -1, none, "add", {"2:0:0", "0:0:4"},
        {disableTaken}, 0);
    // The key already has a Toggle, so Add gives the default action and leaves the enabling input
    // at 25.
    row("add after a key's toggle", key2, {"2:0:2"}, none, -1, none, "add", {"2:0:2", "0:0:4"}, {toggleTaken}, 25);
    // Paste stops at the first action the table cannot hold.
    row("paste a second disable", input1, {"2:0:4"}, none, -1, {"0:5:0", "2:0:4", "0:6:0"}, "paste",
        {"2:0:4", "0:5:0"}, {disableTaken}, 0);
    // The Toggle on the key's next event blocks the paste, so nothing lands on this event.
    row("paste a toggle beside the key's other event's", key2, none, {"2:0:2"}, -1, {"2:0:2"}, "paste", none,
        {toggleTaken}, 25);
    // An Enable and a Disable on the same input both fit, and the enabling input becomes 0.
    row("paste an enable and a disable", input1, none, none, -1, {"2:0:0", "2:0:4"}, "paste", {"2:0:0", "2:0:4"}, none,
        0);
    // An operation the input's Action list does not offer takes its default, Disable.
    row("paste an operation the table drops", input1, none, none, -1, {"2:0:3"}, "paste", {"2:0:4"}, none, 0);
    // The paste stops at the Enabling entry, so "0:2:0" after it is never pasted.
    row("paste on an event that does not enable", 0x400, none, none, -1, {"0:1:0", "2:0:0", "0:2:0"}, "paste",
        {"0:1:0"}, {" Illegal value!|Only inputs and remote-control buttons can enable!"}, -1);
    // The table's room: 8190 records for every action but the Enabling ones.
    row("add into the last record", 0x400, {"0:1:0"}, none, 1, none, "add", {"0:1:0", "0:2:4"}, none, -1);
    // With no free record, Add shows the limit warning and leaves the list as it was.
    row("add past the last record", 0x400, {"0:1:0"}, none, 0, none, "add", {"0:1:0"}, {limit}, -1);
    // Insert is refused in the same way when no record is free.
    row("insert past the last record", 0x400, {"0:1:0"}, none, 0, none, "insert", {"0:1:0"}, {limit}, -1);
    // One free record takes "0:5:0". The next entry hits the limit, and the paste stops there.
    row("paste past the last record", 0x400, {"0:1:0"}, none, 1, {"0:5:0", "0:6:0", "0:7:0"}, "paste",
        {"0:1:0", "0:5:0"}, {limit}, -1);
    // The table is full, yet the Enabling Add succeeds, as the 8190-record rule above allows.
    row("add an enabling action to a full table", input1, {"2:0:0"}, none, 0, none, "add", {"2:0:0", "2:0:4"}, none,
        0);
    // The Enabling entry is pasted, and the ordinary "0:1:0" after it hits the limit.
    row("paste an enabling action into a full table", input1, none, none, 0, {"2:0:4", "0:1:0"}, "paste", {"2:0:4"},
        {limit}, 0);
    // The refused Enabling action falls back to an ordinary default, which then meets the full
    // table. That is why two boxes appear, in this order.
    row("add a refused enabling action to a full table", input1, {"2:0:4"}, none, 0, none, "add", {"2:0:4"},
        {disableTaken, limit}, 0);
}

void tst_aevents_conf_widget::actionsTheTableCannotHold()
{
    QFETCH(int, event);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, partnerActions);
    QFETCH(int, freeRecords);
    QFETCH(QStringList, clipboard);
    QFETCH(QString, operation);
    QFETCH(QStringList, result);
    QFETCH(int, enablingAfter);

    // The filler event's count is checked after the save and reopen, to show that the operation
    // did not touch it.
    const int filler = 0x7FF;
    setList(event, actions);
    // The partner actions go on the next event: the input's Off edge, or the key's next event.
    setList(event + 1, partnerActions);
    // Any Enabling action in either list claims the enabling input for this input or key. The
    // value is always taken from `event`, even for the partner's actions.
    for (const QString &text : actions + partnerActions) {
        if (actionOf(text, event).type() == ActionEnabling)
            f->controller->eventActions.enablingInput = event_actions_class::enablingValueOf(u32(event));
    }
    // The table is filled after the lists are seeded, so the requested free records are counted
    // with them in place.
    if (freeRecords >= 0)
        fillTable(filler, freeRecords);
    // Clamped at zero, and compared after reopening with the same clamp.
    const int fillerCount = qMax(0, f->controller->eventActions.count(filler));
    // Event 0x7FE is used so that clipboard entries never count as filler actions.
    for (const QString &text : clipboard)
        event_actions_class::clipboard.append(std::make_shared<event_action_class>(actionOf(text, 0x7FE)));
    // The kind follows the event: inputs, then remote-control keys, otherwise internal events.
    const int kind = isInputEvent(u32(event)) ? InputsPageKind
        : isRcuKeyEvent(u32(event))           ? RemoteControlPageKind
                                              : InternalEventsPageKind;
    aevents_conf_widget *e = editor(kind, event);
    select(e->actionTable, {0});
    // The current row is the last action. For an empty list the row index is -1, which gives an
    // invalid index and so no current row.
    e->actionTable->selectionModel()->setCurrentIndex(e->actionTable->model()->index(int(actions.size()) - 1, 0),
                                                      QItemSelectionModel::NoUpdate);

    if (operation == QLatin1String("add"))
        e->pushButton_addClicked(false);
    else if (operation == QLatin1String("insert"))
        e->pushButton_insClicked(false);
    else
        e->pasteActions();

    QCOMPARE(listOf(event), result);
    QCOMPARE(e->actionTable->rowCount(), result.size());
    QStringList shown;
    for (const message_request &m : f->ui.messages) {
        shown << m.title + QLatin1Char('|') + m.text;
        QCOMPARE(m.icon, message_icon::Warning);
        QCOMPARE(m.parentWidget.data(), e);
    }
    // QTEST compares against the "boxes" column directly, without a QFETCH.
    QTEST(shown, "boxes");
    QCOMPARE(f->controller->eventActions.enablingInput, enablingAfter);

    // What the editor shows is what the file keeps.
    f->saveAndOpen();
    QCOMPARE(listOf(event), result);
    QCOMPARE(listOf(event + 1), partnerActions);
    QCOMPARE(qMax(0, f->controller->eventActions.count(filler)), fillerCount);
    QCOMPARE(f->controller->eventActions.enablingInput, enablingAfter);
}

// A copy pasted onto a page takes only what that page shows and edits: what it cannot
// goes back to the page's default (the daytime limit on the Clock page, an operation that
// the Action list does not offer, the number of Enabling and Save show), and a type the
// page does not offer is refused. The same copy onto a page that shows it keeps it whole.
void tst_aevents_conf_widget::pastedActionsTakeWhatThePageHolds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<QList<int>>("copied");  // type, number, operation, daytime from, to
    QTest::addColumn<QList<int>>("pasted");  // the same after the paste; empty: refused
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("enablingAfter");

    typedef QList<int> fields;
    const QString notHere = QStringLiteral(" Illegal value!|Only inputs and pressed remote-control buttons can "
                                           "enable or save the show!");
    // The box and enablingAfter parameters default to "no message" and -1, which most rows use.
    auto row = [](const char *name, int kind, int event, fields copied, fields pasted, QString box = QString(),
                  int enablingAfter = -1) {
        QTest::newRow(name) << kind << event << copied << pasted << box << enablingAfter;
    };
    const int clock = ClockPageKind;
    const int internal = InternalEventsPageKind;
    const int inputs = InputsPageKind;
    const int keys = RemoteControlPageKind;
    // The daytime limit: the Clock page shows "Not set" whatever the bytes hold.
    row("22:00 - 6:00 onto a timer", clock, 0x803, {0, 4, 0, 132, 36}, {0, 4, 0, 0xFF, 0xFF});
    // Even a one-sided limit, 0xFE and 0xFF, comes back as 0xFF and 0xFF on the Clock page.
    row("daytime only onto sunrise", clock, 0x800, {7, 2, 3, 0xFE, 0xFF}, {7, 2, 3, 0xFF, 0xFF});
    // The internal events page keeps the daytime bytes 132 and 36 as they were copied.
    row("22:00 - 6:00 onto an internal event", internal, 0x401, {0, 4, 0, 132, 36}, {0, 4, 0, 132, 36});
    row("night-time only onto the sequence page", SequencePageKind, 0x1202, {1, 9, 6, 0xFE, 0xFE},
        {1, 9, 6, 0xFE, 0xFE});
    // Enabling and Save show: the inputs and the pressed keys only.
    row("save show onto an internal event", internal, 0x401, {4, 0, 0, 0xFF, 0xFF}, {}, notHere);
    // Save show is refused on the sequence page even with operation 4.
    row("save show onto the sequence page", SequencePageKind, 0x1202, {4, 0, 4, 0xFF, 0xFF}, {}, notHere);
    // A released key cannot take Save show. Only a pressed key can.
    row("save show onto a released key", keys, 0x1282, {4, 0, 0, 0xFF, 0xFF}, {}, notHere);
    // Enabling is also refused on a repeated key.
    row("enabling onto a repeated key", keys, 0x1284, {2, 0, 2, 0xFF, 0xFF}, {}, notHere);
    row("save show onto a pressed key", keys, 0x1283, {4, 0, 4, 0xFF, 0xFF}, {4, 0, 4, 0xFF, 0xFF});
    // An input keeps Save show together with its daytime bytes 48 and 60.
    row("save show onto an input", inputs, 0x1341, {4, 0, 0, 48, 60}, {4, 0, 0, 48, 60});
    // Number 0x8000 on Save show becomes 0, as Add does in "add after save show on All names no
    // object".
    row("save show on All names no object", inputs, 0x1341, {4, 0x8000, 0, 0xFF, 0xFF}, {4, 0, 0, 0xFF, 0xFF});
    // Operations the Action list does not offer take its default.
    row("an input's enable onto a key toggles", keys, 0x1283, {2, 0, 0, 0xFF, 0xFF}, {2, 0, 2, 0xFF, 0xFF},
        QString(), 25);
    // The Toggle, operation 2, becomes operation 4 on an input, and the enabling input becomes 2.
    row("a key's toggle onto an input disables", inputs, 0x1344, {2, 0, 2, 0xFF, 0xFF}, {2, 0, 4, 0xFF, 0xFF},
        QString(), 2);
    // Operation 10 on type 1 is not offered, so it falls back to 4. A mask keeps 10 further down.
    row("a program's set brightness", internal, 0x401, {1, 5, 10, 0xFF, 0xFF}, {1, 5, 4, 0xFF, 0xFF});
    // Operation 6 on a scene with number 0x8000 falls back to 4.
    row("a scene's exclusive on for All", clock, 0x803, {0, 0x8000, 6, 0xFF, 0xFF}, {0, 0x8000, 4, 0xFF, 0xFF});
    row("a scene's operation 1", internal, 0x401, {0, 5, 1, 0xFF, 0xFF}, {0, 5, 4, 0xFF, 0xFF});
    // A delay start on 0x8000 keeps its number but takes operation 4.
    row("a delay start on All", internal, 0x401, {5, 0x8000, 0, 0xFF, 0xFF}, {5, 0x8000, 4, 0xFF, 0xFF});
    row("a mask's set intensity on All", internal, 0x401, {7, 0x8000, 10, 0xFF, 0xFF}, {7, 0x8000, 10, 0xFF, 0xFF});
    // A type the controller does not know reads "Oops!" on every page: it stays as it came.
    row("a type the controller does not know", internal, 0x401, {9, 3, 7, 0xFF, 0xFF}, {9, 3, 7, 0xFF, 0xFF});
}

void tst_aevents_conf_widget::pastedActionsTakeWhatThePageHolds()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(QList<int>, copied);
    QFETCH(QList<int>, pasted);
    QFETCH(QString, box);
    QFETCH(int, enablingAfter);
    // The copy carries event 0x7FF, so a pasted action is seen to take on the target event.
    event_action_class record = event_action_class::newAction(0x7FF);
    record.setType(copied[0]);
    record.no = u16(copied[1]);
    record.setOperation(copied[2]);
    record.daytimeFrom = u8(copied[3]);
    record.daytimeTo = u8(copied[4]);
    record.statesA = 0xFE;  // "A1 ": every page shows and edits state limits
    // Like statesA, this non-default value must come through the paste unchanged, since expected
    // is built from original.
    record.states[2] = 0xFFFFFFF3;
    // Kept so the test can show afterwards that the clipboard entry itself was not changed.
    const event_action_class original = record;
    event_actions_class::clipboard.append(std::make_shared<event_action_class>(record));
    aevents_conf_widget *e = editor(kind, event);

    e->pasteActions();
    // The paste adapts only the pasted action. The clipboard record must still equal the original.
    QVERIFY(*event_actions_class::clipboard.first() == original);  // the copy itself stays
    QStringList shown;
    for (const message_request &m : f->ui.messages)
        shown << m.title + QLatin1Char('|') + m.text;
    QCOMPARE(shown, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(f->controller->eventActions.enablingInput, enablingAfter);
    // On a refusal no action lands on the event. The check allows a count of zero or below.
    if (pasted.isEmpty()) {
        QVERIFY(f->controller->eventActions.count(u32(event)) <= 0);
        return;
    }
    // Starts from the original, so every field except the event and the five listed ones must
    // survive as copied.
    event_action_class expected = original;
    expected.event = u16(event);
    expected.setType(pasted[0]);
    expected.no = u16(pasted[1]);
    expected.setOperation(pasted[2]);
    expected.daytimeFrom = u8(pasted[3]);
    expected.daytimeTo = u8(pasted[4]);
    QCOMPARE(f->controller->eventActions.count(u32(event)), 1);
    QVERIFY(*f->controller->eventActions.action(u32(event), 0) == expected);
    // What the page shows is what a save and open bring back.
    f->saveAndOpen();
    QCOMPARE(f->controller->eventActions.count(u32(event)), 1);
    QVERIFY(*f->controller->eventActions.action(u32(event), 0) == expected);
}

void tst_aevents_conf_widget::deletionReleasesTheEnablingInput_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("partnerActions");  // of the input's other edge, or the key's next event
    QTest::addColumn<row_list>("selected");
    QTest::addColumn<int>("enablingBefore");
    QTest::addColumn<int>("enablingAfter");

    // Input 4 (value 3): On event 0x1346, Off event 0x1347. Key 2 (value 25): 0x1283..0x1285.
    QTest::newRow("the only enabling action") << 0x1346 << QStringList{"2:0:0", "0:0:0"} << QStringList{"0:1:0"}
                                              << row_list{0} << 3 << -1;
    // One of the two Enabling actions remains, so value 3 is still held.
    QTest::newRow("one of two") << 0x1346 << QStringList{"2:0:0", "2:0:4"} << QStringList{} << row_list{0} << 3
                                << 3;
    // The Off edge's own Enabling action keeps the input holding value 3.
    QTest::newRow("the other edge keeps one") << 0x1346 << QStringList{"2:0:0"} << QStringList{"2:0:4"}
                                              << row_list{0} << 3 << 3;
    // Deleting an action that is not an Enabling one leaves value 3 alone.
    QTest::newRow("no enabling action removed") << 0x1346 << QStringList{"0:0:0"} << QStringList{} << row_list{0}
                                                << 3 << 3;
    // The input held by value 7 is unaffected when this event's Enabling action goes.
    QTest::newRow("another input holds it") << 0x1346 << QStringList{"2:0:0"} << QStringList{} << row_list{0} << 7
                                            << 7;
    // Deleting the key's only Toggle frees the enabling input, setting it to -1.
    QTest::newRow("a key's last") << 0x1283 << QStringList{"2:0:2"} << QStringList{} << row_list{0} << 25 << -1;
    QTest::newRow("a key's other event keeps one") << 0x1283 << QStringList{"2:0:2"} << QStringList{"2:0:2"}
                                                   << row_list{0} << 25 << 25;
}

void tst_aevents_conf_widget::deletionReleasesTheEnablingInput()
{
    QFETCH(int, event);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, partnerActions);
    QFETCH(row_list, selected);
    QFETCH(int, enablingBefore);
    QFETCH(int, enablingAfter);

    setList(event, actions);
    setList(event + 1, partnerActions);
    f->controller->eventActions.enablingInput = enablingBefore;
    // Events below EventInput open on the remote-control page, and the rest on the inputs page.
    aevents_conf_widget *e = editor(event < EventInput ? RemoteControlPageKind : InputsPageKind, event);
    select(e->actionTable, selected);
    e->pushButton_delClicked(false);
    QCOMPARE(f->controller->eventActions.enablingInput, enablingAfter);
}

void tst_aevents_conf_widget::copiedActionsSurvive()
{
    // The temporary directory and the file in it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("other.cfg625"));
    // Written before any actions are added, so the file holds an empty configuration to open
    // later.
    f->controller->write_confDataToFile(file, false);  // an empty configuration to open later
    QVERIFY(QFile::exists(file));

    setList(0x400, {"0:6:0", "7:2:3"});
    // Sets a daytime limit of 48 to 102 on action 0 of event 0x400. The paste must carry these
    // values to the other editor.
    f->controller->eventActions.setDaytimeLimit(0x400, 0, 48, 102);
    aevents_conf_widget *e = editor(InternalEventsPageKind, 0x400);
    aevents_conf_widget *other = editor(DmxOutputPageKind, 0xC10);
    // With the clipboard empty after init, the Paste button starts out disabled.
    QVERIFY(e->pasteButton->isEnabled() == false);

    select(e->actionTable, {0});
    e->copyActions();
    QVERIFY(e->pasteButton->isEnabled());
    // The copied action is edited, then deleted; the configuration is cleared, and another
    // one is opened.
    f->controller->eventActions.setNo(0x400, 0, 10);
    select(e->actionTable, {0});
    e->pushButton_delClicked(false);
    QCOMPARE(listOf(0x400), QStringList{"7:2:3"});
    f->controller->ClearConfig(controller_configuration_class::ClearEverything);
    // Reading the empty configuration back must return 0.
    QCOMPARE(f->controller->read_confDataFromFile(file), 0);

    // Paste in another editor gives the action as it was when it left its list.
    other->refresh();
    QVERIFY(other->pasteButton->isEnabled());
    other->pasteActions();
    QCOMPARE(listOf(0xC10), QStringList{"0:10:0"});
    const event_action_class *pasted = f->controller->eventActions.action(0xC10, 0);
    QCOMPARE(int(pasted->daytimeFrom), 48);
    QCOMPARE(int(pasted->daytimeTo), 102);
    QCOMPARE(int(pasted->event), 0xC10);
    // The table shows number 10 as "11", one more than the stored number.
    QCOMPARE(other->actionTable->item(0, aevents_tableview_widget::NoColumn)->text(), QStringLiteral("11"));
    // The clipboard still holds the record: a second paste gives another copy.
    other->pasteActions();
    QCOMPARE(listOf(0xC10), (QStringList{"0:10:0", "0:10:0"}));
    // The two pastes are distinct records, not the same one entered twice.
    QVERIFY(f->controller->eventActions.action(0xC10, 0) != f->controller->eventActions.action(0xC10, 1));
}

void tst_aevents_conf_widget::copyWithoutSelectionEmptiesTheClipboard()
{
    setList(0x400, {"0:6:0"});
    aevents_conf_widget *e = editor(InternalEventsPageKind, 0x400);
    select(e->actionTable, {0});
    e->copyActions();
    QCOMPARE(event_actions_class::clipboard.size(), 1);
    // With nothing selected, Copy empties the clipboard, disables Paste, and the Paste that
    // follows changes nothing.
    select(e->actionTable, {});
    e->copyActions();
    QVERIFY(event_actions_class::clipboard.isEmpty());
    QVERIFY(!e->pasteButton->isEnabled());
    e->pasteActions();
    QCOMPARE(listOf(0x400), QStringList{"0:6:0"});
}

void tst_aevents_conf_widget::sequencePageSkipsTheChainLink()
{
    // Sequence 2 starts with its delay 10: the chain link heads its start event's list.
    lockDelay(10, 2);
    // The chain link is stored as "5:10:0" on this event.
    const int event = 0x1202;
    setList(event, {"5:10:0"});
    aevents_conf_widget *e = editor(SequencePageKind, event);
    // The link is hidden, so a list holding only the link shows no rows.
    QCOMPARE(e->actionTable->rowCount(), 0);

    // Add after the link alone: the defaults.
    e->pushButton_addClicked(false);
    QCOMPARE(listOf(event), (QStringList{"5:10:0", "0:0:4"}));
    QCOMPARE(e->actionTable->item(0, aevents_tableview_widget::TypeColumn)->text(), QStringLiteral("Scene"));
    QCOMPARE(e->actionTable->item(0, aevents_tableview_widget::NoColumn)->text(), QStringLiteral("1"));
    QCOMPARE(e->actionTable->item(0, aevents_tableview_widget::ActionColumn)->text(), QStringLiteral("Off"));
    // The second Add follows the shown "0:0:4" and gives number 1.
    e->pushButton_addClicked(false);
    QCOMPARE(listOf(event), (QStringList{"5:10:0", "0:0:4", "0:1:4"}));

    // Insert before row 0 goes after the link; Copy of row 0 copies the first shown action.
    select(e->actionTable, {0});
    // Shown row 0 is stored index 1, so the inserted action goes in after the link.
    e->pushButton_insClicked(false);
    QCOMPARE(listOf(event), (QStringList{"5:10:0", "0:0:4", "0:0:4", "0:1:4"}));
    // setNo uses the stored index, so index 1 here is the action shown in row 0.
    f->controller->eventActions.setNo(event, 1, 30);
    // The refresh makes the table show the new number before the Copy reads row 0.
    e->refresh();
    select(e->actionTable, {0});
    e->copyActions();
    QCOMPARE(event_actions_class::clipboard.size(), 1);
    QCOMPARE(int(event_actions_class::clipboard[0]->no), 30);

    // Paste at the head of the rows stays after the link.
    e->actionTable->setCurrentCell(-1, 0);
    e->pasteActions();
    // The clipboard copy "0:30:4" now sits right after the link, followed by the original
    // "0:30:4".
    QCOMPARE(listOf(event), (QStringList{"5:10:0", "0:30:4", "0:30:4", "0:0:4", "0:1:4"}));

    // Deleting every row leaves the link.
    select(e->actionTable, {0, 1, 2, 3});
    e->pushButton_delClicked(false);
    QCOMPARE(listOf(event), QStringList{"5:10:0"});
}

void tst_aevents_conf_widget::noEventChangesNothing()
{
    setList(0x400, {"0:1:0"});
    event_actions_class::clipboard.append(std::make_shared<event_action_class>(actionOf("0:2:0", 0x400)));
    // Event 0xFFFF holds no actions, so every operation below must leave both the table and other
    // lists as they are.
    aevents_conf_widget *e = editor(SequencePageKind, 0xFFFF);
    QCOMPARE(e->eventCode, 0xFFFF);
    QCOMPARE(e->actionTable->rowCount(), 0);
    e->pushButton_addClicked(false);
    e->pushButton_insClicked(false);
    e->pushButton_delClicked(false);
    e->pasteActions();
    QCOMPARE(e->actionTable->rowCount(), 0);
    // The other event's list and the clipboard entry for it are left untouched.
    QCOMPARE(listOf(0x400), QStringList{"0:1:0"});
    // Copy only empties the clipboard.
    e->copyActions();
    QVERIFY(event_actions_class::clipboard.isEmpty());
}

void tst_aevents_conf_widget::buttonsDriveTheOperations()
{
    aevents_conf_widget *e = editor(InputsPageKind, 0x1340);
    // The page is shown before the widgets are clicked with the mouse.
    f->tabPage->show();
    QTest::mouseClick(e->addButton, Qt::LeftButton);
    QTest::mouseClick(e->addButton, Qt::LeftButton);
    // Two Adds on an empty input event give "0:0:4" and then "0:1:4".
    QCOMPARE(listOf(0x1340), (QStringList{"0:0:4", "0:1:4"}));
    e->actionTable->selectRow(1);
    // With row 1 selected, Insert puts a default "0:0:4" ahead of it.
    QTest::mouseClick(e->insButton, Qt::LeftButton);
    QCOMPARE(listOf(0x1340), (QStringList{"0:0:4", "0:0:4", "0:1:4"}));
    e->actionTable->selectRow(2);
    // Copy takes row 2, "0:1:4", and enables Paste.
    QTest::mouseClick(e->copyButton, Qt::LeftButton);
    QVERIFY(e->pasteButton->isEnabled());
    e->actionTable->setCurrentCell(0, 0);
    // Checking Before makes the Paste go ahead of current row 0.
    QTest::mouseClick(e->beforeBox, Qt::LeftButton);
    QVERIFY(e->beforeBox->isChecked());
    QTest::mouseClick(e->pasteButton, Qt::LeftButton);
    // The copy now heads the list, ahead of the three earlier actions.
    QCOMPARE(listOf(0x1340), (QStringList{"0:1:4", "0:0:4", "0:0:4", "0:1:4"}));
    e->actionTable->selectRow(0);
    // Row 0, the pasted copy, is deleted and the earlier three remain.
    QTest::mouseClick(e->delButton, Qt::LeftButton);
    QCOMPARE(listOf(0x1340), (QStringList{"0:0:4", "0:0:4", "0:1:4"}));
}

void tst_aevents_conf_widget::layoutByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QRect>("add");
    QTest::addColumn<QRect>("before");
    // Each row gives the expected geometry of the table, the Add button and the Before box for one
    // page kind.
    QTest::newRow("inputs") << int(InputsPageKind) << QRect(0, 0, 535, 475) << QRect(540, 50, 66, 30)
                            << QRect(540, 252, 66, 22);
    QTest::newRow("clock") << int(ClockPageKind) << QRect(0, 0, 511, 475) << QRect(520, 50, 66, 30)
                           << QRect(520, 252, 66, 22);
    QTest::newRow("sequence") << int(SequencePageKind) << QRect(0, 0, 535, 264) << QRect(540, 30, 66, 30)
                              << QRect(540, 232, 66, 22);
}

void tst_aevents_conf_widget::layoutByKind()
{
    QFETCH(int, kind);
    QFETCH(QRect, table);
    QFETCH(QRect, add);
    QFETCH(QRect, before);
    aevents_conf_widget *e = editor(kind, 0x400);
    QCOMPARE(e->actionTable->geometry(), table);
    QCOMPARE(e->addButton->geometry(), add);
    QCOMPARE(e->beforeBox->geometry(), before);
    // On every kind, Paste sits 170 pixels below Add.
    QCOMPARE(e->pasteButton->geometry().top() - e->addButton->geometry().top(), 170);
}

// Supplies main(). The moc include is needed because the class with Q_OBJECT is declared in this
// file.
QTEST_MAIN(tst_aevents_conf_widget)
#include "tst_aevents_conf_widget.moc"
