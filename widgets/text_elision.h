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
