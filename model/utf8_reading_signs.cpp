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

// Whether a letter is one the writing of European languages uses: of the Latin letters,
// those the 8-bit code pages hold; letters of other scripts, and those every script shares
// ("ʻ" in "Nukuʻalofa"), are judged apart.
bool isWritten(char32_t letter)
{
    return QChar::script(letter) != QChar::Script_Latin || code_page_tables::isWrittenLatinLetter(letter);
}

// Whether a combining mark makes, with the letter before it, a letter European writing uses,
// as the marks of an orthography do ("e" and a caron make "ě").
bool composesAWrittenLetter(char32_t letter, char32_t mark)
{
    const char32_t pair[2] = {letter, mark};
    const QString composed = QString::fromUcs4(pair, 2).normalized(QString::NormalizationForm_C);
    return composed.size() == 1 && isWritten(composed.at(0).unicode());
}

} // namespace

void utf8_reading_signs::addAsciiLetter(QChar letter)
{
    addLetter(letter.unicode(), true);
}

void utf8_reading_signs::addBeyondAscii(QStringView character)
{
    const char32_t c = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
    beyondAsciiInWord = true;
    // A control character, or a mark no orthography puts on the letter before it.
    if (QChar::category(c) == QChar::Other_Control || (isMark(c) && letterBefore != 0 && !composesAWrittenLetter(letterBefore, c)))
        note(strength::Strong);
    if (QChar::isLetter(c)) {
        if (!isWritten(c))
            note(strength::Strong);
        addLetter(c, QChar::script(c) == QChar::Script_Latin);
        return;
    }
    if (!isOfAnotherScript(c)) {
        endWord();
        return;
    }
    // Another script's mark or sign stands in a word as its letters do.
    addOfAnotherScript();
    noteCase();
    letterBefore = 0;
}

void utf8_reading_signs::addLetter(char32_t letter, bool latin)
{
    if (latin) {
        if (afterAnotherScript)
            note(strength::Strong);
        latinLetterInWord = true;
    } else if (isOfAnotherScript(letter)) {
        addOfAnotherScript();
    }
    wordCase.add(letter);
    noteCase();
    letterBefore = letter;
}

void utf8_reading_signs::addOfAnotherScript()
{
    if (latinLetterInWord)
        note(strength::Weak);
    afterAnotherScript = true;
}

// The case of a word of ASCII letters alone reads alike both ways, and tells nothing.
void utf8_reading_signs::noteCase()
{
    if (beyondAsciiInWord && !wordCase.kept())
        note(strength::Strong);
}

void utf8_reading_signs::endWord()
{
    beyondAsciiInWord = false;
    latinLetterInWord = false;
    afterAnotherScript = false;
    letterBefore = 0;
    wordCase = letter_case_pattern();
}

void utf8_reading_signs::note(strength sign)
{
    found = std::max(found, sign);
}
