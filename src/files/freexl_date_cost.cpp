#include "files/freexl_date_cost.h"

#include <cmath>

namespace zarvo::files::xlsread {

void FreeXlDateCost::addFormat(std::uint16_t index, const std::vector<std::uint16_t>& code) {
    bool year = false;
    bool month = false;
    bool day = false;
    for (const std::uint16_t c : code) {
        year = year || c == 'y' || c == 'Y';
        month = month || c == 'm' || c == 'M';
        day = day || c == 'd' || c == 'D';
    }
    if ((year && month) || (month && day)) {
        dateFormats_.insert(index);
    }
}

void FreeXlDateCost::addNumber(std::uint16_t xf, double value) {
    // FreeXL steps floor(value) days; beyond the range of an int the step
    // count is undefined in its code, so it is counted as the most.
    constexpr double kIntLimit = 2147483648.0;
    if (!(value >= 2.0)) {
        return;
    }
    const double days = value >= kIntLimit ? kIntLimit : std::floor(value);
    stepsByXf_[xf] += static_cast<std::uint64_t>(days);
}

bool FreeXlDateCost::isDateFormat(std::uint16_t format) const {
    switch (format) {
    case 14: // the built-in date and date-time formats
    case 15:
    case 16:
    case 17:
    case 22:
        return true;
    case 18: // the built-in time formats: no day stepping
    case 19:
    case 20:
    case 21:
    case 45:
    case 46:
    case 47:
        return false;
    default:
        return dateFormats_.contains(format);
    }
}

std::uint64_t FreeXlDateCost::steps() const {
    std::uint64_t total = 0;
    for (const auto& [xf, steps] : stepsByXf_) {
        if (xf < xfFormats_.size() && isDateFormat(xfFormats_[xf])) {
            total += steps;
        }
    }
    return total;
}

} // namespace zarvo::files::xlsread
