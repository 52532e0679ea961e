// A field with up-down arrows: the arrows (and the Up and Down keys) step
// the field's number by 1 within [0, maximum]; typing stays free, any text
// and any number. The number is read and written with the program's own
// conversions, whatever the process locale.
#pragma once

#include "core/components.h"
#include "ui/field_binding.h"

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <optional>
#include <string>

namespace zarvo::ui {

class StepEdit : public QWidget {
    Q_OBJECT
public:
    StepEdit(TextField& field, double maximum, QWidget* parent = nullptr);

    QLineEdit& lineEdit() { return *edit_; }
    QToolButton& upButton() { return *up_; }
    QToolButton& downButton() { return *down_; }
    Binding& binding() { return binding_; }

    // One step up (+1) or down (-1). A text that is not a number is left
    // as it is; a number beyond the limits is first brought inside them.
    void step(int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TextField& field_;
    double maximum_;
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    LineEditBinding binding_;
};

// The text after one arrow press on a field holding `text`, or nothing when
// the text is not a number.
std::optional<std::string> steppedText(const std::string& text, int direction, double maximum);

} // namespace zarvo::ui
