/*
 * Builds one simulated controller on a bus, connects to it, and arms its next restart to bring up
 * the firmware loader. plain holds one pattern per flash block, and upgrade files and expected
 * flash images are built from it. The helpers put block images into the loader engine's flash or
 * check them there, move the connection to the loader or to other controllers, and return the
 * bus-log lines that tests expect for entering and leaving the loader and for block writes and
 * reads.
 */
#include "tests/sim/sim_firmware_fixture.h"

#include "tests/sim/sim_device_protocol.h"
#include "tests/support/link_checks.h"

#include <QtTest>

using namespace sim_protocol;

namespace {

// There is one length per flash block, indexed like FlashBlocks. Only block 0's length (0x7000) is
// shorter than its flash block (0x8000).
constexpr int PlainLengths[FlashBlockCount] = {0x7000, 0x10000, 0x10000, 0x10000, 0x4000};

// The flash block of `index` as the controller keeps it.
QByteArray flashBlock(const QByteArray &flash, int index)
{
    return flash.mid(int(FlashBlocks[index].address), FlashBlocks[index].size);
}

QString frameText(const char *direction, u8 command, int index)
{
    // For block 2 written out this gives "#1 bulk out 65548 0x15/2 @0x40020000". A read uses
    // command 0x16, so its sub shows 0.
    return QStringLiteral("#1 bulk %1 %2 0x%3/%4 @0x%5")
        .arg(QLatin1String(direction))
        .arg(FlashBlocks[index].size + FrameOverhead)
        .arg(command, 2, 16, QLatin1Char('0'))
        .arg(command == frame_command::Firmware ? index : 0)
        .arg(FlashBase + FlashBlocks[index].address, 8, 16, QLatin1Char('0'));
}

// NoIcon and any value not listed give '-'.
char iconLetter(message_icon icon)
{
    switch (icon) {
    case message_icon::Information: return 'I';
    case message_icon::Warning: return 'W';
    case message_icon::Critical: return 'C';
    case message_icon::Question: return 'Q';
    case message_icon::NoIcon: break;
    }
    return '-';
}

} // namespace

sim_firmware_fixture::sim_firmware_fixture()
    : device(bus.addDevice(QStringLiteral("005F0000-0001")))
    , loader(*device.findEngine<sim_loader_engine>())
{
    // plain is filled before the first connect. restartIntoLoader is set only after it, so only a
    // restart the test triggers starts the loader.
    for (int i = 0; i < FlashBlockCount; ++i)
        plain << upgrade_file_builder::pattern(i, PlainLengths[i]);
    connectAndReset();
    device.restartIntoLoader = true;
}

upgrade_file_builder sim_firmware_fixture::wholeFile() const
{
    upgrade_file_builder file;
    for (int i = 0; i < FlashBlockCount; ++i)
        file.setBlock(i, plain[i]);
    return file;
}

QString sim_firmware_fixture::write(const upgrade_file_builder &file, const QString &name) const
{
    const QString path = folder.filePath(name);
    // A failed write returns an empty path.
    return file.write(path) ? path : QString();
}

void sim_firmware_fixture::installBlock(int index)
{
    loader.flash.replace(int(FlashBlocks[index].address), FlashBlocks[index].size,
                         upgrade_file_builder::flashImage(index, plain[index]));
}

bool sim_firmware_fixture::flashHolds(int index) const
{
    return flashBlock(loader.flash, index) == upgrade_file_builder::flashImage(index, plain[index]);
}

bool sim_firmware_fixture::flashErased(int index) const
{
    // A block counts as erased when every byte is 0xFF.
    return flashBlock(loader.flash, index) == QByteArray(FlashBlocks[index].size, char(0xFF));
}

bool sim_firmware_fixture::connectToTheLoader()
{
    // The connection is dropped before inLoader changes, so the next connect meets the controller
    // already presenting the loader serial.
    controller->setConnection(false);
    device.inLoader = true;
    return connectAndReset();
}

sim_device &sim_firmware_fixture::attachAnother(bool metFirst)
{
    sim_device &other = bus.addDevice(QStringLiteral("005F0000-0077"));
    other.firmwareBuild = 9;
    // The search meets the busses in order: this one's before the first controller's, which
    // stays where it is plugged in.
    if (metFirst)
        other.busNumber = 0;
    return other;
}

sim_device &sim_firmware_fixture::attachAnothersLoader(bool metFirst)
{
    sim_device &other = attachAnother(metFirst);
    other.inLoader = true;
    return other;
}

bool sim_firmware_fixture::connectToAnothersLoader(bool firstInLoader)
{
    controller->setConnection(false);
    // The first controller is off the bus while connecting. A Change answer is queued only when it
    // has a port list. Otherwise any old answers are cleared.
    device.vanish();
    if (device.portNumbers.isEmpty())
        ui.reconnectAnswers.clear();
    else
        ui.reconnectAnswers.enqueue(reconnect_answer{reconnect_answer::Change, 0});
    const bool connected = connectAndReset();
    device.inLoader = firstInLoader;
    device.reappear();
    // Success means a connection was made and the controller shows the loader serial.
    return connected && controller->serialText() == QLatin1String("S/N 5A0000-0000");
}

bool sim_firmware_fixture::forgetPlaces()
{
    // Devices are numbered from 1, so the loop ends at deviceCount().
    for (int n = 1; n <= bus.deviceCount(); ++n)
        bus.device(n).portNumbers.clear();
    controller->setConnection(false);
    return connectAndReset();
}

void sim_firmware_fixture::verifyLeftAlone(int n)
{
    // Left alone means no search went past device n and its loader took no frames.
    QCOMPARE(beyondSearches(*this, n), QStringList());
    QCOMPARE(bus.device(n).findEngine<sim_loader_engine>()->framesTaken.size(), 0);
}

QStringList sim_firmware_fixture::boxes() const
{
    QStringList lines;
    // Each box becomes a line such as "W title: text".
    for (const message_request &m : ui.messages)
        lines << QStringLiteral("%1 %2: %3").arg(QLatin1Char(iconLetter(m.icon))).arg(m.title, m.text);
    return lines;
}

QStringList sim_firmware_fixture::statusReads(int n)
{
    return QStringList(n, QStringLiteral("#1 STATUS v=0 i=0 in 8"));
}

namespace {

// Searches that find the controller and let it go again, n times.
QStringList foundAndLetGo(int n)
{
    QStringList log;
    // Each round is one list, one search read and one release.
    for (int i = 0; i < n; ++i)
        log += QStringList{"list"} + sim_link_fixture::searchReads(1) + sim_link_fixture::released(1);
    return log;
}

// " !gone" when the controller has left before the operation.
QString goneUnless(bool present)
{
    return present ? QString() : QStringLiteral(" !gone");
}

} // namespace

QStringList sim_firmware_fixture::enterLoader(int leavingFound, int searchesInVain)
{
    // With leavingFound 0 and searchesInVain 2: RESTART, "release 0 !gone", close, three lists,
    // then the search reads.
    return QStringList{"#1 RESTART v=0 i=0", "#1 release 0" + goneUnless(leavingFound > 0), "#1 close"}
        + foundAndLetGo(leavingFound) + QStringList(searchesInVain + 1, "list") + searchReads(1);
}

QStringList sim_firmware_fixture::firmwareInsteadOfLoader()
{
    // Ten lists find nothing, then ten searches find the firmware and let it go.
    return QStringList{"#1 RESTART v=0 i=0", "#1 release 0 !gone", "#1 close"} + QStringList(10, "list")
        + foundAndLetGo(10);
}

QStringList sim_firmware_fixture::blockWrite(int index, int reads)
{
    return QStringList{frameText("out", frame_command::Firmware, index)} + statusReads(reads);
}

QStringList sim_firmware_fixture::blockRead(int index)
{
    // wIndex is the flash address in 256-byte pages. Block 4 at 0xC0000 gives i=3072.
    return statusReads(1)
        + QStringList{QStringLiteral("#1 FIRMWARE_READ_BLOCK v=1 i=%1").arg(FlashBlocks[index].address / FlashPage)}
        + statusReads(2) + QStringList{frameText("in", request::FirmwareReadBlock, index)};
}

QStringList sim_firmware_fixture::leaveLoader(int searchesInVain, int loaderFound)
{
    // After the loader is gone and the firmware is found, the search handle is closed and a whole
    // connect follows.
    return QStringList{"#1 UNFREEZE v=0 i=0", "#1 release 0" + goneUnless(loaderFound > 0), "#1 close"}
        + foundAndLetGo(loaderFound) + QStringList(searchesInVain + 1, "list") + searchReads(1)
        + QStringList{"#1 close"} + wholeConnect(1);
}
