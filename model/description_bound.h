#pragma once

#include "model/xml/xml_escape.h"

#include <QString>

// The longest description a configuration holds, the form it is held in, and the lines it
// makes in the files that carry descriptions. Every way a description comes in (the
// editors, the DMX sheet import, the configuration and remote-control files) holds it to
// this bound in this form, and the readers take every line such a description makes:
// whatever our writers write reads back whole and unchanged, and a line longer than any of
// ours is still cut where the readers stop.
namespace description_bound {

// In characters as a text counts them (a character beyond the basic plane counts two), in
// the held form.
constexpr qsizetype MaxLength = 65536;
// The element around a description on its line, its number and mode included (the longest
// is "<input nr=\"24\" mode=\"off\">" with "</input>"), with room to spare.
constexpr qsizetype LineMarkup = 64;
// The longest line a description makes: every character escaped at its longest.
constexpr qsizetype MaxLineLength = xml_LongestEscape * MaxLength + LineMarkup;
// The longest text of one element the readers take, its lines joined. The longest text our
// writers give one element is a description on one line, every character escaped at its
// longest (xml_LongestEscape * MaxLength); over several lines a description is shorter, its
// line breaks written as the two characters they are held as. The bound is a line's, a
// little more: a text that one line can bring is never cut for its length, and over
// several lines no more is taken.
constexpr qsizetype MaxTextLength = MaxLineLength;
// A character of a text takes up to three bytes in the local 8-bit encoding.
constexpr qsizetype MaxBytesPerCharacter = 3;

// The text cut to MaxLength characters, never between the halves of a surrogate pair.
QString bounded(const QString &text);

// The text as the files bring it back after a save. A description with line breaks is
// written over several lines, and the reader joins the lines of a text with a carriage
// return and a line feed whatever ended them, and starts a text that begins with a line
// break on the line after its start tag, so without that break. Held in this form, a line
// break counts as the two characters it comes back as, and a save and an open give the
// description back as it was: every line feed not after a carriage return gets one, and
// the line breaks before the first character are dropped.
QString heldForm(const QString &text);

// The text as a configuration holds it: in the held form, cut to the bound.
QString held(const QString &text);

} // namespace description_bound
