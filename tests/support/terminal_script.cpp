/*
 * Runs shell scripts and commands for tests as a terminal would, and watches them. start and run
 * launch a child in its own session with merged output. waitForOutput and waitForMatch add its
 * output to a string the caller holds until a text or pattern appears. stop signals the whole
 * process group, and processesLeft scans /proc for anything still alive in that group or naming a
 * text. The output string only grows, so each wait sees everything read so far.
 */
#include "tests/support/terminal_script.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <unistd.h>

namespace terminal_script {

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() is a separate list, so removing entries while looping over it does not disturb the
    // loop; no VARIDEX_ variable of the test's environment reaches the child.
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("VARIDEX_")))
            environment.remove(name);
    }
    // Without the display variables and the platform override, the child sees no display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

void start(QProcess &process, const QString &script, const QStringList &arguments, const QString &folder,
           const QProcessEnvironment &environment)
{
    QVERIFY(!script.isEmpty());
    // Run through bash, so the script need not be executable or carry a shebang line.
    run(process, QStringList{QStringLiteral("bash"), script} + arguments, folder, environment);
}

void run(QProcess &process, const QStringList &command, const QString &folder, const QProcessEnvironment &environment)
{
    // A failed check returns from this function alone; the caller goes on unless it tests for the
    // failure.
    QVERIFY(!command.isEmpty());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // Standard error is merged into standard output so the waits below see both streams in one
    // order.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A process group of its own, as a terminal gives a command: Ctrl+C goes to all of it.
    process.setChildProcessModifier([] { ::setsid(); });
    // The first element is the program and the rest its arguments; no shell parses the command.
    process.start(command.constFirst(), command.mid(1));
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

bool writeExecutable(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // A failed open or a short write both give false.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    // Only the owner's execute bit is added to the permissions the file already has.
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

bool writeAnsweringDisplayCheck(const QString &folder)
{
    // Writes an xdpyinfo that only exits with 0, so a script that finds xdpyinfo in this folder
    // sees its display check pass.
    return writeExecutable(folder + QStringLiteral("/xdpyinfo"), "#!/bin/sh\nexit 0\n");
}

bool waitForOutput(QProcess &process, QString &output, const QString &text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Text already in `output` counts, so a wait for text that an earlier wait read returns at
    // once.
    while (!output.contains(text)) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        // Reads in steps of at most 200 ms, so the deadline and the process state are checked at
        // least that often.
        process.waitForReadyRead(200);
        output += QString::fromUtf8(process.readAll());
    }
    return true;
}

QRegularExpressionMatch waitForMatch(QProcess &process, QString &output, const QRegularExpression &pattern,
                                     int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QRegularExpressionMatch match = pattern.match(output);
    // Returns the last match tried, which holds no match after a timeout or an exit, so the caller
    // checks hasMatch.
    while (!match.hasMatch() && !deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(200);
        output += QString::fromUtf8(process.readAll());
        match = pattern.match(output);
    }
    return match;
}

QRegularExpression screenshotWritten(const QString &folder)
{
    // The folder is escaped so its characters match literally; the capture is the PNG's full path,
    // whose file name starts with varidex625-screenshot and holds no slash or newline.
    return QRegularExpression(QStringLiteral("Screenshot of the window written to (%1/varidex625-screenshot[^/\\n]*\\.png)\n")
                                  .arg(QRegularExpression::escape(folder)));
}

bool stop(QProcess &process, QString &output, int signal)
{
    // An ended process has no id: a signal to group 0 would reach this test's own group.
    if (process.state() == QProcess::NotRunning) {
        output += QString::fromUtf8(process.readAll());
        return true;
    }
    // setsid in run made the child the leader of its own group, so its id is the group id and
    // -group reaches every process in it.
    const pid_t group = pid_t(process.processId());
    ::kill(-group, signal);
    // Output read after the wait includes what the process wrote while stopping; a group that has
    // not stopped within 20 seconds gets SIGKILL, and false is still returned.
    const bool stopped = process.waitForFinished(20000);
    output += QString::fromUtf8(process.readAll());
    if (!stopped)
        ::kill(-group, SIGKILL);
    return stopped;
}

namespace {

// The fields of /proc/<pid>/stat after the command name, which may itself hold blanks and
// parentheses: state, parent, process group, ...
QList<QByteArray> statusFields(const QString &pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The last ')' ends the name even when the name holds one; +2 skips it and the blank after it,
    // so field 0 is the state, 1 the parent and 2 the group.
    const int nameEnd = stat.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>{} : stat.mid(nameEnd + 2).split(' ');
}

QString commandLine(const QString &pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray line = file.readAll();
    // cmdline separates the arguments with NUL bytes and ends with one; they become blanks, and
    // the trailing one is trimmed.
    line.replace('\0', ' ');
    return QString::fromLocal8Bit(line.trimmed());
}

QStringList processesLeftNow(pid_t group, const QString &text)
{
    QStringList left;
    const QString ownId = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        // Only the numeric entries of /proc are processes; this test's own process is skipped so
        // its command line cannot match `text`.
        pid.toLongLong(&isNumber);
        if (!isNumber || pid == ownId)
            continue;
        const QList<QByteArray> fields = statusFields(pid);
        // Zombies are skipped: they have already ended and only wait to be reaped.
        if (fields.size() < 3 || fields[0] == "Z")
            continue;
        const QString line = commandLine(pid);
        // An empty `text` matches by group only.
        if (fields[2].toLongLong() == group || (!text.isEmpty() && line.contains(text)))
            left << pid + QLatin1Char(' ') + line;
    }
    return left;
}

} // namespace

QStringList processesLeft(pid_t group, const QString &text)
{
    // Polls every 100 ms for up to 5 seconds so processes have time to exit after a signal;
    // whatever is still there then is returned.
    const QDeadlineTimer deadline(5000);
    QStringList left = processesLeftNow(group, text);
    while (!left.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(100);
        left = processesLeftNow(group, text);
    }
    return left;
}

void killProcesses(const QStringList &processes)
{
    // Each entry starts with the pid before its first blank, as processesLeftNow builds it.
    for (const QString &process : processes)
        ::kill(pid_t(process.section(QLatin1Char(' '), 0, 0).toLongLong()), SIGKILL);
}

} // namespace terminal_script
