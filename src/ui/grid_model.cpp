#include "ui/grid_model.h"

#include "ui/colours.h"

#include <QBrush>

namespace zarvo::ui {

GridModel::GridModel(Grid& grid, GridLook look, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), look_(look), rows_(static_cast<int>(grid.rows())),
      cols_(static_cast<int>(grid.cols())) {}

bool GridModel::isFixed(int row, int col) const {
    return row < static_cast<int>(grid_.fixedRows()) || col < static_cast<int>(grid_.fixedCols());
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int row = index.row();
    const int col = index.column();
    const bool fixed = isFixed(row, col);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole: // a text cut off by its cell reads in full
        return QString::fromStdString(
            grid_.cell(static_cast<std::size_t>(col), static_cast<std::size_t>(row)));
    case Qt::TextAlignmentRole:
        // Row labels read from the left; headers and values are centred.
        if (fixed && row >= static_cast<int>(grid_.fixedRows())) {
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return QVariant::fromValue(Qt::AlignCenter);
    case Qt::BackgroundRole: {
        if (fixed) {
            return QBrush(kHeaderColour);
        }
        if (look_.highlightCurrentRow && static_cast<std::size_t>(row) == grid_.row()) {
            return QBrush(kCurrentRowColour);
        }
        if (look_.editable) {
            return QBrush(kInputColour);
        }
        if (look_.banded && (row - static_cast<int>(grid_.fixedRows())) % 2 == 1) {
            return QBrush(kBandColour);
        }
        return {};
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    grid_.setCell(static_cast<std::size_t>(index.column()), static_cast<std::size_t>(index.row()),
                  value.toString().toStdString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Header cells cannot become the current cell, as in any grid with
    // fixed rows and columns.
    if (isFixed(index.row(), index.column())) {
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (look_.editable) {
        result |= Qt::ItemIsEditable;
    }
    return result;
}

void GridModel::refresh() {
    const int rows = static_cast<int>(grid_.rows());
    const int cols = static_cast<int>(grid_.cols());
    if (rows != rows_ || cols != cols_) {
        beginResetModel();
        rows_ = rows;
        cols_ = cols;
        endResetModel();
        return;
    }
    if (rows_ > 0 && cols_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }
}

void GridModel::setCurrentRow(int row) {
    if (row < static_cast<int>(grid_.fixedRows()) || row >= rows_) {
        return;
    }
    const int before = static_cast<int>(grid_.row());
    grid_.setRow(static_cast<std::size_t>(row));
    if (look_.highlightCurrentRow && before != row && cols_ > 0) {
        if (before < rows_) {
            emit dataChanged(index(before, 0), index(before, cols_ - 1), {Qt::BackgroundRole});
        }
        emit dataChanged(index(row, 0), index(row, cols_ - 1), {Qt::BackgroundRole});
    }
}

} // namespace zarvo::ui
