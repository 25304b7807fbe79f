#include "link/kd620_controller_class.h"
#include "model/application_identity.h"
#include "model/image_layout.h"
#include "model/rcu_settings_file.h"
#include "scenes/dmx_sheet_kind.h"
#include "scenes/dmx_sheet_reader.h"
#include "scenes/dmx_sheet_record_class.h"
#include "tests/support/config_file_builder.h"
#include "tests/support/scripted_interaction.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

// Freed memory must be reusable at once, so that the peak resident size shows what a
// reader holds, not what the address sanitizer keeps back in quarantine.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=0";
}

namespace {

// A line of this many bytes would take twice as much as a string, and more while it grows.
constexpr qint64 LineBytes = 8 * 1024 * 1024;
// The text of one element over lines of ordinary length, this many bytes of them.
constexpr qint64 TextBytes = 32 * 1024 * 1024;
// A sheet is read in small pieces, field by field: a line of this many bytes.
constexpr qint64 SheetLineBytes = 64 * 1024 * 1024;
// What a reader may take beyond what it held before, whatever the length of the line.
constexpr long MemoryBoundKiB = 16 * 1024;

// The largest resident size this process has had so far.
long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB on Linux
}

// Writes head, then count bytes of piece over and over, so that the test itself never holds
// them, then tail.
bool writeRepeated(const QString &path, const QByteArray &head, const QByteArray &piece, qint64 count,
                   const QByteArray &tail)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    for (qint64 left = count; left > 0; left -= piece.size()) {
        const QByteArray part = piece.left(qMin(left, qint64(piece.size())));
        if (file.write(part) != part.size())
            return false;
    }
    return file.write(tail) == tail.size() && file.flush();
}

// Head, count bytes c without a line break, then tail.
bool writeLongLine(const QString &path, const QByteArray &head, char c, qint64 count, const QByteArray &tail = {})
{
    return writeRepeated(path, head, QByteArray(1024 * 1024, c), count, tail);
}

// Head, count bytes of lines of a thousand characters, then tail.
bool writeManyLines(const QString &path, const QByteArray &head, qint64 count, const QByteArray &tail)
{
    return writeRepeated(path, head, (QByteArray(999, 'a') + '\n').repeated(1000), count, tail);
}

} // namespace

// Files whose text part holds a line without end: what the readers keep of a line is
// bounded, so the memory they need does not grow with the file.
class tst_long_lines : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // "xml_report.log" goes to the working directory.
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    // The description is reported as faulty; the image is read all the same.
    void configurationFileDescription()
    {
        const QByteArray head = currentFormatFile(emptyConfigurationImage(), "\n<project>");
        QVERIFY(writeLongLine(path("long.cfg625"), head, 'a', LineBytes));
        scripted_interaction ui;
        kd620_controller_class c;
        const long before = peakResidentKiB();
        QCOMPARE(c.read_confDataFromFile(path("long.cfg625")), 0);
        const long grown = peakResidentKiB() - before;
        QVERIFY2(grown < MemoryBoundKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
        QCOMPARE(ui.messageTitles(), (QStringList{"Errors occured!", application_identity::name()}));
        QVERIFY(readFileBytes(QStringLiteral("xml_report.log")).contains("line too long"));
    }

    void descriptionOverManyLines_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("remoteControlFile");
        QTest::newRow("configuration file")
            << currentFormatFile(emptyConfigurationImage(), "\n<project>\n<descriptions>\n<scenes>\n<scene nr=\"1\">")
            << QByteArray("</scene>\n<scene nr=\"2\">kept?</scene>\n</scenes>\n</descriptions>\n</project>\n")
            << false;
        QTest::newRow("remote-control file")
            << QByteArray("<contents>Settings for KD620 RCU control</contents>\n<sysaddress>6</sysaddress>\n"
                          "<buttons>\n <button nr=\"1\">\n  <code>3</code>\n  <description>")
            << QByteArray("</description>\n </button>\n</buttons>\n") << true;
    }

    // A description whose text runs over endless lines of ordinary length is cut where no
    // text of ours goes, and reported as faulty as each reader reports a description it
    // cannot read whole.
    void descriptionOverManyLines()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        QFETCH(bool, remoteControlFile);
        QFile::remove(QStringLiteral("xml_report.log"));
        QVERIFY(writeManyLines(path("lines"), head, TextBytes, tail));
        scripted_interaction ui;
        kd620_controller_class c;
        const long before = peakResidentKiB();
        if (remoteControlFile) {
            QFile file(path("lines"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            rcu_settings_file::read(file, QStringLiteral("lines.rcu"), c, nullptr);
        } else {
            QCOMPARE(c.read_confDataFromFile(path("lines")), 0);
        }
        const long grown = peakResidentKiB() - before;
        QVERIFY2(grown < MemoryBoundKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
        QCOMPARE(ui.messageTitles().value(0), QStringLiteral("Errors occured!"));
        QVERIFY(readFileBytes(QStringLiteral("xml_report.log")).contains("text too long"));
        if (remoteControlFile)
            QCOMPARE(int(c.rcuKeyCodes[1]), 3);  // the key's other entries are taken
        else
            QCOMPARE(c.sceneDescs[1], QString());  // the description part is passed over
    }

    // The line is no row: every day stays undescribed, which the reader asks about.
    void sunTable()
    {
        QVERIFY(writeLongLine(path("long.csv"), "1;6:00;18:00;", 'x', LineBytes));
        scripted_interaction ui;
        ui.answers << 1;  // Cancel
        kd620_controller_class c;
        const QByteArray table(reinterpret_cast<const char *>(c.confData) + image_layout::SunTable, 4 * image_layout::SunTableDays);
        const long before = peakResidentKiB();
        QCOMPARE(c.readSunTable(path("long.csv")), -2);
        const long grown = peakResidentKiB() - before;
        QVERIFY2(grown < MemoryBoundKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
        QCOMPARE(ui.messageTitles(), QStringList{"Incomplete file!"});
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(c.confData) + image_layout::SunTable, 4 * image_layout::SunTableDays), table);
    }

    void dmxSheet_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<char>("filler");
        QTest::addColumn<bool>("passedOver");
        QTest::addColumn<int>("level");  // of channel 2 after the long row; -1: none read
        // A row without ";" far longer than any field of a sheet, as its key or as a
        // description, is passed over; the rows after it are read.
        QTest::newRow("key without end") << QByteArray("C1") << '0' << true << 7;
        QTest::newRow("description without end") << QByteArray("desc;") << 'a' << true << 7;
        // Empty cells without end past the last scene's column are padding, kept nowhere; the
        // rows after them are read.
        QTest::newRow("cells without end") << QByteArray("C1") << ';' << false << 7;
        // A quoted description whose quote never ends runs to the end of the sheet.
        QTest::newRow("quote without end") << QByteArray("desc;\"") << 'a' << true << -1;
    }

    void dmxSheet()
    {
        QFETCH(QByteArray, head);
        QFETCH(char, filler);
        QFETCH(bool, passedOver);
        QFETCH(int, level);
        QVERIFY(writeLongLine(path("long.dmx"), "QVR DMX sheet\nscene;1\n" + head, filler, SheetLineBytes, "\nC2;7\n"));
        QFile file(path("long.dmx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (passedOver) {
            const QByteArray start = (head + QByteArray(dmx_sheet_reader::KeyLimit, filler)).left(dmx_sheet_reader::KeyLimit);
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Row with a field longer than a sheet holds passed over: \"%1\"")
                                                            .arg(QString::fromLatin1(start).replace('"', QStringLiteral("\\\"")))));
        }
        QList<dmx_sheet_record_class *> records;
        const long before = peakResidentKiB();
        const dmx_sheet_reader::result result = dmx_sheet_reader(file, dmx_sheet_kind::scenes()).read(records);
        const long grown = peakResidentKiB() - before;
        const int count = int(records.size());
        const int read = count > 0 && records.first()->levelsRead.test(1) ? records.first()->levels[1] : -1;
        qDeleteAll(records);
        QVERIFY2(grown < MemoryBoundKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
        QCOMPARE(result, dmx_sheet_reader::Read);
        QCOMPARE(count, 1);
        QCOMPARE(read, level);
    }
};

QTEST_GUILESS_MAIN(tst_long_lines)

#include "tst_long_lines.moc"
