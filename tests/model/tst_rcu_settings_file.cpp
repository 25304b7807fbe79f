/*
 * Checks rcu_settings_file, which saves a configuration's address, 64 key codes and key
 * descriptions as fixed XML-like lines and reads them back from a device into a configuration,
 * keeping keys the file does not list. Each test runs with a fresh temporary directory as the
 * working directory, because the reader writes its parse log, xml_report.log, there; cleanup
 * restores the old directory before the temporary one is removed. A scripted_interaction records
 * the message boxes the tests inspect and holds queued answers for questions, which tests fill
 * before reading and expect to be used up. written saves through a real file and returns its
 * bytes, read feeds bytes through a QBuffer, and round-trip tests chain the two.
 */
#include "model/controller_configuration_class.h"
#include "model/description_bound.h"
#include "model/rcu_settings_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/message_summary.h"
#include "tests/support/own_descriptions.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/windows_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The example of the format: address 5, key 0 with code 12 and "Power", key 3 with "Blue".
const QByteArray Example = "<contents>Settings for KD620 RCU control</contents>\n"
                           "<swversion>Varidex620 3.0.2.8</swversion>\n"
                           "<sysaddress>5</sysaddress>\n"
                           "<buttons>\n"
                           " <button nr=\"0\">\n"
                           "  <code>12</code>\n"
                           "  <description>Power</description>\n"
                           " </button>\n"
                           " <button nr=\"3\">\n"
                           "  <description>Blue</description>\n"
                           " </button>\n"
                           "</buttons>\n";

// The two lines save writes before the address; tests append an address line and a table to build
// expected output or input.
const QByteArray Head = "<contents>Settings for KD620 RCU control</contents>\n"
                        "<swversion>Varidex620 3.0.2.8</swversion>\n";

// Builds the summary that scripted_interaction records for a warning box titled "Data error!" with
// this text, so validation rows can list the expected boxes in order.
QString dataError(const char *text)
{
    return messageSummary(message_icon::Warning, QStringLiteral("Data error!"), QString::fromLatin1(text));
}

// Every key with a code and a description of its own, the address 9: what a file that
// lists only some keys must leave alone.
void fillSettings(controller_configuration_class &c)
{
    // Key k gets code 63 - k, so key 0 has 63 and key 2 has 61. Every key thus has its own code
    // and description, and after a read any key still holding them was left untouched.
    for (int key = 0; key < 64; ++key) {
        c.rcuKeyCodes[key] = u8(63 - key);
        c.rcuKeyDescs[size_t(key)] = QStringLiteral("old %1").arg(key);
    }
    // Address 9 is neither 0xFF, which a read leaves for an unset or invalid address, nor any
    // address the test files hold, so a read that keeps the old address is easy to spot.
    c.rcuAddress = 9;
}

} // namespace

// The ".rcu" file: its exact lines, reading them back, the numbers it takes, and what a
// reading does with missing, invalid or partial contents.
class tst_rcu_settings_file : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these before and after every test function.
    void init();
    void cleanup();

    void writesTheExampleExactly();
    void writesNoKeyBlockForAnUnusedKey();
    void readsTheExampleBack();
    // Each _data slot fills the table of rows that its namesake runs through, one call per row.
    void awkwardDescriptionsComeBack_data();
    void awkwardDescriptionsComeBack();
    void numbers_data();
    void numbers();
    void validation_data();
    void validation();
    void partialFileKeepsTheOtherKeys();
    void lineEndsDoNotMatter();
    void parseErrorsAreLoggedAndReadOn();
    void descriptionLongerThanAConfigurationHolds();
    void fullFileReadsBackWhole();
    void moreEntriesThanOursAreRefused_data();
    void moreEntriesThanOursAreRefused();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void fileMadeOnWindows_data();
    void fileMadeOnWindows();
    void ownTextsReadBackAsWritten_data();
    void ownTextsReadBackAsWritten();
    void drawnDescriptionsReadBackAsWritten();

private:
    // Saves through rcu_settings_file::save to written.rcu in the temporary directory and returns
    // the file's bytes. A failed save or open yields an empty array, which no expected text
    // equals.
    QByteArray written(const controller_configuration_class &c) const;
    // Reads text into c with the scripted answers.
    void read(const QByteArray &text, controller_configuration_class &c);

    // Made current in init, so the reader's xml_report.log lands here and is removed with it.
    std::unique_ptr<QTemporaryDir> dir;
    // The working directory before init, restored in cleanup before dir is destroyed.
    QString previousDir;
    // Its messages list holds the boxes that were shown, and its answers list holds replies to
    // questions, taken in order.
    std::unique_ptr<scripted_interaction> ui;
    // The configuration under test, made fresh for each test function.
    std::unique_ptr<controller_configuration_class> c;
};

void tst_rcu_settings_file::init()
{
    // The log goes to the working directory.
    dir = std::make_unique<QTemporaryDir>();
    // The old directory is saved first so cleanup can restore it. A failed QVERIFY in init makes
    // QtTest skip the test function.
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
    ui = std::make_unique<scripted_interaction>();
    c = std::make_unique<controller_configuration_class>();
}

void tst_rcu_settings_file::cleanup()
{
    // The configuration and the interaction go first. The old working directory is then restored
    // before the temporary directory is removed, since removing a directory that is still current
    // can fail on some systems.
    c.reset();
    ui.reset();
    QDir::setCurrent(previousDir);
    dir.reset();
}

QByteArray tst_rcu_settings_file::written(const controller_configuration_class &settings) const
{
    const QString name = dir->filePath(QStringLiteral("written.rcu"));
    if (!rcu_settings_file::save(name, settings).ok())
        return {};
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_rcu_settings_file::read(const QByteArray &text, controller_configuration_class &settings)
{
    QBuffer buffer;
    buffer.setData(text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The parse warning quotes keys.rcu as the file's name. A failed QVERIFY here returns from
    // this helper only, and the calling test then goes on to fail its own checks.
    rcu_settings_file::read(buffer, QStringLiteral("keys.rcu"), settings, nullptr);
}

void tst_rcu_settings_file::writesTheExampleExactly()
{
    // Only key 0 gets a code. Key 3 has a description but no code, so its block in the example has
    // no code line: a key's block carries only the elements it has.
    c->rcuAddress = 5;
    c->rcuKeyCodes[0] = 12;
    c->rcuKeyDescs[0] = QStringLiteral("Power");
    c->rcuKeyDescs[3] = QStringLiteral("Blue");
    QCOMPARE(written(*c), Example);
}

void tst_rcu_settings_file::writesNoKeyBlockForAnUnusedKey()
{
    // Nothing in use: the address reads "not used" and the table is empty.
    QCOMPARE(written(*c), Head + "<sysaddress>not used</sysaddress>\n<buttons>\n</buttons>\n");

    // A code but no description, the last key; an address of 32 counts as none.
    c->rcuKeyCodes[63] = 0;
    // Code 0 counts as a code in use, so key 63 gets a block holding only its code line.
    c->rcuAddress = 32;
    QCOMPARE(written(*c), Head + "<sysaddress>not used</sysaddress>\n<buttons>\n"
                                 " <button nr=\"63\">\n  <code>0</code>\n </button>\n</buttons>\n");
}

void tst_rcu_settings_file::readsTheExampleBack()
{
    fillSettings(*c);
    read(Example, *c);
    QVERIFY(ui->messages.isEmpty());
    // The address and key 0 take the file's values, replacing 9 and 63.
    QCOMPARE(int(c->rcuAddress), 5);
    QCOMPARE(int(c->rcuKeyCodes[0]), 12);
    QCOMPARE(c->rcuKeyDescs[0], QStringLiteral("Power"));
    // Key 3 is listed without a code line, so its code becomes 0xFF even though fillSettings gave
    // it 60.
    QCOMPARE(int(c->rcuKeyCodes[3]), 0xFF);
    QCOMPARE(c->rcuKeyDescs[3], QStringLiteral("Blue"));
    // The keys the file does not list keep what they had.
    QCOMPARE(int(c->rcuKeyCodes[1]), 62);
    QCOMPARE(c->rcuKeyDescs[1], QStringLiteral("old 1"));

    // What is written reads back as it was.
    controller_configuration_class copy;
    // copy starts as a fresh configuration, yet after reading it must match c in all 64 codes and
    // descriptions. This includes the keys kept from fillSettings, so every key with a code or
    // description is written.
    read(written(*c), copy);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(int(copy.rcuAddress), 5);
    // Viewing both code arrays as 64-byte QByteArrays compares them in one QCOMPARE, which prints
    // both arrays on a mismatch.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(copy.rcuKeyCodes), 64),
             QByteArray(reinterpret_cast<const char *>(c->rcuKeyCodes), 64));
    QCOMPARE(copy.rcuKeyDescs, c->rcuKeyDescs);
}

void tst_rcu_settings_file::awkwardDescriptionsComeBack_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("readBack");
    const QString longText = QString(150, QLatin1Char('x'));
    // The blanks at both ends survive, so neither save nor read trims a description.
    QTest::newRow("blanks at both ends") << "  Vol + " << "  Vol + ";
    QTest::newRow("blanks only") << "   " << "   ";
    // Ampersands, greater-than signs and quotes come back literally, and text that looks like an
    // escape stays as typed: "&amp;" reads back as five characters.
    QTest::newRow("ampersand, greater-than, quotes") << "R&B > \"Jazz\" &amp;" << "R&B > \"Jazz\" &amp;";
    QTest::newRow("150 characters, taken whole") << longText << longText;
    // Each < turns into a blank and > stays, so "<b>bold</b> a<b" reads back as " b>bold /b> a b",
    // with the length unchanged.
    QTest::newRow("a tag-like text: its < become blanks") << "<b>bold</b> a<b" << " b>bold /b> a b";
    QTest::newRow("a lone <") << "<" << " ";
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Lautst\u00e4rke") << QStringLiteral("Lautst\u00e4rke");
    // Line breaks are held as the reader joins lines: carriage return and line feed, none
    // before the first character (the text then starts on the next line of the file).
    QTest::newRow("line breaks as held") << "Vol\r\n+\r\n" << "Vol\r\n+\r\n";
    // A lone line feed reads back with a carriage return before it.
    QTest::newRow("a line feed comes back held") << "Vol\n+" << "Vol\r\n+";
    // Line breaks before the first character are dropped.
    QTest::newRow("line breaks before the text") << "\n\r\nVol +" << "Vol +";
    // The longest description a configuration holds, whatever it is made of.
    const qsizetype longest = description_bound::MaxLength;
    QTest::newRow("the longest, three bytes a character") << QString(longest, QChar(0x20AC))
                                                           << QString(longest, QChar(0x20AC));
    // MaxLength copies of < become as many blanks.
    QTest::newRow("the longest, of <") << QString(longest, QLatin1Char('<')) << QString(longest, QLatin1Char(' '));
}

void tst_rcu_settings_file::awkwardDescriptionsComeBack()
{
    QFETCH(QString, description);
    // A row whose text the local 8-bit encoding would change is skipped rather than failed.
    if (QString::fromLocal8Bit(description.toLocal8Bit()) != description)
        QSKIP("the local 8-bit encoding cannot hold this text");
    c->rcuKeyDescs[7] = description;
    // Key 8 follows key 7 with both a code and a description, so a description that damaged or
    // swallowed the next block would show up there.
    c->rcuKeyDescs[8] = QStringLiteral("next");
    c->rcuKeyCodes[8] = 4;
    controller_configuration_class copy;
    read(written(*c), copy);
    // On failure, the summaries of the recorded boxes are printed one per line.
    QVERIFY2(ui->messages.isEmpty(), qPrintable(messageSummaries(*ui).join('\n')));
    QTEST(copy.rcuKeyDescs[7], "readBack");
    QCOMPARE(copy.rcuKeyDescs[8], QStringLiteral("next"));
    QCOMPARE(int(copy.rcuKeyCodes[8]), 4);
}

void tst_rcu_settings_file::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // -1: no number
    // The value column holds the expected number. -1 marks text parseNumber must refuse, and -2
    // marks 0xFFFFFFFF.
    QTest::newRow("decimal") << "31" << 31;
    QTest::newRow("blanks around") << " \t12 " << 12;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("hexadecimal") << "0x1F" << 31;
    QTest::newRow("hexadecimal, capitals") << "0X1f" << 31;
    // The 0b prefix selects binary: 101 is 4 + 1 = 5.
    QTest::newRow("binary") << "0b101" << 5;
    // A leading 0 selects octal: 017 is 1*8 + 7 = 15, which is why 08 below is refused.
    QTest::newRow("octal") << "017" << 15;
    QTest::newRow("plus sign") << "+7" << 7;
    // "-0" is accepted as 0, while any other negative number is refused.
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("blanks") << "  " << -1;
    QTest::newRow("words") << "Not used" << -1;
    QTest::newRow("trailing text") << "12abc" << -1;
    QTest::newRow("inner blank") << "1 2" << -1;
    QTest::newRow("prefix alone") << "0x" << -1;
    QTest::newRow("prefix twice") << "0x0x1" << -1;
    QTest::newRow("8 is no octal digit") << "08" << -1;
    QTest::newRow("2 is no binary digit") << "0b12" << -1;
    QTest::newRow("two signs") << "+-1" << -1;
    // 4294967296 is 2^32, one past the largest 32-bit value, so overflow is refused instead of
    // wrapping to 0.
    QTest::newRow("beyond 32 bits") << "4294967296" << -1;
    // quint32(-1) is 0xFFFFFFFF, but -1 already means no number, so the largest value gets its own
    // marker.
    QTest::newRow("largest 32-bit") << "0xFFFFFFFF" << -2;
    // Only ASCII digits count; U+0663 is a digit of another script.
    QTest::newRow("arabic-indic digit") << QStringLiteral("\u0663") << -1;
}

void tst_rcu_settings_file::numbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // parseNumber returns an empty optional for any text that is not one whole number.
    const std::optional<quint32> number = rcu_settings_file::parseNumber(text);
    // The marker picks the check: -1 expects no value, -2 expects 0xFFFFFFFF, and any other value
    // expects exactly that number.
    if (value == -1)
        QVERIFY(!number);
    else if (value == -2)
        QCOMPARE(number, std::optional<quint32>(0xFFFFFFFFu));
    else
        QCOMPARE(number, std::optional<quint32>(quint32(value)));
}

void tst_rcu_settings_file::validation_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("answers");  // 0 Ignore, 1 Ignore all
    QTest::addColumn<int>("address");
    QTest::addColumn<QList<int>>("codes");     // keys 0, 1, 2 afterwards
    QTest::addColumn<QStringList>("descriptions");  // keys 0, 1, 2 afterwards
    // The summaries of the boxes shown, in the order shown.
    QTest::addColumn<QStringList>("boxes");

    // The five warnings these rows can expect, each built as a "Data error!" summary.
    const QString undeterminedAddress = dataError("Undetermined RCU address value!");
    const QString invalidAddress = dataError("Invalid system address value!");
    const QString noTable = dataError("Undetermined key codes table!");
    const QString invalidKey = dataError("Invalid key number!");
    const QString invalidCode = dataError("Invalid key code!");
    // What fillSettings leaves in keys 0 to 2; rows that expect these show keys the file did not
    // touch.
    const QStringList old = {"old 0", "old 1", "old 2"};
    const QList<int> oldCodes = {63, 62, 61};
    const QList<int> noCodes = {0xFF, 0xFF, 0xFF};
    const QByteArray emptyTable = "<buttons>\n</buttons>\n";

    // 0x1F is 31 and is accepted. An empty table counts as an undetermined one: its warning shows,
    // every code reads 0xFF afterwards, and the descriptions keep their old texts.
    QTest::newRow("address 0x1F") << Head + "<sysaddress>0x1F</sysaddress>\n" + emptyTable << QList<int>() << 31
                                  << noCodes << old << QStringList{noTable};
    // Only "not used" in lower case reads as no address (0xFF) without a warning; "Not used" in
    // the next row warns.
    QTest::newRow("address not used") << "<sysaddress>not used</sysaddress>\n" + emptyTable << QList<int>() << 0xFF
                                      << noCodes << old << QStringList{noTable};
    QTest::newRow("address Not used: no number")
        << "<sysaddress>Not used</sysaddress>\n" + emptyTable << QList<int>() << 0xFF << noCodes << old
        << QStringList{invalidAddress, noTable};
    // 31 is accepted above, but 32 warns and leaves 0xFF, as do -1 and an empty value.
    QTest::newRow("address 32") << "<sysaddress>32</sysaddress>\n" + emptyTable << QList<int>() << 0xFF << noCodes
                                << old << QStringList{invalidAddress, noTable};
    QTest::newRow("address -1") << "<sysaddress>-1</sysaddress>\n" + emptyTable << QList<int>() << 0xFF << noCodes
                                << old << QStringList{invalidAddress, noTable};
    QTest::newRow("address empty") << "<sysaddress></sysaddress>\n" + emptyTable << QList<int>() << 0xFF << noCodes
                                   << old << QStringList{invalidAddress, noTable};
    // With no sysaddress, the address warning shows but the table is still read. Key 1 gets code 7
    // and, listed without a description, an empty description, while keys 0 and 2 keep their old
    // values.
    QTest::newRow("missing sysaddress, one key")
        << QByteArray("<buttons>\n <button nr=\"1\">\n  <code>7</code>\n </button>\n</buttons>\n") << QList<int>()
        << 0xFF << QList<int>{63, 7, 61} << QStringList{"old 0", "", "old 2"} << QStringList{undeterminedAddress};
    // A leading empty line is enough for neither the address nor the table to be read, although a
    // sysaddress follows.
    QTest::newRow("first line not XML") << QByteArray("\n<sysaddress>3</sysaddress>\n") << QList<int>() << 0xFF
                                        << noCodes << old << QStringList{undeterminedAddress, noTable};
    QTest::newRow("empty file") << QByteArray() << QList<int>() << 0xFF << noCodes << old
                                << QStringList{undeterminedAddress, noTable};
    // Key numbers must name one of the 64 keys. Entry 64 is refused with a question, answered
    // Ignore (0), and reading goes on to take key 2's code and clear its description.
    QTest::newRow("nr 64 passed over, the next entry taken")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n"
                      " <button nr=\"64\">\n  <code>1</code>\n </button>\n"
                      " <button nr=\"2\">\n  <code>2</code>\n </button>\n</buttons>\n")
        << QList<int>{0} << 4 << QList<int>{63, 62, 2} << QStringList{"old 0", "old 1", ""}
        << QStringList{invalidKey};
    // A missing or non-numeric nr is reported like an out-of-range one, once per entry, and such
    // entries change no key.
    QTest::newRow("nr missing, nr not a number")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n"
                      " <button>\n  <code>1</code>\n </button>\n"
                      " <button nr=\"one\">\n  <code>1</code>\n </button>\n</buttons>\n")
        << QList<int>{0, 0} << 4 << oldCodes << old << QStringList{invalidKey, invalidKey};
    // Code 64 is refused: key 0's code becomes 0xFF, yet its description Red is stored.
    QTest::newRow("code 64: none, the description still taken")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n"
                      " <button nr=\"0\">\n  <code>64</code>\n  <description>Red</description>\n </button>\n"
                      "</buttons>\n")
        << QList<int>{0} << 4 << QList<int>{0xFF, 62, 61} << QStringList{"Red", "old 1", "old 2"}
        << QStringList{invalidCode};
    // An unparsable code clears the code to 0xFF instead of storing 0. With no description line,
    // key 0's text is cleared as well.
    QTest::newRow("code not a number does not read as 0")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n"
                      " <button nr=\"0\">\n  <code>x</code>\n </button>\n</buttons>\n")
        << QList<int>{0} << 4 << QList<int>{0xFF, 62, 61} << QStringList{"", "old 1", "old 2"}
        << QStringList{invalidCode};
    // Answering Ignore all (1) to the first question silences the rest: code 99 and nr x raise no
    // box. Code 99 still clears key 1's code to 0xFF, and key 2 takes code 5.
    QTest::newRow("Ignore all silences the rest")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n"
                      " <button nr=\"64\">\n  <code>1</code>\n </button>\n"
                      " <button nr=\"1\">\n  <code>99</code>\n </button>\n"
                      " <button nr=\"x\">\n  <code>1</code>\n </button>\n"
                      " <button nr=\"2\">\n  <code>5</code>\n </button>\n</buttons>\n")
        << QList<int>{1} << 4 << QList<int>{63, 0xFF, 5} << QStringList{"old 0", "", ""}
        << QStringList{invalidKey};
    // With Ignore, each problem is asked about separately, so two answers are queued and both are
    // used.
    QTest::newRow("Ignore keeps asking")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n"
                      " <button nr=\"64\">\n  <code>1</code>\n </button>\n"
                      " <button nr=\"1\">\n  <code>99</code>\n </button>\n</buttons>\n")
        << QList<int>{0, 0} << 4 << QList<int>{63, 0xFF, 61} << QStringList{"old 0", "", "old 2"}
        << QStringList{invalidKey, invalidCode};
    // nr 0x1 names key 1, and code 010 is octal 8. Later code and description elements in the same
    // entry are passed over, and an unknown element in the table raises nothing.
    QTest::newRow("the first code and description count; other elements passed over")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n <other>1</other>\n"
                      " <button nr=\"0x1\">\n  <code>010</code>\n  <code>3</code>\n  <description>a</description>\n"
                      "  <description>b</description>\n </button>\n</buttons>\n")
        << QList<int>() << 4 << QList<int>{63, 8, 61} << QStringList{"old 0", "a", "old 2"} << QStringList();
    // A self-closed entry for key 2 clears both its code and its description. Key 0, listed with a
    // code only, loses its description.
    QTest::newRow("an entry without elements lists a key with neither")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n <button nr=\"2\"/>\n"
                      " <button nr=\"0\">\n  <code>1</code>\n </button>\n</buttons>\n")
        << QList<int>() << 4 << QList<int>{1, 62, 0xFF} << QStringList{"", "old 1", ""} << QStringList();
    // Questions follow file order: nr 64 is asked about first, and Ignore all then covers code 99
    // on key 1. The self-closed entry still clears key 0.
    QTest::newRow("entries of both kinds asked about in file order")
        << QByteArray("<sysaddress>4</sysaddress>\n<buttons>\n <button nr=\"64\"/>\n"
                      " <button nr=\"1\">\n  <code>99</code>\n </button>\n <button nr=\"0\"/>\n"
                      " <button nr=\"2\">\n  <code>7</code>\n </button>\n</buttons>\n")
        << QList<int>{1} << 4 << QList<int>{0xFF, 0xFF, 7} << QStringList{"", "", ""} << QStringList{invalidKey};
    // Element names are compared case by case, so SysAddress and Buttons are not recognised and
    // neither value is read.
    QTest::newRow("names compared exactly")
        << QByteArray("<SysAddress>4</SysAddress>\n<Buttons>\n <button nr=\"0\">\n  <code>1</code>\n </button>\n"
                      "</Buttons>\n")
        << QList<int>() << 0xFF << noCodes << old << QStringList{undeterminedAddress, noTable};
}

void tst_rcu_settings_file::validation()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, answers);
    // Filled first so that untouched keys show their old values.
    fillSettings(*c);
    // Answers are queued before reading; the check after the read that the queue is empty makes
    // sure each queued answer was asked for.
    for (int answer : answers)
        ui->answers << answer;

    read(text, *c);

    QTEST(int(c->rcuAddress), "address");
    QTEST(QList<int>({c->rcuKeyCodes[0], c->rcuKeyCodes[1], c->rcuKeyCodes[2]}), "codes");
    QTEST(QStringList({c->rcuKeyDescs[0], c->rcuKeyDescs[1], c->rcuKeyDescs[2]}), "descriptions");
    QTEST(messageSummaries(*ui), "boxes");
    QVERIFY(ui->answers.isEmpty());
    // Plain warnings offer only Ok, while questions use custom buttons.
    for (const message_request &box : std::as_const(ui->messages)) {
        if (box.customButtons.isEmpty()) {
            QCOMPARE(box.buttons, unsigned(message_button::Ok));
            continue;
        }
        // The questions: Ignore (the default) and Ignore all, no answer to Escape.
        QCOMPARE(box.customButtons.size(), 2);
        QCOMPARE(box.customButtons[0].text, QStringLiteral("Ignore"));
        QCOMPARE(box.customButtons[1].text, QStringLiteral("Ignore all"));
        QCOMPARE(box.defaultCustomButton, 0);
        QVERIFY(box.noEscapeButton);
    }
    // Data errors show only as boxes; reading these rows writes no parse log.
    QVERIFY(!QFile::exists(QStringLiteral("xml_report.log")));
}

void tst_rcu_settings_file::partialFileKeepsTheOtherKeys()
{
    fillSettings(*c);
    // Only key 40 is listed, with code 0 and no description. Key 40 becomes code 0 with an empty
    // description, every other key keeps 63 - key and "old key", and the "not used" address reads
    // 0xFF with no box.
    read(Head + "<sysaddress>not used</sysaddress>\n<buttons>\n <button nr=\"40\">\n  <code>0</code>\n </button>\n"
                "</buttons>\n",
         *c);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(int(c->rcuAddress), 0xFF);
    for (int key = 0; key < 64; ++key) {
        QCOMPARE(int(c->rcuKeyCodes[key]), key == 40 ? 0 : 63 - key);
        QCOMPARE(c->rcuKeyDescs[size_t(key)], key == 40 ? QString() : QStringLiteral("old %1").arg(key));
    }
}

void tst_rcu_settings_file::lineEndsDoNotMatter()
{
    QByteArray crlf = Example;
    // Every line end becomes CR LF, and the result must match the LF reading in its address, codes
    // and descriptions.
    crlf.replace("\n", "\r\n");
    read(crlf, *c);
    controller_configuration_class lf;
    read(Example, lf);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(int(c->rcuAddress), 5);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(c->rcuKeyCodes), 64),
             QByteArray(reinterpret_cast<const char *>(lf.rcuKeyCodes), 64));
    QCOMPARE(c->rcuKeyDescs, lf.rcuKeyDescs);
}

void tst_rcu_settings_file::parseErrorsAreLoggedAndReadOn()
{
    fillSettings(*c);
    // The second key's block is not closed: the reader reports it and takes what it made.
    read("<sysaddress>6</sysaddress>\n<buttons>\n <button nr=\"1\">\n  <code>3</code>\n </button>\n"
         " <button nr=\"2\">\n  <code>4</code>\n",
         *c);
    // The first box is the general parse warning that points to the log. The log then holds an
    // @error mark along with the text read, and values read before the break, address 6 and key
    // 1's code 3, are kept.
    const QStringList boxes = messageSummaries(*ui);
    QVERIFY2(!boxes.isEmpty(), "a warning");
    QCOMPARE(boxes.first(), messageSummary(message_icon::Warning, QStringLiteral("Errors occured!"),
                                           QStringLiteral("Errors parsing file\n\"keys.rcu\" occured!\n"
                                                          "Refer to \"xml_report.log\".")));
    QFile log(QStringLiteral("xml_report.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    QVERIFY2(logged.contains("@error"), logged.constData());
    QVERIFY2(logged.contains("<sysaddress>6</sysaddress>"), logged.constData());
    QCOMPARE(int(c->rcuAddress), 6);
    QCOMPARE(int(c->rcuKeyCodes[1]), 3);
}

// A description longer than any a configuration holds (from no file of ours) is cut to the
// longest one, which a configuration file then carries whole.
void tst_rcu_settings_file::descriptionLongerThanAConfigurationHolds()
{
    const qsizetype longest = description_bound::MaxLength;
    // A description 100 characters past MaxLength raises no box and is cut to exactly MaxLength,
    // and the entry after it is still read.
    read(Head + "<sysaddress>6</sysaddress>\n<buttons>\n <button nr=\"1\">\n  <description>"
             + QByteArray(longest + 100, 'a') + "</description>\n </button>\n <button nr=\"2\">\n"
             "  <description>next</description>\n </button>\n</buttons>\n",
         *c);
    QVERIFY2(ui->messages.isEmpty(), qPrintable(messageSummaries(*ui).join('\n')));
    QCOMPARE(c->rcuKeyDescs[1], QString(longest, QLatin1Char('a')));
    QCOMPARE(c->rcuKeyDescs[2], QStringLiteral("next"));
}

// Every key with a code and a description at its longest: the most a file of ours holds
// reads back whole.
void tst_rcu_settings_file::fullFileReadsBackWhole()
{
    controller_configuration_class full;
    fillSettings(full);
    // Each key gets MaxLength copies of the letter 'a' + key % 26, so key 27 is all 'b'. Together
    // with fillSettings's codes and address 9, this is the largest file save produces, and it must
    // be read without a refusal.
    for (int key = 0; key < 64; ++key)
        full.rcuKeyDescs[size_t(key)] = QString(description_bound::MaxLength, QLatin1Char('a' + key % 26));
    read(written(full), *c);
    QVERIFY2(ui->messages.isEmpty(), qPrintable(messageSummaries(*ui).join('\n')));
    QCOMPARE(int(c->rcuAddress), 9);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(c->rcuKeyCodes), 64),
             QByteArray(reinterpret_cast<const char *>(full.rcuKeyCodes), 64));
    QVERIFY(c->rcuKeyDescs == full.rcuKeyDescs);
}

void tst_rcu_settings_file::moreEntriesThanOursAreRefused_data()
{
    QTest::addColumn<QByteArray>("entries");  // inside <buttons>
    QTest::addColumn<QString>("why");         // the error entry in the log
    const QString tooMany = QStringLiteral("too many entries");
    const QString repeated = QStringLiteral("entry repeated");
    // One complete entry for key 1; its nr is rewritten for each of keys 0 to 63 to build
    // everyKey.
    const QByteArray key = " <button nr=\"1\">\n  <code>3</code>\n  <description>Blue</description>\n </button>\n";
    QByteArray everyKey;
    for (int number = 0; number < 64; ++number)
        everyKey += QByteArray(key).replace("\"1\"", '"' + QByteArray::number(number) + '"');
    // 64 distinct keys plus one more entry makes 65 entries.
    QTest::newRow("a key more than there are") << everyKey + key << tooMany;
    // A file of some 30 MB that a window would take minutes to build whole.
    QTest::newRow("one key's entry 655,000 times") << key.repeated(655000) << tooMany;
    // Our file lists each key once, whatever its entries hold.
    QTest::newRow("a key listed twice") << key + key << repeated;
    // nr 01 is octal 1, so the empty third entry repeats key 1 although its contents differ.
    QTest::newRow("a key listed twice, among others")
        << " <button nr=\"0\">\n  <code>1</code>\n </button>\n" + key + " <button nr=\"01\">\n </button>\n"
        << repeated;
    // A repeat is caught whichever of the two entries has elements, as the next row checks the
    // other order.
    QTest::newRow("an entry without elements, then one with a code")
        << QByteArray(" <button nr=\"2\"/>\n <button nr=\"2\">\n  <code>5</code>\n </button>\n") << repeated;
    QTest::newRow("an entry with a code, then one without elements")
        << QByteArray(" <button nr=\"2\">\n  <code>5</code>\n  <description>a</description>\n </button>\n"
                      " <button nr=\"2\"></button>\n")
        << repeated;
}

// Our file holds one entry for each of the 64 keys: a file holding more, or one for a key
// twice, is read no further than its first entry too many and refused with the warning of
// a file that does not parse; the address and the key table stay as they were.
void tst_rcu_settings_file::moreEntriesThanOursAreRefused()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, why);
    fillSettings(*c);
    // Snapshots of the codes and descriptions, to show that the refused read changes nothing.
    const QByteArray codes(reinterpret_cast<const char *>(c->rcuKeyCodes), 64);
    const auto descriptions = c->rcuKeyDescs;
    // A local buffer is used instead of read() so its position can be checked after reading.
    QBuffer buffer;
    buffer.setData(Head + "<sysaddress>6</sysaddress>\n<buttons>\n" + entries + "</buttons>\n");
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    rcu_settings_file::read(buffer, QStringLiteral("keys.rcu"), *c, nullptr);

    QCOMPARE(messageSummaries(*ui),
             QStringList{messageSummary(message_icon::Warning, QStringLiteral("Errors occured!"),
                                        QStringLiteral("Errors parsing file\n\"keys.rcu\" occured!\n"
                                                       "Refer to \"xml_report.log\"."))});
    QFile log(QStringLiteral("xml_report.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(why.toLatin1()));
    // The address stays 9 although the file says 6: a refused file leaves the configuration as it
    // was.
    QCOMPARE(int(c->rcuAddress), 9);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(c->rcuKeyCodes), 64), codes);
    QVERIFY(c->rcuKeyDescs == descriptions);
    // Read no further than a little past the entries of a full file.
    QVERIFY2(buffer.pos() < 1024 * 1024, qPrintable(QString::number(buffer.pos())));
}

void tst_rcu_settings_file::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("limit");  // negative: counted back from the new file's size
    QTest::newRow("full before") << qint64(0);
    QTest::newRow("part-way") << qint64(100);
    // -1 means one byte short of the new file's full size.
    QTest::newRow("last byte") << qint64(-1);
}

// A file system that fills up before, during or at the end of the save: the failure and
// its reason, and the old file as it was.
void tst_rcu_settings_file::failedSaveKeepsTheOldFile()
{
    QFETCH(qint64, limit);
    const QString name = dir->filePath(QStringLiteral("keys.rcu"));
    c->rcuAddress = 5;
    // The first save, address 5 with nothing else, is the old file that must survive.
    QVERIFY(rcu_settings_file::save(name, *c).ok());
    QFile before(name);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    fillSettings(*c);
    // The size is measured by saving to written.rcu, so the old keys.rcu is not touched. With -1,
    // the cap becomes that size minus one.
    if (limit < 0)
        limit += written(*c).size();
    whole_file::result saved;
    {
        // The braces end cap's lifetime before the checks below read any file.
        file_size_limit cap(limit);
        saved = rcu_settings_file::save(name, *c);
    }
    // Running out of space at any point reports CannotWrite with a reason.
    QCOMPARE(saved.outcome, whole_file::status::CannotWrite);
    QVERIFY(!saved.reason.isEmpty());
    QFile after(name);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), old);
    // Only keys.rcu matches keys*, so no partial or side file is left next to it.
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("keys*")}, QDir::Files), QStringList{"keys.rcu"});

    // A folder that does not exist.
    saved = rcu_settings_file::save(dir->filePath(QStringLiteral("none/keys.rcu")), *c);
    // A folder that does not exist fails earlier, with CannotOpen.
    QCOMPARE(saved.outcome, whole_file::status::CannotOpen);
    QVERIFY(!saved.reason.isEmpty());
}

void tst_rcu_settings_file::fileMadeOnWindows_data()
{
    QTest::addColumn<QByteArray>("polish");  // key 1's description as the file holds it
    QTest::addColumn<QByteArray>("german");  // key 64's
    QTest::addColumn<QString>("polishText");
    QTest::addColumn<QString>("germanText");
    // Each row gives two descriptions as raw bytes and the texts they must read as; the "made
    // here" rows hold the same texts in UTF-8.
    QTest::newRow("made on Windows") << windows_text::polishWindows() << windows_text::germanWindows()
                                     << windows_text::polish() << windows_text::german();
    QTest::newRow("made here") << windows_text::polish().toUtf8() << windows_text::german().toUtf8()
                               << windows_text::polish() << windows_text::german();
    // Capitals whose Windows bytes are valid UTF-8 throughout.
    const windows_text::windows_word first = windows_text::capitalWords().first();
    const windows_text::windows_word last = windows_text::capitalWords().last();
    QTest::newRow("capitals made on Windows") << first.windows << last.windows << first.text << last.text;
    QTest::newRow("capitals made here") << first.text.toUtf8() << last.text.toUtf8() << first.text << last.text;
    // Each the file's only text beyond ASCII, so nothing else in it tells either way.
    for (const windows_text::windows_word &word : windows_text::wordsValidInUtf8())
        QTest::addRow("%s made on Windows", qPrintable(word.text)) << word.windows << QByteArray("Stop") << word.text << QStringLiteral("Stop");
    for (const QString &word : windows_text::utf8WordsAfterLatinLetters())
        QTest::addRow("%s made here", qPrintable(word)) << word.toUtf8() << QByteArray("Stop") << word << QStringLiteral("Stop");
    // Punctuation right after a marked letter ("NOVÝ…" is 4E 4F 56 DD 85).
    for (const windows_text::windows_word &word : windows_text::punctuatedWordsValidInUtf8())
        QTest::addRow("%s made on Windows", qPrintable(word.text)) << word.windows << QByteArray("Stop") << word.text << QStringLiteral("Stop");
}

// A file made on Windows opens with its letters, and is saved again in this system's
// encoding with the same letters; one made here reads as it always did, and saved again
// is the same file byte for byte.
void tst_rcu_settings_file::fileMadeOnWindows()
{
    QFETCH(QByteArray, polish);
    QFETCH(QByteArray, german);
    QFETCH(QString, polishText);
    QFETCH(QString, germanText);
    // The two descriptions go to keys 0 and 63 of an otherwise fixed file, and key 0 also has code
    // 12.
    const QByteArray file = Head + "<sysaddress>5</sysaddress>\n<buttons>\n <button nr=\"0\">\n  <code>12</code>\n"
                                   "  <description>" + polish + "</description>\n </button>\n"
                                   " <button nr=\"63\">\n  <description>" + german + "</description>\n </button>\n"
                                   "</buttons>\n";
    read(file, *c);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(c->rcuKeyDescs[0], polishText);
    QCOMPARE(c->rcuKeyDescs[63], germanText);
    QCOMPARE(int(c->rcuKeyCodes[0]), 12);

    const QByteArray saved = written(*c);
    QVERIFY(!saved.contains("\xEF\xBF\xBD"));  // no replacement character
    QVERIFY(saved.contains(polishText.toUtf8()));
    QVERIFY(saved.contains(germanText.toUtf8()));
    // The expected save is the input with each description's bytes swapped for their UTF-8 form. A
    // file already in UTF-8 must therefore come back byte for byte.
    QByteArray inThisSystem = file;
    inThisSystem.replace(polish, polishText.toUtf8()).replace(german, germanText.toUtf8());
    QCOMPARE(saved, inThisSystem);
}

void tst_rcu_settings_file::ownTextsReadBackAsWritten_data()
{
    QTest::addColumn<QStringList>("texts");  // of keys 1, 2, ...
    // One row per set of texts, named by the set.
    for (const own_descriptions &descriptions : ownTextsReadAsWindowsWordsToo())
        QTest::newRow(qPrintable(descriptions.name)) << descriptions.texts;
}

// Texts typed here whose bytes the Windows code page reads as words of its languages too,
// alone or with their words in two keys' descriptions: the file saved reads back with them
// as written.
void tst_rcu_settings_file::ownTextsReadBackAsWritten()
{
    QFETCH(QStringList, texts);
    // The texts go to keys from index 0 onward, and the other keys stay empty.
    for (qsizetype i = 0; i < texts.size(); ++i)
        c->rcuKeyDescs[size_t(i)] = texts[i];
    controller_configuration_class copy;
    read(written(*c), copy);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(copy.rcuKeyDescs, c->rcuKeyDescs);
}

// Settings whose key descriptions are drawn from words of many languages and scripts, ASCII
// words of odd case and texts the code page reads as its words too: each file saved reads
// back with its descriptions as written.
void tst_rcu_settings_file::drawnDescriptionsReadBackAsWritten()
{
    constexpr int Files = 60;
    description_draw draw(89);
    QStringList changed;
    controller_configuration_class settings;
    controller_configuration_class copy;
    for (int n = 0; n < Files; ++n) {
        // Both configurations are cleared on each pass, so a description left over from an earlier
        // file cannot hide one that was lost.
        settings.rcuKeyDescs.fill(QString());
        for (int count = 1 + draw.below(2); count > 0; --count)
            settings.rcuKeyDescs[size_t(draw.below(controller_configuration_class::RcuKeyCount))] = draw.next();
        copy.rcuKeyDescs.fill(QString());
        read(written(settings), copy);
        for (int key = 0; key < controller_configuration_class::RcuKeyCount; ++key) {
            // Differences are collected instead of failing at the first, so one run reports every
            // changed description, with files and keys counted from 1.
            if (copy.rcuKeyDescs[size_t(key)] != settings.rcuKeyDescs[size_t(key)])
                changed << QStringLiteral("file %1, key %2: \"%3\" read as \"%4\"")
                               .arg(n + 1)
                               .arg(key + 1)
                               .arg(settings.rcuKeyDescs[size_t(key)], copy.rcuKeyDescs[size_t(key)]);
        }
    }
    // No box may have been shown for any of the files.
    QVERIFY(ui->messages.isEmpty());
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 descriptions changed:\n").arg(changed.size())
                                           + changed.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_rcu_settings_file)
#include "tst_rcu_settings_file.moc"
