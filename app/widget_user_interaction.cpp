#include "app/widget_user_interaction.h"

#include "app/held_input_filter.h"
#include "app/window_system_round_trip.h"
#include "link/reconnectDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

QWidget *rightPanelWidget = nullptr;

static_assert(int(message_button::Ok) == int(QMessageBox::Ok));
static_assert(int(message_button::Yes) == int(QMessageBox::Yes));
static_assert(int(message_button::No) == int(QMessageBox::No));
static_assert(int(message_button::Cancel) == int(QMessageBox::Cancel));
static_assert(int(message_button::Retry) == int(QMessageBox::Retry));
static_assert(int(message_button::Ignore) == int(QMessageBox::Ignore));
static_assert(int(message_button::Abort) == int(QMessageBox::Abort));
static_assert(int(button_role::Reject) == int(QMessageBox::RejectRole));
static_assert(int(button_role::Apply) == int(QMessageBox::ApplyRole));

namespace {

QMessageBox::Icon boxIcon(message_icon icon)
{
    switch (icon) {
    case message_icon::Information: return QMessageBox::Information;
    case message_icon::Warning: return QMessageBox::Warning;
    case message_icon::Critical: return QMessageBox::Critical;
    case message_icon::Question: return QMessageBox::Question;
    case message_icon::NoIcon: break;
    }
    return QMessageBox::NoIcon;
}

// The widest a file's name is shown in a box, in pixels: a wider one is elided in its middle.
// A box grows to half the screen's width (at most 500 pixels) before it breaks its lines;
// its icon and margins take about 100 of them, the text has the rest.
constexpr int FileNameWidth = 400;
constexpr int BoxFrameWidth = 100;

// The longest the input that waits when a hold ends is fetched and delivered for, in
// milliseconds: a bound should the window system not answer. The round trip that fetches it
// takes a few milliseconds, but well over a hundred on a machine busy on every core, and a
// remote display's takes what its line takes: a trip given up on lets through the click it
// was to fetch, so the bound leaves it that time.
constexpr int DropWaitingInputMs = 1000;
// Of that, the longest what came is delivered for once the trip is back: a bound should
// events keep coming.
constexpr int DeliverWaitingInputMs = 100;

// The request's text with its file's name elided in the middle where it is wider than a box
// may grow for it, so the box shows the name's start and its end, not a name cut off.
QString shownText(const message_request &request, const QFontMetrics &metrics, const QWidget *parent)
{
    if (request.fileName.isEmpty() || !request.text.contains(request.fileName))
        return request.text;
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int width =
        screen ? qMin(FileNameWidth, screen->availableGeometry().width() / 2 - BoxFrameWidth) : FileNameWidth;
    QString text = request.text;
    return text.replace(request.fileName, metrics.elidedText(request.fileName, Qt::ElideMiddle, width));
}

// Ends an event loop once a window has been exposed.
class exposure_watch : public QObject
{
public:
    exposure_watch(QWindow *window, QEventLoop &loop)
        : window(window)
        , loop(loop)
    {
        window->installEventFilter(this);
    }
    ~exposure_watch() override { window->removeEventFilter(this); }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (receiver == window && event->type() == QEvent::Expose && window->isExposed())
            loop.quit();
        return false;
    }

private:
    QWindow *window;
    QEventLoop &loop;
};

} // namespace

widget_user_interaction::widget_user_interaction() = default;

widget_user_interaction::~widget_user_interaction()
{
    progressEnd();
}

QWidget *widget_user_interaction::parentWidget(dialog_parent parent)
{
    switch (parent) {
    case dialog_parent::MainWindow: return mainWindow;
    case dialog_parent::RightPanel: return rightPanelWidget;
    case dialog_parent::None: break;
    }
    return nullptr;
}

int widget_user_interaction::showMessage(const message_request &request)
{
    QWidget *parent = request.parentWidget ? qobject_cast<QWidget *>(request.parentWidget.data())
                                           : parentWidget(request.parent);
    QMessageBox box(boxIcon(request.icon), request.title, QString(), QMessageBox::NoButton, parent);
    // Every text shows as it is: a file named "<b>bold" is a name, not markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(request, box.fontMetrics(), parent));
    QList<QPushButton *> custom;
    if (request.customButtons.isEmpty()) {
        box.setStandardButtons(QMessageBox::StandardButtons(int(request.buttons)));
        if (request.defaultButton != message_button::NoButton)
            box.setDefaultButton(QMessageBox::StandardButton(int(request.defaultButton)));
    } else {
        for (const custom_button &b : request.customButtons)
            custom.append(box.addButton(b.text, QMessageBox::ButtonRole(int(b.role))));
        if (request.defaultCustomButton >= 0 && request.defaultCustomButton < custom.size())
            box.setDefaultButton(custom[request.defaultCustomButton]);
    }
    if (request.noEscapeButton)
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    const int result = runModal(box);
    if (custom.isEmpty())
        return result;
    return int(custom.indexOf(qobject_cast<QPushButton *>(box.clickedButton())));
}

void widget_user_interaction::setMainWindowTitle(const QString &title)
{
    // Qt takes "[*]" in a title for the place of its modified mark and shows a doubled one
    // as one: a file named "show[*]v2" shows as named.
    QString shown = title;
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    if (mainWindow)
        mainWindow->setWindowTitle(shown);
}

void widget_user_interaction::progressBegin(const progress_request &request)
{
    progressEnd();
    // Not modal: a modal progress dialog runs every pending event, user input included, on
    // each value it is given, and so would run clicks inside the transfer it shows.
    progress = new QProgressDialog(request.label, request.cancelText, request.minimum, request.maximum,
                                   parentWidget(request.parent));
    if (!request.windowIcon.isEmpty())
        progress->setWindowIcon(QIcon(request.windowIcon));
    progress->setMinimumDuration(0);
    progress->setValue(request.minimum);
    progress->show();
    // Before the transfer's first step: the dialog on the screen, and the windows that a
    // file dialog closed just before it uncovered drawn again.
    waitUntilShown(progress);
    showProgressNow();
}

void widget_user_interaction::progressSetValue(int value)
{
    // Once the dialog has reached its end it has closed itself; it stays closed.
    if (!progress || value > progress->maximum())
        return;
    progress->setValue(value);
    showProgressNow();
}

void widget_user_interaction::progressSetLabel(const QString &label)
{
    if (!progress)
        return;
    progress->setLabelText(label);
    showProgressNow();
}

void widget_user_interaction::waitUntilShown(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!handle || handle->isExposed())
        return;
    // A new window on X is drawn only once the server has mapped and exposed it, which
    // takes the window system's events to learn: they run here (user input stays queued)
    // until it is, or for a little while at most.
    QEventLoop untilExposed;
    exposure_watch watch(handle, untilExposed);
    QTimer::singleShot(ShowWaitMs, &untilExposed, &QEventLoop::quit);
    untilExposed.exec(QEventLoop::ExcludeUserInputEvents);
}

void widget_user_interaction::showProgressNow()
{
    if (!progress || !progress->isVisible())
        return;
    // The operations that show the dialog run no events of their own between their steps:
    // the dialog is painted at once, and what was painted goes to the window system with
    // whatever it has to say about the program's windows meanwhile. User input stays
    // queued (and held), and timers wait for the operation's end.
    progress->repaint();
    runWindowSystemEvents();
}

void widget_user_interaction::runWindowSystemEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

int widget_user_interaction::runModal(QDialog &dialog)
{
    // The dialog asks for an answer: the window is not busy while it waits for it.
    const bool busy = busyCursorShown;
    showBusyCursor(false);
    const int result = dialog.exec();
    showBusyCursor(busy && inputHolds > 0);
    // What follows an answer often blocks without running events (a restart, the search
    // for a controller coming back): on a window system that keeps no copy of what a
    // window covered, the closed dialog would stay on the screen meanwhile. The windows it
    // covered are drawn again at once, and what the window system has to say runs, user
    // input and timers excepted, as between the steps of a progress dialog.
    const QRect covered = dialog.frameGeometry();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window == &dialog || !window->isVisible())
            continue;
        const QRect uncovered = covered.intersected(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
        if (!uncovered.isEmpty())
            window->repaint(QRect(window->mapFromGlobal(uncovered.topLeft()), uncovered.size()));
    }
    runWindowSystemEvents();
    return result;
}

void widget_user_interaction::progressEnd()
{
    delete progress.data();
}

void widget_user_interaction::processEvents()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void widget_user_interaction::holdUserInput()
{
    if (inputHolds++ != 0 || !QCoreApplication::instance())
        return;
    inputFilter = std::make_unique<held_input_filter>();
    // The steps that hold input block without running events (a restart, the search for a
    // controller coming back): the cursor says that the window is busy, not hung.
    showBusyCursor(true);
}

void widget_user_interaction::releaseUserInput()
{
    if (inputHolds == 0)
        return;
    // A click or a key given while a step blocked waits in the window system's queue (or
    // in Qt's, as events run without user input): delivered after the hold it would run a
    // stale command, a second send, a read over the configuration. It goes now, before the
    // last hold ends. A hold taken meanwhile nests in this one.
    if (inputHolds == 1 && inputFilter)
        dropWaitingInput();
    if (--inputHolds != 0)
        return;
    inputFilter.reset();
    showBusyCursor(false);
}

void widget_user_interaction::dropWaitingInput()
{
    // Qt's own queue is not all that waits: on a busy machine, or over a remote display, the
    // window system hands a click to the program late, after Qt's queue has run empty. One
    // round trip brings whatever it holds for the program, and the events run until the
    // trip is back; what came with it runs then.
    const QDeadlineTimer bound(DropWaitingInputMs);
    if (!windowSystem)
        windowSystem = std::make_unique<window_system_round_trip>();
    windowSystem->start();
    while (!windowSystem->isBack() && !bound.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        // Qt reads the window system's events on a thread of its own; no timer can wake
        // this loop, as timers wait.
        if (!windowSystem->isBack())
            QThread::msleep(1);
    }
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers,
                                    int(qMin(bound.remainingTime(), qint64(DeliverWaitingInputMs))));
}

void widget_user_interaction::showBusyCursor(bool busy)
{
    if (busy == busyCursorShown)
        return;
    busyCursorShown = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString widget_user_interaction::fileDialogFilter(const QString &filter)
{
    QString result;
    int depth = 0;
    for (QChar c : filter) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        result += (c == QLatin1Char(';') && depth > 0) ? QLatin1Char(' ') : c;
    }
    return result;
}

namespace {

// The filter a dialog reports as chosen, as the caller gave it (before the blanks went in).
QString givenFilter(const QString &filters, const QString &shownFilter)
{
    for (const QString &given : filters.split(QStringLiteral(";;"))) {
        if (widget_user_interaction::fileDialogFilter(given) == shownFilter)
            return given;
    }
    return shownFilter;
}

} // namespace

QString widget_user_interaction::chooseOpenFile(const QString &caption, const QString &dir,
                                                const QString &filter, dialog_parent parent,
                                                QString *selectedFilter)
{
    QString shownFilter;
    const QString name =
        QFileDialog::getOpenFileName(parentWidget(parent), caption, dir, fileDialogFilter(filter), &shownFilter);
    if (selectedFilter)
        *selectedFilter = givenFilter(filter, shownFilter);
    return name;
}

QString widget_user_interaction::chooseSaveFile(const QString &caption, const QString &dir,
                                                const QString &filter, dialog_parent parent,
                                                QString *selectedFilter)
{
    return saveFileDialog(caption, dir, filter, parent, selectedFilter, QFileDialog::Options());
}

QString widget_user_interaction::chooseSaveFileUnconfirmed(const QString &caption, const QString &dir,
                                                           const QString &filter, dialog_parent parent,
                                                           QString *selectedFilter)
{
    return saveFileDialog(caption, dir, filter, parent, selectedFilter, QFileDialog::DontConfirmOverwrite);
}

QString widget_user_interaction::saveFileDialog(const QString &caption, const QString &dir, const QString &filter,
                                                dialog_parent parent, QString *selectedFilter,
                                                QFileDialog::Options options)
{
    QString shownFilter;
    const QString name = QFileDialog::getSaveFileName(parentWidget(parent), caption, dir, fileDialogFilter(filter),
                                                      &shownFilter, options);
    if (selectedFilter)
        *selectedFilter = givenFilter(filter, shownFilter);
    return name;
}

bool widget_user_interaction::askReconnect(const QStringList &otherSerials)
{
    reconnectDialog dialog(otherSerials, mainWindow);
    return runModal(dialog) == QDialog::Accepted;
}
