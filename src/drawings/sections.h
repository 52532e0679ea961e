// Small sections and elevations under the roof plans: the roof form, the side
// the wind comes from, the pitch, and the blockage of a canopy.
#pragma once

#include <QPainter>
#include <QRectF>

namespace zarvo::drawings::sketch {

enum class WindFrom { Left, Right };

// The frame of a sketch of `height` centred in the free stretch of the page
// between `top` and `bottom`.
QRectF frameBetween(double top, double bottom, double width, double height);

// A building with a flat roof, seen from the side.
void drawFlatRoofElevation(QPainter& painter, const QRectF& frame, WindFrom wind);

// A duopitch roof cut across its ridge, with the pitch marked at an eave.
void drawDuopitchSection(QPainter& painter, const QRectF& frame, WindFrom wind);

// A monopitch roof cut across its slope, the low eave on the left.
void drawMonopitchSection(QPainter& painter, const QRectF& frame, WindFrom wind);

enum class RoofForm { Flat, Duopitch, Monopitch };

// The building in an oblique view from the front and above, its long side
// (with the ridge or the eaves) running along the wind. The front is the
// bottom edge of the plan above it: for a monopitch roof the low eave.
void drawObliqueBuilding(QPainter& painter, const QRectF& frame, RoofForm form, WindFrom wind);

// A free-standing canopy (monopitch or duopitch) in section with the wind
// from the left: empty beneath (φ = 0) or blocked up to the downwind eave
// (φ = 1).
void drawCanopyBlockage(QPainter& painter, const QRectF& frame, bool duopitch, bool blocked);

} // namespace zarvo::drawings::sketch
