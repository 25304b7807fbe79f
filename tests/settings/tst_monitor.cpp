// The monitor: its box, the opening rules and firmware gates, the polling cycle against the
// simulated controller, the three windows and their cells, closing, failures, re-entry from
// the event loop of a box, and the ticker thread.
#include "app/application_resources.h"
#include "link/kd620_controller_class.h"
#include "link/transfer_hold.h"
#include "link/usb_protocol.h"
#include "model/description_bound.h"
#include "model/event_code.h"
#include "model/image_layout.h"
#include "settings/monitor/btn_lbl.h"
#include "settings/monitor/ctrl_monitor.h"
#include "settings/monitor/dmx_value_class.h"
#include "settings/monitor/in_key_class.h"
#include "settings/monitor/internal_states_text.h"
#include "settings/monitor/monitor_window_mask.h"
#include "settings/monitor/pokaz.h"
#include "tests/sim/sim_config_memory_engine.h"
#include "tests/sim/sim_monitor_engine.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/message_summary.h"
#include "tests/support/page_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolTip>
#include <QtEndian>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The log texts of the requests these tests count, as the simulated bus records them; this one is
// the read of the inputs' states, the last request of a cycle with only the inputs window open.
const QString readInputs = QStringLiteral("#1 MONITOR v=0 i=0 in 3");
// Starts DMX output monitoring: the opening of the DMX window sends it, and on newer firmware each
// cycle sends it again before the read.
const QString startDmx = QStringLiteral("#1 MONITOR v=2 i=0");
// Stops DMX output monitoring; closing the DMX window while connected sends it exactly once.
const QString stopDmx = QStringLiteral("#1 MONITOR v=3 i=0");
// Reads the DMX output values, once per cycle while the DMX window is open.
const QString readDmx = QStringLiteral("#1 READ_DMX_OUTPUT v=0 i=0");
// The first request of an internal-states read, and so the first entry of the log when the states
// window opens alone.
const QString reportLength = QStringLiteral("#1 MONITOR v=6 i=0 in 2");
// A read of configuration memory; opening the inputs window uses it to read the controller's input
// types before the first cycle.
const QString readBlock = QStringLiteral("#1 READ_BLOCKS_8K v=1 i=64");

// The name the ticker's thread runs under: Qt names a thread after its object when it starts.
const QByteArray TickerThreadName = "monitor ticker";

// A thread of this process as the kernel sees it: its task number (0 when there is none)
// and whether it is asleep, blocked in a wait.
struct os_thread {
    // The kernel's thread id, parsed from the directory name; stays 0 when the stat file cannot be
    // opened, for example once the thread has ended.
    int task = 0;
    // True only for the state letter "S", the kernel's interruptible sleep; running, ended or
    // unreadable threads all give false.
    bool asleep = false;
};

// Reads /proc/self/task/<task>/stat, so it works only on Linux; a missing task gives the default,
// not asleep, which lets a wait for "not asleep" end either when the thread wakes or when it is
// gone.
os_thread osThread(const QString &task)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // The state follows the command name, which stands in parentheses.
    const QByteArray line = stat.readAll();
    // The command name may itself hold ')' or spaces, so the last ')' is searched: the stat line
    // reads "tid (name) S ...", and the state letter sits two bytes after it.
    const qsizetype nameEnd = line.lastIndexOf(')');
    return {task.toInt(), nameEnd >= 0 && line.mid(nameEnd + 2, 1) == "S"};
}

os_thread osThread(int task)
{
    return osThread(QString::number(task));
}

// The ticker's thread while it runs.
os_thread tickerThread()
{
    // Each thread of the process has a directory here named by its id; its comm file holds the
    // thread's name, which the kernel cuts to 15 characters, and "monitor ticker" fits.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == TickerThreadName)
            return osThread(task);
    }
    // No thread of that name: the ticker has not started yet or has already ended.
    return {};
}

// Report words by number; the report's last whole 32-bit word balances the sum to zero,
// so the words given must leave it free.
using report_words = QMap<int, int>;

// Builds a report of the given byte length with the chosen 16-bit words stored little-endian, then
// balances it. Example: length 40 gives ten whole 32-bit words; the first nine are summed and the
// tenth, bytes 36 to 39 (16-bit words 18 and 19), gets 0 minus that sum, so all ten add up to zero
// modulo 2^32.
QByteArray reportOf(const report_words &words, int length)
{
    QByteArray report(length, '\0');
    for (auto w = words.begin(); w != words.end(); ++w) {
        // Words that would end past the length are dropped, so a word only partly inside the
        // report is never written.
        if (2 * w.key() + 2 <= length)
            qToLittleEndian<u16>(u16(w.value()), report.data() + 2 * w.key());
    }
    // Bytes after the last whole 32-bit word are outside the sum: for 26 bytes, whole is 6, the
    // balance lands in bytes 20 to 23 and bytes 24 and 25 are never summed.
    const int whole = length / 4;
    u32 sum = 0;
    for (int i = 0; i + 1 < whole; ++i)
        sum += qFromLittleEndian<u32>(report.constData() + 4 * i);
    // Overwrites whatever word the caller put at 2*(whole-1) and 2*(whole-1)+1; the reports below
    // add six spare bytes after their lists for this reason.
    qToLittleEndian<u32>(0u - sum, report.data() + 4 * (whole - 1));
    return report;
}

// The text of a row for a report held in a 2400-byte buffer.
QString rowText(const report_words &words, int length, int row, bool descriptions = false)
{
    // The 2400 bytes hold 1200 16-bit words; keys outside 0..1199 are skipped, while the length is
    // passed on unchecked, so the hostile lengths below reach the renderer as given. No balance
    // word is written here.
    QByteArray buffer(2400, '\0');
    for (auto w = words.begin(); w != words.end(); ++w) {
        if (w.key() >= 0 && w.key() < 1200)
            qToLittleEndian<u16>(u16(w.value()), buffer.data() + 2 * w.key());
    }
    return internalStatesRowText(reinterpret_cast<const u8 *>(buffer.constData()), length, row, descriptions,
                                 *currentController);
}

// Counts exact matches of one request text in the bus log.
int count(const QStringList &log, const QString &entry)
{
    return int(log.count(entry));
}

// The colour a value cell paints its background with, which the value palettes set.
QColor windowColour(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// The scripted boxes, with something that happens while a box waits for its answer (as the
// event loop of a real box runs ticks and queued stops meanwhile).
struct box_loop : scripted_interaction {
    // Runs each time a box is asked for, before its scripted answer is returned, which is while
    // the code under test waits inside the box.
    std::function<void()> inBox;
    int showMessage(const message_request &request) override
    {
        if (inBox)
            inBox();
        // The scripted answer is still given after the hook, so the code under test goes on as
        // with a plain scripted box.
        return scripted_interaction::showMessage(request);
    }
};

// Counts the paint events a widget receives.
struct paint_counter : QObject {
    // Counts every paint event delivered to the watched widget, whether or not anything changed.
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The event is never consumed: the widget still paints, the filter only watches.
        return false;
    }
};

} // namespace

class tst_monitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The box.
    void panel();
    void refreshRate_data();
    void refreshRate();
    void notConnectedOpensNothing();
    void firmwareGates_data();
    void firmwareGates();

    // Windows and what they show.
    void inputsWindow();
    void lamps_data();
    void lamps();
    void dmxWindow();
    void dmxCells_data();
    void dmxCells();
    void dmxWindowShowsTheLiveLevels();
    void valuePalettes_data();
    void valuePalettes();
    void sameValueRepaintsOnce();
    void tooltips();
    void dmxTooltips_data();
    void dmxTooltips();
    void statesWindow();
    void statesDescriptionsAndScroll();
    void statesRowWrittenWhenItChanges();
    void statesReportEndsAtItsLength();
    void redrawFromWhatTheWindowsKeep();

    // Polling.
    void openingPollsEveryOpenWindow();
    void noRequestsDuringATransfer();
    void stopAfterTheLastWindow();

    // Closing.
    void closingWays_data();
    void closingWays();
    void stopExactlyOnceForTheDmxWindow();
    void stopForAWindowNotOpen();
    void connectionLostClosesEverything();

    // Failures.
    void inputReadFailureEndsTheCycle();
    void failingReadsShowTheirBoxOnce_data();
    void failingReadsShowTheirBoxOnce();
    void failedOpenings_data();
    void failedOpenings();
    void tickInsideABoxMakesNoRequest();

    // Report rendering.
    void rendering_data();
    void rendering();
    void renderingWithDescriptions();
    void hostileReports_data();
    void hostileReports();
    void randomReports();

    // The ticker thread.
    void ticksArrive();
    void reopenDuringTheOldSleepTicksAgain();
    void destroyingMidSleepIsPrompt();

private:
    // Connects to a controller with this firmware.
    bool connectWith(int major, int minor, int build, bool tellsVersion = true);
    void setInputType(int input, i32 type);

    // Rebuilt for each test by init and torn down by cleanup, so the simulated bus, the main
    // window and the tab page never carry over between tests.
    std::unique_ptr<page_fixture> f;
    // Owned through its parent, the tab page; set to null once deleted elsewhere so cleanup does
    // not touch it.
    ctrl_monitor *monitor = nullptr;
    // The simulated controller's monitor side: its input bits, DMX output values, internal-states
    // report and whether DMX monitoring runs.
    sim_monitor_engine *engine = nullptr;
    std::unique_ptr<QSignalSpy> refreshes;
    std::unique_ptr<QSignalSpy> menuClears;
    // Records forceRefresh and clrMenu in the order they are emitted, with the mask in hex,
    // because the closing tests require the refresh to come first.
    QStringList signalOrder;
};

void tst_monitor::initTestCase()
{
    initApplicationResources();
}

void tst_monitor::init()
{
    // A new fixture per test: the main window, the tab page the monitor lives on, the simulated
    // bus and the scripted boxes.
    f = std::make_unique<page_fixture>();
    // The inputs and DMX output windows are drawn inside the main window.
    f->window.window.resize(1026, 751);
    f->window.window.show();
    // The monitor is made on the tab page, so the tab page's teardown deletes it unless a test
    // deletes it first.
    monitor = new ctrl_monitor(f->tabPage.get());
    engine = f->bus.device(1).findEngine<sim_monitor_engine>();
    QVERIFY(engine);
    // The controller's inputs are normally open, as after clearing them.
    for (int input = 0; input < 24; ++input)
        setInputType(input, 0);
    // Spies are made only after the monitor exists and before any click, so their counts cover
    // exactly what the test does.
    refreshes = std::make_unique<QSignalSpy>(monitor, &ctrl_monitor::forceRefresh);
    menuClears = std::make_unique<QSignalSpy>(monitor, &ctrl_monitor::clrMenu);
    signalOrder.clear();
    connect(monitor, &ctrl_monitor::forceRefresh, this, [this] { signalOrder << QStringLiteral("refresh"); });
    connect(monitor, &ctrl_monitor::clrMenu, this,
            [this](u16 mask) { signalOrder << QStringLiteral("menu %1").arg(mask, 0, 16); });
}

void tst_monitor::cleanup()
{
    // The spies are released before teardown, while the monitor they watch may still exist.
    refreshes.reset();
    menuClears.reset();
    const QStringList problems = page_fixture::tearDown(f);
    monitor = nullptr;
    // Teardown reports leftovers as text; a non-empty list fails the test after everything is
    // already released.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The simulated device takes the firmware fields narrowed to i8 and i16; when tellsVersion is
// false the device does not answer the version request and the monitor has to decide without a
// version.
bool tst_monitor::connectWith(int major, int minor, int build, bool tellsVersion)
{
    // Device 1 is the controller the fixture connects to and the one the monitor engine was found
    // on.
    sim_device &d = f->bus.device(1);
    d.firmwareMajor = i8(major);
    d.firmwareMinor = i8(minor);
    d.firmwareBuild = i16(build);
    d.answersFirmwareVersion = tellsVersion;
    // Connecting reads the firmware, so the version has to be set before this call for the gates
    // to see it.
    return f->connectAndReset();
}

void tst_monitor::setInputType(int input, i32 type)
{
    // The input types live in the simulated configuration memory as little-endian 32-bit values at
    // each input's offset in the image layout; the inputs window reads them at its opening, so
    // changes must come before the click.
    auto *memory = f->bus.device(1).findEngine<sim_config_memory_engine>();
    qToLittleEndian<i32>(type, memory->memory.data() + image_layout::inputType(u32(input)));
}

// --- The box ----------------------------------------------------------------------------------

void tst_monitor::panel()
{
    // The box's fixed layout and starting state: a 1..100 spin showing the period in milliseconds,
    // three buttons 50 pixels apart starting at y 70, nothing open and the ticker stopped.
    QCOMPARE(monitor->title(), QStringLiteral("Controller Monitoring"));
    QVERIFY(monitor->autoFillBackground());
    QCOMPARE(monitor->rateLabel->text(), QStringLiteral("Refresh rate (ms)"));
    QCOMPARE(monitor->rateLabel->geometry(), QRect(20, 35, 130, 24));
    QCOMPARE(monitor->rateSpin->geometry(), QRect(160, 35, 70, 25));
    QCOMPARE(monitor->rateSpin->minimum(), 1);
    QCOMPARE(monitor->rateSpin->maximum(), 100);
    QCOMPARE(monitor->rateSpin->text(), QStringLiteral("100"));
    const std::pair<QPushButton *, const char *> buttons[] = {{monitor->inputsButton, "Show inputs' states"},
                                                              {monitor->dmxButton, "Show output DMX values"},
                                                              {monitor->statesButton, "Show internal states"}};
    int y = 70;
    for (const auto &[button, text] : buttons) {
        QCOMPARE(button->text(), QString::fromLatin1(text));
        QCOMPARE(button->geometry(), QRect(30, y, 200, 40));
        QVERIFY(button->isEnabled());
        y += 50;
    }
    // The spin starts at 1, shown as "100" and giving a 100 ms period.
    QCOMPARE(monitor->ticker.period.load(), 100);
    QVERIFY(!monitor->ticker.running);
    QCOMPARE(monitor->openWindows, u16(0));
    // One palette per group of four values: 256 possible DMX levels divided by 4 gives 64.
    QCOMPARE(monitor->valuePalettes.size(), 64);
    QVERIFY(!monitor->inputsWindow && !monitor->dmxWindow && !monitor->statesWindow);
}

void tst_monitor::refreshRate_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("period");
    // The spin value times 100 gives the period in milliseconds, and values outside 1..100 are
    // clamped by the spin box: 0 becomes 1, shown "100", and 101 becomes 100, shown "10000".
    QTest::newRow("fastest") << 1 << "100" << 100;
    QTest::newRow("half a second") << 5 << "500" << 500;
    QTest::newRow("slowest") << 100 << "10000" << 10000;
    QTest::newRow("below the range") << 0 << "100" << 100;
    QTest::newRow("above the range") << 101 << "10000" << 10000;
}

void tst_monitor::refreshRate()
{
    QFETCH(int, value);
    // Moving to 50 first makes the next setValue a real change: setting 1 while it is already 1
    // emits nothing, so the period would never be rewritten.
    monitor->rateSpin->setValue(50);
    monitor->rateSpin->setValue(value);
    QTEST(monitor->rateSpin->text(), "shown");
    QTEST(monitor->ticker.period.load(), "period");
}

void tst_monitor::notConnectedOpensNothing()
{
    // Each button on its own: an information box parented to the monitor, the button stays enabled
    // and nothing is opened or sent.
    for (QPushButton *button : {monitor->inputsButton, monitor->dmxButton, monitor->statesButton}) {
        f->ui.clear();
        button->click();
        QCOMPARE(messageSummaries(f->ui),
                 QStringList{messageSummary(message_icon::Information, "Controller error", "Not connected!")});
        QCOMPARE(f->ui.messages.first().parentWidget.data(), static_cast<QObject *>(monitor));
        QVERIFY(button->isEnabled());
    }
    QCOMPARE(monitor->openWindows, u16(0));
    QVERIFY(!monitor->inputsWindow && !monitor->dmxWindow && !monitor->statesWindow);
    // Not a single request reaches the bus when not connected.
    QVERIFY(f->bus.log.isEmpty());
    QVERIFY(!monitor->ticker.running);
}

void tst_monitor::firmwareGates_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("tellsVersion");
    QTest::addColumn<bool>("statesAllowed");
    QTest::addColumn<bool>("oneWindowAtATime");

    // Build 2 is the last that allows only one window at a time and builds below 4 refuse the
    // states window; the gates compare major, minor and build as numbers.
    QTest::newRow("3.00.0002") << 3 << 0 << 2 << true << false << true;
    QTest::newRow("3.00.0003") << 3 << 0 << 3 << true << false << false;
    QTest::newRow("3.00.0004") << 3 << 0 << 4 << true << true << false;
    QTest::newRow("3.00.0011") << 3 << 0 << 11 << true << true << false;
    QTest::newRow("2.99.9999") << 2 << 99 << 9999 << true << false << true;
    // Numbers, not text: "F/W ver. 10.00.0000" sorts below "F/W ver. 3.00.0004".
    QTest::newRow("10.00.0000") << 10 << 0 << 0 << true << true << false;
    // (It sends the 32 values of older firmware.)
    QTest::newRow("no version told") << 3 << 0 << 2 << false << false << true;
}

void tst_monitor::firmwareGates()
{
    QFETCH(bool, statesAllowed);
    QFETCH(bool, oneWindowAtATime);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(bool, tellsVersion);
    // Connects with the row's firmware; every gate below depends on the version read here.
    QVERIFY(connectWith(major, minor, build, tellsVersion));

    monitor->inputsButton->click();
    QCOMPARE(monitor->openWindows, u16(MonitorInputs));

    // The internal-states window: refused below 3.00.0004, and nothing is closed for it.
    f->ui.clear();
    // States are refused below 3.00.0004 with an information box, and the inputs window stays
    // open.
    monitor->statesButton->click();
    if (statesAllowed) {
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(monitor->openWindows, u16(MonitorInputs | MonitorStates));
        // Closed again so the DMX part below starts from the inputs window alone.
        monitor->stopShows(MonitorStates);
    } else {
        QCOMPARE(messageSummaries(f->ui),
                 QStringList{messageSummary(message_icon::Information, "Improper version",
                                            "This feature requests firmware version 3.00.0004 or higher!")});
        QCOMPARE(monitor->openWindows, u16(MonitorInputs));
        QVERIFY(monitor->statesButton->isEnabled());
        QVERIFY(!monitor->statesWindow);
    }

    // The DMX output window: on old firmware the inputs window closes first.
    f->reset();
    monitor->dmxButton->click();
    QCOMPARE(monitor->openWindows, u16(oneWindowAtATime ? MonitorDmxOut : MonitorInputs | MonitorDmxOut));
    QCOMPARE(bool(monitor->inputsWindow), !oneWindowAtATime);
    // On old firmware the inputs window is closed for the DMX window, so its button is enabled
    // again; on newer firmware it stays open and its button stays disabled.
    QCOMPARE(monitor->inputsButton->isEnabled(), oneWindowAtATime);
    // The opening starts the monitoring; every cycle tells newer firmware to start again
    // before the values are read.
    const QStringList log = f->bus.logTexts();
    QCOMPARE(count(log, readDmx), 1);
    // Newer firmware: one start from the opening plus one from the cycle it runs; older firmware:
    // only the opening's start.
    QCOMPARE(count(log, startDmx), oneWindowAtATime ? 1 : 2);
}

// --- Windows and what they show -------------------------------------------------------------------

void tst_monitor::inputsWindow()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();

    // The controller's own input types, then one cycle.
    const QStringList log = f->bus.logTexts();
    // The input types are read from configuration memory at the opening, and the cycle that
    // follows ends with the read of the inputs' states.
    QVERIFY(log.contains(readBlock));
    QCOMPARE(log.last(), readInputs);
    QCOMPARE(monitor->openWindows, u16(MonitorInputs));
    QVERIFY(!monitor->inputsButton->isEnabled());
    QVERIFY(monitor->ticker.running);

    // A child of the main window, not a window of its own, fixed at 240 by 324 and deleted when
    // closed.
    pokaz *w = monitor->inputsWindow;
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), mainWindow);
    QCOMPARE(w->type, int(MonitorInputs));
    QCOMPARE(w->windowTitle(), QStringLiteral("Inputs' states"));
    QCOMPARE(w->size(), QSize(240, 324));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!w->isHidden());
    QVERIFY(!(w->windowFlags() & Qt::Window));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(w->pbStop->text(), QStringLiteral("Stop monitoring"));
    QCOMPARE(w->pbStop->geometry(), QRect(0, 0, 238, 23));
    // The cache keeps one entry per input, so a redraw needs no new read.
    QCOMPARE(w->cache.size(), size_t(24));
    QTableWidget *table = w->table;
    QCOMPARE(table->geometry(), QRect(0, 21, 238, 302));
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 4);
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    // Input i sits at row i/4, column i%4: input 4 is at row 1, column 0, labelled "5:" because
    // labels count from 1.
    for (int i = 0; i < 24; ++i) {
        auto *lamp = qobject_cast<inKey_class *>(table->cellWidget(i / 4, i % 4));
        QVERIFY(lamp);
        QCOMPARE(lamp->index, i);
        QCOMPARE(lamp->font().family(), QStringLiteral("MS Shell Dlg"));
        QCOMPARE(lamp->font().pointSize(), 9);
        QVERIFY(lamp->font().bold());
        QCOMPARE(lamp->text(), QStringLiteral("%1: Off").arg(i + 1));
    }
    QCOMPARE(table->columnWidth(0), 59);
    QCOMPARE(table->rowHeight(5), 50);
}

void tst_monitor::lamps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("bitSet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("shadow");

    // On lamps are sunken on AlternateBase, off lamps raised on Window, unused inputs flat on Base
    // showing "Undef.".
    const int on = QPalette::AlternateBase, off = QPalette::Window, grey = QPalette::Base;
    QTest::newRow("normally open, bit set: on") << 0 << true << "5: On" << on << int(QFrame::Sunken);
    QTest::newRow("normally open, bit clear: off") << 0 << false << "5: Off" << off << int(QFrame::Raised);
    QTest::newRow("normally closed, bit clear: on") << 1 << false << "5: On" << on << int(QFrame::Sunken);
    QTest::newRow("normally closed, bit set: off") << 1 << true << "5: Off" << off << int(QFrame::Raised);
    QTest::newRow("unused, bit set") << -1 << true << "Undef." << grey << int(QFrame::Plain);
    QTest::newRow("unused, bit clear") << -1 << false << "Undef." << grey << int(QFrame::Plain);
    QTest::newRow("type 2 as normally open") << 2 << true << "5: On" << on << int(QFrame::Sunken);
    QTest::newRow("type 2, bit clear") << 2 << false << "5: Off" << off << int(QFrame::Raised);
}

void tst_monitor::lamps()
{
    QFETCH(int, type);
    QFETCH(bool, bitSet);
    setInputType(4, type);
    // Bit 4 (0x10) is input 4, whose lamp is at row 1, column 0.
    engine->inputStates = bitSet ? 0x10 : 0;
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    // The type written to configuration memory is what the monitor read at the opening.
    QCOMPARE(monitor->inputTypes[4], type);

    auto *lamp = qobject_cast<inKey_class *>(monitor->inputsWindow->table->cellWidget(1, 0));
    QVERIFY(lamp);
    QTEST(lamp->text(), "text");
    QTEST(int(lamp->backgroundRole()), "role");
    QTEST(int(lamp->frameShadow()), "shadow");

    // The next cycle finds the input toggled.
    engine->inputStates ^= 0x10;
    monitor->reload();
    // After the flip the bit is !bitSet; normally closed (type 1) is on when its bit is clear, so
    // it is on exactly when bitSet was true, while the other types are on when the new bit is set.
    const bool nowOn = type == 1 ? bitSet : !bitSet;
    if (type != -1)
        QCOMPARE(lamp->text(), QStringLiteral("5: %1").arg(nowOn ? "On" : "Off"));
    else
        QCOMPARE(lamp->text(), QStringLiteral("Undef."));
    // The others stay off (their bits clear, their types normally open).
    auto *other = qobject_cast<inKey_class *>(monitor->inputsWindow->table->cellWidget(0, 0));
    QCOMPARE(other->text(), QStringLiteral("1: Off"));
}

void tst_monitor::dmxWindow()
{
    QVERIFY(f->connectAndReset());
    monitor->dmxButton->click();
    // The opening's first request starts the monitoring, and the simulated controller records that
    // it is monitoring.
    QCOMPARE(f->bus.logTexts().first(), startDmx);
    QVERIFY(engine->monitoring);
    QCOMPARE(monitor->openWindows, u16(MonitorDmxOut));
    QVERIFY(!monitor->dmxButton->isEnabled());

    pokaz *w = monitor->dmxWindow;
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), mainWindow);
    QCOMPARE(w->windowTitle(), QStringLiteral("Output DMX values"));
    QCOMPARE(w->size(), QSize(430, 235));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!w->isHidden());
    QTableWidget *table = w->table;
    QCOMPARE(table->pos(), QPoint(0, 21));
    QCOMPARE(table->size(), QSize(428, 213));
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // Column headers +1..+10 and row labels 0, 10, ..., 60 add up to a 1-based channel: row 60
    // under +1 is channel 61, the cell of 0-based channel 60.
    for (int c = 0; c < 10; ++c) {
        QCOMPARE(table->horizontalHeaderItem(c)->text(), QStringLiteral("+%1").arg(c + 1));
        QCOMPARE(table->columnWidth(c), 40);
    }
    // Seven rows of ten give 70 places; only 64 hold a cell, with channel 10*row + column.
    int cells = 0;
    for (int r = 0; r < 7; ++r) {
        QCOMPARE(table->verticalHeaderItem(r)->text(), QString::number(10 * r));
        QVERIFY(table->verticalHeaderItem(r)->textAlignment() & Qt::AlignRight);
        QCOMPARE(table->rowHeight(r), 26);
        for (int c = 0; c < 10; ++c) {
            auto *cell = qobject_cast<dmx_value_class *>(table->cellWidget(r, c));
            if (!cell)
                continue;
            ++cells;
            QCOMPARE(cell->channel, 10 * r + c);
        }
    }
    QCOMPARE(cells, 64);
    // Row 60 holds channels 61..64 under +1..+4, then six empty cells.
    QVERIFY(table->cellWidget(6, 3));
    QVERIFY(!table->cellWidget(6, 4));
}

void tst_monitor::dmxCells_data()
{
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("all64");
    QTest::newRow("3.00.0011: 64 channels") << 11 << true;
    QTest::newRow("3.00.0010: 32 channels, the rest 0") << 10 << false;
}

void tst_monitor::dmxCells()
{
    QFETCH(int, build);
    QFETCH(bool, all64);
    // Distinct values 3c+1, from 1 for channel 0 up to 190 for channel 63, so a shifted or missing
    // channel shows up.
    for (int c = 0; c < 64; ++c)
        engine->dmxOutput[size_t(c)] = u8(3 * c + 1);
    QVERIFY(connectWith(3, 0, build));
    monitor->dmxButton->click();

    QTableWidget *table = monitor->dmxWindow->table;
    for (int c = 0; c < 64; ++c) {
        // Build 10 delivers only 32 channels, so channels 32 to 63 show 0 both in the cell and in
        // the window's cache.
        const int expected = all64 || c < 32 ? 3 * c + 1 : 0;
        auto *cell = qobject_cast<dmx_value_class *>(table->cellWidget(c / 10, c % 10));
        QCOMPARE(cell->text(), QString::number(expected));
        QCOMPARE(int(monitor->dmxWindow->cache[size_t(c)]), expected);
    }

    // The next cycle shows what changed.
    engine->dmxOutput[0] = 255;
    monitor->reload();
    auto *first = qobject_cast<dmx_value_class *>(table->cellWidget(0, 0));
    QCOMPARE(first->text(), QStringLiteral("255"));
    // 255 picks the last palette, the same yellow as the valuePalettes row for 255.
    QCOMPARE(windowColour(first), QColor(255, 255, 192));
}

// In Live the controller outputs the levels it was sent: the DMX window shows the scene on
// stage, then each channel as it is set live; back in Normal, what the controller plays by
// itself.
void tst_monitor::dmxWindowShowsTheLiveLevels()
{
    // In Live the simulated controller outputs the scene's levels instead of its own value 7,
    // which makes the two sources tell apart.
    constexpr int Scene = 5;
    for (int c = 0; c < 64; ++c) {
        engine->dmxOutput[size_t(c)] = 7;
        // Levels 4c+3 run from 3 to 255 for channels 0 to 63, all different and all within one
        // byte.
        f->image()[image_layout::sceneLevel(Scene, u32(c))] = u8(4 * c + 3);
    }
    QVERIFY(connectWith(3, 0, 11));
    f->controller->ch_mode(kd620_controller_class::UiModeLive);
    f->controller->send_sc_prep(Scene);
    monitor->dmxButton->click();
    QVERIFY(monitor->dmxWindow);
    QTableWidget *table = monitor->dmxWindow->table;
    auto shown = [table](int channel) {
        return qobject_cast<dmx_value_class *>(table->cellWidget(channel / 10, channel % 10))->text();
    };
    for (int c = 0; c < 64; ++c)
        QCOMPARE(shown(c), QString::number(4 * c + 3));

    f->image()[image_layout::sceneLevel(Scene, 10)] = 250;
    // Sends the one changed level for channel 10; the next cycle shows 250 there and channel 11
    // keeps 47.
    f->controller->send_new_val(Scene, 10);
    monitor->reload();
    QCOMPARE(shown(10), QStringLiteral("250"));
    QCOMPARE(shown(11), QString::number(4 * 11 + 3));

    // Back in Normal mode every channel shows the controller's own value 7 again.
    QCOMPARE(f->controller->ch_mode(kd620_controller_class::UiModeNormal), 0);
    monitor->reload();
    for (int c = 0; c < 64; ++c)
        QCOMPARE(shown(c), QStringLiteral("7"));
}

void tst_monitor::valuePalettes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    // The rows fit red = green = 192 + value/4 and blue = 255 - value/4: 128 gives palette 32, so
    // 224, 224, 223; 0 to 3 share palette 0 and 252 to 255 share palette 63.
    QTest::newRow("0") << 0 << QColor(192, 192, 255);
    QTest::newRow("3") << 3 << QColor(192, 192, 255);
    QTest::newRow("4") << 4 << QColor(193, 193, 254);
    QTest::newRow("128") << 128 << QColor(224, 224, 223);
    QTest::newRow("252") << 252 << QColor(255, 255, 192);
    QTest::newRow("255") << 255 << QColor(255, 255, 192);
}

void tst_monitor::valuePalettes()
{
    QFETCH(int, value);
    QFETCH(QColor, colour);
    // A cell not yet shown has lastValue -1 and no text.
    dmx_value_class cell(7, &monitor->valuePalettes, nullptr);
    QCOMPARE(cell.lastValue, qint16(-1));
    QVERIFY(cell.text().isEmpty());
    cell.showValue(value);
    QCOMPARE(cell.text(), QString::number(value));
    QCOMPARE(cell.lastValue, qint16(value));
    // The colour is set for every colour group, so a disabled or inactive cell keeps its colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(cell.palette().color(group, QPalette::Window), colour);
    QCOMPARE(cell.backgroundRole(), QPalette::Window);
    QVERIFY(cell.autoFillBackground());
}

void tst_monitor::sameValueRepaintsOnce()
{
    QWidget host;
    // A cell on its own host window, so its paints can be counted without the rest of the monitor.
    auto *cell = new dmx_value_class(0, &monitor->valuePalettes, &host);
    cell->resize(40, 26);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    paint_counter counter;
    cell->installEventFilter(&counter);

    // The first value is always shown, 0 included.
    cell->showValue(0);
    // Because lastValue starts at -1, even a first value of 0 differs and is drawn.
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(cell->text(), QStringLiteral("0"));
    const int afterFirst = counter.paints;
    cell->showValue(0);
    // The same value again is skipped: after 50 ms there is still no extra paint.
    QTest::qWait(50);
    QCOMPARE(counter.paints, afterFirst);
    cell->showValue(1);
    QTRY_VERIFY(counter.paints > afterFirst);
}

void tst_monitor::tooltips()
{
    // Input 2's description is its tooltip; without one, the text is "no description...".
    currentController->inputDescs[2] = QStringLiteral("Door");
    inKey_class described(2, nullptr);
    inKey_class plain(3, nullptr);
    QCOMPARE(described.tooltipText(), QStringLiteral("Door"));
    QCOMPARE(plain.tooltipText(), QStringLiteral("no description..."));

    // A left press shows it at the pointer; another button shows nothing; a release hides it.
    described.resize(59, 50);
    described.show();
    QVERIFY(QTest::qWaitForWindowExposed(&described));
    // A right press must not show the tooltip; only a left press shows it, and the release hides
    // it again.
    QTest::mousePress(&described, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(!QToolTip::isVisible());
    QTest::mouseRelease(&described, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(&described, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Door"));
    QTest::mouseRelease(&described, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(!QToolTip::isVisible());

    dmx_value_class cell(5, &monitor->valuePalettes, nullptr);
    // For channel 5 the on event is EventDmxOut + 2*5 = 10; only the on text is set, so the
    // tooltip has no off line.
    currentController->eventDescs[EventDmxOut + 10] = QStringLiteral("Fan on");
    cell.resize(40, 26);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QTest::mousePress(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("On: Fan on"));
    QTest::mouseRelease(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_monitor::dmxTooltips_data()
{
    QTest::addColumn<QString>("onText");
    QTest::addColumn<QString>("offText");
    QTest::addColumn<QString>("tooltip");
    // On and off lines are joined with a newline only when both are set; when neither is set the
    // fallback text appears instead.
    QTest::newRow("both") << "Up" << "Down" << "On: Up\nOff: Down";
    QTest::newRow("on only: no line break") << "Up" << "" << "On: Up";
    QTest::newRow("off only") << "" << "Down" << "Off: Down";
    QTest::newRow("neither") << "" << "" << "no description...";
}

void tst_monitor::dmxTooltips()
{
    QFETCH(QString, onText);
    QFETCH(QString, offText);
    // Channel 64 (0-based 63): events 0xC00 + 126 and + 127.
    currentController->eventDescs[EventDmxOut + 126] = onText;
    currentController->eventDescs[EventDmxOut + 127] = offText;
    dmx_value_class cell(63, &monitor->valuePalettes, nullptr);
    QTEST(cell.tooltipText(), "tooltip");
}

void tst_monitor::statesWindow()
{
    // Words 0 and 1 are the scene count and start; the list begins at word 13 + start, holding 11
    // and 4, shown 1-based and sorted as "Sc5 Sc12 ". Word 9 0x0101 sets the first bit of B and of
    // C. Length 40 puts the balance in words 18 and 19, clear of all of these.
    engine->internalStates = reportOf({{0, 2}, {1, 0}, {9, 0x0101}, {13, 11}, {14, 4}}, 40);
    // Set before the opening so the window, which has its own title bar, can be checked to use the
    // main window's font.
    mainWindow->setFont(QFont(QStringLiteral("MS Shell Dlg"), 10));  // as the main window's form sets it
    QVERIFY(f->connectAndReset());
    monitor->statesButton->click();
    // A states read begins with the request for the report's length.
    QCOMPARE(f->bus.logTexts().first(), reportLength);
    QCOMPARE(monitor->openWindows, u16(MonitorStates));
    QVERIFY(!monitor->statesButton->isEnabled());

    pokaz *w = monitor->statesWindow;
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), mainWindow);
    QVERIFY(w->windowFlags() & Qt::Window);
    QCOMPARE(w->windowTitle(), QStringLiteral("Internal states"));
    // Unlike the other two windows it is a separate window that can be resized, down to a 200 by
    // 82 minimum.
    QCOMPARE(w->minimumSize(), QSize(200, 82));
    // Wide enough for the row titles of every language; the text column as drawn.
    QCOMPARE(w->size(), QSize(347, 324));
    QVERIFY(w->isVisible());
    // A window of its own, it still draws in the main window's font, as the other two do.
    QCOMPARE(w->font(), mainWindow->font());
    QVERIFY(!w->windowIcon().isNull());
    QTableWidget *table = w->table;
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->columnCount(), 2);
    // Text column 270 = 347 - 2 for the frame - 72 for the titles - 3; rows 60 = floor((324 - 22)
    // / 5).
    QCOMPARE(table->columnWidth(0), 72);
    QCOMPARE(table->columnWidth(1), 270);
    QCOMPARE(table->rowHeight(0), 60);
    const QStringList titles{"Active states", "Active scenes", "Active programs", "Active masks", "Active delays"};
    const QStringList texts{"B1 C1 ", "Sc5 Sc12 ", "none", "none", "none"};
    for (int row = 0; row < 5; ++row) {
        auto *title = qobject_cast<btn_lbl *>(table->cellWidget(row, 0));
        auto *box = qobject_cast<QTextEdit *>(table->cellWidget(row, 1));
        QVERIFY(title && box);
        QCOMPARE(title->label->text(), titles[row]);
        QVERIFY(!title->label->isEnabled());
        QVERIFY(title->label->wordWrap());
        QCOMPARE(title->button->text(), QStringLiteral("Descr."));
        QVERIFY(title->button->isCheckable());
        QVERIFY(!title->button->isChecked());
        QCOMPARE(title->palette().color(QPalette::Base), QColor(243, 228, 186));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->palette().color(QPalette::Base), QColor(243, 255, 243));
        QCOMPARE(box->toPlainText(), texts[row]);
    }

    // The user makes it larger: the text column and the rows follow.
    w->resize(434, 524);
    QCOMPARE(table->size(), QSize(432, 502));
    QCOMPARE(table->columnWidth(1), 357);
    for (int row = 0; row < 5; ++row)
        QCOMPARE(table->rowHeight(row), 100);
    auto *title = qobject_cast<btn_lbl *>(table->cellWidget(0, 0));
    // The Descr. button fills the bottom 21 pixels of the title cell and the label fills the rest
    // above it.
    QCOMPARE(title->button->geometry(), QRect(0, title->height() - 23, title->width() - 2, 21));
    QCOMPARE(title->label->geometry(), QRect(0, 0, title->width() - 2, title->height() - 24));
}

void tst_monitor::statesDescriptionsAndScroll()
{
    // 40 scenes, numbers 100 to 139, starting at word 13; 2*(13+40) = 106 bytes end the list and 6
    // more make 112, so the balance falls in words 54 and 55, after the list. With only 2 spare
    // bytes it would overwrite word 52, the last scene.
    report_words words{{0, 40}, {1, 0}};
    for (int i = 0; i < 40; ++i)
        words[13 + i] = 100 + i;
    engine->internalStates = reportOf(words, 2 * (13 + 40) + 6);
    // Description of 0-based scene 100, shown as Sc101.
    currentController->sceneDescs[100] = QStringLiteral("Stage wash");
    QVERIFY(f->connectAndReset());
    monitor->statesButton->click();
    QTableWidget *table = monitor->statesWindow->table;
    auto *title = qobject_cast<btn_lbl *>(table->cellWidget(ActiveScenesRow, 0));
    auto *box = qobject_cast<QTextEdit *>(table->cellWidget(ActiveScenesRow, 1));
    QVERIFY(box->toPlainText().startsWith(QStringLiteral("Sc101 Sc102 ")));

    // "Descr." shows at the next cycle: one scene a line with its description.
    title->button->click();
    // The button only sets the flag; the row is rewritten at the next cycle, so its text does not
    // change yet.
    QVERIFY(title->showDescriptions);
    QVERIFY(box->toPlainText().startsWith(QStringLiteral("Sc101 ")));
    monitor->reload();
    QVERIFY(box->toPlainText().startsWith(QStringLiteral("Sc101 Stage wash\nSc102 no description...\n")));

    // Scrolled down, it stays there across cycles.
    QScrollBar *bar = box->verticalScrollBar();
    QVERIFY(bar->maximum() > 10);
    bar->setValue(bar->maximum() / 2);
    const int position = bar->value();
    monitor->reload();
    monitor->reload();
    // Two cycles with the same report leave the scroll position alone, because the row text is
    // unchanged.
    QCOMPARE(bar->value(), position);
}

// A row is written only when its text changes: what the user selected in a row of long
// descriptions stays selected while the controller reports the same items.
void tst_monitor::statesRowWrittenWhenItChanges()
{
    report_words words{{0, 3}, {1, 0}};
    for (int i = 0; i < 3; ++i)
        words[13 + i] = 100 + i;
    // Three scenes end at byte 32; 38 bytes put the balance in words 16 and 17.
    engine->internalStates = reportOf(words, 2 * (13 + 3) + 6);
    // A description of the longest allowed length, with its line breaks, so the row is long and
    // selectable.
    currentController->sceneDescs[100] = textOfLength(description_bound::MaxLength, QStringLiteral(" stage wash\r\n"));
    QVERIFY(f->connectAndReset());
    monitor->statesButton->click();
    QTableWidget *table = monitor->statesWindow->table;
    qobject_cast<btn_lbl *>(table->cellWidget(ActiveScenesRow, 0))->button->click();
    monitor->reload();
    auto *box = qobject_cast<QTextEdit *>(table->cellWidget(ActiveScenesRow, 1));
    QVERIFY(box->toPlainText().startsWith(QStringLiteral("Sc101  stage wash")));
    // Selecting the whole row stands in for a user's selection in it.
    QTextCursor selection = box->textCursor();
    selection.select(QTextCursor::Document);
    box->setTextCursor(selection);

    monitor->reload();
    // Same report, same text: the box is not written, so the selection survives the cycle.
    QVERIFY(box->textCursor().hasSelection());

    // Another scene active: the row shows it.
    words[15] = 200;
    // Word 15, the third scene, becomes 200, shown as Sc201; the changed text is written and the
    // selection goes.
    engine->internalStates = reportOf(words, 2 * (13 + 3) + 6);
    monitor->reload();
    QVERIFY(!box->textCursor().hasSelection());
    QVERIFY(box->toPlainText().contains(QStringLiteral("Sc201 no description...")));
}

void tst_monitor::statesReportEndsAtItsLength()
{
    // 26 bytes, the header alone, and no scenes in it, whatever the header claims: the three
    // scene numbers the controller sends after it (it sends at least 64 bytes) are not part
    // of the report. (The sum's balance falls in the states' words.)
    QByteArray report = reportOf({{0, 3}, {1, 0}}, 26);
    // Scene numbers past the 26 announced bytes, padded to the 64 bytes the controller sends; the
    // renderer must not read them.
    report.append(QByteArray("\x01\x00\x02\x00\x03\x00", 6));
    report.append(QByteArray(64 - report.size(), '\0'));
    engine->internalStates = report;
    engine->announcedLength = 26;
    QVERIFY(f->connectAndReset());
    monitor->statesButton->click();
    QCOMPARE(monitor->openWindows, u16(MonitorStates));
    // The monitor keeps the announced 26, not the 64 bytes received.
    QCOMPARE(currentController->lastReportLength, 26);
    auto *box = qobject_cast<QTextEdit *>(monitor->statesWindow->table->cellWidget(ActiveScenesRow, 1));
    QCOMPARE(box->toPlainText(), QStringLiteral("none"));
}

void tst_monitor::redrawFromWhatTheWindowsKeep()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    monitor->dmxButton->click();
    monitor->statesButton->click();
    f->reset();

    // The windows keep their data: a redraw asks the controller nothing.
    auto *lamp = qobject_cast<inKey_class *>(monitor->inputsWindow->table->cellWidget(0, 0));
    lamp->setText(QStringLiteral("scribbled"));
    // The states cache is replaced by zeros with a 26-byte length, so the redrawn rows must read
    // "none" whatever came before; the state description set here cannot appear in a row showing
    // no states.
    monitor->statesWindow->cache.assign(2400, 0);
    monitor->statesWindow->reportLength = 26;
    currentController->stateDescs[0] = QStringLiteral("x");
    // MonitorAll covers all three windows; the log stays empty because a redraw only draws what
    // the windows keep.
    monitor->redraw(MonitorAll);
    QCOMPARE(lamp->text(), QStringLiteral("1: Off"));
    for (int row = 0; row < 5; ++row) {
        auto *box = qobject_cast<QTextEdit *>(monitor->statesWindow->table->cellWidget(row, 1));
        QCOMPARE(box->toPlainText(), QStringLiteral("none"));
    }
    // Only the windows of the mask.
    lamp->setText(QStringLiteral("scribbled"));
    // With only the states bit, the inputs window is not redrawn and keeps its scribble.
    monitor->redraw(MonitorStates);
    QCOMPARE(lamp->text(), QStringLiteral("scribbled"));
    QVERIFY(f->bus.log.isEmpty());
}

// --- Polling ---------------------------------------------------------------------------------------

void tst_monitor::openingPollsEveryOpenWindow()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    monitor->statesButton->click();
    // Clears the log so only the DMX opening's cycle is checked.
    f->reset();

    // Opening a window runs a whole cycle at once: the windows already open are read too,
    // inputs first, then the DMX output, then the states.
    monitor->dmxButton->click();
    const QStringList log = f->bus.logTexts();
    const int inputs = int(log.indexOf(readInputs));
    const int dmx = int(log.indexOf(readDmx));
    const int states = int(log.indexOf(reportLength));
    // inputs > 0 because the DMX start comes first; then each window is read once, in the order
    // inputs, DMX, states.
    QVERIFY(inputs > 0 && dmx > inputs && states > dmx);
    QCOMPARE(log.first(), startDmx);
    QCOMPARE(count(log, readInputs), 1);
    QCOMPARE(count(log, readDmx), 1);
    QCOMPARE(count(log, reportLength), 1);
}

void tst_monitor::noRequestsDuringATransfer()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    f->reset();
    {
        // While the hold lives a cycle sends nothing; the braces end it before the second reload.
        const transfer_hold hold(*f->controller);
        monitor->reload();
        QVERIFY(f->bus.log.isEmpty());
    }
    monitor->reload();
    // Once the hold is gone the same cycle reads the inputs again.
    QCOMPARE(f->bus.logTexts(), QStringList{readInputs});
}

void tst_monitor::stopAfterTheLastWindow()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    monitor->statesButton->click();
    QVERIFY(monitor->ticker.running);
    monitor->stopShows(MonitorInputs);
    // The ticker keeps running while at least one window is open and stops after the last one
    // closes.
    QVERIFY(monitor->ticker.running);
    monitor->stopShows(MonitorStates);
    QVERIFY(!monitor->ticker.running);

    // A tick queued before the close finds nothing to do.
    f->reset();
    // A late cycle with nothing open sends nothing.
    monitor->reload();
    QVERIFY(f->bus.log.isEmpty());
    // Checks that, since init, only the two closes above emitted forceRefresh, and the empty cycle
    // did not.
    QVERIFY(refreshes->count() == 2);
}

// --- Closing ----------------------------------------------------------------------------------------

void tst_monitor::closingWays_data()
{
    QTest::addColumn<int>("window");
    // The window column is its mask bit, so row names print it in hex, as in "1 by close".
    QTest::addColumn<int>("way");  // 0 the monitor, 1 the Stop button, 2 the window's close
    for (int window : {int(MonitorInputs), int(MonitorDmxOut), int(MonitorStates)}) {
        for (int way : {0, 1, 2}) {
            const char *ways[] = {"monitor", "stop button", "close"};
            QTest::addRow("%x by %s", window, ways[way]) << window << way;
        }
    }
}

void tst_monitor::closingWays()
{
    QFETCH(int, window);
    QFETCH(int, way);
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    monitor->dmxButton->click();
    monitor->statesButton->click();
    // 0xD is the mask of all three windows open together, as opened just above.
    QCOMPARE(monitor->openWindows, u16(0xD));
    const std::pair<QPointer<pokaz> *, QPushButton *> entries[] = {{&monitor->inputsWindow, monitor->inputsButton},
                                                                   {&monitor->dmxWindow, monitor->dmxButton},
                                                                   {&monitor->statesWindow, monitor->statesButton}};
    // Picks the window's QPointer and its button by mask: inputs, DMX, or else the states window.
    const auto &[held, button] = entries[window == MonitorInputs ? 0 : window == MonitorDmxOut ? 1 : 2];
    // A copy of the pointer, so the window's deletion is seen even after the monitor clears its
    // own.
    const QPointer<pokaz> closing = *held;
    refreshes->clear();
    menuClears->clear();
    signalOrder.clear();

    if (way == 0)
        monitor->stopShows(u16(window));
    else if (way == 1)
        closing->pbStop->click();
    else
        closing->close();
    // The window may be deleted with deleteLater; processing posted deferred deletes lets the
    // QPointers go null before the checks.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!closing);
    QVERIFY(!*held);
    QVERIFY(button->isEnabled());
    QCOMPARE(monitor->openWindows, u16(0xD & ~window));
    // Two windows remain, so the ticker keeps running.
    QVERIFY(monitor->ticker.running);
    QVERIFY(!signalOrder.isEmpty());
    // The refresh comes before the menu clear carrying the closed window's mask.
    QCOMPARE(signalOrder.mid(0, 2), QStringList({"refresh", QStringLiteral("menu %1").arg(window, 0, 16)}));
    // The stop request is sent only when the DMX window closes.
    QCOMPARE(count(f->bus.logTexts(), stopDmx), window == MonitorDmxOut ? 1 : 0);
}

void tst_monitor::stopExactlyOnceForTheDmxWindow()
{
    QVERIFY(f->connectAndReset());
    monitor->dmxButton->click();
    QVERIFY(engine->monitoring);
    f->reset();
    // Closing the window sends the stop; the two later stopShows calls for a window no longer open
    // must send nothing more.
    monitor->dmxWindow->close();
    QCoreApplication::processEvents();
    monitor->stopShows(MonitorDmxOut);
    monitor->stopShows(MonitorAll);
    QCOMPARE(f->bus.logTexts(), QStringList{stopDmx});
    QVERIFY(!engine->monitoring);
    QVERIFY(!monitor->ticker.running);
}

void tst_monitor::stopForAWindowNotOpen()
{
    // Disabled by hand to show that stopShows re-enables the button of a window that was never
    // opened.
    monitor->inputsButton->setEnabled(false);
    monitor->stopShows(MonitorInputs);
    QVERIFY(monitor->inputsButton->isEnabled());
    QCOMPARE(signalOrder, QStringList({"refresh", "menu 1"}));
    signalOrder.clear();
    // 0x2 is the DMX bit; the window is not open and not connected, so no stop is sent yet both
    // signals still come.
    monitor->stopShows(0x2);
    QCOMPARE(signalOrder, QStringList({"refresh", "menu 2"}));
    QVERIFY(f->bus.log.isEmpty());
}

void tst_monitor::connectionLostClosesEverything()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    monitor->dmxButton->click();
    monitor->statesButton->click();
    f->reset();
    // Losing the connection closes the three windows at once.
    f->controller->setConnection(false);
    QCOMPARE(monitor->openWindows, u16(0));
    QVERIFY(!monitor->inputsWindow && !monitor->dmxWindow && !monitor->statesWindow);
    for (QPushButton *button : {monitor->inputsButton, monitor->dmxButton, monitor->statesButton})
        QVERIFY(button->isEnabled());
    QVERIFY(!monitor->ticker.running);
    // No stop is sent to a controller no longer connected.
    QCOMPARE(count(f->bus.logTexts(), stopDmx), 0);
    QCOMPARE(menuClears->count(), 1);
    // The menu is cleared once, with the mask of all three windows.
    QCOMPARE(menuClears->first().first().value<u16>(), u16(MonitorAll));
}

// --- Failures -----------------------------------------------------------------------------------------

void tst_monitor::inputReadFailureEndsTheCycle()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    monitor->dmxButton->click();
    monitor->statesButton->click();
    f->reset();
    // Failures are injected on the monitor request for the indices 1 to 5; the input read is the
    // first request of the cycle to fail.
    for (int i = 1; i <= 5; ++i)
        f->bus.device(1).injectOnRequest(REQ_MONITOR, i, sim_fault::fail());

    monitor->reload();

    // One critical box, then the connection is dropped and every window closes.
    QCOMPARE(messageSummaries(f->ui), QStringList{messageSummary(message_icon::Critical, "USB Interface",
                                                                 "Cannot read inputs' states!")});
    QVERIFY(!f->controller->isConnected());
    QCOMPARE(monitor->openWindows, u16(0));
    QVERIFY(!monitor->inputsWindow && !monitor->dmxWindow && !monitor->statesWindow);
    const QStringList log = f->bus.logTexts();
    // The rest of the cycle is skipped: neither the DMX output nor the states are read.
    QCOMPARE(count(log, readDmx), 0);
    QCOMPARE(count(log, reportLength), 0);
    QVERIFY(!monitor->ticker.running);
}

void tst_monitor::failingReadsShowTheirBoxOnce_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("connected");
    QTest::newRow("DMX output never ready") << int(MonitorDmxOut)
                                            << messageSummary(message_icon::Warning, "USB Interface", "Protocol error!")
                                            << true;
    QTest::newRow("internal states never ready")
        << int(MonitorStates) << messageSummary(message_icon::Warning, "USB Interface", "Protocol error!") << true;
}

void tst_monitor::failingReadsShowTheirBoxOnce()
{
    QFETCH(int, window);
    QFETCH(QString, box);
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    (monitor->*(window == MonitorDmxOut ? &ctrl_monitor::shDmxOutClicked : &ctrl_monitor::shStatesClicked))();
    QCOMPARE(monitor->openWindows, u16(MonitorInputs | window));
    f->reset();
    // The controller never has the data ready again.
    f->bus.device(1).statusForceClear = STATUS_DONE;

    for (int cycle = 0; cycle < 5; ++cycle)
        monitor->reload();

    // The failing window closed after its first box; the inputs go on being read.
    QCOMPARE(messageSummaries(f->ui), QStringList{box});
    QTEST(f->controller->isConnected(), "connected");
    QCOMPARE(monitor->openWindows, u16(MonitorInputs));
    // All five cycles read the inputs; the failing window was read only in the first cycle, then
    // closed.
    QCOMPARE(count(f->bus.logTexts(), readInputs), 5);
    QCOMPARE(count(f->bus.logTexts(), window == MonitorDmxOut ? readDmx : reportLength), 1);
    // When the failing window is the DMX one, its close still sends one stop, since the connection
    // is kept.
    QCOMPARE(count(f->bus.logTexts(), stopDmx), window == MonitorDmxOut ? 1 : 0);
}

void tst_monitor::failedOpenings_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<u8>("request");
    QTest::addColumn<bool>("connected");
    // Reading the input types failing drops the connection; starting DMX monitoring failing only
    // closes that window.
    QTest::newRow("inputs: the input types cannot be read") << int(MonitorInputs) << u8(REQ_READ_BLOCKS_8K) << false;
    QTest::newRow("DMX output: monitoring cannot start") << int(MonitorDmxOut) << u8(REQ_MONITOR) << true;
}

void tst_monitor::failedOpenings()
{
    QFETCH(int, window);
    QFETCH(u8, request);
    QVERIFY(f->connectAndReset());
    for (int i = 1; i <= 5; ++i)
        f->bus.device(1).injectOnRequest(request, i, sim_fault::fail());
    QPushButton *button = window == MonitorInputs ? monitor->inputsButton : monitor->dmxButton;
    button->click();

    QCOMPARE(f->ui.messages.size(), 1);
    QTEST(f->controller->isConnected(), "connected");
    QCOMPARE(monitor->openWindows, u16(0));
    QVERIFY(!monitor->inputsWindow && !monitor->dmxWindow);
    QVERIFY(button->isEnabled());
    QVERIFY(!monitor->ticker.running);
    // No half-built window is left behind in the main window.
    QVERIFY(mainWindow->findChildren<pokaz *>().isEmpty());
    // The next click tries again.
    if (f->controller->isConnected()) {
        // A kept connection allows a second click, which now opens the window.
        button->click();
        QCOMPARE(monitor->openWindows, u16(window));
    }
}

void tst_monitor::tickInsideABoxMakesNoRequest()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    monitor->dmxButton->click();
    f->reset();
    // Replaces the fixture's boxes with the hook version so work can be done while a box is up.
    box_loop ui;
    int logAtBox = -1;
    // Records the log size when the box appears, then runs a queued reload, a direct reload and a
    // states click inside it.
    ui.inBox = [&] {
        // Ticks and clicks arrive while the box waits: none of them reaches the controller.
        logAtBox = int(f->bus.log.size());
        // Queued by name, so reload must be invokable through the meta-object; processEvents runs
        // it from within the box.
        QMetaObject::invokeMethod(monitor, "reload", Qt::QueuedConnection);
        QCoreApplication::processEvents();
        monitor->reload();
        monitor->statesButton->click();
        QCOMPARE(int(f->bus.log.size()), logAtBox);
    };
    // The DMX read never finds data ready, so the first cycle shows its box and the hook runs.
    f->bus.device(1).statusForceClear = STATUS_DONE;
    monitor->reload();
    QVERIFY(logAtBox > 0);
    QCOMPARE(ui.messageTexts(), QStringList{"Protocol error!"});
    QCOMPARE(monitor->openWindows, u16(MonitorInputs));
    // The click inside the box opened no states window.
    QVERIFY(!monitor->statesWindow);

    // The drop inside an opening's request closes the window it was opening: the opener
    // does not use it afterwards.
    ui.inBox = nullptr;
    f->bus.device(1).statusForceClear = 0;
    // Status back to normal; the monitor request now fails, which includes the report-length
    // request of the states opening.
    for (int i = 1; i <= 5; ++i)
        f->bus.device(1).injectOnRequest(REQ_MONITOR, i, sim_fault::fail());
    monitor->statesButton->click();
    QVERIFY(!f->controller->isConnected());
    QCOMPARE(monitor->openWindows, u16(0));
    // The opening's failing request drops the connection, which closes everything, the window
    // being opened included.
    QVERIFY(!monitor->statesWindow);
}

// --- Report rendering ------------------------------------------------------------------------------------

void tst_monitor::rendering_data()
{
    QTest::addColumn<report_words>("words");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    for (int row = 0; row < 5; ++row)
        QTest::addRow("empty report, row %d", row) << report_words{} << row << "none";
    // Word 8 holds A in its low byte (A1 to A4 only); words 9 to 12 each hold two letters, low
    // byte then high byte, from B to I, bit 0 being state 1.
    QTest::newRow("B1 and C1") << report_words{{9, 0x0101}} << int(ActiveStatesRow) << "B1 C1 ";
    QTest::newRow("A1-A4, then I8") << report_words{{8, 0xF}, {12, 0x8000}} << int(ActiveStatesRow)
                                    << "A1 A2 A3 A4 I8 ";
    // 0x8001 gives B1 and C8, 0x0280 gives D8 and E2, 0x0401 gives F1 and G3, 0x0100 gives I1.
    QTest::newRow("every letter in order") << report_words{{9, 0x8001}, {10, 0x0280}, {11, 0x0401}, {12, 0x0100}}
                                           << int(ActiveStatesRow) << "B1 C8 D8 E2 F1 G3 I1 ";
    // Scene numbers are stored from 0 and shown from 1: 11 is Sc12, 4 is Sc5, sorted by number.
    QTest::newRow("scenes 12 and 5, sorted") << report_words{{0, 2}, {1, 0}, {13, 11}, {14, 4}}
                                             << int(ActiveScenesRow) << "Sc5 Sc12 ";
    // 3071 is the highest scene kept; 3072 is dropped in the hostile rows.
    QTest::newRow("scene 3072") << report_words{{0, 1}, {1, 0}, {13, 3071}} << int(ActiveScenesRow) << "Sc3072 ";
    // Words 2 and 3 are the program count and start; each entry is a pair (number, step) from word
    // 13 + start. Here words 15 to 20 hold (11,0), (4,998) and (0,2), shown 1-based and sorted by
    // number.
    QTest::newRow("programs by number, whatever the step")
        << report_words{{2, 3}, {3, 2}, {15, 11}, {16, 0}, {17, 4}, {18, 998}, {19, 0}, {20, 2}}
        << int(ActiveProgramsRow) << "Pr1-3 Pr5-999 Pr12-1 ";
    // Words 4 and 5 are the mask count and start; masks are followed by two blanks.
    QTest::newRow("masks: two blanks each") << report_words{{4, 2}, {5, 0}, {13, 6}, {14, 0}} << int(ActiveMasksRow)
                                            << "Msk1  Msk7  ";
    // Words 6 and 7 are the delay count and start: start 5 puts the list at word 18, holding 1,
    // shown as Dly2.
    QTest::newRow("delays: two blanks each") << report_words{{6, 1}, {7, 5}, {18, 1}} << int(ActiveDelaysRow)
                                             << "Dly2  ";
    // Highest kept: mask 255 as Msk256 and delay 511 as Dly512; the next ones are dropped in the
    // hostile rows.
    QTest::newRow("largest mask and delay") << report_words{{4, 1}, {5, 0}, {6, 1}, {7, 1}, {13, 255}, {14, 511}}
                                            << int(ActiveDelaysRow) << "Dly512  ";
}

void tst_monitor::rendering()
{
    QFETCH(report_words, words);
    QFETCH(int, row);
    // Uses the full 2400-byte length, so only the word values decide the text.
    QTEST(rowText(words, 2400, row), "text");
}

void tst_monitor::renderingWithDescriptions()
{
    kd620_controller_class &c = *currentController;
    // stateDescs index A1 from 0, B1 from 4, C1 from 12, then 8 per letter: D1 is 20 and I8 is 60
    // + 7 = 67.
    c.stateDescs[3] = QStringLiteral("A four");    // A4
    c.stateDescs[4] = QStringLiteral("B one");     // B1
    c.stateDescs[12] = QStringLiteral("C one");    // C1
    c.stateDescs[67] = QStringLiteral("I eight");  // I8
    c.sceneDescs[4] = QStringLiteral("Stage");
    c.programDescs[0] = QStringLiteral("Intro");
    c.maskDescs[255] = QStringLiteral("Last mask");
    // A delay's description is the one of its end event.
    c.eventDescs[delayEndEvent(1)] = QStringLiteral("Door delay");

    // With descriptions each item has its own line; D1 has none and shows the fallback.
    QCOMPARE(rowText({{8, 0x8}, {9, 0x0101}, {10, 0x0001}, {12, 0x8000}}, 2400, ActiveStatesRow, true),
             QStringLiteral("A4 A four\nB1 B one\nC1 C one\nD1 no description...\nI8 I eight\n"));
    QCOMPARE(rowText({{0, 2}, {1, 0}, {13, 11}, {14, 4}}, 2400, ActiveScenesRow, true),
             QStringLiteral("Sc5 Stage\nSc12 no description...\n"));
    QCOMPARE(rowText({{2, 1}, {3, 0}, {13, 0}, {14, 6}}, 2400, ActiveProgramsRow, true),
             QStringLiteral("Pr1-7 Intro\n"));
    QCOMPARE(rowText({{4, 1}, {5, 0}, {13, 255}}, 2400, ActiveMasksRow, true), QStringLiteral("Msk256  Last mask\n"));
    QCOMPARE(rowText({{6, 1}, {7, 0}, {13, 1}}, 2400, ActiveDelaysRow, true), QStringLiteral("Dly2  Door delay\n"));
    QCOMPARE(rowText({}, 2400, ActiveDelaysRow, true), QStringLiteral("none"));
}

void tst_monitor::hostileReports_data()
{
    QTest::addColumn<report_words>("words");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    // 28 bytes hold words 0 to 13, so only the first scene (word 13, 4 = Sc5) is in; word 14 lies
    // past the length.
    QTest::newRow("list beyond the length: left out") << report_words{{0, 2}, {1, 0}, {13, 4}, {14, 6}} << 28
                                                     << int(ActiveScenesRow) << "Sc5 ";
    // A start of 0xFFFF puts the list far past the report, leaving nothing to show.
    QTest::newRow("start beyond the length") << report_words{{0, 1}, {1, 0xFFFF}} << 2400 << int(ActiveScenesRow)
                                             << "none";
    // Count 0xFFFF from word 1193 is cut at the buffer's last word, 1199: seven entries, 3 as Sc4
    // and six zeros as Sc1, sorted.
    QTest::newRow("count far beyond the buffer") << report_words{{0, 0xFFFF}, {1, 1180}, {1193, 3}} << 2400
                                                 << int(ActiveScenesRow) << "Sc1 Sc1 Sc1 Sc1 Sc1 Sc1 Sc4 ";
    // 32 bytes are words 0 to 15: the pair (13,14) fits, giving Pr2-2, while the pair starting at
    // word 15 has its step past the length and is dropped.
    QTest::newRow("half a program entry at the end") << report_words{{2, 2}, {3, 0}, {13, 1}, {14, 1}, {15, 2}}
                                                     << 32 << int(ActiveProgramsRow) << "Pr2-2 ";
    // 3072 and 0xFFFF exceed the scene range and are dropped; only 7 remains, as Sc8.
    QTest::newRow("numbers beyond the configuration: left out")
        << report_words{{0, 3}, {1, 0}, {13, 3072}, {14, 0xFFFF}, {15, 7}} << 2400 << int(ActiveScenesRow) << "Sc8 ";
    QTest::newRow("program 513") << report_words{{2, 1}, {3, 0}, {13, 512}, {14, 0}} << 2400
                                 << int(ActiveProgramsRow) << "none";
    QTest::newRow("mask 257") << report_words{{4, 1}, {5, 0}, {13, 256}} << 2400 << int(ActiveMasksRow) << "none";
    QTest::newRow("delay 513") << report_words{{6, 1}, {7, 0}, {13, 512}} << 2400 << int(ActiveDelaysRow) << "none";
    // Steps are not checked against a program: 0xFFFF is shown as 65536.
    QTest::newRow("step beyond the program: shown") << report_words{{2, 1}, {3, 0}, {13, 4}, {14, 0xFFFF}} << 2400
                                                    << int(ActiveProgramsRow) << "Pr5-65536 ";
    // 0xFFF0 sets only bits 4 to 15 of word 8, and A has just four states, so nothing is shown.
    QTest::newRow("word 8 bits naming no state") << report_words{{8, 0xFFF0}} << 2400 << int(ActiveStatesRow)
                                                 << "none";
    // 24 bytes end at word 11, so word 12's I1 lies outside.
    QTest::newRow("states beyond the length") << report_words{{12, 0x0001}} << 24 << int(ActiveStatesRow) << "none";
    QTest::newRow("negative length") << report_words{{0, 1}, {13, 1}} << -5 << int(ActiveScenesRow) << "none";
    // The length is cut to the buffer: start 1186 gives word 1199, 9, shown as Sc10.
    QTest::newRow("length beyond the buffer") << report_words{{0, 1}, {1, 1186}, {1199, 9}} << 100000
                                              << int(ActiveScenesRow) << "Sc10 ";
    QTest::newRow("a row that does not exist") << report_words{{0, 1}, {13, 1}} << 2400 << 7 << "none";
}

void tst_monitor::hostileReports()
{
    QFETCH(report_words, words);
    QFETCH(int, length);
    QFETCH(int, row);
    QTEST(rowText(words, length, row), "text");
}

void tst_monitor::randomReports()
{
    // Whatever the controller sends, every row is drawn without reading beyond the report
    // or outside the description arrays (the sanitizers watch).
    QRandomGenerator random(625);
    std::vector<u8> report(2400);
    for (int round = 0; round < 300; ++round) {
        for (u8 &byte : report)
            byte = u8(random.bounded(256));
        // Small starts and counts now and then, so lists are found.
        if (round % 2) {
            // Odd rounds make the first eight words small: counts (even words) below 40 and starts
            // (odd words) below 1200, so lists are actually inside the buffer.
            for (int w = 0; w < 8; ++w)
                qToLittleEndian<u16>(u16(random.bounded(w % 2 ? 1200 : 40)), report.data() + 2 * w);
        }
        // Lengths from -10 to 2499, covering negatives, short reports and ones longer than the
        // buffer.
        const int length = random.bounded(-10, 2500);
        for (int row = 0; row < 5; ++row)
            QVERIFY(!internalStatesRowText(report.data(), length, row, round % 3 == 0, *currentController).isEmpty());
    }
}

// --- The ticker thread --------------------------------------------------------------------------------------

void tst_monitor::ticksArrive()
{
    QVERIFY(f->connectAndReset());
    monitor->inputsButton->click();
    // The thread may not have started yet, so the running flag is accepted too.
    QVERIFY(monitor->ticker.isRunning() || monitor->ticker.running);
    f->reset();
    // Every 100 ms a cycle reads the inputs.
    QTRY_VERIFY_WITH_TIMEOUT(count(f->bus.logTexts(), readInputs) >= 3, 5000);

    // The period changes from the next sleep on, without a restart.
    monitor->rateSpin->setValue(100);
    QCOMPARE(monitor->ticker.period.load(), 10000);
    QVERIFY(monitor->ticker.running);

    // After the last window closes the thread ends at once and nothing more is asked.
    QElapsedTimer stopping;
    stopping.start();
    // The period is now ten seconds, so a prompt end shows that the stop wakes the sleeping
    // thread.
    monitor->stopShows(MonitorInputs);
    QVERIFY(monitor->ticker.wait(3000));
    QVERIFY(stopping.elapsed() < 3000);
    f->reset();
    // 300 ms with no requests: no tick survives the stop.
    QTest::qWait(300);
    QVERIFY(f->bus.log.isEmpty());
}

void tst_monitor::reopenDuringTheOldSleepTicksAgain()
{
    QVERIFY(f->connectAndReset());
    // Named before the opening, so tickerThread can find its thread in /proc.
    monitor->ticker.setObjectName(QString::fromLatin1(TickerThreadName));
    monitor->rateSpin->setValue(100);  // ten seconds
    monitor->inputsButton->click();
    QVERIFY(monitor->ticker.running);
    // Stopped only once its thread sleeps: a thread stopped before it sleeps never needs
    // waking.
    QTRY_VERIFY(tickerThread().asleep);
    // The id of the old thread, to watch it after the stop.
    const int oldThread = tickerThread().task;
    monitor->stopShows(MonitorInputs);
    QVERIFY(!monitor->ticker.running);
    // The stop wakes it; it does not sleep out the ten seconds, which would block the
    // reopening below as long.
    QTRY_VERIFY(!osThread(oldThread).asleep);
    // At once, while the old thread may still be ending.
    monitor->rateSpin->setValue(1);
    monitor->inputsButton->click();
    QVERIFY(monitor->ticker.running);
    f->reset();
    QTRY_VERIFY_WITH_TIMEOUT(count(f->bus.logTexts(), readInputs) >= 2, 3000);
    // The new thread runs, even though the old one was stopped only moments before.
    QVERIFY(monitor->ticker.isRunning());
}

void tst_monitor::destroyingMidSleepIsPrompt()
{
    QVERIFY(f->connectAndReset());
    monitor->rateSpin->setValue(100);
    monitor->inputsButton->click();
    monitor->statesButton->click();
    QTRY_VERIFY(monitor->ticker.isRunning());
    // The states window is a window of its own whose parent is the main window, so the monitor's
    // deletion must take it along.
    const QPointer<pokaz> window = monitor->statesWindow.data();

    // As on a language change: the monitor goes with its window while the ticker sleeps.
    QElapsedTimer destroying;
    destroying.start();
    // Deleted while the ticker sleeps ten seconds; the destructor has to wake it and finish within
    // three seconds.
    delete monitor;
    // Cleared so cleanup and later code never touch the deleted monitor.
    monitor = nullptr;
    QVERIFY(destroying.elapsed() < 3000);
    QVERIFY(!window);
    // Lets any events posted by the destruction run before the test ends.
    QTest::qWait(200);
}

QTEST_MAIN(tst_monitor)
#include "tst_monitor.moc"
