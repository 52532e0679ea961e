// The main window's middle column: the frame table with its pop-up menu, the
// member spacings with their swap button, the two variant choices of the
// automatic interpolation and the command buttons.
#include "ui/main_window.h"

#include "ui/check_box_binding.h"
#include "ui/colours.h"
#include "ui/emphasis.h"
#include "ui/grid_view.h"
#include "ui/radio_group_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace zarvo::ui {

namespace {

constexpr int kLeft = 485;
constexpr int kWidth = 220;
constexpr int kChoicesTop = 506;
constexpr int kCorrelationTop = 600;
// Under the variant choice, beside the blockage choice.
constexpr int kRoundingTop = 568;
constexpr int kCommandsTop = 626;
constexpr int kCommandHeight = 22;

} // namespace

void MainWindow::buildFrameTable() {
    GridView* view = addGrid(form_.frameTable, {}, QRect(kLeft, 178, 204, 250), {50}, 22);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* save = new QAction(QStringLiteral("Запис в excel"), view);
    save->setObjectName(controlName(&MainWindowModel::exportFrameTable));
    save->setEnabled(runner_.has(form_, &MainWindowModel::exportFrameTable));
    connect(save, &QAction::triggered, this, [this] { run(&MainWindowModel::exportFrameTable); });
    view->addAction(save);
    auto* separator = new QAction(view);
    separator->setSeparator(true);
    view->addAction(separator);
    auto* clear = new QAction(QStringLiteral("Изчисти"), view);
    clear->setObjectName(controlName(&MainWindowModel::clearFrameTable));
    connect(clear, &QAction::triggered, this, [this] { run(&MainWindowModel::clearFrameTable); });
    view->addAction(clear);

    struct Spacing {
        const char* label;
        TextField& field;
    };
    const Spacing spacings[] = {
        {"Р-е м/у колони [D,E]", form_.spacingDE},
        {"Р-е м/у колони [A,B,C]", form_.spacingABC},
        {"Р-е м/у столици [F-J]", form_.spacingFJ},
    };
    int y = 434;
    for (const Spacing& s : spacings) {
        addLabel(QString::fromUtf8(s.label), QRect(kLeft, y, 134, 21));
        addField(s.field, QRect(kLeft + 134, y, 42, 21), kInputColour);
        addLabel(QStringLiteral("[m]"), QRect(kLeft + 179, y, 20, 21));
        y += 24;
    }
    auto* swap = new QToolButton(area());
    swap->setObjectName(controlName(&MainWindowModel::swapSpacings));
    swap->setGeometry(kLeft + kWidth - 20, 434, 20, 45);
    swap->setText(QStringLiteral("⇅"));
    swap->setToolTip(QStringLiteral("Р-е м/у колони [D,E]<->[A,B,C]"));
    swap->setEnabled(runner_.has(form_, &MainWindowModel::swapSpacings));
    connect(swap, &QToolButton::clicked, this, [this] { run(&MainWindowModel::swapSpacings); });
}

// "без междинно закръгляване": the box, and its caption on two lines
// beside it; a click keeps the choice in the settings.
void MainWindow::buildRoundingChoice() {
    const int left = kLeft + 112;
    auto* exact = new QCheckBox(area());
    exact->setObjectName(QString::fromStdString(form_.exactRoundingChoice.name()));
    exact->setGeometry(left, kRoundingTop + 3, 18, 18);
    const QString caption = QString::fromStdString(form_.exactRoundingChoice.caption());
    exact->setToolTip(QStringLiteral("Без закръгляване на междинните стойности: показаните "
                                     "се закръгляват веднъж, накрая"));
    exact->setAccessibleName(caption);
    auto* text = addLabel(caption, QRect(left + 20, kRoundingTop, kWidth - 112 - 20, 25),
                          Qt::AlignLeft | Qt::AlignVCenter);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size: 7pt"));
    text->setBuddy(exact);
    auto& binding = ownedBindings_.emplace_back(std::make_unique<CheckBoxBinding>(
        *exact, form_.exactRoundingChoice, [this] { run(&MainWindowModel::chooseRounding); }));
    bind(*binding);
}

void MainWindow::buildCommands() {
    // The blockage items one a line, φ beside the last, "fi =".
    auto* blockage =
        new RadioGroupBox(QStringLiteral("блокаж навес"), form_.blockageChoice, {}, 1, area());
    blockage->setGeometry(kLeft, kChoicesTop, 106, 93);
    blockage->setCompact(2, 0);
    bind(*blockage);
    QLineEdit* phi = addField(form_.blockageField, QRect(), kInputColour);
    phi->setToolTip(QStringLiteral("запълване φ под навеса, от 0 до 1"));
    phi->setFixedSize(46, 18);
    blockage->putBeside(3, *phi);
    // The room under the variant choice is kept free.
    auto* variant =
        new RadioGroupBox(QStringLiteral("Дв.-0/Ед.-0"), form_.coefficientSetChoice, {}, 1, area());
    variant->setGeometry(kLeft + 112, kChoicesTop, kWidth - 112, 58);
    variant->setToolTip(QStringLiteral("Двускатен покрив 0/Едноскатен покрив 0"));
    bind(*variant);
    buildRoundingChoice();
    // Under the choices, an option of the load cases: the box, and its
    // caption wrapped on two lines beside it.
    auto* correlation = new QCheckBox(area());
    correlation->setObjectName(QString::fromStdString(form_.correlationChoice.name()));
    correlation->setGeometry(kLeft, kCorrelationTop + 3, 18, 18);
    const QString caption = QString::fromStdString(form_.correlationChoice.caption());
    correlation->setToolTip(caption);
    correlation->setAccessibleName(caption);
    auto* correlationText = addLabel(caption, QRect(kLeft + 20, kCorrelationTop, kWidth - 20, 25),
                                     Qt::AlignLeft | Qt::AlignVCenter);
    correlationText->setWordWrap(true);
    setPointSize(*correlationText, 7);
    correlationText->setBuddy(correlation);
    auto& binding = ownedBindings_.emplace_back(
        std::make_unique<CheckBoxBinding>(*correlation, form_.correlationChoice));
    bind(*binding);

    struct Command {
        void (MainWindowModel::*handler)();
        QString caption;
        const char* icon;
    };
    const Command commands[] = {
        {&MainWindowModel::interpolateManually, QStringLiteral("Ръчна интерполация"),
         "buttons/interpolation-manual"},
        {&MainWindowModel::interpolateAutomatically, QStringLiteral("I.Автоматична интерполация"),
         "buttons/interpolation-auto"},
        {&MainWindowModel::calculate, QStringLiteral("II.Изчисление"), "buttons/calculate"},
        {&MainWindowModel::calculateFrame, QStringLiteral("III.За една рамка"), "buttons/frame"},
        {&MainWindowModel::showLoadCases, QStringLiteral("Товарни случаи"), "buttons/frame"},
        {&MainWindowModel::exit, QStringLiteral("Изход"), "buttons/exit"},
    };
    int y = kCommandsTop;
    for (const Command& c : commands) {
        QPushButton* button = addCommandButton(c.handler, c.caption, QString::fromLatin1(c.icon),
                                               QRect(kLeft, y, kWidth, kCommandHeight));
        if (c.handler == &MainWindowModel::calculate) {
            calculateButton_ = button;
        }
        y += kCommandHeight + 1;
    }
}

} // namespace zarvo::ui
