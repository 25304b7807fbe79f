#pragma once

#include <QChar>
#include <QStringView>

// Whether a text, read in Windows-1250, reads as words of the languages that code page is
// made for: Polish, Czech, Slovak, Hungarian, Croatian and Slovene, Romanian and German.
//
// Text written in UTF-8 often reads in Windows-1250 as nothing but Latin letters: a CJK
// character or a Hangul syllable gives three, a Cyrillic or Greek letter two ("A场" reads
// "Aĺśş", "PARом" reads "PARĐľĐĽ", "LEDΣ" reads "LEDÎŁ"). The words that makes are no
// words of those languages. A word of them takes its letters beyond ASCII from one
// language's alphabet and is written in capitals, in small letters, or with one capital
// first. And where its Windows bytes pass for UTF-8, its letters beyond ASCII come two
// together, a capital that begins a UTF-8 sequence and one that continues it: a vowel
// with its mark, then a letter ("DÓŁ", "KSIĘŻYC", "GĘŚ"). Three together, or two marked
// consonants ("ŃŹ", "ĎŤ": Cyrillic я, Greek ύ), are what UTF-8 text of other scripts gives.
// Words of ASCII alone read alike either way and count for nothing.
class code_page_words
{
public:
    // The next piece of the text, as Windows-1250 reads it. Whatever is no letter ends a
    // word.
    void add(QStringView text);
    // The text that follows is another: the word so far has ended.
    void endWord();
    // True while every word so far, the one not yet ended too, could be written in one of
    // the code page's languages.
    bool plausible() const { return wordsPlausible && wordPlausible(); }

private:
    void addAscii(QStringView run);
    void addAsciiLetter(char16_t letter);
    void addBeyondAscii(QChar c);
    void addCase(bool capital, bool small);
    bool wordPlausible() const;

    // The word being read.
    struct word_state {
        int letters = 0;
        bool beyondAscii = false;
        unsigned languages = 0;  // those whose alphabet holds each of its letters beyond ASCII
        bool smallLetter = false;
        bool capitalAfterTheFirst = false;
        int beyondAsciiInARow = 0;
        bool lastWasMarkedConsonant = false;
        bool unlikeLetters = false;  // three beyond ASCII, or two marked consonants, together
    };

    bool wordsPlausible = true;
    word_state word;
};
