#pragma once

#include "link/usb_backend_interface.h"
#include "link/usb_port_path.h"
#include "model/types.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

// The program's only access to the controller hardware: finds the controller on the USB
// busses (model and serial checks), opens it, and offers the four transfer primitives
// everything else is built from. All calls are synchronous, in the user-interface thread;
// the thread base is never started. Results: a count or a model code, -1 on failure.
class t_threadUsbDevice : public QThread
{
    Q_OBJECT

public:
    t_threadUsbDevice();
    ~t_threadUsbDevice() override;

    void setIds(u16 vendor, u16 product);
    // The serial number wanted by the next search (empty: any controller), wherever it is
    // plugged in: a place wanted is set after it.
    void setSerialNumber(const QString &serial);
    bool isOpen() const;

    // Searches the busses for the wanted controller and opens it: its model code (0x5A or
    // 0x5F) with the device open, or -1. Which device it takes is search_choice's rule: the
    // controller wanted wherever it is, a loader only once the whole bus has been seen
    // without it. Other controllers seen on the way are listed in the current controller's
    // otherSerials, the loader serial once, and not at all when the loaders could not be
    // told apart.
    int open();
    // The serial numbers the controllers on the busses present now, in the order the search
    // meets them (a loader's included), but for the device open now: that one is neither
    // read nor let go, so a connection is never lost to the look around it. Every other
    // controller read is closed again.
    QStringList otherAttachedSerials();
    // True when the last search passed over a device with the controller's ids that this
    // user has no permission to open (its device node is not theirs): the usual reason why
    // a controller that is plugged in is not found.
    bool sawControllerWithoutPermission() const { return permissionDenied; }
    // True when the last search took nothing because two or more loaders could each have
    // been the wanted controller's own (search_choice::loadersNotToldApart).
    bool sawLoadersNotToldApart() const { return loadersNotToldApart; }
    // Releases the interface and closes the device; nothing when closed.
    void close();
    // True once a transfer on the open device has failed because the device is no longer
    // there (unplugged, or gone off the bus); a search or close starts afresh.
    bool deviceGone() const { return gone; }

    // Vendor control transfers: bytes of the data stage (0 without one) or -1. Out takes at
    // most 64 data bytes (more: -1, nothing sent); a null pointer or length 0 means no data
    // stage. In needs a buffer and a length of 1 to 64; it may return fewer bytes.
    int controlOut(int request, u16 value, u16 index, u8 *data, int length);
    int controlIn(int request, u16 value, u16 index, u8 *data, int length);
    // Bulk transfers on the controller's endpoints: the bytes moved or the backend's
    // negative error; -1 without a transfer for a null buffer, a length below 1 or a
    // closed device.
    int bulkWrite(u8 *data, int length);
    int bulkRead(u8 *data, int length);

    // The model code (REQ_MODEL_CODE), or -1 unless exactly 2 bytes came.
    int readModelCode();
    // Re-reads the serial number of the open device at the fixed string index: 0 or -1
    // (serialNumber then empty).
    int readSerialNumber();

    // The serial number in a string descriptor reply of `received` bytes: the UTF-16LE
    // characters from byte 2 on, at most 13 of them and no more than the reply holds.
    // False for a reply shorter than 2 bytes.
    static bool serialFromDescriptor(const u8 *buffer, int received, QString &serial);

    u16 productId = 0;   // kept, not used by the search
    u16 vendorId = 0;    // the search takes only devices of this vendor
    usb_handle handle = nullptr;
    // Before a search: the serial number wanted (empty: any); after a successful one: the
    // serial number of the controller opened.
    QString serialNumber;
    // Controllers the search counts as others whatever serial number is wanted: those that
    // were attached all along while the controller looked for was away.
    QStringList passedOver;
    // Where the controller wanted is plugged in, when known: a loader elsewhere is another
    // controller's, and so is, while the loader serial is wanted (the controller's own
    // serial number not known), a controller elsewhere. Unknown: the one loader on the bus
    // may be its own (see search_choice).
    usb_port_path wantedPlace;
    // Where the device open now is plugged in; after a search that opened nothing, where
    // the last one opened was.
    usb_port_path openedPlace;

protected:
    // Never runs: the thread is never started.
    void run() override;

private:
    // A controller the search has opened and read: the device open on `handle`.
    struct read_device {
        usb_handle handle = nullptr;
        int model = -1;
        QString serial;
        usb_device_entry entry;
    };
    // Walks the busses as the search does, in order: `take` gets each controller opened,
    // with its model code, serial number and bus entry, while `handle` holds it. It keeps
    // the device open, ending the walk, by returning true; or keeps it aside by taking
    // `handle` for itself; else the device is closed again. `passOverOpen`: the device open
    // before the walk (set aside meanwhile) is skipped unread.
    void walkControllers(
        const std::function<bool(int model, const QString &serial, const usb_device_entry &device)> &take,
        bool passOverOpen = false);
    // The device of `read` becomes the one open, the search's find: its model code.
    int holdOpen(const read_device &read);
    // Releases and closes a device kept aside; nothing when none is.
    void letGo(read_device &read);
    // Opens a device with the controller's ids and reads its model code and its serial
    // number: true with the device open and the model one of ours, else false with nothing
    // open.
    bool openAndIdentify(usb_backend_interface &usb, const usb_device_entry &device, int &model, QString &serial);
    bool readSerialDescriptor(u8 index, QString &serial);
    int bulkTransfer(u8 endpoint, u8 *data, int length);
    // Notes a result of the backend that says the device has gone; the result itself.
    int noteResult(int result);

    // The backend that opened `handle`; the handle is closed through it.
    usb_backend_interface *handleBackend = nullptr;
    // Where the bus lists the device the last search opened: a device keeps its bus and
    // address while it stays attached (a restart gives it a new address).
    u8 openBus = 0;
    u8 openAddress = 0;
    // Set by a search that could not open a device with the controller's ids for lack of
    // permission.
    bool permissionDenied = false;
    bool loadersNotToldApart = false;
    bool gone = false;
};
