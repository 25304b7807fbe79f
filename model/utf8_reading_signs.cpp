#include "model/utf8_reading_signs.h"

#include "model/code_page_tables.h"

#include <QString>

#include <algorithm>

namespace {

// A character of a script other than the Latin one, which words of Latin letters do not
// hold: a letter, a sign, one no script has yet (not a sign, digit or mark that every
// script shares).
bool isOfAnotherScript(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited;
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Whether a combining mark makes one letter with the letter before it, as the marks of an
// orthography do ("e" and a caron make "ě").
bool composes(char32_t letter, char32_t mark)
{
    const char32_t pair[2] = {letter, mark};
    const QString separate = QString::fromUcs4(pair, 2);
    return separate.normalized(QString::NormalizationForm_C).size() < separate.size();
}

} // namespace

void utf8_reading_signs::addAsciiLetter(QChar letter)
{
    addLetter(letter.unicode(), false, true);
}

void utf8_reading_signs::addBeyondAscii(char32_t c)
{
    const bool strange = isOfAnotherScript(c);
    if (isMark(c) && letterBefore != 0 && !composes(letterBefore, c))
        note(strength::Strong);
    if (QChar::isLetter(c)) {
        const bool latin = QChar::script(c) == QChar::Script_Latin;
        if (latin && !code_page_tables::isWrittenLatinLetter(c))
            note(strength::Strong);
        addLetter(c, strange, latin);
        return;
    }
    if (!strange) {
        endWord();
        return;
    }
    // Another script's mark or sign stands in a word as its letters do.
    addStrange(true);
    letterBefore = 0;
}

void utf8_reading_signs::addStrange(bool strange)
{
    if (strange && latinLetterInWord)
        note(strength::Weak);
    afterStrange = strange;
}

void utf8_reading_signs::addLetter(char32_t letter, bool strange, bool latin)
{
    if (latin) {
        if (afterStrange)
            note(strength::Strong);
        latinLetterInWord = true;
    }
    addStrange(strange);
    wordCase.add(letter);
    if (!wordCase.kept())
        note(strength::Strong);
    letterBefore = letter;
}

void utf8_reading_signs::endWord()
{
    latinLetterInWord = false;
    afterStrange = false;
    letterBefore = 0;
    wordCase = letter_case_pattern();
}

void utf8_reading_signs::note(strength sign)
{
    found = std::max(found, sign);
}
