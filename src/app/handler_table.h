// The event handlers of one window by name, each run the way the user's
// action runs it: the driver and the tests call handlers by name through it.
#pragma once

#include "core/components.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo {

class HandlerTable {
public:
    using Handler = std::function<void()>;

    // A button, a menu item, a double click, a radio group or a combo box:
    // the handler alone (a selector's index is set before, as a click sets
    // it before the event).
    void add(std::string name, Handler handler) {
        entries_.emplace_back(std::move(name), std::move(handler));
    }

    // A check box: a click first toggles the box, then runs its handler.
    void addCheckBoxClick(std::string name, CheckBox& box, Handler handler) {
        add(std::move(name), [&box, handler = std::move(handler)] {
            box.setChecked(!box.checked());
            handler();
        });
    }

    // Null when the window has no handler of that name.
    const Handler* find(std::string_view name) const {
        for (const auto& [entryName, handler] : entries_) {
            if (entryName == name) {
                return &handler;
            }
        }
        return nullptr;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        result.reserve(entries_.size());
        for (const auto& entry : entries_) {
            result.push_back(entry.first);
        }
        return result;
    }

private:
    std::vector<std::pair<std::string, Handler>> entries_;
};

} // namespace zarvo
