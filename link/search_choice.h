#pragma once

#include "link/usb_port_path.h"

#include <QString>
#include <QStringList>

// Which device a device search takes, judged device by device in the order the search meets
// them. The controller wanted, known by its serial number, is taken wherever it is met.
// Every loader presents the same serial number, so no loader is taken before the whole bus
// has been seen without the controller wanted on it. Then, where the controller's place is
// known, the loader there is its own and every other loader another controller's; where it
// is not, the one loader on the bus may be its own, and of two neither is taken.
// While the loader serial is wanted (the controller was only ever seen in its loader, so its
// own serial number is not known), the controller at its place stands for it, or, where the
// place is not known, the first controller not passed over, once no loader is on the bus.
class search_choice
{
public:
    // What the search does with a device it has read.
    enum class verdict {
        Take,  // keeps it open and ends the search
        Keep,  // keeps it open aside as the best so far and goes on; the one kept before is let go
        Pass,  // lets it go: another controller
        Skip,  // lets it go unlisted: an older-model device outside its loader is no controller
    };

    // `passedOver`: serial numbers never taken, whatever is wanted.
    search_choice(const QString &wanted, const usb_port_path &wantedPlace, const QStringList &passedOver);

    // The next device of the bus, with its model code, the serial number it presents and
    // where it is plugged in.
    verdict judge(int model, const QString &serial, const usb_port_path &place);
    // After the whole bus has been judged without a Take: true when the one kept is taken.
    bool takesKept() const;
    // After the whole bus has been judged without a Take: two or more loaders could each be
    // the controller wanted's, so none is taken.
    bool loadersNotToldApart() const;
    // The serial number wanted; an empty one is filled by the first device judged, as the
    // search has always done.
    const QString &wanted() const { return wantedSerial; }

private:
    // How well a device stands for the controller wanted, the worst first.
    enum class standing { None, AnyController, OnlyLoader, OwnLoader, Wanted };
    standing standingOf(const QString &serial, const usb_port_path &place) const;

    QString wantedSerial;
    usb_port_path wantedPlace;
    QStringList passedOver;
    standing kept = standing::None;
    int loadersThatMayBeItsOwn = 0;
};
