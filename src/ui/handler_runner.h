// Runs the window models' event handlers for the views: a click or a key
// becomes the handler of that name, run as the event loop runs it (a failure
// goes to the standard error box), and afterwards every view shows the
// models again.
#pragma once

#include "app/application.h"
#include "app/window_names.h"

#include <string_view>
#include <vector>

namespace zarvo::ui {

// A window's view: it shows its model and holds nothing else.
class ModelView {
public:
    virtual ~ModelView() = default;
    virtual void refreshFromModel() = 0;
};

class HandlerRunner {
public:
    explicit HandlerRunner(Application& app) : app_(app) {}
    HandlerRunner(const HandlerRunner&) = delete;
    HandlerRunner& operator=(const HandlerRunner&) = delete;

    Application& application() { return app_; }

    // Whether the window's model has a handler of that name.
    bool has(std::string_view window, std::string_view handler) const;

    // Runs the handler, then refreshes every view. False when the handler
    // failed or does not exist.
    bool run(std::string_view window, std::string_view handler);

    // The same for a handler given by its member function: its window's
    // name table gives the name it is registered under.
    template <class Window> bool has(const Window& window, void (Window::*handler)()) const {
        return has(window.name(), handlerName(handler).name);
    }
    template <class Window> bool run(const Window& window, void (Window::*handler)()) {
        return run(window.name(), handlerName(handler).name);
    }

    void addView(ModelView& view) { views_.push_back(&view); }
    void removeView(ModelView& view);
    void refreshViews();

private:
    Application& app_;
    std::vector<ModelView*> views_;
};

} // namespace zarvo::ui
