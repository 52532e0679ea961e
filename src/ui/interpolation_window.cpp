#include "ui/interpolation_window.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace zarvo::ui {

namespace {

// Two columns of three rows: the abscissas on the left, narrow; the values
// on the right, wider, so that a result of 15 digits shows most of itself.
constexpr int kRowTop = 8;
constexpr int kRowStep = 27;
constexpr int kRowHeight = 22;
const QRect kLeftColumn(6, kRowTop, 42, kRowHeight);
const QRect kRightColumn(54, kRowTop, 104, kRowHeight);

QRect row(const QRect& column, int index) {
    return column.translated(0, index * kRowStep);
}

} // namespace

InterpolationWindow::InterpolationWindow(HandlerRunner& runner, QWidget* parent)
    : SideWindow(runner, runner.application().interpolationModel(), QStringLiteral("Interpolation"),
                 QSize(kClientWidth, kClientHeight), Qt::WindowCloseButtonHint, parent),
      calculator_(runner.application().interpolationModel()) {
    InterpolationWindowModel& form = calculator_;

    addField(form.x1Field, row(kLeftColumn, 0))->setToolTip(QStringLiteral("x1"));
    addField(form.xField, row(kLeftColumn, 1))->setToolTip(QStringLiteral("x"));
    addField(form.x2Field, row(kLeftColumn, 2))->setToolTip(QStringLiteral("x2"));
    addField(form.valueAtX1Field, row(kRightColumn, 0))->setToolTip(QStringLiteral("y(x1)"));
    // The result may be typed into, but nothing reads it.
    result_ = addField(form.valueAtXField, row(kRightColumn, 1), false);
    addField(form.valueAtX2Field, row(kRightColumn, 2))->setToolTip(QStringLiteral("y(x2)"));
    addLabel(QStringLiteral("=x"),
             QRect(kRightColumn.right() + 3, kRowTop + kRowStep, 18, kRowHeight));

    QPushButton* run = addButton(&InterpolationWindowModel::calculate,
                                 QStringLiteral("Calculation"), QStringLiteral("buttons/calculate"),
                                 QRect((kClientWidth - 112) / 2, kClientHeight - 8 - 30, 112, 30));
    // Enter in any field runs the calculation.
    run->setDefault(true);
    refreshContents();
}

void InterpolationWindow::refreshContents() {
    // The whole result, for when it is wider than its field.
    if (result_ == nullptr) {
        return;
    }
    const std::string& result = calculator_.valueAtXField.text();
    result_->setToolTip(result.empty()
                            ? QStringLiteral("y(x)")
                            : QStringLiteral("y(x) = ") + QString::fromStdString(result));
}

} // namespace zarvo::ui
