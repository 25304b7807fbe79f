#pragma once

#include "model/code_page_tables.h"
#include "model/letter_case_pattern.h"

#include <QChar>
#include <QStringView>

#include <array>

// How well the words of the code page's languages (Polish, Czech, Slovak, Hungarian,
// Romanian, Croatian, Slovene, Serbian, German) back a text as Windows-1250 reads it.
//
// Windows text passes for UTF-8 only where its letters beyond ASCII stand two or more
// together, a letter that begins a UTF-8 sequence followed by letters that go on with it:
// "ÓŁ" in "DÓŁ", "éšť" in "déšť", "ężą" in "rzężący". Such runs are few in the languages'
// words, and each stands after a few letters only; the tables (code_page_tables) hold every
// one the dictionaries' words hold, with the letter before it. Text written in UTF-8 read
// in Windows-1250 makes runs of other letters, or after other letters: "A场" reads "Aĺśş",
// "LEDΣ" reads "LEDÎŁ", and no word holds "ĺśş" or "ÎŁ" after those letters.
class code_page_words
{
public:
    // Every run is held by two words or more, or there is none.
    static constexpr int MostBacking = 2;

    void addAsciiLetter(QChar letter);
    // A character beyond ASCII, a letter or not, goes on with the run of such characters.
    // Words hold runs of letters alone: one with a sign in it is held by none.
    void addBeyondAscii(QChar c);
    // An ASCII character that is no letter ends a word; so does the end of a piece of text.
    void endWord();

    // The fewest words that hold one of the text's runs of letters beyond ASCII after the
    // letter before it: 1, or MostBacking for two and more. 0 when a run is held by no word,
    // or when a word that holds a run breaks the ways words are written in capitals and
    // small letters. The run the text ends in counts as ended.
    int backing() const;
    // Whether the runs that have ended are held: a run may go on in the text that follows.
    bool endedRunsHeld() const;

private:
    void endRun();
    int wordBacking() const;
    int runBacking() const;

    QChar before = QLatin1Char(' ');  // the small letter before the run; a blank at the word's start
    std::array<char16_t, code_page_tables::MaxRunLength> run{};
    qsizetype runLength = 0;  // past the array's end for a run longer than any the tables hold
    int runsBacking = MostBacking;
    bool wordHasRun = false;
    letter_case_pattern wordCase;
    int textBacking = MostBacking;
};
