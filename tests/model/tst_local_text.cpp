#include "model/code_page_runs.h"
#include "model/code_page_words.h"
#include "model/utf8_reading_signs.h"
#include "model/local_text.h"
#include "model/text_input.h"
#include "model/windows1250.h"
#include "tests/support/short_reads.h"
#include "tests/support/windows_reading.h"
#include "tests/support/windows_text.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QtTest>

// Text read from files: in the system's encoding when valid there, else as Windows-1250.
class tst_local_text : public QObject
{
    Q_OBJECT

private slots:
    void tableAgreesWithTheSystemsCodec();
    void everyByteIsALetter();
    void decode_data();
    void decode();
    void capitalsOfTheCodePage_data();
    void capitalsOfTheCodePage();
    void utf8WordsAfterLatinLetters_data();
    void utf8WordsAfterLatinLetters();
    void scriptsAfterLatinLettersStayUtf8();
    void windowsWordsOfTheLanguages_data();
    void windowsWordsOfTheLanguages();
    void signsAgainstTheUtf8Reading_data();
    void signsAgainstTheUtf8Reading();
    void wordsBackingTheWindowsReading_data();
    void wordsBackingTheWindowsReading();
    void lettersEuropeanWritingUses_data();
    void lettersEuropeanWritingUses();
    void runsAsTheTablesHoldThem_data();
    void runsAsTheTablesHoldThem();
    void utf8TextsReadAsWindowsWordsToo_data();
    void utf8TextsReadAsWindowsWordsToo();
    void chunkEndsDoNotDecide_data();
    void chunkEndsDoNotDecide();
    void wholeTextDecides_data();
    void wholeTextDecides();
    void piecesDecideTogether_data();
    void piecesDecideTogether();
    void streamReadsTheLetters_data();
    void streamReadsTheLetters();
};

void tst_local_text::tableAgreesWithTheSystemsCodec()
{
    QStringDecoder system("windows-1250", QStringConverter::Flag::Stateless);
    if (!system.isValid())
        QSKIP("this Qt build does not know Windows-1250");
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        const QString expected = system.decode(QByteArrayView(&c, 1));
        // The bytes the code page leaves undefined: the system says it cannot read them.
        if (system.hasError() || expected == QString(QChar::ReplacementCharacter)) {
            system.resetState();
            QCOMPARE(windows1250::character(uchar(byte)), QChar(byte));
            continue;
        }
        QCOMPARE(QString(windows1250::character(uchar(byte))), expected);
    }
}

namespace {

// The encoding of one text judged whole, and the text in it.
QString decodedWhole(QByteArrayView bytes)
{
    return local_text::decode(bytes, local_text::encodingOf(QList<QByteArrayView>{bytes}));
}

} // namespace

// No byte is ever read as a replacement character: a save writes back what was read.
void tst_local_text::everyByteIsALetter()
{
    QByteArray all;
    for (int byte = 1; byte < 256; ++byte)
        all += char(byte);
    const QString text = decodedWhole(all);
    QCOMPARE(text.size(), 255);
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QCOMPARE(text.toUtf8(), text.toLocal8Bit());
    QCOMPARE(decodedWhole(text.toLocal8Bit()), text);
}

void tst_local_text::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ASCII") << QByteArray("Scene 1; a & b") << "Scene 1; a & b";
    QTest::newRow("Polish, UTF-8") << windows_text::polish().toUtf8() << windows_text::polish();
    QTest::newRow("German, UTF-8") << windows_text::german().toUtf8() << windows_text::german();
    QTest::newRow("Polish, Windows") << windows_text::polishWindows() << windows_text::polish();
    QTest::newRow("German, Windows") << windows_text::germanWindows() << windows_text::german();
    QTest::newRow("UTF-8 cut in a letter") << QByteArray("Gr\xC3") << QString::fromUtf8("Gr\u0102");
    QTest::newRow("euro sign and quotes") << QByteArray("\x80 \x84x\x93") << QString::fromUtf8("\u20ac \u201ex\u201c");
    // Windows bytes that are valid UTF-8 throughout: Polish capitals.
    QString capitals;
    QByteArray capitalsWindows;
    for (const windows_text::windows_word &word : windows_text::capitalWords()) {
        capitals += word.text + QLatin1Char(';');
        capitalsWindows += word.windows + ';';
    }
    QTest::newRow("capitals, Windows") << capitalsWindows << capitals;
    QTest::newRow("capitals, UTF-8") << capitals.toUtf8() << capitals;
    QTest::newRow("one capital word, Windows") << windows_text::capitalWords().first().windows
                                               << windows_text::capitalWords().first().text;
    for (const QString &words : windows_text::wordsOfOtherScripts())
        QTest::newRow(qPrintable(QLatin1String("UTF-8: ") + words)) << words.toUtf8() << words;
    // A UTF-8 file that says so at its start is UTF-8, whatever follows; the mark is no text.
    QTest::newRow("UTF-8 after its byte-order mark") << QByteArray("\xEF\xBB\xBFRAMPA D\xD3\xA3")
                                                     << QString::fromUtf8("RAMPA D\u04E3");
}

void tst_local_text::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodedWhole(bytes), expected);
}

// Every pair of the code page's capitals whose Windows bytes are valid UTF-8: a word of the
// languages that holds it reads as written; where no word holds it, the pair reads as the
// UTF-8 character it is, which is what a file made here holds ("ÎŁ" is "Σ", "ŃŹ" is "я").
void tst_local_text::capitalsOfTheCodePage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QHash<QString, windows_text::windows_word> wordOfPair;
    for (const windows_text::windows_word &word : windows_text::capitalWordOfEachPair()) {
        for (qsizetype i = 0; i + 1 < word.text.size(); ++i) {
            if (word.text[i].unicode() >= 0x80 && word.text[i + 1].unicode() >= 0x80)
                wordOfPair.insert(word.text.mid(i, 2), word);
        }
    }
    int heldByWords = 0;
    for (const windows_text::windows_word &pair : windows_text::capitalPairsValidInUtf8()) {
        const auto word = wordOfPair.constFind(pair.text);
        if (word != wordOfPair.cend()) {
            ++heldByWords;
            QTest::addRow("%s in %s", qPrintable(pair.text), qPrintable(word->text))
                << "SCENA 1: " + word->windows << QLatin1String("SCENA 1: ") + word->text;
        } else {
            QTest::addRow("%s (%s)", qPrintable(pair.text), pair.windows.toHex(' ').constData())
                << "RAMPA D" + pair.windows + " 1" << QStringLiteral("RAMPA D%1 1").arg(QString::fromUtf8(pair.windows));
        }
    }
    // Every word's pair is among them.
    QCOMPARE(heldByWords, int(wordOfPair.size()));
}

void tst_local_text::capitalsOfTheCodePage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodedWhole(bytes), expected);
}

// A UTF-8 word whose every character beyond ASCII reads as Latin letters in the code page,
// right after a Latin letter, as a file's only text beyond ASCII: read as written.
void tst_local_text::utf8WordsAfterLatinLetters_data()
{
    QTest::addColumn<QString>("text");
    for (const QString &word : windows_text::utf8WordsAfterLatinLetters()) {
        QTest::newRow(qPrintable(word)) << word;
        QTest::newRow(qPrintable(word + QLatin1String(" in a line"))) << QLatin1String("Scene 12: ") + word + QLatin1String(" (1)");
    }
}

void tst_local_text::utf8WordsAfterLatinLetters()
{
    QFETCH(QString, text);
    QCOMPARE(decodedWhole(text.toUtf8()), text);
}

// Every CJK ideograph and Hangul syllable, and every letter of modern Cyrillic and Greek,
// after short Latin words of every case pattern and after a blank: each reads as written.
// Some spell, byte for byte, what the languages' words hold after those letters ("Led隝" is
// "Ledéšť" as "déšť" ends, "Led횅" is "Ledíš…" as "hledíš…" ends, "Aъ" is "AŃŠ" as in the
// Czech "Barchańští"): only the word's own letters before them tell them apart.
void tst_local_text::scriptsAfterLatinLettersStayUtf8()
{
    const QList<std::pair<char32_t, char32_t>> ranges{
        {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0x0400, 0x045F}, {0x0386, 0x03CE}};
    QStringList misread;
    int tried = 0;
    for (const auto &[first, last] : ranges) {
        for (char32_t c = first; c <= last; ++c) {
            if (!QChar::isLetter(c))
                continue;
            for (const char *before : {"Led", "LED", "led", "A", "Ab", "Par", "DMX", " "}) {
                const QString text = QLatin1String(before) + QString::fromUcs4(&c, 1);
                ++tried;
                if (decodedWhole(text.toUtf8()) != text)
                    misread << text;
            }
        }
    }
    QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1Char(' '))));
    QVERIFY(tried > 250000);
}

// Words of the code page's languages whose Windows bytes are valid UTF-8, each a file's only
// text beyond ASCII: read as written.
void tst_local_text::windowsWordsOfTheLanguages_data()
{
    QTest::addColumn<QString>("text");
    for (const char *word : {"RAMPA DÓŁ", "STÓŁ", "NÓŻ", "MRÓŹ", "WIĘŹ", "GĘŚ", "KSIĘŻYC", "MĘŻCZYZNA",
                             "Scena 1: STÓŁ"})
        QTest::newRow(word) << QString::fromUtf8(word);
    for (const windows_text::windows_word &word : windows_text::wordsValidInUtf8())
        QTest::newRow(qPrintable(word.text)) << word.text;
    for (const windows_text::windows_word &word : windows_text::punctuatedWordsValidInUtf8())
        QTest::newRow(qPrintable(word.text)) << word.text;
    // Every mark people write right after a word, after a capital and after small letters.
    for (const QChar mark : QString::fromUtf8("…’‘„“”–—«»·•°±")) {
        QTest::addRow("NOVÝ%s", qPrintable(QString(mark))) << QString::fromUtf8("NOVÝ") + mark;
        QTest::addRow("ambaláž%s", qPrintable(QString(mark))) << QString::fromUtf8("ambaláž") + mark;
    }
}

void tst_local_text::windowsWordsOfTheLanguages()
{
    QFETCH(QString, text);
    const windows_text::windows_word word = windows_text::inWindows(text);
    QVERIFY(word.windows.isValidUtf8());
    QCOMPARE(decodedWhole(word.windows), text);
}

// What in a text read as UTF-8 people rarely write, word by word: another script's letter
// after Latin ones (a weak sign), or Latin ones after it, a mark that makes no letter of
// European writing with the letter before it, a control character, a Latin letter no code
// page holds, a word with letters beyond ASCII whose case breaks the ways words are written
// (strong signs). A sign, digit or mark every script shares ends a word; another script's
// sign stands in it as its letters do.
void tst_local_text::signsAgainstTheUtf8Reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("signs");
    const int none = int(utf8_reading_signs::strength::None);
    const int weak = int(utf8_reading_signs::strength::Weak);
    const int strong = int(utf8_reading_signs::strength::Strong);
    const auto row = [](const char *name, const char16_t *text, int signs) {
        QTest::newRow(name) << QString::fromUtf16(text) << signs;
    };
    row("Latin words", u"Déšť, píšťala", none);
    row("another script's letter after a Latin one", u"D\u04E3", weak);
    row("a Latin letter after another script's", u"\u04E2D", strong);
    row("a mark no letter takes", u"SOUT\u030E", strong);
    row("a mark that makes a written letter", u"e\u030C", none);
    row("a mark that makes a letter no code page holds", u"T\u0331", strong);
    row("an enclosing mark", u"A\u20DD", strong);
    row("a mark at a word's start", u"\u030EA", none);
    row("a mark after a sign", u"A\u00D7\u030E", none);
    row("a mark after another script's sign", u"x\u0661\u030E", weak);
    row("a control character", u"A\u0085", strong);
    row("a Latin letter no code page holds", u"D\u014EKA", strong);
    row("a letter every script shares", u"Nuku\u02BBalofa", none);
    row("a letter beyond 16 bits every script shares", u"A\U0001D400", none);
    row("a letter of another script beyond 16 bits", u"A\U00020000", weak);
    row("a small letter among capitals", u"DEV\u010D", strong);
    row("odd case, ASCII alone", u"LEDs", none);
    row("odd case in a word beyond ASCII", u"aB\u0661", strong);
    row("odd case in the word before a sign", u"aB\u00D7c\u00E9", none);
    row("odd case in the word after a sign", u"\u00E9\u00D7aB", none);
    row("another script's letter after a sign", u"A\u00D7\u04E3", none);
    row("a Latin letter after a sign", u"\u04E3\u00D7A", none);
}

void tst_local_text::signsAgainstTheUtf8Reading()
{
    QFETCH(QString, text);
    QFETCH(int, signs);
    utf8_reading_signs reading;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate())
            reading.addBeyondAscii(QStringView(text).mid(i++, 2));
        else if (c.unicode() >= 0x80)
            reading.addBeyondAscii(QStringView(text).mid(i, 1));
        else if (c.isLetter())
            reading.addAsciiLetter(c);
        else
            reading.endWord();
    }
    QCOMPARE(int(reading.signs()), signs);
}

// How firmly the languages' words back a text as Windows-1250 reads it: the least backing
// of its runs, none where a word that holds a run breaks the ways words are written. A sign
// ends a word, and each word keeps its case and runs to itself.
void tst_local_text::wordsBackingTheWindowsReading_data()
{
    QTest::addColumn<QByteArray>("windows");
    QTest::addColumn<bool>("run");
    QTest::addColumn<int>("backing");
    const auto row = [](const char *text, bool run, int backing) {
        QTest::newRow(text) << windows_text::inWindows(QString::fromUtf8(text)).windows << run << backing;
    };
    row("no letter beyond ASCII", false, code_page_tables::Firm);
    row("DÓŁ", true, code_page_tables::Firm);
    row("DÓł", true, 0);
    row("NOVÝ…", true, code_page_tables::Firm);
    row("JÍ…", true, 1);
    row("NOVÝ…iPhone", true, code_page_tables::Firm);
    row("NOVÝ…déšť", true, code_page_tables::Firm);
    row("KSIĘŻYC ŹĄŁ", true, 0);
}

void tst_local_text::wordsBackingTheWindowsReading()
{
    QFETCH(QByteArray, windows);
    QFETCH(bool, run);
    QFETCH(int, backing);
    const code_page_words reading = windows_reading::wordsOf(windows);
    QCOMPARE(reading.holdsARun(), run);
    QCOMPARE(reading.backing(), backing);
}

void tst_local_text::lettersEuropeanWritingUses_data()
{
    QTest::addColumn<uint>("letter");
    QTest::addColumn<bool>("written");
    QTest::newRow("an ASCII letter") << uint('q') << true;
    QTest::newRow("Ó") << uint(0x00D3) << true;
    QTest::newRow("ş") << uint(0x015F) << true;
    QTest::newRow("Ŏ") << uint(0x014E) << false;
    QTest::newRow("ª") << uint(0x00AA) << false;
    // Beyond the 16 bits of the letters the code pages hold: none, whatever its last 16 bits.
    QTest::newRow("U+100D3") << uint(0x100D3) << false;
}

void tst_local_text::lettersEuropeanWritingUses()
{
    QFETCH(uint, letter);
    QFETCH(bool, written);
    QCOMPARE(code_page_tables::isWrittenLatinLetter(letter), written);
}

// The runs of a text as Windows-1250 reads it, each under the key the tables hold it by: the
// two letters before it in its word (blanks before the word's start), four before small
// letters a punctuation mark completes, and a blank after a run a mark completes, which ends
// its word. A run that no text valid in UTF-8 holds so gets none ("Á", C1, begins no UTF-8
// character; "Ý" before an ASCII letter is cut short). One word firmly backs any run but one
// a mark completes in a word so short that the letters kept reach its start: that one needs
// two. The text's words end at its end and at the ASCII signs in it, as a dictionary's do.
void tst_local_text::runsAsTheTablesHoldThem_data()
{
    QTest::addColumn<QByteArray>("windows");  // the text's bytes
    QTest::addColumn<QStringList>("keys");    // of its runs, in order; "" for one without
    const auto row = [](const char *name, const char *text, const QStringList &keys) {
        QTest::newRow(name) << windows_text::inWindows(QString::fromUtf8(text)).windows << keys;
    };
    row("a run of whole characters", "DÓŁ", {QString::fromUtf8(" dół")});
    row("after two letters", "RAMPA KSIĘŻYC", {QString::fromUtf8("sięż")});
    row("runs in a word", "PÓŁKSIĘŻYC", {QString::fromUtf8(" pół"), QString::fromUtf8("sięż")});
    row("after a run", "ÓŁAÓŁ", {QString::fromUtf8("  ół"), QString::fromUtf8("łaół")});
    row("after a sign", "ABC–ÓŁ", {QString::fromUtf8("  ół")});
    row("after an ASCII sign", "AB-ÓŁ", {QString::fromUtf8("  ół")});
    row("a capital at the end", "NOVÝ", {QString::fromUtf8("ový ")});
    row("a capital before a mark", "NOVÝ…", {QString::fromUtf8("ový ")});
    row("a capital before a mark and a word", "NOVÝ’A", {QString::fromUtf8("ový ")});
    row("a capital before another sign", "NOVÝ€", {QString()});
    row("a capital in a short word", "JÍ…", {QString::fromUtf8(" jí  (two words)")});
    row("a capital before an ASCII letter", "VÝROBA", {QString()});
    row("small letters before a mark", "ambaláž…", {QString::fromUtf8("mbaláž ")});
    row("small letters at the end", "ambaláž", {QString::fromUtf8("mbaláž ")});
    row("small letters before a mark and a word", "ambaláž…A", {QString::fromUtf8("mbaláž ")});
    row("a mark that makes a written letter", "XĂ–", {QString::fromUtf8(" xă  (two words)")});
    row("a mark that makes a written letter, then a letter", "XĂ–A", {QString()});
    row("a mark that makes a written letter, then one beyond ASCII", "XĂ–Ą", {QString(), QString()});
    row("a mark that makes a written letter, then a sign", "XĂ–×", {QString::fromUtf8(" xă  (two words)")});
    row("a mark that makes a written letter, then a mark", "XĂ–…A", {QString::fromUtf8(" xă  (two words)")});
    row("a mark that makes a written letter, then a word", "XĂ– DÓŁ", {QString::fromUtf8(" xă  (two words)"), QString::fromUtf8(" dół")});
    row("a mark that makes no written letter, then a letter", "XĆ–A", {QString::fromUtf8(" xć  (two words)")});
    row("small letters in a short word", "víš", {QString::fromUtf8("   víš  (two words)")});
    row("ý begins none", "nový", {QString()});
    row("é wants two more", "nové…", {QString()});
    row("Â begins a character", "XÂ", {QString::fromUtf8(" xâ  (two words)")});
    row("Á begins none", "XÁ", {QString()});
    row("ß begins one of two bytes", "Xß", {QString::fromUtf8(" xß  (two words)")});
    row("ŕ begins one of three", "xŕš", {QString::fromUtf8("   xŕš  (two words)")});
    row("ď begins one of three", "xďš", {QString::fromUtf8("   xďš  (two words)")});
    row("đ begins one of four", "xđšš", {QString::fromUtf8("   xđšš  (two words)")});
    row("đ wants three", "xđš", {QString()});
    row("ô begins one of four", "xôšš", {QString::fromUtf8("   xôšš  (two words)")});
    row("ő begins none", "xőšš", {QString()});
    row("Ŕ goes on with none", "XÂŔ", {QString()});
    row("ż goes on with one", "XÂż", {QString::fromUtf8(" xâż")});
    row("a run that begins inside a character", "Ý…ŽX", {QString::fromUtf8("  ý  (two words)"), QString()});
    row("a run of four letters", "TĚŠÍŠ", {QString::fromUtf8(" těšíš")});
    row("a run longer than the tables hold", "XÓŁÓŁÓŁ", {QStringLiteral("(too long)")});
    row("a longer run no UTF-8 text holds", "xąęśćż", {QString()});
    row("a run cut short stays so", "XÁÓŁ", {QString()});
    row("the run after one cut short", "XÁYÓŁ", {QString(), QString::fromUtf8("áyół")});
}

void tst_local_text::runsAsTheTablesHoldThem()
{
    QFETCH(QByteArray, windows);
    QFETCH(QStringList, keys);
    QStringList found;
    for (const code_page_run &run : windows_reading::runsOf(windows)) {
        found << (run.tooLong() ? QStringLiteral("(too long)")
                                : run.key().toString() + (run.firmWithOneWord() ? QString() : QStringLiteral(" (two words)")));
    }
    QCOMPARE(found, keys);
}

// Texts of ours whose bytes Windows-1250 reads as words of its languages too: each reads as
// written, alone, with blanks and digits around it, and with each word a piece of its own.
void tst_local_text::utf8TextsReadAsWindowsWordsToo_data()
{
    QTest::addColumn<QString>("text");
    for (const QString &text : windows_text::utf8TextsReadAsWindowsWordsToo())
        QTest::newRow(qPrintable(text)) << text;
}

void tst_local_text::utf8TextsReadAsWindowsWordsToo()
{
    QFETCH(QString, text);
    QCOMPARE(decodedWhole(text.toUtf8()), text);
    const QString inALine = QLatin1String("12 ") + text + QLatin1String(" (3)");
    QCOMPARE(decodedWhole(inALine.toUtf8()), inALine);
    QList<QByteArray> pieces;
    for (const QString &word : text.split(QLatin1Char(' ')))
        pieces << word.toUtf8();
    QCOMPARE(local_text::encodingOf(QList<QByteArrayView>(pieces.begin(), pieces.end())), local_text::encoding::System);
}


// Where the reads of a text end does not change its encoding: a word cut by a read's end,
// a character cut so, or an ASCII word of odd case before a word of marked letters.
void tst_local_text::chunkEndsDoNotDecide_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("system");
    for (const QString &text : windows_text::utf8TextsReadAsWindowsWordsToo())
        QTest::newRow(qPrintable(text)) << text.toUtf8() << true;
    for (const windows_text::windows_word &word : windows_text::wordsValidInUtf8() + windows_text::punctuatedWordsValidInUtf8())
        QTest::newRow(qPrintable(word.text)) << QByteArray("LEDs " + word.windows + " DMX") << false;
}

void tst_local_text::chunkEndsDoNotDecide()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, system);
    for (qint64 mostAtOnce = 1; mostAtOnce <= bytes.size(); ++mostAtOnce) {
        short_reads device(&bytes, mostAtOnce);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QVERIFY2((local_text::encodingOf(device) == local_text::encoding::System) == system,
                 qPrintable(QStringLiteral("reads of %1 bytes").arg(mostAtOnce)));
    }
}

// One letter not valid in the system's encoding anywhere in the text, even past the first
// piece read, makes all of it Windows text; a UTF-8 letter across two pieces is valid.
void tst_local_text::wholeTextDecides_data()
{
    QTest::addColumn<QByteArray>("before");  // not part of the text: the device stands after it
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("system");
    const QByteArray utf8 = windows_text::polish().toUtf8();
    const QByteArray filler(64 * 1024 - 1, 'a');
    QTest::newRow("UTF-8") << QByteArray() << utf8 << true;
    QTest::newRow("Windows") << QByteArray() << windows_text::polishWindows() << false;
    QTest::newRow("Windows far on") << QByteArray() << filler + "\n" + utf8 + filler + windows_text::germanWindows() << false;
    QTest::newRow("UTF-8 across pieces") << QByteArray() << filler + utf8 + filler << true;
    // A Latin capital ends the first piece read, the Cyrillic letter UTF-8 makes of the
    // Windows capitals after it spans into the next.
    const QByteArray fillerToACapital = filler.left(filler.size() - 2) + " D";
    QTest::newRow("Windows capitals across pieces") << QByteArray() << fillerToACapital + "\xD3\xA3 " + filler
                                                    << false;
    QTest::newRow("Windows capitals after UTF-8's byte-order mark")
        << QByteArray() << QByteArray("\xEF\xBB\xBF" "D\xD3\xA3") << true;
    QTest::newRow("Windows capitals after UTF-8 signs")
        << QByteArray() << QByteArray("\xC2\xA9 2024 ") + filler + "\xD3\xA3" << true;
    QTest::newRow("UTF-8 cut at the end") << QByteArray() << utf8.left(utf8.size() - 1) << false;
    QTest::newRow("binary before the text") << QByteArray("\xFF\xFE\x80\x00", 4) << utf8 << true;
    QTest::newRow("UTF-16 with its mark") << QByteArray() << QByteArray("\xFF\xFEZ\x00\x7C\x01", 6) << true;
    QTest::newRow("UTF-16, big end first, with its mark") << QByteArray() << QByteArray("\xFE\xFF\x00Z\x01\x7C", 6) << true;
    QTest::newRow("UTF-32, big end first, with its mark")
        << QByteArray() << QByteArray("\x00\x00\xFE\xFF\x00\x00\x01\x7C", 8) << true;
    // Each stretch reads one way: one that is UTF-8 makes the text UTF-8, before or after one
    // that reads as Windows capitals.
    QTest::newRow("UTF-8, then Windows capitals") << QByteArray() << QByteArray("\xC3\xBAvod D\xD3\xA3") << true;
    QTest::newRow("Windows capitals, then UTF-8") << QByteArray() << QByteArray("D\xD3\xA3 \xC3\xBAvod") << true;
    QTest::newRow("empty") << QByteArray() << QByteArray() << true;
    // A word of ours in UTF-8 ("úvod", Windows reads it "Ăşvod"), then an ASCII word of odd
    // case that the first piece read ends in or cuts.
    for (qsizetype end = filler.size() - 2; end <= filler.size() + 3; ++end) {
        const QByteArray first = QString::fromUtf8("Scene 1: úvod\n").toUtf8();
        const QByteArray front = "\nFront LEDs";
        QTest::addRow("UTF-8, an odd case word ending at %lld", qlonglong(end))
            << QByteArray() << first + QByteArray(end - first.size() - front.size(), 'a') + front + "\n" << true;
    }
}

void tst_local_text::wholeTextDecides()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, text);
    QFETCH(bool, system);
    QByteArray bytes = before + text;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(buffer.seek(before.size()));
    QCOMPARE(local_text::encodingOf(buffer) == local_text::encoding::System, system);
    QCOMPARE(buffer.pos(), qint64(before.size()));
}

// A text a file holds in pieces is one text: a piece that is not valid in the system's
// encoding makes every piece Windows text, also one whose bytes alone are valid UTF-8
// ("D\xD3\xA3", DÓŁ, reads as a Cyrillic letter in UTF-8). Such a piece alone is Windows
// text too; the last letter of a piece does not stand beside the first of the next.
void tst_local_text::piecesDecideTogether_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("system");
    const QByteArray dol = "D\xD3\xA3";
    QTest::newRow("ASCII") << QList<QByteArray>{"a", "", "b"} << true;
    QTest::newRow("UTF-8") << QList<QByteArray>{windows_text::polish().toUtf8(), "a", windows_text::german().toUtf8()}
                           << true;
    QTest::newRow("valid UTF-8 alone, Windows with the others")
        << QList<QByteArray>{dol, "a", windows_text::polishWindows()} << false;
    QTest::newRow("Windows first") << QList<QByteArray>{windows_text::germanWindows(), dol} << false;
    // Valid UTF-8, but read so a Cyrillic letter stands after a Latin one: Windows capitals.
    QTest::newRow("valid UTF-8 alone") << QList<QByteArray>{dol} << false;
    QTest::newRow("valid UTF-8 alone, among others") << QList<QByteArray>{"a", dol, "b"} << false;
    // No letter of a piece stands beside the next piece's: a Cyrillic letter alone is one.
    QTest::newRow("a Latin letter, then a piece of a Cyrillic letter") << QList<QByteArray>{"D", "\xD3\xA3"} << true;
    QTest::newRow("UTF-8 capitals") << QList<QByteArray>{"RAMPA D\xC3\x93\xC5\x81", "ST\xC3\x93\xC5\x81"} << true;
    // The case of an ASCII word tells nothing of another piece's letters ("úvod", which
    // Windows reads "Ăşvod").
    QTest::newRow("an odd case word, then UTF-8") << QList<QByteArray>{"LEDky", "\xC3\xBAvod"} << true;
    QTest::newRow("a letter cut at a piece's end") << QList<QByteArray>{"a", "Gr\xC3", "b"} << false;
    QTest::newRow("none") << QList<QByteArray>() << true;
}

void tst_local_text::piecesDecideTogether()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, system);
    const QList<QByteArrayView> views(pieces.begin(), pieces.end());
    QCOMPARE(local_text::encodingOf(views) == local_text::encoding::System, system);
    if (!system)
        QCOMPARE(local_text::decode(pieces.first(), local_text::encoding::Windows1250),
                 windows1250::decode(pieces.first()));
}

// Lines read through the stream, longer than a piece of the conversion, and the device's
// position taken as the text's start.
void tst_local_text::streamReadsTheLetters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("windows");
    const QString polish = windows_text::polish();
    QTest::newRow("UTF-8") << QByteArray("skipped\n" + polish.toUtf8() + "\n" + polish.toUtf8().repeated(2000) + "\r\nend")
                           << false;
    QTest::newRow("Windows") << QByteArray("skipped\n" + windows_text::polishWindows() + "\n"
                                           + windows_text::polishWindows().repeated(2000) + "\r\nend")
                             << true;
}

void tst_local_text::streamReadsTheLetters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, windows);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(buffer.seek(8));
    text_input input(buffer);
    QCOMPARE(input.readsWindows1250(), windows);
    QTextStream &in = input.stream();
    QCOMPARE(in.readLine(), windows_text::polish());
    QCOMPARE(in.readLine(), windows_text::polish().repeated(2000));
    QVERIFY(!in.atEnd());
    QCOMPARE(in.readLine(), QStringLiteral("end"));
    QVERIFY(in.atEnd());
    QVERIFY(in.readLine().isNull());
}

QTEST_GUILESS_MAIN(tst_local_text)
#include "tst_local_text.moc"
