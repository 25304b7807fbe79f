// Connecting to the controller and disconnecting, and the texts and state the rest of the
// program reads about the link.
#include "link/firmware_version.h"
#include "link/kd620_controller_class.h"
#include "link/usb_interface_message.h"
#include "link/usb_protocol.h"
#include "model/user_interaction.h"

#include <QCoreApplication>

namespace {

constexpr int FirmwareVersionAttempts = 10;
// A controller that leaves this many status reads in a row unanswered has gone.
constexpr int UnansweredStatusReadsOfAGoneController = 10;
constexpr char NoSerialText[] = "S/N ----";

// The search passes over a controller it may not open like over any device that fails, so
// without this box the user would only learn that no controller was found.
void explainMissingPermission()
{
    showUsbInterfaceMessage(
        message_icon::Warning,
        QCoreApplication::translate("kd620_controller_class",
                                    "A KD625 is plugged in, but this user has no permission to open its USB device.\n"
                                    "Install the udev rule resources/udev/60-varidex625.rules as README.md describes, "
                                    "then unplug the controller and plug it in again."));
}

// Every loader presents the same serial number: where more than one is attached and none is
// known to be the chosen controller's, the user alone can tell which to connect.
void explainLoadersNotToldApart()
{
    showUsbInterfaceMessage(
        message_icon::Warning,
        QCoreApplication::translate("kd620_controller_class",
                                    "More than one KD625 is waiting in its firmware loader, and they cannot be told "
                                    "apart: unplug all but the one to connect and try again."));
}

} // namespace

void kd620_controller_class::setConnection(bool connection)
{
    clockValid = 0;
    unansweredStatusReads = 0;
    if (!connection) {
        // The controller goes back to normal mode; on a closed device this simply fails.
        sendRequest(REQ_SET_MODE, MODE_NORMAL, 0);
        closeForReconnect();
        connected = 0;
        emit setConnectionStatus(false);
        return;
    }

    // The searches and the controller's first requests block, also after the reconnect
    // dialog's answer: nothing clicked meanwhile runs then or afterwards.
    const user_input_hold input;
    lookForTheControllerChosen();
    int model = usbDevice.open();
    while (model != usb_link::ModelOlder && model != usb_link::ModelCurrent) {
        // The controller wanted is gone; while others are attached the user may search
        // again or change to one of them (Change wants it wherever it is plugged in).
        if (otherSerials.isEmpty() || !userInteraction().askReconnect(otherSerials)) {
            if (usbDevice.sawControllerWithoutPermission())
                explainMissingPermission();
            if (usbDevice.sawLoadersNotToldApart())
                explainLoadersNotToldApart();
            connected = 0;
            emit setConnectionStatus(false);
            return;
        }
        model = usbDevice.open();
    }
    connectOpenedController(model, false);
}

void kd620_controller_class::lookForTheControllerChosen()
{
    // A search that took a loader left the loader's serial number wanted (and a serial
    // number that could not be read, none), which would take whichever controller comes
    // first: Connect looks for the controller chosen.
    const QString wanted = usbDevice.serialNumber;
    if (!chosenSerial.isEmpty() && (wanted.isEmpty() || wanted == QLatin1String(LOADER_SERIAL)))
        usbDevice.setSerialNumber(chosenSerial);
    // Its loader is known by its place; a loader elsewhere is another controller's. The
    // place is the chosen controller's only while it is the one wanted, or, for a connection
    // that only ever saw it in its loader, while the loader serial is.
    const QString chosen = chosenSerial.isEmpty() ? QString::fromLatin1(LOADER_SERIAL) : chosenSerial;
    usbDevice.wantedPlace = usbDevice.serialNumber == chosen ? chosenPlace : usb_port_path();
}

void kd620_controller_class::connectOpenedController(int model, bool chosenOpened)
{
    connected = 1;
    if (usbDevice.serialNumber != QLatin1String(LOADER_SERIAL)) {
        chosenSerial = usbDevice.serialNumber;
    } else if (!chosenOpened && !(chosenPlace.known() && usbDevice.openedPlace == chosenPlace)) {
        // Connect took a loader that may be another controller's: the controller now chosen
        // is the one behind it, whose serial number shows once it has left its loader.
        chosenSerial.clear();
    }
    chosenPlace = usbDevice.openedPlace;
    // Whatever is attached from now on is judged afresh the next time this controller is away.
    attachedWhileAwayKnown = false;
    readSerialText();
    u8 version[4] = {};
    if (controlInRetried(REQ_FIRMWARE_VERSION, 0, 0, version, 4, FirmwareVersionAttempts) > 0)
        fwText = firmware_version::fromReply(version).text();
    else
        fwText = QLatin1String(NO_FIRMWARE_TEXT);  // no reason to give up the connection

    if (waitStatusSet(STATUS_LOADER, 1) == STATUS_LOADER) {
        controllerMode = MODE_LOADER;
    } else if (setWorkingMode(MODE_NORMAL) != MODE_NORMAL) {
        dropConnection();
        return;
    }
    clockRereadCounter = 10;
    emit setConnectionStatus(true);
    modelCode = model;
}

int kd620_controller_class::openChosenController(chosen_state state)
{
    QStringList passedOver;
    if (chosenSerial.isEmpty()) {
        // Only the loader was ever connected: the controllers attached while it is away are
        // not the one it belongs to.
        if (!attachedWhileAwayKnown) {
            attachedWhileAway = usbDevice.otherAttachedSerials();
            attachedWhileAway.removeAll(QLatin1String(LOADER_SERIAL));
            attachedWhileAwayKnown = true;
        }
        passedOver = attachedWhileAway;
        usbDevice.setSerialNumber(QLatin1String(LOADER_SERIAL));
    } else {
        usbDevice.setSerialNumber(chosenSerial);
    }
    // A loader is never the controller running its firmware: taken where it is met first,
    // it would end the search before the controller further on.
    if (state == chosen_state::Firmware)
        passedOver << QLatin1String(LOADER_SERIAL);
    usbDevice.passedOver = passedOver;
    usbDevice.wantedPlace = chosenPlace;
    const int model = usbDevice.open();
    usbDevice.passedOver.clear();
    usbDevice.wantedPlace = usb_port_path();
    if (model != usb_link::ModelOlder && model != usb_link::ModelCurrent)
        return -1;
    if (state == chosen_state::Loader && usbDevice.serialNumber != QLatin1String(LOADER_SERIAL)) {
        usbDevice.close();
        return -1;
    }
    return model;
}

bool kd620_controller_class::connectChosenController(chosen_state state)
{
    clockValid = 0;
    unansweredStatusReads = 0;
    const int model = openChosenController(state);
    if (model < 0) {
        connected = 0;
        emit setConnectionStatus(false);
        return false;
    }
    connectOpenedController(model, true);
    return isConnected();
}

bool kd620_controller_class::chosenLoaderToldApart()
{
    // The look around passes over the device open, so the connection stays as it was
    // whatever it finds.
    if (chosenPlace.known() || !usbDevice.otherAttachedSerials().contains(QLatin1String(LOADER_SERIAL)))
        return true;
    showUsbInterfaceMessage(message_icon::Warning,
                            QCoreApplication::translate(
                                "kd620_controller_class",
                                "Another KD625 is waiting in its firmware loader: unplug it and try again."));
    return false;
}

void kd620_controller_class::closeForReconnect()
{
    clockValid = 0;
    unansweredStatusReads = 0;
    usbDevice.close();
    snText = QLatin1String(NoSerialText);
    fwText = QLatin1String(NO_FIRMWARE_TEXT);
    uiMode = UiModeNone;
    controllerMode = MODE_NONE;
}

void kd620_controller_class::dropConnection()
{
    setConnection(false);
}

bool kd620_controller_class::dropConnectionIfGone()
{
    if (!usbDevice.isOpen()) {
        // Ended already; or the device was closed on the way and never found again, which
        // leaves no connection either.
        if (connected != 0)
            dropConnection();
        return true;
    }
    // A controller that answers its status is there, whatever the failed transfer was.
    while (!usbDevice.deviceGone() && unansweredStatusReads < UnansweredStatusReadsOfAGoneController) {
        u32 status = 0;
        readStatusWord(status);
        if (unansweredStatusReads == 0)
            return false;
    }
    dropConnection();
    return true;
}

int kd620_controller_class::readSerialText()
{
    snText = QLatin1String(NoSerialText);
    if (connected == 0)
        return 0;
    if (usbDevice.readSerialNumber() != 0)
        return -1;
    snText = QStringLiteral("S/N ") + usbDevice.serialNumber.mid(2);
    return 0;
}

bool kd620_controller_class::isConnected() const
{
    return usbDevice.isOpen();
}

int kd620_controller_class::workingMode() const
{
    return controllerMode;
}

QString kd620_controller_class::serialText() const
{
    return snText;
}

QString kd620_controller_class::firmwareText() const
{
    return fwText;
}

t_threadUsbDevice *kd620_controller_class::getUsbDev()
{
    return &usbDevice;
}
