#include "model/code_page_words.h"

#include <array>

namespace {

// The small letters beyond ASCII of each language's alphabet that Windows-1250 holds.
constexpr std::array<QStringView, 7> Alphabets{
    u"ąćęłńóśźż",           // Polish
    u"áčďéěíňóřšťúůýž",     // Czech
    u"áäčďéíĺľňóôŕšťúýž",   // Slovak
    u"áéíóöőúüű",           // Hungarian
    u"čćđšž",               // Croatian, Slovene
    u"ăâîşţ",               // Romanian
    u"äöüß",                // German
};
constexpr unsigned EveryLanguage = (1u << Alphabets.size()) - 1;

// The vowels among them; the rest are consonants.
constexpr QStringView MarkedVowels = u"áâăäéęëěíîóôőöůúűüýą";

unsigned languagesOf(QChar letter)
{
    const QChar small = letter.toLower();
    unsigned languages = 0;
    for (size_t i = 0; i < Alphabets.size(); ++i) {
        if (Alphabets[i].contains(small))
            languages |= 1u << i;
    }
    return languages;
}

} // namespace

void code_page_words::add(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype run = i;
        while (i < text.size() && text[i].unicode() < 0x80)
            ++i;
        if (i != run)
            addAscii(text.sliced(run, i - run));
        if (i < text.size())
            addBeyondAscii(text[i++]);
    }
}

// Only the letters that go on with the word before the run, and those after its last sign,
// can share a word with letters beyond ASCII: the words between read alike either way.
void code_page_words::addAscii(QStringView run)
{
    qsizetype first = 0;
    while (first < run.size() && run[first].isLetter())
        addAsciiLetter(run[first++].unicode());
    if (first == run.size())
        return;
    endWord();
    qsizetype last = run.size();
    while (run[last - 1].isLetter())
        --last;
    for (; last < run.size(); ++last)
        addAsciiLetter(run[last].unicode());
}

void code_page_words::addAsciiLetter(char16_t letter)
{
    word.beyondAsciiInARow = 0;
    word.lastWasMarkedConsonant = false;
    addCase(letter <= 'Z', letter > 'Z');
}

void code_page_words::addBeyondAscii(QChar c)
{
    if (!c.isLetter()) {
        endWord();
        return;
    }
    word.languages = (word.beyondAscii ? word.languages : EveryLanguage) & languagesOf(c);
    word.beyondAscii = true;
    const bool markedConsonant = !MarkedVowels.contains(c.toLower());
    word.unlikeLetters = word.unlikeLetters || ++word.beyondAsciiInARow > 2
        || (markedConsonant && word.lastWasMarkedConsonant);
    word.lastWasMarkedConsonant = markedConsonant;
    // "ß" has no capital of its own: it stands in words of capitals as well.
    const bool capital = c.isUpper();
    addCase(capital, !capital && c.toUpper() != c);
}

void code_page_words::addCase(bool capital, bool small)
{
    word.capitalAfterTheFirst = word.capitalAfterTheFirst || (capital && word.letters > 0);
    word.smallLetter = word.smallLetter || small;
    ++word.letters;
}

void code_page_words::endWord()
{
    wordsPlausible = plausible();
    word = word_state();
}

bool code_page_words::wordPlausible() const
{
    if (!word.beyondAscii)
        return true;
    const bool oneCasePattern = !(word.smallLetter && word.capitalAfterTheFirst);
    return word.languages != 0 && oneCasePattern && !word.unlikeLetters;
}
