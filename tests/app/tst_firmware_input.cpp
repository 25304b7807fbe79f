// While the firmware is written or compared the window shows a progress dialog naming the
// block under way and how many there are, and what the user does meanwhile stays out of
// it: the real widgets (progress dialog, message boxes, the main window with its right
// panel and monitor) over the simulated controller. Clicks in the middle of an upgrade or a
// verification must leave the controller's request log, its flash and the window as one
// undisturbed run leaves them.
#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "app/widget_user_interaction.h"
#include "link/kd620_controller_class.h"
#include "settings/monitor/ctrl_monitor.h"
#include "settings/monitor/pokaz.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/sim/sim_loader_engine.h"
#include "tests/support/box_answerer.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/upgrade_file_builder.h"
#include "tests/support/user_clicks.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using namespace sim_protocol;

// The real widgets, with the upgrade file already chosen in the file dialog.
class chosen_file_interaction : public widget_user_interaction
{
public:
    QString file;
    QString chooseOpenFile(const QString &, const QString &, const QString &, dialog_parent, QString *) override
    {
        return file;
    }
};

enum class operation { Upgrade, Verification };

// What one upgrade or verification did, and what the window showed afterwards.
struct firmware_record {
    QStringList log;         // the controller's request log, from the menu until it returned
    QStringList afterwards;  // what reached the controller once events ran again
    QStringList boxes;       // the boxes the user answered
    QStringList clicksRefused;
    QStringList labels;      // the progress dialog's label as each block's frame went or came
    QList<int> values;       // the values its bar took
    int maximum = -1;
    bool modalOrOwned = false;
    QByteArray flash;
    QString status;          // the right panel's
    bool liveChecked = false;
    bool normalChecked = false;
    u16 openWindows = 0;
    QStringList problems;
};

QProgressDialog *progressDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QProgressDialog *>(w))
            return dialog;
    }
    return nullptr;
}

// Connects through the panel (Normal), opens the inputs monitor window before a
// verification, and runs the operation from the Upgrade menu on a file of all five blocks.
// With `disturbed`, once the third block's frame has gone (upgrade) or been asked for
// (verification),
// the user clicks Live, Disconnect and the monitor: its button that opens the inputs window,
// or the Stop button of the window that is open.
firmware_record runFirmware(operation op, bool disturbed)
{
    firmware_record record;
    auto f = std::make_unique<main_window_fixture>();
    chosen_file_interaction widgets;
    installUserInteraction(&widgets);
    gui_class &window = *f->window;
    right_panel_widget &panel = *window.rightPanel;
    ctrl_monitor &monitor = *window.monitor;
    sim_device &device = f->bus.device(1);
    sim_loader_engine &loader = *device.findEngine<sim_loader_engine>();
    device.restartIntoLoader = true;
    window.clockTimer->stop();      // no clock read unless a test makes it due
    monitor.rateSpin->setValue(100);  // no monitor tick during the run
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        record.problems << QStringLiteral("the main window was never shown");
    box_answerer answerer;

    QTemporaryDir folder;
    upgrade_file_builder file;
    for (int i = 0; i < FlashBlockCount; ++i) {
        const QByteArray plain = upgrade_file_builder::pattern(i, FlashBlocks[i].size);
        file.setBlock(i, plain);
        if (op == operation::Verification)
            loader.flash.replace(int(FlashBlocks[i].address), FlashBlocks[i].size,
                                 upgrade_file_builder::flashImage(i, plain));
    }
    widgets.file = folder.filePath(QStringLiteral("firmware.upg"));
    if (!file.write(widgets.file))
        record.problems << QStringLiteral("the upgrade file was not written");

    panel.connectButton->click();
    if (op == operation::Verification)
        monitor.inputsButton->click();
    f->bus.clearLog();
    answerer.texts.clear();

    // A block is under way once its frame has gone, or its read-back has been asked for.
    const auto blockUnderWay = [op](const sim_log_entry &entry) {
        return op == operation::Upgrade ? entry.kind == sim_log_entry::BulkOut
                                        : entry.text().contains(QLatin1String("FIRMWARE_READ_BLOCK"));
    };
    int blocks = 0;
    QPointer<QProgressDialog> watched;
    f->bus.beforeOperation = [&] {
        if (f->bus.log.isEmpty() || !blockUnderWay(f->bus.log.last()))
            return;
        QProgressDialog *dialog = progressDialog();
        if (dialog && dialog != watched) {
            watched = dialog;
            record.maximum = dialog->maximum();
            record.modalOrOwned = dialog->isModal() || dialog->parentWidget();
            if (auto *bar = dialog->findChild<QProgressBar *>())
                QObject::connect(bar, &QProgressBar::valueChanged, [&record](int v) { record.values << v; });
        }
        record.labels << (dialog && dialog->isVisible() ? dialog->labelText() : QStringLiteral("no dialog"));
        if (disturbed && ++blocks == 3) {
            postClick(panel.liveModeButton);
            windowSystemClick(window, panel.liveModeButton);
            postClick(panel.disconnectButton);
            postClick(op == operation::Upgrade ? static_cast<QWidget *>(monitor.inputsButton)
                                               : monitor.inputsWindow->pbStop);
        }
    };
    (op == operation::Upgrade ? window.upgradeAction : window.verifyAction)->trigger();
    record.log = f->bus.logTexts();
    f->bus.beforeOperation = nullptr;

    // Whatever still waits runs now; nothing of it may reach the controller.
    const int logged = int(f->bus.log.size());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    record.afterwards = f->bus.logTexts(logged);

    record.boxes = answerer.texts;
    record.clicksRefused = answerer.clicksRefused;
    record.flash = loader.flash;
    record.status = panel.statusLabel->text();
    record.liveChecked = panel.liveModeButton->isChecked();
    record.normalChecked = panel.normalModeButton->isChecked();
    record.openWindows = monitor.openWindows;
    record.problems += main_window_fixture::tearDown(f);
    installUserInteraction(nullptr);
    return record;
}

} // namespace

Q_DECLARE_METATYPE(operation)

class tst_firmware_input : public QObject
{
    Q_OBJECT

private slots:
    void progressAndHeldClicks_data();
    void progressAndHeldClicks();
};

void tst_firmware_input::progressAndHeldClicks_data()
{
    QTest::addColumn<operation>("op");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("upgrade") << operation::Upgrade << "Writing firmware block %1 of 5..." << "Upgrade successful!";
    QTest::newRow("verification") << operation::Verification << "Verifying firmware block %1 of 5..."
                                  << "Verification successful!";
}

void tst_firmware_input::progressAndHeldClicks()
{
    QFETCH(operation, op);
    QFETCH(QString, label);
    QFETCH(QString, outcome);

    const firmware_record undisturbed = runFirmware(op, false);
    QVERIFY2(undisturbed.problems.isEmpty(), qPrintable(undisturbed.problems.join('\n')));
    QCOMPARE(undisturbed.boxes, QStringList{outcome});
    // Not modal and nobody's child, as the configuration read's: a modal one would run the
    // user's clicks inside the operation.
    QVERIFY(!undisturbed.modalOrOwned);
    QStringList labels;
    for (int block = 1; block <= 5; ++block)
        labels << label.arg(block);
    QCOMPARE(undisturbed.labels, labels);
    QCOMPARE(undisturbed.maximum, 5);
    // It reaches 5 of 5 (and then, at its end, closes itself).
    QCOMPARE(undisturbed.values.mid(0, 5), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(undisturbed.status, QStringLiteral("Connected"));

    const firmware_record disturbed = runFirmware(op, true);
    QVERIFY2(disturbed.problems.isEmpty(), qPrintable(disturbed.problems.join('\n')));
    QCOMPARE(disturbed.clicksRefused, QStringList());
    QCOMPARE(disturbed.boxes, undisturbed.boxes);
    QCOMPARE(disturbed.log, undisturbed.log);
    QCOMPARE(disturbed.afterwards, QStringList());
    QVERIFY(disturbed.flash == undisturbed.flash);
    QCOMPARE(disturbed.labels, undisturbed.labels);
    QCOMPARE(disturbed.status, undisturbed.status);
    QCOMPARE(disturbed.liveChecked, undisturbed.liveChecked);
    QCOMPARE(disturbed.normalChecked, undisturbed.normalChecked);
    QCOMPARE(disturbed.openWindows, undisturbed.openWindows);
}

QTEST_MAIN(tst_firmware_input)
#include "tst_firmware_input.moc"
