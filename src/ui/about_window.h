// The about window's view (model AboutWindowModel): the windsock, the product, its
// version and the disclaimer on white. Its title bar has no buttons and
// Escape does nothing: only "Затвори" closes it.
#pragma once

#include "ui/side_window.h"

namespace zarvo::ui {

class AboutWindow : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 246;
    static constexpr int kClientHeight = 526;

    AboutWindow(HandlerRunner& runner, QWidget* parent);
};

} // namespace zarvo::ui
