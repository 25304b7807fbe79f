/*
 * Checks the reconnect dialog two ways. Built directly, it is checked for its layout, texts and
 * default button. Opened for real, it comes from a simulated connect whose wanted controller is
 * not on the bus. For the second way, a test queues one answer per expected dialog with
 * answerDialogs and then calls setConnection. whenDialogOpens polls from zero-delay timers inside
 * the dialog's own event loop, records the serial numbers each dialog lists and hands it the next
 * answer. cleanup fails a test that left answers unused, met a dialog with no answer, or left a
 * modal window open.
 */
#include "app/widget_user_interaction.h"
#include "link/reconnectDialog.h"
#include "tests/sim/sim_link_fixture.h"
#include "tests/support/window_activation.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The tests always want serialA and put only B, C or both on the bus, so the connect never finds
// its controller and must show the dialog.
const QString serialA = QStringLiteral("005F0000-0001");
const QString serialB = QStringLiteral("005F0000-0002");
const QString serialC = QStringLiteral("005F0000-0003");

using dialog_answer = std::function<void(reconnectDialog *)>;

} // namespace

// The connect shows the real dialog through the application's user interaction; the test
// answers it from the event loop the dialog runs.
class tst_reconnect_dialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutAndTexts();
    void withoutMainWindow();
    void changeToTheSecondController();
    void retrySearchesAgain();
    void enterPressesCancel();
    void closingTheWindowCancels();

private:
    // Answers the reconnect dialogs the connect opens, in order.
    void answerDialogs(QList<dialog_answer> answers);
    void whenDialogOpens();

    std::unique_ptr<sim_link_fixture> f;
    std::unique_ptr<widget_user_interaction> widgets;
    std::unique_ptr<QWidget> window;
    QList<dialog_answer> pending;
    QList<QStringList> shown;  // the serial numbers each dialog listed
    QPointer<reconnectDialog> answered;  // the dialog open now, once answered
    // Bumped by each init; a queued poll carries the value it was made with and does nothing once
    // a later test has begun.
    int testSession = 0;
    int dialogsSeen = 0;
    int unexpectedDialogs = 0;
    // Polls since the last dialog was answered; capped at 1000 so that waiting for a dialog that
    // never comes stops instead of re-arming forever.
    int polls = 0;
};

void tst_reconnect_dialog::init()
{
    f = std::make_unique<sim_link_fixture>();
    widgets = std::make_unique<widget_user_interaction>();
    installUserInteraction(widgets.get());
    window = std::make_unique<QWidget>();
    window->setGeometry(100, 60, 801, 601);
    window->show();
    mainWindow = window.get();
    pending.clear();
    shown.clear();
    ++testSession;
    dialogsSeen = 0;
    unexpectedDialogs = 0;
    polls = 0;
}

void tst_reconnect_dialog::cleanup()
{
    // Read before anything is destroyed, since deleting the main window would also delete a dialog
    // parented to it and hide one left open.
    const bool modalLeft = QApplication::activeModalWidget() != nullptr;
    // Tear down first, so that a failed check leaves nothing behind for the next test.
    mainWindow = nullptr;
    window.reset();
    f.reset();  // the scripted interaction it holds uninstalls every interaction
    widgets.reset();
    QVERIFY(pending.isEmpty());
    QCOMPARE(unexpectedDialogs, 0);
    QVERIFY(!modalLeft);
}

void tst_reconnect_dialog::answerDialogs(QList<dialog_answer> answers)
{
    pending = std::move(answers);
    whenDialogOpens();
}

void tst_reconnect_dialog::whenDialogOpens()
{
    // A zero-delay timer runs on the next pass of whichever event loop is spinning; while
    // setConnection waits on the dialog, that is the dialog's own exec loop.
    QTimer::singleShot(0, this, [this, session = testSession] {
        if (session != testSession)
            return;  // left over from an earlier test
        auto *dialog = qobject_cast<reconnectDialog *>(QApplication::activeModalWidget());
        // The dialog just answered can still be the active modal widget until its loop returns;
        // comparing with answered keeps it from a second answer, and once it is deleted the
        // QPointer reads null.
        if (!dialog || dialog == answered) {
            if (++polls < 1000)  // never wait for a dialog that does not come
                whenDialogOpens();
            return;
        }
        answered = dialog;
        polls = 0;
        ++dialogsSeen;
        QStringList items;
        for (int i = 0; i < dialog->serialCombo->count(); ++i)
            items << dialog->serialCombo->itemText(i);
        shown << items;
        // Watch for the connect's next dialog (after Retry or Change) too.
        whenDialogOpens();
        // With no answer queued the dialog is still rejected, so the connect returns and cleanup
        // reports the extra dialog instead of the test hanging.
        if (pending.isEmpty()) {
            ++unexpectedDialogs;
            dialog->reject();
            return;
        }
        // The answer runs inside the dialog's loop and may end it; the poll queued just above then
        // finds the connect's next dialog, if any.
        pending.takeFirst()(dialog);
    });
}

void tst_reconnect_dialog::layoutAndTexts()
{
    reconnectDialog dialog({serialB, serialC}, window.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Device not connected!"));
    // Centred on the main window (its frame position) with integer halves of 801 x 601.
    QCOMPARE(dialog.geometry(), QRect(window->x() + 400 - 180, window->y() + 300 - 50, 360, 140));
    QCOMPARE(dialog.parentWidget(), window.get());
    QCOMPARE(dialog.messageLabel->text(), QStringLiteral("Previously connected controller is no longer available!\n"
                                                         "Retry or choose another device to connect."));
    QVERIFY(dialog.messageLabel->alignment() & Qt::AlignHCenter);
    QCOMPARE(dialog.messageLabel->geometry(), QRect(10, 20, 340, 40));  // the dialog's width less a margin
    QCOMPARE(dialog.serialCombo->geometry(), QRect(120, 60, 120, 24));
    QCOMPARE(dialog.serialCombo->count(), 2);
    QCOMPARE(dialog.serialCombo->itemText(0), serialB);
    QCOMPARE(dialog.serialCombo->itemText(1), serialC);
    QCOMPARE(dialog.retryButton->text(), QStringLiteral("Retry"));
    // The three 80-pixel buttons leave equal 30-pixel gaps at both ends: 30, 30 + 80 + 30 = 140,
    // 140 + 110 = 250, and 250 + 80 + 30 = 360, the dialog's width.
    QCOMPARE(dialog.retryButton->geometry(), QRect(30, 100, 80, 24));
    QCOMPARE(dialog.changeButton->text(), QStringLiteral("Change"));
    QCOMPARE(dialog.changeButton->geometry(), QRect(140, 100, 80, 24));
    QCOMPARE(dialog.cancelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.cancelButton->geometry(), QRect(250, 100, 80, 24));
    // Cancel as the only default button is what makes Return cancel the dialog in
    // enterPressesCancel.
    QVERIFY(dialog.cancelButton->isDefault());
    QVERIFY(!dialog.retryButton->isDefault());
    QVERIFY(!dialog.changeButton->isDefault());
}

void tst_reconnect_dialog::withoutMainWindow()
{
    // With no parent there is nothing to centre on, yet the size stays the fixed 360 x 140.
    reconnectDialog dialog({serialB}, nullptr);
    QCOMPARE(dialog.size(), QSize(360, 140));
    QVERIFY(!dialog.parentWidget());
}

void tst_reconnect_dialog::changeToTheSecondController()
{
    f->bus.addDevice(serialB);
    f->bus.addDevice(serialC);
    f->controller->usbDevice.setSerialNumber(serialA);
    QWidget *parentSeen = nullptr;
    answerDialogs({[&parentSeen](reconnectDialog *d) {
        parentSeen = d->parentWidget();
        // Index 1 is serialC, the second of the two serials the dialog is expected to list.
        d->serialCombo->setCurrentIndex(1);
        QTest::mouseClick(d->changeButton, Qt::LeftButton);
    }});

    f->controller->setConnection(true);
    QCOMPARE(dialogsSeen, 1);
    QCOMPARE(shown, QList<QStringList>{QStringList({serialB, serialC})});
    QCOMPARE(parentSeen, window.get());
    QVERIFY(f->controller->isConnected());
    QCOMPARE(f->controller->usbDevice.serialNumber, serialC);
    // The text shows serialC without its two leading zeros.
    QCOMPARE(f->controller->serialText(), QStringLiteral("S/N 5F0000-0003"));
    QCOMPARE(f->statusSignals, QList<bool>{true});
    // The chosen controller is the one wanted from now on: after a disconnect it is found again.
    f->controller->setConnection(false);
    f->reset();
    f->controller->setConnection(true);
    QCOMPARE(f->controller->usbDevice.serialNumber, serialC);
    QCOMPARE(f->statusSignals, QList<bool>{true});
    QCOMPARE(dialogsSeen, 1);
}

void tst_reconnect_dialog::retrySearchesAgain()
{
    f->bus.addDevice(serialB);
    f->controller->usbDevice.setSerialNumber(serialA);
    // Retry makes the connect list the bus again; A is still absent, so a second dialog opens and
    // the second answer cancels it.
    answerDialogs({[](reconnectDialog *d) { QTest::mouseClick(d->retryButton, Qt::LeftButton); },
                   [](reconnectDialog *d) { QTest::mouseClick(d->cancelButton, Qt::LeftButton); }});

    f->controller->setConnection(true);
    QCOMPARE(dialogsSeen, 2);
    // Two list requests: the first search and the one Retry started.
    QCOMPARE(f->bus.logTexts().count(QStringLiteral("list")), 2);
    QCOMPARE(f->controller->usbDevice.serialNumber, serialA);
    QVERIFY(!f->controller->isConnected());
    QCOMPARE(f->statusSignals, QList<bool>{false});
}

void tst_reconnect_dialog::enterPressesCancel()
{
    f->bus.addDevice(serialB);
    f->controller->usbDevice.setSerialNumber(serialA);
    bool comboFocused = false;
    answerDialogs({[&comboFocused](reconnectDialog *d) {
        // makeActive gives the dialog keyboard focus so the key press reaches it; focus should
        // start on the combo box, and Return there triggers the default Cancel rather than Change.
        comboFocused = makeActive(d) && QApplication::focusWidget() == d->serialCombo;
        QTest::keyClick(d->serialCombo, Qt::Key_Return);
    }});

    f->controller->setConnection(true);
    QCOMPARE(dialogsSeen, 1);
    QVERIFY(comboFocused);
    QVERIFY(!f->controller->isConnected());
    QCOMPARE(f->controller->usbDevice.serialNumber, serialA);
    QCOMPARE(f->bus.logTexts().count(QStringLiteral("list")), 1);
    QCOMPARE(f->statusSignals, QList<bool>{false});
}

void tst_reconnect_dialog::closingTheWindowCancels()
{
    f->bus.addDevice(serialB);
    f->controller->usbDevice.setSerialNumber(serialA);
    // close() ends the dialog without any button; the connect treats it like Cancel, with no
    // second search and no connection.
    answerDialogs({[](reconnectDialog *d) { d->close(); }});

    f->controller->setConnection(true);
    QCOMPARE(dialogsSeen, 1);
    QVERIFY(!f->controller->isConnected());
    QCOMPARE(f->bus.logTexts().count(QStringLiteral("list")), 1);
    QCOMPARE(f->statusSignals, QList<bool>{false});
}

QTEST_MAIN(tst_reconnect_dialog)
#include "tst_reconnect_dialog.moc"
