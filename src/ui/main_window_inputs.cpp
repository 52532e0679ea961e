// The main window's site wind inputs, the building geometry and the results
// table below them (the left column, from the toolbar down to the
// coefficients).
#include "ui/main_window.h"

#include "ui/colours.h"
#include "ui/emphasis.h"
#include "ui/grid_view.h"
#include "ui/step_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zarvo::ui {

namespace {

// Two label-field pairs a row; rows 24 pixels apart from the toolbar down.
constexpr int kSiteTop = 180;
constexpr int kSiteRow = 24;
constexpr int kFieldHeight = 21;

QRect siteRow(int row, int left, int width) {
    return {left, kSiteTop + row * kSiteRow, width, kFieldHeight};
}

constexpr auto kRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

void MainWindow::buildSiteInputs() {
    const std::optional<QColor> input = kInputColour;
    // Left pair: label, field, unit.
    addLabel(QStringLiteral("q b,0="), siteRow(0, 2, 42), kRight);
    addField(form_.qb0Field, siteRow(0, 46, 48), input);
    addLabel(QStringLiteral("kN/m2"), siteRow(0, 97, 38));
    addLabel(QStringLiteral("c sea.="), siteRow(1, 2, 42), kRight);
    addField(form_.cseasonField, siteRow(1, 46, 48), input);
    addLabel(QStringLiteral("Зона="), siteRow(2, 2, 42), kRight);
    auto* zone = new QComboBox(area());
    zone->setGeometry(siteRow(2, 46, 60));
    QPalette palette = zone->palette();
    palette.setColor(QPalette::Base, kInputColour);
    zone->setPalette(palette);
    auto& combo = ownedBindings_.emplace_back(
        std::make_unique<ComboBoxBinding>(*zone, form_.terrainCategoryChoice, [this] {
            run(&MainWindowModel::chooseTerrainCategory);
        }));
    bind(*combo);
    addLabel(QStringLiteral("z 0="), siteRow(3, 2, 42), kRight);
    addField(form_.z0Field, siteRow(3, 46, 48), input);
    addLabel(QStringLiteral("m"), siteRow(3, 97, 38));

    // Right pair.
    addLabel(QStringLiteral("v b0="), siteRow(0, 136, 40), kRight);
    QLineEdit* vb0 = addField(form_.vb0Field, siteRow(0, 178, 38), std::nullopt);
    vb0->setReadOnly(true);
    addLabel(QStringLiteral("m/s"), siteRow(0, 218, 22));
    addLabel(QStringLiteral("c dir="), siteRow(1, 136, 40), kRight);
    addField(form_.cdirField, siteRow(1, 178, 38), input);
    addLabel(QStringLiteral("kr="), siteRow(2, 136, 40), kRight);
    addField(form_.krField, siteRow(2, 178, 52), std::nullopt);
    addLabel(QStringLiteral("z min="), siteRow(3, 136, 40), kRight);
    addField(form_.zminField, siteRow(3, 178, 38), input);

    addLabel(QStringLiteral("Избран град:"), siteRow(4, 2, 76), kRight);
    auto* city = addLabel(QString(), siteRow(4, 82, 150));
    city->setObjectName(QString::fromStdString(form_.townLabel.name()));
    setBold(*city);
    auto& cityBinding =
        ownedBindings_.emplace_back(std::make_unique<LabelBinding>(*city, form_.townLabel));
    bind(*cityBinding);
}

void MainWindow::buildGeometryInputs() {
    constexpr int labelLeft = 234;
    constexpr int fieldLeft = 312;
    constexpr int unitLeft = 378;
    constexpr int top = 196;
    constexpr int row = 22;
    auto heading = addLabel(QStringLiteral("Геометрични размери на сградата"),
                            QRect(labelLeft + 8, 178, 238, 16));
    setBold(*heading);

    struct Arrowed {
        const char* label;
        TextField& field;
        double maximum;
        const char* unit;
    };
    const Arrowed arrowed[] = {
        {"h=", form_.hField, 200, "[m] височина"},
        {"d=", form_.dField, 1000, "[m] къса страна"},
        {"b=", form_.bField, 1000, "[m] дълга страна"},
        {"alpha=", form_.roofPitch, 1000, "ъгъл на покрива"},
    };
    int y = top;
    for (const Arrowed& a : arrowed) {
        addLabel(QString::fromUtf8(a.label), QRect(labelLeft, y, 76, 20), kRight);
        addStepField(a.field, a.maximum, QRect(fieldLeft, y, 62, 20));
        addLabel(QString::fromUtf8(a.unit), QRect(unitLeft, y, 104, 20));
        y += row;
    }
    addLabel(QStringLiteral("e=min(b;2h)"), QRect(labelLeft, y, 76, 20), kRight);
    addField(form_.eField, QRect(fieldLeft, y, 47, 20), kDistanceColour)->setReadOnly(true);

    addGrid(form_.resultsGrid, {}, QRect(7, 312, 455, 74), {64}, 22);
}

} // namespace zarvo::ui
