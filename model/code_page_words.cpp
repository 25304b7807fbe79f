#include "model/code_page_words.h"

#include <algorithm>

void code_page_words::addAsciiLetter(QChar letter)
{
    endRun();
    before = letter.toLower();
    wordCase.add(letter.unicode());
}

void code_page_words::addBeyondAscii(QChar c)
{
    if (runLength < qsizetype(run.size()))
        run[size_t(runLength)] = c.toLower().unicode();
    ++runLength;
    wordCase.add(c.unicode());
}

void code_page_words::endWord()
{
    endRun();
    textBacking = std::min(textBacking, wordBacking());
    before = QLatin1Char(' ');
    runsBacking = MostBacking;
    wordHasRun = false;
    wordCase = letter_case_pattern();
}

int code_page_words::backing() const
{
    return std::min({textBacking, wordBacking(), runBacking()});
}

bool code_page_words::endedRunsHeld() const
{
    const int ended = wordHasRun && !wordCase.kept() ? 0 : runsBacking;
    return std::min(textBacking, ended) > 0;
}

void code_page_words::endRun()
{
    if (runLength == 0)
        return;
    runsBacking = std::min(runsBacking, runBacking());
    wordHasRun = true;
    runLength = 0;
}

int code_page_words::wordBacking() const
{
    if (!wordHasRun && runLength == 0)
        return MostBacking;
    return wordCase.kept() ? runsBacking : 0;
}

int code_page_words::runBacking() const
{
    if (runLength == 0)
        return MostBacking;
    if (runLength > code_page_tables::MaxRunLength)
        return 0;
    return code_page_tables::wordsHoldingRun(before, QStringView(run.data(), runLength));
}
