// A model grid (zarvo::Grid) as a Qt table model: every cell of the grid,
// its fixed rows and columns included, which the view draws as header
// cells. Edits go into the grid at once; nothing is kept here but the shape
// last announced to the view.
#pragma once

#include "core/components.h"

#include <QAbstractTableModel>

namespace zarvo::ui {

struct GridLook {
    bool editable = false;            // data cells take typing
    bool banded = false;              // every other data row tinted
    bool highlightCurrentRow = false; // the grid's current row in green
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(Grid& grid, GridLook look, QObject* parent = nullptr);

    Grid& grid() const { return grid_; }
    const GridLook& look() const { return look_; }
    bool isFixed(int row, int col) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows the grid as it is now: a new shape resets the view, otherwise
    // every cell is announced as changed.
    void refresh();
    // The user moved to another row: the grid's current row follows.
    void setCurrentRow(int row);

private:
    Grid& grid_;
    GridLook look_;
    int rows_;
    int cols_;
};

} // namespace zarvo::ui
