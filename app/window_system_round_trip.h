#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

struct xcb_connection_t;

// One round trip to the window system: a message the program sends itself through the X
// server, to one of its own windows. The server hands the program its events in the order
// it made them, so once the message is back, everything the server held for the program
// before it has arrived, and has gone wherever Qt sends it: a click the user gave while a
// step blocked, which a busy machine or a remote display hands over late. Where the program
// talks to no X server (headless, for one), nothing can be on its way, and the trip is over
// as it begins.
//
// A message that comes back after its trip was given up on is taken all the same, so Qt
// never sees one.
class window_system_round_trip : public QAbstractNativeEventFilter
{
public:
    window_system_round_trip();
    ~window_system_round_trip() override;

    window_system_round_trip(const window_system_round_trip &) = delete;
    window_system_round_trip &operator=(const window_system_round_trip &) = delete;

    // Sends the message; it comes back among the window system's events as they run.
    void start();
    // True once the message of the last start() is back, or when none could be sent.
    bool isBack() const { return back; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // The window the message goes to: one of the program's that the server knows; 0: none.
    static quint32 addressee();
    // The message's type: a name of the program's own, which no other client sends it.
    quint32 messageType(xcb_connection_t *x);

    quint32 type = 0;   // 0: not asked for yet
    quint32 trips = 0;  // numbers the messages, so a late one is not taken for the last
    bool back = true;
};
