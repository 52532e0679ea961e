// The report laid out on A4 pages: the heading on the first page, the
// blocks in order (two drawings side by side), a block that does not fit
// on the page starts the next one, "стр. N от M" at the foot of each page.
#pragma once

#include "report/document.h"

#include <QPaintDevice>
#include <QPainter>

#include <functional>

namespace zarvo::report {

// Paints every page on `device` through `painter`; `newPage` turns to the
// next page. Returns the number of pages.
int paintReport(QPainter& painter, QPaintDevice& device, const std::function<void()>& newPage,
                const Document& document);

} // namespace zarvo::report
