#include "tests/support/walk_configuration.h"

#include "model/controller_configuration_class.h"
#include "model/delay_entry_class.h"
#include "model/description_bound.h"
#include "model/dmx_out_channel_settings.h"
#include "model/event_action_class.h"
#include "model/event_code.h"
#include "model/extra_entry_class.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/input_type.h"
#include "model/program_step_record.h"
#include "model/scene_times_record.h"
#include "model/time_codec.h"
#include "scenes/admx512_sliders_widget.h"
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
// none, a range, daytime only, night-time only; every other one with state limits. The
// first and the last, which the walk shows, limited to the day from its first ten minutes
// to its end (shown as 23:59), and to the night from its last ten minutes to its first:
// each time at both ends of its range. The second ends ten minutes before the day does.
// Save Show where the page takes it, in the middle of the list: an action changed to
// Enabling (the neighbour of Save Show in the type list) comes back first in its event's
// list, where the file keeps Enabling actions.
QList<event_action_class> everyType(bool enablingAndSave)
{
    constexpr u8 Special = 0xFE;
    constexpr u8 None = event_action_class::NoDaytimeLimit;
    constexpr u8 LastTenMinutes = 143;
    constexpr u8 EndOfDay = 144;
    QList<event_action_class> list = {
        action(ActionScene, OperationOn, 0, 0, EndOfDay, true),
        action(ActionScene, OperationSetIntensity, u16(SceneCount - 1), 0, LastTenMinutes, false),
        action(ActionProgram, OperationRestart, event_action_class::AllObjects, Special, None, true),
        action(ActionProgram, OperationNextStep, u16(ProgramCount - 9), Special, Special, false),
        action(ActionSetStatus, OperationToggle, 0, 0, 143, true),
        action(ActionSetStatus, OperationOff, event_action_class::AllObjects, None, None, false),
        action(ActionMask, OperationDecrease, u16(MaskCount - 1), Special, None, true),
        action(ActionMask, OperationFreeze, 0, None, None, false),
        action(ActionSequence, OperationOff, u16(SequenceCount - 1), LastTenMinutes, 0, true),
    };
    if (enablingAndSave) {
        list.insert(4, action(ActionSaveShow, OperationOn, 0, None, None, false));
        list.insert(5, action(ActionSaveShow, OperationOff, event_action_class::AllObjects, Special, Special, true));
    }
    return list;
}

// The first action goes before what the event holds (a sequence's own start stays, and
// shows on no action table), the rest after it: the walk shows an event's first and last.
void addActions(controller_configuration_class &c, u16 code, const QList<event_action_class> &actions)
{
    for (qsizetype i = 0; i < actions.size(); ++i) {
        event_action_class a = actions[i];
        a.event = code;
        if (i == 0)
            c.eventActions.insertActionCopy(code, 0, a);
        else
            c.eventActions.setAction(a, c.eventActions.appendAction(code));
    }
}

void edgeActions(controller_configuration_class &c)
{
    // The DMX output events page lists the channels of the events range, two events each.
    const u32 dmxFirst = readU16(c.confData, DmxEventFirstChannel);
    const u32 dmxCount = 2 * (readU16(c.confData, DmxEventLastChannel) - dmxFirst + 1);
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

// The fields the image holds once, all at their lowest or all at their highest.
void edgeSingles(u8 *image, single_fields singles)
{
    const bool high = singles == single_fields::Highest;
    // None, or the longest time the Settings/Other page's editors take.
    constexpr u16 LongestStartUpTime = 0xFFFF;
    writeU16(image, StartUpTime, high ? LongestStartUpTime : 0);
    writeU16(image, ShutDownTime, high ? LongestStartUpTime : 0);
    writeU16(image, OutputChannelLimit, u16(high ? MaxOutputChannels : MinOutputChannels));
    // The DMX output events of the first channel alone, or of the last the range offers.
    const u16 eventChannel = u16(high ? MaxOutputChannels - 1 : 0);
    writeU16(image, DmxEventFirstChannel, eventChannel);
    writeU16(image, DmxEventLastChannel, eventChannel);
    // The mark between frames: no delay (code 0), or the longest code, 90 (100 us).
    writeU16(image, MbftCode, high ? 90 : 0);
    writeI32(image, TimeZone, high ? 12 : -12);
    writeI32(image, Longitude, high ? 180 : -180);
    writeI32(image, Latitude, high ? 60 : -60);
    // Sun events on; the sunrise delayed as far as it goes (48 units of 5 minutes) or brought
    // forward as far, the sunset the other way, so that each end stands in each configuration.
    constexpr i8 MostSunDelay = 48;
    image[SunriseDelay] = u8(high ? MostSunDelay : -MostSunDelay);
    image[SunsetDelay] = u8(high ? -MostSunDelay : MostSunDelay);
    // Daylight saving and the external panel: on (0) or off (0xFFFF).
    writeU16(image, DaylightSaving, high ? 0xFFFF : 0);
    writeU16(image, ExternalPanel, high ? 0xFFFF : 0);
}

// The first scene and mask with the longest fades, the last ones with none; the first
// scene infinite, the first mask lasting nothing, the last of each the longest finite
// duration. The first channel at full, the last ones at nothing, the other way round in the
// last scene and mask.
void edgeTimes(u8 *image)
{
    constexpr u16 LongestFade = 0xFFFF;
    constexpr u16 LongestDuration = scene_times_record::Infinite - 1;
    setTimes(image, sceneTimes(0), LongestFade, scene_times_record::Infinite, LongestFade);
    setTimes(image, sceneTimes(SceneCount - 1), 0, LongestDuration, 0);
    setTimes(image, maskTimes(0), LongestFade, 0, LongestFade);
    setTimes(image, maskTimes(MaskCount - 1), 0, LongestDuration, 0);
    // The last channel the strips show unscrolled, and the last the page has.
    for (u32 last : {u32(admx512_sliders_widget::StripCount - 1), readU16(image, OutputChannelLimit) - 1u}) {
        for (u32 offset : {sceneLevel(0, 0), sceneLevel(SceneCount - 1, last), maskLevel(0, 0), maskLevel(MaskCount - 1, last)})
            image[offset] = 255;
        for (u32 offset : {sceneLevel(0, last), sceneLevel(SceneCount - 1, 0), maskLevel(0, last), maskLevel(MaskCount - 1, 0)})
            image[offset] = 0;
    }
}

// The first channel the page lists takes the lowest range, the last one the highest; the
// first is linear, or non-linear, the last triggered with its thresholds at their lowest,
// or at their highest.
void edgeDmxOutput(u8 *image, single_fields singles)
{
    const bool high = singles == single_fields::Highest;
    const u32 channels = readU16(image, OutputChannelLimit);
    dmx_out_channel_settings first;
    first.minimal = 0;
    first.maximal = 1;
    first.hysteresisDown = dmx_out_channel_settings::NotTriggered;
    first.hysteresisUp = high ? dmx_out_channel_settings::NonLinear : dmx_out_channel_settings::Linear;
    first.write(image, 0);
    dmx_out_channel_settings last;
    last.minimal = 254;
    last.maximal = 255;
    last.hysteresisDown = high ? 253 : 1;
    last.hysteresisUp = u8(last.hysteresisDown + 1);
    last.write(image, channels - 1);
}

// The first input unused, the last normally closed: the ends of the type list.
void edgeInputs(u8 *image)
{
    writeI32(image, inputType(0), InputUnused);
    writeI32(image, inputType(InputCount - 1), InputNormallyClosed);
}

// The first program's first step plays the last scene after the longest fade-up for no
// time and fires nothing; its last step is infinite, and so is the program. The last
// program's last step plays the first scene at once for the longest finite time, fires
// the last internal event, and fades down as long as a step can; the program runs 100
// times. The first program is chained to the last delay and fades down after a break as
// long as it can, the last one to the first internal event, at once. The extra entries
// enter the first program at its second step and the last one at its last.
void edgePrograms(controller_configuration_class &c)
{
    program_list_class &p = c.programList;
    const int last = readU16(c.confData, OrdinaryProgramCount) - 1;
    p.setScene(0, 0, int(SceneCount - 1));
    p.setRiseTime(0, 0, tenthsToTime(program_step_record::LongestFadeUp));
    p.setLastTime(0, 0, QTime(0, 0));
    p.setStepEvent(0, 0, NoEvent);
    p.setLastTimeInf(0, p.stepCount(0) - 1);
    p.setRecurrences(0, 0);
    const int lastStep = p.stepCount(last) - 1;
    p.setScene(last, lastStep, 0);
    p.setRiseTime(last, lastStep, QTime(0, 0));
    p.setLastTime(last, lastStep, tenthsToTime(program_step_record::LongestDuration));
    p.setStepEvent(last, lastStep, EventInternal + 1023);
    p.setFallTime(last, lastStep, tenthsToTime(program_step_record::LongestFadeDown));
    p.setRecurrences(last, 100);
    writeU16(c.confData, programChainedEvent(0), u16(EventDelay + DelayCount - 1));
    writeU16(c.confData, programChainedEvent(u32(last)), EventInternal);
    writeU16(c.confData, programBreakFadeDown(0), 0xFFFE);
    writeU16(c.confData, programBreakFadeDown(u32(last)), 0);
    extra_entry_class *entry = c.extraEntries.last();
    entry->source = u16(last);
    entry->start = u16(p.stepCount(last) - 1);
}

void edgeSequences(u8 *image)
{
    // The first sequence's first delay the shortest, the last one's the longest: the walk
    // shows a sequence's first step and the empty row after its last.
    writeU32(image, delayEntry(0), delay_entry_class(1, 0).word);
    writeU32(image, delayEntry(2 * (SequenceCount - 1)), delay_entry_class(delay_entry_class::WholeDay, SequenceCount - 1).word);
}

// The last delay is one of its own, not a sequence's: defined, as long as its editor
// writes, and started by an internal event the walk does not visit.
void edgeDelay(controller_configuration_class &c)
{
    constexpr u32 Delay = DelayCount - 1;
    writeU32(c.confData, delayEntry(Delay), delay_entry_class(delay_entry_class::MaxTime, delay_entry_class::NoSequence).word);
    event_action_class start;
    start.setType(ActionDelay);
    start.setOperation(OperationOn);
    start.no = u16(Delay);
    addActions(c, u16(EventInternal + 511), {start});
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

void walkConfiguration(controller_configuration_class &c, single_fields singles)
{
    populateConfiguration(c);
    statesTheEditorsOffer(c);
    describeEnds(c.sceneDescs, "scene");
    describeEnds(c.maskDescs, "mask");
    describeEnds(c.programDescs, "program");
    describeEnds(c.stateDescs, "state");
    describeEnds(c.inputDescs, "input");
    describeEnds(c.rcuKeyDescs, "key");
    // First: the channels the pages list follow the output channel limit and the DMX
    // output events range.
    edgeSingles(c.confData, singles);
    edgeTimes(c.confData);
    edgeDmxOutput(c.confData, singles);
    edgeInputs(c.confData);
    edgePrograms(c);
    edgeSequences(c.confData);
    edgeDelay(c);
    edgeTimers(c);
    edgeActions(c);

    // Into the image and back, as populateConfiguration leaves it.
    settleStores(c);
}
