#include "cli/batch_input.h"

#include "cli/case_inputs.h"
#include "cli/options.h"
#include "core/quoted_input.h"
#include "core/utf8_path.h"
#include "tool/csv_reader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace zarvo::cli {

const std::string_view kNoCasesMessage = "Няма случаи за изчисление";

namespace {

// The options whose value is a number (or a word without a comma); a
// spacing keeps its commas between the three spacings.
constexpr std::array<std::string_view, 10> kNumberColumns{
    "pitch", "h", "d", "b", "qb0", "cdir", "cseason", "cpi", "blockage", "area"};

char separatorOf(std::string_view text) {
    const std::string_view header = text.substr(0, text.find('\n'));
    const bool semicolon = header.find(';') != std::string_view::npos;
    return semicolon && header.find(',') == std::string_view::npos ? ';' : ',';
}

bool isBlank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

void checkHeader(const std::vector<std::string>& columns) {
    const auto& options = caseOptionNames();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string& name = columns[c];
        const auto first = std::find(columns.begin(), columns.end(), name);
        if (first != columns.begin() + static_cast<std::ptrdiff_t>(c)) {
            throw UsageError("column " + std::to_string(c + 1) + " " + quotedInput(name) +
                             ": the header names it twice (columns " +
                             std::to_string(first - columns.begin() + 1) + " and " +
                             std::to_string(c + 1) + ")");
        }
        if (std::find(options.begin(), options.end(), name) == options.end()) {
            std::string message = "column " + std::to_string(c + 1) + " " + quotedInput(name) +
                                  ": the header names calc's options without \"--\": ";
            for (std::size_t i = 0; i < options.size(); ++i) {
                message += i == 0 ? "" : ", ";
                message += options[i];
            }
            throw UsageError(message);
        }
    }
}

// A number written with a decimal comma, as the point the program reads.
std::string withDecimalPoint(const std::string& cell) {
    if (std::count(cell.begin(), cell.end(), ',') != 1 || cell.find('.') != std::string::npos) {
        return cell;
    }
    std::string value = cell;
    std::replace(value.begin(), value.end(), ',', '.');
    return value;
}

} // namespace

BatchCases parseBatchCases(std::string_view text) {
    BatchCases cases;
    cases.separator = separatorOf(text);
    std::vector<std::vector<std::string>> records;
    try {
        records = datagen::parseCsvRecords(text, cases.separator);
    } catch (const datagen::CsvError& e) {
        throw UsageError(e.what());
    }
    if (std::all_of(records.begin(), records.end(), isBlank)) {
        return cases;
    }
    cases.columns = records.front();
    checkHeader(cases.columns);

    std::vector<bool> number(cases.columns.size());
    for (std::size_t c = 0; c < cases.columns.size(); ++c) {
        number[c] = cases.separator == ';' &&
                    std::find(kNumberColumns.begin(), kNumberColumns.end(), cases.columns[c]) !=
                        kNumberColumns.end();
    }
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (isBlank(records[r])) {
            continue;
        }
        BatchCases::Row row;
        row.cells = std::move(records[r]);
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const bool decimalComma = c < number.size() && number[c];
            row.values.push_back(decimalComma ? withDecimalPoint(row.cells[c]) : row.cells[c]);
        }
        cases.rows.push_back(std::move(row));
    }
    return cases;
}

std::string readBatchText(const std::string& name, std::istream& standardInput) {
    if (name == "-") {
        std::string text{std::istreambuf_iterator<char>(standardInput),
                         std::istreambuf_iterator<char>()};
        if (standardInput.bad()) {
            throw UsageError("standard input: cannot be read");
        }
        return text;
    }
    std::ifstream in(pathFromUtf8(name), std::ios::binary);
    if (!in) {
        throw UsageError(name + ": cannot be opened");
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw UsageError(name + ": cannot be read");
    }
    return text;
}

std::string rowShapeError(const BatchCases& cases, const BatchCases::Row& row) {
    if (row.cells.size() == cases.columns.size()) {
        return {};
    }
    return std::to_string(row.cells.size()) + (row.cells.size() == 1 ? " cell" : " cells") +
           " where the header has " + std::to_string(cases.columns.size());
}

} // namespace zarvo::cli
