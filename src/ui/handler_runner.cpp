#include "ui/handler_runner.h"

#include <algorithm>

namespace zarvo::ui {

bool HandlerRunner::has(std::string_view window, std::string_view handler) const {
    const HandlerTable* table = app_.handlers(window);
    return table != nullptr && table->find(handler) != nullptr;
}

bool HandlerRunner::run(std::string_view window, std::string_view handler) {
    const HandlerTable* table = app_.handlers(window);
    const HandlerTable::Handler* found = table != nullptr ? table->find(handler) : nullptr;
    if (found == nullptr) {
        return false;
    }
    const bool ok = app_.run(*found);
    refreshViews();
    return ok;
}

void HandlerRunner::removeView(ModelView& view) {
    views_.erase(std::remove(views_.begin(), views_.end(), &view), views_.end());
}

void HandlerRunner::refreshViews() {
    // A view may close (and remove itself) while the others refresh.
    const std::vector<ModelView*> views = views_;
    for (ModelView* view : views) {
        if (std::find(views_.begin(), views_.end(), view) != views_.end()) {
            view->refreshFromModel();
        }
    }
}

} // namespace zarvo::ui
