// Layout and painting of a scheme page from its parts.
#include "drawings/sketch_page.h"

#include <algorithm>
#include <cmath>

namespace zarvo::drawings::sketch {
namespace {

constexpr double kLetterSize = 24;
constexpr double kBandLetterSize = 16;
constexpr QSizeF kLetterBox(22, 26); // the box of a letter of kLetterSize
constexpr double kArrowRoom = 16;    // the two arrow heads of a dimension and a gap
constexpr double kLabelSize = 11;
constexpr double kLabelHeight = 14;
constexpr double kExtensionGap = 3;       // between the object and its extension line
constexpr double kExtensionOvershoot = 4; // beyond the dimension line

// The width of a dimension label, estimated without a font database so that
// the layout does not need a running application.
double labelWidth(const QString& text) {
    return 6.6 * static_cast<double>(text.size()) + 2;
}

std::vector<QLineF> extensionLines(QPointF a, QPointF b, bool horizontal, double from) {
    const double line = horizontal ? a.y() : a.x();
    if (from == line) {
        return {};
    }
    const double direction = line > from ? 1 : -1;
    const double start = from + direction * kExtensionGap;
    const double end = line + direction * kExtensionOvershoot;
    if (horizontal) {
        return {QLineF(a.x(), start, a.x(), end), QLineF(b.x(), start, b.x(), end)};
    }
    return {QLineF(start, a.y(), end, a.y()), QLineF(start, b.y(), end, b.y())};
}

} // namespace

SketchPage::SketchPage(QSizeF size) : size_(size) {}

std::vector<ZoneArea> SketchPage::zones() const {
    std::vector<ZoneArea> result;
    result.reserve(zones_.size());
    for (const Zone& zone : zones_) {
        const double ratio = zone.letterSize / kLetterSize;
        result.push_back(
            {zone.letter, zone.area, boxAround(zone.letterCentre, kLetterBox * ratio)});
    }
    return result;
}

void SketchPage::setTitle(const QString& title, const QString& note) {
    title_ = title;
    titleNote_ = note;
}

void SketchPage::addZone(ZoneKind kind, QChar letter, const QRectF& area, ZoneField field,
                         ZoneLayout layout) {
    const QPointF centre = area.center();
    if (field == ZoneField::None) {
        addZoneAt(kind, letter, area, centre);
        return;
    }
    if (layout == ZoneLayout::Stacked) {
        const double group = kLetterBox.height() + 2 + kFieldHeight;
        const double top = centre.y() - group / 2;
        addZoneAt(kind, letter, area, QPointF(centre.x(), top + kLetterBox.height() / 2), field,
                  QPointF(centre.x(), top + group - kFieldHeight / 2));
        return;
    }
    const double group = kLetterBox.width() + 6 + kFieldWidth;
    const double left = centre.x() - group / 2;
    addZoneAt(kind, letter, area, QPointF(left + kLetterBox.width() / 2, centre.y()), field,
              QPointF(left + group - kFieldWidth / 2, centre.y()));
}

void SketchPage::addZoneAt(ZoneKind kind, QChar letter, const QRectF& area, QPointF letterCentre,
                           ZoneField field, QPointF fieldCentre) {
    zones_.push_back({kind, letter, area, letterCentre, kLetterSize});
    if (field == ZoneField::Pressure) {
        addSpot(SpotKey::pressure(static_cast<char>(letter.unicode())), fieldCentre);
    }
}

void SketchPage::addBandZone(ZoneKind kind, QChar letter, const QRectF& area) {
    zones_.push_back({kind, letter, area, area.center(), kBandLetterSize});
}

void SketchPage::addOutline(const QRectF& rect) {
    outlines_.push_back(rect);
}

void SketchPage::addHorizontalDimension(double x1, double x2, double y, double fromY,
                                        const QString& label, std::optional<Dimension> shown,
                                        LabelPlace place) {
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double width = labelWidth(label);
    const double along = place == LabelPlace::Along && shown.has_value() ? width + 6 : 0;
    const double content = shown.has_value() ? kFieldWidth + along : width;
    const bool outside = right - left < content + kArrowRoom;
    DimensionLine dimension{QLineF(left, y, right, y),
                            extensionLines(QPointF(left, y), QPointF(right, y), true, fromY),
                            label,
                            QPointF(),
                            outside,
                            QRectF()};
    const double middle = (left + right) / 2;
    const double beyond = kExtensionOvershoot + 3 + (outside ? kOutsideTail : 0);
    double fieldX = middle;
    switch (place) {
    case LabelPlace::Along:
        if (!shown) {
            dimension.labelCentre = QPointF(middle, y);
        } else {
            const double group = along + kFieldWidth;
            dimension.labelCentre = QPointF(middle - group / 2 + width / 2, y);
            fieldX = middle + group / 2 - kFieldWidth / 2;
            dimension.gap = QRectF(QPointF(dimension.labelCentre.x(), y - 3),
                                   QPointF(fieldX - kFieldWidth / 2 + 1, y + 3));
        }
        break;
    case LabelPlace::BeforeStart:
        dimension.labelCentre = QPointF(left - beyond - width / 2, y);
        break;
    case LabelPlace::AfterEnd:
        dimension.labelCentre = QPointF(right + beyond + width / 2, y);
        break;
    case LabelPlace::None:
        dimension.label.clear();
        break;
    }
    dimensions_.push_back(dimension);
    if (shown.has_value()) {
        addSpot(SpotKey::distance(*shown), QPointF(fieldX, y));
    }
}

void SketchPage::addVerticalDimension(double y1, double y2, double x, double fromX,
                                      const QString& label, std::optional<Dimension> shown,
                                      LabelPlace place) {
    const double top = std::min(y1, y2);
    const double bottom = std::max(y1, y2);
    const double along = place == LabelPlace::Along && shown.has_value() ? kLabelHeight + 3 : 0;
    const double content = shown.has_value() ? kFieldHeight + along : kLabelHeight;
    const bool outside = bottom - top < content + kArrowRoom;
    DimensionLine dimension{QLineF(x, top, x, bottom),
                            extensionLines(QPointF(x, top), QPointF(x, bottom), false, fromX),
                            label,
                            QPointF(),
                            outside,
                            QRectF()};
    const double middle = (top + bottom) / 2;
    const double beyond = kExtensionOvershoot + (outside ? kOutsideTail : 0);
    double fieldY = middle;
    switch (place) {
    case LabelPlace::Along:
        if (!shown) {
            dimension.labelCentre = QPointF(x, middle);
        } else {
            const double group = along + kFieldHeight;
            dimension.labelCentre = QPointF(x, middle - group / 2 + kLabelHeight / 2);
            fieldY = middle + group / 2 - kFieldHeight / 2;
            dimension.gap = QRectF(QPointF(x - 3, dimension.labelCentre.y()),
                                   QPointF(x + 3, fieldY - kFieldHeight / 2 + 1));
        }
        break;
    case LabelPlace::BeforeStart:
        dimension.labelCentre = QPointF(x, top - beyond - kLabelHeight / 2);
        break;
    case LabelPlace::AfterEnd:
        dimension.labelCentre = QPointF(x, bottom + beyond + kLabelHeight / 2);
        break;
    case LabelPlace::None:
        dimension.label.clear();
        break;
    }
    dimensions_.push_back(dimension);
    if (shown.has_value()) {
        addSpot(SpotKey::distance(*shown), QPointF(x, fieldY));
    }
}

void SketchPage::addWind(QPointF from, QPointF to, const QString& label) {
    winds_.push_back({from, to, label});
}

void SketchPage::addNote(QPointF centre, const QString& text, double pixelSize, bool italic) {
    notes_.push_back({centre, text, pixelSize, italic});
}

void SketchPage::addDetail(std::function<void(QPainter&)> draw) {
    details_.push_back(std::move(draw));
}

void SketchPage::addField(SpotKey key, QPointF centre) {
    addSpot(key, centre);
}

void SketchPage::addSpot(SpotKey key, QPointF centre) {
    spots_.push_back({key, fieldBoxAround(centre)});
}

void SketchPage::addMoreSpot(SpotKey key, QPointF centre) {
    moreSpots_.push_back({key, fieldBoxAround(centre)});
}

void SketchPage::paint(QPainter& painter) const {
    paintTitled(painter, title_, 0);
}

void SketchPage::paintTitled(QPainter& painter, const QString& title,
                             double minimumTextSize) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size_), Qt::white);

    for (const Zone& zone : zones_) {
        painter.fillRect(zone.area, zoneFill(zone.kind));
    }

    // Thin lines on pixel centres, so that they stay sharp at the page's own
    // size.
    painter.save();
    painter.translate(0.5, 0.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lineColor(), 1));
    for (const Zone& zone : zones_) {
        painter.drawRect(zone.area);
    }
    for (const DimensionLine& dimension : dimensions_) {
        painter.setPen(QPen(lineColor(), 1));
        for (const QLineF& extension : dimension.extensions) {
            painter.drawLine(extension);
        }
        drawDimensionLine(painter, dimension.line.p1(), dimension.line.p2(),
                          dimension.headsOutside);
    }
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(inkColor(), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const QRectF& outline : outlines_) {
        painter.drawRect(outline);
    }

    for (const auto& detail : details_) {
        painter.save();
        detail(painter);
        painter.restore();
    }
    for (const Wind& wind : winds_) {
        drawWindArrow(painter, wind.from, wind.to, wind.label);
    }
    paintTexts(painter, title.isEmpty() ? title_ : title, minimumTextSize);
    painter.restore();
}

void SketchPage::paintTexts(QPainter& painter, const QString& title, double minimumTextSize) const {
    const auto size = [&](double pixels) { return std::max(pixels, minimumTextSize); };
    const QFont labelFont = sketchFont(size(kLabelSize));
    for (const DimensionLine& dimension : dimensions_) {
        if (!dimension.gap.isEmpty()) {
            painter.fillRect(dimension.gap, Qt::white);
        }
        if (!dimension.label.isEmpty()) {
            drawCentredText(painter, dimension.labelCentre, dimension.label, labelFont, noteColor(),
                            true);
        }
    }
    for (const Zone& zone : zones_) {
        drawCentredText(painter, zone.letterCentre, QString(zone.letter),
                        sketchFont(zone.letterSize, true), zoneLetterColor(zone.kind));
    }
    for (const Note& note : notes_) {
        drawCentredText(painter, note.centre, note.text,
                        sketchFont(size(note.pixelSize), false, note.italic), noteColor());
    }
    if (!title.isEmpty()) {
        drawCentredText(painter, QPointF(size_.width() / 2, 15), title, sketchFont(size(13), true),
                        inkColor());
    }
    if (!titleNote_.isEmpty()) {
        drawCentredText(painter, QPointF(size_.width() / 2, 34), titleNote_, sketchFont(size(12)),
                        noteColor());
    }
}

} // namespace zarvo::drawings::sketch
