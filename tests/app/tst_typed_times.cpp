// Every editor of a time in the window, typed as a user types (the last digit alone in its
// section, which the editor shows before it takes it) and left without Return: what is
// stored is the time the editor shows.
#include "events/DTL_Box.h"
#include "events/DTL_widget.h"
#include "events/aevents_conf_widget.h"
#include "events/aevents_dlyd_widget.h"
#include "events/aevents_tableview_widget.h"
#include "events/aevents_vkeys_widget.h"
#include "events/delay_time_edit.h"
#include "model/delay_entry_class.h"
#include "model/event_code.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/scene_times_record.h"
#include "model/time_codec.h"
#include "programs/aprogram_conf_widget.h"
#include "programs/aprogram_settings_widget.h"
#include "programs/aseq_conf_widget.h"
#include "programs/aseq_settings_widget.h"
#include "scenes/amask_settings_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "tests/support/action_cell_edit.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/time_typing.h"
#include "tests/support/window_activation.h"
#include "widgets/inf_time_class.h"
#include "widgets/main_tabs.h"
#include "widgets/my_time_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// Each data row names an editor by a string; open(), leave() and stored() each branch on that
// string's prefix or whole value, so a new editor needs a matching branch in all three and a row
// in storedAsShown_data.
class tst_typed_times : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row: a new main window fixture is made and the window shown active, so
    // typed keys and focus changes reach it.
    void init();
    // Runs after each row: the tear-down's problems, if any, fail the row with one problem per
    // line.
    void cleanup();

    void storedAsShown_data();
    void storedAsShown();

private:
    gui_class &w() { return *f->window; }
    kd620_controller_class &c() { return *f->controller; }
    // The controller's raw configuration bytes, which stored() reads at image_layout offsets.
    u8 *image() { return f->controller->confData; }
    void showTab(int mainTab);
    // The pointer goes out of a widget whose leaving ends the edit.
    static void pointerLeaves(QWidget *widget)
    {
        // The cursor is first moved 50 pixels above and left of the widget's corner, so it really
        // is outside when the Leave event arrives.
        QCursor::setPos(widget->mapToGlobal(QPoint(-50, -50)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
    static void click(QWidget *widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
    static void clickRow(QTableView *table, int row, int column)
    {
        // visualRect is in viewport coordinates, so the click goes to the viewport at the centre
        // of the cell.
        click(table->viewport(), table->visualRect(table->model()->index(row, column)).center());
    }

    // Each editor's part of the test: set up what it edits, open it and return the time
    // editor to type into; end the edit as the row says; read what was stored.
    QDateTimeEdit *open(const QString &editor);
    void leave(const QString &editor, const QString &how);
    int stored(const QString &editor);

    std::unique_ptr<main_window_fixture> f;
    // Only cell editors and the delay popup set this; it stays null for editors that sit on the
    // page, and storedAsShown and leave() use null to tell the two kinds apart.
    QPointer<QWidget> cellEditor;  // the editor a view or the page opened, while it is open
};

void tst_typed_times::init()
{
    f = std::make_unique<main_window_fixture>();
    QVERIFY(showActive(&w()));
}

void tst_typed_times::cleanup()
{
    // Cleared before tear-down so no row sees an editor left over from an earlier one.
    cellEditor = nullptr;
    const QStringList problems = main_window_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_typed_times::showTab(int mainTab)
{
    w().tabWidget_main->setCurrentIndex(mainTab);
}

void tst_typed_times::storedAsShown_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");  // the editor's text before the edit ends
    QTest::addColumn<QString>("leave");  // tab, click (elsewhere), pointer (leaving), ok
    QTest::addColumn<int>("stored");     // tenths; the daytime box's units of 10 minutes

    // Seven digits fill hh mm ss and tenths from the right, so 0000025 shows 00:00:02.5 and is
    // stored as 25 tenths.
    QTest::newRow("program step fade-up, Tab") << "program fade-up" << "0000025" << "00:00:02.5" << "tab" << 25;
    QTest::newRow("program step duration, the pointer leaving")
        << "program duration" << "0000035" << "00:00:03.5" << "pointer" << 35;
    QTest::newRow("program step fade-down, a click on another row")
        << "program fade-down" << "0000045" << "00:00:04.5" << "click" << 45;
    QTest::newRow("program fade-down after a break, the pointer leaving")
        << "program break" << "0000055" << "00:00:05.5" << "pointer" << 55;
    QTest::newRow("sequence delay, Tab") << "sequence delay" << "0000305" << "00:00:30.5" << "tab" << 305;
    QTest::newRow("sequence delay, a click on another row")
        << "sequence delay" << "0000305" << "00:00:30.5" << "click" << 305;
    // Scene and mask editors show unit marks in their text, but the same seven digits fill them.
    QTest::newRow("scene fade-up, Tab") << "scene fade-up" << "0000015" << "00[h] 00[m] 01.5[s]" << "tab" << 15;
    QTest::newRow("scene duration, a click elsewhere")
        << "scene duration" << "0000025" << "00[h] 00[m] 02.5[s]" << "click" << 25;
    QTest::newRow("mask fade-down, Tab") << "mask fade-down" << "0000035" << "00[h] 00[m] 03.5[s]" << "tab" << 35;
    QTest::newRow("mask duration, a click elsewhere")
        << "mask duration" << "0000045" << "00[h] 00[m] 04.5[s]" << "click" << 45;
    // 00h 03m 00.1s is 3 × 600 + 1 = 1801 tenths.
    QTest::newRow("delay-time popup, O.K.") << "delay popup" << "0003001" << "00h 03m 00.1s" << "ok" << 1801;
    // The minutes' digit is taken as Return takes it, 20:04, and the box moves it to its
    // whole 10 minutes: 20:00.
    QTest::newRow("daytime editor, the pointer leaving") << "daytime" << "204" << "20:4" << "pointer" << 120;
    // This editor shows hundredths, so one more digit is typed than for the others.
    QTest::newRow("start-up time, a click elsewhere") << "start-up" << "00000104" << "00:00:01.04" << "click" << 11;
    QTest::newRow("shut-down time, Tab") << "shut-down" << "0000015" << "00:00:01.5" << "tab" << 15;
}

// The flow is: open the editor, type the keys, check the shown text, end the edit, check that the
// editor has closed, then compare the stored value.
void tst_typed_times::storedAsShown()
{
    QFETCH(QString, editor);
    QFETCH(QString, keys);
    QFETCH(QString, leave);
    // Held in a QPointer because a cell editor is deleted once its edit ends (leave() flushes
    // deferred deletes), and the last check must not reach a deleted editor.
    QPointer<QDateTimeEdit> time = open(editor);
    QVERIFY(time);
    QVERIFY(time->isVisible() && time->isEnabled());
    typeIntoTimeEditor(time, keys);
    QTEST(time->text(), "typed");
    this->leave(editor, leave);
    // Passes either when the editor sits on the page (null) or when the cell editor has been
    // deleted or hidden.
    QVERIFY2(!cellEditor || !cellEditor->isVisible(), "the edit did not end");
    QTEST(stored(editor), "stored");
    // An editor that stays shows what was stored.
    if (auto *shown = qobject_cast<MyTimeEdit *>(time.data()); shown && !cellEditor)
        QCOMPARE(timeToTenths(shown->time()), stored(editor));
}

QDateTimeEdit *tst_typed_times::open(const QString &editor)
{
    if (editor.startsWith(QLatin1String("program"))) {
        program_list_class &list = c().programList;
        // Program 0 gets two steps of 1 s each; row 1 is edited, which leaves row 0 free for the
        // click that ends the edit.
        list.setStepCount(0, 2);
        list.setRecurrences(0, 1);
        for (int i = 0; i < 2; ++i)
            list.setLastTime(0, i, QTime(0, 0, 1));
        // The list is changed in the controller before fileRead, so the step table is meant to
        // hold both rows when the cell is edited.
        w().fileRead();
        showTab(ProgramsTab);
        aprogram_settings_widget *page = w().programPage;
        if (editor == QLatin1String("program break")) {
            // The break's time field sits on the page, not in a cell, so cellEditor stays null for
            // this editor.
            page->breakTimeEdit->checkBox->click();
            return page->breakTimeEdit->timeEdit;
        }
        // Any program editor whose name ends in neither fade-up nor duration edits the fade-down
        // column.
        const int column = editor.endsWith(QLatin1String("fade-up"))    ? aprogram_conf_widget::FadeUpColumn
            : editor.endsWith(QLatin1String("duration"))                 ? aprogram_conf_widget::DurationColumn
                                                                         : aprogram_conf_widget::FadeDownColumn;
        const QModelIndex cell = page->stepTable->model()->index(1, column);
        page->stepTable->setCurrentIndex(cell);
        page->stepTable->edit(cell);
        // The cell editor is either an infTime_class, whose inner time edit is returned, or a
        // MyTimeEdit itself; anything else gives null, and the row fails at QVERIFY(time).
        cellEditor = page->stepTable->indexWidget(cell);
        if (auto *inf = qobject_cast<infTime_class *>(cellEditor))
            return inf->timeEdit;
        return qobject_cast<MyTimeEdit *>(cellEditor);
    }
    if (editor == QLatin1String("sequence delay")) {
        showTab(SequencesTab);
        aseq_settings_widget *page = w().sequencePage;
        page->stepCountSpin->setValue(2);
        const QModelIndex cell = page->stepTable->model()->index(1, aseq_conf_widget::DelayTimeColumn);
        page->stepTable->setCurrentIndex(cell);
        page->stepTable->edit(cell);
        // The delay editor is looked up among the viewport's children rather than through
        // indexWidget.
        auto *time = page->stepTable->viewport()->findChild<MyTimeEdit *>();
        cellEditor = time;
        return time;
    }
    if (editor.startsWith(QLatin1String("scene")) || editor.startsWith(QLatin1String("mask"))) {
        const bool scene = editor.startsWith(QLatin1String("scene"));
        showTab(scene ? ScenesTab : MasksTab);
        level_settings_page *page = scene ? static_cast<level_settings_page *>(w().scenePage) : w().maskPage;
        page->infiniteBox->setChecked(false);  // a duration to edit
        return editor.endsWith(QLatin1String("fade-up"))    ? page->riseTimeEdit
            : editor.endsWith(QLatin1String("duration")) ? page->lastTimeEdit
                                                          : page->fallTimeEdit;
    }
    if (editor == QLatin1String("delay popup")) {
        showTab(EventsTab);
        w().tabWidget_events->setCurrentIndex(DelayedEventsTab);
        aevents_dlyd_widget *page = w().delayedEventsPage;
        // Row 4 is selected first, and the double click then opens the delay popup; stored() reads
        // delay entry 4 to match.
        clickRow(page->eventList, 4, aevents_dlyd_widget::TimeColumn);
        const QPoint at = page->eventList->visualRect(page->eventList->model()->index(4, 1)).center();
        QTest::mouseDClick(page->eventList->viewport(), Qt::LeftButton, {}, at);
        auto *popup = page->findChild<delayTimeEdit *>();
        // No popup means a null return, which fails the row at QVERIFY(time).
        if (!popup)
            return nullptr;
        cellEditor = popup;
        // The time field is returned only after this click; storedAsShown then requires it to be
        // visible and enabled.
        QTest::mouseClick(popup->definedBox, Qt::LeftButton);
        return popup->timeField;
    }
    if (editor == QLatin1String("daytime")) {
        event_actions_class &store = c().eventActions;
        store.appendAction(EventInternal);
        // The limits count 10-minute units: 48 × 10 min is 8:00 and 102 × 10 min is 17:00; the
        // row's 20:00 is stored as 120.
        store.setDaytimeLimit(EventInternal, 0, 48, 102);  // 8:00 - 17:00
        showTab(EventsTab);
        w().tabWidget_events->setCurrentIndex(InternalEventsTab);
        aevents_vkeys_widget *page = w().internalEventsPage;
        page->refresh();
        aevents_tableview_widget *table = page->actionEditor->actionTable;
        // Exactly one row is expected, the action just appended; any other count fails the row.
        if (table->rowCount() != 1)
            return nullptr;
        auto *daytime = qobject_cast<DTL_widget *>(openCellEditor(table, 0, aevents_tableview_widget::DaytimeColumn));
        // The limit set above must make the editor open in SetManually mode, where toBox is the
        // field typed into.
        if (!daytime || daytime->modeBox->currentIndex() != DTL_widget::SetManually)
            return nullptr;
        cellEditor = daytime;
        return daytime->toBox;
    }
    // Any other name is a settings time: "start-up" picks the start-up editor and every other name
    // the shut-down editor.
    showTab(SettingsTab);
    w().tabWidget_settings->setCurrentIndex(OtherTab);
    return editor == QLatin1String("start-up") ? w().startUpTimeEdit : w().shutDownTimeEdit;
}

void tst_typed_times::leave(const QString &editor, const QString &how)
{
    // Read before any click, so Tab goes to the editor that holds the focus after typing.
    QWidget *focus = QApplication::focusWidget();
    if (how == QLatin1String("tab")) {
        QTest::keyClick(focus, Qt::Key_Tab);
    } else if (how == QLatin1String("ok")) {
        QTest::mouseClick(qobject_cast<delayTimeEdit *>(cellEditor)->okButton, Qt::LeftButton);
    } else if (how == QLatin1String("pointer")) {
        // The widget whose leaving ends the edit: the cell's editor, or the break time's.
        pointerLeaves(cellEditor ? cellEditor.data() : w().programPage->breakTimeEdit);
    } else if (editor.startsWith(QLatin1String("program"))) {
        // Clicks row 0, the row not being edited, so the open editor loses its cell.
        clickRow(w().programPage->stepTable, 0, aprogram_conf_widget::SceneColumn);
    } else if (editor == QLatin1String("sequence delay")) {
        clickRow(w().sequencePage->stepTable, 0, 0);
    } else if (editor.startsWith(QLatin1String("scene"))) {
        click(w().scenePage->descEdit, QPoint(5, 5));
    } else if (editor.startsWith(QLatin1String("mask"))) {
        click(w().maskPage->descEdit, QPoint(5, 5));
    } else {
        // Start-up and shut-down edits end with a click on the event number box.
        click(w().eventNumberSpin, QPoint(5, 5));
    }
    // Flushes deferred deletes so that a closed cell editor is really deleted and its QPointers
    // are null before storedAsShown checks them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads each value back from the controller's lists or straight from the configuration image, in
// the units the data rows give.
int tst_typed_times::stored(const QString &editor)
{
    const program_list_class &list = c().programList;
    if (editor == QLatin1String("program fade-up"))
        return timeToTenths(list.riseTime(0, 1));
    if (editor == QLatin1String("program duration"))
        return timeToTenths(list.lastTime(0, 1));
    if (editor == QLatin1String("program fade-down"))
        return timeToTenths(list.fallTime(0, 1));
    if (editor == QLatin1String("program break"))
        return readU16(image(), image_layout::programBreakFadeDown(0));
    if (editor == QLatin1String("sequence delay")) {
        // Step 1 of sequence 0 holds an index into the delay table; the time is read from the
        // entry at that index.
        const u16 d = c().sequenceDelays[0].value(1);
        return int(delay_entry_class(readU32(image(), image_layout::delayEntry(d))).time());
    }
    if (editor.startsWith(QLatin1String("scene")) || editor.startsWith(QLatin1String("mask"))) {
        const u32 offset = editor.startsWith(QLatin1String("scene")) ? image_layout::sceneTimes(0)
                                                                     : image_layout::maskTimes(0);
        const scene_times_record times = scene_times_record::read(image(), offset);
        return editor.endsWith(QLatin1String("fade-up"))    ? times.fadeUp
            : editor.endsWith(QLatin1String("duration")) ? times.duration
                                                          : times.fadeDown;
    }
    if (editor == QLatin1String("delay popup"))
        return int(delay_entry_class(readU32(image(), image_layout::delayEntry(4))).time());
    // The upper limit of action 0, in 10-minute units.
    if (editor == QLatin1String("daytime"))
        return c().eventActions.daytimeLimitTo(EventInternal, 0);
    // Both settings times are read as raw 16-bit values from fixed places in the image.
    return readU16(image(), editor == QLatin1String("start-up") ? image_layout::StartUpTime : image_layout::ShutDownTime);
}

QTEST_MAIN(tst_typed_times)
#include "tst_typed_times.moc"
