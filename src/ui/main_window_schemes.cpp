// The main window's scheme display: the caption of the selected scheme and
// the two notebooks, the facade pages and the roof pages, each page a sketch
// with the result fields over it.
#include "ui/main_window.h"

#include "ui/emphasis.h"
#include "ui/scheme_page.h"
#include "ui/tab_chain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace zarvo::ui {

namespace {

// Below the client area nothing is seen: the facade notebook is as tall as
// the window leaves it.
constexpr QRect kFacadeNotebook(707, 217, 377, MainWindow::kClientHeight - 217);
constexpr QRect kRoofNotebook(1090, 217, 308, 534);

} // namespace

void MainWindow::buildSchemeDisplay() {
    QLineEdit* caption = addField(form_.schemeCaption, QRect(709, 173, 689, 24), std::nullopt);
    caption->setReadOnly(true);
    caption->setFocusPolicy(Qt::NoFocus);
    setBold(*caption);

    const auto heading = [this](const QString& text, const QRect& notebook) {
        auto* label =
            addLabel(text, QRect(notebook.left(), 199, notebook.width(), 17), Qt::AlignCenter);
        setBold(*label);
    };
    heading(QStringLiteral("Вятър по фасади"), kFacadeNotebook);
    heading(QStringLiteral("Вятър по покрив"), kRoofNotebook);

    const auto notebook = [this](PageControl& pages, const QRect& box) {
        auto* stack = new QStackedWidget(area());
        stack->setObjectName(QString::fromStdString(pages.name()));
        stack->setGeometry(box);
        stack->setFrameShape(QFrame::StyledPanel);
        for (const std::string& name : pages.pages()) {
            auto* page = new SchemePage(name, form_, stack);
            stack->addWidget(page);
            bind(*page);
            // A page makes its fields when it is first shown (the start-up
            // page with the window); they join the Tab chain then.
            page->onFieldsBuilt([this] { chainSchemeFields(); });
        }
        auto& binding = ownedBindings_.emplace_back(std::make_unique<PageBinding>(*stack, pages));
        bind(*binding);
    };
    notebook(form_.facadePages, kFacadeNotebook);
    notebook(form_.roofPages, kRoofNotebook);
}

// The notebooks are read last, after the commands of the middle column: the
// facade pages' fields, then the roof pages', page by page, each page's in
// the order they are read on its sketch. The pages of each notebook make
// their fields in the order the user shows them, each time at the end of
// the window's chain, so the chain is laid anew.
void MainWindow::chainSchemeFields() {
    std::vector<QWidget*> chain{findChild<QPushButton*>(controlName(&MainWindowModel::exit))};
    for (const PageControl* pages : {&form_.facadePages, &form_.roofPages}) {
        const auto* stack = findChild<QStackedWidget*>(qtText(pages->name()));
        for (int i = 0; stack != nullptr && i < stack->count(); ++i) {
            if (const auto* page = qobject_cast<SchemePage*>(stack->widget(i))) {
                const std::vector<QWidget*> fields = page->fieldsInReadingOrder();
                chain.insert(chain.end(), fields.begin(), fields.end());
            }
        }
    }
    chainTabOrder(chain);
}

} // namespace zarvo::ui
