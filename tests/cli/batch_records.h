// What zarvo-cli batch wrote, read back: the CSV records (quotes removed)
// and the cells of a row by the header's column names.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zarvo::test {

// The records of a CSV text written by the batch, quotes removed.
std::vector<std::vector<std::string>> csvRecords(const std::string& text);

// A written batch: its header and, for each row, the cell of a column.
class BatchOutput {
public:
    explicit BatchOutput(const std::string& text) : rows_(csvRecords(text)) {}
    std::size_t rows() const { return rows_.empty() ? 0 : rows_.size() - 1; }
    const std::vector<std::string>& header() const { return rows_.at(0); }
    // "(no column)" for a column the header does not have.
    std::string cell(std::size_t row, const std::string& column) const;
    // The result columns of a row, from the first after the case's own.
    std::vector<std::string> results(std::size_t row, std::size_t ownColumns) const;

private:
    std::vector<std::vector<std::string>> rows_;
};

} // namespace zarvo::test
