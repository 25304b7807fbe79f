#pragma once

#include "model/user_interaction.h"
#include "widgets/window_services.h"

#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>

#include <memory>

class QDialog;
class QWidget;
class held_input_filter;
class window_system_round_trip;

// The user-interaction interface on real widgets: QMessageBox, QProgressDialog,
// QFileDialog and the main window's title.
class widget_user_interaction : public user_interaction_interface
{
public:
    widget_user_interaction();
    ~widget_user_interaction() override;

    int showMessage(const message_request &request) override;
    void setMainWindowTitle(const QString &title) override;
    void progressBegin(const progress_request &request) override;
    void progressSetValue(int value) override;
    void progressSetLabel(const QString &label) override;
    void progressEnd() override;
    void processEvents() override;
    void holdUserInput() override;
    void releaseUserInput() override;
    QString chooseOpenFile(const QString &caption, const QString &dir, const QString &filter,
                           dialog_parent parent, QString *selectedFilter = nullptr) override;
    QString chooseSaveFile(const QString &caption, const QString &dir, const QString &filter,
                           dialog_parent parent, QString *selectedFilter = nullptr) override;
    QString chooseSaveFileUnconfirmed(const QString &caption, const QString &dir, const QString &filter,
                                      dialog_parent parent, QString *selectedFilter = nullptr) override;
    bool askReconnect(const QStringList &otherSerials) override;

    // The widget that boxes of the given parent kind belong to (null: none).
    static QWidget *parentWidget(dialog_parent parent);
    // Qt file dialogs split name patterns on blanks: ";" inside the brackets of a filter
    // becomes " ", the rest of the text stays.
    static QString fileDialogFilter(const QString &filter);

    // How long a window just shown is waited for to appear on the screen, in milliseconds.
    static constexpr int ShowWaitMs = 2000;

private:
    // Runs the window system's events, user input excluded, until the window shown is on the
    // screen (at once where every window is drawable, as headless).
    static void waitUntilShown(QWidget *window);
    // Paints the progress dialog as it is now and hands that to the window system.
    void showProgressNow();
    // Runs what the window system has to say about the program's windows (exposures,
    // drawing handed over), while user input stays queued and timers wait.
    static void runWindowSystemEvents();
    // Runs a modal dialog: its result once it has closed and the windows it covered have
    // been drawn again on the screen. A busy cursor shown for held input is lifted while
    // the dialog waits for its answer.
    int runModal(QDialog &dialog);
    // Shows or takes away the busy cursor over every window of the program.
    void showBusyCursor(bool busy);
    // Delivers what the window system and the program have queued meanwhile (user input
    // included, timers excepted) while the held input's filter still drops it: what the
    // window system still holds for the program too, fetched by a round trip.
    void dropWaitingInput();
    static QString saveFileDialog(const QString &caption, const QString &dir, const QString &filter,
                                  dialog_parent parent, QString *selectedFilter, QFileDialog::Options options);

    QPointer<QProgressDialog> progress;
    // Installed while input is held, with the number of holds not yet released.
    std::unique_ptr<held_input_filter> inputFilter;
    int inputHolds = 0;
    bool busyCursorShown = false;
    // Made at the first release; it stays to take a message that comes back late.
    std::unique_ptr<window_system_round_trip> windowSystem;
};

// The right panel, parent of its own boxes; null while there is none.
extern QWidget *rightPanelWidget;
