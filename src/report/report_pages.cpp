#include "report/report_pages.h"

#include "report/report_blocks.h"
#include "report/report_style.h"

#include <variant>
#include <vector>

namespace zarvo::report {

namespace {

// Consecutive drawings share a row, two at a time, and the wind profile's
// chart stands beside its table.
bool sharesRowWith(const Block& block, const Row& previous) {
    if (previous.size() != 1) {
        return false;
    }
    const Block& before = *previous.front();
    return (std::holds_alternative<Drawing>(block) && std::holds_alternative<Drawing>(before)) ||
           (std::holds_alternative<ProfileChart>(block) && std::holds_alternative<Table>(before));
}

std::vector<Row> rowsOf(const Document& document) {
    std::vector<Row> rows;
    for (const Block& block : document.blocks) {
        if (!rows.empty() && sharesRowWith(block, rows.back())) {
            rows.back().push_back(&block);
        } else {
            rows.push_back({&block});
        }
    }
    return rows;
}

struct Placed {
    const Row* row;
    double top;
    double height;
};

struct Page {
    bool heading = false;
    std::vector<Placed> rows;
};

// A section title and the lines after it stay with the first table,
// formula or drawing that follows; so does a line that ends in a colon.
bool keepsWithNext(const Row& row) {
    return std::holds_alternative<SectionTitle>(*row.front()) ||
           std::holds_alternative<TextLine>(*row.front());
}

double heightKeptTogether(const PageStyle& style, const std::vector<Row>& rows, std::size_t i,
                          double width) {
    double needed = rowHeight(style, rows[i], width);
    const auto* line = std::get_if<TextLine>(rows[i].front());
    if (line != nullptr && !line->text.ends_with(':')) {
        return needed;
    }
    for (std::size_t next = i; keepsWithNext(rows[next]) && next + 1 < rows.size(); ++next) {
        needed += rowHeight(style, rows[next + 1], width);
    }
    return needed;
}

std::vector<Page> paginate(const PageStyle& style, const Document& document,
                           const std::vector<Row>& rows) {
    const QRectF body = style.body();
    std::vector<Page> pages(1);
    pages[0].heading = true;
    double y = body.top() + headingHeight(style, document, body.width());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double h = rowHeight(style, rows[i], body.width());
        const double needed = heightKeptTogether(style, rows, i, body.width());
        if (y + needed > body.bottom() && !pages.back().rows.empty()) {
            pages.emplace_back();
            y = body.top();
        }
        pages.back().rows.push_back({&rows[i], y, h});
        y += h;
    }
    return pages;
}

void paintFooter(QPainter& painter, const PageStyle& style, const Document& document, int page,
                 int pages) {
    const QRectF footer = style.footer();
    painter.setPen(QPen(kRuleColour, style.mm(0.15)));
    painter.drawLine(footer.topLeft(), footer.topRight());
    painter.setPen(Qt::black);
    painter.setFont(style.smallFont());
    const QRectF text = footer.adjusted(0, style.mm(1), 0, 0);
    QString left = qt(document.program);
    if (!document.object.empty()) {
        left += QStringLiteral(" — ") + qt(document.object);
    }
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, left);
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("стр. %1 от %2").arg(page).arg(pages));
}

} // namespace

int paintReport(QPainter& painter, QPaintDevice& device, const std::function<void()>& newPage,
                const Document& document) {
    const PageStyle style(device);
    const std::vector<Row> rows = rowsOf(document);
    const std::vector<Page> pages = paginate(style, document, rows);
    const QRectF body = style.body();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) {
            newPage();
        }
        if (pages[p].heading) {
            paintHeading(painter, style, document, body);
        }
        for (const Placed& placed : pages[p].rows) {
            paintRow(painter, style, *placed.row,
                     QRectF(body.left(), placed.top, body.width(), placed.height));
        }
        paintFooter(painter, style, document, static_cast<int>(p + 1),
                    static_cast<int>(pages.size()));
    }
    return static_cast<int>(pages.size());
}

} // namespace zarvo::report
