/*
 * Both lookups binary-search tables that must stay sorted: Runs by its letters,
 * WrittenLatinLetters by code unit.
 */
#include "model/code_page_tables.h"

#include "model/code_page_tables_data.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace code_page_tables {

int backingOf(QStringView key)
{
    const std::u16string_view letters(key.utf16(), size_t(key.size()));
    const auto found = std::lower_bound(std::begin(Runs), std::end(Runs), letters,
                                        [](const run_entry &entry, std::u16string_view wanted) { return entry.letters < wanted; });
    if (found == std::end(Runs) || found->letters != letters)
        return 0;
    // A matching entry's firm flag gives Firm, otherwise 1.
    return found->firm ? Firm : 1;
}

bool isWrittenLatinLetter(char32_t c)
{
    if (c < 0x80)
        return true;
    // Code points past U+FFFF are refused before the char16_t cast, which would otherwise cut them
    // to a different letter.
    return c <= 0xFFFF && std::binary_search(WrittenLatinLetters.begin(), WrittenLatinLetters.end(), char16_t(c));
}

} // namespace code_page_tables
