// The main window's coefficients: the wall row with h/d and the internal
// pressure choice, the roof bound rows around the roof coefficient row, and
// the roof coefficient table with its pop-up menu (the left column from the
// results table down).
#include "ui/main_window.h"

#include "ui/colours.h"
#include "ui/emphasis.h"
#include "ui/grid_view.h"
#include "ui/radio_group_box.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace zarvo::ui {

namespace {

constexpr int kLeft = 5;
constexpr int kWallCell = 65;
constexpr int kRoofCell = 50;

// A number text with its sign: "-0.3", "+0.2".
QString signedNumber(const std::string& text) {
    const QString number = qtText(text);
    return number.startsWith(QLatin1Char('-')) ? number : QLatin1Char('+') + number;
}

} // namespace

void MainWindow::buildWallCoefficients() {
    addLabel(QStringLiteral("коефициент за външно налягане по фасади"), QRect(kLeft, 388, 276, 20));
    addLabel(QStringLiteral("h/d="), QRect(265, 388, 28, 20));
    addField(form_.hdField, QRect(293, 388, 29, 20), std::nullopt)->setReadOnly(true);
    const char* letters[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) {
        auto* letter =
            addLabel(QString::fromLatin1(letters[i]),
                     QRect(kLeft + 1 + i * kWallCell, 410, kWallCell, 14), Qt::AlignCenter);
        setBold(*letter);
    }
    GridLook editable;
    editable.editable = true;
    addGrid(form_.wallCoefficients, editable, QRect(kLeft, 424, 5 * kWallCell + 2, 24), {kWallCell},
            22);

    // The two choices side by side, each with its items in one row.
    auto* cpi = new RadioGroupBox(
        QStringLiteral("cpi"), form_.internalPressureChoice,
        [this] { run(&MainWindowModel::chooseInternalPressure); }, 2, area());
    cpi->setGeometry(323, 384, 160, 37);
    // Narrow margins leave the values their room; a few pixels part each
    // value from the buttons on either side.
    cpi->setCompact(1, 3);
    bind(*cpi);
    // Beside each item the cpi it sets: "Max" the first of the internal
    // pressure coefficients, "Min" the second.
    const std::vector<std::string>& cpis = form_.cpiField.items();
    for (int item = 0; item < 2 && item < static_cast<int>(cpis.size()); ++item) {
        const QString value = signedNumber(cpis[static_cast<std::size_t>(item)]);
        auto* note = new QLabel(value, cpi);
        note->setToolTip(QStringLiteral("cpi = ") + value);
        cpi->putBeside(item, *note);
    }
    // The loaded area: "Cpe10", "Cpe1" in the first row, "A =" with its
    // field in the second.
    auto* cpe = new RadioGroupBox(
        QString(), form_.cpeChoice, [this] { run(&MainWindowModel::chooseLoadedArea); }, 2, area());
    cpe->setGeometry(346, 422, 134, 44);
    bind(*cpe);
    addField(form_.loadedAreaField, QRect(402, 444, 46, 18), kInputColour)
        ->setToolTip(QStringLiteral("натоварена площ A [m²]"));
    addLabel(QStringLiteral("m²"), QRect(450, 444, 24, 18));
}

void MainWindow::buildRoofCoefficients() {
    addLabel(QStringLiteral("коефициенти за външно налягане по покрив"),
             QRect(kLeft, 452, 300, 16));
    const int width = 6 * kRoofCell + 2;
    GridLook bound;
    GridLook editable;
    editable.editable = true;
    addGrid(form_.upperBoundRow, bound, QRect(kLeft, 468, width, 20), {kRoofCell}, 18);
    addGrid(form_.roofCoefficientRow, editable, QRect(kLeft, 487, width, 20), {kRoofCell}, 18);
    addGrid(form_.lowerBoundRow, bound, QRect(kLeft, 506, width, 20), {kRoofCell}, 18);
    addLabel(QStringLiteral("горна граница"), QRect(kLeft + width + 6, 468, 90, 20));
    addCommandButton(&MainWindowModel::clearRoofRows, QStringLiteral("Изчисти"), QString(),
                     QRect(kLeft + width + 6, 487, 76, 20));
    // A canopy's overall force coefficient beside its coefficient row.
    addLabel(QStringLiteral("cf="), QRect(kLeft + width + 86, 487, 22, 20),
             Qt::AlignRight | Qt::AlignVCenter);
    addField(form_.forceCoefficientField, QRect(kLeft + width + 110, 487, 44, 20), kInputColour)
        ->setToolTip(QStringLiteral("коефициент на общата сила на навеса"));
    addLabel(QStringLiteral("долна граница"), QRect(kLeft + width + 6, 506, 90, 20));

    GridLook table;
    table.banded = true;
    table.highlightCurrentRow = true;
    GridView* view =
        addGrid(form_.roofCoefficientTable, table, QRect(kLeft, 528, 475, 233), {215, 34, 42}, 20);
    view->setVerticalScrollBar(true);
    view->followSheetSizes();
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    struct Item {
        void (MainWindowModel::*handler)();
        QString caption;
    };
    const Item items[] = {{&MainWindowModel::chooseLowerBound, QStringLiteral("Долна граница")},
                          {&MainWindowModel::chooseUpperBound, QStringLiteral("Горна граница")},
                          {nullptr, {}},
                          {&MainWindowModel::chooseFlatRoofRow, QStringLiteral("Плосък покрив")}};
    for (const Item& item : items) {
        auto* action = new QAction(item.caption, view);
        if (item.handler == nullptr) {
            action->setSeparator(true);
        } else {
            action->setObjectName(controlName(item.handler));
            const auto handler = item.handler;
            connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
        }
        view->addAction(action);
    }
}

} // namespace zarvo::ui
