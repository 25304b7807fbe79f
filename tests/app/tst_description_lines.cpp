// Every line of the main window that edits a description, driven as a user drives it: a
// long description is shown whole, clicked into and left, or typed at its end, and a save
// and an open give back what the line holds.
#include "app/gui_class.h"
#include "events/aevents_clock_widget.h"
#include "events/aevents_dlyd_widget.h"
#include "events/aevents_dmxout_widget.h"
#include "events/aevents_inputs_widget.h"
#include "events/aevents_ired_widget.h"
#include "events/aevents_vkeys_widget.h"
#include "link/kd620_controller_class.h"
#include "model/description_bound.h"
#include "model/event_code.h"
#include "model/rcu_settings_file.h"
#include "programs/aprogram_conf_widget.h"
#include "programs/aprogram_settings_widget.h"
#include "programs/aseq_settings_widget.h"
#include "scenes/amask_settings_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "settings/asettings_descs_widget.h"
#include "settings/asettings_ired_tab.h"
#include "settings/showDesc_class.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/window_activation.h"
#include "widgets/main_tabs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A line that edits a description: the page that shows it, the list whose rows choose what
// it describes, and the description it edits once its row is chosen.
struct description_line {
    const char *name;
    int mainTab;
    int subTab;  // -1: the main tab has no sub-tabs
    QAbstractItemView *(*list)(gui_class &);
    int listColumn;  // where a click on a row lands
    // The line; null on the Descriptions page, whose line is the editor of its cell.
    QLineEdit *(*line)(gui_class &);
    // The description the line edits once its row is chosen: item of the descriptions.
    QString *(*descriptions)(controller_configuration_class &);
    int (*item)(gui_class &);
};

QString *sceneDescriptions(controller_configuration_class &c) { return c.sceneDescs.data(); }
QString *maskDescriptions(controller_configuration_class &c) { return c.maskDescs.data(); }
QString *programDescriptions(controller_configuration_class &c) { return c.programDescs.data(); }
QString *keyDescriptions(controller_configuration_class &c) { return c.rcuKeyDescs.data(); }
QString *eventDescriptions(controller_configuration_class &c) { return c.eventDescs.data(); }
int firstItem(gui_class &) { return 0; }

const description_line Lines[] = {
    {"scene", ScenesTab, -1, [](gui_class &w) -> QAbstractItemView * { return w.scenePage->sceneTable; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.scenePage->descEdit; },
     sceneDescriptions, firstItem},
    {"mask", MasksTab, -1, [](gui_class &w) -> QAbstractItemView * { return w.maskPage->sceneTable; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.maskPage->descEdit; },
     maskDescriptions, firstItem},
    {"input event", EventsTab, InputsEventsTab,
     [](gui_class &w) -> QAbstractItemView * { return w.inputEventsPage->eventList; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.inputEventsPage->descLine; },
     eventDescriptions, [](gui_class &w) { return w.inputEventsPage->currentEvent; }},
    {"clock event", EventsTab, ClockEventsTab,
     [](gui_class &w) -> QAbstractItemView * { return w.clockEventsPage->eventList; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.clockEventsPage->descLine; },
     eventDescriptions, [](gui_class &w) { return w.clockEventsPage->currentEvent; }},
    {"internal event", EventsTab, InternalEventsTab,
     [](gui_class &w) -> QAbstractItemView * { return w.internalEventsPage->eventList; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.internalEventsPage->descLine; },
     eventDescriptions, [](gui_class &w) { return w.internalEventsPage->currentEvent; }},
    {"delay", EventsTab, DelayedEventsTab,
     [](gui_class &w) -> QAbstractItemView * { return w.delayedEventsPage->eventList; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.delayedEventsPage->descLine; },
     eventDescriptions, [](gui_class &w) { return w.delayedEventsPage->currentEvent; }},
    {"remote-control event", EventsTab, RemoteControlEventsTab,
     [](gui_class &w) -> QAbstractItemView * { return w.remoteEventsPage->eventList; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.remoteEventsPage->descLine; },
     eventDescriptions, [](gui_class &w) { return w.remoteEventsPage->currentEvent; }},
    {"DMX output event", EventsTab, DmxOutputEventsTab,
     [](gui_class &w) -> QAbstractItemView * { return w.dmxOutEventsPage->eventList; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.dmxOutEventsPage->descLine; },
     eventDescriptions, [](gui_class &w) { return w.dmxOutEventsPage->currentEvent; }},
    {"program", ProgramsTab, -1, [](gui_class &w) -> QAbstractItemView * { return w.programPage->programTable; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.programPage->programDescEdit; },
     programDescriptions, firstItem},
    {"sequence", SequencesTab, -1,
     [](gui_class &w) -> QAbstractItemView * { return w.sequencePage->sequenceTable; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.sequencePage->seqDescEdit; },
     eventDescriptions, [](gui_class &) { return int(EventSequence); }},
    {"remote-control key", SettingsTab, RemoteSettingsTab,
     [](gui_class &w) -> QAbstractItemView * { return w.tab_settings_ired->keyTable; }, 0,
     [](gui_class &w) -> QLineEdit * { return w.tab_settings_ired->descEdit; },
     keyDescriptions, firstItem},
    {"Descriptions page", SettingsTab, DescriptionsTab,
     [](gui_class &w) -> QAbstractItemView * { return w.descsPage->descTable; }, showDesc_class::DescriptionColumn,
     nullptr, sceneDescriptions, firstItem},
};

// The row of the described item and the row clicked to leave its line.
constexpr int DescribedRow = 0;
constexpr int OtherRow = 3;

const qsizetype Longest = description_bound::MaxLength;

// A text of the length with words, escapes and blanks inside, none at its ends (the event
// pages store what they take trimmed).
QString textOf(qsizetype length)
{
    return textOfLength(length, QStringLiteral("Wash <3> & spot-"));
}

} // namespace

Q_DECLARE_METATYPE(const description_line *)

class tst_description_lines : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownAndLeftItIsKept_data();
    void shownAndLeftItIsKept();
    void remoteControlFileKeepsItWhole_data();
    void remoteControlFileKeepsItWhole();
    void readOnlyLinesShowItWhole();
    void pastedLineBreaksComeBackAsHeld_data();
    void pastedLineBreaksComeBackAsHeld();

private:
    gui_class &window() { return *f->window; }
    // Shows the line's page as a user comes to it (its tabs chosen, which refreshes it), and
    // clicks the described item's row.
    void openPage(const description_line &l);
    void clickRow(QAbstractItemView *list, int row, int column);
    // Clicks into the line (on the Descriptions page, opens the cell's editor) and returns it.
    QLineEdit *clickIn(const description_line &l);
    // Saves the configuration and opens the file in another controller.
    std::unique_ptr<kd620_controller_class> savedAndOpened();

    std::unique_ptr<main_window_fixture> f;
    std::unique_ptr<QTemporaryDir> dir;
    QString previousDir;
};

void tst_description_lines::init()
{
    f = std::make_unique<main_window_fixture>();
    dir = std::make_unique<QTemporaryDir>();
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));  // where a report of a read would go
    gui_class &w = window();
    // The pages whose tabs the settings switch off.
    w.tabWidget_events->setTabEnabled(RemoteControlEventsTab, true);
    w.dmxOutEventsPage->setChannelRange(1, 8);
    w.tabWidget_events->setTabEnabled(DmxOutputEventsTab, true);
    w.descsPage->categoryCombo->setCurrentIndex(asettings_descs_widget::ScenesCategory);
    QVERIFY(showActive(&w));
}

void tst_description_lines::cleanup()
{
    QDir::setCurrent(previousDir);
    dir.reset();
    const QStringList problems = main_window_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_description_lines::clickRow(QAbstractItemView *list, int row, int column)
{
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void tst_description_lines::openPage(const description_line &l)
{
    gui_class &w = window();
    w.tabWidget_main->setCurrentIndex(l.mainTab == ScenesTab ? ProgramsTab : ScenesTab);
    if (l.mainTab == EventsTab)
        w.tabWidget_events->setCurrentIndex(l.subTab);
    else if (l.mainTab == SettingsTab)
        w.tabWidget_settings->setCurrentIndex(l.subTab);
    w.tabWidget_main->setCurrentIndex(l.mainTab);
    if (l.line)
        clickRow(l.list(w), DescribedRow, l.listColumn);
}

QLineEdit *tst_description_lines::clickIn(const description_line &l)
{
    if (!l.line) {
        QAbstractItemView *table = l.list(window());
        const QModelIndex index = table->model()->index(DescribedRow, l.listColumn);
        table->scrollTo(index);
        const QPoint at = table->visualRect(index).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        return qobject_cast<QLineEdit *>(table->indexWidget(index));
    }
    QLineEdit *line = l.line(window());
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, line->height() / 2));
    return line;
}

std::unique_ptr<kd620_controller_class> tst_description_lines::savedAndOpened()
{
    const QString file = dir->filePath(QStringLiteral("lines.cfg625"));
    f->controller->write_confDataToFile(file, false);
    auto opened = std::make_unique<kd620_controller_class>();
    if (opened->read_confDataFromFile(file) != 0)
        return nullptr;
    return opened;
}

void tst_description_lines::shownAndLeftItIsKept_data()
{
    QTest::addColumn<const description_line *>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");  // the line is left so
    QTest::addColumn<QString>("typed");  // at its end, before it is left
    QTest::addColumn<QString>("expected");
    for (const description_line &l : Lines) {
        for (const qsizetype length : {qsizetype(300), Longest}) {
            const QString text = textOf(length);
            const char *size = length == Longest ? "the longest" : "300 characters";
            for (const char *how : {"click", "Tab", "switching tab"})
                QTest::addRow("%s, %s, %s", l.name, size, how) << &l << text << how << QString() << text;
            // The longest takes no more: the keys are refused, the rest stays.
            QTest::addRow("%s, %s, typed at its end", l.name, size)
                << &l << text << "Tab" << " end" << (length == Longest ? text : text + " end");
        }
    }
}

// Shown whole, clicked into and left without an edit, the description stays as it was;
// typed at its end, the rest stays. A save and an open give back what the line holds.
void tst_description_lines::shownAndLeftItIsKept()
{
    QFETCH(const description_line *, line);
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    gui_class &w = window();
    openPage(*line);
    const int item = line->item(w);
    QString &description = line->descriptions(*f->controller)[item];
    description = text;
    openPage(*line);  // shown again, with its description
    QCOMPARE(line->item(w), item);

    // The Descriptions page's editor is gone once its edit is committed.
    const QPointer<QLineEdit> edit = clickIn(*line);
    QVERIFY(edit);
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text().size(), text.size());
    QVERIFY(edit->text() == text);
    if (!typed.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, typed);
    }
    if (how == QLatin1String("click")) {
        clickRow(line->list(w), OtherRow, line->line ? line->listColumn : int(showDesc_class::ItemColumn));
    } else if (how == QLatin1String("Tab")) {
        QTest::keyClick(edit, Qt::Key_Tab);
    } else {
        QTabBar *bar = w.tabWidget_main->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(line->mainTab == ScenesTab ? ProgramsTab : ScenesTab).center());
        QVERIFY(!w.tabWidget_main->widget(line->mainTab)->isVisible());
    }
    QTRY_VERIFY(!edit || !edit->hasFocus() || !edit->isVisible());

    QCOMPARE(description.size(), expected.size());
    QVERIFY(description == expected);
    const std::unique_ptr<kd620_controller_class> opened = savedAndOpened();
    QVERIFY(opened);
    const QString &reopened = line->descriptions(*opened)[item];
    QCOMPARE(reopened.size(), expected.size());
    QVERIFY(reopened == expected);
}

void tst_description_lines::remoteControlFileKeepsItWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    // The file has no escapes: a description in it holds no "<".
    for (const qsizetype length : {qsizetype(150), Longest}) {
        const QString text = textOf(length).replace(QLatin1Char('<'), QLatin1Char('('));
        for (const char *how : {"click", "Tab", "switching tab"})
            QTest::addRow("%d characters, %s", int(length), how) << text << how;
    }
}

// A remote-control settings file whose last key has a long description: read, the key's
// line clicked into and left, saved to a file again: the file holds it whole.
void tst_description_lines::remoteControlFileKeepsItWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, how);
    gui_class &w = window();
    asettings_ired_tab *page = w.tab_settings_ired;
    const QString first = dir->filePath(QStringLiteral("keys.rcu"));
    {
        QFile file(first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<sysaddress>3</sysaddress>\n<buttons>\n <button nr=\"63\">\n  <code>5</code>\n  <description>"
                   + text.toLatin1() + "</description>\n </button>\n</buttons>\n");
    }
    const description_line &key = Lines[10];
    QCOMPARE(QLatin1String(key.name), QLatin1String("remote-control key"));
    openPage(key);
    f->ui.fileAnswers << first;
    page->readFileButton->click();
    QCOMPARE(f->ui.messageTexts(), QStringList());
    QVERIFY(f->controller->rcuKeyDescs[63] == text);

    clickRow(page->keyTable, 63, 0);
    QLineEdit *line = page->descEdit;
    QVERIFY(line->text() == text);
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, line->height() / 2));
    QTRY_VERIFY(line->hasFocus());
    if (how == QLatin1String("click")) {
        clickRow(page->keyTable, 3, 0);
    } else if (how == QLatin1String("Tab")) {
        QTest::keyClick(line, Qt::Key_Tab);
    } else {
        QTabBar *bar = w.tabWidget_main->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ScenesTab).center());
    }
    QTRY_VERIFY(!line->hasFocus());
    QVERIFY(f->controller->rcuKeyDescs[63] == text);

    const QString second = dir->filePath(QStringLiteral("again.rcu"));
    f->ui.fileAnswers << second;
    page->saveFileButton->click();
    QFile file(second);
    QVERIFY(file.open(QIODevice::ReadOnly));
    controller_configuration_class read;
    rcu_settings_file::read(file, second, read, nullptr);
    QCOMPARE(read.rcuKeyDescs[63].size(), text.size());
    QVERIFY(read.rcuKeyDescs[63] == text);
    QCOMPARE(read.rcuKeyCodes[63], u8(5));
}

// The lines that only show a description show it whole: the scene of a program's step,
// and the first scene (mask) of a copy's source range.
void tst_description_lines::readOnlyLinesShowItWhole()
{
    gui_class &w = window();
    const QString longest = textOf(Longest);
    f->controller->sceneDescs[4] = longest;
    f->controller->maskDescs[4] = longest;

    const description_line &program = Lines[8];
    QCOMPARE(QLatin1String(program.name), QLatin1String("program"));
    f->controller->programList.setStepCount(0, 1);
    f->controller->programList.setScene(0, 0, 4);
    openPage(program);
    w.programPage->stepTable->setCurrentIndex(w.programPage->stepTable->model()->index(0, 0));
    QCOMPARE(w.programPage->sceneDescEdit->text().size(), Longest);
    QVERIFY(w.programPage->sceneDescEdit->text() == longest);

    for (level_settings_page *page : {static_cast<level_settings_page *>(w.scenePage),
                                      static_cast<level_settings_page *>(w.maskPage)}) {
        page->copyFrom->setValue(5);
        QCOMPARE(page->sourceDescEdit->text().size(), Longest);
        QVERIFY(page->sourceDescEdit->text() == longest);
    }
}

void tst_description_lines::pastedLineBreaksComeBackAsHeld_data()
{
    QTest::addColumn<const description_line *>("line");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");
    // The longest a line takes with a line break every 100 characters, pasted with line
    // feeds: each counts as the two characters it is saved as, so it fills the bound.
    QString longestLines;
    QString longestHeld;
    while (longestHeld.size() < Longest) {
        const QString piece = textOf(qMin<qsizetype>(98, Longest - longestHeld.size()));
        longestLines += piece;
        longestHeld += piece;
        if (longestHeld.size() + 2 <= Longest) {
            longestLines += '\n';
            longestHeld += QStringLiteral("\r\n");
        }
    }
    for (const description_line &l : Lines) {
        QTest::addRow("%s, a line feed", l.name) << &l << "front\nback" << "front\r\nback";
        QTest::addRow("%s, carriage return and line feed", l.name) << &l << "front\r\nback" << "front\r\nback";
        QTest::addRow("%s, the longest with line breaks", l.name) << &l << longestLines << longestHeld;
    }
}

// A line break pasted into a line is held as a save and an open bring it back: what the
// line holds after the edit is what the file gives back, at the bound too.
void tst_description_lines::pastedLineBreaksComeBackAsHeld()
{
    QFETCH(const description_line *, line);
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    gui_class &w = window();
    openPage(*line);
    const int item = line->item(w);
    QString &description = line->descriptions(*f->controller)[item];
    const QPointer<QLineEdit> edit = clickIn(*line);
    QVERIFY(edit);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(edit, QKeySequence::Paste);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(description.size() == held.size());
    QVERIFY(description == held);
    if (line->line)
        QVERIFY(edit->text() == held);
    else
        QVERIFY(line->list(w)->model()->index(DescribedRow, line->listColumn).data().toString() == held);

    const std::unique_ptr<kd620_controller_class> opened = savedAndOpened();
    QVERIFY(opened);
    const QString &reopened = line->descriptions(*opened)[item];
    QCOMPARE(reopened.size(), held.size());
    QVERIFY(reopened == held);
}

QTEST_MAIN(tst_description_lines)
#include "tst_description_lines.moc"
