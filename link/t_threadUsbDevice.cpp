/*
 * Finds, opens and drives one controller. A search lists the devices, opens each candidate on the
 * member handle and reads its model and serial (openAndIdentify), then lets search_choice decide:
 * the device is taken, kept aside by moving the handle into a read_device, or closed again. Every
 * transfer goes through handleBackend, the backend that opened the handle, and noteResult sets
 * `gone` once a result says the device is no longer there. otherAttachedSerials reuses the same
 * walk while the open device is parked and restored afterwards.
 */
#include "link/t_threadUsbDevice.h"

#include "link/kd620_controller_class.h"
#include "link/search_choice.h"
#include "link/usb_protocol.h"

#include <algorithm>
#include <utility>

using namespace usb_link;

t_threadUsbDevice::t_threadUsbDevice() = default;

t_threadUsbDevice::~t_threadUsbDevice()
{
    // The program ends here: the interface is not released first.
    if (handle)
        handleBackend->close(handle);
    handle = nullptr;
}

void t_threadUsbDevice::setIds(u16 vendor, u16 product)
{
    vendorId = vendor;
    productId = product;
}

void t_threadUsbDevice::setSerialNumber(const QString &serial)
{
    serialNumber = serial;
    // A place belonged to the serial wanted before; it is cleared so it cannot steer the next
    // search, and a new one is set after this call.
    wantedPlace = usb_port_path();
}

bool t_threadUsbDevice::isOpen() const
{
    return handle != nullptr;
}

namespace {

usb_port_path placeOf(const usb_device_entry &device)
{
    // Bus and port chain stay the same while a device stays in the same socket, unlike its
    // address.
    return usb_port_path{device.busNumber, device.portNumbers};
}

// The other controllers a search saw, for the user to choose from: every loader presents
// the same serial number, so it is listed once, and not at all where the loaders could not
// be told apart (choosing the loader serial would only meet them again).
QStringList choosableOthers(const QStringList &read, bool loadersNotToldApart)
{
    QStringList others;
    for (const QString &serial : read) {
        const bool loader = serial == QLatin1String(LOADER_SERIAL);
        // For read {A, loader, B, loader} the list is {A, loader, B}; with loaders not told apart
        // it is {A, B}.
        if (loader && (loadersNotToldApart || others.contains(serial)))
            continue;
        others << serial;
    }
    return others;
}

} // namespace

int t_threadUsbDevice::open()
{
    // A search always starts with nothing open.
    if (handle) {
        handleBackend->close(handle);
        handle = nullptr;
    }
    permissionDenied = false;
    loadersNotToldApart = false;
    gone = false;

    search_choice choice(serialNumber, wantedPlace, passedOver);
    QStringList read;  // the controllers judged and let go, in the order met
    read_device kept;  // the best so far, open aside while the walk goes on
    // A kept device that loses to a later one is another controller, so its serial joins those
    // read.
    const auto letKeptGo = [&] {
        if (kept.handle)
            read << kept.serial;
        letGo(kept);
    };
    int opened = -1;
    walkControllers([&](int model, const QString &serial, const usb_device_entry &device) {
        using verdict = search_choice::verdict;
        const verdict v = choice.judge(model, serial, placeOf(device));
        if (v == verdict::Pass)
            read << serial;
        // Returning false has the walk close the device still on `handle`.
        if (v == verdict::Pass || v == verdict::Skip)
            return false;
        // At most one device is kept aside: any earlier one is let go before the current one
        // replaces it or is taken.
        letKeptGo();
        // Emptying `handle` stops the walk's close() after this callback from closing the device
        // now held in `current`.
        const read_device current{std::exchange(handle, nullptr), model, serial, device};
        if (v == verdict::Take)
            opened = holdOpen(current);
        else
            kept = current;
        return v == verdict::Take;
    });
    // The walk ended without a Take; kept is emptied as it is taken, so letKeptGo below then does
    // nothing.
    if (opened < 0 && choice.takesKept())
        opened = holdOpen(std::exchange(kept, read_device()));
    letKeptGo();
    // When the wanted serial was empty it now holds the first serial read, which the next search
    // wants.
    if (opened < 0)
        serialNumber = choice.wanted();
    loadersNotToldApart = opened < 0 && choice.loadersNotToldApart();
    if (currentController)
        currentController->otherSerials = choosableOthers(read, loadersNotToldApart);
    return opened;
}

int t_threadUsbDevice::holdOpen(const read_device &read)
{
    // Only a successful search sets these; after a failed one they keep the last device opened.
    handle = read.handle;
    serialNumber = read.serial;
    openedPlace = placeOf(read.entry);
    openBus = read.entry.busNumber;
    // These let otherAttachedSerials skip the open device unread.
    openAddress = read.entry.deviceAddress;
    return read.model;
}

void t_threadUsbDevice::letGo(read_device &read)
{
    if (!read.handle)
        return;
    handleBackend->releaseInterface(read.handle, Interface);
    handleBackend->close(read.handle);
    read.handle = nullptr;
}

QStringList t_threadUsbDevice::otherAttachedSerials()
{
    // The walk reads each controller through `handle`: the device open meanwhile is set
    // aside, untouched, and open again afterwards as it was.
    const usb_handle openHandle = std::exchange(handle, nullptr);
    // openAndIdentify and close overwrite handleBackend and gone during the walk, so both are
    // saved and restored with the handle.
    usb_backend_interface *const openBackend = handleBackend;
    const bool openGone = gone;
    QStringList serials;
    walkControllers(
        [&serials](int model, const QString &serial, const usb_device_entry &) {
            // An older-model device outside its loader is no controller, the same rule as
            // search_choice::judge.
            if (model != ModelOlder || serial == QLatin1String(LOADER_SERIAL))
                serials << serial;
            return false;
        },
        openHandle != nullptr);
    handle = openHandle;
    handleBackend = openBackend;
    gone = openGone;
    return serials;
}

void t_threadUsbDevice::walkControllers(
    const std::function<bool(int model, const QString &serial, const usb_device_entry &device)> &take,
    bool passOverOpen)
{
    usb_backend_interface &usb = usbBackend();
    const QList<usb_device_entry> devices = usb.listDevices();
    for (const usb_device_entry &device : devices) {
        if (passOverOpen && device.busNumber == openBus && device.deviceAddress == openAddress)
            continue;
        int model = 0;
        QString serial;
        // A device failing identification has nothing left open.
        if (!openAndIdentify(usb, device, model, serial))
            continue;
        if (take(model, serial, device))
            return;
        // After a callback that took `handle` for itself this only resets gone.
        close();
    }
}

bool t_threadUsbDevice::openAndIdentify(usb_backend_interface &usb, const usb_device_entry &device, int &model,
                                        QString &serial)
{
    // The product is matched against the two fixed ids, not productId.
    if (device.idVendor != vendorId || (device.idProduct != ProductIdOlder && device.idProduct != ProductId))
        return false;
    const int opened = usb.open(device, &handle);
    if (opened != usb_error::Success || !handle) {
        handle = nullptr;
        // Noted so the caller can tell a missing permission from a missing controller.
        if (opened == usb_error::Access)
            permissionDenied = true;
        return false;
    }
    // Set only once a device is open, so every later call and close goes through the backend that
    // opened it.
    handleBackend = &usb;
    // Nothing is claimed yet when either step fails, so the device is closed without a release.
    if (usb.setConfiguration(handle, Configuration) < 0 || usb.claimInterface(handle, Interface) < 0) {
        usb.close(handle);
        handle = nullptr;
        return false;
    }
    model = readModelCode();
    // From here the interface is claimed, so close() releases it before closing.
    if ((model != ModelOlder && model != ModelCurrent) || !readSerialDescriptor(device.iSerialNumber, serial)) {
        close();
        return false;
    }
    return true;
}

void t_threadUsbDevice::close()
{
    gone = false;
    if (!handle)
        return;
    handleBackend->releaseInterface(handle, Interface);
    handleBackend->close(handle);
    handle = nullptr;
}

int t_threadUsbDevice::controlOut(int request, u16 value, u16 index, u8 *data, int length)
{
    if (!handle)
        return -1;
    // A null buffer or length 0 sends with no data stage; the bound keeps the u16 cast below
    // exact.
    if (!data || length == 0) {
        data = nullptr;
        length = 0;
    } else if (length < 0 || length > ControlDataMax) {
        return -1;
    }
    const int result = noteResult(handleBackend->controlTransfer(handle, VendorOut, u8(request), value, index,
                                                                 data, u16(length), TransferTimeoutMs));
    // Backend codes collapse to -1; noteResult has already recorded a vanished device.
    return result < 0 ? -1 : result;
}

int t_threadUsbDevice::controlIn(int request, u16 value, u16 index, u8 *data, int length)
{
    if (!handle || !data || length < 1 || length > ControlDataMax)
        return -1;
    const int result = noteResult(handleBackend->controlTransfer(handle, VendorIn, u8(request), value, index,
                                                                 data, u16(length), TransferTimeoutMs));
    return result < 0 ? -1 : result;
}

int t_threadUsbDevice::bulkTransfer(u8 endpoint, u8 *data, int length)
{
    if (!handle || !data || length < 1)
        return -1;
    int transferred = 0;
    const int result =
        noteResult(handleBackend->bulkTransfer(handle, endpoint, data, length, &transferred, TransferTimeoutMs));
    // Unlike the control transfers, the backend's negative code is passed on.
    return result < 0 ? result : transferred;
}

int t_threadUsbDevice::noteResult(int result)
{
    if (result == usb_error::NoDevice)
        gone = true;
    return result;
}

int t_threadUsbDevice::bulkWrite(u8 *data, int length)
{
    return bulkTransfer(BulkOutEndpoint, data, length);
}

int t_threadUsbDevice::bulkRead(u8 *data, int length)
{
    return bulkTransfer(BulkInEndpoint, data, length);
}

int t_threadUsbDevice::readModelCode()
{
    u8 reply[2] = {0, 0};
    if (controlIn(REQ_MODEL_CODE, 0, 0, reply, 2) != 2)
        return -1;
    // Low byte first: a reply {0x5F, 0x00} gives 0x5F.
    return reply[0] | (reply[1] << 8);
}

int t_threadUsbDevice::readSerialNumber()
{
    // Cleared first, so any failure leaves it empty.
    serialNumber.clear();
    QString serial;
    if (!handle || !readSerialDescriptor(SerialStringIndex, serial))
        return -1;
    serialNumber = serial;
    return 0;
}

bool t_threadUsbDevice::readSerialDescriptor(u8 index, QString &serial)
{
    // Zeroed, so nothing of an earlier reply can pass for part of this one.
    u8 buffer[SerialBufferSize] = {};
    const int received =
        noteResult(handleBackend->getDescriptor(handle, StringDescriptorType, index, buffer, SerialBufferSize));
    // A negative result stays negative through min and fails the parse; an oversized count is cut
    // to the buffer.
    return serialFromDescriptor(buffer, std::min(received, SerialBufferSize), serial);
}

bool t_threadUsbDevice::serialFromDescriptor(const u8 *buffer, int received, QString &serial)
{
    // Bytes 0 and 1 are the descriptor's length and type; a reply without them is a failure.
    if (received < 2)
        return false;
    // A reply of 12 bytes gives (12 - 2) / 2 = 5 characters; an odd last byte is dropped.
    const int count = std::min(SerialLength, (received - 2) / 2);
    serial.clear();
    for (int i = 0; i < count; ++i)
        serial.append(QChar(char16_t(buffer[2 + 2 * i] | (buffer[3 + 2 * i] << 8))));
    return true;
}

void t_threadUsbDevice::run()
{
    for (;;)
        QThread::msleep(3000);
}
