#include "model/application_identity.h"
#include "app/widget_user_interaction.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/folder_contents.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// The boxes of the real user interaction: which window they belong to.
class tst_widget_interaction : public QObject
{
    Q_OBJECT

private slots:
    void boxParent_data();
    void boxParent();
    void replaceQuestionAsTheSaveDialogAsksIt_data();
    void replaceQuestionAsTheSaveDialogAsksIt();
    void fileNameShowsAsItIs_data();
    void fileNameShowsAsItIs();
    void titleShowsTheNameAsItIs_data();
    void titleShowsTheNameAsItIs();
};

namespace {

// Shows the request's box and returns the parent it had while it was open.
QWidget *parentOfBox(const message_request &request)
{
    widget_user_interaction ui;
    QWidget *parent = nullptr;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = true;
            parent = box->parentWidget();
            box->accept();
        }
    });
    ui.showMessage(request);
    return shown ? parent : reinterpret_cast<QWidget *>(-1);
}

// What a box showed while it was open.
struct shown_text {
    bool shown = false;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QStringList cutLines;  // lines of the text wider than the text's room in the box
    int boxWidth = 0;
    int screenWidth = 0;
};

shown_text textOfBox(const message_request &request)
{
    widget_user_interaction ui;
    shown_text seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.format = box->textFormat();
        seen.text = box->text();
        seen.boxWidth = box->width();
        seen.screenWidth = box->screen()->availableGeometry().width();
        // The box's text label: the one label that shows the text.
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() != seen.text)
                continue;
            // A line the label cannot break (one word) must fit its width, or it is cut.
            for (const QString &line : seen.text.split(QLatin1Char('\n'))) {
                for (const QString &word : line.split(QLatin1Char(' '))) {
                    if (label->fontMetrics().horizontalAdvance(word) > label->contentsRect().width())
                        seen.cutLines << word;
                }
            }
        }
        box->accept();
    });
    ui.showMessage(request);
    return seen;
}

} // namespace

void tst_widget_interaction::boxParent_data()
{
    QTest::addColumn<QString>("named");    // the widget the request names: page, gone, none
    QTest::addColumn<QString>("expected"); // page, main
    QTest::newRow("a page's widget") << "page" << "page";
    QTest::newRow("a widget that is gone") << "gone" << "main";
    QTest::newRow("no widget") << "none" << "main";
}

void tst_widget_interaction::boxParent()
{
    QFETCH(QString, named);
    QFETCH(QString, expected);
    QWidget window;
    QWidget *page = new QWidget(&window);
    mainWindow = &window;

    message_request request;
    request.title = application_identity::name();
    request.text = QStringLiteral("text");
    if (named == QLatin1String("page")) {
        request.parentWidget = page;
    } else if (named == QLatin1String("gone")) {
        auto *gone = new QWidget(&window);
        request.parentWidget = gone;
        delete gone;
    }
    QWidget *parent = parentOfBox(request);
    mainWindow = nullptr;
    QCOMPARE(parent, expected == QLatin1String("page") ? page : &window);
}

void tst_widget_interaction::replaceQuestionAsTheSaveDialogAsksIt_data()
{
    QTest::addColumn<QString>("language");  // Qt's own catalogue loaded; "" none
    QTest::newRow("English") << "";
    QTest::newRow("Polish") << "pl";
    QTest::newRow("German") << "de";
}

// The save chooser whose caller asks about replacing lets the dialog ask nothing, and the
// caller's question is the one Qt's own save dialog asks, word for word in each language.
void tst_widget_interaction::replaceQuestionAsTheSaveDialogAsksIt()
{
    QFETCH(QString, language);
    QTranslator qtCatalogue;
    if (!language.isEmpty()) {
        if (!qtCatalogue.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's own translation of that language is not installed");
        QCoreApplication::installTranslator(&qtCatalogue);
    }
    QTemporaryDir dir;
    makeFiles(dir.path(), {"show.cfg625"});
    const folder_contents before = readFolder(dir.path());
    const QString name = dir.filePath(QStringLiteral("show.cfg625"));
    const QString caption = QStringLiteral("Choose a file");
    const QString filter = QStringLiteral("Shows (*.cfg625;*.kdg);;All files (*)");
    file_dialog_driver driver;

    // The dialog asks itself, and a No leaves the dialog open: it is then cancelled.
    driver.fileAnswers << file_dialog_driver::file_answer{name, {}};
    driver.boxAnswers << QMessageBox::No;
    QCOMPARE(userInteraction().chooseSaveFile(caption, dir.path(), filter, dialog_parent::None), QString());
    QCOMPARE(driver.boxes.size(), 1);
    const file_dialog_driver::shown_box dialogs = driver.boxes.takeFirst();
    QVERIFY(dialogs.overAFileDialog);

    // The dialog that leaves it to the caller asks nothing; the filter chosen is reported as
    // the caller gave it.
    QString chosenFilter;
    driver.fileAnswers << file_dialog_driver::file_answer{name, {}};
    QCOMPARE(userInteraction().chooseSaveFileUnconfirmed(caption, dir.path(), filter, dialog_parent::None,
                                                         &chosenFilter),
             name);
    QCOMPARE(chosenFilter, QStringLiteral("Shows (*.cfg625;*.kdg)"));
    QVERIFY(driver.boxes.isEmpty());

    // The caller's question, as the dialog's own.
    driver.boxAnswers << QMessageBox::No << QMessageBox::Yes;
    QVERIFY(!confirmReplace(name, caption, dialog_parent::None));
    QVERIFY(confirmReplace(name, caption, dialog_parent::None));
    QCOMPARE(driver.boxes.size(), 2);
    for (const file_dialog_driver::shown_box &ours : driver.boxes) {
        QCOMPARE(ours.text, dialogs.text);
        QCOMPARE(ours.title, dialogs.title);
        QCOMPARE(ours.icon, dialogs.icon);
        QCOMPARE(ours.buttons, dialogs.buttons);
        QCOMPARE(ours.defaultButton, dialogs.defaultButton);
    }
    QCOMPARE(changedFiles(before, readFolder(dir.path())), QStringList());
    if (!language.isEmpty())
        QVERIFY(dialogs.text != QStringLiteral("show.cfg625 already exists.\nDo you want to replace it?"));
    QCoreApplication::removeTranslator(&qtCatalogue);
}

void tst_widget_interaction::fileNameShowsAsItIs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    QTest::newRow("markup") << "<b>bold.cfg625" << false;
    QTest::newRow("an entity") << "a &amp; b <i>.cfg625" << false;
    QTest::newRow("modified mark") << "show[*]v2.cfg625" << false;
    QTest::newRow("245 characters") << QString(238, QLatin1Char('n')) + ".cfg625" << true;
    QTest::newRow("long, with blanks") << QStringLiteral("my show ").repeated(30) + ".cfg625" << true;
}

// A box shows a file's name as it is: never as markup, and when it is too wide for a box,
// elided in its middle so its start and its extension show; nothing of the text is cut.
void tst_widget_interaction::fileNameShowsAsItIs()
{
    QFETCH(QString, name);
    QFETCH(bool, elided);
    const QString path = QStringLiteral("/home/user/shows/") + name;
    message_request request;
    request.icon = message_icon::Critical;
    request.title = application_identity::name();
    request.text = QStringLiteral("Data write to file ") + path + QStringLiteral("\nfailed!\n\nFile name too long");
    request.fileName = path;
    const shown_text seen = textOfBox(request);
    QVERIFY(seen.shown);
    QCOMPARE(seen.format, Qt::PlainText);
    QVERIFY2(seen.cutLines.isEmpty(), qPrintable(seen.cutLines.join(QLatin1Char('|'))));
    QVERIFY(seen.boxWidth <= seen.screenWidth);
    if (!elided) {
        QCOMPARE(seen.text, request.text);
        return;
    }
    const QString ellipsis(QChar(0x2026));
    QVERIFY2(seen.text.startsWith(QStringLiteral("Data write to file /home/")), qPrintable(seen.text));
    QVERIFY2(seen.text.contains(ellipsis), qPrintable(seen.text));
    QVERIFY2(seen.text.endsWith(name.right(12) + QStringLiteral("\nfailed!\n\nFile name too long")), qPrintable(seen.text));
}

void tst_widget_interaction::titleShowsTheNameAsItIs_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("modified mark") << "Varidex625 - show[*]v2.cfg625";
    QTest::newRow("two marks") << "Varidex625 - a[*][*]b.cfg625";
    QTest::newRow("markup") << "Varidex625 - <b>bold.cfg625";
    QTest::newRow("plain") << "Varidex625 - show.cfg625";
}

// The main window's title names the file as it is named ("[*]" is no modified mark).
void tst_widget_interaction::titleShowsTheNameAsItIs()
{
    QFETCH(QString, title);
    QWidget window;
    window.winId();
    mainWindow = &window;
    widget_user_interaction ui;
    ui.setMainWindowTitle(title);
    mainWindow = nullptr;
    QVERIFY(window.windowHandle());
    QCOMPARE(window.windowHandle()->title(), title);
}

QTEST_MAIN(tst_widget_interaction)
#include "tst_widget_interaction.moc"
