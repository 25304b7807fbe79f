/*
 * Copies scenes in two steps: take() reads each source scene at once into its own list entry, and
 * put() later writes every entry onto its destination. Because each entry holds its own copy of
 * the bytes, writes made by put() never change what was taken.
 */
#include "model/scene_copies.h"

#include "model/controller_configuration_class.h"

#include <cstring>

using namespace image_layout;

namespace {

bool isScene(int scene)
{
    return scene >= 0 && scene < int(SceneCount);
}

} // namespace

scene_copies::scene_copies(parts what)
    : what(what)
{
    // Out-of-range channel counts are clamped: -3 gives 0, which copies no levels, and 999 gives
    // ChannelCount, so no more than one scene's channel levels are read or written.
    this->what.channels = qBound(0, what.channels, int(ChannelCount));
}

void scene_copies::take(const controller_configuration_class &source, int from, int to)
{
    if (!isScene(from) || !isScene(to))
        return;
    const char *levels = reinterpret_cast<const char *>(source.confData + sceneLevel(u32(from), 0));
    // QByteArray copies the level bytes here, so they no longer depend on source.confData.
    copies.append({to, QByteArray(levels, what.channels), scene_times_record::read(source.confData, sceneTimes(u32(from))),
                   source.sceneDescs[size_t(from)]});
}

void scene_copies::put(controller_configuration_class &target) const
{
    for (const scene_copy &copy : copies) {
        std::memcpy(target.confData + sceneLevel(u32(copy.to), 0), copy.levels.constData(), size_t(copy.levels.size()));
        if (what.times) {
            // The destination's record is read first so that only three of its fields are replaced
            // and its fourth word is written back unchanged.
            scene_times_record times = scene_times_record::read(target.confData, sceneTimes(u32(copy.to)));
            times.fadeUp = copy.times.fadeUp;
            times.duration = copy.times.duration;
            times.fadeDown = copy.times.fadeDown;
            times.write(target.confData, sceneTimes(u32(copy.to)));
        }
        target.sceneDescs[size_t(copy.to)] = copy.description;
    }
}
