#include "ui/windprofile_window.h"

#include "ui/assets.h"
#include "ui/check_box_binding.h"
#include "ui/colours.h"
#include "ui/grid_view.h"
#include "ui/profile_chart.h"
#include "ui/wrap_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace zarvo::ui {

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 694;

// The inputs: two label-field-unit columns, rows 26 pixels apart.
constexpr int kInputTop = 10;
constexpr int kInputRow = 26;
constexpr int kFieldHeight = 21;
QRect inputRow(int row, int left, int width) {
    return {left, kInputTop + row * kInputRow, width, kFieldHeight};
}
constexpr auto kRight = Qt::AlignRight | Qt::AlignVCenter;

// The table: six columns of 50 pixels under a caption strip.
constexpr int kTableLeft = 8;
constexpr int kColumnWidth = 50;
constexpr int kCaptionTop = 150;
constexpr int kCaptionHeight = 34;
constexpr int kTableTop = kCaptionTop + kCaptionHeight;

// The chart and the commands right of the table.
constexpr int kChartLeft = 338;

} // namespace

WindProfileWindow::WindProfileWindow(HandlerRunner& runner, QWidget* parent)
    : SideWindow(runner, runner.application().windProfileModel(),
                 QStringLiteral("Ветрови профил по височина"), QSize(kClientWidth, kClientHeight),
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                     Qt::WindowCloseButtonHint,
                 parent),
      model_(runner.application().windProfileModel()) {
    buildInputs();
    buildTable();
    buildChartAndCommands();
    refreshContents();
}

void WindProfileWindow::buildInputs() {
    // Left column.
    addLabel(QStringLiteral("q b,0="), inputRow(0, 4, 46), kRight);
    addField(model_.qb0Field, inputRow(0, 54, 56));
    addLabel(QStringLiteral("kN/m2"), inputRow(0, 114, 40));
    addLabel(QStringLiteral("c sea.="), inputRow(1, 4, 46), kRight);
    addField(model_.cseasonField, inputRow(1, 54, 56));
    // The main window's caption of the same selector.
    addLabel(QStringLiteral("Зона="), inputRow(2, 4, 46), kRight);
    auto* zone = new QComboBox(client());
    zone->setGeometry(inputRow(2, 54, 56));
    QPalette palette = zone->palette();
    palette.setColor(QPalette::Base, kInputColour);
    zone->setPalette(palette);
    bind(std::make_unique<ComboBoxBinding>(*zone, model_.terrainCategoryChoice, [this] {
        run(&WindProfileWindowModel::chooseTerrainCategory);
    }));
    addLabel(QStringLiteral("z 0="), inputRow(3, 4, 46), kRight);
    addField(model_.z0Field, inputRow(3, 54, 56));
    addLabel(QStringLiteral("m"), inputRow(3, 114, 20));

    // Right column.
    addLabel(QStringLiteral("v b0="), inputRow(0, 160, 46), kRight);
    addField(model_.vb0Field, inputRow(0, 210, 56), false)->setReadOnly(true);
    addLabel(QStringLiteral("m/s"), inputRow(0, 270, 30));
    addLabel(QStringLiteral("c dir="), inputRow(1, 160, 46), kRight);
    addField(model_.cdirField, inputRow(1, 210, 56));
    addLabel(QStringLiteral("kr="), inputRow(2, 160, 46), kRight);
    addField(model_.krField, inputRow(2, 210, 56), false);
    addLabel(QStringLiteral("z min="), inputRow(3, 160, 46), kRight);
    addField(model_.zminField, inputRow(3, 210, 56));
    addLabel(QStringLiteral("m"), inputRow(3, 270, 20));

    addLabel(QStringLiteral("Избран град"), inputRow(4, 4, 76), kRight);
    addBoundLabel(model_.townLabel, inputRow(4, 84, 230))
        ->setStyleSheet(QStringLiteral("font-weight: bold"));
}

void WindProfileWindow::buildTable() {
    table_ = new GridView(model_.profileTable, {false, false, true}, client());
    table_->setVerticalScrollBar(true);
    table_->setCellSizes({kColumnWidth}, 22);
    const int frame = table_->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    const int columns = static_cast<int>(model_.profileTable.cols());
    table_->setGeometry(kTableLeft, kTableTop, columns * kColumnWidth + 2 * frame + scrollBar,
                        kClientHeight - 8 - kTableTop);
    // The user picks a height: the click has made its row current.
    connect(table_, &QAbstractItemView::clicked, this,
            [this] { run(&WindProfileWindowModel::markHeight); });

    // The captions stand above their columns as a header strip; the table
    // itself (and the saved file) has no header row.
    const QString captions[] = {QStringLiteral("Z [m]"), QStringLiteral("Cr"),
                                QStringLiteral("Iv"),    QStringLiteral("qb"),
                                QStringLiteral("Ce(Z)"), QStringLiteral("qp(Z) \n[kN/m2]")};
    int left = kTableLeft + frame;
    for (const QString& caption : captions) {
        QLabel* label = addLabel(
            caption, QRect(left, kCaptionTop, kColumnWidth + 1, kCaptionHeight), Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-weight: bold; background: %1; "
                                            "border: 1px solid #c8c8c8;")
                                 .arg(kHeaderColour.name()));
        left += kColumnWidth;
    }
}

void WindProfileWindow::buildChartAndCommands() {
    chart_ = new ProfileChart(model_.profileSeries, model_.pickedHeightsSeries,
                              model_.comparisonSeries, client());
    chart_->setGeometry(kChartLeft, 8, kClientWidth - kChartLeft - 8, 596);

    auto* compare = new QCheckBox(client());
    compare->setGeometry(kChartLeft + 4, 612, 300, 22);
    bind(std::make_unique<CheckBoxBinding>(*compare, model_.comparisonChoice));

    // Four buttons of one size in a row under the chart.
    const auto commandBox = [](int i) {
        constexpr int gap = 6;
        constexpr int width = (kClientWidth - 8 - kChartLeft - 3 * gap) / 4;
        return QRect(kChartLeft + i * (width + gap), 642, width, 42);
    };
    QPushButton* calculate =
        addButton(&WindProfileWindowModel::calculate, QStringLiteral("Изчисли"),
                  QStringLiteral("buttons/calculate"), commandBox(0));
    // Enter in a field runs the calculation.
    calculate->setDefault(true);
    addButton(&WindProfileWindowModel::save, QStringLiteral("Запис"),
              QStringLiteral("buttons/save"), commandBox(1));
    // The longest caption takes two lines.
    auto* clear = new WrapButton(QStringLiteral("Диаграма изчистване"), client());
    clear->setObjectName(controlName(&WindProfileWindowModel::clearChart));
    clear->setGeometry(commandBox(2));
    clear->setIcon(assetIcon(QStringLiteral("buttons/clear")));
    clear->setIconSize(QSize(20, 20));
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this,
            [this] { run(&WindProfileWindowModel::clearChart); });
    addButton(&WindProfileWindowModel::exit, QStringLiteral("Изход"),
              QStringLiteral("buttons/exit"), commandBox(3));
}

void WindProfileWindow::refreshContents() {
    if (table_ != nullptr) {
        table_->refresh();
    }
    if (chart_ != nullptr) {
        chart_->refresh();
    }
}

} // namespace zarvo::ui
