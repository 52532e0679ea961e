#include "ui/side_windows.h"

#include "app/application.h"

namespace zarvo::ui {

SideWindows::SideWindows(HandlerRunner& runner, QWidget* mainWindow)
    : runner_(runner), parent_(mainWindow) {
    [[maybe_unused]] Application& app = runner_.application();
    // One line per window: its view class and its model.
    for (const auto& entry : entries_) {
        listen(*entry);
    }
}

SideWindows::~SideWindows() {
    for (const auto& entry : entries_) {
        entry->form->setShowListener({});
    }
}

void SideWindows::listen(Entry& entry) {
    entry.form->setShowListener([this, &entry](Form&, ShowMode mode) {
        if (!entry.view) {
            entry.view = entry.make();
        }
        entry.view->showAs(mode);
    });
}

SideWindow* SideWindows::view(std::string_view formName) const {
    for (const auto& entry : entries_) {
        if (entry->form->name() == formName) {
            return entry->view.get();
        }
    }
    return nullptr;
}

} // namespace zarvo::ui
