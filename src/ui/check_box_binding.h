// A check box bound to a window model's check box. A box with a click
// handler runs it on every click; the window's handler table toggles the
// model's box before the handler acts, as a click does. A box without one
// only takes the new state.
#pragma once

#include "core/components.h"
#include "ui/field_binding.h"

#include <QCheckBox>

#include <functional>

namespace zarvo::ui {

class CheckBoxBinding : public Binding {
public:
    // Names the widget as the component and gives it the model's caption.
    CheckBoxBinding(QCheckBox& box, CheckBox& model, std::function<void()> clicked = {});
    void refresh() override;

private:
    QCheckBox& box_;
    CheckBox& model_;
};

} // namespace zarvo::ui
