/*
 * Tests the line-based XML reader of xml_element_class and its helpers. Most cases feed a document
 * through readDocument in each of three feeds and render the tree with describeTree, one line per
 * entry with kind, name, level, text and attributes, so that one comparison covers the whole tree.
 * Read errors appear inside the tree as @error leaves or @error attributes, and isValid reports
 * whether the document read cleanly. Other cases check the limits the reader keeps (line length,
 * text length, nesting depth, entry budget), reading from a stream or device that fails, the
 * current line carried between parse calls, read order, and the log that writeXmlReport writes.
 */
#include "model/description_bound.h"
#include "model/xml/xml_element_class.h"
#include "model/xml/xml_escape.h"
#include "model/xml/xml_report.h"
#include "tests/model/xml/xml_test_support.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int MaxLineLength = xml_element_class::MaxLineLength;
constexpr int MaxTextLength = xml_element_class::MaxTextLength;
constexpr int MaxDepth = xml_element_class::MaxDepth;

// The deepest level of an element read (a node, or a leaf other than an error or value
// leaf) below node, and the number of error leaves with the given text.
void survey(const xml_node_class &node, int &deepestElement, int &errorCount, const QString &errorText)
{
    // Levels start at -1 for the root and 0 for a top element, so a document nested n deep reaches
    // level n-1.
    deepestElement = qMax(deepestElement, node.level);
    for (const xml_leaf_class &leaf : node.leaves) {
        // Error leaves are counted, not measured, so that the "nesting too deep" leaf does not
        // raise the depth; value leaves hold text rather than an element and are skipped as well.
        if (leaf.name == QLatin1String("@error"))
            errorCount += leaf.text == errorText ? 1 : 0;
        else if (leaf.name != QLatin1String("value"))
            deepestElement = qMax(deepestElement, leaf.level);
    }
    for (const xml_node_class &child : node.children)
        survey(child, deepestElement, errorCount, errorText);
}

// A device that serves its bytes, then fails while still claiming to hold more.
class failing_device : public QIODevice
{
public:
    // Opened unbuffered, so each read from the text stream reaches readData directly.
    explicit failing_device(const QByteArray &bytes) : bytes(bytes) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    // Reports 1000 bytes more than it holds, so a reader never sees the device as drained and
    // keeps asking.
    qint64 bytesAvailable() const override { return 1000 + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Serves all its bytes in one read, and only when the caller's buffer can take them all.
        // Any later read, or a smaller buffer, gets -1, a read error.
        if (served || maxSize < bytes.size())
            return -1;
        served = true;
        memcpy(data, bytes.constData(), size_t(bytes.size()));
        return bytes.size();
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    bool served = false;
};

} // namespace

class tst_xml_parser : public QObject
{
    Q_OBJECT

private:
    // Reads the document fed in each way and checks the tree and its validity.
    void checkDocument(const QByteArray &document, const QString &expected, bool valid, int trickleStep = 1)
    {
        // Every feed must give the same tree and the same validity; the feed's name is shown when
        // a check fails.
        for (xml_feed feed : {xml_feed::Buffer, xml_feed::Trickle, xml_feed::String}) {
            xml_element_class root = makeRoot();
            // trickleStep is passed on to readDocument; the callers below choose odd piece sizes
            // for it. Any count of zero or more passes this check.
            const int added = readDocument(root, document, feed, trickleStep);
            QVERIFY2(added >= 0, feedName(feed));
            QCOMPARE(describeTree(root), expected);
            QVERIFY2(root.isValid() == valid, feedName(feed));
        }
    }

    void addDocumentColumns()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("valid");
    }

private slots:
    void wellFormed_data()
    {
        addDocumentColumns();
        // Each element with only text becomes a leaf at its level under the node of its parent;
        // the root itself stands at level -1.
        QTest::newRow("parameters file")
            << QByteArray("<ini device=\"Kd625\">\n <desc>Kd620 parameters file</desc>\n <lang>de</lang>\n"
                          " <lang_name>Deutsch</lang_name>\n</ini>\n")
            << joinedLines({"node @root -1",
                      "  node ini 0 [device=\"Kd625\"]",
                      "    leaf desc 1 \"Kd620 parameters file\"",
                      "    leaf lang 1 \"de\"",
                      "    leaf lang_name 1 \"Deutsch\""})
            << true;
        // Entity references are kept as written: "&&amp;" and "&lt;b&gt;" reach the leaf
        // unchanged. Leaves are listed before child nodes, so library appears ahead of
        // descriptions.
        QTest::newRow("project description")
            << QByteArray("\n<project>\n<contents>Light visualisation project description</contents>\n"
                          "<descriptions>\n<scenes>\n<scene nr=\"1\">Intro &&amp; more</scene>\n"
                          "<scene nr=\"12\">&lt;b&gt;</scene>\n</scenes>\n</descriptions>\n"
                          "<library></library>\n</project>\n")
            << joinedLines({"node @root -1",
                      "  node project 0",
                      "    leaf contents 1 \"Light visualisation project description\"",
                      "    leaf library 1 \"\"",
                      "    node descriptions 1",
                      "      node scenes 2",
                      "        leaf scene 3 \"Intro &&amp; more\" [nr=\"1\"]",
                      "        leaf scene 3 \"&lt;b&gt;\" [nr=\"12\"]"})
            << true;
        // Text that runs over several lines is joined with carriage return and line feed, whatever
        // ended the lines in the file, and blanks inside the text are kept.
        QTest::newRow("text over several lines")
            << QByteArray("<r>\n<a>ab\ncd\nef</a>\n<b>\n  text\n </b>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  node r 0",
                      "    leaf a 1 \"ab\r\ncd\r\nef\"",
                      "    leaf b 1 \"  text\r\n \""})
            << true;
        QTest::newRow("text lines ended by carriage return and line feed")
            << QByteArray("<r>\r\n<a>ab\r\ncd</a>\r\n</r>\r\n")
            << joinedLines({"node @root -1", "  node r 0", "    leaf a 1 \"ab\r\ncd\""})
            << true;
        // Several elements on one line are read one after another from the rest of that line.
        QTest::newRow("elements sharing a line")
            << QByteArray("<r>\n<a><b>1</b><c>2</c></a><d/>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  node r 0",
                      "    leaf d 1 \"\"",
                      "    node a 1",
                      "      leaf b 2 \"1\"",
                      "      leaf c 2 \"2\""})
            << true;
        // Of two comments in a row only the later one is kept, shown after # on the node that
        // follows them; declarations leave nothing.
        QTest::newRow("declarations and comments passed over")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE x>\n<!-- top comment -->\n<a>\n<!-- first -->\n"
                          "<!-- inner -->\n<b>1</b>\n\n</a>\n")
            << joinedLines({"node @root -1 #top comment", "  node a 0 #inner", "    leaf b 1 \"1\""})
            << true;
        // A repeated attribute keeps its last value, and a blank before the equals sign stays in
        // the name. The '>' inside a quoted value still ends the start tag, so k gets "a" and the
        // rest becomes text.
        QTest::newRow("attributes")
            << QByteArray("<r>\n<x a=\"1\" b = \"two words\" c=\"\"/>\n<y  q=\"1\" q=\"2\">t</y>\n"
                          "<z k=\"a>b\">u</z>\n<w >v</w>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  node r 0",
                      "    leaf x 1 \"\" [a=\"1\" b =\"two words\" c=\"\"]",
                      "    leaf y 1 \"t\" [q=\"2\"]",
                      "    leaf z 1 \"b\">u\" [k=\"a\"]",
                      "    leaf w 1 \"v\""})
            << true;
        // Everything between the opening bracket and '>' is taken as the name, blanks and
        // attributes included.
        QTest::newRow("white space after the opening bracket stays in the name")
            << QByteArray("<r>\n< a x=\"1\">t</ a x=\"1\">\n</r>\n")
            << joinedLines({"node @root -1", "  node r 0", "    leaf  a x=\"1\" 1 \"t\""})
            << true;
        QTest::newRow("text beside child elements becomes a value leaf")
            << QByteArray("<r>\n<a>\n<b/>\n</a>\n</r>\n")
            << joinedLines({"node @root -1", "  node r 0", "    node a 1", "      leaf b 2 \"\""})
            << true;
    }
    void wellFormed()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, expected);
        QFETCH(bool, valid);
        checkDocument(document, expected, valid);
    }

    // Every case finishes; the error entries show where reading failed.
    void malformed_data()
    {
        addDocumentColumns();
        // A wrong end tag gives an error leaf under the root, and marks the element and every
        // element still open as unclosed.
        QTest::newRow("end tag of another element")
            << QByteArray("<r>\n<a>1</b>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  leaf @error 0 \"unexpected end tag\"",
                      "  node r 0 [@error=\"unclosed\"]",
                      "    leaf a 1 \"1\" [@error=\"unclosed\"]"})
            << false;
        // End tags are compared case by case, so </A> does not close <a>.
        QTest::newRow("end tag differing in case")
            << QByteArray("<r>\n<a>1</A>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  leaf @error 0 \"unexpected end tag\"",
                      "  node r 0 [@error=\"unclosed\"]",
                      "    leaf a 1 \"1\" [@error=\"unclosed\"]"})
            << false;
        // A stray end tag at the top ends the reading, so c and d are never read.
        QTest::newRow("stray end tag at the top")
            << QByteArray("<a>1</a>\n</b>\n<c>2</c>\n<d/>\n")
            << joinedLines({"node @root -1", "  leaf a 0 \"1\"", "  leaf @error 0 \"unexpected end tag\""})
            << false;
        // Here the stray tag sits inside r: a was read whole, but r is left unclosed.
        QTest::newRow("stray end tag inside an element")
            << QByteArray("<r>\n<a>1</a>\n</b>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  leaf @error 0 \"unexpected end tag\"",
                      "  node r 0 [@error=\"unclosed\"]",
                      "    leaf a 1 \"1\""})
            << false;
        // Text before a child makes a a leaf holding "txt", b a sibling of a, and the </a> that
        // follows an unexpected end tag.
        QTest::newRow("text before a child element")
            << QByteArray("<r>\n<a>txt<b>x</b></a>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  leaf @error 0 \"unexpected end tag\"",
                      "  node r 0 [@error=\"unclosed\"]",
                      "    leaf a 1 \"txt\" [@error=\"unclosed\"]",
                      "    leaf b 1 \"x\""})
            << false;
        // Not an error: the value of a later attribute is taken, and that attribute is lost.
        QTest::newRow("attribute without quotes takes the next quoted value")
            << QByteArray("<r>\n<x a=1 b=\"2\"/>\n<y s='1' t=\"2\" u='3'/>\n</r>\n")
            << joinedLines({"node @root -1", "  node r 0", "    leaf x 1 \"\" [a=\"2\"]", "    leaf y 1 \"\" [s=\"2\" u=\"\"]"})
            << true;
        // The open element becomes a node holding the EOF error and a value leaf with the text
        // read so far, line breaks included.
        QTest::newRow("end of input inside text")
            << QByteArray("<r>\n<a>text\nmore\n")
            << joinedLines({"node @root -1",
                      "  node r 0 [@error=\"unclosed\"]",
                      "    node a 1 [@error=\"unclosed\"]",
                      "      leaf @error 2 \"unexpected EOF !\"",
                      "      leaf value 2 \"text\r\nmore\r\n\""})
            << false;
        // A missing end tag at the end of the input only marks r unclosed; no EOF leaf is added.
        QTest::newRow("end of input inside an element")
            << QByteArray("<r>\n<a>1</a>\n\n")
            << joinedLines({"node @root -1", "  node r 0 [@error=\"unclosed\"]", "    leaf a 1 \"1\""})
            << false;
        // The last line is never taken as a start tag: its element is not read.
        QTest::newRow("start tag on the last line")
            << QByteArray("<a>1</a>\n<b>\n")
            << joinedLines({"node @root -1", "  leaf a 0 \"1\"", "  leaf @error 0 \"unexpected EOF !\""})
            << false;
        // A document of a single line has nothing but its last line, so not even <x/> is read.
        QTest::newRow("document of one line")
            << QByteArray("<x/>")
            << joinedLines({"node @root -1", "  leaf @error 0 \"unexpected EOF !\""})
            << false;
        // <r> is read as an empty, unclosed leaf because the only line after it is the last one.
        QTest::newRow("element on the last line inside an open element")
            << QByteArray("<r>\n<a>1</a>\n")
            << joinedLines({"node @root -1", "  leaf r 0 \"\" [@error=\"unclosed\"]", "  leaf @error 0 \"unexpected EOF !\""})
            << false;
        // A line with no tag where an element is expected makes the next element a node holding an
        // "invalid line" error.
        QTest::newRow("plain text where an element is expected")
            << QByteArray("<r>\n<a/>\njust text\n<b/>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  node r 0",
                      "    leaf a 1 \"\"",
                      "    node b 1",
                      "      leaf @error 2 \"invalid line\""})
            << false;
        // A line of blanks is treated like plain text here, not passed over as an empty line is.
        QTest::newRow("line of blanks where an element is expected")
            << QByteArray("<r>\n<a/>\n   \n<b/>\n</r>\n")
            << joinedLines({"node @root -1",
                      "  node r 0",
                      "    leaf a 1 \"\"",
                      "    node b 1",
                      "      leaf @error 2 \"invalid line\""})
            << false;
        // Only a comment that starts its line is passed over; this indented one is read as an
        // element named !-- whose attribute is "note --".
        QTest::newRow("indented comment line read as an element")
            << QByteArray("  <!-- note -->\n<a>\n<b>1</b>\n</a>\n")
            << joinedLines({"node @root -1",
                      "  node !-- 0 [note --=\"\" @error=\"unclosed\"]",
                      "    node a 1",
                      "      leaf b 2 \"1\""})
            << false;
        // The nameless tag gives a leaf with an empty name and no error entry, yet the document
        // counts as invalid.
        QTest::newRow("tag without a name")
            << QByteArray("<r>\n<>x</>\n</r>\n")
            << joinedLines({"node @root -1", "  node r 0", "    leaf  1 \"x\""})
            << false;
        QTest::newRow("only an end tag")
            << QByteArray("</a>\n")
            << joinedLines({"node @root -1", "  leaf @error 0 \"unexpected end tag\""})
            << false;
        // An empty document, or one of empty lines only, reads as a bare root and counts as valid.
        QTest::newRow("empty document") << QByteArray() << joinedLines({"node @root -1"}) << true;
        QTest::newRow("empty lines only") << QByteArray("\n\n\n") << joinedLines({"node @root -1"}) << true;
        // The explicit length 17 keeps the trailing NUL bytes, which a C string would end at.
        QTest::newRow("garbage bytes")
            << QByteArray("\x01<\x02>\xff\xfe</\n<<>>\n\0\0\n", 17)
            << joinedLines({"node @root -1",
                      "  leaf \x02 0 \"\uFFFD\uFFFD\" [@error=\"unclosed\"]",
                      "  leaf @error 0 \"unexpected end tag\""})
            << false;
    }
    void malformed()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, expected);
        QFETCH(bool, valid);
        checkDocument(document, expected, valid);
    }

    void nestingIsBounded_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("closed");
        // MaxDepth is the last depth read in full; one level more already gives exactly one error.
        QTest::newRow("deepest allowed") << MaxDepth << true;
        QTest::newRow("one level deeper") << MaxDepth + 1 << true;
        QTest::newRow("200 levels") << 200 << true;
        // Left unclosed, 100000 levels still give a single error and a finite reading.
        QTest::newRow("100000 levels, never closed") << 100000 << false;
    }
    void nestingIsBounded()
    {
        QFETCH(int, depth);
        QFETCH(bool, closed);
        // depth lines of <a>, then a text line, then, when closed, the same number of end tags.
        QByteArray document = QByteArray("<a>\n").repeated(depth) + "x\n";
        if (closed)
            document += QByteArray("</a>\n").repeated(depth);
        xml_element_class root = makeRoot();
        QVERIFY(readDocument(root, document, xml_feed::Buffer) >= 0);
        int deepestElement = -1;
        int tooDeep = 0;
        survey(root, deepestElement, tooDeep, QStringLiteral("nesting too deep"));
        // For example, depth MaxDepth + 1 still reaches only level MaxDepth - 1.
        QCOMPARE(deepestElement, qMin(depth, MaxDepth) - 1);
        QCOMPARE(tooDeep, depth > MaxDepth ? 1 : 0);
        QCOMPARE(root.isValid(), depth <= MaxDepth);
    }

    void nestingIsBoundedWithinOneLine()
    {
        // 3000 start tags on one line, so the bound must hold while a single line is read too.
        const QByteArray document = "<r>\n" + QByteArray("<a>").repeated(3000) + "\n</r>\n";
        xml_element_class root = makeRoot();
        QVERIFY(readDocument(root, document, xml_feed::Buffer) >= 0);
        int deepestElement = -1;
        int tooDeep = 0;
        survey(root, deepestElement, tooDeep, QStringLiteral("nesting too deep"));
        QCOMPARE(deepestElement, MaxDepth - 1);
        QCOMPARE(tooDeep, 1);
        QVERIFY(!root.isValid());
    }

    void longLines_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("valid");
        const QString x = QStringLiteral("x");
        // The middle line is "<t>", length x's, then "</t>", which is length + 7 characters. So
        // length MaxLineLength - 7 fills a line exactly, not counting its ending.
        auto textLine = [](int length, const char *end) {
            return "<r>\n<t>" + QByteArray(length, 'x') + "</t>" + end + "</r>\n";
        };
        QTest::newRow("longest line")
            << textLine(MaxLineLength - 7, "\n")
            << joinedLines({"node @root -1", "  node r 0"}) + "\n    leaf t 1 \"" + x.repeated(MaxLineLength - 7) + "\""
            << true;
        QTest::newRow("longest line ended by carriage return and line feed")
            << textLine(MaxLineLength - 7, "\r\n")
            << joinedLines({"node @root -1", "  node r 0"}) + "\n    leaf t 1 \"" + x.repeated(MaxLineLength - 7) + "\""
            << true;
        // One character past the bound gives a "line too long" error, yet the text is still read
        // whole.
        QTest::newRow("one character too long")
            << textLine(MaxLineLength - 6, "\n")
            << joinedLines({"node @root -1", "  node r 0", "    leaf @error 1 \"line too long\""}) + "\n    leaf t 1 \""
                   + x.repeated(MaxLineLength - 6) + "\""
            << false;
        QTest::newRow("one character too long, carriage return and line feed")
            << textLine(MaxLineLength - 6, "\r\n")
            << joinedLines({"node @root -1", "  node r 0", "    leaf @error 1 \"line too long\""}) + "\n    leaf t 1 \""
                   + x.repeated(MaxLineLength - 6) + "\""
            << false;
        // At three times the bound the line is cut: the leaf keeps MaxLineLength - 3 x's (the line
        // less "<t>") plus a line break, and stays unclosed.
        QTest::newRow("three times too long")
            << textLine(3 * MaxLineLength, "\n")
            << joinedLines({"node @root -1", "  node r 0", "    leaf @error 1 \"line too long\""}) + "\n    leaf t 1 \""
                   + x.repeated(MaxLineLength - 3) + "\r\n\" [@error=\"unclosed\"]"
            << false;
        // A too long first line gives an error at level 0; what follows is then read as a node a
        // holding an "invalid line" error and its text as a value leaf.
        QTest::newRow("too long first line")
            << QByteArray(MaxLineLength + 10, 'x') + "\n<a>1</a>\n\n"
            << joinedLines({"node @root -1",
                      "  leaf @error 0 \"line too long\"",
                      "  node a 0",
                      "    leaf @error 1 \"invalid line\"",
                      "    leaf value 1 \"1\""})
            << false;
    }
    void longLines()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, expected);
        QFETCH(bool, valid);
        // Pieces of an odd size, so that reads end at many kinds of place in a long line. A
        // few kilobytes a piece, as a pipe hands them: pieces of a few bytes show nothing more
        // and make the text stream regrow its buffer for every piece of a line this long.
        checkDocument(document, expected, valid, 4099);
    }

    // A line of many megabytes is read in bounded pieces and cut; the lines after it are
    // read as usual.
    void hugeLine()
    {
        // About 8 MiB of text on one line, far beyond MaxLineLength.
        const QByteArray document = "<r>\n<t>" + QByteArray(8 * 1024 * 1024, 'x') + "</t>\n<u>1</u>\n</r>\n";
        xml_element_class root = makeRoot();
        QVERIFY(readDocument(root, document, xml_feed::Buffer) >= 0);
        QCOMPARE(root.children.size(), 1);
        const xml_node_class &r = root.children.at(0);
        // r itself must not be marked unclosed even though the </t> on the cut line is lost.
        QVERIFY(r.attribute(QStringLiteral("@error")).isNull());
        QCOMPARE(r.leaves.size(), 3);
        QCOMPARE(r.leaves.at(0).text, QStringLiteral("line too long"));
        // The kept text is the line's first MaxLineLength characters less the 3 of "<t>", with a
        // line break appended.
        QCOMPARE(r.leaves.at(1).text, QString(MaxLineLength - 3, QLatin1Char('x')) + QStringLiteral("\r\n"));
        QCOMPARE(r.leaves.at(1).attribute(QStringLiteral("@error")), QStringLiteral("unclosed"));
        QCOMPARE(r.leaves.at(2).name, QStringLiteral("u"));
        QCOMPARE(r.leaves.at(2).text, QStringLiteral("1"));
    }

    void longText_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("valid");
        // The text of t, then an element after it that is read as usual.
        auto withText = [](const QString &text) { return "<r>\n<t>" + text.toUtf8() + "</t>\n<u>1</u>\n</r>\n"; };
        // A text within the bound gives t as a leaf holding all of it, then u.
        auto whole = [](const QString &text) {
            return joinedLines({"node @root -1", "  node r 0"}) + "\n    leaf t 1 \"" + text + "\"\n    leaf u 1 \"1\"";
        };
        // A text past the bound turns t into a node holding the error and the kept text as a value
        // leaf; it is listed after u because leaves come before nodes.
        auto cut = [](const QString &text) {
            return joinedLines({"node @root -1", "  node r 0", "    leaf u 1 \"1\"", "    node t 1",
                                "      leaf @error 2 \"text too long\""})
                + "\n      leaf value 2 \"" + text + "\"";
        };
        // Lines of a thousand characters each, line breaks included.
        const QString lines = QString(998, QLatin1Char('x')) + QStringLiteral("\r\n");
        // The bound must end on an x, not inside a line break, so that the cut point is one
        // character of text.
        const QString atTheBound = textOfLength(MaxTextLength, lines);
        QVERIFY(atTheBound.endsWith(QLatin1Char('x')));

        // The longest texts our writers write: a description at its longest, every character
        // escaped at its longest, on one line and over two.
        const QString oneLine = xml_escapeText(QString(description_bound::MaxLength, QLatin1Char('<')));
        // Two halves of MaxLength / 2 - 1 characters each, joined by a line break.
        const QString half(description_bound::MaxLength / 2 - 1, QLatin1Char('>'));
        const QString twoLines = xml_escapeText(description_bound::held(half + QStringLiteral("\n") + half));
        QCOMPARE(oneLine.size(), xml_LongestEscape * description_bound::MaxLength);
        // The MaxLength - 2 escaped '>' characters take the longest escape each, and the line
        // break counts for 2 characters in the result.
        QCOMPARE(twoLines.size(), xml_LongestEscape * (description_bound::MaxLength - 2) + 2);
        QTest::newRow("longest description") << withText(oneLine) << whole(oneLine) << true;
        QTest::newRow("longest description over two lines") << withText(twoLines) << whole(twoLines) << true;
        QTest::newRow("longest text over many lines") << withText(atTheBound) << whole(atTheBound) << true;
        // One character more than the bound is cut back to exactly atTheBound.
        QTest::newRow("one character more") << withText(atTheBound + QLatin1Char('x')) << cut(atTheBound) << false;
        // The rest of the text is dropped up to the end tag, in lines ended either way.
        QTest::newRow("many lines more") << withText(textOfLength(4 * MaxTextLength, lines)) << cut(atTheBound) << false;
        // The same overlong text with line feeds only, so dropping up to the end tag works for
        // both kinds of line ending.
        QString lineFeeds = textOfLength(4 * MaxTextLength, lines);
        lineFeeds.remove(QLatin1Char('\r'));
        QTest::newRow("many lines more, ended by line feeds")
            << withText(lineFeeds) << cut(atTheBound) << false;
    }
    // The text of one element is gathered over its lines up to the longest an element of
    // ours holds, and cut there; the reader goes on after the element's end tag.
    void longText()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, expected);
        QFETCH(bool, valid);
        // Another odd piece size, different from the 4099 used for long lines.
        checkDocument(document, expected, valid, 4093);
    }

    // The configuration file's reader passes over empty lines itself and hands the first
    // line in; reading goes on from it as if the parser had read it.
    void handedInFirstLine()
    {
        const QByteArray document("\n\n<a>\n<b>1</b>\n</a>\n");
        xml_source source(document, xml_feed::Buffer);
        QString currentLine;
        // Passes over empty lines as the caller would, stopping at the first line that is not
        // blank, here "<a>".
        while (currentLine.trimmed().isEmpty() && !source.stream.atEnd())
            currentLine = source.stream.readLine();
        QCOMPARE(currentLine, QStringLiteral("<a>"));
        xml_element_class root = makeRoot();
        // The overload that takes the stream and the line already read must go on from that line
        // without reading it again.
        QVERIFY(readDocument(root, source.stream, currentLine, document.size()) >= 0);
        QCOMPARE(describeTree(root), joinedLines({"node @root -1", "  node a 0", "    leaf b 1 \"1\""}));
    }

    void streamInErrorReadsNothing()
    {
        QByteArray document("<r>\n<a>1</a>\n</r>\n");
        xml_source source(document, xml_feed::Buffer);
        // A stream already in error must make parse return false, leave currentLine as handed in,
        // and add nothing to the tree.
        source.stream.setStatus(QTextStream::ReadCorruptData);
        xml_element_class root = makeRoot();
        QString currentLine = QStringLiteral("<held>");
        QVERIFY(!xml_element_class::parse(root, source.stream, currentLine));
        QCOMPARE(currentLine, QStringLiteral("<held>"));
        QCOMPARE(describeTree(root), QStringLiteral("node @root -1"));
    }

    // A device that fails ends the reading, and the tree and the stream say so.
    void failingDeviceEndsReading()
    {
        failing_device device("<r>\n<a>1</a>\n");
        QTextStream stream(&device);
        xml_element_class root = makeRoot();
        QString currentLine;
        // The failure must not lose what was read: a stays, r is marked unclosed, and a "read
        // error" leaf is added where reading stopped.
        QVERIFY(readDocument(root, stream, currentLine, 100) >= 0);
        QCOMPARE(describeTree(root), joinedLines({"node @root -1",
                                                  "  node r 0 [@error=\"unclosed\"]",
                                                  "    leaf a 1 \"1\"",
                                                  "    leaf @error 1 \"read error\""}));
        // The stream's status shows the failure to the caller as well.
        QCOMPARE(stream.status(), QTextStream::ReadCorruptData);
    }

    void entryBudget_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("entries");  // the budget
        QTest::addColumn<QString>("tree");
        const QByteArray document("<r>\n<a>1</a>\n</r>\n<s>\n<b/>\n</s>\n");
        const QString whole =
            joinedLines({"node @root -1", "  node r 0", "    leaf a 1 \"1\"", "  node s 0", "    leaf b 1 \"\""});
        // The document has four entries, r, a, s and b, so a budget of 4 reads it all.
        QTest::newRow("every entry within it") << document << 4 << whole;
        QTest::newRow("room to spare") << document << 100 << whole;
        // The reading ends at the first entry past it, the elements still open dropped.
        QTest::newRow("the last entry past it")
            << document << 3
            << joinedLines({"node @root -1", "  leaf @error 0 \"too many entries\"", "  node r 0", "    leaf a 1 \"1\""});
        // With a budget of 1, entry a is already past it; r is still open and is dropped, leaving
        // only the error.
        QTest::newRow("an inner entry past it")
            << document << 1 << joinedLines({"node @root -1", "  leaf @error 0 \"too many entries\""});
        // Error entries count as well.
        QTest::newRow("an error entry past it")
            << QByteArray("<r>\n<a>1</a>\n<b>2</c>\n</r>\n") << 2
            << joinedLines({"node @root -1", "  leaf @error 0 \"too many entries\""});
    }

    // A reading within a budget of entries builds what a reading without one builds, and
    // stops at the first entry past it, saying so in the tree.
    void entryBudget()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, entries);
        QFETCH(QString, tree);
        for (xml_feed feed : {xml_feed::Buffer, xml_feed::Trickle, xml_feed::String}) {
            xml_source source(document, feed);
            xml_element_class root = makeRoot();
            xml_entry_budget budget(entries);
            QString currentLine;
            // Each call reads one top-level element; the loop calls again until parse returns
            // false.
            while (xml_element_class::parse(root, source.stream, currentLine, budget)) {
            }
            QCOMPARE(describeTree(root), tree);
            // The budget's exceeded flag must agree with the error leaf in the tree.
            QCOMPARE(budget.exceeded, tree.contains(QLatin1String("too many entries")));
        }
    }

    // The reading of a document far past its budget ends there, and reads no further.
    void entryBudgetEndsTheReading()
    {
        QBuffer device;
        // Each line is 16 bytes, so the document is about 3.2 MB in all.
        device.setData("<r>\n" + QByteArray("<a nr=\"1\">1</a>\n").repeated(200000) + "</r>\n");
        QVERIFY(device.open(QIODevice::ReadOnly));
        QTextStream stream(&device);
        xml_element_class root = makeRoot();
        xml_entry_budget budget(64);
        QString currentLine;
        while (xml_element_class::parse(root, stream, currentLine, budget)) {
        }
        QVERIFY(budget.exceeded);
        // Having read less than 1 MiB shows the reading stopped soon after the 64th entry instead
        // of draining the device.
        QVERIFY2(device.pos() < 1024 * 1024, qPrintable(QString::number(device.pos())));
        // Only the error leaf is left on the root; r was still open and is dropped.
        QCOMPARE(root.leaves.size(), 1);
        QCOMPARE(root.leaves.at(0).text, QStringLiteral("too many entries"));
    }

    // The current line carries what follows an element to the next call.
    void currentLineHoldsTheRest()
    {
        xml_source source("<r>\n<a>1</a> <b/>\n</r> tail\n\n", xml_feed::Buffer);
        xml_element_class root = makeRoot();
        QString currentLine;
        // One call reads r, then returns with the text after </r> kept in currentLine.
        QVERIFY(xml_element_class::parse(root, source.stream, currentLine));
        QCOMPARE(currentLine, QStringLiteral(" tail"));
    }

    // Leaves and child nodes are kept in two lists; each entry tells where it stood among
    // both, and copies keep that.
    void readOrderTellsWhereEntriesStood()
    {
        for (xml_feed feed : {xml_feed::Buffer, xml_feed::Trickle, xml_feed::String}) {
            xml_element_class root = makeRoot();
            QVERIFY(readDocument(root, "<r>\n<a/>\n<n>\n <x>1</x>\n</n>\n<b>2</b> <m><y/></m>\n<c></c>\n</r>\n",
                                 feed) > 0);
            QCOMPARE(root.children.size(), 1);
            const xml_node_class copy(root.children[0], 3);
            for (const xml_node_class *r : {&root.children.at(0), &copy}) {
                // The order is counted among both lists of one parent: a 0, n 1, b 2, m 3, c 4.
                QCOMPARE(r->readOrder, 0);
                QCOMPARE(r->leaves.size(), 3);
                QCOMPARE(r->children.size(), 2);
                QCOMPARE(QList<int>({r->leaves.at(0).readOrder, r->leaves.at(1).readOrder, r->leaves.at(2).readOrder}),
                         QList<int>({0, 2, 4}));
                QCOMPARE(QList<int>({r->children.at(0).readOrder, r->children.at(1).readOrder}), QList<int>({1, 3}));
                // The count starts again inside each node, so y, first in m, has 0.
                QCOMPARE(r->children.at(1).leaves.at(0).readOrder, 0);
            }
            // Entries built otherwise stand nowhere.
            QCOMPARE(xml_leaf_class(QStringLiteral("a"), QString(), 0).readOrder, -1);
            QCOMPARE(xml_node_class(0).readOrder, -1);
        }
    }

    void leafFromLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // Each line is made into a leaf at level 3; the rows show how a single line is split into
        // name, text and attributes.
        QTest::newRow("element with text") << "<a x=\"1\">text</a>" << "leaf a 3 \"text\" [x=\"1\"]";
        QTest::newRow("self-closing, trimmed") << "  <a/>  " << "leaf a 3 \"\"";
        QTest::newRow("self-closing with attributes") << "<a x=\"1\" x=\"2\" />" << "leaf a 3 \"\" [x=\"1\" x=\"2\"]";
        QTest::newRow("other end tag") << "<a>text</b>" << "leaf a 3 \"text\" [@error=\"unclosed\"]";
        QTest::newRow("no end tag") << "<a>text" << "leaf a 3 \"text\" [@error=\"unclosed\"]";
        QTest::newRow("child element") << "<a>te<b>xt</b></a>" << "leaf a 3 \"te\" [@error=\"unclosed\"]";
        // An end tag with no closing bracket is still accepted, with no error attribute.
        QTest::newRow("end tag without bracket") << "<a>t</a" << "leaf a 3 \"t\"";
        // A line with no tag, or brackets in the wrong order, gives a leaf with empty name and
        // text and no error attribute.
        QTest::newRow("no tag") << "plain text" << "leaf  3 \"\"";
        QTest::newRow("bracket order") << ">a<" << "leaf  3 \"\"";
    }
    void leafFromLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(describeLeaf(xml_leaf_class(line, 3)), expected);
    }

    void parseAttributes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two") << "a=\"1\" b=\"2\"" << " [a=\"1\" b=\"2\"]";
        QTest::newRow("blanks around the equals sign") << "  a = \"1\"  " << " [a =\"1\"]";
        QTest::newRow("same name twice") << "a=\"1\" a=\"2\"" << " [a=\"1\" a=\"2\"]";
        // A bare value is not read: a takes the next quoted value, and b is lost.
        QTest::newRow("bare value") << "a=1 b=\"2\"" << " [a=\"2\"]";
        // Single quotes are not read as quotes, so the value is empty.
        QTest::newRow("single quotes") << "a='1'" << " [a=\"\"]";
        QTest::newRow("open quote") << "a=\"1 b=2" << " [a=\"1 b=2\"]";
        QTest::newRow("name only") << "a" << " [a=\"\"]";
        // A quoted value with no name before it gets its own text as its name.
        QTest::newRow("value without name") << "a=\"x\" \"y\"" << " [a=\"x\" \"y\"=\"y\"]";
        QTest::newRow("empty") << "   " << "";
    }
    void parseAttributes()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The list starts with one attribute so the test can see that parsing adds to a list and
        // leaves what it held in place.
        xml_attribute_list attributes{xml_attribute_class(QStringLiteral("kept"), QStringLiteral("0"))};
        xml_parseAttributes(text, attributes);
        QCOMPARE(attributes.takeFirst().name, QStringLiteral("kept"));
        QCOMPARE(describeAttributes(attributes), expected);
    }

    void reportLog()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        // The report goes to xml_report.log in the working directory, so the test moves into a
        // temporary folder for the write.
        QVERIFY(QDir::setCurrent(dir.path()));
        {
            QFile older(QStringLiteral("xml_report.log"));
            QVERIFY(older.open(QIODevice::WriteOnly));
            // An older, longer log, so the check below shows it is replaced whole, not written
            // over in part.
            older.write(QByteArray(4096, 'o'));
        }
        xml_element_class root = makeRoot();
        QVERIFY(readDocument(root, "<r>\n<a>1</b>\n</r>\n", xml_feed::Buffer) >= 0);
        QVERIFY(!root.isValid());
        QVERIFY(writeXmlReport(root));
        QFile log(QStringLiteral("xml_report.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The log lists the tree with errors as elements and attributes, indented one blank for
        // each level below a top element.
        QCOMPARE(log.readAll(), QByteArray("<@error>unexpected end tag</@error>\n"
                                           "<r @error=\"unclosed\">\n"
                                           " <a @error=\"unclosed\">1</a>\n"
                                           "</r>\n"));
        log.close();
        QVERIFY(QDir::setCurrent(previous));
    }

    void reportLogOnAFullDisk_data()
    {
        QTest::addColumn<qint64>("limit");  // negative: counted back from the log's size
        QTest::newRow("full before") << qint64(0);
        QTest::newRow("part-way") << qint64(20);
        QTest::newRow("last byte") << qint64(-1);
    }

    // A log that does not fit is not written, and the older log stays as it was.
    void reportLogOnAFullDisk()
    {
        QFETCH(qint64, limit);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
        xml_element_class root = makeRoot();
        QVERIFY(readDocument(root, "<r>\n<a>1</b>\n</r>\n", xml_feed::Buffer) >= 0);
        // A first write, with no limit, gives the full log, whose size the negative limit is
        // counted back from.
        QVERIFY(writeXmlReport(root));
        QFile whole(QStringLiteral("xml_report.log"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        if (limit < 0)
            limit += whole.size();
        whole.close();
        const QByteArray older(4096, 'o');
        {
            QFile file(QStringLiteral("xml_report.log"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Puts back a 4096-byte older log that the capped write must leave untouched.
            file.write(older);
        }
        {
            const file_size_limit cap(limit);
            // Under the cap the report write must say it failed.
            QVERIFY(!writeXmlReport(root));
        }
        QFile log(QStringLiteral("xml_report.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), older);
        // Nothing else may be left in the folder beside the older log.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"xml_report.log"});
    }
};

QTEST_GUILESS_MAIN(tst_xml_parser)
#include "tst_xml_parser.moc"
