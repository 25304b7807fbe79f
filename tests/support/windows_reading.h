#pragma once

#include "model/code_page_runs.h"
#include "model/code_page_words.h"

#include <QByteArrayView>
#include <QList>

#include <type_traits>

// A text's bytes as Windows-1250 reads them, given to the model's readers of that reading
// as the guess of a file's encoding gives them: ASCII letters, bytes beyond ASCII, and a
// word's end at every other ASCII character and at the text's end.
namespace windows_reading {

// `take` gets what each step returns, where it returns something (the runs that end).
template <typename Reader, typename Take>
void read(QByteArrayView windows, Reader &reader, Take take)
{
    const auto step = [&take](auto call) {
        if constexpr (std::is_void_v<decltype(call())>)
            call();
        else
            take(call());
    };
    for (const char byte : windows) {
        const uchar b = uchar(byte);
        if (b >= 0x80)
            step([&] { return reader.addByte(b); });
        else if (QChar(b).isLetter())
            step([&] { return reader.addAsciiLetter(QChar(b)); });
        else
            step([&] { return reader.endWord(); });
    }
    step([&] { return reader.endWord(); });
}

// The text's runs, in order.
inline QList<code_page_run> runsOf(QByteArrayView windows)
{
    code_page_runs runs;
    QList<code_page_run> found;
    read(windows, runs, [&found](const std::optional<code_page_run> &run) {
        if (run)
            found << *run;
    });
    return found;
}

// How the languages' words back the text.
inline code_page_words wordsOf(QByteArrayView windows)
{
    code_page_words words;
    read(windows, words, [] {});
    return words;
}

} // namespace windows_reading
