// Each kind of block of the report measured and painted at a width: the
// page layout asks a block's height first, then paints it where it fits.
#pragma once

#include "report/document.h"
#include "report/report_style.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <vector>

namespace zarvo::report {

// One or more blocks laid out side by side (two drawings share a row).
using Row = std::vector<const Block*>;

double rowHeight(const PageStyle& style, const Row& row, double width);
void paintRow(QPainter& painter, const PageStyle& style, const Row& row, const QRectF& rect);

double blockHeight(const PageStyle& style, const Block& block, double width);
void paintBlock(QPainter& painter, const PageStyle& style, const Block& block, const QRectF& rect);
// The widths of a row's blocks: a table beside something else is as wide as
// its texts, the others share the rest alike.
std::vector<double> blockWidths(const PageStyle& style, const Row& row, double width);

// A table at a width: its columns' widths and its rows' heights, the
// header's first. A table split over pages repeats its header on each.
struct TableLayout {
    std::vector<double> columns;
    std::vector<double> rows;
};
TableLayout layOutTable(const PageStyle& style, const Table& table, double width);
// The space after a table's last row.
double tableGap(const PageStyle& style);
// The header and the rows [first, last) from `topLeft` down.
void paintTableRows(QPainter& painter, const PageStyle& style, const Table& table,
                    const TableLayout& layout, std::size_t first, std::size_t last,
                    QPointF topLeft);

// The drawing of a scheme page with its field texts, and the wind profile
// chart (report_drawing.cpp).
double drawingHeight(const PageStyle& style, const Drawing& drawing, double width);
void paintDrawing(QPainter& painter, const PageStyle& style, const Drawing& drawing,
                  const QRectF& rect);
double chartHeight(const PageStyle& style);
void paintChart(QPainter& painter, const PageStyle& style, const ProfileChart& chart,
                const QRectF& rect);

} // namespace zarvo::report
