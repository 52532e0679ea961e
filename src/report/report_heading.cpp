#include "report/report_heading.h"

#include <QPen>
#include <QStringList>

#include <algorithm>
#include <array>

namespace zarvo::report {

namespace {

constexpr double kTitleGapMm = 2;
constexpr double kSignaturesGapMm = 3;
constexpr double kRuleGapMm = 3;
// Room to sign: the row's height, and the lengths of the lines.
constexpr double kSignatureRowMm = 10;
constexpr double kSignatureLineMm = 42;
constexpr double kDateLineMm = 26;
constexpr double kLinesGapMm = 5;
// A text of any length keeps the heading on its page.
constexpr int kObjectLines = 6;
constexpr int kNameLines = 2;
constexpr int kFooterLines = 3;

struct HeadingRow {
    QString label;
    QString value;
    int maxLines;
};

std::array<HeadingRow, 3> facts(const Document& document) {
    return {{{QStringLiteral("Обект:"), qt(document.object), kObjectLines},
             {QStringLiteral("Дата:"), qt(document.date), 1},
             {QStringLiteral("Програма:"), qt(document.program), 1}}};
}

std::array<HeadingRow, 2> signatures(const Document& document) {
    return {{{QStringLiteral("Изготвил:"), qt(document.author), kNameLines},
             {QStringLiteral("Проверил:"), qt(document.checker), kNameLines}}};
}

double signaturesWidth(const PageStyle& style) {
    return style.mm(kLinesGapMm + kSignatureLineMm + kLinesGapMm + kDateLineMm);
}

// A row's label and value as one text, so that the label and the value's
// first line read as one line; the value's further lines stand under its
// first word.
struct Labelled {
    QStringList lines;
    double indent;
};

Labelled labelled(const PageStyle& style, const HeadingRow& row, double width) {
    const QString text = row.label + QLatin1Char(' ');
    const double indent = style.metrics(style.textFont()).horizontalAdvance(text);
    return {style.lines(style.textFont(), text + row.value, width, row.maxLines, indent), indent};
}

double linesHeight(const PageStyle& style, const QFont& font, const QStringList& lines) {
    return style.lineHeight(font) * static_cast<double>(lines.size());
}

double signatureHeight(const PageStyle& style, const HeadingRow& row, double width) {
    return std::max(linesHeight(style, style.textFont(), labelled(style, row, width).lines) +
                        style.mm(4),
                    style.mm(kSignatureRowMm));
}

// Paints `lines` from `topLeft` down, the lines after the first `indent`
// further right; returns the height they took.
double paintLines(QPainter& painter, const PageStyle& style, const QFont& font,
                  const QStringList& lines, QPointF topLeft, double indent = 0) {
    painter.setFont(font);
    const double ascent = style.metrics(font).ascent();
    const double step = style.lineHeight(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        painter.drawText(QPointF(topLeft.x() + (i == 0 ? 0 : indent), topLeft.y() + ascent),
                         lines[i]);
        topLeft.ry() += step;
    }
    return step * static_cast<double>(lines.size());
}

// A line to sign or date on, with its caption under it.
void paintBlank(QPainter& painter, const PageStyle& style, double left, double length, double y,
                const QString& caption) {
    painter.setPen(QPen(Qt::black, style.mm(0.15)));
    painter.drawLine(QPointF(left, y), QPointF(left + length, y));
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(style.smallFont());
    painter.drawText(QRectF(left, y + style.mm(0.5), length, style.lineHeight(style.smallFont())),
                     Qt::AlignHCenter | Qt::AlignTop, caption);
    painter.setPen(Qt::black);
}

} // namespace

double headingHeight(const PageStyle& style, const Document& document, double width) {
    double height = linesHeight(style, style.titleFont(),
                                style.lines(style.titleFont(), qt(document.title), width)) +
                    style.mm(kTitleGapMm);
    for (const HeadingRow& row : facts(document)) {
        height += linesHeight(style, style.textFont(), labelled(style, row, width).lines);
    }
    height += style.mm(kSignaturesGapMm);
    for (const HeadingRow& row : signatures(document)) {
        height += signatureHeight(style, row, width - signaturesWidth(style));
    }
    return height + style.mm(kRuleGapMm);
}

void paintHeading(QPainter& painter, const PageStyle& style, const Document& document,
                  const QRectF& rect) {
    double y = rect.top();
    y += paintLines(painter, style, style.titleFont(),
                    style.lines(style.titleFont(), qt(document.title), rect.width()),
                    rect.topLeft());
    y += style.mm(kTitleGapMm);
    for (const HeadingRow& row : facts(document)) {
        const Labelled text = labelled(style, row, rect.width());
        y +=
            paintLines(painter, style, style.textFont(), text.lines, {rect.left(), y}, text.indent);
    }
    y += style.mm(kSignaturesGapMm);
    const double names = rect.width() - signaturesWidth(style);
    const double signatureLeft = rect.left() + names + style.mm(kLinesGapMm);
    const double dateLeft = signatureLeft + style.mm(kSignatureLineMm + kLinesGapMm);
    for (const HeadingRow& row : signatures(document)) {
        const Labelled text = labelled(style, row, names);
        paintLines(painter, style, style.textFont(), text.lines, {rect.left(), y}, text.indent);
        // The lines under the first line of the name, where one signs.
        const double blank = y + style.lineHeight(style.textFont()) + style.mm(0.5);
        paintBlank(painter, style, signatureLeft, style.mm(kSignatureLineMm), blank,
                   QStringLiteral("подпис"));
        paintBlank(painter, style, dateLeft, style.mm(kDateLineMm), blank, QStringLiteral("дата"));
        y += signatureHeight(style, row, names);
    }
    painter.setPen(QPen(Qt::black, style.mm(0.3)));
    const double rule = y + style.mm(kRuleGapMm) - style.mm(1.5);
    painter.drawLine(QPointF(rect.left(), rule), QPointF(rect.right(), rule));
    painter.setPen(Qt::black);
}

void paintFooter(QPainter& painter, const PageStyle& style, const Document& document, int page,
                 int pages) {
    const QRectF footer = style.footer();
    painter.setPen(QPen(QColor(120, 120, 120), style.mm(0.15)));
    painter.drawLine(footer.topLeft(), footer.topRight());
    painter.setPen(Qt::black);
    const QFont font = style.smallFont();
    const QString number = QStringLiteral("стр. %1 от %2").arg(page).arg(pages);
    // The left text keeps clear of the widest page number of the report.
    const double numberWidth = style.metrics(font).horizontalAdvance(
        QStringLiteral("стр. %1 от %2").arg(pages).arg(pages));
    const QPointF top(footer.left(), footer.top() + style.mm(1));
    painter.setFont(font);
    painter.drawText(QRectF(top, footer.bottomRight()), Qt::AlignRight | Qt::AlignTop, number);
    QString left = qt(document.program);
    if (!document.object.empty()) {
        left += QStringLiteral(" — ") + qt(document.object);
    }
    const double leftWidth = footer.width() - numberWidth - style.mm(6);
    paintLines(painter, style, font, style.lines(font, left, leftWidth, kFooterLines), top);
}

} // namespace zarvo::report
