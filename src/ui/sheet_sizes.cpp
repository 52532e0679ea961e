#include "ui/sheet_sizes.h"

#include <algorithm>

namespace zarvo::ui {

namespace {

// A cell narrower or lower than this could not be found again to widen it.
constexpr int kLeastPixels = 4;

} // namespace

int columnPixels(int width, const QFontMetrics& metrics) {
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    return std::max(kLeastPixels, (width * digit + 128) / 256);
}

int rowPixels(int twips, int dotsPerInch) {
    return std::max(kLeastPixels, (twips * dotsPerInch + 720) / 1440);
}

} // namespace zarvo::ui
