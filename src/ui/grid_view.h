// The one table view of every grid of the program: the grid's fixed rows and
// columns drawn as bold header cells inside the table, fixed cell sizes, the
// current row pushed into the model when the user moves to another row, and
// typing pushed into the model with every key. From the keyboard a grid is
// one stop of the window's Tab chain: Tab leaves it, the arrow keys move
// among its data cells, and a header cell never becomes the current cell.
#pragma once

#include "ui/field_binding.h"
#include "ui/grid_model.h"

#include <QFontMetrics>
#include <QHash>
#include <QTableView>

#include <optional>
#include <vector>

namespace zarvo::ui {

class GridView : public QTableView, public Binding {
    Q_OBJECT
public:
    // The view shows `grid` under the grid's own name.
    GridView(Grid& grid, GridLook look, QWidget* parent = nullptr);

    GridModel& gridModel() const { return *model_; }

    // Cell sizes in pixels of a scrolled table (columns beyond `widths` take
    // the last width). A table without scroll bars shares its box out among
    // its cells instead.
    void setCellSizes(std::vector<int> widths, int rowHeight);
    void setVerticalScrollBar(bool on);
    // Columns and rows the grid's loaded worksheet sizes take its sizes;
    // the others keep those set above.
    void followSheetSizes();

    // Shows the grid as the model holds it now, the current row included.
    void refresh() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyCellSizes();
    void applySheetSizes();
    void spanLongHeaders();
    int headerWidth(const QString& text);
    void showCurrentRow();

    GridModel* model_;
    std::vector<int> widths_;
    int rowHeight_ = 22;
    bool followsSheet_ = false;
    CellSizes sheetSizes_; // as last applied
    // Every refresh works out the spans anew; the view is only told of a
    // change, and each header text is measured once.
    std::vector<QRect> spans_; // x = column, y = row, width = columns spanned
    QHash<QString, int> headerWidths_;
    std::optional<QFontMetrics> boldMetrics_; // of the header cells' bold font
};

} // namespace zarvo::ui
