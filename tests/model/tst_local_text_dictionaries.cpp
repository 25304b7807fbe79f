#include "model/local_text.h"
#include "tests/support/code_page_letters.h"
#include "tests/support/hunspell_words.h"
#include "tests/support/iconv_text.h"
#include "tests/support/short_reads.h"
#include "tests/support/windows_text.h"

#include <QBuffer>
#include <QHash>
#include <QtTest>

#include <cstdio>

// The guess of a file's encoding, measured on the languages' own words and on phrases made
// of them. Written in UTF-8, as the program's own files hold them, none may read as Windows
// text: the words of Windows-1250's languages, of the Cyrillic and Greek dictionaries, alone,
// in phrases with blanks, digits and punctuation, beside ASCII words of every case pattern
// (in the same piece, in another, cut by the end of a read), and the ideographs and
// syllables of the CJK code pages after short Latin words. Written in Windows-1250, as a
// file made on Windows holds them, at most one in 10,000 words or phrases of a language and
// form may read as other letters: some are valid UTF-8 byte for byte. Of those, a text whose
// bytes read in UTF-8 as plain Latin text ("IMPRIMANTĂ…" is "IMPRIMANTÅ", as "PÅ" or
// "KAPCSOLÓ" are written) must read so: where both readings are words, the file is ours.
// The table of what was tried and misread is printed at the end, so a change of the rule
// shows its cost.
class tst_local_text_dictionaries : public QObject
{
    Q_OBJECT

private slots:
    void textsReadAsWritten_data();
    void textsReadAsWritten();
    void cleanupTestCase();

private:
    QStringList table;
};

namespace {

enum class form { Listed, Capitals, CapitalFirst };
// How the words stand: alone, in phrases, or beside an ASCII word of odd case in the same
// piece of text, in another piece, or where a read of the file ends inside the ASCII word.
enum class setting { Alone, Phrase, BesideInPiece, BesideInAnotherPiece, BesideAtAReadsEnd };

QString inForm(const QString &word, form wordForm)
{
    switch (wordForm) {
    case form::Listed:
        return word;
    case form::Capitals:
        return word.toUpper();
    case form::CapitalFirst:
        return word.left(1).toUpper() + word.mid(1).toLower();
    }
    return word;
}

// Phrases as people write them: punctuation right after a word, around it, between words,
// and digits. %1, %2 and %3 are three words that follow one another in the dictionary.
const QStringList PhraseShapes{
    QStringLiteral("%1 %2"),          QStringLiteral("%1…"),          QStringLiteral("%1… %2"),
    QStringLiteral("„%1“ %2"),        QStringLiteral("„%1” %2"),      QStringLiteral("»%1« – %2"),
    QStringLiteral("«%1» — %2"),      QStringLiteral("%1’ %2"),       QStringLiteral("‘%1’ %2 %3"),
    QStringLiteral("• %1 · %2"),      QStringLiteral("%1 12° ±3 %2"), QStringLiteral("%1 %2… %3"),
    QStringLiteral("%1 (%2) 12"),     QStringLiteral("%1: %2, %3"),   QStringLiteral("12 %1–%2"),
    QStringLiteral("%1”")};

// ASCII words whose case breaks the ways words are written, as lighting and electronics
// write them.
const QStringList OddCaseWords{QStringLiteral("LEDs"), QStringLiteral("iPhone"), QStringLiteral("kHz"),
                               QStringLiteral("RGBw"), QStringLiteral("DJane")};

// The Latin words Windows-1250's dictionaries hold; the others, read as written in UTF-8.
const QStringList WindowsLanguages{"pl_PL", "cs_CZ", "sk_SK", "hu_HU", "ro_RO", "hr_HR", "sl_SI", "sr_Latn_RS", "de_DE"};
const QStringList OtherScripts{"ru_RU", "uk_UA", "bg_BG", "sr_RS", "el_GR"};
const QStringList CodePagesOfCharacters{"GB2312", "JIS X 0208", "Big5", "KS X 1001 Hangul", "kana",
                                        "CJK Unified Ideographs", "Hangul syllables"};

bool holdsLetterBeyondAscii(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; });
}

// The characters of a double-byte code page's rows, each read alone.
QStringList charactersOfRows(const char *encoding, uchar firstRow, uchar lastRow, uchar firstCell, uchar lastCell)
{
    QStringList characters;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int cell = firstCell; cell <= lastCell; ++cell) {
            const char bytes[2] = {char(row), char(cell)};
            bool read = false;
            const QString c = iconv_text::decoded(QByteArrayView(bytes, 2), encoding, &read);
            if (read && !c.isEmpty() && c.at(0).unicode() >= 0x80)
                characters << c;
        }
    }
    return characters;
}

QStringList lettersOfRange(char32_t first, char32_t last)
{
    QStringList letters;
    for (char32_t c = first; c <= last; ++c) {
        if (QChar::isLetter(c))
            letters << QString::fromUcs4(&c, 1);
    }
    return letters;
}

// The words of a dictionary, or the characters of a code page: GB2312 and JIS X 0208 both
// levels, Big5's common and less common ideographs, KS X 1001's 2,350 syllables.
QStringList wordsOf(const QString &dictionary, QString *error)
{
    if (dictionary == QLatin1String("GB2312"))
        return charactersOfRows("GB2312", 0xB0, 0xF7, 0xA1, 0xFE);
    if (dictionary == QLatin1String("JIS X 0208"))
        return charactersOfRows("EUC-JP", 0xB0, 0xF4, 0xA1, 0xFE);
    if (dictionary == QLatin1String("Big5"))
        return charactersOfRows("BIG5", 0xA4, 0xF9, 0x40, 0xFE);
    if (dictionary == QLatin1String("KS X 1001 Hangul"))
        return charactersOfRows("EUC-KR", 0xB0, 0xC8, 0xA1, 0xFE);
    if (dictionary == QLatin1String("kana"))
        return lettersOfRange(0x3041, 0x30FF);
    if (dictionary == QLatin1String("CJK Unified Ideographs"))
        return lettersOfRange(0x4E00, 0x9FFF);
    if (dictionary == QLatin1String("Hangul syllables"))
        return lettersOfRange(0xAC00, 0xD7A3);
    return hunspell_words::listed(dictionary, error);
}

// Whether bytes read in UTF-8 as plain Latin text: letters the 8-bit code pages hold, each
// word in one of the ways words are written, and signs every script shares.
bool readsAsPlainLatinText(const QByteArray &bytes)
{
    static const QString written = code_page_letters::latinLetters();
    const QString text = QString::fromUtf8(bytes);
    bool capital = false;
    bool small = false;
    bool capitalAfterTheFirst = false;
    int letters = 0;
    for (const QChar c : text) {
        if (!c.isLetter()) {
            if (c.unicode() >= 0x80 && (c.script() != QChar::Script_Common || c.category() == QChar::Other_Control))
                return false;
            capital = small = capitalAfterTheFirst = false;
            letters = 0;
            continue;
        }
        if (c.unicode() >= 0x80 && !written.contains(c))
            return false;
        capitalAfterTheFirst = capitalAfterTheFirst || (c.isUpper() && letters > 0);
        capital = capital || c.isUpper();
        small = small || c.isLower();
        if (small && capitalAfterTheFirst)
            return false;
        ++letters;
    }
    return true;
}

local_text::encoding judged(const QList<QByteArray> &pieces)
{
    return local_text::encodingOf(QList<QByteArrayView>(pieces.begin(), pieces.end()));
}

local_text::encoding judgedAtAReadsEnd(QByteArray bytes, qint64 cut)
{
    short_reads file(&bytes, cut);
    file.open(QIODevice::ReadOnly);
    return local_text::encodingOf(file);
}

} // namespace

void tst_local_text_dictionaries::textsReadAsWritten_data()
{
    QTest::addColumn<QString>("dictionary");  // its words, or the characters of a code page
    QTest::addColumn<bool>("windows");        // written in Windows-1250, else in UTF-8
    QTest::addColumn<int>("wordForm");
    QTest::addColumn<bool>("cedillas");
    QTest::addColumn<int>("wordSetting");
    QTest::addColumn<QString>("before");      // Latin letters before each word

    const QList<std::pair<const char *, form>> forms{
        {"as listed", form::Listed}, {"in capitals", form::Capitals}, {"with a capital first", form::CapitalFirst}};
    for (const QString &dictionary : WindowsLanguages) {
        const QByteArray name = dictionary.toLatin1();
        for (const auto &[formName, wordForm] : forms) {
            for (const bool cedillas : {false, true}) {
                if (cedillas && dictionary != QLatin1String("ro_RO"))
                    continue;
                const char *withCedillas = cedillas ? ", with ş ţ" : "";
                QTest::addRow("%s in Windows-1250, %s%s", name.constData(), formName, withCedillas)
                    << dictionary << true << int(wordForm) << cedillas << int(setting::Alone) << QString();
                QTest::addRow("%s phrases in Windows-1250, %s%s", name.constData(), formName, withCedillas)
                    << dictionary << true << int(wordForm) << cedillas << int(setting::Phrase) << QString();
            }
            // The same words and phrases in a file of ours.
            QTest::addRow("%s in UTF-8, %s", name.constData(), formName)
                << dictionary << false << int(wordForm) << false << int(setting::Alone) << QString();
            QTest::addRow("%s phrases in UTF-8, %s", name.constData(), formName)
                << dictionary << false << int(wordForm) << false << int(setting::Phrase) << QString();
        }
        const QList<std::pair<const char *, setting>> beside{{"in its piece", setting::BesideInPiece},
                                                             {"in another piece", setting::BesideInAnotherPiece},
                                                             {"cut by a read's end", setting::BesideAtAReadsEnd}};
        for (const auto &[where, wordSetting] : beside)
            QTest::addRow("%s in UTF-8 beside an odd case word %s", name.constData(), where)
                << dictionary << false << int(form::Listed) << false << int(wordSetting) << QString();
    }
    for (const QString &dictionary : OtherScripts) {
        for (const char *before : {"", "A", "LED", "Ab"})
            QTest::addRow("%s in UTF-8%s%s", qPrintable(dictionary), *before ? " after " : ", alone", before)
                << dictionary << false << int(form::Listed) << false << int(setting::Alone) << QString::fromLatin1(before);
    }
    for (const QString &codePage : CodePagesOfCharacters) {
        for (const char *before : {"Led", "LED", "led", "A", "Ab", "Par", "DMX", " "})
            QTest::addRow("%s in UTF-8 after \"%s\"", qPrintable(codePage), before)
                << codePage << false << int(form::Listed) << false << int(setting::Alone) << QString::fromLatin1(before);
    }
}

namespace {

// The text or texts a file holds for the i-th word of the list, and, for a read's end, where
// the first read ends: inside the ASCII word before the word.
struct file_text {
    QList<QByteArray> pieces;
    qint64 readEnds = 0;
};

QString phraseOf(const QStringList &words, qsizetype i, form wordForm)
{
    QString phrase = PhraseShapes.at(i % PhraseShapes.size());
    for (int place = 3; place >= 1; --place)
        phrase.replace(QLatin1Char('%') + QString::number(place), inForm(words.at((i + place - 1) % words.size()), wordForm));
    return phrase;
}

std::optional<file_text> fileText(const QString &text, bool windows, setting wordSetting, qsizetype i)
{
    const std::optional<QByteArray> bytes = windows ? windows_text::windowsBytes(text) : text.toUtf8();
    if (!bytes)
        return std::nullopt;
    const QByteArray odd = OddCaseWords.at(i % OddCaseWords.size()).toLatin1();
    switch (wordSetting) {
    case setting::Alone:
    case setting::Phrase:
        return file_text{{*bytes}, 0};
    case setting::BesideInPiece:
        return file_text{{i % 2 ? odd + ' ' + *bytes : *bytes + ' ' + odd}, 0};
    case setting::BesideInAnotherPiece:
        return file_text{{odd, *bytes}, 0};
    case setting::BesideAtAReadsEnd:
        return file_text{{odd + ' ' + *bytes}, 1 + i % (odd.size() - 1)};
    }
    return std::nullopt;
}

} // namespace

void tst_local_text_dictionaries::textsReadAsWritten()
{
    QFETCH(QString, dictionary);
    QFETCH(bool, windows);
    QFETCH(int, wordForm);
    QFETCH(bool, cedillas);
    QFETCH(int, wordSetting);
    QFETCH(QString, before);

    // Each dictionary is read once for all its rows; every row says why one cannot be.
    static QHash<QString, std::pair<QStringList, QString>> loaded;
    if (!loaded.contains(dictionary)) {
        QString error;
        const QStringList words = wordsOf(dictionary, &error);
        loaded.insert(dictionary, {words, error});
    }
    const auto &[words, error] = loaded[dictionary];
    QVERIFY2(!words.isEmpty(), qPrintable(dictionary + QLatin1String(": ") + error));

    const local_text::encoding expected = windows ? local_text::encoding::Windows1250 : local_text::encoding::System;
    qsizetype tried = 0;
    qsizetype plainInUtf8 = 0;
    QStringList misread;
    QStringList plainMisread;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = cedillas ? windows_text::withCedillas(words[i]) : words[i];
        const QString text = setting(wordSetting) == setting::Phrase ? phraseOf(words, i, form(wordForm))
                                                                      : before + inForm(word, form(wordForm));
        const std::optional<file_text> file = fileText(text, windows, setting(wordSetting), i);
        if (!holdsLetterBeyondAscii(text) || !file)
            continue;
        ++tried;
        const local_text::encoding guessed = file->readEnds > 0 ? judgedAtAReadsEnd(file->pieces.first(), file->readEnds)
                                                                : judged(file->pieces);
        // Bytes valid both ways that read in UTF-8 as plain Latin text read so.
        if (windows && file->pieces.first().isValidUtf8() && readsAsPlainLatinText(file->pieces.first())) {
            ++plainInUtf8;
            if (guessed != local_text::encoding::System)
                plainMisread << text;
            continue;
        }
        if (guessed != expected)
            misread << text;
    }
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    table << QStringLiteral("%1 %2 %3 %4").arg(row, -66).arg(tried, 9).arg(misread.size(), 8).arg(plainInUtf8, 12);
    QVERIFY(tried > 0);
    QVERIFY2(plainMisread.isEmpty(), qPrintable(QStringLiteral("read as Windows text though plain Latin text in UTF-8: ")
                                                + plainMisread.mid(0, 40).join(QLatin1Char(' '))));
    // Windows text: at most one in 10,000 read as other letters; UTF-8: none.
    const qsizetype allowed = windows ? tried / 10000 : 0;
    QVERIFY2(misread.size() <= allowed, qPrintable(QStringLiteral("%1 of %2 misread, %3 allowed: %4")
                                                       .arg(misread.size()).arg(tried).arg(allowed)
                                                       .arg(misread.mid(0, 40).join(QLatin1Char(' ')))));
}

void tst_local_text_dictionaries::cleanupTestCase()
{
    std::printf("%-66s %9s %8s %12s\n", "texts, written", "tried", "misread", "plain UTF-8");
    for (const QString &line : std::as_const(table))
        std::printf("%s\n", qPrintable(line));
}

QTEST_GUILESS_MAIN(tst_local_text_dictionaries)
#include "tst_local_text_dictionaries.moc"
