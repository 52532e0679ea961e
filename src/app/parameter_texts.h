// A parameter file's texts as "Четене на параметри" takes them: the twelve
// rows of the site and the building by position, the rows after them by
// their keys. The window and zarvo-cli's --params read a file through it.
#pragma once

#include "app/file_texts.h"
#include "core/text_grid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct ParameterTexts {
    // Column B of rows 0 to 11, in the order of file_texts::kParameterKeys.
    std::array<std::string, file_texts::kParameterKeys.size()> rows;
    // The rows after the twelve, in the order of kCoefficientParameterKeys;
    // none where the file lacks the row (a file written before them).
    std::array<std::optional<std::string>, file_texts::kCoefficientParameterKeys.size()>
        coefficientRows;
};

ParameterTexts parameterTexts(const TextGrid& sheet);

// The item a choice's text names; the first item (the start-up one) when
// it names none.
int itemNamed(const std::vector<std::string>& items, std::string_view text);

} // namespace zarvo
