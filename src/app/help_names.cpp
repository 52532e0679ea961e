#include "app/help_names.h"

#include "app/help_window_model.h"

namespace zarvo {

namespace {

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<HelpWindowModel> kHandlers[] = {
    {"BitBtn2", "BitBtn2Click", &HelpWindowModel::exit},
};

} // namespace

std::span<const HandlerName<HelpWindowModel>> handlerNames(const HelpWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
