#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

// Runs one of our shell scripts as a terminal runs a command: in a folder, in a process
// group of its own so that Ctrl+C reaches all of it, its output and errors read together.
namespace terminal_script {

// The environment of the test without a display: DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM removed, and the variables our scripts read (VARIDEX_*) too.
QProcessEnvironment environmentWithoutDisplay();

// Starts `bash script arguments...` in folder; fails the test when it cannot start.
void start(QProcess &process, const QString &script, const QStringList &arguments, const QString &folder,
           const QProcessEnvironment &environment);

// Starts a command line (a program and its arguments) as start() starts a script.
void run(QProcess &process, const QStringList &command, const QString &folder, const QProcessEnvironment &environment);

// Writes an executable file, a stand-in for a program a script calls: false when it could not.
bool writeExecutable(const QString &path, const QByteArray &contents);

// Puts an xdpyinfo into the folder that finds every display answering: with the folder
// first on the PATH, our scripts start the program on the display DISPLAY names at once.
bool writeAnsweringDisplayCheck(const QString &folder);

// Reads what the process prints until text appears or the time is up: false then, or when
// the process ended before.
bool waitForOutput(QProcess &process, QString &output, const QString &text, int timeoutMs);
// The same until the pattern matches what it printed: the match, or none.
QRegularExpressionMatch waitForMatch(QProcess &process, QString &output, const QRegularExpression &pattern,
                                     int timeoutMs);

// What tools/start-headless.sh says once it has photographed the window, the picture lying
// in the folder: its path is the first capture.
QRegularExpression screenshotWritten(const QString &folder);

// Stops all of it as Ctrl+C does (SIGINT), or a terminal that is closed (SIGHUP), and adds
// the rest of its output: true when it ended.
bool stop(QProcess &process, QString &output, int signal = SIGINT);

// What is still running, once it has had five seconds to end, of the process group (the
// group of a script started here; its leader collected) and, when text is not empty, of the
// processes whose command line contains text: "pid command line" each. Zombies waiting to be
// collected are not counted.
QStringList processesLeft(pid_t group, const QString &text = QString());

// Kills what processesLeft() found, so that a failed test leaves nothing running.
void killProcesses(const QStringList &processes);

} // namespace terminal_script
