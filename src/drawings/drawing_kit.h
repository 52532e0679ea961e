// Shared pieces of the scheme sketches: the palette, fonts, arrows, wind
// arrows, dimension lines, ground lines and angle marks. Every sketch is drawn
// with these so that the pages look alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace zarvo::drawings::sketch {

// The size of a field laid over a sketch (a number of up to six characters).
inline constexpr double kFieldWidth = 52;
inline constexpr double kFieldHeight = 20;

// Zones of one kind share a light fill so that the edge zones stand out.
enum class ZoneKind { Wall, RoofEdge, RoofInner, CanopyEdge, CanopyInner };

QColor zoneFill(ZoneKind kind);
QColor zoneLetterColor(ZoneKind kind);

QColor inkColor();  // outlines and sections
QColor lineColor(); // zone boundaries and dimension lines
QColor windColor(); // wind arrows
QColor noteColor(); // titles and notes

// A sans-serif font sized in drawing units, so that it scales with the page.
QFont sketchFont(double pixelSize, bool bold = false, bool italic = false);

// The box of the given size centred on a point.
QRectF boxAround(QPointF centre, QSizeF size);
QRectF fieldBoxAround(QPointF centre);

// A filled arrow head with its tip at `tip`, pointing away from `from`.
void drawArrowHead(QPainter& painter, QPointF from, QPointF tip, double length, double halfWidth);

// The wind: a strong arrow from `from` to `to` with its label beside the
// shaft ("вятър").
void drawWindArrow(QPainter& painter, QPointF from, QPointF to, const QString& label);

// A text centred on a point; with `knockout` the ground behind it is cleared
// first, so that a line under it breaks for the text.
void drawCentredText(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
                     const QColor& color, bool knockout = false);

// A dimension line between two points with filled arrow heads at both ends;
// for a stretch too short to hold its text the heads sit outside, pointing
// in.
void drawDimensionLine(QPainter& painter, QPointF a, QPointF b, bool headsOutside = false);

// How far the heads and tails of a dimension drawn with its heads outside
// reach beyond its ends.
inline constexpr double kOutsideTail = 12;

// A hatched ground line under a section sketch.
void drawGround(QPainter& painter, double x1, double x2, double y);

// An angle mark: an arc of `radius` at `vertex` from the direction of
// `along` (degrees, counter-clockwise from +x) through `span` degrees, with
// its label placed outside the arc.
void drawAngle(QPainter& painter, QPointF vertex, double along, double span, double radius,
               const QString& label);

} // namespace zarvo::drawings::sketch
