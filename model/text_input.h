#pragma once

#include <QTextStream>

#include <memory>

class QIODevice;

// A text stream on the text of a device from its position on, read in the system's
// encoding when the text is valid there, else in Windows-1250 (see local_text). The device
// stays open and owned by the caller, and outlives this.
class text_input
{
public:
    explicit text_input(QIODevice &device);
    ~text_input();

    text_input(const text_input &) = delete;
    text_input &operator=(const text_input &) = delete;

    QTextStream &stream() { return textStream; }
    // Whether the text was not valid in the system's encoding and reads as Windows-1250.
    bool readsWindows1250() const { return transcoded != nullptr; }

private:
    std::unique_ptr<QIODevice> transcoded;
    QTextStream textStream;
};
