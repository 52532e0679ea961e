// The report's page: A4 portrait in millimetres, its margins and fonts, on
// whatever device paints it (a PDF file or a printer).
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <limits>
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
    double lineHeight(const QFont& f) const { return metrics(f).lineSpacing(); }
    // `text` broken into lines at `width` as the page paints them, at word
    // boundaries where it can, the lines after the first `indent` narrower;
    // a text longer than `maxLines` lines ends the last one in "…". An empty
    // text is one empty line.
    QStringList lines(const QFont& f, const QString& text, double width,
                      int maxLines = std::numeric_limits<int>::max(), double indent = 0) const;

private:
    // DejaVu Sans: every glyph of Bulgarian and of the formulas.
    QFont font(double points, bool bold = false) const;

    QPaintDevice& device_;
};

// A document's text as the page shows it. A negative number is written with
// the hyphen-minus the program writes everywhere else, never the minus
// sign, so that a search for "-0.3" finds each of its places in the file.
QString qt(const std::string& text);

} // namespace zarvo::report
