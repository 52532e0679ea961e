#include "report/report_pages.h"

#include "report/report_blocks.h"
#include "report/report_heading.h"
#include "report/report_style.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <variant>
#include <vector>

namespace zarvo::report {

namespace {

constexpr std::size_t kFewestRowsAfterBreak = 3;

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

// A row on a page: the whole row, or of a table that goes on over pages the
// body rows [first, last) under its header.
struct Piece {
    const Row* row;
    std::size_t first;
    std::size_t last;
    double top;
    double height;

    bool whole() const { return last == 0; }
};

struct Page {
    bool heading = false;
    std::vector<Piece> pieces;
};

// A table alone in its row, or with the wind profile's chart beside it,
// breaks between its rows; every other row stays whole.
const Table* tableThatBreaks(const Row& row) {
    const auto* table = std::get_if<Table>(row.front());
    if (table == nullptr || table->rows.size() < 2) {
        return nullptr;
    }
    return row.size() == 1 || (row.size() == 2 && std::holds_alternative<ProfileChart>(*row[1]))
               ? table
               : nullptr;
}

// A row of drawings may be drawn smaller, down to this part of its height,
// to fit the rest of a page; smaller still, their numbers would be hard to
// read.
constexpr double kSmallestDrawings = 0.82;

bool shrinks(const Row& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const Block* block) { return std::holds_alternative<Drawing>(*block); });
}

// A section title and the lines after it stay with the start of the table,
// formula or drawing that follows; so does a line that ends in a colon.
bool keepsWithNext(const Row& row) {
    return std::holds_alternative<SectionTitle>(*row.front()) ||
           std::holds_alternative<TextLine>(*row.front());
}

class Paginator {
public:
    Paginator(const PageStyle& style, const Document& document, const std::vector<Row>& rows)
        : style_(style), rows_(rows), body_(style.body()) {
        pages_.emplace_back();
        pages_[0].heading = true;
        y_ = body_.top() + headingHeight(style, document, body_.width());
        // Each row measured once: text layout is most of a report's time.
        for (const Row& row : rows_) {
            measures_.push_back(measure(row));
        }
    }

    std::vector<Page> pages() {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const Row& row = rows_[i];
            const Measure& m = measures_[i];
            if (keptWithNextHeight(i) > room()) {
                newPageUnlessEmpty();
            }
            if (m.height > room() && shrinks(row) && kSmallestDrawings * m.height <= room()) {
                place({&row, 0, 0, y_, room()});
            } else if (m.tableRows.empty() || m.height <= room()) {
                place({&row, 0, 0, y_, m.height});
            } else {
                placeBroken(row, m);
            }
        }
        return std::move(pages_);
    }

private:
    // A row's height; for a table that breaks, its rows' heights (the
    // header's first) and what stands beside its first rows (the chart);
    // the least of it that may start a page's end: a table's header with
    // its first two rows and the chart, drawings made smaller, any other
    // row whole.
    struct Measure {
        double height;
        std::vector<double> tableRows;
        double beside;
        double start;
    };

    Measure measure(const Row& row) const {
        Measure m{rowHeight(style_, row, body_.width()), {}, 0, 0};
        m.start = m.height * (shrinks(row) ? kSmallestDrawings : 1);
        if (const Table* table = tableThatBreaks(row)) {
            const std::vector<double> widths = blockWidths(style_, row, body_.width());
            m.tableRows = layOutTable(style_, *table, widths.front()).rows;
            m.beside = row.size() > 1 ? blockHeight(style_, *row[1], widths[1]) : 0;
            const auto shown = std::min<std::ptrdiff_t>(3, std::ssize(m.tableRows));
            m.start = std::max(
                std::accumulate(m.tableRows.begin(), m.tableRows.begin() + shown, 0.0), m.beside);
        }
        return m;
    }

    double room() const { return body_.bottom() - y_; }
    bool pageEmpty() const { return pages_.back().pieces.empty(); }

    void newPageUnlessEmpty() {
        if (!pageEmpty()) {
            pages_.emplace_back();
            y_ = body_.top();
        }
    }

    void place(const Piece& piece) {
        pages_.back().pieces.push_back(piece);
        y_ += piece.height;
    }

    // The row's height with the rows that keep with it and the start of
    // the row they keep with.
    double keptWithNextHeight(std::size_t i) const {
        const auto* line = std::get_if<TextLine>(rows_[i].front());
        if (!keepsWithNext(rows_[i]) || (line != nullptr && !line->text.ends_with(':')) ||
            i + 1 == rows_.size()) {
            return measures_[i].start;
        }
        double needed = measures_[i].height;
        std::size_t next = i + 1;
        for (; keepsWithNext(rows_[next]) && next + 1 < rows_.size(); ++next) {
            needed += measures_[next].height;
        }
        return needed + measures_[next].start;
    }

    // The table's rows, as many on each page as fit under its header: two
    // at least before a break, three after it.
    void placeBroken(const Row& row, const Measure& m) {
        const std::vector<double>& heights = m.tableRows;
        const std::size_t end = heights.size();
        const double beside = m.beside;
        std::size_t first = 1;
        while (first < end) {
            const double minimum = first == 1 ? beside : 0;
            double used = heights[0];
            std::size_t last = first;
            while (last < end && used + heights[last] <= room()) {
                used += heights[last++];
            }
            const std::size_t fitting = last - first;
            if ((fitting < std::min<std::size_t>(2, end - first) || minimum > room()) &&
                !pageEmpty()) {
                newPageUnlessEmpty();
                continue;
            }
            if (last == end) {
                place({&row, first, last, y_, std::max(used, minimum) + tableGap(style_)});
                return;
            }
            // A row taller than a page: alone on its own.
            if (last == first) {
                used += heights[last++];
            }
            while (end - last < kFewestRowsAfterBreak && last - first > kFewestRowsAfterBreak) {
                --last;
                used -= heights[last];
            }
            place({&row, first, last, y_, std::max(used, minimum)});
            pages_.emplace_back();
            y_ = body_.top();
            first = last;
        }
    }

    const PageStyle& style_;
    const std::vector<Row>& rows_;
    const QRectF body_;
    std::vector<Measure> measures_;
    std::vector<Page> pages_;
    double y_ = 0;
};

void paintPiece(QPainter& painter, const PageStyle& style, const Piece& piece, const QRectF& body) {
    const QRectF rect(body.left(), piece.top, body.width(), piece.height);
    if (piece.whole()) {
        paintRow(painter, style, *piece.row, rect);
        return;
    }
    const Row& row = *piece.row;
    const auto& table = std::get<Table>(*row.front());
    const std::vector<double> widths = blockWidths(style, row, body.width());
    paintTableRows(painter, style, table, layOutTable(style, table, widths.front()), piece.first,
                   piece.last, rect.topLeft());
    if (piece.first == 1 && row.size() > 1) {
        const double left = rect.right() - widths[1];
        paintBlock(painter, style, *row[1], QRectF(left, rect.top(), widths[1], rect.height()));
    }
}

} // namespace

int paintReport(QPainter& painter, QPaintDevice& device, const std::function<void()>& newPage,
                const Document& document) {
    const PageStyle style(device);
    const std::vector<Row> rows = rowsOf(document);
    const std::vector<Page> pages = Paginator(style, document, rows).pages();
    const QRectF body = style.body();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) {
            newPage();
        }
        if (pages[p].heading) {
            paintHeading(painter, style, document, body);
        }
        for (const Piece& piece : pages[p].pieces) {
            paintPiece(painter, style, piece, body);
        }
        paintFooter(painter, style, document, static_cast<int>(p + 1),
                    static_cast<int>(pages.size()));
    }
    return static_cast<int>(pages.size());
}

} // namespace zarvo::report
