#pragma once

#include <QChar>
#include <QStringView>

// What the guess of a text file's encoding knows of the languages of Windows-1250 and of the
// letters people write, derived from the languages' own word lists and from the 8-bit code
// pages (made by tools/code_page_tables.cpp).
namespace code_page_tables {

// The longest run the tables hold, and how many letters before a run they hold it with: two,
// or four before small letters that a punctuation mark completes (code_page_runs).
constexpr qsizetype MaxRunLength = 4;
constexpr qsizetype ContextLength = 2;
constexpr qsizetype LongContextLength = 4;
// The letters before, the run, and a blank for a run that ends its word (code_page_run).
constexpr qsizetype LongestKey = LongContextLength + MaxRunLength + 1;

// How firmly the words of the code page's languages (Polish, Czech, Slovak, Hungarian,
// Romanian, Croatian, Slovene, Serbian, German) back a run of letters beyond ASCII that may
// stand in text valid in UTF-8, as code_page_run's key gives it: 0 where no word holds it;
// Firm where it outweighs any sign against the UTF-8 reading; 1 where it outweighs strong
// signs only (code_page_run::firmWithOneWord).
constexpr int Firm = 2;
int backingOf(QStringView key);

// Whether an 8-bit code page holds the letter: whether the writing of European languages
// uses it. Every ASCII letter does; "Ŏ", "Ɋ" or "ª" no code page holds.
bool isWrittenLatinLetter(char32_t c);

} // namespace code_page_tables
