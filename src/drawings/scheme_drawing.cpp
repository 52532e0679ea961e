// The registry of the scheme pages: every page is built once, on first use.
#include "drawings/scheme_drawing.h"

#include "drawings/drawing_kit.h"
#include "drawings/scheme_pages.h"

#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace zarvo::drawings {
namespace {

using Builder = std::unique_ptr<sketch::SketchPage> (*)();

constexpr std::array<std::pair<std::string_view, Builder>, 12> kPages{{
    {"1-W0", sketch::makeFlatRoof0Page},
    {"2-W90", sketch::makeFlatRoof90Page},
    {"3-W0", sketch::makeDuopitchRoof0Page},
    {"4-W90", sketch::makeDuopitchRoof90Page},
    {"5-W0", sketch::makeMonopitchRoof0Page},
    {"6-W180", sketch::makeMonopitchRoof180Page},
    {"7-W90", sketch::makeMonopitchRoof90Page},
    {"8-NAVES", sketch::makeMonopitchCanopyPage},
    {"9-NavesD", sketch::makeDuopitchCanopyPage},
    {"Fasade0", sketch::makeFacade0Page},
    {"Fasade90", sketch::makeFacade90Page},
    {"NAVES", sketch::makeCanopyFacadePage},
}};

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

const std::array<std::unique_ptr<sketch::SketchPage>, kPages.size()>& builtPages() {
    static const auto pages = [] {
        std::array<std::unique_ptr<sketch::SketchPage>, kPages.size()> built;
        for (std::size_t i = 0; i < kPages.size(); ++i) {
            built[i] = kPages[i].second();
        }
        return built;
    }();
    return pages;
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
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        if (sameName(kPages[i].first, pageName)) {
            return builtPages()[i].get();
        }
    }
    return nullptr;
}

const std::vector<std::string_view>& schemePageNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> result;
        result.reserve(std::size(kPages));
        for (const auto& page : kPages) {
            result.push_back(page.first);
        }
        return result;
    }();
    return names;
}

} // namespace zarvo::drawings
