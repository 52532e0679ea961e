// The conversion table window's view (model ConversionWindowModel, "Таблици"): the table of
// basic wind velocities and pressures, and the conversion of one value
// either way between two fields by its check boxes. Only its button
// "Затвори" closes it: the title bar has no buttons, and Escape does nothing.
#pragma once

#include "app/conversion_window_model.h"
#include "ui/side_window.h"

namespace zarvo::ui {

class GridView;

class ConversionWindow : public SideWindow {
    Q_OBJECT
public:
    ConversionWindow(HandlerRunner& runner, QWidget* parent);

protected:
    void refreshContents() override;

private:
    void fitHeaderRows();

    ConversionWindowModel& model_;
    GridView* table_ = nullptr;
};

} // namespace zarvo::ui
