#include "files/cell_format.h"

#include "core/number_text.h"
#include "files/number_section.h"

#include <array>
#include <cmath>

namespace zarvo::files::xlsread {
namespace {

using Kind = FormatToken::Kind;

// The built-in formats a workbook may use without a FORMAT record, in the
// English form Excel writes them; ids without a format of their own are
// General.
struct BuiltIn {
    std::uint16_t id;
    std::string_view code;
};
constexpr std::array<BuiltIn, 36> kBuiltIn{{
    {0, "General"},
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {5, "\"$\"#,##0_);(\"$\"#,##0)"},
    {6, "\"$\"#,##0_);[Red](\"$\"#,##0)"},
    {7, "\"$\"#,##0.00_);(\"$\"#,##0.00)"},
    {8, "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)"},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {12, "# ?/?"},
    {13, "# ?\?/??"},
    {14, "m/d/yy"},
    {15, "d-mmm-yy"},
    {16, "d-mmm"},
    {17, "mmm-yy"},
    {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},
    {21, "h:mm:ss"},
    {22, "m/d/yy h:mm"},
    {37, "#,##0_);(#,##0)"},
    {38, "#,##0_);[Red](#,##0)"},
    {39, "#,##0.00_);(#,##0.00)"},
    {40, "#,##0.00_);[Red](#,##0.00)"},
    {41, "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)"},
    {42, "_(\"$\"* #,##0_);_(\"$\"* (#,##0);_(\"$\"* \"-\"_);_(@_)"},
    {43, "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"?\?_);_(@_)"},
    {44, "_(\"$\"* #,##0.00_);_(\"$\"* (#,##0.00);_(\"$\"* \"-\"?\?_);_(@_)"},
    {45, "mm:ss"},
    {46, "[h]:mm:ss"},
    {47, "mm:ss.0"},
    {48, "##0.0E+0"},
    {49, "@"},
}};

// Literals as they stand, the cell's text for @, `general` for General.
std::string plainSection(const FormatSection& section, std::string_view general,
                         std::string_view text) {
    std::string out;
    for (const auto& t : section.tokens) {
        if (t.kind == Kind::Text) {
            out += text;
        } else if (t.kind == Kind::General) {
            out += general;
        } else if (t.kind != Kind::DatePart && t.kind != Kind::AmPm) {
            out += t.text;
        }
    }
    return out;
}

} // namespace

std::string_view builtInFormatCode(std::uint16_t id) {
    for (const BuiltIn& format : kBuiltIn) {
        if (format.id == id) {
            return format.code;
        }
    }
    return "General";
}

CellFormat::CellFormat(std::string_view code) : sections_(parseFormatCode(code)) {
    // Excel reads four sections at most.
    if (sections_.size() > 4) {
        sections_.resize(4);
    }
    numberSections_ = sections_.size();
    if (numberSections_ == 4 || (numberSections_ > 1 && sections_.back().has(Kind::Text))) {
        --numberSections_;
    }
    for (const auto& section : sections_) {
        const bool digits = section.has(Kind::Digit) && !section.isDate() &&
                            !section.has(Kind::General) && !section.has(Kind::Text);
        numbers_.push_back(digits ? std::make_unique<NumberSection>(section) : nullptr);
    }
}

CellFormat::~CellFormat() = default;
CellFormat::CellFormat(CellFormat&&) noexcept = default;
CellFormat& CellFormat::operator=(CellFormat&&) noexcept = default;

std::string CellFormat::number(double value, DateSystem dates) const {
    const bool conditional =
        sections_[0].condition || (numberSections_ > 1 && sections_[1].condition);
    if (conditional) {
        for (std::size_t i = 0; i < numberSections_; ++i) {
            const auto& condition = sections_[i].condition;
            // Without a condition of its own, the section after two
            // conditional ones takes every other value; after one, the
            // second section takes them.
            if (condition ? condition->holds(value) : i > 0) {
                return section(i, value, dates);
            }
        }
        return numberText(value);
    }
    if (value < 0 && numberSections_ >= 2) {
        return section(1, -value, dates);
    }
    if (value == 0 && numberSections_ >= 3) {
        return section(2, value, dates);
    }
    return section(0, value, dates);
}

// A negative value reaching this section alone keeps its minus sign, in
// front of everything the section shows, unless it rounds to zero.
std::string CellFormat::section(std::size_t index, double value, DateSystem dates) const {
    const FormatSection& chosen = sections_[index];
    const bool negative = value < 0;
    const double magnitude = std::abs(value);
    std::string text;
    bool zero = magnitude == 0;
    if (chosen.isDate()) {
        if (auto date = formatDate(chosen, value, dates)) {
            return *date;
        }
        return numberText(value);
    }
    if (numbers_[index]) {
        const SectionText shown = numbers_[index]->format(magnitude);
        text = shown.text;
        zero = shown.allZero;
    } else {
        text = plainSection(chosen, numberText(magnitude), numberText(magnitude));
    }
    return negative && !zero ? "-" + text : text;
}

// A text shows through the format's text section: the last of four, or
// one holding @ ("@", "0;@", "\"<\"@\">\""); otherwise as it stands.
std::string CellFormat::text(std::string_view text) const {
    if (numberSections_ < sections_.size()) {
        return plainSection(sections_.back(), text, text);
    }
    if (sections_.size() == 1 && sections_[0].has(Kind::Text)) {
        return plainSection(sections_[0], text, text);
    }
    return std::string(text);
}

} // namespace zarvo::files::xlsread
