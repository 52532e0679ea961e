// A scheme page put together from parts: zones with their letters, dimension
// lines, wind arrows, a title and free details (sections, ridge lines). The
// parts also give the page its field spots, so that a field always sits on
// the zone or dimension it belongs to.
#pragma once

#include "drawings/drawing_kit.h"
#include "drawings/scheme_drawing.h"

#include <QLineF>

#include <functional>
#include <optional>
#include <vector>

namespace zarvo::drawings::sketch {

// How a zone holds its letter and its field: the letter above the field, or
// the letter to the left of it (for low, wide zones).
enum class ZoneLayout { Stacked, SideBySide };

// Where a dimension's label goes: on the line beside its field (before it,
// reading left to right or top to bottom), beyond the start of the line,
// beyond its end, or nowhere.
enum class LabelPlace { Along, BeforeStart, AfterEnd, None };

// Whether a zone carries the field of its pressure.
enum class ZoneField { None, Pressure };

class SketchPage final : public SchemeDrawing {
public:
    explicit SketchPage(QSizeF size);

    QSizeF size() const override { return size_; }
    void paint(QPainter& painter) const override;
    std::vector<FieldSpot> spots() const override { return spots_; }
    std::vector<FieldSpot> moreSpots() const override { return moreSpots_; }
    void paintTitled(QPainter& painter, const QString& title,
                     double minimumTextSize) const override;
    std::vector<ZoneArea> zones() const override;

    void setTitle(const QString& title, const QString& note = {});

    // A zone; with ZoneField::Pressure a field shows the pressure of the
    // zone of that letter.
    void addZone(ZoneKind kind, QChar letter, const QRectF& area, ZoneField field = ZoneField::None,
                 ZoneLayout layout = ZoneLayout::Stacked);
    // A narrow band (a wall seen in plan) with a smaller letter and no field.
    void addBandZone(ZoneKind kind, QChar letter, const QRectF& area);
    // A zone whose letter (and field, when given) sit at chosen points.
    void addZoneAt(ZoneKind kind, QChar letter, const QRectF& area, QPointF letterCentre,
                   ZoneField field = ZoneField::None, QPointF fieldCentre = {});
    // The outline of a building or canopy, drawn stronger than zone lines.
    void addOutline(const QRectF& rect);

    // A dimension from x1 to x2 on the horizontal line y; the extension lines
    // come from the object edge at fromY (none when fromY equals y). A field
    // shows the dimension `shown`, when given.
    void addHorizontalDimension(double x1, double x2, double y, double fromY, const QString& label,
                                std::optional<Dimension> shown,
                                LabelPlace place = LabelPlace::Along);
    // A dimension from y1 to y2 on the vertical line x, extension lines from
    // the object edge at fromX.
    void addVerticalDimension(double y1, double y2, double x, double fromX, const QString& label,
                              std::optional<Dimension> shown, LabelPlace place = LabelPlace::Along);

    void addWind(QPointF from, QPointF to, const QString& label);
    // A field that sits at a chosen point, not on a zone or a dimension.
    void addField(SpotKey key, QPointF centre);
    // A value the window does not show on this page, for the report.
    void addMoreSpot(SpotKey key, QPointF centre);
    void addNote(QPointF centre, const QString& text, double pixelSize = 11, bool italic = false);
    // Anything else the page shows, painted over the zones and under the
    // letters and texts.
    void addDetail(std::function<void(QPainter&)> draw);

private:
    struct Zone {
        ZoneKind kind;
        QChar letter;
        QRectF area;
        QPointF letterCentre;
        double letterSize;
    };
    struct DimensionLine {
        QLineF line;
        std::vector<QLineF> extensions;
        QString label;
        QPointF labelCentre;
        bool headsOutside;
        QRectF gap; // between a label on the line and its field: kept clear
    };
    struct Note {
        QPointF centre;
        QString text;
        double pixelSize;
        bool italic;
    };
    struct Wind {
        QPointF from;
        QPointF to;
        QString label;
    };

    void addSpot(SpotKey key, QPointF centre);
    void paintTexts(QPainter& painter, const QString& title, double minimumTextSize) const;

    QSizeF size_;
    QString title_;
    QString titleNote_;
    std::vector<Zone> zones_;
    std::vector<QRectF> outlines_;
    std::vector<DimensionLine> dimensions_;
    std::vector<Wind> winds_;
    std::vector<Note> notes_;
    std::vector<std::function<void(QPainter&)>> details_;
    std::vector<FieldSpot> spots_;
    std::vector<FieldSpot> moreSpots_;
};

} // namespace zarvo::drawings::sketch
