// The wind-profile chart: qp against height for the profile (red line), the
// comparison profile (blue line) and the heights picked in the table
// (square markers), as the model's three series hold them. It only shows:
// no zoom or scroll by mouse.
#pragma once

#include "core/components.h"
#include "ui/field_binding.h"

#include <QChartView>

#include <array>

class QValueAxis;
class QXYSeries;

namespace zarvo::ui {

class ProfileChart : public QChartView, public Binding {
    Q_OBJECT
public:
    ProfileChart(const Series& profile, const Series& picked, const Series& comparison,
                 QWidget* parent = nullptr);

    // Takes the points of a series only when they changed, in one piece.
    void refresh() override;

private:
    struct Shown {
        const Series* model;
        QXYSeries* view;
    };
    void addSeries(QXYSeries* view, const Series& model);
    void fitPressureAxis();

    std::array<Shown, 3> shown_{};
    std::size_t count_ = 0;
    QValueAxis* pressureAxis_;
    QValueAxis* heightAxis_;
    double largestPressure_ = -1;
};

} // namespace zarvo::ui
