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

// --- Tables: columns as wide as their texts; when they do not fit, each
// column keeps its longest word and the long texts share the rest and wrap.

// A little more than the text: its wrapping must not depend on rounding in
// the device's font metrics.
double cellPadding(const PageStyle& style) {
    return 2 * style.mm(kCellPaddingMm) + style.mm(1.5);
}

// Each cell's text measured once: its width on one line, by row and column.
struct MeasuredTable {
    std::vector<std::vector<double>> advances;
    std::vector<double> widths; // each column's widest text
};

MeasuredTable measured(const PageStyle& style, const Table& b) {
    std::size_t columns = 0;
    for (const auto& row : b.rows) {
        columns = std::max(columns, row.size());
    }
    MeasuredTable m{{}, std::vector<double>(columns, 0)};
    const QFont bold = style.boldFont();
    const QFont text = style.textFont();
    const QFontMetricsF boldMetrics = style.metrics(bold);
    const QFontMetricsF textMetrics = style.metrics(text);
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        const QFontMetricsF& metrics = r == 0 ? boldMetrics : textMetrics;
        std::vector<double>& row = m.advances.emplace_back();
        for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
            row.push_back(metrics.horizontalAdvance(qt(b.rows[r][c])) + cellPadding(style));
            m.widths[c] = std::max(m.widths[c], row.back());
        }
    }
    return m;
}

std::vector<double> columnWidths(const PageStyle& style, const Table& b, const MeasuredTable& m,
                                 double width) {
    std::vector<double> widths = m.widths;
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    if (total <= width) {
        return widths;
    }
    std::vector<double> words(widths.size(), 0);
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        const QFontMetricsF metrics = style.metrics(r == 0 ? style.boldFont() : style.textFont());
        for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
            for (const QString& word : qt(b.rows[r][c]).split(u' ', Qt::SkipEmptyParts)) {
                words[c] = std::max(words[c], metrics.horizontalAdvance(word) + cellPadding(style));
            }
        }
    }
    const double least = std::accumulate(words.begin(), words.end(), 0.0);
    if (least >= width) {
        for (double& w : words) {
            w *= width / least;
        }
        return words;
    }
    // Each column its longest word, and of the rest a share as large as
    // what its texts lack.
    const double share = (width - least) / (total - least);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] = words[c] + (widths[c] - words[c]) * share;
    }
    return widths;
}

std::vector<double> rowHeights(const PageStyle& style, const Table& b, const MeasuredTable& m,
                               const std::vector<double>& widths) {
    std::vector<double> heights;
    // The text's box as paint() gives it.
    const double padding = 2 * style.mm(kCellPaddingMm);
    const QFont bold = style.boldFont();
    const QFont text = style.textFont();
    const double line = style.metrics(text).height();
    const double boldLine = style.metrics(bold).height();
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        const QFont& font = r == 0 ? bold : text;
        double h = r == 0 ? boldLine : line;
        for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
            // A text as wide as its column stays on one line.
            if (m.advances[r][c] > widths[c]) {
                h = std::max(h, wrappedHeight(style, font, qt(b.rows[r][c]), widths[c] - padding));
            }
        }
        heights.push_back(h + style.mm(1.2));
    }
    return heights;
}

double height(const PageStyle& style, const Table& b, double width) {
    const std::vector<double> heights = layOutTable(style, b, width).rows;
    return std::accumulate(heights.begin(), heights.end(), 0.0) + tableGap(style);
}

void paint(QPainter& painter, const PageStyle& style, const Table& b, const QRectF& rect) {
    paintTableRows(painter, style, b, layOutTable(style, b, rect.width()), 1, b.rows.size(),
                   rect.topLeft());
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

} // namespace

double blockHeight(const PageStyle& style, const Block& block, double width) {
    return std::visit([&](const auto& b) { return height(style, b, width); }, block);
}

void paintBlock(QPainter& painter, const PageStyle& style, const Block& block, const QRectF& rect) {
    std::visit([&](const auto& b) { paint(painter, style, b, rect); }, block);
}

std::vector<double> blockWidths(const PageStyle& style, const Row& row, double width) {
    const double free = width - style.mm(kRowGapMm) * static_cast<double>(row.size() - 1);
    std::vector<double> widths(row.size(), 0);
    double fixed = 0;
    std::size_t flexible = row.size();
    if (row.size() > 1) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (const auto* table = std::get_if<Table>(row[i])) {
                const std::vector<double> columns =
                    columnWidths(style, *table, measured(style, *table), free);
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

double rowHeight(const PageStyle& style, const Row& row, double width) {
    const std::vector<double> widths = blockWidths(style, row, width);
    double h = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        h = std::max(h, blockHeight(style, *row[i], widths[i]));
    }
    return h;
}

void paintRow(QPainter& painter, const PageStyle& style, const Row& row, const QRectF& rect) {
    const std::vector<double> widths = blockWidths(style, row, rect.width());
    double x = rect.left();
    for (std::size_t i = 0; i < row.size(); ++i) {
        const QRectF place(x, rect.top(), widths[i], rect.height());
        paintBlock(painter, style, *row[i], place);
        x += widths[i] + style.mm(kRowGapMm);
    }
}

TableLayout layOutTable(const PageStyle& style, const Table& table, double width) {
    TableLayout layout;
    const MeasuredTable m = measured(style, table);
    layout.columns = columnWidths(style, table, m, width);
    layout.rows = rowHeights(style, table, m, layout.columns);
    return layout;
}

double tableGap(const PageStyle& style) {
    return style.mm(kBlockGapMm + 1);
}

void paintTableRows(QPainter& painter, const PageStyle& style, const Table& table,
                    const TableLayout& layout, std::size_t first, std::size_t last,
                    QPointF topLeft) {
    const double padding = style.mm(kCellPaddingMm);
    const QPen rule(QColor(120, 120, 120), style.mm(0.15));
    double y = topLeft.y();
    const auto paintRowOfTable = [&](std::size_t r) {
        double x = topLeft.x();
        painter.setFont(r == 0 ? style.boldFont() : style.textFont());
        for (std::size_t c = 0; c < layout.columns.size(); ++c) {
            const QRectF cell(x, y, layout.columns[c], layout.rows[r]);
            if (r == 0) {
                painter.fillRect(cell, QColor(230, 236, 230));
            }
            painter.setPen(rule);
            painter.drawRect(cell);
            if (c < table.rows[r].size()) {
                painter.setPen(Qt::black);
                painter.drawText(cell.adjusted(padding, style.mm(0.6), -padding, 0), kWrap,
                                 qt(table.rows[r][c]));
            }
            x += layout.columns[c];
        }
        y += layout.rows[r];
    };
    if (table.rows.empty()) {
        return;
    }
    paintRowOfTable(0);
    for (std::size_t r = first; r < last && r < table.rows.size(); ++r) {
        paintRowOfTable(r);
    }
    painter.setPen(Qt::black);
}

} // namespace zarvo::report
