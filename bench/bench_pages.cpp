// The refresh of every page of the main window, and the window's reload after a file was
// opened, with a fully populated configuration: once with short descriptions, and once with
// every description as long as a configuration holds one (65,536 characters, on one line or
// on many lines), of which a list shows a few words. Each refresh is timed together with
// the paint of the window that follows it: a view lays out the texts it shows when it
// paints. Budgets: 50 ms median a page, 150 ms for the reload, with either configuration.
// Then a paste and a delete of 2048 Delay Start actions on the Delayed Events and Clock
// pages, beside the same with Scene actions: 500 ms median each, however many delays the
// operation starts or gives back. Run from a Release build (see CMakeLists.txt); exits 1
// when a budget is missed, a refresh did not show the configuration or an operation did
// not leave the actions it should.
//
// What each refresh produced is checked, so a refresh that does nothing cannot look fast:
// every page has a probe, one cell of its list (or, on Settings/Other, the latitude spin
// box). Before every timed refresh the probe is overwritten with a mark, the model's and
// the spin box's signals blocked so that nothing reaches the configuration; after it the
// probe must show again what the page showed after the warm-up, and the list must have the
// rows the configuration gives it.
#include "app/application_resources.h"
#include "app/gui_class.h"
#include "app/language_list.h"
#include "bench/sample_series.h"
#include "events/aevents_conf_widget.h"
#include "events/aevents_clock_widget.h"
#include "events/aevents_dlyd_widget.h"
#include "events/aevents_dmxout_widget.h"
#include "events/aevents_inputs_widget.h"
#include "events/aevents_ired_widget.h"
#include "events/aevents_tableview_widget.h"
#include "events/aevents_vkeys_widget.h"
#include "link/kd620_controller_class.h"
#include "model/event_action_class.h"
#include "model/description_bound.h"
#include "model/event_code.h"
#include "model/image_access.h"
#include "model/extra_entry_class.h"
#include "model/image_layout.h"
#include "programs/aprogram_settings_widget.h"
#include "programs/aseq_settings_widget.h"
#include "scenes/amask_settings_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "settings/asettings_descs_widget.h"
#include "settings/asettings_dmx_widget.h"
#include "settings/asettings_inputs_widget.h"
#include "settings/asettings_ired_tab.h"
#include "settings/showDesc_class.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/page_tabs.h"
#include "tests/support/scripted_interaction.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int WarmUpRounds = 2;
constexpr int Rounds = 15;
constexpr double PageBudgetMs = 50;
constexpr double ReloadBudgetMs = 150;
constexpr double ActionsBudgetMs = 500;
constexpr int ActionRounds = 5;
constexpr int PastedActions = 2048;
const QString Mark = QStringLiteral("\u2063not refreshed");

// Where a refresh shows the configuration: a cell of a list that must have `rows` rows, or
// a spin box.
struct page_probe {
    QAbstractItemModel *model = nullptr;
    int rows = 0;
    int row = 0;
    int column = 0;
    QSpinBox *spin = nullptr;

    QString shown() const
    {
        return spin ? QString::number(spin->value()) : model->index(row, column).data().toString();
    }
    // Overwrites what the probe shows, telling nobody.
    void mark() const
    {
        if (spin) {
            const QSignalBlocker quiet(spin);
            spin->setValue(spin->value() == spin->minimum() ? spin->maximum() : spin->minimum());
            return;
        }
        const QSignalBlocker quiet(model);
        model->setData(model->index(row, column), Mark);
    }
    bool hasItsRows() const { return spin || model->rowCount() == rows; }
};

page_probe listProbe(QAbstractItemModel *model, int rows, int row, int column)
{
    page_probe probe;
    probe.model = model;
    probe.rows = rows;
    probe.row = row;
    probe.column = column;
    return probe;
}

page_probe tableProbe(QTableWidget *table, int rows, int row, int column)
{
    return listProbe(table->model(), rows, row, column);
}

// The probe of each page of pageTabs, by name, over the fully populated configuration.
page_probe probeOf(const char *page, gui_class &w)
{
    using namespace image_layout;
    const QLatin1String name(page);
    const u8 *image = w.controller->confData;
    const int dmxEventChannels = readU16(image, DmxEventLastChannel) - readU16(image, DmxEventFirstChannel) + 1;
    const int ordinaryPrograms = int(ordinaryProgramCount(w.controller->extraEntries));
    if (name == QLatin1String("events-inputs"))
        return tableProbe(w.inputEventsPage->eventList, 2 * int(InputCount), 5, 0);
    if (name == QLatin1String("events-clock"))
        return tableProbe(w.clockEventsPage->eventList, int(TimerRowCount), 10, 1);
    if (name == QLatin1String("events-internal"))
        return tableProbe(w.internalEventsPage->eventList, EventTimer - EventInternal, 700, 0);
    if (name == QLatin1String("events-delays"))
        return tableProbe(w.delayedEventsPage->eventList, int(DelayCount), 3, 1);
    if (name == QLatin1String("events-remote"))
        return tableProbe(w.remoteEventsPage->eventList, 3 * controller_configuration_class::RcuKeyCount, 10, 0);
    if (name == QLatin1String("events-dmx-output"))
        return tableProbe(w.dmxOutEventsPage->eventList, 2 * dmxEventChannels, 3, 0);
    if (name == QLatin1String("scenes"))
        return tableProbe(w.scenePage->sceneTable, int(SceneCount), 100, 0);
    if (name == QLatin1String("programs"))
        return tableProbe(w.programPage->programTable, ordinaryPrograms, 20, 0);
    if (name == QLatin1String("sequences"))
        return tableProbe(w.sequencePage->sequenceTable, int(SequenceCount), 5, 0);
    if (name == QLatin1String("masks"))
        return tableProbe(w.maskPage->sceneTable, int(MaskCount), 100, 0);
    if (name == QLatin1String("settings-inputs"))
        return listProbe(w.inputsSettingsTable->inputsModel, int(InputCount), 3, 2);
    if (name == QLatin1String("settings-dmx-output"))
        return listProbe(w.dmxSettingsPage->chnlModel, int(readU16(image, OutputChannelLimit)), 3, 1);
    if (name == QLatin1String("settings-remote"))
        return listProbe(w.tab_settings_ired->keyModel, controller_configuration_class::RcuKeyCount, 3, 1);
    if (name == QLatin1String("settings-descriptions")) {
        showDesc_class *descs = w.descsPage->descTable;
        return tableProbe(descs, descs->rowCount(), 3, showDesc_class::DescriptionColumn);
    }
    page_probe other;  // settings-other
    other.spin = w.latitudeSpin;
    return other;
}

int failedChecks = 0;

// Times `work` over the rounds after a warm-up, each round on a marked probe that the work
// must show again; prints the time and says whether its median keeps the budget.
bool timed(const char *label, double budgetMs, const page_probe &probe, const std::function<void()> &work)
{
    for (int i = 0; i < WarmUpRounds; ++i)
        work();
    const QString expected = probe.shown();
    int missed = !probe.hasItsRows() || expected.isEmpty() || expected == Mark ? 1 : 0;
    sample_series series;
    for (int i = 0; i < Rounds; ++i) {
        probe.mark();
        series.add(wallMs(work));
        if (probe.shown() != expected)
            ++missed;
    }
    series.print(label, "ms");
    const bool kept = series.median() <= budgetMs;
    std::printf("    budget %.0f ms%s; shows \"%s\"%s\n", budgetMs, kept ? "" : "  MISSED",
                qPrintable(expected.left(40)), missed ? "  NOT REFRESHED" : "");
    failedChecks += missed;
    return kept;
}

// The clipboard: `count` actions of one type and operation on objects from `first` on,
// one after another and round again past the last of `objects`.
void fillClipboard(int type, int operation, int first, int objects, int count)
{
    event_actions_class::clipboard.clear();
    for (int i = 0; i < count; ++i) {
        event_action_class action = event_action_class::newAction(EventInternal);
        action.setType(type);
        action.setOperation(operation);
        action.no = u16(first + i % objects);
        event_actions_class::clipboard.append(std::make_shared<event_action_class>(action));
    }
}

// Pastes the clipboard into the empty action list of the editor's event, then selects all
// and deletes it, timing each; prints both figures and says whether their medians keep the
// budget. Each round must leave the clipboard's actions (and the delays they start) after
// the paste and nothing after the delete.
bool timedPasteAndDelete(const char *label, aevents_conf_widget *editor, bool budgeted)
{
    kd620_controller_class &c = *currentController;
    const u32 event = u32(editor->eventCode);
    const int count = int(event_actions_class::clipboard.size());
    const bool delayStarts = event_actions_class::clipboard.first()->type() == ActionDelay;
    const qsizetype delaysInUse = c.delaysInUse.size();
    sample_series pastes;
    sample_series deletes;
    int wrong = 0;
    for (int round = 0; round < ActionRounds; ++round) {
        pastes.add(wallMs([editor] { editor->pasteActions(); }));
        wrong += c.eventActions.count(event) != count
            || c.delaysInUse.size() != delaysInUse + (delayStarts ? count : 0);
        deletes.add(wallMs([editor] {
            editor->actionTable->selectAll();
            editor->pushButton_delClicked(true);
        }));
        wrong += c.eventActions.count(event) > 0 || c.delaysInUse.size() != delaysInUse;
    }
    bool kept = true;
    for (const auto &[what, series] : {std::pair{"paste", &pastes}, std::pair{"delete", &deletes}}) {
        const QByteArray name = QByteArray(what) + " of " + label;
        series->print(name.constData(), "ms");
        const bool keeps = !budgeted || series->median() <= ActionsBudgetMs;
        if (budgeted)
            std::printf("    budget %.0f ms%s\n", ActionsBudgetMs, keeps ? "" : "  MISSED");
        kept &= keeps;
    }
    if (wrong)
        std::printf("    %d rounds left other actions than pasted or deleted  WRONG\n", wrong);
    failedChecks += wrong;
    return kept;
}

// Paste and delete of many actions on an event page: the page shown, an empty event chosen.
bool timedActionOperations(gui_class &window, const char *page, aevents_page_base *events, int row)
{
    for (int i = 0; i < pageTabCount; ++i) {
        if (QLatin1String(pageTabs[i].name) == QLatin1String(page))
            showPage(window, pageTabs[i]);
    }
    events->eventList->setCurrentCell(row, 0);
    aevents_conf_widget *editor = events->actionEditor;
    bool kept = true;
    const QByteArray delayStarts = QByteArray::number(PastedActions) + " Delay Starts, " + page;
    const QByteArray scenes = QByteArray::number(PastedActions) + " Scene actions, " + page;
    // Delays 21..512: none is a sequence's step once the configuration is cleared.
    fillClipboard(ActionDelay, OperationOn, 20, int(image_layout::DelayCount) - 20, PastedActions);
    kept &= timedPasteAndDelete(delayStarts.constData(), editor, true);
    fillClipboard(ActionScene, OperationOn, 0, int(image_layout::SceneCount), PastedActions);
    kept &= timedPasteAndDelete(scenes.constData(), editor, false);
    event_actions_class::clipboard.clear();
    return kept;
}

// Every description of c as long as a configuration holds one. A few dozen texts are taken
// in turn, so that neighbouring rows never show the same one: words on one line, and words
// on short lines (their line breaks as a configuration holds them).
void describeAtTheBound(controller_configuration_class &c)
{
    constexpr int Texts = 32;
    std::vector<QString> texts;
    for (int i = 0; i < Texts; ++i) {
        const QString words =
            QStringLiteral(" za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144, <A&B> \"q\"");
        const QString piece = i % 2 ? words + QStringLiteral("\r\n") : words;
        const QString head = QStringLiteral("Description %1:").arg(i + 1);
        texts.push_back(description_bound::held(textOfLength(description_bound::MaxLength, piece, head)));
    }
    std::size_t next = 0;
    const auto describe = [&](auto &descriptions) {
        for (QString &text : descriptions)
            text = texts[next++ % texts.size()];
    };
    describe(c.sceneDescs);
    describe(c.maskDescs);
    describe(c.programDescs);
    describe(c.eventDescs);
    describe(c.stateDescs);
    describe(c.inputDescs);
    describe(c.rcuKeyDescs);
}

// The work, then the paint of the window it changed: what a user waits for. (The window is
// drawn into a picture, which paints it whatever the platform does with a repaint.)
std::function<void()> painted(gui_class &window, const std::function<void()> &work)
{
    return [&window, work] {
        work();
        window.grab();
    };
}

// The refresh of every page, of the program page's other tabs and the reload after an open,
// over the configuration the controller holds; says whether every budget was kept.
bool timedPages(gui_class &window, const char *configuration)
{
    std::printf("Refresh and paint of each page, %s; %d rounds after %d warm-up rounds, "
                "median [lowest .. highest]\n",
                configuration, Rounds, WarmUpRounds);
    const auto refresh = painted(window, [&window] { window.refresh(); });
    bool kept = true;
    for (int i = 0; i < pageTabCount; ++i) {
        showPage(window, pageTabs[i]);
        kept &= timed(pageTabs[i].name, PageBudgetMs, probeOf(pageTabs[i].name, window), refresh);
    }
    // The program page's grouped steps and extra entries, on the page's own tabs; its list
    // of programs is refreshed on every tab.
    for (int i = 0; i < pageTabCount; ++i) {
        if (QLatin1String(pageTabs[i].name) == QLatin1String("programs"))
            showPage(window, pageTabs[i]);
    }
    aprogram_settings_widget *programs = window.programPage;
    const page_probe programList = probeOf("programs", window);
    programs->showEntriesTab(true);
    programs->programTabs->setCurrentIndex(aprogram_settings_widget::GroupedStepsTab);
    kept &= timed("programs-grid", PageBudgetMs, programList, refresh);
    programs->programTabs->setCurrentIndex(aprogram_settings_widget::EntriesTab);
    kept &= timed("programs-entries", PageBudgetMs, programList, refresh);
    programs->programTabs->setCurrentIndex(aprogram_settings_widget::SingleStepsTab);

    // What the window does after a file was opened (the reader has rebuilt the stores).
    showPage(window, pageTabs[0]);
    kept &= timed("reload after an open", ReloadBudgetMs, probeOf("scenes", window),
                  painted(window, [&window] { window.fileRead(); }));
    return kept;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplicationResources();
    scripted_interaction interaction;  // no box waits for a person
    languageList = {{QStringLiteral("English"), QStringLiteral("en"), nullptr, nullptr}};
    currentLanguage = 0;

    kd620_controller_class controller;
    currentController = &controller;
    populateConfiguration(controller);
    gui_class window(&controller);
    window.show();

    bool kept = timedPages(window, "short descriptions");
    describeAtTheBound(controller);
    window.fileRead();
    kept &= timedPages(window, "every description 65,536 characters long");

    // Many actions pasted and deleted at once, on an empty configuration: the action table
    // has room for them, and no delay belongs to a sequence.
    std::printf("Paste and delete of %d actions on an empty event, %d rounds, median [lowest .. highest]\n",
                PastedActions, ActionRounds);
    controller.ClearConfig(kd620_controller_class::ClearEverything);
    window.fileRead();
    kept &= timedActionOperations(window, "events-delays", window.delayedEventsPage, 2);
    kept &= timedActionOperations(window, "events-clock", window.clockEventsPage, 2);

    std::printf(kept ? "every budget kept\n" : "a budget was missed\n");
    if (failedChecks)
        std::printf("%d refreshes did not show the configuration\n", failedChecks);
    return kept && !failedChecks ? 0 : 1;
}
