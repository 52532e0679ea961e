#include "app/interpolation_names.h"

#include "app/interpolation_window_model.h"

namespace zarvo {

namespace {

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<InterpolationWindowModel> kHandlers[] = {
    {"Run1_BitBtn", "Run1_BitBtnClick", &InterpolationWindowModel::calculate},
};

} // namespace

std::span<const HandlerName<InterpolationWindowModel>>
handlerNames(const InterpolationWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
