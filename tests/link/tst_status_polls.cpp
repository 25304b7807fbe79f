/*
 * Tests the controller's status polling over a simulated USB bus: waitStatusClear and
 * waitStatusSet against scripted status words, a status read failing partway through a poll,
 * readPacket's status check before its bulk read, and dropConnectionIfGone's judgement after a
 * failed transfer. Each test function gets a fresh sim_link_fixture with one device, connected and
 * reset in init, and cleanup fails the test if the fixture's teardown reports problems. The
 * data-driven checks compare the bus log, the fixture's clock and the status signals the
 * controller emitted, so each expected row spells out every request the controller made.
 */
#include "link/usb_frame_class.h"
#include "link/usb_protocol.h"
#include "model/image_layout.h"
#include "tests/sim/sim_frame.h"
#include "tests/sim/sim_link_fixture.h"
#include "tests/sim/sim_device_protocol.h"

#include <QtTest>

#include <memory>

namespace wire = sim_protocol;

namespace {

// Counts the log entries whose text begins with STATUS; runPoll compares this with the whole log's
// size to show that a poll sent nothing but status reads.
int statusReads(const sim_usb_bus &bus)
{
    int reads = 0;
    for (const sim_log_entry &e : bus.log)
        reads += e.what.startsWith(QLatin1String("STATUS")) ? 1 : 0;
    return reads;
}

// Byte i is (i * 31 + 5) & 0xFF, e.g. 5, 36, 67 for i = 0, 1, 2 and 28 for i = 9, so a shifted or
// truncated copy of a frame's data fails the byte compare in readPacket.
QByteArray blockData(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + 5) & 0xFF);
    return data;
}

} // namespace

class tst_status_polls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void waitStatusClear_data();
    void waitStatusClear();
    void waitStatusSet_data();
    void waitStatusSet();
    void failedStatusReadDropsTheConnection_data();
    void failedStatusReadDropsTheConnection();
    void readPacket_data();
    void readPacket();
    void readPacketBeyondTheLastBlock();
    void goneControllerJudged_data();
    void goneControllerJudged();

private:
    // Shared body of both poll tests: it reads the current data row, queues its script on the
    // device and calls waitStatusSet when set is true, waitStatusClear otherwise.
    void runPoll(bool set);
    std::unique_ptr<sim_link_fixture> f;
    // Points into f->bus, so it is valid only between init and cleanup; as the only device added,
    // its log lines carry #1.
    sim_device *device = nullptr;
};

void tst_status_polls::init()
{
    f = std::make_unique<sim_link_fixture>();
    device = &f->bus.addDevice(QStringLiteral("005F0000-0001"));
    // Every test body starts from a connected, reset controller; if this fails, the test function
    // fails before its body runs.
    QVERIFY(f->connectAndReset());
}

void tst_status_polls::cleanup()
{
    const QStringList problems = sim_link_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// Columns shared by both polls: the scripted replies, the status after them, the mask,
// the number of polls, and what comes out.
static void pollColumns()
{
    QTest::addColumn<QList<uint>>("script");
    QTest::addColumn<uint>("thereafter");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("polls");
    QTest::addColumn<uint>("result");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("waits");
}

void tst_status_polls::runPoll(bool set)
{
    QFETCH(QList<uint>, script);
    QFETCH(uint, thereafter);
    QFETCH(uint, mask);
    QFETCH(int, polls);
    QFETCH(int, waits);
    // The script's words answer the first status reads in order; once the queue is empty, every
    // further read answers with statusForceSet.
    for (uint word : script)
        device->statusScript.enqueue(word);
    device->statusForceSet = thereafter;

    // The result is the last status word read, masked by mask: Done | Frozen under the mask Busy
    // gives 0, and Live | Done under ModeBits gives Live.
    const u32 result = set ? f->controller->waitStatusSet(mask, polls) : f->controller->waitStatusClear(mask, polls);
    QTEST(uint(result), "result");
    // An unmet condition costs one read and one wait per poll, so 10 polls that never clear give
    // 10 reads and 10 waits; a met condition ends at its read without waiting, so clearing on the
    // third read gives 3 reads and 2 waits.
    QTEST(statusReads(f->bus), "reads");
    QCOMPARE(f->bus.log.size(), statusReads(f->bus));
    QCOMPARE(f->clock.waits, waits);
    // Each wait is 100 ms on the fixture's clock, so ten waits make up the second named in the
    // never-clears row.
    QCOMPARE(f->elapsedMs(), qint64(waits) * 100);
    // Running out of polls is not a link failure: the connection stays and no status signal is
    // emitted.
    QVERIFY(f->controller->isConnected());
    QVERIFY(f->statusSignals.isEmpty());
}

void tst_status_polls::waitStatusClear_data()
{
    pollColumns();
    const uint busy = wire::status::Busy;
    QTest::newRow("clear at once") << QList<uint>{} << 0u << busy << 10 << 0u << 1 << 0;
    QTest::newRow("other bits do not count") << QList<uint>{} << uint(wire::status::Done | wire::status::Frozen) << busy << 10 << 0u << 1 << 0;
    QTest::newRow("clears on the third read") << QList<uint>{busy, busy} << 0u << busy << 10 << 0u << 3 << 2;
    QTest::newRow("clears on the tenth read") << QList<uint>(9, busy) << 0u << busy << 10 << 0u << 10 << 9;
    QTest::newRow("never clears: ten reads, a second") << QList<uint>{} << busy << busy << 10 << busy << 10 << 10;
    QTest::newRow("one poll: one read, one wait") << QList<uint>{} << busy << busy << 1 << busy << 1 << 1;
    // Zero polls still read the status once, but do not wait.
    QTest::newRow("no polls: one read, no wait") << QList<uint>{} << busy << busy << 0 << busy << 1 << 0;
    QTest::newRow("the mask's bits still set")
        << QList<uint>{} << uint(wire::status::Live | wire::status::Done) << uint(wire::status::ModeBits) << 1 << uint(wire::status::Live) << 1 << 1;
}

void tst_status_polls::waitStatusClear()
{
    runPoll(false);
}

void tst_status_polls::waitStatusSet_data()
{
    pollColumns();
    const uint frozen = wire::status::Frozen;
    const uint doneOrFailed = wire::status::Done | wire::status::Failed;
    QTest::newRow("set at once") << QList<uint>{} << frozen << frozen << 10 << frozen << 1 << 0;
    QTest::newRow("set on the fourth read") << QList<uint>{0, 0, 0} << frozen << frozen << 10 << frozen << 4 << 3;
    QTest::newRow("never set") << QList<uint>{} << 0u << frozen << 10 << 0u << 10 << 10;
    QTest::newRow("both bits: the mask at once") << QList<uint>{} << doneOrFailed << doneOrFailed << 1 << doneOrFailed << 1 << 0;
    // waitStatusSet wants every bit of the mask, so Done alone does not end it; its one poll is
    // spent with a wait, and the result is the masked status, Done.
    QTest::newRow("DONE alone after one wait") << QList<uint>{} << uint(wire::status::Done) << doneOrFailed << 1 << uint(wire::status::Done) << 1 << 1;
    QTest::newRow("FAILED alone after one wait") << QList<uint>{} << uint(wire::status::Failed) << doneOrFailed << 1 << uint(wire::status::Failed) << 1 << 1;
    QTest::newRow("loader bit, one read") << QList<uint>{} << uint(wire::status::Loader) << uint(wire::status::Loader) << 1 << uint(wire::status::Loader) << 1 << 0;
}

void tst_status_polls::waitStatusSet()
{
    runPoll(true);
}

void tst_status_polls::failedStatusReadDropsTheConnection_data()
{
    // failingRead is the 1-based status request the fault hits; result is what the poll returns
    // after it.
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("failingRead");
    QTest::addColumn<sim_fault>("fault");
    QTest::addColumn<uint>("result");

    const uint busy = wire::status::Busy;
    // A failed clear poll returns the mask Busy and a failed set poll returns 0, both of which
    // read as not reached.
    QTest::newRow("clear: first read fails") << false << 1 << sim_fault::fail() << busy;
    QTest::newRow("clear: 7-byte reply on the third read") << false << 3 << sim_fault::shortReply(7) << busy;
    QTest::newRow("clear: device gone on the second read") << false << 2 << sim_fault::vanish() << busy;
    QTest::newRow("set: first read fails") << true << 1 << sim_fault::fail() << 0u;
    QTest::newRow("set: 7-byte reply") << true << 2 << sim_fault::shortReply(7) << 0u;
}

void tst_status_polls::failedStatusReadDropsTheConnection()
{
    QFETCH(bool, set);
    QFETCH(int, failingRead);
    QFETCH(sim_fault, fault);
    // The forced status keeps each poll's condition unmet (Busy for the clear poll, 0 for the set
    // poll), so only the injected fault can end it before its ten polls.
    device->statusForceSet = set ? 0u : u32(wire::status::Busy);
    device->injectOnRequest(wire::request::Status, failingRead, fault);

    const u32 result = set ? f->controller->waitStatusSet(STATUS_FROZEN, 10) : f->controller->waitStatusClear(STATUS_BUSY, 10);
    QTEST(uint(result), "result");
    // A wait follows each good read and none follows the failing one: a fault on the third read
    // leaves 2 waits.
    QCOMPARE(f->clock.waits, failingRead - 1);
    QVERIFY(!f->controller->isConnected());
    QCOMPARE(f->controller->connected, 0);
    // Dropping the connection emits exactly one status signal, carrying false.
    QCOMPARE(f->statusSignals, QList<bool>{false});
    // The drop sends the controller back to normal mode (on a gone device that fails) and closes.
    const QStringList tail = f->bus.logTexts().mid(failingRead);
    // mid(failingRead) skips the status reads up to and including the failing one; on a vanished
    // device each closing step fails with !gone, otherwise the tail is the fixture's usual
    // disconnect sequence for device 1.
    if (fault.kind == sim_fault::Vanish)
        QCOMPARE(tail, QStringList({"#1 SET_MODE v=1 i=0 !gone", "#1 release 0 !gone", "#1 close"}));
    else
        QCOMPARE(tail, sim_link_fixture::disconnect(1));
}

void tst_status_polls::readPacket_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QByteArray>("offered");  // the frame the controller offers (empty: none)
    QTest::addColumn<sim_fault>("fault");      // on the bulk read
    QTest::addColumn<uint>("busy");            // BUSY held
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("log");

    const QString status = QStringLiteral("#1 STATUS v=0 i=0 in 8");
    // Block 3's frame holds 0x2000 data bytes and block 8's holds 0x10000; the log's bulk reads
    // ask for 8204 and 65548 bytes, 12 more than the data each time.
    const QByteArray small = sim_frame::make(0x14, 3, 0x62000000 + 0x4000, blockData(0x2000)).bytes();
    const QByteArray large = sim_frame::make(0x14, 8, 0x62000000 + 0x10000, blockData(0x10000)).bytes();
    // A good frame of half the size, padded out to the full length: only its length field
    // tells that it is not the block asked for.
    const QByteArray halfPadded = sim_frame::make(0x14, 3, 0x62004000, blockData(0x1000)).bytes()
        + QByteArray(0x1000, '\0');

    QTest::newRow("8 KB block") << 3 << small << sim_fault() << 0u << 0 << true
                                << QStringList{status, "#1 bulk in 8204 0x14/3 @0x62004000"};
    QTest::newRow("64 KB block") << 8 << large << sim_fault() << 0u << 0 << true
                                 << QStringList{status, "#1 bulk in 65548 0x14/8 @0x62010000"};
    // A frame that arrives whole but fails its own checks is refused with -1, while the link stays
    // up and no signal is sent.
    QTest::newRow("bad checksum: fails, stays connected")
        << 3 << small << sim_fault::badChecksum() << 0u << -1 << true
        << QStringList{status, "#1 bulk in 8204 bad frame !checksum"};
    QTest::newRow("wrong length field: fails, stays connected")
        << 3 << small << sim_fault::wrongLength() << 0u << -1 << true
        << QStringList{status, "#1 bulk in 8204 bad frame !length"};
    // halfPadded is 0x1000 data bytes, plus 12 bytes of framing, plus 0x1000 zeros: 8204 bytes,
    // the same size as the frame asked for.
    QTest::newRow("smaller frame padded: fails, stays connected")
        << 3 << halfPadded << sim_fault() << 0u << -1 << true << QStringList{status, "#1 bulk in 8204 bad frame"};
    // A 65548-byte frame offered to an 8204-byte read overflows; that counts as a link failure,
    // and the connection is dropped.
    QTest::newRow("64 KB frame for an 8 KB block overflows: dropped")
        << 3 << large << sim_fault() << 0u << -1 << false
        << QStringList{status, "#1 bulk in 8204 bad frame !overflow"} + sim_link_fixture::disconnect(1);
    QTest::newRow("short read: dropped")
        << 8 << large << sim_fault::shortReply() << 0u << -1 << false
        << QStringList{status, "#1 bulk in 65548 bad frame !short"} + sim_link_fixture::disconnect(1);
    // With Busy held, the log shows ten status reads and no bulk read before the disconnect.
    QTest::newRow("stuck busy: dropped without a read")
        << 3 << small << sim_fault() << uint(wire::status::Busy) << -1 << false
        << QStringList(10, status) + sim_link_fixture::disconnect(1);
}

void tst_status_polls::readPacket()
{
    QFETCH(int, block);
    QFETCH(QByteArray, offered);
    QFETCH(sim_fault, fault);
    QFETCH(uint, busy);
    QFETCH(int, result);
    QFETCH(bool, connected);
    device->bulkInQueue.enqueue(offered);
    device->statusForceSet = busy;
    // Bus operation 1 comes after the one status read, so the fault lands on the bulk read.
    if (fault.kind != sim_fault::None)
        f->bus.injectAt(1, fault);

    usb_frame_class frame;
    QCOMPARE(f->controller->readPacket(block, frame), result);
    QTEST(f->bus.logTexts(), "log");
    QCOMPARE(f->controller->isConnected(), connected);
    QCOMPARE(f->statusSignals, connected ? QList<bool>{} : QList<bool>{false});
    // Only a successful read is checked for content: the frame's address and data must equal those
    // of the frame offered.
    if (result == 0) {
        const sim_frame expected = sim_frame::parse(offered);
        QCOMPARE(frame.address, expected.address);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame.data), int(expected.data.size())), expected.data);
    }
    if (busy)
        device->bulkInQueue.clear();  // never read: the controller kept it
}

void tst_status_polls::readPacketBeyondTheLastBlock()
{
    usb_frame_class frame;
    // Block 39 is refused with -1 before any bus operation, and the connection is kept.
    QCOMPARE(f->controller->readPacket(39, frame), -1);
    QVERIFY(f->bus.log.isEmpty());
    QVERIFY(f->controller->isConnected());
}

void tst_status_polls::goneControllerJudged_data()
{
    QTest::addColumn<sim_fault>("transferFault");  // of the transfer that failed first
    QTest::addColumn<int>("ownStatusFailures");    // status reads the operation left unanswered itself
    QTest::addColumn<int>("statusFailures");       // then, of the judge's reads
    QTest::addColumn<sim_fault>("statusFault");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<QStringList>("log");          // after the failed transfer and the operation's reads

    const QString status = QStringLiteral("#1 STATUS v=0 i=0 in 8");
    const QStringList disconnect = sim_link_fixture::disconnect(1);
    QTest::newRow("the device has gone: ended, nothing more asked")
        << sim_fault::vanish() << 0 << 0 << sim_fault() << true
        << QStringList{"#1 SET_MODE v=1 i=0 !gone", "#1 release 0 !gone", "#1 close"};
    QTest::newRow("a time-out, the status answers: stays") << sim_fault::timeout() << 0 << 0 << sim_fault() << false
                                                           << QStringList{status};
    QTest::newRow("an I/O error, the status answers: stays") << sim_fault::fail() << 0 << 0 << sim_fault() << false
                                                        << QStringList{status};
    QTest::newRow("status answered at the tenth read: stays")
        << sim_fault::timeout() << 0 << 9 << sim_fault::timeout() << false
        << QStringList(9, status + " !timeout") + QStringList{status};
    QTest::newRow("status unanswered ten times: ended")
        << sim_fault::timeout() << 0 << 10 << sim_fault::timeout() << true
        << QStringList(10, status + " !timeout") + disconnect;
    // The count of unanswered reads runs on across the operation's own reads: 4 of its own plus 6
    // of the judge's make ten.
    QTest::newRow("the operation's own unanswered reads count")
        << sim_fault::timeout() << 4 << 6 << sim_fault::timeout() << true
        << QStringList(6, status + " !timeout") + disconnect;
    // A 3-byte status reply still counts as an answer, so one such read keeps the connection.
    QTest::newRow("a short status reply is an answer: stays")
        << sim_fault::timeout() << 0 << 1 << sim_fault::shortReply(3) << false << QStringList{status + " !short"};
}

// The one judge of a controller that has gone: after a failed transfer, a device that is no
// longer there, or a status left unanswered through ten reads in a row, ends the
// connection as a disconnect does; a controller that answers its status stays connected.
void tst_status_polls::goneControllerJudged()
{
    QFETCH(sim_fault, transferFault);
    QFETCH(int, ownStatusFailures);
    QFETCH(int, statusFailures);
    QFETCH(sim_fault, statusFault);
    QFETCH(bool, gone);
    // Bus operation 0 is the controlInRetried request below, so the transfer fault hits it.
    f->bus.injectAt(0, transferFault);
    // Status requests 1 to ownStatusFailures time out for the operation's own reads; the
    // statusFailures requests after them fail with statusFault for the judge's reads.
    for (int i = 1; i <= ownStatusFailures; ++i)
        device->injectOnRequest(wire::request::Status, i, sim_fault::timeout());
    for (int i = 1; i <= statusFailures; ++i)
        device->injectOnRequest(wire::request::Status, ownStatusFailures + i, statusFault);
    u8 reply[2] = {};
    QCOMPARE(f->controller->controlInRetried(REQ_STATE_FLAG, 0, 0, reply, 2, 1), -1);
    // Each of these reads fails on its time-out, leaving ownStatusFailures unanswered reads behind
    // before the judge runs.
    for (int i = 0; i < ownStatusFailures; ++i) {
        u32 status = 0;
        QVERIFY(!f->controller->readStatusWord(status));
    }
    // Only the entries after this point, the judge's own requests, are compared with the row's
    // log.
    const int before = int(f->bus.log.size());

    QCOMPARE(f->controller->dropConnectionIfGone(), gone);
    QTEST(f->bus.logTexts(before), "log");
    QCOMPARE(f->controller->isConnected(), !gone);
    QCOMPARE(f->controller->connected, gone ? 0 : 1);
    QCOMPARE(f->statusSignals, gone ? QList<bool>{false} : QList<bool>{});
    if (gone) {
        // Ended already: judged again, nothing is asked and nothing announced.
        f->reset();
        QVERIFY(f->controller->dropConnectionIfGone());
        QVERIFY(f->bus.log.isEmpty());
        QVERIFY(f->statusSignals.isEmpty());
    }
}

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(tst_status_polls)
#include "tst_status_polls.moc"
