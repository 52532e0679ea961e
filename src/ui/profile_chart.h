// The wind-profile chart: qp against height for the profile (red line), the
// comparison profile (blue line) and the heights picked in the table
// (square markers), as the model's three series hold them. Painted by the
// widget itself; it only shows: no zoom or scroll by mouse.
#pragma once

#include "core/components.h"
#include "ui/chart_scale.h"
#include "ui/field_binding.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>

namespace zarvo::ui {

class ProfileChart : public QWidget, public Binding {
    Q_OBJECT
public:
    enum class Look { Line, SquareMarkers };

    // A series as the chart draws it: the model's points as last refreshed.
    struct Shown {
        QString name;
        QColor colour;
        Look look = Look::Line;
        QList<QPointF> points;
    };

    struct Axis {
        QString title;
        AxisScale scale;
        const char* labelFormat; // printf format of the tick labels

        QString label(int tick) const;
    };

    ProfileChart(const Series& profile, const Series& picked, const Series& comparison,
                 QWidget* parent = nullptr);

    // Takes the points of a series only when they changed, and repaints only
    // then.
    void refresh() override;

    // What paintEvent draws from.
    static QString title();
    const Shown* series(QStringView name) const;
    const Axis& pressureAxis() const { return pressure_; }
    const Axis& heightAxis() const { return height_; }
    // The plot inside the axes, in the widget's coordinates, for its size now.
    QRect plotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout {
        QRect plot;
        // Label every n-th tick, so that no two labels touch.
        int pressureLabelEvery = 1;
        int heightLabelEvery = 1;
    };
    Layout layout() const;
    QPointF toPixel(const QPointF& value, const QRect& plot) const;
    void paintGrid(QPainter& painter, const QRect& plot) const;
    void paintAxes(QPainter& painter, const Layout& box) const;
    void paintSeries(QPainter& painter, const QRect& plot) const;

    std::array<const Series*, 3> models_;
    std::array<Shown, 3> shown_;
    Axis pressure_;
    Axis height_;
};

} // namespace zarvo::ui
