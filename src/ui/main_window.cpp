#include "ui/main_window.h"

#include "ui/assets.h"
#include "ui/client_area.h"
#include "ui/colours.h"
#include "ui/grid_view.h"
#include "ui/step_edit.h"
#include "ui/toolbar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace zarvo::ui {

MainWindow::MainWindow(HandlerRunner& runner, QWidget* parent)
    : QWidget(parent), runner_(runner), form_(runner.application().mainModel()) {
    setObjectName(QString::fromStdString(form_.name()));
    setWindowTitle(QStringLiteral("Zarvo - EN 1991-1-4  v.5.0"));
    setWindowIcon(assetIcon(QStringLiteral("zarvo")));
    // A single fixed border: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The client area is fixed; the window shows it whole where the screen
    // holds it, and scrolled where it does not.
    client_ = new ClientArea(QSize(kClientWidth, kClientHeight), *this);

    toolbar_ = new Toolbar(runner_, form_.toolbarPages, area());
    toolbar_->setGeometry(0, 0, kClientWidth, 172);
    bind(*toolbar_);
    buildSiteInputs();
    buildGeometryInputs();
    buildWallCoefficients();
    buildRoofCoefficients();
    buildFrameTable();
    buildCommands();
    buildSchemeDisplay();
    connectEnterToCalculation();

    runner_.addView(*this);
    // The window shows the model when the model shows it, not before: the
    // models are made ready at start-up after the views are built.
    form_.setShowListener([this](Form&, ShowMode) {
        refreshFromModel();
        client_->fitOnScreen();
        show();
    });
}

MainWindow::~MainWindow() {
    form_.setShowListener({});
    runner_.removeView(*this);
}

void MainWindow::refreshFromModel() {
    for (Binding* binding : refreshed_) {
        binding->refresh();
    }
    // "Изход" answered with Yes closes the window, which ends the program.
    if (!form_.visible() && isVisible()) {
        close();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program without asking.
    form_.close();
    event->accept();
}

QWidget* MainWindow::area() const {
    return &client_->content();
}

void MainWindow::run(void (MainWindowModel::*handler)()) {
    runner_.run(form_, handler);
}

namespace {

// Enter in the terrain selector presses the default button and nothing
// else: the selector would otherwise pick the item its text names.
class EnterPressesButton : public QObject {
public:
    EnterPressesButton(QPushButton& button, QObject* parent) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                button_.click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton& button_;
};

} // namespace

void MainWindow::connectEnterToCalculation() {
    // "II.Изчисление" is the window's default button.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        combo->lineEdit()->installEventFilter(new EnterPressesButton(*calculateButton_, combo));
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::returnPressed, calculateButton_, &QPushButton::click);
    }
}

QLabel* MainWindow::addLabel(const QString& text, const QRect& box, Qt::Alignment alignment) {
    auto* label = new QLabel(text, area());
    label->setGeometry(box);
    label->setAlignment(alignment);
    return label;
}

QLineEdit* MainWindow::addField(TextField& field, const QRect& box, std::optional<QColor> colour) {
    auto* edit = new QLineEdit(area());
    edit->setGeometry(box);
    if (colour) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, *colour);
        edit->setPalette(palette);
    }
    auto& binding = ownedBindings_.emplace_back(std::make_unique<LineEditBinding>(*edit, field));
    bind(*binding);
    return edit;
}

StepEdit* MainWindow::addStepField(TextField& field, double maximum, const QRect& box) {
    auto* step = new StepEdit(field, maximum, area());
    step->setGeometry(box);
    QPalette palette = step->lineEdit().palette();
    palette.setColor(QPalette::Base, kInputColour);
    step->lineEdit().setPalette(palette);
    bind(step->binding());
    return step;
}

GridView* MainWindow::addGrid(Grid& grid, const GridLook& look, const QRect& box,
                              std::vector<int> widths, int rowHeight) {
    auto* view = new GridView(grid, look, area());
    view->setGeometry(box);
    view->setCellSizes(std::move(widths), rowHeight);
    bind(*view);
    return view;
}

QPushButton* MainWindow::addCommandButton(void (MainWindowModel::*handler)(),
                                          const QString& caption, const QString& icon,
                                          const QRect& box) {
    auto* button = new QPushButton(assetIcon(icon), caption, area());
    button->setObjectName(controlName(handler));
    button->setGeometry(box);
    button->setIconSize(QSize(20, 20));
    // Enter on a focused button presses that button.
    button->setAutoDefault(true);
    button->setEnabled(runner_.has(form_, handler));
    connect(button, &QPushButton::clicked, this, [this, handler] { run(handler); });
    return button;
}

} // namespace zarvo::ui
