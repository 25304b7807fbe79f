#pragma once

#include "model/types.h"

#include <QByteArray>

// Where a device is plugged in: its bus and the ports from the bus's root hub down to it. A
// controller keeps it through a restart and while its loader runs, when its address on the
// bus and its serial number change, so a loader is known by it. Unknown where the system
// does not tell the ports.
struct usb_port_path {
    u8 bus = 0;
    QByteArray ports;

    bool known() const { return !ports.isEmpty(); }
    bool operator==(const usb_port_path &other) const { return bus == other.bus && ports == other.ports; }
    bool operator!=(const usb_port_path &other) const { return !(*this == other); }
};
