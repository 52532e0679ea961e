#include "ui/tab_chain.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace zarvo::ui {

void chainTabOrder(const std::vector<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (widget == nullptr || !(widget->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

std::vector<std::size_t> readingOrder(const std::vector<QRectF>& boxes) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&boxes](std::size_t a, std::size_t b) {
        return boxes[a].top() < boxes[b].top();
    });
    // Lines in turn, each sorted from the left.
    auto line = order.begin();
    while (line != order.end()) {
        const double middle = boxes[*line].center().y();
        const auto end =
            std::find_if(std::next(line), order.end(),
                         [&boxes, middle](std::size_t i) { return boxes[i].top() >= middle; });
        std::stable_sort(line, end, [&boxes](std::size_t a, std::size_t b) {
            return boxes[a].left() < boxes[b].left();
        });
        line = end;
    }
    return order;
}

} // namespace zarvo::ui
