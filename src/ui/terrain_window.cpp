#include "ui/terrain_window.h"

#include "ui/picture.h"

#include <QLabel>

#include <array>
#include <string>

namespace zarvo::ui {

namespace {

// The table's strips on the left, the sketches on the right of each
// category's strip; the hint sits beside the header strip.
constexpr int kMargin = 4;
constexpr int kStripWidth = 684;
constexpr int kHeaderHeight = 68;
constexpr int kRowHeight = 110;
constexpr int kSketchLeft = kMargin + kStripWidth + 4;
constexpr int kSketchWidth = 160;
constexpr int kTop = 3;
constexpr int kFirstRow = kTop + kHeaderHeight;

// The sketch of each category, in the table's order 0, I, II, III, IV.
struct Sketch {
    void (TerrainWindowModel::*choose)();
    const char* category;
};
constexpr std::array<Sketch, 5> kSketches{{{&TerrainWindowModel::chooseCategory0, "0"},
                                           {&TerrainWindowModel::chooseCategoryI, "I"},
                                           {&TerrainWindowModel::chooseCategoryII, "II"},
                                           {&TerrainWindowModel::chooseCategoryIII, "III"},
                                           {&TerrainWindowModel::chooseCategoryIV, "IV"}}};

} // namespace

TerrainWindow::TerrainWindow(HandlerRunner& runner, QWidget* parent)
    : SideWindow(runner, runner.application().terrainModel(), QStringLiteral("Категория на терена"),
                 kClientSize,
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                     Qt::WindowCloseButtonHint,
                 parent) {
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* header = new Picture(QStringLiteral("side/terrain-header"), client());
    header->setObjectName(QStringLiteral("TerrainHeader"));
    header->setGeometry(kMargin, kTop, kStripWidth, kHeaderHeight);

    QLabel* hint = addLabel(QStringLiteral("За избор на терен кликни върху картинката"),
                            QRect(kSketchLeft, kTop, kSketchWidth, kHeaderHeight), Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px; color: #1F66A8"));

    const TerrainWindowModel& model = runner.application().terrainModel();
    for (int i = 0; i < static_cast<int>(kSketches.size()); ++i) {
        const int top = kFirstRow + i * kRowHeight;
        auto* strip = new Picture(QStringLiteral("side/terrain-%1").arg(i), client());
        strip->setObjectName(QStringLiteral("TerrainStrip%1").arg(i));
        strip->setGeometry(kMargin, top, kStripWidth, kRowHeight);

        const Sketch& entry = kSketches[static_cast<std::size_t>(i)];
        auto* sketch = new PictureButton(QStringLiteral("side/terrain-sketch-%1").arg(i), client());
        sketch->setObjectName(controlName(entry.choose));
        sketch->setToolTip(QStringLiteral("Категория %1").arg(QString::fromLatin1(entry.category)));
        sketch->setGeometry(kSketchLeft, top, kSketchWidth, kRowHeight);
        const auto choose = entry.choose;
        sketch->setEnabled(runner_.has(model, choose));
        connect(sketch, &QAbstractButton::clicked, this, [this, choose] { run(choose); });
    }
}

} // namespace zarvo::ui
