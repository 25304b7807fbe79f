#include "link/usb_protocol.h"
#include "tests/sim/sim_link_fixture.h"
#include "tests/sim/sim_loader_engine.h"
#include "tests/sim/sim_device_protocol.h"
#include "tests/support/link_checks.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace wire = sim_protocol;

namespace {

const QString serialA = QStringLiteral("005F0000-0001");
const QString serialB = QStringLiteral("005F0000-0002");
const QString serialC = QStringLiteral("005F0000-0003");
const QString serialD = QStringLiteral("005F0000-0004");

using F = sim_link_fixture;

const auto ops = &sim_link_fixture::onDevice;

QStringList repeated(const QStringList &texts, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i)
        all += texts;
    return all;
}

const QString status1 = QStringLiteral("#1 STATUS v=0 i=0 in 8");

// Shapes the bus (and the wanted serial) before a connect.
using bus_shaper = std::function<void(sim_link_fixture &)>;

const QString loaderSerial = QString::fromLatin1(wire::LoaderSerial);
const QString loadersNotToldApart = QStringLiteral(
    "More than one KD625 is waiting in its firmware loader, and they cannot be told apart: unplug all but the one to "
    "connect and try again.");

// The user connected to controller A (device 1) and disconnected again; then `arrange`
// changed the bus. `placesKnown`: the bus tells where each controller is plugged in.
bus_shaper afterChoosingA(bool placesKnown, const bus_shaper &arrange)
{
    return [=](F &f) {
        sim_device &a = f.bus.addDevice(serialA);
        if (!placesKnown)
            a.portNumbers.clear();
        QVERIFY(f.connectAndReset());
        f.controller->setConnection(false);
        arrange(f);
        f.reset();
    };
}

} // namespace

Q_DECLARE_METATYPE(bus_shaper)

class tst_controller_connection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void connect_data();
    void connect();
    void reconnectDialogAnswers_data();
    void reconnectDialogAnswers();
    void reconnectDialogBesideLoaders_data();
    void reconnectDialogBesideLoaders();
    void controllerNotTheUsersIsExplained_data();
    void controllerNotTheUsersIsExplained();
    void disconnect_data();
    void disconnect();
    void restart_data();
    void restart();
    void restartWhileTheControllerLeavesLate_data();
    void restartWhileTheControllerLeavesLate();
    void restartWithAnotherControllerAttached_data();
    void restartWithAnotherControllerAttached();
    void restartBesideAnotherControllersLoader_data();
    void restartBesideAnotherControllersLoader();
    void chosenFoundBesideAnotherControllersLoader_data();
    void chosenFoundBesideAnotherControllersLoader();
    void connectLooksForTheControllerChosen_data();
    void connectLooksForTheControllerChosen();
    void setWorkingMode_data();
    void setWorkingMode();
    void userInterfaceMode_data();
    void userInterfaceMode();
    void freezeAndUnfreeze_data();
    void freezeAndUnfreeze();
    void stateFlag_data();
    void stateFlag();
    void faultWalkThroughAConnect_data();
    void faultWalkThroughAConnect();

private:
    kd620_controller_class &c() { return *f->controller; }
    // Every change of connection is announced, and isConnected agrees with `connected`.
    void checkConsistent();
    std::unique_ptr<sim_link_fixture> f;
};

void tst_controller_connection::init()
{
    f = std::make_unique<sim_link_fixture>();
}

void tst_controller_connection::cleanup()
{
    const QStringList problems = sim_link_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_controller_connection::checkConsistent()
{
    QCOMPARE(c().isConnected(), c().connected == 1);
    if (!f->statusSignals.isEmpty())
        QCOMPARE(f->statusSignals.last(), c().connected == 1);
    if (c().connected == 0)
        QVERIFY(!f->statusSignals.contains(true));
}

void tst_controller_connection::connect_data()
{
    QTest::addColumn<bus_shaper>("shape");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QList<bool>>("announced");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("fw");
    QTest::addColumn<int>("waits");
    QTest::addColumn<QList<QStringList>>("offered");  // by each reconnect dialog (answered Cancel)
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<int>>("leftAlone");  // devices that get nothing beyond the search's reads

    const QList<bool> up{true};
    const QList<bool> down{false};
    const QList<QStringList> none;
    const QStringList noBox;
    const QList<int> noOther;
    QTest::newRow("nothing attached") << bus_shaper([](F &) {}) << QStringList{"list"} << down << 0 << "S/N ----" << ""
                                      << 0 << none << noBox << noOther;
    QTest::newRow("current model")
        << bus_shaper([](F &f) { f.bus.addDevice(serialA); }) << F::wholeConnect(1) << up << 1 << "S/N 5F0000-0001"
        << "F/W ver. 3.00.0011" << 1 << none << noBox << noOther;
    QTest::newRow("loader: no mode request")
        << bus_shaper([](F &f) { f.bus.addDevice(serialA).inLoader = true; })
        << QStringList{"list"} + F::searchReads(1) + F::connectAfterSearch(1).mid(0, 3) << up << int(MODE_LOADER)
        << "S/N 5A0000-0000" << "F/W ver. 3.00.0011" << 0 << none << noBox << noOther;
    QTest::newRow("version never answered: connected with F/W ----")
        << bus_shaper([](F &f) { f.bus.addDevice(serialA).answersFirmwareVersion = false; })
        << QStringList{"list"} + F::searchReads(1) + QStringList{"#1 string 0x2a"}
               + QStringList(10, "#1 FIRMWARE_VERSION v=0 i=0 in 4 !stall") + F::connectAfterSearch(1).mid(2)
        << up << 1 << "S/N 5F0000-0001" << "F/W ----" << 1 << none << noBox << noOther;
    QTest::newRow("version on the third try")
        << bus_shaper([](F &f) {
               sim_device &d = f.bus.addDevice(serialA);
               d.firmwareMajor = 10;
               d.firmwareMinor = 2;
               d.firmwareBuild = 123;
               d.injectOnRequest(wire::request::FirmwareVersion, 1, sim_fault::fail());
               d.injectOnRequest(wire::request::FirmwareVersion, 2, sim_fault::timeout());
           })
        << QStringList{"list"} + F::searchReads(1)
               + ops(1, {"string 0x2a", "FIRMWARE_VERSION v=0 i=0 in 4 !fail", "FIRMWARE_VERSION v=0 i=0 in 4 !timeout"})
               + F::connectAfterSearch(1).mid(1)
        << up << 1 << "S/N 5F0000-0001" << "F/W ver. 10.02.0123" << 1 << none << noBox << noOther;
    QTest::newRow("serial re-read fails: connected with S/N ----")
        << bus_shaper([](F &f) {
               f.bus.addDevice(serialA);
               f.bus.injectAt(6, sim_fault::fail());
           })
        << QStringList{"list"} + F::searchReads(1) + QStringList{"#1 string 0x2a !fail"} + F::connectAfterSearch(1).mid(1)
        << up << 1 << "S/N ----" << "F/W ver. 3.00.0011" << 1 << none << noBox << noOther;
    QTest::newRow("normal mode not confirmed: dropped")
        << bus_shaper([](F &f) { f.bus.addDevice(serialA).statusForceSet = wire::status::Configuration; })
        << F::wholeConnect(1) + F::disconnect(1) << QList<bool>{false, false} << 0 << "S/N ----" << "F/W ----" << 2 << none << noBox << noOther;
    QTest::newRow("only another controller, Cancel")
        << bus_shaper([](F &f) {
               f.bus.addDevice(serialB);
               f.controller->usbDevice.setSerialNumber(serialA);
           })
        << QStringList{"list"} + F::searchReads(1) + F::released(1) << down << 0 << "S/N ----" << "" << 0 << QList<QStringList>{{serialB}} << noBox << noOther;

    // Beside another controller's loader (device 2, and a third controller's, device 3), after
    // the user chose A (device 1): A is taken wherever the search meets it, and a loader only
    // once the whole bus has been seen without A. Where places are known, the loader at A's
    // place is A's own and every other loader another's; where they are not, the one loader
    // may be A's own, and of two neither is taken.
    const auto R = &F::searchReads;
    const auto L = &F::released;
    const auto C = &F::connectAfterSearch;
    const QStringList list{"list"};
    const QString fw = QStringLiteral("F/W ver. 3.00.0011");
    const QString unplugged = QStringLiteral("F/W ----");  // the texts a disconnect left
    for (const bool known : {true, false}) {
        const char *places = known ? "places known" : "places not known";
        // A running, and the other loaders met before it or not.
        const auto besideA = [known](QList<bool> othersFirst) {
            return afterChoosingA(known, [=](F &f) {
                const QStringList serials{serialB, serialC};
                for (int i = 0; i < othersFirst.size(); ++i)
                    plugInAnothersLoader(f, serials[i], othersFirst[i]);
            });
        };
        QTest::addRow("A running, another's loader met first, %s", places)
            << besideA({true}) << list + R(2) + (known ? L(2) + R(1) : R(1) + L(2)) + C(1) << up << 1
            << "S/N 5F0000-0001" << fw << 1 << none << noBox << QList<int>{2};
        QTest::addRow("A running, another's loader met after, %s", places)
            << besideA({false}) << list + R(1) + C(1) << up << 1 << "S/N 5F0000-0001" << fw << 1 << none << noBox
            << QList<int>{2};
        QTest::addRow("A running after two other loaders, %s", places)
            << besideA({true, true})
            << list + R(2) + (known ? L(2) + R(3) + L(3) + R(1) : R(3) + L(3) + R(1) + L(2)) + C(1) << up << 1
            << "S/N 5F0000-0001" << fw << 1 << none << noBox << QList<int>{2, 3};
    }
    // A waits in its own loader beside another's.
    for (const bool otherFirst : {true, false}) {
        const char *order = otherFirst ? "met first" : "met after";
        const bus_shaper besideA = [otherFirst](F &f) {
            f.bus.device(1).inLoader = true;
            plugInAnothersLoader(f, serialB, otherFirst);
        };
        QTest::addRow("A in its loader, another's loader %s, places known: A's own", order)
            << afterChoosingA(true, besideA)
            << list + (otherFirst ? R(2) + L(2) + R(1) : R(1) + R(2) + L(2)) + C(1).mid(0, 3) << up
            << int(MODE_LOADER) << "S/N 5A0000-0000" << fw << 0 << none << noBox << QList<int>{2};
        QTest::addRow("A in its loader, another's loader %s, places not known: neither", order)
            << afterChoosingA(false, besideA)
            << list + (otherFirst ? R(2) + R(1) + L(1) + L(2) : R(1) + R(2) + L(2) + L(1)) << down << 0 << "S/N ----"
            << unplugged << 0 << none << QStringList{loadersNotToldApart} << QList<int>{1, 2};
        // The last connect took A's own loader at A's place, which left the loader serial
        // wanted; A then runs its firmware again, plugged in anew, and another's loader
        // comes. Connect wants A again, not the loader serial the other's loader presents too.
        const bus_shaper aBackFromItsLoader = [otherFirst](F &f) {
            sim_device &a = f.bus.device(1);
            a.inLoader = true;
            QVERIFY(f.connectAndReset());
            QCOMPARE(f.controller->serialText(), QStringLiteral("S/N 5A0000-0000"));
            a.vanish();
            a.inLoader = false;
            a.reappear();
            plugInAnothersLoader(f, serialB, otherFirst);
            f.controller->setConnection(false);
        };
        QTest::addRow("A's own loader connected last, A running again, another's loader %s, places known: A", order)
            << afterChoosingA(true, aBackFromItsLoader) << list + (otherFirst ? R(2) + L(2) : QStringList()) + R(1) + C(1)
            << up << 1 << "S/N 5F0000-0001" << fw << 1 << none << noBox << QList<int>{2};
    }
    // A unplugged.
    const bus_shaper aGone = [](F &f) { f.bus.device(1).vanish(); };
    const auto withLoaders = [aGone](int count) {
        return bus_shaper([aGone, count](F &f) {
            aGone(f);
            for (const QString &serial : QStringList{serialB, serialC}.mid(0, count))
                plugInAnothersLoader(f, serial, false);
        });
    };
    QTest::newRow("A unplugged, another's loader, places known: offered, not taken")
        << afterChoosingA(true, withLoaders(1)) << list + R(2) + L(2) << down << 0 << "S/N ----" << unplugged << 0
        << QList<QStringList>{{loaderSerial}} << noBox << QList<int>{2};
    QTest::newRow("A unplugged, another's loader, places not known: the one loader may be A's")
        << afterChoosingA(false, withLoaders(1)) << list + R(2) + C(2).mid(0, 3) << up << int(MODE_LOADER)
        << "S/N 5A0000-0000" << fw << 0 << none << noBox << noOther;
    QTest::newRow("A unplugged, two loaders, places known: offered once, neither taken")
        << afterChoosingA(true, withLoaders(2)) << list + R(2) + L(2) + R(3) + L(3) << down << 0 << "S/N ----"
        << unplugged << 0 << QList<QStringList>{{loaderSerial}} << noBox << QList<int>{2, 3};
    QTest::newRow("A unplugged, two loaders, places not known: neither, and why")
        << afterChoosingA(false, withLoaders(2)) << list + R(2) + R(3) + L(3) + L(2) << down << 0 << "S/N ----"
        << unplugged << 0 << none << QStringList{loadersNotToldApart} << QList<int>{2, 3};
    // The reconnect dialog's Change to D outlives a connect cancelled afterwards: D is wanted
    // wherever it is plugged in, so A's place says nothing of the one loader.
    QTest::newRow("D changed to before, another's loader, places known: the one loader may be D's")
        << afterChoosingA(true, [withLoaders](F &f) {
               withLoaders(1)(f);
               f.controller->usbDevice.setSerialNumber(serialD);
           })
        << list + R(2) + C(2).mid(0, 3) << up << int(MODE_LOADER) << "S/N 5A0000-0000" << fw << 0 << none << noBox
        << noOther;
    QTest::newRow("nothing chosen yet, two loaders: neither, and why")
        << bus_shaper([](F &f) {
               f.bus.addDevice(serialB).inLoader = true;
               f.bus.addDevice(serialC).inLoader = true;
           })
        << list + R(1) + R(2) + L(2) + L(1) << down << 0 << "S/N ----" << "" << 0 << none
        << QStringList{loadersNotToldApart} << QList<int>{1, 2};
}

void tst_controller_connection::connect()
{
    QFETCH(bus_shaper, shape);
    shape(*f);
    c().clockValid = 1;
    c().clockRereadCounter = 3;

    c().setConnection(true);
    QTEST(f->bus.logTexts(), "log");
    QTEST(f->statusSignals, "announced");
    QTEST(c().workingMode(), "mode");
    QTEST(c().serialText(), "sn");
    QTEST(c().firmwareText(), "fw");
    QTEST(f->clock.waits, "waits");
    QCOMPARE(c().clockValid, 0);
    QFETCH(QList<bool>, announced);
    const bool up = announced.last();
    QCOMPARE(c().connected, up ? 1 : 0);
    QCOMPARE(c().clockRereadCounter, up ? 10 : 3);
    if (up)
        QCOMPARE(c().modelCode, c().workingMode() == MODE_LOADER ? 0x5A : 0x5F);
    QTEST(f->ui.reconnectLists, "offered");
    QTEST(f->ui.messageTexts(), "boxes");
    QFETCH(QList<int>, leftAlone);
    for (const int n : leftAlone)
        QCOMPARE(beyondSearches(*f, n), QStringList());
    checkConsistent();
}

void tst_controller_connection::reconnectDialogAnswers_data()
{
    QTest::addColumn<QList<reconnect_answer>>("answers");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("log");

    const QStringList seenBoth = QStringList{"list"} + F::searchReads(1) + F::released(1) + F::searchReads(2) + F::released(2);
    using A = reconnect_answer;
    QTest::newRow("Cancel") << QList<A>{{A::Cancel}} << false << serialA << seenBoth;
    QTest::newRow("Retry searches again, then Cancel")
        << QList<A>{{A::Retry}, {A::Cancel}} << false << serialA << seenBoth + seenBoth;
    QTest::newRow("Change to the second")
        << QList<A>{{A::Change, 1}} << true << serialC
        << seenBoth + QStringList{"list"} + F::searchReads(1) + F::released(1) + F::searchReads(2) + F::connectAfterSearch(2);
}

void tst_controller_connection::reconnectDialogAnswers()
{
    QFETCH(QList<reconnect_answer>, answers);
    QFETCH(bool, connected);
    f->bus.addDevice(serialB);
    f->bus.addDevice(serialC);
    c().usbDevice.setSerialNumber(serialA);
    for (const reconnect_answer &a : answers)
        f->ui.reconnectAnswers.enqueue(a);

    c().setConnection(true);
    QCOMPARE(f->ui.reconnectLists, QList<QStringList>(answers.size(), QStringList{serialB, serialC}));
    QCOMPARE(c().connected, connected ? 1 : 0);
    QCOMPARE(f->statusSignals, QList<bool>{connected});
    QTEST(c().usbDevice.serialNumber, "wanted");
    QTEST(f->bus.logTexts(), "log");
    checkConsistent();
}

void tst_controller_connection::reconnectDialogBesideLoaders_data()
{
    QTest::addColumn<bool>("placesKnown");
    QTest::addColumn<int>("loaders");         // other controllers' loaders attached while A is away
    QTest::addColumn<bool>("anotherRunning"); // and another controller running its firmware
    QTest::addColumn<QList<reconnect_answer>>("answers");
    QTest::addColumn<int>("aBack");           // A plugged in again once the dialog is answered: 0 no,
                                              // 1 running, 2 in its loader
    QTest::addColumn<int>("connectedTo");     // the device connected afterwards, 0 none
    QTest::addColumn<QList<QStringList>>("offered");
    QTest::addColumn<QStringList>("boxes");

    using A = reconnect_answer;
    const QList<QStringList> loaderOffered{{loaderSerial}};
    const QList<QStringList> runningOffered{{serialD}};
    const QStringList why{loadersNotToldApart};
    QTest::newRow("places known, Retry once A is back in its loader: A's own")
        << true << 1 << false << QList<A>{{A::Retry}} << 2 << 1 << loaderOffered << QStringList();
    QTest::newRow("places known, Change to the other's loader: the user's choice")
        << true << 1 << false << QList<A>{{A::Change, 0}} << 0 << 2 << loaderOffered << QStringList();
    QTest::newRow("places known, two loaders, Change to the loader: neither, and why")
        << true << 2 << false << QList<A>{{A::Change, 0}} << 0 << 0 << loaderOffered << why;
    QTest::newRow("places not known, two loaders and a controller: Retry once A is back")
        << false << 2 << true << QList<A>{{A::Retry}} << 1 << 1 << runningOffered << QStringList();
    QTest::newRow("places not known, two loaders and a controller: Cancel, and why")
        << false << 2 << true << QList<A>{{A::Cancel}} << 0 << 0 << runningOffered << why;
    QTest::newRow("places not known, two loaders and a controller: Change to it")
        << false << 2 << true << QList<A>{{A::Change, 0}} << 0 << 4 << runningOffered << QStringList();
}

// A, chosen, is away and the reconnect dialog offers what can be told apart: Retry looks for
// A again by the same rule, Change takes what the user chose, and loaders that cannot be
// told apart are never guessed between.
void tst_controller_connection::reconnectDialogBesideLoaders()
{
    QFETCH(bool, placesKnown);
    QFETCH(int, loaders);
    QFETCH(int, aBack);
    QFETCH(int, connectedTo);
    QFETCH(QList<reconnect_answer>, answers);
    afterChoosingA(placesKnown, [&](F &fixture) {
        fixture.bus.device(1).vanish();
        for (const QString &serial : QStringList{serialB, serialC}.mid(0, loaders))
            plugInAnothersLoader(fixture, serial, false);
        QFETCH(bool, anotherRunning);
        if (anotherRunning && !placesKnown)
            fixture.bus.addDevice(serialD).portNumbers.clear();
        else if (anotherRunning)
            fixture.bus.addDevice(serialD);
    })(*f);
    for (const reconnect_answer &a : answers)
        f->ui.reconnectAnswers.enqueue(a);
    sim_device *a = &f->bus.device(1);
    const scripted_interaction *ui = &f->ui;
    f->bus.beforeOperation = [a, ui, aBack] {
        if (aBack == 0 || a->present || ui->reconnectLists.isEmpty())
            return;
        a->inLoader = aBack == 2;
        a->reappear();
    };

    c().setConnection(true);
    QTEST(f->ui.reconnectLists, "offered");
    QTEST(f->ui.messageTexts(), "boxes");
    QCOMPARE(c().isConnected(), connectedTo != 0);
    // Only the device connected was asked more than the search asks.
    for (int n = 1; n <= f->bus.deviceCount(); ++n)
        QCOMPARE(beyondSearches(*f, n).isEmpty(), n != connectedTo);
    checkConsistent();
}

void tst_controller_connection::controllerNotTheUsersIsExplained_data()
{
    QTest::addColumn<bus_shaper>("shape");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("reconnectDialogs");
    QTest::addColumn<bool>("explained");

    const auto notTheUsers = [](F &f, const QString &serial) {
        sim_device &d = f.bus.addDevice(serial);
        d.openFails = true;
        d.openError = usb_error::Access;
    };
    QTest::newRow("the only controller") << bus_shaper([=](F &f) { notTheUsers(f, serialA); }) << false << 0 << true;
    QTest::newRow("the wanted one gone, another not the user's")
        << bus_shaper([=](F &f) {
               f.controller->usbDevice.setSerialNumber(serialA);
               notTheUsers(f, serialB);
           })
        << false << 0 << true;
    QTest::newRow("one not the user's, another found only, Cancel")
        << bus_shaper([=](F &f) {
               f.controller->usbDevice.setSerialNumber(serialA);
               notTheUsers(f, serialC);
               f.bus.addDevice(serialB);
           })
        << false << 1 << true;
    QTest::newRow("one not the user's, the next connects")
        << bus_shaper([=](F &f) {
               notTheUsers(f, serialB);
               f.bus.addDevice(serialA);
           })
        << true << 0 << false;
    QTest::newRow("open fails for another reason")
        << bus_shaper([](F &f) { f.bus.addDevice(serialA).openFails = true; }) << false << 0 << false;
    QTest::newRow("nothing attached") << bus_shaper([](F &) {}) << false << 0 << false;
}

void tst_controller_connection::controllerNotTheUsersIsExplained()
{
    QFETCH(bus_shaper, shape);
    QFETCH(bool, connected);
    QFETCH(bool, explained);
    shape(*f);

    c().setConnection(true);
    QCOMPARE(c().connected, connected ? 1 : 0);
    QCOMPARE(f->statusSignals, QList<bool>{connected});
    QTEST(int(f->ui.reconnectLists.size()), "reconnectDialogs");
    QCOMPARE(f->ui.messages.size(), explained ? 1 : 0);
    if (explained) {
        // The cause and where the remedy is written; the caller still says "Not connected!".
        const message_request &box = f->ui.messages.first();
        QCOMPARE(box.title, QStringLiteral("USB Interface"));
        QCOMPARE(box.icon, message_icon::Warning);
        QVERIFY2(box.text.contains(QLatin1String("no permission")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("README.md")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("resources/udev/60-varidex625.rules")), qPrintable(box.text));
    }
    checkConsistent();
}

void tst_controller_connection::disconnect_data()
{
    QTest::addColumn<bool>("connectFirst");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("connected") << true << F::disconnect(1);
    QTest::newRow("already disconnected: texts reset, announced again") << false << QStringList();
}

void tst_controller_connection::disconnect()
{
    QFETCH(bool, connectFirst);
    f->bus.addDevice(serialA);
    if (connectFirst)
        QVERIFY(f->connectAndReset());
    c().uiMode = 2;
    c().clockValid = 1;
    c().fwText = QStringLiteral("stale");

    c().setConnection(false);
    QTEST(f->bus.logTexts(), "log");
    QCOMPARE(f->statusSignals, QList<bool>{false});
    QCOMPARE(c().serialText(), QStringLiteral("S/N ----"));
    QCOMPARE(c().firmwareText(), QStringLiteral("F/W ----"));
    QCOMPARE(c().connected, 0);
    QCOMPARE(c().uiMode, 0);
    QCOMPARE(c().workingMode(), int(MODE_NONE));
    QCOMPARE(c().clockValid, 0);
    QCOMPARE(c().lastRequest[0], int(wire::request::SetMode));
    QCOMPARE(c().lastRequest[1], 1);
    QCOMPARE(c().lastRequest[2], 0);
    QCOMPARE(f->bus.device(1).status & wire::status::ModeBits, 0u);
    checkConsistent();
}

void tst_controller_connection::restart_data()
{
    QTest::addColumn<qint64>("vanishMs");
    QTest::addColumn<qint64>("loaderMs");
    QTest::addColumn<bool>("intoLoader");  // the controller comes back as its firmware loader
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("connected");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QList<bool>>("announced");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("waits");

    const QStringList start = QStringList{"#1 RESTART v=0 i=0"} + ops(1, {"SET_MODE v=1 i=0 !gone", "release 0 !gone", "close"});
    const QStringList unfreezePass{status1, "#1 UNFREEZE v=0 i=0"};
    // Passes run 100 ms apart from 200 ms after the restart: a controller away for 1000 ms
    // is found again by the bare search of pass 9, and one whose loader bit stays 2000 ms
    // longer clears it in pass 29.
    QTest::newRow("vanishes, returns in its loader, then runs")
        << qint64(1000) << qint64(2000) << false << 0 << 1 << true << QList<bool>{false, false, true}
        << start + QStringList(10, "list") + F::searchReads(1) + repeated(unfreezePass, 19) + QStringList{status1, "#1 close"}
               + F::wholeConnect(1)
        << 31;
    QTest::newRow("back before the connect, loader for good: -1, connected in the loader")
        << qint64(50) << qint64(-1) << false << -1 << 1 << true << QList<bool>{false, true}
        << start + QStringList{"list"} + F::searchReads(1) + F::connectAfterSearch(1).mid(0, 3) + repeated(unfreezePass, 90)
        << 91;
    QTest::newRow("back late, loader for good: -1, only the bare search holds it open")
        << qint64(1000) << qint64(-1) << false << -1 << 0 << true << QList<bool>{false, false}
        << start + QStringList(10, "list") + F::searchReads(1) + repeated(unfreezePass, 81) << 91;
    QTest::newRow("comes back as its loader: found by the loader serial, -1")
        << qint64(1000) << qint64(2000) << true << -1 << 0 << true << QList<bool>{false, false}
        << start + QStringList(10, "list") + F::searchReads(1) + repeated(unfreezePass, 81) << 91;
    QTest::newRow("never comes back: -1")
        << qint64(100000) << qint64(0) << false << -1 << 0 << false << QList<bool>{false, false}
        << start + QStringList(91, "list") << 91;
}

void tst_controller_connection::restart()
{
    QFETCH(qint64, vanishMs);
    QFETCH(qint64, loaderMs);
    QFETCH(int, connected);
    sim_device &d = f->bus.addDevice(serialA);
    QVERIFY(f->connectAndReset());
    d.restartVanishMs = vanishMs;
    d.restartLoaderMs = loaderMs;
    QFETCH(bool, intoLoader);
    d.restartIntoLoader = intoLoader;
    // A loader that stays when told to unfreeze.
    d.findEngine<sim_loader_engine>()->startsFirmwareOnUnfreeze = false;

    QTEST(c().restartController(), "result");
    QTEST(f->bus.logTexts(), "log");
    QTEST(f->statusSignals, "announced");
    QTEST(f->clock.waits, "waits");
    QCOMPARE(c().connected, connected);
    QTEST(c().isConnected(), "open");
    QCOMPARE(c().workingMode(), connected ? (loaderMs < 0 ? int(MODE_LOADER) : int(MODE_NORMAL)) : int(MODE_NONE));
    QCOMPARE(c().usbDevice.serialNumber, intoLoader ? QString::fromLatin1(wire::LoaderSerial) : serialA);
    QCOMPARE(d.inLoader, intoLoader);
}

void tst_controller_connection::restartWhileTheControllerLeavesLate_data()
{
    QTest::addColumn<qint64>("leaveMs");          // the controller answers this long after the restart
    QTest::addColumn<bool>("connectReachesIt");   // the connect 100 ms after the restart finds it still there
    QTest::addColumn<int>("leavingPasses");       // passes that find it still there
    QTest::addColumn<int>("waits");

    // While it has not yet left, the controller shows its pending restart with the loader
    // bit; it is away for a second and shows the bit two seconds longer, as in restart().
    QTest::newRow("50 ms: gone before the connect") << qint64(50) << false << 0 << 32;
    QTest::newRow("150 ms: the connect reaches it") << qint64(150) << true << 0 << 33;
    QTest::newRow("400 ms: two passes reach it as well") << qint64(400) << true << 2 << 35;
}

void tst_controller_connection::restartWhileTheControllerLeavesLate()
{
    QFETCH(qint64, leaveMs);
    QFETCH(bool, connectReachesIt);
    QFETCH(int, leavingPasses);
    sim_device &d = f->bus.addDevice(serialA);
    QVERIFY(f->connectAndReset());
    d.restartLeaveMs = leaveMs;

    QCOMPARE(c().restartController(), 0);
    const QStringList unfreezePass{status1, "#1 UNFREEZE v=0 i=0"};
    QStringList log = QStringList{"#1 RESTART v=0 i=0"} + ops(1, {"SET_MODE v=1 i=0", "release 0", "close"});
    if (connectReachesIt) {
        // Connected to it in its loader state and told to unfreeze while the bit lasts,
        // until it has gone.
        log += QStringList{"list"} + F::searchReads(1) + F::connectAfterSearch(1).mid(0, 3)
            + repeated(unfreezePass, leavingPasses) + ops(1, {"STATUS v=0 i=0 in 8 !gone", "release 0 !gone", "close"});
    }
    // Bare searches until it is back a second after leaving, then as in restart().
    log += QStringList(11, "list") + F::searchReads(1) + repeated(unfreezePass, 19) + QStringList{status1, "#1 close"}
        + F::wholeConnect(1);
    QCOMPARE(f->bus.logTexts(), log);
    QTEST(f->clock.waits, "waits");
    QCOMPARE(f->statusSignals, (QList<bool>{false, connectReachesIt, true}));
    QCOMPARE(c().workingMode(), int(MODE_NORMAL));
    QCOMPARE(c().serialText(), QStringLiteral("S/N 5F0000-0001"));
    QVERIFY(!d.inLoader);
    checkConsistent();
}

void tst_controller_connection::restartWithAnotherControllerAttached_data()
{
    QTest::addColumn<bool>("otherFirst");  // the device search meets the other controller first
    QTest::addColumn<qint64>("vanishMs");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("serial");   // the S/N text the connection shows afterwards

    for (const bool otherFirst : {false, true}) {
        const char *order = otherFirst ? "the other first" : "the other after it";
        QTest::addRow("%s: back after a second", order) << otherFirst << qint64(1000) << 0 << "S/N 5F0000-0001";
        QTest::addRow("%s: never back", order) << otherFirst << qint64(1000000) << -1 << "S/N ----";
    }
}

// A controller that restarts is away for a while; another controller attached meanwhile is
// neither taken nor offered: the restart waits for its own, and connects to it only.
void tst_controller_connection::restartWithAnotherControllerAttached()
{
    QFETCH(bool, otherFirst);
    QFETCH(qint64, vanishMs);
    QFETCH(QString, serial);
    sim_device &d = f->bus.addDevice(serialA);
    QVERIFY(f->connectAndReset());
    f->bus.addDevice(serialB);
    if (otherFirst)
        d.busNumber = 2;
    d.restartVanishMs = vanishMs;

    QTEST(c().restartController(), "result");
    QCOMPARE(c().serialText(), serial);
    QCOMPARE(c().isConnected(), serial != QLatin1String("S/N ----"));
    QCOMPARE(f->ui.reconnectLists, QList<QStringList>());
    QCOMPARE(beyondSearches(*f, 2), QStringList());
    checkConsistent();
}

void tst_controller_connection::restartBesideAnotherControllersLoader_data()
{
    QTest::addColumn<bool>("otherFirst");   // the device search meets the other's loader first
    QTest::addColumn<bool>("placesKnown");  // the bus tells where each controller is plugged in
    QTest::addColumn<bool>("fromLoader");   // the connection is to the controller's own loader
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("serial");    // the S/N text afterwards
    QTest::addColumn<int>("mode");          // the working mode afterwards

    const QStringList refused{"Another KD625 is waiting in its firmware loader: unplug it and try again."};
    for (const bool otherFirst : {false, true}) {
        const char *order = otherFirst ? "met first" : "met after";
        for (const bool fromLoader : {false, true}) {
            const char *start = fromLoader ? "from its loader" : "from its firmware";
            QTest::addRow("%s, %s: restarted", order, start)
                << otherFirst << true << fromLoader << 0 << QStringList() << "S/N 5F0000-0001" << int(MODE_NORMAL);
            // The connection stays as it was, to the controller or to its loader.
            QTest::addRow("%s, %s, places not known: refused", order, start)
                << otherFirst << false << fromLoader << int(kd620_controller_class::RestartRefused) << refused
                << (fromLoader ? "S/N 5A0000-0000" : "S/N 5F0000-0001")
                << int(fromLoader ? MODE_LOADER : MODE_NORMAL);
        }
    }
}

// Another controller waits in its loader beside the one connected: the restart waits for
// its own controller and connects to it; the other loader is neither taken nor told to
// leave. Where the two could not be told apart, nothing is restarted and the connection
// stays as it was.
void tst_controller_connection::restartBesideAnotherControllersLoader()
{
    QFETCH(bool, otherFirst);
    QFETCH(bool, placesKnown);
    QFETCH(bool, fromLoader);
    sim_device &d = f->bus.addDevice(serialA);
    if (!placesKnown)
        d.portNumbers.clear();
    d.inLoader = fromLoader;
    QVERIFY(f->connectAndReset());
    // Plugged in after the connect.
    sim_device &other = plugInAnothersLoader(*f, serialB, otherFirst);

    QTEST(c().restartController(), "result");
    QTEST(f->ui.messageTexts(), "boxes");
    QVERIFY(c().isConnected());
    QTEST(c().serialText(), "serial");
    QTEST(c().workingMode(), "mode");
    QCOMPARE(f->statusSignals.contains(false), placesKnown);
    QCOMPARE(beyondSearches(*f, 2), QStringList());
    QVERIFY(other.inLoader);
    QCOMPARE(beyondSearches(*f, 1).contains(QStringLiteral("#1 RESTART v=0 i=0")), placesKnown);
    checkConsistent();
}

void tst_controller_connection::chosenFoundBesideAnotherControllersLoader_data()
{
    QTest::addColumn<bool>("otherFirst");         // the device search meets the other's loader first
    QTest::addColumn<int>("state");               // kd620_controller_class::chosen_state, once the controller is back
    QTest::addColumn<bool>("onlyItsLoaderSeen");  // the connection was to its loader: its serial number is not known

    const int firmware = int(kd620_controller_class::chosen_state::Firmware);
    for (const bool otherFirst : {false, true}) {
        const char *order = otherFirst ? "met first" : "met after";
        QTest::addRow("%s, running its firmware", order) << otherFirst << firmware << false;
        QTest::addRow("%s, running its firmware, only its loader connected before", order)
            << otherFirst << firmware << true;
    }
    QTest::newRow("met after, either") << false << int(kd620_controller_class::chosen_state::Either) << false;
}

// Where the bus tells no places, another controller's loader is plugged in while the
// controller chosen is away: the search for it running its firmware passes over that
// loader, so finds nothing until the controller is back. Back, running its firmware, it is
// found wherever the search meets it, also where its own serial number is not known yet,
// and the loader is only read by the searches.
void tst_controller_connection::chosenFoundBesideAnotherControllersLoader()
{
    QFETCH(bool, otherFirst);
    QFETCH(int, state);
    QFETCH(bool, onlyItsLoaderSeen);
    sim_device &a = f->bus.addDevice(serialA);
    a.portNumbers.clear();
    a.inLoader = onlyItsLoaderSeen;
    QVERIFY(f->connectAndReset());
    c().usbDevice.close();
    a.vanish();
    sim_device &other = plugInAnothersLoader(*f, serialB, otherFirst);

    // Where only its loader was connected, this first search also notes what is attached
    // while it is away, which is never taken for it.
    QCOMPARE(c().openChosenController(kd620_controller_class::chosen_state::Firmware), -1);
    QVERIFY(!c().usbDevice.isOpen());
    a.inLoader = false;
    a.reappear();
    QCOMPARE(c().openChosenController(kd620_controller_class::chosen_state(state)), 0x5F);
    QCOMPARE(c().usbDevice.serialNumber, serialA);
    QVERIFY(c().usbDevice.isOpen());
    QCOMPARE(beyondSearches(*f, 2), QStringList());
    QVERIFY(other.inLoader);
}

void tst_controller_connection::connectLooksForTheControllerChosen_data()
{
    QTest::addColumn<bus_shaper>("shape");  // after the first connect, to controller A
    QTest::addColumn<QString>("serial");    // the S/N text of the next connect

    QTest::newRow("its loader connected last")
        << bus_shaper([](F &f) {
               f.bus.device(1).inLoader = true;
               f.controller->setConnection(false);
               f.controller->setConnection(true);
           })
        << "S/N 5A0000-0000";
    QTest::newRow("its serial number not read back at the last connect")
        << bus_shaper([](F &f) {
               // The search still finds its serial number; the connect's re-read fails.
               f.bus.device(1).iSerialNumber = 3;
               f.controller->setConnection(false);
               f.controller->setConnection(true);
           })
        << "S/N ----";
}

// A connect whose search last took a loader, or could not read the serial number back,
// still looks for the controller chosen, not for whichever comes first.
void tst_controller_connection::connectLooksForTheControllerChosen()
{
    QFETCH(bus_shaper, shape);
    f->bus.addDevice(serialA);
    QVERIFY(f->connectAndReset());
    shape(*f);
    QVERIFY(c().isConnected());
    // Another controller, met first by the search from now on; the controller chosen stays
    // where it is plugged in.
    f->bus.addDevice(serialB).busNumber = 0;
    c().setConnection(false);
    f->reset();

    c().setConnection(true);
    QVERIFY(c().isConnected());
    QTEST(c().serialText(), "serial");
    QCOMPARE(f->ui.reconnectLists, QList<QStringList>());
    QCOMPARE(beyondSearches(*f, 2), QStringList());
}

void tst_controller_connection::setWorkingMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<sim_fault>("fault");  // on the mode request
    QTest::addColumn<uint>("withheld");    // status bits the controller never shows
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("deviceBits");
    QTest::addColumn<QStringList>("log");

    const QString setMode = QStringLiteral("#1 SET_MODE v=%1 i=0");
    QTest::newRow("normal") << 1 << sim_fault() << 0u << 1 << 0u << QStringList{setMode.arg(1), status1};
    QTest::newRow("configuration") << 3 << sim_fault() << 0u << 3 << uint(wire::status::Configuration)
                                   << QStringList{setMode.arg(3), status1};
    QTest::newRow("live") << 4 << sim_fault() << 0u << 4 << uint(wire::status::Live) << QStringList{setMode.arg(4), status1};
    QTest::newRow("mode 2: nothing sent") << 2 << sim_fault() << 0u << 0 << 0u << QStringList();
    QTest::newRow("mode 0: nothing sent") << 0 << sim_fault() << 0u << 0 << 0u << QStringList();
    QTest::newRow("configuration not confirmed: dropped")
        << 3 << sim_fault() << uint(wire::status::Configuration) << 0 << 0u
        << QStringList{setMode.arg(3), status1} + F::disconnect(1);
    QTest::newRow("request fails: dropped") << 4 << sim_fault::fail() << 0u << 0 << 0u
                                            << QStringList{setMode.arg(4) + " !fail"} + F::disconnect(1);
}

void tst_controller_connection::setWorkingMode()
{
    QFETCH(int, mode);
    QFETCH(sim_fault, fault);
    QFETCH(uint, withheld);
    QFETCH(int, result);
    sim_device &d = f->bus.addDevice(serialA);
    QVERIFY(f->connectAndReset());
    d.statusForceClear = withheld;
    d.injectOnRequest(wire::request::SetMode, 1, fault);

    QCOMPARE(c().setWorkingMode(mode), result);
    QTEST(f->bus.logTexts(), "log");
    QTEST(uint(d.status & wire::status::ModeBits), "deviceBits");
    QCOMPARE(c().workingMode(), result);
    const bool dropped = result == 0 && (mode == 1 || mode == 3 || mode == 4);
    QCOMPARE(f->statusSignals, dropped ? QList<bool>{false} : QList<bool>{});
    QCOMPARE(c().connected, dropped ? 0 : 1);
    if (result)
        QCOMPARE(c().lastRequest[1], mode);
    checkConsistent();
}

void tst_controller_connection::userInterfaceMode_data()
{
    QTest::addColumn<int>("startMode");   // the controller's mode before
    QTest::addColumn<int>("choice");
    QTest::addColumn<uint>("stuckBits");  // mode bits the controller keeps showing
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("uiMode");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("Normal while normal: nothing sent") << 1 << 1 << 0u << 0 << 1 << QStringList();
    QTest::newRow("Live: nothing sent") << 1 << 2 << 0u << 1 << 2 << QStringList();
    QTest::newRow("Normal from live") << 4 << 1 << 0u << 0 << 1 << QStringList{"#1 SET_MODE v=1 i=0", status1};
    QTest::newRow("Normal from live, not confirmed") << 4 << 1 << uint(wire::status::Live) << -1 << 0
                                                     << QStringList{"#1 SET_MODE v=1 i=0", status1} + F::disconnect(1);
}

void tst_controller_connection::userInterfaceMode()
{
    QFETCH(int, startMode);
    QFETCH(int, choice);
    QFETCH(uint, stuckBits);
    sim_device &d = f->bus.addDevice(serialA);
    QVERIFY(f->connectAndReset());
    if (startMode != MODE_NORMAL)
        QCOMPARE(c().setWorkingMode(startMode), startMode);
    f->reset();
    d.statusForceSet = stuckBits;

    QTEST(c().ch_mode(choice), "result");
    QTEST(c().uiMode, "uiMode");
    QTEST(f->bus.logTexts(), "log");
    checkConsistent();
}

void tst_controller_connection::freezeAndUnfreeze_data()
{
    QTest::addColumn<bool>("freeze");
    QTest::addColumn<uint>("forceSet");
    QTest::addColumn<uint>("forceClear");
    QTest::addColumn<sim_fault>("fault");  // on the freeze or unfreeze request
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("waits");

    const QString freeze = QStringLiteral("#1 FREEZE v=0 i=0");
    const QString unfreeze = QStringLiteral("#1 UNFREEZE v=0 i=0");
    const uint busy = wire::status::Busy;
    const uint frozen = wire::status::Frozen;
    QTest::newRow("freeze") << true << 0u << 0u << sim_fault() << 0 << QStringList{status1, freeze, status1} << 0;
    QTest::newRow("unfreeze") << false << 0u << 0u << sim_fault() << 0 << QStringList{status1, unfreeze, status1} << 0;
    QTest::newRow("freeze, busy for good: dropped unsent")
        << true << busy << 0u << sim_fault() << -1 << QStringList(10, status1) + F::disconnect(1) << 10;
    QTest::newRow("freeze not confirmed: dropped")
        << true << 0u << frozen << sim_fault() << -1 << QStringList{status1, freeze} + QStringList(10, status1) + F::disconnect(1)
        << 10;
    QTest::newRow("unfreeze, still frozen: dropped")
        << false << frozen << 0u << sim_fault() << -1
        << QStringList{status1, unfreeze} + QStringList(10, status1) + F::disconnect(1) << 10;
    QTest::newRow("freeze request fails: dropped")
        << true << 0u << 0u << sim_fault::fail() << -1 << QStringList{status1, freeze + " !fail"} + F::disconnect(1) << 0;
}

void tst_controller_connection::freezeAndUnfreeze()
{
    QFETCH(bool, freeze);
    QFETCH(uint, forceSet);
    QFETCH(uint, forceClear);
    QFETCH(sim_fault, fault);
    QFETCH(int, result);
    sim_device &d = f->bus.addDevice(serialA);
    QVERIFY(f->connectAndReset());
    if (!freeze)
        d.status |= wire::status::Frozen;
    d.statusForceSet = forceSet;
    d.statusForceClear = forceClear;
    d.injectOnRequest(freeze ? wire::request::Freeze : wire::request::Unfreeze, 1, fault);

    QCOMPARE(freeze ? c().freeze() : c().unfreeze(), result);
    QTEST(f->bus.logTexts(), "log");
    QTEST(f->clock.waits, "waits");
    QCOMPARE(f->statusSignals, result == 0 ? QList<bool>{} : QList<bool>{false});
    if (result == 0)
        QCOMPARE((d.status & wire::status::Frozen) != 0, freeze);
    checkConsistent();
}

void tst_controller_connection::stateFlag_data()
{
    QTest::addColumn<bool>("loader");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("connected");

    QTest::newRow("set") << false << 1 << 0 << true << true;
    QTest::newRow("clear") << false << 0 << 0 << false << true;
    QTest::newRow("in the loader: true without a request") << true << 0 << 0 << true << true;
    QTest::newRow("nine failures, then the flag") << false << 7 << 9 << true << true;
    QTest::newRow("ten failures: dropped") << false << 1 << 10 << false << false;
}

void tst_controller_connection::stateFlag()
{
    QFETCH(bool, loader);
    QFETCH(int, flag);
    QFETCH(int, failures);
    QFETCH(bool, connected);
    sim_device &d = f->bus.addDevice(serialA);
    d.inLoader = loader;
    d.stateFlag = u8(flag);
    QVERIFY(f->connectAndReset());
    for (int i = 1; i <= failures; ++i)
        d.injectOnRequest(wire::request::StateFlag, i, sim_fault::fail());

    QTEST(c().readStateFlag(), "result");
    QStringList expected = QStringList(failures, "#1 STATE_FLAG v=0 i=0 in 2 !fail");
    if (connected && !loader)
        expected << "#1 STATE_FLAG v=0 i=0 in 2";
    if (!connected)
        expected += F::disconnect(1);
    QCOMPARE(f->bus.logTexts(), expected);
    QCOMPARE(c().isConnected(), connected);
    checkConsistent();
}

void tst_controller_connection::faultWalkThroughAConnect_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<sim_fault>("fault");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("fw");

    // The operations of a whole connect, in order, and what a failure at each leaves.
    const QStringList names{"list", "open", "configuration", "claim", "model code", "serial in the search",
                            "serial re-read", "firmware version", "loader check", "normal mode", "normal check"};
    const QString sn = QStringLiteral("S/N 5F0000-0001");
    const QString fw = QStringLiteral("F/W ver. 3.00.0011");
    const QString none = QStringLiteral("F/W ----");
    const QString noSn = QStringLiteral("S/N ----");
    struct outcome {
        bool connected;
        QString sn;
        QString fw;
    };
    // Search failures leave the texts as they were (empty F/W text); later ones drop.
    const outcome searchFails{false, noSn, QString()};
    const outcome dropped{false, noSn, none};
    const QList<outcome> onFail{searchFails, searchFails, searchFails, searchFails, searchFails, searchFails,
                                {true, noSn, fw},  // the serial text is only for show
                                {true, sn, fw},    // the version is asked again at once
                                dropped, dropped, dropped};
    const QList<outcome> onVanish{searchFails, searchFails, searchFails, searchFails, searchFails, searchFails,
                                  dropped, dropped, dropped, dropped, dropped};
    // Replies one byte short: a model code or status cut short fails; a shorter serial or
    // version still counts (the search's shorter serial is replaced by the re-read).
    const QList<int> shortened{4, 5, 6, 7, 8, 10};
    const QList<outcome> onShort{searchFails, {true, sn, fw}, {true, "S/N 5F0000-000", fw},
                                 {true, sn, fw}, dropped, dropped};

    for (int i = 0; i < names.size(); ++i) {
        QTest::addRow("fail at %d, %s", i, qPrintable(names[i]))
            << i << sim_fault::fail() << onFail[i].connected << onFail[i].sn << onFail[i].fw;
        QTest::addRow("vanish at %d, %s", i, qPrintable(names[i]))
            << i << sim_fault::vanish() << onVanish[i].connected << onVanish[i].sn << onVanish[i].fw;
    }
    for (int k = 0; k < shortened.size(); ++k) {
        const int i = shortened[k];
        QTest::addRow("short at %d, %s", i, qPrintable(names[i]))
            << i << sim_fault::shortReply() << onShort[k].connected << onShort[k].sn << onShort[k].fw;
    }
}

void tst_controller_connection::faultWalkThroughAConnect()
{
    QFETCH(int, operation);
    QFETCH(sim_fault, fault);
    QFETCH(bool, connected);
    f->bus.addDevice(serialA);
    f->bus.injectAt(operation, fault);

    c().setConnection(true);
    QCOMPARE(c().connected, connected ? 1 : 0);
    QTEST(c().serialText(), "sn");
    QTEST(c().firmwareText(), "fw");
    QVERIFY(!f->statusSignals.isEmpty());
    checkConsistent();
    // Nothing runs on: at most the two status checks waited.
    QVERIFY(f->clock.waits <= 2);
    QVERIFY(f->bus.log.size() <= 11 + 10 + 3);
    // The fault hit the operation it was meant for.
    QVERIFY(!f->bus.log[operation].outcome.isEmpty());
    QCOMPARE(f->bus.logTexts().mid(0, operation), F::wholeConnect(1).mid(0, operation));
}

QTEST_GUILESS_MAIN(tst_controller_connection)
#include "tst_controller_connection.moc"
