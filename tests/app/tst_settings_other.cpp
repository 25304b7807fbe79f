/*
 * Drives the Other page of the settings tabs through the main window and checks each control
 * against the configuration bytes behind it. The page covers sun events and location, the time
 * zone box, the start-up and shut-down delays, extra program entries, the event generator and
 * saving or reading sunrise and sunset tables. Each test gets a fresh main_window_fixture. That
 * fixture holds the window, the controller whose confData is the image, a simulated USB bus with
 * one device, and a recorder that answers and logs file dialogs and message boxes. Tests write the
 * image, show the page, act on widgets, then read the image, the bus log or the recorded messages
 * back.
 */
#include "widgets/main_tabs.h"
#include "model/application_identity.h"
#include "widgets/my_time_edit.h"
#include "link/usb_protocol.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/time_codec.h"
#include "programs/aprogram_settings_widget.h"
#include "tests/sim/sim_event_engine.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/folder_contents.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/time_typing.h"
#include "tests/support/window_activation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The private slots are the test functions, run in declaration order by QTEST_MAIN; init and
// cleanup frame each one.
class tst_settings_other : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, so no widget, image byte, bus log or queued
    // dialog answer carries over from the previous test.
    void init();
    // tearDown takes the fixture and returns what it found wrong while closing it; any entry fails
    // the test that just ran, with the entries joined one per line.
    void cleanup();

    void pageAsBuilt();
    void locationOutOfRangeTakesDefaults_data();
    void locationOutOfRangeTakesDefaults();
    void sunGroupMirrorsWithoutTouchingDelays();
    void timeZonePrefix();
    void typedTimeZoneIsStored_data();
    void typedTimeZoneIsStored();
    void extraEntriesBox();
    void delayTimes();
    void typedDelayTimesAreStoredAsShown_data();
    void typedDelayTimesAreStoredAsShown();
    void generatorFiresEvents_data();
    void generatorFiresEvents();
    void generatorNumberRange();
    void generatorFailures();
    void sunTableFiles();
    void sunTableSaveStartsFromATableName_data();
    void sunTableSaveStartsFromATableName();
    void sunTableReplacesOnlyAfterYes_data();
    void sunTableReplacesOnlyAfterYes();
    void sunTableRealDialogAsksAboutTheNameWritten_data();
    void sunTableRealDialogAsksAboutTheNameWritten();

private:
    // Selects the Other page inside the settings tabs before bringing the settings tab forward.
    // Tests write the image first and then expect the page to show those values, so calling this
    // is what makes the page read the image.
    void showOtherPage();
    gui_class &w() { return *f->window; }
    // The controller's configuration bytes themselves, so writeI32, writeU16 and the read helpers
    // act directly on what the page loads from and stores into.
    u8 *image() { return f->controller->confData; }

    // Rebuilt by init and handed to tearDown by cleanup; no test keeps it beyond its own run.
    std::unique_ptr<main_window_fixture> f;
};

void tst_settings_other::init()
{
    f = std::make_unique<main_window_fixture>();
}

void tst_settings_other::cleanup()
{
    const QStringList problems = main_window_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_settings_other::showOtherPage()
{
    w().tabWidget_settings->setCurrentIndex(OtherTab);
    w().tabWidget_main->setCurrentIndex(SettingsTab);
}

void tst_settings_other::pageAsBuilt()
{
    // Building the page wrote nothing: the image is the empty configuration's.
    kd620_controller_class fresh;
    // A default-constructed controller gives the reference bytes, and the whole
    // image_layout::ImageSize range must match them byte for byte.
    QVERIFY(memcmp(fresh.confData, image(), image_layout::ImageSize) == 0);
    QCOMPARE(w().sunGroup->geometry(), QRect(320, 220, 500, 130));
    QVERIFY(w().sunGroup->isCheckable());
    QVERIFY(!w().latitudeSpin->isEnabled());
    QVERIFY(!w().calculateButton->isEnabled());
    QCOMPARE(w().latitudeSpin->suffix(), QStringLiteral(" \u00b0"));
    QCOMPARE(w().timeZoneSpin->text(), QStringLiteral("GMT +1"));
    // 1:49:13.5 is 6553.5 seconds, that is 65535 tenths, the largest value a 16-bit word can hold.
    QCOMPARE(w().startUpTimeEdit->maximumTime(), QTime(1, 49, 13, 500));
    QCOMPARE(w().startUpTimeEdit->displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
    QStringList kinds;
    for (int i = 0; i < w().eventKindCombo->count(); ++i)
        kinds << w().eventKindCombo->itemText(i);
    QCOMPARE(kinds, QStringList({"Input", "Seq. start", "Delay", "Internal Event", "DMX Out", "Timer", "R. C. Key"}));
    QCOMPARE(w().subEventCombo->count(), 2);
    QCOMPARE(w().subEventCombo->itemText(1), QStringLiteral("Off"));
    // 24 is the top of the number box with the first kind, Input, selected.
    QCOMPARE(w().eventNumberSpin->maximum(), 24);
    QCOMPARE(w().extraEntriesCheck->text(), QStringLiteral("Enable extra entries\ninto existing programs"));
    QCOMPARE(w().calculateButton->font().weight(), QFont::Normal);
}

void tst_settings_other::locationOutOfRangeTakesDefaults_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("longitude");
    QTest::addColumn<int>("latitude");
    QTest::addColumn<int>("shownZone");
    QTest::addColumn<int>("shownLongitude");
    QTest::addColumn<int>("shownLatitude");
    // Each row puts all three values in or out of range together. The limits ±12, ±180 and ±60 are
    // themselves kept, and anything outside them shows and stores 1, 20 and 50.
    QTest::newRow("just beyond") << 13 << 200 << -61 << 1 << 20 << 50;
    QTest::newRow("beyond below") << -13 << -181 << 61 << 1 << 20 << 50;
    QTest::newRow("edges kept") << 12 << -180 << 60 << 12 << -180 << 60;
    QTest::newRow("inside kept") << -3 << 17 << 45 << -3 << 17 << 45;
    // The largest int, to show that no overflow lets a huge zone through.
    QTest::newRow("far beyond") << 0x7FFFFFFF << -1000 << 1000 << 1 << 20 << 50;
}

void tst_settings_other::locationOutOfRangeTakesDefaults()
{
    QFETCH(int, zone);
    QFETCH(int, longitude);
    QFETCH(int, latitude);
    QFETCH(int, shownZone);
    QFETCH(int, shownLongitude);
    QFETCH(int, shownLatitude);
    // The boxes start at their limits, so a value the box clamps changes nothing there.
    w().timeZoneSpin->setValue(12);
    w().longitudeSpin->setValue(180);
    w().latitudeSpin->setValue(-60);
    writeI32(image(), image_layout::TimeZone, zone);
    writeI32(image(), image_layout::Longitude, longitude);
    writeI32(image(), image_layout::Latitude, latitude);
    showOtherPage();
    QCOMPARE(w().timeZoneSpin->value(), shownZone);
    QCOMPARE(w().longitudeSpin->value(), shownLongitude);
    QCOMPARE(w().latitudeSpin->value(), shownLatitude);
    // The defaults are written back, so the image and the boxes agree after the page is shown.
    QCOMPARE(readI32(image(), image_layout::TimeZone), shownZone);
    QCOMPARE(readI32(image(), image_layout::Longitude), shownLongitude);
    QCOMPARE(readI32(image(), image_layout::Latitude), shownLatitude);
}

void tst_settings_other::sunGroupMirrorsWithoutTouchingDelays()
{
    writeU16(image(), image_layout::SunEventDelays, 0xFA03);  // sunrise +15 min, sunset -30 min
    showOtherPage();
    // Any delay word other than 0xFFFF turns the sun group on and enables its controls.
    QVERIFY(w().sunGroup->isChecked());
    QVERIFY(w().latitudeSpin->isEnabled());
    // Showing the page only mirrors the stored delays into the group; it does not rewrite them.
    QCOMPARE(readU16(image(), image_layout::SunEventDelays), u16(0xFA03));

    // The user's toggles switch sun events: off, then on with both delays 0.
    w().sunGroup->setChecked(false);
    QCOMPARE(readU16(image(), image_layout::SunEventDelays), u16(0xFFFF));
    w().sunGroup->setChecked(true);
    QCOMPARE(readU16(image(), image_layout::SunEventDelays), u16(0));

    writeU16(image(), image_layout::SunEventDelays, 0xFFFF);
    // Leaving to another tab first makes the next showOtherPage a real tab change, so the page
    // reads the 0xFFFF just written.
    w().tabWidget_main->setCurrentIndex(ScenesTab);
    showOtherPage();
    QVERIFY(!w().sunGroup->isChecked());
    QVERIFY(!w().calculateButton->isEnabled());
}

// The zone reads with its sign after the one prefix: GMT -3, GMT +0.
void tst_settings_other::timeZonePrefix()
{
    w().timeZoneSpin->setValue(-3);
    QCOMPARE(w().timeZoneSpin->prefix(), QStringLiteral("GMT "));
    // The minus sign comes from the number itself, while zero and positive zones get an explicit
    // plus.
    QCOMPARE(w().timeZoneSpin->text(), QStringLiteral("GMT -3"));
    QCOMPARE(readI32(image(), image_layout::TimeZone), -3);
    w().timeZoneSpin->setValue(0);
    QCOMPARE(w().timeZoneSpin->prefix(), QStringLiteral("GMT "));
    QCOMPARE(w().timeZoneSpin->text(), QStringLiteral("GMT +0"));
    w().timeZoneSpin->setValue(12);
    QCOMPARE(w().timeZoneSpin->text(), QStringLiteral("GMT +12"));
    QCOMPARE(readI32(image(), image_layout::TimeZone), 12);
}

// The zone typed key by key over the one shown, whatever its sign, and left: stored and
// calculated with whole. The prefix never changes under the keys.
void tst_settings_other::typedTimeZoneIsStored_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<int>("zone");
    const struct {
        const char *text;
        int zone;
    } typings[] = {{"12", 12}, {"10", 10}, {"-12", -12}, {"1", 1}};
    // 4 shown zones by 4 typings by 3 ways of leaving give 48 rows, named for example "-4, -12,
    // Tab".
    for (int shown : {-4, -3, 0, 5}) {
        for (const auto &typing : typings) {
            for (const char *leaving : {"Tab", "Return", "Calculate"}) {
                QTest::addRow("%+d, %s, %s", shown, typing.text, leaving)
                    << shown << QString::fromLatin1(typing.text) << QString::fromLatin1(leaving) << typing.zone;
            }
        }
    }
}

void tst_settings_other::typedTimeZoneIsStored()
{
    QFETCH(int, shown);
    QFETCH(QString, typed);
    QFETCH(QString, leaving);
    QFETCH(int, zone);
    // A delay word of 0 turns sun events on, which enables the Calculate button used as one way of
    // leaving.
    writeU16(image(), image_layout::SunEventDelays, 0);
    writeI32(image(), image_layout::TimeZone, shown);
    showOtherPage();
    // The window must be shown and active for the key clicks below to reach the focused box.
    QVERIFY(showActive(&w()));
    QSpinBox *box = w().timeZoneSpin;
    QCOMPARE(box->value(), shown);
    box->setFocus();
    QVERIFY(box->hasFocus());
    // Select all: the number, as the box selects it, whatever the prefix.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    const QString prefix = box->prefix();
    // The line edit's selection must cover all of the text after the prefix, so the first typed
    // key replaces the whole old number.
    QCOMPARE(prefix + box->findChild<QLineEdit *>()->selectedText(), box->text());
    for (qsizetype keys = 1; keys <= typed.size(); ++keys) {
        QTest::keyClick(box, typed[keys - 1].toLatin1());
        // After each key the box shows the prefix and the keys typed so far, for example "GMT -"
        // and then "GMT -1" while typing "-12".
        QCOMPARE(box->text(), prefix + typed.left(keys));
        // Taken when the edit ends, not at each key.
        QCOMPARE(readI32(image(), image_layout::TimeZone), shown);
    }

    if (leaving == QLatin1String("Calculate"))
        QTest::mouseClick(w().calculateButton, Qt::LeftButton);
    else
        QTest::keyClick(box, leaving == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);

    // Tab, Return and the Calculate click each end the edit, and only then is the whole typed
    // value written.
    QCOMPARE(readI32(image(), image_layout::TimeZone), zone);
    QCOMPARE(box->value(), zone);
    // The formatting repeats the prefix rule: "GMT +12" for 12 and "GMT -12" for -12, since arg
    // prints the minus itself.
    QCOMPARE(box->text(), QStringLiteral("GMT %1%2").arg(zone >= 0 ? "+" : "").arg(zone));
    if (leaving == QLatin1String("Calculate")) {
        // The table is that of the typed zone.
        kd620_controller_class reference;
        // Calculates a reference table with the page's latitude and the second argument built from
        // the typed zone. With longitude 20 and zone 1 that argument is 4 * 20 - 60 * 1 = 20.
        reference.calculateSunEvents(w().latitudeSpin->value(), 4 * w().longitudeSpin->value() - 60 * zone);
        // SunTableEntries entries of 4 bytes each are compared as raw bytes against the reference
        // controller's table.
        const QByteArray table(reinterpret_cast<const char *>(image() + image_layout::SunTable),
                               int(image_layout::SunTableEntries * 4));
        QCOMPARE(table, QByteArray(reinterpret_cast<const char *>(reference.confData + image_layout::SunTable),
                                   int(image_layout::SunTableEntries * 4)));
    }
}

void tst_settings_other::extraEntriesBox()
{
    writeU16(image(), image_layout::OrdinaryProgramCount, 0xFFFF);
    // Emitting the controller's finished signal by hand makes the window refresh the box from the
    // 0xFFFF just written.
    emit f->controller->readFileFinished();
    QVERIFY(!w().extraEntriesCheck->isChecked());

    // Checked by the user: extra entries on, none yet.
    QVERIFY(!main_window_fixture::showsTab(w().programPage, QStringLiteral("Test entries")));
    w().extraEntriesCheck->click();
    // Checking stores 512 in the ordinary program count and shows the "Test entries" tab on the
    // program page.
    QCOMPARE(readU16(image(), image_layout::OrdinaryProgramCount), u16(512));
    QVERIFY(main_window_fixture::showsTab(w().programPage, QStringLiteral("Test entries")));

    // Unchecked: the entries go.
    f->controller->extraEntries << new extra_entry_class;
    w().extraEntriesCheck->click();
    QCOMPARE(readU16(image(), image_layout::OrdinaryProgramCount), u16(0xFFFF));
    QVERIFY(f->controller->extraEntries.isEmpty());
    QVERIFY(!main_window_fixture::showsTab(w().programPage, QStringLiteral("Test entries")));

    // A read configuration with at most 512 ordinary programs checks the box.
    writeU16(image(), image_layout::OrdinaryProgramCount, 512);
    emit f->controller->readKd620Finished();
    QVERIFY(w().extraEntriesCheck->isChecked());
    writeU16(image(), image_layout::OrdinaryProgramCount, 0xFFFF);
    // Showing the page also refreshes the box from the image, so 0xFFFF clears the check again
    // here.
    showOtherPage();
    QVERIFY(!w().extraEntriesCheck->isChecked());
}

void tst_settings_other::delayTimes()
{
    w().startUpTimeEdit->setTime(QTime(0, 1, 2, 300));
    // 1 minute 2.3 seconds is 62.3 seconds, stored as 623 tenths.
    QCOMPARE(readU16(image(), image_layout::StartUpTime), u16(623));
    // The editor rounds to whole tenths; the word keeps the rounded time.
    w().shutDownTimeEdit->setTime(QTime(0, 0, 1, 251));
    QCOMPARE(w().shutDownTimeEdit->time(), QTime(0, 0, 1, 200));
    // The 1.251 seconds set here is shown as 1.200 and stored as 12 tenths.
    QCOMPARE(readU16(image(), image_layout::ShutDownTime), u16(12));
    w().shutDownTimeEdit->setTime(QTime(2, 0));  // beyond the editor's range
    // Two hours lies past the 1:49:13.5 maximum, and the word then holds 0xFFFF.
    QCOMPARE(readU16(image(), image_layout::ShutDownTime), u16(0xFFFF));
}

void tst_settings_other::typedDelayTimesAreStoredAsShown_data()
{
    QTest::addColumn<bool>("startUp");  // else the shut-down time
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("tenths");
    for (bool startUp : {true, false}) {
        const char *name = startUp ? "start-up" : "shut-down";
        // The keys fill the hh, mm, ss and zzz sections in turn; 1.049 seconds typed shows 1.100
        // and stores 11 tenths.
        QTest::addRow("%s .049", name) << startUp << "000001049" << "00:00:01.100" << 11;
        QTest::addRow("%s .050", name) << startUp << "000001050" << "00:00:01.100" << 11;
        QTest::addRow("%s .149", name) << startUp << "000001149" << "00:00:01.200" << 12;
        // The last digit alone in its section.
        QTest::addRow("%s .04", name) << startUp << "00000104" << "00:00:01.100" << 11;
    }
}

// The first edit after the page is built, typed and left by a click elsewhere: the word
// holds the time the editor shows.
void tst_settings_other::typedDelayTimesAreStoredAsShown()
{
    QFETCH(bool, startUp);
    QFETCH(QString, keys);
    QFETCH(int, tenths);
    showOtherPage();
    QVERIFY(showActive(&w()));
    MyTimeEdit *editor = startUp ? w().startUpTimeEdit : w().shutDownTimeEdit;
    // The image offset of the word behind the chosen editor.
    const u32 word = startUp ? image_layout::StartUpTime : image_layout::ShutDownTime;
    typeIntoTimeEditor(editor, keys);
    // Clicking the number box takes the focus, which ends the edit the way a user's click
    // elsewhere would.
    QTest::mouseClick(w().eventNumberSpin, Qt::LeftButton);
    QVERIFY(!editor->hasFocus());
    QTEST(editor->text(), "shown");
    QCOMPARE(int(readU16(image(), word)), tenths);
    // The editor's time, the text shown and the stored word all give the same count of tenths.
    QCOMPARE(timeToTenths(editor->time()), tenths);
}

void tst_settings_other::generatorFiresEvents_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("code");
    QTest::newRow("input 24 off") << "Input" << "Off" << 24 << 0x136F;
    QTest::newRow("input 1 on") << "Input" << "On" << 1 << 0x1340;
    QTest::newRow("key 64 stop") << "R. C. Key" << "Stop" << 64 << 0x133F;
    QTest::newRow("key 1 repeat") << "R. C. Key" << "Repeat" << 1 << 0x1281;
    QTest::newRow("sunset") << "Timer" << "N/A" << 2 << 0x801;
    QTest::newRow("power on") << "Internal Event" << "N/A" << 1 << 0x400;
    QTest::newRow("dmx out 512 off") << "DMX Out" << "Off" << 512 << 0xFFF;
    QTest::newRow("sequence 128") << "Seq. start" << "N/A" << 128 << 0x127F;
    // The highest number each kind accepts in these rows: 24 for Input, 64 for remote keys, 512
    // for DMX Out and Delay, 128 for sequences.
    QTest::newRow("delay 512") << "Delay" << "N/A" << 512 << 0x11FF;
}

void tst_settings_other::generatorFiresEvents()
{
    QFETCH(QString, kind);
    QFETCH(QString, sub);
    QFETCH(int, number);
    QFETCH(int, code);
    // The generator needs a connected controller; the fixture connects the simulated device and
    // resets the log and messages.
    QVERIFY(f->connectAndReset());
    w().eventKindCombo->setCurrentIndex(w().eventKindCombo->findText(kind));
    w().subEventCombo->setCurrentIndex(w().subEventCombo->findText(sub));
    // Kinds whose sub-event is "N/A" disable the sub-event box.
    QCOMPARE(w().subEventCombo->isEnabled(), sub != QLatin1String("N/A"));
    w().eventNumberSpin->setValue(number);
    w().generateButton->click();

    // The simulated device's event engine records each code it fired; exactly one code must
    // arrive, once.
    QCOMPARE(f->bus.device(1).findEngine<sim_event_engine>()->fired, QList<int>{code});
    // On the wire the code travels high byte first.
    const sim_log_entry &request = f->bus.log.last();
    QCOMPARE(request.text(), QStringLiteral("#1 FIRE_EVENT v=0 i=%1").arg(code));
    // The request's wIndex carries the code with its bytes swapped.
    QCOMPARE(request.setup.wIndex(), u16(swapBytes16(code)));
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_settings_other::generatorNumberRange()
{
    w().eventKindCombo->setCurrentIndex(w().eventKindCombo->findText("R. C. Key"));
    // Remote keys have three sub-events, where Input has two.
    QCOMPARE(w().subEventCombo->count(), 3);
    w().eventNumberSpin->setValue(100);
    // Kinds cap the number box differently: 100 is clamped to 64 for remote keys, Timer takes
    // 1000, and going back to Input clamps it to 24.
    QCOMPARE(w().eventNumberSpin->value(), 64);
    w().eventKindCombo->setCurrentIndex(w().eventKindCombo->findText("Timer"));
    w().eventNumberSpin->setValue(1000);
    QCOMPARE(w().eventNumberSpin->value(), 1000);
    w().eventKindCombo->setCurrentIndex(w().eventKindCombo->findText("Input"));
    QCOMPARE(w().eventNumberSpin->value(), 24);
}

void tst_settings_other::generatorFailures()
{
    // Not connected: nothing is sent.
    w().generateButton->click();
    QCOMPARE(f->ui.messageTexts(), QStringList{"Not connected!"});
    QCOMPARE(f->ui.messageTitles(), QStringList{application_identity::name()});
    QCOMPARE(f->ui.messages.first().icon, message_icon::Critical);

    // Ten failed tries in a row: "Control error!", and the connection stays with a controller
    // that still answers its status.
    QVERIFY(f->connectAndReset());
    for (int i = 1; i <= 10; ++i)
        f->bus.device(1).injectOnRequest(REQ_FIRE_EVENT, i, sim_fault::fail());
    w().generateButton->click();
    // 4928 is 0x1340, the code fired by the page's starting choices, as the last check of this
    // test shows.
    QCOMPARE(f->bus.logTexts().count(QStringLiteral("#1 FIRE_EVENT v=0 i=4928 !fail")), 10);
    // After the ten failed tries the only other request is a STATUS read, and its answer keeps the
    // controller connected.
    QCOMPARE(f->bus.logTexts().mid(10), QStringList{"#1 STATUS v=0 i=0 in 8"});
    QCOMPARE(f->ui.messageTexts(), QStringList{"Control error!"});
    QCOMPARE(f->ui.messageTitles(), QStringList{"USB Interface"});
    QCOMPARE(f->ui.messages.first().icon, message_icon::Warning);
    QVERIFY(f->controller->isConnected());

    // Nine failures: the tenth try goes through, silently.
    f->reset();
    for (int i = 1; i <= 9; ++i)
        f->bus.device(1).injectOnRequest(REQ_FIRE_EVENT, i, sim_fault::fail());
    w().generateButton->click();
    // Nine failed tries plus the one that succeeds make ten logged requests.
    QCOMPARE(f->bus.logTexts().size(), 10);
    QVERIFY(f->ui.messages.isEmpty());
    QCOMPARE(f->bus.device(1).findEngine<sim_event_engine>()->fired, QList<int>{0x1340});
}

void tst_settings_other::sunTableFiles()
{
    QTemporaryDir dir;
    w().sunGroup->setChecked(true);  // the sun buttons work while sun events are on
    // A configuration path in the temporary folder, as if one had been saved or opened there.
    f->controller->currentFile = dir.filePath(QStringLiteral("show.cfg625"));

    // Saved with the CSV filter: ".csv" appended, and the next dialog starts there.
    const QString name = dir.filePath(QStringLiteral("times"));
    f->ui.fileAnswers << name;
    w().saveSunTimesButton->click();
    QVERIFY(QFile::exists(name + QStringLiteral(".csv")));
    // After a successful save the controller's last file becomes the folder the table went to.
    QCOMPARE(f->controller->currentFile, dir.path());
    QCOMPARE(f->ui.fileCaptions, QStringList{"Choose a file to save sunrise and sunset times"});

    // With "All files (*)" the name stays.
    f->ui.fileAnswers << name;
    f->ui.filterAnswers << QStringLiteral("All files (*)");
    w().saveSunTimesButton->click();
    QVERIFY(QFile::exists(name));

    // Read back: no message; a file that cannot be opened is named.
    f->ui.fileAnswers << name + QStringLiteral(".csv");
    w().readSunTimesButton->click();
    QVERIFY(f->ui.messages.isEmpty());
    const QString missing = dir.filePath(QStringLiteral("missing.csv"));
    f->ui.fileAnswers << missing;
    w().readSunTimesButton->click();
    // The failure says why.
    const QString notOpened = "Cannot open file " + missing + "!\n\n";
    QCOMPARE(f->ui.messageTexts().size(), 1);
    QVERIFY2(f->ui.messageTexts().first().startsWith(notOpened) && f->ui.messageTexts().first().size() > notOpened.size(),
             qPrintable(f->ui.messageTexts().first()));
    QCOMPARE(f->ui.messages.first().fileName, missing);
    QCOMPARE(f->ui.messageTitles(), QStringList{application_identity::name()});

    // Cannot write: the folder is the name.
    f->ui.clear();
    f->ui.fileAnswers << dir.path();
    f->ui.filterAnswers << QStringLiteral("All files (*)");
    // A folder cannot be opened as a file for writing, so the save fails with a message naming the
    // path in quotes.
    w().saveSunTimesButton->click();
    // The failure says why.
    const QString refused = "Cannot open file \"" + dir.path() + "\" to write!\n\n";
    QCOMPARE(f->ui.messageTexts().size(), 1);
    QVERIFY2(f->ui.messageTexts().first().startsWith(refused) && f->ui.messageTexts().first().size() > refused.size(),
             qPrintable(f->ui.messageTexts().first()));
    // A folder that refused the table is not where the next dialog starts.
    QCOMPARE(f->controller->currentFile, dir.path());
    f->ui.clear();
    // A new file under /proc cannot be created on Linux, which gives a second refused write in
    // another folder.
    f->ui.fileAnswers << QStringLiteral("/proc/times.csv");
    w().saveSunTimesButton->click();
    const QString procRefused = QStringLiteral("Cannot open file \"/proc/times.csv\" to write!\n\n");
    QCOMPARE(f->ui.messageTexts().size(), 1);
    QVERIFY2(f->ui.messageTexts().first().startsWith(procRefused)
                 && f->ui.messageTexts().first().size() > procRefused.size(),
             qPrintable(f->ui.messageTexts().first()));
    // currentFile was already the folder from the first save, and neither refused write changed
    // it.
    QCOMPARE(f->controller->currentFile, dir.path());

    // Cancelled dialogs do nothing.
    f->ui.clear();
    // After clear() no file answers are queued, so both dialogs come back cancelled and no message
    // appears.
    w().readSunTimesButton->click();
    w().saveSunTimesButton->click();
    QVERIFY(f->ui.messages.isEmpty());
}

namespace {

// The title of both the save dialog and the replace question, checked against the recorded
// message.
const QString SunCaption = QStringLiteral("Choose a file to save sunrise and sunset times");
const QString CsvFilter = QStringLiteral("CSV sheets (*.csv)");
const QString AllFiles = QStringLiteral("All files (*)");

} // namespace

void tst_settings_other::sunTableSaveStartsFromATableName_data()
{
    // Both columns use "@" for the temporary folder, replaced before use.
    QTest::addColumn<QString>("last");   // the controller's last file; "@" the test's folder
    QTest::addColumn<QString>("start");  // where the save dialog starts
    QTest::newRow("none") << "" << "./";
    QTest::newRow("a folder") << "@" << "@";
    QTest::newRow("a configuration file") << "@/cfg1.cfg625" << "@/cfg1.csv";
    // Only the last extension is replaced: show.v2.kdg offers show.v2.csv.
    QTest::newRow("a file of two dots") << "@/show.v2.kdg" << "@/show.v2.csv";
    QTest::newRow("a file without extension") << "@/show" << "@/show.csv";
}

// The table's save dialog never offers the configuration file itself.
void tst_settings_other::sunTableSaveStartsFromATableName()
{
    QFETCH(QString, last);
    QFETCH(QString, start);
    QTemporaryDir dir;
    last.replace('@', dir.path());
    start.replace('@', dir.path());
    // The named files exist, so the last-file paths in the rows point at real files.
    makeFiles(dir.path(), {"cfg1.cfg625", "show.v2.kdg", "show"});
    w().sunGroup->setChecked(true);
    f->controller->currentFile = last;
    // No file answer is queued, so the dialog is cancelled; only the starting place it was given
    // is recorded.
    w().saveSunTimesButton->click();  // cancelled
    QCOMPARE(f->ui.fileDirs, QStringList{start});
    // A cancelled save leaves the controller's last file as it was.
    QCOMPARE(f->controller->currentFile, last);
}

void tst_settings_other::sunTableReplacesOnlyAfterYes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("existing");  // files in the folder before the save
    QTest::addColumn<int>("answer");            // to the question about replacing; 0: none
    QTest::addColumn<QString>("askedAbout");    // "": no question
    QTest::addColumn<QString>("written");       // "": nothing written

    const int yes = int(message_button::Yes);
    const int no = int(message_button::No);
    const QStringList times{"times.csv"};
    // With the CSV filter a typed "times" is written as times.csv, and an existing times.csv is
    // what the question names.
    QTest::newRow("extension added, No") << "times" << CsvFilter << times << no << "times.csv" << "";
    QTest::newRow("extension added, Yes") << "times" << CsvFilter << times << yes << "times.csv" << "times.csv";
    // Only "times" exists, so times.csv is new: no question, and answer 0 means none is queued.
    QTest::newRow("extension added, a new file") << "times" << CsvFilter << QStringList{"times"} << 0 << ""
                                                 << "times.csv";
    // cfg1.cfg625 typed with the CSV filter writes cfg1.cfg625.csv; the question names that file,
    // never the configuration.
    QTest::newRow("another extension, No") << "cfg1.cfg625" << CsvFilter
                                           << QStringList{"cfg1.cfg625", "cfg1.cfg625.csv"} << no
                                           << "cfg1.cfg625.csv" << "";
    QTest::newRow("name kept, No") << "times.csv" << CsvFilter << times << no << "times.csv" << "";
    // With "All files (*)" the typed name is written unchanged, so the existing "times" is the one
    // asked about.
    QTest::newRow("all files, No") << "times" << AllFiles << QStringList{"times"} << no << "times" << "";
}

// The dialog does not ask about the name chosen; the page asks about the name it writes,
// when a file of that name exists, and only a Yes replaces it.
void tst_settings_other::sunTableReplacesOnlyAfterYes()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QStringList, existing);
    QFETCH(int, answer);
    QFETCH(QString, askedAbout);
    QFETCH(QString, written);
    QTemporaryDir dir;
    makeFiles(dir.path(), existing);
    const folder_contents before = readFolder(dir.path());
    w().sunGroup->setChecked(true);
    f->controller->currentFile = dir.filePath(QStringLiteral("cfg1.cfg625"));

    f->ui.fileAnswers << dir.filePath(typed);
    f->ui.filterAnswers << filter;
    // Answers are queued only for rows that expect a question, so an unexpected box finds no
    // answer.
    if (answer != 0)
        f->ui.answers << answer;
    w().saveSunTimesButton->click();

    QCOMPARE(f->ui.messageTexts(), askedAbout.isEmpty() ? QStringList() : QStringList{replaceQuestion(askedAbout)});
    if (!askedAbout.isEmpty()) {
        const message_request &question = f->ui.messages[0];
        QCOMPARE(question.title, SunCaption);
        QCOMPARE(question.icon, message_icon::Warning);
        // The question offers Yes and No with No as default, so only an explicit Yes replaces a
        // file.
        QCOMPARE(question.buttons, unsigned(message_button::Yes | message_button::No));
        QCOMPARE(question.defaultButton, unsigned(message_button::No));
    }
    const folder_contents after = readFolder(dir.path());
    // changedFiles compares the folder's snapshots; only the written table may differ, and with a
    // No nothing may.
    QCOMPARE(changedFiles(before, after), written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty())
        QVERIFY(after[written].contains("Day of year;sunrise;sunset"));
    // Only a written table moves the next dialog.
    QCOMPARE(f->controller->currentFile, written.isEmpty() ? dir.filePath("cfg1.cfg625") : dir.path());
}

void tst_settings_other::sunTableRealDialogAsksAboutTheNameWritten_data()
{
    QTest::addColumn<QStringList>("existing");   // files in the folder besides cfg1.cfg625
    QTest::addColumn<int>("answer");             // to the question about replacing
    QTest::addColumn<QStringList>("questions");  // the boxes shown, in order
    QTest::addColumn<QString>("written");        // "": nothing written

    // Yes is queued but no box appears, since cfg1.csv does not exist yet.
    QTest::newRow("a new table") << QStringList() << int(QMessageBox::Yes) << QStringList() << "cfg1.csv";
    QTest::newRow("a table replaced, No") << QStringList{"cfg1.csv"} << int(QMessageBox::No)
                                          << QStringList{replaceQuestion("cfg1.csv")} << "";
    QTest::newRow("a table replaced, Yes") << QStringList{"cfg1.csv"} << int(QMessageBox::Yes)
                                           << QStringList{replaceQuestion("cfg1.csv")} << "cfg1.csv";
}

// Saving the table through Qt's own dialog, the name it offers taken as it is, after the
// configuration cfg1.cfg625 was saved or opened: the configuration is neither offered, nor
// asked about, nor touched.
void tst_settings_other::sunTableRealDialogAsksAboutTheNameWritten()
{
    QFETCH(QStringList, existing);
    QFETCH(int, answer);
    QFETCH(QStringList, questions);
    QFETCH(QString, written);
    QTemporaryDir dir;
    // The configuration file is always present alongside the row's files, so the check on changed
    // files also covers it.
    makeFiles(dir.path(), existing + QStringList{"cfg1.cfg625"});
    const folder_contents before = readFolder(dir.path());
    w().sunGroup->setChecked(true);
    f->controller->currentFile = dir.filePath(QStringLiteral("cfg1.cfg625"));

    // Drives Qt's real file dialog and message boxes instead of the recorder, answering them in
    // queue order.
    file_dialog_driver driver;
    // A default file_answer accepts the name the dialog offers.
    driver.fileAnswers << file_dialog_driver::file_answer{};
    driver.boxAnswers << QMessageBox::StandardButton(answer);
    w().saveSunTimesButton->click();

    // The dialog offers cfg1.csv, built from cfg1.cfg625, and never the configuration's own name.
    QCOMPARE(driver.namesShown, QStringList{"cfg1.csv"});
    QCOMPARE(driver.boxTexts(), questions);
    QCOMPARE(changedFiles(before, readFolder(dir.path())), written.isEmpty() ? QStringList() : QStringList{written});
}

// QTEST_MAIN builds the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_settings_other)
#include "tst_settings_other.moc"
