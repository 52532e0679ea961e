#include "ui/step_edit.h"

#include "core/number_text.h"
#include "core/numbers.h"

#include <QKeyEvent>
#include <QResizeEvent>

#include <algorithm>

namespace zarvo::ui {

std::optional<std::string> steppedText(const std::string& text, int direction, double maximum) {
    double value = 0;
    try {
        value = parseNumber(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    value = std::clamp(value, 0.0, maximum);
    return numberText(std::clamp(value + direction, 0.0, maximum));
}

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(7, 7));
    return button;
}

} // namespace

StepEdit::StepEdit(TextField& field, double maximum, QWidget* parent)
    : QWidget(parent), field_(field), maximum_(maximum), edit_(new QLineEdit(this)),
      up_(arrowButton(Qt::UpArrow, this)), down_(arrowButton(Qt::DownArrow, this)),
      binding_(*edit_, field) {
    setObjectName(edit_->objectName() + QStringLiteral("_UpDown"));
    up_->setObjectName(edit_->objectName() + QStringLiteral("_Up"));
    down_->setObjectName(edit_->objectName() + QStringLiteral("_Down"));
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    edit_->installEventFilter(this);
}

void StepEdit::step(int direction) {
    if (const auto text = steppedText(field_.text(), direction, maximum_)) {
        field_.setText(*text);
        binding_.refresh();
    }
}

// The arrows stand at the right end, half the height each.
void StepEdit::resizeEvent(QResizeEvent* event) {
    constexpr int kArrowWidth = 15;
    const int w = event->size().width();
    const int h = event->size().height();
    edit_->setGeometry(0, 0, w - kArrowWidth, h);
    up_->setGeometry(w - kArrowWidth, 0, kArrowWidth, h / 2);
    down_->setGeometry(w - kArrowWidth, h / 2, kArrowWidth, h - h / 2);
}

bool StepEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zarvo::ui
