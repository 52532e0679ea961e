// What the pages carry besides the blocks: the first page's heading (the
// title, the object, the date and the program, then who made the note and
// who checked it, each with lines for a signature and a date) and the foot
// of every page (the program and the object, "стр. N от M").
#pragma once

#include "report/document.h"
#include "report/report_style.h"

#include <QPainter>
#include <QRectF>

namespace zarvo::report {

double headingHeight(const PageStyle& style, const Document& document, double width);
void paintHeading(QPainter& painter, const PageStyle& style, const Document& document,
                  const QRectF& rect);

// The object's text wraps beside the page number, never over it.
void paintFooter(QPainter& painter, const PageStyle& style, const Document& document, int page,
                 int pages);

} // namespace zarvo::report
