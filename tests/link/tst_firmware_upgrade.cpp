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

// Shapes the controller and the file before an upgrade.
using shaper = std::function<void(F &, upgrade_file_builder &)>;

const QString versionRead = QStringLiteral("#1 FIRMWARE_VERSION v=0 i=0 in 4");
const QString success = QStringLiteral("I Firmware upgrade: Upgrade successful!");
const QString failure = QStringLiteral("C Firmware upgrade: Upgrade failed!");
const QString protocolError = QStringLiteral("W USB Interface: Protocol error!");

QString announce(int blocks)
{
    return QStringLiteral("#1 FIRMWARE_UPGRADE v=%1 i=128").arg(blocks);
}

// The blocks written, each DONE at its first status read, and the final status read.
QStringList blocksWritten(const QList<int> &indexes)
{
    QStringList log;
    for (int i : indexes)
        log += F::blockWrite(i, 1);
    return log + F::statusReads(1);
}

// An upgrade of all five blocks once the version is checked: into the loader, the
// announcement, the readiness check, the blocks, and out of the loader into the new
// firmware, connected anew.
QStringList wholeUpgrade()
{
    return F::enterLoader() + QStringList{announce(5)} + F::statusReads(1) + blocksWritten({0, 1, 2, 3, 4})
        + F::leaveLoader();
}

// A failed upgrade leaves the controller in its loader: the connection ends and starts
// anew with the loader.
QStringList reconnectedToLoader()
{
    return F::disconnect(1) + QStringList{"list"} + F::searchReads(1)
        + F::onDevice(1, {"string 0x2a", "FIRMWARE_VERSION v=0 i=0 in 4", "STATUS v=0 i=0 in 8"});
}

// Flips one byte in the middle of block `index` as stored in the file; size and table stay.
QByteArray withDamagedBlock(const upgrade_file_builder &file, int index)
{
    QByteArray bytes = file.bytes();
    const int entry = file.tableOffset() + index * upgrade_file::EntrySize;
    const u32 offset = readU32(reinterpret_cast<const u8 *>(bytes.constData()), u32(entry));
    const int length = readU16(reinterpret_cast<const u8 *>(bytes.constData()), u32(entry + 4)) + 1;
    bytes[int(offset) + length / 2] = char(bytes[int(offset) + length / 2] ^ 0x01);
    return bytes;
}

QList<u32> noBits(int replies)
{
    return QList<u32>(replies, 0u);
}

} // namespace

Q_DECLARE_METATYPE(shaper)
Q_DECLARE_METATYPE(std::function<QByteArray(upgrade_file_builder &)>)

class tst_firmware_upgrade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileChecks_data();
    void fileChecks();
    void notConnected();
    void versionCheck_data();
    void versionCheck();
    void upgrade_data();
    void upgrade();
    void loaderAlreadyRunning();
    void damagedFileRefused_data();
    void damagedFileRefused();
    void faults_data();
    void faults();
    void loaderNotBack();
    void controllerLeavesLate_data();
    void controllerLeavesLate();
    void firmwareComesBackInsteadOfTheLoader();
    void controllerLeavesAtEachStage_data();
    void controllerLeavesAtEachStage();
    void anotherControllerAttached_data();
    void anotherControllerAttached();
    void anotherControllerBesideALoaderMetFirst_data();
    void anotherControllerBesideALoaderMetFirst();
    void anotherControllersLoaderAttached_data();
    void anotherControllersLoaderAttached();
    void connectedToAnotherControllersLoader_data();
    void connectedToAnotherControllersLoader();

private:
    kd620_controller_class &c() { return *f->controller; }
    std::unique_ptr<F> f;
};

void tst_firmware_upgrade::init()
{
    f = std::make_unique<F>();
    // The whole file's version, which the new firmware reports once it runs.
    f->loader.upgradeVersion = sim_loader_engine::firmware_version_triple{3, 0, 12};
    QVERIFY(c().isConnected());
}

void tst_firmware_upgrade::cleanup()
{
    const QStringList problems = f->bus.problems();
    f.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_firmware_upgrade::fileChecks_data()
{
    // Writes the file (or not): its path.
    using file_maker = std::function<QString(F &)>;
    QTest::addColumn<file_maker>("make");
    QTest::addColumn<QString>("box");  // %path: the file's path
    QTest::addColumn<QStringList>("log");

    const QString notUpgrade = QStringLiteral("W Firmware upgrade: File %path\nis not a proper upgrade file!");
    QTest::newRow("missing file") << file_maker([](F &f) { return f.folder.filePath("none.upg"); })
                                  << "W Firmware upgrade: File not found: %path" << QStringList();
    QTest::newRow("shorter than 400 bytes") << file_maker([](F &f) {
        const QString path = f.folder.filePath("short.upg");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(f.wholeFile().bytes().left(399));
        return path;
    }) << "W Firmware upgrade: File reading error: %path"
                                            << QStringList();
    QTest::newRow("bad magic") << file_maker([](F &f) {
        QByteArray bytes = f.wholeFile().bytes();
        bytes[0] = 'k';
        const QString path = f.folder.filePath("magic.upg");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }) << notUpgrade << QStringList();
    QTest::newRow("no 0x1A byte") << file_maker([](F &f) {
        upgrade_file_builder b;
        b.markRunLength = 0;
        return f.write(b);
    }) << notUpgrade << QStringList();
    QTest::newRow("offsets past the end") << file_maker([](F &f) {
        upgrade_file_builder b = f.wholeFile();
        b.overrideEntry(3, 0x01000000, 0x00FF);
        return f.write(b);
    }) << notUpgrade << QStringList();
    QTest::newRow("all entries absent: no restart")
        << file_maker([](F &f) { return f.write(upgrade_file_builder()); })
        << "W Firmware upgrade: The upgrade file is empty!" << QStringList{versionRead};
}

void tst_firmware_upgrade::fileChecks()
{
    using file_maker = std::function<QString(F &)>;
    QFETCH(file_maker, make);
    QFETCH(QString, box);
    const QString path = make(*f);

    c().upgradeFirmware(path);
    QCOMPARE(f->boxes(), QStringList{box.replace("%path", path)});
    QTEST(f->bus.logTexts(), "log");
    QCOMPARE(c().workingMode(), int(MODE_NORMAL));
    QVERIFY(c().isConnected());
    QVERIFY(!f->device.inLoader);
}

void tst_firmware_upgrade::notConnected()
{
    c().setConnection(false);
    f->reset();
    c().upgradeFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{"I Firmware upgrade: Not connected!"});
    QCOMPARE(f->bus.logTexts(), QStringList());
}

void tst_firmware_upgrade::versionCheck_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("log");

    // The controller runs 3.00.0011.
    const QString older = QStringLiteral("Q Firmware upgrade: Do you really want to install older firmware release?");
    const QString again = QStringLiteral(
        "Q Firmware upgrade: This relaese of firmware is already installed!\nDo you want to install it again?");
    // The same release is asked about: a flash that failed its verification is repaired
    // with its own file.
    QTest::newRow("same version: the default No, nothing sent")
        << QByteArray("KD625 v_3.0.11") << QList<int>() << QStringList{again} << QStringList{versionRead};
    QTest::newRow("same version: No, nothing sent")
        << QByteArray("KD625 v_3.0.11") << QList<int>{int(message_button::No)} << QStringList{again}
        << QStringList{versionRead};
    QTest::newRow("same version: Yes writes the file")
        << QByteArray("KD625 v_3.0.11") << QList<int>{int(message_button::Yes)} << QStringList{again, success}
        << QStringList{versionRead} + wholeUpgrade();
    QTest::newRow("newer: no question") << QByteArray("KD625 v_3.0.12") << QList<int>() << QStringList{success}
                                        << QStringList{versionRead} + wholeUpgrade();
    QTest::newRow("newer minor, smaller build: no question")
        << QByteArray("KD625 v_3.1.0") << QList<int>() << QStringList{success}
        << QStringList{versionRead} + wholeUpgrade();
    QTest::newRow("older: Cancel stops") << QByteArray("KD625 v_3.0.10") << QList<int>{0} << QStringList{older}
                                         << QStringList{versionRead};
    QTest::newRow("older: box closed stops") << QByteArray("KD625 v_3.0.10") << QList<int>{-1}
                                             << QStringList{older} << QStringList{versionRead};
    QTest::newRow("older: the default answer stops")
        << QByteArray("KD625 v_2.99.9999") << QList<int>() << QStringList{older} << QStringList{versionRead};
    QTest::newRow("older: Yes, I do! goes on") << QByteArray("KD625 v_3.0.10") << QList<int>{1}
                                               << QStringList{older, success}
                                               << QStringList{versionRead} + wholeUpgrade();
    QTest::newRow("version at offset 11: not checked")
        << QByteArray("v_3.0.10") << QList<int>() << QStringList{success} << wholeUpgrade();
    QTest::newRow("version behind a NUL: not checked")
        << QByteArray("KD625\0v_3.0.10", 14) << QList<int>() << QStringList{success} << wholeUpgrade();
}

void tst_firmware_upgrade::versionCheck()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, answers);
    for (int answer : answers)
        f->ui.answers.enqueue(answer);
    upgrade_file_builder file = f->wholeFile();
    file.headerText = text;

    c().upgradeFirmware(f->write(file));
    QTEST(f->boxes(), "boxes");
    QTEST(f->bus.logTexts(), "log");
    // Written whole, or not at all.
    const bool written = f->bus.logTexts().contains(announce(5));
    QCOMPARE(int(f->loader.framesTaken.size()), written ? 5 : 0);
    for (const message_request &m : f->ui.messages) {
        if (m.icon != message_icon::Question)
            continue;
        if (m.text.startsWith(QLatin1String("This relaese"))) {
            QCOMPARE(m.buttons, unsigned(message_button::Yes | message_button::No));
            QCOMPARE(m.defaultButton, unsigned(message_button::No));
            QVERIFY(m.customButtons.isEmpty());
            continue;
        }
        QCOMPARE(m.customButtons.size(), 2);
        QCOMPARE(m.customButtons[0].text, QStringLiteral("Cancel"));
        QCOMPARE(m.customButtons[1].text, QStringLiteral("Yes, I do!"));
        QCOMPARE(m.defaultCustomButton, 0);
    }
}

void tst_firmware_upgrade::upgrade_data()
{
    QTest::addColumn<QList<int>>("blocks");
    QTest::newRow("all five blocks, block 0 padded") << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("blocks 1 and 3") << QList<int>{1, 3};
    QTest::newRow("block 4 alone") << QList<int>{4};
}

void tst_firmware_upgrade::upgrade()
{
    QFETCH(QList<int>, blocks);
    upgrade_file_builder file = f->wholeFile();
    for (int i = 0; i < wire::FlashBlockCount; ++i) {
        if (!blocks.contains(i))
            file.removeBlock(i);
    }

    c().upgradeFirmware(f->write(file));
    QCOMPARE(f->boxes(), QStringList{success});
    QCOMPARE(f->bus.logTexts(), QStringList{versionRead} + F::enterLoader() + QStringList{announce(int(blocks.size()))}
                                    + F::statusReads(1) + blocksWritten(blocks) + F::leaveLoader());
    // Ten searches while the controller restarts, one wait after each frame; out of the
    // loader, one wait after the unfreeze, four searches while the firmware starts, and
    // the connect's loader check.
    QCOMPARE(f->clock.waits, 10 + int(blocks.size()) + 1 + 4 + 1);
    for (int i = 0; i < wire::FlashBlockCount; ++i)
        QVERIFY2(blocks.contains(i) ? f->flashHolds(i) : f->flashErased(i), qPrintable(QString::number(i)));

    // The progress dialog names the block under way and counts those written, and is gone
    // before the outcome is told.
    const int n = int(blocks.size());
    QCOMPARE(f->ui.progressBegins.size(), 1);
    QCOMPARE(f->ui.progressBegins[0].label, QStringLiteral("Writing firmware block 1 of %1...").arg(n));
    QCOMPARE(f->ui.progressBegins[0].minimum, 0);
    QCOMPARE(f->ui.progressBegins[0].maximum, n);
    QList<int> values;
    QStringList labels;
    for (int done = 1; done <= n; ++done) {
        values << done;
        if (done < n)
            labels << QStringLiteral("Writing firmware block %1 of %2...").arg(done + 1).arg(n);
    }
    QCOMPARE(f->ui.progressValues, values);
    QCOMPARE(f->ui.progressLabels, labels);
    QCOMPARE(f->ui.progressEnds, 1);
    QCOMPARE(f->ui.progressShownAtMessages, QList<bool>{false});

    // The controller runs its new firmware, connected anew: the link shows it as it is.
    QVERIFY(!f->device.inLoader);
    QCOMPARE(c().workingMode(), int(MODE_NORMAL));
    QCOMPARE(c().connected, 1);
    QVERIFY(c().isConnected());
    QCOMPARE(c().serialText(), QStringLiteral("S/N 5F0000-0001"));
    QCOMPARE(c().firmwareText(), QStringLiteral("F/W ver. 3.00.0012"));
    QCOMPARE(f->statusSignals, QList<bool>{true});
}

void tst_firmware_upgrade::loaderAlreadyRunning()
{
    c().setConnection(false);
    f->device.inLoader = true;
    QVERIFY(f->connectAndReset());
    QCOMPARE(c().serialText(), QStringLiteral("S/N 5A0000-0000"));
    QCOMPARE(c().workingMode(), int(MODE_LOADER));

    c().upgradeFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{success});
    // No restart into the loader; out of it into the new firmware at the end.
    const QStringList log = QStringList{versionRead, announce(5)} + F::statusReads(1) + blocksWritten({0, 1, 2, 3, 4})
        + F::leaveLoader();
    QCOMPARE(f->bus.logTexts(), log);
    QVERIFY(!f->device.inLoader);
    QCOMPARE(c().workingMode(), int(MODE_NORMAL));
    QCOMPARE(c().serialText(), QStringLiteral("S/N 5F0000-0001"));
    QCOMPARE(c().firmwareText(), QStringLiteral("F/W ver. 3.00.0012"));
    QCOMPARE(f->statusSignals, QList<bool>{true});
}

void tst_firmware_upgrade::damagedFileRefused_data()
{
    // Turns the whole file into a damaged one: its bytes.
    using damage = std::function<QByteArray(upgrade_file_builder &)>;
    QTest::addColumn<damage>("damageFile");
    QTest::addColumn<int>("badBlock");

    QTest::newRow("one byte inside the last block")
        << damage([](upgrade_file_builder &b) { return withDamagedBlock(b, 4); }) << 4;
    QTest::newRow("one byte inside block 3") << damage([](upgrade_file_builder &b) { return withDamagedBlock(b, 3); })
                                             << 3;
    QTest::newRow("wrong checksum in the table for block 1") << damage([](upgrade_file_builder &b) {
        b.spoilChecksum(1);
        return b.bytes();
    }) << 1;
    QTest::newRow("blocks 1 and 3 present, block 3 damaged") << damage([](upgrade_file_builder &b) {
        for (int i : {0, 2, 4})
            b.removeBlock(i);
        return withDamagedBlock(b, 3);
    }) << 3;
}

void tst_firmware_upgrade::damagedFileRefused()
{
    QFETCH(std::function<QByteArray(upgrade_file_builder &)>, damageFile);
    QFETCH(int, badBlock);
    upgrade_file_builder file = f->wholeFile();
    const QString path = f->folder.filePath(QStringLiteral("damaged.upg"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(damageFile(file)) > 0);
    }
    // An older firmware in the flash, which must stay.
    for (int i = 0; i < wire::FlashBlockCount; ++i)
        f->installBlock(i);
    const QByteArray flashBefore = f->loader.flash;
    const u32 statusBefore = f->device.status;

    c().upgradeFirmware(path);
    QCOMPARE(f->boxes(), (QStringList{QStringLiteral("W Firmware upgrade: CRC error in block %1").arg(badBlock), failure}));
    // Only the version is asked: no restart, no announcement, no frame.
    QCOMPARE(f->bus.logTexts(), QStringList{versionRead});
    QVERIFY(f->loader.framesTaken.isEmpty());
    QVERIFY(f->loader.flash == flashBefore);
    QVERIFY(!f->device.inLoader);
    QCOMPARE(f->device.status, statusBefore);
    QCOMPARE(c().workingMode(), int(MODE_NORMAL));
    QCOMPARE(c().connected, 1);
    QVERIFY(c().isConnected());
    QCOMPARE(f->statusSignals, QList<bool>());
}

void tst_firmware_upgrade::faults_data()
{
    QTest::addColumn<shaper>("shape");
    QTest::addColumn<int>("faultAt");  // the log entry, counted from the announcement; -1 none
    QTest::addColumn<sim_fault>("fault");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("log");  // from the announcement up to the controller's new connection
    QTest::addColumn<QList<int>>("taken"); // the blocks the loader took

    const QString start = announce(5);
    const QString ready = F::statusReads(1).first();
    const QList<int> all{0, 1, 2, 3, 4};
    const QStringList allWritten = QStringList{start, ready} + blocksWritten(all);
    const auto none = [](F &, upgrade_file_builder &) {};

    QTest::newRow("DONE first at the 11th read of block 2: too late")
        << shaper([](F &f, upgrade_file_builder &) { f.loader.statusAfterFrame[2] = noBits(10); }) << -1
        << sim_fault() << QStringList{protocolError, failure}
        << QStringList{start, ready} + F::blockWrite(0, 1) + F::blockWrite(1, 1) + F::blockWrite(2, 11)
        << QList<int>{0, 1, 2};
    QTest::newRow("DONE at the 10th read of block 2: in time")
        << shaper([](F &f, upgrade_file_builder &) { f.loader.statusAfterFrame[2] = noBits(9); }) << -1
        << sim_fault() << QStringList{success}
        << QStringList{start, ready} + F::blockWrite(0, 1) + F::blockWrite(1, 1) + F::blockWrite(2, 10)
               + blocksWritten({3, 4})
        << all;
    QTest::newRow("no DONE for block 3 in 100 reads")
        << shaper([](F &f, upgrade_file_builder &) { f.loader.statusAfterFrame[3] = noBits(100); }) << -1
        << sim_fault() << QStringList{protocolError, failure}
        << QStringList{start, ready} + F::blockWrite(0, 1) + F::blockWrite(1, 1) + F::blockWrite(2, 1)
               + F::blockWrite(3, 100)
        << QList<int>{0, 1, 2, 3};
    QTest::newRow("no DONE after the last block, final status clean: success")
        << shaper([](F &f, upgrade_file_builder &) { f.loader.statusAfterFrame[4] = noBits(100); }) << -1
        << sim_fault() << QStringList{success}
        << QStringList{start, ready} + F::blockWrite(0, 1) + F::blockWrite(1, 1) + F::blockWrite(2, 1)
               + F::blockWrite(3, 1) + F::blockWrite(4, 100) + F::statusReads(1)
        << all;
    QTest::newRow("FAILED while block 1 is written")
        << shaper([](F &f, upgrade_file_builder &) { f.loader.statusAfterFrame[1] = {u32(wire::status::Failed)}; }) << -1
        << sim_fault() << QStringList{failure} << QStringList{start, ready} + F::blockWrite(0, 1) + F::blockWrite(1, 1)
        << QList<int>{0, 1};
    QTest::newRow("FAILED after some reads of the last block")
        << shaper([](F &f, upgrade_file_builder &) {
               f.loader.statusAfterFrame[4] = noBits(20) << u32(wire::status::Failed);
           })
        << -1 << sim_fault() << QStringList{failure}
        << QStringList{start, ready} + F::blockWrite(0, 1) + F::blockWrite(1, 1) + F::blockWrite(2, 1)
               + F::blockWrite(3, 1) + F::blockWrite(4, 21)
        << all;
    QTest::newRow("FAILED in the final status read")
        << shaper([](F &f, upgrade_file_builder &) {
               f.loader.statusAfterFrame[4] = {u32(wire::status::Done), u32(wire::status::Done | wire::status::Failed)};
           })
        << -1 << sim_fault() << QStringList{failure} << allWritten << all;
    // A transfer that fails: the controller is asked for its status once more, and answers.
    QTest::newRow("final status read fails")
        << shaper(none) << int(allWritten.size() - 1) << sim_fault::fail() << QStringList{failure}
        << allWritten.mid(0, allWritten.size() - 1) + QStringList{allWritten.last() + " !fail", ready} << all;
    QTest::newRow("status read fails after block 0")
        << shaper(none) << 3 << sim_fault::fail() << QStringList{protocolError, failure}
        << QStringList{start, ready, F::blockWrite(0, 1)[0], ready + " !fail", ready} << QList<int>{0};
    QTest::newRow("frame of block 1 cut short")
        << shaper(none) << 4 << sim_fault::shortReply() << QStringList{"W USB Interface: Writing error!", failure}
        << QStringList{start, ready} + F::blockWrite(0, 1) + QStringList{F::blockWrite(1, 0)[0] + " !short", ready}
        << QList<int>{0};
    QTest::newRow("upgrade request fails")
        << shaper(none) << 0 << sim_fault::fail() << QStringList{"W USB Interface: Writing error!"}
        << QStringList{start + " !fail", ready} << QList<int>();
    QTest::newRow("never ready")
        << shaper([](F &f, upgrade_file_builder &) { f.device.statusForceClear = wire::status::Ready; }) << -1
        << sim_fault() << QStringList{protocolError} << QStringList{start} + F::statusReads(10) << QList<int>()
       ;
}

void tst_firmware_upgrade::faults()
{
    QFETCH(shaper, shape);
    QFETCH(int, faultAt);
    QFETCH(sim_fault, fault);
    QFETCH(QStringList, boxes);
    upgrade_file_builder file = f->wholeFile();
    shape(*f, file);
    // The version read and the way into the loader come first.
    const int announcedAt = 1 + int(F::enterLoader().size());
    if (faultAt >= 0)
        f->bus.injectAt(announcedAt + faultAt, fault);

    c().upgradeFirmware(f->write(file));
    QCOMPARE(f->boxes(), boxes);
    QCOMPARE(f->bus.logTexts().mid(0, announcedAt), QStringList{versionRead} + F::enterLoader());
    // Upgraded, the controller leaves its loader; else it stays there, and the connection
    // starts anew with the loader. Either way the link shows the controller as it is.
    const bool upgraded = boxes.last() == success;
    QFETCH(QStringList, log);
    QCOMPARE(f->bus.logTexts(announcedAt), log + (upgraded ? F::leaveLoader() : reconnectedToLoader()));
    QList<int> taken;
    for (const sim_frame &frame : f->loader.framesTaken)
        taken << frame.sub;
    QTEST(taken, "taken");
    // The dialog counts the blocks the loader took in time and is gone at the end.
    QCOMPARE(f->ui.progressBegins.size(), 1);
    QCOMPARE(f->ui.progressEnds, 1);
    QVERIFY(f->ui.progressValues.size() <= taken.size());
    QCOMPARE(c().connected, 1);
    QCOMPARE(f->device.inLoader, !upgraded);
    QCOMPARE(c().workingMode(), upgraded ? int(MODE_NORMAL) : int(MODE_LOADER));
    QCOMPARE(c().serialText(), upgraded ? QStringLiteral("S/N 5F0000-0001") : QStringLiteral("S/N 5A0000-0000"));
    QCOMPARE(f->statusSignals, upgraded ? QList<bool>{true} : (QList<bool>{false, true}));
}

void tst_firmware_upgrade::loaderNotBack()
{
    f->device.restartVanishMs = 100000;
    c().upgradeFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{protocolError});
    QCOMPARE(f->bus.logTexts(), QStringList{versionRead} + F::enterLoader().mid(0, 3) + QStringList(20, "list"));
    QCOMPARE(f->clock.waits, 20);
    // The device is closed: the connection has ended as a disconnect ends it.
    verifyConnectionEnded(*f);
}

void tst_firmware_upgrade::controllerLeavesLate_data()
{
    QTest::addColumn<qint64>("leaveMs");       // the controller answers this long after the restart
    QTest::addColumn<int>("leavingFound");     // searches that find it before it has left
    QTest::addColumn<int>("searchesInVain");   // then, while it is off the bus

    // Searches run 100 ms apart from the restart on; the loader is back a second after the
    // controller has left.
    QTest::newRow("50 ms") << qint64(50) << 1 << 10;
    QTest::newRow("150 ms") << qint64(150) << 2 << 10;
    QTest::newRow("400 ms") << qint64(400) << 4 << 10;
}

void tst_firmware_upgrade::controllerLeavesLate()
{
    QFETCH(qint64, leaveMs);
    QFETCH(int, leavingFound);
    QFETCH(int, searchesInVain);
    f->device.restartLeaveMs = leaveMs;

    c().upgradeFirmware(f->write(f->wholeFile()));
    QCOMPARE(f->boxes(), QStringList{success});
    // The firmware that is about to leave is found and let go; every block goes to the loader.
    // Leaving the loader, the loader that leaves late is found and let go the same way, and
    // the firmware is back half a second after it has left.
    const int loaderFound = int((leaveMs + 99) / 100) - 1;
    QCOMPARE(f->bus.logTexts(), QStringList{versionRead} + F::enterLoader(leavingFound, searchesInVain)
                                    + QStringList{announce(5)} + F::statusReads(1) + blocksWritten({0, 1, 2, 3, 4})
                                    + F::leaveLoader(5, loaderFound));
    for (int i = 0; i < wire::FlashBlockCount; ++i)
        QVERIFY(f->flashHolds(i));
    QVERIFY(!f->device.inLoader);
    QCOMPARE(c().workingMode(), int(MODE_NORMAL));
}

void tst_firmware_upgrade::firmwareComesBackInsteadOfTheLoader()
{
    f->device.restartIntoLoader = false;
    c().upgradeFirmware(f->write(f->wholeFile()));
    // Off the bus for a second, then back as the firmware, which is never taken for the
    // loader: no loader request reaches it, and after twenty searches the upgrade gives up.
    QCOMPARE(f->boxes(), QStringList{protocolError});
    QCOMPARE(f->bus.logTexts(), QStringList{versionRead} + F::firmwareInsteadOfLoader());
    QCOMPARE(f->clock.waits, 20);
    QVERIFY(f->loader.framesTaken.isEmpty());
    // The connection has ended as a disconnect ends it, and a connect works again.
    verifyConnectionEnded(*f);
    if (QTest::currentTestFailed())
        return;
    verifyConnectsAgain(*f);
}

void tst_firmware_upgrade::controllerLeavesAtEachStage_data()
{
    addLeavingStageColumns();

    const QString writing = QStringLiteral("W USB Interface: Writing error!");
    for (const bool fromLoader : {false, true}) {
        const char *mode = fromLoader ? "from the loader" : "from normal mode";
        QTest::addRow("%s: the version read", mode)
            << fromLoader << entryAt("#1 FIRMWARE_VERSION") << QStringList{"C USB Interface: Current version reading error!"} << 1;
        if (!fromLoader) {
            QTest::addRow("%s: the restart into the loader", mode)
                << fromLoader << entryAt("#1 RESTART") << QStringList{protocolError} << 1;
            QTest::addRow("%s: the loader found", mode) << fromLoader << entryAt("#1 open") << QStringList{protocolError} << 1;
        }
        QTest::addRow("%s: the announcement", mode) << fromLoader << entryAt("#1 FIRMWARE_UPGRADE") << QStringList{writing} << 1;
        QTest::addRow("%s: the ready status", mode)
            << fromLoader << entryAt("#1 FIRMWARE_UPGRADE", 1, 1) << QStringList{protocolError} << 1;
        QTest::addRow("%s: the first block's frame", mode)
            << fromLoader << entryAt("#1 bulk out") << QStringList{writing, failure} << 1;
        QTest::addRow("%s: a middle block's frame", mode)
            << fromLoader << entryAt("#1 bulk out", 3) << QStringList{writing, failure} << 1;
        QTest::addRow("%s: a middle block's status poll", mode)
            << fromLoader << entryAt("#1 bulk out", 3, 1) << QStringList{protocolError, failure} << 1;
        QTest::addRow("%s: the last block's frame", mode)
            << fromLoader << entryAt("#1 bulk out", 5) << QStringList{writing, failure} << 1;
        QTest::addRow("%s: the last block's status poll", mode)
            << fromLoader << entryAt("#1 bulk out", 5, 1) << QStringList{protocolError, failure} << 1;
        QTest::addRow("%s: the final status", mode) << fromLoader << entryAt("#1 UNFREEZE", 1, -1) << QStringList{failure} << 1;
        QTest::addRow("%s: out of the loader", mode)
            << fromLoader << entryAt("#1 UNFREEZE") << QStringList{success, protocolError} << 1;
        QTest::addRow("%s: the new firmware's connection", mode) << fromLoader << lastEntry() << QStringList{success} << 3;
    }
}

// Unplugged before any stage of an upgrade, from normal mode or with the loader running,
// the controller is found gone: the upgrade tells its own failure, the connection ends as
// a disconnect ends it, and a connect works again once it is back.
void tst_firmware_upgrade::controllerLeavesAtEachStage()
{
    QFETCH(bool, fromLoader);
    QFETCH(log_entry_finder, stage);
    QFETCH(QStringList, boxes);
    QFETCH(int, announcements);
    const firmware_run upgrade{[](kd620_controller_class &c, const QString &file) { c.upgradeFirmware(file); },
                               {}, success};
    verifyControllerLeavesAt(f, upgrade, fromLoader, stage, boxes, announcements);
}

namespace {

// The rows of an upgrade with another controller attached, by how it ends: the upgraded
// controller connected, its loader, or none; never the other controller. `start` names how
// the connection began.
void addOutcomeRows(const char *start, bool fromLoader, bool otherFirst)
{
    QTest::addColumn<bool>("fromLoader");
    QTest::addColumn<bool>("otherFirst");  // the device search meets the other controller first
    QTest::addColumn<shaper>("shape");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("serial");   // the S/N text the connection shows afterwards

    const shaper upgraded = [](F &, upgrade_file_builder &) {};
    const shaper blockFails = [](F &f, upgrade_file_builder &) {
        f.loader.statusAfterFrame[1] = {u32(wire::status::Failed)};
    };
    const shaper firmwareNotBack = [](F &f, upgrade_file_builder &) { f.loader.firmwareStartMs = 1000000; };
    const char *order = otherFirst ? "the other first" : "the other after it";
    QTest::addRow("%s, %s: upgraded", start, order)
        << fromLoader << otherFirst << upgraded << QStringList{success} << "S/N 5F0000-0001";
    QTest::addRow("%s, %s: a block fails, the loader stays", start, order)
        << fromLoader << otherFirst << blockFails << QStringList{failure} << "S/N 5A0000-0000";
    QTest::addRow("%s, %s: the new firmware does not come back", start, order)
        << fromLoader << otherFirst << firmwareNotBack << QStringList{success, protocolError} << "S/N ----";
}

// The upgrade and its outcome: the other controller was never taken nor asked anything,
// and no reconnect dialog offered it.
void upgradeBesideAnother(F &f)
{
    QFETCH(shaper, shape);
    QFETCH(QString, serial);
    upgrade_file_builder file = f.wholeFile();
    shape(f, file);
    f.controller->upgradeFirmware(f.write(file));
    QTEST(f.boxes(), "boxes");
    QCOMPARE(f.controller->serialText(), serial);
    QCOMPARE(f.controller->isConnected(), serial != QLatin1String("S/N ----"));
    QCOMPARE(f.ui.reconnectLists, QList<QStringList>());
    QCOMPARE(beyondSearches(f, 2), QStringList());
}

} // namespace

void tst_firmware_upgrade::anotherControllerAttached_data()
{
    for (const bool fromLoader : {false, true}) {
        for (const bool otherFirst : {false, true})
            addOutcomeRows(fromLoader ? "from the loader" : "from normal mode", fromLoader, otherFirst);
    }
}

// With a second controller attached, the upgrade comes back to the controller it started
// on, whichever the device search meets first, or ends the connection; it takes the other
// one neither while its own is away nor when it does not come back.
void tst_firmware_upgrade::anotherControllerAttached()
{
    QFETCH(bool, fromLoader);
    QFETCH(bool, otherFirst);
    f->attachAnother(otherFirst);
    if (fromLoader) {
        QVERIFY(f->connectToTheLoader());
        QCOMPARE(c().serialText(), QStringLiteral("S/N 5A0000-0000"));
    }
    upgradeBesideAnother(*f);
}

void tst_firmware_upgrade::anotherControllerBesideALoaderMetFirst_data()
{
    for (const bool otherFirst : {false, true})
        addOutcomeRows("the loader met first", true, otherFirst);
}

// A controller the program has met only in its loader has no serial number of its own yet:
// the one that comes back is the controller that was not attached while it was away.
void tst_firmware_upgrade::anotherControllerBesideALoaderMetFirst()
{
    QFETCH(bool, otherFirst);
    c().setConnection(false);
    f->device.inLoader = true;
    // As at the program's start: no controller wanted yet.
    c().usbDevice.setSerialNumber(QString());
    c().chosenSerial.clear();
    QVERIFY(f->connectAndReset());
    QCOMPARE(c().serialText(), QStringLiteral("S/N 5A0000-0000"));
    // Plugged in afterwards; searches meet it before the upgraded controller when `otherFirst`.
    f->attachAnother(otherFirst);
    upgradeBesideAnother(*f);
}

namespace {

const QString anotherLoader =
    QStringLiteral("W USB Interface: Another KD625 is waiting in its firmware loader: unplug it and try again.");

} // namespace

void tst_firmware_upgrade::anotherControllersLoaderAttached_data()
{
    QTest::addColumn<bool>("otherFirst");  // the device search meets the other's loader first
    QTest::addColumn<bool>("placesKnown"); // the bus tells where each controller is plugged in
    QTest::addColumn<shaper>("shape");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("serial");   // the S/N text the connection shows afterwards
    QTest::addColumn<int>("framesWritten"); // into the controller's own loader

    const shaper none = [](F &, upgrade_file_builder &) {};
    const shaper blockFails = [](F &f, upgrade_file_builder &) {
        f.loader.statusAfterFrame[1] = {u32(wire::status::Failed)};
    };
    for (const bool otherFirst : {true, false}) {
        const char *order = otherFirst ? "met first" : "met after";
        QTest::addRow("%s: upgraded", order) << otherFirst << true << none << QStringList{success} << "S/N 5F0000-0001"
                                             << 5;
        QTest::addRow("%s: a block fails, its own loader stays", order)
            << otherFirst << true << blockFails << QStringList{failure} << "S/N 5A0000-0000" << 2;
    }
    for (const bool otherFirst : {true, false})
        QTest::addRow("places not known, %s: refused before the restart", otherFirst ? "met first" : "met after")
            << otherFirst << false << none << QStringList{anotherLoader} << "S/N 5F0000-0001" << 0;
}

// A controller left in its loader is attached beside the one connected: the upgrade writes
// into the loader of the controller connected and comes back to that controller. The other
// loader is never written, read nor told to leave; where the two loaders could not be told
// apart, the upgrade says so before it restarts anything.
void tst_firmware_upgrade::anotherControllersLoaderAttached()
{
    QFETCH(bool, otherFirst);
    QFETCH(bool, placesKnown);
    QFETCH(shaper, shape);
    QFETCH(int, framesWritten);
    if (!placesKnown)
        QVERIFY(f->forgetPlaces());
    // Plugged in after the connect, which would have taken it when met first.
    sim_device &other = f->attachAnothersLoader(otherFirst);
    upgrade_file_builder file = f->wholeFile();
    shape(*f, file);
    c().upgradeFirmware(f->write(file));
    QTEST(f->boxes(), "boxes");
    QTEST(c().serialText(), "serial");
    QVERIFY(c().isConnected());
    QCOMPARE(f->loader.framesTaken.size(), framesWritten);
    // Refused, the controller connected was asked its version, and nothing more; it was
    // never let go.
    if (framesWritten == 0) {
        QCOMPARE(beyondSearches(*f, 1), QStringList{versionRead});
        QVERIFY(!f->bus.logTexts().contains(QStringLiteral("#1 close")));
        QCOMPARE(f->statusSignals, QList<bool>());
    }
    f->verifyLeftAlone(2);
    QVERIFY(other.inLoader);
    QCOMPARE(c().usbDevice.openedPlace.ports, f->device.portNumbers);
    QCOMPARE(f->ui.reconnectLists, QList<QStringList>());
}

void tst_firmware_upgrade::connectedToAnotherControllersLoader_data()
{
    QTest::addColumn<bool>("placesKnown");
    QTest::addColumn<bool>("firstInLoader");  // the controller chosen before comes back in its own loader
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("serial");
    QTest::newRow("upgraded") << true << false << QStringList{success} << "S/N 5F0000-0077";
    QTest::newRow("places not known, the only loader: upgraded")
        << false << false << QStringList{success} << "S/N 5F0000-0077";
    QTest::newRow("places known, two loaders: upgraded") << true << true << QStringList{success} << "S/N 5F0000-0077";
    // The connection stays with the loader it was to.
    QTest::newRow("places not known, two loaders: refused")
        << false << true << QStringList{anotherLoader} << "S/N 5A0000-0000";
}

// Connect took the loader of a controller other than the one chosen before, while that one
// was away: the upgrade writes that loader, and the window ends connected to the controller
// that comes back from it, never to the one chosen before, which is plugged in again.
void tst_firmware_upgrade::connectedToAnotherControllersLoader()
{
    QFETCH(bool, placesKnown);
    QFETCH(bool, firstInLoader);
    QFETCH(QString, serial);
    if (!placesKnown)
        QVERIFY(f->forgetPlaces());
    sim_device &other = f->attachAnothersLoader(true);
    if (!placesKnown)
        other.portNumbers.clear();
    QVERIFY(f->connectToAnothersLoader(firstInLoader));
    QCOMPARE(c().usbDevice.openedPlace.ports, other.portNumbers);
    sim_loader_engine &otherLoader = *other.findEngine<sim_loader_engine>();
    otherLoader.upgradeVersion = sim_loader_engine::firmware_version_triple{3, 0, 12};

    c().upgradeFirmware(f->write(f->wholeFile()));
    QTEST(f->boxes(), "boxes");
    const bool upgraded = f->boxes() == QStringList{success};
    QCOMPARE(c().serialText(), serial);
    QVERIFY(c().isConnected());
    QVERIFY(!f->statusSignals.contains(false));
    // Refused, the loader connected was never let go.
    QCOMPARE(f->bus.logTexts().contains(QStringLiteral("#2 close")), upgraded);
    f->verifyLeftAlone(1);
    QCOMPARE(f->device.inLoader, firstInLoader);
    QCOMPARE(otherLoader.framesTaken.size(), upgraded ? 5 : 0);
    QCOMPARE(other.inLoader, !upgraded);
    if (upgraded) {
        QCOMPARE(c().firmwareText(), QStringLiteral("F/W ver. 3.00.0012"));
        QCOMPARE(c().chosenSerial, QStringLiteral("005F0000-0077"));
    }
    QCOMPARE(f->ui.reconnectLists, QList<QStringList>());
}

QTEST_GUILESS_MAIN(tst_firmware_upgrade)
#include "tst_firmware_upgrade.moc"
