// Writes model/code_page_tables_data.h: what the guess of a text file's encoding knows of the
// languages of Windows-1250 and of the letters people write. Derived from the languages'
// own word lists (Debian's hunspell dictionaries) and from the 8-bit code pages; run this
// again only to change them:
//
//   sudo apt-get install hunspell-tools hunspell-pl hunspell-cs hunspell-sk hunspell-hu \
//       hunspell-ro hunspell-hr hunspell-sl hunspell-sr hunspell-de-de
//   g++ -std=c++17 -fPIC -I. tools/code_page_tables.cpp \
//       tests/support/hunspell_words.cpp tests/support/iconv_text.cpp \
//       $(pkg-config --cflags --libs Qt6Core) -o /tmp/code_page_tables
//   /tmp/code_page_tables > model/code_page_tables_data.h
//
// The runs. A text written in Windows-1250 passes for UTF-8 only where its letters beyond
// ASCII stand two or more together, a letter that begins a UTF-8 sequence followed by
// letters that go on with it ("ÓŁ" in "DÓŁ", "éšť" in "déšť"). Each word of the languages,
// in every form the dictionary's affixes make of it, as listed, in capitals and with a
// capital first, is written in Windows-1250; each run of two or more letters beyond ASCII
// that is valid UTF-8 so is kept with the letter before it (a blank at a word's start),
// both in small letters, and with the number of words that hold it: one, or two and more.
//
// The letters. Every Latin letter that an 8-bit code page of Windows or ISO 8859 holds:
// the letters the writing of European languages uses.

#include "model/code_page_tables.h"
#include "tests/support/hunspell_words.h"
#include "tests/support/iconv_text.h"
#include "tests/support/windows_text.h"

#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

const QStringList Languages{"pl_PL", "cs_CZ", "sk_SK", "hu_HU", "ro_RO", "hr_HR", "sl_SI", "sr_Latn_RS", "de_DE"};

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::exit(1);
}

// Every word the dictionary lists, and every form its affixes make where unmunch can make
// them (it cannot for every dictionary: of the Serbian one it stops with a crash).
QSet<QString> wordsOf(const QString &language)
{
    QString error;
    const QStringList listed = hunspell_words::listed(language, &error);
    if (listed.isEmpty())
        fail(error);
    QSet<QString> words(listed.begin(), listed.end());
    const QString path = hunspell_words::folder() + language;
    QProcess unmunch;
    unmunch.start(QStringLiteral("unmunch"), {path + ".dic", path + ".aff"});
    if (!unmunch.waitForStarted(-1))
        fail(QStringLiteral("unmunch does not start: install hunspell-tools"));
    unmunch.waitForFinished(-1);
    if (unmunch.exitStatus() != QProcess::NormalExit || unmunch.exitCode() != 0) {
        std::fprintf(stderr, "%s: unmunch failed, the listed words only\n", qPrintable(language));
        return words;
    }
    bool read = false;
    const QString forms = iconv_text::decoded(unmunch.readAllStandardOutput(),
                                              hunspell_words::encodingOf(language, &error).constData(), &read);
    if (!read)
        fail(QStringLiteral("Cannot read the forms of ") + language);
    for (const QString &line : forms.split(QLatin1Char('\n')))
        words.insert(hunspell_words::wordOfLine(line));
    words.remove(QString());
    return words;
}

// The runs of a form as the model reads them: letters beyond ASCII, maximal, after the
// letter before them or the word's start.
void addRuns(const QString &form, const QString &word, QMap<QString, QSet<QString>> &runs)
{
    const std::optional<QByteArray> inWindows = windows_text::windowsBytes(form);
    if (!inWindows)
        return;
    const QByteArray &bytes = *inWindows;
    const QString &text = form;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i].unicode() < 0x80 || !text[i].isLetter()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && text[i].unicode() >= 0x80 && text[i].isLetter())
            ++i;
        if (i - start < 2 || !bytes.mid(start, i - start).isValidUtf8())
            continue;
        const QChar before = start > 0 && text[start - 1].isLetter() ? text[start - 1].toLower() : QLatin1Char(' ');
        runs[before + text.mid(start, i - start).toLower()].insert(word);
    }
}

// The Latin letters of the 8-bit code pages, sorted.
QString writtenLatinLetters()
{
    const char *codePages[] = {"WINDOWS-1250", "WINDOWS-1252", "WINDOWS-1254", "WINDOWS-1257", "WINDOWS-1258",
                               "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-3",   "ISO-8859-4",   "ISO-8859-9",
                               "ISO-8859-10",  "ISO-8859-13",  "ISO-8859-14",  "ISO-8859-15",  "ISO-8859-16"};
    QSet<QChar> letters;
    for (const char *codePage : codePages) {
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const char b = char(byte);
            const QString c = iconv_text::decoded(QByteArrayView(&b, 1), codePage);
            if (c.size() == 1 && c[0].script() == QChar::Script_Latin
                && (c[0].category() == QChar::Letter_Uppercase || c[0].category() == QChar::Letter_Lowercase))
                letters.insert(c[0]);
        }
    }
    QList<QChar> sorted(letters.begin(), letters.end());
    std::sort(sorted.begin(), sorted.end());
    return QString(sorted.constData(), sorted.size());
}

} // namespace

int main()
{
    QMap<QString, QSet<QString>> runs;  // the letter before and the run: the words that hold it
    for (const QString &language : Languages) {
        for (const QString &listed : wordsOf(language)) {
            const QString word = windows_text::withCedillas(listed);
            const QString tagged = language + QLatin1Char(':') + word.toLower();
            for (const QString &form : {word, word.toUpper(), word.left(1).toUpper() + word.mid(1).toLower()})
                addRuns(form, tagged, runs);
        }
    }
    for (auto run = runs.cbegin(); run != runs.cend(); ++run) {
        if (run.key().size() - 1 > code_page_tables::MaxRunLength)
            fail(QStringLiteral("A run longer than MaxRunLength: ") + run.key());
    }
    QTextStream out(stdout);
    out << "// Made by tools/code_page_tables.cpp from the hunspell dictionaries of Polish, Czech, Slovak,\n"
           "// Hungarian, Romanian, Croatian, Slovene, Serbian and German, and from the 8-bit code pages.\n"
           "// Do not edit: make it again (the tool's header says how). Read by model/code_page_tables.cpp.\n\n"
           "#pragma once\n\n"
           "#include <string_view>\n\n"
           "namespace code_page_tables {\n\n"
           "struct run_entry {\n"
           "    std::u16string_view letters;  // the letter before (a blank at a word's start), then the run\n"
           "    bool manyWords;               // held by two words or more, else by one\n"
           "};\n\n"
           "// Sorted by their letters.\n"
           "constexpr run_entry Runs[] = {\n";
    for (auto run = runs.cbegin(); run != runs.cend(); ++run)
        out << "    {u\"" << run.key() << "\", " << (run.value().size() > 1 ? "true" : "false") << "},\n";
    out << "};\n\n"
           "// Sorted.\n"
           "constexpr std::u16string_view WrittenLatinLetters =\n";
    const QString letters = writtenLatinLetters();
    for (qsizetype i = 0; i < letters.size(); i += 32)
        out << "    u\"" << letters.mid(i, 32) << "\"" << (i + 32 < letters.size() ? "\n" : ";\n");
    out << "\n} // namespace code_page_tables\n";
    return 0;
}
