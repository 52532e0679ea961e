#include "report/report_style.h"

namespace zarvo::report {

namespace {
constexpr double kSideMarginMm = 20;
constexpr double kTopMarginMm = 16;
constexpr double kBottomMarginMm = 20;
constexpr double kFooterHeightMm = 6;
} // namespace

QRectF PageStyle::body() const {
    return {mm(kSideMarginMm), mm(kTopMarginMm), mm(kPageWidthMm - 2 * kSideMarginMm),
            mm(kPageHeightMm - kTopMarginMm - kBottomMarginMm)};
}

QRectF PageStyle::footer() const {
    return {mm(kSideMarginMm), mm(kPageHeightMm - kBottomMarginMm + 6),
            mm(kPageWidthMm - 2 * kSideMarginMm), mm(kFooterHeightMm)};
}

QFont PageStyle::font(double points, bool bold) const {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Sizes follow the device, whatever its resolution.
    f.setPixelSize(qRound(points / 72.0 * device_.logicalDpiY()));
    f.setBold(bold);
    // No hinting: the same glyph positions on every device.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace zarvo::report
