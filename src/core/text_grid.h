// A rectangular table of texts, addressed (column, row) from 0: the content
// of every grid of the program and of every worksheet it reads or writes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace zarvo {

class TextGrid {
public:
    TextGrid() = default;
    TextGrid(std::size_t cols, std::size_t rows) { resize(cols, rows); }

    std::size_t cols() const { return cols_; }
    std::size_t rows() const { return rows_; }

    // Cells outside the grid read as the empty text.
    const std::string& cell(std::size_t col, std::size_t row) const {
        static const std::string empty;
        if (col >= cols_ || row >= rows_) {
            return empty;
        }
        return cells_[row * cols_ + col];
    }

    // Writing outside the grid grows it, as a spreadsheet would.
    void setCell(std::size_t col, std::size_t row, std::string text) {
        if (col >= cols_ || row >= rows_) {
            resize(std::max(cols_, col + 1), std::max(rows_, row + 1));
        }
        cells_[row * cols_ + col] = std::move(text);
    }

    // Keeps the texts that stay inside the new size.
    void resize(std::size_t cols, std::size_t rows) {
        std::vector<std::string> cells(cols * rows);
        for (std::size_t r = 0; r < std::min(rows, rows_); ++r) {
            for (std::size_t c = 0; c < std::min(cols, cols_); ++c) {
                cells[r * cols + c] = std::move(cells_[r * cols_ + c]);
            }
        }
        cells_ = std::move(cells);
        cols_ = cols;
        rows_ = rows;
    }

    // Every cell becomes the empty text; the size stays.
    void clearTexts() {
        for (auto& text : cells_) {
            text.clear();
        }
    }

    void swap(TextGrid& other) noexcept {
        cells_.swap(other.cells_);
        std::swap(cols_, other.cols_);
        std::swap(rows_, other.rows_);
    }

    bool operator==(const TextGrid&) const = default;

private:
    std::size_t cols_ = 0;
    std::size_t rows_ = 0;
    std::vector<std::string> cells_;
};

} // namespace zarvo
