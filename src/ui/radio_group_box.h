// A radio group of a window model as a group box of radio buttons: a click
// sets the model's index, then runs the group's click handler when the
// window has one.
#pragma once

#include "core/components.h"
#include "ui/field_binding.h"

#include <QButtonGroup>
#include <QGroupBox>

#include <functional>

namespace zarvo::ui {

class RadioGroupBox : public QGroupBox, public Binding {
    Q_OBJECT
public:
    // `clicked` runs after the index is set; empty for a group without a
    // handler. The items fill `columns` columns, row by row.
    RadioGroupBox(const QString& caption, RadioGroup& group, const std::function<void()>& clicked,
                  int columns, QWidget* parent);

    void refresh() override;
    QButtonGroup& buttons() { return *buttons_; }

private:
    RadioGroup& group_;
    QButtonGroup* buttons_;
};

} // namespace zarvo::ui
