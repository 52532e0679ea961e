// A grid view that follows its worksheet's sizes (the roof coefficient
// table): columns and rows the sheet sizes take them in pixels of the
// view's font and screen, the others keep the view's own, and a table
// loaded next without sizes gives every cell back its own size.
#include "core/form.h"
#include "ui/grid_view.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace zarvo::ui {
namespace {

constexpr int kOwnWidth = 50;
constexpr int kOwnHeight = 20;

TEST(GridSheetSizes, FollowTheSheetWhereItSetsThemAndTheViewElsewhere) {
    Form form("TTest");
    Grid grid(form, "StringGrid4", 4, 3, 1, 1);
    GridView view(grid, GridLook{});
    view.setCellSizes({kOwnWidth}, kOwnHeight);
    view.setVerticalScrollBar(true);
    view.followSheetSizes();

    CellSizes sizes;
    sizes.columnWidths = {10 * 256, std::nullopt, 3 * 256 + 128, std::nullopt};
    sizes.rowHeights = {std::nullopt, 600, 255};
    grid.assign(TextGrid(4, 3), sizes);
    view.refresh();

    const int digit = QFontMetrics(view.font()).horizontalAdvance(QLatin1Char('0'));
    EXPECT_EQ(view.columnWidth(0), 10 * digit);
    EXPECT_EQ(view.columnWidth(1), kOwnWidth);
    EXPECT_EQ(view.columnWidth(2), (7 * digit + 1) / 2);
    const int dpi = view.logicalDpiY();
    EXPECT_EQ(view.rowHeight(0), kOwnHeight);
    EXPECT_EQ(view.rowHeight(1), (600 * dpi + 720) / 1440); // 30 points
    EXPECT_EQ(view.rowHeight(2), (255 * dpi + 720) / 1440);

    // Another scheme's table of the same shape, from a file without sizes.
    grid.assign(TextGrid(4, 3));
    view.refresh();
    EXPECT_EQ(view.columnWidth(0), kOwnWidth);
    EXPECT_EQ(view.columnWidth(2), kOwnWidth);
    EXPECT_EQ(view.rowHeight(1), kOwnHeight);
    EXPECT_EQ(view.rowHeight(2), kOwnHeight);
}

TEST(GridSheetSizes, AreLeftAloneByAViewThatKeepsItsOwn) {
    Form form("TTest");
    Grid grid(form, "StringGrid5", 2, 2);
    GridView view(grid, GridLook{});
    view.setCellSizes({kOwnWidth}, kOwnHeight);
    view.setVerticalScrollBar(true);
    CellSizes sizes;
    sizes.columnWidths = {20 * 256, 20 * 256};
    sizes.rowHeights = {900, 900};
    grid.assign(TextGrid(2, 2), sizes);
    view.refresh();
    EXPECT_EQ(view.columnWidth(0), kOwnWidth);
    EXPECT_EQ(view.rowHeight(0), kOwnHeight);
}

} // namespace
} // namespace zarvo::ui
