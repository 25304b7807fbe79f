#include "model/application_identity.h"
#include "tests/support/window_activation.h"
#include "widgets/font_fitting.h"
#include "widgets/guarded_spin_box.h"
#include "widgets/inf_time_class.h"
#include "widgets/my_time_edit.h"
#include "widgets/self_destructive_message.h"
#include "widgets/stored_value_spin_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

QString text(QTime t)
{
    return t.toString(QStringLiteral("hh:mm:ss.zzz"));
}

// Records, in arrival order, both time signals of one editor: "inherited" from
// QDateTimeEdit::timeChanged(QTime), "own" from MyTimeEdit::timeChanged(QTime&).
struct signal_log
{
    QStringList entries;

    explicit signal_log(MyTimeEdit &edit)
    {
        QObject::connect(&edit, &QDateTimeEdit::timeChanged,
                         [this](QTime t) { entries << QStringLiteral("inherited ") + text(t); });
        QObject::connect(&edit, &MyTimeEdit::timeChanged,
                         [this](QTime &t) { entries << QStringLiteral("own ") + text(t); });
    }

    QStringList take() { return std::exchange(entries, {}); }
};

// The times of the own signal, whose reference argument a signal spy cannot hold.
struct own_times
{
    QList<QTime> times;

    explicit own_times(MyTimeEdit &edit)
    {
        QObject::connect(&edit, &MyTimeEdit::timeChanged, [this](QTime &t) { times << t; });
    }
};

} // namespace

class tst_shared_widgets : public QObject
{
    Q_OBJECT

private slots:
    void timeEditRounding_data();
    void timeEditRounding();
    void timeEditSignalOrder();
    void timeEditArrowSteps();
    void timeEditConstructedWithTime();
    void timeEditShownTime_data();
    void timeEditShownTime();

    void infTimeRangeAndCheckBox();
    void infTimeLeave();

    void spinBoxAccepts_data();
    void spinBoxAccepts();
    void spinBoxFocusOut();

    void storedValueKeptUntilEdited();
    void storedValueSteps_data();
    void storedValueSteps();

    void messageClosesItself();
    void messageClosedByOk();

    void wrappedLabelFit_data();
    void wrappedLabelFit();
};

void tst_shared_widgets::timeEditRounding_data()
{
    QTest::addColumn<QTime>("set");
    QTest::addColumn<QTime>("shown");

    const auto at = [](int ms) { return QTime(12, 34, 56, ms); };
    QTest::newRow("000 stays") << at(0) << at(0);
    QTest::newRow("001 up") << at(1) << at(100);
    QTest::newRow("050 up") << at(50) << at(100);
    QTest::newRow("051 down") << at(51) << at(0);
    QTest::newRow("099 down") << at(99) << at(0);
    QTest::newRow("100 stays") << at(100) << at(100);
    QTest::newRow("101 up") << at(101) << at(200);
    QTest::newRow("850 up") << at(850) << at(900);
    QTest::newRow("899 down") << at(899) << at(800);
    QTest::newRow("900 stays") << at(900) << at(900);
    QTest::newRow("901 held at 900") << at(901) << at(900);
    QTest::newRow("950 held at 900") << at(950) << at(900);
    QTest::newRow("999 held at 900") << at(999) << at(900);
    QTest::newRow("no carry at end of day") << QTime(23, 59, 59, 950) << QTime(23, 59, 59, 900);
}

// Whatever the editor is given, it shows whole 100 ms and its own signal reports that once.
void tst_shared_widgets::timeEditRounding()
{
    QFETCH(QTime, set);
    QFETCH(QTime, shown);

    MyTimeEdit edit;
    QCOMPARE(edit.displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
    own_times own(edit);
    edit.setTime(set);

    QCOMPARE(edit.time(), shown);
    QCOMPARE(edit.editor->time(), shown);
    QCOMPARE(edit.text(), text(shown));
    QCOMPARE(own.times, QList<QTime>{shown});
}

// A receiver connected once, right after construction: on the first rounding the rounded
// time comes first and the unrounded one last; the rounding re-makes the internal connection
// behind the receiver, so from then on the rounded time comes last. The own signal sees only
// rounded times, once per change.
void tst_shared_widgets::timeEditSignalOrder()
{
    MyTimeEdit edit;
    signal_log log(edit);

    edit.setTime(QTime(0, 0, 1, 1));
    QCOMPARE(log.take(), QStringList({"inherited 00:00:01.100", "own 00:00:01.100",
                                      "inherited 00:00:01.001"}));
    QCOMPARE(edit.time(), QTime(0, 0, 1, 100));

    edit.setTime(QTime(0, 0, 2, 201));
    QCOMPARE(log.take(), QStringList({"inherited 00:00:02.201", "inherited 00:00:02.300",
                                      "own 00:00:02.300"}));

    edit.setTime(QTime(0, 0, 3, 960));
    QCOMPARE(log.take(), QStringList({"inherited 00:00:03.960", "inherited 00:00:03.900",
                                      "own 00:00:03.900"}));

    // A whole 100 ms needs no rounding: each signal once.
    edit.setTime(QTime(0, 0, 4, 300));
    QCOMPARE(log.take(), QStringList({"inherited 00:00:04.300", "own 00:00:04.300"}));

    // Setting the time it already holds is no change.
    edit.setTime(QTime(0, 0, 4, 300));
    QCOMPARE(log.take(), QStringList());
}

// One arrow step on the millisecond section moves a whole 100 ms either way.
void tst_shared_widgets::timeEditArrowSteps()
{
    MyTimeEdit edit;
    edit.setTime(QTime(1, 0, 0, 100));
    edit.setCurrentSection(QDateTimeEdit::MSecSection);
    own_times own(edit);

    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.time(), QTime(1, 0, 0, 200));
    QTest::keyClick(&edit, Qt::Key_Down);
    QCOMPARE(edit.time(), QTime(1, 0, 0, 100));
    QTest::keyClick(&edit, Qt::Key_Down);
    QCOMPARE(edit.time(), QTime(1, 0, 0, 0));

    QCOMPARE(own.times, QList<QTime>({QTime(1, 0, 0, 200), QTime(1, 0, 0, 100), QTime(1, 0, 0, 0)}));
}

void tst_shared_widgets::timeEditConstructedWithTime()
{
    MyTimeEdit edit(QTime(8, 15, 30, 449));
    QCOMPARE(edit.time(), QTime(8, 15, 30, 500));
    QCOMPARE(edit.displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
}

void tst_shared_widgets::timeEditShownTime_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");  // the text before the typed text is taken
    QTest::addColumn<QTime>("shown");
    QTest::addColumn<QList<QTime>>("reported");  // by the own signal as it is taken
    QTest::newRow("the last digit alone")
        << "0000305" << "00:00:30.5" << QTime(0, 0, 30, 500) << QList<QTime>{QTime(0, 0, 30, 500)};
    QTest::newRow("rounded up") << "00000104" << "00:00:01.04" << QTime(0, 0, 1, 100) << QList<QTime>{QTime(0, 0, 1, 100)};
    QTest::newRow("taken already") << "000002" << "00:00:02.000" << QTime(0, 0, 2) << QList<QTime>{};
}

// Typed text stays apart from the editor's time until Return or the loss of focus; the
// shared step takes it as they do, whole and rounded, and reports it once.
void tst_shared_widgets::timeEditShownTime()
{
    QFETCH(QString, keys);
    QWidget window;
    auto *edit = new MyTimeEdit(&window);
    QVERIFY(showActive(&window));
    edit->setFocus();
    edit->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(edit, keys);
    QTEST(edit->text(), "typed");

    own_times own(*edit);
    QFETCH(QTime, shown);
    QCOMPARE(edit->shownTime(), shown);
    QCOMPARE(edit->text(), text(shown));
    QTEST(own.times, "reported");
    // Nothing is left to take.
    QCOMPARE(edit->shownTime(), shown);
    QTEST(own.times, "reported");
}

void tst_shared_widgets::infTimeRangeAndCheckBox()
{
    infTime_class inf;
    QSignalSpy times(&inf, &infTime_class::timeChanged);
    QCOMPARE(inf.timeEdit->minimumTime(), QTime(0, 0));
    QCOMPARE(inf.timeEdit->maximumTime(), QTime(1, 49, 13, 400));
    QVERIFY(inf.checkBox->text().isEmpty());
    QVERIFY(!inf.checkBox->isChecked());
    QVERIFY(inf.timeEdit->isEnabled());

    inf.timeEdit->setTime(QTime(2, 0));
    QCOMPARE(inf.timeEdit->time(), QTime(1, 49, 13, 400));
    inf.timeEdit->setTime(QTime(0, 10, 0, 30));
    QCOMPARE(inf.timeEdit->time(), QTime(0, 10, 0, 100));
    // The pair reports its time as the editor rounds it, once per change.
    QCOMPARE(times.count(), 2);
    QCOMPARE(times.at(0).at(0).toTime(), QTime(1, 49, 13, 400));
    QCOMPARE(times.at(1).at(0).toTime(), QTime(0, 10, 0, 100));

    inf.checkBox->setChecked(true);
    QVERIFY(!inf.timeEdit->isEnabled());
    inf.checkBox->setCheckState(Qt::PartiallyChecked);
    QVERIFY(inf.timeEdit->isEnabled());
    inf.checkBox->setChecked(false);
    QVERIFY(inf.timeEdit->isEnabled());

    QCOMPARE(times.count(), 2);
}

// Leaving the widget counts only when the pointer is over neither of its parts; the
// under-mouse state is what the toolkit keeps for each part as the pointer moves.
void tst_shared_widgets::infTimeLeave()
{
    infTime_class inf;
    QSignalSpy leaved(&inf, &infTime_class::leaved);
    QEvent leave(QEvent::Leave);

    inf.timeEdit->setAttribute(Qt::WA_UnderMouse, true);
    QApplication::sendEvent(&inf, &leave);
    inf.timeEdit->setAttribute(Qt::WA_UnderMouse, false);
    inf.checkBox->setAttribute(Qt::WA_UnderMouse, true);
    QApplication::sendEvent(&inf, &leave);
    QCOMPARE(leaved.count(), 0);

    inf.checkBox->setAttribute(Qt::WA_UnderMouse, false);
    QApplication::sendEvent(&inf, &leave);
    QCOMPARE(leaved.count(), 1);
    QCOMPARE(leaved.at(0).at(0).value<QWidget *>(), &inf);
}

void tst_shared_widgets::spinBoxAccepts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("valueAfter");

    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 5;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 5;
    QTest::newRow("arrow up") << int(Qt::Key_Up) << int(Qt::NoModifier) << false << 6;
}

void tst_shared_widgets::spinBoxAccepts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, accepted);
    QFETCH(int, valueAfter);

    guardedSpinBox box;
    box.setRange(1, 100);
    box.setValue(5);
    QSignalSpy spy(&box, &guardedSpinBox::valueAccepted);

    QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(spy.at(0).at(0).toInt(), 5);
    QCOMPARE(box.value(), valueAfter);
}

// Leaving the box reports its value, also when nothing changed; typed text that the box
// has not taken yet is reported as the value held before it.
void tst_shared_widgets::spinBoxFocusOut()
{
    guardedSpinBox box;
    box.setRange(1, 100);
    box.setValue(5);
    QSignalSpy spy(&box, &guardedSpinBox::valueAccepted);

    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);

    box.setKeyboardTracking(false);
    box.findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("42"));
    QCOMPARE(box.value(), 5);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 5);
    QCOMPARE(box.value(), 42);

    QApplication::sendEvent(&box, &out);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), 42);
}

// A stored number beyond the offered range is shown as it is and stays through a change of
// the range that still leaves it out; typing offers only the range; a number in the range
// shows the plain way.
void tst_shared_widgets::storedValueKeptUntilEdited()
{
    stored_value_spin_box box;
    box.setRange(1, 28);
    box.setKeyboardTracking(false);
    QSignalSpy changed(&box, &QSpinBox::valueChanged);
    box.showStoredValue(31);
    QCOMPARE(box.value(), 31);
    QCOMPARE(box.text(), QStringLiteral("31"));
    QVERIFY(box.showsValueOutsideRange());
    QCOMPARE(box.offeredMaximum(), 28);
    QCOMPARE(changed.count(), 1);  // the number shown

    // Typed: a number beyond the range is refused, one within it is taken.
    auto type = [&box](const QString &text) {
        box.findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    };
    type(QStringLiteral("30"));
    QCOMPARE(box.value(), 31);
    QVERIFY(box.showsValueOutsideRange());
    QCOMPARE(changed.count(), 1);
    type(QStringLiteral("27"));
    QCOMPARE(box.value(), 27);
    QVERIFY(!box.showsValueOutsideRange());
    QCOMPARE(box.maximum(), 28);

    // A range that still leaves it out keeps it; a wider one takes it in.
    box.showStoredValue(31);
    box.setOfferedMaximum(30);
    QCOMPARE(box.value(), 31);
    QVERIFY(box.showsValueOutsideRange());
    box.setOfferedMaximum(31);
    QVERIFY(!box.showsValueOutsideRange());
    QCOMPARE(box.maximum(), 31);

    // Kept for a field that became "any": a number the user could choose.
    box.showStoredValue(40);
    box.keepWithinOfferedRange();
    QCOMPARE(box.value(), 31);
    QVERIFY(!box.showsValueOutsideRange());
    box.showStoredValue(5);
    QVERIFY(!box.showsValueOutsideRange());
    QCOMPARE(box.minimum(), 1);
    QCOMPARE(box.maximum(), 31);
}

void tst_shared_widgets::storedValueSteps_data()
{
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("after");
    // Offered: 1..28.
    QTest::newRow("above, towards the range") << true << 29 << -1 << 28;
    QTest::newRow("far above, towards the range") << true << 60 << -1 << 28;
    QTest::newRow("above, away from it, wrapping") << true << 29 << 1 << 1;
    QTest::newRow("above, away from it, not wrapping") << false << 29 << 1 << 28;
    QTest::newRow("below, towards the range") << true << 0 << 1 << 1;
    QTest::newRow("below, away from it, wrapping") << true << 0 << -1 << 28;
    QTest::newRow("below, away from it, not wrapping") << false << -1 << -1 << 1;
}

void tst_shared_widgets::storedValueSteps()
{
    QFETCH(bool, wrapping);
    QFETCH(int, stored);
    QFETCH(int, steps);
    QFETCH(int, after);
    stored_value_spin_box box;
    box.setRange(1, 28);
    box.setWrapping(wrapping);
    box.showStoredValue(stored);
    QVERIFY(box.showsValueOutsideRange());
    QSignalSpy changed(&box, &QSpinBox::valueChanged);
    QTest::keyClick(&box, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(box.value(), after);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), after);
    QVERIFY(!box.showsValueOutsideRange());
    QCOMPARE(box.minimum(), 1);
    QCOMPARE(box.maximum(), 28);
}

// The constructor returns only once the box has closed. A watchdog closes a box that
// does not close itself, so a fault fails the test instead of hanging it.
void tst_shared_widgets::messageClosesItself()
{
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    watchdog.start(5000);

    selfDestructiveMessage box(QMessageBox::Information, application_identity::name(),
                               QStringLiteral("Done."), nullptr, 50);

    QVERIFY(!watchdogFired);
    QCOMPARE(box.result(), 0);
    QVERIFY(box.isHidden());
    QCOMPARE(box.windowTitle(), application_identity::name());
    QCOMPARE(box.text(), QStringLiteral("Done."));
    QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

void tst_shared_widgets::messageClosedByOk()
{
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Ok)->click();
            clicked = true;
        }
    });

    selfDestructiveMessage box(QMessageBox::Warning, application_identity::name(),
                               QStringLiteral("Soon gone."), nullptr, 20000);

    QVERIFY(clicked);
    QCOMPARE(box.result(), int(QMessageBox::Ok));
}

void tst_shared_widgets::wrappedLabelFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<bool>("fits");
    QTest::newRow("fits as it is") << "Active states" << QSize(120, 60) << false << true;
    QTest::newRow("a word wider than a line") << "Aktive Verzögerungen" << QSize(70, 60) << true << true;
    QTest::newRow("two lines below the label") << "Active programs" << QSize(71, 35) << true << true;
    QTest::newRow("too narrow even in the smallest font") << "Verzögerungen" << QSize(30, 60) << true << false;
}

// A word-wrapping label's font shrinks until the label, as Qt measures it, holds its widest
// word across and its lines down; a text that fits keeps the font, one that cannot fit stops
// at the smallest font.
void tst_shared_widgets::wrappedLabelFit()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(bool, shrinks);
    QFETCH(bool, fits);
    QLabel label;
    label.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignCenter);
    label.setMargin(3);
    label.setText(text);
    label.resize(size);
    fitWrappedLabelFont(&label, size);
    QCOMPARE(label.font().pointSizeF() < 10, shrinks);
    QVERIFY(label.font().pointSizeF() >= 6);
    // Qt's own measure of the label: its widest word across, its lines down.
    QCOMPARE(label.minimumSizeHint().width() <= size.width() && label.heightForWidth(size.width()) <= size.height(),
             fits);
}

QTEST_MAIN(tst_shared_widgets)
#include "tst_shared_widgets.moc"
