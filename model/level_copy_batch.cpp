/*
 * Copies scene or mask levels, times and descriptions between configurations in two steps: add
 * reads a whole source at once into a held copy, and writeInto later puts every held copy into a
 * target. The helpers pick, by level_area, the mask or scene offsets and description array, so one
 * code path serves both areas. A destination named twice ends with the copy added last.
 */
#include "model/level_copy_batch.h"

#include "model/controller_configuration_class.h"

#include <algorithm>
#include <cstring>

namespace {

bool isNumberOf(level_area area, int number)
{
    const u32 count = area == level_area::Masks ? image_layout::MaskCount : image_layout::SceneCount;
    return number >= 0 && u32(number) < count;
}

u32 levelsOf(level_area area, int number)
{
    return area == level_area::Masks ? image_layout::maskLevel(u32(number), 0) : image_layout::sceneLevel(u32(number), 0);
}

u32 timesOf(level_area area, int number)
{
    return area == level_area::Masks ? image_layout::maskTimes(u32(number)) : image_layout::sceneTimes(u32(number));
}

const QString &descriptionOf(const controller_configuration_class &c, level_area area, int number)
{
    // Does not check the number: add checks both numbers before any copy is held, so writeInto
    // only ever passes checked ones.
    return area == level_area::Masks ? c.maskDescs[size_t(number)] : c.sceneDescs[size_t(number)];
}

QString &descriptionOf(controller_configuration_class &c, level_area area, int number)
{
    return area == level_area::Masks ? c.maskDescs[size_t(number)] : c.sceneDescs[size_t(number)];
}

} // namespace

level_copy_batch::level_copy_batch(level_area area, const controller_configuration_class &source,
                                   const level_copy_parts &parts)
    : area(area)
    , source(source)
    , parts(parts)
{
    // A request above ChannelCount is cut to it, so writeInto never copies more bytes than a held
    // copy's levels array holds.
    this->parts.channels = std::min(parts.channels, image_layout::ChannelCount);
}

void level_copy_batch::add(int from, int to)
{
    // A negative or too large number on either side drops the copy silently.
    if (!isNumberOf(area, from) || !isNumberOf(area, to))
        return;
    held_copy copy;
    copy.to = to;
    // All ChannelCount levels are held whatever parts.channels is; the cut happens only when
    // writing.
    std::memcpy(copy.levels.data(), source.confData + levelsOf(area, from), image_layout::ChannelCount);
    copy.times = scene_times_record::read(source.confData, timesOf(area, from));
    copy.description = descriptionOf(source, area, from);
    copies.append(std::move(copy));
}

void level_copy_batch::writeInto(controller_configuration_class &target) const
{
    for (const held_copy &copy : copies) {
        std::memcpy(target.confData + levelsOf(area, copy.to), copy.levels.data(), parts.channels);
        // The destination's own record is read first, so the parts not taken, and its fourth word,
        // keep their values.
        scene_times_record times = scene_times_record::read(target.confData, timesOf(area, copy.to));
        if (parts.fades) {
            times.fadeUp = copy.times.fadeUp;
            times.fadeDown = copy.times.fadeDown;
        }
        if (parts.duration)
            times.duration = copy.times.duration;
        times.write(target.confData, timesOf(area, copy.to));
        if (parts.description)
            descriptionOf(target, area, copy.to) = copy.description;
    }
}
