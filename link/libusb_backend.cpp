/*
 * Wraps libusb for the link code: one libusb context made on first need, device listings whose
 * entries carry the libusb device pointer as their id, and thin calls that pass handles and
 * results through unchanged. listDevices keeps a reference on every device it lists until the next
 * listing or destruction, so open finds an entry's device only among those of the latest listing.
 * Results are libusb's own codes; the asserts below make them comparable with usb_error.
 */
#include "link/libusb_backend.h"

#include <libusb.h>

#include <algorithm>

// Every method returns libusb's codes unconverted, so these fail the build if usb_error's values
// ever differ from libusb's.
static_assert(usb_error::Io == LIBUSB_ERROR_IO);
static_assert(usb_error::Access == LIBUSB_ERROR_ACCESS);
static_assert(usb_error::NotFound == LIBUSB_ERROR_NOT_FOUND);
static_assert(usb_error::NoDevice == LIBUSB_ERROR_NO_DEVICE);
static_assert(usb_error::Busy == LIBUSB_ERROR_BUSY);
static_assert(usb_error::Timeout == LIBUSB_ERROR_TIMEOUT);
static_assert(usb_error::Pipe == LIBUSB_ERROR_PIPE);
static_assert(usb_error::Overflow == LIBUSB_ERROR_OVERFLOW);
static_assert(usb_error::Other == LIBUSB_ERROR_OTHER);

namespace {

libusb_device_handle *native(usb_handle handle)
{
    // A usb_handle is the libusb handle pointer itself, cast each way; there is no table to look
    // it up in.
    return reinterpret_cast<libusb_device_handle *>(handle);
}

// USB allows at most seven tiers of hubs below the root hub.
constexpr int MaxPortDepth = 7;

QByteArray portNumbers(libusb_device *device)
{
    u8 ports[MaxPortDepth] = {};
    // A negative result (an error) or 0 gives an empty array; for a device behind root port 1 then
    // hub port 3, count is 2 and the bytes are {1, 3}.
    const int count = libusb_get_port_numbers(device, ports, MaxPortDepth);
    return count > 0 ? QByteArray(reinterpret_cast<const char *>(ports), count) : QByteArray();
}

} // namespace

libusb_backend::libusb_backend() = default;

libusb_backend::~libusb_backend()
{
    // The listed devices belong to the context, so their references are dropped before it is
    // ended.
    releaseListedDevices();
    if (context)
        libusb_exit(context);
}

bool libusb_backend::initialise()
{
    // libusb_init is tried once only: after a failure every later call returns false without
    // trying again.
    if (!initTried) {
        initTried = true;
        if (libusb_init(&context) != LIBUSB_SUCCESS)
            context = nullptr;
    }
    return context != nullptr;
}

void libusb_backend::releaseListedDevices()
{
    for (libusb_device *device : listed)
        libusb_unref_device(device);
    listed.clear();
}

QList<usb_device_entry> libusb_backend::listDevices()
{
    // The previous listing's references go first, so an entry from an earlier listing no longer
    // opens (open returns NotFound).
    releaseListedDevices();
    QList<usb_device_entry> entries;
    if (!initialise())
        return entries;
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    if (count < 0)
        return entries;
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor;
        // A device whose descriptor cannot be read is neither listed nor referenced.
        if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS)
            continue;
        usb_device_entry entry;
        // The id is the device pointer, good for open only while `listed` holds a reference to it.
        entry.id = reinterpret_cast<quintptr>(list[i]);
        entry.busNumber = libusb_get_bus_number(list[i]);
        entry.deviceAddress = libusb_get_device_address(list[i]);
        entry.idVendor = descriptor.idVendor;
        entry.idProduct = descriptor.idProduct;
        entry.iSerialNumber = descriptor.iSerialNumber;
        entry.portNumbers = portNumbers(list[i]);
        entries.append(entry);
        // This extra reference keeps the device alive after the list is freed below.
        listed.push_back(libusb_ref_device(list[i]));
    }
    // The 1 drops the list's own reference on each device; those taken just above remain.
    libusb_free_device_list(list, 1);
    // Sorted by bus alone and stably, so devices on one bus keep the order libusb gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const usb_device_entry &a, const usb_device_entry &b) { return a.busNumber < b.busNumber; });
    return entries;
}

int libusb_backend::open(const usb_device_entry &device, usb_handle *handle)
{
    *handle = nullptr;
    const auto found = std::find(listed.begin(), listed.end(), reinterpret_cast<libusb_device *>(device.id));
    if (found == listed.end())
        return usb_error::NotFound;
    libusb_device_handle *opened = nullptr;
    // On failure libusb's code goes back as it is, e.g. LIBUSB_ERROR_ACCESS, equal to
    // usb_error::Access.
    const int result = libusb_open(*found, &opened);
    if (result != LIBUSB_SUCCESS)
        return result;
    *handle = reinterpret_cast<usb_handle>(opened);
    return usb_error::Success;
}

int libusb_backend::setConfiguration(usb_handle handle, int configuration)
{
    return libusb_set_configuration(native(handle), configuration);
}

int libusb_backend::claimInterface(usb_handle handle, int interfaceNumber)
{
    return libusb_claim_interface(native(handle), interfaceNumber);
}

int libusb_backend::releaseInterface(usb_handle handle, int interfaceNumber)
{
    return libusb_release_interface(native(handle), interfaceNumber);
}

int libusb_backend::controlTransfer(usb_handle handle, u8 requestType, u8 request, u16 value, u16 index,
                                    u8 *data, u16 length, unsigned timeoutMs)
{
    // The bytes of the data stage moved, or a negative libusb code.
    return libusb_control_transfer(native(handle), requestType, request, value, index, data, length, timeoutMs);
}

int libusb_backend::bulkTransfer(usb_handle handle, u8 endpoint, u8 *data, int length, int *transferred,
                                 unsigned timeoutMs)
{
    // The result is only the status; `transferred` is set by libusb even when the transfer times
    // out.
    return libusb_bulk_transfer(native(handle), endpoint, data, length, transferred, timeoutMs);
}

int libusb_backend::getDescriptor(usb_handle handle, u8 descriptorType, u8 index, u8 *data, int length)
{
    return libusb_get_descriptor(native(handle), descriptorType, index, data, length);
}

void libusb_backend::close(usb_handle handle)
{
    // Claimed interfaces are not released here; the caller releases them before.
    libusb_close(native(handle));
}
