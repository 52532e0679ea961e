#include "ui/radio_group_box.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace zarvo::ui {

RadioGroupBox::RadioGroupBox(const QString& caption, RadioGroup& group,
                             const std::function<void()>& clicked, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(group), columns_(columns),
      buttons_(new QButtonGroup(this)) {
    setObjectName(qtText(group_.name()));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    int id = 0;
    for (const std::string& item : group_.items()) {
        auto* button = new QRadioButton(qtText(item), this);
        buttons_->addButton(button, id);
        // Each item takes two layout columns: its button, and what may
        // stand beside it; alone, the button spans both.
        layout->addWidget(button, id / columns, 2 * (id % columns), 1, 2);
        ++id;
    }
    connect(buttons_, &QButtonGroup::idClicked, this, [this, clicked](int index) {
        group_.setIndex(index);
        if (clicked) {
            clicked();
        }
    });
    refresh();
}

void RadioGroupBox::putBeside(int item, QWidget& widget) {
    auto* grid = static_cast<QGridLayout*>(layout());
    QAbstractButton* button = buttons_->button(item);
    const int row = item / columns_;
    const int column = 2 * (item % columns_);
    grid->removeWidget(button);
    grid->addWidget(button, row, column);
    grid->addWidget(&widget, row, column + 1);
}

void RadioGroupBox::setCompact(int side, int spacing) {
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(side, 0, side, 0);
    grid->setHorizontalSpacing(spacing);
    // A row may be as low as its button's indicator and text, below the
    // style's hint, so that the rows share a low group by what they need:
    // a field beside a button keeps its own height.
    for (QAbstractButton* button : buttons_->buttons()) {
        const int indicator =
            button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, button);
        button->setMinimumHeight(std::max(indicator, button->fontMetrics().height()));
    }
}

void RadioGroupBox::refresh() {
    QAbstractButton* chosen = buttons_->button(group_.index());
    if (chosen == nullptr && buttons_->checkedButton() != nullptr) {
        // No item chosen: an exclusive group cannot show that by itself.
        buttons_->setExclusive(false);
        buttons_->checkedButton()->setChecked(false);
        buttons_->setExclusive(true);
    } else if (chosen != nullptr && !chosen->isChecked()) {
        chosen->setChecked(true);
    }
    setEnabled(group_.enabled());
}

} // namespace zarvo::ui
