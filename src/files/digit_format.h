// The digits of a number section ("0.00", "#,##0") written by ICU's
// DecimalFormat with fixed symbols: "." as decimal point, "," as thousands
// separator, whatever the user's locale. Making a formatter costs a
// thousand times more than formatting with it, and a workbook uses a
// handful of digit layouts over and over: each thread keeps the formatter
// of each layout it used, for its later cells and reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace zarvo::files::xlsread {

struct DigitLayout {
    std::int32_t minIntegerDigits = 1;
    std::int32_t maxFractionDigits = 0;
    std::int32_t minFractionDigits = 0;
    bool grouping = false; // thousands separated by ","

    // The order of the per-thread formatter cache.
    bool operator<(const DigitLayout& other) const {
        return std::tie(minIntegerDigits, maxFractionDigits, minFractionDigits, grouping) <
               std::tie(other.minIntegerDigits, other.maxFractionDigits, other.minFractionDigits,
                        other.grouping);
    }
};

// `decimal` is a number text ICU reads exactly ("1.5e3"), rounded half away
// from zero to the layout's fraction digits.
std::string formatDigits(const DigitLayout& layout, std::string_view decimal);

} // namespace zarvo::files::xlsread
