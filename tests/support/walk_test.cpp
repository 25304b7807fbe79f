/*
 * Sets up one window and walk for the whole test, resets the walk before each row, and tears both
 * down at the end. Each page becomes an untouched row, and each page and way out becomes a typed
 * row. Each row times its walk and hands the output and failures to reportWalk.
 */
#include "tests/support/walk_test.h"

#include "tests/support/editor_walk.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/walk_runs.h"

#include <QElapsedTimer>
#include <QtTest>

walk_test::walk_test(const QStringList &pages, single_fields singles) : pages(pages), singles(singles) {}

walk_test::~walk_test() = default;

void walk_test::initTestCase()
{
    f = std::make_unique<main_window_fixture>();
    walk = std::make_unique<window_walk>(*f, singles);
    // A start that failed stops the test here, so prepare never runs on a half-opened window.
    QVERIFY2(walk->startProblem.isEmpty(), qPrintable(walk->startProblem));
    prepare();
}

void walk_test::init()
{
    walk->startOver();
    // Clearing these keeps one row's findings out of the next row's report.
    walk->unreachable.clear();
    walk->notes.clear();
}

void walk_test::cleanupTestCase()
{
    // The walk was built on *f, so it is destroyed before the fixture is torn down.
    walk.reset();
    const QStringList problems = main_window_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// What File > Open brought back of the walk configuration is what the walk wrote: every row
// compares with the file saved after that open, where a value the open changed would stand
// unseen.
void walk_test::openedAsWritten()
{
    QVERIFY2(walk->openProblem.isEmpty(), qPrintable(walk->openProblem));
}

void walk_test::untouched_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

void walk_test::untouched()
{
    QFETCH(QString, page);
    QStringList output;
    QElapsedTimer timer;
    timer.start();
    const QStringList failures = untouchedWalk(*walk, *findWalkPage(page), output);
    // The elapsed milliseconds become seconds with one decimal: 2345 ms reads "walked in 2.3 s".
    output << QStringLiteral("walked in %1 s").arg(timer.elapsed() / 1000.0, 0, 'f', 1);
    reportWalk(output, failures);
}

void walk_test::typed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("way");
    for (const QString &page : pages) {
        // Each row carries the way's name, and typed finds the way again with findWay.
        for (const way_out &way : walkWays())
            QTest::addRow("%s, %s", qPrintable(page), way.name) << page << QString::fromLatin1(way.name);
    }
}

void walk_test::typed()
{
    QFETCH(QString, page);
    QFETCH(QString, way);
    QStringList output;
    QElapsedTimer timer;
    timer.start();
    const QStringList failures = typedWalk(*walk, *findWalkPage(page), *findWay(way), output);
    output << QStringLiteral("walked in %1 s").arg(timer.elapsed() / 1000.0, 0, 'f', 1);
    reportWalk(output, failures);
}
