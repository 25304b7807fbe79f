#pragma once

#include <QChar>
#include <QStringView>

// What the guess of a text file's encoding knows of the languages of Windows-1250 and of the
// letters people write, derived from the languages' own word lists and from the 8-bit code
// pages (made by tools/code_page_tables.cpp).
namespace code_page_tables {

// The longest run the tables hold.
constexpr qsizetype MaxRunLength = 4;

// How many words of the code page's languages (Polish, Czech, Slovak, Hungarian, Romanian,
// Croatian, Slovene, Serbian, German) hold a run of letters beyond ASCII whose Windows-1250
// bytes are valid UTF-8, right after a letter: 0, 1, or 2 for two and more. The run is in
// small letters, as is the letter before it, which is a blank at a word's start.
int wordsHoldingRun(QChar before, QStringView run);

// Whether an 8-bit code page holds the letter: whether the writing of European languages
// uses it. Every ASCII letter does; "Ŏ", "Ɋ" or "ª" no code page holds.
bool isWrittenLatinLetter(char32_t c);

} // namespace code_page_tables
