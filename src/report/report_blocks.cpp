#include "report/report_blocks.h"

#include <QPen>

#include <algorithm>
#include <numeric>
#include <type_traits>

namespace zarvo::report {

namespace {

constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
constexpr double kBlockGapMm = 2;
constexpr double kSectionGapMm = 5;
constexpr double kCellPaddingMm = 1.2;
constexpr double kClauseWidthMm = 24;
constexpr double kRowGapMm = 3;

double wrappedHeight(const PageStyle& style, const QFont& font, const QString& text, double width) {
    return style.metrics(font).boundingRect(QRectF(0, 0, width, 1e9), kWrap, text).height();
}

// --- Section titles and lines

double height(const PageStyle& style, const SectionTitle& b, double width) {
    return style.mm(kSectionGapMm) + wrappedHeight(style, style.sectionFont(), qt(b.text), width) +
           style.mm(kBlockGapMm);
}
void paint(QPainter& painter, const PageStyle& style, const SectionTitle& b, const QRectF& rect) {
    painter.setFont(style.sectionFont());
    painter.drawText(rect.adjusted(0, style.mm(kSectionGapMm), 0, 0), kWrap, qt(b.text));
}

double height(const PageStyle& style, const TextLine& b, double width) {
    return wrappedHeight(style, style.textFont(), qt(b.text), width) + style.mm(kBlockGapMm);
}
void paint(QPainter& painter, const PageStyle& style, const TextLine& b, const QRectF& rect) {
    painter.setFont(style.textFont());
    painter.drawText(rect, kWrap, qt(b.text));
}

// --- Formulas: the clause on the left, the expression, then its numbers
// and value on the next line.

QString formulaLine(const Formula& b) {
    return qt(b.substituted) + QStringLiteral(" = ") + qt(b.value);
}
double height(const PageStyle& style, const Formula& b, double width) {
    const double text = width - style.mm(kClauseWidthMm);
    return wrappedHeight(style, style.boldFont(), qt(b.symbols), text) +
           wrappedHeight(style, style.textFont(), formulaLine(b), text - style.mm(4)) +
           style.mm(kBlockGapMm);
}
void paint(QPainter& painter, const PageStyle& style, const Formula& b, const QRectF& rect) {
    const double clause = style.mm(kClauseWidthMm);
    painter.setFont(style.smallFont());
    painter.setPen(kClauseColour);
    painter.drawText(QRectF(rect.left(), rect.top(), clause, rect.height()), kWrap, qt(b.clause));
    painter.setPen(Qt::black);
    painter.setFont(style.boldFont());
    const QRectF text = rect.adjusted(clause, 0, 0, 0);
    const double first = wrappedHeight(style, style.boldFont(), qt(b.symbols), text.width());
    painter.drawText(text, kWrap, qt(b.symbols));
    painter.setFont(style.textFont());
    painter.drawText(text.adjusted(style.mm(4), first, 0, 0), kWrap, formulaLine(b));
}

// --- Tables: columns as wide as their texts, shrunk to the width when
// they do not fit.

std::vector<double> columnWidths(const PageStyle& style, const Table& b, double width) {
    std::size_t columns = 0;
    for (const auto& row : b.rows) {
        columns = std::max(columns, row.size());
    }
    std::vector<double> widths(columns, 0);
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        const QFontMetricsF metrics = style.metrics(r == 0 ? style.boldFont() : style.textFont());
        for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
            // A little more than the text: its wrapping must not depend on
            // rounding in the device's font metrics.
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(qt(b.rows[r][c])) +
                                                2 * style.mm(kCellPaddingMm) + style.mm(1.5));
        }
    }
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    if (total > width) {
        for (double& w : widths) {
            w *= width / total;
        }
    }
    return widths;
}

std::vector<double> rowHeights(const PageStyle& style, const Table& b,
                               const std::vector<double>& widths) {
    std::vector<double> heights;
    // The text's box as paint() gives it.
    const double padding = 2 * style.mm(kCellPaddingMm);
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        const QFont font = r == 0 ? style.boldFont() : style.textFont();
        double h = style.metrics(font).height();
        for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
            h = std::max(h, wrappedHeight(style, font, qt(b.rows[r][c]), widths[c] - padding));
        }
        heights.push_back(h + style.mm(1.2));
    }
    return heights;
}

double height(const PageStyle& style, const Table& b, double width) {
    const std::vector<double> heights = rowHeights(style, b, columnWidths(style, b, width));
    return std::accumulate(heights.begin(), heights.end(), 0.0) + style.mm(kBlockGapMm + 1);
}

void paint(QPainter& painter, const PageStyle& style, const Table& b, const QRectF& rect) {
    const std::vector<double> widths = columnWidths(style, b, rect.width());
    const std::vector<double> heights = rowHeights(style, b, widths);
    const double padding = style.mm(kCellPaddingMm);
    painter.setPen(QPen(kRuleColour, style.mm(0.15)));
    double y = rect.top();
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        double x = rect.left();
        painter.setFont(r == 0 ? style.boldFont() : style.textFont());
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, y, widths[c], heights[r]);
            if (r == 0) {
                painter.fillRect(cell, kHeaderFill);
            }
            painter.drawRect(cell);
            if (c < b.rows[r].size()) {
                painter.setPen(Qt::black);
                painter.drawText(cell.adjusted(padding, style.mm(0.6), -padding, 0), kWrap,
                                 qt(b.rows[r][c]));
                painter.setPen(QPen(kRuleColour, style.mm(0.15)));
            }
            x += widths[c];
        }
        y += heights[r];
    }
    painter.setPen(Qt::black);
}

double height(const PageStyle& style, const Drawing& b, double width) {
    return drawingHeight(style, b, width);
}
void paint(QPainter& painter, const PageStyle& style, const Drawing& b, const QRectF& rect) {
    paintDrawing(painter, style, b, rect);
}
double height(const PageStyle& style, const ProfileChart&, double) {
    return chartHeight(style);
}
void paint(QPainter& painter, const PageStyle& style, const ProfileChart& b, const QRectF& rect) {
    paintChart(painter, style, b, rect);
}

double blockHeight(const PageStyle& style, const Block& block, double width) {
    return std::visit([&](const auto& b) { return height(style, b, width); }, block);
}

// The widths of a row's blocks: a table beside something else is as wide as
// its texts, the others share the rest alike.
std::vector<double> cellWidths(const PageStyle& style, const Row& row, double width) {
    const double free = width - style.mm(kRowGapMm) * static_cast<double>(row.size() - 1);
    std::vector<double> widths(row.size(), 0);
    double fixed = 0;
    std::size_t flexible = row.size();
    if (row.size() > 1) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (const auto* table = std::get_if<Table>(row[i])) {
                const std::vector<double> columns = columnWidths(style, *table, free);
                widths[i] = std::accumulate(columns.begin(), columns.end(), 0.0);
                fixed += widths[i];
                --flexible;
            }
        }
    }
    for (double& w : widths) {
        if (w == 0) {
            w = (free - fixed) / static_cast<double>(flexible);
        }
    }
    return widths;
}

} // namespace

double rowHeight(const PageStyle& style, const Row& row, double width) {
    const std::vector<double> widths = cellWidths(style, row, width);
    double h = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        h = std::max(h, blockHeight(style, *row[i], widths[i]));
    }
    return h;
}

void paintRow(QPainter& painter, const PageStyle& style, const Row& row, const QRectF& rect) {
    const std::vector<double> widths = cellWidths(style, row, rect.width());
    double x = rect.left();
    for (std::size_t i = 0; i < row.size(); ++i) {
        const QRectF place(x, rect.top(), widths[i], rect.height());
        std::visit([&](const auto& b) { paint(painter, style, b, place); }, *row[i]);
        x += widths[i] + style.mm(kRowGapMm);
    }
}

namespace {
QString headingLines(const Document& document) {
    return QStringLiteral("Обект: ") + qt(document.object) + QStringLiteral("\nИзготвил: ") +
           qt(document.author) + QStringLiteral("\nДата: ") + qt(document.date) +
           QStringLiteral("\nПрограма: ") + qt(document.program);
}
} // namespace

double headingHeight(const PageStyle& style, const Document& document, double width) {
    return wrappedHeight(style, style.titleFont(), qt(document.title), width) + style.mm(2) +
           wrappedHeight(style, style.textFont(), headingLines(document), width) + style.mm(3);
}

void paintHeading(QPainter& painter, const PageStyle& style, const Document& document,
                  const QRectF& rect) {
    painter.setFont(style.titleFont());
    const double title = wrappedHeight(style, style.titleFont(), qt(document.title), rect.width());
    painter.drawText(rect, kWrap, qt(document.title));
    painter.setFont(style.textFont());
    painter.drawText(rect.adjusted(0, title + style.mm(2), 0, 0), kWrap, headingLines(document));
    painter.setPen(QPen(Qt::black, style.mm(0.3)));
    const double line = rect.top() + headingHeight(style, document, rect.width()) - style.mm(1.5);
    painter.drawLine(QPointF(rect.left(), line), QPointF(rect.right(), line));
}

} // namespace zarvo::report
