#include "model/xml/xml_escape.h"

#include <QStringView>
#include <QTextStream>

#include <algorithm>

namespace {

// What a character becomes in the escaped text; null when it stays as it is.
QLatin1String replacement(QChar c)
{
    switch (c.unicode()) {
    case u'&':
        return QLatin1String("&&");
    case u'<':
        return QLatin1String("&lt;");
    case u'>':
        return QLatin1String("&gt;");
    default:
        return QLatin1String();
    }
}

// Hands the escaped text to put in pieces: the runs of characters that stay as they are,
// and the replacements between them.
template <typename Put>
void escapeInPieces(QStringView text, Put put)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QLatin1String replaced = replacement(text[i]);
        if (replaced.isNull())
            continue;
        put(text.mid(runStart, i - runStart));
        put(replaced);
        runStart = i + 1;
    }
    put(text.mid(runStart));
}

} // namespace

QString xml_escapeText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    escapeInPieces(text, [&escaped](auto piece) { escaped += piece; });
    return escaped;
}

void xml_writeEscapedText(QTextStream &out, QStringView text)
{
    escapeInPieces(text, [&out](auto piece) { out << piece; });
}

QString xml_unescapeText(const QString &text)
{
    // Every replacement starts with an ampersand, and most descriptions hold none: those
    // come back as they are, sharing the text instead of copying it (never as a null text).
    const qsizetype firstAmpersand = text.indexOf(u'&');
    if (firstAmpersand < 0)
        return text.isNull() ? QString(QLatin1String("")) : text;

    // The result is never longer than the text: it is written in place, then cut.
    QString unescaped(text.size(), Qt::Uninitialized);
    QChar *out = unescaped.data();
    const QStringView view(text);
    const auto copy = [&out](QStringView piece) {
        std::copy(piece.begin(), piece.end(), out);
        out += piece.size();
    };
    copy(view.left(firstAmpersand));
    for (qsizetype i = firstAmpersand; i < view.size();) {
        const QStringView rest = view.mid(i);
        if (rest.startsWith(u"&&")) {
            *out++ = u'&';
            i += 2;
        } else if (rest.startsWith(u"&lt;")) {
            *out++ = u'<';
            i += 4;
        } else if (rest.startsWith(u"&gt;")) {
            *out++ = u'>';
            i += 4;
        } else {
            *out++ = view.at(i);
            i += 1;
        }
        // Up to the next ampersand nothing is replaced.
        qsizetype next = view.indexOf(u'&', i);
        if (next < 0)
            next = view.size();
        copy(view.mid(i, next - i));
        i = next;
    }
    unescaped.truncate(out - unescaped.constData());
    return unescaped;
}
