#include "widgets/text_elision.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace {

constexpr QChar Ellipsis(0x2026);
// Qt's elision reads this character as the end of one of several variants of a text, longest
// first, and shows the first variant that fits whole.
constexpr QChar VariantEnd(0x9c);

// The fewest characters a cut part is first measured in; each further try doubles them.
constexpr qsizetype FewestTried = 16;

// How much wider than its room a cut part is at least: several glyphs, more than the few
// whose shape or spacing may change with what follows them (kerning, ligatures, joined
// letters), so that nothing which can show is measured differently for the cut.
int spareWidth(const QFontMetrics &metrics)
{
    return 4 * metrics.height();
}

// The end of the line that starts at `from`, at a line feed or a line separator; `to` when
// it reaches it.
qsizetype lineEnd(const QString &text, qsizetype from, qsizetype to)
{
    const QStringView rest = QStringView(text).mid(from, to - from);
    qsizetype end = rest.indexOf(QLatin1Char('\n'));
    if (end < 0)
        end = rest.size();
    const qsizetype separator = rest.left(end).indexOf(QChar::LineSeparator);
    return from + (separator >= 0 ? separator : end);
}

// What Qt's elision keeps of the end it cuts off.
bool keptByElision(char16_t c)
{
    return (c >= 0x200e && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// Appends what Qt's elision keeps of characters[from, to). Every character it keeps lies in
// U+2000..U+207F: whole blocks without one are passed over at a glance.
void appendKept(QString &cut, const QChar *characters, qsizetype from, qsizetype to)
{
    constexpr qsizetype Block = 64;
    qsizetype i = from;
    for (; i + Block <= to; i += Block) {
        bool near = false;
        for (qsizetype k = i; k < i + Block; ++k)
            near |= (characters[k].unicode() & 0xff80) == 0x2000;
        if (!near)
            continue;
        for (qsizetype k = i; k < i + Block; ++k) {
            if (keptByElision(characters[k].unicode()))
                cut += characters[k];
        }
    }
    for (; i < to; ++i) {
        if (keptByElision(characters[i].unicode()))
            cut += characters[i];
    }
}

// Qt takes the direction of a text from its first letter of a strong direction outside
// isolates. Whether c is that letter, after `isolates` open isolates; follows the isolates
// c opens and closes.
bool decidesDirection(char32_t c, int &isolates)
{
    switch (QChar::direction(c)) {
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI: ++isolates; return false;
    case QChar::DirPDI:
        if (isolates > 0)
            --isolates;
        return false;
    case QChar::DirL:
    case QChar::DirR:
    case QChar::DirAL: return isolates == 0;
    default: return false;
    }
}

// The code point at i and the number of characters it takes.
char32_t codePointAt(const QString &text, qsizetype i, qsizetype &length)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    length = 1;
    return c.unicode();
}

// The end of a part of text[from, to) wider than width by the spare width, on a boundary
// between graphemes; `to` when the whole is hardly longer than such a part.
qsizetype overflowingEnd(const QString &text, qsizetype from, qsizetype to, const QFontMetrics &metrics, int width)
{
    const int enough = qMax(width, 0) + spareWidth(metrics);
    // Twice the characters of average width that fill it: most texts need one try.
    const qsizetype firstTry = qMax(FewestTried, 2 * qsizetype(enough / qMax(1, metrics.averageCharWidth())));
    for (qsizetype tried = firstTry; tried < to - from; tried *= 2) {
        const QString part = text.mid(from, tried);
        // Whether a grapheme ends before a character depends only on that character and on
        // what precedes it, back to the start of the text or of its line: the boundaries
        // found in the part are the text's, but at its last character, which may be half of
        // a pair.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, part);
        graphemes.setPosition(part.size() - 1);
        const qsizetype end = graphemes.toPreviousBoundary();
        if (end > 0 && metrics.horizontalAdvance(part.left(end)) >= enough)
            return from + end;
    }
    return to;
}

// text[from, to) cut at `end`, followed by what the elision of the whole would keep of the
// rest, and by the rest's letter that sets the direction of the whole where the part has
// none.
QString cutAt(const QString &text, qsizetype from, qsizetype end, qsizetype to)
{
    QString cut = text.mid(from, end - from);
    int isolates = 0;
    bool decided = false;
    qsizetype length = 1;
    for (qsizetype i = from; i < end && !decided; i += length)
        decided = decidesDirection(codePointAt(text, i, length), isolates);
    qsizetype i = end;
    for (; i < to && !decided; i += length) {
        decided = decidesDirection(codePointAt(text, i, length), isolates);
        if (decided || keptByElision(text.at(i).unicode()))
            cut += text.mid(i, length);
    }
    appendKept(cut, text.constData(), i, to);
    return cut;
}

// text[from, to) as one line elided at its right end to width, by Qt's elision proper (no
// variants).
QString elidedLine(const QString &text, qsizetype from, qsizetype to, const QFontMetrics &metrics, int width)
{
    const QString cut = cutAt(text, from, overflowingEnd(text, from, to, metrics, width), to);
    return metrics.elidedText(cut, Qt::ElideRight, width, Qt::TextLongestVariant);
}

// Whether text[from, to) fits whole into width, as Qt's elision measures a variant: the
// widest of its lines.
bool fitsWhole(const QString &text, qsizetype from, qsizetype to, const QFontMetrics &metrics, int width)
{
    for (qsizetype start = from; start <= to;) {
        const qsizetype end = lineEnd(text, start, to);
        if (overflowingEnd(text, start, end, metrics, width) < end
            || metrics.size(0, text.mid(start, end - start)).width() > width)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

QString elidedAtRight(const QString &text, const QFontMetrics &metrics, int width)
{
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(VariantEnd); end >= 0; end = text.indexOf(VariantEnd, start)) {
        if (fitsWhole(text, start, end, metrics, width))
            return text.mid(start, end - start);
        start = end + 1;
    }
    return elidedLine(text, start, text.size(), metrics, width);
}

bool isElisionOf(const QString &shown, const QString &text, const QFontMetrics &metrics, int width)
{
    const bool variants = text.contains(VariantEnd);
    if (shown == text) {
        // A text wider than its room by far is never its own elision.
        if (variants || overflowingEnd(text, 0, text.size(), metrics, width) < text.size())
            return false;
    } else if (!shown.isEmpty() && !shown.contains(Ellipsis) && !variants) {
        return false;
    }
    return elidedAtRight(text, metrics, width) == shown;
}

QString drawnPart(const QString &text, const QFontMetrics &metrics, int width, int lines)
{
    // A line the view wraps at its words fills every line that shows.
    const int room = qMax(width, 0) * (qMax(lines, 1) + 1);
    QString part;
    qsizetype start = 0;
    for (int line = 0; line <= qMax(lines, 1); ++line) {
        qsizetype end = text.indexOf(QChar::LineSeparator, start);
        if (end < 0)
            end = text.size();
        part += cutAt(text, start, overflowingEnd(text, start, end, metrics, room), end);
        if (end == text.size())
            return part;
        part += QChar::LineSeparator;
        start = end + 1;
    }
    return part;
}

QString firstLineElided(const QString &text, const QFontMetrics &metrics, int width)
{
    const qsizetype end = lineEnd(text, 0, text.size());
    if (end == text.size())
        return elidedLine(text, 0, end, metrics, width);
    // The line, cut where it surely overflows, and the ellipsis that says more follows.
    const QString line = cutAt(text, 0, overflowingEnd(text, 0, end, metrics, width), end) + Ellipsis;
    return metrics.elidedText(line, Qt::ElideRight, width, Qt::TextLongestVariant);
}
