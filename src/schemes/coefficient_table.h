// A coefficient table as numbers: a workbook's first sheet parsed once, when
// it is loaded, with the texts kept for showing the table and for the
// conversion message of a cell that is no number. The interpolations, the
// blends and cf read the numbers; a cell that is no number raises its
// conversion error where it is used, as reading its text would.
#pragma once

#include "core/text_grid.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zarvo::schemes {

class CoefficientTable {
public:
    CoefficientTable() = default;
    // Not explicit: a grid of texts is parsed where a table is asked for.
    CoefficientTable(TextGrid texts); // NOLINT(google-explicit-constructor)

    const TextGrid& texts() const { return texts_; }
    std::size_t rows() const { return texts_.rows(); }
    std::size_t cols() const { return texts_.cols(); }
    const std::string& text(std::size_t col, std::size_t row) const {
        return texts_.cell(col, row);
    }

    // The number in the cell; the conversion error of its text when it is
    // none (a cell outside the table is the empty text).
    double number(std::size_t col, std::size_t row) const;
    // The number in the cell, none when it holds no number.
    std::optional<double> numberAt(std::size_t col, std::size_t row) const;
    // The cell read as a whole number, as the automatic interpolation reads
    // the angles: the integer conversion's error when it is none.
    int whole(std::size_t col, std::size_t row) const;

    // A cell made from numbers (a blend): its value, and the text it shows.
    void setNumber(std::size_t col, std::size_t row, double value, std::string text);
    // A cell of text only (a title).
    void setText(std::size_t col, std::size_t row, std::string text);

private:
    struct Cell {
        std::optional<double> number;
        std::optional<int> whole;
    };
    const Cell* cellAt(std::size_t col, std::size_t row) const;

    TextGrid texts_;
    std::vector<Cell> cells_; // row by row, as texts_
};

} // namespace zarvo::schemes
