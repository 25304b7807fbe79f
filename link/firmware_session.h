#pragma once

#include "link/upgrade_file.h"
#include "model/types.h"
#include "model/user_interaction.h"

#include <QFile>
#include <QString>

#include <memory>

class kd620_controller_class;

// What a firmware upgrade and a firmware verification share: the upgrade file opened and
// its header checked, its blocks prepared as the flash must hold them, the controller put
// into its loader, and the status polls between the steps. Every failure is told to the
// user here, file problems under the operation's title ("Firmware upgrade" or "Firmware
// verification"), link problems under "USB Interface". One session per operation; its
// working buffer goes with it.
class firmware_session
{
public:
    firmware_session(kd620_controller_class &controller, const QString &path, const QString &title);
    ~firmware_session();

    // The titles the two operations speak under.
    static QString upgradeTitle();
    static QString verificationTitle();
    // False, with "Not connected!" told under the title, while no controller is connected.
    // The Upgrade menu asks before it offers a file to choose.
    static bool connectedOrTold(const kd620_controller_class &controller, const QString &title);

    // Not connected, a file that cannot be opened or read, or that is no upgrade file:
    // told, false.
    bool openFile();
    const upgrade_file &file() const { return upgrade; }

    // Prepares present block `index` into block(index) (blockSize bytes of flash data); a
    // file that cannot be read there or a wrong checksum: told, false.
    bool prepareBlock(int index);
    // Prepares every present block in index order: false, with the first bad block told.
    // Run before the controller is touched, so a damaged file never leaves it half-written.
    bool prepareBlocks();
    u8 *block(int index) const { return buffer.get() + size_t(index) * upgrade_file::BufferSize; }

    // Records the loader mode and, unless the loader already runs, restarts the controller
    // into it and opens it again (20 tries, 100 ms apart; a try that finds the controller
    // not yet in its loader counts as failed, and so does one that finds only others, or
    // another controller's loader). Not back: "Protocol error!", the connection ended,
    // false. A loader of another controller that cannot be told from the controller's own:
    // told, nothing sent, the connection as it was, false
    // (kd620_controller_class::chosenLoaderToldApart).
    bool enterLoader();

    // The progress dialog over the file's blocks while the operation holds the window:
    // `label` names the block under way (%1) of how many (%2). Shown until endProgress()
    // or the end of the session; a file without blocks shows none.
    void beginProgress(const QString &label);
    // `done` blocks are through: the dialog counts them and names the next.
    void blocksDone(int done);
    void endProgress();

    // Reads the status up to `reads` times, 100 ms apart, until one of `bits` shows. The
    // number of the read that showed it (1 for the first) with its word in `status`, 0
    // when none did, -1 when a read failed. The connection stays as it is.
    int pollStatus(u32 bits, int reads, u32 &status);

    // Ending an operation that put the controller into its loader, so that the connection
    // shows the controller as it is afterwards.
    // The loader starts the firmware when told to unfreeze; the controller is looked for
    // again and connected anew, that controller and no other (another one attached meanwhile
    // is never taken). The firmware back is the same controller: only the new connection is
    // announced, so the monitor's windows stay open. A loader that stays ends the
    // connection, which starts anew with it. Nothing back: "Protocol error!", and the
    // connection ends.
    static void leaveLoader(kd620_controller_class &controller);
    // The controller stays in its loader: the connection ends and starts anew with it, so
    // that its serial number, version and mode are the loader's.
    static void reconnectToLoader(kd620_controller_class &controller);

    // True when the controller's S/N text shows the loader serial: its loader runs.
    static bool loaderRunning(const kd620_controller_class &controller);
    // True when the device just opened presents the loader serial.
    static bool loaderOpened(const kd620_controller_class &controller);

    // Boxes with a single OK button over the main window.
    void tell(message_icon icon, const QString &text) const;  // under the operation's title
    static void tellLinkProblem(const QString &text);                    // "USB Interface", warning

private:
    kd620_controller_class &controller;
    QString path;
    QString title;
    QFile input;
    upgrade_file upgrade;
    std::unique_ptr<u8[]> buffer;
    QString progressLabel;
    bool progressShown = false;
};
