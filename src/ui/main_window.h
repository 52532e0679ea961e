// The main window's view: every region of the window at its place, each
// widget named as its component of the model MainWindowModel. A click or a key runs
// the model's handler; after every handler the window shows the model again.
#pragma once

#include "app/main_window_model.h"
#include "ui/control_name.h"
#include "ui/field_binding.h"
#include "ui/handler_runner.h"

#include <QColor>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;

namespace zarvo::ui {

class ClientArea;
class GridView;
class StepEdit;
class Toolbar;
struct GridLook;

class MainWindow : public QWidget, public ModelView {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 1411;
    static constexpr int kClientHeight = 766;

    explicit MainWindow(HandlerRunner& runner, QWidget* parent = nullptr);
    ~MainWindow() override;

    void refreshFromModel() override;

    Toolbar& toolbar() const { return *toolbar_; }
    // The fixed client area, scrolled on a screen too small for it.
    ClientArea& clientArea() const { return *client_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The regions of the window, one builder each.
    void buildSiteInputs();       // main_window_inputs.cpp
    void buildGeometryInputs();   // main_window_inputs.cpp
    void buildWallCoefficients(); // main_window_coefficients.cpp
    void buildRoofCoefficients(); // main_window_coefficients.cpp
    void buildFrameTable();       // main_window_commands.cpp
    void buildCommands();         // main_window_commands.cpp
    void buildRoundingChoice();   // main_window_commands.cpp
    void buildSchemeDisplay();    // main_window_schemes.cpp

    // Widgets at their pixel places, bound to the model where they show it.
    QLabel* addLabel(const QString& text, const QRect& box,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    QLineEdit* addField(TextField& field, const QRect& box, std::optional<QColor> colour);
    StepEdit* addStepField(TextField& field, double maximum, const QRect& box);
    GridView* addGrid(Grid& grid, const GridLook& look, const QRect& box, std::vector<int> widths,
                      int rowHeight);
    QPushButton* addCommandButton(void (MainWindowModel::*handler)(), const QString& caption,
                                  const QString& icon, const QRect& box);
    void bind(Binding& binding) { refreshed_.push_back(&binding); }

    // Runs the main window's handler of that name (then every view
    // refreshes).
    void run(void (MainWindowModel::*handler)());
    // Every edit field runs the calculation on Enter.
    void connectEnterToCalculation();
    // Puts the fields the notebook pages have made into the Tab chain.
    void chainSchemeFields(); // main_window_schemes.cpp
    // The widget the window's widgets stand on.
    QWidget* area() const;

    HandlerRunner& runner_;
    MainWindowModel& form_;
    ClientArea* client_ = nullptr;
    Toolbar* toolbar_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    std::vector<std::unique_ptr<Binding>> ownedBindings_;
    std::vector<Binding*> refreshed_;
};

} // namespace zarvo::ui
