/*
 * Drives the scene and mask pages through their own widgets and checks every copying path they
 * offer: a range copied within the configuration, checked channels relocated within one number,
 * and numbers copied from another configuration file opened into a temporary controller object.
 * init builds a fresh page_fixture for each test and data row, and cleanup tears it down and fails
 * the test on any problem it reports. markAll gives every number its own levels, times and
 * description, and stateOf or level_sets_snapshot records them before the action. Expected results
 * are built from those earlier records, so overlapping copies are checked against their sources as
 * they were.
 */
#include "link/kd620_controller_class.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/scene_times_record.h"
#include "scenes/admx512_sliders_widget.h"
#include "scenes/admx_slider_widget.h"
#include "scenes/amask_settings_widget.h"
#include "scenes/ascene_settings_widget.h"
#include "tests/sim/sim_live_engine.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/page_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using namespace image_layout;

namespace {

// Marks every scene or mask of an image with its own levels, times and description, so a
// copy shows which number ended where.
u8 markLevel(int number, int channel)
{
    // Worked example: number 2, channel 1 gives 2*7 + 1*3 + 1 = 18. The mask keeps the result in a
    // byte, so number 3071, channel 0 gives 21498 & 0xFF = 250. Because 7*256 is a multiple of
    // 256, numbers 256 apart share their levels, and only their times and descriptions tell them
    // apart.
    return u8((number * 7 + channel * 3 + 1) & 0xFF);
}

// The salt shifts levels, fade-up, duration, fade-down and description together, so a number
// copied from writeOtherFile's configuration (salt 500) is recognisable. For example, number 2
// becomes "scene 503" with fade-up 502. The fourth word is 0xA000 + n with no salt, so it names
// the slot whatever file filled it. Writing the levels assumes a number's channels lie
// contiguously from channel 0.
void markAll(kd620_controller_class &c, bool masks, int salt = 0)
{
    const int count = masks ? int(MaskCount) : int(SceneCount);
    for (int n = 0; n < count; ++n) {
        const u32 levels = masks ? maskLevel(u32(n), 0) : sceneLevel(u32(n), 0);
        for (int channel = 0; channel < int(ChannelCount); ++channel)
            c.confData[levels + u32(channel)] = u8(markLevel(n + salt, channel));
        const u32 times = masks ? maskTimes(u32(n)) : sceneTimes(u32(n));
        // The record's fields are fade-up, duration, fade-down and the fourth word, in the order
        // the page tests use.
        scene_times_record{u16(n + salt), u16(1000 + n + salt), u16(2000 + n + salt), u16(0xA000 + n)}.write(c.confData,
                                                                                                           times);
        (masks ? c.maskDescs[size_t(n)] : c.sceneDescs[size_t(n)]) =
            QStringLiteral("%1 %2").arg(masks ? "mask" : "scene").arg(n + 1 + salt);
    }
}

// One number as it stood when taken: its ChannelCount level bytes, its times record and its
// description.
struct number_state {
    QByteArray levels;
    scene_times_record times;
    QString description;
};

number_state stateOf(const kd620_controller_class &c, bool masks, int n)
{
    const u32 levels = masks ? maskLevel(u32(n), 0) : sceneLevel(u32(n), 0);
    const u32 times = masks ? maskTimes(u32(n)) : sceneTimes(u32(n));
    // The QByteArray constructor copies the bytes, so a snapshot keeps the old levels after the
    // image changes.
    return {QByteArray(reinterpret_cast<const char *>(c.confData + levels), int(ChannelCount)),
            scene_times_record::read(c.confData, times), masks ? c.maskDescs[size_t(n)] : c.sceneDescs[size_t(n)]};
}

using copy_map = std::map<int, int>;  // 1-based destination -> 1-based source

// The three copies of the scene and mask pages.
enum class copy_kind { Scenes, Masks, Channels };

} // namespace

// Declared as metatypes so that QTest data columns can carry these types.
Q_DECLARE_METATYPE(copy_map)
Q_DECLARE_METATYPE(copy_kind)

class tst_scene_copying : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls();
    void copyWithin_data();
    void copyWithin();
    void sourcesAsTheyWere_data();
    void sourcesAsTheyWere();
    void rangesStayOrdered();
    void copyingTabShowsTheSource();
    void sourceLineFollowsClearsAndLoads_data();
    void sourceLineFollowsClearsAndLoads();
    void anotherConfiguration_data();
    void anotherConfiguration();
    void failedOpenLeavesNothingToCopy();
    void browse_data();
    void browse();
    void clearedOtherConfiguration();
    void pageTakesItsConfigurationAlong();
    void relocation_data();
    void relocation();
    void enableBoxesExcludeEachOther();
    void oneTemporaryConfigurationInTheWindow();

private:
    level_settings_page *makePage(bool masks);
    QString writeOtherFile(bool masks);
    // Rebuilt by init for each test; it provides the controller, the tab page that parents the
    // page, the recorded dialogs and the simulated bus.
    std::unique_ptr<page_fixture> f;
    // Owned by the fixture's tab page, its Qt parent, so it is set to null before that widget
    // goes.
    level_settings_page *page = nullptr;
    // Shared by all the tests; writeOtherFile rewrites the same other.cfg625 in it each time.
    QTemporaryDir dir;
};

void tst_scene_copying::init()
{
    f = std::make_unique<page_fixture>();
}

void tst_scene_copying::cleanup()
{
    page = nullptr;
    // tearDown consumes the fixture and returns whatever it found left behind; any entry fails the
    // test.
    const QStringList problems = page_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

level_settings_page *tst_scene_copying::makePage(bool masks)
{
    // Both widgets share level_settings_page, so each test below uses one code path for scenes and
    // masks.
    if (masks)
        page = new amask_settings_widget(f->controller.get(), f->tabPage.get());
    else
        page = new ascene_settings_widget(f->controller.get(), f->tabPage.get());
    return page;
}

// Another configuration, written by our own writer: every number marked with a salt of 500.
QString tst_scene_copying::writeOtherFile(bool masks)
{
    kd620_controller_class other;
    markAll(other, masks, 500);
    const QString path = dir.filePath(QStringLiteral("other.cfg625"));
    // Written with a separate controller object, so the fixture's own controller never holds the
    // salted data.
    other.write_confDataToFile(path, false);
    // Drops anything recorded while writing, so later message checks count only the test's own
    // steps.
    f->ui.clear();
    return path;
}

void tst_scene_copying::controls()
{
    makePage(false);
    // Scene numbers run 1..3072 and mask numbers 1..256; relocation distances run 1..511.
    QCOMPARE(page->copyFrom->maximum(), 3072);
    QCOMPARE(page->altTo->maximum(), 3072);
    QCOMPARE(page->copyFrom->value(), 1);
    QVERIFY(page->sourceDescEdit->isReadOnly());
    QVERIFY(!page->altCopyButton->isEnabled());
    QVERIFY(page->altOpenButton->isEnabled());
    QVERIFY(!page->copyEnableBox->isChecked());
    QVERIFY(!page->relocationSpin->isEnabled());
    QVERIFY(!page->groupCopyButton->isEnabled());
    QCOMPARE(page->relocationSpin->minimum(), 1);
    QCOMPARE(page->relocationSpin->maximum(), 511);
    // Only the copy-enable box unlocks relocation and the group copy.
    page->copyEnableBox->setChecked(true);
    QVERIFY(page->relocationSpin->isEnabled());
    QVERIFY(page->groupCopyButton->isEnabled());

    // Replacing the tab page deletes the scene page with it, so the stale pointer is cleared first
    // and a mask page is built on the new widget.
    page = nullptr;
    f->tabPage = std::make_unique<QWidget>();
    makePage(true);
    QCOMPARE(page->copyFrom->maximum(), 256);
    QCOMPARE(page->altFrom->maximum(), 256);
}

void tst_scene_copying::copyWithin_data()
{
    QTest::addColumn<bool>("masks");
    // The 1-based number made current; it is the first destination.
    QTest::addColumn<int>("current");  // 1-based
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("channels");
    QTest::addColumn<copy_map>("copies");
    // True when the copy is refused because the current number is also the first source.
    QTest::addColumn<bool>("useless");

    QTest::newRow("onto its own first source") << false << 2 << 2 << 5 << 64 << copy_map{} << true;
    // Each destination gets its source as it was before the copy, overlap or not.
    QTest::newRow("overlapping") << false << 3 << 2 << 5 << 64 << copy_map{{3, 2}, {4, 3}, {5, 4}, {6, 5}} << false;
    QTest::newRow("downwards") << false << 1 << 5 << 7 << 64 << copy_map{{1, 5}, {2, 6}, {3, 7}} << false;
    // The current number 3 lies inside the range 1..3 but is not its first source, so the copy
    // goes ahead and scene 3 receives old scene 1.
    QTest::newRow("only the first source is compared") << false << 3 << 1 << 3 << 64
                                                       << copy_map{{3, 1}, {4, 2}, {5, 3}} << false;
    // Ten sources are asked for, but from 3070 only 3070, 3071 and 3072 exist, so three copies
    // happen.
    QTest::newRow("stops at 3072") << false << 3070 << 1 << 10 << 64 << copy_map{{3070, 1}, {3071, 2}, {3072, 3}}
                                   << false;
    QTest::newRow("24 channels in use") << false << 10 << 1 << 1 << 24 << copy_map{{10, 1}} << false;
    QTest::newRow("masks: onto its own first source") << true << 4 << 4 << 4 << 64 << copy_map{} << true;
    QTest::newRow("masks 1..3 onto 10") << true << 10 << 1 << 3 << 64 << copy_map{{10, 1}, {11, 2}, {12, 3}} << false;
    // Masks 255 and 256 receive 7 and 8; mask 9 has no destination left.
    QTest::newRow("masks stop at 256") << true << 255 << 7 << 9 << 32 << copy_map{{255, 7}, {256, 8}} << false;
}

void tst_scene_copying::copyWithin()
{
    QFETCH(bool, masks);
    QFETCH(int, current);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, channels);
    QFETCH(copy_map, copies);
    QFETCH(bool, useless);
    kd620_controller_class &c = *f->controller;
    markAll(c, masks);
    // The number of scenes or masks, matching SceneCount and MaskCount.
    const int count = masks ? 256 : 3072;
    std::vector<number_state> before;
    for (int n = 0; n < count; ++n)
        before.push_back(stateOf(c, masks, n));
    makePage(masks);
    page->limitChnls(channels);
    // The selected row picks the destination: row current - 1 is number current.
    page->sceneTable->setCurrentCell(current - 1, 0);
    page->copyFrom->setValue(from);
    page->copyTo->setValue(to);
    page->copySceneButton->click();

    if (useless) {
        QCOMPARE(f->ui.messageTitles(), QStringList({"Useless action!"}));
        QCOMPARE(f->ui.messages.first().text,
                 masks ? QStringLiteral("Choose different source mask!") : QStringLiteral("Choose different source scene!"));
        QCOMPARE(f->ui.messages.first().icon, message_icon::Information);
        QCOMPARE(f->ui.messages.first().parentWidget.data(), &f->window.window);
    } else {
        // With empty copies in the useless rows, the loop below also proves that a refused copy
        // changed no level or description.
        QCOMPARE(f->ui.messages.size(), 0);
    }
    for (int n = 0; n < count; ++n) {
        const number_state now = stateOf(c, masks, n);
        const auto copy = copies.find(n + 1);
        if (copy == copies.end()) {
            QVERIFY2(now.levels == before[size_t(n)].levels, qPrintable(QString::number(n + 1)));
            QCOMPARE(now.description, before[size_t(n)].description);
            continue;
        }
        // The source comes from the earlier snapshot. In the overlapping row, scene 4 must hold
        // old scene 3, not the scene 3 just overwritten from 2.
        const number_state &source = before[size_t(copy->second - 1)];
        const number_state &old = before[size_t(n)];
        // The channels in use come from the source, the others stay.
        QCOMPARE(now.levels.left(channels), source.levels.left(channels));
        // In the 24-channel row, bytes from the 25th on keep the destination's own levels.
        QCOMPARE(now.levels.mid(channels), old.levels.mid(channels));
        QCOMPARE(now.times.fadeUp, source.times.fadeUp);
        QCOMPARE(now.times.fadeDown, source.times.fadeDown);
        // A mask keeps its duration; neither kind's fourth word is touched.
        QCOMPARE(now.times.duration, masks ? old.times.duration : source.times.duration);
        QCOMPARE(now.times.reserved, old.times.reserved);
        QCOMPARE(now.description, source.description);
    }
    // The list shows the copied descriptions; the page still shows its current number.
    QCOMPARE(page->currentScene, current - 1);
    QCOMPARE(page->sceneTable->item(current - 1, 0)->text(), stateOf(c, masks, current - 1).description);
    QCOMPARE(page->descEdit->text(), stateOf(c, masks, current - 1).description);
}

void tst_scene_copying::sourcesAsTheyWere_data()
{
    QTest::addColumn<copy_kind>("kind");
    // For channels, first and last are channel numbers inside the current scene.
    QTest::addColumn<int>("first");        // 1-based sources first..last: scenes, masks or channels
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("destination");  // 1-based, where the first source goes

    QTest::newRow("scenes overlapping from below") << copy_kind::Scenes << 1 << 3 << 2;
    QTest::newRow("scenes overlapping from above") << copy_kind::Scenes << 4 << 7 << 2;
    QTest::newRow("scenes apart") << copy_kind::Scenes << 10 << 12 << 1;
    QTest::newRow("masks overlapping from below") << copy_kind::Masks << 2 << 5 << 3;
    QTest::newRow("masks overlapping from above") << copy_kind::Masks << 5 << 8 << 3;
    QTest::newRow("masks apart") << copy_kind::Masks << 1 << 3 << 200;
    // Channels move to higher ones only.
    QTest::newRow("channels overlapping by 1") << copy_kind::Channels << 1 << 2 << 2;
    // Channels 4..9 move by 2 onto 6..11, so channels 6..9 are both sources and destinations.
    QTest::newRow("channels overlapping by 2") << copy_kind::Channels << 4 << 9 << 6;
    QTest::newRow("channels apart") << copy_kind::Channels << 1 << 3 << 11;
}

// Every destination ends with what its source held before the copy, whatever the overlap;
// nothing else of the configuration changes. In Live the stage holds the current scene.
void tst_scene_copying::sourcesAsTheyWere()
{
    QFETCH(copy_kind, kind);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, destination);
    const bool masks = kind == copy_kind::Masks;
    kd620_controller_class &c = *f->controller;
    markAll(c, masks);
    makePage(masks);
    // Connecting and switching to Live makes every copy reach the simulated device, whose stage is
    // checked at the end.
    QVERIFY(f->connectAndReset());
    c.ch_mode(kd620_controller_class::UiModeLive);
    // Channel rows work on scene 7. Other rows make the first destination current, so the stage
    // must show a scene the copy rewrote.
    const int current = kind == copy_kind::Channels ? 7 : destination;  // 1-based
    page->sceneTable->setCurrentCell(current - 1, 0);
    // A snapshot of the whole configuration, so any stray write elsewhere shows in the final
    // comparison.
    const level_sets_snapshot before = level_sets_snapshot::of(c);

    level_sets_snapshot expected = before;
    if (kind == copy_kind::Channels) {
        for (int channel = first; channel <= last; ++channel)
            page->channelBox(channel - 1)->setCheckState(Qt::Checked);
        page->copyEnableBox->setChecked(true);
        // The distance is destination - first; for example, channels 4..9 to 6 give 2.
        page->relocationSpin->setValue(destination - first);
        page->groupCopyButton->click();
        // Relocation only moves levels within the current scene's row.
        const u32 levels = sceneLevel(u32(current - 1), 0);
        for (int channel = first; channel <= last; ++channel)
            *expected.at(levels + u32(destination + channel - first - 1)) = *before.at(levels + u32(channel - 1));
    } else {
        page->copyFrom->setValue(first);
        page->copyTo->setValue(last);
        page->copySceneButton->click();
        for (int source = first; source <= last; ++source) {
            const u32 from = u32(source - 1);
            // The 0-based destination. For the row 4..7 onto 2, source 4 lands on index 1, which
            // is scene 2.
            const u32 to = u32(destination + source - first - 1);
            const u32 levelsFrom = masks ? maskLevel(from, 0) : sceneLevel(from, 0);
            const u32 levelsTo = masks ? maskLevel(to, 0) : sceneLevel(to, 0);
            // The channels in use; those beyond stay.
            std::copy_n(before.at(levelsFrom), page->chnlsInUse, expected.at(levelsTo));
            // Fade-up, duration and fade-down; a mask keeps its own duration.
            const u32 timesFrom = masks ? maskTimes(from) : sceneTimes(from);
            const u32 timesTo = masks ? maskTimes(to) : sceneTimes(to);
            // The three 16-bit time words lie at byte offsets 0, 2 and 4. Word 1 is the duration,
            // which masks keep; the fourth word is never expected to change.
            for (u32 word : {0u, 1u, 2u}) {
                if (!(masks && word == 1))
                    std::copy_n(before.at(timesFrom + 2 * word), 2, expected.at(timesTo + 2 * word));
            }
            QStringList &descriptions = masks ? expected.maskDescs : expected.sceneDescs;
            descriptions[to] = (masks ? before.maskDescs : before.sceneDescs)[from];
        }
    }
    QCOMPARE(f->ui.messages.size(), 0);
    const level_sets_snapshot after = level_sets_snapshot::of(c);
    // firstDifference names the first byte or description that differs, so a failure says where.
    QVERIFY2(after == expected, qPrintable(after.firstDifference(expected)));
    if (!masks) {
        // Masks are not on the stage, so only scenes compare the simulated live engine's levels
        // with the current scene's stored bytes.
        const sim_live_engine &live = *f->bus.device(1).findEngine<sim_live_engine>();
        QCOMPARE(live.levels, after.image.mid(sceneLevel(u32(current - 1), 0), ChannelCount));
    }
}

void tst_scene_copying::rangesStayOrdered()
{
    markAll(*f->controller, false);
    makePage(false);
    // copyTo is set first so that raising copyFrom past it can be seen to drag it along.
    page->copyTo->setValue(5);
    page->copyFrom->setValue(9);
    // Raising the start raises the end's minimum to 9 and with it the end's value.
    QCOMPARE(page->copyTo->minimum(), 9);
    QCOMPARE(page->copyTo->value(), 9);
    QCOMPARE(page->sourceDescEdit->text(), QStringLiteral("scene 9"));
    page->copyFrom->setValue(3);
    // Lowering the start leaves the end where it is, since 9 still lies above the new minimum.
    QCOMPARE(page->copyTo->value(), 9);

    page->altFrom->setValue(20);
    // The other-file range keeps the same order between its start and end.
    QCOMPARE(page->altTo->value(), 20);
    // Without another configuration there is no description to show for it.
    QCOMPARE(page->sourceDescEdit->text(), QStringLiteral("scene 3"));
}

void tst_scene_copying::copyingTabShowsTheSource()
{
    makePage(true);
    // Mask 4 is index 3 in maskDescs.
    page->copyFrom->setValue(4);
    // The description is changed directly in the controller, behind the page's back.
    f->controller->maskDescs[3] = QStringLiteral("changed since");
    page->sceneTabs->setCurrentIndex(level_settings_page::GrouppedChannelsTab);
    // The source line stays empty while another tab is shown.
    QCOMPARE(page->sourceDescEdit->text(), QString());
    page->sceneTabs->setCurrentIndex(level_settings_page::CopyingTab);
    // Coming back to the Copying tab reads the stored description afresh.
    QCOMPARE(page->sourceDescEdit->text(), QStringLiteral("changed since"));
}

void tst_scene_copying::sourceLineFollowsClearsAndLoads_data()
{
    QTest::addColumn<bool>("masks");
    QTest::newRow("scenes") << false;
    QTest::newRow("masks") << true;
}

// The line under Copy shows the stored description of the range's first source after the
// refresh that follows each kind of clear and a file opened; one of another file follows
// that file, which the current configuration's clear leaves alone.
void tst_scene_copying::sourceLineFollowsClearsAndLoads()
{
    QFETCH(bool, masks);
    using c = controller_configuration_class;
    // The categories of the clear dialog, as it clears them.
    const std::pair<const char *, u32> clears[] = {
        {"All", c::ClearEverything},
        {"Scenes", c::ClearScenes | c::ClearSceneDescs},
        {"Programs", c::ClearPrograms | c::ClearChains | c::ClearProgramDescs},
        {"Chained Events", c::ClearChains},
        {"Descriptions", c::ClearSceneDescs | c::ClearProgramDescs | c::ClearMaskDescs | c::ClearAllDescs},
        {"Timers", c::ClearTimers},
        {"Inputs", c::ClearInputs},
        {"DMX Output", c::ClearDmxOutputs | c::ClearDmxOutEvents},
        {"Internal Events", c::ClearInternalEvents},
        {"Limits", c::ClearLimits},
        {"Delays", c::ClearDelays},
        {"Masks", c::ClearMasks | c::ClearMaskDescs},
        {"Sun", c::ClearSun},
    };
    const QString path = writeOtherFile(masks);
    kd620_controller_class &current = *f->controller;
    makePage(masks);
    page->sceneTabs->setCurrentIndex(level_settings_page::CopyingTab);
    page->copyFrom->setValue(3);
    // Read anew each time, so it gives whatever the last clear left in number 3's description.
    auto stored = [&current, masks] { return stateOf(current, masks, 2).description; };
    for (const auto &[name, bits] : clears) {
        // Re-marking before each clear gives every category a filled description to start from.
        markAll(current, masks);
        page->refresh();
        QCOMPARE(page->sourceDescEdit->text(), stored());
        current.ClearConfig(bits);
        page->refresh();
        QVERIFY2(page->sourceDescEdit->text() == stored(), name);
    }
    // A return of 0 means the read succeeded; the file's number 3 carries salt 500, so it reads "…
    // 503".
    QVERIFY(current.read_confDataFromFile(path) == 0);
    page->refresh();
    QCOMPARE(page->sourceDescEdit->text(), QStringLiteral("%1 503").arg(masks ? "mask" : "scene"));

    // The range of the other file changed last: its description stays.
    page->altFileEdit->setText(path);
    page->altOpenButton->click();
    // Changing the other file's start makes its description the one shown: number 6 with salt 500
    // is "… 506".
    page->altFrom->setValue(6);
    // Clearing the current configuration leaves the opened other one untouched.
    current.ClearConfig(c::ClearEverything);
    page->refresh();
    QCOMPARE(page->sourceDescEdit->text(), QStringLiteral("%1 506").arg(masks ? "mask" : "scene"));
}

void tst_scene_copying::anotherConfiguration_data()
{
    QTest::addColumn<bool>("masks");
    QTest::newRow("scenes") << false;
    QTest::newRow("masks") << true;
}

// A file written by our writer, opened and copied from: the window goes on editing (and
// naming) the configuration it started with.
void tst_scene_copying::anotherConfiguration()
{
    QFETCH(bool, masks);
    const QString path = writeOtherFile(masks);
    kd620_controller_class *current = f->controller.get();
    markAll(*current, masks);
    makePage(masks);
    // The start is set before opening, so the source line can show the other file's number 2 once
    // it is loaded.
    page->altFrom->setValue(2);
    page->altFileEdit->setText(path);
    page->altOpenButton->click();

    QVERIFY(page->tmpDev);
    QVERIFY(page->tmpDev != current);
    // currentController still names the fixture's controller, so the temporary object never
    // becomes the edited one.
    QCOMPARE(currentController, current);
    QVERIFY(page->altCopyButton->isEnabled());
    QCOMPARE(f->window.temporaryReleases, 1);
    QCOMPARE(f->ui.messageTexts(), QStringList({"Data read from file\n    successful!"}));
    QCOMPARE(f->ui.windowTitles, QStringList());
    // After opening, altTo's minimum follows altFrom at 2.
    QCOMPARE(page->altTo->minimum(), 2);
    QCOMPARE(page->sourceDescEdit->text(), masks ? QStringLiteral("mask 502") : QStringLiteral("scene 502"));

    // Row 4 makes number 5 the first destination; with altTo 3, other numbers 2 and 3 go to 5 and
    // 6.
    page->sceneTable->setCurrentCell(4, 0);
    page->altTo->setValue(3);
    page->altCopyButton->click();
    QCOMPARE(stateOf(*current, masks, 4).description, QStringLiteral("%1 502").arg(masks ? "mask" : "scene"));
    QCOMPARE(stateOf(*current, masks, 5).levels.left(64), stateOf(*page->tmpDev, masks, 2).levels.left(64));
    QCOMPARE(stateOf(*current, masks, 6).description, QStringLiteral("%1 7").arg(masks ? "mask" : "scene"));
    // Other number 3 had fade-up 2 + 500 = 502, and now it sits at 0-based index 5.
    QCOMPARE(stateOf(*current, masks, 5).times.fadeUp, u16(502));
    // The other configuration is untouched by the copy; the current one kept its own other
    // numbers.
    QCOMPARE(stateOf(*page->tmpDev, masks, 4).description, QStringLiteral("%1 505").arg(masks ? "mask" : "scene"));

    // Release: nothing to copy, the file name stays; Open reads it again into a new object.
    page->altReleaseButton->click();
    QVERIFY(!page->tmpDev);
    QVERIFY(!page->altCopyButton->isEnabled());
    QCOMPARE(page->altFileEdit->text(), path);
    page->altOpenButton->click();
    QVERIFY(page->tmpDev);
    QVERIFY(page->altCopyButton->isEnabled());
    QCOMPARE(currentController, current);
}

// A file that cannot be read: the reader says why, once; nothing is left to copy from, not
// even the file read before.
void tst_scene_copying::failedOpenLeavesNothingToCopy()
{
    const QString path = writeOtherFile(false);
    makePage(false);
    page->altFileEdit->setText(path);
    page->altOpenButton->click();
    QVERIFY(page->altCopyButton->isEnabled());
    // Drops the first open's success message, so only the failure's message is counted.
    f->ui.clear();

    page->altFileEdit->setText(dir.filePath(QStringLiteral("missing.cfg625")));
    page->altOpenButton->click();
    QCOMPARE(f->ui.messages.size(), 1);
    QCOMPARE(f->ui.messages.first().icon, message_icon::Critical);
    QCOMPARE(f->ui.messages.first().text, QStringLiteral("Data read from file\n       failed!\n\nFile corrupted."));
    QCOMPARE(f->ui.windowTitles, QStringList());
    // The failed read also dropped the configuration read before, so nothing is left to copy from.
    QVERIFY(!page->tmpDev);
    QVERIFY(!page->altCopyButton->isEnabled());
    const QByteArray before(reinterpret_cast<const char *>(f->image()), int(ImageSize));
    // Called directly, bypassing the disabled button, to show that copying without another
    // configuration writes nothing.
    page->copyAltScene();
    QVERIFY(before == QByteArray(reinterpret_cast<const char *>(f->image()), int(ImageSize)));
}

void tst_scene_copying::browse_data()
{
    QTest::addColumn<bool>("masks");
    QTest::addColumn<QString>("filter");
    QTest::newRow("scenes") << false << "Varidex 620 project/config files (*.kdg;*.cfg;*.cfg620);;All files (*)";
    QTest::newRow("masks") << true << "Varidex 620 project/config files (*.kdg;*.cfg);;All files (*)";
}

void tst_scene_copying::browse()
{
    QFETCH(bool, masks);
    QFETCH(QString, filter);
    const QString path = writeOtherFile(masks);
    makePage(masks);

    // Cancelled: nothing read.
    page->altBrowseButton->click();
    QCOMPARE(f->ui.fileCaptions, QStringList({"Choose a project description file for Kd620 controller"}));
    QCOMPARE(f->ui.openFileDirs, QStringList({"./"}));
    QCOMPARE(f->ui.openFileFilters, QStringList({filter}));
    QVERIFY(!page->tmpDev);
    QCOMPARE(page->altFileEdit->text(), QString());

    // The queued answer is what the next open dialog returns.
    f->ui.fileAnswers.enqueue(path);
    page->altBrowseButton->click();
    QCOMPARE(page->altFileEdit->text(), path);
    QVERIFY(page->tmpDev);
    QVERIFY(page->altCopyButton->isEnabled());
    // The next dialog starts at the file chosen.
    page->altBrowseButton->click();
    // The dialog after a successful choice starts at the chosen file, not at "./".
    QCOMPARE(f->ui.openFileDirs.last(), path);
    QVERIFY(page->tmpDev);
}

void tst_scene_copying::clearedOtherConfiguration()
{
    const QString path = writeOtherFile(false);
    makePage(false);
    page->altFileEdit->setText(path);
    page->altOpenButton->click();
    QVERIFY(!page->sourceDescEdit->text().isEmpty());
    kd620_controller_class *other = page->tmpDev;
    // clrCfg clears the temporary configuration in place: the same object stays, emptied.
    page->clrCfg();
    QCOMPARE(page->tmpDev, other);
    QVERIFY(!page->altCopyButton->isEnabled());
    QCOMPARE(page->sourceDescEdit->text(), QString());
    QCOMPARE(other->sceneDescs[1], QString());
    // Before the clear this byte was markLevel(501, 0) = 3508 & 0xFF = 180, so 0 proves it was
    // cleared.
    QCOMPARE(other->confData[sceneLevel(1, 0)], u8(0));
}

// The page owns its other configuration: it goes with the page (a rebuilt window keeps none).
void tst_scene_copying::pageTakesItsConfigurationAlong()
{
    const QString path = writeOtherFile(true);
    makePage(true);
    page->altFileEdit->setText(path);
    page->altOpenButton->click();
    // QPointer notices when the temporary controller object is deleted.
    QPointer<kd620_controller_class> other = page->tmpDev;
    QVERIFY(other);
    page = nullptr;
    // Deleting the tab page deletes the page, and the page deletes its temporary configuration
    // with it.
    f->tabPage.reset();
    QVERIFY(other.isNull());
    QCOMPARE(currentController, f->controller.get());
}

void tst_scene_copying::relocation_data()
{
    QTest::addColumn<bool>("masks");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QList<int>>("checked");        // 1-based
    // Each pair {a, b} means channel a ends with the level channel b had before.
    QTest::addColumn<QList<QList<int>>>("expected");  // {channel, the old level of channel}

    // A channel that receives a level in the run passes on the one it had before.
    QTest::newRow("1 and 2 by 1") << false << 64 << 1 << QList<int>{1, 2} << QList<QList<int>>{{2, 1}, {3, 2}};
    // With 24 channels, channel 4 moves 20 onto 24, while channel 5 would land on 25, beyond the
    // count, so 25 keeps its own level.
    QTest::newRow("beyond the count stays") << false << 24 << 20 << QList<int>{4, 5}
                                            << QList<QList<int>>{{24, 4}, {25, 25}};
    // Channel 2 is not checked, so it keeps its own level.
    QTest::newRow("masks") << true << 64 << 10 << QList<int>{1, 30} << QList<QList<int>>{{11, 1}, {40, 30}, {2, 2}};
}

void tst_scene_copying::relocation()
{
    QFETCH(bool, masks);
    QFETCH(int, channels);
    QFETCH(int, distance);
    QFETCH(QList<int>, checked);
    QFETCH(QList<QList<int>>, expected);
    markAll(*f->controller, masks);
    makePage(masks);
    page->limitChnls(channels);
    // Row 6 makes number 7 the one whose channels move.
    page->sceneTable->setCurrentCell(6, 0);
    for (int channel : checked)
        page->channelBox(channel - 1)->setCheckState(Qt::Checked);
    page->copyEnableBox->setChecked(true);
    page->relocationSpin->setValue(distance);
    page->groupCopyButton->click();
    const u32 levels = masks ? maskLevel(6, 0) : sceneLevel(6, 0);
    for (const QList<int> &pair : expected)
        QCOMPARE(int(f->image()[levels + u32(pair[0] - 1)]), int(markLevel(6, pair[1] - 1)));
    // Only the current number changed, and a strip showing a copied channel moved.
    QCOMPARE(int(f->image()[(masks ? maskLevel(5, 0) : sceneLevel(5, 0)) + u32(expected[0][0] - 1)]),
             int(markLevel(5, expected[0][0] - 1)));
    // Strip 0 shows the stored first channel of the current number.
    QCOMPARE(page->sliders->strips[0]->slider->value(), int(f->image()[levels]));
}

void tst_scene_copying::enableBoxesExcludeEachOther()
{
    makePage(false);
    // The value box and the copy box exclude each other; checking one unchecks the other.
    page->valueEnableBox->setChecked(true);
    page->copyEnableBox->setChecked(true);
    QVERIFY(!page->valueEnableBox->isChecked());
    QVERIFY(!page->valueStrip->slider->isEnabled());
    QVERIFY(page->groupCopyButton->isEnabled());
    page->valueEnableBox->setChecked(true);
    QVERIFY(!page->copyEnableBox->isChecked());
    QVERIFY(!page->groupCopyButton->isEnabled());
    QVERIFY(!page->relocationSpin->isEnabled());
    QVERIFY(page->valueStrip->slider->isEnabled());
    // Unchecking the value box does not bring the copy box back.
    page->valueEnableBox->setChecked(false);
    QVERIFY(!page->copyEnableBox->isChecked());
}

// In the window, opening a file on the mask page releases the scene page's, and the
// configuration saved afterwards is still the one the window started with.
void tst_scene_copying::oneTemporaryConfigurationInTheWindow()
{
    const QString path = writeOtherFile(false);
    // The page fixture goes first, so only the window fixture's objects exist during this test.
    page = nullptr;
    f.reset();
    auto w = std::make_unique<main_window_fixture>();
    // A marker that must survive into the saved file, showing which configuration was written.
    w->controller->sceneDescs[0] = QStringLiteral("our own");
    ascene_settings_widget *scenes = w->window->scenePage;
    amask_settings_widget *masks = w->window->maskPage;
    scenes->altFileEdit->setText(path);
    scenes->altOpenButton->click();
    QVERIFY(scenes->tmpDev);
    QVERIFY(scenes->altCopyButton->isEnabled());

    masks->altFileEdit->setText(path);
    masks->altOpenButton->click();
    QVERIFY(!scenes->tmpDev);
    QVERIFY(!scenes->altCopyButton->isEnabled());
    QVERIFY(masks->tmpDev);
    QVERIFY(masks->altCopyButton->isEnabled());
    QCOMPARE(currentController, w->controller.get());

    // A save made after both opens must come from the window's own controller.
    const QString saved = dir.filePath(QStringLiteral("saved.cfg625"));
    w->controller->write_confDataToFile(saved, false);
    kd620_controller_class reread;
    QCOMPARE(reread.read_confDataFromFile(saved), 0);
    QCOMPARE(reread.sceneDescs[0], QStringLiteral("our own"));
    const QStringList problems = main_window_fixture::tearDown(w);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // A new page fixture is built so that cleanup has one to tear down.
    f = std::make_unique<page_fixture>();
}

QTEST_MAIN(tst_scene_copying)
#include "tst_scene_copying.moc"
