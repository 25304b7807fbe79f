#include "model/controller_configuration_class.h"
#include "model/image_layout.h"
#include "model/scene_times_record.h"
#include "scenes/dmx_sheet_kind.h"
#include "scenes/dmx_sheet_reader.h"
#include "scenes/dmx_sheet_record_class.h"
#include "scenes/dmx_sheet_writer.h"
#include "scenes/level_set.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/own_descriptions.h"
#include "tests/support/windows_text.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace image_layout;

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("cannot read ") + name.toLocal8Bit();
    return file.readAll();
}

const dmx_sheet_kind &kindNamed(const QString &name)
{
    return name == QLatin1String("masks") ? dmx_sheet_kind::masks() : dmx_sheet_kind::scenes();
}

// A time as a summary shows it: "-" when the sheet gave none; a duration "inf" for infinite.
QString timeText(const std::optional<u16> &time, bool isDuration = false)
{
    if (!time)
        return QStringLiteral("-");
    return isDuration && *time == scene_times_record::Infinite ? QStringLiteral("inf") : QString::number(*time);
}

// A record as one line: number, fade-up/duration/fade-down, the levels the sheet gave, the
// description in quotes when it gave one, and the cells that gave nothing ("left 2 C1": two,
// the first in row C1).
QString summary(const dmx_sheet_record_class &record)
{
    QString text = QStringLiteral("%1 %2/%3/%4")
                       .arg(record.number)
                       .arg(timeText(record.fadeUp), timeText(record.duration, true), timeText(record.fadeDown));
    for (int channel = 0; channel < int(ChannelCount); ++channel) {
        if (record.levelsRead.test(size_t(channel)))
            text += QStringLiteral(" C%1=%2").arg(channel + 1).arg(record.levels[size_t(channel)]);
    }
    if (record.description)
        text += QStringLiteral(" '%1'").arg(*record.description);
    if (record.cellsLeft > 0)
        text += QStringLiteral(" left %1 %2").arg(record.cellsLeft).arg(record.firstCellLeftKey);
    return text;
}

QString summary(const QList<dmx_sheet_record_class *> &records)
{
    QStringList lines;
    for (const dmx_sheet_record_class *record : records)
        lines << summary(*record);
    return lines.join(QStringLiteral(" | "));
}

struct read_outcome {
    dmx_sheet_reader::result result;
    QList<dmx_sheet_record_class *> records;
    dmx_sheet_read_report report;
    dmx_sheet_refusal refusal;
    ~read_outcome() { qDeleteAll(records); }
};

void readSheet(const QByteArray &bytes, const dmx_sheet_kind &kind, read_outcome &outcome)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    dmx_sheet_reader reader(buffer, kind);
    outcome.result = reader.read(outcome.records);
    outcome.report = reader.report();
    outcome.refusal = reader.refusal();
}

// Why a sheet was refused, as one line; empty when it was not.
QString refusalSummary(const dmx_sheet_refusal &refusal)
{
    switch (refusal.why) {
    case dmx_sheet_refusal::None:
        return QString();
    case dmx_sheet_refusal::Empty:
        return QStringLiteral("empty");
    case dmx_sheet_refusal::NoHeader:
        return QStringLiteral("no header '%1'").arg(refusal.firstCell);
    case dmx_sheet_refusal::TextBesideHeader:
        return QStringLiteral("text in column %1").arg(refusal.column);
    }
    return QStringLiteral("?");
}

// The debug line of a row passed over; it shows the row's first bytes, which are matched
// up to the first that the debug stream escapes.
void expectPassedOver(const QByteArray &row)
{
    QByteArray start = row.left(dmx_sheet_reader::KeyLimit);
    const auto escaped = std::find_if(start.begin(), start.end(), [](char c) { return uchar(c) >= 0x80; });
    start.truncate(escaped - start.begin());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Row with a field longer than a sheet holds passed over: \"")
                                                        + QRegularExpression::escape(QString::fromLatin1(start))));
}

// The number row of columns first..last.
QByteArray numberRow(int first, int last)
{
    QByteArray row = "scene";
    for (int n = first; n <= last; ++n)
        row += ';' + QByteArray::number(n);
    return row;
}

// The descriptions of a long description row: 40 texts of 100 letters each, every one
// different, so a text cut at a piece boundary and joined wrongly shows.
QStringList longDescriptions()
{
    QStringList texts;
    for (int i = 0; i < 40; ++i)
        texts << QString(96, QChar(u'a' + i % 26)) + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
    return texts;
}

} // namespace

class tst_dmx_sheet : public QObject
{
    Q_OBJECT

private slots:
    void sceneSheetGolden();
    void maskSheetGolden();
    void writtenRows_data();
    void writtenRows();
    void writeReplacesTheFile();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void header_data();
    void header();
    void parse_data();
    void parse();
    void wholeConfigurationRoundTrip();
    void pastTheLastColumn_data();
    void pastTheLastColumn();
    void rowLength_data();
    void rowLength();
    void passedOverRows_data();
    void passedOverRows();
    void passedOverNumberRow();
    void sheetMadeOnWindows_data();
    void sheetMadeOnWindows();
    void sheetInTheWindowsCodePage();
    void sheetValidInUtf8_data();
    void sheetValidInUtf8();
    void ownTextsReadBackAsWritten_data();
    void ownTextsReadBackAsWritten();
    void drawnDescriptionsReadBackAsWritten();
    void everyTextCellQuoted_data();
    void everyTextCellQuoted();
};

// Scenes 5 and 6: scene 5 fades up in 1 s, lasts for ever, has channel 1 at full; scene 6
// lasts 3 s, fades down in 2 s, has channel 2 at 128.
void tst_dmx_sheet::sceneSheetGolden()
{
    controller_configuration_class c;
    const level_set &scenes = level_set::scenes();
    for (int scene : {4, 5})
        std::fill_n(scenes.levels(c.confData, scene), ChannelCount, u8(0));
    scenes.setTimes(c.confData, 4, {10, 0xFFFF, 0, 0});
    scenes.setTimes(c.confData, 5, {0, 30, 20, 0});
    scenes.levels(c.confData, 4)[0] = 255;
    scenes.levels(c.confData, 5)[1] = 128;
    c.sceneDescs[4] = QStringLiteral("Intro");
    c.sceneDescs[5] = QStringLiteral("Blue wash");
    const QByteArray text = dmxSheetText(c, dmx_sheet_kind::scenes(), 5, 6);
    QCOMPARE(text.count('\n'), 518);
    QCOMPARE(text, fileBytes(QFINDTESTDATA("data/scenes_5_6.dmx")));
}

// Masks 191..193 of a cleared configuration straddle the cleared levels 255 and 0; no
// "LastTime" row; a description holding a ";" or a line break is quoted, the line break kept.
void tst_dmx_sheet::maskSheetGolden()
{
    controller_configuration_class c;
    const level_set &masks = level_set::masks();
    masks.setTimes(c.confData, 191, {5, 1234, 65535, 0});
    masks.levels(c.confData, 191)[511] = 7;
    c.maskDescs[190] = QStringLiteral("Left;right");
    c.maskDescs[192] = QStringLiteral("two\r\nlines");
    const QByteArray text = dmxSheetText(c, dmx_sheet_kind::masks(), 191, 193);
    QCOMPARE(text.count('\n'), 517 + 1);  // the line break within a description
    QCOMPARE(text, fileBytes(QFINDTESTDATA("data/masks_191_193.dmx")));
}

void tst_dmx_sheet::writtenRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QByteArray>("row");

    QTest::newRow("one column") << 7 << 7 << QByteArray("scene;7\n");
    QTest::newRow("durations: infinite, 65534, 0") << 1 << 3 << QByteArray("LastTime;-1;65534;0\n");
    QTest::newRow("fade-ups") << 1 << 3 << QByteArray("RiseTime;65535;0;1\n");
    QTest::newRow("empty descriptions") << 7 << 9 << QByteArray("desc;;;\n");
    QTest::newRow("the last channel, the last scene") << 3071 << 3072 << QByteArray("C512;0;99\n");
}

void tst_dmx_sheet::writtenRows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QByteArray, row);
    controller_configuration_class c;
    const level_set &scenes = level_set::scenes();
    scenes.setTimes(c.confData, 0, {65535, 0xFFFF, 0, 0});
    scenes.setTimes(c.confData, 1, {0, 0xFFFE, 0, 0});
    scenes.setTimes(c.confData, 2, {1, 0, 0, 0});
    scenes.levels(c.confData, 3071)[511] = 99;
    const QByteArray text = dmxSheetText(c, dmx_sheet_kind::scenes(), from, to);
    QVERIFY2(text.contains("\n" + row), text.left(200).constData());
    QVERIFY(text.endsWith('\n'));
    QVERIFY(!text.contains('\r'));
}

void tst_dmx_sheet::writeReplacesTheFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("old.dmx"));
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(10000, 'x'));
    old.close();
    QVERIFY(writeDmxSheet(name, "QVR DMX sheet\n").ok());
    QCOMPARE(fileBytes(name), QByteArray("QVR DMX sheet\n"));
    QCOMPARE(writeDmxSheet(dir.filePath(QStringLiteral("no/such/folder.dmx")), "x").outcome, whole_file::status::CannotOpen);
}

void tst_dmx_sheet::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("to");        // scenes 1..to
    QTest::addColumn<qint64>("limit");  // negative: counted back from the sheet's size
    // Three scenes make about 5 KB, less than a write buffer; a hundred about 100 KB.
    QTest::newRow("small, full before") << 3 << qint64(0);
    QTest::newRow("small, part-way") << 3 << qint64(4096);
    QTest::newRow("small, last byte") << 3 << qint64(-1);
    QTest::newRow("large, part-way") << 100 << qint64(4096);
    QTest::newRow("large, last byte") << 100 << qint64(-1);
}

void tst_dmx_sheet::failedWriteKeepsTheOldFile()
{
    QFETCH(int, to);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("old.dmx"));
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old sheet\n");
    old.close();
    controller_configuration_class c;
    const QByteArray text = dmxSheetText(c, dmx_sheet_kind::scenes(), 1, to);
    if (limit < 0)
        limit += text.size();
    whole_file::result result;
    {
        const file_size_limit cap(limit);
        result = writeDmxSheet(name, text);
    }
    QCOMPARE(result.outcome, whole_file::status::CannotWrite);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(fileBytes(name), QByteArray("old sheet\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.dmx")});
}

void tst_dmx_sheet::header_data()
{
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QString>("refusal");  // empty: accepted

    const QByteArray widestPadding(SceneCount, ';');
    QTest::newRow("scene header") << QByteArray("QVR DMX sheet\n") << "";
    QTest::newRow("mask header") << QByteArray("Tavrine DMX sheet\n") << "";
    QTest::newRow("CR LF") << QByteArray("QVR DMX sheet\r\n") << "";
    QTest::newRow("padded by a spreadsheet") << QByteArray("Tavrine DMX sheet;;;\n") << "";
    QTest::newRow("padded past the first piece") << QByteArray("QVR DMX sheet" + QByteArray(3071, ';') + "\r\n") << "";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFQVR DMX sheet;;\n") << "";
    QTest::newRow("no line end") << QByteArray("QVR DMX sheet") << "";
    // A spreadsheet pads the header to the widest row, a note or an empty column past the
    // last scene's included.
    QTest::newRow("padded past the widest sheet") << QByteArray("QVR DMX sheet" + widestPadding + ";;\n") << "";
    QTest::newRow("endless padding") << QByteArray("QVR DMX sheet" + QByteArray(100000, ';')) << "";
    QTest::newRow("letter case") << QByteArray("qvr dmx sheet\n") << "no header 'qvr dmx sheet'";
    QTest::newRow("blank before") << QByteArray(" QVR DMX sheet\n") << "no header ' QVR DMX sheet'";
    QTest::newRow("separated by commas") << QByteArray("QVR DMX sheet,,,\n") << "no header 'QVR DMX sheet,,,'";
    QTest::newRow("text after") << QByteArray("QVR DMX sheet;x\n") << "text in column 1";
    QTest::newRow("text past the widest sheet") << QByteArray("Tavrine DMX sheet" + widestPadding + ";note\n")
                                                << "text in column 3073";
    QTest::newRow("a row first") << QByteArray("scene;1;2\n") << "no header 'scene'";
    QTest::newRow("empty line") << QByteArray("\n") << "no header ''";
    QTest::newRow("empty file") << QByteArray() << "empty";
    QTest::newRow("a first cell longer than any")
        << QByteArray(dmx_sheet_reader::FieldLimit + 1, 'x') + ";QVR DMX sheet\n"
        << "no header '" + QString(dmx_sheet_reader::KeyLimit, QLatin1Char('x')) + "'";
    QTest::newRow("a cell beside it longer than any")
        << QByteArray("QVR DMX sheet;;" + QByteArray(dmx_sheet_reader::FieldLimit + 1, 'x') + "\n")
        << "text in column 2";
    // The header is a field like any other: a spreadsheet that quotes every text cell quotes
    // it too.
    QTest::newRow("quoted") << QByteArray("\"QVR DMX sheet\"\n") << "";
    QTest::newRow("quoted, padded") << QByteArray("\"Tavrine DMX sheet\";;;\r\n") << "";
    QTest::newRow("quoted, padded with quoted empty cells") << QByteArray("\"QVR DMX sheet\";\"\";\"\"\n") << "";
    QTest::newRow("quoted after a byte-order mark") << QByteArray("\xEF\xBB\xBF\"QVR DMX sheet\";;\n") << "";
    QTest::newRow("quoted, padded past the first piece")
        << QByteArray("\"QVR DMX sheet\"" + QByteArray(3072, ';') + "\n") << "";
    QTest::newRow("quoted, padded past the widest sheet with quoted empty cells")
        << QByteArray("\"QVR DMX sheet\"" + widestPadding + "\"\";\"\"\n") << "";
    QTest::newRow("quoted, text after the quote") << QByteArray("\"QVR DMX sheet\"s\n") << "no header 'QVR DMX sheets'";
    QTest::newRow("quoted, a cell after it") << QByteArray("\"QVR DMX sheet\";\"x\"\n") << "text in column 1";
    QTest::newRow("quoted, a quoted cell past the widest sheet")
        << QByteArray("\"QVR DMX sheet\"" + widestPadding + ";\";\"\n") << "text in column 3073";
    QTest::newRow("quoted with the blank inside") << QByteArray("\"QVR DMX sheet \"\n") << "no header 'QVR DMX sheet '";
}

// A sheet whose first line is refused leaves the records of an earlier reading alone, and
// the reader says why: where the first row is not a header's.
void tst_dmx_sheet::header()
{
    QFETCH(QByteArray, firstLine);
    QFETCH(QString, refusal);
    read_outcome outcome;
    outcome.records << new dmx_sheet_record_class;
    outcome.records.first()->number = 77;
    readSheet(firstLine + (firstLine.endsWith('\n') ? "scene;1\nC1;5\n" : ""), dmx_sheet_kind::scenes(), outcome);
    QCOMPARE(refusalSummary(outcome.refusal), refusal);
    if (!refusal.isEmpty()) {
        QCOMPARE(outcome.result, dmx_sheet_reader::InvalidSheet);
        QCOMPARE(summary(outcome.records), QStringLiteral("77 -/-/-"));
    } else if (firstLine.endsWith('\n')) {
        QCOMPARE(outcome.result, dmx_sheet_reader::Read);
        QCOMPARE(summary(outcome.records), QStringLiteral("1 -/-/- C1=5"));
    } else {
        QCOMPARE(outcome.result, dmx_sheet_reader::NoColumns);
        QVERIFY(outcome.records.isEmpty());
    }
}

void tst_dmx_sheet::parse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("notRead");   // keys of the rows not read
    QTest::addColumn<int>("withoutNumber");     // values in columns without a number
    QTest::addColumn<QStringList>("debugLines");

    const int read = dmx_sheet_reader::Read;
    const int noColumns = dmx_sheet_reader::NoColumns;
    const QByteArray scene = "QVR DMX sheet\n";
    const QByteArray mask = "Tavrine DMX sheet\n";
    const QStringList none;

    // A number outside the kind's names no column: its values go nowhere.
    QTest::newRow("numbers outside the scenes") << "scenes" << scene + "scene;0;-3;5000;7;x\nC1;1;2;3;4;5\n" << read
                                                << "7 -/-/- C1=4" << none << 8 << none;
    QTest::newRow("numbers outside the masks") << "masks" << mask + "mask;0;300;256\n" << read << "256 -/-/-" << none
                                               << 2 << none;
    // A cell that is empty, no whole number or out of range gives its field nothing.
    QTest::newRow("times") << "scenes"
                           << scene + "scene;1;2;3;4\nRiseTime;-5;70000;+7; 8 \nLastTime;-1;70000;65534;0\n"
                                      "FallTime;65535;65536;x;\n"
                           << read
                           << "1 -/inf/65535 left 1 RiseTime | 2 -/-/- left 3 RiseTime | 3 7/65534/- left 1 FallTime | "
                              "4 8/0/- left 1 FallTime"
                           << none << 0 << none;
    QTest::newRow("durations") << "scenes" << scene + "scene;1;2;3;4;5\nLastTime;-1;-2;65535;30.5;0065534\n" << read
                               << "1 -/inf/- | 2 -/-/- left 1 LastTime | 3 -/inf/- | 4 -/-/- left 1 LastTime | "
                                  "5 -/65534/-"
                               << none << 0 << none;
    QTest::newRow("levels") << "scenes" << scene + "scene;1;2;3;4;5\nC3;300;-1; 7 ;x;\nC3;;;;1;\nC4;57.6;255;0;+1;abc\n"
                            << read
                            << "1 -/-/- left 3 C3 | 2 -/-/- C4=255 left 2 C3 | 3 -/-/- C3=7 C4=0 left 1 C3 | "
                               "4 -/-/- C3=1 C4=1 left 1 C3 | 5 -/-/- left 3 C3"
                            << none << 0 << none;
    QTest::newRow("CR LF, blank lines, no final line end")
        << "scenes" << scene + "scene;2;1\r\n\r\n\nC1;4;5\r\n\ndesc;two;one" << read
        << "1 -/-/- C1=5 'one' | 2 -/-/- C1=4 'two'" << none << 0 << none;
    QTest::newRow("bad channel keys")
        << "scenes" << scene + "scene;1\nC0;1\nC513;1\nC;1\nComment;1\nC07;9\n" << read << "1 -/-/- C7=9"
        << QStringList{"C0", "C513", "C", "Comment"} << 0
        << QStringList{"Invalid value: 0", "Invalid value: 513", "Invalid value: 0", "Invalid value: 0"};
    QTest::newRow("bad channel key on the mask page")
        << "masks" << mask + "mask;1;2\nC513;1;2\n" << read << "1 -/-/- | 2 -/-/-" << QStringList{"C513"} << 0
        << QStringList{"Invalid value : 513"};
    QTest::newRow("unknown keys make no columns")
        << "scenes" << scene + "scene;4\nfoo;1;2;3\nRISETIME;5\n" << read << "4 -/-/-" << QStringList{"foo", "RISETIME"}
        << 0 << QStringList{"\"foo\" : niezinterpretowany!", "\"RISETIME\" : niezinterpretowany!"};
    // Either page's number row numbers the columns.
    QTest::newRow("mask sheet on the scene page")
        << "scenes" << mask + "mask;9;8\nRiseTime;1;2\nC2;3;4\n" << read << "8 2/-/- C2=4 | 9 1/-/- C2=3" << none << 0
        << none;
    QTest::newRow("scene sheet on the mask page")
        << "masks" << scene + "scene;9\nLastTime;30\nRiseTime;2\n" << read << "9 2/30/-" << none << 0 << none;
    QTest::newRow("scenes beyond the masks on the mask page")
        << "masks" << scene + "scene;256;257\nC1;1;2\n" << read << "256 -/-/- C1=1" << none << 2 << none;
    QTest::newRow("columns without a number")
        << "scenes" << scene + "scene;5;;7;\nC1;1;2;3;4;\n" << read << "5 -/-/- C1=1 | 7 -/-/- C1=3" << none << 2 << none;
    QTest::newRow("no number row") << "scenes" << scene + "C1;1;2\ndesc;a;b\n" << noColumns << "" << none << 4 << none;
    QTest::newRow("equal numbers kept") << "scenes" << scene + "scene;3;3\nC1;1;2\n" << read
                                        << "3 -/-/- C1=1 | 3 -/-/- C1=2" << none << 0 << none;
    QTest::newRow("key without values") << "scenes" << scene + "scene;1\ndesc\nC2\n" << read << "1 -/-/-" << none << 0
                                        << none;
    QTest::newRow("descriptions as they stand")
        << "scenes" << scene + "scene;1;2;3\ndesc; spaced ;\xC3\xA9t\xC3\xA9;;fourth\n" << read
        << QString::fromUtf8("1 -/-/- ' spaced ' | 2 -/-/- 'été' | 3 -/-/- ''") << none << 1 << none;
    // A spreadsheet pads every row with ";" to the widest, blank rows too; a note typed
    // beside the data is a value in a column without a number.
    QTest::newRow("padded rows") << "scenes" << QByteArray("QVR DMX sheet;;\nscene;3;\n;;\nC1;200;\n") << read << "3 -/-/- C1=200"
                                 << none << 0 << none;
    QTest::newRow("a note beside the data") << "scenes" << scene + "scene;1;2;;\nC1;72;157;;check C1 again\nC2;;;;\n"
                                            << read << "1 -/-/- C1=72 left 1 C2 | 2 -/-/- C1=157 left 1 C2" << none
                                            << 1 << none;
    QTest::newRow("Windows form") << "masks" << QByteArray("\xEF\xBB\xBFTavrine DMX sheet;;\r\nmask;5;6\r\nC1;1;2\r\ndesc;a;b\r\n")
                                  << read << "5 -/-/- C1=1 'a' | 6 -/-/- C1=2 'b'" << none << 0 << none;
    // Quoted fields, as spreadsheets write them, in keys and values alike.
    QTest::newRow("quoted fields")
        << "scenes"
        << scene + "\"scene\";\"1\";2;3;4;5\n\"C2\";\"5\";6;\"\";7;8\n"
                   "desc;\"Red; blue\";\"He said \"\"hi\"\"\";\"Front\nBack\";\"\"\"Main\"\" stage\";\"a\r\nb\"\n"
        << read
        << "1 -/-/- C2=5 'Red; blue' | 2 -/-/- C2=6 'He said \"hi\"' | 3 -/-/- 'Front\r\nBack' left 1 C2 | "
           "4 -/-/- C2=7 '\"Main\" stage' | 5 -/-/- C2=8 'a\r\nb'"
        << none << 0 << none;
    QTest::newRow("text after a closing quote") << "scenes" << scene + "scene;1;2;3\ndesc;\"ab\"c;a\"b\";\"a\"\"\"\n"
                                                << read << "1 -/-/- 'abc' | 2 -/-/- 'a\"b\"' | 3 -/-/- 'a\"'" << none
                                                << 0 << none;
    QTest::newRow("quote without end") << "scenes" << scene + "scene;1;2\ndesc;a;\"b;c\nC1;1\n" << read
                                       << "1 -/-/- 'a' | 2 -/-/- 'b;c\r\nC1;1\r\n'" << none << 0 << none;
    QTest::newRow("a CR within a row") << "scenes" << scene + "scene;1;2\ndesc;a\rb;c\r\r\n" << read
                                       << "1 -/-/- 'a\rb' | 2 -/-/- 'c\r'" << none << 0 << none;

    // A description row of about 4000 bytes, read whole.
    const QStringList texts = longDescriptions();
    QStringList expected;
    for (int i = 0; i < texts.size(); ++i)
        expected << QStringLiteral("%1 -/-/-%2 '%3'").arg(i + 1).arg(QLatin1String(i == 0 ? " C1=1" : "")).arg(texts[i]);
    QTest::newRow("description row over 3000 bytes")
        << "scenes" << scene + numberRow(1, int(texts.size())) + "\ndesc;" + texts.join(';').toLatin1() + "\nC1;1\n"
        << read << expected.join(QStringLiteral(" | ")) << none << 0 << none;

    QTest::newRow("header only") << "scenes" << scene << noColumns << "" << none << 0 << none;
    QTest::newRow("header and blank lines") << "masks" << mask + "\r\n\n;;;\n" << noColumns << "" << none << 0 << none;
    QTest::newRow("empty file") << "scenes" << QByteArray() << int(dmx_sheet_reader::InvalidSheet) << "" << none << 0
                                << none;
}

void tst_dmx_sheet::parse()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, sheet);
    QFETCH(int, result);
    QFETCH(QString, records);
    QFETCH(QStringList, notRead);
    QFETCH(int, withoutNumber);
    QFETCH(QStringList, debugLines);
    for (const QString &line : debugLines)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    read_outcome outcome;
    readSheet(sheet, kindNamed(kind), outcome);
    QCOMPARE(int(outcome.result), result);
    QCOMPARE(summary(outcome.records), records);
    QCOMPARE(outcome.report.rowsNotRead, notRead);
    QCOMPARE(outcome.report.valuesWithoutNumber, withoutNumber);
}

void tst_dmx_sheet::sheetMadeOnWindows_data()
{
    QTest::addColumn<QByteArray>("polish");  // scene 1's description as the sheet holds it
    QTest::addColumn<QByteArray>("german");  // scene 2's
    QTest::newRow("made on Windows") << windows_text::polishWindows() << windows_text::germanWindows();
    QTest::newRow("made here") << windows_text::polish().toUtf8() << windows_text::german().toUtf8();
}

// A sheet made on Windows is read with the letters of its descriptions, the quoted one too;
// one made here reads as it always did, and is the sheet the export writes.
void tst_dmx_sheet::sheetMadeOnWindows()
{
    QFETCH(QByteArray, polish);
    QFETCH(QByteArray, german);
    read_outcome outcome;
    readSheet("QVR DMX sheet\nscene;1;2\nC1;5;6\ndesc;" + polish + ";\"" + german + ";\"\n", dmx_sheet_kind::scenes(),
              outcome);
    QCOMPARE(outcome.result, dmx_sheet_reader::Read);
    QCOMPARE(outcome.records.size(), 2);
    QCOMPARE(outcome.records[0]->description, std::optional<QString>(windows_text::polish()));
    QCOMPARE(outcome.records[1]->description, std::optional<QString>(windows_text::german() + QLatin1Char(';')));

    controller_configuration_class c;
    dmx_sheet_kind::scenes().set.description(c, 0) = windows_text::polish();
    const QByteArray exported = dmxSheetText(c, dmx_sheet_kind::scenes(), 1, 1);
    QVERIFY(exported.endsWith("desc;" + windows_text::polish().toUtf8() + "\n"));
}

// A sheet made on Windows is read in its code page throughout: also the descriptions whose
// Windows bytes alone would pass for UTF-8, and with them every word of two of the code
// page's letters that would.
void tst_dmx_sheet::sheetInTheWindowsCodePage()
{
    const QList<windows_text::windows_word> words = windows_text::wordsOfTheCodePage();
    QByteArray descriptions = "desc";
    for (const windows_text::windows_word &word : words)
        descriptions += ';' + word.windows;
    read_outcome outcome;
    readSheet("QVR DMX sheet\n" + numberRow(1, int(words.size())) + "\n" + descriptions + "\n",
              dmx_sheet_kind::scenes(), outcome);
    QCOMPARE(outcome.result, dmx_sheet_reader::Read);
    QCOMPARE(outcome.records.size(), words.size());
    QStringList misread;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (outcome.records[i]->description != words[i].text)
            misread << words[i].text + QLatin1String(" read as ") + outcome.records[i]->description.value_or(QString());
    }
    QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1String(", "))));
}

void tst_dmx_sheet::sheetValidInUtf8_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArrayList>("cells");  // the texts as the sheet holds them

    const windows_text::texts_in_files valid = windows_text::textsValidInUtf8();
    const windows_text::texts_in_files others = windows_text::otherScriptTexts();
    QTest::newRow("made on Windows") << valid.texts << valid.windows;
    QTest::newRow("made here") << valid.texts << valid.utf8;
    QTest::newRow("other scripts, made here") << others.texts << others.utf8;
    // Each the sheet's only text beyond ASCII, so nothing else in it tells either way.
    for (const windows_text::windows_word &word : windows_text::wordsValidInUtf8())
        QTest::addRow("%s alone, made on Windows", qPrintable(word.text)) << QStringList{word.text} << QByteArrayList{word.windows};
    // Punctuation right after a marked letter ("NOVÝ…" is 4E 4F 56 DD 85), together and each
    // alone.
    const windows_text::texts_in_files punctuated = windows_text::inFiles(windows_text::punctuatedWordsValidInUtf8());
    QTest::newRow("punctuated words, made on Windows") << punctuated.texts << punctuated.windows;
    for (const windows_text::windows_word &word : windows_text::punctuatedWordsValidInUtf8())
        QTest::addRow("%s alone, made on Windows", qPrintable(word.text)) << QStringList{word.text} << QByteArrayList{word.windows};
    for (const QString &word : windows_text::utf8WordsAfterLatinLetters())
        QTest::addRow("%s alone, made here", qPrintable(word)) << QStringList{word} << QByteArrayList{word.toUtf8()};
}

// A sheet whose letters beyond ASCII are all in words whose Windows bytes are valid UTF-8 is
// read in the code page it was made in: every description as written, punctuation right
// after a marked letter with its word ("NOVÝ…", not "NOV" and a mark). A sheet made here
// with the same words, or with words of other scripts, reads as it always did, also where
// its only word beyond ASCII reads in the code page as Latin letters alone.
void tst_dmx_sheet::sheetValidInUtf8()
{
    QFETCH(QStringList, texts);
    QFETCH(QByteArrayList, cells);
    read_outcome outcome;
    readSheet("QVR DMX sheet\n" + numberRow(1, int(cells.size())) + "\ndesc;" + cells.join(';') + "\n",
              dmx_sheet_kind::scenes(), outcome);
    QCOMPARE(outcome.result, dmx_sheet_reader::Read);
    QCOMPARE(outcome.records.size(), texts.size());
    QStringList misread;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (outcome.records[i]->description != texts[i])
            misread << texts[i] + QLatin1String(" read as ") + outcome.records[i]->description.value_or(QString());
    }
    QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1String(", "))));
}

void tst_dmx_sheet::ownTextsReadBackAsWritten_data()
{
    QTest::addColumn<QStringList>("texts");  // of scenes 1, 2, ...
    for (const own_descriptions &descriptions : ownTextsReadAsWindowsWordsToo())
        QTest::newRow(qPrintable(descriptions.name)) << descriptions.texts;
}

// Texts typed here whose bytes the Windows code page reads as words of its languages too,
// alone or with their words in two descriptions: the sheet the export writes reads back
// with them as written.
void tst_dmx_sheet::ownTextsReadBackAsWritten()
{
    QFETCH(QStringList, texts);
    controller_configuration_class c;
    for (qsizetype i = 0; i < texts.size(); ++i)
        c.sceneDescs[size_t(i)] = texts[i];
    read_outcome outcome;
    readSheet(dmxSheetText(c, dmx_sheet_kind::scenes(), 1, int(texts.size())), dmx_sheet_kind::scenes(), outcome);
    QCOMPARE(outcome.result, dmx_sheet_reader::Read);
    QStringList read;
    for (const dmx_sheet_record_class *record : outcome.records)
        read << record->description.value_or(QStringLiteral("(none)"));
    QCOMPARE(read, texts);
}

// Sheets of scenes and masks whose descriptions are drawn from words of many languages and
// scripts, ASCII words of odd case and texts the code page reads as its words too, some
// left empty: each sheet the export writes reads back with its descriptions as written.
void tst_dmx_sheet::drawnDescriptionsReadBackAsWritten()
{
    constexpr int Sheets = 60;
    constexpr int MostColumns = 6;
    description_draw draw(89);
    QStringList changed;
    // The sheets are of one configuration, each of a range whose descriptions are drawn anew.
    controller_configuration_class c;
    for (int n = 0; n < Sheets; ++n) {
        const dmx_sheet_kind &kind = n % 2 == 0 ? dmx_sheet_kind::scenes() : dmx_sheet_kind::masks();
        const int from = 1 + draw.below(kind.set.count - MostColumns);
        const int to = from + draw.below(MostColumns);
        for (int item = from - 1; item < to; ++item)
            kind.set.description(c, item) = draw.below(4) == 0 ? QString() : draw.next();
        read_outcome outcome;
        readSheet(dmxSheetText(c, kind, from, to), kind, outcome);
        QCOMPARE(outcome.result, dmx_sheet_reader::Read);
        QCOMPARE(outcome.records.size(), to - from + 1);
        for (int item = from - 1; item < to; ++item) {
            const QString written = kind.set.description(c, item);
            const std::optional<QString> read = outcome.records[item - from + 1]->description;
            if (read != written)
                changed << QStringLiteral("sheet %1, %2 %3: \"%4\" read as \"%5\"")
                               .arg(n + 1)
                               .arg(QLatin1String(kind.ofMasks ? "mask" : "scene"))
                               .arg(item + 1).arg(written, read.value_or(QStringLiteral("(none)")));
        }
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 descriptions changed:\n").arg(changed.size())
                                           + changed.join(QLatin1Char('\n'))));
}

void tst_dmx_sheet::everyTextCellQuoted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("records");
    // As a spreadsheet saves a sheet when told to quote all text cells: the header padded
    // to the widest row, every key and description quoted, numbers as they stand.
    QTest::newRow("scene sheet")
        << "scenes"
        << QByteArray("\"QVR DMX sheet\";;\n\"scene\";5;6\n\"RiseTime\";10;0\n\"LastTime\";-1;30\n"
                      "\"FallTime\";0;20\n\"C1\";255;0\n\"C2\";0;128\n\"desc\";\"Intro\";\"Blue; wash\"\n")
        << "5 10/inf/0 C1=255 C2=0 'Intro' | 6 0/30/20 C1=0 C2=128 'Blue; wash'";
    QTest::newRow("mask sheet")
        << "masks"
        << QByteArray("\xEF\xBB\xBF\"Tavrine DMX sheet\";;\r\n\"mask\";191;192\r\n\"RiseTime\";5;0\r\n"
                      "\"FallTime\";65535;0\r\n\"C512\";7;0\r\n\"desc\";\"two\r\nlines\";\"\"\r\n")
        << "191 5/-/65535 C512=7 'two\r\nlines' | 192 0/-/0 C512=0 ''";
}

// A sheet with every text cell quoted is read as the same sheet unquoted.
void tst_dmx_sheet::everyTextCellQuoted()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, sheet);
    QFETCH(QString, records);
    read_outcome outcome;
    readSheet(sheet, kindNamed(kind), outcome);
    QCOMPARE(outcome.result, dmx_sheet_reader::Read);
    QCOMPARE(summary(outcome.records), records);
    QCOMPARE(outcome.report.rowsNotRead, QStringList());
}

// Every scene of a fully populated configuration written in one sheet (rows far longer than
// a piece) and read back: every level, time and description as it was.
void tst_dmx_sheet::wholeConfigurationRoundTrip()
{
    controller_configuration_class c;
    populateConfiguration(c);
    for (const dmx_sheet_kind *kind : {&dmx_sheet_kind::scenes(), &dmx_sheet_kind::masks()}) {
        const level_set &set = kind->set;
        read_outcome outcome;
        readSheet(dmxSheetText(c, *kind, 1, set.count), *kind, outcome);
        QCOMPARE(outcome.result, dmx_sheet_reader::Read);
        QCOMPARE(outcome.records.size(), set.count);
        QCOMPARE(outcome.report.rowsNotRead, QStringList());
        QCOMPARE(outcome.report.valuesWithoutNumber, 0);
        for (int n = 0; n < set.count; ++n) {
            const dmx_sheet_record_class &record = *outcome.records[n];
            const scene_times_record times = set.times(c.confData, n);
            QCOMPARE(record.number, u16(n + 1));
            QCOMPARE(record.fadeUp, std::optional<u16>(times.fadeUp));
            // The mask sheet has no durations: it gives none.
            QCOMPARE(record.duration, kind->writesDuration ? std::optional<u16>(times.duration) : std::nullopt);
            QCOMPARE(record.fadeDown, std::optional<u16>(times.fadeDown));
            QVERIFY(record.levelsRead.all());
            QVERIFY(std::equal(record.levels.begin(), record.levels.end(), set.levels(c.confData, n)));
            QCOMPARE(record.description, std::optional<QString>(set.description(c, n)));
            QCOMPARE(record.cellsLeft, 0);
        }
    }
}

void tst_dmx_sheet::pastTheLastColumn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("rows");  // after the header
    QTest::addColumn<QString>("records");  // the first and the last
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("withoutNumber");

    const QByteArray scenes = QByteArray(";5").repeated(SceneCount);
    const QString firstAndLast = QStringLiteral("1 -/-/- C1=5 C2=1 | 3072 -/-/- C1=5");
    // Columns 2..3071 have no number; each holds a 5.
    const qint64 unnumbered = SceneCount - 2;
    QTest::newRow("3072 values") << "scenes" << "scene;1;3072\nC1" + scenes + "\n" << firstAndLast << 2 << unnumbered;
    QTest::newRow("3072 values, padded to the widest row")
        << "scenes" << "scene;1;3072" + QByteArray(3070, ';') + "\nC1" + scenes + "\n" << firstAndLast << 2
        << unnumbered;
    // Past the last scene's column a field is no value: empty, it is padding; else it is
    // counted as a value in no numbered column, as it is in a narrower sheet.
    QTest::newRow("an empty field past the last column")
        << "scenes" << "scene;1;3072\nC1" + scenes + ";\n" << firstAndLast << 2 << unnumbered;
    QTest::newRow("a value past the last column")
        << "scenes" << "scene;1;3072\nC1" + scenes + ";5\n" << firstAndLast << 2 << unnumbered + 1;
    QTest::newRow("a note past the last column, each row padded to it")
        << "scenes"
        << "scene;1;3072" + QByteArray(3072, ';') + "\nC1" + scenes + ";;uwagi: sprawdzi\xC4\x87\n" << firstAndLast << 2
        << unnumbered + 1;
    QTest::newRow("a quoted note past the last column")
        << "scenes" << "scene;1;3072\nC1" + scenes + ";\"a; b\n c\"\n" << firstAndLast << 2 << unnumbered + 1;
    QTest::newRow("a field past the last column longer than any")
        << "scenes" << "scene;1;3072\nC1" + scenes + ";" + QByteArray(dmx_sheet_reader::FieldLimit + 1, 'x') + "\n"
        << firstAndLast << 2 << unnumbered + 1;
    QTest::newRow("a padded row past the last column")
        << "scenes" << "scene;1\n" + QByteArray(200000, ';') + "\nC1;5\n" << "1 -/-/- C1=5 C2=1" << 1 << qint64(0);
    QTest::newRow("a million numbers")
        << "scenes" << "scene" + QByteArray(";7").repeated(1000000) + "\nC1;5\n" << "7 -/-/- C1=5 C2=1 | 7 -/-/-"
        << int(SceneCount) << qint64(1000000 - SceneCount);
    // The mask page has its own count of columns: a scene sheet's columns past the masks.
    QTest::newRow("a scene sheet on the mask page")
        << "masks" << numberRow(1, SceneCount) + "\nC1" + scenes + ";;note\n" << "1 -/-/- C1=5 C2=1 | 256 -/-/- C1=5"
        << int(MaskCount) << qint64(2 * (SceneCount - MaskCount) + 1);
    QTest::newRow("a mask sheet with an empty field past the last column")
        << "masks" << "mask;1;256\nC1" + QByteArray(";5").repeated(MaskCount) + ";\n"
        << "1 -/-/- C1=5 C2=1 | 256 -/-/- C1=5"
        << 2 << qint64(MaskCount - 2);
}

// A row's fields past the page's scenes or masks stand in no column of theirs: nothing is
// kept of them, whatever their number, and the rows after them are read.
void tst_dmx_sheet::pastTheLastColumn()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, rows);
    QFETCH(QString, records);
    QFETCH(int, count);
    QFETCH(qint64, withoutNumber);
    read_outcome outcome;
    readSheet("QVR DMX sheet\n" + rows + "C2;1\n", kindNamed(kind), outcome);
    QCOMPARE(outcome.result, dmx_sheet_reader::Read);
    QCOMPARE(outcome.records.size(), count);
    QList<dmx_sheet_record_class *> firstAndLast{outcome.records.first()};
    if (outcome.records.size() > 1)
        firstAndLast << outcome.records.last();
    QCOMPARE(summary(firstAndLast), records);
    QCOMPARE(outcome.report.valuesWithoutNumber, withoutNumber);
    QCOMPARE(outcome.report.rowsNotRead, QStringList());
}

void tst_dmx_sheet::rowLength_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("outcome");  // "read", "cell left" or "passed over"

    const qsizetype longest = dmx_sheet_reader::DescriptionLimit;
    const QByteArray euro = QString(QChar(0x20AC)).toUtf8();
    // 3072 descriptions of 100 characters of three bytes; and of their number and 151
    // two-byte letters, 942,002 bytes in all: rows of any length are read whole.
    QByteArray euros = "desc";
    QByteArray letters = "desc";
    for (int column = 0; column < int(SceneCount); ++column) {
        euros += ";" + euro.repeated(100);
        letters += ";" + QByteArray::number(column + 1) + QString(151, QChar(0x105)).toUtf8();
    }
    QTest::newRow("3072 descriptions of 100 three-byte characters") << euros << "read";
    QTest::newRow("3072 descriptions of a number and 151 two-byte letters") << letters << "read";
    // A description as long as the configuration holds, every character three bytes.
    QTest::newRow("the longest description") << QByteArray("desc;" + euro.repeated(longest)) << "read";
    QTest::newRow("the longest description, CR LF") << QByteArray("desc;" + euro.repeated(longest) + "\r") << "read";
    QTest::newRow("the longest description among others")
        << QByteArray("desc;a;" + euro.repeated(longest) + ";b") << "read";
    QTest::newRow("the longest description quoted, with quotes")
        << QByteArray("desc;\"" + QByteArray("\"\"").repeated(longest) + "\"") << "read";
    // A description longer than a configuration holds gives its field nothing; a field
    // longer than any a sheet holds passes its row over.
    QTest::newRow("one character longer in one byte each") << QByteArray("desc;a;" + QByteArray(longest + 1, 'a'))
                                                           << "cell left";
    QTest::newRow("one character longer") << QByteArray("desc;" + euro.repeated(longest + 1)) << "passed over";
    QTest::newRow("one character longer, CR LF") << QByteArray("desc;" + euro.repeated(longest + 1) + "\r")
                                                 << "passed over";
    QTest::newRow("a field longer than any, without separator")
        << QByteArray(dmx_sheet_reader::FieldLimit + 1, 'd') << "passed over";
}

// A row whose fields fit is read whole, however long; a row with a field longer than a sheet
// can hold is passed over whole, with a debug line, and sets no description. The rows around
// it are read.
void tst_dmx_sheet::rowLength()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, outcome);
    const bool passedOver = outcome == QLatin1String("passed over");
    if (passedOver)
        expectPassedOver(row);
    // The number and first rows make every column, which the description row then fills.
    const QByteArray everyColumn = "C1" + QByteArray(";5").repeated(SceneCount);
    read_outcome read;
    readSheet("QVR DMX sheet\n" + numberRow(1, SceneCount) + "\n" + everyColumn + "\n" + row
                  + "\nC2;6\n",
              dmx_sheet_kind::scenes(), read);
    QCOMPARE(read.result, dmx_sheet_reader::Read);
    QCOMPARE(read.records.size(), SceneCount);
    QCOMPARE(read.records.last()->levels[0], u8(5));
    QCOMPARE(read.records.first()->levels[1], u8(6));
    const QByteArray start = row.left(dmx_sheet_reader::KeyLimit);
    const QString key = QString::fromUtf8(start.contains(';') ? start.left(start.indexOf(';')) : start);
    QCOMPARE(read.report.rowsNotRead, passedOver ? QStringList{key} : QStringList());
    if (passedOver && !row.startsWith("desc;"))
        return;
    QList<QByteArray> descriptions;
    if (!passedOver) {
        const QByteArray text = row.endsWith('\r') ? row.chopped(1) : row;
        descriptions = text.mid(text.indexOf(';') + 1).split(';');
        for (QByteArray &field : descriptions) {
            if (field.startsWith('"'))
                field = field.mid(1, field.size() - 2).replace("\"\"", "\"");
        }
    }
    for (qsizetype i = 0; i < read.records.size(); ++i) {
        const dmx_sheet_record_class &record = *read.records[i];
        const bool left = outcome == QLatin1String("cell left") && i == 1;
        const bool given = i < descriptions.size() && !left;
        QVERIFY2(record.description == (given ? std::optional<QString>(QString::fromUtf8(descriptions[i])) : std::nullopt),
                 qPrintable(QString::number(i + 1)));
        QCOMPARE(record.cellsLeft, left ? 1 : 0);
    }
}

void tst_dmx_sheet::passedOverRows_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("debugLine");  // of the key when its row is read

    QTest::newRow("rise time") << QByteArray("RiseTime") << QString();
    QTest::newRow("duration") << QByteArray("LastTime") << QString();
    QTest::newRow("fall time") << QByteArray("FallTime") << QString();
    QTest::newRow("description") << QByteArray("desc") << QString();
    QTest::newRow("channel 7") << QByteArray("C7") << QString();
    QTest::newRow("channel 512") << QByteArray("C512") << QString();
    QTest::newRow("no channel") << QByteArray("C513") << "Invalid value: 513";
    QTest::newRow("unknown key") << QByteArray("foo") << "\"foo\" : niezinterpretowany!";
    QTest::newRow("a key longer than any") << QByteArray(dmx_sheet_reader::FieldLimit + 1, 'C') << QString();
}

// A row passed over makes no columns and sets nothing, its cells before the long one
// included; the reader names it among the rows not read. The rows around it are read.
void tst_dmx_sheet::passedOverRows()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, debugLine);
    const QByteArray row = key + ";1;2;3;" + QByteArray(dmx_sheet_reader::FieldLimit + 1, '4') + ";5";
    expectPassedOver(row);
    read_outcome outcome;
    readSheet("QVR DMX sheet\nscene;8;9\n" + row + "\nC1;6;7\n", dmx_sheet_kind::scenes(), outcome);
    QCOMPARE(outcome.result, dmx_sheet_reader::Read);
    QCOMPARE(summary(outcome.records), QStringLiteral("8 -/-/- C1=6 | 9 -/-/- C1=7"));
    const QByteArray shownKey = key.left(dmx_sheet_reader::KeyLimit);
    QCOMPARE(outcome.report.rowsNotRead, QStringList{QString::fromLatin1(shownKey)});
    QCOMPARE(outcome.report.valuesWithoutNumber, 0);

    // The same row with its fields in bounds is read.
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    if (key.size() > dmx_sheet_reader::FieldLimit)
        return;
    read_outcome kept;
    readSheet("QVR DMX sheet\nscene;8;9\n" + key + ";1;2;3;4;5\n", dmx_sheet_kind::scenes(), kept);
    QCOMPARE(kept.records.size(), 2);
    QCOMPARE(kept.report.rowsNotRead, debugLine.isEmpty() ? QStringList() : QStringList{QString::fromLatin1(key)});
    QCOMPARE(kept.report.valuesWithoutNumber, debugLine.isEmpty() ? 3 : 0);
}

// Without its number row a sheet can't say where its columns go: it has none to store, and
// the row passed over is named.
void tst_dmx_sheet::passedOverNumberRow()
{
    const QByteArray numbers = "scene;3;" + QByteArray(dmx_sheet_reader::FieldLimit + 1, ' ') + "4";
    expectPassedOver(numbers);
    read_outcome outcome;
    readSheet("QVR DMX sheet\n" + numbers + "\nC1;6;7\ndesc;a;b\n", dmx_sheet_kind::scenes(), outcome);
    QCOMPARE(outcome.result, dmx_sheet_reader::NoColumns);
    QVERIFY(outcome.records.isEmpty());
    QCOMPARE(outcome.report.rowsNotRead, QStringList{"scene"});
    QCOMPARE(outcome.report.valuesWithoutNumber, 4);
}

QTEST_GUILESS_MAIN(tst_dmx_sheet)
#include "tst_dmx_sheet.moc"
