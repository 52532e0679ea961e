#include "ui/check_box_binding.h"

namespace zarvo::ui {

CheckBoxBinding::CheckBoxBinding(QCheckBox& box, CheckBox& model, std::function<void()> clicked)
    : box_(box), model_(model) {
    box_.setObjectName(qtText(model_.name()));
    box_.setText(qtText(model_.caption()));
    // clicked comes from the user only (mouse or space bar); a refresh that
    // sets the box does not echo back.
    QObject::connect(&box_, &QCheckBox::clicked, &box_,
                     [this, clicked = std::move(clicked)](bool checked) {
                         if (clicked) {
                             clicked();
                         } else {
                             model_.setChecked(checked);
                         }
                     });
    refresh();
}

void CheckBoxBinding::refresh() {
    if (box_.isChecked() != model_.checked()) {
        box_.setChecked(model_.checked());
    }
}

} // namespace zarvo::ui
