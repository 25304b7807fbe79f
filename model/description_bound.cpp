#include "model/description_bound.h"

namespace description_bound {

QString bounded(const QString &text)
{
    if (text.size() <= MaxLength)
        return text;
    qsizetype length = MaxLength;
    if (text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

namespace {

// Whether a line feed stands without a carriage return in front of it.
bool hasBareLineFeed(QStringView text)
{
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        if (at == 0 || text.at(at - 1) != u'\r')
            return true;
    }
    return false;
}

} // namespace

QString heldForm(const QString &text)
{
    const QLatin1String lineBreak("\r\n");
    qsizetype start = 0;
    for (;;) {
        if (QStringView(text).mid(start).startsWith(lineBreak))
            start += 2;
        else if (QStringView(text).mid(start).startsWith(u'\n'))
            start += 1;
        else
            break;
    }
    // Most descriptions hold no line feed, and one read from a file holds each after its
    // carriage return already: those come back as they are, sharing the text.
    if (start == 0 && !hasBareLineFeed(text))
        return text;
    QString form;
    form.reserve(text.size() - start + text.count(u'\n'));
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' && text.at(i - 1) != u'\r')  // never the first: those were dropped
            form += u'\r';
        form += c;
    }
    return form;
}

QString held(const QString &text)
{
    return bounded(heldForm(text));
}

} // namespace description_bound
