// The side windows' views, each built the first time its model is shown
// (so that start-up builds none of them) and kept for the next showing.
#pragma once

#include "ui/handler_runner.h"
#include "ui/side_window.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace zarvo::ui {

class SideWindows {
public:
    // `mainWindow` is the parent of every side window.
    SideWindows(HandlerRunner& runner, QWidget* mainWindow);
    ~SideWindows();
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    // The view of the window model of that name, if it has been shown.
    SideWindow* view(std::string_view formName) const;

private:
    struct Entry {
        Form* form;
        std::function<std::unique_ptr<SideWindow>()> make;
        std::unique_ptr<SideWindow> view;
    };

    template <class View, class Model> void add(Model& model) {
        entries_.push_back(std::make_unique<Entry>(
            Entry{&model, [this] { return std::make_unique<View>(runner_, parent_); }, nullptr}));
    }
    void listen(Entry& entry);

    HandlerRunner& runner_;
    QWidget* parent_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace zarvo::ui
