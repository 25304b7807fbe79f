#include "model/code_page_tables.h"

#include "model/code_page_tables_data.h"

#include <algorithm>
#include <iterator>

namespace code_page_tables {

int wordsHoldingRun(QChar before, QStringView run)
{
    if (run.size() > MaxRunLength)
        return 0;
    char16_t key[MaxRunLength + 1];
    key[0] = before.unicode();
    std::copy(run.utf16(), run.utf16() + run.size(), key + 1);
    const std::u16string_view letters(key, size_t(run.size()) + 1);
    const auto found = std::lower_bound(std::begin(Runs), std::end(Runs), letters,
                                        [](const run_entry &entry, std::u16string_view wanted) { return entry.letters < wanted; });
    if (found == std::end(Runs) || found->letters != letters)
        return 0;
    return found->manyWords ? 2 : 1;
}

bool isWrittenLatinLetter(char32_t c)
{
    if (c < 0x80)
        return true;
    return c <= 0xFFFF && std::binary_search(WrittenLatinLetters.begin(), WrittenLatinLetters.end(), char16_t(c));
}

} // namespace code_page_tables
