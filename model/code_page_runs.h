#pragma once

#include "model/code_page_tables.h"

#include <QChar>
#include <QStringView>

#include <array>
#include <optional>

// One run of letters beyond ASCII in a text as Windows-1250 reads it, with the letters before
// it in its word, as the tables (code_page_tables) hold runs.
class code_page_run
{
public:
    // The letters before the run in its word and the run, in small letters, a blank for each
    // letter before the word's start; then a blank for a run at the word's end whose last
    // UTF-8 character a punctuation mark completes. Empty for a run that no text valid in
    // UTF-8 holds so, or that is longer than any the tables hold: no word holds it.
    QStringView key() const { return QStringView(letters.data(), keyLength); }
    // Whether the run may stand in text valid in UTF-8 but is longer than any the tables hold.
    bool tooLong() const { return longerThanTheTables; }
    // Whether one word of the languages that holds the key backs the run firmly: all but a
    // run that a mark completes in a short word, which many scripts' letters read as
    // (code_page_runs).
    bool firmWithOneWord() const { return oneWordFirm; }

private:
    friend class code_page_runs;
    std::array<char16_t, code_page_tables::LongestKey> letters{};
    qsizetype keyLength = 0;
    bool longerThanTheTables = false;
    bool oneWordFirm = true;
};

// Follows a text as Windows-1250 reads it and finds its runs: the letters beyond ASCII
// that stand together, with the letters before them in their word. The model reads a text
// and the tables' maker reads the languages' words through this one class, so both see the
// same runs.
//
// Windows text passes for UTF-8 only where its letters beyond ASCII stand two or more
// together, a letter that begins a UTF-8 sequence followed by letters that go on with it
// ("ÓŁ" in "DÓŁ", "éšť" in "déšť"), each run kept with the two letters before it; or where
// one punctuation mark people write after a word (… ’ ” « and the like, not "©" or "ˇ",
// which UTF-8 letters inside words read as: "é" reads "Ă©") goes on with the word's last
// letters, which the mark ends:
// - A capital that begins a two-byte sequence: "Ý…" in "NOVÝ…", kept with the two letters
//   before it.
// - Small letters of a sequence of three bytes and more: "áž…" in "ambaláž…". CJK
//   ideographs and Hangul syllables read so too, after short Latin words ("Led횅" reads
//   "Ledíš…", which the Czech "hledíš…" ends in): the run is kept with the four letters
//   before it.
// A mark that makes, with the capital before it, a letter European writing uses ("Ă–" is
// "Ö", "Ă„" is "Ä") ends the word only where no letter follows: in UTF-8 text that letter
// stands inside words ("PRÄZISION", "LEDÖffnung").
// Letters of many scripts read as such a run after short Latin words ("Aх" reads "AŃ…", as
// the Polish "Ań" is written, "Par횅" as the Slovak "paríš…"): in a word so short that the
// letters kept reach its start, one word that ends so outweighs only a strong sign against
// the UTF-8 reading, two words any.
class code_page_runs
{
public:
    code_page_runs();

    // An ASCII letter: ends the run before it.
    std::optional<code_page_run> addAsciiLetter(QChar letter);
    // A byte beyond ASCII: a letter goes on with the run, a sign ends the word.
    std::optional<code_page_run> addByte(uchar byte);
    // The text ends, or an ASCII character that is no letter stands: the last word ends, with
    // whatever punctuation follows it.
    std::optional<code_page_run> endWord();

private:
    // The UTF-8 reading of the run's bytes so far.
    enum class sequence { Complete, Open, Broken };

    std::optional<code_page_run> endRun(bool atTheWordsEnd);
    bool completedByOneMark() const;
    void addToContext(QChar letter);
    void takeByte(uchar byte);

    using letters_before = std::array<char16_t, code_page_tables::LongContextLength>;
    letters_before context{};     // the word's last letters, blanks before its start
    letters_before runContext{};  // those before the run
    std::array<char16_t, code_page_tables::MaxRunLength> run{};
    qsizetype runLength = 0;  // past the array's end for a run longer than any the tables hold
    sequence utf8 = sequence::Complete;
    int sequenceLength = 0;  // the bytes of the UTF-8 sequence the run ends in
    uchar lead = 0;          // and the byte that begins it
    bool markMakesALetter = false;  // a mark completed the run, making a written letter in UTF-8
    int continuationsWanted = 0;
};
