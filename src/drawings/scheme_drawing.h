// The sketches behind the result fields of the scheme pages: each page is a
// drawing in its own coordinates, with a spot for every field that sits on a
// zone or a dimension, each spot saying what it shows.
#pragma once

#include <QChar>
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "drawings/shown_values.h"

#include <string_view>
#include <vector>

namespace zarvo::drawings {

// The fill of a field that holds a distance in metres, in the window, its
// colour legend and the report alike.
inline const QColor kDistanceFill{166, 202, 240}; // sky blue

// The fill of a field of that kind laid over a drawing.
inline QColor spotFill(ValueKind kind) {
    return kind == ValueKind::Distance ? kDistanceFill : QColor(Qt::white);
}

// Where a field sits on the drawing: what it shows and its box in drawing
// coordinates.
struct FieldSpot {
    SpotKey key;
    QRectF box;

    ValueKind kind() const { return key.kind(); }
};

// One zone of the sketch: its letter, the area it covers and the box of its
// letter, all in drawing coordinates. A letter may name several areas (the
// two corner zones F).
struct ZoneArea {
    QChar letter;
    QRectF area;
    QRectF label;
};

// How the report paints a drawing beside the window's own look.
struct PaintOptions {
    // Replaces the page's title when not empty: the direction a case takes.
    QString title;
    // The smallest pixel size of any text, in drawing coordinates; a value's
    // box too narrow for it widens about its centre.
    double minimumTextSize = 6;
    // Distances written with their unit ("3 m").
    bool metres = false;
    // The values the window's page has no field for, drawn too (the
    // windward wall's pressure, h).
    bool moreSpots = false;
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
    // Paints the sketch under `title` (its own when empty), no text smaller
    // than `minimumTextSize` pixels.
    virtual void paintTitled(QPainter& painter, const QString& title,
                             double minimumTextSize) const = 0;
    // Spots the window's page has no field for, which the report fills.
    virtual std::vector<FieldSpot> moreSpots() const { return {}; }

    // Paints the sketch with the values over their zones and dimensions, in
    // boxes as the window's fields show them; a spot without a value stays
    // bare.
    void paintWithValues(QPainter& painter, const PageValues& values,
                         const PaintOptions& options = {}) const;
};

// The drawing of a notebook page by its name ("1-W0" ... "9-NavesD",
// "Fasade0", "Fasade90", "NAVES"), matched without regard to letter case as
// the scheme buttons ask for their pages; nullptr for an unknown name.
const SchemeDrawing* schemeDrawing(std::string_view pageName);

// The names of all pages the scheme catalogue names, each with its drawing,
// in notebook order: the roof pages of `roofPages`, then the facade pages
// of `facadePages`.
const std::vector<std::string_view>& schemePageNames();

} // namespace zarvo::drawings
