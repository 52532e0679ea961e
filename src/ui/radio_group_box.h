// A radio group of a window model as a group box of radio buttons: a click
// sets the model's index, then runs the group's click handler when the
// window has one. An item may have a widget beside it (a label saying what
// the item sets, the field an item reads).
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

    // Puts `widget` right of the item's button, in the group.
    void putBeside(int item, QWidget& widget);
    // For a group with little room to spare: no margin above or below the
    // rows, `side` pixels left and right of them, `spacing` between the
    // columns, and each row no higher than its content needs.
    void setCompact(int side, int spacing);

private:
    RadioGroup& group_;
    const int columns_;
    QButtonGroup* buttons_;
};

} // namespace zarvo::ui
