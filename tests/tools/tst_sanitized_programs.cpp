#include "tests/support/terminal_script.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace {

const char showAWindow[] = "--show-a-window";

// What this program does when started with showAWindow: shows a window and ends, as a
// program of the test build does when run by hand on a user's display.
int showAWindowAndEnd(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}

} // namespace

// The programs of the test build (varidex625-screenshots, varidex625-sim, the tests) run
// under AddressSanitizer, whose leak check ends a program with a failure when it finds
// memory that was never freed. Run by hand, without the ASAN_OPTIONS that ctest gives the
// tests, such a program on an X display ends with success when it did its job: what the
// system's libraries keep to the end is not counted as a leak of ours.
class tst_sanitized_programs : public QObject
{
    Q_OBJECT

private slots:
    void endsWithSuccessOnAnXDisplay();
};

void tst_sanitized_programs::endsWithSuccessOnAnXDisplay()
{
#ifndef __SANITIZE_ADDRESS__
    QSKIP("built without AddressSanitizer: no leak check ends the program");
#endif
    // This program itself, linked as the others are, with the leak check as a user's shell
    // leaves it (on), on an X display of its own.
    QProcessEnvironment environment = terminal_script::environmentWithoutDisplay();
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    terminal_script::start(process, QFINDTESTDATA("../run_on_x_display.sh"),
                           {QCoreApplication::applicationFilePath(), QString::fromLatin1(showAWindow)},
                           QDir::currentPath(), environment);
    if (QTest::currentTestFailed())
        return;
    const bool ended = process.waitForFinished(60000);
    QString output;
    terminal_script::stop(process, output);  // the rest of its output; ended, had it not
    if (output.contains(QLatin1String("LeakSanitizer has encountered a fatal error")))
        QSKIP("LeakSanitizer cannot run on this machine (under a tracer?)");
    QVERIFY2(ended && process.exitStatus() == QProcess::NormalExit, qPrintable(output));
    QVERIFY2(process.exitCode() == 0, qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("ERROR: LeakSanitizer")), qPrintable(output));
}

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], showAWindow) == 0)
        return showAWindowAndEnd(argc, argv);
    QCoreApplication application(argc, argv);
    tst_sanitized_programs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sanitized_programs.moc"
