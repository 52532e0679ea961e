// The two-point interpolation calculator's view (model InterpolationWindowModel):
// x1, x and x2 on the left, the value at x1, the result at x and the value
// at x2 on the right. It is shown without blocking the main window.
#pragma once

#include "app/interpolation_window_model.h"
#include "ui/side_window.h"

class QLineEdit;

namespace zarvo::ui {

class InterpolationWindow : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 180;
    static constexpr int kClientHeight = 131;

    InterpolationWindow(HandlerRunner& runner, QWidget* parent);

protected:
    void refreshContents() override;

private:
    InterpolationWindowModel& calculator_;
    QLineEdit* result_ = nullptr;
};

} // namespace zarvo::ui
