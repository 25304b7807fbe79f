#include "tests/support/terminal_script.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

// Stand-ins for what run.sh and test.sh call, each noting on its own line of the log
// STAND_IN_LOG names what it was asked, after the name of the run (STAND_IN_RUN).
//
// cmake: a configure is noted, with its source and build folders, and made by the real
// cmake when REAL_CMAKE names it; a build is noted, waits while the file HOLD_BUILD names
// exists, and puts the stand-in program where the build puts the program.
const char standInCmake[] = R"sh(#!/usr/bin/env bash
note() { printf '%s\t%s\n' "$STAND_IN_RUN" "$1" >>"$STAND_IN_LOG"; }
if [ "$1" = --build ]; then
  note "build started"$'\t'"$(realpath -m -- "$2")"
  while [ -e "$HOLD_BUILD" ]; do sleep 0.05; done
  mkdir -p "$2/app" && cp "$STAND_IN_PROGRAM" "$2/app/varidex625"
  note "build ended"
  exit 0
fi
note "configure"$'\t'"$(realpath -m -- "$2")"$'\t'"$(realpath -m -- "$4")"
[ -z "${REAL_CMAKE:-}" ] || exec "$REAL_CMAKE" "$@"
)sh";

// ctest: notes its folder and arguments, and waits while the file HOLD_TESTS names exists;
// with LEAVE_BEHIND set, it leaves a process running, as a faulty test may.
const char standInCtest[] = R"sh(#!/usr/bin/env bash
printf '%s\t%s\n' "$STAND_IN_RUN" "tests"$'\t'"$PWD"$'\t'"$*" >>"$STAND_IN_LOG"
while [ -e "$HOLD_TESTS" ]; do sleep 0.05; done
[ -z "${LEAVE_BEHIND:-}" ] || sleep 60 </dev/null >/dev/null 2>&1 &
)sh";

// The program: notes where it was started and with which arguments, then runs until the
// file HOLD_PROGRAM names is gone.
const char standInProgram[] = R"sh(#!/usr/bin/env bash
printf '%s\t%s\n' "$STAND_IN_RUN" "program"$'\t'"$PWD"$'\t'"$*" >>"$STAND_IN_LOG"
echo "program started"
while [ -e "$HOLD_PROGRAM" ]; do sleep 0.05; done
)sh";

const char standInInstallDeps[] = R"sh(#!/usr/bin/env bash
printf '%s\t%s\n' "$STAND_IN_RUN" "install-deps" >>"$STAND_IN_LOG"
)sh";

bool makeFile(const QString &path)
{
    return QFile(path).open(QIODevice::WriteOnly);
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The clone's folder, relative to the test's own: brackets, a quote, a "$" before a name and
// a blank at the end of two folders' names, as users name their folders.
const QString cloneFolder = QStringLiteral("Pokazy [2026]/the crew's $HOME /varidex625 ");

// True when the source, or a header of the clone it includes, includes a file the build
// generates (a Designer form's ui_*.h, moc's output): compiled on its own, before the build
// has made those, it could not be.
bool includesGenerated(const QString &path, const QString &clone, QSet<QString> &seen)
{
    if (seen.contains(path))
        return false;
    seen.insert(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    for (auto match = include.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
        const QString named = match.next().captured(1);
        const QString name = QFileInfo(named).fileName();
        if (name.startsWith(QLatin1String("ui_")) || name.startsWith(QLatin1String("moc_"))
            || name.endsWith(QLatin1String(".moc")))
            return true;
        const QString besideIt = QFileInfo(path).absolutePath() + QLatin1Char('/') + named;
        for (const QString &candidate : {clone + QLatin1Char('/') + named, besideIt}) {
            if (QFileInfo::exists(candidate) && includesGenerated(candidate, clone, seen))
                return true;
        }
    }
    return false;
}

// Runs a program in the build folder: true when it succeeded; its output (and errors) in output.
bool runInBuild(const QString &build, const QString &program, const QStringList &arguments, QString &output)
{
    QProcess process;
    process.setWorkingDirectory(build);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ran = process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit
                     && process.exitCode() == 0;
    output = QString::fromUtf8(process.readAll());
    return ran;
}

// Runs in the build folder what the build runs to make one of its outputs, as Ninja runs it,
// without first making what the build orders before it (for a library's objects, every
// library below it): what went wrong, or nothing when it was made.
QString makeOutput(const QString &build, const QString &output)
{
    QString command;
    if (!runInBuild(build, QStringLiteral("ninja"), {"-t", "commands", "-s", output}, command))
        return output + QStringLiteral(": no command\n") + command;
    QString said;
    if (!runInBuild(build, QStringLiteral("/bin/sh"), {"-c", command.trimmed()}, said))
        return command + said;
    return QString();
}

// One step a stand-in noted: the run's name, then what was done and with what.
struct Step
{
    QString run;
    QStringList what;
};

} // namespace

// ./run.sh and ./test.sh (and CI's .ci/run) build wherever the clone lies and however they
// are called: the sources are found and compiled in a folder whose name holds brackets, a
// quote, a "$" or a blank at its end, a folder the build tools cannot take is named before
// anything is built, the scripts find their clone through a symbolic link, and two of them
// never build in one build folder at once, the second waiting for the first and saying so.
//
// They run in a clone of their own (cloneFolder): the scripts copied, the sources linked,
// cmake, ctest, the dependencies' installer and the program stood in for.
class tst_build_scripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void buildsInAFolderOfAnyName_data();
    void buildsInAFolderOfAnyName();
    void namesAFolderTheBuildToolsCannotTake_data();
    void namesAFolderTheBuildToolsCannotTake();
    void findsItsCloneThroughASymbolicLink_data();
    void findsItsCloneThroughASymbolicLink();
    void buildsOneAtATime_data();
    void buildsOneAtATime();

private:
    // Lays a clone into the folder: the scripts copied, the rest of the sources linked.
    void makeClone(const QString &folder);
    // Starts a command line from the folder, with the stand-ins, as the run named run.
    void start(QProcess &process, const QStringList &command, const QString &folder, const QString &run,
               const QProcessEnvironment &extra = QProcessEnvironment());
    QList<Step> steps() const;
    // Waits until the run has noted the step, while the process runs: false when it did not.
    bool waitForStep(const QProcess &process, const QString &run, const QString &what) const;
    // Every .cpp of the sources under the clone but those in the folders left out,
    // relative to the clone, against those the build in the build folder compiles.
    QStringList sourcesOfTheClone(const QStringList &leftOut) const;
    QStringList sourcesCompiled(const QString &build) const;
    // Makes in the configured build folder the compiled resources, the translations and
    // one object of each library (one that needs no generated header): not the whole
    // program, which would take many minutes.
    void makeOneOfEach(const QString &build) const;

    QTemporaryDir root;
    QString sources;  // the repository these scripts come from
    QString clone;    // in cloneFolder
    QString home;     // where the user starts the scripts from
    QString standIns;
    QString log;
    QString holdBuild, holdTests, holdProgram;
};

void tst_build_scripts::initTestCase()
{
    QVERIFY(root.isValid());
    sources = QFileInfo(QFINDTESTDATA("../../run.sh")).absolutePath();
    QVERIFY(QFileInfo::exists(sources + QStringLiteral("/CMakeLists.txt")));
    clone = root.filePath(cloneFolder);
    home = root.filePath(QStringLiteral("home"));
    standIns = root.filePath(QStringLiteral("stand-ins"));
    for (const QString &folder : {home, standIns})
        QVERIFY(QDir().mkpath(folder));
    makeClone(clone);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(terminal_script::writeExecutable(standIns + QStringLiteral("/cmake"), standInCmake));
    QVERIFY(terminal_script::writeExecutable(standIns + QStringLiteral("/ctest"), standInCtest));
    QVERIFY(terminal_script::writeExecutable(standIns + QStringLiteral("/program"), standInProgram));
    QVERIFY(terminal_script::writeAnsweringDisplayCheck(standIns));
    log = root.filePath(QStringLiteral("steps.log"));
    holdBuild = root.filePath(QStringLiteral("hold build"));
    holdTests = root.filePath(QStringLiteral("hold tests"));
    holdProgram = root.filePath(QStringLiteral("hold program"));
}

void tst_build_scripts::init()
{
    for (const QString &file : {log, holdBuild, holdTests, holdProgram})
        QFile::remove(file);
    for (const QString &build : {QStringLiteral("/build-release"), QStringLiteral("/build-test")})
        QVERIFY(QDir(clone + build).removeRecursively());
}

void tst_build_scripts::makeClone(const QString &folder)
{
    for (const QString &subfolder : {QStringLiteral("/tools"), QStringLiteral("/.ci")})
        QVERIFY(QDir().mkpath(folder + subfolder));
    // The scripts are copied: they look for the clone from where they lie, links resolved.
    for (const QString &script : {QStringLiteral("run.sh"), QStringLiteral("test.sh"), QStringLiteral(".ci/run")})
        QVERIFY2(QFile::copy(sources + QLatin1Char('/') + script, folder + QLatin1Char('/') + script), qPrintable(script));
    // The tools' sources, which the test build compiles too, are linked.
    for (const QFileInfo &tool : QDir(sources + QStringLiteral("/tools")).entryInfoList(QDir::Files)) {
        const QString copy = folder + QStringLiteral("/tools/") + tool.fileName();
        if (tool.suffix() != QLatin1String("sh"))
            QVERIFY(QFile::link(tool.filePath(), copy));
        else if (tool.fileName() != QLatin1String("install-deps.sh"))
            QVERIFY(QFile::copy(tool.filePath(), copy));
    }
    QVERIFY(terminal_script::writeExecutable(folder + QStringLiteral("/tools/install-deps.sh"), standInInstallDeps));
    // Everything else is linked, but the build folders, which are the clone's own.
    for (const QFileInfo &entry : QDir(sources).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1String("build")) || QFileInfo::exists(folder + QLatin1Char('/') + name))
            continue;
        QVERIFY2(QFile::link(entry.filePath(), folder + QLatin1Char('/') + name), qPrintable(name));
    }
}

void tst_build_scripts::start(QProcess &process, const QStringList &command, const QString &folder,
                              const QString &run, const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = terminal_script::environmentWithoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    environment.insert(QStringLiteral("PATH"), standIns + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("STAND_IN_RUN"), run);
    environment.insert(QStringLiteral("STAND_IN_LOG"), log);
    environment.insert(QStringLiteral("STAND_IN_PROGRAM"), standIns + QStringLiteral("/program"));
    environment.insert(QStringLiteral("HOLD_BUILD"), holdBuild);
    environment.insert(QStringLiteral("HOLD_TESTS"), holdTests);
    environment.insert(QStringLiteral("HOLD_PROGRAM"), holdProgram);
    environment.insert(extra);
    terminal_script::run(process, command, folder, environment);
}

QList<Step> tst_build_scripts::steps() const
{
    QFile file(log);
    QList<Step> noted;
    if (!file.open(QIODevice::ReadOnly))
        return noted;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        noted.append({fields.constFirst(), fields.mid(1)});
    }
    return noted;
}

bool tst_build_scripts::waitForStep(const QProcess &process, const QString &run, const QString &what) const
{
    const QDeadlineTimer deadline(30000);
    for (;;) {
        for (const Step &step : steps()) {
            if (step.run == run && step.what.constFirst() == what)
                return true;
        }
        if (deadline.hasExpired() || process.state() != QProcess::Running)
            return false;
        QTest::qWait(50);
    }
}

QStringList tst_build_scripts::sourcesOfTheClone(const QStringList &leftOut) const
{
    QStringList found;
    QDirIterator files(clone, {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (files.hasNext()) {
        const QString path = QDir(clone).relativeFilePath(files.next());
        const QString top = path.section(QLatin1Char('/'), 0, 0);
        if (!top.startsWith(QLatin1String("build")) && !leftOut.contains(top) && !leftOut.contains(path))
            found << path;
    }
    found.sort();
    return found;
}

QStringList tst_build_scripts::sourcesCompiled(const QString &build) const
{
    QFile file(build + QStringLiteral("/compile_commands.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> compiled;
    for (const QJsonValue &command : QJsonDocument::fromJson(file.readAll()).array()) {
        const QString path = QDir(clone).relativeFilePath(command.toObject().value(QLatin1String("file")).toString());
        if (path.endsWith(QLatin1String(".cpp")) && !path.startsWith(QLatin1String("build")))
            compiled.insert(path);
    }
    QStringList sorted(compiled.begin(), compiled.end());
    sorted.sort();
    return sorted;
}

void tst_build_scripts::buildsInAFolderOfAnyName_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("build");
    QTest::addColumn<QStringList>("leftOut");  // folders and sources the build has no part of
    QTest::addColumn<bool>("compiled");        // one of each kind of step made, not only configured

    QTest::newRow("./run.sh: the program")
        << "./run.sh" << "build-release" << QStringList{"tools", "tests", "fuzz", "bench"} << false;
    QTest::newRow("./test.sh: the program, the tests, the fuzz targets and the benchmarks")
        << "./test.sh" << "build-test" << QStringList{"tools/draw_icons.cpp"} << true;
}

// The build compiles every source of the clone, and the steps that name the clone's folder
// to a compiler or a tool take its name whole (the build itself is stood in for: the test
// makes one of each kind of step).
void tst_build_scripts::buildsInAFolderOfAnyName()
{
    QFETCH(QString, script);
    QFETCH(QString, build);
    QFETCH(QStringList, leftOut);
    QFETCH(bool, compiled);
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    QVERIFY(!cmake.isEmpty());
    QProcessEnvironment realConfigure;
    realConfigure.insert(QStringLiteral("REAL_CMAKE"), cmake);

    QProcess process;
    start(process, {"bash", script}, clone, QStringLiteral("A"), realConfigure);
    if (QTest::currentTestFailed())
        return;
    const bool finished = process.waitForFinished(120000);
    const QString output = QString::fromUtf8(process.readAll());
    QVERIFY2(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));

    const QStringList expected = sourcesOfTheClone(leftOut);
    QVERIFY(expected.contains(QStringLiteral("app/main.cpp")));
    QCOMPARE(sourcesCompiled(clone + QLatin1Char('/') + build), expected);
    if (compiled)
        makeOneOfEach(clone + QLatin1Char('/') + build);
}

void tst_build_scripts::makeOneOfEach(const QString &build) const
{
    QFile file(build + QStringLiteral("/compile_commands.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each library's object of the smallest source that needs no generated header, and the
    // compiled resources, which rcc generates first.
    static const QRegularExpression objectOfALibrary(
        QStringLiteral(" -o (\\S*/CMakeFiles/(varidex_[a-z]+)\\.dir/\\S*\\.o) "));
    QMap<QString, QPair<qint64, QString>> objects;
    QStringList outputs;
    for (const QJsonValue &command : QJsonDocument::fromJson(file.readAll()).array()) {
        const QString source = command.toObject().value(QLatin1String("file")).toString();
        const QRegularExpressionMatch object =
            objectOfALibrary.match(command.toObject().value(QLatin1String("command")).toString());
        if (!object.hasMatch())
            continue;
        if (source.endsWith(QLatin1String("/qrc_resources.cpp"))) {
            outputs << QDir(build).relativeFilePath(source) << object.captured(1);
            continue;
        }
        QSet<QString> seen;
        if (source.startsWith(build + QLatin1Char('/')) || includesGenerated(source, clone, seen))
            continue;
        const qint64 size = QFileInfo(source).size();
        const QString library = object.captured(2);
        if (!objects.contains(library) || size < objects[library].first)
            objects[library] = {size, object.captured(1)};
    }
    QCOMPARE(outputs.size(), 2);
    const QStringList libraries = objects.keys();
    for (const QString library : {"varidex_model", "varidex_link", "varidex_widgets", "varidex_scenes", "varidex_events",
                                  "varidex_programs", "varidex_settings", "varidex_app", "varidex_testsupport"})
        QVERIFY2(libraries.contains(library), qPrintable(libraries.join(QLatin1Char(' '))));
    for (const auto &object : objects)
        outputs << object.second;

    for (const QString &output : outputs) {
        const QString failure = makeOutput(build, output);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(QFileInfo(build + QLatin1Char('/') + output).size() > 0, qPrintable(output));
    }
    // The translations: made by Ninja itself, whose rule for them waits for nothing else.
    QString said;
    QVERIFY2(runInBuild(build, QStringLiteral("ninja"), {"varidex625_lrelease"}, said), qPrintable(said));
    for (const QString language : {"pl", "de"})
        QVERIFY(QFileInfo(build + QStringLiteral("/app/Varidex625_%1.qm").arg(language)).size() > 0);

    // An object Ninja made is not compiled anew by the next build: Ninja read whole the names
    // of the headers it depends on. (The model's objects wait for no other library.)
    const QString object = objects.value(QStringLiteral("varidex_model")).second;
    QVERIFY2(runInBuild(build, QStringLiteral("ninja"), {object}, said), qPrintable(said));
    QVERIFY2(said.contains(QLatin1String("Building CXX object ") + object), qPrintable(said));
    QVERIFY2(runInBuild(build, QStringLiteral("ninja"), {object}, said), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("Building CXX object")), qPrintable(said));
}

void tst_build_scripts::namesAFolderTheBuildToolsCannotTake_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("folder");  // of the clone, in the test's own
    QTest::addColumn<QString>("named");   // what the script names the folder to hold

    QTest::newRow("./run.sh, ';'") << "./run.sh" << "Pokazy; zima/varidex625" << "';'";
    QTest::newRow("./test.sh, '#'") << "./test.sh" << "Pokazy #2/varidex625" << "'#'";
    QTest::newRow("./run.sh, a '$' before '('") << "./run.sh" << "Pokazy $(2026)/varidex625" << "'$' before '('";
    QTest::newRow("./test.sh, a '$' at the end of the clone's name")
        << "./test.sh" << "Pokazy/varidex625$" << "a '$' that ends a folder's name";
}

// A folder whose path the build tools cannot take is named before anything is installed,
// configured or built, in one line that says what to do; no build folder is made.
void tst_build_scripts::namesAFolderTheBuildToolsCannotTake()
{
    QFETCH(QString, script);
    QFETCH(QString, folder);
    QFETCH(QString, named);
    const QString refused = root.filePath(folder);
    if (!QFileInfo::exists(refused))
        makeClone(refused);
    if (QTest::currentTestFailed())
        return;

    QProcess process;
    start(process, {"bash", script}, refused, QStringLiteral("A"));
    if (QTest::currentTestFailed())
        return;
    const bool finished = process.waitForFinished(30000);
    const QString output = QString::fromUtf8(process.readAll());
    QVERIFY2(finished && process.exitStatus() == QProcess::NormalExit, qPrintable(output));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(output, QStringLiteral("The clone's folder \"%1\" holds %2, which the build tools cannot take in a path: "
                                    "move the clone to a folder whose path holds none (or rename the folder), then "
                                    "start again.\n")
                         .arg(canonical(refused), named));
    QCOMPARE(steps().size(), 0);
    const QStringList made = QDir(refused).entryList({"build*"}, QDir::AllEntries);
    QVERIFY2(made.isEmpty(), qPrintable(made.join(QLatin1Char(' '))));
}

void tst_build_scripts::findsItsCloneThroughASymbolicLink_data()
{
    QTest::addColumn<QString>("script");  // relative to the clone
    QTest::addColumn<QString>("link");    // to the script, relative to the user's folder
    QTest::addColumn<QString>("target");  // of the link: the script, or another link
    QTest::addColumn<QString>("build");

    const QString runScript = "../" + cloneFolder + "/run.sh";
    QTest::newRow("run.sh, a link in a bin folder") << "run.sh" << "bin/varidex625" << QString() << "build-release";
    QTest::newRow("run.sh, a relative link") << "run.sh" << "bin/varidex625" << "../" + runScript << "build-release";
    QTest::newRow("run.sh, a link to a link") << "run.sh" << "bin/varidex625" << "../launchers/varidex625"
                                              << "build-release";
    QTest::newRow("test.sh") << "test.sh" << "bin/varidex625-tests" << QString() << "build-test";
    QTest::newRow(".ci/run") << ".ci/run" << "bin/varidex625-ci" << QString() << "build-test";
}

// Called by the name of a link on the PATH from the user's folder, the script builds in its
// clone, and run.sh starts the program in the user's folder with the arguments given.
void tst_build_scripts::findsItsCloneThroughASymbolicLink()
{
    QFETCH(QString, script);
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, build);
    const QString bin = root.filePath(QStringLiteral("home/bin"));
    const QString launchers = root.filePath(QStringLiteral("home/launchers"));
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(launchers));
    const QString linkPath = QDir(home).filePath(link);
    QFile::remove(linkPath);
    QFile::remove(launchers + QStringLiteral("/varidex625"));
    const QString scriptPath = clone + QLatin1Char('/') + script;
    if (target.isEmpty())
        QVERIFY(QFile::link(scriptPath, linkPath));
    else
        QVERIFY(::symlink(target.toLocal8Bit().constData(), linkPath.toLocal8Bit().constData()) == 0);
    if (target.contains(QLatin1String("launchers")))
        QVERIFY(QFile::link(scriptPath, launchers + QStringLiteral("/varidex625")));
    QCOMPARE(canonical(linkPath), canonical(scriptPath));

    // As a user's shell runs it: found on the PATH, by name.
    const QStringList arguments{"-C", "x.cfg625"};
    QProcessEnvironment onThePath;
    onThePath.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + standIns + QLatin1Char(':')
                                                 + QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    QProcess process;
    start(process, QStringList{"bash", "-c", QFileInfo(link).fileName() + " \"$@\"", "bash"} + arguments, home,
          QStringLiteral("A"), onThePath);
    if (QTest::currentTestFailed())
        return;
    const bool finished = process.waitForFinished(30000);
    const QString output = QString::fromUtf8(process.readAll());
    QVERIFY2(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));

    const QList<Step> noted = steps();
    QStringList what;
    for (const Step &step : noted)
        what << step.what.constFirst();
    const QString last = script == QLatin1String("run.sh") ? QStringLiteral("program") : QStringLiteral("tests");
    QCOMPARE(what, (QStringList{"install-deps", "configure", "build started", "build ended", last}));
    QCOMPARE(canonical(noted[1].what[1]), canonical(clone));
    QCOMPARE(canonical(noted[1].what[2]), canonical(clone + QLatin1Char('/') + build));
    if (last == QLatin1String("program")) {
        QCOMPARE(canonical(noted[4].what[1]), canonical(home));
        QCOMPARE(noted[4].what[2], arguments.join(QLatin1Char(' ')));
    } else {
        QCOMPARE(canonical(noted[4].what[1]), canonical(clone + QLatin1Char('/') + build));
    }
}

void tst_build_scripts::buildsOneAtATime_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("build");

    QTest::newRow("./run.sh") << "./run.sh" << "build-release";
    QTest::newRow("./test.sh") << "./test.sh" << "build-test";
}

// A second start while the first builds waits, saying so, until the first has built (run.sh)
// or tested too (test.sh), then builds and starts its own window or tests; run.sh's first
// window stays open meanwhile. A process the first one's tests left running keeps no one
// waiting.
void tst_build_scripts::buildsOneAtATime()
{
    QFETCH(QString, script);
    QFETCH(QString, build);
    const bool program = script == QLatin1String("./run.sh");
    for (const QString &hold : {holdBuild, holdTests, holdProgram})
        QVERIFY(makeFile(hold));
    QProcessEnvironment leaveBehind;
    leaveBehind.insert(QStringLiteral("LEAVE_BEHIND"), QStringLiteral("1"));

    QProcess first;
    QProcess second;
    QString firstOutput;
    QString secondOutput;
    start(first, {"bash", script}, clone, QStringLiteral("A"), leaveBehind);
    if (QTest::currentTestFailed())
        return;
    const pid_t firstGroup = pid_t(first.processId());
    const bool firstBuilds = waitForStep(first, QStringLiteral("A"), QStringLiteral("build started"));
    start(second, {"bash", script}, clone, QStringLiteral("B"));
    const QString waiting = QStringLiteral("Another build or test run is using %1/%2: waiting for it to end.").arg(clone, build);
    const bool told = terminal_script::waitForOutput(second, secondOutput, waiting, 30000);
    QList<Step> whileWaiting = steps();
    QFile::remove(holdBuild);
    // test.sh holds the folder through its tests too: a second one let in would note its
    // first step well within the moment given here.
    if (!program && waitForStep(first, QStringLiteral("A"), QStringLiteral("tests"))) {
        QTest::qWait(300);
        whileWaiting = steps();
    }
    QFile::remove(holdTests);
    const bool secondShown = program && terminal_script::waitForOutput(second, secondOutput, "program started", 30000);
    const bool firstStillShown = first.state() == QProcess::Running;
    QFile::remove(holdProgram);
    const bool ended = second.waitForFinished(30000) && first.waitForFinished(30000);
    terminal_script::stop(first, firstOutput);
    terminal_script::stop(second, secondOutput);
    // What the first one's tests left running.
    if (firstGroup > 0)
        ::kill(-firstGroup, SIGKILL);

    QVERIFY2(firstBuilds && told, qPrintable(firstOutput + secondOutput));
    QStringList runsWhileWaiting;
    for (const Step &step : whileWaiting)
        runsWhileWaiting << step.run;
    QCOMPARE(runsWhileWaiting.filter(QStringLiteral("B")), QStringList());
    QVERIFY2(ended, qPrintable(firstOutput + secondOutput));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    if (program)
        QVERIFY2(secondShown && firstStillShown, qPrintable(secondOutput));

    // Each one's steps whole, the second's after the first's. The first window opens as
    // the second starts to build: when it says so is its own affair.
    QStringList order;
    for (const Step &step : steps())
        order << step.run + QLatin1Char(' ') + step.what.constFirst();
    QStringList expected;
    for (const QString run : {"A", "B"}) {
        for (const QString what : {"install-deps", "configure", "build started", "build ended"})
            expected << run + QLatin1Char(' ') + what;
        expected << run + (program ? QStringLiteral(" program") : QStringLiteral(" tests"));
    }
    if (program) {
        QVERIFY(order.indexOf("A program") > order.indexOf("A build ended"));
        order.removeOne("A program");
        expected.removeOne("A program");
    }
    QCOMPARE(order, expected);
}

QTEST_GUILESS_MAIN(tst_build_scripts)
#include "tst_build_scripts.moc"
