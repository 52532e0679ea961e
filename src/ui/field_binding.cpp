#include "ui/field_binding.h"

#include <QEvent>

namespace zarvo::ui {

namespace {

// Tells whether a drop-down is being left. Leaving an editable drop-down
// (Tab, a click elsewhere, its list opening) makes Qt pick the item its text
// names, which is no choice of the user's.
class LeavingWatch : public QObject {
public:
    explicit LeavingWatch(QComboBox& combo) : QObject(&combo) { combo.installEventFilter(this); }

    bool leaving() const { return leaving_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || leaving_) {
            return QObject::eventFilter(watched, event);
        }
        // Delivered from here, so that the flag spans all that the
        // drop-down does on losing the focus.
        leaving_ = true;
        watched->event(event);
        leaving_ = false;
        return true;
    }

private:
    bool leaving_ = false;
};

} // namespace

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

LineEditBinding::LineEditBinding(QLineEdit& edit, TextField& field) : edit_(edit), field_(field) {
    edit_.setObjectName(qtText(field_.name()));
    // textEdited comes from the user only; a refresh does not echo back.
    QObject::connect(&edit_, &QLineEdit::textEdited, &edit_,
                     [this](const QString& text) { field_.setText(text.toStdString()); });
    refresh();
}

void LineEditBinding::refresh() {
    const QString text = qtText(field_.text());
    if (edit_.text() != text) {
        edit_.setText(text);
        // Long results read from their start.
        edit_.setCursorPosition(0);
    }
    edit_.setVisible(field_.visible());
    edit_.setEnabled(field_.enabled());
}

void LabelBinding::refresh() {
    const QString text = qtText(field_.text());
    if (label_.text() != text) {
        label_.setText(text);
    }
    label_.setVisible(field_.visible());
}

ComboBoxBinding::ComboBoxBinding(QComboBox& combo, ComboBox& model,
                                 const std::function<void()>& changed)
    : combo_(combo), model_(model) {
    combo_.setObjectName(qtText(model_.name()));
    combo_.setEditable(true);
    combo_.setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : model_.items()) {
        combo_.addItem(qtText(item));
    }
    const auto* leaving = new LeavingWatch(combo_);
    QObject::connect(&combo_, &QComboBox::activated, &combo_, [this, changed, leaving](int index) {
        if (leaving->leaving()) {
            return;
        }
        model_.setIndex(index);
        changed();
    });
    QObject::connect(combo_.lineEdit(), &QLineEdit::textEdited, &combo_,
                     [this, changed](const QString& text) {
                         model_.setText(text.toStdString());
                         changed();
                     });
    refresh();
}

void ComboBoxBinding::refresh() {
    const QString text = qtText(model_.text());
    if (combo_.currentIndex() != model_.index()) {
        combo_.setCurrentIndex(model_.index());
    }
    if (combo_.currentText() != text) {
        combo_.setEditText(text);
    }
    combo_.setEnabled(model_.enabled());
}

void PageBinding::refresh() {
    const int index = static_cast<int>(pages_.activeIndex());
    if (stack_.currentIndex() != index) {
        stack_.setCurrentIndex(index);
    }
}

} // namespace zarvo::ui
