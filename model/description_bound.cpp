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
    // Most descriptions hold no line feed: those come back as they are, sharing the text.
    if (start == 0 && !text.contains(u'\n'))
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
