// The colours of the program's fields and tables: what a colour means is the
// same in every window (the help window shows the legend).
#pragma once

#include "drawings/scheme_drawing.h"

#include <QColor>

namespace zarvo::ui {

// Fields the user types into.
inline const QColor kInputColour{192, 220, 192}; // money green
// Fields that hold a distance in metres: the drawings' colour of them.
inline const QColor& kDistanceColour = drawings::kDistanceFill;
// The current row of a table the user picks rows from.
inline const QColor kCurrentRowColour{192, 220, 192};
// Header cells of the tables, and every other data row of a banded table.
inline const QColor kHeaderColour{236, 236, 236};
inline const QColor kBandColour{246, 248, 251};

} // namespace zarvo::ui
