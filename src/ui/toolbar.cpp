#include "ui/toolbar.h"

#include "schemes/scheme_catalogue.h"
#include "ui/assets.h"
#include "ui/field_binding.h"

#include <QFrame>
#include <QHBoxLayout>

#include <string>
#include <vector>

namespace zarvo::ui {

namespace {

struct ButtonEntry {
    std::string name; // the component, and its handler is name + "Click"
    QString caption;
    QString icon; // an asset path
};

// The buttons of each page, in the order of the model's pages.
using PageButtons = std::vector<ButtonEntry>;

std::vector<PageButtons> toolbarPages() {
    std::vector<ButtonEntry> schemeButtons;
    schemeButtons.reserve(schemes::SchemeCatalogue.size());
    for (const schemes::Scheme& scheme : schemes::SchemeCatalogue) {
        schemeButtons.push_back(
            {std::string(scheme.button), qtText(scheme.caption), qtText(scheme.picture)});
    }
    return {
        {{"AdvToolBarButton10", QStringLiteral("Карта"), QStringLiteral("toolbar/map")},
         {"AdvToolBarButton11", QStringLiteral("Терен"), QStringLiteral("toolbar/terrain")},
         {"AdvToolBarButton19", QStringLiteral("Ветрови профил по височина"),
          QStringLiteral("toolbar/wind-profile")}},
        schemeButtons,
        {{"AdvToolBarButton12", QStringLiteral("Записка (capture screen)"),
          QStringLiteral("toolbar/capture")},
         {"AdvToolBarButton17", QStringLiteral("Запис на параметри"),
          QStringLiteral("toolbar/save")},
         {"AdvToolBarButton18", QStringLiteral("Четене на параметри"),
          QStringLiteral("toolbar/open")}},
        {{"AdvToolBarButton13", QStringLiteral("Указания"), QStringLiteral("toolbar/help")},
         {"AdvToolBarButton14", QStringLiteral("За програмата"), QStringLiteral("toolbar/about")},
         {"AdvToolBarButton15", QStringLiteral("Скорост"), QStringLiteral("toolbar/speed")},
         {"AdvToolBarButton16", QStringLiteral("Интерполация"),
          QStringLiteral("toolbar/interpolation")}},
    };
}

} // namespace

Toolbar::Toolbar(HandlerRunner& runner, PageControl& pages, QWidget* parent)
    : QTabWidget(parent), pages_(pages) {
    setObjectName(QString::fromStdString(pages_.name()));
    setDocumentMode(false);
    const std::vector<PageButtons> buttonsByPage = toolbarPages();
    for (std::size_t i = 0; i < buttonsByPage.size() && i < pages_.pages().size(); ++i) {
        auto* page = new QWidget(this);
        auto* layout = new QHBoxLayout(page);
        layout->setContentsMargins(8, 6, 8, 6);
        layout->setSpacing(4);
        for (const ButtonEntry& entry : buttonsByPage[i]) {
            auto* button = new QToolButton(page);
            button->setObjectName(QString::fromStdString(entry.name));
            button->setText(entry.caption);
            button->setIcon(assetIcon(entry.icon));
            button->setIconSize(QSize(64, 64));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setAutoRaise(true);
            button->setMinimumWidth(112);
            const std::string handler = entry.name + "Click";
            button->setEnabled(runner.has("TForm1", handler));
            connect(button, &QToolButton::clicked, this,
                    [&runner, handler] { runner.run("TForm1", handler); });
            layout->addWidget(button);
        }
        layout->addStretch(1);
        addTab(page, QString::fromStdString(pages_.pages()[i]));
    }
    refresh();
    connect(this, &QTabWidget::currentChanged, this,
            [this](int index) { pages_.setActiveIndex(static_cast<std::size_t>(index)); });
}

void Toolbar::refresh() {
    const int index = static_cast<int>(pages_.activeIndex());
    if (currentIndex() != index) {
        setCurrentIndex(index);
    }
}

QToolButton* Toolbar::button(const QString& name) const {
    return findChild<QToolButton*>(name);
}

} // namespace zarvo::ui
