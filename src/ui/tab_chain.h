// The Tab order of a window's widgets: chaining widgets in a given order,
// and the reading order of widgets placed freely (the fields over a sketch).
#pragma once

#include <QRectF>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace zarvo::ui {

// Tab goes from each widget to the next one of `widgets`; widgets that take
// no focus from the keyboard (and nulls) are passed over. The widgets not
// named keep their places after the last one named.
void chainTabOrder(const std::vector<QWidget*>& widgets);

// The order in which the boxes are read: line by line from the top, each
// line from the left. A box whose top lies above the middle of the first box
// of a line belongs to that line. Returns indexes into `boxes`.
std::vector<std::size_t> readingOrder(const std::vector<QRectF>& boxes);

} // namespace zarvo::ui
