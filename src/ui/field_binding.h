// One widget bound to one component of a window model: typing goes into the
// model at once, and refresh() shows what the model holds (text, visibility,
// enabled state). The bindings keep nothing of their own.
#pragma once

#include "core/components.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <functional>
#include <string_view>

namespace zarvo::ui {

class Binding {
public:
    virtual ~Binding() = default;
    virtual void refresh() = 0;
};

// A line edit and a text field.
class LineEditBinding : public Binding {
public:
    LineEditBinding(QLineEdit& edit, TextField& field);
    void refresh() override;

private:
    QLineEdit& edit_;
    TextField& field_;
};

// A label whose text the program changes.
class LabelBinding : public Binding {
public:
    LabelBinding(QLabel& label, TextField& field) : label_(label), field_(field) {}
    void refresh() override;

private:
    QLabel& label_;
    TextField& field_;
};

// An editable drop-down: choosing an item or typing changes the model's
// text and index, then `changed` runs the window's change handler.
class ComboBoxBinding : public Binding {
public:
    ComboBoxBinding(QComboBox& combo, ComboBox& model, const std::function<void()>& changed);
    void refresh() override;

private:
    QComboBox& combo_;
    ComboBox& model_;
};

// A stack of pages shown by a notebook's active page.
class PageBinding : public Binding {
public:
    PageBinding(QStackedWidget& stack, PageControl& pages) : stack_(stack), pages_(pages) {}
    void refresh() override;

private:
    QStackedWidget& stack_;
    PageControl& pages_;
};

// The program's UTF-8 texts as Qt's.
QString qtText(std::string_view text);

} // namespace zarvo::ui
