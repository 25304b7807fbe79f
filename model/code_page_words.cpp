/*
 * Passes each character to code_page_runs and keeps the lowest table backing of the runs it ends,
 * dropping to 0 when a word holding a run fails letter_case_pattern::kept().
 */
#include "model/code_page_words.h"

#include "model/windows1250.h"

#include <algorithm>

void code_page_words::addAsciiLetter(QChar letter)
{
    take(runs.addAsciiLetter(letter));
    wordCase.add(letter.unicode());
}

void code_page_words::addByte(uchar byte)
{
    take(runs.addByte(byte));
    const QChar c = windows1250::character(byte);
    if (!c.isLetter()) {
        endOfWord();
        return;
    }
    runInWord = runSeen = true;
    wordCase.add(c.unicode());
}

void code_page_words::endWord()
{
    take(runs.endWord());
    endOfWord();
}

int code_page_words::backing() const
{
    // Ends the word on a copy, so the run still open at the text's end is counted while this
    // object stays unchanged.
    code_page_words ended = *this;
    ended.endWord();
    return ended.leastBacking;
}

void code_page_words::take(const std::optional<code_page_run> &ended)
{
    if (ended)
        leastBacking = std::min(leastBacking, code_page_tables::backingOf(ended->key()));
}

void code_page_words::endOfWord()
{
    if (runInWord && !wordCase.kept())
        leastBacking = 0;
    runInWord = false;
    wordCase = letter_case_pattern();
}
