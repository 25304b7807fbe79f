#include "tests/support/terminal_script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// What ./run.sh does on a machine without a display: the program starts on an invisible
// virtual display, the user is told so and how to stop it, a screenshot of the window is
// written to the file named once the window is shown (or the user is told why none is), and
// Ctrl+C stops it all.
class tst_start_headless : public QObject
{
    Q_OBJECT

private slots:
    void startsShowsAndStops();
    void saysWhenThereIsNoPicture_data();
    void saysWhenThereIsNoPicture();
    void endsWithItsDisplay_data();
    void endsWithItsDisplay();

private:
    // Starts the script on the program in the folder, as a terminal would, without a
    // display; the waiting for the window set to waitSeconds unless 0, the temporary
    // folder to temporaryFolder unless empty.
    static void start(QProcess &process, const QStringList &program, const QString &folder, int waitSeconds = 0,
                      const QString &temporaryFolder = QString());
};

void tst_start_headless::start(QProcess &process, const QStringList &program, const QString &folder, int waitSeconds,
                               const QString &temporaryFolder)
{
    QProcessEnvironment environment = terminal_script::environmentWithoutDisplay();
    if (waitSeconds > 0)
        environment.insert(QStringLiteral("VARIDEX_WINDOW_WAIT"), QString::number(waitSeconds));
    if (!temporaryFolder.isEmpty())
        environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
    terminal_script::start(process, QFINDTESTDATA("../../tools/start-headless.sh"), program, folder, environment);
}

void tst_start_headless::startsShowsAndStops()
{
    // The program as the test build makes it, beside this test's folder.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../app/varidex625");
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QProcess process;
    start(process, {program}, dir.path());
    if (QTest::currentTestFailed())
        return;

    QString output;
    // A picture of this start's own in the working directory, named where it is announced.
    const QString screenshot =
        terminal_script::waitForMatch(process, output, terminal_script::screenshotWritten(dir.path()), 90000).captured(1);
    const bool stopped = terminal_script::stop(process, output);
    QVERIFY2(!screenshot.isEmpty(), qPrintable(output));
    QVERIFY2(stopped, qPrintable(output));

    // Told plainly: invisible, where the picture goes, how to stop it.
    QVERIFY2(output.contains(QLatin1String("invisible virtual X display")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("is written to\n  ") + screenshot + QLatin1Char('\n')), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("Ctrl+C")), qPrintable(output));

    // The picture is the window, the empty screen around it cropped away.
    const QImage image(screenshot);
    QVERIFY2(!image.isNull(), qPrintable(screenshot));
    QVERIFY2(image.width() >= 800 && image.width() < 1280 && image.height() >= 500 && image.height() < 1024,
             qPrintable(QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 10, "the screenshot shows no window");
}

void tst_start_headless::saysWhenThereIsNoPicture_data()
{
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QString>("told");

    QTest::newRow("no window comes") << QStringList{"sleep", "600"}
                                     << "No window appeared within 3 seconds: no screenshot was taken.";
    // A window of one plain colour, as a window looks before it is drawn.
    QTest::newRow("the window shows nothing")
        << QStringList{"display", "-borderwidth", "0", "-size", "400x300", "xc:gray50"}
        << "The window showed nothing within 3 seconds: no screenshot was written.";
}

// No window within the time allowed, or only an empty one: the user is told so, and no
// picture of nothing is left behind as if it were the window.
void tst_start_headless::saysWhenThereIsNoPicture()
{
    QFETCH(QStringList, program);
    QFETCH(QString, told);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QProcess process;
    start(process, program, dir.path(), 3);
    if (QTest::currentTestFailed())
        return;
    QString output;
    const bool said = terminal_script::waitForOutput(process, output, told, 60000);
    const bool stopped = terminal_script::stop(process, output);
    QVERIFY2(said, qPrintable(output));
    QVERIFY2(stopped, qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("Screenshot of the window written to")), qPrintable(output));
    const QStringList pictures = QDir(dir.path()).entryList({"*.png"}, QDir::Files);
    QVERIFY2(pictures.isEmpty(), qPrintable(pictures.join(QLatin1Char(' '))));
}

namespace {

// How a run on the virtual display ends.
enum class RunEnd { Signal, KillOfTheProgram, ProgramClosed };

} // namespace

Q_DECLARE_METATYPE(RunEnd)

void tst_start_headless::endsWithItsDisplay_data()
{
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<int>("signal");  // sent to the whole run, or to what the end names

    QTest::newRow("Ctrl+C") << RunEnd::Signal << int(SIGINT);
    QTest::newRow("the terminal closed (hang-up)") << RunEnd::Signal << int(SIGHUP);
    QTest::newRow("kill of the process the run names") << RunEnd::KillOfTheProgram << int(SIGTERM);
    QTest::newRow("the program closed") << RunEnd::ProgramClosed << 0;
}

// However a run on the virtual display ends, nothing of it is left: no server, no program,
// no photographer, and nothing in the temporary folder (the display's cookie).
void tst_start_headless::endsWithItsDisplay()
{
    QFETCH(RunEnd, end);
    QFETCH(int, signal);
    QTemporaryDir dir;
    QTemporaryDir temporaryFolder;
    QVERIFY(dir.isValid() && temporaryFolder.isValid());
    const QString closed = dir.filePath(QStringLiteral("closed"));

    // A program that uses the display and keeps running until it is closed.
    const QString program = QStringLiteral(R"(xdpyinfo >/dev/null && echo "shown on $DISPLAY"
                                              while [ ! -e "$1" ]; do sleep 0.1; done)");
    QProcess process;
    start(process, {"bash", "-c", program, "program", closed}, dir.path(), 60, temporaryFolder.path());
    if (QTest::currentTestFailed())
        return;
    const pid_t group = pid_t(process.processId());
    QString output;
    const bool shown = terminal_script::waitForOutput(process, output, QStringLiteral("shown on :"), 60000);
    // The run names the program once it has started it: on a busy machine the program may
    // be shown first.
    const QRegularExpressionMatch named = terminal_script::waitForMatch(
        process, output, QRegularExpression(QStringLiteral("runs as process (\\d+) \\(from another terminal: kill \\1\\)")),
        60000);
    bool ended = false;
    if (end == RunEnd::Signal) {
        ended = terminal_script::stop(process, output, signal);
    } else {
        if (end == RunEnd::KillOfTheProgram && named.hasMatch())
            ::kill(pid_t(named.captured(1).toLongLong()), signal);
        else if (end == RunEnd::ProgramClosed)
            QFile(closed).open(QIODevice::WriteOnly);
        ended = process.waitForFinished(20000);
        ended = terminal_script::stop(process, output) && ended;
    }
    const QStringList left = terminal_script::processesLeft(group, temporaryFolder.path());
    terminal_script::killProcesses(left);

    QVERIFY2(shown && named.hasMatch(), qPrintable(output));
    QVERIFY2(ended, qPrintable(output));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    const QStringList lying = QDir(temporaryFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY2(lying.isEmpty(), qPrintable(lying.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(tst_start_headless)
#include "tst_start_headless.moc"
