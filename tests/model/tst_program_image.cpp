/*
 * Tests how program_list_class writes its programs into a controller configuration image with
 * commitToImage and reads them back with rebuildFromImage, by checking raw table words at fixed
 * offsets. The helpers above the test class read one table entry each, build stores of
 * heap-allocated programs and steps, and compare a rebuilt store with an expected program_shape.
 * Each test starts from the bytes of a default controller_configuration_class and may plant table
 * words by hand. It then commits, rebuilds or does both in turn, passing an entry_list that the
 * store reads on commit and refills on rebuild. Message boxes the store raises are collected by a
 * scripted_interaction, so tests can count and inspect them.
 */
#include "model/controller_configuration_class.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/program_list_class.h"
#include "tests/support/scripted_interaction.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

using namespace image_layout;

namespace {

// Offsets and words written out here from the image layout rather than taken from the
// code under test.
constexpr u32 FirstStepTable = 0x196000;
constexpr u32 CountTable = 0x196800;
constexpr u32 ChainTable = 0x196C00;
constexpr u32 RecurrenceTable = 0x197000;
constexpr u32 StepEventTable = 0x197400;
constexpr u32 ExtraTable = 0x19B400;
constexpr u32 BreakTable = 0x19BC00;
// Each step slot is an 8-byte record of four 16-bit words; 8192 slots x 8 bytes = 0x10000 bytes,
// which is why the step table is taken to end at StepTable + 0x10000 below.
constexpr u32 StepTable = 0x1A0000;
// A single 16-bit word, not a table: how many program numbers from 0 up are ordinary, the rest
// being extra entries; 0xFFFF and any value above 512 leave all 512 ordinary, as the rebuild tests
// show.
constexpr u32 OrdinaryCountWord = 0x4878;
// The address the first-step table stores for slot 0; slot n is SlotBase + 8 * n, and 0xFFFFFFFF
// marks a program with no steps.
constexpr u32 SlotBase = 0x621A0000;

// Each helper reads entry p of one table: 4-byte entries sit at table + 4 * p, 2-byte entries at
// table + 2 * p.
u32 firstStep(const std::vector<u8> &im, u32 p) { return readU32(im.data(), FirstStepTable + 4 * p); }
u16 countOf(const std::vector<u8> &im, u32 p) { return readU16(im.data(), CountTable + 2 * p); }
u16 recurrencesOf(const std::vector<u8> &im, u32 p) { return readU16(im.data(), RecurrenceTable + 2 * p); }
u16 chainOf(const std::vector<u8> &im, u32 p) { return readU16(im.data(), ChainTable + 2 * p); }
u32 extraWord(const std::vector<u8> &im, u32 p) { return readU32(im.data(), ExtraTable + 4 * p); }
u16 ordinaryCountWord(const std::vector<u8> &im) { return readU16(im.data(), OrdinaryCountWord); }
// Word 0 is the scene, 1 the fade-up, 2 the duration and 3 the end word, as the tests read them;
// slot 2, word 3 lies at StepTable + 16 + 6.
u16 stepWord(const std::vector<u8> &im, u32 slot, int word) { return readU16(im.data(), StepTable + 8 * slot + 2 * word); }
// Step events live in their own table, one word per slot, not inside the four-word record.
u16 stepEventOf(const std::vector<u8> &im, u32 slot) { return readU16(im.data(), StepEventTable + 2 * slot); }

// Gathers all four words of one slot so a whole record compares in one QCOMPARE; in the empty
// image a slot no program wrote reads {0xFFFF, 0, 10, 0}.
QList<u16> record(const std::vector<u8> &im, u32 slot)
{
    return {stepWord(im, slot, 0), stepWord(im, slot, 1), stepWord(im, slot, 2), stepWord(im, slot, 3)};
}

std::vector<u8> emptyImage()
{
    // A default-constructed configuration supplies the cleared image; its first ImageSize bytes
    // are copied so each test works on its own buffer.
    const controller_configuration_class empty;
    return std::vector<u8>(empty.confData, empty.confData + ImageSize);
}

// The program tables and the ordinary program count: everything the store writes.
QByteArray programTables(const std::vector<u8> &im)
{
    // Spans from the first-step table to the end of the 8192-slot step table, taking in every
    // table between them, chain, extra and break tables included.
    QByteArray tables(reinterpret_cast<const char *>(im.data()) + FirstStepTable, int(StepTable + 0x10000 - FirstStepTable));
    // The count word lies outside that span, so it is appended for the comparisons to see it too.
    tables.append(reinterpret_cast<const char *>(im.data()) + OrdinaryCountWord, 2);
    return tables;
}

// The event defaults to 0xFFFF, which the tests treat as a step with no event; infinite is stored
// as 1 or 0.
program_step_class makeStep(u16 scene, QTime fadeUp, QTime duration, QTime fadeDown, u16 event = 0xFFFF,
                            bool infinite = false)
{
    program_step_class s;
    s.scene = scene;
    s.fadeUp = fadeUp;
    s.duration = duration;
    s.fadeDown = fadeDown;
    s.event = event;
    s.infinite = infinite ? 1 : 0;
    return s;
}

// An input or expected program: number, recurrences and steps in order; it is also the element
// type of data-driven rows, hence the metatype declaration after the namespace.
struct program_shape {
    int number = 0;
    u16 recurrences = 1;
    QList<program_step_class> steps;
};

void addProgram(program_list_class &store, const program_shape &shape)
{
    // The program and a heap copy of each step are handed to the store in shape's order.
    auto *p = new program_class(shape.number);
    p->recurrences = shape.recurrences;
    for (const program_step_class &s : shape.steps)
        p->appendStep(new program_step_class(s));
    store.append(p);
}

// A program of n default-looking steps with distinct scenes.
void addProgramOfSteps(program_list_class &store, int number, int n, u16 firstScene = 0)
{
    auto *p = new program_class(number);
    // Scenes wrap at SceneCount, so 1000 steps starting at 0 still get valid scene numbers; each
    // step has a 1 s duration and no fades.
    for (int j = 0; j < n; ++j)
        p->appendStep(new program_step_class(makeStep(u16((firstScene + j) % SceneCount), QTime(0, 0),
                                                      QTime(0, 0, 1), QTime(0, 0))));
    store.append(p);
}

// Fails the test unless both steps hold the same fields.
bool sameStep(const program_step_class &a, const program_step_class &b)
{
    // Checks the same six fields describe prints, so a failure message shows whichever one
    // differs.
    return a.scene == b.scene && a.infinite == b.infinite && a.event == b.event && a.fadeUp == b.fadeUp
        && a.duration == b.duration && a.fadeDown == b.fadeDown;
}

QString describe(const program_step_class &s)
{
    // The event is printed in hex to match the 0x400-style values in the tests, and times to the
    // millisecond so truncation to tenths is visible.
    return QString("{scene %1 inf %2 event %3 up %4 dur %5 down %6}")
        .arg(s.scene).arg(s.infinite).arg(s.event, 0, 16)
        .arg(s.fadeUp.toString("hh:mm:ss.zzz"), s.duration.toString("hh:mm:ss.zzz"), s.fadeDown.toString("hh:mm:ss.zzz"));
}

void compareProgram(const program_list_class &store, const program_shape &shape)
{
    // find gives null for an absent number; the QVERIFY2 then returns from this helper before p is
    // used, leaving the test marked failed.
    const program_class *p = store.find(shape.number);
    QVERIFY2(p, qPrintable(QString("program %1 missing").arg(shape.number)));
    QCOMPARE(int(p->recurrences), int(shape.recurrences));
    // The step count is checked before the loop, so stepAt(j) is never asked for a step the
    // program lacks.
    QCOMPARE(p->stepCount(), shape.steps.size());
    for (int j = 0; j < shape.steps.size(); ++j)
        QVERIFY2(sameStep(*p->stepAt(j), shape.steps.at(j)),
                 qPrintable(QString("program %1 step %2: %3, expected %4")
                                .arg(shape.number).arg(j).arg(describe(*p->stepAt(j)), describe(shape.steps.at(j)))));
}

// As the twoExtraEntries test shows, an entry publishes the source program's steps from index
// start on under number asProgram; source 3 at slots 2-6 with start 2 gives 3 steps from slot 4.
extra_entry_class *entry(u16 source, u16 start, u16 asProgram)
{
    auto *e = new extra_entry_class;
    e->source = source;
    e->start = start;
    e->asProgram = asProgram;
    return e;
}

// Owns a list of extra entries the way the controller does.
struct entry_list {
    // rebuildFromImage refills this list, and the destructor deletes whatever it holds when the
    // test ends.
    QList<extra_entry_class *> list;
    ~entry_list() { qDeleteAll(list); }
};

const QTime zero(0, 0);
// What a step before the last reads as: its end word is the marker 0xFFFF, no fade-down.
const QTime rebuiltMoreStepsFadeDown = zero;

} // namespace

// Lets QList<program_shape> serve as a QTest data column and be read with QFETCH in roundTrip.
Q_DECLARE_METATYPE(QList<program_shape>)

class tst_program_image : public QObject
{
    Q_OBJECT

private slots:
    // Committing an empty store resets all 512 programs to the empty form the default image
    // already has, so the image ends byte-equal to the untouched copy.
    void emptyStoreWritesEmptyPrograms()
    {
        // Collects message requests; an empty list after the commit shows no box was raised.
        scripted_interaction ui;
        std::vector<u8> im = emptyImage();
        const std::vector<u8> before = im;
        // Stale tables from an earlier commit are overwritten.
        writeU32(im.data(), FirstStepTable + 4 * 9, SlotBase + 8 * 40);
        writeU16(im.data(), CountTable + 2 * 9, 3);
        writeU16(im.data(), RecurrenceTable + 2 * 9, 0);
        writeU32(im.data(), ExtraTable + 4 * 9, 0x00020003);

        program_list_class store;
        entry_list entries;
        // commitToImage returns 0 on success and -1 when it refuses, as the slot-limit test below
        // shows.
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        QVERIFY(im == before);
        for (u32 p = 0; p < ProgramCount; ++p) {
            QCOMPARE(countOf(im, p), u16(0));
            QCOMPARE(firstStep(im, p), 0xFFFFFFFFu);
            QCOMPARE(recurrencesOf(im, p), u16(1));
        }
        QCOMPARE(ordinaryCountWord(im), u16(0xFFFF));
        QVERIFY(ui.messages.isEmpty());
    }

    // A step removed before a commit leaves its slot as a cleared image has it: the image
    // (and a file) depends on the programs only, not on what was deleted before.
    void slotsBehindTheLastStepAreCleared()
    {
        std::vector<u8> im = emptyImage();
        const std::vector<u8> cleared = im;
        program_list_class store;
        addProgram(store, {0, 1, {makeStep(5, QTime(0, 0, 1), QTime(0, 0, 2), zero, 0x400),
                                  makeStep(6, QTime(0, 0, 3), QTime(0, 0, 4), zero, 0x401)}});
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        const std::vector<u8> twoSteps = im;
        // Drops step 1 of program 0, so slot 1, written by the first commit, now lies behind the
        // program's last step.
        store.removeStep(0, 1);
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        // The slot reads as in the cleared image, and its event word is reset too.
        QCOMPARE(record(im, 1), record(cleared, 1));
        QCOMPARE(stepEventOf(im, 1), u16(0xFFFF));
        // The same program committed once onto a cleared image gives the same tables.
        std::vector<u8> once = cleared;
        program_list_class single;
        addProgram(single, {0, 1, {makeStep(5, QTime(0, 0, 1), QTime(0, 0, 2), zero, 0x400)}});
        QCOMPARE(single.commitToImage(once.data(), entries.list), 0);
        // Matching a single commit onto a cleared image shows the second commit left no trace of
        // the deleted step; the next check shows the two-step tables really differed.
        QVERIFY(programTables(im) == programTables(once));
        QVERIFY(programTables(twoSteps) != programTables(once));
    }

    void endlessProgramWithInfiniteStep()
    {
        std::vector<u8> im = emptyImage();
        program_list_class store;
        addProgram(store, {0, 0, {makeStep(5, QTime(0, 0, 1), zero, QTime(0, 0, 2), 0xFFFF, true)}});
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);

        // Scene 5, fade-up 1 s = 10 tenths, duration 0xFFFF for the infinite step, and end word
        // 0xFFFE because recurrences 0 makes the program endless; the 2 s fade-down is not
        // written.
        QCOMPARE(record(im, 0), (QList<u16>{5, 10, 0xFFFF, 0xFFFE}));
        // Program 0's only step went to slot 0, so its first-step word is SlotBase itself.
        QCOMPARE(firstStep(im, 0), SlotBase);
        QCOMPARE(countOf(im, 0), u16(1));
        QCOMPARE(recurrencesOf(im, 0), u16(0));

        program_list_class rebuilt;
        QCOMPARE(rebuilt.rebuildFromImage(im.data(), entries.list), 0);
        // The fade-down comes back as 0, since the end word held the endless mark instead of a
        // time.
        compareProgram(rebuilt, {0, 0, {makeStep(5, QTime(0, 0, 1), zero, zero, 0xFFFF, true)}});
    }

    void endWordsCarryTheLastFadeDownOnly()
    {
        std::vector<u8> im = emptyImage();
        program_list_class store;
        const QTime down(0, 0, 2);
        addProgram(store, {4, 3, {makeStep(1, zero, QTime(0, 0, 1), down), makeStep(2, zero, QTime(0, 0, 1), down),
                                  makeStep(3, zero, QTime(0, 0, 1), down)}});
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        // Only the last of the three steps writes its 2 s fade-down, as 20 tenths; the earlier
        // ones write 0xFFFF so that more steps follow.
        QCOMPARE(record(im, 0), (QList<u16>{1, 0, 10, 0xFFFF}));
        QCOMPARE(record(im, 1), (QList<u16>{2, 0, 10, 0xFFFF}));
        QCOMPARE(record(im, 2), (QList<u16>{3, 0, 10, 20}));
        QCOMPARE(recurrencesOf(im, 4), u16(3));

        program_list_class rebuilt;
        rebuilt.rebuildFromImage(im.data(), entries.list);
        // Recurrences 3 come back unchanged, and the earlier steps' fade-downs come back as zero.
        compareProgram(rebuilt, {4, 3, {makeStep(1, zero, QTime(0, 0, 1), rebuiltMoreStepsFadeDown),
                                        makeStep(2, zero, QTime(0, 0, 1), rebuiltMoreStepsFadeDown),
                                        makeStep(3, zero, QTime(0, 0, 1), down)}});

        // A rebuilt earlier step that becomes the last one never writes its 0xFFFF along
        // (the controller would look for more steps), and shows the fade-down it writes.
        rebuilt.setStepCount(4u, 2);
        // After program 4 is cut to two steps, step 1 is the last one: it reports zero here and
        // writes 0 as its end word below, not 0xFFFF.
        QCOMPARE(rebuilt.fallTime(4, 1), zero);
        QCOMPARE(rebuilt.commitToImage(im.data(), entries.list), 0);
        QCOMPARE(record(im, 1), (QList<u16>{2, 0, 10, 0}));
    }

    void programsTakeConsecutiveSlots()
    {
        std::vector<u8> im = emptyImage();
        program_list_class store;
        // Created out of order: slots follow program numbers, not creation.
        addProgram(store, {5, 1, {makeStep(50, zero, QTime(0, 0, 1), zero, 0x400), makeStep(51, zero, QTime(0, 0, 1), zero),
                                  makeStep(52, zero, QTime(0, 0, 1), zero, 0x7FF)}});
        // A program with no steps takes no slots: its first-step word is 0xFFFFFFFF and its count
        // 0.
        addProgram(store, {2, 1, {}});
        addProgram(store, {0, 1, {makeStep(10, zero, QTime(0, 0, 1), zero, 0x1234), makeStep(11, zero, QTime(0, 0, 1), zero)}});
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);

        // Program 0 takes slots 0 and 1 and program 5 follows at slot 2, 16 bytes past SlotBase;
        // program 2 between them takes none.
        QCOMPARE(firstStep(im, 0), SlotBase);
        QCOMPARE(countOf(im, 0), u16(2));
        QCOMPARE(firstStep(im, 2), 0xFFFFFFFFu);
        QCOMPARE(countOf(im, 2), u16(0));
        QCOMPARE(firstStep(im, 5), SlotBase + 16);
        QCOMPARE(countOf(im, 5), u16(3));
        // Scenes and events by slot in program-number order: program 0's two steps, then program
        // 5's three, with 0xFFFF wherever makeStep's default event was used.
        const QList<u16> scenes{10, 11, 50, 51, 52};
        const QList<u16> events{0x1234, 0xFFFF, 0x400, 0xFFFF, 0x7FF};
        for (u32 slot = 0; slot < 5; ++slot) {
            QCOMPARE(stepWord(im, slot, 0), scenes.at(int(slot)));
            QCOMPARE(stepEventOf(im, slot), events.at(int(slot)));
        }
        // Slots beyond the last program are left as they were.
        QCOMPARE(record(im, 5), (QList<u16>{0xFFFF, 0, 10, 0}));
        QCOMPARE(stepEventOf(im, 5), u16(0xFFFF));
    }

    void chainedEventsAndBreakFadeDownsOfOrdinaryProgramsStay()
    {
        std::vector<u8> im = emptyImage();
        // Chain words of programs 0 and 7 and break-table entries 0 and 511 are planted first;
        // committing program 0's steps must leave all four alone.
        writeU16(im.data(), ChainTable + 2 * 0, 0x405);
        writeU16(im.data(), ChainTable + 2 * 7, 0x1001);
        writeU16(im.data(), BreakTable + 2 * 0, 30);
        writeU16(im.data(), BreakTable + 2 * 511, 40);
        program_list_class store;
        addProgramOfSteps(store, 0, 3);
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        QCOMPARE(chainOf(im, 0), u16(0x405));
        QCOMPARE(chainOf(im, 7), u16(0x1001));
        QCOMPARE(readU16(im.data(), BreakTable), u16(30));
        QCOMPARE(readU16(im.data(), BreakTable + 2 * 511), u16(40));
    }

    void programOf1000StepsCommits999()
    {
        std::vector<u8> im = emptyImage();
        program_list_class store;
        addProgramOfSteps(store, 0, 1000);
        // Step 998 is the 999th and last step written, so its 3 s fade-down should land in its end
        // word as 30.
        store.find(0)->stepAt(998)->fadeDown = QTime(0, 0, 3);
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        QCOMPARE(countOf(im, 0), u16(999));
        QCOMPARE(stepWord(im, 998, 3), u16(30));
        // Slot 999, which the thousandth step would have used, stays cleared.
        QCOMPARE(record(im, 999), (QList<u16>{0xFFFF, 0, 10, 0}));
    }

    // Times reach 16-bit words without wrapping, and never as a marker by accident.
    void sixteenBitTimes_data()
    {
        QTest::addColumn<int>("word");  // 1 fade-up, 2 duration, 3 end word of the last step
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("expected");
        // Times are written in tenths of a second, cut down rather than rounded: 0.999 s gives 9.
        QTest::newRow("fade-up truncates to tenths") << 1 << QTime(0, 0, 0, 999) << 9;
        // 1 h 49 min 13.5 s is 6553.5 s, or 65535 tenths, the largest fade-up; longer fade-ups are
        // held at 0xFFFF.
        QTest::newRow("fade-up 0xFFFF") << 1 << QTime(1, 49, 13, 500) << 0xFFFF;
        QTest::newRow("fade-up held, not wrapped") << 1 << QTime(23, 59, 59, 900) << 0xFFFF;
        // Duration stops at 0xFFFE because 0xFFFF in this word is what an infinite step writes;
        // 1:49:13.4 is exactly 65534 tenths.
        QTest::newRow("duration longest finite") << 2 << QTime(1, 49, 13, 400) << 0xFFFE;
        QTest::newRow("duration 0xFFFF is not infinite") << 2 << QTime(1, 49, 13, 500) << 0xFFFE;
        QTest::newRow("duration of two hours held") << 2 << QTime(2, 0) << 0xFFFE;
        // The last step's end word takes at most 0xFFFD, 65533 tenths; a fade-down that would
        // reach 0xFFFE or more is written as 0 rather than held, so it never reads as a mark.
        QTest::newRow("fade-down longest") << 3 << QTime(1, 49, 13, 300) << 0xFFFD;
        QTest::newRow("fade-down 0xFFFE is no endless mark") << 3 << QTime(1, 49, 13, 400) << 0;
        QTest::newRow("fade-down 0xFFFF is no more-steps mark") << 3 << QTime(1, 49, 13, 500) << 0;
        QTest::newRow("fade-down of a day") << 3 << QTime(23, 59, 59, 900) << 0;
        QTest::newRow("fade-down 1 tenth") << 3 << QTime(0, 0, 0, 100) << 1;
    }
    void sixteenBitTimes()
    {
        QFETCH(int, word);
        QFETCH(QTime, time);
        QFETCH(int, expected);
        // The only step of a program with recurrences 2, so it is the last step and its end word
        // carries the fade-down rather than a mark.
        program_step_class s = makeStep(7, zero, QTime(0, 0, 1), zero);
        if (word == 1)
            s.fadeUp = time;
        else if (word == 2)
            s.duration = time;
        else
            s.fadeDown = time;
        program_list_class store;
        addProgram(store, {0, 2, {s}});
        std::vector<u8> im = emptyImage();
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        QCOMPARE(int(stepWord(im, 0, word)), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QList<program_shape>>("programs");
        const QTime one(0, 0, 1);
        // Steps in the form a rebuild gives them back: a non-last step's fade-down, an
        // infinite step's duration and an endless program's last fade-down as 0.
        const QTime more = rebuiltMoreStepsFadeDown;
        // Scene 3071 and 100 recurrences must survive the round trip; scene 3072 is dropped in the
        // damaged-image test.
        QTest::newRow("recurrences n") << QList<program_shape>{
            {0, 3, {makeStep(0, QTime(0, 0, 2, 500), QTime(0, 0, 10), more), makeStep(3071, zero, one, QTime(0, 0, 5))}},
            {1, 100, {makeStep(9, zero, QTime(0, 1, 30, 100), QTime(1, 49, 13, 300))}}};
        // With recurrences 0 the last step writes the endless mark, so its expected fade-down must
        // be zero.
        QTest::newRow("recurrences 0") << QList<program_shape>{
            {3, 0, {makeStep(1, QTime(0, 0, 1), one, more), makeStep(2, QTime(0, 0, 1), one, zero)}},
            {4, 0, {makeStep(8, zero, zero, zero, 0xFFFF, true)}}};
        // Infinite steps expect a zero duration, since their duration word holds 0xFFFF, not a
        // time.
        QTest::newRow("infinite steps") << QList<program_shape>{
            {10, 1, {makeStep(1, one, zero, more, 0xFFFF, true), makeStep(2, zero, one, more),
                     makeStep(3, QTime(0, 0, 0, 300), zero, QTime(0, 0, 4), 0xFFFF, true)}}};
        // Fade-downs from 1 tenth up to 65533 tenths, the largest that is written.
        QTest::newRow("fade-downs") << QList<program_shape>{
            {0, 1, {makeStep(5, zero, one, QTime(0, 0, 0, 100))}},
            {1, 2, {makeStep(5, zero, one, QTime(1, 0))}},
            {2, 5, {makeStep(5, zero, one, QTime(1, 49, 13, 300))}}};
        // Event 0 must come back as 0, distinct from the 0xFFFF of a step without an event.
        QTest::newRow("step events") << QList<program_shape>{
            {7, 1, {makeStep(1, zero, one, more, 0x400), makeStep(2, zero, one, more, 0),
                    makeStep(3, zero, one, more, 0x1370), makeStep(4, zero, one, zero, 0x7FF)}}};
        // Programs listed out of number order, at both ends of the range and in the middle.
        QTest::newRow("scattered programs") << QList<program_shape>{
            {511, 1, {makeStep(100, zero, one, zero)}},
            {0, 1, {makeStep(200, zero, one, zero)}},
            {256, 9, {makeStep(300, one, one, more), makeStep(301, zero, QTime(0, 0, 2), QTime(0, 0, 7))}}};
    }
    void roundTrip()
    {
        QFETCH(QList<program_shape>, programs);
        program_list_class store;
        for (const program_shape &shape : programs)
            addProgram(store, shape);
        std::vector<u8> im = emptyImage();
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);

        program_list_class rebuilt;
        QCOMPARE(rebuilt.rebuildFromImage(im.data(), entries.list), 0);
        // The rebuild creates exactly the listed programs, none for unused numbers.
        QCOMPARE(rebuilt.count(), programs.size());
        for (const program_shape &shape : programs)
            compareProgram(rebuilt, shape);
        // The empty image's count word is 0xFFFF, so every number is ordinary and the rebuild
        // yields no extra entries.
        QVERIFY(entries.list.isEmpty());

        // Committing the rebuilt store writes the same tables again.
        const QByteArray first = programTables(im);
        // Equal bytes show the rebuilt form commits to exactly what it was rebuilt from.
        QCOMPARE(rebuilt.commitToImage(im.data(), entries.list), 0);
        QVERIFY(programTables(im) == first);
    }

    void allZeroRecordRebuildsAsDefaultStep()
    {
        std::vector<u8> im = emptyImage();
        // Program 0 gets two steps from slot 0 and recurrences 4; each record holds a scene and
        // three zero words, so the first step's end word is 0, not the more-steps mark.
        writeU32(im.data(), FirstStepTable, SlotBase);
        writeU16(im.data(), CountTable, 2);
        writeU16(im.data(), RecurrenceTable, 4);
        for (u32 slot = 0; slot < 2; ++slot) {
            writeU16(im.data(), StepTable + 8 * slot, u16(20 + slot));
            writeU16(im.data(), StepTable + 8 * slot + 2, 0);
            writeU16(im.data(), StepTable + 8 * slot + 4, 0);
            writeU16(im.data(), StepTable + 8 * slot + 6, 0);
        }
        program_list_class store;
        entry_list entries;
        store.rebuildFromImage(im.data(), entries.list);
        // A duration word of 0 rebuilds as 1 s, and both steps are kept although the first step's
        // end word lacks 0xFFFF.
        compareProgram(store, {0, 4, {makeStep(20, zero, QTime(0, 0, 1), zero), makeStep(21, zero, QTime(0, 0, 1), zero)}});
    }

    void recurrencesOnRebuild_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("lastEndWord");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QTime>("lastFadeDown");
        // Stored recurrences up to 100 are kept; 0 survives only with the endless mark on the last
        // step, and 101 is out of range and becomes 1.
        QTest::newRow("kept") << 100 << 20 << 100 << QTime(0, 0, 2);
        QTest::newRow("0 without the endless mark becomes 1") << 0 << 20 << 1 << QTime(0, 0, 2);
        QTest::newRow("101 becomes 1") << 101 << 20 << 1 << QTime(0, 0, 2);
        // An end word of 0xFFFE gives recurrences 0 whatever was stored, and no fade-down.
        QTest::newRow("endless mark sets 0") << 5 << 0xFFFE << 0 << QTime(0, 0);
        // 0xFFFF on the last step cannot announce more steps, so recurrences fall to 1 and the
        // fade-down to zero.
        QTest::newRow("more-steps mark on the last step") << 0xFFFF << 0xFFFF << 1 << QTime(0, 0);
    }
    void recurrencesOnRebuild()
    {
        QFETCH(int, stored);
        QFETCH(int, lastEndWord);
        QFETCH(int, expected);
        QFETCH(QTime, lastFadeDown);
        std::vector<u8> im = emptyImage();
        // Program 3's single step in slot 100: scene 12, fade-up 5 tenths (0.5 s), duration 10
        // tenths (1 s), then the end word under test.
        writeU32(im.data(), FirstStepTable + 4 * 3, SlotBase + 8 * 100);
        writeU16(im.data(), CountTable + 2 * 3, 1);
        writeU16(im.data(), RecurrenceTable + 2 * 3, u16(stored));
        writeU16(im.data(), StepTable + 8 * 100, 12);
        writeU16(im.data(), StepTable + 8 * 100 + 2, 5);
        writeU16(im.data(), StepTable + 8 * 100 + 4, 10);
        writeU16(im.data(), StepTable + 8 * 100 + 6, u16(lastEndWord));
        program_list_class store;
        entry_list entries;
        store.rebuildFromImage(im.data(), entries.list);
        compareProgram(store, {3, u16(expected), {makeStep(12, QTime(0, 0, 0, 500), QTime(0, 0, 1), lastFadeDown)}});
    }

    void exactly8192StepsCommit()
    {
        scripted_interaction ui;
        program_list_class store;
        // 8 x 999 + 199 + 1 = 8192, every slot, so program 9's single step lands in the last slot,
        // 8191.
        for (int p = 0; p < 8; ++p)
            addProgramOfSteps(store, p, 999);
        addProgramOfSteps(store, 8, 199);
        addProgramOfSteps(store, 9, 1, 77);
        // Only 999 steps of a longer program reach the image, and so only they need slots.
        store.find(0)->appendStep(new program_step_class);
        std::vector<u8> im = emptyImage();
        entry_list entries;
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        QVERIFY(ui.messages.isEmpty());
        // Program 0's thousandth step is not counted, so program 9 still fits exactly at slot
        // 8191, and its zero fade-down is written as its end word.
        QCOMPARE(firstStep(im, 9), SlotBase + 8 * 8191);
        QCOMPARE(stepWord(im, 8191, 0), u16(77));
        QCOMPARE(stepWord(im, 8191, 3), u16(0));
    }

    void slot8193IsRefusedAndNothingWritten()
    {
        scripted_interaction ui;
        program_list_class store;
        addProgramOfSteps(store, 3, 10);
        std::vector<u8> im = emptyImage();
        entry_list entries;
        // Number 511 becomes an entry over program 3 from step 1; this first commit must succeed
        // and fixes the bytes the refused commit is compared with.
        entries.list.append(entry(3, 1, 511));
        writeU16(im.data(), OrdinaryCountWord, 512);
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        const std::vector<u8> before = im;

        // Adds 999-step programs for numbers 0-8 except 3, which keeps its 10 steps.
        for (int p = 0; p < 9; ++p) {
            if (p != 3)
                addProgramOfSteps(store, p, 999);
        }
        addProgramOfSteps(store, 9, 191);  // 8 x 999 + 10 + 191 = 8193
        // Entry 511 points into program 3's slots and adds none, so 8193 slots are needed, one too
        // many: the commit returns -1 and writes nothing, extra table included.
        QCOMPARE(store.commitToImage(im.data(), entries.list), -1);
        QVERIFY(im == before);
        QCOMPARE(ui.messages.size(), 1);
        const message_request &box = ui.messages.first();
        // The refusal is a single critical box with only an Ok button, shown over the main window.
        QCOMPARE(box.icon, message_icon::Critical);
        QCOMPARE(box.title, QStringLiteral("Warning!"));
        QCOMPARE(box.text, QStringLiteral("Program steps limit exceed!"));
        QCOMPARE(box.buttons, unsigned(message_button::Ok));
        QVERIFY(box.customButtons.isEmpty());
        QCOMPARE(box.parent, dialog_parent::MainWindow);
    }

    // Programs whose numbers extra entries occupy are not written, so they need no slots.
    void programsUnderExtraEntriesNeedNoSlots()
    {
        scripted_interaction ui;
        program_list_class store;
        for (int p = 0; p < 8; ++p)
            addProgramOfSteps(store, p, 999);
        addProgramOfSteps(store, 8, 200);
        // Program 511 exists in the store, but entry 511 takes its number, so its 5 steps are not
        // written and the 8 x 999 + 200 = 8192 slots of programs 0-8 suffice.
        addProgramOfSteps(store, 511, 5);
        entry_list entries;
        entries.list.append(entry(0, 1, 511));
        std::vector<u8> im = emptyImage();
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        QVERIFY(ui.messages.isEmpty());
        // The entry starts at step 1 of program 0: slot 1, address SlotBase + 8, with 999 - 1 =
        // 998 steps.
        QCOMPARE(firstStep(im, 511), SlotBase + 8);
        QCOMPARE(countOf(im, 511), u16(998));
    }

    void twoExtraEntries()
    {
        program_list_class store;
        addProgramOfSteps(store, 0, 2);
        addProgramOfSteps(store, 3, 5, 30);
        addProgramOfSteps(store, 7, 4, 70);
        // Program 3 is made endless; the entry built on it below still gets recurrences 1.
        store.setRecurrences(3, 0);
        entry_list entries;
        // Entries over program 3 from step 2 and program 7 from step 1, published as 511 and 510.
        entries.list << entry(3, 2, 511) << entry(7, 1, 510);
        std::vector<u8> im = emptyImage();
        // Count word 512 and chain words on 511 and 510 are planted to show that the commit
        // rewrites them.
        writeU16(im.data(), OrdinaryCountWord, 512);
        writeU16(im.data(), ChainTable + 2 * 511, 0x400);
        writeU16(im.data(), ChainTable + 2 * 510, 0x401);
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);

        // With two entries at the top only 510 numbers are ordinary, so the planted 512 becomes
        // 510.
        QCOMPARE(ordinaryCountWord(im), u16(510));
        // Slots: program 0 takes 0-1, program 3 takes 2-6, program 7 takes 7-10.
        QCOMPARE(firstStep(im, 3), SlotBase + 8 * 2);
        QCOMPARE(firstStep(im, 7), SlotBase + 8 * 7);
        // Entry 511 starts 2 steps into program 3, at slot 2 + 2 = 4 with 5 - 2 = 3 steps; entry
        // 510 starts at slot 7 + 1 = 8 with 4 - 1 = 3 steps.
        QCOMPARE(countOf(im, 511), u16(3));
        QCOMPARE(firstStep(im, 511), SlotBase + 8 * 2 + 16);
        QCOMPARE(countOf(im, 510), u16(3));
        QCOMPARE(firstStep(im, 510), SlotBase + 8 * 7 + 8);
        // Each entry gets recurrences 1 and chain 0xFFFF, whatever its source program and the
        // planted chain words hold.
        for (u32 p : {510u, 511u}) {
            QCOMPARE(recurrencesOf(im, p), u16(1));
            QCOMPARE(chainOf(im, p), u16(0xFFFF));
        }
        // The extra-table word holds start in the high half and source in the low half: start 2,
        // source 3 gives 0x00020003.
        QCOMPARE(extraWord(im, 511), 0x00020003u);
        QCOMPARE(extraWord(im, 510), 0x00010007u);
        // Ordinary programs get 0xFFFFFFFF in the extra table.
        for (u32 p = 0; p < 510; ++p)
            QCOMPARE(extraWord(im, p), 0xFFFFFFFFu);

        // Rebuilt: the same programs, the same entries in the same order.
        program_list_class rebuilt;
        QCOMPARE(rebuilt.rebuildFromImage(im.data(), entries.list), 0);
        // Only programs 0, 3 and 7 come back; 510 and 511 return as entries, not programs, and
        // program 3 is still endless.
        QCOMPARE(rebuilt.count(), 3);
        QCOMPARE(rebuilt.stepCount(3), 5);
        QCOMPARE(rebuilt.recurrences(3), 0);
        // Program 7's scenes start at 70, so step 3 has scene 73.
        QCOMPARE(rebuilt.scene(7, 3), 73);
        // Entries come back from 511 downward, matching the order they were given in.
        QCOMPARE(entries.list.size(), 2);
        QCOMPARE(int(entries.list.at(0)->source), 3);
        QCOMPARE(int(entries.list.at(0)->start), 2);
        QCOMPARE(int(entries.list.at(0)->asProgram), 511);
        QCOMPARE(int(entries.list.at(1)->source), 7);
        QCOMPARE(int(entries.list.at(1)->start), 1);
        QCOMPARE(int(entries.list.at(1)->asProgram), 510);
    }

    void extraEntriesOffKeepTheWordOff()
    {
        program_list_class store;
        addProgramOfSteps(store, 1, 3);
        entry_list entries;
        entries.list << entry(1, 1, 511);
        std::vector<u8> im = emptyImage();
        // The count word stays 0xFFFF even with an entry at 511, yet the entry is still written:
        // program 1 from step 1 gives 3 - 1 = 2 steps.
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        QCOMPARE(ordinaryCountWord(im), u16(0xFFFF));
        QCOMPARE(countOf(im, 511), u16(2));
    }

    // Entries that cannot be played are written as empty programs, but their source and
    // start stay in the table, so they come back when the configuration is reopened.
    void unhonouredExtraEntries_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("start");
        QTest::addColumn<uint>("tableWord");
        QTest::addColumn<int>("rebuiltSource");
        QTest::addColumn<int>("rebuiltStart");
        // Program 2 has 4 steps, program 5 none, program 6 is missing, 510 is an extra entry.
        QTest::newRow("start at the first step") << 2 << 0 << 0x00000002u << 2 << 0;
        QTest::newRow("start at the count") << 2 << 4 << 0x00040002u << 2 << 4;
        // A start beyond the source's 4 steps is still kept in the table as given.
        QTest::newRow("start beyond the count") << 2 << 0x1000 << 0x10000002u << 2 << 0x1000;
        QTest::newRow("source without steps") << 5 << 0 << 0x00000005u << 5 << 0;
        QTest::newRow("missing source") << 6 << 0 << 0x00000006u << 6 << 0;
        // 510 is itself an entry below, so an entry built on it is not played.
        QTest::newRow("source is an extra entry") << 510 << 0 << 0x000001FEu << 510 << 0;
        QTest::newRow("hole") << 0xFFFF << 0xFFFF << 0xFFFFFFFFu << 0xFFFF << 0xFFFF;
        // Source 512 is no program number: it is written as a hole and rebuilds with 0xFFFF in
        // both fields.
        QTest::newRow("source 512 is a hole") << 512 << 1 << 0xFFFFFFFFu << 0xFFFF << 0xFFFF;
    }
    void unhonouredExtraEntries()
    {
        QFETCH(int, source);
        QFETCH(int, start);
        QFETCH(uint, tableWord);
        QFETCH(int, rebuiltSource);
        QFETCH(int, rebuiltStart);
        program_list_class store;
        addProgramOfSteps(store, 2, 4);
        // Program 5 exists with no steps; program 6 is never created.
        store.setStepCount(5u, 0);
        entry_list entries;
        // Entry 511 is the one under test; entry 510, over program 2 from step 1, is the playable
        // one.
        entries.list << entry(u16(source), u16(start), 511) << entry(2, 1, 510);
        std::vector<u8> im = emptyImage();
        writeU16(im.data(), OrdinaryCountWord, 512);
        // Chain 0x400 and recurrences 0 planted on 511 show that an unplayable entry is reset too.
        writeU16(im.data(), ChainTable + 2 * 511, 0x400);
        writeU16(im.data(), RecurrenceTable + 2 * 511, 0);
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);

        // Count 0 and first step 0xFFFFFFFF: the same empty form a program without steps gets.
        QCOMPARE(countOf(im, 511), u16(0));
        QCOMPARE(firstStep(im, 511), 0xFFFFFFFFu);
        QCOMPARE(recurrencesOf(im, 511), u16(1));
        QCOMPARE(chainOf(im, 511), u16(0xFFFF));
        QCOMPARE(extraWord(im, 511), tableWord);
        QCOMPARE(countOf(im, 510), u16(3));  // the good entry is played

        program_list_class rebuilt;
        rebuilt.rebuildFromImage(im.data(), entries.list);
        QCOMPARE(entries.list.size(), 2);
        QCOMPARE(int(entries.list.at(0)->source), rebuiltSource);
        QCOMPARE(int(entries.list.at(0)->start), rebuiltStart);
        QCOMPARE(int(entries.list.at(0)->asProgram), 511);
        QCOMPARE(int(entries.list.at(1)->source), 2);
    }

    void rebuildFindsTheOrdinaryPrograms_data()
    {
        QTest::addColumn<int>("storedWord");
        QTest::addColumn<QList<int>>("holes");  // extra-table slots holding 0xFFFFFFFF
        QTest::addColumn<int>("expectedN");
        QTest::addColumn<int>("expectedWord");
        // Holes right at the ordinary boundary join the ordinary programs and the image's count
        // word is raised to match: holes at 500 and 501 under word 500 give 502.
        QTest::newRow("leading holes become ordinary") << 500 << QList<int>{500, 501} << 502 << 502;
        // A hole above a real entry stays an entry, listed with source and start 0xFFFF.
        QTest::newRow("inner hole stays an entry") << 500 << QList<int>{505} << 500 << 500;
        QTest::newRow("all holes") << 508 << QList<int>{508, 509, 510, 511} << 512 << 512;
        // 0xFFFF, and any word above 512, leaves all 512 programs ordinary and the word itself
        // unchanged.
        QTest::newRow("extra entries off") << 0xFFFF << QList<int>{} << 512 << 0xFFFF;
        QTest::newRow("word above 512 is off") << 600 << QList<int>{} << 512 << 600;
        QTest::newRow("512 ordinary") << 512 << QList<int>{} << 512 << 512;
        // Word 0 gives no ordinary program and 512 entries.
        QTest::newRow("no ordinary program") << 0 << QList<int>{} << 0 << 0;
    }
    void rebuildFindsTheOrdinaryPrograms()
    {
        QFETCH(int, storedWord);
        QFETCH(QList<int>, holes);
        QFETCH(int, expectedN);
        QFETCH(int, expectedWord);
        std::vector<u8> im = emptyImage();
        writeU16(im.data(), OrdinaryCountWord, u16(storedWord));
        for (u32 p = 0; p < ProgramCount; ++p) {
            // Every program has a step, and every slot names a source and start.
            writeU32(im.data(), FirstStepTable + 4 * p, SlotBase + 8 * p);
            writeU16(im.data(), CountTable + 2 * p, 1);
            writeU16(im.data(), StepTable + 8 * p, u16(p));
            writeU16(im.data(), StepTable + 8 * p + 4, 10);
            if (!holes.contains(int(p)))
                writeU32(im.data(), ExtraTable + 4 * p, (u32(p % 9) << 16) | (p % 7));
        }
        program_list_class store;
        entry_list entries;
        store.rebuildFromImage(im.data(), entries.list);

        // The image is read after the rebuild, since the rebuild may have rewritten the count
        // word.
        QCOMPARE(int(ordinaryCountWord(im)), expectedWord);
        QCOMPARE(store.count(), expectedN);
        for (int p = 0; p < expectedN; ++p)
            QCOMPARE(store.scene(p, 0), p);
        // No program exists at the first entry number, so an entry is not also rebuilt as a
        // program.
        QVERIFY(!store.find(expectedN));
        QCOMPARE(entries.list.size(), 512 - expectedN);
        for (int j = 0; j < entries.list.size(); ++j) {
            const extra_entry_class *e = entries.list.at(j);
            // Entries are listed from 511 downward, one for each number that is not ordinary.
            const int p = 511 - j;
            QCOMPARE(int(e->asProgram), p);
            QCOMPARE(int(e->source), holes.contains(p) ? 0xFFFF : p % 7);
            QCOMPARE(int(e->start), holes.contains(p) ? 0xFFFF : p % 9);
        }
    }

    void rebuildSourceLimits_data()
    {
        QTest::addColumn<uint>("tableWord");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("start");
        // Sources 511 and 512 are kept as read; 513 and above, such as 0xFFFE, make the whole
        // entry a hole with 0xFFFF for source and start.
        QTest::newRow("511") << 0x000301FFu << 511 << 3;
        QTest::newRow("512 kept") << 0x00030200u << 512 << 3;
        QTest::newRow("513 is a hole") << 0x00030201u << 0xFFFF << 0xFFFF;
        QTest::newRow("0xFFFE is a hole") << 0x0003FFFEu << 0xFFFF << 0xFFFF;
    }
    void rebuildSourceLimits()
    {
        QFETCH(uint, tableWord);
        QFETCH(int, source);
        QFETCH(int, start);
        std::vector<u8> im = emptyImage();
        // Word 510 makes 510 and 511 entries; 510 gets a fixed word, so the list always holds two.
        writeU16(im.data(), OrdinaryCountWord, 510);
        writeU32(im.data(), ExtraTable + 4 * 510, 0x00000001);
        writeU32(im.data(), ExtraTable + 4 * 511, tableWord);
        program_list_class store;
        entry_list entries;
        store.rebuildFromImage(im.data(), entries.list);
        QCOMPARE(entries.list.size(), 2);
        QCOMPARE(int(entries.list.at(0)->source), source);
        QCOMPARE(int(entries.list.at(0)->start), start);
        // isHole is expected true for any source above 511, so the 512 kept as read still counts
        // as a hole.
        QCOMPARE(entries.list.at(0)->isHole(), source > 511);
    }

    void rebuildReplacesTheStoreAndTheEntries()
    {
        std::vector<u8> im = emptyImage();
        program_list_class store;
        addProgramOfSteps(store, 9, 4);
        entry_list entries;
        entries.list << entry(9, 1, 511);
        // Rebuilding from the empty image discards program 9 and entry 511, as neither is in the
        // image.
        store.rebuildFromImage(im.data(), entries.list);
        QCOMPARE(store.count(), 0);
        QVERIFY(entries.list.isEmpty());
    }

    // Damaged tables: every step the image cannot describe is dropped, and nothing is read
    // outside the step table.
    void damagedImage_data()
    {
        QTest::addColumn<uint>("address");
        QTest::addColumn<int>("storedCount");
        QTest::addColumn<int>("badSceneAt");     // slot given scene 3072, -1 none
        QTest::addColumn<int>("expectedFirst");  // slot of the first rebuilt step
        QTest::addColumn<int>("expectedSteps");
        QTest::addColumn<int>("expectedRecurrences");  // stored 200: the last step resets it to 1
        // Addresses are byte offsets from SlotBase, read as slot offset / 8; a record that would
        // not lie wholly inside the 0x10000-byte table is not read.
        QTest::newRow("at the base") << 0x621A0000u << 3 << -1 << 0 << 3 << 1;
        QTest::newRow("below the base") << 0x62000000u << 3 << -1 << 0 << 0 << 200;
        QTest::newRow("one slot below the base") << 0x6219FFF8u << 3 << -1 << 0 << 0 << 200;
        QTest::newRow("zero address") << 0x00000000u << 3 << -1 << 0 << 0 << 200;
        QTest::newRow("past the slot table") << 0x621B0000u << 3 << -1 << 0 << 0 << 200;
        // 0xFFF9 bytes in, the 8-byte record would end one byte past the table, so nothing is
        // read.
        QTest::newRow("inside the last record") << 0x621AFFF9u << 1 << -1 << 0 << 0 << 200;
        QTest::newRow("last slot") << 0x621AFFF8u << 1 << -1 << 8191 << 1 << 1;
        // Slot 8190 with 10 stored steps: only slots 8190 and 8191 exist, so two steps are kept,
        // and since the stored last step is never reached, recurrences stay 200.
        QTest::newRow("running past the last slot") << 0x621AFFF0u << 10 << -1 << 8190 << 2 << 200;
        // 0x14 = 20 bytes in is not a slot boundary; it is read as slot 2 (20 / 8 rounded down),
        // and both stored steps come back.
        QTest::newRow("unaligned") << 0x621A0014u << 2 << -1 << 2 << 2 << 1;
        QTest::newRow("count 0xFFFF") << 0x621A0000u << 0xFFFF << -1 << 0 << 0 << 200;
        // A count of 8192 or more is refused outright; 8191 is accepted but decoded only up to 999
        // steps.
        QTest::newRow("count 8192") << 0x621A0000u << 8192 << -1 << 0 << 0 << 200;
        QTest::newRow("count 8191 decodes 999") << 0x621A0000u << 8191 << -1 << 0 << 999 << 1;
        QTest::newRow("count 0") << 0x621A0000u << 0 << -1 << 0 << 0 << 200;
        // Scene 3072 ends the program at that step: a bad slot 2 leaves slots 0 and 1.
        QTest::newRow("scene 3072 mid-program") << 0x621A0000u << 5 << 2 << 0 << 2 << 200;
        QTest::newRow("scene 3072 first") << 0x621A0008u << 5 << 1 << 1 << 0 << 200;
        QTest::newRow("scene 3072 after the last step") << 0x621A0000u << 3 << 3 << 0 << 3 << 1;
    }
    void damagedImage()
    {
        QFETCH(uint, address);
        QFETCH(int, storedCount);
        QFETCH(int, badSceneAt);
        QFETCH(int, expectedFirst);
        QFETCH(int, expectedSteps);
        QFETCH(int, expectedRecurrences);
        std::vector<u8> im = emptyImage();
        // Each slot gets scene slot % 3000, always valid, words 1, 2, 3 and event slot, so a
        // decoded step shows which slot it came from; end word 3 is a plain fade-down, never a
        // mark.
        for (u32 slot = 0; slot < StepSlotCount; ++slot) {
            writeU16(im.data(), StepTable + 8 * slot, u16(slot % 3000));
            writeU16(im.data(), StepTable + 8 * slot + 2, 1);
            writeU16(im.data(), StepTable + 8 * slot + 4, 2);
            writeU16(im.data(), StepTable + 8 * slot + 6, 3);
            writeU16(im.data(), StepEventTable + 2 * slot, u16(slot));
        }
        if (badSceneAt >= 0)
            writeU16(im.data(), StepTable + 8 * u32(badSceneAt), 3072);
        // The action table right after the step table: a decoder that ran past slot 8191
        // would find scenes here.
        std::fill(im.begin() + 0x1B0000, im.begin() + 0x1B0100, u8(0));
        // Only program 6 is described; its address, count and recurrences 200 come from the row.
        writeU32(im.data(), FirstStepTable + 4 * 6, address);
        writeU16(im.data(), CountTable + 2 * 6, u16(storedCount));
        writeU16(im.data(), RecurrenceTable + 2 * 6, 200);

        program_list_class store;
        entry_list entries;
        QCOMPARE(store.rebuildFromImage(im.data(), entries.list), 0);
        // Program 6 is rebuilt even when none of its steps survive.
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.stepCount(6), expectedSteps);
        QCOMPARE(store.recurrences(6), expectedRecurrences);
        for (int j = 0; j < expectedSteps; ++j) {
            const u32 slot = u32(expectedFirst + j);
            // Step j must come from slot expectedFirst + j, since its scene and event both encode
            // the slot number.
            QCOMPARE(store.scene(6, j), int(slot % 3000));
            QCOMPARE(store.stepEvent(6, j), int(slot));
        }

        // What was rebuilt commits and rebuilds to the same programs.
        QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
        program_list_class again;
        again.rebuildFromImage(im.data(), entries.list);
        // A program rebuilt with no steps is committed as empty and does not come back, which
        // stepCount reports as -1.
        QCOMPARE(again.stepCount(6), expectedSteps > 0 ? expectedSteps : -1);
    }

    // Random program tables: the rebuild never fails and never makes a program the image
    // cannot hold. A first commit writes every rebuilt step in a form the image describes
    // (a damaged program may have lost its last step and kept odd recurrences); from the
    // second commit on, rebuilding and committing changes nothing.
    void randomTablesRebuild()
    {
        scripted_interaction ui;
        // A fixed seed makes every run see the same 20 images.
        QRandomGenerator random(625);
        int committedRounds = 0;
        for (int round = 0; round < 20; ++round) {
            std::vector<u8> im = emptyImage();
            // Every word from the first-step table to the end of the step table starts random.
            for (u32 at = FirstStepTable; at < StepTable + 0x10000; at += 4)
                writeU32(im.data(), at, random.generate());
            // Mostly plausible addresses and counts, so that many steps are decoded.
            for (u32 p = 0; p < ProgramCount; ++p) {
                // About three programs in four get an address on a slot boundary and fewer than 30
                // steps.
                if (random.bounded(4) != 0) {
                    writeU32(im.data(), FirstStepTable + 4 * p, SlotBase + 8 * random.bounded(8192));
                    writeU16(im.data(), CountTable + 2 * p, u16(random.bounded(30)));
                }
            }
            for (u32 slot = 0; slot < StepSlotCount; ++slot)
                writeU16(im.data(), StepTable + 8 * slot, u16(random.bounded(3200)));
            // Count words up to 519 fall on both sides of 512.
            writeU16(im.data(), OrdinaryCountWord, u16(random.bounded(520)));

            program_list_class store;
            entry_list entries;
            QCOMPARE(store.rebuildFromImage(im.data(), entries.list), 0);
            for (int p = 0; p < 512; ++p) {
                // No rebuilt program exceeds 999 steps.
                QVERIFY(store.stepCount(p) <= 999);
                // stepCount gives -1 for an absent program, so qMax stops the inner loop from
                // running then.
                for (int j = 0; j < qMax(0, store.stepCount(p)); ++j)
                    QVERIFY(store.scene(p, j) < 3072);
            }
            if (store.commitToImage(im.data(), entries.list) != 0)
                continue;  // overlapping programs may need more than 8192 slots
            ++committedRounds;
            // A second rebuild and commit give the reference bytes, which a third round must
            // reproduce exactly.
            store.rebuildFromImage(im.data(), entries.list);
            QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
            const QByteArray committed = programTables(im);
            store.rebuildFromImage(im.data(), entries.list);
            QCOMPARE(store.commitToImage(im.data(), entries.list), 0);
            QVERIFY(programTables(im) == committed);
        }
        QVERIFY(committedRounds >= 10);  // the idempotence check above did run
    }
};

// Runs the test class with a non-GUI application object, as only QtCore types are needed.
QTEST_GUILESS_MAIN(tst_program_image)
#include "tst_program_image.moc"
