#pragma once

#include "model/code_page_runs.h"
#include "model/letter_case_pattern.h"

#include <QChar>

#include <optional>

// Whether the words of the code page's languages (Polish, Czech, Slovak, Hungarian,
// Romanian, Croatian, Slovene, Serbian, German) back a text as Windows-1250 reads it.
//
// The runs of Windows text that passes for UTF-8 (code_page_runs) are few in the languages'
// words, and each stands after a few letters only; the tables (code_page_tables) hold every
// one the dictionaries' words hold, with the two letters before it. Text written in UTF-8
// read in Windows-1250 makes runs of other letters, or after other letters: "A场" reads
// "Aĺśş", "LEDΣ" reads "LEDÎŁ", and no word holds "ĺśş" or "ÎŁ" after those letters.
class code_page_words
{
public:
    void addAsciiLetter(QChar letter);
    // A byte beyond ASCII: a letter goes on with the run, a sign ends the word.
    void addByte(uchar byte);
    // An ASCII character that is no letter ends a word; so does the end of a piece of text.
    void endWord();

    // Whether the text holds a run.
    bool holdsARun() const { return runSeen; }
    // How firmly the words back the text's runs, the one it ends in too: the least backing of
    // a run (code_page_tables::backingOf); 0 also where a word that holds a run breaks the
    // ways words are written in capitals and small letters.
    int backing() const;

private:
    void take(const std::optional<code_page_run> &ended);
    void endOfWord();

    code_page_runs runs;
    bool runSeen = false;
    bool runInWord = false;
    letter_case_pattern wordCase;
    int leastBacking = code_page_tables::Firm;  // of the runs that ended and the words holding them
};
