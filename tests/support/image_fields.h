#pragma once

#include "model/types.h"

#include <QByteArray>
#include <QString>

// The fields of the configuration image, named for a failure message: which item and which
// of its values a byte belongs to, and that value as the pages show it (a time as its
// editors show it, a number as a number).
struct image_field {
    QString name;     // "start-up time", "scene 3072, fade-up time", "timer table row 3, hour"
    u32 offset = 0;   // where the value starts
    u32 size = 1;     // its bytes, little-endian
    enum class shown { Number, Signed, Time, Bcd, Delay, Bytes } as = shown::Bytes;

    // The field the byte at offset belongs to.
    static image_field at(u32 offset);
    // Its value in the image, as text.
    QString value(const QByteArray &image) const;
};

// Where two images part first: the field, and its value in each, readably
// ("start-up time (image 0x4860): \"01:49:13.400\" became \"01:49:13.300\"").
// Empty when they are equal.
QString imageDifference(const QByteArray &before, const QByteArray &now);
