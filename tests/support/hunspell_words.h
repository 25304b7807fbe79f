#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The words of a hunspell dictionary as Debian's packages install it (hunspell-pl puts
// /usr/share/hunspell/pl_PL.dic and .aff there): as the dictionary lists them, without
// their affix flags, read in the encoding its affix file names.
namespace hunspell_words {

QString folder();

// The encoding the dictionary's affix file names ("ISO8859-2"); empty, with `error` saying
// why, when it cannot be read.
QByteArray encodingOf(const QString &dictionary, QString *error);

// The word of one line of a dictionary or of the forms unmunch makes: before its flags
// ("słowo/ab") and its fields.
QString wordOfLine(const QString &line);

// Every word the dictionary lists ("pl_PL"); none, with `error` saying why, when it cannot
// be read.
QStringList listed(const QString &dictionary, QString *error);

} // namespace hunspell_words
