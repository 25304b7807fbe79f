#include "model/description_bound.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/window_activation.h"
#include "widgets/description_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The line every page edits a description in, on a window of its own with a neighbour to
// leave it for: real focus, keys and clipboard.
class tst_description_line_edit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void leftUneditedTellsNothing_data();
    void leftUneditedTellsNothing();
    void typingAtTheEndKeepsTheRest_data();
    void typingAtTheEndKeepsTheRest();
    void returnConfirmsWhatIsShown();
    void lineBreaksAreHeldAsTheyComeBack_data();
    void lineBreaksAreHeldAsTheyComeBack();
    void theBoundCountsTheHeldForm();
    void readOnlyLineTellsNothing();

private:
    // Gives the line the focus as a click does, the cursor at its end.
    void clickIn();
    void leave(const QString &how);
    void paste(const QString &text);

    std::unique_ptr<QWidget> window;
    description_line_edit *line = nullptr;
    description_line_edit *neighbour = nullptr;
};

namespace {

const qsizetype Longest = description_bound::MaxLength;

// A text of the length with words, escapes and blanks in it.
QString textOf(qsizetype length)
{
    return textOfLength(length, QStringLiteral("Wash <3> & spot "));
}

// A text of the length in the held form whose lines break every `every` characters.
QString linesOf(qsizetype length, int every)
{
    QString text = textOf(length);
    for (qsizetype at = every; at + 2 <= text.size(); at += every)
        text.replace(at, 2, QStringLiteral("\r\n"));
    return text;
}

} // namespace

void tst_description_line_edit::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(window.get());
    line = new description_line_edit(window.get());
    neighbour = new description_line_edit(window.get());
    layout->addWidget(line);
    layout->addWidget(neighbour);
    window->resize(600, 40);
    QVERIFY(showActive(window.get()));
}

void tst_description_line_edit::cleanup()
{
    window.reset();
}

void tst_description_line_edit::clickIn()
{
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, line->height() / 2));
    QVERIFY(line->hasFocus());
    QTest::keyClick(line, Qt::Key_End);
}

void tst_description_line_edit::leave(const QString &how)
{
    if (how == QLatin1String("click"))
        QTest::mouseClick(neighbour, Qt::LeftButton, {}, QPoint(5, neighbour->height() / 2));
    else if (how == QLatin1String("Tab"))
        QTest::keyClick(line, Qt::Key_Tab);
    else
        line->hide();  // its page's tab is left: the focus moves on
    QVERIFY(!line->hasFocus());
}

void tst_description_line_edit::paste(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(line, QKeySequence::Paste);
}

void tst_description_line_edit::leftUneditedTellsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    const QList<std::pair<const char *, QString>> texts = {
        {"300 characters", textOf(300)},
        {"the longest", textOf(Longest)},
        {"the longest with line breaks", linesOf(Longest, 100)},
        // Not in the held form (no file of ours gives it): shown and left, still as it was.
        {"a bare line feed", QStringLiteral("\nfront\nback")},
    };
    for (const auto &[name, text] : texts) {
        for (const char *how : {"click", "Tab", "hidden"})
            QTest::addRow("%s, %s", name, how) << text << QString::fromLatin1(how);
    }
}

// Shown whole; clicked into and left without a change, the line tells of no edit and still
// holds what it was given.
void tst_description_line_edit::leftUneditedTellsNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, how);
    line->showDescription(text);
    QSignalSpy edited(line, &description_line_edit::descriptionEdited);
    QVERIFY(line->text() == text);
    clickIn();
    leave(how);
    QCOMPARE(edited.size(), 0);
    QVERIFY(line->text() == text);
    QVERIFY(!line->isEdited());
}

void tst_description_line_edit::typingAtTheEndKeepsTheRest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    const QString typed = QStringLiteral(" end");
    for (const char *how : {"click", "Tab", "hidden"}) {
        QTest::addRow("300 characters, %s", how) << textOf(300) << how << textOf(300) + typed;
        QTest::addRow("one below the longest, %s", how) << textOf(Longest - 1) << how << textOf(Longest - 1) + ' ';
        // Nothing more fits: the keys are refused, the description stays whole.
        QTest::addRow("the longest, %s", how) << textOf(Longest) << how << textOf(Longest);
    }
}

void tst_description_line_edit::typingAtTheEndKeepsTheRest()
{
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    line->showDescription(text);
    QSignalSpy edited(line, &description_line_edit::descriptionEdited);
    clickIn();
    QTest::keyClicks(line, QStringLiteral(" end"));
    leave(how);
    QCOMPARE(edited.size(), expected == text ? 0 : 1);
    QCOMPARE(line->text().size(), expected.size());
    QVERIFY(line->text() == expected);
    QVERIFY(line->heldText() == expected);
    QVERIFY(!line->isEdited());  // what it told of counts as shown
}

// Return (or Enter) confirms what the line shows, edited or not: a page that offers a text
// in an empty description's place lets the user adopt it so. The focus leaving afterwards
// tells nothing more.
void tst_description_line_edit::returnConfirmsWhatIsShown()
{
    line->showDescription(QStringLiteral("Door: On"));
    QSignalSpy edited(line, &description_line_edit::descriptionEdited);
    clickIn();
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(edited.size(), 1);
    QTest::keyClick(line, Qt::Key_Enter);
    QCOMPARE(edited.size(), 2);
    leave(QStringLiteral("Tab"));
    QCOMPARE(edited.size(), 2);
    QCOMPARE(line->text(), QStringLiteral("Door: On"));
}

void tst_description_line_edit::lineBreaksAreHeldAsTheyComeBack_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pasted");  // at the end
    QTest::addColumn<QString>("held");
    QTest::newRow("a line feed") << "front" << "\nback" << "front\r\nback";
    QTest::newRow("carriage return and line feed") << "front" << "\r\nback" << "front\r\nback";
    QTest::newRow("line feeds and a lone carriage return")
        << "a" << "\n\nb\rc\r\n\nd\n" << "a\r\n\r\nb\rc\r\n\r\nd\r\n";
    // A save starts the text on the line after its start tag, without them.
    QTest::newRow("line breaks before the first character") << "" << "\n\r\n\nfirst\nsecond" << "first\r\nsecond";
    QTest::newRow("only line breaks") << "" << "\n\r\n" << "";
    QTest::newRow("blanks before a line break") << "" << "  \nnext" << "  \r\nnext";
    // At the bound in the held form: the last line break counts as two, and fits.
    QTest::newRow("the longest, its last two characters a line feed")
        << textOf(Longest - 2) << "\n" << textOf(Longest - 2) + "\r\n";
}

// A line break is held as a save and an open bring it back, when the edit ends.
void tst_description_line_edit::lineBreaksAreHeldAsTheyComeBack()
{
    QFETCH(QString, shown);
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    line->showDescription(shown);
    QSignalSpy edited(line, &description_line_edit::descriptionEdited);
    clickIn();
    paste(pasted);
    QVERIFY(line->text() == shown + pasted);
    leave(QStringLiteral("Tab"));
    QCOMPARE(edited.size(), 1);
    QCOMPARE(line->text().size(), held.size());
    QVERIFY(line->text() == held);
    QVERIFY(description_bound::held(held) == held);
}

// The bound counts every line feed as the two characters it is held as: a paste that would
// make the description longer is refused whole and never pushes out its end, and so is a
// key at the bound.
void tst_description_line_edit::theBoundCountsTheHeldForm()
{
    const QString text = textOf(Longest - 100);
    line->showDescription(text);
    QSignalSpy edited(line, &description_line_edit::descriptionEdited);
    clickIn();
    // 99 characters, 50 of them line feeds: 149 in the held form.
    QString lines;
    for (int i = 0; i < 49; ++i)
        lines += QStringLiteral("x\n");
    lines += QStringLiteral("\n");
    paste(lines);
    QVERIFY(line->text() == text);
    // 100 characters held as 100 fit.
    paste(QString(100, QLatin1Char('y')));
    QCOMPARE(line->text().size(), Longest);
    QTest::keyClick(line, Qt::Key_Z);
    QCOMPARE(line->text().size(), Longest);
    leave(QStringLiteral("Tab"));
    QCOMPARE(edited.size(), 1);
    QVERIFY(line->text() == text + QString(100, QLatin1Char('y')));

    // The longest with line breaks in the held form is shown and kept whole.
    const QString longest = linesOf(Longest, 100);
    line->showDescription(longest);
    QCOMPARE(line->text().size(), Longest);
    QVERIFY(!line->isEdited());
}

void tst_description_line_edit::readOnlyLineTellsNothing()
{
    line->setReadOnly(true);
    line->showDescription(textOf(300));
    QSignalSpy edited(line, &description_line_edit::descriptionEdited);
    clickIn();
    QTest::keyClick(line, Qt::Key_Return);
    leave(QStringLiteral("Tab"));
    QCOMPARE(edited.size(), 0);
    QVERIFY(line->text() == textOf(300));
}

QTEST_MAIN(tst_description_line_edit)
#include "tst_description_line_edit.moc"
