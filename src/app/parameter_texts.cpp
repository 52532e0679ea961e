#include "app/parameter_texts.h"

#include <algorithm>

namespace zarvo {

namespace {

constexpr std::size_t kKeyColumn = 0;
constexpr std::size_t kValueColumn = 1;

} // namespace

ParameterTexts parameterTexts(const TextGrid& sheet) {
    ParameterTexts texts;
    for (std::size_t r = 0; r < texts.rows.size(); ++r) {
        texts.rows[r] = sheet.cell(kValueColumn, r);
    }
    for (std::size_t i = 0; i < texts.coefficientRows.size(); ++i) {
        const std::size_t r = texts.rows.size() + i;
        if (r < sheet.rows() &&
            sheet.cell(kKeyColumn, r) == file_texts::kCoefficientParameterKeys[i]) {
            texts.coefficientRows[i] = sheet.cell(kValueColumn, r);
        }
    }
    return texts;
}

int itemNamed(const std::vector<std::string>& items, std::string_view text) {
    const auto item = std::find(items.begin(), items.end(), text);
    return item == items.end() ? 0 : static_cast<int>(item - items.begin());
}

} // namespace zarvo
