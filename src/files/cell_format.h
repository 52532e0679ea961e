// The text a spreadsheet shows for a cell under its number format: the
// format code split into sections once, the section chosen by the value
// (positive; negative; zero; text, or by conditions), then the number, date
// or text rendered by that section.
#pragma once

#include "files/date_section.h"
#include "files/format_code.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::files::xlsread {

class NumberSection;

class CellFormat {
public:
    explicit CellFormat(std::string_view code);
    ~CellFormat();
    CellFormat(CellFormat&&) noexcept;
    CellFormat& operator=(CellFormat&&) noexcept;

    // General keeps the program's own number text (numberText).
    std::string number(double value, DateSystem dates) const;
    std::string text(std::string_view text) const;

private:
    std::string section(std::size_t index, double value, DateSystem dates) const;

    std::vector<FormatSection> sections_;
    // The digit formatter of each section that shows digits.
    std::vector<std::unique_ptr<NumberSection>> numbers_;
    std::size_t numberSections_ = 0; // sections for numbers: a text section comes last
};

// The code of a built-in number format (0 to 49) as Excel numbers them;
// "General" for numbers no format has.
std::string_view builtInFormatCode(std::uint16_t id);

} // namespace zarvo::files::xlsread
