#include "ui/grid_view.h"

#include "ui/sheet_sizes.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zarvo::ui {

namespace {

// Header cells in bold; an editor that hands every key to the model at once,
// so that a command run while a cell is being typed into sees the text.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(const GridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* self = const_cast<GridDelegate*>(this);
            connect(line, &QLineEdit::textEdited, self,
                    [self, line] { emit self->commitData(line); });
        }
        return editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (model_.isFixed(index.row(), index.column())) {
            option->font.setBold(true);
            option->fontMetrics = QFontMetrics(option->font);
        }
    }

private:
    const GridModel& model_;
};

} // namespace

GridView::GridView(Grid& grid, GridLook look, QWidget* parent)
    : QTableView(parent), model_(new GridModel(grid, look, this)) {
    setObjectName(QString::fromStdString(grid.name()));
    // The headers are hidden before the model comes: visible, they would
    // measure a label for every row and column of it.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setModel(model_);
    setItemDelegate(new GridDelegate(*model_, this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    // Tab goes on to the next widget of the window instead of the next cell.
    setTabKeyNavigation(false);
    setEditTriggers(look.editable
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    setGridStyle(Qt::SolidLine);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) {
                    model_->setCurrentRow(current.row());
                }
            });
    // A new table (another scheme's file) keeps the cell sizes and the
    // header spans follow its texts.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyCellSizes();
        spanLongHeaders();
    });
    // Whether a header text needs the cells beside it depends on its
    // column's width, which a table that fills its box learns only once it
    // is laid out: after the window has shown the model for the first time.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { spanLongHeaders(); });
}

void GridView::setCellSizes(std::vector<int> widths, int rowHeight) {
    widths_ = std::move(widths);
    rowHeight_ = rowHeight;
    applyCellSizes();
    spanLongHeaders();
}

void GridView::followSheetSizes() {
    followsSheet_ = true;
    applyCellSizes();
}

void GridView::setVerticalScrollBar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    applyCellSizes();
}

// A table without scroll bars fills its box: the cells share what the box
// leaves beyond their sizes. A scrolled table keeps its row height and its
// last column takes the rest of the width.
void GridView::applyCellSizes() {
    const bool scrolled = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    verticalHeader()->setSectionResizeMode(scrolled ? QHeaderView::Fixed : QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(scrolled ? QHeaderView::Fixed : QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(scrolled);
    if (!scrolled || widths_.empty()) {
        return;
    }
    for (int col = 0; col < model_->columnCount(); ++col) {
        const auto i = std::min(static_cast<std::size_t>(col), widths_.size() - 1);
        setColumnWidth(col, widths_[i]);
    }
    applySheetSizes();
}

void GridView::applySheetSizes() {
    if (!followsSheet_) {
        return;
    }
    const CellSizes& sizes = model_->grid().sizes();
    const QFontMetrics metrics(font());
    for (std::size_t col = 0; col < sizes.columnWidths.size(); ++col) {
        if (const auto width = sizes.columnWidths[col]) {
            setColumnWidth(static_cast<int>(col), columnPixels(*width, metrics));
        }
    }
    // Rows a former table sized go back to the view's own height.
    const std::size_t rows = std::max(sizes.rowHeights.size(), sheetSizes_.rowHeights.size());
    for (std::size_t row = 0; row < rows && row < static_cast<std::size_t>(model_->rowCount());
         ++row) {
        const auto height = row < sizes.rowHeights.size() ? sizes.rowHeights[row] : std::nullopt;
        setRowHeight(static_cast<int>(row),
                     height ? rowPixels(*height, logicalDpiY()) : rowHeight_);
    }
    sheetSizes_ = sizes;
}

// A header text longer than its cell (a table's title, a long row label)
// runs on over the empty cells to its right instead of being cut off. A
// table not on the screen is measured when it is shown: the cells get
// their widths and texts several times while the window is built.
void GridView::spanLongHeaders() {
    if (!isVisible()) {
        return;
    }
    std::vector<QRect> spans;
    const int rows = model_->rowCount();
    const int cols = model_->columnCount();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (!model_->isFixed(row, col)) {
                continue;
            }
            const QString text = model_->index(row, col).data().toString();
            if (text.isEmpty() || headerWidth(text) + 6 <= columnWidth(col)) {
                continue;
            }
            int span = 1;
            while (col + span < cols &&
                   model_->index(row, col + span).data().toString().isEmpty()) {
                ++span;
            }
            if (span > 1) {
                spans.emplace_back(col, row, span, 1);
            }
            col += span - 1;
        }
    }
    if (spans == spans_) {
        return;
    }
    clearSpans();
    for (const QRect& span : spans) {
        setSpan(span.y(), span.x(), 1, span.width());
    }
    spans_ = std::move(spans);
}

int GridView::headerWidth(const QString& text) {
    auto found = headerWidths_.constFind(text);
    if (found == headerWidths_.constEnd()) {
        if (!boldMetrics_) {
            QFont bold = font();
            bold.setBold(true);
            boldMetrics_.emplace(bold);
        }
        found = headerWidths_.insert(text, boldMetrics_->horizontalAdvance(text));
    }
    return *found;
}

void GridView::showCurrentRow() {
    const Grid& grid = model_->grid();
    const int row = static_cast<int>(grid.row());
    if (row < static_cast<int>(grid.fixedRows()) || row >= model_->rowCount() ||
        model_->columnCount() <= static_cast<int>(grid.fixedCols())) {
        return;
    }
    const int col = std::clamp(currentIndex().column(), static_cast<int>(grid.fixedCols()),
                               model_->columnCount() - 1);
    if (currentIndex().row() != row || currentIndex().column() != col) {
        selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::NoUpdate);
    }
}

void GridView::refresh() {
    model_->refresh();
    if (followsSheet_ && model_->grid().sizes() != sheetSizes_) {
        applyCellSizes();
    }
    spanLongHeaders();
    showCurrentRow();
}

void GridView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    spanLongHeaders();
}

void GridView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        headerWidths_.clear();
        boldMetrics_.reset();
        spanLongHeaders();
    }
    QTableView::changeEvent(event);
}

// The arrow keys, Home, End and the page keys move within the data cells:
// a move that would land on a header cell stays at the edge of the data.
QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    const Grid& grid = model_->grid();
    const int firstRow = static_cast<int>(grid.fixedRows());
    const int firstCol = static_cast<int>(grid.fixedCols());
    if (!next.isValid() || model_->rowCount() <= firstRow || model_->columnCount() <= firstCol) {
        return {};
    }
    return model_->index(std::max(next.row(), firstRow), std::max(next.column(), firstCol));
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // The right button opens the pop-up menu for the row chosen before; it
    // does not choose a row itself.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

} // namespace zarvo::ui
