// The terrain picker's view (model TerrainWindowModel): the table of the five
// terrain categories as pictures, and beside each category a sketch of its
// terrain; a click on a sketch chooses that category in the main window.
#pragma once

#include "ui/side_window.h"

namespace zarvo::ui {

class TerrainWindow : public SideWindow {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{856, 625};

    TerrainWindow(HandlerRunner& runner, QWidget* parent);
};

} // namespace zarvo::ui
