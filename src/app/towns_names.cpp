#include "app/towns_names.h"

#include "app/towns_window_model.h"

namespace zarvo {

namespace {

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<TownsWindowModel> kHandlers[] = {
    {"StringGrid1", "StringGrid1DblClick", &TownsWindowModel::takeTown},
};

} // namespace

std::span<const HandlerName<TownsWindowModel>> handlerNames(const TownsWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
