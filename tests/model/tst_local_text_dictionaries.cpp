#include "model/local_text.h"
#include "tests/support/hunspell_words.h"
#include "tests/support/iconv_text.h"
#include "tests/support/windows_text.h"

#include <QHash>
#include <QtTest>

#include <cstdio>

// The guess of a file's encoding, measured on the languages' own words, each alone as a
// file's only text beyond ASCII. Every word of the dictionaries of Windows-1250's languages
// that holds a letter beyond ASCII, as listed, in capitals and with a capital first, written
// in Windows-1250: at most one in 10,000 may read as other letters (some are valid UTF-8 byte
// for byte). The same words written in UTF-8, as the program's own files hold them, every
// word of the Cyrillic and Greek dictionaries, and the common CJK ideographs, Hangul
// syllables and kana, alone and after Latin letters, written in UTF-8: none may read as
// Windows text. The table of what was tried and misread is printed at the
// end, so a change of the rule shows its cost.
class tst_local_text_dictionaries : public QObject
{
    Q_OBJECT

private slots:
    void wordsReadAsWritten_data();
    void wordsReadAsWritten();
    void cleanupTestCase();

private:
    QStringList table;
};

namespace {

enum class form { Listed, Capitals, CapitalFirst };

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

// The word as a file made on Windows holds it, or one made here: false where the code page
// cannot write it.
bool written(const QString &word, bool windows, QByteArray &bytes)
{
    if (!windows) {
        bytes = word.toUtf8();
        return true;
    }
    const std::optional<QByteArray> inWindows = windows_text::windowsBytes(word);
    bytes = inWindows.value_or(QByteArray());
    return inWindows.has_value();
}

bool holdsLetterBeyondAscii(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.unicode() >= 0x80; });
}

local_text::encoding judged(const QByteArray &bytes)
{
    return local_text::encodingOf(QList<QByteArrayView>{bytes});
}

// The characters of a double-byte code page's rows, each read alone.
QStringList charactersOfRows(const char *encoding, uchar firstRow, uchar lastRow, uchar lastOfLastRow)
{
    QStringList characters;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int cell = 0xA1; cell <= (row == lastRow ? lastOfLastRow : 0xFE); ++cell) {
            const char bytes[2] = {char(row), char(cell)};
            bool read = false;
            const QString c = iconv_text::decoded(QByteArrayView(bytes, 2), encoding, &read);
            if (read && !c.isEmpty())
                characters << c;
        }
    }
    return characters;
}

} // namespace

void tst_local_text_dictionaries::wordsReadAsWritten_data()
{
    QTest::addColumn<QString>("dictionary");  // its words, or the characters of a code page
    QTest::addColumn<bool>("windows");        // written in Windows-1250, else in UTF-8
    QTest::addColumn<int>("wordForm");
    QTest::addColumn<bool>("cedillas");
    QTest::addColumn<QString>("before");      // Latin letters before each word

    const QList<std::pair<const char *, form>> forms{
        {"as listed", form::Listed}, {"in capitals", form::Capitals}, {"with a capital first", form::CapitalFirst}};
    for (const char *dictionary : {"pl_PL", "cs_CZ", "sk_SK", "hu_HU", "ro_RO", "hr_HR", "sl_SI", "sr_Latn_RS", "de_DE"}) {
        for (const bool cedillas : {false, true}) {
            if (cedillas && QLatin1String(dictionary) != QLatin1String("ro_RO"))
                continue;
            for (const auto &[name, wordForm] : forms)
                QTest::addRow("%s in Windows-1250, %s%s", dictionary, name, cedillas ? ", with ş ţ" : "")
                    << QString::fromLatin1(dictionary) << true << int(wordForm) << cedillas << QString();
        }
        // The same words in a file of ours.
        for (const auto &[name, wordForm] : forms)
            QTest::addRow("%s in UTF-8, %s", dictionary, name)
                << QString::fromLatin1(dictionary) << false << int(wordForm) << false << QString();
    }
    for (const char *dictionary : {"ru_RU", "uk_UA", "bg_BG", "sr_RS", "el_GR", "GB2312 level 1",
                                   "JIS X 0208 level 1", "KS X 1001 Hangul", "kana"}) {
        for (const char *before : {"", "A", "LED", "Ab"})
            QTest::addRow("%s in UTF-8%s%s", dictionary, *before ? " after " : ", alone", before)
                << QString::fromLatin1(dictionary) << false << int(form::Listed) << false << QString::fromLatin1(before);
    }
}

namespace {

// The words of a dictionary, or the characters of a code page's common part.
QStringList wordsOf(const QString &dictionary, QString *error)
{
    if (dictionary == QLatin1String("GB2312 level 1"))
        return charactersOfRows("GB2312", 0xB0, 0xD7, 0xF9);
    if (dictionary == QLatin1String("JIS X 0208 level 1"))
        return charactersOfRows("EUC-JP", 0xB0, 0xCF, 0xD3);
    if (dictionary == QLatin1String("KS X 1001 Hangul"))
        return charactersOfRows("EUC-KR", 0xB0, 0xC8, 0xFE);
    if (dictionary == QLatin1String("kana")) {
        QStringList kana;
        for (char32_t c = 0x3041; c <= 0x30FF; ++c) {
            if (QChar::isLetter(c))
                kana << QString::fromUcs4(&c, 1);
        }
        return kana;
    }
    return hunspell_words::listed(dictionary, error);
}

} // namespace

void tst_local_text_dictionaries::wordsReadAsWritten()
{
    QFETCH(QString, dictionary);
    QFETCH(bool, windows);
    QFETCH(int, wordForm);
    QFETCH(bool, cedillas);
    QFETCH(QString, before);

    static QHash<QString, QStringList> loaded;  // each dictionary read once for all its rows
    if (!loaded.contains(dictionary)) {
        QString error;
        loaded.insert(dictionary, wordsOf(dictionary, &error));
        QVERIFY2(!loaded[dictionary].isEmpty(), qPrintable(error));
    }
    const local_text::encoding expected = windows ? local_text::encoding::Windows1250 : local_text::encoding::System;
    qsizetype tried = 0;
    QStringList misread;
    QByteArray bytes;
    for (const QString &listed : std::as_const(loaded[dictionary])) {
        const QString word = before + inForm(cedillas ? windows_text::withCedillas(listed) : listed, form(wordForm));
        if (!holdsLetterBeyondAscii(word) || !written(word, windows, bytes))
            continue;
        ++tried;
        if (judged(bytes) != expected)
            misread << word;
    }
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    table << QStringLiteral("%1 %2 %3").arg(row, -62).arg(tried, 9).arg(misread.size(), 8);
    QVERIFY(tried > 0);
    // Windows text: at most one word in 10,000 read as other letters; UTF-8: none.
    const qsizetype allowed = windows ? tried / 10000 : 0;
    QVERIFY2(misread.size() <= allowed, qPrintable(QStringLiteral("%1 of %2 misread, %3 allowed: %4")
                                                       .arg(misread.size()).arg(tried).arg(allowed)
                                                       .arg(misread.mid(0, 40).join(QLatin1Char(' ')))));
}

void tst_local_text_dictionaries::cleanupTestCase()
{
    std::printf("%-62s %9s %8s\n", "words, written", "tried", "misread");
    for (const QString &line : std::as_const(table))
        std::printf("%s\n", qPrintable(line));
}

QTEST_GUILESS_MAIN(tst_local_text_dictionaries)
#include "tst_local_text_dictionaries.moc"
