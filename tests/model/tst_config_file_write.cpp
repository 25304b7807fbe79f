/*
 * Tests the configuration file writer end to end: most cases fill a kd620_controller_class, call
 * write_confDataToFile (or buildFileHeader) and check the bytes on disk against layouts spelled
 * out here. Both formats are covered. The current one has a header, a CRC-checked compressed image
 * and 16-aligned XML description text. The old one has a header, one compressed block holding the
 * image and 100-byte description slots, and a trailing CRC. A scripted_interaction created before
 * each save answers the old-format question and records every message box and window title, which
 * the checks then read. Failure cases use size limits, read-only folders and bad paths to check
 * that the old file survives and the reason is shown.
 */
#include "model/application_identity.h"
#include "link/kd620_controller_class.h"
#include "model/event_code.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "tests/support/config_file_builder.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/in_place_write.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/unprivileged_user.h"
#include "tests/support/virtual_clock.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace image_layout;

namespace {

// Offsets written out from the file format rather than taken from the code under test.
constexpr int HeaderSize = 256;
// The binary block begins 16 bytes past the 256-byte header; the block's CRC is read at offset
// 258, inside that gap.
constexpr int DataOffset = 272;
// Uncompressed size of the old format's single block; the image and the description tables at the
// offsets below all lie inside it.
constexpr int OldDataSize = 0x260E00;
// Each of these tables gives 100 bytes to every entry, e.g. scene n starts at OldScenes + 100 * n.
constexpr int OldScenes = 0x200000;
constexpr int OldPrograms = 0x24B000;
constexpr int OldSequences = 0x257800;
constexpr int OldMasks = 0x25AA00;

// Frozen time for virtual_clock, so the date text in the header and the XML is a fixed string.
const QDateTime SaveTime(QDate(2026, 12, 8), QTime(19, 37, 19));

u16 crcOf(const QByteArray &bytes)
{
    // CRC-16 by the ISO 3309 rule, the checksum the file stores beside its data.
    return qChecksum(bytes, Qt::ChecksumIso3309);
}

u16 u16At(const QByteArray &bytes, qsizetype at)
{
    // Reads a 16-bit field of the file with the same readU16 the image uses, so the byte order
    // matches the code under test.
    return readU16(reinterpret_cast<const u8 *>(bytes.constData()), u32(at));
}

QByteArray imageOf(const kd620_controller_class &c)
{
    // The whole in-memory image, ImageSize bytes, for comparing with an uncompressed block.
    return QByteArray(reinterpret_cast<const char *>(c.confData), int(ImageSize));
}

QByteArray xmlTextOf(const QByteArray &file)
{
    // Everything from the XML offset stored in the file to the file's end.
    return file.mid(infoXmlOffset(file));
}

// The lines of one description group; events: the group inside "events".
QByteArrayList groupLines(const QByteArray &xml, const QByteArray &group, bool events)
{
    const QByteArrayList lines = xml.split('\n');
    // Groups named "RCU" and "inputs" occur both in the description section and inside "events",
    // so the search starts from the section's opening tag to pick the right one.
    qsizetype i = events ? lines.indexOf("<events>") : lines.indexOf("<descriptions>");
    i = lines.indexOf("<" + group + ">", i);
    const qsizetype end = lines.indexOf("</" + group + ">", i);
    // A missing tag gives an empty list; otherwise only the lines strictly between the opening and
    // closing tags are returned.
    return i < 0 || end < 0 ? QByteArrayList() : lines.mid(i + 1, end - i - 1);
}

// The last box of a save that failed: the failure, then the reason.
void verifyFailure(const scripted_interaction &ui, const QString &file)
{
    QVERIFY(!ui.messages.isEmpty());
    const message_request &failure = ui.messages.last();
    QCOMPARE(failure.icon, message_icon::Critical);
    QCOMPARE(failure.title, application_identity::name());
    QCOMPARE(failure.parent, dialog_parent::MainWindow);
    const QString outcome = QStringLiteral("Data write to file ") + file + QStringLiteral("\nfailed!\n\n");
    QVERIFY2(failure.text.startsWith(outcome), qPrintable(failure.text));
    // After the fixed outcome text and the blank line, the reason must be a single non-empty line.
    const QString reason = failure.text.mid(outcome.size());
    QVERIFY2(!reason.trimmed().isEmpty() && !reason.contains(QLatin1Char('\n')), qPrintable(reason));
    QVERIFY(ui.windowTitles.isEmpty());  // the failure keeps the title
}

// The one box of a save whose file could not be opened.
void verifyOpenFailure(const scripted_interaction &ui, const QString &file)
{
    // Opening fails before any other box is raised, so the failure box is the only one.
    QCOMPARE(ui.messages.size(), 1);
    verifyFailure(ui, file);
}

QByteArray oldData(const QByteArray &file)
{
    // Skips the header and the trailing 2-byte CRC; qUncompress then reads the length prefix at
    // the start of what remains.
    return qUncompress(file.mid(HeaderSize, file.size() - HeaderSize - 2));
}

} // namespace

class tst_config_file_write : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Every file goes in one temporary folder that is removed with the test object.
    QString path(const QString &name) const { return dir.filePath(name); }

    // Saves c to path (answering Yes to the old-format question) and returns the file.
    QByteArray save(kd620_controller_class &c, const QString &name, bool oldFormat)
    {
        // ui lives for the whole save so every box the save raises is answered and recorded.
        scripted_interaction ui;
        if (oldFormat)
            ui.answers << int(message_button::Yes);
        c.write_confDataToFile(path(name), oldFormat);
        return readFileBytes(path(name));
    }

private slots:
    void headerBytes_data();
    void headerBytes();
    void currentFormatLayout();
    void incompressibleImage();
    void emptyDescriptionText();
    void descriptionLines_data();
    void descriptionLines();
    void everyDescriptionIsWritten();
    void oldFormatLayout();
    void oldFormatBlocks_data();
    void oldFormatBlocks();
    void successIsReported();
    void oldFormatQuestion_data();
    void oldFormatQuestion();
    void fileThatCannotBeOpenedIsReported_data();
    void fileThatCannotBeOpenedIsReported();
    void folderThatTakesNoNewFile();
    void fileInAFolderThatTakesNoNewFile_data();
    void fileInAFolderThatTakesNoNewFile();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void storeThatDoesNotFitFailsTheSave_data();
    void storeThatDoesNotFitFailsTheSave();
    void namesShowAsTyped_data();
    void namesShowAsTyped();
    void fullActionTableReopensWhole_data();
    void fullActionTableReopensWhole();
};

void tst_config_file_write::headerBytes_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("fillBytes");
    // The same middle line is used for both formats, built from the application's name and
    // release.
    const QByteArray writtenBy = QByteArray("File written by ") + application_identity::Name + " rel. "
        + application_identity::Release + "\r\n";
    // The current header pads its text with three 0x1A bytes and the old one with none; both end
    // in a zero byte at offset 255.
    QTest::newRow("current") << false
                             << QByteArray("Kd620v3CFG\r\nKd620 project description file.\r\n" + writtenBy
                                           + "Last modification:  08.12.2026 19:37.19\r\n")
                             << 3;
    QTest::newRow("old") << true
                         << QByteArray("Kd620v2CFG\r\nKD620 configuration and data file.\r\n" + writtenBy
                                       + "Last modification:  08.12.2026 19:37.19\r\n")
                         << 0;
}

void tst_config_file_write::headerBytes()
{
    QFETCH(bool, oldFormat);
    QFETCH(QByteArray, start);
    QFETCH(int, fillBytes);
    virtual_clock clock(SaveTime);
    // A null buffer only asks for the size; both calls must report the full header length.
    QCOMPARE(kd620_controller_class::buildFileHeader(nullptr, oldFormat), HeaderSize);
    // The buffer is filled with 0x55 beyond 256 bytes, so any write past the header would show.
    QByteArray header(300, '\x55');
    QCOMPARE(kd620_controller_class::buildFileHeader(header.data(), oldFormat), HeaderSize);
    QCOMPARE(header.mid(HeaderSize), QByteArray(300 - HeaderSize, '\x55'));  // nothing written beyond
    header.truncate(HeaderSize);

    QVERIFY(header.startsWith(start));
    // The text ends before the fill bytes and the final zero: 256 - 1 - 3 = 252 bytes for the
    // current format, 255 for the old.
    const int textLength = HeaderSize - 1 - fillBytes;
    QVERIFY(header.mid(textLength - 4, 4) == "\r\n\r\n");  // the contact block ends with an empty line
    QCOMPARE(header.mid(textLength, fillBytes), QByteArray(fillBytes, '\x1A'));
    QCOMPARE(header.at(HeaderSize - 1), '\0');
    // Six contact lines of plain text between the date and the empty line.
    const QByteArrayList contact = header.mid(start.size(), textLength - start.size() - 4).split('\n');
    QCOMPARE(contact.size(), 6);
    // The text part is 7-bit ASCII with no zero or fill byte inside.
    for (char ch : header.left(textLength)) {
        QVERIFY(ch != '\0' && ch != '\x1A');
        QVERIFY(uchar(ch) < 0x80);
    }

    kd620_controller_class c;
    // With the clock frozen, a real save writes the same 256 bytes as the builder.
    QCOMPARE(save(c, "header.cfg625", oldFormat).left(HeaderSize), header);
}

void tst_config_file_write::currentFormatLayout()
{
    virtual_clock clock(SaveTime);
    kd620_controller_class c;
    populateConfiguration(c, false);
    const QByteArray file = save(c, "layout.cfg625", false);

    QCOMPARE(infoDataOffset(file), u16(DataOffset));
    const u32 length = infoDataLength(file);
    const QByteArray block = file.mid(DataOffset, length);
    // qCompress prefixes the block with the uncompressed length, big-endian; it must equal the
    // image size, since the block uncompresses to the image.
    QCOMPARE(block.left(4), QByteArray("\x00\x20\x00\x00", 4));
    // The CRC covers the compressed block only, not the header.
    QCOMPARE(u16At(file, 258), crcOf(block));
    QCOMPARE(qUncompress(block), imageOf(c));

    const u32 xml = infoXmlOffset(file);
    QCOMPARE(xml % 16, 0u);
    // The XML starts at the next multiple of 16 at or after the block's end. A block ending at
    // 1272, for example, puts it at 1280 with 8 zero bytes between.
    QVERIFY(xml >= DataOffset + length && xml < DataOffset + length + 16);
    QCOMPARE(file.mid(DataOffset + length, xml - DataOffset - length), QByteArray(xml - DataOffset - length, '\0'));
    // The XML text begins with a newline, as the expected text in emptyDescriptionText also shows.
    QCOMPARE(file.at(xml), '\n');
}

// Levels that do not compress: the compressed block is nearly as large as the image, and
// the file is laid out around it all the same.
void tst_config_file_write::incompressibleImage()
{
    kd620_controller_class c;
    // A fixed seed keeps the noise, and so the compressed size, the same on every run.
    QRandomGenerator random(42);
    // fillRange counts 32-bit words, hence 3072 levels of 512 bytes divided by four.
    random.fillRange(reinterpret_cast<quint32 *>(c.confData + SceneLevels), int(3072 * 512 / 4));
    random.fillRange(reinterpret_cast<quint32 *>(c.confData + MaskLevels), int(256 * 512 / 4));
    const QByteArray file = save(c, "noise.cfg625", false);
    // Random bytes do not shrink, so deflate's overhead makes the block larger than the noise it
    // holds.
    QVERIFY(infoDataLength(file) > (3072 + 256) * 512);
    QCOMPARE(qUncompress(file.mid(DataOffset, infoDataLength(file))), imageOf(c));
    QCOMPARE(infoXmlOffset(file) % 16, 0u);
}

void tst_config_file_write::emptyDescriptionText()
{
    virtual_clock clock(SaveTime);
    kd620_controller_class c;
    // A default object has no descriptions, so only the fixed skeleton is written.
    const QByteArray xml = xmlTextOf(save(c, "empty.cfg625", false));
    QByteArray expected = "\n<project>\n<contents>Light visualisation project description</contents>\n"
                          "<date>08.12.2026 19:37.19</date>\n<release>0.0.0.1</release>\n<target>Kd620</target>\n"
                          "<descriptions>\n";
    for (const char *group : {"scenes", "masks", "programs", "states", "inputs", "RCU"})
        expected += QByteArray("<") + group + ">\n</" + group + ">\n";
    expected += "<events>\n";
    for (const char *group : {"dmxin", "virtual", "timers", "dmxout", "delays", "sequences", "RCU", "inputs"})
        expected += QByteArray("<") + group + ">\n</" + group + ">\n";
    expected += "</events>\n</descriptions>\n<library></library>\n<devices></devices>\n<groups></groups>\n</project>\n";
    QCOMPARE(xml, expected);
    // The empty skeleton has 42 lines; each written description adds exactly one, which
    // descriptionLines and everyDescriptionIsWritten rely on.
    QCOMPARE(xml.count('\n'), 42);
}

void tst_config_file_write::descriptionLines_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<bool>("inEvents");
    QTest::addColumn<QByteArray>("line");  // empty: the group stays empty
    // Entry numbers count from 1: index 0 is written as nr 1 and index 3071 as nr 3072.
    QTest::newRow("scene escaped") << "scene" << 0 << "a<b>&c" << QByteArray("scenes") << false
                                   << QByteArray("<scene nr=\"1\">a&lt;b&gt;&&c</scene>");
    // A text of blanks only is still written; only an empty text is skipped, as the last row
    // shows.
    QTest::newRow("blank scene") << "scene" << 3071 << "   " << QByteArray("scenes") << false
                                 << QByteArray("<scene nr=\"3072\">   </scene>");
    QTest::newRow("mask") << "mask" << 255 << "m" << QByteArray("masks") << false << QByteArray("<mask nr=\"256\">m</mask>");
    QTest::newRow("program") << "program" << 511 << "p" << QByteArray("programs") << false
                             << QByteArray("<program nr=\"512\">p</program>");
    QTest::newRow("state") << "state" << 67 << "I8" << QByteArray("states") << false
                           << QByteArray("<state nr=\"68\">I8</state>");
    QTest::newRow("input") << "input" << 23 << "door" << QByteArray("inputs") << false
                           << QByteArray("<input nr=\"24\">door</input>");
    QTest::newRow("key") << "key" << 63 << "k" << QByteArray("RCU") << false << QByteArray("<key nr=\"64\">k</key>");
    // Event rows pick codes at the edges of the event groups, each expected in its own group
    // inside events with the number and mode shown.
    QTest::newRow("dmx-in on") << "event" << 0x000 << "x" << QByteArray("dmxin") << true
                               << QByteArray("<chnl nr=\"1\" mode=\"on\">x</chnl>");
    QTest::newRow("dmx-in 512 off") << "event" << 0x3FF << "x" << QByteArray("dmxin") << true
                                    << QByteArray("<chnl nr=\"512\" mode=\"off\">x</chnl>");
    QTest::newRow("internal") << "event" << 0x7FF << "x" << QByteArray("virtual") << true
                              << QByteArray("<event nr=\"1024\">x</event>");
    QTest::newRow("sunset") << "event" << 0x801 << "x" << QByteArray("timers") << true
                            << QByteArray("<timer nr=\"2\">x</timer>");
    QTest::newRow("dmx-out 3 on") << "event" << 0xC04 << "x" << QByteArray("dmxout") << true
                                  << QByteArray("<chnl nr=\"3\" mode=\"on\">x</chnl>");
    QTest::newRow("delay") << "event" << 0x11FF << "x" << QByteArray("delays") << true
                           << QByteArray("<delay nr=\"512\">x</delay>");
    QTest::newRow("sequence") << "event" << 0x1200 << "x" << QByteArray("sequences") << true
                              << QByteArray("<sequence nr=\"1\">x</sequence>");
    QTest::newRow("key 1 pressed") << "event" << 0x1280 << "x" << QByteArray("RCU") << true
                                   << QByteArray("<key nr=\"1\" mode=\"prsd\">x</key>");
    QTest::newRow("key 1 repeated") << "event" << 0x1281 << "x" << QByteArray("RCU") << true
                                    << QByteArray("<key nr=\"1\" mode=\"rptd\">x</key>");
    QTest::newRow("key 2 released") << "event" << 0x1285 << "x" << QByteArray("RCU") << true
                                    << QByteArray("<key nr=\"2\" mode=\"rlsd\">x</key>");
    QTest::newRow("input 24 off") << "event" << 0x136F << "x" << QByteArray("inputs") << true
                                  << QByteArray("<input nr=\"24\" mode=\"off\">x</input>");
    QTest::newRow("empty text") << "scene" << 5 << "" << QByteArray("scenes") << false << QByteArray();
}

void tst_config_file_write::descriptionLines()
{
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QByteArray, group);
    QFETCH(bool, inEvents);
    QFETCH(QByteArray, line);
    kd620_controller_class c;
    // Picks the description array named by the row; any name not listed means the event
    // descriptions.
    QString *target = array == "scene" ? &c.sceneDescs[index]
        : array == "mask"             ? &c.maskDescs[index]
        : array == "program"          ? &c.programDescs[index]
        : array == "state"            ? &c.stateDescs[index]
        : array == "input"            ? &c.inputDescs[index]
        : array == "key"              ? &c.rcuKeyDescs[index]
                                      : &c.eventDescs[index];
    *target = text;
    const QByteArray xml = xmlTextOf(save(c, "line.cfg625", false));
    // Only the one line may appear in the group, and the newline count shows nothing else was
    // added anywhere.
    QCOMPARE(groupLines(xml, group, inEvents), line.isEmpty() ? QByteArrayList() : QByteArrayList{line});
    QCOMPARE(xml.count('\n'), 42 + (line.isEmpty() ? 0 : 1));
}

// Every description of a full configuration gets its line, in index order.
void tst_config_file_write::everyDescriptionIsWritten()
{
    kd620_controller_class c;
    populateConfiguration(c, true);
    const QByteArray xml = xmlTextOf(save(c, "all.cfg625", false));
    // One line per entry of every description array: scenes, masks, programs, states, inputs, keys
    // and all event codes.
    const int descriptions = 3072 + 256 + 512 + 68 + 24 + 64 + int(EventCount);
    QCOMPARE(xml.count('\n'), 42 + descriptions);
    const QByteArrayList scenes = groupLines(xml, "scenes", false);
    QCOMPARE(scenes.size(), 3072);
    // The expected texts are those populateConfiguration sets; these two check escaping and UTF-8
    // of non-ASCII letters.
    QCOMPARE(scenes[1], QByteArray("<scene nr=\"2\">scene 2 &lt;A&&B&gt;</scene>"));
    QCOMPARE(QString::fromUtf8(scenes[2]), QStringLiteral("<scene nr=\"3\">scene 3 \u00e9t\u00e9</scene>"));
    QCOMPARE(groupLines(xml, "inputs", true).size(), 48);
}

void tst_config_file_write::oldFormatLayout()
{
    virtual_clock clock(SaveTime);
    kd620_controller_class c;
    populateConfiguration(c, true);
    const QByteArray file = save(c, "old.cfg", true);

    // The old header has no 0x1A fill, and its zero byte at 255 is the first zero in the file.
    QCOMPARE(file.left(HeaderSize).indexOf('\x1A'), -1);
    QCOMPARE(file.indexOf('\0'), HeaderSize - 1);
    // The old format's CRC covers every byte before it, header included.
    QCOMPARE(u16At(file, file.size() - 2), crcOf(file.left(file.size() - 2)));
    // The length prefix of the single compressed block equals OldDataSize.
    QCOMPARE(file.mid(HeaderSize, 4), QByteArray("\x00\x26\x0E\x00", 4));
    const QByteArray data = oldData(file);
    QCOMPARE(data.size(), OldDataSize);
    // The image comes first in the old block, with the description tables after it.
    QCOMPARE(data.left(int(ImageSize)), imageOf(c));
    auto block = [&](int at) { return data.mid(at, 100); };
    auto padded = [](const QString &text) {
        QByteArray b = text.toUtf8();
        // The expected slot is the UTF-8 text padded with zeros to 100 bytes.
        return b + QByteArray(100 - b.size(), '\0');
    };
    QCOMPARE(block(OldScenes), padded(c.sceneDescs[0]));
    QCOMPARE(block(OldScenes + 100 * 3071), padded(c.sceneDescs[3071]));
    QCOMPARE(block(OldPrograms + 100 * 2), padded(c.programDescs[2]));
    // Sequence event codes start at 0x1200 (see the descriptionLines rows), so slot 127 holds the
    // description of event 0x127F.
    QCOMPARE(block(OldSequences + 100 * 127), padded(c.eventDescs[0x127F]));
    QCOMPARE(block(OldMasks + 100 * 255), padded(c.maskDescs[255]));
}

void tst_config_file_write::oldFormatBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("empty") << QString() << QByteArray(100, '\0');
    QTest::newRow("120 letters") << QString(120, QLatin1Char('s')) << QByteArray(100, 's');
    QTest::newRow("exactly 100 bytes") << QString(100, QLatin1Char('t')) << QByteArray(100, 't');
    const QString accented(60, QChar(0xE9));  // two bytes each
    // Sixty two-byte letters make 120 bytes; the cut at 100 keeps 50 whole letters.
    QTest::newRow("cut between two-byte letters") << accented << accented.left(50).toUtf8();
    // With one leading byte, 49 letters fill 99 bytes; a fiftieth would reach 101, so it is
    // dropped and the slot ends with a zero.
    QTest::newRow("cut never splits a letter") << QLatin1Char('a') + accented
                                               << (QLatin1Char('a') + accented.left(49)).toUtf8() + '\0';
    const QString clefs = QString(40, QLatin1Char('c')) + QString::fromUtf8("\U0001D11E").repeated(20);  // four bytes each
    // Forty bytes plus 15 four-byte clefs make exactly 100; each clef is two UTF-16 units, hence
    // left(40 + 2 * 15).
    QTest::newRow("cut never splits a surrogate pair") << clefs << clefs.left(40 + 2 * 15).toUtf8();
}

void tst_config_file_write::oldFormatBlocks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, block);
    kd620_controller_class c;
    c.sceneDescs[7] = text;
    const QByteArray data = oldData(save(c, "block.cfg", true));
    QByteArray expected = block;
    // Rows give only the text bytes; the rest of the 100-byte slot must be zero.
    expected.append(100 - expected.size(), '\0');
    QCOMPARE(data.mid(OldScenes + 700, 100), expected);
    // The next scene slot stays zero, so nothing spilled past the 100 bytes.
    QCOMPARE(data.mid(OldScenes + 800, 100), QByteArray(100, '\0'));
}

void tst_config_file_write::successIsReported()
{
    scripted_interaction ui;
    kd620_controller_class c;
    const QString file = path("shown.cfg625");
    c.write_confDataToFile(file, false);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].icon, message_icon::Information);
    QCOMPARE(ui.messages[0].title, application_identity::name());
    QCOMPARE(ui.messages[0].text, QStringLiteral("Data write to file ") + file + QStringLiteral("\nsuccessful!"));
    QCOMPARE(ui.messages[0].parent, dialog_parent::MainWindow);
    // The title names the file only, without its folder.
    QCOMPARE(ui.windowTitles, QStringList{"Varidex625 - shown.cfg625"});
}

void tst_config_file_write::oldFormatQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes") << int(message_button::Yes) << true;
    QTest::newRow("No") << int(message_button::No) << false;
    // Closing the box without a button must act like No.
    QTest::newRow("closed") << int(message_button::NoButton) << false;
}

void tst_config_file_write::oldFormatQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    const QString file = path("question.cfg");
    // A file with other contents shows whether a declined save leaves it untouched.
    const QByteArray old = "the user's previous file";
    QVERIFY(writeFileBytes(file, old));
    scripted_interaction ui;
    ui.answers << answer;
    kd620_controller_class c;
    // The pending action gives packing something to write, so the image shows whether packing ran.
    c.eventActions.appendAction(0x400);
    c.write_confDataToFile(file, true);

    const message_request &question = ui.messages.first();
    QCOMPARE(question.icon, message_icon::Question);
    QCOMPARE(question.title, QStringLiteral("Old-style file format!"));
    QCOMPARE(question.text, QStringLiteral("You have choosen old-style configuration file format!\nSome informations "
                                           "will not be saved into file, and may get lost!\nContinue anyway?"));
    QCOMPARE(question.buttons, unsigned(message_button::Yes | message_button::No));
    QCOMPARE(question.defaultButton, unsigned(message_button::No));
    // Packed only when saved: the action reaches the image's first free record.
    QCOMPARE(readU16(c.confData, actionRecord(2)), written ? u16(0x400) : u16(0xFFFF));
    if (written) {
        // The question and then the success box.
        QCOMPARE(ui.messages.size(), 2);
        QVERIFY(readFileBytes(file).startsWith("Kd620v2CFG"));
    } else {
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(ui.windowTitles.isEmpty());
        QCOMPARE(readFileBytes(file), old);
    }
}

// A file that cannot be opened for writing: the failure and its reason are shown, nothing
// is packed, nothing is created.
void tst_config_file_write::fileThatCannotBeOpenedIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "no/such/folder/x.cfg625";
    QTest::newRow("folder that is a file") << "plain.txt/x.cfg625";
}

void tst_config_file_write::fileThatCannotBeOpenedIsReported()
{
    QFETCH(QString, name);
    // Exists as a plain file so that "plain.txt/x.cfg625" names a path under a file.
    QVERIFY(writeFileBytes(path("plain.txt"), "a file, no folder"));
    scripted_interaction ui;
    kd620_controller_class c;
    c.eventActions.appendAction(0x400);
    c.write_confDataToFile(path(name), false);
    verifyOpenFailure(ui, path(name));
    QCOMPARE(readU16(c.confData, actionRecord(2)), u16(0xFFFF));  // nothing packed
    // The missing chain of folders must not be created.
    QVERIFY(!QFileInfo::exists(path("no")));
    QCOMPARE(readFileBytes(path("plain.txt")), QByteArray("a file, no folder"));
}

// The kernel's folder of this process: its files may be written, no file created, and
// what such a file holds is not what its size says. No save can replace it: the failure
// is reported and the file stays.
void tst_config_file_write::folderThatTakesNoNewFile()
{
    const QString file = QStringLiteral("/proc/self/comm");
    // The path exists only on Linux; elsewhere, or when it is not writable, the test is skipped.
    if (!QFileInfo(file).isWritable())
        QSKIP("no writable file of this process under /proc on this system");
    const QByteArray old = readFileBytes(file);

    scripted_interaction ui;
    kd620_controller_class c;
    c.write_confDataToFile(file, false);
    QCOMPARE(readFileBytes(file), old);
    verifyOpenFailure(ui, file);
}

// A file the user may write, in a folder of another user where no new file can be made
// beside it: the save writes the file itself. When that fails (a file size limit) the
// failure and its reason are said and the old contents are put back.
void tst_config_file_write::fileInAFolderThatTakesNoNewFile_data()
{
    QTest::addColumn<qint64>("limit");  // 0: none
    QTest::newRow("saved in place") << qint64(0);
    QTest::newRow("failed in place") << qint64(1000);
}

void tst_config_file_write::fileInAFolderThatTakesNoNewFile()
{
    QFETCH(qint64, limit);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.cfg625"));
    const QByteArray old = QByteArray("the last good file ").repeated(20);
    QVERIFY(writeFileBytes(file, old));
    // Lets the other user write the file itself while the folder stays closed to new files.
    QVERIFY(openToEveryUser(file));
    QVERIFY(unprivileged_user::readOnlyFolder(folder.path()));
    // Makes the folder writable again at scope exit, so QTemporaryDir can remove it even when a
    // check fails.
    const auto restoreFolder = qScopeGuard([&] { unprivileged_user::writableFolder(folder.path()); });

    kd620_controller_class c;
    writeU16(c.confData, OutputChannelLimit, 48);
    c.sceneDescs[0] = QStringLiteral("kept in place");
    scripted_interaction ui;
    const QString cannotRun =
        writeAsUserTheFolderStops(folder.path(), limit, [&] { c.write_confDataToFile(file, false); });
    // A non-empty string is the reason the save could not be run as the other user.
    if (!cannotRun.isEmpty())
        QSKIP(qPrintable(cannotRun));
    QVERIFY(unprivileged_user::writableFolder(folder.path()));
    // No temporary or backup file is left beside the saved one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.cfg625"});
    if (limit > 0) {
        // A limit of 1000 is smaller than the file, so the in-place write fails and the earlier
        // contents are put back.
        QCOMPARE(readFileBytes(file), old);
        verifyFailure(ui, file);
        return;
    }
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Data write to file ") + file + QStringLiteral("\nsuccessful!")});
    kd620_controller_class reread;
    // Reading returns 0 on success, and the values set before the save must come back.
    QCOMPARE(reread.read_confDataFromFile(file), 0);
    QCOMPARE(readU16(reread.confData, OutputChannelLimit), u16(48));
    QCOMPARE(reread.sceneDescs[0], QStringLiteral("kept in place"));
}

void tst_config_file_write::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::addColumn<qint64>("limit");
    // An empty configuration compresses to a few kilobytes; its description text follows.
    // A negative limit counts back from the whole file's size.
    QTest::newRow("current, full before") << false << qint64(0);
    QTest::newRow("current, binary part") << false << qint64(1000);
    QTest::newRow("current, description text") << false << qint64(-200);  // 200 bytes short of the whole file
    QTest::newRow("current, last byte") << false << qint64(-1);
    QTest::newRow("old format, full before") << true << qint64(0);
    QTest::newRow("old format") << true << qint64(1000);
    QTest::newRow("old format, last byte") << true << qint64(-1);
}

void tst_config_file_write::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, oldFormat);
    QFETCH(qint64, limit);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.cfg625"));
    kd620_controller_class c;
    // Saves the same configuration elsewhere first to learn the full file size for the rows'
    // limits, e.g. -200 becomes fullSize - 200.
    const qint64 fullSize = save(c, "size.cfg625", oldFormat).size();
    if (limit < 0)
        limit += fullSize;
    // Every limit must cut the save short, or the row would test nothing.
    QVERIFY(limit < fullSize);
    const QByteArray old = QByteArray("Kd620v3CFG an older, good file ").repeated(100);
    QVERIFY(writeFileBytes(file, old));

    scripted_interaction ui;
    if (oldFormat)
        ui.answers << int(message_button::Yes);
    {
        // The cap holds only while this save runs; leaving the block ends it before the file is
        // read back.
        file_size_limit cap(limit);
        c.write_confDataToFile(file, oldFormat);
    }
    QCOMPARE(readFileBytes(file), old);
    // The failed save leaves no extra file in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.cfg625"});
    verifyFailure(ui, file);
}

void tst_config_file_write::storeThatDoesNotFitFailsTheSave_data()
{
    QTest::addColumn<bool>("tooManyActions");
    QTest::addColumn<QStringList>("expectedTexts");
    QTest::newRow("action table full") << true
                                       << QStringList{"Actions limit exceed!", "Data write to file %1\nfailed!"};
    QTest::newRow("step slots exceeded") << false
                                         << QStringList{"Program steps limit exceed!", "Data write to file %1\nfailed!"};
}

void tst_config_file_write::storeThatDoesNotFitFailsTheSave()
{
    QFETCH(bool, tooManyActions);
    QFETCH(QStringList, expectedTexts);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.cfg625"));
    const QByteArray old = "the last good file";
    QVERIFY(writeFileBytes(file, old));
    kd620_controller_class c;
    if (tooManyActions) {
        // Appends 8191 actions on codes cycling through 0x400 to 0x7FF, more than the table takes.
        for (int i = 0; i < 8191; ++i)
            c.eventActions.appendAction(0x400 + i % 1024);
    } else {
        for (int p = 0; p < 9; ++p)
            c.programList.setStepCount(u32(p), 999);  // 8991 steps
    }
    scripted_interaction ui;
    c.write_confDataToFile(file, false);
    QCOMPARE(readFileBytes(file), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.cfg625"});
    // The limit box comes first, then a failure box without a reason line, which is why
    // verifyFailure is not used here.
    QCOMPARE(ui.messageTexts(), QStringList(expectedTexts.replaceInStrings(QStringLiteral("%1"), file)));
    QVERIFY(ui.windowTitles.isEmpty());  // the failure keeps the title
    // The packers ran all the same: the last record holds the last action that fitted.
    if (tooManyActions)
        QCOMPARE(readU16(c.confData, actionRecord(8191)), u16(0x7FF));
}

void tst_config_file_write::namesShowAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::newRow("markup") << "<b>bold.cfg625" << true;
    QTest::newRow("modified mark") << "show[*]v2.cfg625" << true;
    QTest::newRow("polish letters and blanks") << QString::fromUtf8("pokaz \u017c\u00f3\u0142ty.cfg625") << true;
    // 238 + 7 = 245 characters, still a name the system accepts.
    QTest::newRow("245 characters") << QString(238, QLatin1Char('n')) + ".cfg625" << true;
    // Longer than a file system takes: the failure gives its reason.
    QTest::newRow("257 characters") << QString(250, QLatin1Char('n')) + ".cfg625" << false;
}

// A name through save and open: each box names the file as typed (and says which text is
// its name, to be shown as it is), the title names it as typed; a name the system refuses
// fails with the system's reason.
void tst_config_file_write::namesShowAsTyped()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    kd620_controller_class c;
    c.sceneDescs[0] = QStringLiteral("named");
    scripted_interaction ui;
    c.write_confDataToFile(file, false);
    QCOMPARE(ui.messages.size(), 1);
    // Each box carries the full path as its file name.
    QCOMPARE(ui.messages[0].fileName, file);
    if (!saved) {
        verifyFailure(ui, file);
        // The refused name leaves no file at all.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
        return;
    }
    QCOMPARE(ui.messages[0].text, QStringLiteral("Data write to file ") + file + QStringLiteral("\nsuccessful!"));
    QCOMPARE(ui.windowTitles, QStringList{QStringLiteral("Varidex625 - ") + name});

    // Clears the recorded boxes and titles so the title set by opening is checked on its own.
    ui.clear();
    kd620_controller_class reread;
    QCOMPARE(reread.read_confDataFromFile(file), 0);
    QCOMPARE(reread.sceneDescs[0], QStringLiteral("named"));
    // Opening the file sets the same title as saving it.
    QCOMPARE(ui.windowTitles, QStringList{QStringLiteral("Varidex625 - ") + name});
}

void tst_config_file_write::fullActionTableReopensWhole_data()
{
    QTest::addColumn<bool>("oldFormat");
    QTest::newRow("current format") << false;
    QTest::newRow("old format") << true;
}

// Every record of the action table in use: the two Enabling actions and 8190 others, each
// of its own, spread over the events. All of them come back, in their order.
void tst_config_file_write::fullActionTableReopensWhole()
{
    QFETCH(bool, oldFormat);
    kd620_controller_class c;
    event_actions_class &store = c.eventActions;
    auto setAction = [&store](int code, int j, int type, int number, int operation) {
        store.setType(code, j, type);
        store.setNo(code, j, number);
        store.setOperation(code, j, operation);
    };
    // Enabling actions on input 2, one for each mode, appended before all others.
    setAction(inputEvent(2, false), store.appendAction(inputEvent(2, false)), ActionEnabling, 0, OperationOn);
    setAction(inputEvent(2, true), store.appendAction(inputEvent(2, true)), ActionEnabling, 0, OperationOff);
    store.enablingInput = 2;
    // Fills until no record is free; stepping the code by 7 modulo EventCount spreads the actions
    // over many events.
    for (int i = 0; store.freeRecords() > 0; ++i) {
        const int code = i * 7 % int(EventCount);
        const int j = store.appendAction(code);
        setAction(code, j, ActionScene, i % int(image_layout::SceneCount), OperationToggle);
        // Daytime limits vary with i, so the records differ beyond type and number too.
        store.setDaytimeLimit(code, j, i % 144, 144);
    }
    // All actions together take 8190 records, at which point the table is full.
    QCOMPARE(store.recordsNeeded(0, EventCount), 8190);

    scripted_interaction ui;
    if (oldFormat)
        ui.answers << int(message_button::Yes);
    const QString file = path(QStringLiteral("full.cfg625"));
    c.write_confDataToFile(file, oldFormat);
    // An Information box means the save succeeded; in the old format it follows the question box.
    QCOMPARE(ui.messages.last().icon, message_icon::Information);

    kd620_controller_class reopened;
    QCOMPARE(reopened.read_confDataFromFile(file), 0);
    const event_actions_class &back = reopened.eventActions;
    // enablingInput survives the round trip.
    QCOMPARE(back.enablingInput, 2);
    for (u32 code = 0; code < EventCount; ++code) {
        // Each event must keep its count, and each action must match in the same order.
        QCOMPARE(back.count(code), store.count(code));
        for (int j = 0; j < store.count(code); ++j)
            QVERIFY(*back.action(code, j) == *store.action(code, j));
    }
}

// Runs without a GUI; message boxes and titles are recorded by scripted_interaction.
QTEST_GUILESS_MAIN(tst_config_file_write)
#include "tst_config_file_write.moc"
