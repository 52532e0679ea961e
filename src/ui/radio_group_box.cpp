#include "ui/radio_group_box.h"

#include <QGridLayout>
#include <QRadioButton>

namespace zarvo::ui {

RadioGroupBox::RadioGroupBox(const QString& caption, RadioGroup& group,
                             const std::function<void()>& clicked, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(group), buttons_(new QButtonGroup(this)) {
    setObjectName(qtText(group_.name()));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    int id = 0;
    for (const std::string& item : group_.items()) {
        auto* button = new QRadioButton(qtText(item), this);
        buttons_->addButton(button, id);
        layout->addWidget(button, id / columns, id % columns);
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
