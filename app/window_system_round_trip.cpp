#include "app/window_system_round_trip.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

constexpr char MessageName[] = "_VARIDEX625_ROUND_TRIP";

// The program's connection to the X server; null where it has none.
xcb_connection_t *xConnection()
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

window_system_round_trip::window_system_round_trip()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

window_system_round_trip::~window_system_round_trip()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

quint32 window_system_round_trip::addressee()
{
    // Only a window the server has made for this program will do: one not yet shown may
    // have none, and a foreign one's messages go to the program that made it.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->handle() && window->type() != Qt::ForeignWindow)
            return quint32(window->winId());
    }
    return 0;
}

quint32 window_system_round_trip::messageType(xcb_connection_t *x)
{
    if (type == XCB_ATOM_NONE) {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof MessageName - 1, MessageName), nullptr);
        if (reply)
            type = reply->atom;
        free(reply);
    }
    return type;
}

void window_system_round_trip::start()
{
    back = true;
    xcb_connection_t *x = xConnection();
    // Without a window of its own the program gets no input from the server.
    const xcb_window_t window = x ? addressee() : 0;
    if (!window || messageType(x) == XCB_ATOM_NONE)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    message.data.data32[0] = ++trips;
    // No event mask: the server sends it to the client that made the window, this one.
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(x);
    back = false;
}

bool window_system_round_trip::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (type == XCB_ATOM_NONE || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks an event sent by a client, as this one is.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *received = static_cast<const xcb_client_message_event_t *>(message);
    if (received->type != type || received->format != 32)
        return false;
    if (received->data.data32[0] == trips)
        back = true;
    return true;
}
