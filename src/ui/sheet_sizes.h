// Screen pixels for the column widths and row heights a worksheet sets: a
// width counts digit zeros of the view's font (in 1/256 of one), a height
// twips (1/20 point) at the screen's resolution.
#pragma once

#include <QFontMetrics>

namespace zarvo::ui {

int columnPixels(int width, const QFontMetrics& metrics);
int rowPixels(int twips, int dotsPerInch);

} // namespace zarvo::ui
