#include "cli/batch_input.h"

#include "cli/case_inputs.h"
#include "cli/cases_command.h"
#include "cli/options.h"
#include "core/quoted_input.h"
#include "core/utf8_path.h"
#include "tool/csv_reader.h"

#include <algorithm>
#include <array>

namespace zarvo::cli {

const std::string_view kNoCasesMessage = "Няма случаи за изчисление";

namespace {

// The options whose value is a number (or a word without a comma); a
// spacing keeps its commas between the three spacings.
constexpr std::array<std::string_view, 10> kNumberColumns{
    "pitch", "h", "d", "b", "qb0", "cdir", "cseason", "cpi", "blockage", "area"};

// The text read in one piece: whole records of about this many bytes, or
// fewer when no more of the text is there yet.
constexpr std::size_t kPieceSize = std::size_t{64} * 1024;

char separatorOf(std::string_view headerLine) {
    const bool semicolon = headerLine.find(';') != std::string_view::npos;
    return semicolon && headerLine.find(',') == std::string_view::npos ? ';' : ',';
}

bool isBlank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

bool holds(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string columnName(std::size_t c, const std::string& name) {
    return "column " + std::to_string(c + 1) + " " + quotedInput(name);
}

void checkHeader(const std::vector<std::string>& columns, BatchKind kind) {
    const std::vector<std::string_view>& options =
        kind == BatchKind::LoadCases ? loadCaseOptionNames() : caseOptionNames();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string& name = columns[c];
        const auto first = std::find(columns.begin(), columns.end(), name);
        if (first != columns.begin() + static_cast<std::ptrdiff_t>(c)) {
            throw UsageError(columnName(c, name) + ": the header names it twice (columns " +
                             std::to_string(first - columns.begin() + 1) + " and " +
                             std::to_string(c + 1) + ")");
        }
        if (holds(options, name)) {
            continue;
        }
        if (holds(caseOptionNames(), name)) {
            throw UsageError(columnName(c, name) +
                             ": with --cases each building's load cases decide wind, variant "
                             "and cpi; leave the column out");
        }
        std::string message =
            columnName(c, name) + ": the header names " +
            (kind == BatchKind::LoadCases ? "the options of 'cases'" : "calc's options") +
            " without \"--\": ";
        for (std::size_t i = 0; i < options.size(); ++i) {
            message += i == 0 ? "" : ", ";
            message += options[i];
        }
        throw UsageError(message);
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

BatchInput::BatchInput(const std::string& name, std::istream& standardInput, BatchKind kind)
    : name_(name == "-" ? std::string("standard input") : name), in_(&standardInput) {
    if (name != "-") {
        file_.open(pathFromUtf8(name), std::ios::binary);
        if (!file_) {
            fail("cannot be opened");
        }
        in_ = &file_;
    }
    if (!refill()) {
        return; // an empty text
    }
    std::vector<std::string> header = std::move(records_.front());
    records_.pop_front();
    // A blank header line before nothing but blank lines: no case at all.
    if (isBlank(header)) {
        while (records_.empty() || isBlank(records_.front())) {
            if (!records_.empty()) {
                records_.pop_front();
            } else if (!refill()) {
                return;
            }
        }
    }
    try {
        checkHeader(header, kind);
    } catch (const UsageError& e) {
        fail(e.what());
    }
    columns_ = std::move(header);
    for (const std::string& column : columns_) {
        decimalComma_.push_back(separator_ == ';' &&
                                std::find(kNumberColumns.begin(), kNumberColumns.end(), column) !=
                                    kNumberColumns.end());
    }
}

bool BatchInput::next(BatchRow& row) {
    if (columns_.empty()) {
        return false;
    }
    for (;;) {
        while (records_.empty()) {
            if (!refill()) {
                return false;
            }
        }
        std::vector<std::string> cells = std::move(records_.front());
        records_.pop_front();
        if (isBlank(cells)) {
            continue;
        }
        row.values.clear();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const bool decimalComma = c < decimalComma_.size() && decimalComma_[c];
            row.values.push_back(decimalComma ? withDecimalPoint(cells[c]) : cells[c]);
        }
        row.cells = std::move(cells);
        row.shapeError.clear();
        if (row.cells.size() != columns_.size()) {
            row.shapeError = std::to_string(row.cells.size()) +
                             (row.cells.size() == 1 ? " cell" : " cells") +
                             " where the header has " + std::to_string(columns_.size());
        }
        return true;
    }
}

// One line with its line break, which the last line may lack; false at the
// end of the text.
bool BatchInput::readLine(std::string& line) {
    if (waiting_ && in_->rdbuf()->in_avail() <= 0) {
        waiting_();
    }
    std::getline(*in_, line);
    if (in_->bad()) {
        fail("cannot be read");
    }
    if (in_->fail()) {
        return false; // nothing before the end
    }
    if (!in_->eof()) {
        line.push_back('\n');
    }
    return true;
}

// Records into records_: lines up to about kPieceSize bytes, each record
// ending where no quoted field is open, and no more than the text already
// there once a record is complete. A record that is not CSV ends the text;
// its message waits until the records before it are taken. False at the end
// of the text.
bool BatchInput::readPiece() {
    std::size_t bytes = 0;
    std::string record;
    std::size_t recordLine = nextLine_;
    std::string line;
    bool quoted = false; // an odd number of quotes so far: a field goes on
    while (!ended_ && (bytes < kPieceSize || quoted)) {
        if (!quoted && bytes > 0 && in_->rdbuf()->in_avail() <= 0) {
            break; // nothing more there yet: pass on the records read
        }
        if (!readLine(line)) {
            ended_ = true;
            break;
        }
        if (nextLine_ == 1) {
            separator_ = separatorOf(line);
        }
        ++nextLine_;
        quoted = (std::count(line.begin(), line.end(), '"') % 2 == 1) != quoted;
        record += line;
        bytes += line.size();
        if (!quoted) {
            takeRecord(record, recordLine);
            record.clear();
            recordLine = nextLine_;
        }
    }
    if (!record.empty()) {
        takeRecord(record, recordLine); // a quoted field left open at the end
    }
    return !records_.empty() || !ended_;
}

void BatchInput::takeRecord(const std::string& text, std::size_t firstLine) {
    try {
        for (std::vector<std::string>& cells :
             datagen::parseCsvRecords(text, separator_, firstLine)) {
            records_.push_back(std::move(cells));
        }
    } catch (const datagen::CsvError& e) {
        notCsv_ = e.what();
        ended_ = true;
    }
}

bool BatchInput::refill() {
    if (readPiece()) {
        return true;
    }
    if (!notCsv_.empty()) {
        fail(notCsv_);
    }
    return false;
}

void BatchInput::fail(std::string_view what) const {
    std::string message = name_;
    message += ": ";
    message += what;
    throw UsageError(message);
}

} // namespace zarvo::cli
