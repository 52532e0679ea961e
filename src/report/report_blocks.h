// Each kind of block of the report measured and painted at a width: the
// page layout asks a block's height first, then paints it where it fits.
#pragma once

#include "app/report_document.h"
#include "report/report_style.h"

#include <QPainter>
#include <QRectF>

#include <vector>

namespace zarvo::report {

// One or more blocks laid out side by side (two drawings share a row).
using Row = std::vector<const Block*>;

double rowHeight(const PageStyle& style, const Row& row, double width);
void paintRow(QPainter& painter, const PageStyle& style, const Row& row, const QRectF& rect);

// The drawing of a scheme page with its field texts, and the wind profile
// chart (report_drawing.cpp).
double drawingHeight(const PageStyle& style, const Drawing& drawing, double width);
void paintDrawing(QPainter& painter, const PageStyle& style, const Drawing& drawing,
                  const QRectF& rect);
double chartHeight(const PageStyle& style);
void paintChart(QPainter& painter, const PageStyle& style, const ProfileChart& chart,
                const QRectF& rect);

} // namespace zarvo::report
