// On a real X display: the progress dialog of every long operation is on the screen as the
// program draws it, from before the first block to the last, while the operation runs none
// of the user's input; a box answered before a step that blocks is gone from the screen, and
// a click through the X server during that step never runs nor leaves a trace, also when the
// server hands it over only as the step ends. Headless every window can be drawn at once, so
// this runs on xcb only (ctest's xcb label runs it on an X server of its own).
#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/sim/sim_loader_engine.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/image_compare.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/upgrade_file_builder.h"
#include "tests/support/window_activation.h"
#include "widgets/main_tabs.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace wire = sim_protocol;

namespace {

using F = main_window_fixture;
// Starts the operation from the window, as the user does.
using window_action = std::function<void(F &, file_dialog_driver &, const QString &upgradeFile)>;
// Starts an operation that ends with a box, on the upgrade file.
using boxed_action = std::function<void(F &, const QString &upgradeFile)>;
using panel_button = QPushButton *right_panel_widget::*;

// What the X server shows of a window: its pixels as the screen holds them.
QImage onScreen(const QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The share of the pixels of two images of one size that differ by more than rounding.
double shareDiffering(const QImage &a, const QImage &b, const QRect &skip = QRect())
{
    qint64 differing = 0;
    qint64 compared = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (skip.contains(x, y))
                continue;
            ++compared;
            differing += qAbs(qRed(p[x]) - qRed(q[x])) > 1 || qAbs(qGreen(p[x]) - qGreen(q[x])) > 1
                || qAbs(qBlue(p[x]) - qBlue(q[x])) > 1;
        }
    }
    return compared ? double(differing) / double(compared) : 0.0;
}

// The share of the window's pixels outside `skip` (in its coordinates) that the screen shows
// otherwise than the window draws them now.
double shareShownOtherwise(QWidget *window, const QRect &skip)
{
    const QImage shown = onScreen(window).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shown.size() == drawn.size() ? shareDiffering(shown, drawn, skip) : 1.0;
}

// A client of the X server of its own, as another program (a screenshot, the user's
// keyboard and mouse) is.
class x_client
{
public:
    x_client()
        : x(xcb_connect(nullptr, &screenNumber))
    {
        if (xcb_connection_has_error(x))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;
    }
    ~x_client() { xcb_disconnect(x); }
    x_client(const x_client &) = delete;
    x_client &operator=(const x_client &) = delete;

    bool connected() const { return root != XCB_NONE; }

    // Waits for a reply of the server: every request sent before it has been handled, and
    // the events it made are on their way to the programs they go to. False on an error.
    bool roundTrip()
    {
        free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        return !xcb_connection_has_error(x);
    }

    // Presses and releases a key or a button (`detail`, 0 for none) over a widget's middle,
    // as the server hands the user's input to the program: among the window system's
    // events, which the program takes in its own time. `heldState` is the state the release
    // reports (the button held). True once the server has handled both without an error.
    bool pressAndRelease(QWidget *widget, uint8_t pressType, uint8_t detail, uint16_t heldState)
    {
        if (!connected() || detail == 0)
            return false;
        QWidget *window = widget->window();
        const auto target = xcb_window_t(window->winId());
        const QPoint inWindow = widget->mapTo(window, widget->rect().center());
        const QPoint onScreen = widget->mapToGlobal(widget->rect().center());
        for (const bool press : {true, false}) {
            // Key and button events share one layout; each release follows its press.
            xcb_button_press_event_t event{};
            event.response_type = press ? pressType : uint8_t(pressType + 1);
            event.detail = detail;
            event.time = XCB_CURRENT_TIME;
            event.root = root;
            event.event = target;
            event.child = XCB_NONE;
            event.root_x = qint16(onScreen.x());
            event.root_y = qint16(onScreen.y());
            event.event_x = qint16(inWindow.x());
            event.event_y = qint16(inWindow.y());
            event.state = press ? 0 : heldState;
            event.same_screen = 1;
            // An empty mask sends it to the program that made the window.
            xcb_send_event(x, 0, target, 0, reinterpret_cast<const char *>(&event));
        }
        return roundTrip();
    }

    // Sends a client message to the window it names; an empty mask sends it to the program
    // that made the window. True once the server has handled it without an error.
    bool sendMessage(const xcb_client_message_event_t &message)
    {
        if (!connected())
            return false;
        xcb_send_event(x, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        return roundTrip();
    }

    // The atom of a name, made when the server has none yet; XCB_ATOM_NONE when it does not answer.
    xcb_atom_t atom(const char *name)
    {
        xcb_atom_t found = XCB_ATOM_NONE;
        if (xcb_intern_atom_reply_t *reply =
                xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, quint16(strlen(name)), name), nullptr)) {
            found = reply->atom;
            free(reply);
        }
        return found;
    }

    xcb_connection_t *x;
    int screenNumber = 0;
    xcb_window_t root = XCB_NONE;
};

// What another client of the X server sees of an area of the screen. The program's own
// grabs first send it whatever it has not sent yet; another client sees only what the
// program has sent. Null when the server does not answer.
QImage seenByAnotherClient(const QRect &area)
{
    x_client client;
    if (!client.connected())
        return QImage();
    QImage seen;
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        client.x,
        xcb_get_image(client.x, XCB_IMAGE_FORMAT_Z_PIXMAP, client.root, qint16(area.x()), qint16(area.y()),
                      quint16(area.width()), quint16(area.height()), ~0u),
        nullptr);
    // The virtual display's 24-bit depth comes as 32 bits a pixel, blue first.
    if (reply && xcb_get_image_data_length(reply) == area.width() * area.height() * 4)
        seen = QImage(xcb_get_image_data(reply), area.width(), area.height(), QImage::Format_RGB32).copy();
    free(reply);
    return seen;
}

// The keycode the server's keyboard gives a key (its keysym); 0 when it has none.
xcb_keycode_t keycode(xcb_connection_t *x, xcb_keysym_t key)
{
    const xcb_setup_t *setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, quint8(count)), nullptr);
    xcb_keycode_t found = 0;
    if (map) {
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(map);
        for (int i = 0; i < count && !found; ++i) {
            if (keysyms[i * map->keysyms_per_keycode] == key)
                found = xcb_keycode_t(setup->min_keycode + i);
        }
    }
    free(map);
    return found;
}

// Presses and releases Return in a window through the X server. True when the server took
// both.
bool pressReturnThroughTheServer(QWidget *window)
{
    constexpr xcb_keysym_t Return = 0xff0d;
    x_client client;
    return client.pressAndRelease(window, XCB_KEY_PRESS, client.connected() ? keycode(client.x, Return) : 0, 0);
}

// Types small Latin letters, whose keysyms are their codes, into a window through the X
// server. True when the server took every key.
bool typeThroughTheServer(QWidget *window, const QString &letters)
{
    x_client client;
    for (QChar letter : letters) {
        if (!client.pressAndRelease(window, XCB_KEY_PRESS, client.connected() ? keycode(client.x, letter.unicode()) : 0, 0))
            return false;
    }
    return true;
}

// Clicks the left button on a widget's middle through the X server. True when the server
// took press and release.
bool clickThroughTheServer(QWidget *widget)
{
    x_client client;
    return client.pressAndRelease(widget, XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1, XCB_BUTTON_MASK_1);
}

// The client message an event is, or null.
const xcb_client_message_event_t *clientMessage(const QByteArray &eventType, void *message)
{
    if (eventType != "xcb_generic_event_t")
        return nullptr;
    // The high bit marks an event another client sent, as every client message is.
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    return (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE ? static_cast<const xcb_client_message_event_t *>(message)
                                                                : nullptr;
}

// A message through the X server to one of the program's windows, and the wait for it: the
// server hands the program its events in the order it made them, so once the message has
// come, so has all the server held for the program when it was sent, and Qt has taken it
// where it goes.
class server_round_trip : public QAbstractNativeEventFilter
{
public:
    server_round_trip() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~server_round_trip() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    server_round_trip(const server_round_trip &) = delete;
    server_round_trip &operator=(const server_round_trip &) = delete;

    // True once the message sent to the window has come back.
    bool run(QWidget *window)
    {
        x_client client;
        if (!client.connected())
            return false;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window->winId());
        message.type = type = client.atom("_TST_PROGRESS_ON_SCREEN_ROUND_TRIP");
        if (type == XCB_ATOM_NONE || !client.sendMessage(message) || !QTest::qWaitFor([this] { return back; }))
            return false;
        // What the events that came before it posted runs too.
        QCoreApplication::sendPostedEvents();
        return true;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const xcb_client_message_event_t *received = clientMessage(eventType, message);
        if (!received || type == XCB_ATOM_NONE || received->type != type)
            return false;
        back = true;
        return true;  // it is the test's, not Qt's
    }

private:
    xcb_atom_t type = XCB_ATOM_NONE;
    bool back = false;
};

// Waits, by a round trip, not by time, until the program has run whatever the X server held
// for it: a click the user gave that is still on its way, say. True once it has.
bool runWhatTheServerHolds(QWidget *window)
{
    server_round_trip trip;
    return trip.run(window);
}

// True while the program holds the user's input: it shows the busy cursor then.
bool inputHeld()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Puts a click on a widget into the X server's queue for the program as the program ends
// its hold on input, ahead of the message by which the program learns that the server has
// handed over everything it held for it, and without Qt reading the click first: the hold
// must drop the click. A hold that ends without waiting for its message, or sends none, has
// ended by the time the click comes: it runs, as a click the server hands over late does.
//
// Not by time. The program's message is held back when it comes; once the program shows that
// it waits for it, the click goes through the server, then the message again. It shows that
// when two passes of its events in a row have found nothing to do and it runs yet another:
// QCoreApplication::processEvents() returns at the first pass that finds nothing, and only a
// loop that waits for something goes on. (One such pass is not enough: Qt counts a pass as
// busy when it was woken meanwhile, as the reader of the window system's events wakes it for
// the message, though the pass runs nothing.) A pass begins each time Qt's event dispatcher
// wakes.
class click_as_the_hold_ends : public QObject, public QAbstractNativeEventFilter
{
public:
    // `armed` says when the hold's end is the one to click at.
    click_as_the_hold_ends(QWidget *target, std::function<bool()> armed)
        : target(target)
        , armed(std::move(armed))
        , messageType(client.connected() ? client.atom("_VARIDEX625_ROUND_TRIP") : xcb_atom_t(XCB_ATOM_NONE))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                &click_as_the_hold_ends::passBegins, Qt::DirectConnection);
    }
    ~click_as_the_hold_ends() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        QCoreApplication::instance()->removeEventFilter(this);
    }

    // True when the click came while the program still held input, ahead of its message.
    bool givenInTime() const { return state == Given && sent && pressedWhileHeld; }
    // Gives the click now, as the server would hand it over late, unless it was given during
    // the hold. True once the server has taken it.
    bool giveUnlessGiven()
    {
        if (state == Given)
            return sent;
        return client.pressAndRelease(target, XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1, XCB_BUTTON_MASK_1);
    }

    bool eventFilter(QObject *, QEvent *) override
    {
        ++activity;
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        ++activity;
        if (state == Given) {
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_BUTTON_PRESS && !pressSeen) {
                pressSeen = true;
                pressedWhileHeld = inputHeld();
            }
            return false;
        }
        if (state != Waiting || !armed() || !inputHeld())
            return false;
        // The program's message to itself, by the name it gives it. Others go on: Qt hears
        // its own requests about its windows' state come back, for one.
        const xcb_client_message_event_t *received = clientMessage(eventType, message);
        if (!received || messageType == XCB_ATOM_NONE || received->type != messageType)
            return false;
        held = *received;
        held.response_type = XCB_CLIENT_MESSAGE;
        state = MessageHeld;
        return true;
    }

private:
    void passBegins()
    {
        // Asked first, also before a filter the program installs meanwhile: Qt asks the
        // filter installed last first.
        QCoreApplication::instance()->installNativeEventFilter(this);
        if (state == MessageHeld) {
            idlePasses = activity == activityAtPass ? idlePasses + 1 : 0;
            if (idlePasses >= 2 && inputHeld())
                give();
        }
        activityAtPass = activity;
    }

    void give()
    {
        state = Given;
        sent = client.pressAndRelease(target, XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1, XCB_BUTTON_MASK_1)
            && client.sendMessage(held);
    }

    enum { Waiting, MessageHeld, Given } state = Waiting;
    QWidget *target;
    std::function<bool()> armed;
    // Connected beforehand: the hold waits for its message a little while only.
    x_client client;
    xcb_atom_t messageType;
    xcb_client_message_event_t held{};
    quint64 activity = 0;        // events delivered and taken from the window system
    quint64 activityAtPass = 0;  // at the start of the last pass
    int idlePasses = 0;          // in a row, since the message was held back
    bool sent = false;           // the click and the message, by the server
    bool pressSeen = false;
    bool pressedWhileHeld = false;
};

QProgressDialog *progressDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QProgressDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// A widget of the main window that a click would leave a trace on.
using traced_widget = std::function<QWidget *(F &)>;

// When the user's click on the window comes, in the step that follows a box.
enum click_moment {
    // As the step begins: the window system hands it to the program while the step blocks.
    DuringTheStep,
    // Held by the X server until the step's hold on input ends, and handed over just before
    // the program has made sure that the server holds nothing more for it.
    AsTheHoldEnds
};

// What a click leaves on a widget besides the focus: a table's current row and selection, a
// field's text, selection and cursor.
QString clickTrace(QWidget *widget)
{
    if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        QStringList selected;
        for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
            selected << QStringLiteral("%1:%2").arg(index.row()).arg(index.column());
        selected.sort();
        return QStringLiteral("current row %1, cells selected: %2").arg(table->currentRow()).arg(selected.join(' '));
    }
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        return QStringLiteral("text \"%1\", \"%2\" selected, cursor at %3")
            .arg(field->text(), field->selectedText())
            .arg(field->cursorPosition());
    }
    return QString();
}

Q_DECLARE_METATYPE(window_action)
Q_DECLARE_METATYPE(boxed_action)
Q_DECLARE_METATYPE(panel_button)
Q_DECLARE_METATYPE(traced_widget)
Q_DECLARE_METATYPE(click_moment)

class tst_progress_on_screen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachBlockOnTheScreen_data();
    void eachBlockOnTheScreen();
    void closedBoxGoneBeforeTheNextStep_data();
    void closedBoxGoneBeforeTheNextStep();
    void clickDuringTheStepAfterABoxNotRunAfterwards_data();
    void clickDuringTheStepAfterABoxNotRunAfterwards();
    void clickDuringTheStepAfterABoxLeavesNoTrace_data();
    void clickDuringTheStepAfterABoxLeavesNoTrace();

private:
    // Answers every box with Return through the X server once the screen shows it, as a
    // user does; `answered` gets the texts of the boxes, in order.
    void answerBoxes(QTimer &answer, QStringList &answered, QPointer<QMessageBox> &lastAnswered);
    // What became of the user's click in the step after a box.
    struct click_outcome {
        bool given = false;    // the server took it
        bool inTime = false;   // it came while the step held input
        bool settled = false;  // all the server held for the program has run since
    };
    // Runs the operation on the real boxes, answers each with Return as the user does, and
    // clicks `target` through the X server in the step that follows the first box, at the
    // moment given; `stepBegins` runs as that step begins. Returns once the program has run
    // whatever the server held for it; `answered` gets the boxes' texts.
    click_outcome actAndClick(const boxed_action &act, click_moment moment, QWidget *target,
                              QStringList &answered, const std::function<void()> &stepBegins = {});
    // At the start of a block: what the screen shows of the progress dialog, and of the
    // main window around it. Problems are collected, the operation goes on.
    void inspect(int block);
    sim_device &device() { return f->bus.device(1); }

    std::unique_ptr<F> f;
    QTemporaryDir folder;
    QStringList labelsShown;  // the dialog's label at each block, as the screen shows it
    QStringList problems;
};

void tst_progress_on_screen::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The window system's drawing is what is tested: run on an X display (ctest -L xcb).");
    QVERIFY(folder.isValid());
    upgrade_file_builder file;
    for (int index : {1, 3, 4})
        file.setBlock(index, upgrade_file_builder::pattern(index, 0x100));
    QVERIFY(file.write(folder.filePath(QStringLiteral("firmware.upg"))));
}

void tst_progress_on_screen::init()
{
    f = std::make_unique<F>();
    labelsShown.clear();
    problems.clear();
    QVERIFY(showActive(f->window.get()));
    f->window->rightPanel->connectButton->click();
    QVERIFY(f->controller->isConnected());
    // A controller that takes its time over every block; its loader's flash holds the file.
    sim_loader_engine &loader = *device().findEngine<sim_loader_engine>();
    loader.writeMs = 700;
    loader.readMs = 700;
    for (int index : {1, 3, 4})
        loader.flash.replace(int(wire::FlashBlocks[index].address), wire::FlashBlocks[index].size,
                             upgrade_file_builder::flashImage(index, upgrade_file_builder::pattern(index, 0x100)));
    f->reset();
}

void tst_progress_on_screen::cleanup()
{
    f->bus.beforeOperation = nullptr;
    const QStringList busProblems = main_window_fixture::tearDown(f);
    QVERIFY2(busProblems.isEmpty(), qPrintable(busProblems.join('\n')));
}

void tst_progress_on_screen::inspect(int block)
{
    QProgressDialog *dialog = progressDialog();
    if (!dialog) {
        problems << QStringLiteral("block %1: no progress dialog shown").arg(block);
        return;
    }
    if (!dialog->windowHandle() || !dialog->windowHandle()->isExposed())
        problems << QStringLiteral("block %1: the dialog is not on the screen").arg(block);
    else if (!imagesMatch(onScreen(dialog).convertToFormat(QImage::Format_RGB32),
                          dialog->grab().toImage().convertToFormat(QImage::Format_RGB32)))
        problems << QStringLiteral("block %1: the screen shows the dialog otherwise than it is").arg(block);
    else
        labelsShown << dialog->labelText();

    // Nothing of a closed file dialog stays over the main window: the screen shows it as it
    // is drawn, but for the progress dialog over it (and a label that changed meanwhile).
    QWidget *window = f->window.get();
    const QRect underDialog(window->mapFromGlobal(dialog->frameGeometry().topLeft()), dialog->frameGeometry().size());
    const double otherwise = block == 1 ? shareShownOtherwise(window, underDialog) : 0.0;
    if (otherwise > 0.02)
        problems << QStringLiteral("block %1: %2 % of the main window shown otherwise than it is")
                        .arg(block)
                        .arg(otherwise * 100, 0, 'f', 1);

    // A click meanwhile is the user's, and is not taken.
    QTest::mouseClick(f->window->rightPanel->disconnectButton, Qt::LeftButton);
}

void tst_progress_on_screen::eachBlockOnTheScreen_data()
{
    QTest::addColumn<window_action>("act");
    // The bus operation that starts a block (a pattern): the screen is looked at right after it.
    QTest::addColumn<QString>("blockStart");
    QTest::addColumn<QStringList>("labels");  // the dialog's label at each block
    QTest::addColumn<QString>("outcome");

    const auto upgradeMenu = [](QAction *gui_class::*entry) {
        return window_action([entry](F &f, file_dialog_driver &driver, const QString &file) {
            // The controller's restart brings up its loader.
            f.bus.device(1).restartIntoLoader = true;
            driver.fileAnswers.enqueue({file, QString()});
            (f.window.get()->*entry)->trigger();
        });
    };
    const auto panelButton = [](QPushButton *right_panel_widget::*button) {
        return window_action([button](F &f, file_dialog_driver &, const QString &) {
            (f.window->rightPanel->*button)->click();
        });
    };
    const auto numbered = [](const char *text) {
        QStringList labels;
        for (int block = 1; block <= 3; ++block)
            labels << QString::fromLatin1(text).arg(block).arg(3);
        return labels;
    };
    QTest::newRow("firmware upgrade") << upgradeMenu(&gui_class::upgradeAction) << "^#1 bulk out \\d+ 0x15/"
                                      << numbered("Writing firmware block %1 of %2...") << "Upgrade successful!";
    QTest::newRow("firmware verification")
        << upgradeMenu(&gui_class::verifyAction) << "^#1 FIRMWARE_READ_BLOCK"
        << numbered("Verifying firmware block %1 of %2...") << "Verification successful!";
    QTest::newRow("configuration send") << panelButton(&right_panel_widget::sendConfButton) << "^#1 WRITE_BLOCK"
                                        << QStringList(38, "Sending configuration and data...")
                                        << "Config and data writing\n     successful!";
    // The read's dialog ends, and closes, with its 29th block of 34.
    QTest::newRow("configuration read") << panelButton(&right_panel_widget::readConfButton) << "^#1 bulk in"
                                        << QStringList(28, "Reading configuration...")
                                        << "Configuration reading\nsuccessful!";
}

// At the start of every block the screen shows the progress dialog as it is (so it was put
// on the screen and drawn before the first block, and is drawn anew with each), the main
// window without the file dialog closed before, and a click on the window changes nothing.
void tst_progress_on_screen::eachBlockOnTheScreen()
{
    QFETCH(window_action, act);
    QFETCH(QString, blockStart);
    const QRegularExpression startsBlock(blockStart);
    int block = 0;
    qsizetype seen = 0;
    f->bus.beforeOperation = [&] {
        // Before the operation that follows the one starting a block.
        const qsizetype done = f->bus.log.size();
        if (done == seen)
            return;
        seen = done;
        if (startsBlock.match(f->bus.log.last().text()).hasMatch() && progressDialog())
            inspect(++block);
    };
    file_dialog_driver driver;

    act(*f, driver, folder.filePath(QStringLiteral("firmware.upg")));
    f->bus.beforeOperation = nullptr;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QTEST(labelsShown, "labels");
    QFETCH(QString, outcome);
    QCOMPARE(driver.boxTexts(), QStringList{outcome});
    // The clicks on Disconnect were not taken, then or later.
    QTest::qWait(50);
    QVERIFY(f->controller->isConnected());
    QCOMPARE(f->window->rightPanel->statusLabel->text(), QStringLiteral("Connected"));
}

void tst_progress_on_screen::closedBoxGoneBeforeTheNextStep_data()
{
    QTest::addColumn<boxed_action>("act");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("nextStep");  // the bus operation that follows the box
    QTest::newRow("the send's restart")
        << boxed_action([](F &f, const QString &) { f.window->rightPanel->sendConfButton->click(); })
        << "Config and data writing\n     successful!" << "#1 RESTART v=0 i=0";
    QTest::newRow("the upgrade's return from the loader") << boxed_action([](F &f, const QString &file) {
        f.bus.device(1).restartIntoLoader = true;
        f.controller->upgradeFirmware(file);
    }) << "Upgrade successful!" << "#1 UNFREEZE v=0 i=0";
}

// A box answered with Return, as the user types it once the box is on the screen: when the
// operation goes on with a step that blocks (the controller's restart, its return from the
// loader), the screen already shows the window beneath as it is drawn, not the box.
void tst_progress_on_screen::closedBoxGoneBeforeTheNextStep()
{
    QFETCH(boxed_action, act);
    QFETCH(QString, box);
    widget_user_interaction real;
    user_interaction_interface *scripted = &userInteraction();
    installUserInteraction(&real);

    QWidget *window = f->window.get();
    QStringList answered;
    QRect boxArea;  // in the main window's coordinates
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !answered.isEmpty() || !shown->windowHandle() || !shown->windowHandle()->isExposed())
            return;
        // Answered once the screen shows it drawn.
        if (!imagesMatch(onScreen(shown).convertToFormat(QImage::Format_RGB32),
                         shown->grab().toImage().convertToFormat(QImage::Format_RGB32)))
            return;
        answered << shown->text();
        boxArea = QRect(window->mapFromGlobal(shown->frameGeometry().topLeft()), shown->frameGeometry().size())
                      .intersected(window->rect());
        QVERIFY(pressReturnThroughTheServer(shown));
    });
    answer.start(10);
    // The screen as the first bus operation after the answer finds it.
    qsizetype stepAt = -1;
    double shownOtherwise = -1;
    f->bus.beforeOperation = [&] {
        if (answered.isEmpty() || stepAt >= 0)
            return;
        stepAt = f->bus.log.size();
        const QImage seen = seenByAnotherClient(QRect(window->mapToGlobal(boxArea.topLeft()), boxArea.size()));
        const QImage drawn = window->grab(boxArea).toImage().convertToFormat(QImage::Format_RGB32);
        shownOtherwise = seen.size() == drawn.size() ? shareDiffering(seen, drawn) : 1.0;
    };

    act(*f, folder.filePath(QStringLiteral("firmware.upg")));
    f->bus.beforeOperation = nullptr;
    answer.stop();
    installUserInteraction(scripted);
    QCOMPARE(answered, QStringList{box});
    QVERIFY(!boxArea.isEmpty());
    QVERIFY(stepAt >= 0);
    QTEST(f->bus.logTexts(stepAt).value(0), "nextStep");
    QVERIFY2(shownOtherwise >= 0 && shownOtherwise < 0.02,
             qPrintable(QStringLiteral("%1 % of the box's place shown otherwise than the window is drawn")
                            .arg(shownOtherwise * 100, 0, 'f', 1)));
    QVERIFY(f->controller->isConnected());
}

void tst_progress_on_screen::clickDuringTheStepAfterABoxNotRunAfterwards_data()
{
    QTest::addColumn<boxed_action>("act");
    QTest::addColumn<QString>("box");
    QTest::addColumn<panel_button>("clicked");
    QTest::addColumn<click_moment>("moment");
    // The bus operations that the clicked button's operation makes (a pattern), and how many
    // the whole test sees of them.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("times");

    const auto firmware = [](void (kd620_controller_class::*operation)(QString)) {
        return boxed_action([operation](F &f, const QString &file) {
            f.bus.device(1).restartIntoLoader = true;
            (f.controller.get()->*operation)(file);
        });
    };
    for (const click_moment moment : {DuringTheStep, AsTheHoldEnds}) {
        const char *when = moment == AsTheHoldEnds ? ", handed over as the hold ends" : "";
        QTest::addRow("Send clicked during the send's restart%s", when)
            << boxed_action([](F &f, const QString &) { f.window->rightPanel->sendConfButton->click(); })
            << "Config and data writing\n     successful!" << &right_panel_widget::sendConfButton << moment
            << "^#1 WRITE_BLOCK" << 38;
        QTest::addRow("Read clicked during the upgrade's return from the loader%s", when)
            << firmware(&kd620_controller_class::upgradeFirmware) << "Upgrade successful!"
            << &right_panel_widget::readConfButton << moment << "^#1 READ_BLOCKS" << 0;
        QTest::addRow("Read clicked during the verification's return from the loader%s", when)
            << firmware(&kd620_controller_class::verifyFirmware) << "Verification successful!"
            << &right_panel_widget::readConfButton << moment << "^#1 READ_BLOCKS" << 0;
    }
}

// The user answers the operation's box with Return and clicks a button of the window
// through the X server, while the step that follows the box (the controller's restart, its
// return from the loader) blocks: as it begins, or so that the server hands the click over
// only as the step's hold on input ends. The click is dropped as one during a transfer is:
// it never runs, then or once the step is over.
void tst_progress_on_screen::clickDuringTheStepAfterABoxNotRunAfterwards()
{
    QFETCH(boxed_action, act);
    QFETCH(panel_button, clicked);
    QFETCH(click_moment, moment);
    QFETCH(QString, operation);
    QFETCH(QString, box);
    QPushButton *button = f->window->rightPanel->*clicked;
    // The button must not show the click pressed either (the send's own began with a press).
    std::unique_ptr<QSignalSpy> pressed;
    QStringList answered;
    const click_outcome outcome = actAndClick(act, moment, button, answered, [&] {
        pressed = std::make_unique<QSignalSpy>(button, &QAbstractButton::pressed);
    });

    QVERIFY(outcome.given);
    QVERIFY(outcome.settled);
    QTEST(int(f->bus.logTexts().filter(QRegularExpression(operation)).size()), "times");
    QVERIFY(pressed);
    QCOMPARE(pressed->size(), 0);
    QCOMPARE(answered, QStringList{box});
    QVERIFY(f->controller->isConnected());
    QVERIFY2(outcome.inTime, "the click did not come while the step held input");
}

void tst_progress_on_screen::answerBoxes(QTimer &answer, QStringList &answered, QPointer<QMessageBox> &lastAnswered)
{
    connect(&answer, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || shown == lastAnswered || !shown->windowHandle() || !shown->windowHandle()->isExposed()
            || !imagesMatch(onScreen(shown).convertToFormat(QImage::Format_RGB32),
                            shown->grab().toImage().convertToFormat(QImage::Format_RGB32)))
            return;
        lastAnswered = shown;
        answered << shown->text();
        QVERIFY(pressReturnThroughTheServer(shown));
    });
    answer.start(10);
}

tst_progress_on_screen::click_outcome tst_progress_on_screen::actAndClick(const boxed_action &act,
                                                                          click_moment moment, QWidget *target,
                                                                          QStringList &answered,
                                                                          const std::function<void()> &stepBegins)
{
    widget_user_interaction real;
    user_interaction_interface *scripted = &userInteraction();
    installUserInteraction(&real);
    QPointer<QMessageBox> lastAnswered;
    QTimer answer;
    answerBoxes(answer, answered, lastAnswered);

    click_outcome outcome;
    // The step begins with the first bus operation after the answer.
    bool stepBegun = false;
    f->bus.beforeOperation = [&] {
        if (answered.isEmpty() || stepBegun)
            return;
        stepBegun = true;
        if (stepBegins)
            stepBegins();
        if (moment == DuringTheStep)
            outcome.given = outcome.inTime = clickThroughTheServer(target);
    };
    std::unique_ptr<click_as_the_hold_ends> asTheHoldEnds;
    if (moment == AsTheHoldEnds)
        asTheHoldEnds = std::make_unique<click_as_the_hold_ends>(target, [&] { return stepBegun; });

    act(*f, folder.filePath(QStringLiteral("firmware.upg")));
    f->bus.beforeOperation = nullptr;
    if (asTheHoldEnds) {
        outcome.inTime = asTheHoldEnds->givenInTime();
        outcome.given = asTheHoldEnds->giveUnlessGiven();
        asTheHoldEnds.reset();
    }
    // Boxes are still answered: a click that runs now may ask its own.
    outcome.settled = runWhatTheServerHolds(f->window.get());
    answer.stop();
    installUserInteraction(scripted);
    return outcome;
}

void tst_progress_on_screen::clickDuringTheStepAfterABoxLeavesNoTrace_data()
{
    QTest::addColumn<boxed_action>("act");
    QTest::addColumn<QString>("box");
    QTest::addColumn<traced_widget>("clicked");
    QTest::addColumn<click_moment>("moment");
    // Keys typed once the step is over: before a click on the widget, and after it.
    QTest::addColumn<QStringList>("typed");

    for (const click_moment moment : {DuringTheStep, AsTheHoldEnds}) {
        const char *when = moment == AsTheHoldEnds ? ", handed over as the hold ends" : "";
        QTest::addRow("the Scenes page's Description field, during the send's restart%s", when)
            << boxed_action([](F &f, const QString &) { f.window->rightPanel->sendConfButton->click(); })
            << "Config and data writing\n     successful!"
            << traced_widget([](F &f) -> QWidget * { return f.window->scenePage->descEdit; }) << moment
            << QStringList{"ab", "cd"};
        QTest::addRow("the Scenes page's scene list, during the upgrade's return from the loader%s", when)
            << boxed_action([](F &f, const QString &file) {
                   f.bus.device(1).restartIntoLoader = true;
                   f.controller->upgradeFirmware(file);
               })
            << "Upgrade successful!"
            << traced_widget([](F &f) -> QWidget * { return f.window->scenePage->sceneTable; }) << moment
            << QStringList{"", ""};
    }
}

// The user answers the operation's box with Return and clicks a widget of the window
// through the X server, while the step that follows the box blocks: as it begins, or so that
// the server hands the click over only as the step's hold on input ends. Once all the server
// held has run, the click has left no trace: the widget never got the focus, its text and
// its selection stay, and what the user types then goes where the focus was before. Clicked
// then, the same widget takes the click and the keys at once.
void tst_progress_on_screen::clickDuringTheStepAfterABoxLeavesNoTrace()
{
    QFETCH(boxed_action, act);
    QFETCH(traced_widget, clicked);
    QFETCH(click_moment, moment);
    QFETCH(QStringList, typed);

    gui_class &window = *f->window;
    window.mainTabs()->setCurrentIndex(ScenesTab);
    QWidget *target = clicked(*f);
    window.scrollArea->ensureWidgetVisible(target);
    auto *table = qobject_cast<QTableWidget *>(target);
    auto *field = qobject_cast<QLineEdit *>(target);
    const int currentRow = table ? table->currentRow() : -1;
    const QString text = field ? field->text() : QString();
    const QString untouched = clickTrace(target);
    // Where the user's keys go before the operation, and should after it.
    QWidget *focused = window.rightPanel->sendConfButton;
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    bool targetFocused = false;
    QObject focusWatch;
    connect(qApp, &QApplication::focusChanged, &focusWatch,
            [&](QWidget *, QWidget *now) { targetFocused |= now == target; });

    QStringList answered;
    const click_outcome outcome = actAndClick(act, moment, target, answered);
    QVERIFY(outcome.given);
    QVERIFY(outcome.settled);
    QFETCH(QString, box);
    QCOMPARE(answered, QStringList{box});

    // Everything the server held has run, the click among it. The window may not be active
    // again yet (the box's closing gave the focus back through the server): the widget its
    // keys go to is the one it holds for them.
    QCOMPARE(window.focusWidget(), focused);
    QVERIFY(!targetFocused);
    QCOMPARE(clickTrace(target), untouched);
    QVERIFY2(outcome.inTime, "the click did not come while the step held input");
    // Typed now, keys go where the focus was; clicked now, the widget takes the focus, and
    // the keys typed after. The server hands the program its input in order: once the
    // click has run, what was typed before it has too.
    QVERIFY(typeThroughTheServer(&window, typed.value(0)));
    QVERIFY(clickThroughTheServer(target));
    QVERIFY(typeThroughTheServer(&window, typed.value(1)));
    QTRY_VERIFY(target->hasFocus());
    if (table)
        QTRY_VERIFY(table->currentRow() != currentRow);
    if (field) {
        QTRY_VERIFY(field->text().contains(typed.value(1)));
        QCOMPARE(QString(field->text()).remove(typed.value(1)), text);
    }
    QVERIFY(f->controller->isConnected());
}

QTEST_MAIN(tst_progress_on_screen)
#include "tst_progress_on_screen.moc"
