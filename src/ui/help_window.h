// The help window's view (model HelpWindowModel): the fixed text on how to use the
// program, one list item a line, and under it the legend of the field
// colours.
#pragma once

#include "ui/side_window.h"

namespace zarvo::ui {

class HelpWindow : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 687;
    static constexpr int kClientHeight = 662;

    HelpWindow(HandlerRunner& runner, QWidget* parent);
};

} // namespace zarvo::ui
