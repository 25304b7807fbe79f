#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

class QIODevice;

// Text the program reads from files: in the system's encoding (UTF-8 on Linux), in which
// it writes them, or, when the bytes are not valid there, in Windows-1250, the code page of
// the same files made on Windows. Valid text reads as it always did; a file made on
// Windows opens with its letters instead of replacement characters, which a later save
// would write back in place of the user's letters.
//
// The encoding is judged once for all the text a file brings, never piece by piece: the
// Windows bytes of many words ("DÓŁ", D3 A3) are valid UTF-8 on their own, and only the
// rest of the file tells that they are no UTF-8 letter. Where all of it is valid UTF-8, as
// a text of capitals alone may be ("RAMPA DÓŁ", "STÓŁ"), what that reading makes of it
// tells: Windows text read as UTF-8 puts a letter of another script, or a phonetic one,
// right after a Latin letter ("Dӣ"), every character beyond ASCII it makes reads in
// Windows-1250 as Latin letters, and the Windows reading is words of the code page's
// languages (code_page_words). Text written in UTF-8 does all three only where its bytes
// are those of such capitals ("Dӣ" itself): "A场", "PARом" or "LEDΣ" read in Windows-1250
// as no word of those languages. Every reader of a file takes its encoding from here.
namespace local_text {

enum class encoding { System, Windows1250 };

// The encoding of the device's text from its position to its end: the system's when all
// of it is valid there and does not read as Windows text, or when it begins with a UTF-16
// or UTF-32 byte-order mark, which a text stream recognises itself. The device is left
// where it was; one that cannot go back there (a sequential one), or cannot be read to its
// end, counts as the system's, as before.
encoding encodingOf(QIODevice &device);

// The encoding of a text a file holds in pieces (the descriptions of an old-format
// configuration): the system's when every piece is valid there and, together, they do not
// read as Windows text. No piece's letter stands beside the next piece's.
encoding encodingOf(const QList<QByteArrayView> &pieces);

QString decode(QByteArrayView bytes, encoding textEncoding);

} // namespace local_text
