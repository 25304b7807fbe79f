#pragma once

#include <QChar>

// Whether a word's letters keep to one of the ways words are written: all capitals, all
// small letters, or one capital and then small ones ("DÓŁ", "dół", "Dół"; never "DÓł" or
// "dÓŁ"). Letters without a case, and "ß", which has no capital of its own and so stands
// in words of capitals too, keep to every one.
class letter_case_pattern
{
public:
    void add(char32_t letter)
    {
        const bool capital = QChar::isUpper(letter);
        capitalAfterTheFirst = capitalAfterTheFirst || (capital && letters > 0);
        smallLetter = smallLetter || (!capital && QChar::toUpper(letter) != letter);
        ++letters;
    }
    bool kept() const { return !(smallLetter && capitalAfterTheFirst); }

private:
    int letters = 0;
    bool smallLetter = false;
    bool capitalAfterTheFirst = false;
};
