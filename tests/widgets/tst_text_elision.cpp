/*
 * Checks the project's text elision against Qt's own results rather than fixed strings:
 * elidedAtRight must return what QFontMetrics::elidedText returns, and isElisionOf must agree with
 * comparing a shown text to that result. The same text set is also drawn into images twice, once
 * by long_text_delegate and once by QStyledItemDelegate, and the pixels must match.
 * one_line_item_delegate is drawn against a plain QItemDelegate that is given a hand-made first
 * line with an ellipsis. texts(), font() and drawn() are shared by all the data functions, so a
 * change to one of them changes the rows of several tests at once.
 */
#include "model/description_bound.h"
#include "tests/support/configuration_fixture.h"
#include "widgets/long_text_delegate.h"
#include "widgets/one_line_item_delegate.h"
#include "widgets/page_base.h"
#include "widgets/text_elision.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

// The elision that lays out only what can show of a text: it gives what Qt gives for the
// whole text, for texts up to the longest a description holds, and the lists that draw
// long texts with it draw what the view's own delegate draws.
class tst_text_elision : public QObject
{
    Q_OBJECT

private slots:
    void elidesAsTheWholeText_data();
    void elidesAsTheWholeText();
    void tellsAnElisionApart_data();
    void tellsAnElisionApart();
    void drawsAsTheWholeText_data();
    void drawsAsTheWholeText();
    void oneLineRowShowsTheFirstLine_data();
    void oneLineRowShowsTheFirstLine();
};

namespace {

// The default length for repeated(), so most long rows are exactly as long as description_bound
// allows.
const qsizetype Longest = description_bound::MaxLength;
const QString Polish = QStringLiteral(" za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144");
const QString Hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd ");
const QString Emoji = QStringLiteral("\U0001F600");        // a surrogate pair
const QString SkinTone = QStringLiteral("\U0001F44B\U0001F3FD");  // two pairs, one grapheme
const QChar Rle(0x202b);
const QChar Pdf(0x202c);
const QChar Lri(0x2066);
const QChar Pdi(0x2069);
const QChar VariantEnd(0x9c);

// Takes its arguments in a different order from textOfLength; head defaults to an empty string, so
// the result is built from piece alone.
QString repeated(const QString &piece, qsizetype length = Longest, const QString &head = QString())
{
    return textOfLength(length, piece, head);
}

// Texts of every kind a description may hold, short and as long as one may be.
QList<std::pair<const char *, QString>> texts()
{
    // The row names double as keys: drawsAsTheWholeText_data picks rows by these exact strings, so
    // renaming one silently drops it from the drawing test.
    return {
        {"empty", QString()},
        {"short", QStringLiteral("Stage left")},
        {"words", repeated(QStringLiteral(" long words"), 300)},
        {"longest ASCII", repeated(QStringLiteral("Description of a scene, "))},
        {"longest Polish", repeated(Polish)},
        {"line breaks", description_bound::held(repeated(QStringLiteral(" <A&B> \u0105\u0119 \"long\"\r\n")))},
        {"line breaks first",
         description_bound::held(QStringLiteral("a\r\n\r\n") + repeated(QStringLiteral("line\r\n")))},
        {"surrogate pairs", repeated(Emoji)},
        {"pairs of pairs", repeated(SkinTone + QLatin1Char(' '))},
        {"combining marks", repeated(QStringLiteral("e\u0301\u0327 "))},
        {"one long grapheme", QLatin1Char('a') + QString(2000, QChar(0x0301)) + QStringLiteral("bcdefgh")},
        {"zero width after",
         repeated(QStringLiteral("W"), 40) + QString(3000, QChar(0x200b)) + repeated(QStringLiteral("x"), 200)},
        {"right to left", repeated(Hebrew)},
        {"embedding cut off", QStringLiteral("Front ") + Rle + repeated(Hebrew, 5000) + Pdf + QStringLiteral(" back")},
        {"isolates cut off", repeated(QStringLiteral("Words ") + Lri + Hebrew + Pdi, 5000)},
        {"direction decided late", repeated(QStringLiteral("(12) [3,4] "), 4000) + Hebrew},
        {"tabs", repeated(QStringLiteral("a\tbc\t"), 3000)},
        {"variants", repeated(QStringLiteral("long "), 4000) + VariantEnd + QStringLiteral("short")},
        {"variants of lines",
         QStringLiteral("one\ntwo words\nthree") + VariantEnd + repeated(QStringLiteral("x"), 3000)},
        {"long variant last", QStringLiteral("first variant, long enough") + VariantEnd + repeated(Polish, 5000)},
    };
}

// 0 picks the list font; any other value picks the description font.
QFont font(int which)
{
    return which == 0 ? page_base::listFont() : page_base::descriptionFont();
}

// A view and a model of one cell, drawn by a delegate into an image.
QImage drawn(QAbstractItemDelegate &delegate, const QString &text, QSize cell, bool wrap)
{
    // The model and view live only for the paint call: the index passed to paint() and
    // option.widget both point into them.
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), text);
    QTableView view;
    view.setModel(&model);
    view.setFont(page_base::listFont());
    view.setWordWrap(wrap);
    QStyleOptionViewItem option;
    // Taking state and palette from the viewport means both delegates are drawn with the same
    // style options as a real view would give them.
    option.initFrom(view.viewport());
    option.widget = &view;
    option.font = view.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.rect = QRect(QPoint(0, 0), cell);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    // Wrapping is asked for only through this feature flag and the view's word wrap; with wrap
    // false the delegates must elide to one line.
    option.features = wrap ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
    QImage image(cell, QImage::Format_ARGB32_Premultiplied);
    // A white fill gives both images the same background, so QImage comparison sees only what each
    // delegate painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

} // namespace

void tst_text_elision::elidesAsTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontChoice");
    QTest::addColumn<int>("width");
    for (const auto &[name, text] : texts()) {
        // Each text gets four rows: no room at all, a narrow cell, a description-wide one and a
        // wide one.
        for (int width : {0, 37, 240, 600}) {
            // Only the 240 px rows use the description font; the other widths use the list font.
            const int fontChoice = width == 240 ? 1 : 0;
            QTest::addRow("%s, %d px", name, width) << text << fontChoice << width;
        }
    }
    // Exactly as wide as the room, and a pixel wider.
    const QString stage = QStringLiteral("Stage left, front");
    // The text's own advance in the list font, so the first row has exactly enough room and the
    // next has one pixel too little.
    const int exact = QFontMetrics(font(0)).horizontalAdvance(stage);
    QTest::newRow("fits exactly") << stage << 0 << exact;
    QTest::newRow("a pixel too wide") << stage << 0 << exact - 1;
    const QString longest = repeated(Polish);
    // The room taken by the first 30 characters of the longest text, so the cut lands well inside
    // a text at the length limit.
    const int prefix = QFontMetrics(font(0)).horizontalAdvance(longest.left(30));
    QTest::newRow("longest, room of a prefix") << longest << 0 << prefix;
}

void tst_text_elision::elidesAsTheWholeText()
{
    QFETCH(QString, text);
    QFETCH(int, fontChoice);
    QFETCH(int, width);
    const QFontMetrics metrics(font(fontChoice));
    // Compares against QFontMetrics::elidedText for the whole text, which is the reference the
    // helper must match on every row.
    QCOMPARE(elidedAtRight(text, metrics, width), metrics.elidedText(text, Qt::ElideRight, width));
}

void tst_text_elision::tellsAnElisionApart_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    const QFontMetrics metrics(font(0));
    const QString longest = repeated(Polish);
    const QString variants = repeated(QStringLiteral("long "), 4000) + VariantEnd + QStringLiteral("short");
    // The rows give no expected result: tellsAnElisionApart derives it from Qt. For example, at 30
    // px "Stage left" elides, so "too long, itself" expects false.
    QTest::newRow("fits, itself") << QStringLiteral("Stage left") << QStringLiteral("Stage left") << 400;
    QTest::newRow("too long, itself") << QStringLiteral("Stage left") << QStringLiteral("Stage left") << 30;
    QTest::newRow("longest, itself") << longest << longest << 240;
    QTest::newRow("longest, its elision") << metrics.elidedText(longest, Qt::ElideRight, 240) << longest << 240;
    QTest::newRow("longest, another elision") << metrics.elidedText(longest, Qt::ElideRight, 200) << longest << 240;
    QTest::newRow("longest, a start") << longest.left(30) << longest << 240;
    // An empty shown text is an elision only where Qt's own result at that width is empty too.
    QTest::newRow("no room, nothing") << QString() << longest << 1;
    QTest::newRow("room, nothing") << QString() << longest << 240;
    // The variants text ends in VariantEnd followed by "short"; the row asks whether that part
    // alone counts as what is shown.
    QTest::newRow("variants, the one that fits") << QStringLiteral("short") << variants << 240;
    QTest::newRow("variants, itself") << variants << variants << 240;
}

void tst_text_elision::tellsAnElisionApart()
{
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QFETCH(int, width);
    const QFontMetrics metrics(font(0));
    // Expected value: whether Qt's elision of the full text at this width is exactly the shown
    // string.
    QCOMPARE(isElisionOf(shown, text, metrics, width), metrics.elidedText(text, Qt::ElideRight, width) == shown);
}

void tst_text_elision::drawsAsTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<bool>("wrap");
    // One list row: 240 px wide and one row high.
    const QSize row(240, page_base::RowHeight);
    // Must match names in texts() exactly; a name that matches none adds no row and gives no
    // error.
    const QStringList drawnTexts = {QStringLiteral("short"), QStringLiteral("words"), QStringLiteral("longest Polish"),
                                    QStringLiteral("line breaks"), QStringLiteral("line breaks first"),
                                    QStringLiteral("pairs of pairs"), QStringLiteral("embedding cut off"),
                                    QStringLiteral("isolates cut off")};
    for (const auto &[name, text] : texts()) {
        if (!drawnTexts.contains(QLatin1String(name)))
            continue;
        // As a view hands a text to its delegate: line feeds as line separators.
        QString shown = text;
        // QChar::LineSeparator instead of '\n', so the delegate gets the text the way a view
        // passes it.
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTest::addRow("%s, one line", name) << shown << row << false;
    }
    // Three lines repeated 1000 times gives 3000 lines, far more than a cell three rows high can
    // show.
    const QString lines = QString(QStringLiteral("first line\nsecond, a longer line of words\nthird\n"))
                              .repeated(1000)
                              .replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTest::newRow("lines, three high") << lines << QSize(180, 3 * page_base::RowHeight) << false;
    QTest::newRow("words wrapped, three high")
        << repeated(QStringLiteral("a few words ")) << QSize(180, 3 * page_base::RowHeight) << true;
    // A single word with no break point, wrapped in one row, so the text can only be cut inside
    // the word.
    QTest::newRow("one long word wrapped") << repeated(QStringLiteral("x")) << row << true;
}

void tst_text_elision::drawsAsTheWholeText()
{
    QFETCH(QString, text);
    QFETCH(QSize, cell);
    QFETCH(bool, wrap);
    QStyledItemDelegate viewsOwn;
    long_text_delegate bounded;
    // QImage equality compares the pixels, so any difference in glyphs, clipping or ellipsis fails
    // the row.
    QCOMPARE(drawn(bounded, text, cell, wrap), drawn(viewsOwn, text, cell, wrap));
}

void tst_text_elision::oneLineRowShowsTheFirstLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");  // as one line, before the delegate elides it
    // The expected one-line text ends in this ellipsis whenever the input has more than one line.
    const QChar ellipsis(0x2026);
    QTest::newRow("one line") << QStringLiteral("Stage left") << QStringLiteral("Stage left");
    // The input is cut at the line feed, so the carriage return before it stays in the expected
    // first line.
    QTest::newRow("more lines") << QStringLiteral("first\r\nsecond\r\nthird\r\nfourth\r\nfifth")
                                << QStringLiteral("first\r") + ellipsis;
    // A line separator also ends the first line, and nothing of it remains before the ellipsis.
    QTest::newRow("line separators") << QStringLiteral("first") + QChar::LineSeparator + QStringLiteral("second")
                                     << QStringLiteral("first") + ellipsis;
    const QString longLine = repeated(Polish);
    QTest::newRow("longest line") << longLine << longLine;
    // held() keeps the text within the description bound, and only the first line and an ellipsis
    // may remain.
    QTest::newRow("many lines") << description_bound::held(repeated(QStringLiteral("line of words\r\n")))
                                << QStringLiteral("line of words\r") + ellipsis;
}

// The item delegates of the Descriptions and Inputs settings show a text from its start,
// as one line: a row shows what a one-line text of its first line and an ellipsis shows.
void tst_text_elision::oneLineRowShowsTheFirstLine()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const QSize row(240, page_base::RowHeight);
    one_line_item_delegate bounded;
    // The reference is a plain QItemDelegate given the precomputed first line, not the full text.
    QItemDelegate plain;
    QString viewText = text;
    // The delegate under test gets the whole text with line feeds turned into line separators, as
    // a view would give it, while the reference draws only the expected line.
    viewText.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QCOMPARE(drawn(bounded, viewText, row, false), drawn(plain, shown, row, false));
}

QTEST_MAIN(tst_text_elision)
#include "tst_text_elision.moc"
