#pragma once

#include <QString>

class QFontMetrics;

// A stored text may be as long as a description (65,536 characters), and Qt lays out the
// whole of a text it elides or draws, at a cost that grows with the text, to show the few
// words a list has room for. These give what Qt gives for the whole text while laying out
// only a part of it that surely reaches beyond what can show, so that a display costs what
// it shows.
//
// The part ends where it is wider than the room by a margin, on a boundary between
// graphemes (never inside a letter and its marks, a surrogate pair or a carriage return and
// its line feed). Of the rest it keeps what Qt's elision keeps of the end it cuts off: the
// direction marks, embeddings, overrides and isolates, which follow the ellipsis so that
// what they opened is closed as before; and, where the part has none, the rest's first
// letter of a strong direction, since it sets the direction of the whole text.

// The text elided at its right end to width, as
// QFontMetrics::elidedText(text, Qt::ElideRight, width) gives it.
QString elidedAtRight(const QString &text, const QFontMetrics &metrics, int width);

// Whether `shown` is what elidedAtRight(text, metrics, width) gives, worked out only where it
// may be: an elision is the text itself when that fits, or else a text with an ellipsis, an
// empty text (no room even for the ellipsis) or one of the text's variants.
bool isElisionOf(const QString &shown, const QString &text, const QFontMetrics &metrics, int width);

// What an item view needs of a display text to draw it in a cell at most `width` pixels
// wide and `lines` lines high: drawn in such a cell in place of the text, it draws the
// same. Item views break a display text into lines at line separators only (they turn a
// line feed into one), and may wrap a line at its words; the part keeps the lines that can
// show, each cut beyond what can show of it, and the start of the line after them, which
// makes the view end the last line it shows with an ellipsis.
QString drawnPart(const QString &text, const QFontMetrics &metrics, int width, int lines);

// The first line of a text as a list row one line high shows it: elided to width, and
// followed by an ellipsis when more lines follow (a line ends at a line feed or a line
// separator). What a view's own elision shows in such a row, for the views that would
// otherwise lay every line of a text out and centre them all on the row.
QString firstLineElided(const QString &text, const QFontMetrics &metrics, int width);
