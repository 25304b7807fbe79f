#include "tests/support/terminal_script.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace terminal_script {

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("VARIDEX_")))
            environment.remove(name);
    }
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

void start(QProcess &process, const QString &script, const QStringList &arguments, const QString &folder,
           const QProcessEnvironment &environment)
{
    QVERIFY(!script.isEmpty());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A process group of its own, as a terminal gives a command: Ctrl+C goes to all of it.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(QStringLiteral("bash"), QStringList{script} + arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

bool waitForOutput(QProcess &process, QString &output, const QString &text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!output.contains(text)) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(200);
        output += QString::fromUtf8(process.readAll());
    }
    return true;
}

bool stop(QProcess &process, QString &output)
{
    // An ended process has no id: a signal to group 0 would reach this test's own group.
    if (process.state() == QProcess::NotRunning) {
        output += QString::fromUtf8(process.readAll());
        return true;
    }
    const pid_t group = pid_t(process.processId());
    ::kill(-group, SIGINT);
    const bool stopped = process.waitForFinished(20000);
    output += QString::fromUtf8(process.readAll());
    if (!stopped)
        ::kill(-group, SIGKILL);
    return stopped;
}

} // namespace terminal_script
