#include "schemes/coefficient_table.h"

#include "core/numbers.h"

#include <utility>

namespace zarvo::schemes {

namespace {

// The number of a text as parseNumber reads it; none when it is no number.
std::optional<double> numberIn(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        return parseNumber(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::optional<int> wholeIn(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        return parseInteger(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

} // namespace

CoefficientTable::CoefficientTable(TextGrid texts) : texts_(std::move(texts)) {
    cells_.resize(texts_.cols() * texts_.rows());
    for (std::size_t row = 0; row < texts_.rows(); ++row) {
        for (std::size_t col = 0; col < texts_.cols(); ++col) {
            const std::string& text = texts_.cell(col, row);
            Cell& cell = cells_[row * texts_.cols() + col];
            cell.number = numberIn(text);
            cell.whole = wholeIn(text);
        }
    }
}

const CoefficientTable::Cell* CoefficientTable::cellAt(std::size_t col, std::size_t row) const {
    if (col >= texts_.cols() || row >= texts_.rows()) {
        return nullptr;
    }
    return &cells_[row * texts_.cols() + col];
}

double CoefficientTable::number(std::size_t col, std::size_t row) const {
    const Cell* cell = cellAt(col, row);
    if (cell != nullptr && cell->number) {
        return *cell->number;
    }
    return parseNumber(text(col, row));
}

std::optional<double> CoefficientTable::numberAt(std::size_t col, std::size_t row) const {
    const Cell* cell = cellAt(col, row);
    return cell != nullptr ? cell->number : std::nullopt;
}

int CoefficientTable::whole(std::size_t col, std::size_t row) const {
    const Cell* cell = cellAt(col, row);
    if (cell != nullptr && cell->whole) {
        return *cell->whole;
    }
    return parseInteger(text(col, row));
}

void CoefficientTable::setNumber(std::size_t col, std::size_t row, double value, std::string text) {
    setText(col, row, std::move(text));
    cells_[row * texts_.cols() + col].number = value;
}

void CoefficientTable::setText(std::size_t col, std::size_t row, std::string text) {
    if (col >= texts_.cols() || row >= texts_.rows()) {
        // Grow as the texts grow, keeping every cell where it was.
        const std::size_t cols = std::max(texts_.cols(), col + 1);
        const std::size_t rows = std::max(texts_.rows(), row + 1);
        std::vector<Cell> cells(cols * rows);
        for (std::size_t r = 0; r < texts_.rows(); ++r) {
            for (std::size_t c = 0; c < texts_.cols(); ++c) {
                cells[r * cols + c] = cells_[r * texts_.cols() + c];
            }
        }
        cells_ = std::move(cells);
        texts_.resize(cols, rows);
    }
    Cell& cell = cells_[row * texts_.cols() + col];
    cell.number = numberIn(text);
    cell.whole = wholeIn(text);
    texts_.setCell(col, row, std::move(text));
}

} // namespace zarvo::schemes
