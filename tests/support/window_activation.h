#pragma once

class QWidget;

// Showing and activating a window as a user's window system does. Headless (offscreen) a
// window is active as soon as it asks; on a real window system (X11) the request travels to
// the server and the window becomes active only when the focus event comes back, and another
// program on the same display may take the focus first. A test that types, tabs or leaves an
// editor needs its window really active: these wait until it is, asking again if the request
// was lost, and return false when it never became active.

// Shows the window, waits until the window system has exposed it, then activates it.
bool showActive(QWidget *window);
// Activates a window that is already shown and waits until it is the active window.
bool makeActive(QWidget *window);
