// The registry of the scheme pages, as the scheme catalogue names them:
// every page is built once, on first use.
#include "drawings/scheme_drawing.h"

#include "drawings/drawing_kit.h"
#include "drawings/scheme_pages.h"
#include "schemes/scheme_catalogue.h"

#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace zarvo::drawings {
namespace {

// The sketch of a scheme's roof page.
std::unique_ptr<sketch::SketchPage> makeRoofPage(schemes::SchemeId id) {
    using schemes::SchemeId;
    switch (id) {
    case SchemeId::FlatRoof0:
        return sketch::makeFlatRoof0Page();
    case SchemeId::FlatRoof90:
        return sketch::makeFlatRoof90Page();
    case SchemeId::Duopitch0:
        return sketch::makeDuopitchRoof0Page();
    case SchemeId::Duopitch90:
        return sketch::makeDuopitchRoof90Page();
    case SchemeId::Monopitch0:
        return sketch::makeMonopitchRoof0Page();
    case SchemeId::Monopitch180:
        return sketch::makeMonopitchRoof180Page();
    case SchemeId::Monopitch90:
        return sketch::makeMonopitchRoof90Page();
    case SchemeId::MonopitchCanopy:
        return sketch::makeMonopitchCanopyPage();
    case SchemeId::DuopitchCanopy:
        return sketch::makeDuopitchCanopyPage();
    }
    throw std::out_of_range("no roof page for a scheme");
}

// The sketch of a scheme's facade page: the walls seen with the wind at 0
// or 90 degrees, or the canopy's page without walls.
std::unique_ptr<sketch::SketchPage> makeFacadePage(const schemes::Scheme& scheme) {
    if (scheme.kind == schemes::SchemeKind::Canopy) {
        return sketch::makeCanopyFacadePage();
    }
    return scheme.direction == schemes::WindDirection::Deg0 ? sketch::makeFacade0Page()
                                                            : sketch::makeFacade90Page();
}

struct Page {
    std::string_view name;
    std::unique_ptr<sketch::SketchPage> sketch;
};

// Every page the catalogue names, built once: the roof pages in the order
// of the scheme ids, then each facade page once in the catalogue's order.
const std::vector<Page>& builtPages() {
    static const std::vector<Page> pages = [] {
        std::vector<Page> built;
        for (std::size_t i = 0; i < schemes::kSchemeCount; ++i) {
            const schemes::Scheme& scheme = schemes::schemeOf(static_cast<schemes::SchemeId>(i));
            built.push_back({scheme.roofPage, makeRoofPage(scheme.id)});
        }
        for (const schemes::Scheme& scheme : schemes::SchemeCatalogue) {
            const bool known = std::any_of(built.begin(), built.end(), [&](const Page& page) {
                return page.name == scheme.facadePage;
            });
            if (!known) {
                built.push_back({scheme.facadePage, makeFacadePage(scheme)});
            }
        }
        return built;
    }();
    return pages;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The pixel size of a field's text in the window.
constexpr double kValueSize = 11;

// A value in its box, as the window's field shows it.
void paintValue(QPainter& painter, QRectF box, const ShownValue& value,
                const PaintOptions& options) {
    QString text = QString::fromStdString(value.text);
    if (options.metres && value.kind == ValueKind::Distance) {
        text.append(QStringLiteral(" m"));
    }
    // A long text gets a smaller font so that it stays in its box, down to
    // the smallest size asked for; then the box widens.
    const double size = std::max(kValueSize, options.minimumTextSize);
    QFont font = sketch::sketchFont(size);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance > box.width() - 2) {
        const double fitting = size * (box.width() - 2) / advance;
        font.setPixelSize(static_cast<int>(std::max(fitting, options.minimumTextSize)));
        const double wide = QFontMetricsF(font).horizontalAdvance(text) + 4;
        if (wide > box.width()) {
            box.adjust(-(wide - box.width()) / 2, 0, (wide - box.width()) / 2, 0);
        }
    }
    if (QFontMetricsF(font).height() > box.height()) {
        const double grow = QFontMetricsF(font).height() - box.height();
        box.adjust(0, -grow / 2, 0, grow / 2);
    }
    painter.setPen(QPen(QColor(110, 110, 110), 0.8));
    painter.setBrush(spotFill(value.kind));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

void SchemeDrawing::paintWithValues(QPainter& painter, const PageValues& values,
                                    const PaintOptions& options) const {
    paintTitled(painter, options.title, options.minimumTextSize);
    std::vector<FieldSpot> shown = spots();
    if (options.moreSpots) {
        const std::vector<FieldSpot> more = moreSpots();
        shown.insert(shown.end(), more.begin(), more.end());
    }
    for (const FieldSpot& spot : shown) {
        const auto value = values.find(spot.key);
        if (value != values.end()) {
            paintValue(painter, spot.box, value->second, options);
        }
    }
}

const SchemeDrawing* schemeDrawing(std::string_view pageName) {
    for (const Page& page : builtPages()) {
        if (sameName(page.name, pageName)) {
            return page.sketch.get();
        }
    }
    return nullptr;
}

const std::vector<std::string_view>& schemePageNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> result;
        for (const Page& page : builtPages()) {
            result.push_back(page.name);
        }
        return result;
    }();
    return names;
}

} // namespace zarvo::drawings
