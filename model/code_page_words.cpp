#include "model/code_page_words.h"

#include <QStringView>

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
