// The sketches behind the result fields of the scheme pages: each page is a
// drawing in its own coordinates, with a spot for every field that sits on a
// zone or a dimension.
#pragma once

#include <QChar>
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <string_view>
#include <vector>

namespace zarvo::ui {

// What a field shows: a zone pressure in kN/m² (shown uncoloured) or a
// distance in metres (shown sky blue), as the window's colour legend says.
enum class SpotKind { Pressure, Distance };

// The fill of a field that holds a distance in metres, in the window, its
// colour legend and the report alike.
inline const QColor kDistanceFill{166, 202, 240}; // sky blue

// The fill of a field of that kind laid over a drawing.
inline QColor spotFill(SpotKind kind) {
    return kind == SpotKind::Distance ? kDistanceFill : QColor(Qt::white);
}

// Where a field of the main window's model sits on the drawing: its
// component name and its box in drawing coordinates.
struct FieldSpot {
    const char* field;
    QRectF box;
    SpotKind kind = SpotKind::Pressure;
};

// One zone of the sketch: its letter, the area it covers and the box of its
// letter, all in drawing coordinates. A letter may name several areas (the
// two corner zones F).
struct ZoneArea {
    QChar letter;
    QRectF area;
    QRectF label;
};

class SchemeDrawing {
public:
    virtual ~SchemeDrawing() = default;

    // The drawing's own size; the view scales it to the page it fills.
    virtual QSizeF size() const = 0;
    // Paints the sketch (no fields) into the rectangle (0, 0, size()).
    virtual void paint(QPainter& painter) const = 0;
    // The fields that sit on this page, each over its zone or dimension.
    virtual std::vector<FieldSpot> spots() const = 0;
    // The zones drawn on this page; empty for a page without zones.
    virtual std::vector<ZoneArea> zones() const = 0;
};

// The drawing of a notebook page by its name ("1-W0" ... "9-NavesD",
// "Fasade0", "Fasade90", "NAVES"), matched without regard to letter case as
// the scheme buttons ask for their pages; nullptr for an unknown name.
const SchemeDrawing* schemeDrawing(std::string_view pageName);

// The names of all pages that have a drawing, in notebook order: the roof
// pages of `roofPages`, then the facade pages of `facadePages`.
const std::vector<std::string_view>& schemePageNames();

} // namespace zarvo::ui
