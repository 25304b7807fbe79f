/*
 * Reads the hunspell dictionaries Debian installs in a fixed folder. encodingOf takes the encoding
 * from the affix file's SET line; listed decodes the .dic file in that encoding through iconv_text
 * and cuts each line down to its word with wordOfLine.
 */
#include "tests/support/hunspell_words.h"

#include "tests/support/iconv_text.h"

#include <QFile>
#include <QRegularExpression>

namespace hunspell_words {

namespace {

// When the file cannot be opened, error is set and an empty array is returned, and the callers
// test for emptiness.
QByteArray contents(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1 (tools/install-deps.sh installs the dictionaries)").arg(path);
        return QByteArray();
    }
    return file.readAll();
}

} // namespace

QString folder()
{
    return QStringLiteral("/usr/share/hunspell/");
}

QByteArray encodingOf(const QString &dictionary, QString *error)
{
    const QByteArray affixes = contents(folder() + dictionary + QLatin1String(".aff"), error);
    if (affixes.isEmpty())
        return QByteArray();
    static const QRegularExpression set(QStringLiteral("^SET\\s+(\\S+)"), QRegularExpression::MultilineOption);
    // Latin-1 maps each byte to one character, so the ASCII keyword matches whatever the file's
    // encoding is. Without a SET line, ISO8859-1 is assumed.
    const QRegularExpressionMatch named = set.match(QString::fromLatin1(affixes));
    return named.hasMatch() ? named.captured(1).toLatin1() : QByteArray("ISO8859-1");
}

QString wordOfLine(const QString &line)
{
    // A slash escaped by a backslash belongs to the word: "a\/b/XY" keeps "a\/b", which the return
    // line turns into "a/b".
    static const QRegularExpression flagsStart(QStringLiteral("(?<!\\\\)/"));
    QString word = line.section(QLatin1Char('\t'), 0, 0).section(QLatin1Char(' '), 0, 0).trimmed();
    const qsizetype flags = word.indexOf(flagsStart);
    if (flags >= 0)
        word.truncate(flags);
    return word.replace(QStringLiteral("\\/"), QStringLiteral("/"));
}

QStringList listed(const QString &dictionary, QString *error)
{
    const QByteArray encoding = encodingOf(dictionary, error);
    if (encoding.isEmpty())
        return {};
    // An unreadable .dic gives empty bytes, and contents has set error. Empty bytes decode to one
    // empty line, so the loop below finds no words.
    const QByteArray bytes = contents(folder() + dictionary + QLatin1String(".dic"), error);
    bool read = false;
    const QStringList lines = iconv_text::decoded(bytes, encoding.constData(), &read).split(QLatin1Char('\n'));
    if (!read) {
        *error = QStringLiteral("cannot read %1's words in %2").arg(dictionary, QLatin1String(encoding));
        return {};
    }
    QStringList words;
    for (qsizetype i = 1; i < lines.size(); ++i) {  // the first line counts them
        const QString word = wordOfLine(lines[i]);
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

} // namespace hunspell_words
