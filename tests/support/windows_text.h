#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

// Texts with the letters of the program's users, and their bytes as a file made on Windows
// holds them (Windows-1250) and as one made here holds them (UTF-8). The Windows bytes are
// written out here, not made by the code under test.
namespace windows_text {

inline QString polish()
{
    return QString::fromUtf8("Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144");  // Zażółć gęślą jaźń
}
inline QByteArray polishWindows()
{
    return QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
}

inline QString german()
{
    return QString::fromUtf8("Gr\u00f6\u00dfe \u00dcberma\u00df \u00e4\u00f6\u00fc \u00df");  // Größe Übermaß äöü ß
}
inline QByteArray germanWindows()
{
    return QByteArray("Gr\xF6\xDF" "e \xDC" "berma\xDF \xE4\xF6\xFC \xDF");
}

// The characters of the code page's bytes 0x80..0xFF, as its table gives them (the five
// bytes it leaves undefined stand for the control characters of their number).
inline QString upperHalf()
{
    return QString::fromUtf16(
        u"\u20AC\u0081\u201A\u0083\u201E\u2026\u2020\u2021\u0088\u2030\u0160\u2039\u015A\u0164\u017D\u0179"
        u"\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u0098\u2122\u0161\u203A\u015B\u0165\u017E\u017A"
        u"\u00A0\u02C7\u02D8\u0141\u00A4\u0104\u00A6\u00A7\u00A8\u00A9\u015E\u00AB\u00AC\u00AD\u00AE\u017B"
        u"\u00B0\u00B1\u02DB\u0142\u00B4\u00B5\u00B6\u00B7\u00B8\u0105\u015F\u00BB\u013D\u02DD\u013E\u017C"
        u"\u0154\u00C1\u00C2\u0102\u00C4\u0139\u0106\u00C7\u010C\u00C9\u0118\u00CB\u011A\u00CD\u00CE\u010E"
        u"\u0110\u0143\u0147\u00D3\u00D4\u0150\u00D6\u00D7\u0158\u016E\u00DA\u0170\u00DC\u00DD\u0162\u00DF"
        u"\u0155\u00E1\u00E2\u0103\u00E4\u013A\u0107\u00E7\u010D\u00E9\u0119\u00EB\u011B\u00ED\u00EE\u010F"
        u"\u0111\u0144\u0148\u00F3\u00F4\u0151\u00F6\u00F7\u0159\u016F\u00FA\u0171\u00FC\u00FD\u0163\u02D9",
        128);
}

// A text and its bytes as a file made on Windows holds them.
struct windows_word {
    QString text;
    QByteArray windows;
};

// A text in the code page's bytes; none where the code page does not hold a character of it.
inline std::optional<QByteArray> windowsBytes(const QString &text)
{
    static const QString upper = upperHalf();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        const qsizetype at = upper.indexOf(c);
        if (at < 0)
            return std::nullopt;
        bytes += char(0x80 + at);
    }
    return bytes;
}

// A text of ASCII and the code page's letters in its bytes.
inline windows_word inWindows(const QString &text)
{
    return windows_word{text, windowsBytes(text).value_or(QByteArray())};
}

// Romanian as Windows users type it: ş and ţ with a cedilla, the letters the code page has,
// where Unicode text has them with a comma below.
inline QString withCedillas(QString text)
{
    return text.replace(QChar(0x0218), QChar(0x015E)).replace(QChar(0x0219), QChar(0x015F))
               .replace(QChar(0x021A), QChar(0x0162)).replace(QChar(0x021B), QChar(0x0163));
}

// Every word of two of the code page's letters whose Windows bytes are valid UTF-8 on their
// own (D3 A3, "ÓŁ", is a Cyrillic letter in UTF-8), found by trying every pair:
// read one at a time, each would be taken for another letter.
inline QList<windows_word> pairsValidInUtf8()
{
    const QString upper = upperHalf();
    QList<windows_word> words;
    for (int first = 0; first < 128; ++first) {
        for (int second = 0; second < 128; ++second) {
            if (!upper.at(first).isLetter() || !upper.at(second).isLetter())
                continue;
            QByteArray bytes;
            bytes.append(char(0x80 + first)).append(char(0x80 + second));
            if (bytes.isValidUtf8())
                words.append({QString(upper.at(first)) + upper.at(second), bytes});
        }
    }
    return words;
}

// Every pair of the code page's capitals whose Windows bytes are valid UTF-8: read in UTF-8,
// each is one character, which may be a letter of another script ("ÓŁ", D3 A3, is a
// Cyrillic letter), a phonetic letter ("ĘŻ"), or one a UTF-8 text may well hold itself
// ("ĂŠ" is "Ê").
inline QList<windows_word> capitalPairsValidInUtf8()
{
    QList<windows_word> capitals;
    for (const windows_word &pair : pairsValidInUtf8()) {
        if (pair.text.at(0).isUpper() && pair.text.at(1).isUpper())
            capitals << pair;
    }
    return capitals;
}

// Polish words in capitals, as scene names are written, whose Windows bytes are valid UTF-8:
// read so, each puts a letter of another script or a phonetic letter after a Latin one.
inline QList<windows_word> capitalWords()
{
    return {inWindows(QStringLiteral("RAMPA D\u00D3\u0141")), inWindows(QStringLiteral("ST\u00D3\u0141")),
            inWindows(QStringLiteral("P\u00D3\u0141")), inWindows(QStringLiteral("KSI\u0118\u017BYC")),
            inWindows(QStringLiteral("G\u0118\u015A")), inWindows(QStringLiteral("M\u0118\u017BCZYZNA"))};
}

// For every pair of the code page's capitals whose Windows bytes are valid UTF-8 and that
// the languages' words hold, such a word in capitals (found in their dictionaries): Polish,
// Czech, Slovak, Hungarian, Romanian and Slovene ones. Read in UTF-8 each makes what people
// rarely write: "DÓŁ" reads "Dӣ", "SOUTĚŽ" "SOUT̎", "DEVÄŤ" "DEVč", "DĹŽKA" "DŎKA".
inline QList<windows_word> capitalWordOfEachPair()
{
    QList<windows_word> words;
    for (const char *word : {"ACÂŞ",     "DEVÄŤ",   "BANGLADÉŠ", "KRÉŤAN",  "TÉŽ",    "CHVÍĽA", "PÍŠ",
                             "VÍŤAZ",    "KNÍŽE",   "ÎŞI",       "DÓŁ",     "WSKRÓŚ", "KÓŠER",  "PÓŹNO",
                             "NÓŻ",      "DÓŽE",    "VÔĽA",      "PÔŠT",    "LÔŽKO",  "ERÖŠ",   "ÚĽAK",
                             "SÚŠ",      "PÚŤ",     "RÚŽE",      "HEGEDÜŠ", "HÝĽA",   "VÝŠE",   "VÝŤAH",
                             "RÝŽ",      "MĂŞTI",   "ČĽAPKY",    "POANGLIČŤOVAT",     "VEČŽILEN", "KEĎŽE",
                             "SNĘŁA",    "GĘŚ",     "WIĘŹ",      "KSIĘŻYC", "PĚŠKA",  "OBĚŤ",   "SOUTĚŽ",
                             "DĹŽKA",    "WSTAŃŻE", "ASPOŇŽE",   "MATEŘŠTINA",        "NŮŠE",   "NŮŽ",
                             "HEGEDŰŠ"})
        words << inWindows(QString::fromUtf8(word));
    return words;
}

// Words of the languages in small letters, or with a capital first, whose Windows bytes are
// valid UTF-8: a letter beyond ASCII followed by two more makes one character of another
// script ("Déšť" reads "D隝", "rzężący" "rz꿹cy"), and a capital ends a word of capitals or
// begins one ("ÚŽAS" reads "ڎAS"); and two such runs with ASCII letters between them.
inline QList<windows_word> wordsValidInUtf8()
{
    QList<windows_word> words;
    for (const char *word : {"Déšť", "píšťala", "rzężący", "měšťan", "zvlášť", "plášť", "Klíšť", "ZOSTAŃŻE",
                             "ÚŽAS", "Úžas", "BĚŽEC", "NŮŽ", "LŮŽKO", "OPÄŤ", "PÓŁKSIĘŻYC", "TĚŠÍŠ"})
        words << inWindows(QString::fromUtf8(word));
    return words;
}

// Words that a file made here holds in UTF-8: Cyrillic and Greek ones, and others beside or
// among Latin letters, as texts of several scripts hold them.
inline QStringList wordsOfOtherScripts()
{
    return {QStringLiteral("\u0421\u0446\u0435\u043D\u0430 1"),                      // Сцена 1
            QStringLiteral("\u041F\u0440\u043E\u0436\u0435\u043A\u0442\u043E\u0440"),  // Прожектор
            QStringLiteral("LED \u0417\u0430\u043D\u0430\u0432\u0435\u0441"),          // LED Занавес
            QStringLiteral("C\u0446\u0435\u043D\u0430"),  // Сцена, its first letter typed as a Latin C
            QStringLiteral("\u03A3\u03BA\u03B7\u03BD\u03AE"),  // Σκηνή
            QStringLiteral("10 k\u03A9, \u0394T, 5 \u03BCs")};   // 10 kΩ, ΔT, 5 μs
}

// Words a file made here holds in UTF-8 whose every character beyond ASCII reads as Latin
// letters in the code page, right after a Latin letter: CJK and Hangul after Latin letters,
// Latin abbreviations with Cyrillic or Greek endings, Greek letters after Latin ones. Read
// in the code page they make no word of its languages ("A场" would be "Aĺśş").
inline QStringList utf8WordsAfterLatinLetters()
{
    return {QString::fromUtf8("A场"),    QString::fromUtf8("PARом"), QString::fromUtf8("WiFiой"),
            QString::fromUtf8("LEDΣ"),   QString::fromUtf8("Kμ"),    QString::fromUtf8("PARя"),
            QString::fromUtf8("LEDь"),   QString::fromUtf8("Kύ"),    QString::fromUtf8("A依"),
            QString::fromUtf8("LED期"),  QString::fromUtf8("mix从"), QString::fromUtf8("DMX곳"),
            QString::fromUtf8("Scena깜"), QString::fromUtf8("Xώ")};
}

// Windows texts with punctuation right after a marked letter, whose bytes are valid UTF-8:
// the mark goes on with the UTF-8 character the letter begins ("NOVÝ…" reads "NOV" and a
// Syriac mark). Phrases of the languages as people write them.
inline QList<windows_word> punctuatedWordsValidInUtf8()
{
    QList<windows_word> words;
    for (const char *phrase : {"NOVÝ…", "JINÉ…", "TLAČ… (STRANA 2)", "[KAPCSOLÓ…]", "PODUDARA RIJEČ„",
                               "PO INSTALACI AKTUALIZACÍ…", "SE AKTUALIZUJÍ…", "ambaláž…", "NOVÝ’", "JÍ…",
                               "NOVÝ…déšť"})
        words << inWindows(QString::fromUtf8(phrase));
    return words;
}

// Texts a file made here holds in UTF-8 whose bytes the code page reads as letters of its
// languages too: Latin abbreviations that break the case patterns beside words with marked
// letters, a rare letter of another script after a short Latin word ("Led隝" is "Ledéšť"
// byte for byte, "Aъ" is "AŃŠ"), and Latin letters at a word's end that Windows reads as a
// capital and a punctuation mark ("PÅ" is "PĂ…", "KAPCSOLÓ" is "KAPCSOLĂ“"), also inside a
// word of odd case ("LEDÖffnung" is "LEDĂ–ffnung"). Each reads as written: where both
// readings hold words, the file is one of ours.
inline QStringList utf8TextsReadAsWindowsWordsToo()
{
    return {QString::fromUtf8("LEDky úvod"), QString::fromUtf8("údaj LEDky"), QString::fromUtf8("Front LEDs úsek"),
            QString::fromUtf8("RGBw új program"), QString::fromUtf8("iPhone úloha"), QString::fromUtf8("5 kHz útvar"),
            QString::fromUtf8("DJane úvod"), QString::fromUtf8("Aъ"), QString::fromUtf8("Aώ"),
            QString::fromUtf8("Led隝"), QString::fromUtf8("Led隚"), QString::fromUtf8("Led횝"), QString::fromUtf8("Par횅"),
            QString::fromUtf8("Aх"), QString::fromUtf8("PÅ BLÅ"), QString::fromUtf8("KAPCSOLÓ"),
            QString::fromUtf8("IMPRIMANTÅ"), QString::fromUtf8("%.PRÄZf"), QString::fromUtf8("LEDÖffnung"),
            QString::fromUtf8("DMXÄnderung")};
}

// Texts, and their bytes as a file made on Windows and as one made here hold them.
struct texts_in_files {
    QStringList texts;
    QList<QByteArray> windows;
    QList<QByteArray> utf8;
};

inline texts_in_files inFiles(const QList<windows_word> &words)
{
    texts_in_files files;
    for (const windows_word &word : words) {
        files.texts << word.text;
        files.windows << word.windows;
        files.utf8 << word.text.toUtf8();
    }
    return files;
}

// Words of the languages whose Windows bytes are all valid UTF-8: the capital words, a
// capital word of each pair, and the words in small letters.
inline texts_in_files textsValidInUtf8()
{
    return inFiles(capitalWords() + capitalWordOfEachPair() + wordsValidInUtf8());
}

// The words of other scripts as a file made here holds them (none is made on Windows).
inline texts_in_files otherScriptTexts()
{
    texts_in_files files;
    for (const QString &text : wordsOfOtherScripts()) {
        files.texts << text;
        files.utf8 << text.toUtf8();
    }
    return files;
}

// Upper- and lower-case Polish and German words in the code page, among them words whose
// Windows bytes pass for UTF-8 (RAMPA DÓŁ, STÓŁ) and every such pair of letters.
inline QList<windows_word> wordsOfTheCodePage()
{
    QList<windows_word> words{inWindows(QStringLiteral("RAMPA D\u00D3\u0141")),
                              {polish(), polishWindows()},
                              inWindows(QStringLiteral("ST\u00D3\u0141")),
                              {german(), germanWindows()},
                              inWindows(QStringLiteral("P\u00D3\u0141")),
                              inWindows(QStringLiteral("\u0141\u00D3D\u0179")),
                              inWindows(QStringLiteral("ZA\u017B\u00D3\u0141\u0106 G\u0118\u015AL\u0104 JA\u0179\u0143")),
                              inWindows(QStringLiteral("GR\u00D6\u00DFE \u00DCBERMA\u00DF"))};
    words += pairsValidInUtf8();
    return words;
}

} // namespace windows_text
