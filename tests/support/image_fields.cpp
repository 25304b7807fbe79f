/*
 * Names the field of the configuration image that a byte offset falls in, and formats its value,
 * for test failure messages. image_field::at tries the per-channel scene and mask levels first,
 * then a static list of record tables split into named parts, and falls back to the image region
 * that holds the byte. value reads the field's bytes little-endian and formats them by its shown
 * kind. imageDifference finds the first differing byte of two images and reports that field's
 * value in each.
 */
#include "tests/support/image_fields.h"

#include "model/delay_entry_class.h"
#include "model/image_layout.h"
#include "model/time_codec.h"

#include <QList>

#include <algorithm>

using namespace image_layout;
using shown = image_field::shown;

namespace {

// A value inside a record of a table.
struct record_part {
    // Offset and length in bytes within one record. A byte that no part of its record covers
    // matches nothing here, so the search goes on to later tables and may end in unnamedField.
    u32 at;
    u32 size;
    const char *name;  // null: the record is one value
    shown as;
};

// A table of records (a single value is a table of one): its items are named by `item`, with
// the record's number (from 1, as the pages count) in place of %1.
struct record_table {
    // offset is where record 1 starts in the image, and the table spans count times size bytes
    // from it.
    u32 offset;
    u32 count;
    u32 size;
    const char *item;
    QList<record_part> parts;
};

// A single unnamed part that covers the whole record, so the field is called by the table's item
// alone.
const QList<record_part> one(u32 size, shown as)
{
    return {{0, size, nullptr, as}};
}

const QList<record_part> &timesParts()
{
    // Shared by the mask times and scene times tables, and built once on first use.
    static const QList<record_part> parts = {{0, 2, "fade-up time", shown::Time},
                                             {2, 2, "duration", shown::Time},
                                             {4, 2, "fade-down time", shown::Time},
                                             {6, 2, "reserved word", shown::Number}};
    return parts;
}

const QList<record_table> &tables()
{
    // Tables are searched in this order, and the first one with a part covering the byte names it.
    // levelField is consulted before any of them.
    static const QList<record_table> list = {
        {TimerTable, TimerRowCount, TimerEntrySize, "timer table row %1",
         {{0, 2, "event", shown::Number}, {2, 1, "year", shown::Bcd}, {3, 1, "month", shown::Bcd},
          {4, 1, "day", shown::Bcd}, {5, 1, "week day", shown::Bcd}, {6, 1, "hour", shown::Bcd},
          {7, 1, "minute", shown::Bcd}}},
        {DmxOutSettings, ChannelCount, 4, "DMX output channel %1",
         {{0, 1, "minimal value", shown::Number}, {1, 1, "maximal value", shown::Number},
          {2, 1, "DOWN threshold", shown::Number}, {3, 1, "UP threshold", shown::Number}}},
        {InputTypes, InputCount, 4, "input %1 type", one(4, shown::Signed)},
        {StartUpTime, 1, 2, "start-up time", one(2, shown::Time)},
        {ShutDownTime, 1, 2, "shut-down time", one(2, shown::Time)},
        {OutputChannelLimit, 1, 2, "output channel limit", one(2, shown::Number)},
        {DmxEventFirstChannel, 1, 2, "first channel of the DMX output events", one(2, shown::Number)},
        {DmxEventLastChannel, 1, 2, "last channel of the DMX output events", one(2, shown::Number)},
        {ExternalPanel, 1, 2, "external panel", one(2, shown::Number)},
        {DmxInLimit, 1, 2, "DMX input limit", one(2, shown::Number)},
        {SunEventDelays, 1, 2, "sun events",
         {{0, 1, "sunrise delay", shown::Signed}, {1, 1, "sunset delay", shown::Signed}}},
        {DaylightSaving, 1, 2, "daylight saving", one(2, shown::Number)},
        {OrdinaryProgramCount, 1, 2, "ordinary program count", one(2, shown::Number)},
        {MbftCode, 1, 2, "MBFT code", one(2, shown::Number)},
        {CouplingTableA, CouplingEntryCount, 2, "coupling table A entry %1", one(2, shown::Number)},
        {CouplingTableB, CouplingEntryCount, 2, "coupling table B entry %1", one(2, shown::Number)},
        {SunTable, SunTableEntries, 4, "sun table day %1",
         {{0, 2, "sunrise", shown::Number}, {2, 2, "sunset", shown::Number}}},
        {TimeZone, 1, 4, "time zone", one(4, shown::Signed)},
        {Longitude, 1, 4, "longitude", one(4, shown::Signed)},
        {Latitude, 1, 4, "latitude", one(4, shown::Signed)},
        {MaskTimes, MaskCount, SceneTimesSize, "mask %1", timesParts()},
        {DelayTable, DelayCount, 4, "delay %1", one(4, shown::Delay)},
        {SceneTimes, SceneCount, SceneTimesSize, "scene %1", timesParts()},
        {ProgramFirstStep, ProgramCount, 4, "program %1 first-step address", one(4, shown::Bytes)},
        {ProgramStepCount, ProgramCount, 2, "program %1 step count", one(2, shown::Number)},
        {ProgramChainedEvent, ProgramCount, 2, "program %1 chained event", one(2, shown::Number)},
        {ProgramRecurrences, ProgramCount, 2, "program %1 recurrences", one(2, shown::Number)},
        {StepEvents, StepSlotCount, 2, "step slot %1 event", one(2, shown::Number)},
        {ExtraEntryTable, ProgramCount, 4, "extra entry of program %1",
         {{0, 2, "source", shown::Number}, {2, 2, "start step", shown::Number}}},
        {ProgramBreakFadeDown, ProgramCount, 2, "program %1 fade-down time after a break", one(2, shown::Time)},
        {ProgramSteps, StepSlotCount, StepRecordSize, "step slot %1",
         {{0, 2, "scene", shown::Number}, {2, 2, "fade-up time", shown::Time}, {4, 2, "duration", shown::Time},
          {6, 2, "end word", shown::Number}}},
        {ActionTable, ActionRecordCount, ActionRecordSize, "action record %1",
         {{0, 2, "event", shown::Number}, {2, 2, "object number", shown::Number},
          {4, 1, "type and operation", shown::Number}, {5, 1, "daytime from", shown::Number},
          {6, 1, "daytime to", shown::Number}, {7, 1, "states A1-A4", shown::Number},
          {8, 4, "states B-C", shown::Bytes}, {12, 4, "states D-E", shown::Bytes},
          {16, 4, "states F-G", shown::Bytes}, {20, 4, "states H-I", shown::Bytes}}},
    };
    return list;
}

// The channel levels of the scenes and masks: 512 a scene or mask.
bool levelField(u32 offset, image_field &field)
{
    // Each scene or mask has ChannelCount consecutive level bytes, one for each channel.
    const struct {
        u32 offset;
        u32 count;
        const char *item;
    } levels[] = {{SceneLevels, SceneCount, "scene"}, {MaskLevels, MaskCount, "mask"}};
    for (const auto &l : levels) {
        if (offset < l.offset || offset >= l.offset + l.count * ChannelCount)
            continue;
        // With 512 channels to a scene, index 1025 gives scene 3, channel 2: 1025 / 512 = 2 and
        // 1025 % 512 = 1, each plus one.
        const u32 index = offset - l.offset;
        field.name = QStringLiteral("%1 %2, channel %3 level").arg(QLatin1String(l.item)).arg(index / ChannelCount + 1).arg(index % ChannelCount + 1);
        field.offset = offset;
        field.size = 1;
        field.as = shown::Number;
        return true;
    }
    return false;
}

// A byte no table names: its region, up to eight bytes from it.
image_field unnamedField(u32 offset)
{
    image_field field;
    field.name = QStringLiteral("the image");
    field.offset = offset;
    field.size = 1;
    // There is no break, so a later region that also holds the offset wins. The size is capped at
    // eight so the value fits littleEndian's 64 bits, and it stops at the region's end: three
    // bytes left give a size of 3. A byte in no region stays a single byte of "the image", shown
    // as Bytes.
    for (const region &r : Regions) {
        if (offset >= r.offset && offset < r.offset + r.size) {
            field.name = QLatin1String(r.name);
            field.size = std::min<u32>(8, r.offset + r.size - offset);
        }
    }
    return field;
}

quint64 littleEndian(const QByteArray &image, const image_field &f)
{
    quint64 value = 0;
    // Reads from the highest byte down so that the first byte ends up lowest: the bytes 34 12 give
    // 0x1234.
    for (u32 i = f.size; i-- > 0;)
        value = value << 8 | u8(image.at(qsizetype(f.offset + i)));
    return value;
}

} // namespace

image_field image_field::at(u32 offset)
{
    image_field field;
    if (levelField(offset, field))
        return field;
    for (const record_table &t : tables()) {
        if (offset < t.offset || offset >= t.offset + t.count * t.size)
            continue;
        // For a table of 4-byte records, the byte 9 past its start is at byte 1 of record index 2,
        // and %1 becomes 3. Tables of one record keep their item text as it is.
        const u32 record = (offset - t.offset) / t.size;
        const u32 within = (offset - t.offset) % t.size;
        const QString item = t.count == 1 ? QLatin1String(t.item) : QString::fromLatin1(t.item).arg(record + 1);
        for (const record_part &p : t.parts) {
            if (within < p.at || within >= p.at + p.size)
                continue;
            field.name = p.name ? item + QStringLiteral(", ") + QLatin1String(p.name) : item;
            // The field starts at its part, not at the byte asked for, so value reads the whole
            // value.
            field.offset = t.offset + record * t.size + p.at;
            field.size = p.size;
            field.as = p.as;
            return field;
        }
    }
    return unnamedField(offset);
}

QString image_field::value(const QByteArray &image) const
{
    // Checked first so that littleEndian never reads past the end of a shorter image.
    if (offset + size > u32(image.size()))
        return QStringLiteral("(beyond the image)");
    const quint64 n = littleEndian(image, *this);
    switch (as) {
    case shown::Number: return QString::number(n);
    // Sign extension by shifts: a 1-byte 0xFE is moved to the top 8 bits and shifted back
    // arithmetically, giving -2.
    case shown::Signed: return QString::number(qint64(n << (64 - 8 * size)) >> (64 - 8 * size));
    case shown::Time: {
        // As the time editors show it; the two words above the longest time are markers.
        const QString time = tenthsToTime(u32(n)).toString(QStringLiteral("hh:mm:ss.zzz"));
        // From 0xFFFE up, the raw word is appended in hex after the time.
        return n >= 0xFFFE ? time + QStringLiteral(" (0x%1)").arg(n, 0, 16) : time;
    }
    // A BCD byte's hex digits are its decimal digits: 0x23 shows as "23" and 0x09 as "09", while
    // 0xFF shows as "any".
    case shown::Bcd: return n == 0xFF ? QStringLiteral("any") : QString::number(n, 16).rightJustified(2, QLatin1Char('0'));
    case shown::Delay: {
        const delay_entry_class delay{u32(n)};
        if (delay.isFree())
            return QStringLiteral("free");
        const QString time = delay.hasTime() ? tenthsToTime(delay.time()).toString(QStringLiteral("HH'h' mm'm' ss.zzz's'")) : QStringLiteral("no time");
        // The sequence is shown counted from 1. Without one, only the time or "no time" remains.
        return delay.sequence() == delay_entry_class::NoSequence ? time : time + QStringLiteral(", sequence %1").arg(delay.sequence() + 1);
    }
    // Bytes leaves the switch for the hex dump below, space-separated, as in "01 0a ff".
    case shown::Bytes: break;
    }
    return QString::fromLatin1(image.mid(qsizetype(offset), qsizetype(size)).toHex(' '));
}

QString imageDifference(const QByteArray &before, const QByteArray &now)
{
    const qsizetype n = std::min(before.size(), now.size());
    // std::mismatch over the common length gives the first differing index, or n when the shorter
    // image is a prefix of the longer one.
    const auto at = std::mismatch(before.constData(), before.constData() + n, now.constData()).first - before.constData();
    // With the same prefix, equal sizes mean equal images and an empty result; otherwise only the
    // sizes are reported.
    if (at == n)
        return before.size() == now.size() ? QString() : QStringLiteral("an image of %1 bytes became one of %2").arg(before.size()).arg(now.size());
    // The field holding the first differing byte is reported with its whole value from each image,
    // even when the differing byte lies inside it.
    const image_field field = image_field::at(u32(at));
    return QStringLiteral("%1 (image 0x%2): \"%3\" became \"%4\"")
        .arg(field.name)
        .arg(field.offset, 0, 16)
        .arg(field.value(before), field.value(now));
}
