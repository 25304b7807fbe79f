#include "tests/support/walk_configuration.h"

#include "model/controller_configuration_class.h"
#include "model/delay_entry_class.h"
#include "model/description_bound.h"
#include "model/event_action_class.h"
#include "model/event_code.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/program_step_record.h"
#include "model/time_codec.h"
#include "tests/support/configuration_fixture.h"

#include <QTime>

using namespace image_layout;

namespace {

// The first and last item of a range of n.
template <typename F>
void atBothEnds(int n, F f)
{
    f(0, 0);
    f(n - 1, 1);
}

// The first and last item of each category get the two lengths the walk holds to.
constexpr int LongDescription = 300;

template <std::size_t N>
void describeEnds(std::array<QString, N> &texts, const char *group)
{
    texts[0] = edgeDescription(group, 0, LongDescription);
    texts[N - 1] = edgeDescription(group, int(N - 1), int(description_bound::MaxLength));
}

void describeEventEnds(controller_configuration_class &c, u32 first, u32 count)
{
    c.eventDescs[first] = edgeDescription("event", int(first), LongDescription);
    c.eventDescs[first + count - 1] = edgeDescription("event", int(first + count - 1), int(description_bound::MaxLength));
}

void setTimes(u8 *image, u32 offset, u16 fadeUp, u16 duration, u16 fadeDown)
{
    writeU16(image, offset, fadeUp);
    writeU16(image, offset + 2, duration);
    writeU16(image, offset + 4, fadeDown);
}

event_action_class action(int type, int operation, u16 no, u8 from, u8 to, bool states)
{
    event_action_class a;
    a.setType(type);
    a.setOperation(operation);
    a.no = no;
    a.daytimeFrom = from;
    a.daytimeTo = to;
    if (states) {
        a.statesA = 0x62;  // A1 ignored, A2 unset, A3 ignored, A4 set (two bits each)
        a.states[0] = 0xFFFFFFF8u;
        a.states[3] = 0x9FFFFFFFu;
    }
    return a;
}

// Actions of every type an event page may hold, each with another kind of daytime limit:
// none, a range (the first and last ten minutes of the day), daytime only, night-time only;
// every other one with state limits. Save Show where the page takes it, in the middle of
// the list: an action changed to Enabling (the neighbour of Save Show in the type list)
// comes back first in its event's list, where the file keeps Enabling actions.
QList<event_action_class> everyType(bool enablingAndSave)
{
    constexpr u8 Special = 0xFE;
    constexpr u8 None = event_action_class::NoDaytimeLimit;
    QList<event_action_class> list = {
        action(ActionScene, OperationOn, 0, None, None, true),
        action(ActionScene, OperationSetIntensity, u16(SceneCount - 1), 0, 143, false),
        action(ActionProgram, OperationRestart, event_action_class::AllObjects, Special, None, true),
        action(ActionProgram, OperationNextStep, u16(ProgramCount - 9), Special, Special, false),
        action(ActionSetStatus, OperationToggle, 0, 0, 143, true),
        action(ActionSetStatus, OperationOff, event_action_class::AllObjects, None, None, false),
        action(ActionMask, OperationDecrease, u16(MaskCount - 1), Special, None, true),
        action(ActionMask, OperationFreeze, 0, None, None, false),
        action(ActionSequence, OperationOff, u16(SequenceCount - 1), None, None, true),
    };
    if (enablingAndSave) {
        list.insert(4, action(ActionSaveShow, OperationOn, 0, None, None, false));
        list.insert(5, action(ActionSaveShow, OperationOff, event_action_class::AllObjects, Special, Special, true));
    }
    return list;
}

void addActions(controller_configuration_class &c, u16 code, const QList<event_action_class> &actions)
{
    for (event_action_class a : actions) {
        a.event = code;
        c.eventActions.setAction(a, c.eventActions.appendAction(code));
    }
}

void edgeActions(controller_configuration_class &c)
{
    const u32 dmxFirst = readU16(c.confData, DmxEventFirstChannel) - 1;
    const u32 dmxCount = 2 * (readU16(c.confData, DmxEventLastChannel) - dmxFirst);
    const struct {
        u32 first;
        u32 count;
        bool enablingAndSave;
    } pages[] = {
        {EventInput, 2 * InputCount, true},
        {EventInternal, 1024, false},
        {EventTimer, TimerRowCount, false},
        {EventDelay, DelayCount, false},
        {EventRcuKey, 3 * controller_configuration_class::RcuKeyCount, true},
        {EventDmxOut + 2 * dmxFirst, dmxCount, false},
        {EventSequence, SequenceCount, false},
    };
    for (const auto &page : pages) {
        // Save Show only on a key's pressed event; the last event of the keys is a release.
        addActions(c, u16(page.first), everyType(page.enablingAndSave));
        const u16 last = u16(page.first + page.count - 1);
        addActions(c, last, everyType(page.enablingAndSave && !isRcuKeyEvent(last)));
        describeEventEnds(c, page.first, page.count);
    }
}

// The general fixture sets states by any number below 256; the walk's configuration holds
// what the editors can write, and the state list offers the controller's states and "All".
void statesTheEditorsOffer(controller_configuration_class &c)
{
    constexpr int States = controller_configuration_class::StateCount;
    for (u32 code = 0; code < EventCount; ++code) {
        for (int j = 0; j < c.eventActions.count(code); ++j) {
            event_action_class *a = c.eventActions.action(code, j);
            if (a->type() == ActionSetStatus && a->no != event_action_class::AllObjects && a->no >= States)
                a->no = u16(a->no % States);
        }
    }
}

void edgeTimes(u8 *image)
{
    setTimes(image, sceneTimes(0), 0xFFFE, 0xFFFF, 0xFFFE);
    setTimes(image, sceneTimes(SceneCount - 1), 1, 0xFFFE, 0);
    setTimes(image, maskTimes(0), 0xFFFE, 0xFFFE, 0xFFFE);
    setTimes(image, maskTimes(MaskCount - 1), 0, 1, 0);
    for (u32 offset : {sceneLevel(0, 0), sceneLevel(SceneCount - 1, 63), maskLevel(0, 0), maskLevel(MaskCount - 1, 63)})
        image[offset] = 255;
    for (u32 offset : {sceneLevel(0, 63), sceneLevel(SceneCount - 1, 0), maskLevel(0, 63), maskLevel(MaskCount - 1, 0)})
        image[offset] = 0;
    writeU16(image, StartUpTime, 0xFFFE);
    writeU16(image, ShutDownTime, 1);
    // Sun events on, the sunrise delayed as far as it goes, the sunset brought forward as far.
    image[SunriseDelay] = u8(48);
    image[SunsetDelay] = u8(-48);
}

void edgeDmxOutput(u8 *image)
{
    const u32 channels = readU16(image, OutputChannelLimit);
    // Linear over the whole range; triggered with the thresholds at their ends.
    writeU32(image, dmxOutSettings(0), 0u | 255u << 8 | 255u << 16 | 255u << 24);
    writeU32(image, dmxOutSettings(channels - 1), 1u | 2u << 8 | 1u << 16 | 254u << 24);
}

void edgePrograms(controller_configuration_class &c)
{
    program_list_class &p = c.programList;
    const int last = readU16(c.confData, OrdinaryProgramCount) - 1;
    p.setScene(0, 0, int(SceneCount - 1));
    p.setRiseTime(0, 0, tenthsToTime(program_step_record::LongestFadeUp));
    p.setLastTimeInf(0, 0);
    p.setFallTime(0, 0, tenthsToTime(program_step_record::LongestFadeDown));
    const int lastStep = p.stepCount(last) - 1;
    p.setScene(last, lastStep, 0);
    p.setRiseTime(last, lastStep, QTime(0, 0));
    p.setLastTime(last, lastStep, tenthsToTime(program_step_record::LongestDuration));
    p.setStepEvent(last, lastStep, EventInternal + 1023);
    p.setRecurrences(0, 100);
    p.setRecurrences(last, 0);
    // Program 1 chains to the end of the last delay, the last program to the last internal
    // event; their fade-downs after a break are the longest and none.
    writeU16(c.confData, programChainedEvent(0), u16(EventDelay + DelayCount - 1));
    writeU16(c.confData, programChainedEvent(u32(last)), u16(EventInternal + 1023));
    writeU16(c.confData, programBreakFadeDown(0), 0xFFFE);
    writeU16(c.confData, programBreakFadeDown(u32(last)), 0xFFFF);
}

void edgeSequences(u8 *image)
{
    // The first sequence's first delay the shortest, the last one's last delay the longest.
    writeU32(image, delayEntry(0), delay_entry_class(1, 0).word);
    writeU32(image, delayEntry(2 * SequenceCount - 1), delay_entry_class(864000, SequenceCount - 1).word);
}

void edgeTimers(controller_configuration_class &c)
{
    timer_entry_class &first = c.timerTable[2];
    first.year = 0x99;
    first.month = 0x12;
    first.day = 0x31;
    first.weekDay = 7;
    first.hour = 0x23;
    first.minute = 0x59;
    timer_entry_class &last = c.timerTable[TimerRowCount - 1];
    last.event = u16(timerRowEvent(TimerRowCount - 1));
    last.year = 0x00;
    last.month = 0x01;
    last.day = 0x01;
    last.weekDay = 1;
    last.hour = 0x00;
    last.minute = 0x00;
}

} // namespace

QString edgeDescription(const char *group, int index, int length)
{
    // Line breaks in the form a configuration holds them (a carriage return and a line
    // feed), counted as the two characters they are.
    const QString head = QStringLiteral("%1 %2 <&\u0105 \"q\" 'x'\r\n").arg(QLatin1String(group)).arg(index + 1);
    QString text = textOfLength(length, QStringLiteral(" <A&B> \u0105\u0119 \"long\"\r\n"), head);
    // Never a blank or a line break at the end (a page may trim what it stores), nor half of one.
    for (qsizetype i = text.size() - 1; i >= 0 && text.at(i).isSpace(); --i)
        text[i] = QLatin1Char('.');
    return description_bound::held(text);
}

void walkConfiguration(controller_configuration_class &c)
{
    populateConfiguration(c);
    statesTheEditorsOffer(c);
    describeEnds(c.sceneDescs, "scene");
    describeEnds(c.maskDescs, "mask");
    describeEnds(c.programDescs, "program");
    describeEnds(c.stateDescs, "state");
    describeEnds(c.inputDescs, "input");
    describeEnds(c.rcuKeyDescs, "key");
    edgeTimes(c.confData);
    edgeDmxOutput(c.confData);
    edgePrograms(c);
    edgeSequences(c.confData);
    edgeTimers(c);
    edgeActions(c);

    // Into the image and back, as populateConfiguration leaves it.
    settleStores(c);
}
