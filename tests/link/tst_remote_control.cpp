/*
 * Tests the controller's remote-control functions against a simulated device on a virtual clock:
 * reading and writing the 64-key table, learning a key or the address, and setting the address or
 * one key code. Each row configures the device's RCU engine and injects faults on numbered
 * requests, then calls one controller method. It then compares the bus log texts, the boxes shown,
 * the stored table and address, the engine's state and the connection. A " !outcome" suffix in a
 * log text marks a request that met an injected fault.
 */
#include "link/usb_protocol.h"
#include "tests/sim/sim_link_fixture.h"
#include "tests/sim/sim_rcu_engine.h"
#include "tests/support/message_summary.h"
#include "tests/sim/sim_device_protocol.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace wire = sim_protocol;

namespace {

// Every simulated transfer takes this long, so the learning polls, which run back to back,
// reach their time bound on virtual time.
constexpr qint64 TransferMs = 1;

// Log text of one answered status read; the tests expect it after each table write, each learning
// poll, and each request that failed ten times.
const QString status1 = QStringLiteral("#1 STATUS v=0 i=0 in 8");

QString rcu(const QString &what)
{
    return QStringLiteral("#1 RCU %1 in 4").arg(what);
}

QString readKey(int key)
{
    return rcu(QStringLiteral("READ_KEY %1").arg(key));
}

QString writeKey(int key, int code)
{
    return rcu(QStringLiteral("WRITE_KEY key %1 code %2").arg(key).arg(code));
}

// Expected summary of a box titled "Remote control:", used for what the controller reported, such
// as a bad address or key code.
QString remoteControl(message_icon icon, const char *text)
{
    return messageSummary(icon, QStringLiteral("Remote control:"), QString::fromLatin1(text));
}

// Expected summary of a Critical box titled "USB Interface", used for transfers that failed or
// could not be made.
QString usbInterface(const char *text)
{
    return messageSummary(message_icon::Critical, QStringLiteral("USB Interface"), QString::fromLatin1(text));
}

QStringList repeated(const QString &text, int times)
{
    return QStringList(times, text);
}

// Suffixes each text with " !" and the outcome, the form the bus log gives a request that met an
// injected fault, e.g. a READ_KEY 5 text ending " !fail".
QStringList withOutcome(const QStringList &texts, const QString &outcome)
{
    QStringList marked;
    for (const QString &t : texts)
        marked << t + QStringLiteral(" !") + outcome;
    return marked;
}

// 64 bytes, key i getting value(i).
QByteArray perKey(const std::function<int(int)> &value)
{
    QByteArray bytes(64, '\0');
    for (int i = 0; i < 64; ++i)
        bytes[i] = char(value(i));
    return bytes;
}

// Takes exactly 64 bytes from codes, so the pointer must reach a whole key table; lets a table be
// compared as one QByteArray.
QByteArray tableOf(const u8 *codes)
{
    return QByteArray(reinterpret_cast<const char *>(codes), 64);
}

QByteArray tableOf(const std::array<u8, 64> &codes)
{
    return tableOf(codes.data());
}

} // namespace

class tst_remote_control : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readTable_data();
    void readTable();
    void readTableFailure_data();
    void readTableFailure();
    void notConnected_data();
    void notConnected();
    void learnKey_data();
    void learnKey();
    void learnRequestFailures_data();
    void learnRequestFailures();
    void learnAddress_data();
    void learnAddress();
    void setAddress_data();
    void setAddress();
    void setKeyCode_data();
    void setKeyCode();
    void writeTable_data();
    void writeTable();
    void writeTableFailures_data();
    void writeTableFailures();

private:
    // The next `count` requests of a code from the `first`-th on get the fault.
    void failRequests(u8 request, int first, int count, sim_fault fault = sim_fault::fail());
    // Fresh from each init; device and engine are reached through f's bus and are not used after
    // cleanup tears f down.
    std::unique_ptr<sim_link_fixture> f;
    sim_device *device = nullptr;
    sim_rcu_engine *engine = nullptr;
};

void tst_remote_control::init()
{
    f = std::make_unique<sim_link_fixture>();
    device = &f->bus.addDevice(QStringLiteral("005F0000-0001"));
    engine = device->findEngine<sim_rcu_engine>();
    QVERIFY(engine);
    QVERIFY(f->connectAndReset());
    virtual_clock *clock = &f->clock;
    // Every transfer moves the virtual clock, so learning polls reach their time bounds without
    // real waiting; set only after connectAndReset, so the connect's own transfers do not count.
    f->bus.beforeOperation = [clock] { clock->advance(TransferMs); };
}

void tst_remote_control::cleanup()
{
    QVERIFY2(allOkBoxesOfTheMainWindow(f->ui), "every box is an OK box of the main window");
    const QStringList problems = sim_link_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// Request numbers count from 1 per request code: first 6 with count 10 faults the 6th to the 15th
// request of that code.
void tst_remote_control::failRequests(u8 request, int first, int count, sim_fault fault)
{
    for (int i = 0; i < count; ++i)
        device->injectOnRequest(request, first + i, fault);
}

// --- Reading the table ----------------------------------------------------------------------

void tst_remote_control::readTable_data()
{
    QTest::addColumn<QByteArray>("codes");      // what the controller holds
    QTest::addColumn<QByteArray>("addresses");  // the address each key reports
    QTest::addColumn<int>("address");           // rcuAddress afterwards
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("stored");     // rcuKeyCodes afterwards; empty: the codes held

    // 7 and 64 share no factor, so (i * 7) % 64 gives every code 0 to 63 exactly once; key 10, for
    // example, holds 70 % 64 = 6.
    const QByteArray codes = perKey([](int i) { return (i * 7) % 64; });
    const QString ambiguous = remoteControl(message_icon::Warning, "Ambiguous R. C. address!");
    const QString invalid = remoteControl(message_icon::Warning, "Invalid R. C. address!");

    QTest::newRow("one address on every key")
        << codes << perKey([](int) { return 7; }) << 7 << QStringList() << QByteArray();
    QTest::newRow("no address anywhere: none, no warning")
        << codes << perKey([](int) { return 0xFF; }) << 0xFF << QStringList() << QByteArray();
    // Only the first address that differs warns: 3 on key 10 differs from 0, and 9 on key 20 adds
    // no second box.
    QTest::newRow("0 on key 0, 3 on key 10, 9 on key 20: one warning, none")
        << codes << perKey([](int i) { return i == 10 ? 3 : i == 20 ? 9 : 0; }) << 0xFF << QStringList{ambiguous}
        << QByteArray();
    // 0xFF on key 0 counts as the address found, so the 5 on every later key differs from it.
    QTest::newRow("none on key 0, then 5: the none was found first")
        << codes << perKey([](int i) { return i == 0 ? 0xFF : 5; }) << 0xFF << QStringList{ambiguous} << QByteArray();
    QTest::newRow("an invalid address after one was found differs from it")
        << codes << perKey([](int i) { return i == 30 ? 0x80 : 4; }) << 0xFF << QStringList{ambiguous}
        << QByteArray();
    // An invalid address before any address was found warns on each key and is not taken: 0x40 on
    // all 64 keys gives 64 boxes.
    QTest::newRow("invalid on every key: 64 warnings, none")
        << codes << perKey([](int) { return 0x40; }) << 0xFF << repeated(invalid, 64) << QByteArray();
    // The two invalid keys warn, then 12 is found and kept as the address.
    QTest::newRow("invalid on keys 0 and 1, then 12 everywhere")
        << codes << perKey([](int i) { return i < 2 ? 0x20 : 12; }) << 12 << repeated(invalid, 2)
        << QByteArray();
    // A code that is no key code is stored as none, as the table shows it; the warning names
    // the key as the table does.
    QTest::newRow("invalid codes are stored as none after their warning")
        << perKey([](int i) { return i == 3 ? 0x50 : i == 63 ? 0x40 : i == 9 ? 0xFF : i == 4 ? 0xFE : i; })
        << perKey([](int i) { return i == 0 ? 0x21 : 2; }) << 2
        << QStringList{invalid, remoteControl(message_icon::Warning, "Invalid key code [Btn 4]!"),
                       remoteControl(message_icon::Warning, "Invalid key code [Btn 5]!"),
                       remoteControl(message_icon::Warning, "Invalid key code [Btn 64]!")}
        << perKey([](int i) { return i == 3 || i == 4 || i == 63 || i == 9 ? 0xFF : i; });
}

void tst_remote_control::readTable()
{
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, addresses);
    std::copy(codes.begin(), codes.end(), engine->codes.begin());
    for (int i = 0; i < 64; ++i)
        engine->addressReportedForKey[i] = u8(addresses[i]);
    // 30 matches no row's expected address, so a read that left rcuAddress untouched would fail
    // every row.
    f->controller->rcuAddress = 30;

    f->controller->readRCU();

    // Exactly 64 READ_KEY requests in key order and nothing else: reading the table makes no
    // status reads when nothing fails.
    QStringList log;
    for (int i = 0; i < 64; ++i)
        log << readKey(i);
    QCOMPARE(f->bus.logTexts(), log);
    QFETCH(QByteArray, stored);
    // In the last row keys 3, 4 and 63 warn as Btn 4, 5 and 64, one more than the index, while
    // 0xFF on key 9 is already none and raises no box.
    QCOMPARE(tableOf(f->controller->rcuKeyCodes), stored.isEmpty() ? codes : stored);
    QTEST(int(f->controller->rcuAddress), "address");
    QTEST(messageSummaries(f->ui), "boxes");
    QVERIFY(f->controller->isConnected());
    QVERIFY(f->statusSignals.isEmpty());
}

void tst_remote_control::readTableFailure_data()
{
    QTest::addColumn<int>("failingKey");
    QTest::addColumn<sim_fault>("fault");
    QTest::addColumn<int>("failures");  // of that key's read
    QTest::addColumn<QStringList>("logAfter");  // from that key's read on
    QTest::addColumn<bool>("completes");
    QTest::addColumn<bool>("connected");

    const auto failedKey = [](int key, const QString &outcome, int times) {
        return withOutcome(repeated(readKey(key), times), outcome);
    };
    // The controller still answers its status: only the read failed.
    QTest::newRow("key 5: ten failed transfers")
        << 5 << sim_fault::fail() << 10 << failedKey(5, "fail", 10) + QStringList{status1} << false << true;
    QTest::newRow("key 5: ten replies of 3 bytes")
        << 5 << sim_fault::shortReply(3) << 10 << failedKey(5, "short", 10) + QStringList{status1} << false << true;
    QTest::newRow("key 5: ten time-outs")
        << 5 << sim_fault::timeout() << 10 << failedKey(5, "timeout", 10) + QStringList{status1} << false << true;
    QTest::newRow("key 63: ten failed transfers")
        << 63 << sim_fault::fail() << 10 << failedKey(63, "fail", 10) + QStringList{status1} << false << true;
    // Unplugged: the transfers say the device has gone, and the connection ends.
    QTest::newRow("key 25: unplugged")
        << 25 << sim_fault::vanish() << 1
        << failedKey(25, "vanish", 1) + failedKey(25, "gone", 9)
               + QStringList{"#1 SET_MODE v=1 i=0 !gone", "#1 release 0 !gone", "#1 close"}
        << false << false;
    // Nine failures leave the tenth try to succeed: each read gets at most ten tries, and the read
    // goes on with key 5 itself.
    QTest::newRow("key 5: nine failures, then the reply")
        << 5 << sim_fault::fail() << 9 << failedKey(5, "fail", 9) << true << true;
}

void tst_remote_control::readTableFailure()
{
    QFETCH(int, failingKey);
    QFETCH(sim_fault, fault);
    QFETCH(int, failures);
    QFETCH(QStringList, logAfter);
    QFETCH(bool, completes);
    QFETCH(bool, connected);
    for (int i = 0; i < 64; ++i) {
        engine->codes[size_t(i)] = u8(i);
        // The controller's table starts as 0x33 + i % 7, which differs from the engine's i at
        // every key, so any copied code would show.
        f->controller->rcuKeyCodes[i] = u8(0x33 + (i % 7));
    }
    engine->address = 6;
    f->controller->rcuAddress = 9;
    const QByteArray codesBefore = tableOf(f->controller->rcuKeyCodes);
    // Key k's read is RCU request k + 1, so the faults hit that read and its retries.
    failRequests(wire::request::Rcu, failingKey + 1, failures, fault);

    f->controller->readRCU();

    // The log is the reads of the keys before the failing one, then the row's tail. When the read
    // completes, it also has the reads from failingKey on, since its last try succeeded.
    QStringList log;
    for (int i = 0; i < failingKey; ++i)
        log << readKey(i);
    log += logAfter;
    if (completes) {
        for (int i = failingKey; i < 64; ++i)
            log << readKey(i);
    }
    QCOMPARE(f->bus.logTexts(), log);
    // A read cut short takes nothing: neither the codes read before it nor the address.
    QCOMPARE(tableOf(f->controller->rcuKeyCodes), completes ? perKey([](int i) { return i; }) : codesBefore);
    // A completed read takes the engine's 6; a cut-short one leaves the 9 set before.
    QCOMPARE(int(f->controller->rcuAddress), completes ? 6 : 9);
    QCOMPARE(messageSummaries(f->ui), completes ? QStringList() : QStringList{usbInterface("RCU key code reading failed!")});
    QCOMPARE(f->controller->isConnected(), connected);
    QCOMPARE(f->controller->connected, connected ? 1 : 0);
    QCOMPARE(f->statusSignals, connected ? QList<bool>() : QList<bool>{false});
}

// --- Not connected ------------------------------------------------------------------------------

using rcu_operation = std::function<int(kd620_controller_class &)>;
// Lets the std::function type be a QTest data column; the two void operations return 0 so every
// row fits one signature.
Q_DECLARE_METATYPE(rcu_operation)

void tst_remote_control::notConnected_data()
{
    QTest::addColumn<rcu_operation>("operation");
    QTest::addColumn<int>("result");

    QTest::newRow("readRCU") << rcu_operation([](kd620_controller_class &c) { c.readRCU(); return 0; }) << 0;
    QTest::newRow("writeRCU") << rcu_operation([](kd620_controller_class &c) { c.writeRCU(); return 0; }) << 0;
    QTest::newRow("learnRcuKey") << rcu_operation([](kd620_controller_class &c) { return c.learnRcuKey(4); }) << -1;
    QTest::newRow("readRcuAddress") << rcu_operation([](kd620_controller_class &c) { return c.readRcuAddress(); }) << -1;
}

void tst_remote_control::notConnected()
{
    QFETCH(rcu_operation, operation);
    f->controller->setConnection(false);
    f->reset();
    // The values 44 and 3 must come out unchanged, showing the operation stops before touching the
    // table or the address.
    f->controller->rcuKeyCodes[4] = 44;
    f->controller->rcuAddress = 3;

    QTEST(operation(*f->controller), "result");

    QVERIFY(f->bus.log.isEmpty());
    QCOMPARE(messageSummaries(f->ui), QStringList{usbInterface("Not connected!")});
    QCOMPARE(int(f->controller->rcuKeyCodes[4]), 44);
    QCOMPARE(int(f->controller->rcuAddress), 3);
    QCOMPARE(engine->learnRequests, 0);
}

// --- Learning a key ------------------------------------------------------------------------------

void tst_remote_control::learnKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("learnAfterMs");  // -1: the controller never has a result
    QTest::addColumn<int>("heardCode");
    QTest::addColumn<int>("heardKey");         // -1: the key asked for
    QTest::addColumn<bool>("learnFails");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("statusReads");
    QTest::addColumn<bool>("resultRead");
    QTest::addColumn<int>("storedCode");       // the table's entry for the key afterwards
    QTest::addColumn<QStringList>("boxes");

    // Every entry holds 0x2A before learning; rows that store nothing expect it back.
    const int old = 0x2A;
    const QStringList none;
    // One transfer takes 1 ms: LEARN_KEY ends at 1 ms, then one status read a millisecond.
    QTest::newRow("code 17 after 300 ms") << 5 << qint64(300) << 17 << -1 << false << 17 << 300 << true << 17 << none;
    // A result ready at once still costs one status read before RESULT.
    QTest::newRow("key 63, result at once") << 63 << qint64(0) << 0 << -1 << false << 0 << 1 << true << 0 << none;
    // 255 means nothing was heard: it is returned but not stored.
    QTest::newRow("nothing heard: 255, old code kept")
        << 5 << qint64(40) << 0xFF << -1 << false << 255 << 40 << true << old << none;
    QTest::newRow("invalid code")
        << 5 << qint64(40) << 0x50 << -1 << false << -1 << 40 << true << old
        << QStringList{remoteControl(message_icon::Warning, "Invalid key code!")};
    QTest::newRow("result about another key: nothing stored")
        << 5 << qint64(40) << 17 << 9 << false << -1 << 40 << true << old
        << QStringList{remoteControl(message_icon::Warning, "Divergent key!")};
    QTest::newRow("controller reports FAILED")
        << 5 << qint64(40) << 17 << -1 << true << -1 << 40 << false << old << QStringList{usbInterface("Operation failed!")};
    // The bound: polls go on while no more than 9500 ms have passed since the first.
    QTest::newRow("result on the last poll within the bound: taken")
        << 5 << qint64(9501) << 17 << -1 << false << 17 << 9501 << true << 17 << none;
    QTest::newRow("never: time exceeded after 9500 ms")
        << 5 << qint64(-1) << 17 << -1 << false << -1 << 9501 << false << old
        << QStringList{remoteControl(message_icon::Warning, "Time exceeded!")};
    QTest::newRow("result one poll later: time exceeded")
        << 5 << qint64(9502) << 17 << -1 << false << -1 << 9501 << false << old
        << QStringList{remoteControl(message_icon::Warning, "Time exceeded!")};
    const QStringList select{remoteControl(message_icon::Critical, "Please select button!")};
    // Keys -1 and 64 lie outside 0 to 63: a Critical box and no request at all.
    QTest::newRow("no key selected: nothing sent") << -1 << qint64(0) << 17 << -1 << false << -1 << 0 << false << old << select;
    QTest::newRow("key 64: nothing sent") << 64 << qint64(0) << 17 << -1 << false << -1 << 0 << false << old << select;
}

void tst_remote_control::learnKey()
{
    QFETCH(int, key);
    QFETCH(qint64, learnAfterMs);
    QFETCH(int, heardCode);
    QFETCH(int, heardKey);
    QFETCH(bool, learnFails);
    QFETCH(int, statusReads);
    QFETCH(bool, resultRead);
    engine->learnAfterMs = learnAfterMs;
    engine->heardCode = u8(heardCode);
    engine->heardKey = heardKey;
    engine->learnFails = learnFails;
    std::fill(std::begin(f->controller->rcuKeyCodes), std::end(f->controller->rcuKeyCodes), u8(0x2A));

    // learnRcuKey returns the learnt code, 255 when nothing was heard, or -1 on a refused key, a
    // warning or a failure.
    QTEST(f->controller->learnRcuKey(key), "result");

    QStringList log;
    if (statusReads > 0)
        log << rcu(QStringLiteral("LEARN_KEY %1").arg(key)) << repeated(status1, statusReads);
    if (resultRead)
        log << rcu(QStringLiteral("RESULT 0"));
    QCOMPARE(f->bus.logTexts(), log);
    // Only logged transfers move the clock, 1 ms each; in the first row that is 1 + 300 + 1 = 302
    // ms.
    QCOMPARE(f->elapsedMs(), qint64(log.size()) * TransferMs);
    QCOMPARE(f->clock.waits, 0);  // the polls run without pause
    QTEST(messageSummaries(f->ui), "boxes");
    // key & 0xFF turns -1 into 255, which like 64 skips the table check instead of indexing out of
    // range.
    const int k = key & 0xFF;
    if (k < 64) {
        QTEST(int(f->controller->rcuKeyCodes[k]), "storedCode");
        // Only the key asked for may change.
        for (int i = 0; i < 64; ++i) {
            if (i != k)
                QCOMPARE(int(f->controller->rcuKeyCodes[i]), 0x2A);
        }
    }
    QVERIFY(f->controller->isConnected());
}

void tst_remote_control::learnRequestFailures_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("first");     // the first failing request of that code
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("connected");

    const QString learn = rcu(QStringLiteral("LEARN_KEY 5"));
    const QString result = rcu(QStringLiteral("RESULT 0"));
    const QStringList failed{usbInterface("Operation failed!")};
    // The result is ready after 3 ms: on the third status read. After a failed request the
    // controller is asked for its status: one that answers stays connected.
    QTest::newRow("LEARN_KEY fails ten times")
        << int(wire::request::Rcu) << 1 << 10 << -1 << withOutcome(repeated(learn, 10), "fail") + QStringList{status1}
        << true;
    QTest::newRow("LEARN_KEY fails nine times")
        << int(wire::request::Rcu) << 1 << 9 << 17
        << withOutcome(repeated(learn, 9), "fail") + QStringList{learn} + repeated(status1, 3) + QStringList{result}
        << true;
    // Ten status reads unanswered: the controller has gone.
    QTest::newRow("status read fails ten times")
        << int(wire::request::Status) << 1 << 10 << -1
        << QStringList{learn} + withOutcome(repeated(status1, 10), "fail") + sim_link_fixture::disconnect(1) << false;
    // The failed reads also took virtual time, so the result is ready at the first answered read
    // and RESULT follows at once.
    QTest::newRow("status answered at the tenth read")
        << int(wire::request::Status) << 1 << 9 << 17
        << QStringList{learn} + withOutcome(repeated(status1, 9), "fail") + QStringList{status1, result} << true;
    // RESULT is the second RCU request after LEARN_KEY, hence first 2; the three polls before it
    // are answered.
    QTest::newRow("RESULT fails ten times")
        << int(wire::request::Rcu) << 2 << 10 << -1
        << QStringList{learn} + repeated(status1, 3) + withOutcome(repeated(result, 10), "fail") + QStringList{status1}
        << true;
}

void tst_remote_control::learnRequestFailures()
{
    QFETCH(int, request);
    QFETCH(int, first);
    QFETCH(int, failures);
    QFETCH(int, result);
    engine->learnAfterMs = 3;
    failRequests(u8(request), first, failures);

    QCOMPARE(f->controller->learnRcuKey(5), result);

    QTEST(f->bus.logTexts(), "log");
    // Every failing row shows exactly one "Operation failed!" box, whether the controller stays
    // connected or not.
    QCOMPARE(messageSummaries(f->ui), result < 0 ? QStringList{usbInterface("Operation failed!")} : QStringList());
    QTEST(f->controller->isConnected(), "connected");
    QCOMPARE(f->statusSignals, f->controller->isConnected() ? QList<bool>() : QList<bool>{false});
}

// --- Learning the address ------------------------------------------------------------------------

void tst_remote_control::learnAddress_data()
{
    QTest::addColumn<qint64>("learnAfterMs");
    QTest::addColumn<int>("heardAddress");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("statusReads");
    QTest::addColumn<int>("address");  // rcuAddress afterwards
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("address 12") << qint64(50) << 12 << 12 << 50 << 12 << QStringList();
    QTest::newRow("address 0 at once") << qint64(0) << 0 << 0 << 1 << 0 << QStringList();
    QTest::newRow("nothing heard: 255, address kept") << qint64(50) << 0xFF << 255 << 50 << 3 << QStringList();
    // 32 is returned as -1 with a Critical box and the stored 3 is kept, though RESULT was still
    // read.
    QTest::newRow("address 32 is invalid")
        << qint64(50) << 32 << -1 << 50 << 3
        << QStringList{remoteControl(message_icon::Critical, "Invalid R. C. address!")};
    // Address learning has a 1000 ms bound: polls at 0 to 1000 ms after the first make 1001 reads.
    QTest::newRow("never: time exceeded after 1000 ms")
        << qint64(-1) << 12 << -1 << 1001 << 3 << QStringList{remoteControl(message_icon::Warning, "Time exceeded!")};
}

void tst_remote_control::learnAddress()
{
    QFETCH(qint64, learnAfterMs);
    QFETCH(int, heardAddress);
    QFETCH(int, statusReads);
    QFETCH(int, result);
    engine->learnAfterMs = learnAfterMs;
    engine->heardAddress = u8(heardAddress);
    f->controller->rcuAddress = 3;

    // readRcuAddress returns the heard address, 255 when nothing was heard, or -1 on an invalid
    // address or time-out.
    QTEST(f->controller->readRcuAddress(), "result");

    // RESULT is read whenever the engine produced a result, even an invalid or heard-nothing one;
    // only the time-out row has none.
    QStringList log = QStringList{rcu(QStringLiteral("LEARN_ADDRESS 0"))} + repeated(status1, statusReads);
    if (learnAfterMs >= 0)
        log << rcu(QStringLiteral("RESULT 0"));
    QCOMPARE(f->bus.logTexts(), log);
    QTEST(int(f->controller->rcuAddress), "address");
    QTEST(messageSummaries(f->ui), "boxes");
    if (result < 0 && learnAfterMs < 0)
        QVERIFY(f->elapsedMs() > 1000);
}

void tst_remote_control::setAddress_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("failures");  // of SET_ADDRESS
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");    // rcuAddress afterwards
    QTest::addColumn<QStringList>("log");

    const QString set9 = rcu(QStringLiteral("SET_ADDRESS 9"));
    // 40 and 0xFF are refused before any request: -1, the stored 3 kept, no traffic and no box.
    QTest::newRow("40: refused") << 40 << true << 0 << -1 << 3 << QStringList();
    QTest::newRow("0xFF: refused") << 0xFF << true << 0 << -1 << 3 << QStringList();
    // While disconnected the address is only stored and 0 returned.
    QTest::newRow("5 while not connected: stored only") << 5 << false << 0 << 0 << 5 << QStringList();
    QTest::newRow("9: sent, the controller's result taken")
        << 9 << true << 0 << 9 << 9 << QStringList{set9, status1, rcu(QStringLiteral("RESULT 0"))};
    // A send that failed ten times still stores 9; the status read after it is answered, so the
    // controller stays connected.
    QTest::newRow("9, request fails ten times: stored, -1")
        << 9 << true << 10 << -1 << 9 << withOutcome(repeated(set9, 10), "fail") + QStringList{status1};
}

void tst_remote_control::setAddress()
{
    QFETCH(int, address);
    QFETCH(bool, connected);
    QFETCH(int, failures);
    QFETCH(int, result);
    if (!connected) {
        f->controller->setConnection(false);
        f->reset();
    }
    f->controller->rcuAddress = 3;
    failRequests(wire::request::Rcu, 1, failures);

    QCOMPARE(f->controller->setRcuAddress(address), result);

    QTEST(f->bus.logTexts(), "log");
    QTEST(int(f->controller->rcuAddress), "stored");
    QCOMPARE(messageSummaries(f->ui), failures > 0 ? QStringList{usbInterface("Operation failed!")} : QStringList());
    // The engine's address is compared only when setRcuAddress returned an address.
    if (result > 0)
        QCOMPARE(int(engine->address), result);
}

void tst_remote_control::setKeyCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");

    // Key and code must both lie in 0 to 63; otherwise -1 and the table is left alone.
    QTest::newRow("key 3, code 17") << 3 << 17 << 0;
    QTest::newRow("key 63, code 63") << 63 << 63 << 0;
    QTest::newRow("key 0, code 0") << 0 << 0 << 0;
    QTest::newRow("key 64") << 64 << 17 << -1;
    QTest::newRow("code 64") << 3 << 64 << -1;
    QTest::newRow("code 0xFF") << 3 << 0xFF << -1;
    QTest::newRow("key -1") << -1 << 17 << -1;
}

void tst_remote_control::setKeyCode()
{
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(int, result);
    std::fill(std::begin(f->controller->rcuKeyCodes), std::end(f->controller->rcuKeyCodes), u8(0x2A));

    QCOMPARE(f->controller->setRcuKeyCode(key, code), result);

    const QByteArray expected = perKey([=](int i) { return result == 0 && i == key ? code : 0x2A; });
    QCOMPARE(tableOf(f->controller->rcuKeyCodes), expected);
    // Setting a key code changes only the controller's own table; nothing goes on the bus.
    QVERIFY(f->bus.log.isEmpty());
}

// --- Writing the table ---------------------------------------------------------------------------

void tst_remote_control::writeTable_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<qint64>("busyAfterWriteMs");
    QTest::addColumn<int>("statusReadsPerWrite");

    // statusReadsPerWrite is how many status reads follow each of the 65 writes, the 64 keys and
    // SET_ADDRESS.
    QTest::newRow("address 31, never busy") << 31 << qint64(0) << 1;
    QTest::newRow("no address: 0xFF sent") << 0xFF << qint64(0) << 1;
    // Busy for 150 ms: the first read after 1 ms, the next two after 100 ms each.
    QTest::newRow("busy for 150 ms after each write") << 0 << qint64(150) << 3;
}

void tst_remote_control::writeTable()
{
    QFETCH(int, address);
    QFETCH(qint64, busyAfterWriteMs);
    QFETCH(int, statusReadsPerWrite);
    // The table is sent as it is, none and a code that is no key code included.
    const QByteArray codes = perKey([](int i) { return i == 10 ? 0xFF : i == 11 ? 0x50 : 63 - i; });
    std::copy(codes.begin(), codes.end(), f->controller->rcuKeyCodes);
    f->controller->rcuAddress = u8(address);
    engine->busyAfterWriteMs = busyAfterWriteMs;

    f->controller->writeRCU();

    QStringList log;
    for (int i = 0; i < 64; ++i)
        log << writeKey(i, u8(codes[i])) << repeated(status1, statusReadsPerWrite);
    // SET_ADDRESS sends rcuAddress as it is, 0xFF included, with the same busy wait; SAVE ends the
    // sequence without a status read.
    log << rcu(QStringLiteral("SET_ADDRESS %1").arg(address)) << repeated(status1, statusReadsPerWrite);
    log << rcu(QStringLiteral("SAVE 0"));
    QCOMPARE(f->bus.logTexts(), log);
    // Each write waits once per status read after its first: with 3 reads that is 2 waits times 65
    // writes, 130, and none when never busy.
    QCOMPARE(f->clock.waits, 65 * (statusReadsPerWrite - 1));
    // On the wire: the key number in wValue's high byte, the code in its low byte, unswapped;
    // the sub-command high byte first like every number.
    const sim_log_entry &key12 = f->bus.log[12 * (1 + statusReadsPerWrite)];
    // wValue = 12 * 256 + 51 = 3123.
    QCOMPARE(int(key12.setup.wValue()), 12 * 256 + (63 - 12));
    QCOMPARE(int(key12.setup.wIndex()), 0x0500);
    QCOMPARE(tableOf(engine->savedCodes), codes);
    QCOMPARE(int(engine->savedAddress), address);
    QCOMPARE(engine->saves, 1);
    QVERIFY(f->ui.messages.isEmpty());
    QVERIFY(f->controller->isConnected());
}

void tst_remote_control::writeTableFailures_data()
{
    QTest::addColumn<int>("firstFailingWrite");  // counted over all RCU requests, 0 none
    QTest::addColumn<uint>("busyHeld");
    QTest::addColumn<int>("statusFault");        // the status read that fails, 0 none
    QTest::addColumn<int>("keysWritten");        // whole (write and busy wait)
    QTest::addColumn<int>("keysStored");         // in the controller afterwards
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("logTail");    // after the keys written
    QTest::addColumn<bool>("connected");

    const QString key5 = writeKey(5, 5);
    // Request 6 is key 5's write. After its ten failures, one status read answers, so the
    // controller stays connected with keys 0 to 4 stored, and the second box names the key.
    QTest::newRow("key 5 fails ten times: two boxes, stop")
        << 6 << 0u << 0 << 5 << 5
        << QStringList{usbInterface("RCU key code writing failed!"),
                       messageSummary(message_icon::Information, QStringLiteral("info"), QStringLiteral("key no. 5"))}
        << withOutcome(repeated(key5, 10), "fail") + QStringList{status1} << true;
    // Busy is forced on every status read, so key 0 is written and stored but its wait never
    // completes. Ten busy reads end the connection, without a box.
    QTest::newRow("busy stays set after key 0: dropped, no box")
        << 0 << uint(wire::status::Busy) << 0 << 0 << 1 << QStringList()
        << QStringList{writeKey(0, 0)} + repeated(status1, 10) + sim_link_fixture::disconnect(1) << false;
    // Status request 3 is the read after key 2. One failed status read drops the connection at
    // once, and key 2 is stored but not counted as written.
    QTest::newRow("status read after key 2 fails: dropped once, no box")
        << 0 << 0u << 3 << 2 << 3 << QStringList()
        << QStringList{writeKey(2, 2), status1 + " !fail"} + sim_link_fixture::disconnect(1) << false;
    // Requests 65 and 66 are SET_ADDRESS and SAVE, after the 64 key writes.
    QTest::newRow("SET_ADDRESS fails ten times")
        << 65 << 0u << 0 << 64 << 64 << QStringList{usbInterface("RCU address writing failed!")}
        << withOutcome(repeated(rcu(QStringLiteral("SET_ADDRESS 7")), 10), "fail") + QStringList{status1} << true;
    QTest::newRow("SAVE fails ten times")
        << 66 << 0u << 0 << 64 << 64 << QStringList{usbInterface("RCU data saving failed!")}
        << QStringList{rcu(QStringLiteral("SET_ADDRESS 7")), status1}
            + withOutcome(repeated(rcu(QStringLiteral("SAVE 0")), 10), "fail") + QStringList{status1}
        << true;
}

void tst_remote_control::writeTableFailures()
{
    QFETCH(int, firstFailingWrite);
    QFETCH(uint, busyHeld);
    QFETCH(int, statusFault);
    QFETCH(int, keysWritten);
    QFETCH(int, keysStored);
    QFETCH(QStringList, logTail);
    QFETCH(bool, connected);
    for (int i = 0; i < 64; ++i)
        f->controller->rcuKeyCodes[i] = u8(i);
    f->controller->rcuAddress = 7;
    if (firstFailingWrite > 0)
        failRequests(wire::request::Rcu, firstFailingWrite, 10);
    if (statusFault > 0)
        device->injectOnRequest(wire::request::Status, statusFault, sim_fault::fail());
    // 0 in most rows; the busy row holds the Busy bit set in every status reply.
    device->statusForceSet = busyHeld;

    f->controller->writeRCU();

    QStringList log;
    for (int i = 0; i < keysWritten; ++i)
        log << writeKey(i, i) << status1;
    QCOMPARE(f->bus.logTexts(), log + logTail);
    QTEST(messageSummaries(f->ui), "boxes");
    QCOMPARE(f->controller->isConnected(), connected);
    QCOMPARE(f->statusSignals, connected ? QList<bool>() : QList<bool>{false});
    // Nothing saved; the keys written so far are in the controller.
    QCOMPARE(engine->saves, 0);
    // Entries from keysStored on must still read 0xFF, as no write reached them.
    for (int i = 0; i < 64; ++i)
        QCOMPARE(int(engine->codes[size_t(i)]), i < keysStored ? i : 0xFF);
}

QTEST_GUILESS_MAIN(tst_remote_control)
#include "tst_remote_control.moc"
