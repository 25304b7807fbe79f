/*
 * Qt Test cases for the program settings page and its step table, run on a page_fixture that
 * supplies a controller, a parent tab page, a scripted user interaction and a simulated bus. Each
 * test writes programs straight into the controller's program list with putProgram. It builds the
 * page with makePage, before those writes or after them, depending on whether the constructor or a
 * later refresh should see them. It then drives the widgets and compares shown texts, stored
 * values, message requests and what the simulated live engine received. init gives every test a
 * fresh fixture, and cleanup fails the test when the fixture's tear-down reports problems. Scenes
 * are stored 0-based and shown 1-based, and times are handled in tenths of a second.
 */
#include "app/widget_user_interaction.h"
#include "link/kd620_controller_class.h"
#include "model/description_bound.h"
#include "model/event_code.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/time_codec.h"
#include "programs/aprogram_conf_delegate.h"
#include "programs/aprogram_conf_widget.h"
#include "programs/aprogram_settings_copying.h"
#include "programs/aprogram_settings_widget.h"
#include "tests/sim/sim_live_engine.h"
#include "tests/support/page_fixture.h"
#include "tests/support/window_activation.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One step as a test writes it; times in tenths, a duration of -1 is infinite.
struct test_step {
    // Stored 0-based; the step table shows it plus one, so scene 4 appears as "   5".
    int scene = 0;
    int fadeUp = 0;
    // In tenths, so the default step lasts one second; putProgram stores Infinite as a zero time
    // plus the infinite flag.
    int duration = 10;
    int fadeDown = 0;
    // An event code as the program list stores it; the event column shows codes 0x400..0x7FF as
    // 1..1024 and any other code as "not set".
    int event = NoEvent;
};
using step_list = QList<test_step>;

constexpr int Infinite = -1;

// Writes a whole program into the controller's list, its step count first and then every field of
// each step; a recurrences value of 0 gives the endless program the tests expect to see without a
// last fade-down.
void putProgram(kd620_controller_class &c, int program, const step_list &steps, int recurrences = 1)
{
    program_list_class &list = c.programList;
    list.setStepCount(u32(program), int(steps.size()));
    list.setRecurrences(program, recurrences);
    for (int i = 0; i < steps.size(); ++i) {
        const test_step &s = steps[i];
        list.setScene(program, i, s.scene);
        list.setRiseTime(program, i, tenthsToTime(u32(s.fadeUp)));
        // qMax turns Infinite into zero, so an infinite step keeps a stored duration of 00:00:00
        // next to its flag, which zeroTimeRule checks.
        list.setLastTime(program, i, tenthsToTime(u32(qMax(0, s.duration))));
        if (s.duration == Infinite)
            list.setLastTimeInf(program, i);
        list.setFallTime(program, i, tenthsToTime(u32(s.fadeDown)));
        list.setStepEvent(program, i, s.event);
    }
}

// n steps alike.
step_list steps(int n, const test_step &s)
{
    // Uses QList's count-and-value constructor, so every step is a copy of s.
    return step_list(n, s);
}

// Collects the display text of one column for every row of the step model, top to bottom, so whole
// columns can be compared as string lists.
QStringList column(const aprogram_conf_widget *table, int col)
{
    QStringList texts;
    for (int row = 0; row < table->stepModel->rowCount(); ++row)
        texts << table->stepModel->index(row, col).data().toString();
    return texts;
}

// A box that runs something while it is shown, as the event loop of a modal box would.
class reentering_interaction : public scripted_interaction
{
public:
    // Runs before the scripted answer is taken, in place of the nested event loop of a modal box;
    // when left empty, the box behaves like the plain scripted one.
    std::function<void()> whileShown;
    int showMessage(const message_request &request) override
    {
        if (whileShown)
            whileShown();
        return scripted_interaction::showMessage(request);
    }
};

} // namespace

// Registers step_list with the meta-type system so the data functions can carry it through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(step_list)

class tst_program_page : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newConfiguration();
    void programTimes_data();
    void programTimes();
    void cellTexts();
    void eventColumn_data();
    void eventColumn();
    void zeroTimeRule_data();
    void zeroTimeRule();
    void zeroTimeBoxOnTheStepTable();
    void refreshInsideTheBoxWaits();
    void fadeDownBeyondTheEndWord_data();
    void fadeDownBeyondTheEndWord();
    void selectingPrograms();
    void rowColourFollowsTheSteps();
    void stepCountSpin();
    void stepCountFromTheTableIsOnlyShown();
    void recurrences();
    void extraEntriesShortenTheList_data();
    void extraEntriesShortenTheList();
    void descriptionLine();
    void descriptionLineOnOtherTabs();
    void entriesTab();
    void livePreview_data();
    void livePreview();
    void liveFollowsEditsOfTheCurrentStep_data();
    void liveFollowsEditsOfTheCurrentStep();
    void typedSceneShowsItsDescription();
    void stageHoldsTheStepChosenOrShownAgain_data();
    void stageHoldsTheStepChosenOrShownAgain();
    void closedSceneEditorNamesTheStoredScene_data();
    void closedSceneEditorNamesTheStoredScene();
    void keys_data();
    void keys();
    void otherKeysMoveTheCell();
    void closedEditorRefreshes();
    void durationEditorEndsWhenTheMouseLeaves();
    void pageBelongsToItsTabPage();

private:
    // Builds the page on the fixture's tab page and keeps it in page. Tests that want the
    // constructor to show stored programs call putProgram first, and those that test refresh()
    // call it afterwards.
    aprogram_settings_widget *makePage();
    // Shorthand for the fixture's controller, valid only while f holds a fixture, that is between
    // init and cleanup.
    kd620_controller_class &c() { return *f->controller; }
    // Levels that tell each of these scenes from the others (and from a cleared one).
    void giveLevelsOfTheirOwn(const QList<int> &scenes)
    {
        // For scene 2, channel 0 gets 2 and channel 1 gets 1*3+2 = 5; the u8 cast wraps larger
        // values modulo 256.
        for (int s : scenes) {
            for (int ch = 0; ch < 512; ++ch)
                c().confData[image_layout::sceneLevel(u32(s), u32(ch))] = u8(ch * (s + 1) + s);
        }
    }
    // Copies one scene's 512 channel levels out of the configuration image as a contiguous block
    // from its channel 0, for comparison with what the live engine received.
    QByteArray levelsOf(int scene)
    {
        return QByteArray(reinterpret_cast<const char *>(c().confData + image_layout::sceneLevel(u32(scene), 0)), 512);
    }

    // Recreated for each test by init; the controller and the tab page that parents the page live
    // inside it.
    std::unique_ptr<page_fixture> f;
    // Non-owning, because the tab page is the page's parent; pageBelongsToItsTabPage sets it to
    // null after deleting that parent.
    aprogram_settings_widget *page = nullptr;
};

void tst_program_page::init()
{
    // A fresh fixture for each test keeps controller data and widgets from carrying over from one
    // test to the next.
    f = std::make_unique<page_fixture>();
    // Cleared so that a test which never calls makePage holds no pointer to the previous test's
    // page.
    page = nullptr;
}

void tst_program_page::cleanup()
{
    // Gathers everything the tear-down found wrong and fails the test with the joined list.
    const QStringList problems = page_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

aprogram_settings_widget *tst_program_page::makePage()
{
    page = new aprogram_settings_widget(f->controller.get(), f->tabPage.get());
    return page;
}

void tst_program_page::newConfiguration()
{
    makePage();
    // One row per program: a new configuration has all 512 ordinary programs.
    QCOMPARE(page->programTable->rowCount(), 512);
    QCOMPARE(page->programTable->horizontalHeaderItem(0)->text(), QStringLiteral("Program"));
    // Rows of programs without steps use the palette's Base colour, while rows of programs with
    // steps turn light green, as selectingPrograms shows.
    const QColor base = QApplication::palette().color(QPalette::Base);
    for (int row : {0, 255, 511}) {
        QCOMPARE(page->programTable->item(row, 0)->text(), QStringLiteral("no description"));
        QCOMPARE(page->programTable->item(row, 0)->background().color(), base);
    }
    // Program 0 is selected at start, and its label shows "1" because labels are 1-based.
    QCOMPARE(page->currentProgram, 0);
    QCOMPARE(page->programTable->currentRow(), 0);
    QCOMPARE(page->programNumberLabel->text(), QStringLiteral("1"));
    QCOMPARE(page->stepCountSpin->value(), 0);
    QCOMPARE(page->recurrencesSpin->value(), 1);
    QCOMPARE(page->stepTable->stepModel->rowCount(), 0);
    QCOMPARE(page->gridStepCount, 0);
    QCOMPARE(page->ordinaryPrograms, 512);
    QCOMPARE(page->programDescEdit->text(), QString());
    QVERIFY(!page->programDescEdit->isReadOnly());
    QCOMPARE(page->programDescEdit->maxLength(), description_bound::MaxLength);
    QVERIFY(page->sceneDescEdit->isReadOnly());

    QStringList tabs;
    for (int i = 0; i < page->programTabs->count(); ++i)
        tabs << page->programTabs->tabText(i);
    QCOMPARE(tabs, QStringList({"Single Steps", "Groupped Steps", "Copying"}));
    QCOMPARE(page->programTabs->currentIndex(), 0);

    QStringList headers;
    for (int i = 0; i < aprogram_conf_widget::StepColumnCount; ++i)
        headers << page->stepTable->stepModel->headerData(i, Qt::Horizontal).toString();
    QCOMPARE(headers,
             QStringList({"Scene No.", "Fade Up Time", "Duration | inf.", "Fade Down Time", "Prog. Time", "Event"}));
    // The columns have fixed widths, and the widget is sized to the total that columnsWidth()
    // reports.
    QCOMPARE(page->stepTable->columnWidth(aprogram_conf_widget::SceneColumn), 62);
    QCOMPARE(page->stepTable->columnWidth(aprogram_conf_widget::DurationColumn), 140);
    QCOMPARE(page->stepTable->columnWidth(aprogram_conf_widget::EventColumn), 70);
    QCOMPARE(page->stepTable->width(), page->stepTable->columnsWidth());
    QCOMPARE(page->stepTable->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(page->stepTable->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The spins bound what the store can hold.
    QCOMPARE(page->stepCountSpin->maximum(), 999);
    // Zero recurrences means endless, and the spin shows that value as the word "infinite".
    page->recurrencesSpin->setValue(0);
    QCOMPARE(page->recurrencesSpin->text(), QStringLiteral("infinite"));
    // Nothing above may raise a message request.
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_program_page::programTimes_data()
{
    QTest::addColumn<step_list>("program");
    QTest::addColumn<int>("recurrences");
    QTest::addColumn<QStringList>("times");      // every row; empty: only the total is checked
    QTest::addColumn<QStringList>("fadeDowns");  // likewise
    QTest::addColumn<QString>("total");          // the last row

    // Fade-up 2.0 s, duration 10.0 s and fade-down 5.0 s: each step adds 12.0 s, so the rows end
    // at 12, 24 and 36 s, and the single run adds the last fade-down for a total of 41 s.
    const test_step plain{0, 20, 100, 50};
    QTest::newRow("one run: the last step adds its fade-down")
        << steps(3, plain) << 1 << QStringList{"00:00:12.0", "00:00:24.0", "00:00:41.0"}
        << QStringList{" - ", " - ", "00:00:05.0"} << "00:00:41.0";
    // With recurrences 0 the last fade-down never happens, so the total stays at 36.0 s and every
    // fade-down cell shows " - ".
    QTest::newRow("endless: no fade-down") << steps(3, plain) << 0
                                           << QStringList{"00:00:12.0", "00:00:24.0", "00:00:36.0"}
                                           << QStringList{" - ", " - ", " - "} << "00:00:36.0";

    // Whole days of the longest durations (65534 tenths) and one step for the rest.
    auto lasting = [](qint64 tenths) {
        step_list program;
        for (; tenths > 0xFFFE; tenths -= 0xFFFE)
            program << test_step{0, 0, 0xFFFE, 0};
        return program << test_step{0, 0, int(tenths), 0};
    };
    // 864000 tenths is 86400 s, exactly one day, so the text gains a "1+" day prefix and the clock
    // part starts again at zero.
    QTest::newRow("a whole day shows its day count") << lasting(864000) << 0 << QStringList() << QStringList()
                                                     << "1+00:00:00.0";
    QTest::newRow("a tenth less is still the first day")
        << lasting(863999) << 0 << QStringList() << QStringList() << "23:59:59.9";
    // 36000 tenths is one hour, so this is two days plus three hours.
    QTest::newRow("two days and three hours") << lasting(2 * 864000 + 3 * 36000) << 0 << QStringList()
                                              << QStringList() << "2+03:00:00.0";
    // The rows before the infinite step keep their ends (1.0 s, then 1.0+2.0 = 3.0 s). From the
    // infinite step on, every end and the total are undetermined, though the last row still shows
    // its fade-down.
    QTest::newRow("infinite in row 2 of 4")
        << step_list{{0, 0, 10, 0}, {0, 0, 20, 0}, {0, 0, Infinite, 0}, {0, 0, 10, 30}} << 1
        << QStringList{"00:00:01.0", "00:00:03.0", "undetermined", "undetermined"}
        << QStringList{" - ", " - ", " - ", "00:00:03.0"} << "undetermined";
}

void tst_program_page::programTimes()
{
    QFETCH(step_list, program);
    QFETCH(int, recurrences);
    QFETCH(QStringList, times);
    QFETCH(QStringList, fadeDowns);
    QFETCH(QString, total);
    // Written before makePage, so the constructor's first display already holds the program.
    putProgram(c(), 0, program, recurrences);
    makePage();
    aprogram_conf_widget *table = page->stepTable;
    QCOMPARE(table->stepModel->rowCount(), program.size());

    const QStringList shown = column(table, aprogram_conf_widget::ProgramTimeColumn);
    // The total is the last row's program time, and it is checked even when the per-row lists are
    // empty.
    QCOMPARE(shown.last(), total);
    if (!times.isEmpty())
        QCOMPARE(shown, times);
    if (!fadeDowns.isEmpty())
        QCOMPARE(column(table, aprogram_conf_widget::FadeDownColumn), fadeDowns);

    // Under the text: the end as a time of day (invalid while undetermined), and in tenths.
    for (int row = 0; row < program.size(); ++row) {
        const QModelIndex cell = table->stepModel->index(row, aprogram_conf_widget::ProgramTimeColumn);
        const QTime time = cell.data(aprogram_conf_widget::ProgramTimeRole).toTime();
        const qint64 tenths = cell.data(aprogram_conf_widget::ProgramTenthsRole).toLongLong();
        if (shown[row] == QLatin1String("undetermined")) {
            QVERIFY(!time.isValid());
            // The tenths role marks an undetermined end with -1.
            QCOMPARE(tenths, qint64(-1));
        } else {
            // The text must be what programTimeText makes of the tenths role, and the time role
            // must be the remainder within one day: 864000 tenths shows as 1+00:00:00.0 while its
            // QTime is midnight.
            QCOMPARE(aprogram_conf_widget::programTimeText(tenths), shown[row]);
            QCOMPARE(time, tenthsToTime(u32(tenths % 864000)));
        }
    }
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_program_page::cellTexts()
{
    // Scene 3071 is the last scene and shows as 3072. Event 0x400 shows as 1 and 0x7FF as 1024. A
    // fade-up of one tenth shows as 00:00:00.1.
    putProgram(c(), 0, {{4, 25, 100, 0, 0x400}, {3071, 0, Infinite, 0, NoEvent}, {0, 1, 600, 12, 0x7FF}});
    makePage();
    aprogram_conf_widget *table = page->stepTable;
    QCOMPARE(column(table, aprogram_conf_widget::SceneColumn), QStringList({"   5", "   3072", "   1"}));
    QCOMPARE(column(table, aprogram_conf_widget::FadeUpColumn),
             QStringList({"00:00:02.5", "00:00:00.0", "00:00:00.1"}));
    QCOMPARE(column(table, aprogram_conf_widget::DurationColumn),
             QStringList({"00:00:10.0", "  infinite", "00:01:00.0"}));
    QCOMPARE(column(table, aprogram_conf_widget::EventColumn), QStringList({"1", "not set", "1024"}));
    // programTimeText is static, so it can be checked without a table: one tenth short of a day
    // still has no day prefix.
    QCOMPARE(aprogram_conf_widget::programTimeText(863999), QStringLiteral("23:59:59.9"));
    QCOMPARE(aprogram_conf_widget::programTimeText(864000), QStringLiteral("1+00:00:00.0"));
}

void tst_program_page::eventColumn_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Internal events run from 0x400 to 0x7FF and are numbered from 1: 0x7FF - 0x400 + 1 = 1024.
    QTest::newRow("first internal event") << 0x400 << "1";
    QTest::newRow("last internal event") << 0x7FF << "1024";
    // Codes just outside that range on either side, and 0xFFFF, all show "not set".
    QTest::newRow("a timer") << 0x800 << "not set";
    QTest::newRow("a DMX input") << 0x3FF << "not set";
    QTest::newRow("none") << 0xFFFF << "not set";
}

void tst_program_page::eventColumn()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    putProgram(c(), 0, {{0, 0, 10, 0, code}});
    makePage();
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::EventColumn), QStringList{text});
}

void tst_program_page::zeroTimeRule_data()
{
    QTest::addColumn<step_list>("program");
    QTest::addColumn<QList<int>>("answers");  // 0 "O.K.", 1 "Fix all steps"
    QTest::addColumn<int>("boxes");

    // A step with neither a fade-up nor a duration breaks the rule, and the duration of every such
    // step is set to one second whatever the answers are.
    const test_step zero{0, 0, 0, 0};
    const test_step fine{0, 0, 10, 0};
    // Each answer comes from the scripted interaction's queue. O.K. lets the next broken step
    // raise its own box, so two zero steps give two boxes.
    QTest::newRow("O.K. asks again for the next step") << steps(2, zero) << QList<int>{0, 0} << 2;
    QTest::newRow("Fix all steps: one question") << steps(2, zero) << QList<int>{1} << 1;
    QTest::newRow("O.K., then Fix all steps")
        << (steps(2, zero) << fine << zero) << QList<int>{0, 1} << 2;
    QTest::newRow("a box closed without an answer counts as O.K.")
        << (step_list{zero, fine, zero}) << QList<int>{-1, 0} << 2;
    QTest::newRow("an infinite step is not touched")
        << step_list{{0, 0, Infinite, 0}, fine} << QList<int>{} << 0;
    // Only the fade-up and the duration count, so a fade-up of one tenth with zero duration is
    // left as it is.
    QTest::newRow("a fade-up alone is enough") << step_list{{0, 1, 0, 0}} << QList<int>{} << 0;
}

void tst_program_page::zeroTimeRule()
{
    QFETCH(step_list, program);
    QFETCH(QList<int>, answers);
    QFETCH(int, boxes);
    // The page is built first and the program written afterwards, so the rule runs inside the
    // explicit refresh() below and not in the constructor.
    makePage();
    putProgram(c(), 0, program);
    for (int a : answers)
        f->ui.answers.enqueue(a);

    page->refresh();

    QCOMPARE(f->ui.messages.size(), boxes);
    for (const message_request &box : f->ui.messages) {
        QCOMPARE(box.icon, message_icon::Warning);
        QCOMPARE(box.title, QStringLiteral("Rule broken!"));
        QCOMPARE(box.text, QStringLiteral("Both times cannot equal 0!\nDuration will be fixed."));
        QCOMPARE(box.customButtons.size(), 2);
        QCOMPARE(box.customButtons[0].text, QStringLiteral("O.K."));
        QCOMPARE(box.customButtons[1].text, QStringLiteral("Fix all steps"));
        QCOMPARE(box.defaultCustomButton, 0);
        // The box has no Escape button, so it can end only through one of its two answers.
        QVERIFY(box.noEscapeButton);
        // The box is parented to the step table, not to the page.
        QCOMPARE(box.parentWidget.data(), static_cast<QObject *>(page->stepTable));
    }
    // Every such step is repaired whatever the answers; the others keep their times.
    for (int row = 0; row < program.size(); ++row) {
        const test_step &s = program[row];
        const program_list_class &list = c().programList;
        if (s.duration == Infinite) {
            QVERIFY(list.isLastTimeInf(0, row));
            QCOMPARE(list.lastTime(0, row), QTime(0, 0));
        } else if (s.fadeUp == 0 && s.duration == 0) {
            // The repaired duration is one second, both in the store and in the shown cell.
            QCOMPARE(list.lastTime(0, row), QTime(0, 0, 1));
            QCOMPARE(page->stepTable->stepModel->index(row, aprogram_conf_widget::DurationColumn).data().toString(),
                     QStringLiteral("00:00:01.0"));
        } else {
            QCOMPARE(list.lastTime(0, row), tenthsToTime(u32(s.duration)));
        }
    }
    // Repaired once: showing the program again asks nothing.
    f->ui.messages.clear();
    // The repair was written to the store, so a second refresh finds no zero-time step and raises
    // no box.
    page->refresh();
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_program_page::zeroTimeBoxOnTheStepTable()
{
    // The real box: modal over the step table, "Fix all steps" answers for every step.
    makePage();
    // widget_user_interaction shows real QMessageBox dialogs; it takes the place of the fixture's
    // scripted interaction until that is put back below.
    widget_user_interaction boxes;
    installUserInteraction(&boxes);
    putProgram(c(), 0, steps(3, {0, 0, 0, 0}));
    int shown = 0;
    QWidget *parent = nullptr;
    // The box only appears once refresh() has started its nested loop. So this polls through
    // zero-delay timers until the box is up, then records its parent and clicks Fix all steps.
    std::function<void()> answer = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // Scheduled again through the event loop until a QMessageBox is the active modal
            // widget.
            QTimer::singleShot(0, answer);
            return;
        }
        ++shown;
        parent = box->parentWidget();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == QLatin1String("Fix all steps"))
                b->click();
        }
    };
    QTimer::singleShot(0, answer);
    // Blocks in the modal box's loop until the timer callback has answered it.
    page->refresh();
    // The fixture's scripted interaction is put back before the local boxes object goes out of
    // scope.
    installUserInteraction(&f->ui);
    // Only one box appears, because Fix all steps repaired all three steps, each of which now
    // lasts one second.
    QCOMPARE(shown, 1);
    QCOMPARE(parent, static_cast<QWidget *>(page->stepTable));
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::DurationColumn), QStringList(3, "00:00:01.0"));
}

void tst_program_page::refreshInsideTheBoxWaits()
{
    // While a box is up the window may ask the page to refresh (its event loop runs). That
    // refresh runs once the first has ended, never inside it: no box opens inside a box.
    makePage();
    reentering_interaction boxes;
    putProgram(c(), 0, steps(3, {0, 0, 0, 0}));
    // depth counts how many whileShown calls are running at once, and deepest keeps the highest
    // count reached.
    int depth = 0;
    int deepest = 0;
    boxes.whileShown = [&] {
        deepest = qMax(deepest, ++depth);
        // A change that the nested refresh should pick up once it runs.
        c().programDescs[0] = QStringLiteral("changed meanwhile");
        // Both refresh paths are asked for while the box is up.
        page->refresh();
        page->stepTable->refresh();
        --depth;
    };
    page->refresh();
    installUserInteraction(&f->ui);

    // A deepest value of 1 means whileShown was never entered again from a nested refresh, so no
    // box opened inside another.
    QCOMPARE(deepest, 1);
    QCOMPARE(boxes.messages.size(), 3);
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::DurationColumn), QStringList(3, "00:00:01.0"));
    // Each repaired step lasts 1.0 s with no fades, so the ends add up to 1, 2 and 3 s.
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::ProgramTimeColumn),
             QStringList({"00:00:01.0", "00:00:02.0", "00:00:03.0"}));
    // The refresh asked for meanwhile did run.
    QCOMPARE(page->programTable->item(0, 0)->text(), QStringLiteral("changed meanwhile"));
}

void tst_program_page::fadeDownBeyondTheEndWord_data()
{
    QTest::addColumn<int>("recurrences");
    QTest::addColumn<int>("fadeDown");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    // A last-step fade-down of 0xFFFE in a program run once is reset to zero, in the store and in
    // the cell.
    QTest::newRow("0xFFFE: reset to zero") << 1 << 0xFFFE << "00:00:00.0" << 0;
    // 0xFFFD is 65533 tenths, or 6553.3 s: 1 h, 49 min and 13.3 s.
    QTest::newRow("0xFFFD: kept") << 1 << 0xFFFD << "01:49:13.3" << 0xFFFD;
    // With recurrences 0 the last fade-down is not shown, and the stored 0xFFFE is left untouched.
    QTest::newRow("endless: not shown, not touched") << 0 << 0xFFFE << " - " << 0xFFFE;
}

void tst_program_page::fadeDownBeyondTheEndWord()
{
    QFETCH(int, recurrences);
    QFETCH(int, fadeDown);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    putProgram(c(), 0, {{0, 0, 10, 0}, {0, 0, 10, fadeDown}}, recurrences);
    makePage();
    QCOMPARE(page->stepTable->stepModel->index(1, aprogram_conf_widget::FadeDownColumn).data().toString(), shown);
    // timeToTenths reads the stored fall time back in tenths, which shows whether the page rewrote
    // it.
    QCOMPARE(timeToTenths(c().programList.fallTime(0, 1)), stored);
}

void tst_program_page::selectingPrograms()
{
    // Program 2 is endless with three steps on scene index 7. Program 9 has twelve steps, five
    // runs and a description.
    putProgram(c(), 2, steps(3, {7, 0, 10, 0}), 0);
    putProgram(c(), 9, steps(12, {1, 0, 10, 0}), 5);
    c().programDescs[9] = QStringLiteral("finale");
    makePage();

    struct expected_program {
        int row;
        int steps;
        int recurrences;
        QString recurrencesText;
        QString description;
    };
    // The list ends back on program 2 to check that leaving and returning shows the same state
    // again. Program 4 has no steps and recurrences 1.
    const expected_program cases[] = {
        {2, 3, 0, "infinite", ""}, {9, 12, 5, "5", "finale"}, {4, 0, 1, "1", ""}, {2, 3, 0, "infinite", ""}};
    for (const expected_program &e : cases) {
        page->programTable->setCurrentCell(e.row, 0);
        QCOMPARE(page->currentProgram, e.row);
        QCOMPARE(page->programNumberLabel->text(), QString::number(e.row + 1));
        QCOMPARE(page->stepCountSpin->value(), e.steps);
        QCOMPARE(page->stepTable->stepModel->rowCount(), e.steps);
        QCOMPARE(page->stepTable->programNumber, e.row);
        QCOMPARE(page->gridStepCount, e.steps);
        QCOMPARE(page->recurrencesSpin->value(), e.recurrences);
        QCOMPARE(page->recurrencesSpin->text(), e.recurrencesText);
        // runMode on the step table carries the recurrences value, with 0 for endless.
        QCOMPARE(page->stepTable->runMode, e.recurrences);
        QCOMPARE(page->programDescEdit->text(), e.description);
    }
    // The endless program's last row shows no fade-down.
    QCOMPARE(page->stepTable->stepModel->index(2, aprogram_conf_widget::FadeDownColumn).data().toString(),
             QStringLiteral(" - "));
    // Selecting stored nothing new: the empty program only joined the store.
    QCOMPARE(c().programList.stepCount(2), 3);
    QCOMPARE(c().programList.recurrences(2), 0);
    QCOMPARE(c().programList.recurrences(9), 5);
    QCOMPARE(c().programList.stepCount(4), 0);

    // Rows of programs that have steps get this light green, and the rest get the palette's Base
    // colour.
    const QColor green(230, 255, 230);
    const QColor base = QApplication::palette().color(QPalette::Base);
    QCOMPARE(page->programTable->item(2, 0)->background().color(), green);
    QCOMPARE(page->programTable->item(9, 0)->background().color(), green);
    QCOMPARE(page->programTable->item(4, 0)->background().color(), base);
    QCOMPARE(page->programTable->item(0, 0)->background().color(), base);
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_program_page::rowColourFollowsTheSteps()
{
    makePage();
    const QColor green(230, 255, 230);
    // Changing the spin writes the count to the store at once.
    page->stepCountSpin->setValue(2);
    QCOMPARE(c().programList.stepCount(0), 2);
    // The list is redrawn at the next refresh, not at every edit.
    page->refresh();
    QCOMPARE(page->programTable->item(0, 0)->background().color(), green);
    // With no steps left, the row returns to the Base colour at the next refresh.
    page->stepCountSpin->setValue(0);
    page->refresh();
    QCOMPARE(page->programTable->item(0, 0)->background().color(), QApplication::palette().color(QPalette::Base));
}

void tst_program_page::stepCountSpin()
{
    makePage();
    // Program 6 is chosen so the writes below can be seen to go to the selected program and not to
    // program 0.
    page->programTable->setCurrentCell(6, 0);
    page->stepCountSpin->setValue(5);
    QCOMPARE(c().programList.stepCount(6), 5);
    QCOMPARE(page->stepTable->stepModel->rowCount(), 5);
    QCOMPARE(page->gridStepCount, 5);
    // New steps: scene 1, one second each.
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::SceneColumn), QStringList(5, "   1"));
    // Five new one-second steps end at 5.0 s.
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::ProgramTimeColumn).last(), QStringLiteral("00:00:05.0"));

    // 999 is the spin's maximum and is stored as it is.
    page->stepCountSpin->setValue(999);
    QCOMPARE(c().programList.stepCount(6), 999);
    QCOMPARE(page->stepTable->stepModel->rowCount(), 999);
    // QSpinBox clamps 1000 to its maximum of 999.
    page->stepCountSpin->setValue(1000);
    QCOMPARE(page->stepCountSpin->value(), 999);

    // Zero empties the program and the step model.
    page->stepCountSpin->setValue(0);
    QCOMPARE(c().programList.stepCount(6), 0);
    QCOMPARE(page->stepTable->stepModel->rowCount(), 0);
    QCOMPARE(page->gridStepCount, 0);

    // The window's reload after a read: counts out of range are held within 0..999.
    page->sceneCountChange(-3, true);
    QCOMPARE(c().programList.stepCount(6), 0);
    // 1200 is held at the upper bound of 999.
    page->sceneCountChange(1200, true);
    QCOMPARE(c().programList.stepCount(6), 999);
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_program_page::stepCountFromTheTableIsOnlyShown()
{
    putProgram(c(), 0, steps(4, {0, 0, 10, 0}));
    makePage();
    // The step operations report a new count; the spin shows it and stores nothing.
    c().programList.removeStep(0, 0);
    emit page->stepTable->changeStepNumber(3);
    QCOMPARE(page->stepCountSpin->value(), 3);
    QCOMPARE(page->stepTable->stepModel->rowCount(), 4);
    // A negative count is shown as 0, and the store keeps its 3.
    emit page->stepTable->changeStepNumber(-1);
    QCOMPARE(page->stepCountSpin->value(), 0);
    QCOMPARE(c().programList.stepCount(0), 3);
    // The spin still acts on the user's changes.
    page->stepCountSpin->setValue(6);
    QCOMPARE(c().programList.stepCount(0), 6);
}

void tst_program_page::recurrences()
{
    // Two steps with a 1.0 s fade-up and a 1.0 s duration end at 2.0 and 4.0 s, and a single run
    // adds the last 4.0 s fade-down, for 8.0 s.
    putProgram(c(), 0, steps(2, {0, 10, 10, 40}));
    makePage();
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::ProgramTimeColumn).last(), QStringLiteral("00:00:08.0"));
    // Endless: runMode follows, both fade-downs show " - " and the total drops to 4.0 s.
    page->recurrencesSpin->setValue(0);
    QCOMPARE(c().programList.recurrences(0), 0);
    QCOMPARE(page->stepTable->runMode, 0);
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::FadeDownColumn), QStringList(2, " - "));
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::ProgramTimeColumn).last(), QStringLiteral("00:00:04.0"));
    // 100 is stored, and the last fade-down is shown again once the program is no longer endless.
    page->recurrencesSpin->setValue(100);
    QCOMPARE(c().programList.recurrences(0), 100);
    QCOMPARE(column(page->stepTable, aprogram_conf_widget::FadeDownColumn).last(), QStringLiteral("00:00:04.0"));
    // 101 lies beyond the spin's range, so the store keeps 100.
    page->recurrencesSpin->setValue(101);
    QCOMPARE(c().programList.recurrences(0), 100);
}

void tst_program_page::extraEntriesShortenTheList_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("eight") << 8;
}

void tst_program_page::extraEntriesShortenTheList()
{
    QFETCH(int, entries);
    // The file lives in a temporary folder that is removed at the end of the test.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("entries.cfg625"));
    {
        // A file written by our writer: program 1 has steps, entries enter it at step 2.
        controller_configuration_class other;
        // Program 0 gets three steps, which makes row 0 green after the read.
        other.programList.setStepCount(0, 3);
        for (int k = 0; k < entries; ++k)
            other.extraEntries << new extra_entry_class{0, 1, u16(511 - k)};
        // The ordinary program count in the image is lowered by one for each extra entry written.
        writeU16(other.confData, image_layout::OrdinaryProgramCount, u16(512 - entries));
        other.write_confDataToFile(file, false);
    }
    makePage();
    // The read must return 0 and bring in every extra entry.
    QCOMPARE(c().read_confDataFromFile(file), 0);
    QCOMPARE(c().extraEntries.size(), entries);
    page->refresh();
    // After refresh the program list has one row fewer per extra entry: 512, 511 or 504 rows.
    QCOMPARE(page->ordinaryPrograms, 512 - entries);
    QCOMPARE(page->programTable->rowCount(), 512 - entries);
    QCOMPARE(page->programTable->item(0, 0)->background().color(), QColor(230, 255, 230));
}

void tst_program_page::descriptionLine()
{
    makePage();
    // Row 3 has no description, so it shows the placeholder.
    page->programTable->setCurrentCell(3, 0);
    QCOMPARE(page->programDescEdit->text(), QString());
    QCOMPARE(page->programTable->item(3, 0)->text(), QStringLiteral("no description"));

    // Leaving the line stores its text for the current program; the row shows it
    // shortened to the column.
    const QString longText = QStringLiteral("A long evening with the whole band on the stage and every light on");
    page->programDescEdit->setText(longText);
    // editingFinished is emitted directly, as leaving the line would do.
    emit page->programDescEdit->editingFinished();
    QCOMPARE(c().programDescs[3], longText);
    const QString row = page->programTable->item(3, 0)->text();
    // The row ends with an ellipsis (U+2026) and is shorter than the text.
    QVERIFY2(row.endsWith(QChar(0x2026)) && row.size() < longText.size(), qPrintable(row));
    // Without its ellipsis, the row text is a prefix of the stored text.
    QVERIFY(longText.startsWith(row.chopped(1)));
    // A refresh writes it whole; the list shortens it for display.
    page->refresh();
    QCOMPARE(page->programTable->item(3, 0)->text(), longText);

    // The other programs keep theirs; an empty text shows "no description" again.
    page->programTable->setCurrentCell(4, 0);
    QCOMPARE(page->programDescEdit->text(), QString());
    page->programTable->setCurrentCell(3, 0);
    QCOMPARE(page->programDescEdit->text(), longText);
    // Clearing the line and finishing the edit stores an empty string, and the row shows the
    // placeholder again.
    page->programDescEdit->clear();
    emit page->programDescEdit->editingFinished();
    QCOMPARE(c().programDescs[3], QString());
    QCOMPARE(page->programTable->item(3, 0)->text(), QStringLiteral("no description"));
    QCOMPARE(c().programDescs[4], QString());

    // relabel() shortens every row, as after a file read.
    c().programDescs[0] = longText;
    // relabel() redraws every row from the stored descriptions: row 0 is shortened and row 1 has
    // none.
    page->relabel();
    QVERIFY(page->programTable->item(0, 0)->text().endsWith(QChar(0x2026)));
    QCOMPARE(page->programTable->item(1, 0)->text(), QStringLiteral("no description"));
}

void tst_program_page::descriptionLineOnOtherTabs()
{
    c().programDescs[0] = QStringLiteral("opening");
    c().programDescs[1] = QStringLiteral("closing");
    makePage();
    // The copy range starts at program 2 in the spin, which is index 1 in the store and has the
    // description "closing".
    page->copyingPage->copyFromSpin->setValue(2);
    page->programTabs->setCurrentIndex(aprogram_settings_widget::CopyingTab);
    // There the line shows the copy range's first program and cannot be edited.
    QVERIFY(page->programDescEdit->isReadOnly());
    QCOMPARE(page->programDescEdit->text(), QStringLiteral("closing"));
    // Finishing an edit on the read-only line changes neither description.
    emit page->programDescEdit->editingFinished();
    QCOMPARE(c().programDescs[0], QStringLiteral("opening"));
    QCOMPARE(c().programDescs[1], QStringLiteral("closing"));

    // Back on an editable tab, the line shows the current program 0 again.
    page->programTabs->setCurrentIndex(aprogram_settings_widget::GroupedStepsTab);
    QVERIFY(!page->programDescEdit->isReadOnly());
    QCOMPARE(page->programDescEdit->text(), QStringLiteral("opening"));
    page->programTabs->setCurrentIndex(aprogram_settings_widget::SingleStepsTab);
    QVERIFY(!page->programDescEdit->isReadOnly());
    QCOMPARE(page->programDescEdit->text(), QStringLiteral("opening"));

    // Typed, and another tab chosen before the edit was finished: the text is kept for the
    // program it was typed for.
    page->programDescEdit->end(false);
    QTest::keyClicks(page->programDescEdit, QStringLiteral(" act"));
    // Switching to Copying stores the typed text for program 0 before the line changes to program
    // 1's description.
    page->programTabs->setCurrentIndex(aprogram_settings_widget::CopyingTab);
    QCOMPARE(c().programDescs[0], QStringLiteral("opening act"));
    QCOMPARE(page->programDescEdit->text(), QStringLiteral("closing"));
    // A late editingFinished after the switch must not write the copy range's text over either
    // program.
    emit page->programDescEdit->editingFinished();
    QCOMPARE(c().programDescs[0], QStringLiteral("opening act"));
    QCOMPARE(c().programDescs[1], QStringLiteral("closing"));
}

void tst_program_page::entriesTab()
{
    makePage();
    auto texts = [this] {
        QStringList t;
        for (int i = 0; i < page->programTabs->count(); ++i)
            t << page->programTabs->tabText(i);
        return t;
    };
    // Called twice to show that the tab is added only once.
    page->showEntriesTab(true);
    page->showEntriesTab(true);
    QCOMPARE(texts(), QStringList({"Single Steps", "Groupped Steps", "Copying", "Test entries"}));
    // The new tab sits at EntriesTab and holds the page's entriesPage widget.
    QCOMPARE(page->programTabs->widget(aprogram_settings_widget::EntriesTab), page->entriesPage);
    page->programTabs->setCurrentIndex(aprogram_settings_widget::EntriesTab);
    // On the entries tab the description line is read-only, as it is on Copying.
    QVERIFY(page->programDescEdit->isReadOnly());
    page->showEntriesTab(false);
    QCOMPARE(texts(), QStringList({"Single Steps", "Groupped Steps", "Copying"}));
    // Hiding the tab when it is already hidden leaves three tabs.
    page->showEntriesTab(false);
    QCOMPARE(page->programTabs->count(), 3);
}

void tst_program_page::livePreview_data()
{
    QTest::addColumn<int>("uiMode");
    QTest::addColumn<int>("row");     // the step table's current row; -1 none
    QTest::addColumn<int>("scene");   // the scene sent, -1 none
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("tab");     // the page's tab shown
    const int live = kd620_controller_class::UiModeLive;
    const int steps = aprogram_settings_widget::SingleStepsTab;
    QTest::newRow("Live: the step's scene") << live << 1 << 9 << "blue wash" << steps;
    QTest::newRow("Live: another step") << live << 0 << 5 << "red wash" << steps;
    // Row 2 holds scene index 4000, beyond the last scene 3072 that is shown, so its description
    // is empty and nothing is sent.
    QTest::newRow("Live: a scene beyond the last is never sent") << live << 2 << -1 << "" << steps;
    QTest::newRow("Normal: nothing sent") << int(kd620_controller_class::UiModeNormal) << 1 << -1 << "blue wash"
                                          << steps;
    QTest::newRow("no mode: nothing sent") << int(kd620_controller_class::UiModeNone) << 1 << -1 << "blue wash"
                                           << steps;
    // Only a step table that is shown previews its step.
    QTest::newRow("Live, step table not shown: nothing sent")
        << live << 1 << -1 << "blue wash" << int(aprogram_settings_widget::GroupedStepsTab);
}

void tst_program_page::livePreview()
{
    QFETCH(int, uiMode);
    QFETCH(int, row);
    QFETCH(int, scene);
    QFETCH(QString, description);
    QFETCH(int, tab);
    // Scene indices 5 and 9 get different level patterns, so live.levels shows which one was sent.
    putProgram(c(), 0, {{5, 0, 10, 0}, {9, 0, 10, 0}, {4000, 0, 10, 0}});
    c().sceneDescs[5] = QStringLiteral("red wash");
    c().sceneDescs[9] = QStringLiteral("blue wash");
    for (int ch = 0; ch < 512; ++ch) {
        c().confData[image_layout::sceneLevel(5, u32(ch))] = u8(ch);
        c().confData[image_layout::sceneLevel(9, u32(ch))] = u8(255 - ch);
    }
    makePage();
    // The test needs a connected controller; the later checks compare the bus log with an empty
    // list.
    QVERIFY(f->connectAndReset());
    // Set after the page is built, so only the mode decides whether choosing a row sends anything.
    c().uiMode = uiMode;
    sim_live_engine &live = *f->bus.device(1).findEngine<sim_live_engine>();
    page->programTabs->setCurrentIndex(tab);

    // Choosing a row makes it current, and this may send the step's scene.
    page->stepTable->setCurrentIndex(page->stepTable->stepModel->index(row, 0));

    QCOMPARE(page->sceneDescEdit->text(), description);
    if (scene < 0) {
        QCOMPARE(live.scenesReceived, 0);
        QCOMPARE(f->bus.logTexts(), QStringList());
        return;
    }
    QCOMPARE(live.scenesReceived, 1);
    // The received levels must be the 512 channel levels of the step's scene as stored in the
    // image.
    QCOMPARE(live.levels, QByteArray(reinterpret_cast<const char *>(c().confData + image_layout::sceneLevel(u32(scene), 0)),
                                     512));
    QVERIFY(f->controller->isConnected());

    // Losing the current row (the program is emptied) sends nothing.
    f->reset();
    // Emptying the program leaves no current row: the scene line clears and the bus log stays
    // empty.
    page->stepCountSpin->setValue(0);
    QCOMPARE(page->sceneDescEdit->text(), QString());
    QCOMPARE(f->bus.logTexts(), QStringList());
}

void tst_program_page::liveFollowsEditsOfTheCurrentStep_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("scene");  // the current step's scene afterwards
    QTest::addColumn<int>("sent");   // scenes the controller got for the edit
    QTest::newRow("Delete, Yes!") << "delete" << 4 << 1;
    QTest::newRow("Scene No. edited") << "scene" << 4 << 1;
    QTest::newRow("Insert at the current row") << "insert" << 0 << 1;
    QTest::newRow("Groupped Steps, then back") << "grouped" << 4 << 1;
    QTest::newRow("Paste at the current row") << "paste" << 4 << 1;
    QTest::newRow("Paste with Replace") << "replace" << 4 << 1;
    // The current step keeps its scene: the stage is not sent it again.
    QTest::newRow("Scenes' Sequence below it") << "sequence" << 2 << 0;
    QTest::newRow("Delete, No") << "keep" << 2 << 0;
}

// In Live mode the controller shows the current step's scene, however the step came by it.
void tst_program_page::liveFollowsEditsOfTheCurrentStep()
{
    QFETCH(QString, edit);
    QFETCH(int, scene);
    QFETCH(int, sent);
    // Steps 1..3 on scenes 1, 3 and 5, whose levels all differ.
    putProgram(c(), 0, {{0, 0, 10, 0}, {2, 0, 10, 0}, {4, 0, 10, 0}});
    giveLevelsOfTheirOwn({0, 2, 4});
    makePage();
    QVERIFY(f->connectAndReset());
    c().uiMode = kd620_controller_class::UiModeLive;
    sim_live_engine &live = *f->bus.device(1).findEngine<sim_live_engine>();
    aprogram_conf_widget *table = page->stepTable;
    // Selects a row through the table's current index, as a click would.
    auto select = [table](int row) { table->setCurrentIndex(table->stepModel->index(row, 0)); };
    // For the paste cases, step 3 (scene 4) is copied first; replaceBox is checked only for the
    // replace case.
    if (edit == "paste" || edit == "replace") {
        select(2);
        table->copyStep();
        page->replaceBox->setChecked(edit == "replace");
    }
    select(1);
    // Choosing step 2 sent its scene 2.
    QCOMPARE(live.levels, levelsOf(2));
    // Counts taken from here on belong to the edit alone.
    const int before = live.scenesReceived;

    if (edit == "delete" || edit == "keep") {
        // The delete confirmation gets answer 1 for Yes and 0 for No.
        f->ui.answers.enqueue(edit == "delete" ? 1 : 0);
        QTest::keyClick(table, Qt::Key_Delete);
    } else if (edit == "scene") {
        const QModelIndex index = table->stepModel->index(1, aprogram_conf_widget::SceneColumn);
        table->edit(index);
        auto *spin = qobject_cast<QSpinBox *>(table->indexWidget(index));
        QVERIFY(spin);
        // Spin value 5 is the 1-based scene number and is stored as scene 4.
        spin->setValue(5);
        // Committed and closed as Enter does.
        emit table->confDelegate->commitData(spin);
        emit table->confDelegate->closeEditor(spin, QAbstractItemDelegate::SubmitModelCache);
    } else if (edit == "insert") {
        // The new step takes row 1 and holds scene 0.
        page->insertStepButton->click();
    } else if (edit == "grouped") {
        page->programTabs->setCurrentIndex(aprogram_settings_widget::GroupedStepsTab);
        // Checks grid box 1 and sets scene 5 (stored as 4) for it; the check below expects row 1
        // to hold scene 4.
        page->gridBox(1)->setChecked(true);
        page->groupSceneSpin->setValue(5);
        page->setSceneButton->click();
        // Not while the step table is hidden behind the tab.
        QCOMPARE(live.scenesReceived, before);
        // Showing the step table again sends the changed current step once.
        page->programTabs->setCurrentIndex(aprogram_settings_widget::SingleStepsTab);
    } else if (edit == "paste" || edit == "replace") {
        page->pasteStepButton->click();
    } else if (edit == "sequence") {
        page->sequenceButton->click();
    }

    // Every edit leaves row 1 current.
    QCOMPARE(table->currentIndex().row(), 1);
    QCOMPARE(c().programList.scene(0, 1), scene);
    QCOMPARE(live.scenesReceived - before, sent);
    // The stage matches the current step's scene whether or not anything new was sent.
    QCOMPARE(live.levels, levelsOf(scene));
    QVERIFY(c().isConnected());
}

void tst_program_page::typedSceneShowsItsDescription()
{
    putProgram(c(), 0, {{5, 0, 10, 0}});
    c().sceneDescs[2] = QStringLiteral("spot");
    c().sceneDescs[3071] = QStringLiteral("last");
    makePage();
    QVERIFY(f->connectAndReset());
    c().uiMode = kd620_controller_class::UiModeLive;
    // currentSceneChanged takes the shown 1-based number, so 3 names scene index 2.
    page->currentSceneChanged(3);
    QCOMPARE(page->sceneDescEdit->text(), QStringLiteral("spot"));
    // 3072 names the last scene, index 3071, and 3073 lies beyond it, so the line is empty.
    page->currentSceneChanged(3072);
    QCOMPARE(page->sceneDescEdit->text(), QStringLiteral("last"));
    page->currentSceneChanged(3073);
    QCOMPARE(page->sceneDescEdit->text(), QString());
    // A number being typed is no step yet: nothing is previewed.
    QCOMPARE(f->bus.logTexts(), QStringList());
}

void tst_program_page::stageHoldsTheStepChosenOrShownAgain_data()
{
    QTest::addColumn<bool>("liveScene");  // a live scene is on the stage, another page's
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("sent");        // scenes sent on the way
    QTest::addColumn<int>("scene");       // the scene on the stage afterwards, -1 none
    // The current step (row 2, scene 10) chosen again, or its table shown again.
    QTest::newRow("a click on the current step") << true << "click" << 1 << 9;
    QTest::newRow("Single Steps chosen again") << true << "tab" << 1 << 9;
    QTest::newRow("the page shown again") << true << "page" << 1 << 9;
    // Another step chosen with a click: sent once.
    QTest::newRow("a click on another step") << true << "other" << 1 << 4;
    // Live chosen while nothing was sent yet: only a step chosen takes the stage.
    QTest::newRow("no live scene yet, a click on the current step") << false << "click" << 1 << 9;
    QTest::newRow("no live scene yet, Single Steps chosen again") << false << "tab" << 0 << -1;
    QTest::newRow("no live scene yet, the page shown again") << false << "page" << 0 << -1;
}

// In Live mode the stage holds the current step's scene whenever the step is chosen, also
// once more, and whenever its table comes into view, whatever was sent meanwhile.
void tst_program_page::stageHoldsTheStepChosenOrShownAgain()
{
    QFETCH(bool, liveScene);
    QFETCH(QString, way);
    QFETCH(int, sent);
    QFETCH(int, scene);
    // Rows 0 and 2 hold scene 4 and row 1 holds scene 9, so a click on another row changes the
    // stage.
    putProgram(c(), 0, {{4, 0, 10, 0}, {9, 0, 10, 0}, {4, 0, 10, 0}});
    giveLevelsOfTheirOwn({2, 4, 9});
    makePage();
    // Shown and exposed so that mouse clicks and hide/show reach real widgets.
    f->tabPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->tabPage.get()));
    QVERIFY(f->connectAndReset());
    aprogram_conf_widget *table = page->stepTable;
    table->setCurrentIndex(table->stepModel->index(1, 0));
    c().uiMode = kd620_controller_class::UiModeLive;
    sim_live_engine &live = *f->bus.device(1).findEngine<sim_live_engine>();
    if (liveScene) {
        c().send_sc_prep(2);  // as the scene page does
        QCOMPARE(live.levels, levelsOf(2));
    }
    const int before = live.scenesReceived;

    auto clickRow = [table](int row) {
        // Clicks the centre of the row's fade-up cell in the viewport.
        const QRect cell = table->visualRect(table->stepModel->index(row, aprogram_conf_widget::FadeUpColumn));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    };
    if (way == QLatin1String("click")) {
        clickRow(1);
    } else if (way == QLatin1String("other")) {
        clickRow(2);
    } else if (way == QLatin1String("tab")) {
        // Switching away and back brings the step table into view again.
        page->programTabs->setCurrentIndex(aprogram_settings_widget::GroupedStepsTab);
        page->programTabs->setCurrentIndex(aprogram_settings_widget::SingleStepsTab);
    } else {
        // Hiding and showing the page makes the page shown again.
        page->hide();
        page->show();
    }

    QCOMPARE(live.scenesReceived - before, sent);
    if (scene >= 0)
        QCOMPARE(live.levels, levelsOf(scene));
    QVERIFY(c().isConnected());
}

void tst_program_page::closedSceneEditorNamesTheStoredScene_data()
{
    QTest::addColumn<QString>("ending");  // how the edit of the Scene No. cell ends
    QTest::addColumn<int>("stored");      // the step's scene afterwards, 0-based
    QTest::newRow("Escape") << "escape" << 9;
    QTest::newRow("Return") << "return" << 10;
    QTest::newRow("a click on another cell") << "click" << 10;
}

// Typing another scene number shows that scene's description; once the editor closes, the
// line names the scene the step holds, stored or not.
void tst_program_page::closedSceneEditorNamesTheStoredScene()
{
    QFETCH(QString, ending);
    QFETCH(int, stored);
    // Program 4 has steps on scenes 9 and 12, shown as 10 and 13; the descriptions S10, S11 and
    // S13 follow the shown numbers.
    putProgram(c(), 4, {{9, 0, 10, 0}, {12, 0, 10, 0}});
    c().sceneDescs[9] = QStringLiteral("S10");
    c().sceneDescs[10] = QStringLiteral("S11");
    c().sceneDescs[12] = QStringLiteral("S13");
    makePage();
    // Selecting row 4 loads program 4 into the step table.
    page->programTable->selectRow(4);
    // The tab page must be active so that focus and key events reach the editor.
    QVERIFY(showActive(f->tabPage.get()));
    aprogram_conf_widget *table = page->stepTable;
    const QModelIndex index = table->stepModel->index(0, aprogram_conf_widget::SceneColumn);
    table->setCurrentIndex(index);
    QCOMPARE(page->sceneDescEdit->text(), QStringLiteral("S10"));
    table->edit(index);
    auto *spin = qobject_cast<QSpinBox *>(table->indexWidget(index));
    QVERIFY(spin);
    spin->setFocus();
    // Selects the old value so typing replaces it with 11, the shown number of scene index 10.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("11"));
    QCOMPARE(page->sceneDescEdit->text(), QStringLiteral("S11"));

    if (ending == QLatin1String("escape")) {
        // Escape drops the typed value, so scene 9 stays stored; Return and a click on another
        // cell commit 11, which is stored as 10.
        QTest::keyClick(spin, Qt::Key_Escape);
    } else if (ending == QLatin1String("return")) {
        QTest::keyClick(spin, Qt::Key_Return);
    } else {
        const QRect cell = table->visualRect(table->stepModel->index(0, aprogram_conf_widget::EventColumn));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // QTRY_VERIFY keeps the event loop running and retries until the editor has closed.
    QTRY_VERIFY(!table->indexWidget(index));
    QCOMPARE(c().programList.scene(4, 0), stored);
    QCOMPARE(table->currentIndex().row(), 0);
    // The line ends up naming the stored scene, so after Escape it shows S10 again.
    QCOMPARE(page->sceneDescEdit->text(), c().sceneDescs[size_t(stored)]);
}

void tst_program_page::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("operation");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << int(aprogram_conf_widget::DeleteOperation);
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << int(aprogram_conf_widget::DeleteOperation);
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << int(aprogram_conf_widget::InsertOperation);
    // Insert maps to the insert operation whether or not Ctrl is held.
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl << int(aprogram_conf_widget::InsertOperation);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << int(aprogram_conf_widget::CopyOperation);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << int(aprogram_conf_widget::PasteOperation);
    QTest::newRow("Ctrl+C on the keypad") << int(Qt::Key_C) << int(ctrl | Qt::KeypadModifier)
                                          << int(aprogram_conf_widget::CopyOperation);
    // Adding Shift to Ctrl+C, or Alt to Ctrl+V, gives no operation, while the keypad flag on
    // Ctrl+C is ignored.
    QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << int(ctrl | shift) << int(aprogram_conf_widget::NoOperation);
    QTest::newRow("Ctrl+Alt+V") << int(Qt::Key_V) << int(ctrl | Qt::AltModifier)
                                << int(aprogram_conf_widget::NoOperation);
    // Plain letters and arrows map to nothing, which leaves them to the view.
    QTest::newRow("C") << int(Qt::Key_C) << none << int(aprogram_conf_widget::NoOperation);
    QTest::newRow("Down") << int(Qt::Key_Down) << none << int(aprogram_conf_widget::NoOperation);
}

void tst_program_page::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, operation);
    // keyOperation is static, so the mapping is checked without a widget.
    QCOMPARE(int(aprogram_conf_widget::keyOperation(key, Qt::KeyboardModifiers(modifiers))), operation);
}

void tst_program_page::otherKeysMoveTheCell()
{
    putProgram(c(), 0, steps(3, {0, 0, 10, 0}));
    makePage();
    aprogram_conf_widget *table = page->stepTable;
    table->setCurrentIndex(table->stepModel->index(0, 0));
    // Down is no table operation, so the view moves the current cell down one row.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);
    // Ctrl+C is the table's step copy: the view's own copy of the cell text does not run.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // The step copy leaves the current cell where it was.
    QCOMPARE(table->currentIndex().row(), 1);
}

void tst_program_page::closedEditorRefreshes()
{
    putProgram(c(), 0, steps(2, {0, 0, 10, 0}));
    makePage();
    aprogram_conf_widget *table = page->stepTable;
    auto sceneShown = [table] { return table->stepModel->index(0, 0).data().toString(); };
    table->setCurrentIndex(table->stepModel->index(0, aprogram_conf_widget::SceneColumn));
    // Changes the store behind the table's back, so only a redraw shows the new scene 41 as "
    // 42".
    c().programList.setScene(0, 0, 41);

    // Another editor closed in another column: nothing to redraw.
    QLineEdit line;
    // The current cell is in the scene column and the editor is no time editor, so the row keeps
    // showing scene 1.
    table->refresh(&line);
    QCOMPARE(sceneShown(), QStringLiteral("   1"));
    // A time editor: the program times may have changed.
    QTimeEdit time;
    // A QTimeEdit makes the table redraw.
    table->refresh(&time);
    QCOMPARE(sceneShown(), QStringLiteral("   42"));
    // Any editor in the duration column.
    c().programList.setScene(0, 0, 7);
    table->setCurrentIndex(table->stepModel->index(1, aprogram_conf_widget::DurationColumn));
    // The scene is set to 7 before the move and 8 after it, so the shown "   9" proves the redraw
    // read the store after the move to the duration column.
    c().programList.setScene(0, 0, 8);
    table->refresh(&line);
    QCOMPARE(sceneShown(), QStringLiteral("   9"));
}

void tst_program_page::durationEditorEndsWhenTheMouseLeaves()
{
    putProgram(c(), 0, steps(2, {0, 0, 10, 0}));
    makePage();
    f->tabPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->tabPage.get()));
    aprogram_conf_widget *table = page->stepTable;
    const QModelIndex index = table->stepModel->index(0, aprogram_conf_widget::DurationColumn);
    table->setCurrentIndex(index);
    table->edit(index);
    QWidget *editor = table->indexWidget(index);
    QVERIFY(editor);

    // Still over the editor: the edit goes on.
    QCursor::setPos(editor->mapToGlobal(editor->rect().center()));
    // stopEditing looks at the cursor, and with the cursor over the editor's centre it keeps the
    // editor open.
    table->stopEditing(editor);
    QCOMPARE(table->indexWidget(index), editor);
    // On its border or outside: the edit ends.
    QCursor::setPos(editor->mapToGlobal(QPoint(0, editor->height() / 2)));
    table->stopEditing(editor);
    QVERIFY(!table->indexWidget(index));
}

void tst_program_page::pageBelongsToItsTabPage()
{
    makePage();
    // The page is a child of the fixture's tab page, placed at its top-left corner.
    QCOMPARE(page->parentWidget(), f->tabPage.get());
    QCOMPARE(page->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(page->programTable->geometry(), QRect(10, 20, 175, 625));
    QCOMPARE(page->programTabs->geometry(), QRect(190, 0, 655, 610));
    QCOMPARE(page->programDescEdit->geometry(), QRect(202, 645, 631, 21));
    QVERIFY(page->rect().contains(page->programDescEdit->geometry()));
    // The step model is owned by the step table.
    QVERIFY(page->stepTable->stepModel->parent() == page->stepTable);
    QVERIFY(page->isAncestorOf(page->entriesPage));
    QVERIFY(page->isAncestorOf(page->stepTable));
    // Fonts: lists and buttons, description lines.
    QCOMPARE(page->programTable->font().family(), QStringLiteral("MS Shell Dlg"));
    QCOMPARE(page->stepTable->font().family(), QStringLiteral("MS Shell Dlg"));
    QCOMPARE(page->editSceneButton->font().family(), QStringLiteral("MS Shell Dlg"));
    QCOMPARE(page->programDescEdit->font().family(), QStringLiteral("Arial Narrow"));
    QCOMPARE(page->sceneDescEdit->font().family(), QStringLiteral("Arial Narrow"));
    // The Replace check box sits to the right of its text.
    QCOMPARE(page->replaceBox->layoutDirection(), Qt::RightToLeft);

    // The tab page owns the page and everything on it: one delete, no leak, nothing twice.
    page->showEntriesTab(true);
    // A QPointer becomes null when its object is destroyed, so it shows whether the delete reached
    // the page.
    QPointer<aprogram_settings_widget> guard(page);
    QPointer<QWidget> entries(page->entriesPage);
    // Deleting the tab page must also delete the page and its entries page through Qt's parent
    // ownership.
    f->tabPage.reset();
    QVERIFY(guard.isNull());
    QVERIFY(entries.isNull());
    // Cleared so that nothing later uses the deleted page.
    page = nullptr;
    // A fresh tab page is put back so the fixture is whole again when cleanup runs its tear-down.
    f->tabPage = std::make_unique<QWidget>();
}

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot as a test, each
// one between init and cleanup.
QTEST_MAIN(tst_program_page)
#include "tst_program_page.moc"
