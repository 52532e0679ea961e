#include "tool/source_layout.h"

#include "core/number_text.h"
#include "core/numbers.h"

namespace zarvo::datagen {

namespace {

// Label, pitch and the five coefficients of the roof coefficient row.
constexpr std::size_t kCoefficientColumns = 7;
constexpr std::size_t kPitchColumn = 1;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Empty when the cell holds a number in canonical form, else why not.
std::optional<std::string> numberFault(const TextGrid& grid, std::size_t col, std::size_t row) {
    const std::string& text = grid.cell(col, row);
    const std::string where = cellName(col, row) + ": ";
    if (text.empty()) {
        return where + "a number is missing";
    }
    if (isCanonicalNumberText(text)) {
        return std::nullopt;
    }
    try {
        const std::string canonical = numberText(parseNumber(text));
        return where + quoted(text) + " is not in canonical form; write " + quoted(canonical);
    } catch (const ConversionError&) {
        return where + quoted(text) + " is not a number";
    }
}

void checkCoefficientTable(const TextGrid& grid, std::vector<std::string>& faults) {
    if (grid.cols() != kCoefficientColumns) {
        faults.push_back("the table has " + std::to_string(grid.cols()) +
                         " columns; it needs 7: label, pitch and five coefficients");
    }
    if (grid.rows() < 4) {
        faults.push_back("the table needs a title row, a heading row, at least one data row "
                         "and the source row");
        return;
    }
    if (grid.cell(0, 0).empty()) {
        faults.push_back(cellName(0, 0) + ": the title is missing");
    }
    for (std::size_t col = 1; col < grid.cols(); ++col) {
        if (grid.cell(col, 1).empty()) {
            faults.push_back(cellName(col, 1) + ": the column heading is missing");
        }
    }
    const std::size_t sourceRow = grid.rows() - 1;
    for (std::size_t row = 2; row < sourceRow; ++row) {
        if (grid.cell(0, row).empty()) {
            faults.push_back(cellName(0, row) + ": the row label is missing");
        }
        for (std::size_t col = 1; col < grid.cols(); ++col) {
            if (auto fault = numberFault(grid, col, row)) {
                faults.push_back(*fault);
            } else if (col == kPitchColumn && grid.cell(col, row).find('.') != std::string::npos) {
                // The automatic interpolation reads pitches as whole numbers.
                faults.push_back(cellName(col, row) + ": the pitch " + quoted(grid.cell(col, row)) +
                                 " is not a whole number of degrees");
            }
        }
    }
    if (grid.cell(0, sourceRow).empty()) {
        faults.push_back(cellName(0, sourceRow) + ": the last row must name the source of the "
                                                  "values in column A");
    }
    for (std::size_t col = 1; col < grid.cols(); ++col) {
        if (!grid.cell(col, sourceRow).empty()) {
            faults.push_back(cellName(col, sourceRow) + ": the last row holds the source in " +
                             "column A only, but this cell holds " +
                             quoted(grid.cell(col, sourceRow)));
        }
    }
}

void checkValueTable(const TextGrid& grid, std::vector<std::string>& faults) {
    if (grid.rows() < 3) {
        faults.push_back("the table needs two heading rows and at least one row of values");
        return;
    }
    for (std::size_t row = 2; row < grid.rows(); ++row) {
        for (std::size_t col = 0; col < grid.cols(); ++col) {
            if (auto fault = numberFault(grid, col, row)) {
                faults.push_back(*fault);
            }
        }
    }
}

} // namespace

std::optional<SourceLayout> layoutNamed(std::string_view name) {
    if (name == "coefficients") {
        return SourceLayout::CoefficientTable;
    }
    if (name == "values") {
        return SourceLayout::ValueTable;
    }
    return std::nullopt;
}

std::string cellName(std::size_t col, std::size_t row) {
    std::string letters;
    for (std::size_t n = col + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters + std::to_string(row + 1);
}

std::vector<std::string> layoutFaults(const TextGrid& grid, SourceLayout layout) {
    std::vector<std::string> faults;
    switch (layout) {
    case SourceLayout::CoefficientTable:
        checkCoefficientTable(grid, faults);
        break;
    case SourceLayout::ValueTable:
        checkValueTable(grid, faults);
        break;
    }
    return faults;
}

} // namespace zarvo::datagen
