/*
 * Drives the Inputs event page, with a new page_fixture for each test function. Each test fills
 * the controller's description and action stores, builds the page on the fixture's tab page, works
 * its event list, description line and action editor, and then reads back both the widgets and the
 * stores. Row r of the event list stands for event 0x1340 + r and input r / 2, with even rows the
 * On edge and odd rows the Off edge; the data rows and the expected titles pair up that way. The
 * stores are filled before page() is called because later changes show only after a refresh or a
 * row change.
 */
#include "events/aevents_conf_widget.h"
#include "events/aevents_inputs_widget.h"
#include "events/aevents_tableview_widget.h"
#include "model/description_bound.h"
#include "tests/support/page_fixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

// The Inputs page: its rows and their fallbacks on the input's description, the
// description line, the colours, the row change and the release of the enabling input.
class tst_aevents_inputs_widget : public QObject
{
    Q_OBJECT

private slots:
    // A new fixture for every test function, so no store content carries from one test into the
    // next.
    void init() { f = std::make_unique<page_fixture>(); }
    // tearDown releases the fixture and returns what it found left over; anything in that list
    // fails the test.
    void cleanup() { QVERIFY(page_fixture::tearDown(f).isEmpty()); }

    void startsOnTheFirstInput();
    void rowTexts_data();
    void rowTexts();
    void descriptionLineOffersTheInputs();
    void descriptionsAreStoredTrimmed_data();
    void descriptionsAreStoredTrimmed();
    void longTextsAreElided();
    void rowColoursFollowRefresh();
    void rowChangeShowsTheEvent();
    void targetDescription_data();
    void targetDescription();
    void enablingInputIsReleased_data();
    void enablingInputIsReleased();
    void targetLineShowsOverTheEditor();
    void targetFollowsTypeChanges();

private:
    std::unique_ptr<page_fixture> f;

    // Each call builds a new page, parented to the fixture's tab page, which reads the stores as
    // they are at that moment.
    aevents_inputs_widget *page() { return new aevents_inputs_widget(f->tabPage.get()); }
    kd620_controller_class &c() { return *f->controller; }
    // Only column 0 carries the row text that the tests check.
    static QString rowText(aevents_inputs_widget *p, int row) { return p->eventList->item(row, 0)->text(); }
    // Sets the text and presses Return, the way a user confirms the line; the Return is what the
    // page reacts to.
    static void confirm(QLineEdit *line, const QString &text)
    {
        line->setText(text);
        QTest::keyClick(line, Qt::Key_Return);
    }
};

void tst_aevents_inputs_widget::startsOnTheFirstInput()
{
    aevents_inputs_widget *p = page();
    QCOMPARE(p->eventPageKind(), 0);
    // 24 inputs with an On row and an Off row each; the "last row" data names Input 24 (Off) at
    // row 47.
    QCOMPARE(p->eventList->rowCount(), 48);
    QCOMPARE(p->eventList->currentRow(), 0);
    QCOMPARE(p->eventList->horizontalHeaderItem(0)->text(), QStringLiteral("Input"));
    // Row 0 is event 0x1340, Input 1 On, and the action editor is bound to the same event and page
    // kind from the start.
    QCOMPARE(p->currentEvent, 0x1340);
    QCOMPARE(p->actionEditor->eventCode, 0x1340);
    QCOMPARE(p->actionEditor->pageKind, 0);
    QCOMPARE(p->titleLabel->text(), QStringLiteral("Input 1 (On)"));
    QCOMPARE(p->descLabel->text(), QStringLiteral("Event description:"));
    // Fixed pixel geometry of the list and the editor, so any layout change shows up here.
    QCOMPARE(p->eventList->geometry(), QRect(10, 20, 200, 570));
    QCOMPARE(p->actionEditor->geometry(), QRect(220, 75, 610, 520));
    QCOMPARE(p->descLine->maxLength(), description_bound::MaxLength);
    // The target line only shows the description of the chosen action's target, so the user cannot
    // type into it.
    QVERIFY(p->targetDescLine->isReadOnly());
}

void tst_aevents_inputs_widget::rowTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("eventDescription");
    QTest::addColumn<QString>("inputDescription");
    QTest::addColumn<QString>("text");
    // With its own description the event shows that text, and the input's description is not used.
    QTest::newRow("event's own") << 0 << "Door opens" << "Door" << "Input 1 (On) - Door opens";
    QTest::newRow("input's") << 0 << "" << "Door" << "Input 1 (On) - Door";
    // Row 1 is the Off edge of input index 0; with both descriptions empty the fallback text is
    // used.
    QTest::newRow("none") << 1 << "" << "" << "Input 1 (Off) - no description";
    QTest::newRow("last row") << 47 << "" << "" << "Input 24 (Off) - no description";
    // Row 23 is event 0x1340 + 23 and input index 23 / 2 = 11, shown as "Input 12 (Off)" with the
    // input's description.
    QTest::newRow("input 12 off") << 23 << "" << "Light barrier" << "Input 12 (Off) - Light barrier";
}

void tst_aevents_inputs_widget::rowTexts()
{
    QFETCH(int, row);
    QFETCH(QString, eventDescription);
    QFETCH(QString, inputDescription);
    QFETCH(QString, text);
    // Event descriptions are indexed by event code and input descriptions by input index, both
    // filled before the page exists.
    c().eventDescs[size_t(0x1340 + row)] = eventDescription;
    c().inputDescs[size_t(row / 2)] = inputDescription;
    aevents_inputs_widget *p = page();
    QCOMPARE(rowText(p, row), text);
}

void tst_aevents_inputs_widget::descriptionLineOffersTheInputs()
{
    c().inputDescs[0] = QStringLiteral("Door");
    aevents_inputs_widget *p = page();
    // With no event description, the line offers the input's description followed by ": On" for
    // even rows and ": Off" for odd rows.
    QCOMPARE(p->descLine->text(), QStringLiteral("Door: On"));
    p->eventList->setCurrentCell(1, 0);
    QCOMPARE(p->descLine->text(), QStringLiteral("Door: Off"));
    // The offer is not stored: the row still falls back on the input's plain description.
    QCOMPARE(rowText(p, 1), QStringLiteral("Input 1 (Off) - Door"));

    // Confirming the offered text makes it the event's own.
    QTest::keyClick(p->descLine, Qt::Key_Return);
    QCOMPARE(c().eventDescs[0x1341], QStringLiteral("Door: Off"));
    QCOMPARE(rowText(p, 1), QStringLiteral("Input 1 (Off) - Door: Off"));

    // Emptying it falls back on the input's description, then on "no description".
    confirm(p->descLine, QString());
    // An empty confirmation clears the event's own description, and the row falls back on the
    // input's description again.
    QCOMPARE(c().eventDescs[0x1341], QString());
    QCOMPARE(rowText(p, 1), QStringLiteral("Input 1 (Off) - Door"));
    c().inputDescs[0].clear();
    // A lone blank is trimmed to empty, and with the input's description also cleared the row ends
    // at "no description".
    confirm(p->descLine, QStringLiteral(" "));
    QCOMPARE(rowText(p, 1), QStringLiteral("Input 1 (Off) - no description"));
    // After a refresh with nothing stored anywhere, the line offers nothing.
    p->refresh();
    QCOMPARE(p->descLine->text(), QString());

    // An input without a description offers nothing.
    p->eventList->setCurrentCell(2, 0);
    // Row 2 is input index 1, which has no description, so there is nothing to offer.
    QCOMPARE(p->descLine->text(), QString());
}

void tst_aevents_inputs_widget::descriptionsAreStoredTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Only the ends are trimmed, and a tab counts as a blank there.
    QTest::newRow("blanks around") << "  Stage door \t" << "Stage door";
    QTest::newRow("only blanks") << "    " << "";
    QTest::newRow("inner blanks kept") << "a  b" << "a  b";
}

void tst_aevents_inputs_widget::descriptionsAreStoredTrimmed()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    aevents_inputs_widget *p = page();
    // Row 5 is event 0x1345, the stored slot checked below.
    p->eventList->setCurrentCell(5, 0);
    confirm(p->descLine, typed);
    QCOMPARE(c().eventDescs[0x1345], stored);
    // The line shows the trimmed text that was stored, not the text typed.
    QCOMPARE(p->descLine->text(), stored);
    // Showing it again stores nothing new.
    p->refresh();
    QCOMPARE(c().eventDescs[0x1345], stored);
}

void tst_aevents_inputs_widget::longTextsAreElided()
{
    // A hundred W's are far wider than the 360-pixel budget, so row 0 must be cut.
    c().eventDescs[0x1340] = QString(100, QLatin1Char('W'));
    c().eventDescs[0x1341] = QStringLiteral("short");
    aevents_inputs_widget *p = page();
    const QFontMetrics metrics(p->eventList->font());
    const QString elided = rowText(p, 0);
    // U+2026 is the ellipsis: the text is cut at its right end and keeps its start.
    QVERIFY(elided.endsWith(QChar(0x2026)));
    QVERIFY(elided.startsWith(QStringLiteral("Input 1 (On) - W")));
    // 360 pixels is the width that every row text must fit, measured with the list's own font.
    QVERIFY(metrics.horizontalAdvance(elided) <= 360);
    QCOMPARE(rowText(p, 1), QStringLiteral("Input 1 (Off) - short"));

    // A description confirmed on the page is elided the same way.
    p->eventList->setCurrentCell(1, 0);
    confirm(p->descLine, QString(100, QLatin1Char('M')));
    QVERIFY(rowText(p, 1).endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(rowText(p, 1)) <= 360);
}

void tst_aevents_inputs_widget::rowColoursFollowRefresh()
{
    // Only event 0x1343, row 3, has an action, so only that row is tinted.
    c().eventActions.appendAction(0x1343);
    aevents_inputs_widget *p = page();
    // The tint for a row whose event has actions; rows without actions keep the palette's base
    // brush.
    const QColor green(230, 255, 230);
    QCOMPARE(p->eventList->item(3, 0)->background().color(), green);
    QCOMPARE(p->eventList->item(2, 0)->background(), QGuiApplication::palette().base());

    // A change shows at the next refresh, not before.
    c().eventActions.appendAction(0x1342);
    c().eventActions.removeAction(0x1343, 0);
    // Row 2 is still untinted because the page has not read the store again.
    QCOMPARE(p->eventList->item(2, 0)->background(), QGuiApplication::palette().base());
    p->refresh();
    QCOMPARE(p->eventList->item(2, 0)->background().color(), green);
    QCOMPARE(p->eventList->item(3, 0)->background(), QGuiApplication::palette().base());
}

void tst_aevents_inputs_widget::rowChangeShowsTheEvent()
{
    // Event 0x1340 gets one action and 0x1345 gets two, so the action table's row count shows
    // which event is loaded.
    c().eventActions.appendAction(0x1340);
    c().eventActions.appendAction(0x1345);
    c().eventActions.appendAction(0x1345);
    c().eventDescs[0x1345] = QStringLiteral("  Gate  ");
    aevents_inputs_widget *p = page();
    aevents_tableview_widget *table = p->actionEditor->actionTable;
    // Choosing an action shows its target's description.
    c().sceneDescs[0] = QStringLiteral("Opening look");
    table->setCurrentCell(0, 0);
    QCOMPARE(p->targetDescLine->text(), QStringLiteral("Opening look"));

    p->eventList->setCurrentCell(5, 0);
    QCOMPARE(p->currentEvent, 0x1345);
    QCOMPARE(p->actionEditor->eventCode, 0x1345);
    QCOMPARE(table->rowCount(), 2);
    // A row change leaves no action chosen, which is why the target line is empty again.
    QCOMPARE(table->currentRow(), -1);
    QCOMPARE(p->targetDescLine->text(), QString());
    QCOMPARE(p->titleLabel->text(), QStringLiteral("Input 3 (Off)"));
    // The description line shows the stored text trimmed.
    QCOMPARE(p->descLine->text(), QStringLiteral("Gate"));
    QCOMPARE(c().eventDescs[0x1345], QStringLiteral("  Gate  "));  // shown trimmed, stored as it was
}

void tst_aevents_inputs_widget::targetDescription_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // Type 0 takes its description from sceneDescs, indexed by number.
    QTest::newRow("scene") << 0 << 4 << "scene 5";
    QTest::newRow("program") << 1 << 511 << "program 512";
    // Type 3 takes its description from stateDescs, indexed by number.
    QTest::newRow("state") << 3 << 67 << "state I8";
    // A delay number n reads the description of event 0x1000 + n: delay number 2 is event 0x1002.
    QTest::newRow("delay") << 5 << 2 << "delay 3 ends";
    // A sequence number n reads the description of event 0x1200 + n: number 1 is event 0x1201.
    QTest::newRow("sequence") << 6 << 1 << "sequence 2 starts";
    QTest::newRow("mask") << 7 << 255 << "mask 256";
    // Enabling names no object, so its target line is empty.
    QTest::newRow("enabling") << 2 << 0 << "";
    // Number -1, All, and 3072, one past the last scene index 3071, both have no description to
    // show.
    QTest::newRow("all scenes") << 0 << -1 << "";
    QTest::newRow("beyond the scenes") << 0 << 3072 << "";
}

void tst_aevents_inputs_widget::targetDescription()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, text);
    c().sceneDescs[4] = QStringLiteral("scene 5");
    c().programDescs[511] = QStringLiteral("program 512");
    c().stateDescs[67] = QStringLiteral("state I8");
    c().eventDescs[0x1002] = QStringLiteral("delay 3 ends");
    c().eventDescs[0x1201] = QStringLiteral("sequence 2 starts");
    c().maskDescs[255] = QStringLiteral("mask 256");
    aevents_inputs_widget *p = page();
    // Starting from "old" makes the empty cases prove that the line is cleared rather than left as
    // it was.
    p->targetDescLine->setText(QStringLiteral("old"));
    // The signal is emitted directly, as the action table does when its chosen action changes.
    emit p->actionEditor->actionTable->actionChgd(type, number);
    QCOMPARE(p->targetDescLine->text(), text);
}

void tst_aevents_inputs_widget::enablingInputIsReleased_data()
{
    QTest::addColumn<QList<int>>("onTypes");   // action types of event 0x1342 (input 2 On)
    QTest::addColumn<QList<int>>("offTypes");  // of 0x1343
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("enablingAfter");

    // The enabling input is input 2 (index 1).
    QTest::newRow("an enabling action left, not the first") << QList<int>{0, 2} << QList<int>{} << 2 << 7 << 1;
    // An Enabling action on the Off edge 0x1343 also keeps input 2's claim.
    QTest::newRow("on the off edge") << QList<int>{} << QList<int>{2} << 2 << 7 << 1;
    QTest::newRow("none left, from on") << QList<int>{0} << QList<int>{} << 2 << 7 << -1;
    // Leaving row 3, input 2's Off edge, with no Enabling action on either edge releases the
    // claim.
    QTest::newRow("none left, from off") << QList<int>{} << QList<int>{0} << 3 << 0 << -1;
    // Rows 2 and 3 both belong to input 2, so moving between them does not leave the input and
    // releases nothing.
    QTest::newRow("between its own rows") << QList<int>{} << QList<int>{} << 2 << 3 << -1;
    // Leaving another input's row never touches input 2's claim.
    QTest::newRow("from another input") << QList<int>{} << QList<int>{} << 6 << 7 << 1;
}

void tst_aevents_inputs_widget::enablingInputIsReleased()
{
    QFETCH(QList<int>, onTypes);
    QFETCH(QList<int>, offTypes);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, enablingAfter);
    for (int type : onTypes)
        c().eventActions.setType(0x1342, c().eventActions.appendAction(0x1342), type);
    for (int type : offTypes)
        c().eventActions.setType(0x1343, c().eventActions.appendAction(0x1343), type);
    aevents_inputs_widget *p = page();
    p->eventList->setCurrentCell(from, 0);
    // The claim is set after `from` is chosen, so only the change from `from` to `to` can release
    // it.
    c().eventActions.enablingInput = 1;
    p->eventList->setCurrentCell(to, 0);
    QCOMPARE(c().eventActions.enablingInput, enablingAfter);
}

void tst_aevents_inputs_widget::targetLineShowsOverTheEditor()
{
    aevents_inputs_widget *p = page();
    const QPoint inLine = p->targetDescLine->geometry().center();
    // The target line's centre lies inside the action editor's rectangle.
    QVERIFY(p->actionEditor->geometry().contains(inLine));
    QWidget *top = p->childAt(inLine);
    // The widget found at that point must be the line or one of its children, so the line is drawn
    // above the editor.
    QVERIFY(top == p->targetDescLine || p->targetDescLine->isAncestorOf(top));
}

// After a type change the target line shows what the row now targets, as it does when the
// row is chosen again: a state's description for Set status, nothing for Enabling and Save
// show.
void tst_aevents_inputs_widget::targetFollowsTypeChanges()
{
    c().sceneDescs[3071] = QStringLiteral("S3072");
    // Number 4 of each type carries a description, so a kept number shows text that identifies the
    // type.
    c().sceneDescs[4] = QStringLiteral("scene 5");
    c().programDescs[4] = QStringLiteral("program 5");
    c().stateDescs[4] = QStringLiteral("state B1");
    // Index 0 of the states and masks carries a description too, for types that restart at their
    // first object.
    c().stateDescs[0] = QStringLiteral("state A1");
    c().eventDescs[0x1004] = QStringLiteral("delay 5 ends");
    c().eventDescs[0x1204] = QStringLiteral("sequence 5 starts");
    c().maskDescs[4] = QStringLiteral("mask 5");
    c().maskDescs[0] = QStringLiteral("mask 1");
    // Event 0x1342 is row 2 of the event list.
    const int event = 0x1342;  // input 2 On
    aevents_inputs_widget *p = page();
    p->eventList->setCurrentCell(2, 0);
    aevents_tableview_widget *t = p->actionEditor->actionTable;
    QAbstractItemDelegate *delegate = t->itemDelegate();
    event_actions_class &store = c().eventActions;
    const QList<int> types = {ActionScene, ActionProgram,  ActionSequence, ActionDelay,
                              ActionMask,  ActionSetStatus, ActionEnabling, ActionSaveShow};
    QStringList wrong;
    for (int from : types) {
        for (int to : types) {
            if (to == from)
                continue;
            // Each pair is rebuilt from an empty list, so no earlier change leaks into it.
            store.clearList(event);
            // An Enabling row needs input 2 (index 1) to hold the claim; the other types run with
            // nobody holding it.
            store.enablingInput = from == ActionEnabling ? 1 : -1;
            store.appendAction(event);  // Scene 1 Off, row 0
            const int j = store.appendAction(event);
            store.setType(event, j, from);
            // Objectless types store number 0, and the rest store 4 so that the descriptions at
            // index 4 are expected.
            store.setNo(event, j, from == ActionEnabling || from == ActionSaveShow ? 0 : 4);
            store.setOperation(event, j, from == ActionEnabling ? int(OperationOn) : int(OperationOff));
            // The action table is redrawn from the rebuilt store before its cell is edited.
            p->actionEditor->refresh();
            const QModelIndex cell = t->model()->index(1, aevents_tableview_widget::TypeColumn);
            t->setCurrentIndex(cell);
            // The type editor is opened, changed and committed through the delegate, the way the
            // view does it.
            t->edit(cell);
            auto *box = qobject_cast<QComboBox *>(t->indexWidget(cell));
            QVERIFY(box);
            box->setCurrentIndex(box->findData(to));
            emit delegate->commitData(box);
            emit delegate->closeEditor(box);
            QCOMPARE(store.type(event, 1), to);
            const QString afterChange = p->targetDescLine->text();
            // Choosing row 0 and then row 1 again derives the target text from the store alone,
            // which is what the text right after the change is compared with.
            t->setCurrentCell(0, 0);
            t->setCurrentCell(1, 0);
            const QString chosenAgain = p->targetDescLine->text();
            if (afterChange != chosenAgain)
                wrong << QStringLiteral("%1 made %2: \"%3\", chosen again \"%4\"")
                             .arg(aevents_tableview_widget::typeText(from), aevents_tableview_widget::typeText(to),
                                  afterChange, chosenAgain);
            // A type with objects keeps number 4, so it expects the index-4 description of its own
            // store.
            const QString expected = to == ActionScene       ? QStringLiteral("scene 5")
                : to == ActionProgram                          ? QStringLiteral("program 5")
                : to == ActionSetStatus                        ? QStringLiteral("state B1")
                : to == ActionDelay                            ? QStringLiteral("delay 5 ends")
                : to == ActionSequence                         ? QStringLiteral("sequence 5 starts")
                : to == ActionMask                             ? QStringLiteral("mask 5")
                                                               : QString();
            // From Enabling or Save show a type starts at its first object.
            const bool fromNoObject = from == ActionEnabling || from == ActionSaveShow;
            // From an objectless type the number is 0, and only states and masks have an index-0
            // description here; scenes, programs, delays and sequences show nothing.
            const QString first = to == ActionScene ? QString()
                : to == ActionSetStatus            ? QStringLiteral("state A1")
                : to == ActionMask                 ? QStringLiteral("mask 1")
                                                   : QString();
            if (chosenAgain != (fromNoObject ? first : expected))
                wrong << QStringLiteral("%1 made %2 shows \"%3\"")
                             .arg(aevents_tableview_widget::typeText(from), aevents_tableview_widget::typeText(to),
                                  chosenAgain);
        }
    }
    // All mismatches are collected first, so a single run reports every failing pair.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_aevents_inputs_widget)
#include "tst_aevents_inputs_widget.moc"
