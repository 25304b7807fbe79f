#include "scenes/dmx_sheet_writer.h"

#include "model/controller_configuration_class.h"
#include "model/scene_times_record.h"
#include "scenes/dmx_sheet_kind.h"
#include "scenes/level_set.h"

namespace {

using namespace dmx_sheet_format;

// One row: the key, then one value a number from..to, each after a ";".
template <typename ValueOf>
void appendRow(QByteArray &text, const QByteArray &key, int from, int to, ValueOf valueOf)
{
    text += key;
    for (int number = from; number <= to; ++number) {
        text += ';';
        text += valueOf(number - 1);
    }
    text += '\n';
}

QByteArray durationText(u16 duration)
{
    return duration == scene_times_record::Infinite ? QByteArray("-1") : QByteArray::number(duration);
}

// A description as a field, quoted as spreadsheets quote one when it holds what would
// otherwise end the field or the row, or a quote that would begin a quoted field: so it
// reads back whole.
QByteArray descriptionText(const QString &description)
{
    QByteArray field = description.toLocal8Bit();
    const bool quoted = field.contains(';') || field.contains('"') || field.contains('\n') || field.contains('\r');
    if (!quoted)
        return field;
    return '"' + field.replace('"', QByteArrayLiteral("\"\"")) + '"';
}

} // namespace

QByteArray dmxSheetText(controller_configuration_class &configuration, const dmx_sheet_kind &kind, int from, int to)
{
    const level_set &set = kind.set;
    const u8 *image = configuration.confData;
    QByteArray text;
    text.reserve((to - from + 2) * 4 * int(image_layout::ChannelCount + 6));
    text += kind.header;
    text += '\n';
    appendRow(text, kind.numberKey, from, to, [](int n) { return QByteArray::number(n + 1); });
    appendRow(text, RiseTimeKey, from, to, [&](int n) { return QByteArray::number(set.times(image, n).fadeUp); });
    if (kind.writesDuration)
        appendRow(text, LastTimeKey, from, to, [&](int n) { return durationText(set.times(image, n).duration); });
    appendRow(text, FallTimeKey, from, to, [&](int n) { return QByteArray::number(set.times(image, n).fadeDown); });
    for (u32 channel = 0; channel < image_layout::ChannelCount; ++channel) {
        const QByteArray key = ChannelKeyPrefix + QByteArray::number(channel + 1);
        appendRow(text, key, from, to, [&](int n) {
            return QByteArray::number(set.levels(configuration.confData, n)[channel]);
        });
    }
    appendRow(text, DescriptionKey, from, to,
              [&](int n) { return descriptionText(set.description(configuration, n)); });
    return text;
}

whole_file::result writeDmxSheet(const QString &fileName, const QByteArray &text)
{
    return whole_file::write(fileName, text);
}
