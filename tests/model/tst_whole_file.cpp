/*
 * Tests whole_file::write and whole_file::writer. Each test makes a fresh temporary folder, runs
 * one write under a given condition, and then checks two things: the result's outcome and reason,
 * and what the folder holds afterwards. On success the file must hold exactly the new bytes with
 * nothing beside it. Failures come from a file size cap, a path that cannot be made, or a folder
 * the writing user may not change. In those cases the old bytes and the folder listing must be
 * unchanged, and the reason must be non-blank.
 */
#include "model/whole_file.h"
#include "tests/support/config_file_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_contents.h"
#include "tests/support/in_place_write.h"
#include "tests/support/unprivileged_user.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The one way every file is written: whole or not at all, each failure with its reason.
class tst_whole_file : public QObject
{
    Q_OBJECT

private slots:
    void writesWhole_data();
    void writesWhole();
    void failureKeepsTheOldFile_data();
    void failureKeepsTheOldFile();
    void fileThatCannotBeMade_data();
    void fileThatCannotBeMade();
    void writtenInPlaceWhereNoFileCanBeMade_data();
    void writtenInPlaceWhereNoFileCanBeMade();
    void droppedBeforeItsCommit();
};

namespace {

// Twenty characters repeated ten times, so 200 bytes: longer than the 3- and 10-byte contents
// below and shorter than the 5000-byte ones, which lets the rows test both growing and shrinking a
// file.
const QByteArray Old = QByteArray("the old file, whole\n").repeated(10);

// Builds the same bytes for the same size every time, so the write and the later comparison can
// each call it. For example, size 3 gives "abc", and index 26 wraps back to 'a'.
QByteArray contentsOf(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

void tst_whole_file::writesWhole_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<qsizetype>("size");
    // Against Old's 200 bytes, 100000 tests growth, 3 tests that the old tail is cut away, and 0
    // tests that an existing file ends up empty rather than kept.
    QTest::newRow("new file") << false << qsizetype(5000);
    QTest::newRow("replaced by a longer one") << true << qsizetype(100000);
    QTest::newRow("replaced by a shorter one") << true << qsizetype(3);
    QTest::newRow("emptied") << true << qsizetype(0);
}

void tst_whole_file::writesWhole()
{
    QFETCH(bool, exists);
    QFETCH(qsizetype, size);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("f.txt"));
    if (exists)
        QVERIFY(writeFileBytes(file, Old));
    const whole_file::result result = whole_file::write(file, contentsOf(size));
    QVERIFY2(result.ok(), qPrintable(result.reason));
    // Success must come with an empty reason, not just an ok outcome.
    QVERIFY(result.reason.isEmpty());
    QCOMPARE(readFileBytes(file), contentsOf(size));
    // Only f.txt may remain, so any helper file made during the write must be gone afterwards.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"f.txt"});
}

// A file system full before the first byte, part-way, and at the very last byte: small
// contents that would fit a write buffer included.
void tst_whole_file::failureKeepsTheOldFile_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qint64>("limit");  // negative: counted back from size
    QTest::newRow("small, full before") << qsizetype(5000) << qint64(0);
    QTest::newRow("small, part-way") << qsizetype(5000) << qint64(2000);
    QTest::newRow("small, last byte") << qsizetype(5000) << qint64(-1);
    QTest::newRow("large, full before") << qsizetype(300000) << qint64(0);
    QTest::newRow("large, part-way") << qsizetype(300000) << qint64(100000);
    QTest::newRow("large, last byte") << qsizetype(300000) << qint64(-1);
}

void tst_whole_file::failureKeepsTheOldFile()
{
    QFETCH(qsizetype, size);
    QFETCH(qint64, limit);
    // For example, limit -1 with size 5000 becomes 4999, so the write runs out of room at its very
    // last byte.
    if (limit < 0)
        limit += size;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.txt"));
    QVERIFY(writeFileBytes(file, Old));
    whole_file::result result;
    {
        // The cap is an object scoped to this block, so it exists only for the write; the reads
        // that follow run after it is gone.
        const file_size_limit cap(limit);
        result = whole_file::write(file, contentsOf(size));
    }
    QCOMPARE(result.outcome, whole_file::status::CannotWrite);
    QVERIFY(!result.reason.trimmed().isEmpty());
    // The failed write must leave the 200 old bytes exactly, not a shortened or partly written
    // file.
    QCOMPARE(readFileBytes(file), Old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.txt"});
}

void tst_whole_file::fileThatCannotBeMade_data()
{
    QTest::addColumn<QString>("name");
    // The three names cover a parent folder that does not exist, a name taken by the folder made
    // below, and a name longer than common file systems allow (255 bytes).
    QTest::newRow("missing folder") << "no/such/folder/f.txt";
    QTest::newRow("a folder in the way") << "folder";
    QTest::newRow("a name too long") << QString(300, QLatin1Char('n'));
}

void tst_whole_file::fileThatCannotBeMade()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    // A snapshot of the folder taken before the write; comparing it afterwards shows that a failed
    // write leaves no entry behind.
    const folder_contents before = readFolder(folder.path());
    const whole_file::result result = whole_file::write(folder.filePath(name), "contents");
    QVERIFY(!result.ok());
    QVERIFY2(!result.reason.trimmed().isEmpty(), qPrintable(result.reason));
    QCOMPARE(readFolder(folder.path()), before);
    // The folder standing in the file's way must survive the failed write as a folder.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder"))).isDir());
}

// A folder of another user: no file can be made in it, but a file in it that the user may
// write is written in place; a new file cannot be made there at all.
void tst_whole_file::writtenInPlaceWhereNoFileCanBeMade_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qint64>("limit");  // 0: none
    QTest::addColumn<int>("outcome");   // whole_file::status
    const int ok = int(whole_file::status::Ok);
    const int cannotWrite = int(whole_file::status::CannotWrite);
    QTest::newRow("longer contents") << true << qsizetype(5000) << qint64(0) << ok;
    QTest::newRow("shorter contents") << true << qsizetype(10) << qint64(0) << ok;
    QTest::newRow("full part-way") << true << qsizetype(5000) << qint64(1000) << cannotWrite;
    // With 5000 bytes to write, a limit of 4999 fails at the last byte.
    QTest::newRow("full at the last byte") << true << qsizetype(5000) << qint64(4999) << cannotWrite;
    QTest::newRow("no file yet") << false << qsizetype(10) << qint64(0) << int(whole_file::status::CannotOpen);
}

void tst_whole_file::writtenInPlaceWhereNoFileCanBeMade()
{
    QFETCH(bool, exists);
    QFETCH(qsizetype, size);
    QFETCH(qint64, limit);
    QFETCH(int, outcome);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("f.txt"));
    if (exists) {
        QVERIFY(writeFileBytes(file, Old));
        // Lets the other user write the existing file even though the folder itself will not let
        // them make a file.
        QVERIFY(openToEveryUser(file));
    }
    QVERIFY(unprivileged_user::readOnlyFolder(folder.path()));
    // The guard makes the folder writable again on every exit, including QVERIFY failures and
    // QSKIP, so QTemporaryDir can remove it.
    const auto restoreFolder = qScopeGuard([&] { unprivileged_user::writableFolder(folder.path()); });
    whole_file::result result;
    const QString cannotRun =
        writeAsUserTheFolderStops(folder.path(), limit, [&] { result = whole_file::write(file, contentsOf(size)); });
    // The helper returns a message when it cannot run the write as another user; the case is then
    // skipped, not failed.
    if (!cannotRun.isEmpty())
        QSKIP(qPrintable(cannotRun));
    QVERIFY(unprivileged_user::writableFolder(folder.path()));
    QCOMPARE(int(result.outcome), outcome);
    // The reason must be empty exactly when the write succeeded.
    QCOMPARE(result.reason.isEmpty(), result.ok());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), exists ? QStringList{"f.txt"} : QStringList());
    if (exists)
        QCOMPARE(readFileBytes(file), result.ok() ? contentsOf(size) : Old);
}

// A writer opened and dropped (its caller found it had nothing whole to write) leaves the
// old file as it was and nothing beside it.
void tst_whole_file::droppedBeforeItsCommit()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.txt"));
    QVERIFY(writeFileBytes(file, Old));
    {
        // The writer is opened and then destroyed at the end of this block without any further
        // call on it.
        whole_file::writer writer(file);
        QVERIFY(writer.open().ok());
    }
    QCOMPARE(readFileBytes(file), Old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.txt"});
}

QTEST_GUILESS_MAIN(tst_whole_file)
#include "tst_whole_file.moc"
