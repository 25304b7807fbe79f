/*
 * Builds and tears down the shared page-test fixture. The constructor sets the fonts, attaches one
 * device and sizes the tab page; saveAndOpen round-trips the configuration through a file;
 * tearDown collects the bus's problems before destroying the fixture.
 */
#include "tests/support/page_fixture.h"

#include "widgets/font_substitutes.h"
#include "widgets/page_base.h"

#include <QTemporaryDir>
#include <QtTest>

page_fixture::page_fixture()
    : tabPage(std::make_unique<QWidget>())
{
    substituteWindowsFonts();  // texts measured with the faces the program shows
    bus.addDevice(QStringLiteral("005F1234-0042")).stateFlag = 1;
    tabPage->resize(page_base::PageWidth, page_base::PageHeight);
}

page_fixture::~page_fixture()
{
    // Released here, before any member or the base is destroyed, so the page on it never outlives
    // the window or the controller.
    tabPage.reset();
}

void page_fixture::saveAndOpen()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("round.cfg625"));
    controller->write_confDataToFile(file, false);
    QCOMPARE(ui.messages.last().icon, message_icon::Information);
    QCOMPARE(controller->read_confDataFromFile(file), 0);
}

QStringList page_fixture::tearDown(std::unique_ptr<page_fixture> &fixture)
{
    // Read before the reset, since the bus goes with the fixture.
    const QStringList problems = fixture->bus.problems();
    fixture.reset();
    return problems;
}
