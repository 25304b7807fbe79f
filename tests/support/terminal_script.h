#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs one of our shell scripts as a terminal runs a command: in a folder, in a process
// group of its own so that Ctrl+C reaches all of it, its output and errors read together.
namespace terminal_script {

// The environment of the test without a display: DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM removed, and the variables our scripts read (VARIDEX_*) too.
QProcessEnvironment environmentWithoutDisplay();

// Starts `bash script arguments...` in folder; fails the test when it cannot start.
void start(QProcess &process, const QString &script, const QStringList &arguments, const QString &folder,
           const QProcessEnvironment &environment);

// Reads what the process prints until text appears or the time is up: false then, or when
// the process ended before.
bool waitForOutput(QProcess &process, QString &output, const QString &text, int timeoutMs);

// Stops all of it as Ctrl+C does and adds the rest of its output: true when it ended.
bool stop(QProcess &process, QString &output);

} // namespace terminal_script
