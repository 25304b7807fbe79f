/*
 * Simulates left clicks in two ways: press and release events posted to a widget's queue, or a
 * click sent through the main window's handle at the widget's place.
 */
#include "tests/support/user_clicks.h"

#include "app/gui_class.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWidget>
#include <QtTest>

void postClick(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    // The press carries the left button as held and the release carries none.
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, widget->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void windowSystemClick(gui_class &window, QWidget *widget)
{
    window.scrollArea->ensureWidgetVisible(widget);
    // The centre is mapped into window coordinates after scrolling, because the click goes to the
    // window handle.
    const QPoint at = window.mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}
