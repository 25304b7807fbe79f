/*
 * Tests the USB device layer behind the controller over a simulated bus. It covers how open()'s
 * search picks a controller, a loader or nothing and which other serials it records; reading the
 * serial number and model code; the length checks on control and bulk transfers; and the Linux
 * udev rule shipped with the program. Each test gets a fresh sim_link_fixture in init, and cleanup
 * fails the test if its teardown reports problems; device() reaches the controller's usbDevice
 * inside it. Most tests add devices with chosen serials, model codes, busses and failures, call
 * one method, then compare its result, the fields it set and the bus log, where "#n" names the
 * n-th device added.
 */
#include "link/libusb_backend.h"
#include "link/usb_protocol.h"
#include "tests/sim/sim_link_fixture.h"
#include "tests/sim/sim_device_protocol.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace wire = sim_protocol;

namespace {

const QString serialA = QStringLiteral("005F0000-0001");
const QString serialB = QStringLiteral("005F0000-0002");
const QString serialC = QStringLiteral("005F0000-0003");
const QString olderSerial = QStringLiteral("005A0000-0009");
// Wherever a row adds a device with loaderSerial, it pairs it with model code 0x5A.
const QString loaderSerial = QString::fromLatin1(wire::LoaderSerial);

// One simulated device for search(): by default a controller reporting model code 0x5F on bus 1
// with product id 0x05D5 that opens, configures and claims without failure.
struct device_shape {
    QString serial;
    int model = 0x5F;
    u8 bus = 1;
    // Rows change this to 0x05D2, which the search still takes, or to 0x1234, which it passes over
    // unopened.
    u16 product = 0x05D5;
    bool openFails = false;
    bool configurationFails = false;
    bool claimFails = false;
};

// The operations of a device the search reads up to its serial number, and of closing it.
const auto readUpToSerial = &sim_link_fixture::searchReads;
// Both are called like plain functions with a device number, e.g. closed(2) gives the log lines
// for letting go of the device added second.
const auto closed = &sim_link_fixture::released;

// A test request (code 0xF0, no controller has it) that answers in with `reply` and
// records what an out-request carried.
class probe_engine : public sim_engine
{
public:
    // The bytes an in-request returns; a reply shorter than wLength gives a short reply.
    QByteArray reply;
    // The payload of the last out-request, exactly wLength bytes long.
    QByteArray received;
    QList<u8> requests() const override { return {0xF0}; }
    // An out-request's data is copied into received and its whole length is reported; an
    // in-request gets min(wLength, reply.size()) bytes, e.g. 3 when 64 are asked for and the reply
    // holds 3.
    int control(sim_device &, const sim_setup &setup, u8 *data) override
    {
        if (!setup.isIn()) {
            received = QByteArray(reinterpret_cast<const char *>(data), setup.wLength());
            return setup.wLength();
        }
        const int count = std::min(int(setup.wLength()), int(reply.size()));
        std::copy_n(reply.constData(), count, data);
        return count;
    }
};

} // namespace

// Lets QList<device_shape> serve as a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(QList<device_shape>)

class tst_usb_device : public QObject
{
    Q_OBJECT

private slots:
    // A fresh fixture with no devices; each test adds the devices it needs.
    void init() { f = std::make_unique<sim_link_fixture>(); }
    void cleanup()
    {
        const QStringList problems = sim_link_fixture::tearDown(f);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void search_data();
    void search();
    void searchPassesOver_data();
    void searchPassesOver();
    void searchByPlace_data();
    void searchByPlace();
    void otherAttachedSerials_data();
    void otherAttachedSerials();
    void openTwiceClosesTheOldHandleFirst();
    void serialFromShortReplies_data();
    void serialFromShortReplies();
    void readSerialNumberFailsWhenClosedOrRefused();
    void controlOutLengths_data();
    void controlOutLengths();
    void controlInLengths_data();
    void controlInLengths();
    void transfersOnAClosedDeviceSendNothing();
    void bulkTransfers();
    void modelCodeNeedsExactlyTwoBytes_data();
    void modelCodeNeedsExactlyTwoBytes();
    void realBackendWithoutControllerFindsNothing();
    void searchRemembersAControllerNotTheUsers_data();
    void searchRemembersAControllerNotTheUsers();
    void udevRuleGrantsTheControllerIds();

private:
    // A reference into f, so it must not be called while f is empty, as it is partway through
    // realBackendWithoutControllerFindsNothing.
    t_threadUsbDevice &device() { return f->controller->usbDevice; }
    // Adds one device at serialA carrying a probe_engine, opens it and clears the log; probe is
    // left pointing at the engine, which the device now owns.
    void openProbeDevice(probe_engine *&probe);

    std::unique_ptr<sim_link_fixture> f;
};

void tst_usb_device::search_data()
{
    QTest::addColumn<QList<device_shape>>("devices");
    QTest::addColumn<QString>("wanted");
    // result is open()'s return, the model code of the device taken or -1; serialAfter is
    // serialNumber afterwards, and others is the controller's otherSerials.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("serialAfter");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QStringList>("log");

    // Every search starts by listing the bus, so every expected log begins with this line.
    const QStringList list{"list"};
    QTest::newRow("no device") << QList<device_shape>{} << "" << -1 << "" << QStringList() << list;
    // With no serial wanted, the first controller is taken and the second is never opened.
    QTest::newRow("empty wanted serial takes the first controller")
        << QList<device_shape>{{serialA}, {serialB}} << "" << 0x5F << serialA << QStringList()
        << list + readUpToSerial(1);
    // A controller other than the one wanted is read, closed and listed among the others.
    QTest::newRow("wanted controller found after another")
        << QList<device_shape>{{serialB}, {serialA}} << serialA << 0x5F << serialA << QStringList{serialB}
        << list + readUpToSerial(1) + closed(1) + readUpToSerial(2);
    // When the wanted controller is absent, open() returns -1 and serialNumber keeps the wanted
    // serial.
    QTest::newRow("wanted controller gone, another attached")
        << QList<device_shape>{{serialB}} << serialA << -1 << serialA << QStringList{serialB}
        << list + readUpToSerial(1) + closed(1);
    // The loader met on the way is kept open while the search goes on; once the wanted controller
    // turns up as device 3, the loader (device 2) is closed and its serial listed.
    QTest::newRow("wanted controller taken before a loader met first")
        << QList<device_shape>{{serialB}, {loaderSerial, 0x5A}, {serialA}} << serialA << 0x5F << serialA
        << QStringList{serialB, loaderSerial}
        << list + readUpToSerial(1) + closed(1) + readUpToSerial(2) + readUpToSerial(3) + closed(2);
    // With the wanted controller nowhere, the one loader met is the result and serialNumber
    // becomes the loader's serial; the controller read after it is closed and listed.
    QTest::newRow("loader opened once the wanted controller is nowhere")
        << QList<device_shape>{{loaderSerial, 0x5A}, {serialB}} << serialA << 0x5A << loaderSerial
        << QStringList{serialB} << list + readUpToSerial(1) + readUpToSerial(2) + closed(2);
    QTest::newRow("empty wanted serial, a loader first: taken before a controller after it")
        << QList<device_shape>{{loaderSerial, 0x5A}, {serialB}} << "" << 0x5A << loaderSerial << QStringList{serialB}
        << list + readUpToSerial(1) + readUpToSerial(2) + closed(2);
    // Two loaders with nothing wanted are both closed, the second before the first, and neither is
    // listed.
    QTest::newRow("empty wanted serial, two loaders: neither")
        << QList<device_shape>{{loaderSerial, 0x5A}, {loaderSerial, 0x5A}} << "" << -1 << loaderSerial
        << QStringList() << list + readUpToSerial(1) + readUpToSerial(2) + closed(2) + closed(1);
    // Wanting the loader's serial takes the first controller, but the search still reads and
    // closes the next one so it can be listed.
    QTest::newRow("loader wanted takes the first controller")
        << QList<device_shape>{{serialB}, {serialC}} << loaderSerial << 0x5F << serialB << QStringList{serialC}
        << list + readUpToSerial(1) + readUpToSerial(2) + closed(2);
    // A device reporting 0x5A under a serial other than the loader's is read and closed, and left
    // out of the others.
    QTest::newRow("older model outside the loader is skipped, not listed")
        << QList<device_shape>{{olderSerial, 0x5A}, {serialB}, {serialA}} << serialA << 0x5F << serialA
        << QStringList{serialB} << list + readUpToSerial(1) + closed(1) + readUpToSerial(2) + closed(2)
               + readUpToSerial(3);
    // Its serial still fills the empty wanted serial, so the controller after it no longer
    // matches; open() fails with that controller listed.
    QTest::newRow("older model first still fills an empty wanted serial")
        << QList<device_shape>{{olderSerial, 0x5A}, {serialA}} << "" << -1 << olderSerial << QStringList{serialA}
        << list + readUpToSerial(1) + closed(1) + readUpToSerial(2) + closed(2);
    // The log shows the model code asked for right after the claim; 0x60 ends that device there,
    // closed before its serial is read and not listed.
    QTest::newRow("model code of neither model")
        << QList<device_shape>{{serialB, 0x60}, {serialA}} << "" << 0x5F << serialA << QStringList()
        << list + QStringList{"#1 open", "#1 configuration 1", "#1 claim 0", "#1 MODEL_CODE v=0 i=0 in 2"}
               + closed(1) + readUpToSerial(2);
    device_shape claimed{serialB};
    claimed.claimFails = true;
    // A refused claim is followed by a bare close, as is a refused configuration; a device that
    // will not open logs nothing more.
    QTest::newRow("interface cannot be claimed")
        << QList<device_shape>{claimed, {serialA}} << "" << 0x5F << serialA << QStringList()
        << list + QStringList{"#1 open", "#1 configuration 1", "#1 claim 0 !refused", "#1 close"} + readUpToSerial(2);
    device_shape unconfigurable{serialB};
    unconfigurable.configurationFails = true;
    QTest::newRow("configuration cannot be set")
        << QList<device_shape>{unconfigurable, {serialA}} << "" << 0x5F << serialA << QStringList()
        << list + QStringList{"#1 open", "#1 configuration 1 !refused", "#1 close"} + readUpToSerial(2);
    device_shape unopenable{serialB};
    unopenable.openFails = true;
    QTest::newRow("device cannot be opened")
        << QList<device_shape>{unopenable, {serialA}} << "" << 0x5F << serialA << QStringList()
        << list + QStringList{"#1 open !refused"} + readUpToSerial(2);
    device_shape otherProduct{serialB};
    otherProduct.product = 0x1234;
    device_shape olderProduct{serialA};
    olderProduct.product = 0x05D2;
    // The device with product id 0x1234 is skipped without being opened; the one with 0x05D2 is
    // taken.
    QTest::newRow("other product skipped unopened, older product id taken")
        << QList<device_shape>{otherProduct, olderProduct} << "" << 0x5F << serialA << QStringList()
        << list + readUpToSerial(2);
    device_shape laterBus{serialB};
    laterBus.bus = 2;
    // The device on bus 2 was added first, but the one on bus 1 is read first and taken, so device
    // 1 is never opened.
    QTest::newRow("busses in order")
        << QList<device_shape>{laterBus, {serialA, 0x5F, 1}} << "" << 0x5F << serialA << QStringList()
        << list + readUpToSerial(2);
}

void tst_usb_device::search()
{
    QFETCH(QList<device_shape>, devices);
    QFETCH(QString, wanted);
    for (const device_shape &shape : devices) {
        sim_device &d = f->bus.addDevice(shape.serial);
        d.modelCode = shape.model;
        d.busNumber = shape.bus;
        d.idProduct = shape.product;
        d.openFails = shape.openFails;
        d.configurationFails = shape.configurationFails;
        d.claimFails = shape.claimFails;
    }
    // A stale entry that no row's expected others contains, so the search must replace the list
    // rather than add to it.
    f->controller->otherSerials = QStringList{"left from before"};
    device().setSerialNumber(wanted);

    QTEST(device().open(), "result");
    QTEST(device().serialNumber, "serialAfter");
    QTEST(f->controller->otherSerials, "others");
    QTEST(f->bus.logTexts(), "log");
    QFETCH(int, result);
    // The handle stays open exactly when a model code came back.
    QCOMPARE(device().isOpen(), result != -1);
}

void tst_usb_device::searchPassesOver_data()
{
    QTest::addColumn<QList<device_shape>>("devices");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("passedOver");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("serialAfter");
    QTest::addColumn<QStringList>("others");

    QTest::newRow("any controller wanted: the first not passed over")
        << QList<device_shape>{{serialB}, {serialA}} << loaderSerial << QStringList{serialB} << 0x5F << serialA
        << QStringList{serialB};
    // A wanted controller that is passed over leaves open() at -1, with serialNumber still holding
    // it and the controller listed.
    QTest::newRow("the wanted controller passed over is not taken")
        << QList<device_shape>{{serialA}} << serialA << QStringList{serialA} << -1 << serialA << QStringList{serialA};
    QTest::newRow("a loader is taken, as ever")
        << QList<device_shape>{{serialB}, {loaderSerial, 0x5A}} << serialA << QStringList{serialB} << 0x5A
        << loaderSerial << QStringList{serialB};
}

// Controllers passed over count as others whatever is wanted.
void tst_usb_device::searchPassesOver()
{
    QFETCH(QList<device_shape>, devices);
    QFETCH(QString, wanted);
    QFETCH(QStringList, passedOver);
    for (const device_shape &shape : devices)
        f->bus.addDevice(shape.serial).modelCode = shape.model;
    device().setSerialNumber(wanted);
    // Serials the search must not take, even when they are the ones wanted.
    device().passedOver = passedOver;

    QTEST(device().open(), "result");
    QTEST(device().serialNumber, "serialAfter");
    QTEST(f->controller->otherSerials, "others");
}

void tst_usb_device::searchByPlace_data()
{
    QTest::addColumn<QStringList>("serials");  // presented by the devices, in ports 1, 2, ...
    QTest::addColumn<int>("portsUntold");      // the first n devices' ports are not told
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("wantedPort");       // on bus 1; 0: the place is not known
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<int>("openedPort");       // 0: nothing opened
    QTest::addColumn<QList<int>>("read");      // the devices the search opened, in order
    QTest::addColumn<bool>("notToldApart");

    const QStringList none;
    const QStringList loader{loaderSerial};
    using R = QList<int>;
    // A loader at port 1 and the wanted controller at port 2: the loader is read and listed as
    // another controller's, and the controller is opened.
    QTest::newRow("a loader elsewhere is another controller's")
        << QStringList{loaderSerial, serialA} << 0 << serialA << 2 << 0x5F << loader << 2 << R{1, 2} << false;
    QTest::newRow("a loader elsewhere, the controller wanted nowhere: listed")
        << QStringList{loaderSerial, serialB} << 0 << serialA << 3 << -1 << QStringList{loaderSerial, serialB} << 0
        << R{1, 2} << false;
    QTest::newRow("the loader at the place wanted")
        << QStringList{loaderSerial, loaderSerial} << 0 << serialA << 2 << 0x5A << loader << 2 << R{1, 2} << false;
    // The loader at port 1, the wanted port, is met first; the search reads on through device 3,
    // another loader, and still takes port 1, listing serialB and the other loader.
    QTest::newRow("the loader at the place wanted, once the bus is seen")
        << QStringList{loaderSerial, serialB, loaderSerial} << 0 << serialA << 1 << 0x5A << QStringList{serialB, loaderSerial}
        << 1 << R{1, 2, 3} << false;
    QTest::newRow("the controller wanted elsewhere, before a loader at its place")
        << QStringList{loaderSerial, serialA} << 0 << serialA << 1 << 0x5F << loader << 2 << R{1, 2} << false;
    QTest::newRow("a loader whose ports are not told is another's")
        << QStringList{loaderSerial, loaderSerial} << 1 << serialA << 2 << 0x5A << loader << 2 << R{1, 2} << false;
    // Two loaders away from the wanted port share one serial, so that serial appears once among
    // the others.
    QTest::newRow("two loaders elsewhere: listed once")
        << QStringList{loaderSerial, loaderSerial} << 0 << serialA << 3 << -1 << loader << 0 << R{1, 2} << false;
    QTest::newRow("any controller wanted: the one at the place")
        << QStringList{serialB, serialA, serialC} << 0 << loaderSerial << 2 << 0x5F << QStringList{serialB} << 2
        << R{1, 2} << false;
    QTest::newRow("any controller wanted: the loader at the place")
        << QStringList{serialB, loaderSerial, serialC} << 0 << loaderSerial << 2 << 0x5A
        << QStringList{serialB, serialC} << 2 << R{1, 2, 3} << false;
    QTest::newRow("the controller wanted is taken wherever it is")
        << QStringList{serialA, serialB} << 0 << serialA << 2 << 0x5F << none << 1 << R{1} << false;
    QTest::newRow("place not known: the controller wanted before a loader met first")
        << QStringList{loaderSerial, serialA} << 0 << serialA << 0 << 0x5F << loader << 2 << R{1, 2} << false;
    QTest::newRow("place not known, the controller wanted nowhere: the one loader")
        << QStringList{serialB, loaderSerial, serialC} << 0 << serialA << 0 << 0x5A << QStringList{serialB, serialC}
        << 2 << R{1, 2, 3} << false;
    // With no known place, two loaders cannot be told apart: neither is taken, their serial is not
    // listed, and sawLoadersNotToldApart reports it.
    QTest::newRow("place not known, two loaders: neither, unlisted")
        << QStringList{loaderSerial, serialB, loaderSerial} << 0 << serialA << 0 << -1 << QStringList{serialB} << 0
        << R{1, 2, 3} << true;
    // The wanted controller after the two loaders settles the search, so no doubt is reported.
    QTest::newRow("place not known, two loaders and the controller wanted after them")
        << QStringList{loaderSerial, loaderSerial, serialA} << 0 << serialA << 0 << 0x5F << loader << 3
        << R{1, 2, 3} << false;
    QTest::newRow("loader wanted, place not known: the loader before a controller met first")
        << QStringList{serialB, loaderSerial} << 0 << loaderSerial << 0 << 0x5A << QStringList{serialB} << 2
        << R{1, 2} << false;
    QTest::newRow("loader wanted, place not known, two loaders: no controller either")
        << QStringList{loaderSerial, serialB, loaderSerial} << 0 << loaderSerial << 0 << -1 << QStringList{serialB}
        << 0 << R{1, 2, 3} << true;
}

// Every loader presents the same serial number: where the controller wanted is plugged in
// tells its loader from another's.
void tst_usb_device::searchByPlace()
{
    QFETCH(QStringList, serials);
    QFETCH(int, portsUntold);
    QFETCH(int, wantedPort);
    QFETCH(int, openedPort);
    for (const QString &serial : serials) {
        sim_device &d = f->bus.addDevice(serial);
        d.modelCode = serial == loaderSerial ? 0x5A : 0x5F;
        // deviceCount() is the number of the device just added, so with portsUntold 1 only device
        // 1 loses its port numbers.
        if (f->bus.deviceCount() <= portsUntold)
            d.portNumbers.clear();
    }
    QFETCH(QString, wanted);
    device().setSerialNumber(wanted);
    if (wantedPort > 0)
        device().wantedPlace = usb_port_path{1, QByteArray(1, char(wantedPort))};

    // Where a device was opened before.
    const usb_port_path before{9, QByteArray(1, char(9))};
    device().openedPlace = before;

    QTEST(device().open(), "result");
    QTEST(f->controller->otherSerials, "others");
    QTEST(device().sawLoadersNotToldApart(), "notToldApart");
    QCOMPARE(device().isOpen(), openedPort > 0);
    if (openedPort > 0) {
        QCOMPARE(device().openedPlace.bus, u8(1));
        QCOMPARE(device().openedPlace.ports, f->bus.device(openedPort).portNumbers);
    } else {
        QCOMPARE(device().openedPlace, before);
    }
    QList<int> read;
    // Rebuilds the opened devices from lines ending in " open", taking the digits between '#' and
    // the first space, e.g. "#3 open" gives 3.
    for (const QString &text : f->bus.logTexts()) {
        if (text.endsWith(QLatin1String(" open")))
            read << text.mid(1, text.indexOf(' ') - 1).toInt();
    }
    QTEST(read, "read");
    // Every device not taken was let go again.
    for (int n = 1; n <= f->bus.deviceCount(); ++n) {
        if (n != openedPort && read.contains(n))
            QVERIFY(f->bus.logTexts().contains(QStringLiteral("#%1 close").arg(n)));
    }
}

void tst_usb_device::otherAttachedSerials_data()
{
    QTest::addColumn<int>("open");  // the device open before, 0 none
    QTest::addColumn<QStringList>("serials");

    QTest::newRow("none open") << 0 << QStringList{serialB, loaderSerial, serialC};
    QTest::newRow("the controller open is passed over") << 5 << QStringList{serialB, loaderSerial};
    QTest::newRow("the loader open is passed over") << 3 << QStringList{serialB, serialC};
}

// Every controller on the busses, a loader's serial included, each closed again; the
// device open before is neither read nor let go, and the device search's other-serials
// list stays as it was.
void tst_usb_device::otherAttachedSerials()
{
    QFETCH(int, open);
    // Device 2 is an older-model controller and device 4 cannot be claimed; every row's expected
    // list leaves out both, while it lists the loader at device 3.
    f->bus.addDevice(serialB);
    f->bus.addDevice(olderSerial).modelCode = 0x5A;
    f->bus.addDevice(loaderSerial).modelCode = 0x5A;
    f->bus.addDevice(serialA).claimFails = true;
    f->bus.addDevice(serialC);
    if (open > 0) {
        // Opening by both serial and exact place makes the search land on this device and no
        // other.
        device().setSerialNumber(f->bus.device(open).serial);
        device().wantedPlace = usb_port_path{1, f->bus.device(open).portNumbers};
        QVERIFY(device().open() > 0);
        QCOMPARE(device().openedPlace, device().wantedPlace);
        // wantedPlace and the log are cleared, so that only the listing's own operations are
        // compared.
        device().wantedPlace = usb_port_path();
        f->bus.clearLog();
    }
    f->controller->otherSerials = QStringList{"left from before"};

    QTEST(device().otherAttachedSerials(), "serials");
    QCOMPARE(device().isOpen(), open > 0);
    QCOMPARE(f->controller->otherSerials, QStringList{"left from before"});
    QStringList log{"list"};
    // Devices 1, 2, 3 and 5 are each read and closed in bus order unless they are the open one;
    // device 4's refused claim is logged just before device 5, which is why it is added at n == 5.
    for (int n : {1, 2, 3, 5}) {
        if (n == 5)
            log += QStringList{"#4 open", "#4 configuration 1", "#4 claim 0 !refused", "#4 close"};
        if (n != open)
            log += readUpToSerial(n) + closed(n);
    }
    QCOMPARE(f->bus.logTexts(), log);
    if (open > 0) {
        // Still open on the device it was open on.
        QCOMPARE(device().readSerialNumber(), 0);
        QCOMPARE(device().serialNumber, f->bus.device(open).serial);
        QCOMPARE(f->bus.logTexts().mid(log.size()), QStringList{QStringLiteral("#%1 string 0x2a").arg(open)});
    }
}

void tst_usb_device::openTwiceClosesTheOldHandleFirst()
{
    f->bus.addDevice(serialA);
    QCOMPARE(device().open(), 0x5F);
    f->bus.clearLog();
    // The second open closes the old handle before listing the bus again.
    QCOMPARE(device().open(), 0x5F);
    QStringList expected{"#1 close", "list"};
    QCOMPARE(f->bus.logTexts(), expected + readUpToSerial(1));
    device().close();
    // The offset 5 is the length of readUpToSerial(1): the close lines come after 2 + 5 entries.
    QCOMPARE(f->bus.logTexts().mid(expected.size() + 5), closed(1));
    QVERIFY(!device().isOpen());
    device().close();  // closed: nothing happens
    // closed(1) adds two entries, making 2 + 5 + 2 = 9, and the second close must add none.
    QCOMPARE(f->bus.log.size(), expected.size() + 7);
}

void tst_usb_device::serialFromShortReplies_data()
{
    QTest::addColumn<QString>("presented");
    // received is how many bytes the string request returns: two header bytes, then two per
    // character, as in a USB string descriptor.
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("serial");

    // Fewer than the two header bytes fails the read with -1.
    QTest::newRow("nothing") << serialA << 0 << -1 << "";
    QTest::newRow("one byte") << serialA << 1 << -1 << "";
    QTest::newRow("header only") << serialA << 2 << 0 << "";
    // 5 bytes are the header, one character and a stray byte, which is dropped, leaving "0".
    QTest::newRow("odd byte dropped") << serialA << 5 << 0 << "0";
    // 27 bytes hold 12 whole characters of the 13-character serial.
    QTest::newRow("one character short") << serialA << 27 << 0 << "005F0000-000";
    QTest::newRow("whole") << serialA << 28 << 0 << serialA;
    // 30 bytes would hold 14 characters, but the serial is cut at 13.
    QTest::newRow("longer serial cut at 13") << serialA + "XY" << 30 << 0 << serialA;
    QTest::newRow("short serial") << "AB" << 6 << 0 << "AB";
}

void tst_usb_device::serialFromShortReplies()
{
    QFETCH(QString, presented);
    QFETCH(int, received);
    f->bus.addDevice(presented);
    QCOMPARE(device().open(), 0x5F);
    // The fault goes to the next bus operation, the string request readSerialNumber makes.
    f->bus.injectAt(int(f->bus.log.size()), sim_fault::shortReply(received));
    QTEST(device().readSerialNumber(), "result");
    QTEST(device().serialNumber, "serial");
    QCOMPARE(f->bus.logTexts().last(), QStringLiteral("#1 string 0x2a !short"));
}

void tst_usb_device::readSerialNumberFailsWhenClosedOrRefused()
{
    sim_device &d = f->bus.addDevice(serialA);
    device().setSerialNumber(serialA);
    // On a closed device the read fails without a request, and it empties serialNumber even though
    // one was set.
    QCOMPARE(device().readSerialNumber(), -1);
    QVERIFY(device().serialNumber.isEmpty());
    QVERIFY(f->bus.log.isEmpty());

    // A device whose serial number sits at another string index fails the fixed re-read.
    d.iSerialNumber = 3;
    // open() still reports serialA, so only readSerialNumber's own request goes wrong.
    QCOMPARE(device().open(), 0x5F);
    QCOMPARE(device().serialNumber, serialA);
    QCOMPARE(device().readSerialNumber(), -1);
    QVERIFY(device().serialNumber.isEmpty());
    QCOMPARE(f->bus.logTexts().last(), QStringLiteral("#1 string 0x2a !stall"));
}

void tst_usb_device::openProbeDevice(probe_engine *&probe)
{
    sim_device &d = f->bus.addDevice(serialA);
    auto engine = std::make_unique<probe_engine>();
    probe = engine.get();
    d.addEngine(std::move(engine));
    QCOMPARE(device().open(), 0x5F);
    f->bus.clearLog();
}

void tst_usb_device::controlOutLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("nullData");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("wireLength");  // -1: nothing sent

    // A zero length or a null pointer sends a request with no data and returns 0; lengths above 64
    // or below 0 are refused before the bus.
    QTest::newRow("no data") << 0 << false << 0 << 0;
    QTest::newRow("null pointer") << 8 << true << 0 << 0;
    QTest::newRow("one byte") << 1 << false << 1 << 1;
    QTest::newRow("64 bytes") << 64 << false << 64 << 64;
    QTest::newRow("65 bytes refused") << 65 << false << -1 << -1;
    QTest::newRow("negative length refused") << -1 << false << -1 << -1;
}

void tst_usb_device::controlOutLengths()
{
    QFETCH(int, length);
    QFETCH(bool, nullData);
    QFETCH(int, wireLength);
    probe_engine *probe = nullptr;
    openProbeDevice(probe);
    // Bytes 1 to 80, so a prefix the device receives cannot be mistaken for a shorter or shifted
    // one.
    QByteArray payload(80, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i + 1);

    QTEST(device().controlOut(0xF0, 0x0102, 0x0304, nullData ? nullptr : reinterpret_cast<u8 *>(payload.data()), length),
          "result");
    if (wireLength < 0) {
        QVERIFY(f->bus.log.isEmpty());
        return;
    }
    QCOMPARE(f->bus.log.size(), 1);
    const sim_setup &setup = f->bus.log[0].setup;
    // 0x40 is a vendor request from host to device in the USB setup packet.
    QCOMPARE(setup.requestType(), u8(0x40));
    QCOMPARE(setup.wValue(), u16(0x0102));
    QCOMPARE(setup.wIndex(), u16(0x0304));
    QCOMPARE(int(setup.wLength()), wireLength);
    QCOMPARE(probe->received, payload.left(wireLength));
}

void tst_usb_device::controlInLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("nullData");
    QTest::addColumn<int>("replyBytes");
    QTest::addColumn<int>("result");

    // In-requests need a length from 1 to 64 and a buffer; rows with 0, 65 or null are refused
    // without touching the bus.
    QTest::newRow("length 0 refused") << 0 << false << 4 << -1;
    QTest::newRow("length 65 refused") << 65 << false << 4 << -1;
    QTest::newRow("null buffer refused") << 4 << true << 4 << -1;
    QTest::newRow("whole reply") << 4 << false << 4 << 4;
    QTest::newRow("fewer bytes than asked") << 64 << false << 3 << 3;
    QTest::newRow("empty reply") << 1 << false << 0 << 0;
}

void tst_usb_device::controlInLengths()
{
    QFETCH(int, length);
    QFETCH(bool, nullData);
    QFETCH(int, replyBytes);
    QFETCH(int, result);
    probe_engine *probe = nullptr;
    openProbeDevice(probe);
    probe->reply = QByteArray("\x11\x22\x33\x44", 4).left(replyBytes);
    // The 0x7F fill shows where writing the reply stopped.
    QByteArray buffer(80, '\x7F');

    QCOMPARE(device().controlIn(0xF0, 0, 0, nullData ? nullptr : reinterpret_cast<u8 *>(buffer.data()), length), result);
    if (result < 0) {
        QVERIFY(f->bus.log.isEmpty());
        return;
    }
    // 0xC0 is a vendor request from device to host; it asks for the full length even when the
    // reply is shorter.
    QCOMPARE(f->bus.log[0].setup.requestType(), u8(0xC0));
    QCOMPARE(int(f->bus.log[0].setup.wLength()), length);
    QCOMPARE(buffer.left(result), probe->reply);
    // The byte just past the reply is still 0x7F, so nothing beyond the returned count was
    // written.
    QCOMPARE(buffer.at(result), '\x7F');
}

void tst_usb_device::transfersOnAClosedDeviceSendNothing()
{
    f->bus.addDevice(serialA);
    u8 buffer[16] = {};
    // With no handle open, every transfer and the model-code read return -1 and reach no device.
    QCOMPARE(device().controlOut(REQ_SET_MODE, 0x100, 0, nullptr, 0), -1);
    QCOMPARE(device().controlIn(REQ_STATUS, 0, 0, buffer, 8), -1);
    QCOMPARE(device().bulkWrite(buffer, 16), -1);
    QCOMPARE(device().bulkRead(buffer, 16), -1);
    QCOMPARE(device().readModelCode(), -1);
    QVERIFY(f->bus.log.isEmpty());
}

void tst_usb_device::bulkTransfers()
{
    sim_device &d = f->bus.addDevice(serialA);
    QCOMPARE(device().open(), 0x5F);
    f->bus.clearLog();
    QByteArray buffer(64, '\0');
    u8 *p = reinterpret_cast<u8 *>(buffer.data());

    // A null buffer, a zero length and a negative length are refused before any bus operation.
    QCOMPARE(device().bulkRead(nullptr, 16), -1);
    QCOMPARE(device().bulkRead(p, 0), -1);
    QCOMPARE(device().bulkWrite(p, -4), -1);
    QVERIFY(f->bus.log.isEmpty());

    // The bytes moved; a frame larger than asked for overflows and says so.
    d.bulkInQueue.enqueue(QByteArray("0123456789abcdef"));
    // A read may return fewer bytes than asked for: 16 of 64.
    QCOMPARE(device().bulkRead(p, 64), 16);
    QCOMPARE(buffer.left(16), QByteArray("0123456789abcdef"));
    d.bulkInQueue.enqueue(QByteArray(80, 'x'));
    // An 80-byte frame into a 64-byte read returns the backend's overflow code rather than -1.
    QCOMPARE(device().bulkRead(p, 64), int(usb_error::Overflow));

    // A frame the controller takes; the backend's own error comes back unchanged.
    QByteArray taken;
    // The sink takes each frame whole and reports its full size as written.
    d.bulkOutSink = [&taken](const QByteArray &frame) {
        taken = frame;
        return int(frame.size());
    };
    QCOMPARE(device().bulkWrite(p, 12), 12);
    QCOMPARE(taken, buffer.left(12));
    // Injecting at the current log size aims the time-out at the next operation, the second bulk
    // write.
    f->bus.injectAt(int(f->bus.log.size()), sim_fault::timeout());
    QCOMPARE(device().bulkWrite(p, 12), int(usb_error::Timeout));
    QCOMPARE(f->bus.logTexts(), QStringList({"#1 bulk in 64 bad frame", "#1 bulk in 64 bad frame !overflow",
                                             "#1 bulk out 12 bad frame", "#1 bulk out 12 !timeout"}));
}

void tst_usb_device::modelCodeNeedsExactlyTwoBytes_data()
{
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("result");
    QTest::newRow("one byte") << 1 << -1;
    QTest::newRow("none") << 0 << -1;
    QTest::newRow("both") << 2 << 0x5F;
}

void tst_usb_device::modelCodeNeedsExactlyTwoBytes()
{
    QFETCH(int, received);
    f->bus.addDevice(serialA);
    QCOMPARE(device().open(), 0x5F);
    // The short reply hits the model-code request readModelCode makes after open; two bytes give
    // 0x5F and fewer give -1.
    f->bus.device(1).injectOnRequest(wire::request::ModelCode, 1, sim_fault::shortReply(received));
    QTEST(device().readModelCode(), "result");
}

void tst_usb_device::realBackendWithoutControllerFindsNothing()
{
    // Our machines have no controller (often no USB at all): the search over libusb finds
    // nothing and nothing crashes.
    f.reset();
    // The fixture has been destroyed and installUsbBackend gets nullptr before the libusb backend
    // is used; a fresh fixture is made at the end so that cleanup still has one to tear down.
    installUsbBackend(nullptr);
    libusb_backend backend;
    // The test needs a machine with no device of the vendor id under product id 0x05D2 or 0x05D5.
    for (const usb_device_entry &e : backend.listDevices())
        QVERIFY(e.idVendor != wire::VendorId || (e.idProduct != 0x05D2 && e.idProduct != 0x05D5));
    t_threadUsbDevice usb;
    usb.setIds(wire::VendorId, wire::ProductId);
    // With nothing found, open() fails with -1 and leaves no handle.
    QCOMPARE(usb.open(), -1);
    QVERIFY(!usb.isOpen());
    f = std::make_unique<sim_link_fixture>();
}

void tst_usb_device::searchRemembersAControllerNotTheUsers_data()
{
    QTest::addColumn<int>("openError");   // of the first device, 0: it opens
    QTest::addColumn<u16>("vendor");      // of the first device
    QTest::addColumn<bool>("secondController");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("withoutPermission");

    // Only an access refusal on a device with the controller's vendor id sets the flag; an I/O
    // error or a device of another vendor leaves it clear.
    QTest::newRow("controller not the user's") << int(usb_error::Access) << wire::VendorId << false << -1 << true;
    QTest::newRow("open fails otherwise") << int(usb_error::Io) << wire::VendorId << false << -1 << false;
    // The flag stays set even when another controller opens later in the same search.
    QTest::newRow("not the user's, another controller opens")
        << int(usb_error::Access) << wire::VendorId << true << 0x5F << true;
    QTest::newRow("device of another vendor is never opened") << int(usb_error::Access) << u16(0x1234) << false << -1
                                                              << false;
    QTest::newRow("every device opens") << 0 << wire::VendorId << false << 0x5F << false;
}

void tst_usb_device::searchRemembersAControllerNotTheUsers()
{
    QFETCH(int, openError);
    QFETCH(u16, vendor);
    QFETCH(bool, secondController);
    sim_device &first = f->bus.addDevice(serialB);
    first.idVendor = vendor;
    first.openFails = openError != 0;
    first.openError = openError;
    if (secondController)
        f->bus.addDevice(serialA);

    QTEST(device().open(), "result");
    QTEST(device().sawControllerWithoutPermission(), "withoutPermission");

    // Once the user may open it (the rule installed), the next search forgets the refusal.
    first.openFails = false;
    device().setSerialNumber(QString());
    device().open();
    QVERIFY(!device().sawControllerWithoutPermission());
}

void tst_usb_device::udevRuleGrantsTheControllerIds()
{
    // The rule shipped for Linux must name exactly the ids the controller presents, or a normal
    // user still finds no controller.
    const QString path = QFINDTESTDATA("../../resources/udev/60-varidex625.rules");
    QFile rules(path);
    QVERIFY2(rules.open(QIODevice::ReadOnly), qPrintable(path));
    // Captures the vendor and product ids as four lowercase hex digits each, vendor before product
    // on the same line.
    const QRegularExpression ids(QStringLiteral("ATTR\\{idVendor\\}==\"([0-9a-f]{4})\".*ATTR\\{idProduct\\}==\"([0-9a-f]{4})\""));
    QStringList granted;
    for (const QByteArray &raw : rules.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Blank and comment lines are skipped; every other line must name both ids, match usb
        // devices, and grant access through the uaccess tag with mode 0660.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QRegularExpressionMatch m = ids.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("SUBSYSTEM==\"usb\"")), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("TAG+=\"uaccess\"")) && line.contains(QLatin1String("MODE=\"0660\"")),
                 qPrintable(line));
        granted << m.captured(1) + ':' + m.captured(2);
    }
    // Formats an id pair the way the rule writes it: four zero-padded lowercase hex digits each,
    // vendor first.
    const auto id = [](u16 product) {
        return QStringLiteral("%1:%2").arg(wire::VendorId, 4, 16, QLatin1Char('0')).arg(product, 4, 16, QLatin1Char('0'));
    };
    // Sorting makes the check independent of the order of the file's lines; it passes only if the
    // file holds the two pairs and nothing else.
    granted.sort();
    QCOMPARE(granted, QStringList({id(wire::ProductIdOlder), id(wire::ProductId)}));
}

QTEST_GUILESS_MAIN(tst_usb_device)
#include "tst_usb_device.moc"
