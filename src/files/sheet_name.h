// Sheet names as Excel accepts them: at most 31 characters, none of
// []:*?/\, no apostrophe at either end, unique in the workbook regardless
// of letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::files {

inline constexpr std::size_t maxSheetNameLength = 31;

// The requested name with every forbidden character replaced by '_' and cut
// to 31 UTF-16 units; "Sheet1" when nothing is left. Throws
// biff8::ContentError when `requested` is not valid UTF-8.
std::u16string validSheetName(std::string_view requested);

// `name` when no sheet in `taken` has it; otherwise the first free name in
// the series "Sheet2", "Sheet3", ... for a name ending in a number, or
// "Max (2)", "Max (3)", ... for any other name.
std::u16string uniqueSheetName(const std::u16string& name,
                               const std::vector<std::u16string>& taken);

} // namespace zarvo::files
