// The report's page: A4 portrait in millimetres, its margins and fonts, on
// whatever device paints it (a PDF file or a printer).
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <string>

namespace zarvo::report {

inline constexpr double kPageWidthMm = 210;
inline constexpr double kPageHeightMm = 297;

// The report's colours (a field over a drawing takes the window's, from
// the drawings). Rules of tables and of the footer; the fill of a table's
// header row; clause numbers beside the formulas; the chart's grid lines
// and its profile; the frame of a field over a drawing.
inline const QColor kRuleColour{120, 120, 120};
inline const QColor kHeaderFill{230, 236, 230};
inline const QColor kClauseColour{90, 90, 90};
inline const QColor kChartGridColour{215, 215, 215};
inline const QColor kProfileLineColour{200, 30, 30};
inline const QColor kFieldBorderColour{110, 110, 110};

class PageStyle {
public:
    explicit PageStyle(QPaintDevice& device) : device_(device) {}

    QPaintDevice& device() const { return device_; }
    // Millimetres in device units.
    double mm(double millimetres) const { return millimetres * device_.logicalDpiY() / 25.4; }
    // Where the blocks go, and the footer's line.
    QRectF body() const;
    QRectF footer() const;

    QFont textFont() const { return font(9.5); }
    QFont smallFont() const { return font(8); }
    QFont sectionFont() const { return font(11.5, true); }
    QFont titleFont() const { return font(15, true); }
    QFont boldFont() const { return font(9.5, true); }
    QFontMetricsF metrics(const QFont& f) const { return QFontMetricsF(f, &device_); }

private:
    // DejaVu Sans: every glyph of Bulgarian and of the formulas.
    QFont font(double points, bool bold = false) const;

    QPaintDevice& device_;
};

inline QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace zarvo::report
