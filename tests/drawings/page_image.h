// Rendering of a scheme page into an image and the pixel checks the tests
// make on it; shared with the tool that writes the pages out as pictures.
#pragma once

#include "drawings/scheme_drawing.h"

#include <QImage>
#include <QRectF>

#include <functional>

namespace zarvo::drawings::test {

// The page painted at `scale` device pixels per drawing unit.
QImage renderPage(const SchemeDrawing& drawing, double scale);
// The same with values over the page's spots.
QImage renderPage(const SchemeDrawing& drawing, double scale, const PageValues& values);

// Lays a plain field (white, grey frame) over a spot, as the window does.
void coverWithField(QImage& image, const QRectF& box, double scale);

bool isInk(QRgb pixel);      // lines, letters, texts
bool isNotWhite(QRgb pixel); // anything painted, fills included

// How many device pixels of a drawing rectangle satisfy the test.
int countPixels(const QImage& image, const QRectF& rect, double scale,
                const std::function<bool(QRgb)>& test);

// Whether a straight horizontal or vertical line runs through the middle of
// the box from one side to the other (a dimension line under its field).
bool crossedByLine(const QImage& image, const QRectF& box, double scale);

} // namespace zarvo::drawings::test
