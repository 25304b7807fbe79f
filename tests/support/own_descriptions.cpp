#include "tests/support/own_descriptions.h"

#include "tests/support/windows_text.h"

#include <iterator>

namespace {

// ASCII words that break the usual case patterns, as lighting and device names are written,
// and short ones that a letter of another script may follow.
const char *const OddCaseWords[] = {"LEDs", "LEDky", "iPhone", "kHz", "MHz", "RGBw", "DJane", "YouTube",
                                    "DMX",  "Par",   "led",    "A",   "Ab",  "Front"};

// ASCII words as most descriptions are written.
const char *const AsciiWords[] = {"Intro", "Blue", "wash", "Spot", "left", "Scene", "Chase", "Fade", "stage", "Finale"};

// Words of the code page's languages and of others with marked letters, in small letters,
// with a capital first, and in capitals.
const char *const LanguageWords[] = {"úvod",  "údaj",   "úcta",    "útvonal", "úsek",   "új",     "Světlo", "Scenă",
                                     "ţară",  "Größe",  "Straße",  "DÓŁ",     "KSIĘŻYC", "ČERVENÁ", "zelená", "Čárka",
                                     "Søndag", "Île",   "Ñandú",   "Đurđevdan", "Český", "Ljubezen"};

// What stands between two words of a description.
const char *const Joins[] = {" ", " ", " ", " - ", ", ", "…", " / ", " 2 ", ": ", " (", "12"};

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

QList<own_descriptions> ownTextsReadAsWindowsWordsToo()
{
    QList<own_descriptions> cases;
    const QStringList texts = windows_text::utf8TextsReadAsWindowsWordsToo();
    for (const QString &text : texts)
        cases.append({text, {text}});
    const QList<QStringList> pairs{{utf8("LEDky"), utf8("úvod")},
                                   {utf8("Front LEDs"), utf8("úsek")},
                                   {utf8("RGBw"), utf8("új program")},
                                   {utf8("LEDs"), utf8("údaj")},
                                   {utf8("iPhone"), utf8("úloha")},
                                   {utf8("Led"), utf8("隝")}};
    for (const QStringList &pair : pairs)
        cases.append({pair.join(QLatin1String(" | ")), pair});
    cases.append({QStringLiteral("all of them"), texts});
    return cases;
}

description_draw::description_draw(quint32 seed)
    : random(seed)
{
    for (const char *word : OddCaseWords)
        asciiWords << QString::fromLatin1(word);
    for (const char *word : AsciiWords)
        asciiWords << QString::fromLatin1(word);
    for (const char *word : LanguageWords)
        wordsOfUsers << utf8(word);
    wordsOfUsers << windows_text::polish() << windows_text::german() << windows_text::wordsOfOtherScripts()
                 << windows_text::utf8WordsAfterLatinLetters() << windows_text::textsValidInUtf8().texts;
    for (const windows_text::windows_word &word : windows_text::punctuatedWordsValidInUtf8())
        wordsOfUsers << word.text;
    for (const QString &text : windows_text::utf8TextsReadAsWindowsWordsToo())
        readAsWindowsToo << text << text.split(QLatin1Char(' '));
}

QString description_draw::word()
{
    const int kind = int(random.bounded(4));
    const QStringList &from = kind == 0 ? readAsWindowsToo : kind == 1 ? wordsOfUsers : asciiWords;
    return from.at(random.bounded(int(from.size())));
}

QString description_draw::next()
{
    QString text = word();
    for (int more = int(random.bounded(3)); more > 0; --more)
        text += utf8(Joins[random.bounded(int(std::size(Joins)))]) + word();
    return text;
}
