// The cases of zarvo-cli batch as its file gives them: the header's option
// names and each row's cells, from a file separated by commas or, as a
// spreadsheet in a Bulgarian locale writes it, by semicolons. The file is
// read a piece at a time, so that a batch of any length takes little
// memory and a row is there as soon as its line is.
#pragma once

#include <deque>
#include <fstream>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

struct BatchRow {
    std::vector<std::string> cells;  // as written, as many as the row holds
    std::vector<std::string> values; // what the options take from them
    // What the row's error column gets when its cells do not match the
    // header; empty when they match.
    std::string shapeError;
};

// What a header may name: calc's options, or with --cases those of the
// load cases (not wind, variant and cpi, which the set decides).
enum class BatchKind { Calculations, LoadCases };

class BatchInput {
public:
    // Opens the file `name`, or standard input for "-", and reads the header.
    // Its line tells the separator: a semicolon when it holds one and no
    // comma. In a file separated by semicolons a number's decimal comma is
    // read as its point (0,43 is 0.43). A text without a header has no
    // columns and no rows. Throws UsageError, the message beginning with the
    // file's name, for a file that cannot be read, a text that is not CSV,
    // and a header that names something else than an option `kind` takes or
    // names one twice.
    BatchInput(const std::string& name, std::istream& standardInput, BatchKind kind);

    const std::vector<std::string>& columns() const { return columns_; }

    // The next row that is not blank into `row`; false at the end of the
    // text. Throws UsageError as the constructor, for the rest of the text.
    bool next(BatchRow& row);

    // Called before a read that may have to wait for the text (a pipe that
    // has nothing more yet): what was written from the rows before can be
    // passed on.
    void onWait(std::function<void()> waiting) { waiting_ = std::move(waiting); }

private:
    bool refill();
    bool readPiece();
    bool readLine(std::string& line);
    void takeRecord(const std::string& text, std::size_t firstLine);
    [[noreturn]] void fail(std::string_view what) const;

    std::string name_; // as messages name the file
    std::ifstream file_;
    std::istream* in_;
    std::function<void()> waiting_;
    char separator_ = ',';
    std::vector<std::string> columns_;
    std::vector<bool> decimalComma_;
    std::deque<std::vector<std::string>> records_; // read, not yet taken
    std::size_t nextLine_ = 1;                     // the number of the next line read
    bool ended_ = false;
    std::string notCsv_; // why the text ended early: not CSV from that line
};

// "No cases" in the program's language, for a file without a case.
extern const std::string_view kNoCasesMessage;

} // namespace zarvo::cli
