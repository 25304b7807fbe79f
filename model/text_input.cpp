/*
 * Chooses how a device's text is decoded. The stream reads the device directly in the system
 * encoding, or reads a windows1250_device wrapper around it as UTF-8.
 */
#include "model/text_input.h"

#include "model/local_text.h"
#include "model/windows1250_device.h"

#include <QStringConverter>

text_input::text_input(QIODevice &device)
{
    if (local_text::encodingOf(device) == local_text::encoding::System) {
        textStream.setDevice(&device);
        textStream.setEncoding(QStringConverter::System);
    } else {
        // The wrapper is owned here and destroyed with this object.
        transcoded = std::make_unique<windows1250_device>(device);
        textStream.setDevice(transcoded.get());
        textStream.setEncoding(QStringConverter::Utf8);
    }
}

text_input::~text_input()
{
    // The stream lets go of the device before the device goes.
    textStream.setDevice(nullptr);
}
