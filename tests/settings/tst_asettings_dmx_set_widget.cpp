/*
 * A Qt Test suite that drives the DMX output channel editor against the memory image held by
 * page_fixture. Each test gets a fresh fixture and editor, and teardown fails the test if the
 * fixture reports problems. The helpers read and write the four per-channel bytes (minimal,
 * maximal, hysteresis DOWN and UP) and the 0-based event range words straight in the image. A test
 * sets up stored state, loads it through selectChannel or loadChannel or drives the widgets, then
 * compares what the boxes show with what the image holds. Signal spies check the editor's
 * notifications, and the key-typing tests first show the page active so the boxes can take focus.
 */
#include "link/kd620_controller_class.h"
#include "model/dmx_out_channel_settings.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "settings/asettings_dmx_set_widget.h"
#include "tests/support/page_fixture.h"
#include "tests/support/window_activation.h"
#include "widgets/stored_value_spin_box.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The DMX output channel editor: what a stored channel loads as (with its repairs), the
// characteristic and its levels, the limits the boxes put on each other, the events range
// with what it tells the window, and the mark between frames.
class tst_asettings_dmx_set_widget : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The fixture comes first because the editor is parented to its tab page, which owns the
        // editor through Qt's parent-child deletion; the test keeps only a raw pointer.
        f = std::make_unique<page_fixture>();
        editor = new asettings_dmx_set_widget(f->tabPage.get());
    }
    void cleanup()
    {
        // The raw pointer is dropped before teardown so nothing here reaches the editor once the
        // fixture is gone.
        editor = nullptr;
        const QStringList problems = page_fixture::tearDown(f);
        // Teardown returns a list of problems; any entry fails the test, with all entries shown
        // one per line.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // QtTest runs these private slots in declaration order, calling init before and cleanup after
    // each one, and each _data slot supplies the rows for the slot of the same name without the
    // suffix.
    void form();
    void clearedChannelLoadsAsLinear();
    void loadingRepairsAndShows_data();
    void loadingRepairsAndShows();
    void characteristicEdits();
    void levelsBeyondTheRangesStepFromTheShown();
    void valuesLimitEachOther();
    void limitsOfTheChannelShownBeforeDoNotStick();
    void selectingBeyondTheChannelsKeepsTheChannel();
    void eventsGenerationOnAndOff();
    void storedRangeLoadsWithoutChanges();
    void rangeFromAFileEndsWithinTheChannels();
    void fromAndToFollowEachOther();
    void typedRangeTakenWhenComplete_data();
    void typedRangeTakenWhenComplete();
    void markBetweenFrames_data();
    void markBetweenFrames();
    void typedMarkBetweenFramesShowsWhatIsStored_data();
    void typedMarkBetweenFramesShowsWhatIsStored();

private:
    std::unique_ptr<page_fixture> f;
    asettings_dmx_set_widget *editor = nullptr;

    u8 *image() { return f->image(); }
    // The list order is minimal, maximal, DOWN, UP, which is the same order as the data tables'
    // byte columns.
    QList<int> storedBytes(u32 channel)
    {
        const dmx_out_channel_settings s = dmx_out_channel_settings::read(image(), channel);
        return {s.minimal, s.maximal, s.hysteresisDown, s.hysteresisUp};
    }
    // Needs at least four entries, each cut to a byte; the editor sees the write only on its next
    // selectChannel or loadChannel.
    void storeBytes(u32 channel, const QList<int> &bytes)
    {
        dmx_out_channel_settings s;
        s.minimal = u8(bytes[0]);
        s.maximal = u8(bytes[1]);
        s.hysteresisDown = u8(bytes[2]);
        s.hysteresisUp = u8(bytes[3]);
        s.write(image(), channel);
    }
    QString characteristic() const
    {
        // Buttons are checked Triggered first, then Non-linear, then Linear; "none" means no
        // button is checked.
        if (editor->radioButtonTriggered->isChecked())
            return QStringLiteral("Triggered");
        if (editor->radioButtonNonLinear->isChecked())
            return QStringLiteral("Non-linear");
        return editor->radioButtonLinear->isChecked() ? QStringLiteral("Linear") : QStringLiteral("none");
    }
    static QList<int> range(const QSpinBox *box) { return {box->minimum(), box->maximum()}; }
    // The events range as stored, 1-based.
    QList<int> storedEventRange()
    {
        // Adding 1 turns the stored words into the boxes' numbering, so words 4 and 20 read back
        // as {5, 21}.
        return {readU16(image(), image_layout::DmxEventFirstChannel) + 1,
                readU16(image(), image_layout::DmxEventLastChannel) + 1};
    }
};

void tst_asettings_dmx_set_widget::form()
{
    QCOMPARE(editor->objectName(), QStringLiteral("dmxOutputSet"));
    // The form's designed size and group geometries are pinned here, so moving a widget in the
    // form fails this test.
    QCOMPARE(editor->size(), QSize(392, 412));
    QCOMPARE(editor->groupBoxTriggered->geometry(), QRect(140, 0, 251, 81));
    QCOMPARE(editor->gbEvGen->geometry(), QRect(0, 260, 251, 81));
    QCOMPARE(editor->gbMbft->geometry(), QRect(0, 350, 251, 51));
    QCOMPARE(editor->sbMbft->geometry(), QRect(140, 20, 101, 22));
    QVERIFY(editor->gbEvGen->isCheckable());
    QCOMPARE(editor->limitLabel->text(), QStringLiteral("Output Channels Limit "));
    QCOMPARE(editor->lbMbft->text(), QStringLiteral("Set MBFT to"));
    QCOMPARE(range(editor->sbFromCh), QList<int>({1, 64}));
    QCOMPARE(range(editor->sbToCh), QList<int>({1, 64}));
    // The output channel limit starts at its top value of 64 and cannot go below 24.
    QCOMPARE(range(editor->spinChnlMax), QList<int>({24, 64}));
    QCOMPARE(editor->spinChnlMax->value(), 64);
    QCOMPARE(range(editor->sbMbft), QList<int>({8, 100}));
    // The MBFT box runs from 8 to 100 in steps of 2, and its suffix carries the micro sign.
    QCOMPARE(editor->sbMbft->singleStep(), 2);
    QCOMPARE(editor->sbMbft->suffix(), QString::fromUtf8(" \u00b5s"));
    // Before any channel is selected, the current channel is 0.
    QCOMPARE(editor->currentChnl, 0);
    // Built, nothing is loaded: the form's Non-linear, and the Triggered group closed.
    QVERIFY(editor->radioButtonNonLinear->isChecked());
    QVERIFY(!editor->groupBoxTriggered->isEnabled());
}

void tst_asettings_dmx_set_widget::clearedChannelLoadsAsLinear()
{
    // The spy is set up before loading, so it counts changed signals emitted by the load itself.
    QSignalSpy changed(editor, &asettings_dmx_set_widget::changed);
    editor->selectChannel(0);
    QCOMPARE(characteristic(), QStringLiteral("Linear"));
    QCOMPARE(editor->spinBoxMin->value(), 0);
    QCOMPARE(editor->spinBoxMax->value(), 255);
    // A hysteresis box that holds no level shows a single space.
    QCOMPARE(editor->spinBoxHDown->text(), QStringLiteral(" "));
    QCOMPARE(editor->spinBoxHUp->text(), QStringLiteral(" "));
    QVERIFY(!editor->groupBoxTriggered->isEnabled());
    // Whatever the fixture's fresh image held for channel 0, loading leaves the Linear record {0,
    // 255, 255, 255} stored and emits changed.
    QCOMPARE(storedBytes(0), QList<int>({0, 255, 255, 255}));
    QVERIFY(!changed.isEmpty());
    // The cleared configuration's common settings: events off, 20 µs.
    QVERIFY(!editor->gbEvGen->isChecked());
    QCOMPARE(editor->sbMbft->value(), 20);
}

void tst_asettings_dmx_set_widget::loadingRepairsAndShows_data()
{
    // Each row gives the bytes stored before loading, the characteristic shown, the values shown,
    // and the bytes stored once loading has repaired them.
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QString>("shownAs");
    QTest::addColumn<QList<int>>("shown");  // min, max, and DOWN, UP when triggered
    QTest::addColumn<QList<int>>("storedAfter");

    // Minimal not below maximal is reset to the full 0..255, and the hysteresis bytes are kept.
    QTest::newRow("minimal above maximal") << QList<int>{200, 100, 255, 255} << "Linear" << QList<int>{0, 255}
                                           << QList<int>{0, 255, 255, 255};
    // Equality counts as a bad pair too; with DOWN 255 and UP 0 the channel stays Non-linear.
    QTest::newRow("minimal equals maximal") << QList<int>{7, 7, 255, 0} << "Non-linear" << QList<int>{0, 255}
                                            << QList<int>{0, 255, 255, 0};
    // DOWN not below UP is no triggered pair, so it shows as Linear and is rewritten as 255, 255,
    // while minimal 10 and maximal 20 stay.
    QTest::newRow("DOWN 120 above UP 80") << QList<int>{10, 20, 120, 80} << "Linear" << QList<int>{10, 20}
                                          << QList<int>{10, 20, 255, 255};
    QTest::newRow("DOWN equals UP") << QList<int>{10, 20, 90, 90} << "Linear" << QList<int>{10, 20}
                                    << QList<int>{10, 20, 255, 255};
    // With DOWN 255, any UP other than 0 shows as Linear, but the bytes are left as stored.
    QTest::newRow("any non-zero characteristic") << QList<int>{0, 255, 255, 100} << "Linear" << QList<int>{0, 255}
                                                 << QList<int>{0, 255, 255, 100};
    QTest::newRow("non-linear") << QList<int>{3, 250, 255, 0} << "Non-linear" << QList<int>{3, 250}
                                << QList<int>{3, 250, 255, 0};
    // DOWN below UP makes a triggered channel, and both levels show in the enabled group.
    QTest::newRow("triggered") << QList<int>{0, 255, 150, 180} << "Triggered" << QList<int>{0, 255, 150, 180}
                               << QList<int>{0, 255, 150, 180};
    // Levels past the set-up's 199 and 51 still show as stored.
    QTest::newRow("triggered high") << QList<int>{0, 255, 250, 254} << "Triggered" << QList<int>{0, 255, 250, 254}
                                    << QList<int>{0, 255, 250, 254};
    QTest::newRow("triggered low") << QList<int>{0, 255, 1, 2} << "Triggered" << QList<int>{0, 255, 1, 2}
                                   << QList<int>{0, 255, 1, 2};
    // Outside the boxes' ranges: shown as stored (marked), and stored unchanged.
    QTest::newRow("triggered 0 and 255") << QList<int>{0, 255, 0, 255} << "Triggered" << QList<int>{0, 255, 0, 255}
                                         << QList<int>{0, 255, 0, 255};
}

void tst_asettings_dmx_set_widget::loadingRepairsAndShows()
{
    QFETCH(QList<int>, stored);
    QFETCH(QString, shownAs);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, storedAfter);
    storeBytes(9, stored);
    // Channel 10 is filled with distinct bytes, so any write past channel 9's record shows up in
    // the last checks.
    storeBytes(10, {1, 2, 3, 4});
    editor->selectChannel(9);
    QCOMPARE(editor->currentChnl, 9);
    QCOMPARE(characteristic(), shownAs);
    QList<int> values = {editor->spinBoxMin->value(), editor->spinBoxMax->value()};
    // Only a triggered channel has levels to compare; otherwise each box shows one space, so the
    // joined text is two spaces.
    if (shownAs == QLatin1String("Triggered"))
        values << editor->spinBoxHDown->value() << editor->spinBoxHUp->value();
    else
        QCOMPARE(editor->spinBoxHDown->text() + editor->spinBoxHUp->text(), QStringLiteral("  "));
    QCOMPARE(values, shown);
    QCOMPARE(storedBytes(9), storedAfter);
    // The Triggered group is enabled exactly when the channel loads as triggered.
    QCOMPARE(editor->groupBoxTriggered->isEnabled(), shownAs == QLatin1String("Triggered"));
    // Only the channel shown is touched.
    QCOMPARE(storedBytes(10), QList<int>({1, 2, 3, 4}));
    // Loading it again changes nothing more.
    editor->loadChannel();
    QCOMPARE(storedBytes(9), storedAfter);
}

// DOWN 0 and UP 255 are shown as stored and marked, and a step of the arrows goes on from
// them into the ranges; then the boxes limit each other as ever, and the marks are gone.
// Another triggered channel shown after them shows its own levels unmarked.
void tst_asettings_dmx_set_widget::levelsBeyondTheRangesStepFromTheShown()
{
    // Channel 3 holds levels outside the boxes' ranges, and channel 5 holds an ordinary triggered
    // pair.
    storeBytes(3, {0, 255, 0, 255});
    storeBytes(5, {0, 255, 30, 40});
    editor->selectChannel(3);
    QVERIFY(editor->spinBoxHDown->showsValueOutsideRange());
    QVERIFY(editor->spinBoxHUp->showsValueOutsideRange());
    QCOMPARE(editor->spinBoxHDown->text(), QStringLiteral("0"));
    QCOMPARE(editor->spinBoxHUp->text(), QStringLiteral("255"));
    // The out-of-range mark is the box's warning base colour.
    QCOMPARE(editor->spinBoxHUp->palette().color(QPalette::Base), stored_value_spin_box::warningColour());

    // One Up arrow from the shown 0 stores DOWN 1 at once, and one Down arrow from 255 stores UP
    // 254.
    QTest::keyClick(editor->spinBoxHDown, Qt::Key_Up);
    QCOMPARE(storedBytes(3), QList<int>({0, 255, 1, 255}));
    QTest::keyClick(editor->spinBoxHUp, Qt::Key_Down);
    QCOMPARE(storedBytes(3), QList<int>({0, 255, 1, 254}));
    QVERIFY(!editor->spinBoxHDown->showsValueOutsideRange());
    QVERIFY(!editor->spinBoxHUp->showsValueOutsideRange());
    // Once both levels are in range, each box is bound by the other: DOWN goes up to 253, one
    // below UP 254, and UP goes down to 2, one above DOWN 1.
    QCOMPARE(range(editor->spinBoxHDown), QList<int>({1, 253}));
    QCOMPARE(range(editor->spinBoxHUp), QList<int>({2, 254}));

    // The marked pair is restored and shown again, so that switching to channel 5 must clear the
    // marks.
    storeBytes(3, {0, 255, 0, 255});
    editor->selectChannel(3);
    editor->selectChannel(5);
    QCOMPARE(editor->spinBoxHDown->value(), 30);
    QCOMPARE(editor->spinBoxHUp->value(), 40);
    QVERIFY(!editor->spinBoxHDown->showsValueOutsideRange());
    QVERIFY(!editor->spinBoxHUp->showsValueOutsideRange());
    // UP's minimum follows channel 5's DOWN of 30, so it is 31, not a value left over from channel
    // 3.
    QCOMPARE(range(editor->spinBoxHUp), QList<int>({31, 254}));
    // Leaving channel 3 writes nothing back to it.
    QCOMPARE(storedBytes(3), QList<int>({0, 255, 0, 255}));
}

void tst_asettings_dmx_set_widget::characteristicEdits()
{
    editor->selectChannel(4);
    QSignalSpy changed(editor, &asettings_dmx_set_widget::changed);

    // Clicking Triggered seeds DOWN 50 and UP 200, stores them and enables the group.
    editor->radioButtonTriggered->click();
    QCOMPARE(storedBytes(4), QList<int>({0, 255, 50, 200}));
    QVERIFY(editor->groupBoxTriggered->isEnabled());
    QCOMPARE(editor->spinBoxHDown->value(), 50);
    QCOMPARE(editor->spinBoxHUp->value(), 200);
    QVERIFY(!changed.isEmpty());

    editor->spinBoxHDown->setValue(120);
    // DOWN 120 raises UP's minimum to 121, while UP's maximum stays 254.
    QCOMPARE(range(editor->spinBoxHUp), QList<int>({121, 254}));
    editor->spinBoxHUp->setValue(254);
    // With UP at 254, DOWN's maximum is 253, one below it.
    QCOMPARE(range(editor->spinBoxHDown), QList<int>({1, 253}));
    QCOMPARE(storedBytes(4), QList<int>({0, 255, 120, 254}));

    // Linear writes 255, 255 and Non-linear writes 255, 0; minimal and maximal are not touched.
    editor->radioButtonLinear->click();
    QCOMPARE(storedBytes(4), QList<int>({0, 255, 255, 255}));
    QVERIFY(!editor->groupBoxTriggered->isEnabled());
    editor->radioButtonNonLinear->click();
    QCOMPARE(storedBytes(4), QList<int>({0, 255, 255, 0}));
    QCOMPARE(editor->spinBoxHDown->text() + editor->spinBoxHUp->text(), QStringLiteral("  "));

    // Triggered again starts from its first levels.
    editor->radioButtonTriggered->click();
    QCOMPARE(storedBytes(4), QList<int>({0, 255, 50, 200}));
}

void tst_asettings_dmx_set_widget::valuesLimitEachOther()
{
    editor->selectChannel(2);
    // Minimal 40 lifts maximal's minimum to 41, and maximal 41 then caps minimal at 40.
    editor->spinBoxMin->setValue(40);
    QCOMPARE(range(editor->spinBoxMax), QList<int>({41, 255}));
    editor->spinBoxMax->setValue(41);
    QCOMPARE(range(editor->spinBoxMin), QList<int>({0, 40}));
    QCOMPARE(storedBytes(2), QList<int>({40, 41, 255, 255}));
    // The box's own limit holds against a typed value.
    editor->spinBoxMax->setValue(10);
    QCOMPARE(storedBytes(2), QList<int>({40, 41, 255, 255}));
}

void tst_asettings_dmx_set_widget::limitsOfTheChannelShownBeforeDoNotStick()
{
    storeBytes(1, {0, 100, 50, 100});
    storeBytes(2, {150, 200, 150, 180});
    // Channel 1's maximal 100 and UP 100 cap minimal and DOWN at 99.
    editor->selectChannel(1);
    QCOMPARE(editor->spinBoxMin->maximum(), 99);
    QCOMPARE(editor->spinBoxHDown->maximum(), 99);
    // Channel 2's 150s are above those caps; they show as stored only if the editor clears the
    // caps before loading the new values.
    editor->selectChannel(2);
    QCOMPARE(QList<int>({editor->spinBoxMin->value(), editor->spinBoxMax->value(), editor->spinBoxHDown->value(),
                         editor->spinBoxHUp->value()}),
             QList<int>({150, 200, 150, 180}));
    QCOMPARE(storedBytes(1), QList<int>({0, 100, 50, 100}));
    QCOMPARE(storedBytes(2), QList<int>({150, 200, 150, 180}));
}

void tst_asettings_dmx_set_widget::selectingBeyondTheChannelsKeepsTheChannel()
{
    // Channel 511 is the last one the editor accepts; selecting 512 is ignored, and the current
    // channel and its display stay.
    storeBytes(511, {1, 2, 255, 0});
    editor->selectChannel(511);
    editor->selectChannel(512);
    QCOMPARE(editor->currentChnl, 511);
    QCOMPARE(editor->spinBoxMax->value(), 2);
    QCOMPARE(characteristic(), QStringLiteral("Non-linear"));
}

void tst_asettings_dmx_set_widget::eventsGenerationOnAndOff()
{
    editor->selectChannel(0);
    QSignalSpy events(editor, &asettings_dmx_set_widget::dmxOutEventsChanged);
    // The last-channel word gets an arbitrary value, so the test shows that ticking the group
    // overwrites it.
    writeU16(image(), image_layout::DmxEventLastChannel, 0x1234);

    // The user ticks the group: from off, channel 64 alone.
    editor->gbEvGen->setChecked(true);
    // Ticking the group from off stores 63 in both words, and the signal reports that as 1-based
    // channel 64 for both ends.
    QCOMPARE(readU16(image(), image_layout::DmxEventFirstChannel), u16(63));
    QCOMPARE(readU16(image(), image_layout::DmxEventLastChannel), u16(63));
    QCOMPARE(editor->sbFromCh->value(), 64);
    QCOMPARE(editor->sbToCh->value(), 64);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.takeFirst(), QVariantList({true, 64, 64}));

    editor->gbEvGen->setChecked(false);
    // Unticking writes 0xFFFF to the first word only; the last word keeps 63, and the signal
    // reports false with 65 and 64.
    QCOMPARE(readU16(image(), image_layout::DmxEventFirstChannel), u16(0xFFFF));
    QCOMPARE(readU16(image(), image_layout::DmxEventLastChannel), u16(63));
    QCOMPARE(events.takeFirst(), QVariantList({false, 65, 64}));

    // Switched on again with a stored range (as the window does after a read): that range.
    writeU16(image(), image_layout::DmxEventFirstChannel, 4);
    writeU16(image(), image_layout::DmxEventLastChannel, 20);
    editor->eventGenEnable(true);
    QCOMPARE(events.takeFirst(), QVariantList({true, 5, 21}));
    QCOMPARE(editor->sbFromCh->value(), 5);
    QCOMPARE(editor->sbToCh->value(), 21);
    QCOMPARE(readU16(image(), image_layout::DmxEventFirstChannel), u16(4));
    QCOMPARE(readU16(image(), image_layout::DmxEventLastChannel), u16(20));
    // The check box is left to the next load.
    QVERIFY(!editor->gbEvGen->isChecked());
    editor->loadChannel();
    QVERIFY(editor->gbEvGen->isChecked());
}

void tst_asettings_dmx_set_widget::storedRangeLoadsWithoutChanges()
{
    QSignalSpy tab(editor, &asettings_dmx_set_widget::dmxOutTabEnabled);
    QSignalSpy events(editor, &asettings_dmx_set_widget::dmxOutEventsChanged);
    QSignalSpy range(editor, &asettings_dmx_set_widget::dmxOutRangeChanged);
    // Both words are above the boxes' 1..64 range.
    writeU16(image(), image_layout::DmxEventFirstChannel, 100);
    writeU16(image(), image_layout::DmxEventLastChannel, 300);
    editor->loadChannel();
    QVERIFY(editor->gbEvGen->isChecked());
    // Above the boxes' range they show 64, and the words stay.
    QCOMPARE(editor->sbFromCh->value(), 64);
    QCOMPARE(editor->sbToCh->value(), 64);
    QCOMPARE(readU16(image(), image_layout::DmxEventFirstChannel), u16(100));
    QCOMPARE(readU16(image(), image_layout::DmxEventLastChannel), u16(300));
    // Loading reports only whether the events tab is enabled; it emits neither the events signal
    // nor the range signal.
    QCOMPARE(tab.takeLast(), QVariantList{true});
    QVERIFY(events.isEmpty());
    QVERIFY(range.isEmpty());

    // A first word of 512 loads as events off, and the word is kept.
    writeU16(image(), image_layout::DmxEventFirstChannel, 512);
    editor->loadChannel();
    QVERIFY(!editor->gbEvGen->isChecked());
    QCOMPARE(tab.takeLast(), QVariantList{false});
    QVERIFY(events.isEmpty());
    QCOMPARE(readU16(image(), image_layout::DmxEventFirstChannel), u16(512));
}

void tst_asettings_dmx_set_widget::rangeFromAFileEndsWithinTheChannels()
{
    // A last channel past the DMX output channels would name events beyond their range.
    QSignalSpy events(editor, &asettings_dmx_set_widget::dmxOutEventsChanged);
    // For each last word tried, the report ends at channel 512 and the stored word stays
    // unchanged.
    for (u16 last : {u16(0xFFFF), u16(512), u16(511)}) {
        writeU16(image(), image_layout::DmxEventFirstChannel, 0);
        writeU16(image(), image_layout::DmxEventLastChannel, last);
        editor->eventGenEnable(true);
        QCOMPARE(events.takeLast(), QVariantList({true, 1, 512}));
        QCOMPARE(readU16(image(), image_layout::DmxEventLastChannel), last);
    }
}

void tst_asettings_dmx_set_widget::fromAndToFollowEachOther()
{
    // The stored range is loaded as 1..20 before the spies start.
    writeU16(image(), image_layout::DmxEventFirstChannel, 0);
    writeU16(image(), image_layout::DmxEventLastChannel, 19);
    editor->loadChannel();
    QSignalSpy range(editor, &asettings_dmx_set_widget::dmxOutRangeChanged);
    QSignalSpy events(editor, &asettings_dmx_set_widget::dmxOutEventsChanged);

    // From 30 is past To 20, so To is pushed to 30; both words become 29 and the range signal
    // reports 30, 30.
    editor->sbFromCh->setValue(30);
    QCOMPARE(editor->sbToCh->value(), 30);
    QCOMPARE(readU16(image(), image_layout::DmxEventFirstChannel), u16(29));
    QCOMPARE(readU16(image(), image_layout::DmxEventLastChannel), u16(29));
    QCOMPARE(range.takeLast(), QVariantList({30, 30}));

    // To 10 is below From 30, so From is pulled down to 10.
    editor->sbToCh->setValue(10);
    QCOMPARE(editor->sbFromCh->value(), 10);
    QCOMPARE(readU16(image(), image_layout::DmxEventFirstChannel), u16(9));
    QCOMPARE(readU16(image(), image_layout::DmxEventLastChannel), u16(9));
    QCOMPARE(range.takeLast(), QVariantList({10, 10}));

    // A To above From moves only the last word, here to 39, and From stays at 10.
    editor->sbToCh->setValue(40);
    QCOMPARE(readU16(image(), image_layout::DmxEventLastChannel), u16(39));
    QCOMPARE(range.takeLast(), QVariantList({10, 40}));
    // The range alone: the events page is not redrawn, its tab not touched.
    QVERIFY(events.isEmpty());
}

void tst_asettings_dmx_set_widget::typedRangeTakenWhenComplete_data()
{
    // Each row gives the stored 1-based range, the text typed into From and into To, the key that
    // completes each one, and the range expected after each box.
    QTest::addColumn<QList<int>>("stored");  // 1-based, before
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("completion");  // the key that completes each value
    QTest::addColumn<QList<int>>("afterFrom");
    QTest::addColumn<QList<int>>("afterTo");

    // After 5 and Return only From changes, to {5, 64}; after 10, To changes, to {5, 10}.
    QTest::newRow("5 then 10, Return") << QList<int>{1, 64} << "5" << "10" << int(Qt::Key_Return)
                                       << QList<int>{5, 64} << QList<int>{5, 10};
    // To follows From up to 12, no further; From stays at 12 on the way to 20.
    QTest::newRow("12 past To 10, then 20, Return") << QList<int>{1, 10} << "12" << "20" << int(Qt::Key_Return)
                                                    << QList<int>{12, 12} << QList<int>{12, 20};
    QTest::newRow("5 then 10, leaving the boxes") << QList<int>{1, 64} << "5" << "10" << int(Qt::Key_Tab)
                                                  << QList<int>{5, 64} << QList<int>{5, 10};
    QTest::newRow("12 past To 10, then 20, leaving the boxes") << QList<int>{1, 10} << "12" << "20"
                                                               << int(Qt::Key_Tab) << QList<int>{12, 12}
                                                               << QList<int>{12, 20};
    // A complete value still moves the other box as far as the rule needs.
    QTest::newRow("To 3 below From 30") << QList<int>{30, 40} << "30" << "3" << int(Qt::Key_Return)
                                        << QList<int>{30, 40} << QList<int>{3, 3};
    // The arrows take what was typed and step from it.
    QTest::newRow("typed, then the up arrow") << QList<int>{2, 63} << "5" << "10" << int(Qt::Key_Up)
                                              << QList<int>{6, 63} << QList<int>{6, 11};
}

// Typed key by key into the real boxes, a channel is taken once it is complete: the keys
// on the way to it store nothing and never push the other box.
void tst_asettings_dmx_set_widget::typedRangeTakenWhenComplete()
{
    QFETCH(QList<int>, stored);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, completion);
    // The words are 0-based, so 1 is subtracted from each stored channel.
    writeU16(image(), image_layout::DmxEventFirstChannel, u16(stored[0] - 1));
    writeU16(image(), image_layout::DmxEventLastChannel, u16(stored[1] - 1));
    editor->loadChannel();
    // Key events need the page shown and active so the boxes can take focus.
    QVERIFY(showActive(f->tabPage.get()));
    QSignalSpy range(editor, &asettings_dmx_set_widget::dmxOutRangeChanged);

    // While keys are typed, neither the stored range nor the range signal may change; after the
    // completion key, the new stored range becomes the baseline for the next box.
    const auto type = [&](QSpinBox *box, const QString &text) {
        box->setFocus();
        QVERIFY(box->hasFocus());
        // Selecting all makes the typed text replace the shown value, not add to it.
        box->selectAll();
        QTest::keyClicks(box, text);
        QCOMPARE(storedEventRange(), stored);
        QVERIFY(range.isEmpty());
        QTest::keyClick(box, Qt::Key(completion));
        // Tab must move focus out of the box, so that leaving is what completes the value.
        if (completion == Qt::Key_Tab)
            QVERIFY(!box->hasFocus());
        stored = storedEventRange();
        range.clear();
    };
    type(editor->sbFromCh, from);
    // A failed QVERIFY inside the lambda only returns from the lambda, so the test checks for
    // failure and stops here.
    if (QTest::currentTestFailed())
        return;
    QTEST(storedEventRange(), "afterFrom");
    QTEST(QList<int>({editor->sbFromCh->value(), editor->sbToCh->value()}), "afterFrom");
    type(editor->sbToCh, to);
    if (QTest::currentTestFailed())
        return;
    QTEST(storedEventRange(), "afterTo");
    QTEST(QList<int>({editor->sbFromCh->value(), editor->sbToCh->value()}), "afterTo");
}

void tst_asettings_dmx_set_widget::markBetweenFrames_data()
{
    // Each row gives the value set, the code expected in the image, the value shown after a
    // reload, and the text shown.
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("loadsAs");
    QTest::addColumn<QString>("text");
    // At the minimum of 8 the box shows its special "no delay" text, and the stored code is 0.
    QTest::newRow("no delay") << 8 << 0 << 8 << QStringLiteral("no delay");
    // The controller has no 9 µs: the nearest delay it has.
    QTest::newRow("9 is 10") << 9 << 1 << 10 << QString::fromUtf8("10 \u00b5s");
    QTest::newRow("10") << 10 << 1 << 10 << QString::fromUtf8("10 \u00b5s");
    // 11 also stores code 1 and reloads as 10.
    QTest::newRow("11") << 11 << 1 << 10 << QString::fromUtf8("10 \u00b5s");
    // From 12 up, the code is the value minus 10: 13 gives 3, 20 gives 10, and 100 gives 90.
    QTest::newRow("13") << 13 << 3 << 13 << QString::fromUtf8("13 \u00b5s");
    QTest::newRow("20") << 20 << 10 << 20 << QString::fromUtf8("20 \u00b5s");
    QTest::newRow("100") << 100 << 90 << 100 << QString::fromUtf8("100 \u00b5s");
}

void tst_asettings_dmx_set_widget::markBetweenFrames()
{
    QFETCH(int, typed);
    QFETCH(int, code);
    QFETCH(int, loadsAs);
    QFETCH(QString, text);
    // A value no row expects is written first, so the comparison proves the code was written.
    writeU16(image(), image_layout::MbftCode, 0x4444);
    // Moving the box off the value under test makes the next setValue a real change that stores.
    editor->sbMbft->setValue(typed == 20 ? 22 : 20);
    editor->sbMbft->setValue(typed);
    QCOMPARE(int(readU16(image(), image_layout::MbftCode)), code);
    // The box is moved to 50 before the reload, so the load has to set it back.
    editor->sbMbft->setValue(50);
    // The code is written straight into the image, and loadChannel must show it.
    writeU16(image(), image_layout::MbftCode, u16(code));
    editor->loadChannel();
    QCOMPARE(editor->sbMbft->value(), loadsAs);
    QCOMPARE(editor->sbMbft->text(), text);
    // Loading stores nothing.
    QCOMPARE(int(readU16(image(), image_layout::MbftCode)), code);
    // Whatever is typed, the code stays within 0..90.
    for (int value = 0; value <= 120; ++value)
        QVERIFY(asettings_dmx_set_widget::mbftCodeOf(value) <= 90);
}

// Typed key by key into the real box and left: the box shows the value its code holds,
// and a reload shows the same. The codes hold 8 (no delay), 10 and 12..100.
void tst_asettings_dmx_set_widget::typedMarkBetweenFramesShowsWhatIsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leaving");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("code");
    const QString us = QString::fromUtf8(" \u00b5s");
    // Each row gives the text typed, the key that leaves the box, the text shown afterwards and
    // the stored code.
    QTest::newRow("8, Tab") << "8" << int(Qt::Key_Tab) << "no delay" << 0;
    QTest::newRow("9, Tab") << "9" << int(Qt::Key_Tab) << "10" + us << 1;
    QTest::newRow("9, Return") << "9" << int(Qt::Key_Return) << "10" + us << 1;
    QTest::newRow("10, Tab") << "10" << int(Qt::Key_Tab) << "10" + us << 1;
    QTest::newRow("11, Tab") << "11" << int(Qt::Key_Tab) << "10" + us << 1;
    QTest::newRow("11, Return") << "11" << int(Qt::Key_Return) << "10" + us << 1;
    // 12 is the first value kept as typed: code 2, shown as 12 µs.
    QTest::newRow("12, Tab") << "12" << int(Qt::Key_Tab) << "12" + us << 2;
    QTest::newRow("13, Tab") << "13" << int(Qt::Key_Tab) << "13" + us << 3;
    QTest::newRow("100, Tab") << "100" << int(Qt::Key_Tab) << "100" + us << 90;
    // On the way to 90 the 9 is no value of its own.
    QTest::newRow("90, Return") << "90" << int(Qt::Key_Return) << "90" + us << 80;
}

void tst_asettings_dmx_set_widget::typedMarkBetweenFramesShowsWhatIsStored()
{
    QFETCH(QString, typed);
    QFETCH(int, leaving);
    QFETCH(QString, shown);
    // Loading channel 0 first gives the common settings a defined state before anything is typed.
    editor->selectChannel(0);
    QVERIFY(showActive(f->tabPage.get()));
    QSpinBox *box = editor->sbMbft;
    box->setFocus();
    QVERIFY(box->hasFocus());
    // Selecting all makes the typed digits replace the shown value.
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key(leaving));
    // After leaving, the text comes from the stored code, so 9 and 11 both show 10 µs.
    QCOMPARE(box->text(), shown);
    QTEST(int(readU16(image(), image_layout::MbftCode)), "code");

    // Another channel and back.
    editor->selectChannel(1);
    editor->selectChannel(0);
    QCOMPARE(box->text(), shown);
    QTEST(int(readU16(image(), image_layout::MbftCode)), "code");
}

QTEST_MAIN(tst_asettings_dmx_set_widget)
#include "tst_asettings_dmx_set_widget.moc"
