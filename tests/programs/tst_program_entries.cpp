// The program page's "Test entries" tab: adding, removing and editing extra entries, what
// their rows show, and that the program store writes what the rows promise.

#include "link/kd620_controller_class.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "programs/aprogram_entry_delegate.h"
#include "programs/aprogram_settings_widget.h"
#include "tests/support/built_translation.h"
#include "tests/support/page_fixture.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

using row_texts = QStringList;

} // namespace

// Test class for the "Test entries" tab: each test starts from a fresh fixture whose image allows
// 512 ordinary programs, builds the page with makePage, then drives the page's buttons and views
// and checks the entry list, the page's rows and what the program store writes into the image.
class tst_program_entries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addWithoutQuestion_data();
    void addWithoutQuestion();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void holeCycle();
    void removingTheLastEntry();
    void removeWithoutRowAndRemoveAll();
    void addRefusedWhenEveryProgramIsTaken();
    void rowsAndWhatTheStoreWrites_data();
    void rowsAndWhatTheStoreWrites();
    void editingAnEntry();
    void oneFormPerColumnTranslated_data();
    void oneFormPerColumnTranslated();
    void descriptions();

private:
    // Builds the page on the fixture's controller and tab page; by default it shows the entries
    // tab and makes it current, so that tab's buttons and table are the ones in view.
    void makePage(bool entriesTabShown = true);
    kd620_controller_class &c() { return *f->controller; }
    // The controller's own entry list, which the page and the program store both read and change;
    // tests append to it directly to set up states the buttons cannot reach.
    QList<extra_entry_class *> &entries() { return c().extraEntries; }
    // Returns the display text of each entry column in row r, so a whole row can be compared with
    // one QCOMPARE.
    row_texts row(int r) const
    {
        row_texts texts;
        for (int col = 0; col < aprogram_settings_widget::EntryColumnCount; ++col)
            texts << page->entriesModel->index(r, col).data().toString();
        return texts;
    }
    void add() { page->addEntryButton->click(); }
    // Makes row r current through column 0; remove and the description line act on the current
    // row.
    void selectEntry(int r) { page->entriesView->setCurrentIndex(page->entriesModel->index(r, 0)); }
    // Packs the store into the image and rebuilds it, as a save and a reopen do.
    void commitAndRebuild()
    {
        // Both calls return 0 on success, so a failed pack or rebuild stops the test here.
        QCOMPARE(c().programList.commitToImage(c().confData, entries()), 0);
        QCOMPARE(c().programList.rebuildFromImage(c().confData, entries()), 0);
    }
    // Reads a program slot's step count straight from the image bytes, which is what the store
    // actually wrote, not what the page shows.
    u16 slotStepCount(int program) const
    {
        return readU16(f->image(), image_layout::programStepCount(u32(program)));
    }

    // Owned here, so init() replaces the whole fixture and no state carries over between tests.
    std::unique_ptr<page_fixture> f;
    aprogram_settings_widget *page = nullptr;
};

void tst_program_entries::init()
{
    // A new fixture for each test; cleanup() hands it to tearDown, which reports anything left
    // wrong.
    f = std::make_unique<page_fixture>();
    // Extra entries on, as the main window's box does.
    writeU16(f->image(), image_layout::OrdinaryProgramCount, 512);
    // Reset so a test that never calls makePage cannot reach a page from an earlier test.
    page = nullptr;
}

void tst_program_entries::cleanup()
{
    // tearDown returns one message per problem it finds; an empty list means the fixture closed as
    // expected.
    const QStringList problems = page_fixture::tearDown(f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void tst_program_entries::makePage(bool entriesTabShown)
{
    // The page gets the controller and the fixture's tab page as parent; it is not deleted here.
    page = new aprogram_settings_widget(f->controller.get(), f->tabPage.get());
    if (entriesTabShown) {
        page->showEntriesTab(true);
        page->programTabs->setCurrentIndex(aprogram_settings_widget::EntriesTab);
    }
}

void tst_program_entries::addWithoutQuestion_data()
{
    QTest::addColumn<int>("firstProgramSteps");
    QTest::addColumn<row_texts>("texts");
    // Program 1 (source 0) has 3 steps, so start 1 is valid: the row shows the source as "Program
    // 1", start 1 as "Step 2" and slot 511 as "512", all 1-based.
    QTest::newRow("program 1 long enough") << 3 << row_texts{"Program 1", "Step 2", "512"};
    // With fewer than 2 steps there is no step after the first, so the row shows "Program too
    // short" and no program number.
    QTest::newRow("program 1 of one step") << 1 << row_texts{"Program 1", "Program too short", "---"};
    QTest::newRow("program 1 empty") << 0 << row_texts{"Program 1", "Program too short", "---"};
}

void tst_program_entries::addWithoutQuestion()
{
    QFETCH(int, firstProgramSteps);
    QFETCH(row_texts, texts);
    // Program indices are 0-based here; index 0 is "Program 1" on the page.
    c().programList.setStepCount(0u, firstProgramSteps);
    makePage();
    QCOMPARE(page->entriesView->horizontalHeader()->count(), 3);
    QCOMPARE(page->entriesModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Start Program"));
    QCOMPARE(page->entriesModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("From step"));
    QCOMPARE(page->entriesModel->headerData(2, Qt::Horizontal).toString(), QStringLiteral("As program"));

    // The first add never asks a question: the highest slot, 511, is taken and the entry starts at
    // step 2 of program 1.
    add();
    QVERIFY(f->ui.messages.isEmpty());
    QCOMPARE(entries().size(), 1);
    QCOMPARE(entries()[0]->source, u16(0));
    QCOMPARE(entries()[0]->start, u16(1));
    QCOMPARE(entries()[0]->asProgram, u16(511));
    QCOMPARE(page->entriesModel->rowCount(), 1);
    QCOMPARE(row(0), texts);
    // Each entry takes one slot from the top, so 512 ordinary programs become 511 and the program
    // table shrinks with it.
    QCOMPARE(page->ordinaryPrograms, 511);
    QCOMPARE(page->programTable->rowCount(), 511);
}

void tst_program_entries::overwriteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("added");
    QTest::newRow("no") << 0 << false;
    QTest::newRow("yes, I do") << 1 << true;
}

void tst_program_entries::overwriteQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, added);
    // Program 511 (index 510) has steps, so the second add, which would take slot 510, must ask
    // before covering it.
    c().programList.setStepCount(0u, 4);
    c().programList.setStepCount(510u, 2);  // program 511
    makePage();
    add();
    // Program 511 is the last ordinary one, and it is the one shown.
    page->programTable->setCurrentCell(510, 0);
    QCOMPARE(page->currentProgram, 510);

    // The fixture's ui answers the next question with this button index instead of showing a
    // dialog.
    f->ui.answers << answer;
    add();
    QCOMPARE(f->ui.messages.size(), 1);
    const message_request &question = f->ui.messages[0];
    QCOMPARE(question.title, QStringLiteral("Program exists!"));
    QCOMPARE(question.text, QStringLiteral("Do you want to overwrite program No. 511?"));
    QCOMPARE(question.icon, message_icon::Question);
    QCOMPARE(question.customButtons.size(), 2);
    QCOMPARE(question.customButtons[0].text, QStringLiteral("No"));
    QCOMPARE(question.customButtons[1].text, QStringLiteral("Yes, I do!"));
    // "No" is the default button and Escape has no button, so closing the question without a
    // choice cannot overwrite the program.
    QCOMPARE(question.defaultCustomButton, 0);
    QVERIFY(question.noEscapeButton);
    QCOMPARE(question.parentWidget.data(), static_cast<QObject *>(page));

    QCOMPARE(entries().size(), added ? 2 : 1);
    QCOMPARE(page->entriesModel->rowCount(), added ? 2 : 1);
    QCOMPARE(page->programTable->rowCount(), added ? 510 : 511);
    // When the entry takes slot 510 the shown program 511 stops being ordinary, so the current
    // program moves down to index 509.
    QCOMPARE(page->currentProgram, added ? 509 : 510);
    QCOMPARE(page->programTable->currentRow(), added ? 509 : 510);
    if (added)
        QCOMPARE(row(1), (row_texts{"Program 1", "Step 2", "511"}));
    // The program's steps stay in the store, hidden while the entry holds its slot.
    QCOMPARE(c().programList.stepCount(510), 2);
}

void tst_program_entries::holeCycle()
{
    c().programList.setStepCount(0u, 3);
    makePage();
    // Three adds take slots 511, 510 and 509 in that order, leaving 509 ordinary programs.
    add();
    add();
    add();
    QCOMPARE(page->programTable->rowCount(), 509);

    // Removing an entry that is not the last leaves a hole in its place, so the entries after it
    // keep their slots and the program table does not grow.
    selectEntry(1);
    page->removeEntryButton->click();
    QCOMPARE(entries().size(), 3);
    QVERIFY(entries()[1]->isHole());
    QCOMPARE(row(0), (row_texts{"Program 1", "Step 2", "512"}));
    QCOMPARE(row(1), (row_texts{"Not defined", "---", "---"}));
    QCOMPARE(row(2), (row_texts{"Program 1", "Step 2", "510"}));
    QCOMPARE(page->programTable->rowCount(), 509);

    // Saved and opened again right away: the middle hole stays a hole.
    commitAndRebuild();
    // A hole's slot is written with 0 steps, which is how the rebuild can see it again as a hole.
    QCOMPARE(slotStepCount(510), u16(0));
    page->refresh();
    QCOMPARE(entries().size(), 3);
    QVERIFY(entries()[1]->isHole());
    QCOMPARE(row(1), (row_texts{"Not defined", "---", "---"}));
    QCOMPARE(page->programTable->rowCount(), 509);

    // "Add" fills it again, without a question even though program 511 has steps.
    c().programList.setStepCount(510u, 5);
    // Holes are filled before any new slot is taken; the hole's slot 510 already belongs to the
    // entries, so no overwrite question is asked.
    add();
    QVERIFY(f->ui.messages.isEmpty());
    QCOMPARE(entries().size(), 3);
    QCOMPARE(entries()[1]->source, u16(0));
    QCOMPARE(entries()[1]->start, u16(1));
    QCOMPARE(entries()[1]->asProgram, u16(510));
    QCOMPARE(row(1), (row_texts{"Program 1", "Step 2", "511"}));
    QCOMPARE(page->programTable->rowCount(), 509);
}

// Removing the last entry shortens the list and gives its slot back to the ordinary programs.
void tst_program_entries::removingTheLastEntry()
{
    c().programList.setStepCount(0u, 3);
    makePage();
    add();
    add();
    add();
    selectEntry(2);
    page->removeEntryButton->click();
    QCOMPARE(entries().size(), 2);
    QCOMPARE(page->entriesModel->rowCount(), 2);
    // Entries now hold slots 511 and 510, so 510 ordinary programs remain.
    QCOMPARE(page->programTable->rowCount(), 510);

    // A hole that becomes the last entry stays until it is removed itself; a save and
    // reopen drops it.
    selectEntry(0);
    page->removeEntryButton->click();
    // After entry 0 became a hole, entry 1 is the last; removing it leaves the list as one hole.
    selectEntry(1);
    page->removeEntryButton->click();
    QCOMPARE(entries().size(), 1);
    QVERIFY(entries()[0]->isHole());
    commitAndRebuild();
    // The rebuild drops holes at the end of the list, so the lone hole disappears and all 512
    // slots are ordinary again.
    QCOMPARE(entries().size(), 0);
    page->refresh();
    QCOMPARE(page->entriesModel->rowCount(), 0);
    QCOMPARE(page->programTable->rowCount(), 512);
}

void tst_program_entries::removeWithoutRowAndRemoveAll()
{
    makePage();
    add();
    add();
    // With no current row, Remove does nothing.
    page->entriesView->setCurrentIndex(QModelIndex());
    page->removeEntryButton->click();
    QCOMPARE(entries().size(), 2);

    // Remove all asks nothing and gives every slot back.
    page->removeAllButton->click();
    QVERIFY(f->ui.messages.isEmpty());
    QCOMPARE(entries().size(), 0);
    QCOMPARE(page->entriesModel->rowCount(), 0);
    QCOMPARE(page->programTable->rowCount(), 512);
}

void tst_program_entries::addRefusedWhenEveryProgramIsTaken()
{
    // Slots 511 down to 1 are taken, all sourcing program 1 from step 2, so only slot 0 stays
    // ordinary.
    for (int k = 0; k < 511; ++k)
        entries() << new extra_entry_class{0, 1, u16(511 - k)};
    makePage();
    QCOMPARE(page->programTable->rowCount(), 1);

    // With one ordinary program left, add is refused with an information message and nothing
    // changes.
    add();
    QCOMPARE(f->ui.messageTitles(), QStringList({"Unrealisable action!"}));
    QCOMPARE(f->ui.messages[0].text, QStringLiteral("Program number limit exceeded!"));
    QCOMPARE(f->ui.messages[0].icon, message_icon::Information);
    QCOMPARE(f->ui.messages[0].parentWidget.data(), static_cast<QObject *>(page));
    QCOMPARE(entries().size(), 511);
    QCOMPARE(page->ordinaryPrograms, 1);
    QCOMPARE(page->programTable->rowCount(), 1);
    QCOMPARE(page->currentProgram, 0);
    // The store still fits them all in the image.
    QCOMPARE(c().programList.commitToImage(c().confData, entries()), 0);
    // The store writes the ordinary count that remains after the entries take their slots: 512
    // minus 511 gives 1.
    QCOMPARE(readU16(f->image(), image_layout::OrdinaryProgramCount), u16(1));

    // A hole among them is filled as usual.
    f->ui.clear();
    // Hole is the source value that marks an entry as a hole; add fills that entry in place
    // instead of needing a free slot.
    entries()[300]->source = extra_entry_class::Hole;
    add();
    QVERIFY(f->ui.messages.isEmpty());
    QCOMPARE(entries()[300]->source, u16(0));
    QCOMPARE(entries().size(), 511);
}

void tst_program_entries::rowsAndWhatTheStoreWrites_data()
{
    QTest::addColumn<int>("sourceSteps");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("start");
    QTest::addColumn<row_texts>("texts");
    QTest::addColumn<int>("slotSteps");  // of program 511, written by the store

    // Program 3 (source 2) has 5 steps; starting at index 1 leaves 5 - 1 = 4 steps for slot 510.
    QTest::newRow("second step") << 5 << 2 << 1 << row_texts{"Program 3", "Step 2", "511"} << 4;
    QTest::newRow("last step") << 5 << 2 << 4 << row_texts{"Program 3", "Step 5", "511"} << 1;
    // Start must be below the source's step count: start 5 of 5 steps is invalid and the slot gets
    // 0 steps.
    QTest::newRow("past the end") << 5 << 2 << 5 << row_texts{"Program 3", "Invalid step", "---"} << 0;
    // Start 0 is invalid too, since an entry never begins at a program's first step.
    QTest::newRow("first step") << 5 << 2 << 0 << row_texts{"Program 3", "Invalid step", "---"} << 0;
    QTest::newRow("far past the end") << 5 << 2 << 0xFFFE << row_texts{"Program 3", "Invalid step", "---"} << 0;
    QTest::newRow("one step") << 1 << 2 << 1 << row_texts{"Program 3", "Program too short", "---"} << 0;
    QTest::newRow("no steps") << 0 << 2 << 1 << row_texts{"Program 3", "Program too short", "---"} << 0;
    // 0xFFFF is the hole value; the row shows "Not defined" and the slot gets no steps.
    QTest::newRow("hole") << 5 << 0xFFFF << 1 << row_texts{"Not defined", "---", "---"} << 0;
    // Program 512 is the first entry's slot: no ordinary program, whatever the store holds.
    QTest::newRow("source is an entry") << 5 << 511 << 1 << row_texts{"Program 512", "Program too short", "---"} << 0;
}

// Entry 0 always takes slot 511 from program 1; entry 1, the case under test, takes slot 510.
void tst_program_entries::rowsAndWhatTheStoreWrites()
{
    QFETCH(int, sourceSteps);
    QFETCH(int, source);
    QFETCH(int, start);
    QFETCH(row_texts, texts);
    QFETCH(int, slotSteps);
    c().programList.setStepCount(2u, 5);
    c().programList.setStepCount(0u, 3);
    entries() << new extra_entry_class{0, 1, 511} << new extra_entry_class{u16(source), u16(start), 510};
    // Hole and out-of-range sources have no ordinary program of their own, so the case's step
    // count goes to program 3 instead; source 511 is below 512 and gets it in its own slot.
    c().programList.setStepCount(u32(source < 512 ? source : 2), sourceSteps);
    makePage();
    QCOMPARE(row(0), (row_texts{"Program 1", "Step 2", "512"}));
    QCOMPARE(row(1), texts);

    QCOMPARE(c().programList.commitToImage(c().confData, entries()), 0);
    QCOMPARE(slotStepCount(510), u16(slotSteps));
    // Slot 511 gets program 1's 3 steps less its start 1, so 2, even when row "source is an entry"
    // wrote 5 into that slot before the commit.
    QCOMPARE(slotStepCount(511), u16(2));
    const u32 firstStep = readU32(f->image(), image_layout::programFirstStep(510));
    // A valid entry's first step is its source's first step plus 8 per skipped step, for example
    // start 1 adds 8; an empty slot gets 0xFFFFFFFF.
    if (slotSteps)
        QCOMPARE(firstStep, readU32(f->image(), image_layout::programFirstStep(2)) + 8 * u32(start));
    else
        QCOMPARE(firstStep, 0xFFFFFFFFu);
}

void tst_program_entries::editingAnEntry()
{
    c().programList.setStepCount(0u, 3);
    c().programList.setStepCount(6u, 9);
    // Program 7 (index 6) has 9 steps and a description, for checking the source editor and the
    // description line.
    c().programDescs[6] = QStringLiteral("finale");
    makePage();
    add();
    add();
    // The view opens editors only on a shown window, so the tab page must be exposed before
    // editing.
    f->tabPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->tabPage.get()));

    // Closed editors are deleted later: gone before the next is looked for.
    auto flush = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    // The view commits an edit ended with Return once the editor has seen the key.
    auto commit = [flush](QSpinBox *spin) {
        QTest::keyClick(spin, Qt::Key_Return);
        QCoreApplication::processEvents();
        flush();
    };
    // Opens the editor for one cell and returns the spin box that the delegate created in the
    // viewport, or null if that column has no editor.
    auto editCell = [this, flush](int r, int column) -> QSpinBox * {
        flush();
        const QModelIndex index = page->entriesModel->index(r, column);
        page->entriesView->setCurrentIndex(index);
        page->entriesView->edit(index);
        return page->entriesView->viewport()->findChild<QSpinBox *>();
    };

    // The source: any ordinary program, and the description line follows the choice.
    QSpinBox *spin = editCell(1, aprogram_settings_widget::EntrySourceColumn);
    QVERIFY(spin);
    QCOMPARE(spin->prefix(), QStringLiteral("Program "));
    QCOMPARE(spin->minimum(), 1);
    // Two adds leave 510 ordinary programs, so the source editor ranges over programs 1 to 510.
    QCOMPARE(spin->maximum(), 510);
    QCOMPARE(spin->value(), 1);
    spin->setValue(7);
    QCOMPARE(page->programDescEdit->text(), QStringLiteral("finale"));
    QVERIFY(page->programDescEdit->isReadOnly());
    commit(spin);
    // The editor shows 1-based numbers and stores 0-based ones: "Program 7" becomes source 6.
    QCOMPARE(entries()[1]->source, u16(6));
    QCOMPARE(row(1), (row_texts{"Program 7", "Step 2", "511"}));

    // The start: any step of the source but the first.
    spin = editCell(1, aprogram_settings_widget::EntryStepColumn);
    QVERIFY(spin);
    QCOMPARE(spin->prefix(), QStringLiteral("Step "));
    // The step editor ranges from step 2 to the source's step count, 9 here.
    QCOMPARE(spin->minimum(), 2);
    QCOMPARE(spin->maximum(), 9);
    QCOMPARE(spin->value(), 2);
    spin->setValue(9);
    commit(spin);
    // Step 9 is stored as start 8.
    QCOMPARE(entries()[1]->start, u16(8));
    QCOMPARE(row(1), (row_texts{"Program 7", "Step 9", "511"}));

    // The source loses steps: the start is no longer one of them. Its editor shows it as
    // stored, and Return leaves it so.
    c().programList.setStepCount(6u, 8);
    page->refresh();
    QCOMPARE(row(1), (row_texts{"Program 7", "Invalid step", "---"}));
    spin = editCell(1, aprogram_settings_widget::EntryStepColumn);
    QVERIFY(spin);
    QCOMPARE(spin->text(), QStringLiteral("Step 9"));
    commit(spin);
    // An untouched editor writes back the stored start even though it is out of range now.
    QCOMPARE(entries()[1]->start, u16(8));
    spin = editCell(1, aprogram_settings_widget::EntryStepColumn);
    // One step down from "Step 9" gives step 8, start 7, which the 8-step source has again.
    QTest::keyClick(spin, Qt::Key_Down);
    commit(spin);
    QCOMPARE(entries()[1]->start, u16(7));
    QCOMPARE(row(1), (row_texts{"Program 7", "Step 8", "511"}));

    // A source the ordinary programs no longer reach (an entry added since takes its slot):
    // its editor shows it as stored, Return leaves it so, a step goes on from it.
    entries()[1]->source = 509;
    add();
    // The third add takes slot 509, which is the source's own slot, so program 510 is no longer
    // ordinary.
    QCOMPARE(page->ordinaryPrograms, 509);
    QCOMPARE(row(1), (row_texts{"Program 510", "Program too short", "---"}));
    spin = editCell(1, aprogram_settings_widget::EntrySourceColumn);
    QVERIFY(spin);
    QCOMPARE(spin->text(), QStringLiteral("Program 510"));
    commit(spin);
    QCOMPARE(entries()[1]->source, u16(509));
    QCOMPARE(row(1), (row_texts{"Program 510", "Program too short", "---"}));
    spin = editCell(1, aprogram_settings_widget::EntrySourceColumn);
    // From an out-of-range value one step down enters the range at program 509.
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(spin->text(), QStringLiteral("Program 509"));
    // Escape discards the edit, so the stored source stays 509.
    QTest::keyClick(spin, Qt::Key_Escape);
    QCOMPARE(entries()[1]->source, u16(509));

    // A source too short offers only step 2; the program column has no editor.
    spin = editCell(0, aprogram_settings_widget::EntryStepColumn);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), 2);
    QCOMPARE(spin->maximum(), 3);
    QTest::keyClick(spin, Qt::Key_Escape);
    c().programList.setStepCount(0u, 1);
    spin = editCell(0, aprogram_settings_widget::EntryStepColumn);
    QVERIFY(spin);
    // With 1 step the maximum is still 2, so the editor always has step 2 to offer.
    QCOMPARE(spin->maximum(), 2);
    QTest::keyClick(spin, Qt::Key_Escape);
    flush();
    // The program column has no editor, so no spin box appears in the viewport.
    page->entriesView->edit(page->entriesModel->index(0, aprogram_settings_widget::EntryProgramColumn));
    QVERIFY(!page->entriesView->viewport()->findChild<QSpinBox *>());
}

void tst_program_entries::oneFormPerColumnTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sourceHeader");
    QTest::addColumn<QString>("program");  // the word before a program's number
    QTest::addColumn<QString>("stepHeader");
    QTest::addColumn<QString>("step");
    QTest::newRow("en") << "en" << "Start Program" << "Program" << "From step" << "Step";
    // In Polish the source header and the word before a program number are the same, so both
    // checks read "Program".
    QTest::newRow("pl") << "pl" << "Program" << "Program" << "Od kroku" << "Krok";
    QTest::newRow("de") << "de" << "Programm" << "Programm" << "Ab Schritt" << "Schritt";
}

// In the user's language a column names a program or a step one way: in its title, in the
// rows the page writes, in the editor and in the cell the editor leaves.
void tst_program_entries::oneFormPerColumnTranslated()
{
    QFETCH(QString, code);
    QFETCH(QString, sourceHeader);
    QFETCH(QString, program);
    QFETCH(QString, stepHeader);
    QFETCH(QString, step);
    const built_translation language(code);
    QVERIFY(language.loaded());
    c().programList.setStepCount(0u, 3);
    c().programList.setStepCount(3u, 5);
    makePage();
    add();
    f->tabPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->tabPage.get()));
    QCOMPARE(page->entriesModel->headerData(0, Qt::Horizontal).toString(), sourceHeader);
    QCOMPARE(page->entriesModel->headerData(1, Qt::Horizontal).toString(), stepHeader);
    QCOMPARE(row(0).mid(0, 2), (row_texts{program + " 1", step + " 2"}));

    // Each editor reads as its cell, before and after the value is stored.
    auto edit = [this](int column, int value) {
        // Deletes the last closed editor first, or findChild could return it instead of the new
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QModelIndex index = page->entriesModel->index(0, column);
        page->entriesView->setCurrentIndex(index);
        page->entriesView->edit(index);
        auto *spin = page->entriesView->viewport()->findChild<QSpinBox *>();
        // A column without an editor yields an empty list, which fails the comparison below.
        if (!spin)
            return QStringList();
        const QString before = spin->text();
        spin->setValue(value);
        const QString chosen = spin->text();
        // Return commits the value; processEvents lets the view write it to the model before the
        // row is read.
        QTest::keyClick(spin, Qt::Key_Return);
        QCoreApplication::processEvents();
        return QStringList{before, chosen};
    };
    QCOMPARE(edit(aprogram_settings_widget::EntrySourceColumn, 4), QStringList({program + " 1", program + " 4"}));
    QCOMPARE(row(0).mid(0, 2), (row_texts{program + " 4", step + " 2"}));
    QCOMPARE(edit(aprogram_settings_widget::EntryStepColumn, 3), QStringList({step + " 2", step + " 3"}));
    QCOMPARE(row(0).mid(0, 2), (row_texts{program + " 4", step + " 3"}));
}

void tst_program_entries::descriptions()
{
    c().programList.setStepCount(0u, 3);
    c().programList.setStepCount(2u, 3);
    c().programDescs[0] = QStringLiteral("opening");
    c().programDescs[2] = QStringLiteral("interval");
    makePage();
    add();
    add();
    add();
    // Entry 2 now sources program 3, whose description is "interval", while entry 0 still sources
    // program 1 with "opening".
    entries()[2]->source = 2;
    page->refresh();
    // After refresh no entry row is current, so the description line is empty.
    QCOMPARE(page->programDescEdit->text(), QString());
    selectEntry(2);
    QCOMPARE(page->programDescEdit->text(), QStringLiteral("interval"));
    QVERIFY(page->programDescEdit->isReadOnly());
    selectEntry(0);
    QCOMPARE(page->programDescEdit->text(), QStringLiteral("opening"));
    // Removing the current entry 0 makes it a hole, and a hole has no source and so no
    // description.
    page->removeEntryButton->click();  // a hole
    QCOMPARE(page->programDescEdit->text(), QString());
    // The value 3 shows the description stored at index 2, the same as the source editor's
    // "Program 3".
    page->showEntryDesc(3);
    QCOMPARE(page->programDescEdit->text(), QStringLiteral("interval"));
    // 513 is past every program, so the line is cleared.
    page->showEntryDesc(513);
    QCOMPARE(page->programDescEdit->text(), QString());
    // Leaving the line writes no description into any program.
    emit page->programDescEdit->editingFinished();
    QCOMPARE(c().programDescs[0], QStringLiteral("opening"));
    QCOMPARE(c().programDescs[2], QStringLiteral("interval"));
}

// Runs the test class in its own application, which the widget tests need.
QTEST_MAIN(tst_program_entries)
#include "tst_program_entries.moc"
