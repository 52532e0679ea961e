#include "batch_records.h"

#include <algorithm>

namespace zarvo::test {

std::vector<std::vector<std::string>> csvRecords(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                row.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            row.emplace_back();
        } else if ((c == '\r' || c == '\n') && !quoted) {
            if (c == '\n') {
                rows.push_back(row);
                row.assign(1, {});
            }
        } else {
            row.back() += c;
        }
    }
    return rows;
}

std::string BatchOutput::cell(std::size_t row, const std::string& column) const {
    const std::vector<std::string>& head = header();
    const auto found = std::find(head.begin(), head.end(), column);
    if (found == head.end()) {
        return "(no column)";
    }
    const std::vector<std::string>& cells = rows_.at(row + 1);
    if (cells.size() != head.size()) {
        return "(a row of another width)";
    }
    return cells[static_cast<std::size_t>(found - head.begin())];
}

std::vector<std::string> BatchOutput::results(std::size_t row, std::size_t ownColumns) const {
    const std::vector<std::string>& cells = rows_.at(row + 1);
    return {cells.begin() + static_cast<std::ptrdiff_t>(ownColumns), cells.end()};
}

} // namespace zarvo::test
