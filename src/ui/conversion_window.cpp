#include "ui/conversion_window.h"

#include "app/conversion_names.h"
#include "ui/check_box_binding.h"
#include "ui/grid_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zarvo::ui {

namespace {

constexpr int kClientWidth = 188;
constexpr int kClientHeight = 471;
constexpr int kMargin = 6;
constexpr int kRowHeight = 22;
// The second header row holds the units under the densities: two lines.
constexpr int kUnitRowHeight = 34;

} // namespace

ConversionWindow::ConversionWindow(HandlerRunner& runner, QWidget* parent)
    : SideWindow(runner, runner.application().conversionModel(), QStringLiteral("Таблици"),
                 QSize(kClientWidth, kClientHeight), {}, parent),
      model_(runner.application().conversionModel()) {
    // qb,0 [kN/m2] — direction — vb,0 [m/s].
    addField(model_.qb0Field, QRect(kMargin, 8, 46, 21));
    addBoundLabel(model_.directionLabel, QRect(54, 8, 62, 21))->setAlignment(Qt::AlignCenter);
    addField(model_.vb0Field, QRect(118, 8, 44, 21));
    addLabel(QStringLiteral("m/s"), QRect(164, 8, 22, 21))
        ->setObjectName(QString::fromLatin1(conversion_names::unitLabel));

    auto* toVelocity = new QCheckBox(client());
    toVelocity->setGeometry(kMargin, 36, kClientWidth - 2 * kMargin, 20);
    bind(std::make_unique<CheckBoxBinding>(*toVelocity, model_.pressureToVelocity, [this] {
        run(&ConversionWindowModel::convertPressureToVelocity);
    }));
    auto* toPressure = new QCheckBox(client());
    toPressure->setGeometry(kMargin, 58, kClientWidth - 2 * kMargin, 20);
    bind(std::make_unique<CheckBoxBinding>(*toPressure, model_.velocityToPressure, [this] {
        run(&ConversionWindowModel::convertVelocityToPressure);
    }));

    // A reference table: banded, the current row in green, not typed into
    // (nothing would read what is typed).
    table_ = new GridView(model_.conversionTable, {false, true, true}, client());
    table_->setVerticalScrollBar(true);
    table_->setCellSizes({40, 58}, kRowHeight);
    table_->setWordWrap(true);
    table_->setGeometry(kMargin, 84, kClientWidth - 2 * kMargin, 342);
    fitHeaderRows();
    connect(&table_->gridModel(), &QAbstractItemModel::modelReset, this,
            [this] { fitHeaderRows(); });

    addButton(&ConversionWindowModel::exit, QStringLiteral("Затвори"),
              QStringLiteral("buttons/exit"), QRect(kMargin, 434, kClientWidth - 2 * kMargin, 30));
    refreshContents();
}

void ConversionWindow::fitHeaderRows() {
    if (model_.conversionTable.fixedRows() >= 2 && table_->model()->rowCount() >= 2) {
        table_->setRowHeight(1, kUnitRowHeight);
    }
}

void ConversionWindow::refreshContents() {
    if (table_ != nullptr) {
        table_->refresh();
    }
}

} // namespace zarvo::ui
