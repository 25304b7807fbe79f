#include "tests/support/terminal_script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stand-in for the built program: says where it was started, what it was told and with
// which arguments, one line each, then runs the rest of its command line (a window, for the
// screenshot) when there is one after "--window".
const char standInProgram[] = R"(#!/usr/bin/env bash
printf 'folder=%s\n' "$PWD"
printf 'files=%s\n' "${VARIDEX_FILES_FOLDER:-}"
printf 'display=%s\n' "${DISPLAY:-}"
while [ $# -gt 0 ] && [ "$1" != --window ]; do
  printf 'argument=%s\n' "$1"
  shift
done
[ $# -gt 0 ] || exit 0
shift
exec "$@"
)";

// The values of the stand-in's lines that begin with "key=", in order.
QStringList reported(const QString &output, const QString &key)
{
    QStringList values;
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            values << line.mid(prefix.size());
    }
    return values;
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// A display that no X server serves (":97" unless one does).
QString displayNobodyServes()
{
    for (int number = 97; number < 1000; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return QString();
}

} // namespace

// What ./run.sh does once the program is built: it starts the program in the folder run.sh
// was started from, with the arguments as the user gave them, and tells the program that
// its own files lie beside it. The window shows on the user's display; without one, or on
// one that does not answer, on an invisible virtual display, with its screenshot beside the
// program.
class tst_start_program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesWhatTheUserNamed_data();
    void namesWhatTheUserNamed();
    void noDisplayToShowTheWindowOn_data();
    void noDisplayToShowTheWindowOn();
    void eachStartPhotographsItsOwnWindow();

private:
    // Starts the script as run.sh does, on the stand-in program, from the folder (relative
    // to the user's documents).
    void start(QProcess &process, const QString &from, const QStringList &arguments,
               const QProcessEnvironment &environment);
    // The stand-in reported the folder and the program's files as run.sh is to start it.
    void startedInTheUsersFolder(const QString &output, const QString &from);
    // Starts the script without a display on the stand-in showing the window, from the
    // clone, and waits for the screenshot it names beside the program: its path, or none.
    QString startPhotographed(QProcess &process, QString &output, const QStringList &window,
                              const QProcessEnvironment &environment);

    QTemporaryDir root;
    QString documents;      // the user's folder of shows, the clone inside
    QString show;           // a show of the user's, beside the clone
    QString programFolder;  // where the build puts the program and its own files
    QString program;
    QString answeringDisplay;  // a folder whose xdpyinfo finds the display answering
};

void tst_start_program::initTestCase()
{
    QVERIFY(root.isValid());
    documents = root.filePath(QString::fromUtf8("Documents/projekty oświetlenie"));
    show = documents + QString::fromUtf8("/witryna zima.cfg625");
    programFolder = documents + QStringLiteral("/varidex625/build-release/app");
    program = programFolder + QStringLiteral("/varidex625");
    answeringDisplay = root.filePath(QStringLiteral("answering display"));
    QVERIFY(QDir().mkpath(programFolder));
    QVERIFY(QDir().mkpath(answeringDisplay));
    QVERIFY(terminal_script::writeExecutable(program, standInProgram));
    QVERIFY(terminal_script::writeAnsweringDisplayCheck(answeringDisplay));
    QFile file(show);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void tst_start_program::start(QProcess &process, const QString &from, const QStringList &arguments,
                              const QProcessEnvironment &environment)
{
    terminal_script::start(process, QFINDTESTDATA("../../tools/start-program.sh"), QStringList{program} + arguments,
                           QDir(documents).filePath(from), environment);
}

void tst_start_program::startedInTheUsersFolder(const QString &output, const QString &from)
{
    QCOMPARE(reported(output, QStringLiteral("folder")), QStringList{canonical(QDir(documents).filePath(from))});
    QCOMPARE(reported(output, QStringLiteral("files")), QStringList{canonical(programFolder)});
}

QString tst_start_program::startPhotographed(QProcess &process, QString &output, const QStringList &window,
                                             const QProcessEnvironment &environment)
{
    start(process, QStringLiteral("varidex625"), QStringList{"-C", "../witryna zima.cfg625", "--window"} + window,
          environment);
    if (QTest::currentTestFailed())
        return QString();
    return terminal_script::waitForMatch(process, output, terminal_script::screenshotWritten(programFolder), 60000)
        .captured(1);
}

void tst_start_program::namesWhatTheUserNamed_data()
{
    QTest::addColumn<QString>("from");  // relative to the user's folder of shows
    QTest::addColumn<QStringList>("arguments");

    const QString showName = QString::fromUtf8("witryna zima.cfg625");
    QTest::newRow("relative path, from the clone") << "varidex625" << QStringList{"-C", "../" + showName};
    QTest::newRow("file name alone, from the show's folder") << "." << QStringList{"-C", showName};
    QTest::newRow("path into the folder, from above")
        << ".." << QStringList{"-c", QString::fromUtf8("projekty oświetlenie/") + showName};
    QTest::newRow("from the build folder") << "varidex625/build-release" << QStringList{"-C", "../../" + showName};
    QTest::newRow("other arguments as given")
        << "varidex625"
        << QStringList{"-L", QString::fromUtf8("ściemnianie wieczorne"), "-x", "--help", "-", "", "-C", "../" + showName};
}

// The file named on the command line is the user's file, named as the user named it, and
// every other argument reaches the program as given.
void tst_start_program::namesWhatTheUserNamed()
{
    QFETCH(QString, from);
    QFETCH(QStringList, arguments);

    // A display that answers: the program is started on it at once.
    QProcessEnvironment environment = terminal_script::environmentWithoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    environment.insert(QStringLiteral("PATH"), answeringDisplay + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    QProcess process;
    start(process, from, arguments, environment);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAll());
    QCOMPARE(process.exitCode(), 0);

    startedInTheUsersFolder(output, from);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(reported(output, QStringLiteral("display")), QStringList{":0"});
    QCOMPARE(reported(output, QStringLiteral("argument")), arguments);
    const QString folder = reported(output, QStringLiteral("folder")).constFirst();
    const QString named = arguments[arguments.indexOf(QRegularExpression(QStringLiteral("-[Cc]"))) + 1];
    QCOMPARE(canonical(QDir(folder).filePath(named)), canonical(show));
}

void tst_start_program::noDisplayToShowTheWindowOn_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("told");

    QTest::newRow("no display") << QString() << QString();
    // As after a remote login that has ended.
    const QString gone = displayNobodyServes();
    QTest::newRow("a display that does not answer")
        << gone << QStringLiteral("The display \"%1\" (DISPLAY) does not answer: the window cannot be shown there.").arg(gone);
}

// Without a display, or on one that does not answer, the window is drawn on an invisible
// virtual display, the user is told so, and the screenshot is written beside the program:
// the user's folder gets no file of run.sh's.
void tst_start_program::noDisplayToShowTheWindowOn()
{
    QFETCH(QString, display);
    QFETCH(QString, told);

    QProcessEnvironment environment = terminal_script::environmentWithoutDisplay();
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("VARIDEX_WINDOW_WAIT"), QStringLiteral("30"));
    const QDir clone(documents + QStringLiteral("/varidex625"));  // where the user starts run.sh
    const QStringList before = clone.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // A window of more than one colour, as a drawn window is.
    const QStringList window{"display", "-borderwidth", "0", "-size", "320x200", "gradient:white-navy"};
    QProcess process;
    QString output;
    const QString screenshot = startPhotographed(process, output, window, environment);
    const bool stopped = terminal_script::stop(process, output);
    QVERIFY2(!screenshot.isEmpty(), qPrintable(output));
    QVERIFY2(stopped, qPrintable(output));

    QVERIFY2(output.startsWith(told + (told.isEmpty() ? "" : "\n")
                               + QStringLiteral("No display to show the window on: Varidex625 runs on an "
                                                "invisible virtual X display (Xvfb).\n")),
             qPrintable(output));
    startedInTheUsersFolder(output, QStringLiteral("varidex625"));
    if (QTest::currentTestFailed())
        return;
    const QStringList shownOn = reported(output, QStringLiteral("display"));
    QCOMPARE(shownOn.size(), 1);
    QVERIFY2(shownOn[0].startsWith(QLatin1Char(':')) && shownOn[0] != display, qPrintable(shownOn[0]));
    QCOMPARE(reported(output, QStringLiteral("argument")), (QStringList{"-C", "../witryna zima.cfg625"}));
    QVERIFY2(!QImage(screenshot).isNull(), qPrintable(screenshot));
    QCOMPARE(clone.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

// Two starts without a display side by side, from one clone: each names a picture of its
// own, of its own window, and the second leaves the first one's picture where it was.
void tst_start_program::eachStartPhotographsItsOwnWindow()
{
    QProcessEnvironment environment = terminal_script::environmentWithoutDisplay();
    environment.insert(QStringLiteral("VARIDEX_WINDOW_WAIT"), QStringLiteral("30"));
    // Windows of more than one colour, as drawn windows are, the first one wider.
    const QStringList wide{"display", "-borderwidth", "0", "-size", "320x200", "gradient:white-navy"};
    const QStringList narrow{"display", "-borderwidth", "0", "-size", "160x200", "gradient:white-navy"};
    QProcess first;
    QProcess second;
    QString firstOutput;
    QString secondOutput;
    const QString firstPicture = startPhotographed(first, firstOutput, wide, environment);
    const QImage firstTaken(firstPicture);
    const QString secondPicture = startPhotographed(second, secondOutput, narrow, environment);
    const QImage firstLeft(firstPicture);
    const QImage secondTaken(secondPicture);
    terminal_script::stop(first, firstOutput);
    terminal_script::stop(second, secondOutput);

    QVERIFY2(!firstPicture.isEmpty(), qPrintable(firstOutput));
    QVERIFY2(!secondPicture.isEmpty(), qPrintable(secondOutput));
    QVERIFY2(firstPicture != secondPicture, qPrintable(firstPicture));
    QVERIFY2(!firstTaken.isNull() && !secondTaken.isNull(), qPrintable(firstPicture + QLatin1Char(' ') + secondPicture));
    QCOMPARE(firstLeft, firstTaken);
    QVERIFY2(firstTaken.width() > secondTaken.width(),
             qPrintable(QStringLiteral("%1 wide, %2 wide").arg(firstTaken.width()).arg(secondTaken.width())));
}

QTEST_GUILESS_MAIN(tst_start_program)
#include "tst_start_program.moc"
