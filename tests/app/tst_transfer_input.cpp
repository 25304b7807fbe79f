// What the user does while the whole configuration travels stays out of the transfer: the
// real widgets (progress dialog, message boxes, the right panel of the main window) over
// the simulated controller. A click or a clock tick that falls due in the middle of a send
// or a read must leave the controller's request log that of one undisturbed transfer.
#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "app/widget_user_interaction.h"
#include "link/kd620_controller_class.h"
#include "model/image_layout.h"
#include "tests/sim/sim_config_memory_engine.h"
#include "tests/support/box_answerer.h"
#include "tests/support/configuration_fixture.h"
#include "link/reconnectDialog.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/upgrade_file_builder.h"
#include "tests/support/user_clicks.h"
#include "tests/support/window_activation.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace image_layout;

const QString sendOk = QStringLiteral("Config and data writing\n     successful!");
const QString readOk = QStringLiteral("Configuration reading\nsuccessful!");

enum disturbance_kind { PostedClick, WindowSystemClick, ClockDue };

// What the user does in the middle of the transfer.
struct disturbance {
    disturbance_kind kind = PostedClick;
    QString button;  // the right panel's button, for the clicks
};

QPushButton *panelButton(gui_class &window, const QString &name)
{
    right_panel_widget &panel = *window.rightPanel;
    if (name == QLatin1String("send"))
        return panel.sendConfButton;
    if (name == QLatin1String("read"))
        return panel.readConfButton;
    if (name == QLatin1String("disconnect"))
        return panel.disconnectButton;
    if (name == QLatin1String("restart"))
        return panel.resetButton;
    return panel.connectButton;
}

// The log of a send without the clock reads the timer may slip in between two complete
// block cycles (right after a block's frame and the poll that saw it done). A clock read
// anywhere else stays.
QStringList withoutClockReadsBetweenBlocks(QStringList log)
{
    for (int i = int(log.size()) - 1; i >= 3; --i) {
        if (log[i].contains(QLatin1String("READ_CLOCK")) && log[i - 1].contains(QLatin1String("STATUS"))
            && log[i - 2].contains(QLatin1String("STATUS")) && log[i - 3].contains(QLatin1String("bulk out"))) {
            log.removeAt(i);
            log.removeAt(i - 1);
        }
    }
    return log;
}

// What one transfer did.
struct transfer_record {
    QStringList log;         // the controller's request log, from the click until it returned
    QStringList afterwards;  // what reached the controller once events ran again
    QStringList boxes;       // the boxes the user answered
    QStringList clicksRefused;
    QByteArray image;        // the program's configuration image afterwards
    QByteArray memory;       // the controller's configuration memory afterwards
    int clockReads = 0;
    QStringList problems;    // protocol problems the simulated controller saw
};

QByteArray bytes(const u8 *data)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(ImageSize));
}

// Starts an operation in the connected window that shows a box and then blocks.
using boxed_operation = std::function<void(main_window_fixture &, const QString &upgradeFile)>;

// The widget that has the focus, by what it shows.
QString focusName(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("none");
}

// The cursor the program shows over its windows: "busy" or "normal".
QString cursorShown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor ? QStringLiteral("busy") : QStringLiteral("normal");
}

} // namespace

Q_DECLARE_METATYPE(boxed_operation)

namespace {

// A window with the widgets a click or a key can leave a trace on: the focus, a button shown
// pressed, a row or a word selected, a text typed.
struct traced_window {
    traced_window()
    {
        for (QWidget *w : std::initializer_list<QWidget *>{focused, field, button, table, level})
            layout->addWidget(w);
        focused->setObjectName(QStringLiteral("focused"));
        field->setObjectName(QStringLiteral("field"));
        button->setObjectName(QStringLiteral("button"));
        table->setObjectName(QStringLiteral("table"));
        level->setObjectName(QStringLiteral("level"));
        field->setText(QStringLiteral("Wash blue"));
        level->setRange(0, 255);
        level->setValue(128);
        table->setRowCount(3);
        table->setColumnCount(1);
        table->setCurrentCell(0, 0);
        QObject::connect(button, &QAbstractButton::pressed, [this] { ++presses; });
    }

    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    QLineEdit *focused = new QLineEdit;
    QLineEdit *field = new QLineEdit;
    QPushButton *button = new QPushButton(QStringLiteral("Read"));
    QTableWidget *table = new QTableWidget;
    QSpinBox *level = new QSpinBox;  // a channel's level, as the scene pages show one
    int presses = 0;  // of the button, shown pressed each time

    // Everything input may have changed.
    QString trace() const
    {
        QWidget *focus = QApplication::focusWidget();
        return QStringLiteral("focus %1, button pressed %2 times, current row %3, %4 cells selected, "
                              "field \"%5\" with \"%6\" selected, focused field \"%7\", level %8")
            .arg(focus ? focus->objectName() : QStringLiteral("none"))
            .arg(presses)
            .arg(table->currentRow())
            .arg(table->selectionModel()->selectedIndexes().size())
            .arg(field->text(), field->selectedText(), focused->text())
            .arg(level->value());
    }
};

// The middle of a widget in its window's coordinates, where the window system's click comes.
QPoint inWindow(QWidget *widget, QPoint at = QPoint())
{
    return widget->mapTo(widget->window(), at.isNull() ? widget->rect().center() : at);
}

// The mouse wheel turned a notch away from the user over a point of a window, as the window
// system hands it to Qt.
void turnWheel(QWindow *window, QPoint at)
{
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered as QtTest delivers the window system's keys and clicks to a widget:
    // spontaneous, which sendEvent() would make it not.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(window, &wheel);
}

// Input the window system hands to the traced window.
using window_input = std::function<void(traced_window &)>;

} // namespace

Q_DECLARE_METATYPE(window_input)

class tst_transfer_input : public QObject
{
    Q_OBJECT

private slots:
    void clicksReachThePanelOutsideATransfer();
    void disturbedTransfer_data();
    void disturbedTransfer();
    void readHoldsTheLinkAndItsDialogClosesAtItsEnd();
    void heldInputReachesOnlyTheBoxesOfTheTransfer();
    void heldWindowSystemInputLeavesNoTrace_data();
    void heldWindowSystemInputLeavesNoTrace();
    void inputDuringTheStepAfterABoxIsDropped_data();
    void inputDuringTheStepAfterABoxIsDropped();

private:
    // Connects through the panel, then clicks "Send config to KD625" (a populated
    // configuration) or "Read config from KD625" (the controller holds one); `during`
    // runs once, inside the transfer, when the controller is in the middle of block 10.
    transfer_record runTransfer(bool sending, const std::function<void(gui_class &)> &during);
};

transfer_record tst_transfer_input::runTransfer(bool sending, const std::function<void(gui_class &)> &during)
{
    transfer_record record;
    auto f = std::make_unique<main_window_fixture>();
    widget_user_interaction widgets;
    installUserInteraction(&widgets);
    gui_class &window = *f->window;
    kd620_controller_class &c = *f->controller;
    sim_config_memory_engine &memory = *f->bus.device(1).findEngine<sim_config_memory_engine>();
    window.clockTimer->stop();  // ticks come only when a test makes them due
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        record.problems << QStringLiteral("the main window was never shown");
    box_answerer answerer;

    window.rightPanel->connectButton->click();
    if (sending) {
        populateConfiguration(c);
    } else {
        populateConfiguration(c);
        c.packStores();
        memory.memory = bytes(c.confData);
        c.ClearConfig();
    }
    f->bus.clearLog();
    answerer.texts.clear();

    // Block 10's cycle: the send has announced it, the read has polled for it.
    const QString inBlock10 = sending ? QStringLiteral("WRITE_BLOCK") : QStringLiteral("bulk in");
    int seen = 0;
    bool done = !during;
    f->bus.beforeOperation = [&] {
        if (done || f->bus.log.isEmpty())
            return;
        if (f->bus.log.last().what.startsWith(inBlock10) && ++seen == 10) {
            done = true;
            during(window);
        }
    };
    QTest::mouseClick(sending ? window.rightPanel->sendConfButton : window.rightPanel->readConfButton,
                      Qt::LeftButton);
    record.log = f->bus.logTexts();
    f->bus.beforeOperation = nullptr;
    window.clockTimer->stop();

    // Whatever still waits runs now; nothing of it may reach the controller.
    const int logged = int(f->bus.log.size());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    record.afterwards = f->bus.logTexts(logged);

    record.boxes = answerer.texts;
    record.clicksRefused = answerer.clicksRefused;
    record.clockReads = int(record.log.filter(QStringLiteral("READ_CLOCK")).size());
    record.image = bytes(c.confData);
    record.memory = memory.memory;
    record.problems += main_window_fixture::tearDown(f);
    installUserInteraction(nullptr);
    return record;
}

// The test's ways of clicking reach the panel when no transfer runs, so that nothing
// reaching it during one means the click was held off.
void tst_transfer_input::clicksReachThePanelOutsideATransfer()
{
    main_window_fixture f;
    widget_user_interaction widgets;
    installUserInteraction(&widgets);
    gui_class &window = *f.window;
    window.clockTimer->stop();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.rightPanel->connectButton->click();
    QVERIFY(f.controller->isConnected());

    QPushButton *normal = window.rightPanel->normalModeButton;
    QSignalSpy clicked(normal, &QAbstractButton::clicked);
    postClick(normal);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(clicked.size(), 1);
    windowSystemClick(window, normal);
    QCOMPARE(clicked.size(), 2);
    installUserInteraction(nullptr);
}

void tst_transfer_input::disturbedTransfer_data()
{
    QTest::addColumn<bool>("sending");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");

    QTest::newRow("send, a queued click on Read") << true << int(PostedClick) << "read";
    QTest::newRow("send, a queued click on Send") << true << int(PostedClick) << "send";
    QTest::newRow("send, a queued click on Disconnect") << true << int(PostedClick) << "disconnect";
    QTest::newRow("send, a click on Read from the window system") << true << int(WindowSystemClick) << "read";
    QTest::newRow("send, the clock falls due") << true << int(ClockDue) << "";
    QTest::newRow("read, a queued click on Send") << false << int(PostedClick) << "send";
    QTest::newRow("read, a queued click on Read") << false << int(PostedClick) << "read";
    QTest::newRow("read, a queued click on Disconnect") << false << int(PostedClick) << "disconnect";
    QTest::newRow("read, a click on Send from the window system") << false << int(WindowSystemClick) << "send";
    QTest::newRow("read, the clock falls due") << false << int(ClockDue) << "";
}

void tst_transfer_input::disturbedTransfer()
{
    QFETCH(bool, sending);
    QFETCH(int, kind);
    QFETCH(QString, button);

    const transfer_record undisturbed = runTransfer(sending, nullptr);
    QVERIFY2(undisturbed.problems.isEmpty(), qPrintable(undisturbed.problems.join('\n')));
    QCOMPARE(undisturbed.boxes, QStringList{sending ? sendOk : readOk});
    QCOMPARE(undisturbed.clockReads, 0);

    const transfer_record disturbed = runTransfer(sending, [&](gui_class &window) {
        switch (disturbance_kind(kind)) {
        case PostedClick:
            postClick(panelButton(window, button));
            break;
        case WindowSystemClick:
            windowSystemClick(window, panelButton(window, button));
            break;
        case ClockDue:
            window.controller->clockRereadCounter = 10;  // read over USB at the next tick
            window.clockTimer->start(0);
            break;
        }
    });
    QVERIFY2(disturbed.problems.isEmpty(), qPrintable(disturbed.problems.join('\n')));
    QCOMPARE(disturbed.clicksRefused, QStringList());
    QCOMPARE(disturbed.boxes, undisturbed.boxes);
    // A send lets the clock ask between two block cycles, a read nowhere.
    QCOMPARE(sending ? withoutClockReadsBetweenBlocks(disturbed.log) : disturbed.log, undisturbed.log);
    if (kind == ClockDue && sending)
        QCOMPARE(disturbed.clockReads, 1);
    QCOMPARE(disturbed.afterwards, QStringList());
    QVERIFY(disturbed.image == undisturbed.image);
    QVERIFY(disturbed.memory == undisturbed.memory);
    // Sent or read, the configuration is the same on both sides where both travel:
    // 0x2000..0x5FFF and from 0x10000 on.
    QVERIFY(disturbed.memory.mid(0x2000, 0x4000) == disturbed.image.mid(0x2000, 0x4000));
    QVERIFY(disturbed.memory.mid(0x10000) == disturbed.image.mid(0x10000));
}

// The read's progress dialog has no parent and is not modal; it closes at its 29th block
// and stays closed for the last five. What runs while the blocks come in (the window system
// drawing the dialog) finds the link held: nothing asks the controller between two frames.
void tst_transfer_input::readHoldsTheLinkAndItsDialogClosesAtItsEnd()
{
    main_window_fixture f;
    widget_user_interaction widgets;
    installUserInteraction(&widgets);
    gui_class &window = *f.window;
    window.clockTimer->stop();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box_answerer answerer;
    window.rightPanel->connectButton->click();
    QVERIFY(f.controller->isConnected());

    QStringList dialogStates;  // after each block read: "28 shown" or "29 closed"
    QString label;
    bool modalOrOwned = false;
    int blocksRead = 0;
    bool zeroTimerFired = false;
    bool linkHeldWhenItFired = false;
    f.bus.beforeOperation = [&] {
        if (f.bus.log.isEmpty() || !f.bus.log.last().what.startsWith(QLatin1String("bulk in")))
            return;
        if (++blocksRead == 1) {
            QTimer::singleShot(0, [&] {
                zeroTimerFired = true;
                linkHeldWhenItFired = f.controller->transferHoldsLink();
            });
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QProgressDialog *>(w)) {
                dialogStates << QStringLiteral("%1 %2").arg(blocksRead).arg(dialog->isVisible() ? "shown" : "closed");
                label = dialog->labelText();
                modalOrOwned = modalOrOwned || dialog->isModal() || dialog->parentWidget();
            }
        }
    };
    window.rightPanel->readConfButton->click();
    f.bus.beforeOperation = nullptr;

    QCOMPARE(answerer.texts, QStringList{readOk});
    QVERIFY(zeroTimerFired);
    QVERIFY(linkHeldWhenItFired);
    QStringList expected;
    for (int block = 1; block <= 33; ++block)
        expected << QStringLiteral("%1 %2").arg(block).arg(block < 29 ? "shown" : "closed");
    QCOMPARE(dialogStates, expected);
    QCOMPARE(label, QStringLiteral("Reading configuration..."));
    QVERIFY(!modalOrOwned);
    installUserInteraction(nullptr);
}

// While input is held, clicks reach no window but the modal boxes opened since; the
// window system's request to close a window is refused. Released, clicks pass again.
void tst_transfer_input::heldInputReachesOnlyTheBoxesOfTheTransfer()
{
    widget_user_interaction widgets;
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Read"), &window);
    button->setGeometry(10, 10, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    widgets.holdUserInput();
    widgets.holdUserInput();  // holds nest
    postClick(button);
    QCoreApplication::sendPostedEvents();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicked.size(), 0);
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window.windowHandle(), &close);
    QVERIFY(window.isVisible());
    // The program's own closing of a window comes to it the same way, and closes it.
    QWidget closedByTheProgram;
    closedByTheProgram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&closedByTheProgram));
    QVERIFY(closedByTheProgram.close());
    QVERIFY(!closedByTheProgram.isVisible());

    // A box of the transfer takes the window system's click, where it comes to the box's
    // window. One that did not take it is answered No, so the test goes on.
    message_request question;
    question.icon = message_icon::Question;
    question.text = QStringLiteral("Restart KD625?");
    question.buttons = message_button::Yes | message_button::No;
    question.defaultButton = message_button::No;
    question.parent = dialog_parent::None;
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, yes->mapTo(box, yes->rect().center()));
        if (box->isVisible())
            box->button(QMessageBox::No)->click();
    });
    QCOMPARE(widgets.showMessage(question), int(message_button::Yes));

    // A box of the transfer takes the user's click, and a click queued before it is dropped.
    box_answerer answerer;
    postClick(button);
    message_request request;
    request.text = QStringLiteral("Configuration reading\nsuccessful!");
    request.parent = dialog_parent::None;
    QCOMPARE(widgets.showMessage(request), int(message_button::Ok));
    QCOMPARE(answerer.clicksRefused, QStringList());
    QCOMPARE(answerer.texts, QStringList{request.text});
    QCOMPARE(clicked.size(), 0);

    widgets.releaseUserInput();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.size(), 0);
    widgets.releaseUserInput();
    QTest::mouseClick(button, Qt::LeftButton);
    postClick(button);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(clicked.size(), 2);
}

void tst_transfer_input::heldWindowSystemInputLeavesNoTrace_data()
{
    QTest::addColumn<window_input>("input");

    QTest::newRow("a click on a text field") << window_input([](traced_window &w) {
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(w.field));
    });
    QTest::newRow("a double click on a word") << window_input([](traced_window &w) {
        QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           inWindow(w.field, QPoint(10, w.field->height() / 2)));
    });
    QTest::newRow("a click on a button") << window_input([](traced_window &w) {
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(w.button));
    });
    QTest::newRow("a click on a table's row") << window_input([](traced_window &w) {
        const QPoint at = w.table->viewport()->mapTo(&w.window, QPoint(10, w.table->rowViewportPosition(2) + 5));
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    });
    QTest::newRow("keys typed") << window_input([](traced_window &w) {
        for (char key : {'a', 'b'})
            QTest::keyClick(w.window.windowHandle(), key);
    });
    QTest::newRow("Tab") << window_input([](traced_window &w) {
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Tab);
    });
    QTest::newRow("the wheel over a level") << window_input([](traced_window &w) {
        turnWheel(w.window.windowHandle(), inWindow(w.level));
    });
}

// The window system's input during a hold is dropped where it comes to the window, before
// Qt acts on it for a widget: the focus stays where it was, no button shows pressed, nothing
// is selected or typed. Released, the same input acts, so that it could have.
void tst_transfer_input::heldWindowSystemInputLeavesNoTrace()
{
    QFETCH(window_input, input);
    widget_user_interaction widgets;
    traced_window w;
    QVERIFY(showActive(&w.window));
    w.focused->setFocus();
    const QString untouched = w.trace();

    // Compared once both holds are released: a hold left behind by a failed comparison
    // would keep the busy cursor up for the tests after this one.
    widgets.holdUserInput();
    widgets.holdUserInput();  // holds nest
    input(w);
    const QString held = w.trace();
    widgets.releaseUserInput();
    input(w);
    const QString stillHeld = w.trace();
    widgets.releaseUserInput();
    QCOMPARE(held, untouched);
    QCOMPARE(stillHeld, untouched);
    QCOMPARE(w.trace(), untouched);

    input(w);
    QVERIFY2(w.trace() != untouched, qPrintable(w.trace()));
}

void tst_transfer_input::inputDuringTheStepAfterABoxIsDropped_data()
{
    QTest::addColumn<boxed_operation>("start");
    QTest::addColumn<QString>("button");          // clicked while the step after the first box blocks
    QTest::addColumn<QStringList>("answered");    // the boxes and dialogs answered, in order

    const auto click = [](const char *name) {
        return boxed_operation([name](main_window_fixture &f, const QString &) {
            QTest::mouseClick(panelButton(*f.window, QLatin1String(name)), Qt::LeftButton);
        });
    };
    QTest::newRow("the send's restart") << click("send") << "send" << QStringList{sendOk};
    QTest::newRow("the upgrade's return from the loader")
        << boxed_operation([](main_window_fixture &f, const QString &file) {
               f.bus.device(1).restartIntoLoader = true;
               f.controller->upgradeFirmware(file);
           })
        << "read" << QStringList{QStringLiteral("Upgrade successful!")};
    // The controller stays in its loader: the panel's restart fails, then connects again.
    QTest::newRow("the reconnect after a failed restart")
        << boxed_operation([click](main_window_fixture &f, const QString &file) {
               f.bus.device(1).restartLoaderMs = -1;
               click("restart")(f, file);
           })
        << "restart" << QStringList{QStringLiteral("Restart failed!")};
    // The controller connected is gone, another one is attached: Connect asks, the user
    // changes to the other one, which is connected.
    QTest::newRow("the connect after the reconnect dialog")
        << boxed_operation([click](main_window_fixture &f, const QString &file) {
               f.bus.addDevice(QStringLiteral("005F0000-0002"));
               click("disconnect")(f, file);
               f.bus.device(1).vanish();
               click("connect")(f, file);
           })
        << "disconnect" << QStringList{QStringLiteral("reconnect dialog")};
}

// A box is answered, and the operation goes on with a step that blocks (a restart, the
// return from the loader, the search for a controller): a click meanwhile waits in the
// queue, as the window runs no events, or comes through the window. It is dropped, as one
// during a transfer is, and never runs, then or once the operation is over, nor moves the
// focus. The window shows it is busy during the step,
// not while a box waits for its answer.
void tst_transfer_input::inputDuringTheStepAfterABoxIsDropped()
{
    QFETCH(boxed_operation, start);
    QFETCH(QString, button);
    QTemporaryDir folder;
    const QString upgradeFile = folder.filePath(QStringLiteral("firmware.upg"));
    upgrade_file_builder file;
    file.setBlock(1, upgrade_file_builder::pattern(1, 0x100));
    QVERIFY(file.write(upgradeFile));

    auto f = std::make_unique<main_window_fixture>();
    widget_user_interaction widgets;
    installUserInteraction(&widgets);
    gui_class &window = *f->window;
    window.clockTimer->stop();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.rightPanel->connectButton->click();
    QVERIFY(f->controller->isConnected());

    // A box is answered with its default button, the reconnect dialog with Change.
    QStringList answered;
    QStringList cursorsOverBoxes;
    QPointer<QWidget> lastAnswered;
    QTimer answering;
    answering.setInterval(0);
    connect(&answering, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == lastAnswered || !modal->isVisible())
            return;
        lastAnswered = modal;
        cursorsOverBoxes << cursorShown();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            answered << box->text();
            QTest::mouseClick(box->defaultButton() ? box->defaultButton() : box->buttons().value(0), Qt::LeftButton);
        } else if (auto *dialog = qobject_cast<reconnectDialog *>(modal)) {
            answered << QStringLiteral("reconnect dialog");
            QTest::mouseClick(dialog->changeButton, Qt::LeftButton);
        }
    });
    answering.start();
    // The click comes with the first bus operation after the first answer, queued in Qt and
    // through the window; the button must not take the focus from the one that started
    // the operation.
    QString cursorAtClick;
    QString focusedAtClick;
    f->bus.beforeOperation = [&] {
        if (answered.isEmpty() || !cursorAtClick.isEmpty())
            return;
        cursorAtClick = cursorShown();
        focusedAtClick = focusName(window.focusWidget());
        postClick(panelButton(window, button));
        windowSystemClick(window, panelButton(window, button));
    };

    start(*f, upgradeFile);
    f->bus.beforeOperation = nullptr;
    const QString cursorAfter = cursorShown();
    const QString focusedAfter = focusName(window.focusWidget());
    // Whatever still waits runs now; nothing of it may reach the controller.
    const qsizetype logged = f->bus.log.size();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QStringList afterwards = f->bus.logTexts(logged);
    answering.stop();
    const bool connected = f->controller->isConnected();
    const QStringList problems = main_window_fixture::tearDown(f);
    installUserInteraction(nullptr);

    QTEST(answered, "answered");
    QCOMPARE(afterwards, QStringList());
    QVERIFY(connected);
    QCOMPARE(cursorsOverBoxes, QStringList(answered.size(), QStringLiteral("normal")));
    QCOMPARE(cursorAtClick, QStringLiteral("busy"));
    QCOMPARE(cursorAfter, QStringLiteral("normal"));
    QCOMPARE(focusedAfter, focusedAtClick);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QTEST_MAIN(tst_transfer_input)
#include "tst_transfer_input.moc"
