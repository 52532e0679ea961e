#include "ui/load_cases_window.h"

#include "ui/assets.h"
#include "ui/control_name.h"
#include "ui/grid_view.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zarvo::ui {

LoadCasesWindow::LoadCasesWindow(HandlerRunner& runner, QWidget* parent)
    : QDialog(parent), runner_(runner), form_(runner.application().loadCasesModel()) {
    setObjectName(QString::fromStdString(form_.name()));
    setWindowTitle(QStringLiteral("Товарни случаи"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setSizeGripEnabled(true);
    resize(1000, 640);

    auto* layout = new QVBoxLayout(this);
    const auto table = [&](Grid& grid, const QString& title, int stretch) {
        layout->addWidget(new QLabel(title, this));
        auto* view = new GridView(grid, {}, this);
        view->setCellSizes({250, 64}, 22);
        view->setVerticalScrollBar(true);
        layout->addWidget(view, stretch);
        refreshed_.push_back(view);
    };
    table(form_.casesGrid, QStringLiteral("Нетно налягане w по зони, kN/m²"), 3);
    table(form_.loadsGrid, QStringLiteral("Линеен товар на една рамка по зони, kN/m"), 3);
    table(form_.envelopeGrid, QStringLiteral("Обвивна по зони: най-голям натиск и смукване"), 2);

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
    show();
    raise();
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
