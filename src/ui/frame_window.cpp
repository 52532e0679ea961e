#include "ui/frame_window.h"

#include "ui/assets.h"
#include "ui/client_area.h"
#include "ui/control_name.h"
#include "ui/grid_view.h"
#include "ui/wrap_button.h"

#include <QCloseEvent>
#include <QLabel>

namespace zarvo::ui {

FrameWindow::FrameWindow(HandlerRunner& runner, QWidget* parent)
    : QDialog(parent), runner_(runner), form_(runner.application().frameModel()) {
    setObjectName(QString::fromStdString(form_.name()));
    setWindowTitle(QStringLiteral("Натоварване за една рамка"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    clientArea_ = new ClientArea(QSize(kClientWidth, kClientHeight), *this);
    clientArea_->setUsualPlace(QPoint(1100, 478));
    QWidget* client = &clientArea_->content();

    const auto label = [this, client](TextField& field, const QRect& box) {
        auto* widget = new QLabel(client);
        widget->setObjectName(QString::fromStdString(field.name()));
        widget->setGeometry(box);
        widget->setStyleSheet(QStringLiteral("font-weight: bold"));
        auto& binding = ownedBindings_.emplace_back(std::make_unique<LabelBinding>(*widget, field));
        refreshed_.push_back(binding.get());
    };
    label(form_.maxCaption, QRect(64, 8, 150, 16));
    label(form_.minCaption, QRect(224, 8, 150, 16));

    auto* grid = new GridView(form_.comparisonTable, {}, client);
    grid->setGeometry(8, 27, 305, 270);
    grid->setCellSizes({50}, 22);
    refreshed_.push_back(grid);

    struct ButtonEntry {
        void (FrameWindowModel::*handler)();
        QString caption;
        const char* icon;
        QRect box;
    };
    const ButtonEntry buttons[] = {
        {&FrameWindowModel::save, QStringLiteral("Запис на     резултати"), "buttons/save",
         QRect(319, 27, 114, 41)},
        {&FrameWindowModel::clearTable, QStringLiteral("Изчистване   таблица"), "buttons/clear",
         QRect(319, 209, 113, 41)},
        {&FrameWindowModel::exit, QStringLiteral("Изход"), "buttons/exit",
         QRect(319, 256, 113, 41)},
    };
    for (const ButtonEntry& entry : buttons) {
        auto* button = new WrapButton(entry.caption, client);
        button->setObjectName(controlName(entry.handler));
        button->setGeometry(entry.box);
        button->setIcon(assetIcon(QString::fromLatin1(entry.icon)));
        button->setIconSize(QSize(20, 20));
        button->setAutoDefault(false);
        const auto handler = entry.handler;
        button->setEnabled(runner_.has(form_, handler));
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runner_.run(form_, handler); });
    }

    // Refreshed when it is shown (LazyFrameWindow), and after every handler.
    runner_.addView(*this);
}

FrameWindow::~FrameWindow() {
    runner_.removeView(*this);
}

void FrameWindow::showFromModel() {
    refreshFromModel();
    // At its place the first time; where the user moved it after that.
    if (!placed_) {
        clientArea_->fitOnScreen();
        placed_ = true;
    }
    show();
    raise();
}

void FrameWindow::refreshFromModel() {
    for (Binding* binding : refreshed_) {
        binding->refresh();
    }
    if (!form_.visible() && isVisible()) {
        hide();
    }
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    // Closing hides the window; its table stays for the next frame command.
    form_.close();
    QDialog::closeEvent(event);
}

void FrameWindow::reject() {
    form_.close();
    QDialog::reject();
}

LazyFrameWindow::LazyFrameWindow(HandlerRunner& runner, QWidget* parent)
    : runner_(runner), parent_(parent) {
    runner_.application().frameModel().setShowListener(
        [this](Form&, ShowMode) { view().showFromModel(); });
}

LazyFrameWindow::~LazyFrameWindow() {
    runner_.application().frameModel().setShowListener({});
}

FrameWindow& LazyFrameWindow::view() {
    if (!view_) {
        view_ = std::make_unique<FrameWindow>(runner_, parent_);
    }
    return *view_;
}

} // namespace zarvo::ui
