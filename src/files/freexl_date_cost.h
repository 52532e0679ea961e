// FreeXL turns a number in a cell formatted as a date into 'YYYY-MM-DD' by
// stepping one day at a time from 1900: a date in the year 5000000, or a
// sheet full of ordinary dates, keeps it busy for seconds. This counts those
// steps before FreeXL runs, deciding which cells it takes for dates as it
// does: by the cell's format, a built-in date format or a format code with
// year and month, or month and day, letters in it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zarvo::files::xlsread {

class FreeXlDateCost {
public:
    // A FORMAT record: its number and its code, as character codes.
    void addFormat(std::uint16_t index, const std::vector<std::uint16_t>& code);
    // An XF record (a cell format), in order: its number format.
    void addXf(std::uint16_t format) { xfFormats_.push_back(format); }
    std::size_t xfCount() const { return xfFormats_.size(); }
    // A number cell with cell format `xf`.
    void addNumber(std::uint16_t xf, double value);

    // Day steps for all cells; formats met after a cell count for it too,
    // so this is never less than what FreeXL does.
    std::uint64_t steps() const;

private:
    bool isDateFormat(std::uint16_t format) const;

    std::vector<std::uint16_t> xfFormats_;
    std::unordered_set<std::uint16_t> dateFormats_;
    std::unordered_map<std::uint16_t, std::uint64_t> stepsByXf_;
};

} // namespace zarvo::files::xlsread
