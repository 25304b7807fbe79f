#pragma once

#include "model/image_layout.h"
#include "model/scene_times_record.h"

#include <QByteArray>
#include <QList>
#include <QString>

class controller_configuration_class;

// Scenes copied onto other scenes as one copy, within a configuration or from another one.
// Each source scene is read whole when it is taken and nothing is written before put(): a
// scene that is a destination and, later in the same copy, a source passes on what it held
// when the copy began, whatever the order and the overlap of sources and destinations.
class scene_copies
{
public:
    // What a copy takes of a scene: the levels of its first `channels` channels, its times
    // when `times` is set (fade-up, duration and fade-down; the fourth word of the times stays
    // the destination's), and its description.
    struct parts {
        int channels = int(image_layout::ChannelCount);
        bool times = true;
    };

    explicit scene_copies(parts what);

    // Reads scene `from` (0-based) of source now, to be written onto scene `to`. Numbers
    // outside the scene table copy nothing.
    void take(const controller_configuration_class &source, int from, int to);
    // Writes every scene taken onto its destination, in the order taken.
    void put(controller_configuration_class &target) const;

private:
    struct scene_copy {
        int to;
        QByteArray levels;
        scene_times_record times;
        QString description;
    };

    parts what;
    QList<scene_copy> copies;
};
