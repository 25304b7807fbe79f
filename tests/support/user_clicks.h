#pragma once

class QWidget;
class gui_class;

// A left click as Qt would find it waiting in its queue: press and release posted to the
// widget, at its centre. It runs when the next event loop delivers posted events.
void postClick(QWidget *widget);

// A left click as the window system hands it to Qt: on the main window, where the widget
// is (scrolled into view first).
void windowSystemClick(gui_class &window, QWidget *widget);
