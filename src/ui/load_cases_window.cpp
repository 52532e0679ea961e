#include "ui/load_cases_window.h"

#include "ui/assets.h"
#include "ui/client_area.h"
#include "ui/control_name.h"
#include "ui/grid_view.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zarvo::ui {

namespace {

// Cell sizes in pixels: a case's longest name ("θ = 0°, F/G/H макс, I/J
// макс, cpi = +0.2") in the header's bold, a value, and the envelope's zone,
// its extremes and their cases.
constexpr int kRowHeight = 22;
constexpr int kCaseNameWidth = 250;
constexpr int kValueWidth = 64;
constexpr int kZoneWidth = 50;
constexpr int kExtremeWidth = 100;
constexpr int kEnvelopeCaseWidth = 280;

} // namespace

LoadCasesWindow::LoadCasesWindow(HandlerRunner& runner, QWidget* parent)
    : QDialog(parent), runner_(runner), form_(runner.application().loadCasesModel()) {
    setObjectName(QString::fromStdString(form_.name()));
    setWindowTitle(QStringLiteral("Товарни случаи"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setSizeGripEnabled(true);
    resize(kUsualSize);

    auto* layout = new QVBoxLayout(this);
    const auto table = [&](Grid& grid, const QString& title, std::vector<int> widths) {
        layout->addWidget(new QLabel(title, this));
        auto* view = new GridView(grid, {}, this);
        view->setCellSizes(std::move(widths), kRowHeight);
        view->setVerticalScrollBar(true);
        // A window narrower than the zones scrolls them.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        layout->addWidget(view, 1);
        refreshed_.push_back(view);
    };
    // The case's name, then a column a zone (and cf, cf * qp).
    table(form_.casesGrid, QStringLiteral("Нетно налягане w по зони, kN/m²"),
          {kCaseNameWidth, kValueWidth});
    table(form_.loadsGrid, QStringLiteral("Линеен товар на една рамка по зони, kN/m"),
          {kCaseNameWidth, kValueWidth});
    // The zone, then the largest pressure and the largest suction, each with
    // its case.
    table(form_.envelopeGrid, QStringLiteral("Обвивна по зони: най-голям натиск и смукване"),
          {kZoneWidth, kExtremeWidth, kEnvelopeCaseWidth, kExtremeWidth, kEnvelopeCaseWidth});

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* save = new QPushButton(QStringLiteral("Запис"), this);
    save->setObjectName(controlName(&LoadCasesWindowModel::save));
    save->setIcon(assetIcon(QStringLiteral("buttons/save")));
    save->setAutoDefault(false);
    save->setEnabled(runner_.has(form_, &LoadCasesWindowModel::save));
    connect(save, &QPushButton::clicked, this,
            [this] { runner_.run(form_, &LoadCasesWindowModel::save); });
    buttons->addWidget(save);
    layout->addLayout(buttons);

    runner_.addView(*this);
}

LoadCasesWindow::~LoadCasesWindow() {
    runner_.removeView(*this);
}

void LoadCasesWindow::showFromModel() {
    refreshFromModel();
    // Shown again, it keeps the size and place the user gave it.
    if (!fittedFrame_) {
        fitOnScreen();
    }
    show();
    raise();
}

void LoadCasesWindow::fitOnScreen() {
    const QWidget* parent = parentWidget();
    QScreen* screen = parent != nullptr ? parent->screen() : this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMarginsOf(*this);
    const QSize size = kUsualSize.boundedTo(available.size().shrunkBy(frame));
    resize(size);
    QRect box(QPoint(0, 0), size.grownBy(frame));
    box.moveCenter(available.center());
    move(movedInto(box, available).topLeft());
    fittedFrame_ = frame;
}

void LoadCasesWindow::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (fittedFrame_ && isVisible() && frameMarginsOf(*this) != *fittedFrame_) {
        // The window manager has put its frame around the window.
        fitOnScreen();
    }
}

void LoadCasesWindow::refreshFromModel() {
    for (Binding* binding : refreshed_) {
        binding->refresh();
    }
    if (!form_.visible() && isVisible()) {
        hide();
    }
}

void LoadCasesWindow::closeEvent(QCloseEvent* event) {
    form_.close();
    QDialog::closeEvent(event);
}

void LoadCasesWindow::reject() {
    form_.close();
    QDialog::reject();
}

LazyLoadCasesWindow::LazyLoadCasesWindow(HandlerRunner& runner, QWidget* parent)
    : runner_(runner), parent_(parent) {
    runner_.application().loadCasesModel().setShowListener(
        [this](Form&, ShowMode) { view().showFromModel(); });
}

LazyLoadCasesWindow::~LazyLoadCasesWindow() {
    runner_.application().loadCasesModel().setShowListener({});
}

LoadCasesWindow& LazyLoadCasesWindow::view() {
    if (!view_) {
        view_ = std::make_unique<LoadCasesWindow>(runner_, parent_);
    }
    return *view_;
}

} // namespace zarvo::ui
