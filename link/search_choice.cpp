#include "link/search_choice.h"

#include "link/usb_protocol.h"

search_choice::search_choice(const QString &wanted, const usb_port_path &wantedPlace, const QStringList &passedOver)
    : wantedSerial(wanted)
    , wantedPlace(wantedPlace)
    , passedOver(passedOver)
{
}

search_choice::verdict search_choice::judge(int model, const QString &serial, const usb_port_path &place)
{
    // The first device read fills an empty wanted serial, even one skipped just below.
    if (wantedSerial.isEmpty())
        wantedSerial = serial;
    // An older-model device is only taken while its loader runs; it is no other controller.
    if (model == usb_link::ModelOlder && serial != QLatin1String(LOADER_SERIAL))
        return verdict::Skip;
    const standing s = standingOf(serial, place);
    if (s == standing::Wanted)
        return verdict::Take;
    if (s == standing::OnlyLoader)
        ++loadersThatMayBeItsOwn;
    if (s <= kept)
        return verdict::Pass;
    kept = s;
    return verdict::Keep;
}

search_choice::standing search_choice::standingOf(const QString &serial, const usb_port_path &place) const
{
    if (passedOver.contains(serial))
        return standing::None;
    const bool loader = serial == QLatin1String(LOADER_SERIAL);
    const bool ownSerialKnown = wantedSerial != QLatin1String(LOADER_SERIAL);
    if (!loader && ownSerialKnown)
        return serial == wantedSerial ? standing::Wanted : standing::None;
    // A loader, or any controller while the controller's own serial number is not known:
    // only where it is plugged in can tell whose it is.
    if (wantedPlace.known()) {
        if (place != wantedPlace)
            return standing::None;
        return loader ? standing::OwnLoader : standing::Wanted;
    }
    return loader ? standing::OnlyLoader : standing::AnyController;
}

bool search_choice::takesKept() const
{
    return kept != standing::None && !loadersNotToldApart();
}

bool search_choice::loadersNotToldApart() const
{
    return loadersThatMayBeItsOwn > 1;
}
