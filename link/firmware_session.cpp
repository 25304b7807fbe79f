#include "link/firmware_session.h"
#include "link/usb_interface_message.h"

#include "link/kd620_controller_class.h"
#include "link/usb_protocol.h"

#include <QCoreApplication>

#include <new>

namespace {

constexpr int LoaderOpenAttempts = 20;
// Leaving the loader: the controller is looked for this often, 100 ms apart.
constexpr int ReopenAttempts = 50;
constexpr char LoaderSerialText[] = "S/N 5A0000-0000";

} // namespace

firmware_session::firmware_session(kd620_controller_class &controller, const QString &path, const QString &title)
    : controller(controller)
    , path(path)
    , title(title)
    , input(path)
{
}

firmware_session::~firmware_session()
{
    endProgress();
}

void firmware_session::tell(message_icon icon, const QString &text) const
{
    showMessage(icon, title, text);
}

void firmware_session::tellLinkProblem(const QString &text)
{
    showUsbInterfaceMessage(message_icon::Warning, text);
}

bool firmware_session::loaderRunning(const kd620_controller_class &controller)
{
    return controller.snText == QLatin1String(LoaderSerialText);
}

bool firmware_session::loaderOpened(const kd620_controller_class &controller)
{
    return controller.usbDevice.isOpen() && controller.usbDevice.serialNumber == QLatin1String(LOADER_SERIAL);
}

QString firmware_session::upgradeTitle()
{
    return QCoreApplication::translate("kd620_controller_class", "Firmware upgrade");
}

QString firmware_session::verificationTitle()
{
    return QCoreApplication::translate("kd620_controller_class", "Firmware verification");
}

bool firmware_session::connectedOrTold(const kd620_controller_class &controller, const QString &title)
{
    if (controller.connected != 0)
        return true;
    showMessage(message_icon::Information, title, QCoreApplication::translate("kd620_controller_class", "Not connected!"));
    return false;
}

bool firmware_session::openFile()
{
    if (!connectedOrTold(controller, title))
        return false;
    if (!input.open(QIODevice::ReadOnly)) {
        tell(message_icon::Warning, QCoreApplication::translate("kd620_controller_class", "File not found: ") + path);
        return false;
    }
    // One prepared block per table entry: all of them are checked before anything is sent.
    buffer.reset(new (std::nothrow) u8[size_t(upgrade_file::BlockCount) * upgrade_file::BufferSize]);
    if (!buffer) {
        tell(message_icon::Warning, QCoreApplication::translate("kd620_controller_class", "Not enough memory!"));
        return false;
    }
    switch (upgrade.readHeader(input)) {
    case upgrade_file::header_status::Ok:
        return true;
    case upgrade_file::header_status::TooShort:
        tell(message_icon::Warning,
             QCoreApplication::translate("kd620_controller_class", "File reading error: ") + path);
        return false;
    case upgrade_file::header_status::NotUpgradeFile:
        break;
    }
    tell(message_icon::Warning,
         QCoreApplication::translate("kd620_controller_class", "File ") + path
             + QCoreApplication::translate("kd620_controller_class", "\nis not a proper upgrade file!"));
    return false;
}

bool firmware_session::prepareBlock(int index)
{
    switch (upgrade.prepareBlock(input, index, block(index))) {
    case upgrade_file::block_status::Ok:
        return true;
    case upgrade_file::block_status::SeekFailed:
        tell(message_icon::Warning, QCoreApplication::translate("kd620_controller_class", "Allocation error: ") + path);
        return false;
    case upgrade_file::block_status::ReadFailed:
        tell(message_icon::Warning,
             QCoreApplication::translate("kd620_controller_class", "File reading error: ") + path);
        return false;
    case upgrade_file::block_status::ChecksumWrong:
        break;
    }
    tell(message_icon::Warning,
         QCoreApplication::translate("kd620_controller_class", "CRC error in block %1").arg(index));
    return false;
}

bool firmware_session::prepareBlocks()
{
    for (int index = 0; index < upgrade_file::BlockCount; ++index) {
        if (upgrade.entries[size_t(index)].present() && !prepareBlock(index))
            return false;
    }
    return true;
}

bool firmware_session::enterLoader()
{
    // Blocks go to the loader the connection is to, or the one the controller restarts
    // into; the operation ends with the firmware that comes back from it.
    if (!controller.chosenLoaderToldApart())
        return false;
    controller.controllerMode = MODE_LOADER;
    if (loaderRunning(controller))
        return true;
    // The controller drops off the bus and comes back as its loader. It may still answer
    // for a moment after the request: only the loader, known by its serial number, counts
    // as back, never the firmware that is about to leave.
    controller.sendRequest(REQ_RESTART);
    controller.usbDevice.close();
    for (int attempt = 0; attempt < LoaderOpenAttempts; ++attempt) {
        if (controller.openChosenController(kd620_controller_class::chosen_state::Loader) > 0) {
            // The status reads the firmware left unanswered on its way out were not the
            // loader's.
            controller.unansweredStatusReads = 0;
            return true;
        }
        wait100ms();
    }
    tellLinkProblem(QCoreApplication::translate("kd620_controller_class", "Protocol error!"));
    // The device is closed and the controller is not where it was left: the connection
    // ends as a disconnect ends it, so everything that shows it says so and Connect works.
    controller.dropConnection();
    return false;
}

void firmware_session::beginProgress(const QString &label)
{
    const int blocks = upgrade.presentBlocks();
    if (blocks == 0)
        return;
    endProgress();
    progressLabel = label;
    progress_request progress;
    progress.label = label.arg(1).arg(blocks);
    progress.minimum = 0;
    progress.maximum = blocks;
    userInteraction().progressBegin(progress);
    progressShown = true;
}

void firmware_session::blocksDone(int done)
{
    if (!progressShown)
        return;
    const int blocks = upgrade.presentBlocks();
    userInteraction().progressSetValue(done);
    if (done < blocks)
        userInteraction().progressSetLabel(progressLabel.arg(done + 1).arg(blocks));
}

void firmware_session::endProgress()
{
    if (!progressShown)
        return;
    progressShown = false;
    userInteraction().progressEnd();
}

int firmware_session::pollStatus(u32 bits, int reads, u32 &status)
{
    for (int read = 1; read <= reads; ++read) {
        if (!controller.readStatusWord(status))
            return -1;
        if (status & bits)
            return read;
        if (read < reads)
            wait100ms();
    }
    return 0;
}

void firmware_session::leaveLoader(kd620_controller_class &controller)
{
    controller.sendRequest(REQ_UNFREEZE);
    wait100ms();
    // The loader may still answer for a moment after the request: only the firmware counts
    // as back while the search goes on; a loader still there at the last search has stayed.
    controller.closeForReconnect();
    for (int attempt = 1; attempt <= ReopenAttempts; ++attempt) {
        if (controller.openChosenController(kd620_controller_class::chosen_state::Either) > 0) {
            if (!loaderOpened(controller)) {
                controller.connectChosenController(kd620_controller_class::chosen_state::Firmware);
                return;
            }
            if (attempt == ReopenAttempts) {
                reconnectToLoader(controller);
                return;
            }
            controller.usbDevice.close();
        }
        wait100ms();
    }
    controller.dropConnection();
    tellLinkProblem(QCoreApplication::translate("kd620_controller_class", "Protocol error!"));
}

void firmware_session::reconnectToLoader(kd620_controller_class &controller)
{
    controller.setConnection(false);
    controller.connectChosenController(kd620_controller_class::chosen_state::Either);
}
