#include "app/about_names.h"

#include "app/about_window_model.h"

namespace zarvo {

namespace {

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<AboutWindowModel> kHandlers[] = {
    {"BitBtn2", "BitBtn2Click", &AboutWindowModel::exit},
};

} // namespace

std::span<const HandlerName<AboutWindowModel>> handlerNames(const AboutWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
