#include "ui/toolbar.h"

#include "schemes/scheme_catalogue.h"
#include "ui/assets.h"
#include "ui/check_box_binding.h"
#include "ui/control_name.h"
#include "ui/field_binding.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::ui {

namespace {

using Handler = void (MainWindowModel::*)();

struct ButtonEntry {
    const HandlerName<MainWindowModel>& handler; // its control names the button
    QString caption;
    QString icon; // an asset path

    ButtonEntry(Handler member, QString text, QString picture)
        : handler(handlerName(member)), caption(std::move(text)), icon(std::move(picture)) {}
    ButtonEntry(const HandlerName<MainWindowModel>& entry, QString text, QString picture)
        : handler(entry), caption(std::move(text)), icon(std::move(picture)) {}
};

// The buttons of each page, in the order of the model's pages.
using PageButtons = std::vector<ButtonEntry>;

std::vector<PageButtons> toolbarPages() {
    std::vector<ButtonEntry> schemeButtons;
    schemeButtons.reserve(schemes::SchemeCatalogue.size());
    const std::span<const HandlerName<MainWindowModel>> selectors = zarvo::schemeButtons();
    for (std::size_t i = 0; i < schemes::SchemeCatalogue.size() && i < selectors.size(); ++i) {
        const schemes::Scheme& scheme = schemes::SchemeCatalogue[i];
        schemeButtons.emplace_back(selectors[i], qtText(scheme.caption), qtText(scheme.picture));
    }
    return {
        {{&MainWindowModel::openTownsWindow, QStringLiteral("Карта"),
          QStringLiteral("toolbar/map")},
         {&MainWindowModel::openTerrainWindow, QStringLiteral("Терен"),
          QStringLiteral("toolbar/terrain")},
         {&MainWindowModel::openWindProfileWindow, QStringLiteral("Ветрови профил по височина"),
          QStringLiteral("toolbar/wind-profile")}},
        schemeButtons,
        {{&MainWindowModel::captureScreen, QStringLiteral("Записка (capture screen)"),
          QStringLiteral("toolbar/capture")},
         {&MainWindowModel::writePdfReport, QStringLiteral("Записка (PDF)"),
          QStringLiteral("toolbar/pdf-report")},
         {&MainWindowModel::printReport, QStringLiteral("Печат"), QStringLiteral("toolbar/print")},
         {&MainWindowModel::saveParameters, QStringLiteral("Запис на параметри"),
          QStringLiteral("toolbar/save")},
         {&MainWindowModel::readParameters, QStringLiteral("Четене на параметри"),
          QStringLiteral("toolbar/open")}},
        {{&MainWindowModel::openHelpWindow, QStringLiteral("Указания"),
          QStringLiteral("toolbar/help")},
         {&MainWindowModel::openAboutWindow, QStringLiteral("За програмата"),
          QStringLiteral("toolbar/about")},
         {&MainWindowModel::openConversionWindow, QStringLiteral("Скорост"),
          QStringLiteral("toolbar/speed")},
         {&MainWindowModel::openInterpolationWindow, QStringLiteral("Интерполация"),
          QStringLiteral("toolbar/interpolation")}},
    };
}

// The page whose buttons make the calculation report: its heading's fields
// sit beside them.
constexpr std::string_view kReportPage = "Запис/Четене";

} // namespace

void Toolbar::addReportHeading(QHBoxLayout& layout, MainWindowModel& model) {
    auto* heading = new QWidget(layout.parentWidget());
    auto* form = new QFormLayout(heading);
    form->setContentsMargins(12, 4, 4, 4);
    const auto edit = [&](TextField& field, int width) {
        auto* line = new QLineEdit(heading);
        line->setObjectName(QString::fromStdString(field.name()));
        line->setMinimumWidth(width);
        reportBindings_.push_back(std::make_unique<LineEditBinding>(*line, field));
        return line;
    };
    form->addRow(QStringLiteral("Обект"), edit(model.reportObjectField, 260));
    // The one who checks the note signs beside the one who made it.
    auto* signatures = new QHBoxLayout;
    signatures->addWidget(edit(model.reportAuthorField, 160), 1);
    signatures->addWidget(new QLabel(QStringLiteral("Проверил"), heading));
    signatures->addWidget(edit(model.reportCheckerField, 160), 1);
    form->addRow(QStringLiteral("Изготвил"), signatures);
    auto* profile =
        new QCheckBox(QString::fromStdString(model.reportProfileChoice.caption()), heading);
    profile->setObjectName(QString::fromStdString(model.reportProfileChoice.name()));
    form->addRow(QString(), profile);
    reportBindings_.push_back(
        std::make_unique<CheckBoxBinding>(*profile, model.reportProfileChoice));
    layout.addWidget(heading);
}

Toolbar::Toolbar(HandlerRunner& runner, PageControl& pages, QWidget* parent)
    : QTabWidget(parent), pages_(pages) {
    setObjectName(QString::fromStdString(pages_.name()));
    setDocumentMode(false);
    MainWindowModel& model = runner.application().mainModel();
    const std::vector<PageButtons> buttonsByPage = toolbarPages();
    for (std::size_t i = 0; i < buttonsByPage.size() && i < pages_.pages().size(); ++i) {
        auto* page = new QWidget(this);
        auto* layout = new QHBoxLayout(page);
        layout->setContentsMargins(8, 6, 8, 6);
        layout->setSpacing(4);
        for (const ButtonEntry& entry : buttonsByPage[i]) {
            auto* button = new QToolButton(page);
            button->setObjectName(latin1(entry.handler.control));
            button->setText(entry.caption);
            button->setIcon(assetIcon(entry.icon));
            button->setIconSize(QSize(64, 64));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setAutoRaise(true);
            button->setMinimumWidth(112);
            const std::string_view handler = entry.handler.name;
            button->setEnabled(runner.has(model.name(), handler));
            connect(button, &QToolButton::clicked, this,
                    [&runner, &model, handler] { runner.run(model.name(), handler); });
            layout->addWidget(button);
        }
        if (pages_.pages()[i] == kReportPage) {
            addReportHeading(*layout, model);
        }
        layout->addStretch(1);
        addTab(page, QString::fromStdString(pages_.pages()[i]));
    }
    refresh();
    connect(this, &QTabWidget::currentChanged, this,
            [this](int index) { pages_.setActiveIndex(static_cast<std::size_t>(index)); });
}

void Toolbar::refresh() {
    for (const auto& binding : reportBindings_) {
        binding->refresh();
    }
    const int index = static_cast<int>(pages_.activeIndex());
    if (currentIndex() != index) {
        setCurrentIndex(index);
    }
}

QToolButton* Toolbar::button(const QString& name) const {
    return findChild<QToolButton*>(name);
}

} // namespace zarvo::ui
