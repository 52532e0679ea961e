// A window's model: its name, whether it is shown, and its components by
// name in the order they were declared.
#pragma once

#include "core/component_visit.h"
#include "core/components.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

enum class ShowMode { Modal, Modeless };

class Form {
public:
    explicit Form(std::string name) : name_(std::move(name)) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    bool visible() const { return visible_; }

    // Showing makes the window visible and tells the view (if any), which
    // runs a modal window's loop; closing hides it, its state stays.
    void show(ShowMode mode);
    void close();
    void setShowListener(std::function<void(Form&, ShowMode)> listener) {
        showListener_ = std::move(listener);
    }

    const std::vector<Component*>& components() const { return components_; }
    Component* find(std::string_view name) const;

    template <class T> T* findAs(std::string_view name) const { return componentAs<T>(find(name)); }

private:
    friend class Component;
    void add(Component* component) { components_.push_back(component); }

    std::string name_;
    bool visible_ = false;
    std::vector<Component*> components_;
    std::function<void(Form&, ShowMode)> showListener_;
};

} // namespace zarvo
