#pragma once

#include "model/letter_case_pattern.h"

#include <QChar>
#include <QStringView>

// What, in a text read as UTF-8, people rarely write, as Windows-1250 text read as UTF-8
// gives it: the two readings of bytes valid both ways are weighed on it (local_text).
//
// Windows text read so makes one character of a letter beyond ASCII and the letters after
// it: a letter of another script among Latin ones ("déšť" reads "D隝", "píšťala" "p횝ala"),
// a combining mark no orthography puts on the letter before it ("SOUTĚŽ" reads "SOUT̎"),
// a small letter among capitals ("DEVÄŤ" reads "DEVč", "MĂŞTI" "MêTI"), a Latin letter that
// the writing of European languages does not use ("DĹŽKA" reads "DŎKA"). Of these, a
// letter of another script after Latin letters is the one a text written in UTF-8 holds
// most often ("LEDΣ", "A场"): a weak sign; the others are strong.
class utf8_reading_signs
{
public:
    enum class strength { None, Weak, Strong };

    void addAsciiLetter(QChar letter);
    // A character beyond ASCII: one QChar, or a surrogate pair.
    void addBeyondAscii(QStringView character);
    // Whatever is neither a letter nor a character of another script ends a word; so does
    // the end of a piece of text.
    void endWord();

    strength signs() const { return found; }

private:
    void addLetter(char32_t letter, bool latin);
    void addOfAnotherScript();
    void noteCase();
    void note(strength sign);

    strength found = strength::None;
    bool beyondAsciiInWord = false;
    bool latinLetterInWord = false;
    bool afterAnotherScript = false;  // right after a character of another script
    char32_t letterBefore = 0;        // the last letter, 0 after a character that is none
    letter_case_pattern wordCase;
};
