#include "model/code_page_runs.h"

#include "model/windows1250.h"

#include <algorithm>

namespace {

constexpr char16_t Blank = u' ';

// How many bytes go on with a UTF-8 sequence that this byte begins; -1 for a byte that
// begins none (one that goes on with a sequence, or one UTF-8 never uses).
int continuationsAfter(uchar byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return 1;
    if (byte >= 0xE0 && byte <= 0xEF)
        return 2;
    if (byte >= 0xF0 && byte <= 0xF4)
        return 3;
    return -1;
}

// Of the bytes beyond ASCII, those that go on with a UTF-8 sequence.
bool continuesASequence(uchar byte)
{
    return byte < 0xC0;
}

// The punctuation people write right after a word, in Windows-1250: the ellipsis, the quotes
// and apostrophes, the dashes, the guillemets, the dots, the degree and plus-minus signs.
bool followsAWord(uchar byte)
{
    switch (byte) {
    case 0x84: case 0x85: case 0x91: case 0x92: case 0x93: case 0x94: case 0x95:
    case 0x96: case 0x97: case 0xAB: case 0xB0: case 0xB1: case 0xB7: case 0xBB:
        return true;
    default:
        return false;
    }
}

} // namespace

code_page_runs::code_page_runs()
{
    context.fill(Blank);
}

std::optional<code_page_run> code_page_runs::addAsciiLetter(QChar letter)
{
    std::optional<code_page_run> ended = endRun(false);
    addToContext(letter);
    return ended;
}

std::optional<code_page_run> code_page_runs::addByte(uchar byte)
{
    const QChar c = windows1250::character(byte);
    if (!c.isLetter()) {
        context.fill(Blank);
        // A mark that completes the run's last character ends its word; but where the two
        // bytes make a letter European writing uses ("Ă–" is "Ö"), only if no letter follows.
        if (!markMakesALetter && followsAWord(byte) && completedByOneMark() && sequenceLength == 2
            && code_page_tables::isWrittenLatinLetter(char32_t((lead & 0x1F) << 6 | (byte & 0x3F)))) {
            markMakesALetter = true;
            return std::nullopt;
        }
        return endRun(followsAWord(byte) || markMakesALetter);
    }
    std::optional<code_page_run> ended = markMakesALetter ? endRun(false) : std::nullopt;
    if (runLength == 0)
        runContext = context;
    if (runLength < qsizetype(run.size()))
        run[size_t(runLength)] = c.toLower().unicode();
    ++runLength;
    takeByte(byte);
    addToContext(c);
    return ended;
}

std::optional<code_page_run> code_page_runs::endWord()
{
    std::optional<code_page_run> ended = endRun(true);
    context.fill(Blank);
    return ended;
}

void code_page_runs::takeByte(uchar byte)
{
    if (utf8 == sequence::Broken)
        return;
    if (continuationsWanted > 0) {
        if (!continuesASequence(byte)) {
            utf8 = sequence::Broken;
            return;
        }
        --continuationsWanted;
    } else {
        continuationsWanted = continuationsAfter(byte);
        sequenceLength = continuationsWanted + 1;
        lead = byte;
        if (continuationsWanted < 0) {
            utf8 = sequence::Broken;
            return;
        }
    }
    utf8 = continuationsWanted > 0 ? sequence::Open : sequence::Complete;
}

void code_page_runs::addToContext(QChar letter)
{
    std::rotate(context.begin(), context.begin() + 1, context.end());
    context.back() = letter.toLower().unicode();
}

bool code_page_runs::completedByOneMark() const
{
    return utf8 == sequence::Open && continuationsWanted == 1;
}

// A run of whole UTF-8 characters, or one at its word's end whose last character a mark
// completes, may stand in text valid in UTF-8; any other cannot, and gets no key.
std::optional<code_page_run> code_page_runs::endRun(bool atTheWordsEnd)
{
    if (runLength == 0)
        return std::nullopt;
    code_page_run ended;
    const bool endsInAMark = completedByOneMark() && atTheWordsEnd;
    const bool standsInUtf8 = utf8 == sequence::Complete || endsInAMark;
    ended.longerThanTheTables = standsInUtf8 && runLength > code_page_tables::MaxRunLength;
    if (standsInUtf8 && !ended.longerThanTheTables) {
        const bool longCharacter = endsInAMark && sequenceLength > 2;
        const qsizetype before = longCharacter ? code_page_tables::LongContextLength : code_page_tables::ContextLength;
        char16_t *out = std::copy(runContext.end() - before, runContext.end(), ended.letters.begin());
        out = std::copy(run.begin(), run.begin() + runLength, out);
        if (endsInAMark)
            *out++ = Blank;
        ended.keyLength = out - ended.letters.begin();
        ended.oneWordFirm = !endsInAMark || ended.letters.front() != Blank;
    }
    runLength = 0;
    utf8 = sequence::Complete;
    continuationsWanted = 0;
    markMakesALetter = false;
    return ended;
}
