#include "model/application_identity.h"
#include "model/description_bound.h"
#include "link/kd620_controller_class.h"
#include "model/event_code.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/xml/xml_element_class.h"
#include "tests/support/config_file_builder.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/description_fields.h"
#include "tests/support/own_descriptions.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/windows_text.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace image_layout;

namespace {

const QString Corrupted = QStringLiteral("Data read from file\n       failed!\n\nFile corrupted.");
const QString Successful = QStringLiteral("Data read from file\n    successful!");

QByteArray emptyImage()
{
    return emptyConfigurationImage();
}

u8 *bytesOf(QByteArray &a)
{
    return reinterpret_cast<u8 *>(a.data());
}

// The old format's uncompressed data: an image and description blocks up to size.
QByteArray oldData(const QByteArray &image, int size, char fill = 'd')
{
    QByteArray data = image;
    data.append(size - data.size(), '\0');
    for (int at = int(ImageSize); at < size; at += 100)
        data[at] = fill;  // every block holds the one-letter text "d"
    return data;
}

// Where the old format's scene and mask description blocks start in its uncompressed data.
constexpr int OldSceneBlocksAt = 0x200000;
constexpr int OldMaskBlocksAt = 0x25AA00;

QByteArray projectText(const QByteArray &descriptions)
{
    return "\n<project>\n<descriptions>\n" + descriptions + "</descriptions>\n</project>\n";
}

// The last description of every group a configuration file writes, each on the longest line
// of its group (the highest number, the last mode), and scene 1.
QList<QString *> lastDescriptionOfEveryGroup(controller_configuration_class &c)
{
    QList<QString *> texts{&c.sceneDescs.front(), &c.sceneDescs.back(), &c.maskDescs.back(),
                           &c.programDescs.back(), &c.stateDescs.back(), &c.inputDescs.back(),
                           &c.rcuKeyDescs.back()};
    for (u32 code : {EventInternal - 1u, EventTimer - 1u, EventDmxOut - 1u, EventDelay - 1u,
                     EventDelay + DelayCount - 1u, EventSequence + SequenceCount - 1u, EventInput - 1u,
                     EventEnd - 1u})
        texts << &c.eventDescs[code];
    return texts;
}

// A text of the given length, the piece repeated (and cut where the length ends).
QString repeatedTo(const QString &piece, qsizetype length)
{
    return piece.repeated(length / piece.size() + 1).left(length);
}

// An item of a configuration drawn at random among those the format carries: the old
// format carries scene, mask, program and sequence-start descriptions only.
QString &drawnItem(controller_configuration_class &c, description_draw &draw, bool oldFormat)
{
    switch (draw.below(oldFormat ? 4 : 8)) {
    case 0: return c.sceneDescs[size_t(draw.below(int(SceneCount)))];
    case 1: return c.maskDescs[size_t(draw.below(int(MaskCount)))];
    case 2: return c.programDescs[size_t(draw.below(int(ProgramCount)))];
    case 3: return c.eventDescs[EventSequence + size_t(draw.below(int(SequenceCount)))];
    case 4: return c.stateDescs[size_t(draw.below(controller_configuration_class::StateCount))];
    case 5: return c.inputDescs[size_t(draw.below(int(InputCount)))];
    case 6: return c.rcuKeyDescs[size_t(draw.below(controller_configuration_class::RcuKeyCount))];
    default: return c.eventDescs[size_t(draw.below(int(EventCount)))];
    }
}

struct outcome {
    QList<message_request> messages;
    QStringList titles;
    int signalCount = 0;
    int result = 0;
    int messagesAtSignal = -1;
};

} // namespace

class tst_config_file_read : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    outcome read(kd620_controller_class &c, const QString &file)
    {
        scripted_interaction ui;
        outcome o;
        QObject::connect(&c, &controller_configuration_class::readFileFinished, &c, [&] {
            ++o.signalCount;
            o.messagesAtSignal = int(ui.messages.size());
        });
        o.result = c.read_confDataFromFile(file);
        o.messages = ui.messages;
        o.titles = ui.windowTitles;
        QObject::disconnect(&c, &controller_configuration_class::readFileFinished, &c, nullptr);
        return o;
    }

    outcome readBytes(kd620_controller_class &c, const QByteArray &bytes, const QString &name = QStringLiteral("f.cfg625"))
    {
        writeFileBytes(path(name), bytes);
        return read(c, path(name));
    }

    // Saves c under name, answering Yes to the old-format question.
    void save(kd620_controller_class &c, const QString &name, bool oldFormat = false)
    {
        scripted_interaction ui;
        ui.answers << int(message_button::Yes);
        c.write_confDataToFile(path(name), oldFormat);
        QCOMPARE(ui.messages.last().text, QStringLiteral("Data write to file ") + path(name) + QStringLiteral("\nsuccessful!"));
    }

    static void verifySuccess(const outcome &o, const QString &name)
    {
        QCOMPARE(o.result, 0);
        QCOMPARE(o.signalCount, 1);
        QCOMPARE(o.messagesAtSignal, int(o.messages.size()) - 1);  // before the result box
        QCOMPARE(o.messages.last().icon, message_icon::Information);
        QCOMPARE(o.messages.last().title, application_identity::name());
        QCOMPARE(o.messages.last().text, Successful);
        QCOMPARE(o.titles, QStringList{QStringLiteral("Varidex625 - ") + name});
    }

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void incompressibleImageRoundTrip();
    void readReplacesEverything();
    void loadClamps_data();
    void loadClamps();
    void projectDescriptionLines_data();
    void projectDescriptionLines();
    void projectDescriptionWithErrors();
    void descriptionTextThatIsNoXml_data();
    void descriptionTextThatIsNoXml();
    void overlongLeadingLine_data();
    void overlongLeadingLine();
    void longestDescriptionsRoundTrip_data();
    void longestDescriptionsRoundTrip();
    void descriptionLongerThanAConfigurationHolds_data();
    void descriptionLongerThanAConfigurationHolds();
    void descriptionsBeyondTheReadLimit();
    void lineBreaksReadAsTheyComeBack_data();
    void lineBreaksReadAsTheyComeBack();
    void oldFormatSizes_data();
    void oldFormatSizes();
    void oldFormatFullBlock();
    void oldFormatLineBreaks();
    void descriptionsMadeOnWindows_data();
    void descriptionsMadeOnWindows();
    void oldFormatInTheWindowsCodePage();
    void descriptionsValidInUtf8_data();
    void descriptionsValidInUtf8();
    void ownFileSavedAgainIsTheSame_data();
    void ownFileSavedAgainIsTheSame();
    void ownTextsReadBackAsWritten_data();
    void ownTextsReadBackAsWritten();
    void drawnDescriptionsReadBackAsWritten_data();
    void drawnDescriptionsReadBackAsWritten();
    void wordAtTheEndOfAReadDecidesNothing_data();
    void wordAtTheEndOfAReadDecidesNothing();
    void corruptFiles_data();
    void corruptFiles();
};

void tst_config_file_read::initTestCase()
{
    // "xml_report.log" goes to the working directory.
    QVERIFY(QDir::setCurrent(dir.path()));
}

void tst_config_file_read::roundTrip_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::newRow("current format") << false;
    QTest::newRow("old format") << true;
}

void tst_config_file_read::roundTrip()
{
    QFETCH(bool, oldFormat);
    kd620_controller_class source;
    populateConfiguration(source, true);
    const QString name = oldFormat ? QStringLiteral("full.cfg") : QStringLiteral("full.cfg625");
    save(source, name, oldFormat);
    if (oldFormat) {
        // The old format carries scene, program, sequence-start and mask descriptions only.
        source.stateDescs.fill(QString());
        source.inputDescs.fill(QString());
        source.rcuKeyDescs.fill(QString());
        for (u32 code = 0; code < EventCount; ++code) {
            if (code < EventSequence || code >= EventRcuKey)
                source.eventDescs[code].clear();
        }
    }
    const configuration_snapshot saved = configuration_snapshot::of(source);

    kd620_controller_class target;
    verifySuccess(read(target, path(name)), name);
    const configuration_snapshot loaded = configuration_snapshot::of(target);
    QVERIFY2(loaded == saved, qPrintable(loaded.firstDifference(saved)));
}

void tst_config_file_read::incompressibleImageRoundTrip()
{
    kd620_controller_class source;
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32 *>(source.confData + SceneLevels), int(3072 * 512 / 4));
    save(source, QStringLiteral("noise.cfg625"));
    kd620_controller_class target;
    verifySuccess(read(target, path("noise.cfg625")), QStringLiteral("noise.cfg625"));
    QVERIFY(std::equal(source.confData, source.confData + ImageSize, target.confData));
}

// Whatever the controller held before, a read leaves only what the file says, and resets
// what no file carries.
void tst_config_file_read::readReplacesEverything()
{
    kd620_controller_class empty;
    save(empty, QStringLiteral("empty.cfg625"));
    kd620_controller_class target;
    populateConfiguration(target, true);
    target.rcuKeyCodes[3] = 17;
    target.rcuAddress = 5;
    target.clockCalibration = -7;
    verifySuccess(read(target, path("empty.cfg625")), QStringLiteral("empty.cfg625"));
    const configuration_snapshot loaded = configuration_snapshot::of(target);
    const configuration_snapshot expected = configuration_snapshot::of(empty);
    QVERIFY2(loaded == expected, qPrintable(loaded.firstDifference(expected)));
    QCOMPARE(target.rcuKeyCodes[3], u8(0xFF));
    QCOMPARE(target.rcuAddress, u8(0xFF));
    QCOMPARE(target.clockCalibration, 0);
}

void tst_config_file_read::loadClamps_data()
{
    QTest::addColumn<int>("channelLimit");
    QTest::addColumn<int>("mbft");
    QTest::addColumn<int>("expectedLimit");
    QTest::addColumn<int>("expectedMbft");
    QTest::newRow("unset") << 0xFFFF << 0xFFFF << 32 << 10;
    QTest::newRow("too small, too large") << 10 << 200 << 24 << 90;
    QTest::newRow("above 64") << 100 << 90 << 64 << 90;
    QTest::newRow("in range") << 40 << 0 << 40 << 0;
}

void tst_config_file_read::loadClamps()
{
    QFETCH(int, channelLimit);
    QFETCH(int, mbft);
    QFETCH(int, expectedLimit);
    QFETCH(int, expectedMbft);
    QByteArray image = emptyImage();
    writeU16(bytesOf(image), OutputChannelLimit, u16(channelLimit));
    writeU16(bytesOf(image), MbftCode, u16(mbft));
    for (const bool oldFormat : {false, true}) {
        kd620_controller_class c;
        const QByteArray file = oldFormat ? oldFormatFile(image) : currentFormatFile(image, QByteArray());
        verifySuccess(readBytes(c, file), QStringLiteral("f.cfg625"));
        QCOMPARE(int(readU16(c.confData, OutputChannelLimit)), expectedLimit);
        QCOMPARE(int(readU16(c.confData, MbftCode)), expectedMbft);
    }
}

void tst_config_file_read::projectDescriptionLines_data()
{
    QTest::addColumn<QByteArray>("lines");     // inside "descriptions"
    QTest::addColumn<QString>("array");        // where a text is expected
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");     // empty: no description at all is set
    QTest::newRow("scene") << QByteArray("<scenes>\n<scene nr=\"3072\">last</scene>\n</scenes>\n") << "scene" << 3071 << "last";
    QTest::newRow("leaf name plays no part") << QByteArray("<masks>\n<x nr=\"1\">m</x>\n</masks>\n") << "mask" << 0 << "m";
    QTest::newRow("unescaped") << QByteArray("<programs>\n<program nr=\"2\">a &lt;b&gt; && c</program>\n</programs>\n")
                               << "program" << 1 << "a <b> & c";
    QTest::newRow("state, input, key")
        << QByteArray("<states>\n<state nr=\"68\">s</state>\n</states>\n<inputs>\n<input nr=\"24\">i</input>\n</inputs>\n"
                      "<RCU>\n<key nr=\"64\">k</key>\n</RCU>\n")
        << "key" << 63 << "k";
    QTest::newRow("nr 0") << QByteArray("<scenes>\n<scene nr=\"0\">x</scene>\n</scenes>\n") << "scene" << 0 << "";
    QTest::newRow("nr 3073") << QByteArray("<scenes>\n<scene nr=\"3073\">x</scene>\n</scenes>\n") << "scene" << 0 << "";
    QTest::newRow("nr no number") << QByteArray("<scenes>\n<scene nr=\"one\">x</scene>\n</scenes>\n") << "scene" << 0 << "";
    QTest::newRow("no nr") << QByteArray("<scenes>\n<scene>x</scene>\n</scenes>\n") << "scene" << 0 << "";
    QTest::newRow("empty text") << QByteArray("<scenes>\n<scene nr=\"1\"></scene>\n</scenes>\n") << "scene" << 0 << "";
    QTest::newRow("unknown group") << QByteArray("<scenery>\n<scene nr=\"1\">x</scene>\n</scenery>\n") << "scene" << 0 << "";
    QTest::newRow("panels skipped") << QByteArray("<panels>\n<scene nr=\"1\">x</scene>\n</panels>\n") << "scene" << 0 << "";
    QTest::newRow("names are case-sensitive") << QByteArray("<Scenes>\n<scene nr=\"1\">x</scene>\n</Scenes>\n") << "scene" << 0 << "";
    QTest::newRow("key released") << QByteArray("<events>\n<RCU>\n<key nr=\"2\" mode=\"rlsd\">r</key>\n</RCU>\n</events>\n")
                                  << "event" << 0x1285 << "r";
    QTest::newRow("key pressed as on") << QByteArray("<events>\n<RCU>\n<key nr=\"1\" mode=\"on\">p</key>\n</RCU>\n</events>\n")
                                       << "event" << 0x1280 << "p";
    QTest::newRow("dmx-in prsd counts as on")
        << QByteArray("<events>\n<dmxin>\n<chnl nr=\"3\" mode=\"prsd\">c</chnl>\n</dmxin>\n</events>\n") << "event" << 4 << "c";
    QTest::newRow("dmx-out off") << QByteArray("<events>\n<dmxout>\n<chnl nr=\"512\" mode=\"off\">c</chnl>\n</dmxout>\n</events>\n")
                                 << "event" << 0xFFF << "c";
    QTest::newRow("input rptd counts as off")
        << QByteArray("<events>\n<inputs>\n<input nr=\"24\" mode=\"rptd\">c</input>\n</inputs>\n</events>\n") << "event" << 0x136F
        << "c";
    QTest::newRow("internal") << QByteArray("<events>\n<virtual>\n<event nr=\"1024\">v</event>\n</virtual>\n</events>\n")
                              << "event" << 0x7FF << "v";
    QTest::newRow("timer") << QByteArray("<events>\n<timers>\n<timer nr=\"3\">t</timer>\n</timers>\n</events>\n") << "event"
                           << 0x802 << "t";
    QTest::newRow("delay") << QByteArray("<events>\n<delays>\n<delay nr=\"512\">d</delay>\n</delays>\n</events>\n") << "event"
                           << 0x11FF << "d";
    QTest::newRow("sequence") << QByteArray("<events>\n<sequences>\n<sequence nr=\"128\">q</sequence>\n</sequences>\n</events>\n")
                              << "event" << 0x127F << "q";
    // A third event exists for remote-control keys only: nothing may land in the next number.
    QTest::newRow("rlsd on dmx-in") << QByteArray("<events>\n<dmxin>\n<chnl nr=\"512\" mode=\"rlsd\">x</chnl>\n</dmxin>\n</events>\n")
                                    << "event" << 0x400 << "";
    QTest::newRow("rlsd on input 24") << QByteArray("<events>\n<inputs>\n<input nr=\"24\" mode=\"rlsd\">x</input>\n</inputs>\n</events>\n")
                                      << "event" << 0x136F << "";
    QTest::newRow("no mode") << QByteArray("<events>\n<dmxin>\n<chnl nr=\"1\">x</chnl>\n</dmxin>\n</events>\n") << "event" << 0 << "";
    QTest::newRow("unknown mode") << QByteArray("<events>\n<RCU>\n<key nr=\"1\" mode=\"held\">x</key>\n</RCU>\n</events>\n")
                                  << "event" << 0x1280 << "";
    QTest::newRow("key 65") << QByteArray("<events>\n<RCU>\n<key nr=\"65\" mode=\"prsd\">x</key>\n</RCU>\n</events>\n") << "event"
                            << 0x1340 << "";
    QTest::newRow("event group outside events") << QByteArray("<timers>\n<timer nr=\"1\">x</timer>\n</timers>\n") << "event"
                                                << 0x800 << "";
    QTest::newRow("leaves beside the groups") << QByteArray("<scene nr=\"1\">x</scene>\n<events>\n<timer nr=\"1\">y</timer>\n"
                                                            "<timers>\n</timers>\n</events>\n")
                                              << "scene" << 0 << "";
}

void tst_config_file_read::projectDescriptionLines()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, expected);
    kd620_controller_class c;
    verifySuccess(readBytes(c, currentFormatFile(emptyImage(), projectText(lines))), QStringLiteral("f.cfg625"));
    QStringList set = configurationDump(c).filter(QStringLiteral(": "));
    set = set.filter(QRegularExpression(QStringLiteral("^(scene|mask|program|state|input|key|event) \\d+: ")));
    if (expected.isEmpty()) {
        QCOMPARE(set, QStringList());
        return;
    }
    QCOMPARE(set.last(), QStringLiteral("%1 %2: %3").arg(array).arg(index).arg(expected));
}

// A project description that does not parse cleanly: the image is read, the descriptions
// are not, and the parsed tree goes to "xml_report.log".
void tst_config_file_read::projectDescriptionWithErrors()
{
    QFile::remove(QStringLiteral("xml_report.log"));
    QByteArray image = emptyImage();
    image[int(sceneLevel(9, 9))] = char(0x99);
    kd620_controller_class c;
    const QByteArray xml = projectText("<scenes>\n<scene nr=\"1\">a</scene>\n<scene nr=\"2\">b</scen>\n</scenes>\n");
    const outcome o = readBytes(c, currentFormatFile(image, xml), QStringLiteral("bad.cfg625"));
    verifySuccess(o, QStringLiteral("bad.cfg625"));
    QCOMPARE(o.messages.size(), 2);
    QCOMPARE(o.messages[0].icon, message_icon::Warning);
    QCOMPARE(o.messages[0].title, QStringLiteral("Errors occured!"));
    QCOMPARE(o.messages[0].text,
             QStringLiteral("Errors parsing file\n\"%1\" occured!\nRefer to \"xml_report.log\".").arg(path("bad.cfg625")));
    QCOMPARE(o.messagesAtSignal, 1);
    QCOMPARE(c.sceneDescs[0], QString());
    QCOMPARE(c.confData[sceneLevel(9, 9)], u8(0x99));
    const QByteArray log = readFileBytes(QStringLiteral("xml_report.log"));
    QVERIFY2(log.contains("@error"), log.constData());
    QVERIFY(log.contains("<scene nr=\"1\">a</scene>"));
}

void tst_config_file_read::descriptionTextThatIsNoXml_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("none") << QByteArray();
    QTest::newRow("blank lines only") << QByteArray("\n  \n\t\n");
    QTest::newRow("plain text") << QByteArray("\nproject notes\n<project>\n</project>\n");
    QTest::newRow("one line, no end") << QByteArray("<project><descriptions></descriptions></project>");
    // Cut to the longest line kept, it is still no description.
    QTest::newRow("over-long plain text")
        << QByteArray(xml_element_class::MaxLineLength + 10, 'x') + projectText("<scenes>\n</scenes>\n");
}

void tst_config_file_read::descriptionTextThatIsNoXml()
{
    QFETCH(QByteArray, text);
    QFile::remove(QStringLiteral("xml_report.log"));
    kd620_controller_class c;
    const outcome o = readBytes(c, currentFormatFile(emptyImage(), text));
    verifySuccess(o, QStringLiteral("f.cfg625"));
    QCOMPARE(o.messages.size(), 1);
    QVERIFY(!QFileInfo::exists(QStringLiteral("xml_report.log")));
}

// The lines in front of the description are read as the parser reads the rest: one
// longer than any line kept is cut, and the description reported as faulty.
void tst_config_file_read::overlongLeadingLine_data()
{
    const QByteArray scene = "<scenes>\n<scene nr=\"1\">kept?</scene>\n</scenes>\n";
    const int longest = xml_element_class::MaxLineLength;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("sceneDescription");
    QTest::newRow("longest blank line kept") << "\n" + QByteArray(longest, ' ') + projectText(scene) << "kept?";
    QTest::newRow("longer blank line") << "\n" + QByteArray(longest + 1, ' ') + projectText(scene) << QString();
    QTest::newRow("longer first element line")
        << "\n<project>" + QByteArray(longest, 'a') + "\n<descriptions>\n" + scene + "</descriptions>\n</project>\n"
        << QString();
    QTest::newRow("longer last line") << "\n<project>" + QByteArray(longest, 'a') << QString();
}

void tst_config_file_read::overlongLeadingLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, sceneDescription);
    QFile::remove(QStringLiteral("xml_report.log"));
    kd620_controller_class c;
    const outcome o = readBytes(c, currentFormatFile(emptyImage(), text));
    verifySuccess(o, QStringLiteral("f.cfg625"));
    QCOMPARE(c.sceneDescs[0], sceneDescription);
    if (!sceneDescription.isEmpty()) {
        QCOMPARE(o.messages.size(), 1);
        return;
    }
    QCOMPARE(o.messages.size(), 2);
    QCOMPARE(o.messages[0].title, QStringLiteral("Errors occured!"));
    const QByteArray log = readFileBytes(QStringLiteral("xml_report.log"));
    QVERIFY2(log.contains("line too long"), log.left(200).constData());
}

void tst_config_file_read::longestDescriptionsRoundTrip_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<bool>("everyDescription");  // set, besides the longest ones
    // The characters written longest ("&lt;", "&gt;"), the doubled "&", and characters of
    // several bytes in the file: a character of three, and one beyond the basic plane
    // (two in a text, four bytes in the file).
    QTest::newRow("<") << QStringLiteral("<") << false;
    QTest::newRow(">") << QStringLiteral(">") << false;
    QTest::newRow("&") << QStringLiteral("&") << false;
    QTest::newRow("< and > and &") << QStringLiteral("<>&") << false;
    QTest::newRow("three bytes each") << QString(QChar(0x20AC)) << false;
    QTest::newRow("beyond the basic plane") << QString::fromUcs4(U"\U0001F3AD") << false;
    // Held as the reader gives line breaks back; cut between the two, a carriage return
    // ends the text.
    QTest::newRow("line breaks") << QStringLiteral("Wash <3>\r\n") << false;
    // The most a file of ours holds: a line for every description.
    QTest::newRow("every description set") << QStringLiteral("<>&") << true;
}

// The longest description a configuration holds, in every group on its longest line, saved
// and opened: every description whole, the short ones among them too, also when every
// description is set.
void tst_config_file_read::longestDescriptionsRoundTrip()
{
    QFETCH(QString, piece);
    QFETCH(bool, everyDescription);
    kd620_controller_class source;
    if (everyDescription) {
        const auto fill = [](auto &texts, const QString &word) {
            for (size_t i = 0; i < texts.size(); ++i)
                texts[i] = word + QString::number(i + 1);
        };
        fill(source.sceneDescs, QStringLiteral("scene "));
        fill(source.maskDescs, QStringLiteral("mask "));
        fill(source.programDescs, QStringLiteral("program "));
        fill(source.stateDescs, QStringLiteral("state "));
        fill(source.inputDescs, QStringLiteral("input "));
        fill(source.rcuKeyDescs, QStringLiteral("key "));
        fill(source.eventDescs, QStringLiteral("event "));
    }
    const QString longest = repeatedTo(piece, description_bound::MaxLength);
    for (QString *text : lastDescriptionOfEveryGroup(source))
        *text = longest;
    source.sceneDescs[1] = QStringLiteral("second scene");
    source.eventDescs[EventDmxOut + 4] = QStringLiteral("<ch 3 on>");
    save(source, QStringLiteral("long.cfg625"));
    const configuration_snapshot saved = configuration_snapshot::of(source);

    QFile::remove(QStringLiteral("xml_report.log"));
    kd620_controller_class target;
    const outcome o = read(target, path(QStringLiteral("long.cfg625")));
    verifySuccess(o, QStringLiteral("long.cfg625"));
    QCOMPARE(o.messages.size(), 1);
    QVERIFY(!QFileInfo::exists(QStringLiteral("xml_report.log")));
    QCOMPARE(target.sceneDescs[0].size(), description_bound::MaxLength);
    QCOMPARE(target.sceneDescs[1], QStringLiteral("second scene"));
    const configuration_snapshot loaded = configuration_snapshot::of(target);
    QVERIFY2(loaded == saved, qPrintable(loaded.firstDifference(saved)));
}

void tst_config_file_read::descriptionLongerThanAConfigurationHolds_data()
{
    const qsizetype longest = description_bound::MaxLength;
    const qsizetype line = xml_element_class::MaxLineLength - qsizetype(sizeof("<scene nr=\"1\"></scene>") - 1);
    QTest::addColumn<QByteArray>("text");      // of scene 1's line, UTF-8
    QTest::addColumn<QString>("description");  // as taken
    QTest::newRow("one character longer")
        << QByteArray(longest + 1, 'a') << QString(longest, QLatin1Char('a'));
    QTest::newRow("the longest line") << QByteArray(line, 'a') << QString(longest, QLatin1Char('a'));
    // Each "&" kept as it stands would be written doubled: the text cut, its line reads back.
    QTest::newRow("ampersands that escape nothing")
        << QByteArray("&a").repeated(line / 2) << repeatedTo(QStringLiteral("&a"), longest);
    // A pair of surrogates across the bound is dropped whole.
    QTest::newRow("a pair across the bound")
        << QByteArray(longest - 1, 'a') + QString::fromUcs4(U"\U0001F3AD").toUtf8()
        << QString(longest - 1, QLatin1Char('a'));
}

// A line longer than our files hold is refused (overlongLeadingLine); within it, a text
// longer than a description holds is cut to the longest one, and a configuration that
// holds it is saved on lines that read back whole.
void tst_config_file_read::descriptionLongerThanAConfigurationHolds()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, description);
    kd620_controller_class c;
    const QByteArray scenes = "<scenes>\n<scene nr=\"1\">" + text + "</scene>\n<scene nr=\"2\">kept</scene>\n</scenes>\n";
    verifySuccess(readBytes(c, currentFormatFile(emptyImage(), projectText(scenes))), QStringLiteral("f.cfg625"));
    QCOMPARE(c.sceneDescs[0].size(), description.size());
    QVERIFY(c.sceneDescs[0] == description);
    QCOMPARE(c.sceneDescs[1], QStringLiteral("kept"));

    save(c, QStringLiteral("again.cfg625"));
    kd620_controller_class again;
    verifySuccess(read(again, path(QStringLiteral("again.cfg625"))), QStringLiteral("again.cfg625"));
    QVERIFY(again.sceneDescs[0] == description);
    QCOMPARE(again.sceneDescs[1], QStringLiteral("kept"));
}

// Only the binary part is limited to what one read takes; the description text is read
// from the file wherever it starts.
void tst_config_file_read::descriptionsBeyondTheReadLimit()
{
    QByteArray file = currentFormatFile(emptyImage(), QByteArray());
    file.append(0x270000 - file.size(), ' ');
    setInfoWord(file, 8, u32(file.size()), 4);
    file += projectText("<scenes>\n<scene nr=\"9\">far away</scene>\n</scenes>\n");
    kd620_controller_class c;
    verifySuccess(readBytes(c, file), QStringLiteral("f.cfg625"));
    QCOMPARE(c.sceneDescs[8], QStringLiteral("far away"));

    // The old format's CRC covers the whole file, so such a file fails it.
    QByteArray old = oldFormatFile(emptyImage());
    old.insert(old.size() - 2, QByteArray(0x270000, '\0'));
    refreshOldFormatCrc(old);
    kd620_controller_class d;
    QCOMPARE(readBytes(d, old).messages.last().text, Corrupted);
}

void tst_config_file_read::lineBreaksReadAsTheyComeBack_data()
{
    QTest::addColumn<QByteArray>("text");      // of scene 1's line
    QTest::addColumn<QString>("description");  // as taken
    QTest::newRow("a line feed") << QByteArray("front\nback") << "front\r\nback";
    QTest::newRow("carriage return and line feed") << QByteArray("front\r\nback") << "front\r\nback";
    QTest::newRow("a lone carriage return stays") << QByteArray("a\rb") << "a\rb";
    QTest::newRow("a line break at the end") << QByteArray("front\n") << "front\r\n";
    QTest::newRow("blank lines within") << QByteArray("a\n\n  \nb") << "a\r\n\r\n  \r\nb";
    // Text that starts on the line after its start tag starts there: the lines before it
    // are not the description's, and a save would not write them back.
    QTest::newRow("starting on the next line") << QByteArray("\nfront") << "front";
    QTest::newRow("starting after an empty line") << QByteArray("\n\nfront\nback") << "front\r\nback";
    QTest::newRow("after empty lines, ending with one") << QByteArray("\r\n\r\n\r\nfront\r\n") << "front\r\n";
}

// A description over several lines of a file is taken as our own writer writes it back: a
// save and an open give the same description again.
void tst_config_file_read::lineBreaksReadAsTheyComeBack()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, description);
    kd620_controller_class c;
    const QByteArray scenes = "<scenes>\n<scene nr=\"1\">" + text + "</scene>\n<scene nr=\"2\">kept</scene>\n</scenes>\n";
    verifySuccess(readBytes(c, currentFormatFile(emptyImage(), projectText(scenes))), QStringLiteral("f.cfg625"));
    QCOMPARE(c.sceneDescs[0], description);
    QCOMPARE(c.sceneDescs[1], QStringLiteral("kept"));

    save(c, QStringLiteral("again.cfg625"));
    kd620_controller_class again;
    verifySuccess(read(again, path(QStringLiteral("again.cfg625"))), QStringLiteral("again.cfg625"));
    QCOMPARE(again.sceneDescs[0], description);
    QCOMPARE(again.sceneDescs[1], QStringLiteral("kept"));
}

void tst_config_file_read::oldFormatSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("described");  // groups set from blocks
    QTest::newRow("image only") << 0x200000 << QStringList();
    QTest::newRow("scenes and programs") << 0x257800 << QStringList{"scene", "program"};
    QTest::newRow("and sequence starts") << 0x25AA00 << QStringList{"scene", "program", "event"};
    QTest::newRow("and masks") << 0x260E00 << QStringList{"scene", "program", "event", "mask"};
}

void tst_config_file_read::oldFormatSizes()
{
    QFETCH(int, size);
    QFETCH(QStringList, described);
    kd620_controller_class c;
    verifySuccess(readBytes(c, oldFormatFile(oldData(emptyImage(), size)), QStringLiteral("o.cfg")), QStringLiteral("o.cfg"));
    QCOMPARE(c.sceneDescs[3071], QString(described.contains("scene") ? "d" : ""));
    QCOMPARE(c.programDescs[511], QString(described.contains("program") ? "d" : ""));
    QCOMPARE(c.eventDescs[0x1200], QString(described.contains("event") ? "d" : ""));
    QCOMPARE(c.eventDescs[0x127F], QString(described.contains("event") ? "d" : ""));
    QCOMPARE(c.eventDescs[0x11FF], QString());
    QCOMPARE(c.maskDescs[255], QString(described.contains("mask") ? "d" : ""));
}

void tst_config_file_read::oldFormatFullBlock()
{
    QByteArray data = oldData(emptyImage(), 0x260E00);
    data.replace(int(ImageSize) + 100, 100, QByteArray(100, 'z'));
    data.replace(int(ImageSize) + 200, 100, QString::fromUtf8("\u00e9").repeated(50).toUtf8());
    kd620_controller_class c;
    verifySuccess(readBytes(c, oldFormatFile(data), QStringLiteral("o.cfg")), QStringLiteral("o.cfg"));
    QCOMPARE(c.sceneDescs[1], QString(100, QLatin1Char('z')));
    QCOMPARE(c.sceneDescs[2], QString(50, QChar(0xE9)));
}

// The old format keeps a block's bytes as they are: its line breaks are taken as the current
// format brings them back, so a description opened there and saved anew stays the same.
void tst_config_file_read::oldFormatLineBreaks()
{
    QByteArray data = oldData(emptyImage(), 0x260E00);
    const QByteArray texts[] = {"front\nback", "\n\nfirst\r\nsecond\n", "a\rb"};
    for (int i = 0; i < 3; ++i)
        data.replace(int(ImageSize) + 100 * (i + 1), texts[i].size(), texts[i]);
    kd620_controller_class c;
    verifySuccess(readBytes(c, oldFormatFile(data), QStringLiteral("o.cfg")), QStringLiteral("o.cfg"));
    const QStringList expected{QStringLiteral("front\r\nback"), QStringLiteral("first\r\nsecond\r\n"),
                               QStringLiteral("a\rb")};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(c.sceneDescs[size_t(i + 1)], expected[i]);

    save(c, QStringLiteral("new.cfg625"));
    kd620_controller_class again;
    verifySuccess(read(again, path(QStringLiteral("new.cfg625"))), QStringLiteral("new.cfg625"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(again.sceneDescs[size_t(i + 1)], expected[i]);
}

void tst_config_file_read::descriptionsMadeOnWindows_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::addColumn<QByteArray>("polish");  // scene 1's description as the file holds it
    QTest::addColumn<QByteArray>("german");  // mask 256's (current format: key 64's too)
    QTest::newRow("current format, made on Windows")
        << false << windows_text::polishWindows() << windows_text::germanWindows();
    QTest::newRow("current format, made here")
        << false << windows_text::polish().toUtf8() << windows_text::german().toUtf8();
    QTest::newRow("old format, made on Windows") << true << windows_text::polishWindows() << windows_text::germanWindows();
    QTest::newRow("old format, made here") << true << windows_text::polish().toUtf8() << windows_text::german().toUtf8();
}

// A configuration file made on Windows opens with the letters of its descriptions; one made
// here reads as it always did.
void tst_config_file_read::descriptionsMadeOnWindows()
{
    QFETCH(bool, oldFormat);
    QFETCH(QByteArray, polish);
    QFETCH(QByteArray, german);
    kd620_controller_class c;
    if (oldFormat) {
        QByteArray data = oldData(emptyImage(), 0x260E00, '\0');
        data.replace(OldSceneBlocksAt, polish.size(), polish);
        data.replace(OldMaskBlocksAt + 255 * 100, german.size(), german);
        verifySuccess(readBytes(c, oldFormatFile(data), QStringLiteral("o.cfg")), QStringLiteral("o.cfg"));
    } else {
        const QByteArray lines = "<scenes>\n<scene nr=\"1\">" + polish + "</scene>\n</scenes>\n<masks>\n<mask nr=\"256\">"
            + german + "</mask>\n</masks>\n<events>\n<RCU>\n<key nr=\"64\" mode=\"rlsd\">" + german
            + "</key>\n</RCU>\n</events>\n";
        verifySuccess(readBytes(c, currentFormatFile(emptyImage(), projectText(lines))), QStringLiteral("f.cfg625"));
        QCOMPARE(c.eventDescs[0x133F], windows_text::german());
    }
    QCOMPARE(c.sceneDescs[0], windows_text::polish());
    QCOMPARE(c.maskDescs[255], windows_text::german());
}

// The description blocks of an old-format file made on Windows are read in its code page
// throughout: also those whose Windows bytes alone would pass for UTF-8, and with them every
// word of two of the code page's letters that would.
void tst_config_file_read::oldFormatInTheWindowsCodePage()
{
    const QList<windows_text::windows_word> words = windows_text::wordsOfTheCodePage();
    QVERIFY(words.size() <= int(SceneCount));
    QByteArray data = oldData(emptyImage(), 0x260E00, '\0');
    for (qsizetype i = 0; i < words.size(); ++i)
        data.replace(OldSceneBlocksAt + 100 * int(i), words[i].windows.size(), words[i].windows);
    data.replace(OldMaskBlocksAt, words[1].windows.size(), words[1].windows);
    kd620_controller_class c;
    verifySuccess(readBytes(c, oldFormatFile(data), QStringLiteral("o.cfg")), QStringLiteral("o.cfg"));
    QStringList misread;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (c.sceneDescs[size_t(i)] != words[i].text)
            misread << words[i].text + QLatin1String(" read as ") + c.sceneDescs[size_t(i)];
    }
    QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1String(", "))));
    QCOMPARE(c.maskDescs[0], words[1].text);
}

void tst_config_file_read::descriptionsValidInUtf8_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArrayList>("descriptions");  // the texts as the file holds them

    const windows_text::texts_in_files valid = windows_text::textsValidInUtf8();
    const windows_text::texts_in_files others = windows_text::otherScriptTexts();
    const windows_text::texts_in_files punctuated = windows_text::inFiles(windows_text::punctuatedWordsValidInUtf8());
    for (const bool oldFormat : {false, true}) {
        const char *format = oldFormat ? "old format" : "current format";
        QTest::addRow("%s, words made on Windows", format) << oldFormat << valid.texts << valid.windows;
        QTest::addRow("%s, words made here", format) << oldFormat << valid.texts << valid.utf8;
        QTest::addRow("%s, other scripts made here", format) << oldFormat << others.texts << others.utf8;
        // Each the file's only text beyond ASCII, so nothing else in it tells either way.
        for (const windows_text::windows_word &word : windows_text::wordsValidInUtf8())
            QTest::addRow("%s, %s alone made on Windows", format, qPrintable(word.text))
                << oldFormat << QStringList{word.text} << QByteArrayList{word.windows};
        // Punctuation right after a marked letter ("NOVÝ…" is 4E 4F 56 DD 85), together and
        // each alone.
        QTest::addRow("%s, punctuated words made on Windows", format) << oldFormat << punctuated.texts << punctuated.windows;
        for (const windows_text::windows_word &word : windows_text::punctuatedWordsValidInUtf8())
            QTest::addRow("%s, %s alone made on Windows", format, qPrintable(word.text))
                << oldFormat << QStringList{word.text} << QByteArrayList{word.windows};
        for (const QString &word : windows_text::utf8WordsAfterLatinLetters())
            QTest::addRow("%s, %s alone made here", format, qPrintable(word))
                << oldFormat << QStringList{word} << QByteArrayList{word.toUtf8()};
    }
}

// A file whose letters beyond ASCII are all in words whose Windows bytes are valid UTF-8 is
// read in the code page it was made in: every description as written, punctuation right
// after a marked letter with its word ("NOVÝ…", not "NOV" and a mark). A file made here with
// the same words, or with words of other scripts, reads as it always did, also where its
// only word beyond ASCII reads in the code page as Latin letters alone.
void tst_config_file_read::descriptionsValidInUtf8()
{
    QFETCH(bool, oldFormat);
    QFETCH(QStringList, texts);
    QFETCH(QByteArrayList, descriptions);
    QVERIFY(texts.size() <= int(SceneCount));
    kd620_controller_class c;
    if (oldFormat) {
        QByteArray data = oldData(emptyImage(), 0x260E00, '\0');
        for (qsizetype i = 0; i < descriptions.size(); ++i)
            data.replace(OldSceneBlocksAt + 100 * int(i), descriptions[i].size(), descriptions[i]);
        verifySuccess(readBytes(c, oldFormatFile(data), QStringLiteral("o.cfg")), QStringLiteral("o.cfg"));
    } else {
        QByteArray lines = "<scenes>\n";
        for (qsizetype i = 0; i < descriptions.size(); ++i)
            lines += "<scene nr=\"" + QByteArray::number(i + 1) + "\">" + descriptions[i] + "</scene>\n";
        lines += "</scenes>\n";
        verifySuccess(readBytes(c, currentFormatFile(emptyImage(), projectText(lines))), QStringLiteral("f.cfg625"));
    }
    QStringList misread;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (c.sceneDescs[size_t(i)] != texts[i])
            misread << texts[i] + QLatin1String(" read as ") + c.sceneDescs[size_t(i)];
    }
    QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1String(", "))));
}

void tst_config_file_read::ownFileSavedAgainIsTheSame_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::newRow("current format") << false;
    QTest::newRow("old format") << true;
}

// A file of ours, its descriptions in this system's encoding, read and saved again is the
// same file byte for byte.
void tst_config_file_read::ownFileSavedAgainIsTheSame()
{
    QFETCH(bool, oldFormat);
    const virtual_clock clock;
    kd620_controller_class source;
    source.sceneDescs[0] = windows_text::polish();
    source.maskDescs[255] = windows_text::german();
    source.programDescs[3] = windows_text::german() + windows_text::polish();
    save(source, QStringLiteral("first.cfg625"), oldFormat);
    kd620_controller_class target;
    verifySuccess(read(target, path("first.cfg625")), QStringLiteral("first.cfg625"));
    save(target, QStringLiteral("second.cfg625"), oldFormat);
    QCOMPARE(readFileBytes(path("second.cfg625")), readFileBytes(path("first.cfg625")));
}

void tst_config_file_read::ownTextsReadBackAsWritten_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::addColumn<QStringList>("texts");  // of scenes 1, 2, ...
    for (const own_descriptions &descriptions : ownTextsReadAsWindowsWordsToo()) {
        for (const bool oldFormat : {false, true}) {
            QTest::addRow("%s, %s", oldFormat ? "old format" : "current format", qPrintable(descriptions.name))
                << oldFormat << descriptions.texts;
        }
    }
}

// Texts typed here whose bytes the Windows code page reads as words of its languages too,
// alone or with their words in two descriptions (an ASCII word of odd case in one, a marked
// word in the other): our writer's file opens with them as written.
void tst_config_file_read::ownTextsReadBackAsWritten()
{
    QFETCH(bool, oldFormat);
    QFETCH(QStringList, texts);
    kd620_controller_class source;
    for (qsizetype i = 0; i < texts.size(); ++i)
        source.sceneDescs[size_t(i)] = texts[i];
    const QString name = oldFormat ? QStringLiteral("own.cfg") : QStringLiteral("own.cfg625");
    save(source, name, oldFormat);
    kd620_controller_class target;
    verifySuccess(read(target, path(name)), name);
    const QString changed = descriptionDifference(description_texts::of(source), description_texts::of(target));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void tst_config_file_read::drawnDescriptionsReadBackAsWritten_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::newRow("current format") << false;
    QTest::newRow("old format") << true;
}

// Configurations of a few descriptions each, drawn from words of many languages and scripts,
// ASCII words of odd case and texts the code page reads as its words too, on items drawn
// from all the format carries: each saved file opens with its descriptions as written.
void tst_config_file_read::drawnDescriptionsReadBackAsWritten()
{
    QFETCH(bool, oldFormat);
    constexpr int Configurations = 20;
    const QString name = oldFormat ? QStringLiteral("drawn.cfg") : QStringLiteral("drawn.cfg625");
    description_draw draw(89);
    QStringList changed;
    // One configuration to write, its drawn descriptions cleared after each file, and one to
    // read into, which a read replaces whole.
    kd620_controller_class source;
    kd620_controller_class target;
    for (int n = 0; n < Configurations; ++n) {
        QList<QString *> drawn;
        for (int count = 1 + draw.below(4); count > 0; --count) {
            drawn << &drawnItem(source, draw, oldFormat);
            *drawn.last() = draw.next();
        }
        save(source, name, oldFormat);
        verifySuccess(read(target, path(name)), name);
        if (QTest::currentTestFailed())
            return;
        const QString difference = descriptionDifference(description_texts::of(source), description_texts::of(target));
        if (!difference.isEmpty())
            changed << QStringLiteral("configuration %1: %2").arg(n + 1).arg(difference);
        for (QString *item : drawn)
            item->clear();
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 of %2 changed:\n").arg(changed.size()).arg(Configurations)
                                           + changed.join(QLatin1Char('\n'))));
}

void tst_config_file_read::wordAtTheEndOfAReadDecidesNothing_data()
{
    QTest::addColumn<int>("last");  // the offset of the word's last byte in the XML text
    // The reader takes the text's encoding in reads of 64 KiB: the first read ends right
    // after the word, cuts "LEDs", or ends right before it.
    for (int last = 65535; last <= 65539; ++last)
        QTest::addRow("last byte at %d", last) << last;
}

// A file of ours whose scene 1 is "úvod" and that holds "Front LEDs" further on opens with
// "úvod" as written, wherever the reads of its text end.
void tst_config_file_read::wordAtTheEndOfAReadDecidesNothing()
{
    QFETCH(int, last);
    const QString name = QStringLiteral("far.cfg625");
    const QByteArray word = "Front LEDs";
    kd620_controller_class source;
    source.sceneDescs[0] = QString::fromUtf8("úvod");
    source.sceneDescs[1] = QStringLiteral("Intro");
    source.sceneDescs[3] = QString::fromLatin1(word);
    source.maskDescs[0] = QStringLiteral("Blue wash");
    // Scene 3 fills the text up to the word: measured in a first save, then set to the length
    // that puts the word's last byte where the row wants it.
    qsizetype fill = 60000;
    for (int pass = 0; pass < 2; ++pass) {
        source.sceneDescs[2] = textOfLength(fill, QStringLiteral("Wash/spot/"));
        save(source, name);
        const QByteArray file = readFileBytes(path(name));
        fill += last - (file.mid(infoXmlOffset(file)).indexOf(word) + word.size() - 1);
    }
    const QByteArray file = readFileBytes(path(name));
    QCOMPARE(file.mid(infoXmlOffset(file)).indexOf(word) + word.size() - 1, qsizetype(last));
    kd620_controller_class target;
    verifySuccess(read(target, path(name)), name);
    QCOMPARE(target.sceneDescs[0], QString::fromUtf8("úvod"));
    const QString changed = descriptionDifference(description_texts::of(source), description_texts::of(target));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void tst_config_file_read::corruptFiles_data()
{
    QTest::addColumn<QByteArray>("file");  // "missing": no file at all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("failedRead");  // reported as a failed read, else refused by a warning

    const QString invalid = QStringLiteral("This file is not a valid project description file:\n\"%1\"");
    const QByteArray image = emptyImage();
    const QByteArray current = currentFormatFile(image, projectText("<scenes>\n<scene nr=\"1\">s</scene>\n</scenes>\n"));
    const QByteArray old = oldFormatFile(oldData(image, 0x260E00));
    const u32 dataOffset = infoDataOffset(current);
    const u32 dataLength = infoDataLength(current);
    auto corrupt = [&](const char *name, const QByteArray &bytes) {
        QTest::newRow(name) << bytes << application_identity::name() << Corrupted << true;
    };
    auto withInfo = [&](int offsetInBlock, u32 value, int size) {
        QByteArray f = current;
        setInfoWord(f, offsetInBlock, value, size);
        return f;
    };
    auto withBlock = [&](const QByteArray &block) {
        QByteArray f = current.left(int(dataOffset)) + block;
        f.append((16 - f.size() % 16) % 16, '\0');
        setInfoWord(f, 4, u32(block.size()), 4);
        setInfoWord(f, 8, u32(f.size()), 4);
        refreshCurrentFormatCrc(f);
        return f;
    };
    auto withLengthPrefix = [&](u32 length) {
        QByteArray block = current.mid(int(dataOffset), int(dataLength));
        block[0] = char(length >> 24);
        block[1] = char(length >> 16);
        block[2] = char(length >> 8);
        block[3] = char(length);
        return withBlock(block);
    };

    corrupt("missing file", "missing");
    corrupt("empty file", QByteArray());
    corrupt("one byte", "K");
    // Without a fill byte the info block would start two bytes before the end: a file of
    // 18 bytes puts it at 16, any other length at an offset no info block can have.
    corrupt("magic and 8 bytes", "Kd620v3CFG" + QByteArray(8, 'x'));
    QTest::newRow("magic only") << QByteArray("Kd620v3CFG") << "Invalid file!" << invalid << false;
    corrupt("unknown magic", "Kd620v4CFG" + current.mid(10));
    corrupt("lower-case magic", "kd620v3CFG" + current.mid(10));
    QTest::newRow("oldest format") << QByteArray("Kd620CFG\r\nanything") << "Older version!"
                                   << "The file contains previous version of configuration!\nTo convert it into current "
                                      "format try get\na converting program from QVR website!"
                                   << false;
    {
        QByteArray flipped = current;
        flipped[int(dataOffset) + 40] = char(flipped[int(dataOffset) + 40] ^ 0x10);
        corrupt("current, flipped data byte", flipped);
        QByteArray crc = withInfo(2, u16(~infoDataOffset(current)), 2);
        corrupt("current, wrong CRC", crc);
    }
    {
        QByteArray twoFills = current;
        twoFills.remove(251, 1);  // one fill byte less: the info block would start at 255
        QTest::newRow("two fill bytes") << twoFills << "Invalid file!" << invalid << false;
        QByteArray noFill = current.left(48);
        noFill.replace('\x1A', 'x');
        corrupt("no fill byte, 16-byte boundary", noFill + QByteArray(2, '\0'));
        QTest::newRow("no fill byte elsewhere") << noFill + QByteArray(1, '\0') << "Invalid file!" << invalid << false;
        // A fill byte inside the header text starts an earlier run: the info block is
        // looked for behind it.
        QByteArray early = current;
        early[20] = '\x1A';
        QTest::newRow("second run, misplaced block") << early << "Invalid file!" << invalid << false;
        early = current;
        early[14] = '\x1A';  // the block would start at 16, inside the header text
        corrupt("second run, block in the header text", early);
        corrupt("fill bytes up to the end", current.left(252) + QByteArray(35, '\x1A'));
        corrupt("info block cut", current.left(264));
    }
    corrupt("data offset beyond the file", withInfo(0, 0xFFF0, 2));
    corrupt("data length beyond the file", withInfo(4, 0xFFFFFFF0u, 4));
    corrupt("data length one too many", withInfo(4, u32(current.size()) - dataOffset + 1, 4));
    corrupt("description offset beyond the file", withInfo(8, u32(current.size()) + 1, 4));
    corrupt("description offset 4 GB", withInfo(8, 0xFFFFFFF0u, 4));
    corrupt("cut in the compressed image", current.left(int(dataOffset + dataLength / 2)));
    corrupt("length prefix 0xFFFFFFFF", withLengthPrefix(0xFFFFFFFFu));
    corrupt("length prefix 1 MB", withLengthPrefix(0x100000));
    corrupt("length prefix 4 MB", withLengthPrefix(0x400000));
    corrupt("stream of 1 MB", withBlock(qCompress(image.left(0x100000), 9)));
    corrupt("stream of 2 MB + 1", withBlock(qCompress(image + 'x', 9)));
    {
        // 64 MB of zeros behind a 2 MB length: refused without inflating all of it.
        QByteArray bomb = qCompress(QByteArray(64 * 0x100000, '\0'), 9);
        bomb.replace(0, 4, QByteArray("\x00\x20\x00\x00", 4));
        corrupt("stream expanding far past its length", withBlock(bomb));
    }
    corrupt("stream that does not decompress", withBlock(QByteArray("\x00\x20\x00\x00", 4) + QByteArray(500, '\x5A')));
    corrupt("length prefix only", withBlock(QByteArray("\x00\x20\x00\x00", 4)));
    corrupt("empty block", withBlock(QByteArray()));
    {
        QByteArray flipped = old;
        flipped[300] = char(flipped[300] ^ 0x01);
        corrupt("old, flipped byte", flipped);
        corrupt("old, cut", old.left(old.size() - 10));
        corrupt("old, CRC only", QByteArray("Kd620v2CFG") + '\0');
    }
    corrupt("old, scenes only (0x24B000)", oldFormatFile(oldData(image, 0x24B000)));
    corrupt("old, one block more", oldFormatFile(oldData(image, 0x260E00 + 100)));
    corrupt("old, image short", oldFormatFile(image.left(0x1FFFFF)));
    {
        QByteArray noNul = "Kd620v2CFG" + QByteArray(200, 'h');
        noNul.append(2, '\0');
        refreshOldFormatCrc(noNul);
        corrupt("old, no header end", noNul);
        QByteArray lengthOnly = "Kd620v2CFG" + QByteArray(1, '\0') + QByteArray("\xFF\xFF\xFF\xFF\x78\x9C", 6);
        lengthOnly.append(2, '\0');
        refreshOldFormatCrc(lengthOnly);
        corrupt("old, length prefix 0xFFFFFFFF", lengthOnly);
    }
    // A full show writes one line a description, some 9,000: a description part holding far
    // more entries comes from no file of ours, and is refused where it goes past them.
    // Our writer writes a line a description at most.
    corrupt("a second line for one scene",
            currentFormatFile(image, projectText("<scenes>\n<scene nr=\"5\">a</scene>\n<scene nr=\"5\">b</scene>\n"
                                                 "</scenes>\n")));
    corrupt("a second line for one event",
            currentFormatFile(image, projectText("<events>\n<RCU>\n<key nr=\"2\" mode=\"rptd\">a</key>\n"
                                                 "<key nr=\"2\" mode=\"rlsd\">b</key>\n"
                                                 "<key nr=\"2\" mode=\"rptd\">c</key>\n</RCU>\n</events>\n")));
    corrupt("one scene line repeated past a full show",
            currentFormatFile(image, projectText("<scenes>\n" + QByteArray("<scene nr=\"1\">s</scene>\n").repeated(20000)
                                                 + "</scenes>\n")));
}

// Each damaged file is refused with its message, and the configuration in memory stays
// exactly as it was: image, descriptions and every store, unpacked edits included.
void tst_config_file_read::corruptFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, failedRead);

    // One configuration for every row: each row must leave it as the first one found it.
    static kd620_controller_class *c = nullptr;
    static configuration_snapshot before;
    if (!c) {
        c = new kd620_controller_class;
        populateConfiguration(*c, true);
        // Edits not packed yet: a rebuild from the image would lose them.
        c->eventActions.appendAction(0x456);
        c->programList.setScene(3, 2, 77);
        c->sceneDescs[0] = QStringLiteral("kept");
        c->rcuKeyCodes[1] = 9;
        c->clockCalibration = 4;
        before = configuration_snapshot::of(*c);
    }

    const QString name = QStringLiteral("damaged.cfg625");
    QFile::remove(path(name));
    if (file != "missing")
        QVERIFY(writeFileBytes(path(name), file));
    const outcome o = read(*c, path(name));

    QCOMPARE(o.result, -1);
    QCOMPARE(o.messages.size(), 1);
    QCOMPARE(o.messages[0].title, title);
    QCOMPARE(o.messages[0].text, text.contains(QLatin1String("%1")) ? text.arg(path(name)) : text);
    QCOMPARE(o.messages[0].icon, failedRead ? message_icon::Critical : message_icon::Warning);
    QCOMPARE(o.messages[0].parent, dialog_parent::MainWindow);
    // Nothing replaced, nothing announced: the pages and an edit open on them stay as they are.
    QCOMPARE(o.signalCount, 0);
    // The title goes on naming the file of the configuration kept.
    QCOMPARE(o.titles, QStringList());
    const configuration_snapshot after = configuration_snapshot::of(*c);
    QVERIFY2(after == before, qPrintable(after.firstDifference(before)));
}

QTEST_GUILESS_MAIN(tst_config_file_read)
#include "tst_config_file_read.moc"
