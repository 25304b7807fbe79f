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
// Windows bytes of some words ("DÓŁ", "déšť") are valid UTF-8 on their own, and only the
// rest of the file may tell that they are no UTF-8 letters. Where all of it is valid UTF-8,
// the two readings are weighed word by word, between the blanks, digits and ASCII signs
// that both read alike: the Windows reading where, in every such stretch that holds letters
// beyond ASCII, the UTF-8 reading holds what people rarely write (a letter of another script
// among Latin ones, "D隝" or "Dӣ"; a mark no orthography puts there; a small letter among
// capitals; a Latin letter European writing does not use) and the words of the code page's
// languages back the Windows reading ("déšť", "DÓŁ", "NOVÝ…"); else, and where both are as
// plausible, the system's. What one word shows says nothing of another's letters, and the
// verdict is the same wherever the reads of a file end. Every reader of a file takes its
// encoding from here.
namespace local_text {

enum class encoding { System, Windows1250 };

// The encoding of the device's text from its position to its end: the system's when all
// of it is valid there and does not read better as Windows text, or when it begins with a
// UTF-16 or UTF-32 byte-order mark, which a text stream recognises itself. The device is left
// where it was; one that cannot go back there (a sequential one), or cannot be read to its
// end, counts as the system's, as before.
encoding encodingOf(QIODevice &device);

// The encoding of a text a file holds in pieces (the descriptions of an old-format
// configuration): the system's when every piece is valid there and, together, they do not
// read better as Windows text. No piece's letter stands beside the next piece's.
encoding encodingOf(const QList<QByteArrayView> &pieces);

QString decode(QByteArrayView bytes, encoding textEncoding);

} // namespace local_text
