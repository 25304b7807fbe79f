// Writes model/code_page_tables_data.h: what the guess of a text file's encoding knows of the
// languages of Windows-1250 and of the letters people write. Derived from the languages'
// own word lists (Debian's hunspell dictionaries) and from the 8-bit code pages; run this
// again only to change them. A build of the tests makes it (./test.sh builds build-test):
//
//   sudo apt-get install hunspell-tools   # the dictionaries come with tools/install-deps.sh
//   cmake --build build-test --target code_page_tables
//   build-test/tests/code_page_tables > model/code_page_tables_data.h
//
// The runs. Each word of the languages, in every form the dictionary's affixes make of it,
// as listed, in capitals and with a capital first, is written in Windows-1250 and read as
// the model reads text (code_page_runs): each run of letters beyond ASCII that may stand in
// text valid in UTF-8 is kept with the letters before it, with whether the words that hold
// it back it firmly.
//
// The letters. Every Latin letter that an 8-bit code page of Windows or ISO 8859 holds:
// the letters the writing of European languages uses.

#include "model/code_page_runs.h"
#include "tests/support/code_page_letters.h"
#include "tests/support/hunspell_words.h"
#include "tests/support/iconv_text.h"
#include "tests/support/windows_reading.h"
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

// The words that hold a run, and whether one backs it firmly.
struct run_words {
    QSet<QString> words;
    bool oneWordFirm = true;
};

// The runs of a form as the model reads them (code_page_runs), each with the letters before
// it. A run longer than the tables may hold ends the tool: MaxRunLength must grow.
void addRuns(const QString &form, const QString &word, QMap<QString, run_words> &runs)
{
    const std::optional<QByteArray> inWindows = windows_text::windowsBytes(form);
    if (!inWindows)
        return;
    for (const code_page_run &run : windows_reading::runsOf(*inWindows)) {
        if (run.tooLong())
            fail(QStringLiteral("A run longer than MaxRunLength in ") + form);
        if (!run.key().isEmpty()) {
            run_words &held = runs[run.key().toString()];
            held.words.insert(word);
            held.oneWordFirm = run.firmWithOneWord();
        }
    }
}

} // namespace

int main()
{
    QMap<QString, run_words> runs;  // by the run with the letters before it
    for (const QString &language : Languages) {
        for (const QString &listed : wordsOf(language)) {
            const QString word = windows_text::withCedillas(listed);
            const QString tagged = language + QLatin1Char(':') + word.toLower();
            for (const QString &form : {word, word.toUpper(), word.left(1).toUpper() + word.mid(1).toLower()})
                addRuns(form, tagged, runs);
        }
    }
    QTextStream out(stdout);
    out << "// Made by tools/code_page_tables.cpp from the hunspell dictionaries of Polish, Czech, Slovak,\n"
           "// Hungarian, Romanian, Croatian, Slovene, Serbian and German, and from the 8-bit code pages.\n"
           "// Do not edit: make it again (the tool's header says how). Read by model/code_page_tables.cpp.\n\n"
           "#pragma once\n\n"
           "#include <string_view>\n\n"
           "namespace code_page_tables {\n\n"
           "struct run_entry {\n"
           "    std::u16string_view letters;  // as code_page_run's key gives them\n"
           "    bool firm;                    // backed by two words, or by one that backs the run firmly\n"
           "};\n\n"
           "// The runs the languages' words hold, sorted by their letters.\n"
           "constexpr run_entry Runs[] = {\n";
    for (auto run = runs.cbegin(); run != runs.cend(); ++run) {
        const bool firm = run->oneWordFirm || run->words.size() > 1;
        out << "    {u\"" << run.key() << "\", " << (firm ? "true" : "false") << "},\n";
    }
    out << "};\n\n"
           "// Sorted.\n"
           "constexpr std::u16string_view WrittenLatinLetters =\n";
    const QString letters = code_page_letters::latinLetters();
    for (qsizetype i = 0; i < letters.size(); i += 32)
        out << "    u\"" << letters.mid(i, 32) << "\"" << (i + 32 < letters.size() ? "\n" : ";\n");
    out << "\n} // namespace code_page_tables\n";
    return 0;
}
