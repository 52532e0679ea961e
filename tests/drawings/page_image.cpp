// Rendering of scheme pages and the pixel checks on them.
#include "page_image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zarvo::drawings::test {
namespace {

QRect devicePixels(const QImage& image, const QRectF& rect, double scale) {
    const QRect pixels(QPoint(static_cast<int>(std::ceil(rect.left() * scale)),
                              static_cast<int>(std::ceil(rect.top() * scale))),
                       QPoint(static_cast<int>(std::floor(rect.right() * scale)) - 1,
                              static_cast<int>(std::floor(rect.bottom() * scale)) - 1));
    return pixels.intersected(image.rect());
}

} // namespace

QImage renderPage(const SchemeDrawing& drawing, double scale) {
    return renderPage(drawing, scale, {});
}

QImage renderPage(const SchemeDrawing& drawing, double scale, const PageValues& values) {
    const QSize size(static_cast<int>(std::ceil(drawing.size().width() * scale)),
                     static_cast<int>(std::ceil(drawing.size().height() * scale)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawing.paintWithValues(painter, values);
    return image;
}

void coverWithField(QImage& image, const QRectF& box, double scale) {
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 170;
}

bool isNotWhite(QRgb pixel) {
    return (pixel & 0xFFFFFFu) != 0xFFFFFFu;
}

int countPixels(const QImage& image, const QRectF& rect, double scale,
                const std::function<bool(QRgb)>& test) {
    const QRect pixels = devicePixels(image, rect, scale);
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            count += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool crossedByLine(const QImage& image, const QRectF& box, double scale) {
    const QRect pixels = devicePixels(image, box, scale);
    const QPoint centre = pixels.center();
    const int reach = static_cast<int>(std::ceil(1.5 * scale));
    const int firstRow = std::max(0, centre.y() - reach);
    const int lastRow = std::min(image.height() - 1, centre.y() + reach);
    for (int y = firstRow; y <= lastRow; ++y) {
        int ink = 0;
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            ink += isInk(image.pixel(x, y)) ? 1 : 0;
        }
        if (ink >= pixels.width() * 9 / 10) {
            return true;
        }
    }
    const int firstColumn = std::max(0, centre.x() - reach);
    const int lastColumn = std::min(image.width() - 1, centre.x() + reach);
    for (int x = firstColumn; x <= lastColumn; ++x) {
        int ink = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            ink += isInk(image.pixel(x, y)) ? 1 : 0;
        }
        if (ink >= pixels.height() * 9 / 10) {
            return true;
        }
    }
    return false;
}

} // namespace zarvo::drawings::test
