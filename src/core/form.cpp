#include "core/form.h"

#include <algorithm>
#include <cctype>

namespace zarvo {

Component::Component(Form& owner, std::string name) : name_(std::move(name)) {
    owner.add(this);
}

namespace {

// ASCII case folding is enough: page names are Latin.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool PageControl::showPage(std::string_view name) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (sameIgnoringCase(pages_[i], name)) {
            active_ = i;
            return true;
        }
    }
    return false;
}

void Form::show(ShowMode mode) {
    visible_ = true;
    if (showListener_) {
        showListener_(*this, mode);
    }
}

void Form::close() {
    visible_ = false;
}

Component* Form::find(std::string_view name) const {
    for (Component* component : components_) {
        if (component->name() == name) {
            return component;
        }
    }
    return nullptr;
}

} // namespace zarvo
