#pragma once

#include <QString>

// The Latin letters that the 8-bit code pages of Windows and ISO 8859 hold, sorted: the
// letters the writing of European languages uses. Read from the C library's tables.
namespace code_page_letters {

QString latinLetters();

} // namespace code_page_letters
