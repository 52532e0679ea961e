// The cases of zarvo-cli batch as its file gives them: the header's option
// names and each row's cells, from a file separated by commas or, as a
// spreadsheet in a Bulgarian locale writes it, by semicolons.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

struct BatchCases {
    struct Row {
        std::vector<std::string> cells;  // as written, as many as the row holds
        std::vector<std::string> values; // what the options take from them
    };
    char separator = ',';
    std::vector<std::string> columns; // calc's option names, each once
    std::vector<Row> rows;            // blank rows left out
};

// The cases of a file's text. The header line tells the separator: a
// semicolon when it holds one and no comma. In a file separated by
// semicolons a number's decimal comma is read as its point (0,43 is 0.43).
// A text without a header, or a header alone, has no rows. Throws UsageError
// for a text that is not CSV and for a header that names something else
// than an option or names one twice.
BatchCases parseBatchCases(std::string_view text);

// The text of the file `name`, or of standard input for "-". Throws
// UsageError when it cannot be read.
std::string readBatchText(const std::string& name, std::istream& standardInput);

// What a row whose cells do not match the header gets in its error column,
// or the empty text when they match.
std::string rowShapeError(const BatchCases& cases, const BatchCases::Row& row);

// "No cases" in the program's language, for a file without a case.
extern const std::string_view kNoCasesMessage;

} // namespace zarvo::cli
