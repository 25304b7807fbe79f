#pragma once

#include "model/image_layout.h"
#include "model/scene_times_record.h"
#include "model/types.h"

#include <QList>
#include <QString>

#include <array>

class controller_configuration_class;

// Scenes and masks are kept alike: 512 channel levels, a times record and a description a
// number, in an area of the image and a description array of their own.
enum class level_area { Scenes, Masks };

// Which parts of a scene or mask a copy takes; the others keep the destination's values. The
// fourth word of the times record is never copied.
struct level_copy_parts {
    u32 channels = image_layout::ChannelCount;  // channels 0 .. channels - 1
    bool fades = true;                           // fade-up and fade-down
    bool duration = true;
    bool description = true;
};

// A batch of copies of scenes (or masks) from one configuration onto numbers of another or
// of the same. Every source is read whole when it is added, before the first destination is
// written: within one configuration the sources may be destinations of the same batch, in
// either order, and each destination still gets what its source held when the copy began.
class level_copy_batch
{
public:
    level_copy_batch(level_area area, const controller_configuration_class &source, const level_copy_parts &parts);

    // Reads source number `from` now, for number `to` of the target (both 0-based). A number
    // outside the area's count copies nothing.
    void add(int from, int to);
    // Writes every copy added into the target, in the order added.
    void writeInto(controller_configuration_class &target) const;

private:
    struct held_copy {
        int to = 0;
        std::array<u8, image_layout::ChannelCount> levels{};
        scene_times_record times;
        QString description;
    };

    level_area area;
    const controller_configuration_class &source;
    level_copy_parts parts;
    QList<held_copy> copies;
};
