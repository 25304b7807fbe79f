#include "link/upgrade_file.h"
#include "link/usb_protocol.h"
#include "model/image_access.h"
#include "tests/sim/sim_firmware_fixture.h"
#include "tests/support/link_checks.h"
#include "tests/sim/sim_device_protocol.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace wire = sim_protocol;


namespace {

using F = sim_firmware_fixture;

// Shapes the controller, its flash and the file before a verification.
using shaper = std::function<void(F &, upgrade_file_builder &)>;

const QString verified = QStringLiteral("I Varidex625: Verification successful!");
const QString notVerified = QStringLiteral("W Varidex625: Verification failed!");

QString difference(int block, const char *address)
{
    return QStringLiteral("Q USB Interface: Verification error: block %1\naddress 0x%2").arg(block).arg(address);
}

QStringList blocksRead(const QList<int> &indexes)
{
    QStringList log;
    for (int i : indexes)
        log += F::blockRead(i);
    return log;
}

// The flash holds every block of the file.
void installAll(F &f)
{
    for (int i = 0; i < wire::FlashBlockCount; ++i)
        f.installBlock(i);
}

void flipFlashByte(F &f, int block, int offset)
{
    const int at = int(wire::FlashBlocks[block].address) + offset;
    f.loader.flash[at] = char(f.loader.flash[at] ^ 0x40);
}

} // namespace

Q_DECLARE_METATYPE(shaper)

class tst_firmware_verify : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void verify_data();
    void verify();
    void loaderAlreadyRunning();
    void notConnectedOrNoFile();
    void faults_data();
    void faults();
    void loaderNotBack();
    void firmwareComesBackInsteadOfTheLoader();
    void firmwareNotBack_data();
    void firmwareNotBack();
    void controllerLeavesLate_data();
    void controllerLeavesLate();
    void controllerLeavesAtEachStage_data();
    void controllerLeavesAtEachStage();
    void anotherControllerAttached_data();
    void anotherControllerAttached();
    void anotherControllersLoaderAttached_data();
    void anotherControllersLoaderAttached();

private:
    kd620_controller_class &c() { return *f->controller; }
    // The state after a verification that entered the loader and left it again.
    void checkConnectedAgain();
    std::unique_ptr<F> f;
};

void tst_firmware_verify::init()
{
    f = std::make_unique<F>();
    QVERIFY(c().isConnected());
}

void tst_firmware_verify::cleanup()
{
    const QStringList problems = f->bus.problems();
    f.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_firmware_verify::checkConnectedAgain()
{
    QVERIFY(!f->device.inLoader);
    // The same controller connected anew: only the new connection is announced.
    QCOMPARE(f->statusSignals, QList<bool>{true});
    QCOMPARE(c().connected, 1);
    QVERIFY(c().isConnected());
    QCOMPARE(c().workingMode(), int(MODE_NORMAL));
    QCOMPARE(c().serialText(), QStringLiteral("S/N 5F0000-0001"));
}

void tst_firmware_verify::verify_data()
{
    QTest::addColumn<shaper>("shape");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<int>>("read");  // the blocks read back
    QTest::addColumn<int>("compared");     // the blocks the progress dialog counts as through

    const QList<int> all{0, 1, 2, 3, 4};
    QTest::newRow("identical flash") << shaper([](F &f, upgrade_file_builder &) { installAll(f); }) << QList<int>()
                                     << QStringList{verified} << all << 5;
    QTest::newRow("two differing blocks, Ignore twice")
        << shaper([](F &f, upgrade_file_builder &) {
               installAll(f);
               flipFlashByte(f, 2, 0x1A3F);
               flipFlashByte(f, 2, 0x1A40);
               flipFlashByte(f, 4, 0x3FFF);
           })
        << QList<int>{0, 0} << QStringList{difference(2, "1a3f"), difference(4, "3fff"), notVerified} << all << 5;
    QTest::newRow("Exit at the first question")
        << shaper([](F &f, upgrade_file_builder &) {
               installAll(f);
               flipFlashByte(f, 1, 0);
               flipFlashByte(f, 3, 5);
           })
        << QList<int>{1} << QStringList{difference(1, "0"), notVerified} << QList<int>{0, 1} << 1;
    QTest::newRow("the padding of a short block is compared too")
        << shaper([](F &f, upgrade_file_builder &) {
               installAll(f);
               flipFlashByte(f, 0, 0x7000);
           })
        << QList<int>() << QStringList{difference(0, "7000"), notVerified} << all << 5;
    QTest::newRow("erased flash: the first byte differs")
        << shaper([](F &, upgrade_file_builder &) {}) << QList<int>{0, 1}
        << QStringList{difference(0, "0"), difference(1, "0"), notVerified} << QList<int>{0, 1} << 1;
    QTest::newRow("no block in the file") << shaper([](F &, upgrade_file_builder &b) {
        for (int i = 0; i < wire::FlashBlockCount; ++i)
            b.removeBlock(i);
    }) << QList<int>() << QStringList{verified}
                                          << QList<int>() << 0;
    QTest::newRow("blocks of another version: only those in the file")
        << shaper([](F &f, upgrade_file_builder &b) {
               f.installBlock(3);
               b.headerText = "KD625 v_1.0.0";
               for (int i : {0, 1, 2, 4})
                   b.removeBlock(i);
           })
        << QList<int>() << QStringList{verified} << QList<int>{3} << 1;
}

void tst_firmware_verify::verify()
{
    QFETCH(shaper, shape);
    QFETCH(QList<int>, answers);
    QFETCH(QList<int>, read);
    upgrade_file_builder file = f->wholeFile();
    shape(*f, file);
    for (int answer : answers)
        f->ui.answers.enqueue(answer);
    const QByteArray flashBefore = f->loader.flash;

    c().verifyFirmware(f->write(file));
    QTEST(f->boxes(), "boxes");
    QCOMPARE(f->bus.logTexts(), F::enterLoader() + blocksRead(read) + F::leaveLoader());
    // Ten searches while the controller restarts, one wait for each block's data, one
    // before leaving the loader, four searches until the firmware is back, and the
    // connect's loader check.
    QCOMPARE(f->clock.waits, 10 + int(read.size()) + 1 + 4 + 1);
    checkConnectedAgain();
    QCOMPARE(f->loader.flash, flashBefore);

    // The progress dialog names the block under way and counts those compared, and is gone
    // before the outcome is told.
    QFETCH(int, compared);
    int blocks = 0;  // present in the file's table
    const QByteArray bytes = file.bytes();
    for (int i = 0; i < wire::FlashBlockCount; ++i) {
        const u32 at = u32(file.tableOffset() + i * upgrade_file::EntrySize);
        blocks += readU32(reinterpret_cast<const u8 *>(bytes.constData()), at) != 0xFFFFFFFFu;
    }
    if (blocks == 0) {
        QVERIFY(f->ui.progressBegins.isEmpty());
    } else {
        QCOMPARE(f->ui.progressBegins.size(), 1);
        QCOMPARE(f->ui.progressBegins[0].label, QStringLiteral("Verifying firmware block 1 of %1...").arg(blocks));
        QCOMPARE(f->ui.progressBegins[0].maximum, blocks);
        QList<int> values;
        QStringList labels;
        for (int done = 1; done <= compared; ++done) {
            values << done;
            if (done < blocks)
                labels << QStringLiteral("Verifying firmware block %1 of %2...").arg(done + 1).arg(blocks);
        }
        QCOMPARE(f->ui.progressValues, values);
        QCOMPARE(f->ui.progressLabels, labels);
        QCOMPARE(f->ui.progressEnds, 1);
        QCOMPARE(f->ui.progressShownAtMessages.last(), false);
    }

    for (const message_request &m : f->ui.messages) {
        if (m.icon != message_icon::Question)
            continue;
        QCOMPARE(m.customButtons.size(), 2);
        QCOMPARE(m.customButtons[0].text, QStringLiteral("Ignore"));
        QCOMPARE(m.customButtons[1].text, QStringLiteral("Exit"));
        QCOMPARE(m.defaultCustomButton, 0);
    }
}

void tst_firmware_verify::loaderAlreadyRunning()
{
    c().setConnection(false);
    f->device.inLoader = true;
    QVERIFY(f->connectAndReset());
    installAll(*f);

    c().verifyFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{verified});
    // No restart before and no reconnection after: the loader stays.
    QCOMPARE(f->bus.logTexts(), blocksRead({0, 1, 2, 3, 4}));
    QVERIFY(f->device.inLoader);
    QCOMPARE(c().workingMode(), int(MODE_LOADER));
    QCOMPARE(c().serialText(), QStringLiteral("S/N 5A0000-0000"));
    QCOMPARE(f->statusSignals, QList<bool>());
}

void tst_firmware_verify::notConnectedOrNoFile()
{
    c().verifyFirmware(f->folder.filePath("none.upg"));
    QCOMPARE(f->boxes(), QStringList{"W Firmware verification: File not found: " + f->folder.filePath("none.upg")});

    upgrade_file_builder noTable;
    noTable.markRunLength = 0;
    const QString path = f->write(noTable);
    f->ui.clear();
    c().verifyFirmware(path);
    QCOMPARE(f->boxes(), QStringList{"W Firmware verification: File " + path + "\nis not a proper upgrade file!"});

    c().setConnection(false);
    f->reset();
    c().verifyFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{"I Firmware verification: Not connected!"});
    QCOMPARE(f->bus.logTexts(), QStringList());
}

void tst_firmware_verify::faults_data()
{
    QTest::addColumn<shaper>("shape");
    QTest::addColumn<int>("faultAt");  // the log entry, counted from the first block; -1 none
    QTest::addColumn<sim_fault>("fault");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("log");  // from the first block to the loader's end
    // A transfer that fails: the controller is asked for its status once more, and answers.

    const auto installed = [](F &f, upgrade_file_builder &) { installAll(f); };
    const QStringList read0 = F::blockRead(0);
    const QString status = F::statusReads(1).first();

    QTest::newRow("CRC error in block 1")
        << shaper([](F &f, upgrade_file_builder &b) {
               installAll(f);
               b.spoilChecksum(1);
           })
        << -1 << sim_fault() << QStringList{"W Firmware verification: CRC error in block 1", notVerified} << read0;
    QTest::newRow("status read fails: control error")
        << shaper(installed) << 0 << sim_fault::fail() << QStringList{"W USB Interface: Control error!", notVerified}
        << QStringList{status + " !fail", status};
    QTest::newRow("loader bit missing: protocol error")
        << shaper([](F &f, upgrade_file_builder &) {
               installAll(f);
               f.device.statusForceClear = wire::status::Loader;
           })
        << -1 << sim_fault() << QStringList{"W USB Interface: Protocol error!", notVerified} << F::statusReads(10);
    QTest::newRow("read-back request fails")
        << shaper(installed) << 1 << sim_fault::fail() << QStringList{"W USB Interface: Writing error!", notVerified}
        << QStringList{status, read0[1] + " !fail", status};
    QTest::newRow("block never offered")
        << shaper([](F &f, upgrade_file_builder &) {
               installAll(f);
               f.loader.readMs = -1;
           })
        << -1 << sim_fault() << QStringList{"W USB Interface: Protocol error!", notVerified}
        << read0.mid(0, 2) + F::statusReads(10);
    QTest::newRow("frame cut short")
        << shaper(installed) << 4 << sim_fault::shortReply()
        << QStringList{"W USB Interface: Reading error!", notVerified}
        << read0.mid(0, 4) + QStringList{"#1 bulk in 32780 bad frame !short", status};
    QTest::newRow("frame with a bad checksum")
        << shaper(installed) << 4 << sim_fault::badChecksum()
        << QStringList{"W USB Interface: Incorrect structure of block 0", notVerified}
        << read0.mid(0, 4) + QStringList{"#1 bulk in 32780 bad frame !checksum"};
    QTest::newRow("frame with a wrong length")
        << shaper(installed) << 4 << sim_fault::wrongLength()
        << QStringList{"W USB Interface: Incorrect structure of block 0", notVerified}
        << read0.mid(0, 4) + QStringList{"#1 bulk in 32780 bad frame !length"};
}

void tst_firmware_verify::faults()
{
    QFETCH(shaper, shape);
    QFETCH(int, faultAt);
    QFETCH(sim_fault, fault);
    upgrade_file_builder file = f->wholeFile();
    shape(*f, file);
    const int firstBlockAt = int(F::enterLoader().size());
    if (faultAt >= 0)
        f->bus.injectAt(firstBlockAt + faultAt, fault);

    c().verifyFirmware(f->write(file));
    QTEST(f->boxes(), "boxes");
    QFETCH(QStringList, log);
    // Whatever failed, the loader is left again.
    QCOMPARE(f->bus.logTexts(), F::enterLoader() + log + F::leaveLoader());
    checkConnectedAgain();
}

void tst_firmware_verify::loaderNotBack()
{
    f->device.restartVanishMs = 100000;
    c().verifyFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{"W USB Interface: Protocol error!"});
    QCOMPARE(f->bus.logTexts(), F::enterLoader().mid(0, 3) + QStringList(20, "list"));
    // The device is closed: the connection has ended as a disconnect ends it.
    verifyConnectionEnded(*f);
}

void tst_firmware_verify::firmwareComesBackInsteadOfTheLoader()
{
    f->device.restartIntoLoader = false;
    c().verifyFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{"W USB Interface: Protocol error!"});
    // Off the bus for a second, then back as the firmware, which is never taken for the
    // loader: nothing is read back, and after twenty searches the verification gives up ...
    QCOMPARE(f->bus.logTexts(), F::firmwareInsteadOfLoader());
    // ... and the connection has ended as a disconnect ends it; a connect works again.
    verifyConnectionEnded(*f);
    if (QTest::currentTestFailed())
        return;
    verifyConnectsAgain(*f);
}

void tst_firmware_verify::firmwareNotBack_data()
{
    QTest::addColumn<qint64>("startMs");  // the firmware is back this long after leaving the loader
    QTest::addColumn<bool>("connected");

    // Searches run 100 ms apart from 100 ms after the request: the 50th at 5000 ms.
    QTest::newRow("back for the last search") << qint64(5000) << true;
    QTest::newRow("back too late: disconnected") << qint64(5001) << false;
    QTest::newRow("a loader that stays: connected to it again at the last search") << qint64(-1) << true;
}

void tst_firmware_verify::firmwareNotBack()
{
    QFETCH(qint64, startMs);
    QFETCH(bool, connected);
    installAll(*f);
    if (startMs >= 0)
        f->loader.firmwareStartMs = startMs;
    else
        f->loader.startsFirmwareOnUnfreeze = false;

    c().verifyFirmware(f->write(f->wholeFile()));
    const QStringList start = F::enterLoader() + blocksRead({0, 1, 2, 3, 4});
    const QStringList log = f->bus.logTexts();
    QCOMPARE(log.mid(0, start.size()), start);
    if (startMs < 0) {
        QCOMPARE(f->boxes(), QStringList{verified});
        // Found at every search while the firmware may still take over, then connected in
        // the loader.
        QStringList stays{"#1 UNFREEZE v=0 i=0", "#1 release 0", "#1 close"};
        for (int i = 0; i < 49; ++i)
            stays += QStringList{"list"} + F::searchReads(1) + F::released(1);
        // The connection ends, and starts anew with the loader.
        stays += QStringList{"list"} + F::searchReads(1) + F::disconnect(1) + QStringList{"list"} + F::searchReads(1)
            + F::connectAfterSearch(1).mid(0, 3);
        QCOMPARE(log.mid(start.size()), stays);
        QCOMPARE(c().workingMode(), int(MODE_LOADER));
        QCOMPARE(c().serialText(), QStringLiteral("S/N 5A0000-0000"));
        QCOMPARE(f->statusSignals, (QList<bool>{false, true}));
    } else if (connected) {
        QCOMPARE(f->boxes(), QStringList{verified});
        QCOMPARE(log.mid(start.size()), F::leaveLoader(49));
        checkConnectedAgain();
    } else {
        QCOMPARE(f->boxes(), (QStringList{verified, "W USB Interface: Protocol error!"}));
        QCOMPARE(log.mid(start.size()), F::leaveLoader().mid(0, 3) + QStringList(50, "list"));
        QCOMPARE(c().connected, 0);
        QVERIFY(!c().isConnected());
        QCOMPARE(f->statusSignals, QList<bool>{false});
        QCOMPARE(c().workingMode(), int(MODE_NONE));
    }
}

void tst_firmware_verify::controllerLeavesLate_data()
{
    QTest::addColumn<qint64>("leaveMs");        // the controller answers this long after the request
    QTest::addColumn<int>("leavingFound");      // searches that find the firmware before it has left
    QTest::addColumn<int>("loaderFound");       // searches that find the loader before it has left

    // Into the loader: searches 100 ms apart from the restart on, the loader back a second
    // after the firmware has left. Out of it: searches 100 ms apart from 100 ms after the
    // request on, the firmware back half a second after the loader has left.
    QTest::newRow("50 ms") << qint64(50) << 1 << 0;
    QTest::newRow("150 ms") << qint64(150) << 2 << 1;
    QTest::newRow("400 ms") << qint64(400) << 4 << 3;
}

void tst_firmware_verify::controllerLeavesLate()
{
    QFETCH(qint64, leaveMs);
    QFETCH(int, leavingFound);
    QFETCH(int, loaderFound);
    installAll(*f);
    f->device.restartLeaveMs = leaveMs;

    c().verifyFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{verified});
    // Neither the firmware about to leave is taken for the loader, nor the loader about to
    // leave for the controller connected again.
    // The firmware is back half a second after the loader has left: five searches find nothing.
    const int searchesInVain = 5;
    QCOMPARE(f->bus.logTexts(), F::enterLoader(leavingFound, 10) + blocksRead({0, 1, 2, 3, 4})
                                    + F::leaveLoader(searchesInVain, loaderFound));
    QCOMPARE(f->clock.waits, leavingFound + 10 + 5 + 1 + loaderFound + searchesInVain + 1);
    checkConnectedAgain();
}

void tst_firmware_verify::controllerLeavesAtEachStage_data()
{
    addLeavingStageColumns();

    const QString protocolError = QStringLiteral("W USB Interface: Protocol error!");
    const QString controlError = QStringLiteral("W USB Interface: Control error!");
    for (const bool fromLoader : {false, true}) {
        const char *mode = fromLoader ? "from the loader" : "from normal mode";
        if (!fromLoader) {
            QTest::addRow("%s: the restart into the loader", mode)
                << fromLoader << entryAt("#1 RESTART") << QStringList{protocolError} << 1;
        }
        QTest::addRow("%s: the first loader check", mode)
            << fromLoader << entryAt("#1 FIRMWARE_READ_BLOCK", 1, -1) << QStringList{controlError, notVerified} << 1;
        QTest::addRow("%s: a middle block's read-back request", mode)
            << fromLoader << entryAt("#1 FIRMWARE_READ_BLOCK", 3)
            << QStringList{"W USB Interface: Writing error!", notVerified} << 1;
        QTest::addRow("%s: a middle block's data wait", mode)
            << fromLoader << entryAt("#1 FIRMWARE_READ_BLOCK", 3, 1) << QStringList{controlError, notVerified} << 1;
        QTest::addRow("%s: the last block's frame", mode)
            << fromLoader << entryAt("#1 bulk in", 5) << QStringList{"W USB Interface: Reading error!", notVerified} << 1;
        if (!fromLoader) {
            QTest::addRow("%s: out of the loader", mode)
                << fromLoader << entryAt("#1 UNFREEZE") << QStringList{verified, protocolError} << 1;
            QTest::addRow("%s: the firmware's connection", mode) << fromLoader << lastEntry() << QStringList{verified} << 3;
        }
    }
}

// Unplugged before any stage of a verification, from normal mode or with the loader
// running, the controller is found gone: the verification tells its own failure, the
// connection ends as a disconnect ends it, and a connect works again once it is back.
void tst_firmware_verify::controllerLeavesAtEachStage()
{
    QFETCH(bool, fromLoader);
    QFETCH(log_entry_finder, stage);
    QFETCH(QStringList, boxes);
    QFETCH(int, announcements);
    const firmware_run verification{[](kd620_controller_class &c, const QString &file) { c.verifyFirmware(file); },
                                    installAll, verified};
    verifyControllerLeavesAt(f, verification, fromLoader, stage, boxes, announcements);
}

void tst_firmware_verify::anotherControllerAttached_data()
{
    QTest::addColumn<bool>("fromLoader");
    QTest::addColumn<bool>("otherFirst");  // the device search meets the other controller first
    QTest::addColumn<shaper>("shape");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("serial");   // the S/N text the connection shows afterwards

    const shaper same = [](F &f, upgrade_file_builder &) { installAll(f); };
    const shaper differs = [](F &f, upgrade_file_builder &) {
        installAll(f);
        flipFlashByte(f, 3, 5);
    };
    const shaper firmwareNotBack = [](F &f, upgrade_file_builder &) {
        installAll(f);
        f.loader.firmwareStartMs = 1000000;
    };
    for (const bool otherFirst : {false, true}) {
        const char *order = otherFirst ? "the other first" : "the other after it";
        QTest::addRow("%s: verified", order) << false << otherFirst << same << QStringList{verified}
                                             << "S/N 5F0000-0001";
        QTest::addRow("%s: a block differs", order)
            << false << otherFirst << differs << QStringList{difference(3, "5"), notVerified} << "S/N 5F0000-0001";
        QTest::addRow("%s: the firmware does not come back", order)
            << false << otherFirst << firmwareNotBack
            << QStringList{verified, QStringLiteral("W USB Interface: Protocol error!")} << "S/N ----";
        QTest::addRow("%s: from the loader, which stays", order)
            << true << otherFirst << same << QStringList{verified} << "S/N 5A0000-0000";
    }
}

// With a second controller attached, a verification that entered the loader comes back to
// the controller it started on, whichever the device search meets first, or ends the
// connection; it never takes the other one.
void tst_firmware_verify::anotherControllerAttached()
{
    QFETCH(bool, fromLoader);
    QFETCH(bool, otherFirst);
    QFETCH(shaper, shape);
    QFETCH(QString, serial);
    f->attachAnother(otherFirst);
    if (fromLoader)
        QVERIFY(f->connectToTheLoader());
    upgrade_file_builder file = f->wholeFile();
    shape(*f, file);

    c().verifyFirmware(f->write(file));
    QTEST(f->boxes(), "boxes");
    QCOMPARE(c().serialText(), serial);
    QCOMPARE(c().isConnected(), serial != QLatin1String("S/N ----"));
    QCOMPARE(f->ui.reconnectLists, QList<QStringList>());
    QCOMPARE(beyondSearches(*f, 2), QStringList());
}

void tst_firmware_verify::anotherControllersLoaderAttached_data()
{
    QTest::addColumn<bool>("otherFirst");   // the device search meets the other's loader first
    QTest::addColumn<bool>("placesKnown");  // the bus tells where each controller is plugged in
    QTest::addColumn<bool>("connectToIt");  // Connect took the other's loader, the user's choice
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("serial");    // the S/N text the connection shows afterwards
    QTest::addColumn<int>("flashReadFrom"); // the device whose flash was read, 0 none

    for (const bool otherFirst : {true, false}) {
        QTest::addRow("%s: verified", otherFirst ? "met first" : "met after")
            << otherFirst << true << false << QStringList{verified} << "S/N 5F0000-0001" << 1;
    }
    for (const bool otherFirst : {true, false}) {
        QTest::addRow("places not known, %s: refused before the restart", otherFirst ? "met first" : "met after")
            << otherFirst << false << false
            << QStringList{"W USB Interface: Another KD625 is waiting in its firmware loader: unplug it and try again."}
            << "S/N 5F0000-0001" << 0;
    }
    QTest::newRow("connected to the other's loader, which stays")
        << true << true << true << QStringList{verified} << "S/N 5A0000-0000" << 2;
}

// A controller left in its loader is attached beside the one connected: the verification
// reads the flash of the controller connected, through its own loader, and comes back to
// it. The other loader is never read nor told to leave, unless the connection is to it.
void tst_firmware_verify::anotherControllersLoaderAttached()
{
    QFETCH(bool, otherFirst);
    QFETCH(bool, placesKnown);
    QFETCH(bool, connectToIt);
    QFETCH(int, flashReadFrom);
    if (!placesKnown)
        QVERIFY(f->forgetPlaces());
    // Plugged in after the connect, which would have taken it when met first.
    sim_device &other = f->attachAnothersLoader(otherFirst);
    if (connectToIt)
        QVERIFY(f->connectToAnothersLoader(false));
    installAll(*f);
    other.findEngine<sim_loader_engine>()->flash = f->loader.flash;

    c().verifyFirmware(f->write(f->wholeFile()));
    QTEST(f->boxes(), "boxes");
    QTEST(c().serialText(), "serial");
    QVERIFY(c().isConnected());
    for (int n : {1, 2}) {
        if (n == flashReadFrom)
            QVERIFY(beyondSearches(*f, n).join('\n').contains(QLatin1String("FIRMWARE_READ_BLOCK")));
        else
            f->verifyLeftAlone(n);
    }
    QVERIFY(other.inLoader);
    QVERIFY(!f->device.inLoader);
    QCOMPARE(c().usbDevice.openedPlace.ports, f->bus.device(connectToIt ? 2 : 1).portNumbers);
    // Refused, the controller connected was never let go.
    if (flashReadFrom == 0) {
        QVERIFY(!f->bus.logTexts().contains(QStringLiteral("#1 close")));
        QCOMPARE(f->statusSignals, QList<bool>());
    }
    QCOMPARE(f->ui.reconnectLists, QList<QStringList>());
}

QTEST_GUILESS_MAIN(tst_firmware_verify)
#include "tst_firmware_verify.moc"
