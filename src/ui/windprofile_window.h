// The wind-profile window's view (model WindProfileWindowModel): its own copy of
// the site inputs, the profile table from 150 m down to 0 m with its column
// captions above it, and the chart of qp over height.
#pragma once

#include "app/wind_profile_window_model.h"
#include "ui/side_window.h"

namespace zarvo::ui {

class GridView;
class ProfileChart;

class WindProfileWindow : public SideWindow {
    Q_OBJECT
public:
    WindProfileWindow(HandlerRunner& runner, QWidget* parent);

protected:
    void refreshContents() override;

private:
    void buildInputs();
    void buildTable();
    void buildChartAndCommands();

    WindProfileWindowModel& model_;
    GridView* table_ = nullptr;
    ProfileChart* chart_ = nullptr;
};

} // namespace zarvo::ui
